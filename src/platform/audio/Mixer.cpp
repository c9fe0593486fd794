/*
 * Holds the playing voices by channel and adds them up sample by sample. mix() moves each voice
 * forward and then removes those that have reached their end.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>

namespace holdem {

std::optional<Audio::Channel> Mixer::play(std::shared_ptr<const Sound> sound, double volume)
{
    // A full mixer refuses the new sound rather than cutting off one that plays.
    if (voices_.size() == kChannels)
        return std::nullopt;
    voices_[++lastChannel_] = {std::move(sound), volume};
    return lastChannel_;
}

void Mixer::setVolume(Audio::Channel channel, double volume)
{
    if (const auto found = voices_.find(channel); found != voices_.end())
        found->second.volume = volume;
}

void Mixer::mix(std::span<qint16> out)
{
    for (qint16& sample : out) {
        double sum = 0;
        for (auto& [channel, voice] : voices_) {
            if (voice.position < voice.sound->samples.size())
                sum += voice.volume * voice.sound->samples[voice.position++];
        }
        // Limits loud sums instead of letting them wrap: two samples of 30000 give 32767, not a
        // negative value.
        sample = static_cast<qint16>(std::clamp(sum, -32768.0, 32767.0));
    }
    std::erase_if(voices_,
                  [](const auto& entry) { return entry.second.position == entry.second.sound->samples.size(); });
}

} // namespace holdem
