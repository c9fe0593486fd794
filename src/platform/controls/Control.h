#pragma once

#include "platform/controls/Look.h"
#include "platform/scene/Node.h"

namespace holdem {

/// Base of what is clicked: follows hover, press and focus, and emits `clicked` for Space and Enter too.
///
/// Those keys count only when the focus came by Tab or `takeFocus`. A control that merely was the last one pressed
/// ignores them, so a stray key never repeats a bet.
class Control : public Node {
    Q_OBJECT

public:
    ControlState state() const;

protected:
    Control();

    /// Called whenever `state()` may have changed.
    virtual void restyle() { update(); }
    /// Makes the node as large as `rect` and moves it there.
    void place(const QRectF& rect);

private:
    void clickByKey(const KeyEvent& event);

    bool hovered_ = false;
    bool held_ = false;
    bool focusedByPress_ = false;
};

} // namespace holdem
