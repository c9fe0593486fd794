#include "platform/smartfox/FrameSplitter.h"

namespace holdem::smartfox {

void FrameSplitter::append(const QByteArray& bytes)
{
    buffer_.remove(0, frameStart_);
    searchFrom_ -= frameStart_;
    frameStart_ = 0;
    buffer_.append(bytes);
}

std::optional<QByteArray> FrameSplitter::next()
{
    const qsizetype terminator = buffer_.indexOf('\0', searchFrom_);
    searchFrom_ = terminator < 0 ? buffer_.size() : terminator;
    overflowed_ = searchFrom_ - frameStart_ > kMaxFrameSize;
    if (terminator < 0 || overflowed_)
        return std::nullopt;

    QByteArray frame = buffer_.sliced(frameStart_, terminator - frameStart_);
    frameStart_ = searchFrom_ = terminator + 1;
    if (frameStart_ == buffer_.size())
        *this = {}; // a connection that falls quiet does not hold on to the room of its longest frame
    return frame;
}

} // namespace holdem::smartfox
