/*
 * Checks the popups that are registered as dialogs: which events bring them up and what follows
 * from their button or from a signal of their module. The fixture's define helpers put a box with
 * a confirm button into the popup view and register it under an event type, and a test then shows
 * an event of that type. The outcome is read from the controllers' calls, from the page functions
 * noted in pageCalls or from a request to a fake web server.
 */
#include "PopupTest.h"
#include "platform/controls/Button.h"
#include "poker/popups/PopupView.h"
#include "poker/popups/dialogs/DialogModules.h"
#include "poker/popups/dialogs/DialogRouter.h"
#include "support/FakeWebServer.h"

namespace holdem {
namespace {

using testing::ElementsAre;

struct Dialogs : PopupTest {
    Dialogs()
    {
        pgData.sn_id = SN_FACEBOOK;
        for (const char* function : {"disable_popups", "enable_popups", "flash_alert", "toggleWSOPEntry"}) {
            pgData.page.addFunction(function, [this, function](const HostPage::Arguments& arguments) {
                // Name and arguments become one line, such as "flash_alert wontourney 2nd 1,500
                // 1".
                QStringList words{function};
                for (const Value& argument : arguments)
                    words.append(argument.toText());
                pageCalls.append(words.join(u' '));
            });
        }
    }

    /// Registers a dialog popup with a button "confirm".
    DialogBox& define(const QString& type, std::unique_ptr<Node> module = {}, bool interstitial = false)
    {
        // The box takes over the module, so from here on it is reached through box->module().
        DialogBox* box = popups.ppView().addDialog({.title = type, .interstitial = interstitial, .size = {300, 120}},
                                                   std::move(module));
        Node* confirm = box->add<Button>(u"confirm"_s, u"Ok"_s, QRectF(210, 86, 80, 24));
        popups.dialogs().ppModel.addPopup({type, box, confirm});
        return *box;
    }

    // Builds the module, gives it to a new box and returns it under its own type. The cast holds
    // because the box was given exactly this module.
    template <class Module>
    Module& defineWith(const QString& type)
    {
        return static_cast<Module&>(*define(type, std::make_unique<Module>()).module());
    }

