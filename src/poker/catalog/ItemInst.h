#pragma once

#include "platform/core/Timer.h"
#include "platform/scene/Node.h"
#include "poker/catalog/CatalogRecords.h"

#include <QPointer>

namespace holdem {

class Catalog;
class ItemInstAnim;

/// Shows one catalogue item. It is handed out at once and fills itself: a spinner stands in until the art is there,
/// and stays when the art cannot be had. Loaded content is centred on the origin, with 85% of its height above it.
class ItemInst : public Node {
public:
    static constexpr int knMaxLoadingAttempts = 5;
    static constexpr Milliseconds knDelayCreateTime = 1s;

    ItemInst(Catalog& catalog, QString address, const CatalogItem& item);

    /// Null once the catalogue has ended, and its records with it.
    const Catalog* catalog() const { return catalog_; }
    const CatalogItem& item() const { return item_; }

    // For the catalogue's pool.
    void Sleep();
    void Wake();

    const QString msImageUrl;
    int nSit = 0; ///< For whoever places the instance at a seat.

private:
    bool IsPossibleToCreateNow() const;
    void CreateClip();
    void LoadImage();
    void OnComplete_Image(std::unique_ptr<Node> content);
    void OnErrorHandler_Image();
    void RemoveSpinner();

    QPointer<Catalog> catalog_;
    const CatalogItem& item_;
    Node* mChildSpinner = nullptr;
    ItemInstAnim* mChildAnim = nullptr;
    Timer mDelayCreateTimer;
    int mnLoadingAttempts = 0;
    bool asleep_ = false;
};

using EmoItemInst = ItemInst;
using GiftItemInst = ItemInst;

} // namespace holdem
