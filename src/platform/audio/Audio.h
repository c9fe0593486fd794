#pragma once

#include "platform/audio/Sound.h"
#include "platform/core/Service.h"

#include <optional>

namespace holdem {

/// Plays sounds once, each on a channel of its own, so that they overlap.
/// The application supplies `Speaker`, a test a recording one.
class Audio : public Service<Audio> {
public:
    /// Never used twice, so an operation on a channel that has ended does nothing.
    using Channel = qint64;

    virtual ~Audio() = default;

    /// The volume runs from 0 to 1. Nothing when there is no device or no free channel.
    virtual std::optional<Channel> play(std::shared_ptr<const Sound> sound, double volume) = 0;
    virtual void setVolume(Channel channel, double volume) = 0;
    virtual void stop(Channel channel) = 0;
    virtual void stopAll() = 0;
};

} // namespace holdem
