#pragma once

#include "platform/scene/Node.h"

namespace holdem {

/// A node with several looks, its frames, of which one shows. They are counted from 1 and may have a label.
/// Children added with `add` show in every frame.
class Clip : public Node {
public:
    /// Makes the next frame; the first one shows from the start.
    template <class Kind = Node, class... Arguments>
    Kind* addFrame(const QString& label, Arguments&&... arguments)
    {
        auto* frame = add<Kind>(label, std::forward<Arguments>(arguments)...);
        frames_.push_back(frame);
        frame->setVisible(frames_.size() == 1);
        return frame;
    }

    // A frame that does not exist changes nothing.
    void gotoFrame(int number);
    void gotoFrame(QStringView label);

    int currentFrame() const { return current_; }
    QString currentLabel() const;
    int frameCount() const { return static_cast<int>(frames_.size()); }

private:
    std::vector<Node*> frames_;
    int current_ = 1;
};

} // namespace holdem
