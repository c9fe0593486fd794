#include "login/MCMenuList.h"

namespace holdem::login {
namespace {

/// Brings the bottom of the highest screen into view.
constexpr double kHighestDrag = Screen::kUsualHeight - 744;

} // namespace

MCMenuList::MCMenuList()
{
    connect(this, &Node::pressed, this, &MCMenuList::startDrag);
    connect(this, &Node::dragged, this, &MCMenuList::drag);
    connect(this, &Node::dragEnded, this, [this] { moveY_.reset(); });
}

void MCMenuList::clear()
{
    if (Screen* left = std::exchange(screen_, nullptr))
        left->dispose();
    moveY_.reset();
    setY(0);
}

void MCMenuList::adopt(Screen* screen)
{
    screen_ = screen;
    connect(screen, &Screen::closed, this, &MCMenuList::closed);
    connect(screen, &Screen::topWanted, this, [this] { setY(0); });
    screen->focusFirstField();
}

void MCMenuList::startDrag(const PointerEvent& event)
{
    // A press on a control selects text or clicks; it does not take hold of the screen.
    for (const Node* node = event.target; node; node = node->parentNode()) {
        if (node->isFocusable())
            return;
    }
    if (screen_ && screen_->thisH() > Screen::kUsualHeight)
        moveY_ = event.stagePos.y() - y();
}

void MCMenuList::drag(const PointerEvent& event)
{
    if (!moveY_)
        return;
    const double top = event.stagePos.y() - *moveY_;
    if (top > kHighestDrag && top <= 0)
        setY(top);
}

} // namespace holdem::login
