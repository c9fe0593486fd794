/*
 * Pages through the player's gifts and previews one of them beside the portrait. setItems turns
 * the gifts into entries, and showPage builds tiles for one page of them and reloads the portrait,
 * whose arrival fills the slot. Clicking a tile records the choice and previews it; nothing is
 * reported until Save raises the event. Gift pictures are borrowed from GiftLibrary, so they have
 * to be moved out of a tile before it is disposed of, and go back through releaseGifts or when the
 * slot changes.
 */
#include "poker/popups/modules/profile/ItemsView.h"

#include "platform/controls/Button.h"
#include "platform/scene/Art.h"
#include "poker/catalog/GiftLibrary.h"
#include "poker/popups/modules/profile/ProfileLook.h"
#include "poker/popups/modules/profile/ProfilePanelGiftItem.h"
#include "toolkit/PokerButton.h"
#include "toolkit/SafeImageLoader.h"

namespace holdem {
namespace {

constexpr int kColumns = 5;
constexpr int kPerPage = 15;
constexpr QPointF kPortrait{470, 30};
constexpr double kSideLeft = 450;
constexpr double kSideWidth = 134;

// May return null, which the callers take as a gift without a picture.
std::unique_ptr<Node> borrowGift(int giftID)
{
    return GiftLibrary::GetInst().CreateGiftClip(Catalog::knIMAGE_SIZE_40x40, giftID);
}

void handBack(const std::vector<Node*>& gifts)
{
    for (Node* gift : gifts)
        GiftLibrary::GetInst().ReleaseGiftClip(gift);
}

} // namespace

ItemsView::ItemsView()
    : pagedAway_(add(u"pagedAway"_s)), itemsArea_(add(u"itemsArea"_s)), portraits_(add(u"portraits"_s)),
      slot_(add(u"slot"_s)), emptyChickletButton_(add<Art>(u"emptyChickletButton"_s, u"ProfilePanel/emptySlot"_s))
{
    // Parks borrowed pictures out of sight while no tile holds them.
    pagedAway_->hide();
    itemsArea_->setPos(8, -4);
    emptyChickletButton_->setPos(kPortrait + QPointF(0, 52));

    constexpr QRectF kShopBox(kSideLeft, 162, kSideWidth, 34);
    auto* casinoShopText = add<Text>(u"casinoShopText"_s, QString(), profile::kNote.centered(), kShopBox);
    casinoShopText->setMarkup(u"Find more gifts in the<br><font color='#17704E'><b><u>Casino Shop</u></b></font>"_s);
    casinoShopText->setHitArea({{}, kShopBox.size()});
    // The cast gives the three list elements one common type, which the braced list needs.
    for (Node* link : {slot_, emptyChickletButton_, static_cast<Node*>(casinoShopText)}) {
        link->setHandCursor(true);
        raiseOnClick(link, {ProfileEvent::Type::CASINO_SHOP_CLICK});
    }
    addPaging();
    addAnswers();
}

void ItemsView::addPaging()
{
    constexpr QRectF kRow(kSideLeft, 214, kSideWidth, 26);
    constexpr double kArrowWidth = 30;
    const auto addArrow = [&](const QString& name, const QString& icon, double x, int step) {
        auto* arrow = add<Button>(name, QString(), QRectF(x, kRow.top(), kArrowWidth, kRow.height()));
        arrow->setIcon(icon);
        // page_ is read at the click, not when the arrow is made. showPage keeps it in range by
        // disabling the arrow at either end.
        connect(arrow, &Node::clicked, this, [this, step] { showPage(page_ + step); });
        return arrow;
    };
    buttonLeft_ = addArrow(u"buttonLeft"_s, u"common/chevronLeft"_s, kRow.left(), -1);
    buttonRight_ = addArrow(u"buttonRight"_s, u"common/chevronRight"_s, kRow.right() - kArrowWidth, 1);
    paginationLabel_ = add<Text>(u"paginationLabel"_s, QString(), profile::kInk.centered(),
                                 kRow.adjusted(kArrowWidth, 0, -kArrowWidth, 0));
}

void ItemsView::addAnswers()
{
    const auto addAnswer = [this](const QString& name, const QString& label, double y, ButtonKind kind) {
        auto* button = add<PokerButton>(name, PokerButton::Size::Large, label,
                                        PokerButton::Options{.width = kSideWidth, .height = 38, .kind = kind});
        button->setPos(kSideLeft, y);
        return button;
    };
    connect(addAnswer(u"buttonSave"_s, u"Save Changes"_s, 256, ButtonKind::Gold), &Node::clicked, this, [this] {
        // An empty optional means that nothing has been chosen yet, and then no event is raised.
        // Choosing "Display None" is a real choice and sends kNoGift, -1.
        if (selectedGiftID_)
            raise({.type = ProfileEvent::Type::ITEM_SELECTED, .itemSelectedGiftId = *selectedGiftID_});
    });
    raiseOnClick(addAnswer(u"buttonCancel"_s, u"Cancel"_s, 300, ButtonKind::Plain),
                 {ProfileEvent::Type::ITEM_CANCELED});
}

void ItemsView::setItems(const QList<HeldGift>& gifts, const QString& pic, int shownGiftID)
{
    entries_.clear();
    for (const HeldGift& held : gifts) {
        if (const GiftItem* gift = GiftLibrary::GetInst().GetGift(held.giftId)) {
            // Names are escaped because the text is markup. Both go into one arg call, so a "%2"
            // inside a gift's name is not taken for a placeholder.
            entries_.append({gift->mnId, u"<b>%1<br /><font color='#10AB05'>%2</font></b>"_s.arg(
                                             escapeMarkup(gift->msName), escapeMarkup(held.name))});
        }
    }
    // Takes a place of its own, so 14 gifts fill the first page and a fifteenth opens a second.
    // Without gifts there is nothing to turn off, and the list stays empty.
    if (!entries_.isEmpty())
        entries_.prepend({kNoGift, u"<b>Display<br />None</b>"_s});

    pic_ = pic;
    shownGiftID_ = shownGiftID;
    // A plain pointer, so it is cleared before the portrait it refers to is disposed of. The slot
    // stays empty until the new portrait arrives.
    portrait_ = nullptr;
    portraits_->disposeChildren();
    showInSlot(kNoGift);
    showPage(1);
}

void ItemsView::releaseGifts()
{
    // The pool is emptied in the same step, so a later clearTiles cannot touch pictures that have
    // gone back.
    handBack(std::exchange(pool_, {}));
    showInSlot(kNoGift);
    portrait_ = nullptr;
    portraits_->disposeChildren(); // One that is still on its way would fill the slot again.
}

void ItemsView::showPage(int page)
{
    page_ = page;
    clearTiles();
    for (int place = 0; const Entry& entry : entries_.mid((qsizetype{page} - 1) * kPerPage, kPerPage))
        addTile(entry, place++);

    // Rounds up: 16 entries give (16 + 14) / 15 = 2 pages. An empty list still counts as one page,
    // so the label reads "1 of 1".
    const qsizetype pages = std::max<qsizetype>(1, (entries_.size() + kPerPage - 1) / kPerPage);
    buttonLeft_->setEnabled(page > 1);
    buttonRight_->setEnabled(page < pages);
    paginationLabel_->setText(u"%1 of %2"_s.arg(page).arg(pages));
    loadPortrait();
}

void ItemsView::clearTiles()
{
    // Has to come before the tiles are disposed of, or the borrowed pictures would go with them.
    // They stay in the pool until releaseGifts.
    for (Node* gift : pool_)
        pagedAway_->insertChild(gift);
    itemsArea_->disposeChildren();
}

void ItemsView::addTile(const Entry& entry, int place)
{
    auto* tile = itemsArea_->add<ProfilePanelGiftItem>(u"tile%1"_s.arg(place), ProfilePanelGiftItem::Display{});
    // Fills row by row: place 7 is row 1, column 2, at x = 2 * 73 + 40 = 186 and y = 121 + 65 =
    // 186.
    const auto [row, column] = std::div(place, kColumns);
    tile->setPos(column * 73 + 40, row * 121 + 65);
    tile->info()->setMarkup(entry.markup);
    if (entry.giftID == kNoGift) {
        tile->info()->moveBy(0, -45);
        tile->add<Art>(u"DisplayNoneItem"_s, u"ProfilePanel/DisplayNoneItem"_s)->setPos(-20, -10);
    } else if (std::unique_ptr<Node> gift = borrowGift(entry.giftID)) {
        pool_.push_back(tile->setImage(std::move(gift)));
    }
    // Marks the earlier choice again after paging. An empty optional equals no id, not even
    // kNoGift.
    if (selectedGiftID_ == entry.giftID) {
        selectedTile_ = tile;
        tile->setSelected(true);
    }
    connect(tile, &Node::clicked, this, [this, tile, giftID = entry.giftID] { select(tile, giftID); });
}

void ItemsView::select(ProfilePanelGiftItem* tile, int giftID)
{
    // The pointer becomes null once its tile is destroyed, so a choice made on another page needs
    // no unmarking. Unmarking comes first, so that clicking the chosen tile again leaves it
    // marked.
    if (selectedTile_)
        selectedTile_->setSelected(false);
    tile->setSelected(true);
    selectedTile_ = tile;
    selectedGiftID_ = giftID;
    showInSlot(giftID);
}

void ItemsView::loadPortrait()
{
    SafeImageLoader* portrait = profile::addPortrait(*portraits_, pic_, kPortrait);
    connect(portrait, &SafeImageLoader::complete, this, [this, portrait] {
        // The earlier portrait stays until its successor has arrived, so paging leaves no gap.
        if (Node* earlier = std::exchange(portrait_, portrait))
            earlier->dispose();
        showInSlot(shownGiftID_);
    });
}

void ItemsView::showInSlot(int giftID)
{
    // Works on a copy of the child list, so releasing pictures cannot disturb the loop.
    handBack(std::vector(slot_->childNodes()));
    emptyChickletButton_->setVisible(giftID == kNoGift);
    if (giftID == kNoGift)
        return;
    // Sets the gift below the portrait's middle: a height of 100 gives y = 30 + 50 + 20 = 100, and
    // no portrait gives 50.
    const double height = portrait_ ? portrait_->height() : 0;
    slot_->setPos(kPortrait + QPointF(0, height / 2 + 20));
    if (std::unique_ptr<Node> gift = borrowGift(giftID))
        slot_->addChild(std::move(gift));
}

} // namespace holdem
