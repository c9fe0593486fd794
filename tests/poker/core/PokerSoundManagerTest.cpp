/*
 * Plays sounds by handler name against a recording audio fake and checks which files were started,
 * at what volume, and whether they were stopped. Loading finishes in the event loop, so each test
 * drains events before it expects a sound.
 */
#include "poker/core/PokerSoundManager.h"
#include "support/Environment.h"

#include <gmock/gmock.h>

namespace holdem {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

struct PokerSoundManagerTest : testing::Test, Environment {
    smartfox::XmlElement shippedList() const
    {
        QFile file(assets.path(u"sound/sound.xml"_s));
        file.open(QIODevice::ReadOnly);
        return smartfox::readXml(QString::fromUtf8(file.readAll())).value();
    }
};

TEST_F(PokerSoundManagerTest, TheShippedListReachesAllThirteenSoundsOnceTheyAreLoaded)
{
    const smartfox::XmlElement list = shippedList();
    PokerSoundManager sounds(list);
    // Played before the events are drained, this call is lost and not queued for later.
    sounds.playSound(u"soundCardFlip"_s);
    EXPECT_TRUE(audio.played.empty());

    drainEvents();
    // An entry can list several files separated by commas, so one pass need not reach them all.
    // Repeats are removed before counting.
    for (int round = 0; round < 20; ++round) {
        for (const smartfox::XmlElement& entry : list.children)
            sounds.playSound(entry.attribute("handler"));
    }
    QStringList names = audio.names();
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 13);
}

TEST_F(PokerSoundManagerTest, MuteAndStopActOnTheNewestSoundAndRemindersAreSoft)
{
    auto sounds = std::make_unique<PokerSoundManager>(shippedList());
    drainEvents();
    // Stopping before anything has played must be accepted.
    sounds->stopSound();
    sounds->playSound(u"sndRaise"_s);
    sounds->playSound(u"playHurrySound"_s);
    // This leaves no entry in the record, so the stop that follows reaches hurry_up.
    sounds->playSound(u"onUserLost"_s);
    sounds->stopSound();
    sounds->playSound(u"sndCheck"_s);
    sounds->muteSound(true);
    sounds->playSound(u"sndTurnStart"_s);
    EXPECT_EQ(audio.played.back().volume, 0);
    sounds->muteSound(false);
    // The fields are name, volume and stopped. Unmuting brings back 0.1 for players_turn, the
    // newest sound, while check_fast, silenced earlier, stays at 0.
    EXPECT_THAT(audio.played, ElementsAre(FieldsAre("raise", 1, false), FieldsAre("hurry_up", 0.1, true),
                                          FieldsAre("check_fast", 0, false), FieldsAre("players_turn", 0.1, false)));

    // Destroying the manager stops raise, which was still playing.
    sounds.reset();
    EXPECT_TRUE(audio.played.front().stopped);
}

TEST_F(PokerSoundManagerTest, AMissingFileSilencesOnlyItself)
{
    PokerSoundManager sounds(*smartfox::readXml(
        u"<l><han handler='a' asset='sound/none.mp3'/><han handler='b' asset='../x.mp3,sound/fold.mp3'/></l>"_s));
    drainEvents();
    sounds.playSound(u"a"_s);
    sounds.playSound(u"b"_s);
    EXPECT_THAT(audio.names(), ElementsAre("fold"));
}

} // namespace
} // namespace holdem
