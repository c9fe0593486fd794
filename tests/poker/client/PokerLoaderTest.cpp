/*
 * Checks the start of the client from the stored hand-over to the lobby, along with its progress
 * display, its error screens and its return to the menu. Tests on PokerLoaderTest use a private
 * copy of the data files and may remove or damage them; those on ClientTest use the files as they
 * are. play() returns before anything is loaded, so a test can still change settings and then
 * settles or waits. Where a test starts the client again, it mostly disposes of the old loader
 * first.
 */
#include "house/House.h"
#include "poker/client/ClientTest.h"
#include "poker/client/loader/HandOver.h"
#include "poker/client/loader/ProgressDisplay.h"
#include "support/Modules.h"

namespace holdem {
namespace {

using testing::ElementsAre;

/// Works on a copy of the program's data folder, with three small modules added, so that files can be damaged.
struct PokerLoaderTest : ClientTest {
    // The three modules share the root name View, and a loader finds them only through the lists
    // in parts, so a test can change a list without touching the files.
    PokerLoaderTest()
    {
        for (const char* file : {"txh.rcc", "PokerController.rcc", "sound/sound.xml", "emo/emo.xml", "anim/anim.xml"})
            restore(QString::fromLatin1(file));
        for (const char* module : {"popup", "table", "lobby"})
            writeModule(QString::fromLatin1(module), u"View"_s);
        parts.popupModules = {{u"popup"_s, u"View"}};
        parts.tableModules = {{u"table"_s, u"View"}};
        parts.lobbyModules = {{u"lobby"_s, u"View"}};
    }

    // Returns nothing because a fatal assertion needs a void function; that also lets the
    // constructor call it.
    void restore(const QString& file)
    {
        QFile shipped(assets.path(file));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        writeFile(data.path(file), shipped.readAll());
    }

    int startCount() { return store.value(u"PokerRetry"_s, u"nRetry"_s).toWhole(); }

