#pragma once

#include <QByteArray>

#include <optional>

namespace holdem::smartfox {

/// Cuts a byte stream into the frames that its zero bytes end. A read may hold part of a frame, or many.
class FrameSplitter {
public:
    static constexpr qsizetype kMaxFrameSize = 4 * 1024 * 1024;

    void append(const QByteArray& bytes);

    /// Takes the next whole frame, without its zero byte; nothing when there is none yet or `overflowed`.
    std::optional<QByteArray> next();

    /// Whether `next` has met a frame over the limit. The stream cannot be read any further.
    bool overflowed() const { return overflowed_; }

    /// The bytes of input not yet taken as frames.
    qsizetype held() const { return buffer_.size() - frameStart_; }
    /// The room the buffer takes, kept in proportion to `held`: a long frame leaves none of its own behind.
    qsizetype room() const { return buffer_.capacity(); }

private:
    QByteArray buffer_;
    qsizetype frameStart_ = 0;
    qsizetype searchFrom_ = 0; ///< Keeps a long frame that trickles in from being searched again and again.
    bool overflowed_ = false;
};

} // namespace holdem::smartfox
