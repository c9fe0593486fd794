/*
 * Checks the mixing of sounds sample by sample, then the shipped sound files, then a speaker that
 * may have no device. The mixer tests hand it short made-up sounds and pull out a chosen number of
 * samples, which moves all the channels forward together. The results therefore depend on how many
 * samples were pulled before.
 */
#include "platform/audio/Mixer.h"
#include "platform/audio/Speaker.h"
#include "support/Environment.h"

#include <gmock/gmock.h>

#include <QDir>

#include <set>

namespace holdem {
namespace {

using testing::ElementsAre;

std::shared_ptr<const Sound> soundOf(std::vector<qint16> samples)
{
    return std::make_shared<const Sound>(Sound{.samples = std::move(samples)});
}

std::vector<qint16> next(Mixer& mixer, size_t count)
{
    // The filler 99 shows that the mixer overwrites the whole span: silence must come out as 0,
    // not as 99.
    std::vector<qint16> samples(count, 99);
    mixer.mix(samples);
    return samples;
}

TEST(MixerTest, SoundsOverlapAtTheirOwnVolumesAndClipInsteadOfWrapping)
{
    Mixer mixer;
    mixer.play(soundOf({100, 200, 30000}), 1);
    EXPECT_THAT(next(mixer, 1), ElementsAre(100));
    mixer.play(soundOf({1000, 30000, -40}), 0.5);
    // The second sound starts at the first one's second sample: 200 + 500 = 700, then 30000 +
    // 15000 is held at 32767, then -20 alone, then silence.
    EXPECT_THAT(next(mixer, 4), ElementsAre(700, 32767, -20, 0));
    EXPECT_TRUE(mixer.isIdle());
}

TEST(MixerTest, AChannelIsTurnedDownOrStoppedAloneAndTheirNumberIsLimited)
{
    Mixer mixer;
    const auto first = mixer.play(soundOf({10, 10, 10}), 1);
    const auto second = mixer.play(soundOf({500, 500, 500}), 1);
    // 10 + 500 × 0.1 = 60.
    mixer.setVolume(*second, 0.1);
    EXPECT_THAT(next(mixer, 1), ElementsAre(60));
    mixer.stop(*first);
    // A volume set on a stopped channel must not bring it back, so only 50 is heard.
    mixer.setVolume(*first, 1);
    EXPECT_THAT(next(mixer, 1), ElementsAre(50));

    // The second sound has one sample left and still holds its channel, so counting from 1 fills
    // the rest and the next sound is refused.
    for (size_t busy = 1; busy < Mixer::kChannels; ++busy)
        EXPECT_TRUE(mixer.play(soundOf({1}), 1));
    EXPECT_FALSE(mixer.play(soundOf({1}), 1));
}

TEST(SoundTest, EveryShippedSoundIsShortAudibleAndItsOwn)
{
    Environment env;
    // Equal sounds collapse in a set, so its size proves that no two files hold the same samples.
    std::set<std::vector<qint16>> different;
    for (const QFileInfo& file : QDir(env.assets.path(u"sound"_s)).entryInfoList({u"*.mp3"_s})) {
        const auto sound = Sound::load(file.filePath());
        ASSERT_TRUE(sound) << qPrintable(file.fileName());
        EXPECT_LT(sound->samples.size(), 2U * Sound::kSampleRate);
        EXPECT_GT(std::ranges::max(sound->samples), 4000);
        different.insert(sound->samples);
    }
    EXPECT_EQ(different.size(), 13U);
    // A file that is not audio and a file that does not exist both give no sound.
    EXPECT_FALSE(Sound::load(env.assets.path(u"sound/sound.xml"_s)));
    EXPECT_FALSE(Sound::load(env.assets.path(u"sound/missing.mp3"_s)));
}

TEST(SpeakerTest, PlayingIsHarmlessWithOrWithoutADevice)
{
    Environment env;
    Speaker speaker;
    // Without a device there may be no channel, so there is nothing to stop.
    if (const auto channel = speaker.play(soundOf({0, 0}), 0))
        speaker.stop(*channel);
    // Long after the sound has ended, no timer may still be running.
    env.clock.advance(1min);
    EXPECT_EQ(env.clock.runningTimers(), 0);
}

} // namespace
} // namespace holdem