    // Initialised before the constructor's body runs, so restore() can already ask it for paths.
    Assets data{folder.filePath(u"data"_s)};
};

TEST_F(ClientTest, GoesFromTheHandOverToTheHousesLobbyUnderThePercentageAndTheOverlay)
{
    house::House house;
    ASSERT_EQ(house.start(), std::nullopt);
    handOver(u"demo"_s, house.account(u"demo"_s).credential, house.gamePort(), house.zoneName());

    play();
    EXPECT_TRUE(driver.isShown(u"mcLoader"_s));
    RoomList rooms;
    QObject::connect(loader->lbPokerControl.get(), &Library::fileComplete, [&] {
        // Queued, so that it runs after the handlers of fileComplete have returned and the
        // controller exists. Connecting to it directly here would be too early.
        QMetaObject::invokeMethod(
            loader,
            [&] {
                EXPECT_EQ(driver.textOf(u"mc_loading"_s), "Loading Room Please Wait A Few Minute");
                QObject::connect(&control().pcmConnect(), &PokerConnectionManager::onMessage,
                                 [&](const Message& message) {
                                     // Keeps a copy of the rooms, since the message is only lent
                                     // for the length of the call.
                                     message.match([&](const RDisplayRoomList& list) { rooms = list.rooms; });
                                 });
            },
            Qt::QueuedConnection);
    });
    ASSERT_TRUE(waitUntil([&] { return !rooms.isEmpty(); }));

    EXPECT_FALSE(driver.isShown(u"mcLoader"_s) || driver.isShown(u"mc_loading"_s));
    EXPECT_TRUE(control().bInLobbyRoom);
    EXPECT_EQ(pgData().deposit, house.account(u"demo"_s).balance);
    EXPECT_EQ(pgData().serverName, "Casino 1");
    EXPECT_EQ(control().quadrinModel().friendsList.size(), 3);
    EXPECT_TRUE(popups->popups.empty());
    driver.advance(15s);
    driver.keepShot(u"client-running-text"_s);
}

TEST_F(ClientTest, EachFileIsAnEqualShareOfThePercentage)
{
    auto* display = root.add<ProgressDisplay>(u"mcLoader"_s, 18, u"Loading"_s);
    EXPECT_EQ(driver.textOf(u"mcLoader"_s).trimmed(), "");
    QStringList shown;
    const auto report = [&](qint64 loaded, qint64 total) {
        display->showAggregateProgress(loaded, total);
        shown.append(driver.textOf(u"txt"_s));
    };
    // A total of zero counts as no progress instead of being divided by.
    report(50, 0);
    report(50, 100);
    report(100, 100);
    report(100, 100);
    display->completeFile();
    report(900, 100);
    // One file of 18 is worth 5.56 %, and fractions are cut off: half a file gives 2, a whole one
    // 5. The 900 of 100 is capped at one file, so with the completed one it makes 2 / 18, or 11 %.
    EXPECT_THAT(shown, ElementsAre("0 %", "2 %", "5 %", "5 %", "11 %"));

    // Together with the call above this completes 20 files out of 18, and the display must stop at
    // 100 %.
    for (int file = 1; file < 20; ++file) {
        display->completeFile();
        if (file == 10)
            driver.keepShot(u"client-progress"_s);
    }
    EXPECT_EQ(driver.textOf(u"mcLoader"_s), "Loading 100 %");
}

TEST_F(PokerLoaderTest, AMissingOrDamagedFileEndsInTheErrorScreenOfItsLibrary)
{
    // A null content leaves the file missing, while an empty string writes an empty file. The
    // controller and the three modules are four equal shares, so a failing popup module leaves 25
    // %, the table 50 % and the lobby 75 %.
    const struct {
        const char* file;
        const char* content;
        const char* message;
        const char* percentage;
    } cases[] = {
        {"emo/emo.xml", nullptr, "Lobby Controller Failed XML.", ""},
        {"anim/anim.xml", "<animList><han></animList>", "Lobby Controller Failed XML.", ""},
        {"PokerController.rcc", nullptr, "Poker Controller Failed.", ""},
        {"popup.rcc", nullptr, "Popup Controller Failed.", "25 %"},
        {"table.rcc", "", "Table Controller Failed.", "50 %"},
        {"lobby.rcc", nullptr, "Lobby Controller Failed.", "75 %"},
    };
    for (const auto& [file, content, message, percentage] : cases) {
        const QString path = data.path(QString::fromLatin1(file));
        QFile::rename(path, path + u".good"_s);
        if (content)
            writeFile(path, content);

        play();
        driver.settle();
        EXPECT_EQ(driver.textOf(u"errorBox"_s).simplified(), u"Texas Hold'em Message "_s + message) << file;
        EXPECT_EQ(driver.textOf(u"mcLoader.txt"_s), percentage) << file;
        EXPECT_EQ(loader->controller(), nullptr) << file;
        driver.keepShot(u"client-error"_s);
        driver.click(u"btnTryAgain"_s);

        // The old client goes first, so that the names looked up in the next round belong to the
        // new one.
        loader->dispose();
        // QFile::rename does not overwrite, so the damaged file has to go before the good one can
        // return.
        QFile::remove(path);
        QFile::rename(path + u".good"_s, path);
    }
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_EQ(server.connectionCount(), 0);
    // The first start stores 0, so the sixth case leaves 5.
    EXPECT_EQ(startCount(), 5) << "counted from 0, until a lobby is shown";
}

TEST_F(PokerLoaderTest, AModuleWithTheWrongRootOrAFailingStartIsAnErrorToo)
{
    parts.tableModules = {{u"table"_s, u"AnotherView"}};
    play();
    EXPECT_TRUE(driver.waitForText(u"Table Controller Failed."_s));
    loader->dispose();

    // Without this the wrong root would fail first and the exception below would not be reached.
    parts.tableModules.clear();
    parts.makeScreens = [](const ClientContext&) -> Screens { throw ReferenceError("no such class"); };
    play();
    EXPECT_TRUE(driver.waitForText(u"Poker Controller Failed."_s));
}

TEST_F(PokerLoaderTest, TheLibrariesMayLoadSideBySide)
{
    parts.loadAtOnce = true;
    play();
    server.take(u"cekUserLogin"_s);
    EXPECT_TRUE(pgData().lbPopup->findModule(u"View") && pgData().lbLobby->findModule(u"View"));
    // Moving the user into a room makes the client ask for the table's state, which shows that it
    // works after loading this way too.
    server.moveUser(u"TXH3"_s);
    server.take(u"replayState"_s);
}

TEST_F(PokerLoaderTest, APageGivesTheConfigurationInTurnOrTheListsServeAfterAll)
{
    QStringList asked;
    // Answers under the callback name that the client passed last, so a late answer still goes to
    // the question that was asked.
    const auto answer = [&](const char* text) { loader->callbacks.call(asked.last(), {text}); };
    parts.configuration = ClientParts::Configuration::PageBridge;
    parts.page.addFunction(u"callFBJS"_s, [&](const HostPage::Arguments& call) { asked << call[1][1].toText(); });
    // Builds the loader itself instead of using play(), because the bridge is switched on by a
    // launch parameter.
    const auto start = [&] {
        asked.clear();
        loader = root.add<PokerLoader>(u"txh"_s, parts, Value::object({{"fb_local_connection", "bridge"}}));
        return waitUntil([&] { return !asked.isEmpty(); });
    };

    ASSERT_TRUE(start());
    // Each answer brings the next question, so four answers walk through all four lists. The third
    // one is percent-encoded and must be decoded before it is parsed.
    for (const char* text : {"<a/>", "<b/>", "%3Csounds/%3E", "<d/>"})
        answer(text);
    EXPECT_THAT(asked, ElementsAre("fbMessageXml", "fbStatsXml", "fbSoundXml", "fbPopupXml"));
    EXPECT_EQ(loader->soundXML.name, "sounds");
    EXPECT_TRUE(driver.waitForText(u"Login Controller Failed."_s));
    loader->dispose();

    ASSERT_TRUE(start());
    // With no answer in this time the client falls back on its own lists. The late answer must
    // then neither bring a second question nor replace the sound list already read.
    driver.advance(5s);
    answer("<late/>");
    server.take(u"cekUserLogin"_s);
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(loader->soundXML.name, "soundList");
}

TEST_F(PokerLoaderTest, OnlyInsideAPageDoesItStartWithoutAConfiguration)
{
    QFile::remove(data.path(u"sound/sound.xml"_s));
    parts.configuration = ClientParts::Configuration::None;
    play();
    EXPECT_TRUE(driver.waitForText(u"external interface is not available"_s));
    loader->dispose();

    // Having a function registered is what makes the page count as present; the sound list is
    // still missing, yet this time the client starts.
    parts.page.addFunction(u"close_all"_s, [](const HostPage::Arguments&) {});
    enterLobby();
    loader->initNonFBBridge();
    loader->callbacks.call(u"ShoutResponse"_s, {"a b"});
    EXPECT_THAT(sent(), ElementsAre("alertPublished alertName=a%20b"));
}

TEST_F(PokerLoaderTest, TheErrorScreenFollowsTheLaunchParametersAndALoginFailureIsFinal)
{
    QFile::remove(data.path(u"sound/sound.xml"_s));
    // Set after play() has returned but before anything has loaded, so the error screen already
    // finds it.
    play().oFlashVars.set(u"refresh_url"_s, "/again");
    driver.settle();
    loader->connectionFailed();
    driver.keepShot(u"client-error-long"_s);
    driver.click(u"btnTryAgain"_s);
    loader->showTimeout();
    driver.keepShot(u"client-reload"_s);
    driver.click(u"retryButton"_s);
    driver.click(u"retryButton"_s);
    // Three clicks open two pages, so one of them opens none.
    EXPECT_EQ(desktop.opened.size(), 2);

    loader->oFlashVars.set(u"jsCallType"_s, "none");
    // The markup is shown as plain text. The loginFailed() that follows must not replace this
    // message.
    loader->loginSFFailed(u"<b>no</b>"_s);
    loader->loginFailed();
    EXPECT_EQ(driver.textOf(u"errorScreen"_s).simplified(),
              "Texas Hold'em Message <b>no</b> Please Refresh the page to try again.");
    EXPECT_FALSE(driver.isShown(u"retryButton"_s));
    driver.keepShot(u"client-error-refresh"_s);
}

TEST_F(ClientTest, BackEndsTheApplicationOnlyOnAHandheld)
{
    play();
    emit desktop.backPressed();
    EXPECT_FALSE(desktop.exited);
    // The client is started again after the change, so the test does not depend on when the
    // architecture is read.
    desktop.architecture = u"ARM"_s;
    play();
    emit desktop.backPressed();
    EXPECT_TRUE(desktop.exited);
}

TEST_F(ClientTest, TheAssetBaseIsHandedOverOnlyWithTheServer)
{
    EXPECT_EQ(readHandOver()["serv"].toText(), "Main");
    store.setValue(u"flashCookies"_s, u"smart"_s, {});
    // The address is still in the store, but it is not passed on once the server's entry has been
    // emptied.
    EXPECT_TRUE(readHandOver()["pathz"].isAbsent());

    const auto backgrounds = readTableBackgrounds(Value::object({{"arrTable", "1,0"}, {"loadTable", "a,b"}}));
    // The entries of arrTable are positions in loadTable: 1 picks b and 0 picks a, in that order.
    EXPECT_THAT(backgrounds.arrTableBG, ElementsAre("images/b.jpg", "images/a.jpg"));
    EXPECT_EQ(backgrounds.so2TableBG, "images/a.jpg");
}

TEST_F(ClientTest, PlayAndReturnLeavesNothingBehind)
{
    for (int round = 0; round < 3; ++round) {
        enterLobby();
        RLogData refresh;
        refresh.usersText = u"News"_s;
        receive(refresh);
        emit table->playSoundOnce(u"onShuffle"_s);
        const QPointer<QObject> controller = &control();
        // Holds the library weakly, so that the test itself does not keep it alive; expired() then
        // shows that the last owner has let go.
        const std::weak_ptr library = loader->pbManifest;
        QObject::connect(loader, &PokerLoader::handedBack, loader, &Node::dispose);

        // The two ways back to the menu, the connection's signal and the controller's own call,
        // have to clean up alike.
        if (round == 0)
            emit control().pcmConnect().toMenu();
        else
            control().toLoginMenu();
        EXPECT_TRUE(popups->popups.empty()) << "the close is the player's own";
        EXPECT_EQ(clock.runningTimers(), 0);
        EXPECT_TRUE(audio.played.at(round).stopped);

        // The socket closes in its own time, so the server's count is waited for before the rest
        // is checked.
        ASSERT_TRUE(waitUntil([&] { return server.connectionCount() == 0; }));
        EXPECT_TRUE(controller.isNull() && library.expired());
        EXPECT_EQ(root.childCount(), 0);
    }
}

} // namespace
} // namespace holdem
