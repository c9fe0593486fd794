#pragma once

#include "platform/core/Timer.h"
#include "platform/scene/Node.h"

namespace holdem {

class Art;

/// Lets an item's art move for a while and rest for a while, each for a random time, so that a table full of gifts
/// does not fidget. Only the art's child `clip` is stopped and played; art without one runs by itself.
class ItemInstAnim : public Node {
public:
    explicit ItemInstAnim(std::unique_ptr<Node> art);

    /// Ends the cycle and leaves the clip as it is, playing or not.
    void Sleep() { timer_.stop(); }
    /// Starts a new cycle with its short first period; a clip at rest stays so until the next pause has ended.
    void Wake();

private:
    void StopClip();
    void ReplayClip();

    Art* clip_ = nullptr;
    Timer timer_;
};

} // namespace holdem
