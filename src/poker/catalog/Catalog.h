#pragma once

#include "poker/catalog/CatalogRecords.h"
#include "poker/catalog/ItemInst.h"
#include "poker/records/CatalogEntries.h"

#include <QObject>

#include <map>
#include <memory>
#include <vector>

namespace holdem {

class Library;

/// What the emoticon and the gift catalogue share: items and categories that are merged in from lists and never
/// removed, and the display instances that show an item.
class Catalog : public QObject {
public:
    /// The names say what each picture is meant for; nothing is resized to them.
    enum ImageSize { knIMAGE_SIZE_40x40, knIMAGE_SIZE_60x60, knIMAGE_SIZE_100x100 };

    struct Rules {
        QString manifestName; ///< Of the library that holds the art modules.
        bool pooled = false;  ///< Released instances are kept and handed out again.
        QSizeF contentSize;   ///< What loaded content is stretched to; without one it keeps its own size.
    };

    ~Catalog() override;

    /// A text that an entry leaves empty keeps its value. Starts preloading the art.
    void AddInfoList(const QList<CatalogEntry>& entries);
    /// Replaces the category's members, and sets their prices.
    void AddPriceList(const CatalogId& category, const QList<PriceEntry>& entries);
    /// Replaces the display order, and names the categories.
    void AddCategoryList(const QList<CategoryEntry>& entries);

    // Null when there is none. A record stays where it is for as long as the catalogue lives.
    const CatalogItem* GetItem(const CatalogId& id) const;
    const CatalogCategory* GetCategory(const CatalogId& id) const;

    QList<const CatalogItem*> GetArrayForCategory(const CatalogId& id) const;
    const QList<int>& GetCategoryOrder() const { return maCatOrder; }
    const std::map<QString, CatalogCategory>& GetAllCategories() const { return maAllCats; }
    /// The category of the first price list.
    const QString& GetDefaultCategory() const { return msDefaultCategory; }

    bool HasLoadedAllInfo() const { return mbHasLoadedAllInfo; }
    bool GetIsAnimAssetsLoaded() const { return mbAnimAssetsLoaded; }
    /// The drawing that the item's `msClassDef` names; empty while the art modules load, or when none has that name.
    QByteArray GetClassDefinition(const CatalogItem& item) const;

    /// Null for an unknown item, or one without a picture of that size. The instance fills itself later.
    std::unique_ptr<ItemInst> CreateClip(ImageSize size, const CatalogId& id);
    /// Takes one of this catalogue's instances out of its parent. Anything else, and a second release, is ignored.
    void ReleaseClip(Node* node);

    const Rules& rules() const { return rules_; }

protected:
    explicit Catalog(Rules rules);

private:
    CatalogItem& itemFor(int id);
    void LoadAnimManifest();
    void LoadNonAnimImages();
    std::unique_ptr<ItemInst> GetImageFromCache(const QString& address, const CatalogItem& item);

    Rules rules_;
    std::map<QString, CatalogItem> maAllItems;
    std::map<QString, CatalogCategory> maAllCats;
    QList<int> maCatOrder;
    QString msDefaultCategory;
    bool mbHasLoadedAllInfo = false;

    QStringList maPreloadAnimatedUrls;
    std::unique_ptr<Library> mAnimManifest;
    bool mbAnimAssetsLoaded = false;

    std::map<const CatalogItem*, std::vector<std::unique_ptr<ItemInst>>> maCachedInst_Free;
};

} // namespace holdem
