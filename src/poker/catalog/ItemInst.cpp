/*
 * Fills an item's display in steps, beginning in the constructor. CreateClip() retries until the
 * catalogue is ready, then shows the named drawing through ItemInstAnim or falls back to
 * LoadImage(), which ends in OnComplete_Image() or OnErrorHandler_Image(). Sleep() and Wake() may
 * come at any point, so asleep_ keeps the state for art that does not exist yet.
 */
#include "poker/catalog/ItemInst.h"

#include "platform/controls/Spinner.h"
#include "platform/scene/Art.h"
#include "poker/catalog/ArtModule.h"
#include "poker/catalog/Catalog.h"
#include "poker/catalog/ItemInstAnim.h"

namespace holdem {

ItemInst::ItemInst(Catalog& catalog, QString address, const CatalogItem& item)
    : msImageUrl(std::move(address)), catalog_(&catalog), item_(item)
{
    setObjectName(item.msName);
    mChildSpinner = add<Spinner>(u"LoadAnim_Circle1"_s, 48);
    mChildSpinner->setScale(0.5);
    mChildSpinner->setY(-20);
    CreateClip();
}

void ItemInst::Sleep()
{
    asleep_ = true;
    if (mChildAnim)
        mChildAnim->Sleep();
}

void ItemInst::Wake()
{
    asleep_ = false;
    setPos(0, 0);
    if (mChildAnim)
        mChildAnim->Wake();
}

// Art modules are waited for only when the item names a drawing: asked too early,
// GetClassDefinition() gives nothing and the item would settle for its picture.
bool ItemInst::IsPossibleToCreateNow() const
{
    return catalog_->HasLoadedAllInfo() && (item_.msClassDef.isEmpty() || catalog_->GetIsAnimAssetsLoaded());
}

void ItemInst::CreateClip()
{
    // item_ refers to a record inside the catalogue, so this test comes before anything reads it.
    if (!catalog_)
        return;
    if (!IsPossibleToCreateNow())
        return mDelayCreateTimer.startOnce(knDelayCreateTime, [this] { CreateClip(); });

    const QByteArray drawing = catalog_->GetClassDefinition(item_);
    if (drawing.isEmpty())
        return LoadImage();

    auto art = std::make_unique<Node>();
    art->add<Art>(u"clip"_s)->setSvg(drawing);
    mChildAnim = add<ItemInstAnim>(u"mChildAnim"_s, std::move(art));
    // The animation's constructor starts its cycle, which must not run if the instance was put to
    // sleep while waiting.
    if (asleep_)
        mChildAnim->Sleep();
    RemoveSpinner();
}

void ItemInst::LoadImage()
{
    loadItemArt(msImageUrl, this, [this](std::unique_ptr<Node> content) {
        if (content)
            OnComplete_Image(std::move(content));
        else
            OnErrorHandler_Image();
    });
}

void ItemInst::OnComplete_Image(std::unique_ptr<Node> content)
{
    content->setObjectName(u"mChildImage"_s);
    Node* image = addChild(std::move(content));
    const QRectF own = image->bounds();
    // Each axis has its own factor: 100x200 content shown at 50x50 is scaled by 0.5 and 0.25. A
    // default QSizeF is invalid and leaves the scale alone.
    if (const QSizeF size = catalog_ ? catalog_->rules().contentSize : QSizeF(); size.isValid())
        image->setScale(size.width() / own.width(), size.height() / own.height());

    // Art that reaches beyond the display's corner was drawn for the place where it is.
    const QRectF onDisplay = image->mapRectToScene(own);
    if (onDisplay.left() >= 0 && onDisplay.top() >= 0)
        image->setPos(-image->width() / 2, -0.85 * image->height());
    RemoveSpinner();
}

void ItemInst::OnErrorHandler_Image()
{
    // Tested before the count rises, so counts 0 to 5 each start another load and 6 gives up:
    // seven loads in all.
    if (mnLoadingAttempts > knMaxLoadingAttempts)
        return;
    ++mnLoadingAttempts;
    LoadImage();
}

void ItemInst::RemoveSpinner()
{
    std::exchange(mChildSpinner, nullptr)->dispose();
}

} // namespace holdem
