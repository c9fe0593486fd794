#pragma once

#include "platform/scene/Node.h"

namespace holdem {

/// One item on a shop's tab: its picture over one or two lines of text.
class ShopTile : public Node {
public:
    /// `id` is what a click selects; `info` is markup.
    ShopTile(int id, const QString& info);

    void setSelected(bool selected);
    /// Hides the plate, and lets the pointer pass.
    void disable();

    const int ID;
    /// Holds the picture, which stands on its origin.
    Node* pic = nullptr;

private:
    Node* bg = nullptr;
    Node* overlay = nullptr;
};

} // namespace holdem
