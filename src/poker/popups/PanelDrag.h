#pragma once

#include "platform/scene/Node.h"

namespace holdem {

/// Moves the popup view, and so all the panels in it, with any drag that begins on the client while a panel is open.
class PanelDrag : public QObject {
public:
    PanelDrag(Node& mainDisp, Node& view);

    /// Puts the view at a panel's starting place and lets it be dragged from there.
    void start(QPointF place);
    /// Also ends a drag that is under way.
    void stop();

private:
    Node& view_;
    bool on_ = false;
    std::optional<QPointF> grip_; ///< From the view to the pointer, while the button is held.
};

} // namespace holdem
