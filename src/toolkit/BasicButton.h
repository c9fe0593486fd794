#pragma once

#include "platform/scene/Clip.h"

namespace holdem {

class Text;

/// A button with the frames "standby", "over" and "disabled", which fires as the pointer goes down on it.
class BasicButton : public Clip {
    Q_OBJECT

public:
    explicit BasicButton(QSizeF size);

    void enable();
    void disable();
    /// While stuck, the button keeps its "over" look when the pointer leaves.
    void stick() { stuck_ = true; }
    void unstick() { stuck_ = false; }
    void setText(const QString& text);
    void highlight() { setFilters(active); }
    void dehighlight() { setFilters({}); }

    Filters active; ///< what `highlight` applies

signals:
    void PRESSED();

private:
    Text* field_;
    Node* pad_;
    bool stuck_ = false;
};

} // namespace holdem
