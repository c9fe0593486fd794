/*
 * Tests how libraries load modules and lists, and how classes are then found in them. The fixture
 * writes small modules to a temporary folder and records the library's signals in `heard` and its
 * byte counts in `reports`. Loading only begins when it is asked for, so a test drains the events
 * or advances the clock before it looks at the outcome. Signals are compared as one ordered list,
 * which also catches those that should not come.
 */
#include "assetlib/Library.h"
#include "assetlib/LibraryManager.h"
#include "support/Environment.h"
#include "support/Modules.h"

#include <gmock/gmock.h>

namespace holdem {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

// Bound by `kClassName` to the class that the module `dial` is written with.
struct Dial {
    static constexpr QStringView kClassName = u"test.Dial";
    int value;
};

// `Environment` is a base and therefore ready before the members, whose initialisers use its
// folder and its libraries.
struct LibraryTest : testing::Test, Environment {
    LibraryTest()
    {
        writeModule(u"dial"_s, u"test.Dial"_s);
        writeModule(u"knob"_s, u"test.Knob"_s);
        // Makes a slot that appends its word, so the order in `heard` is the order across
        // different signals.
        const auto note = [this](const char* word) { return [this, word] { heard.push_back(word); }; };
        QObject::connect(library.get(), &Library::fileComplete, note("file"));
        QObject::connect(library.get(), &Library::loadComplete, note("complete"));
        QObject::connect(library.get(), &Library::loadError, note("error"));
        QObject::connect(library.get(), &Library::embedComplete, note("embedded"));
        QObject::connect(library.get(), &Library::progress,
                         [this](qint64 loaded, qint64 total) { reports.emplace_back(loaded, total); });
    }

    qint64 sizeOf(const QString& module) const { return QFileInfo(data.modulePath(module)).size(); }

