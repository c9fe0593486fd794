/*
 * Decodes an mp3 file with mpg123 into samples of the one format that the mixer works in. load()
 * reads the whole file and decode() unpacks it in memory. A file that cannot be read and one that
 * yields no samples both end as an empty vector, which load() logs and reports as null.
 */
#include "platform/audio/Sound.h"

#include "platform/core/Log.h"

#include <QFile>

#include <mpg123.h>

#include <array>

namespace holdem {
namespace {

std::vector<qint16> decode(const QByteArray& bytes)
{
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> owner(mpg123_new(nullptr, nullptr), mpg123_delete);
    mpg123_handle* decoder = owner.get();
    if (!decoder)
        return {};
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_MONO_MIX, 0);
    mpg123_param(decoder, MPG123_FORCE_RATE, Sound::kSampleRate, 0);
    // Clears the formats that mpg123 would otherwise accept, so that the one set next is the only
    // possible output and `block` may be read as 16-bit samples.
    mpg123_format_none(decoder);
    mpg123_format(decoder, Sound::kSampleRate, MPG123_MONO, MPG123_ENC_SIGNED_16);
    mpg123_open_feed(decoder);
    mpg123_feed(decoder, reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());

    std::vector<qint16> samples;
    std::array<qint16, 4096> block;
    // A new format is only an announcement, so reading goes on. All input was fed at once, so a
    // request for more ends the loop, as an error does.
    for (int status = MPG123_OK; status == MPG123_OK || status == MPG123_NEW_FORMAT;) {
        size_t bytesRead = 0;
        status = mpg123_read(decoder, block.data(), sizeof block, &bytesRead);
        // Runs before the status is tested, which keeps samples delivered along with the final
        // status.
        samples.insert(samples.end(), block.begin(), block.begin() + bytesRead / sizeof(qint16));
    }
    return samples;
}

} // namespace

std::shared_ptr<const Sound> Sound::load(const QString& path)
{
    QFile file(path);
    Sound sound{path};
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly))
        sound.samples = decode(file.readAll());
    if (sound.samples.empty()) {
        qCInfo(logAudio) << "could not load the sound" << path;
        return nullptr;
    }
    return std::make_shared<const Sound>(std::move(sound));
}

} // namespace holdem
