#pragma once

#include "platform/audio/Audio.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Timer.h"

namespace holdem {

/// The machine's default audio output. It is opened by the first sound, which keeps the audio system out of the
/// program's start-up, and closed again after a quiet while. Without a device it is silent.
class Speaker : public Audio {
public:
    Speaker();
    ~Speaker() override;

    std::optional<Channel> play(std::shared_ptr<const Sound> sound, double volume) override;
    void setVolume(Channel channel, double volume) override { mixer_.setVolume(channel, volume); }
    void stop(Channel channel) override { mixer_.stop(channel); }
    void stopAll() override { mixer_.stopAll(); }

private:
    class Output;

    void close();

    Mixer mixer_;
    std::unique_ptr<Output> output_;
    Timer quiet_;
};

} // namespace holdem