    Assets data{folder.filePath(u"data"_s)};
    std::shared_ptr<Library> library = libraries.createLibrary(u"parts"_s);
    std::vector<std::string> heard;
    std::vector<std::pair<qint64, qint64>> reports;
};

TEST_F(LibraryTest, ModulesLoadInTurnAndOnlyThenGiveTheirRootObjects)
{
    library->loadModulesSequential({u"knob"_s, u"dial"_s});
    // The load has been requested but no event has run yet, so the class cannot be found.
    EXPECT_THROW(library->create<Dial>(7), ReferenceError);
    drainEvents();

    EXPECT_THAT(heard, ElementsAre("file", "file", "complete"));
    // In a sequential load each report covers one file by itself, not the sum so far.
    EXPECT_THAT(reports, ElementsAre(std::pair(sizeOf(u"knob"_s), sizeOf(u"knob"_s)),
                                     std::pair(sizeOf(u"dial"_s), sizeOf(u"dial"_s))));
    EXPECT_EQ(library->create<Dial>(7)->value, 7);
    EXPECT_EQ(library->getLoaderByType(u"test.Knob").name, "knob");
}

TEST_F(LibraryTest, AMissingOrDamagedModuleEndsTheLoad)
{
    QFile whole(data.modulePath(u"dial"_s));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    // The first half of a real bundle, so it begins correctly and then breaks off.
    writeFile(data.modulePath(u"cut"_s), whole.read(whole.size() / 2));
    writeFile(data.modulePath(u"junk"_s), "not a bundle");
    writeFile(data.modulePath(u"empty"_s), {});
    writeModule(u"nameless"_s, {});

    // A sound module follows the bad one each time. Hearing "error" alone shows that the load
    // stopped before it, and the next row shows that the same library can load again.
    for (const char* module : {"missing", "cut", "junk", "empty", "nameless", "../data/../dial", "http://host/dial"}) {
        heard.clear();
        library->loadModulesSequential({QString::fromLatin1(module), u"knob"_s});
        drainEvents();
        EXPECT_THAT(heard, ElementsAre("error")) << module;
    }
}

TEST_F(LibraryTest, TwoReloadsAreAllALibraryGets)
{
    // A damaged module reports its bytes at each try, which is the moment to mend it for the next.
    writeFile(data.modulePath(u"flaky"_s), "damaged");
    writeFile(data.modulePath(u"late"_s), "damaged");
    QObject::connect(library.get(), &Library::progress, [this] {
        if (reports.size() == 3)
            writeModule(u"flaky"_s, u"test.Flaky"_s);
    });
    library->loadModulesSequential({u"flaky"_s, u"late"_s, u"dial"_s});
    drainEvents();

    EXPECT_THAT(heard, ElementsAre("file", "error"));
    EXPECT_EQ(reports.size(), 4U);
}

TEST_F(LibraryTest, AListIsFoundByItsExactAddress)
{
    writeFile(data.path(u"lists/a.xml"_s), "<a/>\n");
    library->loadXMLS_sequential({u"lists/a.xml"_s});
    drainEvents();

    // Lists report no progress, unlike modules.
    EXPECT_THAT(reports, ElementsAre());
    EXPECT_EQ(library->getXML(u"lists/a.xml"_s), "<a/>\n");
    // This path leads to the same file, but the address is compared as it was written.
    EXPECT_THAT(
        [&] { library->getXML(u"./lists/a.xml"_s); },
        ThrowsMessage<ReferenceError>(StrEq("ReferenceError: Error #1066: Loader for ./lists/a.xml is not defined.")));
}

TEST_F(LibraryTest, TheFirstDefinitionOfAClassServesEveryLibrary)
{
    // A second module that defines the same class as `dial`, loaded after it.
    writeModule(u"copy"_s, u"test.Dial"_s);
    loadedLibrary({u"dial"_s});
    loadedLibrary({u"copy"_s});
    // Both lookups below come after this, so the definition outlives the libraries that brought
    // it.
    libraries.clearLibrary();

    EXPECT_EQ(library->getDefinition(u"test.Dial").name, "dial");
    // `library` has loaded nothing itself: `getDefinition` finds what other libraries brought,
    // while `getLoaderByType` does not.
    EXPECT_THROW(library->getLoaderByType(u"test.Dial"), ReferenceError);
    EXPECT_THAT([&] { library->getDefinition(u"test.Knob"); }, ThrowsMessage<ReferenceError>(HasSubstr("#1065")));
}

TEST_F(LibraryTest, AParallelLoadSumsItsFilesAndEmbeddingTakesAFrame)
{
    library->loadModules({u"dial"_s, u"knob"_s});
    drainEvents();
    EXPECT_EQ(library->bytesLoaded(), sizeOf(u"dial"_s) + sizeOf(u"knob"_s));
    // After `loadModules` the bytes are there but the classes are not; they come with
    // `embedModules`. The sequential load needs no such second step.
    EXPECT_FALSE(library->contains(u"test.Dial"));

    library->embedModules({u"dial"_s});
    // Embedding makes a completed library incomplete again until the clock moves on.
    EXPECT_FALSE(library->complete());
    clock.advance(1s);
    EXPECT_THAT(heard, ElementsAre("file", "file", "complete", "embedded"));
    EXPECT_TRUE(library->complete() && library->contains(u"test.Dial"));
}

TEST_F(LibraryTest, NamesAreUniqueUntilTheyAreFreed)
{
    EXPECT_THAT([&] { libraries.createLibrary(u"parts"_s); },
                ThrowsMessage<LibraryManagerError>(HasSubstr("Error #3002: There is already")));
    // Names are compared with their case, so "Parts" is not "parts".
    EXPECT_THAT([&] { libraries.removeLibrary(u"Parts"_s); },
                ThrowsMessage<LibraryManagerError>(HasSubstr("Error #1000: The supplied")));

    library->loadModulesSequential({u"dial"_s});
    // Removed while its load is still pending. The fixture keeps the object alive and connected,
    // so a late signal would show up in `heard`.
    libraries.removeLibrary(u"parts"_s, true);
    drainEvents();
    EXPECT_THAT(heard, ElementsAre());
    // The old library still exists, so the new one cannot merely have taken over its address.
    EXPECT_NE(libraries.createLibrary(u"parts"_s), library);
}

} // namespace
} // namespace holdem
