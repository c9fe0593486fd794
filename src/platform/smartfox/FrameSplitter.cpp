#include "platform/smartfox/FrameSplitter.h"

#include <utility>

namespace holdem::smartfox {

void FrameSplitter::append(const QByteArray& bytes)
{
    buffer_.remove(0, frameStart_);
    searchFrom_ -= frameStart_;
    frameStart_ = 0;
    buffer_.append(bytes);
    // A read hands over the block it was read into, however little it holds, and a long frame leaves its room behind
    // when a short one follows: many connections that each send a few bytes must not hold that room each.
    constexpr qsizetype slack = 4'096;
    if (buffer_.capacity() > 2 * buffer_.size() + slack)
        buffer_ = QByteArray(buffer_.constData(), buffer_.size());
}

std::optional<QByteArray> FrameSplitter::next()
{
    const qsizetype terminator = buffer_.indexOf('\0', searchFrom_);
    searchFrom_ = terminator < 0 ? buffer_.size() : terminator;
    overflowed_ = searchFrom_ - frameStart_ > kMaxFrameSize;
    if (terminator < 0 || overflowed_)
        return std::nullopt;

    if (frameStart_ == 0 && 2 * terminator > buffer_.size()) {
        // A frame of most of the buffer, as a large one is, takes the buffer along, and what follows it is copied
        // instead: a frame of megabytes is not copied once more, nor is its room kept for the next.
        QByteArray frame = std::exchange(buffer_, buffer_.sliced(terminator + 1));
        frame.truncate(terminator);
        searchFrom_ = 0;
        return frame;
    }
    QByteArray frame = buffer_.sliced(frameStart_, terminator - frameStart_);
    frameStart_ = searchFrom_ = terminator + 1;
    if (frameStart_ == buffer_.size())
        *this = {}; // a connection that falls quiet does not hold on to the room of its longest frame
    return frame;
}

} // namespace holdem::smartfox
