/*
 * Gathers items and categories from separately arriving lists and hands out clips that show an
 * item. Records live in maps keyed by the text of their id and are created at their first mention,
 * so descriptions, prices and categories can come in any order. AddInfoList also starts the
 * loading of animated modules and, in a pooled catalogue, makes still pictures in advance.
 * CreateClip wakes a sleeping instance or makes a new one, and ReleaseClip puts it back to sleep
 * or disposes of it.
 */
#include "poker/catalog/Catalog.h"

#include "assetlib/Library.h"
#include "poker/catalog/ArtModule.h"

namespace holdem {
namespace {

template <class Record>
const Record* find(const std::map<QString, Record>& records, const CatalogId& id)
{
    // The pointers returned stay valid while other records are added, since a std::map does not
    // move its entries.
    const auto found = records.find(id.text);
    return found == records.end() ? nullptr : &found->second;
}

void mergeTexts(CatalogItem& item, const CatalogEntry& entry)
{
    const auto merge = [](QString& field, const QString& text) {
        // An empty text means no news: an entry that brings only a name keeps the picture
        // addresses of an earlier one.
        if (!text.isEmpty())
            field = text;
    };
    merge(item.msPicLargeUrl, entry.picLargeUrl);
    merge(item.msPicMediumUrl, entry.picMediumUrl);
    merge(item.msPicSmallUrl, entry.picSmallUrl);
    merge(item.msPicAnimUrl, entry.picAnimUrl);
    merge(item.msClassDef, entry.animClassname);
    merge(item.msName, entry.name);
    merge(item.msActionText, entry.actionText);
    merge(item.msClientData, entry.clientData);
}

QString addressOf(const CatalogItem& item, Catalog::ImageSize size)
{
    switch (size) {
    case Catalog::knIMAGE_SIZE_40x40:
        // Only this size prefers the animated address, and falls back to the small picture without
        // one.
        return item.msPicAnimUrl.isEmpty() ? item.msPicSmallUrl : item.msPicAnimUrl;
    case Catalog::knIMAGE_SIZE_60x60:
        return item.msPicMediumUrl;
    case Catalog::knIMAGE_SIZE_100x100:
        return item.msPicLargeUrl;
    }
    return {};
}

} // namespace

Catalog::Catalog(Rules rules) : rules_(std::move(rules)) {}

Catalog::~Catalog() = default;

void Catalog::AddInfoList(const QList<CatalogEntry>& entries)
{
    for (const CatalogEntry& entry : entries) {
        CatalogItem& item = itemFor(entry.id);
        item.mbUserFilter = entry.userFilter;
        mergeTexts(item, entry);
        // An address without the module ending is a still picture and is noted for the pool.
        // Modules are queued for the manifest once each, even when several items share one.
        if (!item.msPicAnimUrl.contains(kClipFileEnding))
            item.msPreloadedPicUrl = item.msPicAnimUrl;
        else if (staysInFolder(item.msPicAnimUrl) && !maPreloadAnimatedUrls.contains(item.msPicAnimUrl))
            maPreloadAnimatedUrls.append(item.msPicAnimUrl);
    }
    mbHasLoadedAllInfo = true;
    LoadAnimManifest();
    LoadNonAnimImages();
}

void Catalog::AddPriceList(const CatalogId& category, const QList<PriceEntry>& entries)
{
    // The first category to bring prices becomes the default and is not replaced by later ones.
    if (msDefaultCategory.isEmpty())
        msDefaultCategory = category.text;
    QList<int>& members = maAllCats[category.text].maItemsInCat;
    // A new list replaces the category's members, but the items themselves stay. Price and
    // grey-out belong to the item, so for one listed in two categories the last list to arrive
    // counts.
    members.clear();
    for (const PriceEntry& entry : entries) {
        members.append(entry.id);
        CatalogItem& item = itemFor(entry.id);
        item.mnPrice = entry.price;
        item.mbGreyOut = entry.greyOut;
    }
}

void Catalog::AddCategoryList(const QList<CategoryEntry>& entries)
{
    maCatOrder.clear();
    for (const CategoryEntry& entry : entries) {
        // Members that AddPriceList has already filled in are kept; only the order is built anew.
        CatalogCategory& category = maAllCats[CatalogId(entry.id).text];
        if (entry.id != 0)
            category.mnId = entry.id;
        category.msName = entry.name.isEmpty() ? u"name unkown"_s : entry.name;
        maCatOrder.append(category.mnId);
    }
}

const CatalogItem* Catalog::GetItem(const CatalogId& id) const
{
    return find(maAllItems, id);
}

const CatalogCategory* Catalog::GetCategory(const CatalogId& id) const
{
    return find(maAllCats, id);
}

QList<const CatalogItem*> Catalog::GetArrayForCategory(const CatalogId& id) const
{
    QList<const CatalogItem*> items;
    if (const CatalogCategory* category = GetCategory(id)) {
        // GetItem finds each member, because AddPriceList creates the item along with the
        // membership. An item without a description yet is included, with its texts still empty.
        for (const int member : category->maItemsInCat)
            items.append(GetItem(member));
    }
    return items;
}

QByteArray Catalog::GetClassDefinition(const CatalogItem& item) const
{
    if (!mbAnimAssetsLoaded || item.msClassDef.isEmpty())
        return {};
    // Modules are known by their address, not their class, so each one's root element is read
    // until an id matches; the first in the list wins.
    for (const QString& address : maPreloadAnimatedUrls) {
        if (const QByteArray& svg = mAnimManifest->getXML(address); artClassOf(svg) == item.msClassDef)
            return svg;
    }
    return {};
}

std::unique_ptr<ItemInst> Catalog::CreateClip(ImageSize size, const CatalogId& id)
{
    const CatalogItem* item = GetItem(id);
    const QString address = item ? addressOf(*item, size) : QString();
    // An unknown item leaves the address empty as well, so item is not null where it is
    // dereferenced.
    return address.isEmpty() ? nullptr : GetImageFromCache(address, *item);
}

void Catalog::ReleaseClip(Node* node)
{
    auto* instance = dynamic_cast<ItemInst*>(node);
    // Only an instance of this catalogue that still stands in a scene is taken back. One already
    // detached into the pool has no parent, so releasing it again does not file it twice.
    if (!instance || instance->catalog() != this || !instance->parentNode())
        return;
    instance->Sleep();
    if (rules_.pooled)
        maCachedInst_Free[&instance->item()].emplace_back(static_cast<ItemInst*>(instance->detach().release()));
    else
        instance->dispose();
}

CatalogItem& Catalog::itemFor(int id)
{
    CatalogItem& item = maAllItems[CatalogId(id).text];
    if (id != 0)
        item.mnId = id;
    return item;
}

void Catalog::LoadAnimManifest()
{
    if (maPreloadAnimatedUrls.isEmpty())
        return;
    // A further description list builds a new manifest over all modules gathered so far. Until
    // that one completes, GetClassDefinition answers with nothing.
    mbAnimAssetsLoaded = false;
    mAnimManifest = std::make_unique<Library>(rules_.manifestName);
    connect(mAnimManifest.get(), &Library::loadComplete, this, [this] { mbAnimAssetsLoaded = true; });
    mAnimManifest->loadXMLS_sequential(maPreloadAnimatedUrls);
}

void Catalog::LoadNonAnimImages()
{
    if (!rules_.pooled)
        return;
    for (const auto& [id, item] : maAllItems) {
        // The pool is keyed by the item's address in the map, so the loop must refer to the items
        // and not copy them. Instances are put to sleep at once, as GetImageFromCache wakes what
        // it takes.
        if (!item.msPreloadedPicUrl.isEmpty())
            maCachedInst_Free[&item].emplace_back(new ItemInst(*this, item.msPreloadedPicUrl, item))->Sleep();
    }
}

std::unique_ptr<ItemInst> Catalog::GetImageFromCache(const QString& address, const CatalogItem& item)
{
    auto& asleep = maCachedInst_Free[&item];
    // Without pooling nothing is ever put in the list, so each request ends here with a new
    // instance.
    if (asleep.empty())
        return std::make_unique<ItemInst>(*this, address, item);
    std::unique_ptr<ItemInst> instance = std::move(asleep.back());
    asleep.pop_back();
    instance->Wake();
    return instance;
}

} // namespace holdem
