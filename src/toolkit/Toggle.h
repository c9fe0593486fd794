#pragma once

#include "platform/controls/Control.h"

namespace holdem {

/// A check box made of art. It has no signal of its own: listen to `clicked` and read `value()`, which is new by then.
class Toggle : public Control {
public:
    struct Pieces {
        std::unique_ptr<Node> back;
        std::unique_ptr<Node> over;     ///< the check mark
        std::unique_ptr<Node> disabled; ///< optional
        std::unique_ptr<Node> hotspot;  ///< optional; never seen, but takes clicks
    };

    /// In the theme's art, 14 by 14.
    Toggle();
    explicit Toggle(Pieces pieces);

    bool value() const { return over_->isVisibleTo(this); }
    void setValue(bool value) { over_->setVisible(value); }

    void enable() { setUsable(true); }
    /// Clicks no longer flip the value, but are still reported.
    void disable() { setUsable(false); }

protected:
    void restyle() override;

private:
    void setUsable(bool usable);

    Node* back_;
    Node* over_;
    Node* disabled_ = nullptr;
    bool usable_ = true;
};

} // namespace holdem
