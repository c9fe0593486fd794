/*
 * Turns achievement records into groups by level and shows one group at a time as a scrolling grid
 * under a row of trophy tabs. setAchievements sorts the groups, rebuilds the tabs with their
 * counts and sizes the scroll content, then opens a tab; showAchievementTab replaces just the
 * cells. The tooltip is a child of this view's parent, so the view has to remove it itself
 * whenever the cells go or its shown state changes.
 */
#include "poker/popups/modules/profile/AchievementsView.h"

#include "platform/controls/ScrollPane.h"
#include "platform/scene/Art.h"
#include "platform/scene/Clip.h"
#include "platform/scene/Shape.h"
#include "poker/popups/modules/profile/ProfileLook.h"
#include "toolkit/SafeImageLoader.h"
#include "toolkit/Tooltip.h"

#include <algorithm>

namespace holdem {
namespace {

struct Trophy {
    const char* name;
    QColor color;
};

// Indexed by trophy type less 1. The first three match the achievement levels; the last has no
// group behind it.
constexpr std::array<Trophy, 4> kTrophies{
    {{"Bronze", rgb(0xD08A52)}, {"Silver", rgb(0xCBD3DA)}, {"Gold", theme::kGold}, {"Platinum", rgb(0x9FE3E8)}}};

constexpr QRectF kTab{0, 0, 144, 32};
constexpr QRectF kPane{22, 56, 572, 302};
constexpr int kColumns = 5;
constexpr QRectF kCell{0, 0, 100, 130};
// Five columns of 112 take 560 of the pane's 572.
constexpr QSizeF kCellPitch{112, 150};

} // namespace

AchievementsView::AchievementsView()
    : trophyRow_(add(u"trophyRow"_s)), achievementsScrollPane_(add<ScrollPane>(u"achievementsScrollPane"_s, kPane)),
      comingSoonText_(add<Text>(u"comingSoonText"_s, u"More achievements are coming soon."_s,
                                profile::kNote.sized(18).centered(), QRectF(0, 170, profile::kSheet.width(), 40)))
{
    achievementsScrollPane_->scrollBar().setSurface(Surface::Paper);
    comingSoonText_->hide();
    connect(this, &Node::shownChanged, this, &AchievementsView::hideTooltip);
}

AchievementsView::Achievement AchievementsView::achievementOf(const Value& record, const QString& rootURL)
{
    Achievement achievement{.name = record["name"].toText(),
                            .playerText = record["player_text"].toText(),
                            .unlockLevel = record["unlock_level"].toNumber(),
                            .locked = record["locked"].toNumber() == 1,
                            .earned = record["earned"].toNumber() == 1};
    // A locked achievement above level 1 gets a shared picture for its level: level 5 gives
    // img/level5_locked.png under the root, at full strength. All others use their own picture,
    // faded until earned, and that includes one that is locked at level 1.
    if (achievement.locked && achievement.unlockLevel > 1) {
        achievement.picture = rootURL + u"img/level%1_locked.png"_s.arg(numberText(achievement.unlockLevel));
    } else {
        achievement.picture = record["profile_url"].toText();
        achievement.faded = !achievement.earned;
    }
    return achievement;
}

void AchievementsView::setAchievements(const Value& records, const QString& rootURL)
{
    groups_ = {};
    for (const Value& record : records.elements()) {
        // Levels count from 1 and groups from 0. A level without a group yields no index, and the
        // record is dropped.
        if (const std::optional<int> level = toIndex(record["ach_level"].toNumber() - 1, kLevels))
            groups_.at(*level).push_back(achievementOf(record, rootURL));
    }
    size_t mostRows = 0;
    for (std::vector<Achievement>& group : groups_) {
        std::ranges::stable_sort(group, [](const Achievement& left, const Achievement& right) {
            // Unlocked ones come before locked ones, and within each part the lower unlock level
            // comes first. The stable sort keeps equal ones in the order of the records.
            return left.locked != right.locked ? right.locked : numberLess(left.unlockLevel, right.unlockLevel);
        });
        // Rounds up to whole rows: 11 achievements give (11 + 4) / 5 = 3.
        mostRows = std::max(mostRows, (group.size() + kColumns - 1) / kColumns);
    }

    trophyRow_->disposeChildren();
    for (int trophyType = 1; trophyType <= std::ssize(kTrophies); ++trophyType)
        addTrophyTab(trophyType);

    Node& content = achievementsScrollPane_->content();
    content.disposeChildren();
    // A strip one unit wide gives the content the height of the largest group, 450 for three rows.
    // The pane is refreshed here and not on a tab change, so the scroll range is the same for all
    // tabs.
    content.add<Shape>(u"extent"_s, QRectF(0, 0, 1, static_cast<double>(mostRows) * kCellPitch.height()));
    cells_ = content.add(u"cells"_s);
    achievementsScrollPane_->refresh();
    showAchievementTab(2);
}

QString AchievementsView::labelOf(int trophyType) const
{
    QString name = QString::fromUtf8(kTrophies.at(trophyType - 1).name);
    // There is no group to count for the fourth trophy, so its label is the bare name. The others
    // read like Gold (2/7), earned out of all.
    if (trophyType > kLevels)
        return name;
    const std::vector<Achievement>& group = groups_.at(trophyType - 1);
    return name + u" (%1/%2)"_s.arg(std::ranges::count(group, true, &Achievement::earned)).arg(group.size());
}

void AchievementsView::addTrophyTab(int trophyType)
{
    auto* tab = trophyRow_->add<Clip>(u"trophyTab%1"_s.arg(trophyType));
    const auto addLook = [&](const QColor& fill, const QColor& ink, const QColor& metal) {
        auto* look = tab->addFrame<Shape>({}, kTab, fill, theme::kControlRadius);
        auto* trophy = look->add<Art>(u"trophy"_s, u"ProfilePanel/trophy"_s);
        trophy->setPos(20, kTab.center().y());
        trophy->setColor(metal);
        look->add<Text>(u"label"_s, labelOf(trophyType), theme::kStrong.colored(ink), kTab.adjusted(36, 0, -4, 0),
                        Text::Overflow::Shrink);
    };
    // The order matters: frame 1 is the selected look and frame 2 the resting one, as
    // showAchievementTab expects.
    addLook(theme::kControl, rgb(0xFFFFFF), kTrophies.at(trophyType - 1).color);
    addLook(rgb(0xE0DCD0), theme::kInk, theme::kMuted);
    tab->setPos((kTab.width() + 2) * (trophyType - 1) + 8, 15);
    tab->setHandCursor(true);
    connect(tab, &Node::clicked, this, [this, trophyType] { showAchievementTab(trophyType); });
    trophyTabs_.at(trophyType - 1) = tab;
}

void AchievementsView::showAchievementTab(int trophyType)
{
    // Until setAchievements has run there are no cells, and the tab pointers are still null, so
    // the loop below must not be reached.
    if (!cells_)
        return;
    for (int each = 1; Clip * tab : trophyTabs_)
        tab->gotoFrame(each++ == trophyType ? 1 : 2);

    // The cell under the pointer is about to be disposed, so its tooltip goes first and does not
    // wait for the pointer to leave.
    hideTooltip();
    cells_->disposeChildren();
    // Trophy type 4 gives index 3, which is out of range: no cells are added and the message below
    // appears instead.
    if (const std::optional<int> level = toIndex(trophyType - 1, kLevels)) {
        for (int place = 0; const Achievement& achievement : groups_.at(*level))
            addCell(achievement, place++);
    }
    achievementsScrollPane_->setScrollPosition(0);
    comingSoonText_->setVisible(trophyType == kLevels + 1);
}

void AchievementsView::addCell(const Achievement& achievement, int place)
{
    Node* cell = cells_->add(u"cell%1"_s.arg(place));
    // Place 7 is row 1, column 2, which puts the cell at x 224 and y 160.
    const auto [row, column] = std::div(place, kColumns);
    cell->setPos(column * kCellPitch.width(), row * kCellPitch.height() + 10);
    cell->setHitArea(kCell);

    constexpr QRectF kPicture(5, 0, 90, 90);
    cell->add<Shape>(u"plate"_s, kPicture, theme::kPaperStripe, theme::kControlRadius);
    SafeImageLoader* picture = profile::addPicture(*cell, u"picture"_s, achievement.picture);
    picture->setPos(kPicture.topLeft());
    picture->fitTo(kPicture.size(), theme::kControlRadius);
    picture->setOpacity(achievement.faded ? 0.25 : 1);
    cell->add<Text>(u"label"_s, achievement.name, profile::kInk.weighted(QFont::DemiBold).centered(),
                    kCell.adjusted(0, 96, 0, 0), Text::Overflow::Wrap);

    // The achievement is captured by value, so the tooltip does not depend on groups_, which
    // setAchievements replaces.
    connect(cell, &Node::pointerEntered, this, [this, achievement, cell] { showTooltip(achievement, cell->pos()); });
    connect(cell, &Node::pointerLeft, this, &AchievementsView::hideTooltip);
}

void AchievementsView::showTooltip(const Achievement& achievement, QPointF cell)
{
    hideTooltip();
    tooltip_ = parentNode()->add<Tooltip>(u"achievementToolTip"_s, profile::tooltipWidthFor(achievement.playerText),
                                          escapeMarkup(achievement.playerText), escapeMarkup(achievement.name));

    // The lower bound wins when a large tooltip makes the upper bound smaller than it, a case that
    // std::clamp does not allow.
    const auto kept = [](double wanted, double least, double most) {
        return wanted < least ? least : std::min(wanted, most);
    };
    // The position is in the parent's coordinates, hence this view's own offset and the pane's.
    // The scroll position is taken off because the cell's y counts from the top of the content.
    const QPointF wanted =
        pos() + kPane.topLeft() + QPointF(cell.x(), 1.2 * cell.y() - achievementsScrollPane_->scrollPosition());
    tooltip_->setPos(kept(wanted.x(), 40, kPane.width() - tooltip_->width()),
                     kept(wanted.y(), y() + 60, kPane.bottom() + 80 - tooltip_->height()));
}

void AchievementsView::hideTooltip()
{
    // The pointer is emptied before the node is disposed, and a call without a tooltip does
    // nothing. As a QPointer it also turns null when the tooltip is destroyed along with its
    // parent.
    if (Node* shown = std::exchange(tooltip_, nullptr))
        shown->dispose();
}

} // namespace holdem