    QStringList pageCalls;
};

TEST_F(Dialogs, AnEventShowsNothingUntilBothItsPopupAndItsControllerAreRegistered)
{
    const PopupEvent event{InterstitialPopupEvent::INTERSITIAL, InterstitialPopupEvent{"Joining", "One moment"}};
    show(event);
    // Hiding has to work even when nothing was ever registered or shown.
    popups.hideInterstitial();
    const DialogBox& box = define(event.type, {}, true);
    const DialogBox& later = define(event.type);
    // The popup is registered by now, but no controller is yet tied to the event, so it still
    // shows nothing.
    emit lControl.popupEvent(event);
    EXPECT_THAT(driver.texts(), testing::IsEmpty());

    popups.dialogs().parseEvents(
        *smartfox::readXml("<popups><popup><event controller='lobby,nav'>showInterstitial</event></popup></popups>"));
    // The XML names only lobby and nav for this event, so the same event from the table controller
    // is ignored.
    emit tControl.popupEvent(event);
    EXPECT_FALSE(box.shown());
    emit lControl.popupEvent(event);
    EXPECT_TRUE(driver.sees("Joining") && driver.sees("One moment"));
    // Both boxes are registered under one type, and the one registered first answers.
    EXPECT_FALSE(later.shown());
    driver.advance(3s);
    driver.keepShot("dialog-interstitial");

    popups.hideInterstitial();
    driver.advance(1s);
    EXPECT_EQ(root.nodeAt({400, 265}), nullptr) << "the dimming panel still takes the clicks";
}

TEST_F(Dialogs, ADisconnectionReconnectsOnceHoweverOftenItWasShown)
{
    define("onDisconnection");
    // If each showing added another handler to the button, one click would reconnect twice. The
    // second click below must not repeat it either.
    for (int showing = 0; showing < 2; ++showing)
        show(PopupEvent{"onDisconnection", ErrorPopupEvent{"Disconnected", "The connection was lost."}});
    driver.advance(3s);
    driver.keepShot("dialog-disconnection");
    driver.click("confirm");
    driver.click("confirm");
    EXPECT_EQ(sent(), "cleanupAndReconnect()");
}

TEST_F(Dialogs, ATournamentSeatIsBoughtOnlyWithEnoughChips)
{
    struct BuyIn : TournamentBuyInModule {
        void fill(const Terms& given) override { terms = given; }
        Amount total() const override { return terms.tournamentFee + terms.hostFee; }
        Terms terms;
    };
    defineWith<BuyIn>("showTournamentBuyIn");
    room->entryFee = 20'000;
    room->hostFee = 1;
    // The seat costs 20,000 + 1, which the chips set by the fixture do not cover, so confirming
    // sends nothing.
    show(PopupEvent{"showTournamentBuyIn", TourneyBuyInPopupEvent{2}});
    driver.click("confirm");
    EXPECT_EQ(sent(), "");

    // Exactly the price is enough. The call carries the 4 of this event, not the 2 left from the
    // refused one.
    pgData.points = 20'001;
    show(PopupEvent{"showTournamentBuyIn", TourneyBuyInPopupEvent{4}});
    driver.click("confirm");
    EXPECT_EQ(sent(), "onBuyInAccept(20001, 4)");
    EXPECT_FALSE(driver.isShown("confirm"));
}

TEST_F(Dialogs, CongratulationsLeaveTheTableAndPostTheResult)
{
    struct Tournament : TournamentCongratsModule {
        void showCongrats(double, Amount, bool) override {}
    };
    auto& tournament = defineWith<Tournament>("showTournamentCongrats");
    // Showing switches the page's popups off, and they are switched on again before the result is
    // posted. Confirming posts 0 where the published place 2 is written "2nd", and the prize is
    // grouped as 1,500.
    show(PopupEvent{"showTournamentCongrats", TourneyCongratsPopupEvent{4, 1'500}});
    driver.click("confirm");
    emit tournament.feedPublish(2, 1'500);
    EXPECT_THAT(std::exchange(pageCalls, {}),
                ElementsAre("disable_popups", "enable_popups", "flash_alert wontourney 0 1,500 0", "enable_popups",
                            "flash_alert wontourney 2nd 1,500 1"));

    struct Shootout : ShootoutCongratsModule {
        void showBadge(bool) override {}
        // Keeps the result that the dialog hands in, so that signUp can send the same one back.
        // The event therefore has to be shown before the signal is emitted.
        void showCongrats(const ShootoutResult& given, Amount, const QList<Amount>&, bool) override { result = given; }
        ShootoutResult result;
    };
    auto& shootout = defineWith<Shootout>("showShootoutCongrats");
    pControl.soUser.nRound = 2;
    show(PopupEvent{"showShootoutCongrats", ShootoutCongratsPopupEvent{1, 5'000}});
    emit shootout.signUp(true, shootout.result);
    EXPECT_THAT(pageCalls, ElementsAre("disable_popups", "toggleWSOPEntry 1 2 3 5000 1"));
    // The log still holds the leave from the tournament above, so both leaves appear, in that
    // order.
    EXPECT_THAT(tControl.calls, ElementsAre("onLeaveTourney()", "onLeaveShootout()"));
    EXPECT_FALSE(driver.isShown("confirm"));
}

TEST_F(Dialogs, AReportOfAPlayerGoesToTheGameServerAndToTheOperatorsPage)
{
    struct Report : ReportUserModule {
        void setQid(const QString& given) override { sQid = given; }
        void setFieldFocus() override {}
        QString sQid;
    };
    FakeWebServer web;
    pgData.report_url = web.address("/report.php");
    pgData.name = u"Ann"_s;
    // The title takes the name from the event in place of %userName%, giving "Report Bob".
    pgData.assignConfig(*smartfox::readXml("<config><reportuser title='Report %userName%'/></config>"));
    tControl.table->nHandId = 77;
    auto& module = defineWith<Report>(ReportUserPopupEvent::kType);

    show(PopupEvent{ReportUserPopupEvent::kType, ReportUserPopupEvent{"bob", "Bob"}});
    EXPECT_TRUE(driver.waitForText("Report Bob"));
    // The ampersand has to arrive as %26, or it would begin a new field in the request body.
    emit module.reportUser(module.sQid, "rude & loud");
    EXPECT_EQ(sent(), "onAbuse(ann, bob, Ann)");
    // The web request arrives some time after the game server's call, so the test waits for it and
    // stops here if none comes, before front() is used.
    ASSERT_TRUE(waitUntil([&] { return !web.requests().empty(); }));
    EXPECT_EQ(web.requests().front().body,
              "uid_reporter=ann&uid_abuser=bob&room_id=13&hand_id=77&reason=rude%20%26%20loud");
}

} // namespace
} // namespace holdem
