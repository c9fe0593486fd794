/*
 * Fills in and submits the forms around a private table: the prompt for one text, the rental, the
 * extension and the password change. The fixture adds a list of rental packages to the room and
 * chips of its base, and each test types through the driver and compares the one call that reaches
 * the main controller. Forms keep or drop state when they are opened again, so many tests open one
 * twice or open several in a fixed order. Refused input shows a message on the form and sends
 * nothing.
 */
#include "PopupTest.h"
#include "poker/popups/modules/SingleInputGenericPanel.h"
#include "poker/popups/modules/UpdateTable.h"

#include <cmath>

namespace holdem {
namespace {

struct PrivateTableForms : PopupTest {
    PrivateTableForms()
    {
        // The middle number is what a form sends for a package. The month costs exactly the 20,000
        // chips ann has, and the last package far more than she could pay.
        pgData.tableCost = {{"1 Day", 1, 1'000},    {"3 Days", 3, 2'500},    {"1 Week", 7, 5'000},
                            {"2 Weeks", 14, 9'000}, {"1 Month", 30, 20'000}, {"Ten Years", 3650, kHugeAmount}};
    }

    void showRental() { show(CreateTableRequest{13, "Study", 25, 50}); }
    void showUpdate() { show(UpdateTableRequest{.tid = 13, .tname = "Study"}); }

    void changePassword(const char* old, const char* news, const char* news2)
    {
        driver.fill("field", old);
        driver.fill("field2", news);
        driver.fill("field3", news2);
        driver.click("btnSubmitPass");
    }
};

TEST_F(PrivateTableForms, ThePromptSendsItsTextTheWayItWasLastOpened)
{
    // This text is typed but never sent. The same panel then asks for a password, so both its mode
    // and its text have to change with each opening.
    show(InviteMessagesRequest{"bob"});
    driver.type("Join me");
    EXPECT_TRUE(driver.sees("Join me"));
    driver.keepShot("popup-invite");

    show(EnterPasswordRequest{});
    EXPECT_EQ(driver.textOf("ownTF"), "ann");
    driver.click("btnSubmitPass");
    EXPECT_EQ(driver.textOf("capt"), "Wrong Password ");
    driver.fill("field", "secret");
    driver.key("Return");
    driver.keepShot("popup-password");
    EXPECT_FALSE(driver.sees("secret"));
    // Neither the empty password nor the Return key sent anything; only the click on the button
    // below does.
    EXPECT_EQ(sent(), "");
    driver.click("btnSubmitPass");
    EXPECT_EQ(sent(), "submitPassword(secret)");

    show(InviteMessagesRequest{"cy"});
    driver.click("btnSubmitPass");
    EXPECT_EQ(sent(), "onSentQuadrinTableInvitation(cy, )");
}

TEST_F(PrivateTableForms, ARentalCarriesTheTablesOwnBlindsAndSeatsAndThePackageThatWasShown)
{
    show(EnterPasswordRequest{});
    showRental();
    EXPECT_FALSE(driver.isShown("SingleInputGenericPanel"));
    // The price list changes while the form is open. The form must still send the 7 days it
    // displayed, not 99.
    pgData.tableCost[2].hari = 99;

    // Typing goes to whatever has the focus, and for an existing table that is the password.
    driver.type("secret");
    driver.fill("tbsmall", "1");
    driver.fill("tbname", "Fifteen letters and more");
    driver.click("ket6");
    driver.click("btnCreateAccept");
    EXPECT_EQ(driver.textOf("err"), "Not Enough Chip");
    EXPECT_EQ(driver.textOf("ket6a"), ": 9876543210123");
    driver.keepShot("popup-rental");

    driver.click("ket3");
    driver.click("btnCreateAccept");
    // The name is cut to 15 characters, and the 1 typed as small blind is ignored in favour of the
    // room's 25. The 5 is the room's seat count and 13 its number.
    EXPECT_EQ(sent(), "createPrivateRoom(Fifteen letters, secret, 25, 50, 5, 7, 13)");
    EXPECT_FALSE(driver.isShown("CreateTable"));
}

TEST_F(PrivateTableForms, BlindsThatAreNoNumbersShowAs0)
{
    show(CreateTableRequest{13, "Study", kNaN, HUGE_VAL});
    EXPECT_EQ(driver.textOf("tbsmall") + u" / "_s + driver.textOf("tbbig"), "0 / 0");
}

TEST_F(PrivateTableForms, ARentalWithoutATableStartsEmptyAndShowsItsLastFault)
{
    showRental();
    // The rental for a table was open before, so its name and blinds must be cleared here.
    show(CreateTableRequest{});
    EXPECT_EQ(driver.textOf("tbname") + driver.textOf("tbsmall") + driver.textOf("tbbig"), "");

    // Several rows hold two faults at once, and the one checked last is reported and gets the
    // focus. With both name and password empty, for example, the message is about the password.
    const struct {
        const char *name, *password, *small, *big, *message, *focus;
    } cases[] = {
        {"", "pw", "5", "10", "Room Name is Invalid", "tbname"},
        {"a,b", "pw", "5", "10", "Room Name is Invalid", "tbname"},
        {"", "", "5", "10", "Wrong Password ", "tbpass"},
        {"Den", "", "10", "5", "The blind amounts are invalid ", "tbsmall"},
        {"Den", "pw", "0", "10", "The blind amounts are invalid ", "tbsmall"},
        {"Den", "pw", "", "1000000000000", "The max blind amount is invalid.", "tbsmall"},
    };
    for (const auto& [name, password, small, big, message, focus] : cases) {
        driver.fill("tbname", name);
        driver.fill("tbpass", password);
        driver.fill("tbsmall", small);
        driver.fill("tbbig", big);
        driver.click("btnCreateAccept");
        EXPECT_EQ(driver.textOf("err"), message);
        EXPECT_TRUE(driver.find(focus)->isFocused()) << message;
    }
    driver.keepShot("popup-rental-new");

    driver.fill("tbsmall", "5");
    driver.fill("tbbig", "999999999");
    driver.click("btnCreateAccept");
    // Without a table the form sends 9 seats and "none" for the room, and the first package is the
    // one chosen.
    EXPECT_EQ(sent(), "createPrivateRoom(Den, pw, 5, 999999999, 9, 1, none)");
}

TEST_F(PrivateTableForms, OnlyAPackageOnScreenCanBeBought)
{
    pgData.tableCost.clear();
    showUpdate();
    driver.click("btnCreateAccept");
    EXPECT_EQ(sent(), "");

    // A package of zero days is left out, and the choice falls on the next one, so 3 is sent
    // without a click on any package.
    pgData.tableCost = {{"None", 0, 0}, {"3 Days", 3, 2'500}};
    showUpdate();
    EXPECT_FALSE(driver.isShown("ket1") || driver.isShown("ket1a") || driver.isShown("ket3"));
    driver.click("btnCreateAccept");
    EXPECT_EQ(sent(), "updatePrivateRoom(Study, 3, 13)");
}

TEST_F(PrivateTableForms, AnyoneMayExtendButOnlyTheOwnerSeesThePasswordSection)
{
    tControl.table->nOwner = u"bob"_s;
    // A missing date and one with month 13 leave the text blank, while a day of one digit is
    // accepted.
    for (const auto& [date, shown] : {std::pair("", ""), std::pair("2010-13-01", ""),
                                      std::pair("2010-02-6", "6 Feb 2010"), std::pair("2010-03-05", "5 Mar 2010")}) {
        room->expDate = date;
        showUpdate();
        EXPECT_EQ(driver.textOf("txtdate"), u"Table Exp : "_s + shown);
    }
    EXPECT_FALSE(driver.isShown("btnSubmitPass"));

    driver.fill("tbname", "a,b");
    driver.click("btnCreateAccept");
    EXPECT_EQ(driver.textOf("err"), "Room Name is Invalid");
    driver.keepShot("popup-update-guest");
    driver.fill("tbname", "Den");
    driver.click("ket6");
    driver.click("btnCreateAccept");
    // Unlike the rental, the extension is sent although its price is above the chips ann holds.
    EXPECT_EQ(sent(), "updatePrivateRoom(Den, 3650, 13)");
}

TEST_F(PrivateTableForms, BothFormsCheckAPasswordChangeAndForgetTheOldPassword)
{
    for (const PopupRequest& request : {PopupRequest(UpdateTableRequest{.tname = "Study"}), {EditTableRequest{}}}) {
        show(request);
        changePassword("", "new", "new");
        EXPECT_EQ(driver.textOf("capt"), "Wrong Password ");
        changePassword("old", "new", "");
        EXPECT_EQ(driver.textOf("capt"), "Password not match.");
        driver.keepShot(u"popup-password-change-%1"_s.arg(request.index()));
        changePassword("old", "new", "new");
        EXPECT_EQ(sent(), "submitChangePassword(old, new, new)");
        EXPECT_FALSE(driver.isShown("btnSubmitPass"));

        // The second opening follows a completed change, so it shows whether the old password or a
        // message was left in the form.
        show(request);
        EXPECT_EQ(driver.textOf("field") + driver.textOf("capt"), "");
        changePassword("old", "new", "new");
        // Clears the recorded call, so that the next form starts with an empty record.
        sent();
    }
}

TEST_F(PrivateTableForms, AHigherInputPushesTheRowsAndTheFrameDown)
{
    const auto check = [&](auto* form) {
        const auto boxOf = [&](const char* name) {
            // Both forms have children of the same names, so the form's own name goes in front to
            // reach the right one.
            const Node* node = driver.find(form->objectName() + u'.' + name);
            return node->mapRectToItem(form, node->bounds());
        };
        const double submitTop = boxOf("btnSubmitPass").top();
        const double frameBottom = boxOf("frame").bottom();
        // Switching on twice must add 46 only once, taking the input from 23 to 69. Switching off
        // must bring back the positions measured at the start.
        for (const bool multiline : {true, true, false}) {
            form->setMultiline(multiline);
            const double growth = multiline ? 46 : 0;
            EXPECT_EQ(boxOf("field").height(), 23 + growth);
            EXPECT_EQ(boxOf("btnSubmitPass").top(), submitTop + growth);
            EXPECT_EQ(boxOf("frame").bottom(), frameBottom + growth);
        }
    };
    show(InviteMessagesRequest{});
    check(driver.find<SingleInputGenericPanel>("SingleInputGenericPanel"));
    showUpdate();
    check(driver.find<UpdateTable>("UpdateTable"));
}

TEST_F(PrivateTableForms, StandingUpClosesTheSeatsFormsAndAnotherRoomNoMore)
{
    showRental();
    driver.type("secret");
    // The order matters here: a rental opened after the password prompt would close it, and the
    // list below expects both.
    show(EnterPasswordRequest{});
    show(EditTableRequest{});
    show(ErrorPopupRequest{});
    showUpdate();
    const auto open = [&] {
        QStringList names;
        // Names come in the order of the child nodes, not of opening, so ErrorPop stands before
        // ChangePass although it was shown later.
        for (const Node* popup : mainDisp.childNodes()) {
            if (popup->isShown())
                names.append(popup->objectName());
        }
        return names.join(u' ');
    };

    EXPECT_EQ(open(), "PopupView CreateTable SingleInputGenericPanel ErrorPop ChangePass UpdateTable");
    popups.removeBuyin();
    EXPECT_EQ(open(), "PopupView ErrorPop ChangePass UpdateTable");
    emit pControl.lobbyJoined();
    emit pControl.tableJoined();
    EXPECT_EQ(open(), "PopupView ErrorPop ChangePass UpdateTable");
    showRental();
    EXPECT_EQ(driver.textOf("tbpass"), "");
}

} // namespace
} // namespace holdem
