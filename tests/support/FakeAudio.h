/*
 * Keeps a list of sounds instead of playing them: the channel that `play` hands out is the index
 * of the new entry, and later volume changes and stops find the entry by it.
 */
#pragma once

#include "platform/audio/Audio.h"

#include <QFileInfo>
#include <QStringList>

namespace holdem {

/// An audio output that only notes what was played.
class FakeAudio : public Audio {
public:
    struct Played {
        QString name; ///< The file's name without folder and suffix.
        double volume = 1;
        bool stopped = false;
    };

    std::optional<Channel> play(std::shared_ptr<const Sound> sound, double volume) override
    {
        played.push_back({QFileInfo(sound->path).baseName(), volume});
        // The first sound gets channel 0. A stop marks its entry and leaves it in place, so
        // earlier channels keep their meaning.
        return std::ssize(played) - 1;
    }
    void setVolume(Channel channel, double volume) override { played.at(channel).volume = volume; }
    void stop(Channel channel) override { played.at(channel).stopped = true; }
    void stopAll() override
    {
        for (Played& sound : played)
            sound.stopped = true;
    }

    QStringList names() const
    {
        QStringList names;
        for (const Played& sound : played)
            names.append(sound.name);
        return names;
    }

    std::vector<Played> played;
};

} // namespace holdem
