/*
 * Shows gifts in tabs of tiles and turns clicks into signals for buying or displaying them. In Buy
 * mode populate takes its ids as categories and makes a tab for each; otherwise they are items and
 * share one tab. A click on a tile goes through select, which marks the tiles and has
 * updateButtons work out the buttons' labels and activity from the mode, the selection and a guard
 * timer. onSend relies on that activity, since it reads the selection without testing it. The mode
 * and users must be set before tabs are filled, as the filling depends on both.
 */
#include "poker/popups/modules/shop/ShopPanel.h"

#include "platform/scene/Clip.h"
#include "platform/scene/Shape.h"
#include "poker/catalog/Catalog.h"
#include "poker/popups/modules/shop/ShopTab.h"
#include "poker/popups/modules/shop/ShopTile.h"
#include "toolkit/PokerButton.h"
#include "toolkit/SafeImageLoader.h"
#include "toolkit/Toggle.h"
#include "toolkit/format/MoneyText.h"

#include <algorithm>

namespace holdem {
namespace {

constexpr QRectF kFrame{0, 0, 420, 396};
constexpr double kTabsTop = 8;
constexpr QSizeF kButton{125, 36};
constexpr double kButtonGap = 10;
constexpr double kButtonsTop = 348;
constexpr QSizeF kLargestIcon{120, 170};

QString bold(const QString& text)
{
    return u"<b>%1</b>"_s.arg(escapeMarkup(text));
}

} // namespace

ShopPanel::ShopPanel(const Langs& langs, Face face) : face_(std::move(face))
{
    add<Panel>(u"frame"_s, kFrame, Panel::Kind::Floating)->setOutline(QPen(theme::kControlOutline, 1));
    tabContainer_ = add(u"tabs"_s);
    tabContainer_->setY(kTabsTop);
    addButtons(langs["l_cancel"]);

    // The feed is switched off, so its box is never shown.
    auto* feedBox = add<Toggle>(u"feedCheck"_s);
    feedBox->setPos(kFrame.width() - 28, 16);
    feedBox->setValue(true);
    feedBox->hide();
    connect(feedBox, &Node::clicked, this, &ShopPanel::feedCheck);

    target_ = add(u"target"_s);
    target_->setPos(kFrame.width() + 12, 0);
    target_->setVisible(face_.showsTarget);
    offTableNote_ =
        target_->add<Text>(u"OffTableChipsNote"_s, u"Paid with off-table chips"_s, theme::kLabel.centered());
    offTableNote_->hide();
}

// The table button exists only if the face has a label for it; elsewhere a null wtBtn means there
// is none. The row is centred in the frame: two buttons start at x = 80, three at 12.5.
void ShopPanel::addButtons(const QString& cancelLabel)
{
    const int count = face_.tableLabel.isEmpty() ? 2 : 3;
    double x = (kFrame.width() - count * kButton.width() - (count - 1) * kButtonGap) / 2;
    const auto addButton = [&](const QString& name, const QString& label, ButtonKind kind, auto action) {
        const PokerButton::Options options{.width = kButton.width(), .height = kButton.height(), .kind = kind};
        auto* button = add<PokerButton>(name, PokerButton::Size::Large, label, options);
        // The exchange yields this button's x and moves the variable on for the next one.
        button->setPos(std::exchange(x, x + kButton.width() + kButtonGap), kButtonsTop);
        connect(button, &Node::clicked, this, [button, action] {
            // Activity is checked at each click, and this is what keeps onSend from reading an
            // empty selection.
            if (button->bActive())
                action();
        });
        return button;
    };
    if (count == 3)
        wtBtn = addButton(u"wtBtn"_s, face_.tableLabel, ButtonKind::Plain, [this] { onSend(true); });
    buyBtn = addButton(u"buyBtn"_s, face_.sendLabel, ButtonKind::Gold, [this] { onSend(false); });
    addButton(u"cancelBtn"_s, cancelLabel, ButtonKind::Plain, [this] { onCancel(); });
}

void ShopPanel::populate(const QList<int>& ids, const Players& users, const QStringList& senders, Mode mode)
{
    // tabs_ is emptied before the old tabs are disposed, so currentTab cannot return one of them.
    for (ShopTab* tab : std::exchange(tabs_, {})) {
        tab->clear();
        tab->dispose();
    }
    // Set before filling: fillWithItems reads the mode, and isIdAllowed looks players up in the
    // users.
    mode_ = mode;
    users_ = users;
    nCurrentTab = 0;

    const QString onlyTitle = u"Items"_s;
    if (mode == Mode::Buy) {
        for (const int id : ids) {
            const CatalogCategory* category = catalog().GetCategory(id);
            // A lone category, or an id that the catalogue does not know, gets the plain title.
            // The unknown one still has its tab, but fillWithCategory leaves it without tiles.
            fillWithCategory(addTab(ids.size() == 1 || !category ? onlyTitle : category->msName, id));
        }
    } else {
        offTableNote_->hide();
        // The -1 stands for no category, as it does in GetCurrentTabCategoryId.
        fillWithItems(addTab(onlyTitle, -1), ids, senders);
    }
    showTab(0);
    select({});
}

void ShopPanel::populate_current_tab()
{
    // Only tabs in Buy mode are tied to a category that can be read again, so the other modes keep
    // their tiles.
    if (ShopTab* tab = currentTab(); tab && mode_ == Mode::Buy)
        fillWithCategory(*tab);
}

void ShopPanel::clear_all_tabs()
{
    for (ShopTab* tab : tabs_)
        tab->clear();
    select({});
}

// The index is taken before the tab is appended and so equals its position in tabs_. The reference
// is to the tab itself, not to the list's element, so it stays valid when the list grows.
ShopTab& ShopPanel::addTab(const QString& title, int category)
{
    const int index = static_cast<int>(tabs_.size());
    ShopTab& tab =
        *tabs_.emplace_back(tabContainer_->add<ShopTab>(u"tab%1"_s.arg(index), catalog(), index, title, category));
    connect(tab.tabTop, &Node::clicked, this, [this, index] { riseUp(index); });
    return tab;
}

void ShopPanel::fillWithCategory(ShopTab& tab)
{
    const CatalogCategory* category = catalog().GetCategory(tab.category);
    if (!category)
        return;
    // Lets the same tab be filled again without doubling its tiles. An unknown category returns
    // earlier and changes nothing.
    tab.clear();
    tab.setNotice(category->maItemsInCat.isEmpty() ? face_.emptyCategoryNotice : QString());
    for (const int id : category->maItemsInCat) {
        const CatalogItem& item = *catalog().GetItem(id);
        // In Buy mode a tile's ID is the item's catalogue id, which updateButtons and onSend look
        // up again.
        ShopTile& tile = tab.addTile(id, offerText(item), catalog().CreateClip(Catalog::knIMAGE_SIZE_60x60, id));
        // A greyed item is still shown, but gets no click handler and so cannot be selected.
        if (item.mbGreyOut) {
            tile.setOpacity(0.5);
            tile.disable();
        } else {
            makeSelectable(tile);
        }
    }
}

void ShopPanel::fillWithItems(ShopTab& tab, const QList<int>& ids, const QStringList& senders)
{
    // Depends on the ids given, not on the tiles that pass the filter below; it keeps Display None
    // active without a selection.
    bShowNone = !ids.isEmpty();
    tab.setNotice(ids.isEmpty() ? face_.noItemsNotice : QString());
    for (qsizetype given = 0; given < ids.size(); ++given) {
        const int id = ids[given];
        const CatalogItem* item = catalog().GetItem(id);
        if (!item || !isIdAllowed(id))
            continue;
        // The sender is found by the position in the given list, so skipped items do not shift the
        // names. Too short a list gives an empty name.
        const QString info =
            u"%1<br><font color='#009900'>%2</font>"_s.arg(bold(item->msName), bold(senders.value(given)));
        // Here the ID is the tile's position and not a catalogue id, so two gifts of the same item
        // can be selected apart. With ids 7, 9, 7 and 9 filtered out, the tiles get IDs 0 and 1
        // and the first and third sender.
        ShopTile& tile = tab.addTile(static_cast<int>(tab.tiles().size()), info,
                                     catalog().CreateClip(Catalog::knIMAGE_SIZE_40x40, id));
        tile.pic->moveBy(0, -face_.smallPictureRise);
        if (mode_ == Mode::Select)
            makeSelectable(tile);
        else
            tile.disable();
    }
}

QString ShopPanel::offerText(const CatalogItem& item) const
{
    const QString priced = bold(item.msName) + u"<br>"_s + shownNumber(item.mnPrice);
    if (item.mbGreyOut)
        return u"<font color='#CCCCCC'>%1</font>"_s.arg(priced);
    // With a table button the price goes on the tile; without one the name stands alone. A greyed
    // item shows its price either way.
    return wtBtn ? priced : bold(item.msName);
}

void ShopPanel::makeSelectable(ShopTile& tile)
{
    // A second click on the selected tile clears the selection. The ID is copied, so the handler
    // does not read the tile.
    connect(&tile, &Node::clicked, this,
            [this, id = tile.ID] { select(selected_ == id ? std::nullopt : std::optional(id)); });
}

void ShopPanel::riseUp(int index)
{
    emit dsgUpdate();
    // Runs while nCurrentTab still names the old tab, so the marks are cleared there. The index
    // changes next, because the signal after it must carry the new category.
    select({});
    nCurrentTab = index;
    emit refreshCategory(GetCurrentTabCategoryId());
    showTab(index);
    // The buttons need no update here, as without a selection they are inactive in Buy mode
    // anyway.
    if (mode_ == Mode::Buy)
        guard_.stop();
}

void ShopPanel::showTab(int index)
{
    for (int other = 0; other < std::ssize(tabs_); ++other)
        tabs_[static_cast<size_t>(other)]->setActive(other == index);
}

void ShopPanel::select(std::optional<int> id)
{
    selected_ = id;
    if (const ShopTab* tab = currentTab()) {
        // An empty optional equals no int, so select({}) unmarks every tile.
        for (ShopTile* tile : tab->tiles())
            tile->setSelected(tile->ID == id);
    }
    updateButtons();
}

void ShopPanel::updateButtons()
{
    const bool buying = mode_ == Mode::Buy;
    // In Buy mode the buttons also stay inactive while the guard from the last purchase runs.
    const bool canSend = selected_ && !(buying && guard_.isRunning());
    buyBtn->setVisible(mode_ != Mode::Display);
    buyBtn->changeText(buying ? face_.sendLabel : u"Display None"_s);
    // Outside Buy mode this button means Display None, which needs no selected tile, only a list
    // that was not empty.
    buyBtn->setActivity(canSend || (!buying && bShowNone));
    if (!wtBtn)
        return;

    QString label = buying ? face_.tableLabel : u"Display\nSelected"_s;
    // The table's price covers only the players who may get the item: a price of 50 and 4 such
    // players give 200. The lookup is limited to Buy mode because elsewhere selected_ is a tile's
    // position.
    if (buying && selected_)
        label += u"\n(%1)"_s.arg(shownNumber(catalog().GetItem(*selected_)->mnPrice * getAllowedPlayers(*selected_)));
    wtBtn->setVisible(mode_ != Mode::Display);
    wtBtn->changeText(label);
    wtBtn->setActivity(canSend);
}

// Reads selected_ unchecked: the table button is active only with a selection, and so are both
// buttons in Buy mode. Display None can come without one and does not read it.
void ShopPanel::onSend(bool forTable)
{
    if (mode_ != Mode::Buy) {
        if (forTable)
            emit displaySelected(*selected_);
        else
            emit displayNone();
        return;
    }
    // Started before the buttons are updated, so that they go inactive before the signal is sent
    // and a quick second click buys nothing. When the time is up they are worked out afresh.
    guard_.startOnce(face_.guardTime, [this] { updateButtons(); });
    updateButtons();
    emit buy({sQid, GetCurrentTabCategoryId(), *selected_, catalog().GetItem(*selected_)->msName, forTable});
}

void ShopPanel::onCancel()
{
    // Stopped first, because clear_all_tabs updates the buttons and they depend on the guard.
    if (mode_ == Mode::Buy)
        guard_.stop();
    clear_all_tabs();
    emit cancel();
}

void ShopPanel::setIcon(const QString& address)
{
    discard(icon_);
    offTableNote_->hide();
    if (address.isEmpty())
        return;
    icon_ = target_->add<SafeImageLoader>(u"icon"_s);
    // The icon is the connection's context, so the handler ends with it, and it holds its own
    // pointer instead of reading icon_, which a later call may change.
    connect(icon_, &SafeImageLoader::complete, icon_, [this, icon = icon_] {
        // A picture of 240 by 170 becomes 120 by 85, with the note centred below it at x = 60, y =
        // 89.
        const QSizeF size = QSizeF(icon->image().size()).scaled(kLargestIcon, Qt::KeepAspectRatio);
        icon->setSize(size);
        offTableNote_->setPos(size.width() / 2, size.height() + 4);
        offTableNote_->setVisible(mode_ == Mode::Buy);
    });
    icon_->load(address);
}

int ShopPanel::GetCurrentTabCategoryId() const
{
    return currentTab() ? currentTab()->category : -1;
}

// Items without the user filter are allowed for everyone. For a filtered one the target must be
// among the users and must not hide items; a viewer who is not found does not forbid it, but one
// who hides items does.
bool ShopPanel::isIdAllowed(int id) const
{
    const CatalogItem* item = catalog().GetItem(id);
    if (!item || !item->mbUserFilter)
        return true;
    const PokerUser* viewer = findUser(sViewerQid);
    const PokerUser* target = findUser(sQid);
    return !(viewer && hidesItems(*viewer)) && target && !hidesItems(*target);
}

// Counts the users, leaving out those who hide items if the item is greyed or filtered. Of 5 users
// with 2 hiding, a filtered item counts 3 and an ordinary one 5.
int ShopPanel::getAllowedPlayers(int id) const
{
    const CatalogItem* item = catalog().GetItem(id);
    const bool restricted = item && (item->mbGreyOut || item->mbUserFilter);
    return static_cast<int>(
        std::ranges::count_if(users_, [&](const auto& player) { return !restricted || !hidesItems(*player); }));
}

// Null until populate has made a tab, or when it was given no categories; callers test for it.
ShopTab* ShopPanel::currentTab() const
{
    return nCurrentTab < std::ssize(tabs_) ? tabs_[static_cast<size_t>(nCurrentTab)] : nullptr;
}

const PokerUser* ShopPanel::findUser(const QString& qid) const
{
    const auto found = std::ranges::find_if(users_, [&](const auto& player) { return player->qid == qid; });
    // The user still belongs to users_, so the pointer must not be kept beyond the next populate.
    return found == users_.end() ? nullptr : found->get();
}

} // namespace holdem
