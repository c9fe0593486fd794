#pragma once

#include "login/kit/Screen.h"

namespace holdem::login {

/// Shows one screen at a time, and lets the player drag one that is too high for the view.
class MCMenuList : public Node {
    Q_OBJECT

public:
    MCMenuList();

    /// Replaces the screen on show, also by a fresh one of the same kind.
    template <class Kind, class... Arguments>
    Kind* open(Arguments&&... arguments)
    {
        clear();
        auto* screen = add<Kind>(u"screen"_s, std::forward<Arguments>(arguments)...);
        adopt(screen);
        return screen;
    }
    void clear();

signals:
    /// The player has pressed the screen's Close.
    void closed();

private:
    void adopt(Screen* screen);
    void startDrag(const PointerEvent& event);
    void drag(const PointerEvent& event);

    Screen* screen_ = nullptr;
    std::optional<double> moveY_; ///< while dragging: from the top to the pointer
};

} // namespace holdem::login
