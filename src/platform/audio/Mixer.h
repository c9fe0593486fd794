#pragma once

#include "platform/audio/Audio.h"

#include <map>
#include <span>

namespace holdem {

/// Sums the sounds that are playing into one stream of samples.
class Mixer {
public:
    static constexpr size_t kChannels = 32;

    std::optional<Audio::Channel> play(std::shared_ptr<const Sound> sound, double volume);
    void setVolume(Audio::Channel channel, double volume);
    void stop(Audio::Channel channel) { voices_.erase(channel); }
    void stopAll() { voices_.clear(); }
    bool isIdle() const { return voices_.empty(); }

    /// Fills `out` with the next samples; silence where nothing plays.
    void mix(std::span<qint16> out);

private:
    struct Voice {
        std::shared_ptr<const Sound> sound;
        double volume = 1;
        size_t position = 0;
    };

    std::map<Audio::Channel, Voice> voices_;
    Audio::Channel lastChannel_ = 0;
};

} // namespace holdem
