/*
 * Goes through the forms of the lobby and the table: passwords, rentals, the leaderboard and the
 * buy-in. Most tests fill a form as a player would and then compare the house's own record with
 * what was typed, so a form that merely looks right does not pass. Forms and popups that depend on
 * an answer are waited for before they are used.
 */
#include "journeys/TableJourney.h"

namespace holdem {
namespace {

class FormJourney : public TableJourney {
protected:
    // A failed assertion here leaves only this helper and the test runs on, so the message lists
    // the text on screen at that moment.
    void await(const QString& path)
    {
        ASSERT_TRUE(driver().waitFor([&] { return driver().isShown(path); }))
            << path.toStdString() << " not in: " << driver().textOf({}).toStdString();
    }
    void awaitTable() { await(u"btn_oppanel"_s); }

    void choosePrivateTable(const QString& name)
    {
        driver().clickText(u"PRIVATE"_s);
        driver().clickText(name);
    }

    void submitPassword(const QString& password)
    {
        // The password is typed without a click into the field first, so the form has to take the
        // keyboard when it opens.
        await(u"SingleInputGenericPanel"_s);
        driver().type(password);
        driver().click(u"btnSubmitPass"_s);
    }

    /// The error popup's title and text, which is then closed with Ok.
    QString takePopup()
    {
        await(u"ErrorPop"_s);
        const QString text = driver().textOf(u"ErrorPop.upper"_s) + u": "_s + driver().textOf(u"ErrorPop.warning"_s);
        driver().click(u"btnSubmitOk"_s);
        return text;
    }
};

TEST_F(FormJourney, APrivateTableOpensToTheRightPasswordOnly)
{
    enterLobby();
    choosePrivateTable(u"Terrace"_s);
    EXPECT_EQ(driver().textOf(u"ownTF"_s), "guest");
    driver().keepShot(u"form-password"_s);
    submitPassword(u"bridge"_s);
    await(u"ErrorPop"_s);
    driver().keepShot(u"form-refused"_s);
    EXPECT_EQ(takePopup(), "Error Join Room: Join Room Failed");
    awaitLobby();
    // The refusal has to hold at the house too: nobody may be watching the table behind the popup.
    EXPECT_FALSE(house.table(14).isWatched());

    driver().clickText(u"Terrace"_s);
    submitPassword(u"poker"_s);
    awaitTable();
    EXPECT_TRUE(house.table(14).isWatched());
    EXPECT_FALSE(driver().isShown(u"lobbyGrid"_s));
}

TEST_F(FormJourney, RentingATablePaysThePriceShownAndEntersIt)
{
    enterLobby();
    choosePrivateTable(u"Cellar"_s);
    await(u"CreateTable"_s);
    // Typed before any field is clicked, and it ends up as the table's password below, so that is
    // the field which has the focus at first.
    driver().type(u"s3cret"_s);
    driver().fill(u"tbname"_s, u"Vault"_s);
    driver().click(u"ket2"_s);
    driver().keepShot(u"form-rental"_s);
    // The price is read from the screen after its first two characters. toLongLong() gives 0 for
    // text with a separator in it, and the balance below would then not match a rental that cost
    // something.
    const qint64 price = driver().textOf(u"ket2a"_s).mid(2).toLongLong();
    driver().click(u"btnCreateAccept"_s);
    awaitTable();

    const house::TableInfo& info = house.table(15).info();
    // Compares addresses: the owner has to be the house's own account object, not an equal copy.
    EXPECT_EQ(info.owner, &house.account(u"demo"_s));
    EXPECT_EQ(info.name + u' ' + info.password, "Vault s3cret");
    EXPECT_EQ(std::tuple(info.blinds.small, info.blinds.big, info.seats), std::tuple(500, 1'000, 9));
    EXPECT_EQ(house.account(u"demo"_s).balance, 1'000'000 - price);
    EXPECT_TRUE(house.table(15).isWatched());
    EXPECT_TRUE(driver().sees(u"Vault"_s));
}

TEST_F(FormJourney, TheCreateButtonRentsATableWithTypedBlinds)
{
    enterLobby();
    driver().clickText(u"PRIVATE"_s);
    driver().click(u"createRoom_btn"_s);
    for (const auto& [field, text] : {std::pair("tbname", "Den"), {"tbpass", "pw"}, {"tbsmall", "7"}, {"tbbig", "14"}})
        driver().fill(field, text);
    driver().click(u"btnCreateAccept"_s);
    awaitTable();
    EXPECT_EQ(house.table(12).info().blinds.big, 14);

    driver().click(u"dp2"_s);
    // The limits follow from the typed big blind of 14: ten times that is 140 and two hundred
    // times is 2,800.
    EXPECT_EQ(driver().textOf(u"minField"_s) + u" to "_s + driver().textOf(u"maxField"_s), "140 to 2,800");
}

TEST_F(FormJourney, TheOwnerExtendsTheRentalAndChangesThePassword)
{
    // A reference, so later reads see what the house has changed. The date below is a copy and
    // keeps the old value for the comparison.
    const house::TableInfo& info = house.table(13).info();
    const QDate expired = info.expires;
    // Reads the date anew at each call, so the second use expects the extended one.
    const auto expiryText = [&] { return u"Table Exp : "_s + QLocale::c().toString(info.expires, u"d MMM yyyy"); };
    enterLobby();
    choosePrivateTable(u"Study"_s);
    submitPassword(u"poker"_s);
    awaitTable();

    chooseOption(u"updateButton"_s);
    EXPECT_EQ(driver().textOf(u"txtdate"_s), expiryText());
    driver().keepShot(u"form-update"_s);
    driver().click(u"btnCreateAccept"_s);
    EXPECT_EQ(takePopup(), "Success: Table has been updated");
    EXPECT_GT(info.expires, expired);

    // The table's menu is still open under the closed form.
    driver().click(u"updateButton"_s);
    EXPECT_EQ(driver().textOf(u"txtdate"_s), expiryText());
    // The current password first, then the new one twice.
    for (const auto& [field, text] : {std::pair("field", "poker"), {"field2", "stud"}, {"field3", "stud"}})
        driver().fill(u"UpdateTable."_s + field, text);
    driver().click(u"btnSubmitPass"_s);
    EXPECT_EQ(info.password, "stud");
}

TEST_F(FormJourney, TheLeaderboardOpensFromTheLobby)
{
    // The points are set before the lobby opens. The guest has more than the viewer and must come
    // first in the ranking, while the viewer's own 42 is shown apart from it.
    house.backend().accounts.setEventPoints(house.account(u"guest"_s), 987'654);
    house.backend().accounts.setEventPoints(house.account(u"demo"_s), 42);
    enterLobby();
    driver().click(u"event_btn"_s);
    await(u"EventPanel"_s);
    driver().keepShot(u"form-leaderboard"_s);
    EXPECT_EQ(driver().textOf(u"eventpoin"_s), "42");
    EXPECT_THAT(driver().textOf(u"EventPanel.dg"_s).toStdString(), testing::HasSubstr("1 guest 987654"));
    EXPECT_FALSE(driver().isShown(u"txtpaused"_s));

    // The form and its ranking stay inside the lobby's panel, clear of the links beneath it.
    const QRectF form = driver().boxOf(u"EventPanel.frame"_s);
    // At least 8 units have to stay free below the ranking and again below the form.
    EXPECT_LE(driver().boxOf(u"EventPanel.dg"_s).bottom() + 8, form.bottom());
    EXPECT_LE(form.bottom() + 8, driver().boxOf(u"lobbyView.body"_s).bottom());
}

TEST_F(FormJourney, TheBuyInSendsTheAmountOnScreenOnceAndForTheTableOnScreen)
{
    // The blinds and the balance are far beyond 32 bits. The maximum buy-in is two hundred big
    // blinds, 8,000,000,000,000, and the balance is higher still, so the table's limit is the one
    // that applies.
    house.table(5).info().blinds = {20'000'000'000, 40'000'000'000};
    house.account(u"demo"_s).balance = 9'876'543'210'123;
    enterLobby();
    joinTable(u"Ruby"_s);
    // This buy-in form is left open when the player goes to another table. Return must not send it
    // there, where it would buy in for the wrong table.
    driver().click(u"dp1"_s);
    await(u"TableCashier"_s);
    chooseOption(u"leaveButton"_s);
    awaitLobby();
    joinTable(u"Opal"_s);
    driver().key(u"Return"_s);
    EXPECT_FALSE(driver().isShown(u"TableCashier"_s));

    driver().click(u"dp6"_s);
    // One chip above the maximum, so rounding the amount on its way would hide the refusal.
    driver().type(u"8000000000001"_s);
    driver().key(u"Return"_s);
    EXPECT_EQ(driver().textOf(u"warner"_s), "That value is above the maximum buy-in.");
    driver().keepShot(u"form-buyin"_s);
    driver().fill(u"TableCashier.field"_s, u"7654321098765"_s);
    driver().key(u"Return"_s);
    // The second Return comes straight after the first and must not buy in again. The single
    // request counted below also shows that neither the refused amount nor the abandoned form was
    // sent.
    driver().key(u"Return"_s);

    EXPECT_EQ(house.gameRequests(u"sit"_s).size(), 1);
    // The stack has to match to the last digit.
    EXPECT_THAT(house.table(5).stacks(), testing::ElementsAre(testing::Pair(6, 7'654'321'098'765)));
}

} // namespace
} // namespace holdem
