// The built programs, run as a user or a script runs them.

#include "support/Environment.h"
#include "support/FakeWebServer.h"
#include "support/Printers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace holdem {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

// Bounds a single wait, not a whole test: `nextLine` starts a new wait whenever bytes arrive that
// do not yet complete a line.
constexpr int kPatienceMs = 60'000;

/// A running program whose configuration and records lie in `home`. It ends with this object.
class Program : public QProcess {
public:
    /// No platform is called "none", so by default a program that opens its window fails.
    Program(const QString& name, const QStringList& arguments, const QString& home, const char* platform = "none")
    {
        // The inherited variables are kept and three are replaced. This must happen before
        // `start`, which hands the environment to the new process.
        auto variables = QProcessEnvironment::systemEnvironment();
        variables.insert("XDG_CONFIG_HOME", home);
        variables.insert("XDG_DATA_HOME", home);
        variables.insert("QT_QPA_PLATFORM", platform);
        setProcessEnvironment(variables);
        start(QCoreApplication::applicationDirPath() + u'/' + name, arguments);
    }

    ~Program() override
    {
        // Waiting after the kill lets the process be gone before the fixture removes the folder it
        // writes to.
        kill();
        waitForFinished();
    }

    /// The exit code; -1 for a program that crashes or does not end.
    int finish() { return waitForFinished(kPatienceMs) && exitStatus() == NormalExit ? exitCode() : -1; }

    QByteArray nextLine()
    {
        // The buffer is checked first, since a line that has already arrived may bring no further
        // signal. When the program ends or stays silent, the loop stops and the result may be
        // empty or lack its line end.
        while (!canReadLine() && waitForReadyRead(kPatienceMs))
            continue;
        return readLine();
    }
};

struct Programs : testing::Test {
    // Creates the folders on the way and returns the full path, ready to be passed as an argument.
    // The file is closed on return, so a program started afterwards reads all of it.
    QString write(const QString& name, const QByteArray& content) const
    {
        QFile file(home.filePath(name));
        QDir().mkpath(QFileInfo(file).path());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }

    QTemporaryDir home;
};

TEST_F(Programs, HelpAndVersionNeedNeitherADisplayNorValidSettings)
{
    // Settings that cannot be used lie in the default place, so an exit code of 0 shows that these
    // two options do not depend on them.
    write("holdem/settings.ini", "nonsense = 1\n");
    // The version pattern is anchored at both ends, so nothing else may be printed with it.
    const std::pair<const char*, const char*> cases[]{{"--help", "--settings <FILE>.*--service <URL>"},
                                                      {"--version", "^holdem [0-9]+\\.[0-9]+\\.[0-9]+\n$"}};
    for (const auto& [option, output] : cases) {
        Program holdem("holdem", {option}, home.path());
        EXPECT_EQ(holdem.finish(), 0) << option;
        EXPECT_THAT(holdem.readAllStandardOutput().toStdString(), ContainsRegex(output));
    }
}

TEST_F(Programs, ABadOptionOrSettingsFileGivesOneLineThatNamesIt)
{
    // This file is in place for each row, yet only the last, without arguments, expects it to be
    // named.
    write("holdem/settings.ini", "[service]\nhots = http://example.com\n");
    // Valid settings, so that the row using them can fail only by its service address.
    const QString good = write("good.ini", "[service]\nmultiplier = 3\n");
    // The port 70000 is out of range because ports end at 65535.
    const std::pair<QStringList, const char*> cases[]{
        {{"--bogus"}, "bogus"},
        {{"stray"}, "stray"},
        {{"--settings"}, "--settings"},
        {{"--settings", home.filePath("missing.ini")}, "missing.ini"},
        {{"--settings", write("bad.ini", "[game]\nfallbackPort = 70000\n")}, "game/fallbackPort"},
        {{"--settings", good, "--service", "ftp://example.com"}, "ftp://example.com"},
        {{}, "service/hots"}, // the file in the user's configuration folder
    };
    for (const auto& [arguments, culprit] : cases) {
        SCOPED_TRACE(culprit);
        Program holdem("holdem", arguments, home.path());
        // A crash or a hang would give -1 here, so 2 stands for an orderly refusal.
        EXPECT_EQ(holdem.finish(), 2);
        const QByteArray complaint = holdem.readAllStandardError();
        EXPECT_EQ(complaint.count('\n'), 1);
        EXPECT_THAT(complaint.toStdString(), HasSubstr(culprit));
    }
}

