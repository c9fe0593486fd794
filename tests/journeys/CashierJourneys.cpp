// Deposits, withdrawals and the balance.

#include "journeys/FrontEndJourney.h"
#include "support/FakeWebServer.h"

namespace holdem {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

const QString kWithdrawalPage = "/flash_withdrawtxh.php";

// The helpers open a form and fill it but leave the sending button alone, so each test can change
// the house's behaviour or read a counter before it presses the button.
class CashierJourney : public FrontEndJourney {
protected:
    // The amount is typed as text, separators included: "250,000" goes into the field as it
    // stands, and the client has to turn it into a number.
    void fillDeposit(const QString& amount)
    {
        driver().click("deposit_btn");
        fill({{"val_amount", amount}, {"val_time", "14:05"}});
        choose("val_bnt_x", "Mandiri");
    }

    // The password is the same for each withdrawal, so only the amount varies between tests.
    void fillWithdrawal(const QString& amount)
    {
        driver().click("withdraw_btn");
        fill({{"val_wamount", amount}, {"val_wpass", "poker"}});
    }

    QString balance() { return driver().textOf("txt_balance"); }
};

TEST_F(CashierJourney, ADepositIsSentAsTypedAndCreditedAfterItsNotice)
{
    logIn();
    fillDeposit("250,000");
    driver().keepShot("menu-deposit");
    // The form shows the account number of the chosen bank. The player's own number stays off the
    // screen, although the request below carries it as rek1.
    EXPECT_EQ(driver().textOf("val_rekt_x"), "400-500-6000");
    EXPECT_FALSE(driver().sees(demo().bank.number));
    driver().click("btn_transfer");
    driver().keepShot("menu-deposit-sent");
    EXPECT_TRUE(alert().startsWith("Deposit anda terkirim"));

    ASSERT_THAT(house.gameRequests("getDeposit"), SizeIs(1));
    const Value sent = house.gameRequests("getDeposit")[0].params;
    // The exact count catches a field that is added or dropped, including those that are not
    // compared below.
    EXPECT_EQ(sent.fields().size(), 12u);
    // Typed as "250,000" and sent as a number, without the separator.
    EXPECT_EQ(sent["amount"], Value(250'000));
    EXPECT_EQ(sent["rek1"], Value(demo().bank.number));
    EXPECT_EQ(sent["rek2"], Value("400-500-6000"));
    EXPECT_EQ(sent["bname2"], Value("Mandiri"));
    // The expected date comes from the test's own clock and the C locale, so neither the day of
    // the run nor the machine's language changes it.
    EXPECT_EQ(sent["waktu"].toText(), QLocale::c().toString(environment.clock.dateTime().date(), u"d MMM yyyy"));

    driver().click("btn_close");
    // The first deposit is still pending, so the button now brings a refusal, and the balance does
    // not move before the notice.
    driver().click("deposit_btn");
    EXPECT_EQ(alert(), "Tidak dapat melakukan Deposit saat ini. Anda masih memiliki deposit pending");
    EXPECT_EQ(balance(), "1,000,000");

    // The wait is long enough for the deposit to be credited: 1,000,000 + 250,000 = 1,250,000.
    driver().advance(61s);
    EXPECT_NE(takeMessage(), "");
    EXPECT_THAT(demo().notices, IsEmpty());
    EXPECT_EQ(balance(), "1,250,000");
}

TEST_F(CashierJourney, ADepositThatFailsATestIsNotSent)
{
    logIn();
    // The three lists are matched by position, and their entries include blanks. The third entries
    // belong together: Carol, 333 and Third. The limit of 90000 pushed here is the one quoted in
    // the refusal further down.
    push("getNamaBank", {{"_bankaccname", " ,B,Carol"},
                         {"_bankaccno", " ,2,333"},
                         {"_bank", "First, ,Third"},
                         {"_first", 0},
                         {"_maxfdepo", "90000"}});
    driver().click("deposit_btn");
    driver().click("btn_transfer");
    EXPECT_EQ(alert(), "Pilih Bank tujuan");

    // Carol must appear for Third: skipping a blank in one list only would shift the names against
    // the banks.
    choose("val_bnt_x", "Third");
    EXPECT_EQ(driver().textOf("val_acct_x"), "Carol");
    driver().click("btn_transfer");
    EXPECT_EQ(alert(), "isi Amount");
    // 100000 is a valid number above the limit of 90,000. The second amount has twenty digits and
    // does not fit in 64 bits, so it fails as a number before any limit can apply.
    for (const auto& [amount, message] : {std::pair("100000", "Maximum Deposit adalah 90,000"),
                                          std::pair("99999999999999999999", "Periksa nominal uang anda")}) {
        fill({{"val_amount", amount}});
        driver().click("btn_transfer");
        EXPECT_EQ(alert(), message);
    }
    // Each refusal above came from the client itself, so nothing may have reached the house.
    EXPECT_THAT(house.gameRequests("getDeposit"), IsEmpty());

    choose("val_bnt_x", "Choose a bank");
    EXPECT_EQ(driver().textOf("val_rekt_x"), "");
}

TEST_F(CashierJourney, EachRefusalOfADepositGivesSendBack)
{
    logIn();
    // The house leaves the command unanswered, so the answers pushed in the loop are the only ones
    // the form gets.
    house.ignoreCommand("getDeposit");
    fillDeposit("50000");
    // The code arrives as a number or as text, and both forms must be understood. The 10 is itself
    // quoted as the minimum, while "3x" matches no known code and lets the server's own text
    // through.
    const std::pair<Value, QString> cases[]{{0, "Periksa nominal uang anda"},
                                            {"11", "Anda masih memiliki deposit pending"},
                                            {10, "Deposit minimal = 10"},
                                            {"3x", "Bank is closed"}};
    for (const auto& [error, message] : cases) {
        driver().click("btn_transfer");
        // The button is hidden while an answer is outstanding. The next round clicks it again
        // without refilling the form, so each refusal has to bring it back with the form still
        // usable.
        EXPECT_FALSE(driver().isShown("btn_transfer"));
        push("getDeposit", {{"_ada", "false"}, {"_error", error}, {"_text", "Bank is closed"}});
        EXPECT_EQ(alert(), message);
    }
}

TEST_F(CashierJourney, ADepositIsNotRepeatedWhenTheConnectionDrops)
{
    logIn();
    // Without an answer the client cannot know whether the deposit was taken when the connection
    // drops, and sending it again could pay twice.
    house.ignoreCommand("getDeposit");
    fillDeposit("50000");
    driver().click("btn_transfer");
    house.dropConnections("demo");
    driver().settle();
    EXPECT_EQ(takeMessage(), "Connection Timeout.");

    logIn();
    driver().advance(5s);
    // The count covers both sessions: the one request is from before the drop, and five seconds
    // after the new login none has followed it.
    EXPECT_THAT(house.gameRequests("getDeposit"), SizeIs(1));
}

TEST_F(CashierJourney, TheDepositLimitComesFromALateHomePage)
{
    // The page fails during the login, so the limit can only come from a later refresh, which the
    // 26 seconds below leave time for.
    house.overridePage("/flash_home.php", WebReply::error(500));
    logIn();
    house.restorePage("/flash_home.php");
    driver().advance(26s);
    EXPECT_EQ(driver().textOf("tbcaTF"), "online");

    fillDeposit("50000");
    driver().click("btn_transfer");
    // Read from the house's account rather than from the screen, so it proves that the deposit
    // arrived.
    EXPECT_EQ(demo().pendingDeposit, 50'000);
}

TEST_F(CashierJourney, AHomePageCutShortLeavesNoLimitOnceWholeOnesCome)
{
    // The back end is reached through a server that cuts the first home page short, as anyone on the way can over
    // http: the close frames it, and its limit of 100,000,000 ends as 100.
    FakeWebServer web;
    // Whatever is not scripted below goes on to the real house, so the home page is the only thing
    // that differs.
    web.passOnTo(static_cast<quint16>(QUrl(house.webAddress()).port()));
    std::optional<QByteArray> page;
    // The whole page is fetched first, so the short one differs from it only in its missing end.
    Http::current().post(house.webAddress() + u"/flash_home.php"_s, {}, nullptr,
                         [&](const HttpReply& reply) { page = reply.body; });
    ASSERT_TRUE(waitUntil([&] { return page.has_value(); }));
    // Cutting six characters from "#100000000" leaves "#100", a limit that still reads as a
    // number. If the page ended in another way, the cut would test something else.
    ASSERT_TRUE(page->endsWith("#100000000"));
    // The reply has no Content-Length, so the client cannot tell from its header that six bytes
    // are missing.
    web.script("/flash_home.php",
               {.body = "HTTP/1.1 200 OK\r\n\r\n" + page->chopped(6), .manner = FakeWebServer::Answer::Manner::Raw});
    EXPECT_EQ(environment.settings.useService(web.address()), std::nullopt);
    environment.settings.domains.clear();
    logIn();
    // Replaced only after the login, which has to meet the short page first.
    web.answer("/flash_home.php", *page);
    for (int refresh = 0; refresh < 3; ++refresh)
        driver().advance(26s);
    // One request for the short page and one for each of the three refreshes.
    EXPECT_THAT(web.requestsTo("/flash_home.php"), SizeIs(4));

    fillDeposit("50000");
    driver().click("btn_transfer");
    EXPECT_TRUE(alert().startsWith("Deposit anda terkirim")) << alert().toStdString();
    // 50,000 is far above 100, so it passes only if the limit from the short page is no longer in
    // force.
    EXPECT_EQ(demo().pendingDeposit, 50'000);
}

TEST_F(CashierJourney, ADepositWaitsForTheLimitThatTheHomePageHasNotGiven)
{
    house.overridePage("/flash_home.php", WebReply::error(500));
    logIn();
    fillDeposit("50000");
    // Counted after the login and the filling, so the sums below contain only what the presses of
    // the button cause.
    const qsizetype asked = house.webRequests("/flash_home.php").size();
    driver().click("btn_transfer");
    // With no limit known, the press asks for the home page itself. When that fails too, the
    // deposit is not sent and the button stays available for another try.
    EXPECT_THAT(house.webRequests("/flash_home.php"), SizeIs(asked + 1));
    EXPECT_EQ(alert(), "Connection failed.");
    EXPECT_TRUE(driver().isShown("btn_transfer"));
    driver().keepShot("menu-deposit-limit-failed");

    house.restorePage("/flash_home.php");
    // One above the limit of 100,000,000. This press fetches the page, now restored, and the
    // refusal shows that the limit was read from it.
    fill({{"val_amount", "100000001"}});
    driver().click("btn_transfer");
    EXPECT_EQ(alert(), "Maximum Deposit adalah 100,000,000");
    fill({{"val_amount", "50000"}});
    driver().click("btn_transfer");
    EXPECT_EQ(demo().pendingDeposit, 50'000);
    // Two requests for three presses: the failed one and the one that brought the limit. The last
    // press uses the limit already known.
    EXPECT_THAT(house.webRequests("/flash_home.php"), SizeIs(asked + 2));
}

TEST_F(CashierJourney, ADepositThatWaitsForTheLimitIsAnsweredByItsOwnRequest)
{
    house.overridePage("/flash_home.php", WebReply::error(500));
    logIn();
    fillDeposit("50000");
    const qsizetype asked = house.webRequests("/flash_home.php").size();
    // The order of the replies matters: the deposit's request has to start while the page never
    // answers, and only later requests may get the error.
    house.overridePage("/flash_home.php", WebReply::never());
    driver().click("btn_transfer");
    // The menu's refresh of the home page fails while the deposit's own request is under way.
    house.overridePage("/flash_home.php", WebReply::error(500));
    // One second before the time limit the deposit's own request is still open. The second request
    // counted here is the menu's refresh, whose failure must not be reported as the deposit's.
    driver().advance(Http::kTimeout - 1s);
    EXPECT_THAT(house.webRequests("/flash_home.php"), SizeIs(asked + 2));
    EXPECT_EQ(alert(), "");
    // Two more seconds pass the time limit by one, and now the deposit's own request fails.
    driver().advance(2s);
    EXPECT_EQ(alert(), "Connection failed.");
    EXPECT_EQ(demo().pendingDeposit, 0);
}

TEST_F(CashierJourney, AWithdrawalTakesExactlyTheTypedAmount)
{
    logIn();
    fillWithdrawal("123456");
    driver().click("btn_transfer2");
    driver().keepShot("menu-withdrawal");
    EXPECT_TRUE(alert().startsWith("Permintaan anda terkirim"));
    // 1,000,000 - 123,456 = 876,544, first in the house's account and then in both places that
    // show it.
    EXPECT_EQ(demo().balance, 876'544);
    EXPECT_EQ(balance(), "876,544");
    EXPECT_EQ(driver().textOf("txt_saldo"), "876,544");

    // 2^53 + 1, the first whole number that a double cannot hold: passing through one would send
    // 9007199254740992.
    fill({{"val_wamount", "9007199254740993"}});
    driver().click("btn_transfer2");
    // 2^63, one more than a signed 64-bit number can hold. The client refuses it, so the page has
    // been asked only twice, for the two earlier amounts.
    fill({{"val_wamount", "9223372036854775808"}});
    driver().click("btn_transfer2");
    EXPECT_EQ(alert(), "periksa amount anda");
    ASSERT_THAT(house.webRequests(kWithdrawalPage), SizeIs(2));
    EXPECT_EQ(house.webRequests(kWithdrawalPage)[1][u"amount"], "9007199254740993");
}

TEST_F(CashierJourney, AWithdrawalWithoutAVerdictIsReportedAndTheBalanceAskedAgain)
{
    logIn();
    fillWithdrawal("50000");
    // The last value is how often the balance must be asked for. After an error, or a "Pass" with
    // no text behind it, the money may or may not have been taken, so the client asks the game
    // server once.
    const std::tuple<WebReply, QString, size_t> cases[]{
        {WebReply::error(500), "Connection failed.", 1},
        {WebReply::text("Pass"), "Connection failed.", 1},
        {WebReply::text(""), "Isi data dengan benar", 0},
        {WebReply::text("Pass#a<br>b<br>c"), "a\nb<br>c", 0},
    };
    for (const auto& [reply, message, balanceRequests] : cases) {
        // The log is emptied for each case, so the counts below do not add up over the loop.
        house.clearLog();
        house.overridePage(kWithdrawalPage, reply);
        driver().click("btn_transfer2");
        EXPECT_EQ(alert(), message);
        EXPECT_THAT(house.webRequests(kWithdrawalPage), SizeIs(1));
        EXPECT_THAT(house.gameRequests("getUserInfo2"), SizeIs(balanceRequests));
    }
}

TEST_F(CashierJourney, AWithdrawalIsNotRepeatedWhenTheBackEndHangsUp)
{
    FakeWebServer web;
    // The pages are scripted, but the port and the zone are those of the house, so the game
    // connection after the login is a real one.
    web.answer("/flash_txh.php",
               QString("1.1.42#127.0.0.1:%1:%2:A#1#########").arg(house.gamePort()).arg(house.zoneName()).toUtf8());
    web.answer("/koneksi_login.php", "");
    web.answer("/koneksi_menu.php", "#######1000000###" + demo().credential.toUtf8() + "#1");
    // The server closes the connection without a reply, which leaves open whether the withdrawal
    // was taken; a repeat could take the money twice.
    web.script(kWithdrawalPage.toUtf8(), {.manner = FakeWebServer::Answer::Manner::HangUp});
    environment.settings.serviceHost = web.address();

    logIn();
    fillWithdrawal("50000");
    driver().click("btn_transfer2");
    // Long enough for a repeat to show up in the count below.
    driver().advance(40s);
    EXPECT_EQ(alert(), "Connection failed.");
    EXPECT_TRUE(driver().isShown("btn_transfer2"));
    EXPECT_THAT(web.requestsTo(kWithdrawalPage.toUtf8()), SizeIs(1));
}

TEST_F(CashierJourney, AWithdrawalTakenAfterThePlayerLeftStillUpdatesTheBalance)
{
    logIn();
    fillWithdrawal("100000");
    // The signals are raised directly, one after the other, so the form is closed before settle()
    // lets the answer in. The balance must then still drop by 100,000 to 900,000.
    emit driver().find("btn_transfer2")->clicked({});
    EXPECT_FALSE(driver().isShown("btn_transfer2"));
    emit driver().find("btn_close")->clicked({});
    driver().settle();
    EXPECT_EQ(balance(), "900,000");
}

TEST_F(CashierJourney, TheServersOwnWithdrawalAnswerCanEndTheSession)
{
    logIn();
    driver().click("withdraw_btn");
    // The number in _error is quoted in the message as the minimum.
    push("getWithdraw", {{"_error", 25000}});
    EXPECT_EQ(alert(), "dana penaikan minimal 25000");

    // The notice follows at once, before the player has read the message about the lost session.
    // It must neither replace that message nor queue up behind it.
    push("getWithdraw", {{"_fatal", 1}});
    push("getCekMoney", {{"_depositPending", 1}, {"_depositMsg", "Must not take the way out away"}});
    EXPECT_EQ(takeMessage(), "Connection Timeout");
    EXPECT_EQ(takeMessage(), "");
    EXPECT_TRUE(driver().isShown("mc_login"));
    EXPECT_THAT(house.sessions("demo"), IsEmpty());
}

TEST_F(CashierJourney, OnlyARealNoticeIsShownAndAcknowledged)
{
    logIn();
    // Each of the three falls short in its own way: no pending flag, a message code of 0, and a
    // total of 0 with no text.
    push("getCekMoney", {{"_depositMsg", "Nothing is pending"}});
    push("getCekMoney", {{"_depositPending", 1}, {"_msgCode", "0"}, {"_depositMsg", "No code"}});
    push("getCekMoney", {{"_depositPending", 1}, {"_msgCode", "1"}, {"_total", 0}});
    EXPECT_EQ(takeMessage(), "");

    push("getCekMoney", {{"_depositPending", 1}, {"_total", 2}, {"_depositMsg", "Paid"}, {"_id0", 7}, {"_id1", 8}});
    EXPECT_EQ(takeMessage(), "Paid");
    // _total is 2, so the ids run from _id0 to _id1. One request answers for both and carries the
    // last id, 8.
    ASSERT_THAT(house.gameRequests("getHapusBon2"), SizeIs(1));
    EXPECT_EQ(house.gameRequests("getHapusBon2")[0].params["_id"], Value(8));
}

} // namespace
} // namespace holdem
