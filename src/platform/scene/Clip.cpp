/*
 * Switches a clip between frames by hiding the current one before showing the next.
 */
#include "platform/scene/Clip.h"

#include <algorithm>

namespace holdem {

void Clip::gotoFrame(int number)
{
    if (number < 1 || number > frameCount() || number == current_)
        return;
    frames_[current_ - 1]->setVisible(false);
    current_ = number;
    frames_[current_ - 1]->setVisible(true);
}

void Clip::gotoFrame(QStringView label)
{
    // An unknown label finds the end, so with three frames it asks for number 4, which is ignored.
    const auto frame = std::ranges::find(frames_, label, &Node::objectName);
    gotoFrame(static_cast<int>(frame - frames_.begin()) + 1);
}

QString Clip::currentLabel() const
{
    return frames_.empty() ? QString() : frames_[current_ - 1]->objectName();
}

} // namespace holdem
