// The account menu: its home screen, the hand-over and the return, memos, pictures and the password.

#include "journeys/FrontEndJourney.h"
#include "login/AccountMenu.h"
#include "login/LoginPanel.h"
#include "login/MCMenuList.h"
#include "platform/controls/TextArea.h"
#include "platform/scene/Raster.h"
#include "platform/scene/Text.h"
#include "support/LogRecorder.h"

#include <QDirIterator>

namespace holdem {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Adds the password form, the picture upload and a direct way to the menu object. The latter
// serves tests that call a slot without a click, be it because no control leads there or because
// the call has to come at a moment when the button is covered.
class MenuJourney : public FrontEndJourney {
protected:
    login::AccountMenu& menu() { return application().frontEnd().menu(); }

    // Fills the form in without sending it, so a test can first choose how the house replies and
    // then press btn_ganti, several times if need be. The answer and the bank number must match
    // the account for the house to accept the change.
    void fillPasswordChange(const QString& old)
    {
        driver().click("chpass_btn");
        fill({{"txt_passlama", old},
              {"txt_passbaru", "fresh5"},
              {"txt_confirmpass", "fresh5"},
              {"txt_jawab", "green"},
              {"txt_rek", "1234567890"}});
    }

    /// Uploads a picture file of exactly that length, and returns what the screen then says.
    QString upload(qint64 bytes)
    {
        // A real picture is saved first and then brought to the wanted length. Beyond the small
        // file's own size, resize adds zero bytes, which lets a test hit the size limit to the
        // byte with a file that still begins as a PNG. The chooser's answer has to be set before
        // the click that opens it.
        QImage picture(40, 40, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        const QString path = environment.desktop.fileToChoose = environment.folder.filePath("me.png");
        EXPECT_TRUE(picture.save(path) && QFile::resize(path, bytes));
        driver().click("avatar2_btn");
        return driver().textOf("stat_txt");
    }

    QImage ownPicture()
    {
        // A null image stands for no picture at all, so tests can tell that apart from a picture
        // that has changed.
        const auto* picture = driver().find<Bitmap>("avatarPanel.picture");
        return picture ? picture->image() : QImage();
    }
};

/// The menu with the real poker client behind Play.
class MenuAndClientJourney : public MenuJourney {
    std::unique_ptr<Application> makeApplication() override { return Journey::makeApplication(); }
};

TEST_F(MenuJourney, HomeListsTheTopHandsAndHidesTheRowsThatAReplyLeavesOut)
{
    logIn();
    driver().advance(9s);
    driver().keepShot("menu-home");

    // The lists differ in length on purpose: bob has no total and no date. In ann's cards the
    // leading 9 becomes Royal Flush, and the first number of each following pair gives the card:
    // 14 is A, 13 is K, down to 10, then 1 is A again and 2 is 2. The total 1234567.9 loses its
    // fraction instead of being rounded up.
    push("getGameLobby", {{"_user", Value::list({"ann", "bob"})},
                          {"_card", Value::list({"9,14,0,13,0,12,0,11,0,10,0,1,3,2,1", "12,7"})},
                          {"_total", Value::list({1234567.9})},
                          {"_date", Value::list({"1 May"})}});
    EXPECT_EQ(driver().textOf("plist0"), "1 ann 1 May 1,234,567 Royal Flush A K Q J 10 A 2");
    EXPECT_EQ(driver().textOf("plist1.tfprice"), "");
    // Two players came, so the third row must vanish and not keep its earlier content.
    EXPECT_FALSE(driver().isShown("plist2"));

    driver().click("promo_btn");
    EXPECT_THAT(environment.desktop.opened, ElementsAre(QUrl(house.webAddress() + "/promo.php")));
    driver().click("logout_btn");
    EXPECT_TRUE(environment.desktop.exited);
}

TEST_F(MenuJourney, TheRunningTextStandsStillUnderThePointerAndRunsOutOfSight)
{
    logIn();
    const Node* text = driver().find("mc_menu.run_txt");
    // Three seconds move the text by 150, that is 50 a second. The time under the pointer adds
    // nothing, and three more free seconds give -300.
    driver().advance(3s);
    EXPECT_EQ(text->x(), -150);
    driver().moveTo({400, 514});
    driver().advance(3s);
    EXPECT_EQ(text->x(), -150);
    driver().moveTo({400, 30});
    driver().advance(3s);
    EXPECT_EQ(text->x(), -300);

    // The new text takes over where the old one stood: -300 less 9 times 50 is -750. Three seconds
    // later it would be at -900, so a position above -150 shows that it has left the view and come
    // in again.
    push("getRunningText", {{"_runText", "Short"}});
    driver().advance(9s);
    EXPECT_EQ(text->x(), -750);
    driver().advance(3s);
    EXPECT_GT(text->x(), -150);
}

TEST_F(MenuJourney, TheAccountsStateAndBalanceDecideWhatOpens)
{
    struct Case {
        QString state;
        qint64 balance;
        QString playRefusal; ///< how it starts
        bool cashier;
        bool password;
    };
    // In the first row the balance is one short of the 1000 that the message names, so the chips
    // decide. The other rows hold exactly 1000, which is enough, and there the state decides: 7
    // may play but not use the cashier, 10 may do everything.
    const Case cases[]{{"2", 999, "tidak dapat masuk ke dalam game, Minimum Coin adalah 1000", false, false},
                       {"4", 1000, "Account anda Bermasalah.", false, false},
                       {"5", 1000, "Account anda masih dalam proses lupa password", false, true},
                       {"7", 1000, "", false, true},
                       {"10", 1000, "", true, true}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.state.toStdString());
        demo().status = each.state;
        demo().balance = each.balance;
        // The account is changed before the program starts and logs in, so each case sees its own
        // state and nothing of the case before.
        start();
        logIn();

        driver().click("deposit_btn");
        // The cashier's screen opens in either case and has to be closed again; what a barred
        // account lacks is the field for the amount.
        EXPECT_EQ(driver().isShown("val_amount"), each.cashier);
        driver().click("btn_close");
        if (!each.cashier) {
            driver().click("withdraw_btn");
            driver().keepShot("menu-withdrawal-state-" + each.state);
            EXPECT_FALSE(driver().isShown("val_wamount"));
            driver().click("btn_close");
        }
        driver().click("chpass_btn");
        // A barred account gets a message, which takeMessage closes. Otherwise the form is open
        // and must be closed, or it would be in the way of the next click.
        EXPECT_EQ(takeMessage().isEmpty(), each.password);
        if (each.password)
            driver().click("btn_close");

        driver().click("lobby_btn");
        EXPECT_EQ(driver().isShown("txhGame"), each.playRefusal.isEmpty());
        // Where playing is allowed the refusal is empty, and left(0) then compares nothing. The
        // line before is what proves that the client opened.
        EXPECT_EQ(takeMessage().left(each.playRefusal.size()), each.playRefusal);
    }
}

TEST_F(MenuJourney, HandsOverToThePokerClientAndTakesThePlayerBack)
{
    logIn();
    driver().advance(3s);
    play();
    // The pointer turns null when the client is destroyed, which is how the return below shows
    // that the old client is really gone.
    const QPointer<Node> first = application().frontEnd().pokerClient();
    // A second call while the client is open must not make another one.
    menu().onLobby();
    EXPECT_EQ(clientsMade, 1);
    EXPECT_THAT(driver().texts(), IsEmpty());

    // The balance changes while the player is away, so the menu has to fetch it again on the
    // return instead of showing what it knew.
    demo().balance = 777'000;
    returnToMenu();
    EXPECT_FALSE(first);
    EXPECT_EQ(driver().textOf("txt_balance"), "777,000");
    EXPECT_THAT(house.sessions("demo"), SizeIs(2));

    house.clearLog();
    // The counts pin the periods: in 61 seconds the balance is asked for once, the running text
    // and the home page twice. Timers left over from the first visit would raise them.
    driver().advance(61s);
    EXPECT_THAT(house.gameRequests("getCekMoney"), SizeIs(1));
    EXPECT_THAT(house.gameRequests("getRunningTextAndro"), SizeIs(2));
    EXPECT_THAT(house.webRequests("/flash_home.php"), SizeIs(2));

    // Play at once after a return: the new session's join stays under the client, and its loss is not reported.
    play();
    // No settle stands between leaving and playing again, so the new session has not finished
    // joining when the next client comes up. Dropping the connections afterwards must not put a
    // message over the game.
    application().frontEnd().exitTXH();
    menu().onLobby();
    driver().settle();
    house.dropConnections("demo");
    driver().settle();
    EXPECT_THAT(driver().texts(), IsEmpty());

    house.clearLog();
    returnToMenu();
    EXPECT_EQ(takeMessage(), "");
    driver().advance(3s);
    // After all this one return still means one request; a doubled session or timer would send
    // more.
    EXPECT_THAT(house.gameRequests("getUserInfo2"), SizeIs(1));
}

TEST_F(MenuJourney, TheNextPlayerFindsNothingOfTheLastOne)
{
    logIn();
    driver().click("chpass_btn");
    house.dropConnections("demo");
    driver().settle();
    EXPECT_EQ(takeMessage(), "Connection Timeout.");

    // With these two commands unanswered the menu learns less about the guest, so anything left
    // from the last player would stay visible. The program is not restarted, which is why the menu
    // itself has to clear it.
    house.ignoreCommand("getTransferActive");
    house.ignoreCommand("getGameStatus");
    logIn("guest");
    driver().click("chpass_btn");
    // The last player had a question and an open password form. The guest must get the message
    // about a missing question and, below, a bank number without digits.
    EXPECT_TRUE(takeMessage().startsWith("Anda perlu mengisi pertanyaan keamanan"));
    driver().click("withdraw_btn");
    EXPECT_EQ(driver().textOf("norek"), "XXXXX");
}

TEST_F(MenuAndClientJourney, AChangedPasswordReachesThePokerClientAndNeitherTheDiskNorTheLog)
{
    // The recorder has to exist before the first login, or what is logged there would escape the
    // search at the end.
    const LogRecorder log;
    // An unusual word can be searched for at the end, while the usual password poker could well
    // turn up in the log for other reasons.
    demo().setPasswordDigest(house::digestOf("stale4"));
    logIn("demo", "stale4");
    const QString firstCredential = demo().credential;
    fillPasswordChange("stale4");

    // None of the three replies may touch the credential that is handed over, not even the last
    // one, which says Pass. The form stays filled in throughout, so btn_ganti is all that each new
    // try needs.
    house.overridePage("/flash_changepass.php", WebReply::error(500));
    driver().click("btn_ganti");
    EXPECT_EQ(alert(), "Connection failed.");
    house.overridePage("/flash_changepass.php", WebReply::text("Fail"));
    driver().click("btn_ganti");
    EXPECT_EQ(takeMessage(), "Connection Timeout");
    house.overridePage("/flash_changepass.php", WebReply::text("Pass#Done#1"));
    driver().click("btn_ganti");
    EXPECT_EQ(handedOver("pass"), firstCredential);

    house.restorePage("/flash_changepass.php");
    driver().click("btn_ganti");
    driver().keepShot("menu-password");
    driver().click("btn_close");
    play();
    awaitLobby();
    // Now the house has taken the new password, and the client must get the credential that goes
    // with it, without another login.
    EXPECT_EQ(demo().passwordDigest, house::digestOf("fresh5"));
    EXPECT_EQ(handedOver("pass"), demo().credential);

    QString written = log.lines;
    // The log is joined by every file under the environment's folder, so a secret saved in the
    // settings or in a cache there would be found too.
    for (QDirIterator files(environment.folder.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        written += QString::fromUtf8(file.readAll());
    }
    // Guards against a search in nothing: the request's page and a variable's name must have been
    // written before the missing secrets can prove anything.
    EXPECT_TRUE(written.contains("flash_changepass") && written.contains("pathz"));
    for (const QString& secret : QStringList{"stale4", "fresh5", house::digestOf("stale4"), demo().passwordDigest,
                                             firstCredential, demo().credential, "green"})
        EXPECT_FALSE(written.contains(secret)) << secret.toStdString();
}

TEST_F(MenuJourney, APasswordChangeAnsweredAfterTheLogOutHandsOverNothing)
{
    logIn();
    const QString credential = demo().credential;
    fillPasswordChange("poker");
    // The fatal reply puts up the message whose OK logs the player out. Both buttons are then
    // pressed by their signals with no settle between them, so the answer to the password change
    // arrives when the player has already left.
    push("getWithdraw", {{"_fatal", 1}});
    emit driver().find("btn_ganti")->clicked({});
    emit driver().find("btn_ok")->clicked({});
    driver().settle();
    // The house did change the password, so the old credential below is not due to a failed
    // request: the late answer was ignored.
    EXPECT_NE(demo().credential, credential);
    EXPECT_EQ(handedOver("pass"), credential);
}

TEST_F(MenuJourney, AnAccountWithoutAQuestionCannotChangeItsPassword)
{
    demo().question = "";
    logIn();
    driver().click("chpass_btn");
    driver().keepShot("menu-missing-question");
    EXPECT_TRUE(driver().sees("no security question"));
}

TEST_F(MenuJourney, ReadsAnswersAndClearsMemos)
{
    const QDateTime now = environment.clock.dateTime();
    // One memo is read and one is not. The unread one has markup in its subject and body, which
    // must appear as plain text, and a quote with a carriage return, which must not reach the
    // answer.
    demo().inbox = {
        {.id = 41, .correspondent = "Operator", .subject = "Old news", .body = "-", .date = now, .read = true},
        {.id = 42,
         .correspondent = "guest",
         .subject = "<b>Hi</b>",
         .body = "1 < 2\nsee?",
         .quote = "a\r\nb",
         .date = now}};
    logIn();
    driver().click("memo_btn");
    driver().keepShot("menu-inbox");
    driver().clickText("ø [guest] <b>Hi</b>");
    driver().keepShot("menu-memo");
    EXPECT_TRUE(driver().textOf("val_subj").startsWith("From : guest\nSubject : <b>Hi</b>\ndate : "));
    EXPECT_EQ(driver().textOf("val_comment"), "1 < 2\nsee?");

    driver().click("btnReply");
    driver().click("btn_");
    // An answer without words of its own is held back, so the request counted as the first below
    // is the one sent with Yes.
    EXPECT_EQ(alert(), "Please check the message");
    fill({{"memo_comment", "Yes"}});
    driver().keepShot("menu-answer");
    driver().click("btn_");
    EXPECT_EQ(takeMessage(), "Memo Berhasil Dikirim");
    // The body puts the old text first: sender and memo, then the older quote, then ##quote## and
    // the new words. The answer goes to Operator although the memo names guest, and memoid ties it
    // to the memo answered.
    EXPECT_EQ(house.gameRequests("getSendMemo").at(0).params,
              Value::object({{"to", "Operator"},
                             {"subject", "RE : <b>Hi</b>"},
                             {"body", "guest : 1 < 2\nsee?\na\nb##quote##Yes"},
                             {"memoid", 42}}));

    // A new memo carries nothing of the answer, and goes to the name that was typed.
    driver().click("btn_compose");
    // This entry opens the field for a name of one's own, which is then sent in place of the
    // entry's text.
    choose("memo_to", "=User...=");
    fill({{"memo_touser", "guest"}, {"memo_subj", "Hello"}, {"memo_comment", "Table 5?"}});
    driver().keepShot("menu-compose");
    driver().click("btn_");
    takeMessage();
    EXPECT_EQ(house.gameRequests("getSendMemo").at(1).params,
              Value::object({{"to", "guest"}, {"subject", "Hello"}, {"body", "Table 5?"}}));

    EXPECT_TRUE(driver().sees("[guest] Hello"));
    driver().click("btn_delete2");
    driver().keepShot("menu-outbox");
    EXPECT_THAT(demo().outbox, IsEmpty());
    EXPECT_FALSE(driver().sees("[guest] Hello"));

    // Opening and answering changed the other memo, so one is set back to unread at the house. The
    // mark can show only if the button fetches the inbox again.
    demo().inbox[0].read = false;
    driver().click("btn_inbox");
    EXPECT_TRUE(driver().sees("ø"));
    driver().click("btn_setall");
    EXPECT_TRUE(driver().sees("[Operator] Old news") && !driver().sees("ø"));
}

TEST_F(MenuJourney, AMemoOfOneLongWordShowsItsStartAndLeavesTheMenuAnswering)
{
    // 1 << 20 gives 1,048,576 letters without a space, so there is no place between words where a
    // line could be broken.
    const QString word(1 << 20, u'B');
    demo().inbox = {
        {.id = 43, .correspondent = "guest", .subject = word, .body = word, .date = environment.clock.dateTime()}};
    logIn();
    driver().click("memo_btn");
    driver().clickText("[guest] BBBBBBBBBB");

    // The memo stays whole, and no more of it is laid out than a scroll could reach: not its 70,000 lines.
    EXPECT_EQ(driver().find<TextArea>("val_comment")->text(), word);
    const auto* shown = driver().find<Text>("val_comment.passage");
    ASSERT_TRUE(shown);
    // The lower bound shows that the word is broken over several lines, the upper one that the
    // layout stops early.
    EXPECT_GT(shown->lineCount(), 3);
    EXPECT_LT(shown->lineCount(), 2'000);
    EXPECT_THAT(driver().textOf("val_comment").toStdString(), testing::StartsWith("BBBBBBBBBB"));
    driver().keepShot("menu-memo-long-word");

    driver().click("btnReply");
    EXPECT_THAT(driver().textOf("quotez").toStdString(), testing::StartsWith("guest : BBBBBBBBBB"));
    // The subject field shows the start of the subject, a line's worth and not all of it; the answer carries it whole.
    const QString subject = driver().textOf("memo_subj");
    EXPECT_TRUE(subject.startsWith("RE : BBBBBBBBBB") && subject.size() < 5'000) << subject.size();
    fill({{"memo_comment", "Yes"}});
    // The quoted word belongs in quotez; the field for the answer must hold nothing but what was
    // typed.
    EXPECT_EQ(driver().textOf("memo_comment"), "Yes");
    driver().keepShot("menu-answer-long-word");
    driver().click("btn_");
    EXPECT_EQ(takeMessage(), "Memo Berhasil Dikirim");
    // The field held fewer than 5,000 letters, so the subject sent cannot be read back from it but
    // has to come from the memo.
    EXPECT_EQ(house.gameRequests("getSendMemo").at(0).params[u"subject"_s].toText(), "RE : " + word);
}

TEST_F(MenuJourney, TakesAStockPictureOrUploadsAFile)
{
    logIn();
    driver().click("profil_btn");
    driver().keepShot("menu-profile");
    EXPECT_EQ(driver().textOf("waktu"), demo().joined.toString("MM-dd-yyyy"));
    const QImage before = ownPicture();
    ASSERT_FALSE(before.isNull());

    driver().click("avatar_btn");
    // Nothing is selected yet, so the button must not send a request.
    driver().click("btn_submitavatar");
    EXPECT_THAT(house.webRequests("/copy_quarven.php"), IsEmpty());
    driver().click("panel1");
    driver().click("panel6");
    // Selecting the sixth picture takes the mark off the first, so one at most is submitted.
    EXPECT_FALSE(driver().isShown("panel1.bg1"));
    driver().click("btn_submitavatar");
    EXPECT_FALSE(ownPicture().isNull() || ownPicture() == before);

    house.overridePage("/copy_quarven.php", WebReply::error(500));
    driver().click("btn_submitavatar");
    EXPECT_EQ(driver().textOf("stat_txt"), "Connection failed.");

    const QByteArray stock = demo().picture;
    // The limit is 100 times 1024, or 102,400 bytes: one byte more is refused, the exact size
    // passes. The single upload request below shows that the larger file was turned down before it
    // was sent.
    EXPECT_EQ(upload(102'401), "Image too large \n (max 100KB)");
    EXPECT_EQ(upload(102'400), "Upload Success");
    driver().keepShot("menu-picture");
    EXPECT_NE(demo().picture, stock);
    EXPECT_THAT(house.webRequests("/upload_ava.php"), SizeIs(1));

    // The second reply says OK but its XML is never closed, and the third is no XML at all. Both
    // count as failures, as does a status other than OK.
    for (const char* reply : {"<r><status>FULL</status></r>", "<r><status>OK</status>", "OK"}) {
        house.overridePage("/upload_ava.php", WebReply::text(reply));
        EXPECT_EQ(upload(1'000), "Upload Failed");
    }
}

TEST_F(MenuJourney, AMissingPictureFallsBackOnceAndAnIdCannotLeaveItsFolder)
{
    house.overridePage("/avatar/d/demo.jpg", WebReply::error(404));
    // The default arrives without an error but is no picture that can be shown. If it fell back to
    // itself it would be asked for again and again; one request and the silhouette show that it
    // stops there.
    house.overridePage("/avatar/default.jpg", WebReply::text("<svg/>"));
    logIn();
    driver().click("profil_btn");
    EXPECT_THAT(house.webRequests("/avatar/default.jpg"), SizeIs(1));
    EXPECT_TRUE(driver().isShown("avatarPanel.silhouette"));

    driver().click("avatar_btn");
    house.clearLog();
    // The id climbs with ../ and tries to turn the rest of the path into a query with its question
    // mark. The one request that follows must still begin with the folder of the stock pictures.
    push("getAvatarList", {{"jum", 1}, {"0", "../../../koneksi_menu.php?"}});
    EXPECT_FALSE(driver().isShown("panel1"));
    ASSERT_THAT(house.webRequests(), SizeIs(1));
    EXPECT_TRUE(house.webRequests()[0].path.startsWith("/avatar/public/rvd/"));
}

TEST_F(MenuJourney, TheReferralScreensReportAndTheHighOneCanBeDragged)
{
    logIn();
    // No button is pressed for this screen; the slot is called and the reply pushed by hand, so
    // the listed figures are known.
    menu().onReferral();
    push("getReferral", {{"_datauser", Value::list({"ann"})},
                         {"_tdate", Value::list({"2024-05-01"})},
                         {"_tover", Value::list({"9,000"})},
                         {"_commision", Value::list({"90"})},
                         {"_gto", "9,000"},
                         {"_gcom", "90"}});
    driver().keepShot("menu-referrals");
    EXPECT_TRUE(driver().textOf("ref_list").contains("1 ann 2024-05-01 9,000 90"));
    driver().drag({100, 440}, {100, 340});
    // This screen fits the window, so a drag of 100 must leave it where it is, unlike the taller
    // form below.
    EXPECT_EQ(menu().screens().y(), 0);

    driver().click("btn_refcom");
    driver().click("btn_cari");
    driver().keepShot("menu-commission");
    const QString today = environment.clock.dateTime().toString("M/d/yyyy");
    // Both dates start out as today, written without leading zeros, so the first of May 2024 would
    // be 5/1/2024.
    EXPECT_EQ(house.gameRequests("searchReferral").at(0).params,
              Value::object({{"pass", demo().credential}, {"tgl1", today}, {"tgl2", today}}));
    driver().advance(3s);
    // This request has the same three keys but leaves them empty: neither the credential nor the
    // dates of the search may slip into it.
    EXPECT_EQ(house.gameRequests("getUserInfo2").at(0).params,
              Value::object({{"pass", ""}, {"tgl1", ""}, {"tgl2", ""}}));

    driver().click("btn_refnew");
    driver().keepShot("menu-referral-form");
    driver().drag({170, 450}, {170, 190});
    driver().keepShot("menu-referral-form-dragged");
    // Dragging from 450 to 190 moves the form by -260. A pointer that moves on after the release
    // must not take the form with it.
    driver().moveTo({170, 300});
    EXPECT_EQ(menu().screens().y(), -260);
    driver().click("btn_send");
    // Sending brings the screens back to the top, so that the next one does not begin out of
    // sight.
    EXPECT_EQ(menu().screens().y(), 0);
}

TEST_F(MenuJourney, TheScreensThatNoControlOpensWork)
{
    // The fixture clears the domains, so one is set here before the start; the information
    // screen's link must open it.
    environment.settings.domains = {"http://example.com"};
    start();
    application().frontEnd().loginPanel().doHowTo();
    driver().keepShot("login-how-to");
    application().frontEnd().loginPanel().doHelp();
    driver().keepShot("login-help");
    driver().click("btn_close");

    // The state must be set before the login, as the refusal at the end depends on it.
    demo().status = "2";
    logIn();
    menu().onInformation();
    driver().keepShot("menu-information");
    driver().click("txtinfoclick");
    EXPECT_THAT(environment.desktop.opened, ElementsAre(QUrl("http://example.com")));

    menu().onGameList();
    driver().settle();
    driver().keepShot("menu-game-list");
    EXPECT_TRUE(driver().isShown("plist0"));
    driver().click("btn_play");
    // With its usual balance an account in state 2 is refused because it is still being validated,
    // not for too few chips as in the first row of the table of states.
    EXPECT_TRUE(takeMessage().startsWith("Account anda masih dalam proses validasi"));
}

} // namespace
} // namespace holdem
