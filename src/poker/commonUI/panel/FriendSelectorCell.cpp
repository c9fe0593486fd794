/*
 * Draws one friend entry into a reusable row. drawLayout copies over the fields that the entry
 * has, looks its play status up in a fixed table, and lets wear and showActions apply the lamp,
 * status line, opacities and buttons found there. The picture loads on its own and is sized and
 * centred once it is complete. Clicks on the buttons are sent out with the entry that the cell
 * holds at that moment.
 */
#include "poker/commonUI/panel/FriendSelectorCell.h"

#include "poker/commonUI/asset/FriendArt.h"
#include "toolkit/SafeImageLoader.h"
#include "toolkit/draw/Box.h"
#include "toolkit/text/TextBox.h"

#include <cmath>

namespace holdem {
namespace {

constexpr double kPictureSide = 54;
// A full picture of 54 by 54 spans x 11 to 65 and y 2 to 56, which fits the cell's height of 59
// and ends just before the text at x 66.
constexpr QPointF kPictureCentre{38, 29};
// From x 66 the text ends at 169, short of the buttons placed at 185.
constexpr double kTextWidth = 103;

enum class Actions { None, Join, Invite, JoinAndInvite, Cards, Notify, InviteToGame };
// Where the status line comes from: the look's own text, the entry's table stakes, or the status
// itself as drawLayout has written it.
enum class Line { Fixed, Stakes, StatusWord };

} // namespace

/// How a play status is drawn. An absent opacity stays as it is.
struct FriendSelectorCell::Look {
    bool online;
    Actions actions;
    Line line;
    QString fixedLine;
    std::optional<double> lineAlpha;
    std::optional<double> pictureAlpha;
    std::optional<double> textAlpha;
};

// Gives null for a status that is not in the table. The table is built once and never changed, so
// the pointer stays valid.
const FriendSelectorCell::Look* FriendSelectorCell::lookOf(const QString& status)
{
    using namespace PlayStatus;
    static const QHash<QString, Look> kLooks{
        {kJoin, {true, Actions::Join, Line::Stakes, {}, 0.7, 1, 1}},
        {kLiveInvite, {true, Actions::JoinAndInvite, Line::Stakes, {}, 0.7, 1, 1}},
        {kTable, {true, Actions::Cards, Line::Fixed, u"At This Table"_s, {}, 0.5, 0.5}},
        {u"shootout"_s, {true, Actions::None, Line::Fixed, u"Shootout"_s, 0.7, 0.5, 0.5}},
        {u"showdown"_s, {true, Actions::None, Line::Fixed, u"Showdown"_s, 0.7, 0.5, 0.5}},
        {kLobby, {true, Actions::None, Line::Fixed, u"Lobby"_s, 0.7, 0.5, 0.5}},
        {kLobbyInvite, {true, Actions::Invite, Line::Fixed, u"Lobby"_s, 0.7, 0.5, 0.5}},
        {kOtherInvite, {true, Actions::Invite, Line::Stakes, {}, 0.7, 0.5, 0.5}},
        {u"notify"_s, {false, Actions::Notify, Line::StatusWord, {}, {}, {}, {}}},
        {u"invite"_s, {false, Actions::InviteToGame, Line::StatusWord, {}, {}, {}, 0.5}},
        {u"offline"_s, {false, Actions::None, Line::Fixed, {}, {}, {}, 0.5}},
    };
    // Lower-cased to match the keys, so "Shootout" finds "shootout". A key added with a capital
    // letter would never be found.
    const auto found = kLooks.constFind(status.toLower());
    return found == kLooks.cend() ? nullptr : &*found;
}

FriendSelectorCell::FriendSelectorCell()
{
    const QBrush ground = linearFill({{Qt::white, 0}, {rgb(0xCCCCCC), 248}, {rgb(0x666666), 248}});
    add<Box>(u"FriendSelectorCellBg"_s, kSize.width(), kSize.height(), ground, false)->setPointerEnabled(false);

    lamp_ = add<PlayerStatus>(u"lamp"_s);
    lamp_->setPos(3, 26);

    textBlock_ = add(u"textBlock"_s);
    textBlock_->setPos(66, 31);
    name_ = textBlock_->add<TextBox>(u"name"_s, QString(), 12, theme::kInk, Align::Left, kTextWidth, false);
    status_ = textBlock_->add<TextBox>(u"status"_s, QString(), 10, theme::kInk, Align::Left, kTextWidth, false);
    status_->setY(12);

    cta_ = add<PlayerCTA>(u"cta"_s);
    cta_->setPos(185, 28);
    // The entry is read at the click and not at the connection, so a reused cell reports the
    // friend it shows now.
    connect(cta_->ctaJoin, &Node::clicked, this, [this] { emit joinUser(entry_); });
    // The button turns to its invited state right after the signal, without waiting for any
    // answer.
    connect(cta_->invite, &Node::clicked, this, [this] {
        emit inviteUser(entry_);
        cta_->setInvited(true);
    });

    picture_ = add<SafeImageLoader>(u"picture"_s);
    picture_->setPointerEnabled(false);
    connect(picture_, &SafeImageLoader::complete, this, &FriendSelectorCell::fitPicture);
}

// `entry` must not be null. It is stored first because wear reads the stakes from `entry_`.
void FriendSelectorCell::drawLayout(const FriendEntryPtr& entry)
{
    entry_ = entry;
    if (entry->label)
        name_->updateText(*entry->label);
    // An unchanged address is not loaded again, so redrawing the same friend does not fetch the
    // picture anew.
    if (entry->source && entry->source != source_) {
        source_ = entry->source;
        picture_->load(*source_);
    }
    if (entry->invited)
        cta_->setInvited(*entry->invited);
    if (entry->playStatus) {
        textBlock_->setY(27);
        // Written before the look is applied, so the plain status remains for an unknown status,
        // for a look that wants the status word, and for one that wants stakes when the entry has
        // none.
        status_->updateText(*entry->playStatus);
        if (const Look* look = lookOf(*entry->playStatus))
            wear(*look);
    }
}

void FriendSelectorCell::wear(const Look& look)
{
    lamp_->setOnline(look.online);
    if (look.line == Line::Fixed)
        status_->updateText(look.fixedLine);
    else if (look.line == Line::Stakes && entry_->tableStakes)
        status_->updateText(*entry_->tableStakes);

    status_->setOpacity(look.lineAlpha.value_or(status_->opacity()));
    // A status without an opacity keeps the last one: after kTable has set the picture to 0.5,
    // "notify" leaves it there and kJoin brings it back to 1.
    picture_->setOpacity(look.pictureAlpha.value_or(picture_->opacity()));
    textBlock_->setOpacity(look.textAlpha.value_or(textBlock_->opacity()));
    showActions(look);
}

// Sets each button both ways, shown or hidden, since a reused cell may still show those of its
// last status. Together, join sits at 1 and invite above it at -21; alone, either one sits at -11.
void FriendSelectorCell::showActions(const Look& look)
{
    const bool both = look.actions == Actions::JoinAndInvite;
    cta_->ctaJoin->setVisible(both || look.actions == Actions::Join);
    cta_->ctaJoin->setY(both ? 1 : -11);
    cta_->ctaLiveInvite->setVisible(both || look.actions == Actions::Invite);
    cta_->ctaLiveInvite->setY(both ? -21 : -11);
    cta_->ctaCards->setVisible(look.actions == Actions::Cards);
    cta_->ctaNotify->setVisible(look.actions == Actions::Notify);
    cta_->ctaInvite->setVisible(look.actions == Actions::InviteToGame);
    cta_->setPointerEnabled(look.actions != Actions::Cards);
}

void FriendSelectorCell::fitPicture()
{
    QSizeF size = picture_->image().size();
    // Only shrinks, keeping the proportions: 108 by 81 becomes 54 by 40.5, while 40 by 30 stays as
    // it is.
    if (size.width() > kPictureSide || size.height() > kPictureSide)
        size.scale(kPictureSide, kPictureSide, Qt::KeepAspectRatio);
    picture_->setSize(size);
    // Rounding the halves down keeps the corner on whole coordinates: 54 by 40.5 is placed at (11,
    // 9).
    picture_->setPos(kPictureCentre - QPointF(std::floor(size.width() / 2), std::floor(size.height() / 2)));
}

} // namespace holdem
