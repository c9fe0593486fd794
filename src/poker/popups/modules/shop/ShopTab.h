#pragma once

#include "platform/scene/Node.h"

namespace holdem {

class Catalog;
class Clip;
class ItemInst;
class ShopTile;
class Text;

/// One tab of a shop: a header in the row of headers, and a sheet with five columns of tiles. All tabs of a shop lie
/// in the same place, and only the active one shows its sheet.
class ShopTab : public Node {
public:
    static constexpr QRectF kSheet{4, 30, 412, 306};

    ShopTab(Catalog& catalog, int index, const QString& title, int category);

    /// Puts a tile on the next free spot. `picture` may be null.
    ShopTile& addTile(int id, const QString& info, std::unique_ptr<ItemInst> picture);
    /// Hands every picture back to the catalogue, and takes the tiles away.
    void clear();
    void setNotice(const QString& notice);
    void setActive(bool active);

    const std::vector<ShopTile*>& tiles() const { return tiles_; }

    const int category; ///< -1 for a tab of given items.
    Clip* tabTop = nullptr;

private:
    Catalog& catalog_;
    Node* sheet_ = nullptr;
    Text* altcontent = nullptr;
    std::vector<ShopTile*> tiles_;
};

} // namespace holdem
