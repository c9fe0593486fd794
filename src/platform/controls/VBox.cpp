/*
 * Shows a chosen set of child nodes and hides the rest, then walks the visible ones from the top,
 * moving each below the last.
 */
#include "platform/controls/VBox.h"

#include <algorithm>

namespace holdem {

void VBox::setItems(const std::vector<Node*>& items)
{
    for (Node* item : items)
        insertChild(item);
    for (Node* child : childNodes())
        child->setVisible(std::ranges::find(items, child) != items.end());
    layOut();
}

void VBox::layOut()
{
    double top = 0;
    for (Node* child : childNodes()) {
        if (!child->isVisibleTo(this))
            continue;
        if (auto* inner = dynamic_cast<VBox*>(child))
            inner->layOut();
        const QRectF box = child->mapRectToParent(child->bounds());
        // Moves by the difference between edges, since a child's bounds need not start at its own
        // origin.
        child->setY(child->y() + top - box.top());
        // A child without height adds no gap either.
        if (box.height() > 0)
            top += box.height() + gap_;
    }
}

} // namespace holdem
