#pragma once

#include "platform/core/Service.h"
#include "poker/catalog/Catalog.h"

namespace holdem {

/// The drinks, snacks and other gifts. The main controller makes it; with gifts switched off it stays empty.
class GiftLibrary : public Catalog, public Service<GiftLibrary> {
public:
    GiftLibrary() : Catalog({.manifestName = u"GiftManifest"_s, .pooled = true, .contentSize = {50, 50}}) {}

    static GiftLibrary& GetInst() { return current(); }

    const GiftItem* GetGift(const CatalogId& id) const { return GetItem(id); }
    /// The gift's instance that was released last, whatever size it was made for, or else a new one.
    std::unique_ptr<GiftItemInst> CreateGiftClip(ImageSize size, const CatalogId& id) { return CreateClip(size, id); }
    /// Keeps the instance for the gift's next holder, so undo your connections to it first.
    void ReleaseGiftClip(Node* instance) { ReleaseClip(instance); }
};

} // namespace holdem