TEST_F(Programs, TheClientStartsAndAsksTheServiceThatTheOptionNames)
{
    FakeWebServer inSettings;
    FakeWebServer inOption;
    write("holdem/settings.ini", "[service]\nhost = " + inSettings.address().toUtf8());
    // Qt's "offscreen" platform lets the window open without a display, which the default "none"
    // would prevent.
    Program holdem("holdem", {"--service", inOption.address()}, home.path(), "offscreen");
    EXPECT_TRUE(waitUntil([&] { return !inOption.requests().empty(); })) << holdem.readAllStandardError().constData();
    // Checked only after the other server has been asked, when the program has already made its
    // choice.
    EXPECT_TRUE(inSettings.requests().empty());
}

/// holdem-drive against a house of its own.
struct Driving : Programs {
    // Relies on one reply line for each command. A missing or unreadable reply gives an empty
    // object, whose "ok" equals neither true nor false, so both kinds of check fail on it.
    QJsonObject ask(const QString& command)
    {
        drive.write(command.toUtf8() + '\n');
        return QJsonDocument::fromJson(drive.nextLine()).object();
    }

    void logIn()
    {
        // A failed assertion leaves only this function; the calling test goes on.
        for (const char* command : {"wait Change server", "advance 500", "click mc_login.login_txt", "type demo",
                                    "key Tab", "type poker", "click btn_login", "wait 1,000,000"})
            ASSERT_EQ(ask(command)["ok"], QJsonValue(true)) << command;
    }

    // The order of these members matters: the house starts first, its first line gives the
    // address, and the driver is started with that. Port 0 asks the system for a free port, so the
    // address cannot be known beforehand.
    Program house{"holdem-house", {"--web-port", "0"}, home.path()};
    const QString address = QRegularExpression("http://[0-9.:]+").match(house.nextLine()).captured();
    Program drive{"holdem-drive", {"--service", address}, home.path()};
};

TEST_F(Driving, TheDriverLogsInToTheHouseAndAnswersEveryLine)
{
    // One driver process gets all of these, so it must refuse each line and still be there for the
    // login below.
    for (const char* command : {"dance", "click nothing", "click-text Nowhere", "click-at 1", "advance soon", "key ?!"})
        EXPECT_EQ(ask(command)["ok"], QJsonValue(false)) << command;

    logIn();
    EXPECT_EQ(ask("click-at 1 1")["ok"], QJsonValue(true));
    EXPECT_TRUE(ask("texts")["texts"].toArray().contains("demo"));
    EXPECT_TRUE(QJsonDocument(ask("tree")).toJson().contains("lobby_btn"));
    // The reply to the shot is not looked at, because a missing or broken picture loads as a null
    // image and fails the size check.
    const QString shot = home.filePath("menu.png");
    ask("shot " + shot);
    EXPECT_EQ(QImage(shot).size(), QSize(800, 530));

    // End of input is the driver's signal to finish, and it must do so with code 0.
    drive.closeWriteChannel();
    EXPECT_EQ(drive.finish(), 0);
}

TEST_F(Driving, TheDriverChoosesTheFileToUploadAndSeesTheChatPageOpen)
{
    QImage picture(40, 40, QImage::Format_RGB32);
    // A new `QImage` has undefined pixels until it is filled.
    picture.fill(Qt::darkGreen);
    const QString path = home.filePath("me.png");
    ASSERT_TRUE(picture.save(path));

    // The type is checked as well, because `toArray` turns anything that is not an array into an
    // empty one.
    const QJsonValue none = ask("opened")["opened"];
    EXPECT_TRUE(none.isArray() && none.toArray().isEmpty());
    logIn();
    // Each command builds on the state left by the one before, so the first failure ends the test.
    for (const QString& command : {u"click profil_btn"_s, u"click avatar_btn"_s, u"choose "_s + path,
                                   u"click avatar2_btn"_s, u"wait Upload Success"_s, u"click btn_close"_s,
                                   u"click lobby_btn"_s, u"wait Emerald"_s, u"click logochat_btn.link"_s})
        ASSERT_EQ(ask(command)["ok"], QJsonValue(true)) << command.toStdString();

    const QJsonArray opened = ask("opened")["opened"].toArray();
    // Must stop the test on failure, since the next check reads the first element.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].toString().startsWith(address + "/chat/index.php?user="))
        << opened[0].toString().toStdString();
    drive.closeWriteChannel();
    EXPECT_EQ(drive.finish(), 0);
}

} // namespace
} // namespace holdem
