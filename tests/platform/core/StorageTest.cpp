/*
 * Exercises stored records, the settings file and asset addresses on real files in the
 * environment's folder. A test writes through one store and reads through another LocalStore built
 * on the same "records" folder, which stands for a later run of the program. Damage is done either
 * to the file itself or by killing a forked child in the middle of a write.
 */
#include "support/Environment.h"

#include <QFile>

#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace holdem {
namespace {

struct StorageTest : testing::Test, Environment {
    // Replaces whatever the file held. The file is closed, and so flushed, when it goes out of
    // scope, before the caller can pass on the returned path.
    QString write(const QString& name, const QByteArray& content)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }
};

TEST_F(StorageTest, RecordsKeepKindsAcrossRunsButNotSecrets)
{
    store.setValue("r", "flag", false);
    store.setValue("r", "number", 7);
    store.setValue("r", "text", "7");
    store.setSecret("r", "pass", "sesame");
    // The store that took the secret still gives it back; only a later run finds it absent.
    EXPECT_EQ(store.value("r", "pass"), Value("sesame"));

    LocalStore nextRun(folder.filePath("records"));
    EXPECT_EQ(nextRun.value("r", "flag"), Value(false));
    EXPECT_EQ(nextRun.value("r", "number"), Value(7));
    EXPECT_EQ(nextRun.value("r", "text"), Value("7"));
    EXPECT_TRUE(nextRun.value("r", "pass").isAbsent());
    EXPECT_FALSE(QFile::permissions(folder.filePath("records/r.json")) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(StorageTest, AProcessKilledWhileItWritesLeavesTheLastWholeRecord)
{
    // Each limit is below the 60'000 characters that the child writes, so no round can finish its
    // write.
    for (const rlim_t bytesWritten : {0, 1, 4096, 50'000}) {
        // Differs in each round, so a record left by an earlier round cannot pass for this one.
        const Value before = QString::number(bytesWritten);
        LocalStore(folder.filePath("records")).setValue("r", "key", before);

        // The limit on a file's size stops the child at an exact byte of its write.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const rlimit limit{bytesWritten, bytesWritten};
            setrlimit(RLIMIT_FSIZE, &limit);
            // SIGKILL cannot be caught and runs no cleanup, so the child stops inside its write.
            std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
            LocalStore(folder.filePath("records")).setValue("r", "key", QString(60'000, u'x'));
            // Reached only when the write got through, and then the parent's check for the signal
            // fails.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(testing::KilledBySignal(SIGKILL)(status));
        EXPECT_EQ(LocalStore(folder.filePath("records")).value("r", "key"), before);
    }
}

TEST_F(StorageTest, ADamagedRecordReadsAsEmpty)
{
    store.setValue("r", "key", 1);
    write("records/r.json", "{\"key\": 1");
    EXPECT_TRUE(LocalStore(folder.filePath("records")).value("r", "key").isAbsent());
}

TEST_F(StorageTest, SettingsAreReadAndChecked)
{
    EXPECT_EQ(settings.load(write("good.ini", "[service]\nhost = https://a.example/\n"
                                              "domains = http://b.example:81, https://c.example\n")),
              std::nullopt);
    EXPECT_EQ(settings.serviceHost, "https://a.example");
    EXPECT_THAT(settings.domains, testing::ElementsAre("http://b.example:81", "https://c.example"));

    const std::pair<const char*, const char*> faults[] = {
        {"[service]\nhost = file:///etc\n", "\"service/host\" must be an http"},
        {"[service]\nmultiplier = 12\n", "from 1 to 9"},
        {"[game]\nfalbackPort = 1\n", "no setting \"game/falbackPort\""},
        {"[service\nnonsense\n", "not an INI file"}};
    int file = 0;
    // A fault that loads without complaint becomes empty text here, which contains no message, so
    // it fails too.
    for (const auto& [content, message] : faults)
        EXPECT_TRUE(settings.load(write(QString::number(++file), content)).value_or("").contains(message)) << message;
    EXPECT_TRUE(settings.load(folder.filePath("missing.ini")));
}

TEST_F(StorageTest, AnAssetAddressCannotLeaveTheFolder)
{
    // Dots are allowed while they stay inside: this one comes back down to sound/a.mp3, while
    // a/../../x climbs one above the folder.
    EXPECT_EQ(assets.path("emo/../sound/a.mp3"), assets.folder() + "/sound/a.mp3");
    for (const char* address : {"../x", "a/../../x", "/etc/passwd", ":/art/x", "file:///x", ""})
        EXPECT_TRUE(assets.path(address).isEmpty()) << address;
}

} // namespace
} // namespace holdem
