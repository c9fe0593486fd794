// From the start of the program to the account menu.

#include "journeys/FrontEndJourney.h"
#include "support/FakeWebServer.h"

namespace holdem {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Adds the long forms to the front-end fixture. Registration and recovery share the bank fields,
// and both helpers stop before sending, so that a test can first add choices or decide how the
// house replies.
class LoginJourney : public FrontEndJourney {
protected:
    void fillBank(const QString& holder)
    {
        fill({{"tiAName", holder}});
        // The click goes to the first of several number fields, and the typing runs on through the
        // others. The registration test finds the ten digits stored as 123-456-7890.
        driver().click("tiANo1");
        driver().type("1234567890"); // the focus moves on by itself
    }

    void fillRegistration()
    {
        driver().click("btn_regis");
        // The odd characters count. The name has to end up as newbie1 without its space, while the
        // & and # of the password and the + of the address would be lost or changed if the request
        // did not encode them.
        fill({{"tiUName", "new bie1"},
              {"tiPass", "s&cret #1"},
              {"tiCPass", "s&cret #1"},
              {"tiFName", "Nina New"},
              {"tiEmail", "nina+1@example.com"},
              {"tiPhone", "0812-345"},
              {"RAnswer", "blue"}});
        fillBank("Nina");
    }

    void fillRecovery()
    {
        driver().click("btn_forget");
        fill({{"tiUName", "demo"}, {"tiEmail", "demo@example.com"}});
        fillBank("Demo");
    }
};

TEST_F(LoginJourney, PassesOverADeadHostAndTakesItsAddressesFromTheDomainThatAnswers)
{
    FakeWebServer dead;
    // The last part after a colon is the port, so the domain below leads to the same house.
    const QString port = house.webAddress().section(u':', -1);
    environment.settings.serviceHost = dead.address();
    // Label and domain add up to a loopback address, so that no name has to be looked up.
    environment.settings.domains = {"http://0.1:" + port};
    environment.settings.serviceLabel = "127.0";
    // Both labels lead to loopback addresses, but to different ones, so the value handed over as
    // pathz shows that the asset label was used and not the service label.
    environment.settings.assetLabel = "127.1";

    logIn();
    EXPECT_THAT(dead.requests(), SizeIs(1));
    EXPECT_EQ(handedOver("pathz"), "http://127.1.0.1:" + port);
}

TEST_F(LoginJourney, StaysCoveredForPointerAndKeysWhenNobodyMayLogIn)
{
    // The last two cases differ only in the field that takes the place of %1: with 0 the player is
    // told to download a newer version, with 1 that the game cannot be played now.
    const QString rest = "#127.0.0.1:1:zone:A#1##0#0#1000#%1#1#Q,#P,#P:C";
    const std::pair<WebReply, QString> cases[]{
        {WebReply::error(500), "Connection failed."},
        {WebReply::text("1.1.42#too#short"), "Connection failed."},
        {WebReply::text("1.1.41" + rest.arg(0)),
         "Game anda masih versi lama \n Silahkan Download kembali versi terbaru"},
        {WebReply::text("1.1.41" + rest.arg(1)), "Game tidak dapat dimainkan saat ini"},
    };
    for (const auto& [reply, message] : cases) {
        house.overridePage("/flash_txh.php", reply);
        // The reply is fetched while the program starts, so each case needs a program of its own.
        start();
        driver().keepShot("login-blocked");
        EXPECT_EQ(takeMessage(), message);

        // With the message closed, the test goes through a whole login blindly: Tab and typing for
        // both fields, then Return, then a click at a fixed point. No new message and no login
        // request show that nothing of it reached the form.
        for (const char* text : {"demo", "poker"}) {
            driver().key("Tab");
            driver().type(text);
        }
        driver().key("Return");
        driver().clickAt({635, 323});
        EXPECT_EQ(takeMessage(), "");
        EXPECT_THAT(house.webRequests("/koneksi_login.php"), IsEmpty());
    }
}

TEST_F(LoginJourney, LogsInByKeyboardOnTheChosenServer)
{
    start();
    driver().click("btn_gntsrv");
    driver().keepShot("login-servers");
    // The button btn_srv1 leads to Casino 2, as the checks at the end show, so a shown btn_srv2
    // would be one server too many.
    EXPECT_FALSE(driver().isShown("btn_srv2"));
    driver().click("btn_srv1");

    driver().type("de mo");
    driver().key("Tab");
    driver().type("poker");
    driver().advance(9s);
    driver().keepShot("login");
    EXPECT_FALSE(driver().sees("poker"));
    driver().key("Tab");
    driver().key("Return"); // on the button, which must not send a second login at the release

    ASSERT_THAT(house.webRequests("/koneksi_login.php"), SizeIs(1));
    // The request carries the name as it was typed, with its space, while the client is handed the
    // name demo.
    EXPECT_EQ(house.webRequests("/koneksi_login.php")[0][u"login"], "de mo");
    EXPECT_EQ(driver().textOf("mc_menu.txt_balance"), "1,000,000");
    EXPECT_EQ(handedOver("txt"), "demo");
    EXPECT_EQ(handedOver("pass"), demo().credential);
    EXPECT_EQ(handedOver("smart"), QString("127.0.0.1,%1,%2,Casino 2").arg(house.gamePort(2)).arg(house.zoneName()));
    EXPECT_EQ(house.gameRequests("getGameStatus").at(0).casino, 2);
}

TEST_F(LoginJourney, OnlyAnEmptyReplyLogsIn)
{
    const QString refused = "Please Check User Name or Password";
    // Empty means no character at all: even a lone line break is a refusal. In the third reply the
    // text before the first ## becomes the message, and its tags are shown as they are.
    const std::pair<WebReply, QString> cases[]{
        {WebReply::text("\n"), refused},
        {WebReply::text("verify\n"), refused},
        {WebReply::text("<b>Locked</b>##more##"), "<b>Locked</b>"},
        {WebReply::error(500), "Connection failed."},
    };
    for (const auto& [reply, message] : cases) {
        house.overridePage("/koneksi_login.php", reply);
        sendLogin();
        EXPECT_EQ(takeMessage(), message);
    }
    EXPECT_THAT(house.webRequests("/koneksi_menu.php"), IsEmpty());

    // Enter in a field sends the login; Enter on the message only closes it.
    house.clearLog();
    // The error of the last case is still in force, so the first Return sends a login that fails
    // and brings up the message for the second Return.
    driver().click("password_txt");
    driver().key("Return");
    driver().keepShot("login-message");
    driver().key("Return");
    EXPECT_EQ(takeMessage(), "");
    EXPECT_THAT(house.webRequests("/koneksi_login.php"), SizeIs(1));
}

TEST_F(LoginJourney, ADoubleClickEntersTheMenuOnce)
{
    start();
    fill({{"login_txt", "demo"}, {"password_txt", "poker"}});
    Node* button = driver().find("btn_login");
    // Both clicks are emitted before settle lets the program work on, so the second comes while
    // the first login has no answer yet. Two menu requests would mean that both were carried
    // through.
    emit button->clicked({});
    emit button->clicked({});
    driver().settle();

    EXPECT_THAT(house.webRequests("/koneksi_menu.php"), SizeIs(1));
    EXPECT_EQ(handedOver("pass"), demo().credential);
}

TEST_F(LoginJourney, TheLoginCheckAdmitsOnlyTheRightAnswer)
{
    demo().asksLoginCheck = true;
    sendLogin();
    driver().click("btn_send_1");
    EXPECT_EQ(alert(), "Jawaban harus diisi");
    driver().keepShot("login-check");

    house.overridePage("/koneksi_verify.php", WebReply::error(502));
    // The wrong answer meets a failing page first. That must leave the check open with the answer
    // in it, because the next click sends it again without filling anything in.
    fill({{"menuList.val", "nobody"}});
    driver().click("btn_send_1");
    EXPECT_EQ(alert(), "Connection failed.");

    house.restorePage("/koneksi_verify.php");
    driver().click("btn_send_1");
    EXPECT_EQ(takeMessage(), "Jawaban anda salah, \n  Login tidak berhasil");
    // A wrong answer leads back to a login form that has been emptied, so the whole login is sent
    // anew.
    EXPECT_EQ(driver().textOf("login_txt"), "");

    sendLogin();
    // The house can ask for the account number or for its holder, so the answer follows the
    // question on the screen.
    fill({{"menuList.val", driver().sees("Nomor Rekening Bank") ? "1234567890" : "Demo"}});
    driver().click("btn_send_1");
    EXPECT_TRUE(driver().isShown("lobby_btn"));
}

TEST_F(LoginJourney, RegistersAnAccountAndLogsInWithIt)
{
    start();
    fillRegistration();
    choose("tiProvName", "Bali");
    choose("tiBName", "Mandiri");
    driver().keepShot("login-registration");
    driver().click("btn_send");
    driver().keepShot("login-registered");
    EXPECT_EQ(driver().textOf("id_txt"), "newbie1");

    const house::Account& account = house.account("newbie1");
    EXPECT_EQ(account.email, "nina+1@example.com");
    // No step names a city; choosing Bali has to bring this one with it.
    EXPECT_EQ(account.city, "Denpasar");
    EXPECT_EQ(account.bank.bank, "Mandiri");
    EXPECT_EQ(account.bank.number, "123-456-7890");
    // The count pins the form's set of variables: one that is added or dropped shows up here.
    EXPECT_EQ(house.webRequests("/flash_daftar.php").at(0).variables.size(), 18);

    driver().click("btn_tologin");
    logIn("newbie1", "s&cret #1");
}

TEST_F(LoginJourney, RecoversAPasswordInTwoSteps)
{
    start();
    fillRecovery();
    driver().keepShot("login-recovery");
    driver().click("btn_send");
    // The hint gives the first three letters of green and then four X, though two letters are
    // left, so it does not tell the answer's length.
    EXPECT_EQ(driver().textOf("txt_jawabx"), "greXXXX");
    driver().keepShot("login-recovery-question");
    driver().click("btn_send");
    EXPECT_EQ(alert(), "Harap isi Jawaban");

    fill({{"txt_jawab", "green"}});
    driver().click("btn_send");
    // The message ends with the new password, so its last word is what the next login needs.
    const QString password = alert().section(u' ', -1);
    driver().click("btn_close");
    logIn("demo", password);
}

TEST_F(LoginJourney, AFormWhoseRequestFailsSaysSoAndCanBeSentAgain)
{
    start();
    fillRegistration();
    // An empty reply counts as a failure here, unlike at the login. The second round sends the
    // form without filling it in again, so the first failure must have kept its contents.
    for (const WebReply& reply : {WebReply::error(500), WebReply::text("")}) {
        house.overridePage("/flash_daftar.php", reply);
        driver().click("btn_send");
        EXPECT_EQ(driver().textOf("alert3"), "Connection failed.");
        EXPECT_FALSE(driver().isShown("mc_sukses"));
    }
    EXPECT_THAT(house.webRequests("/flash_daftar.php"), SizeIs(2));
    driver().click("btn_close");

    fillRecovery();
    house.overridePage("/flash_lupapass.php", WebReply::error(500));
    driver().click("btn_send");
    EXPECT_EQ(alert(), "Connection failed.");
    // Two stars in the question's place mean an account without a question, which ends in a
    // message. With a real question in the same place the form goes on to its second step.
    house.overridePage("/flash_lupapass.php", WebReply::text("step2#**"));
    driver().click("btn_send");
    EXPECT_TRUE(takeMessage().startsWith("Anda perlu mengisi pertanyaan keamanan"));
    house.overridePage("/flash_lupapass.php", WebReply::text("step2#Pet?"));
    driver().click("btn_send");
    EXPECT_EQ(driver().textOf("txt_pertanyaan"), "Pet?");
}

TEST_F(LoginJourney, AMenuThatCannotOpenLeadsBackToTheLogin)
{
    // The second reply has too few fields. The last two have equally many, but a word in the
    // balance's place gets a message about the chips instead of the one about the connection.
    const std::pair<WebReply, QString> cases[]{
        {WebReply::error(500), "Connection failed."},
        {WebReply::text("demo###"), "Connection failed."},
        {WebReply::text("demo#######5###not the credential#1"), "Connection failed."},
        {WebReply::text("demo#balance######5###x#1"), "Chips anda Bermasalah, silahkan kontak admin"},
    };
    for (const auto& [reply, message] : cases) {
        house.overridePage("/koneksi_menu.php", reply);
        sendLogin();
        EXPECT_EQ(takeMessage(), message);
        // A second failure message waiting behind the first would turn up here.
        EXPECT_EQ(takeMessage(), "");
        EXPECT_TRUE(driver().isShown("mc_login"));
    }
    house.restorePage("/koneksi_menu.php");
    // The same program has to log in now, without a restart, so the failed attempts must have left
    // nothing behind.
    logIn();
}

TEST_F(LoginJourney, AGameServerThatIsSilentOrGoneLeadsBackToTheLogin)
{
    house.ignoreCommand("joinRoom");
    sendLogin();
    EXPECT_TRUE(driver().isShown("front.waiting"));
    // The clock is frozen, so the time limit passes only through advance; 31 seconds are enough to
    // reach it.
    driver().advance(31s);
    EXPECT_EQ(takeMessage(), "Connection failed.");

    // The second port is the house's own, but for 2^32 more, which is no port.
    for (const qint64 port : {qint64(1), (qint64(1) << 32) + house.gamePort()}) {
        // A port must be checked before it is narrowed. With the house on port 5000 the second
        // number is 4294972296, which cut to 32 or 16 bits is 5000 again, and the login would then
        // succeed.
        house.overridePage("/flash_txh.php",
                           WebReply::text(u"1.1.42#127.0.0.1:%1:%2:A#1#########"_s.arg(port).arg(house.zoneName())));
        start();
        sendLogin();
        EXPECT_EQ(takeMessage(), "Connection failed.") << port;
        EXPECT_TRUE(driver().isShown("mc_login")) << port;
    }
}

TEST_F(LoginJourney, OnlyAHandheldStaysAwakeAndEndsOnBack)
{
    // Nothing in the loop resets the desktop's flags, so the order matters: the round that expects
    // no exit must come first.
    for (const bool handheld : {false, true}) {
        environment.desktop.architecture = handheld ? "ARM" : "x86";
        start();
        driver().key("Back");
        EXPECT_EQ(environment.desktop.keptAwake, handheld);
        EXPECT_EQ(environment.desktop.exited, handheld);
    }
}

} // namespace
} // namespace holdem
