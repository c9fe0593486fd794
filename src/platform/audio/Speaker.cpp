/*
 * Connects the mixer to the default audio device. play() opens an Output if none is working and
 * adds the sound to the mixer; the sink then pulls samples through readData(), which runs the
 * mixer. A repeating timer closes the device when it finds nothing playing.
 */
#include "platform/audio/Speaker.h"

#include "platform/core/Log.h"

#include <QAudioSink>
#include <QMediaDevices>

namespace holdem {
namespace {

constexpr Milliseconds kLatency = 80ms;
constexpr Milliseconds kQuietBeforeClosing = 10s;

QAudioFormat mixerFormat()
{
    QAudioFormat format;
    format.setSampleRate(Sound::kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

/// An open device, and the endless stream from the mixer that it pulls.
class Speaker::Output : public QIODevice {
public:
    Output(const QAudioDevice& device, Mixer& mixer) : mixer_(mixer), sink_(device, mixerFormat())
    {
        // Has to be open before the sink starts to read. Unbuffered keeps QIODevice from reading
        // ahead, which would add delay.
        open(ReadOnly | Unbuffered);
        // 80 ms at 44100 samples a second are 3528 samples, or 7056 bytes.
        sink_.setBufferSize(sink_.format().bytesForDuration(std::chrono::microseconds(kLatency).count()));
        sink_.start(this);
    }

    bool isWorking() const { return sink_.state() != QAudio::StoppedState; }

private:
    bool isSequential() const override { return true; }
    // The stream has no end, so it always reports a full buffer as ready.
    qint64 bytesAvailable() const override { return sink_.bufferSize(); }
    qint64 writeData(const char*, qint64) override { return -1; }

    qint64 readData(char* data, qint64 most) override
    {
        const std::span samples(reinterpret_cast<qint16*>(data), most / sizeof(qint16));
        // Fills the whole span, with silence if need be, so the sink does not run dry while no
        // sound plays.
        mixer_.mix(samples);
        return samples.size_bytes();
    }

    Mixer& mixer_;
    QAudioSink sink_;
};

// Constructor and destructor are defined here because the unique_ptr needs the complete Output to
// delete it.
Speaker::Speaker() = default;
Speaker::~Speaker() = default;

std::optional<Audio::Channel> Speaker::play(std::shared_ptr<const Sound> sound, double volume)
{
    if (!output_ || !output_->isWorking()) {
        // Also drops voices left from a device that stopped, so they do not resume on the new one.
        close();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            qCInfo(logAudio) << "there is no audio device";
            return std::nullopt;
        }
        output_ = std::make_unique<Output>(device, mixer_);
    }
    // Each sound starts the wait anew. The callback may use `output_` because close(), the only
    // place that resets it, stops the timer too.
    quiet_.startRepeating(kQuietBeforeClosing, [this] {
        if (mixer_.isIdle() || !output_->isWorking())
            close();
    });
    return mixer_.play(std::move(sound), volume);
}

void Speaker::close()
{
    quiet_.stop();
    // The output goes before the voices, since it reads from the mixer.
    output_.reset();
    mixer_.stopAll();
}

} // namespace holdem
