#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace holdem {

/// A decoded sound, in the one format that everything is mixed in: mono, 16 bits, `kSampleRate`.
struct Sound {
    static constexpr int kSampleRate = 44100;

    QString path;
    std::vector<qint16> samples;

    /// Decodes an mp3 file; null when it is missing or holds no sound.
    static std::shared_ptr<const Sound> load(const QString& path);
};

} // namespace holdem
