#pragma once

#include "platform/scene/Node.h"

namespace holdem {

/// Stacks its visible children from the top down, and is as large as they are.
class VBox : public Node {
public:
    explicit VBox(double gap = 0) : gap_(gap) {}

    /// Shows these nodes in this order, taking over any that has another parent. Its other children stay, hidden.
    void setItems(const std::vector<Node*>& items);
    /// Stacks the children anew, those of inner boxes first. Call it when one has changed its height.
    void layOut();

private:
    double gap_;
};

} // namespace holdem
