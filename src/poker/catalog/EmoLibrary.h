#pragma once

#include "platform/core/Service.h"
#include "poker/catalog/Catalog.h"

namespace holdem {

/// The emoticons and table animations. The main controller makes it, so each run of the client fills its own.
class EmoLibrary : public Catalog, public Service<EmoLibrary> {
public:
    EmoLibrary() : Catalog({.manifestName = u"EmoManifest"_s}) {}

    static EmoLibrary& GetInst() { return current(); }

    const EmoItem* GetEmo(const CatalogId& id) const { return GetItem(id); }
    /// Always a new instance, and the content keeps its own size.
    std::unique_ptr<EmoItemInst> CreateEmoClip(ImageSize size, const CatalogId& id) { return CreateClip(size, id); }
    /// Ends the instance, with its timers and its load.
    void ReleaseEmoClip(Node* instance) { ReleaseClip(instance); }
};

} // namespace holdem
