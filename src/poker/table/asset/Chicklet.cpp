/*
 * Builds one seat of the table and the panel that tells what a seat has won. A seat makes its
 * nodes once in the constructor; after that, setState() chooses between the sit art, the player
 * node and nothing, and clears whatever belonged to the last player. setPlayerInfo() goes through
 * setState() first and then fills in name, chips, badge and picture. Presses and badge clicks
 * leave as signals, and the seat changes nothing by itself in answer to them.
 */
#include "poker/table/asset/Chicklet.h"

#include "platform/scene/Art.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Text.h"
#include "platform/scene/Tween.h"
#include "toolkit/SafeImageLoader.h"
#include "toolkit/format/MoneyText.h"
#include "toolkit/format/StringUtility.h"

#include <cmath>

namespace holdem {
namespace {

// The three areas meet without a gap: the name line ends at -58 + 19 = -39, where the picture
// starts, and the chips line starts at 39, where the picture ends.
constexpr QRectF kPicture{-39, -39, 78, 78};
constexpr QRectF kNameLine{-38, -58, 76, 19};
constexpr QRectF kChipsLine{-38, 39, 76, 19};
constexpr TextStyle kNameStyle = theme::kStrong.sized(12).centered();

// Keeps the first word only. Up to 10 characters stay whole; a longer word becomes 8 characters
// and three dots, so "Christopher" with its 11 letters shows as "Christop...".
QString shortName(const QString& name)
{
    const QString first = name.section(u' ', 0, 0);
    return first.size() > 10 ? first.left(8) + u"..."_s : first;
}

} // namespace

Chicklet::Chicklet() : playerSit_(add<Art>(u"playerSit"_s, u"tableView/sit"_s)), player_(add(u"player"_s))
{
    playerSit_->add<Text>({}, u"Sit"_s, kNameStyle)->setY(1);

    player_->add<Shape>(u"playerBG"_s, kRect, rgb(0x101823), theme::kControlRadius, QPen(theme::kOutline))
        ->setShadow(Shadow{.alpha = 0.5, .blur = 8, .distance = 2});
    playerImg_ = player_->add(u"playerImg"_s);
    playerImg_->setPos(kPicture.topLeft());
    nameTF_ = player_->add<Text>(u"nameTF"_s, QString(), kNameStyle, kNameLine, Text::Overflow::Shrink);
    popupTF_ = player_->add<Text>(u"popupTF"_s, QString(), kNameStyle.colored(theme::kGold), kNameLine,
                                  Text::Overflow::Shrink);
    chipsTF_ = player_->add<Text>(u"chipsTF"_s, QString(), theme::kAmount.sized(12).centered(), kChipsLine,
                                  Text::Overflow::Shrink);
    player_->setCached(true);

    hitter_ = add<Shape>(u"hitter"_s, kRect);
    // Passed on in every state, also for a blank or seated one, so the receiver has to tell the
    // states apart.
    connect(hitter_, &Node::pressed, this, &Chicklet::seatPressed);
    // Runs whatever the state, so the hidden sit art follows the pointer too and has the right
    // size when it appears.
    const auto growSit = [this](double scale) {
        tween(playerSit_, {.scale = scale}, {.time = 0.12, .ease = Ease::OutSine});
    };
    connect(hitter_, &Node::pointerEntered, this, [growSit] { growSit(1.1); });
    connect(hitter_, &Node::pointerLeft, this, [growSit] { growSit(1); });

    const QRectF badge(0, 0, 24, 13);
    vipBadge_ = add<Shape>(u"vipBadge"_s, badge, verticalGradient(theme::kGoldTop, theme::kGoldBottom), 4);
    vipBadge_->add<Text>({}, u"VIP"_s, kNameStyle.sized(9).weighted(QFont::ExtraBold).colored(theme::kOnGold), badge);
    // The right edge lands at 13 + 24 = 37, which leaves 2 units to the picture's top and right
    // edges.
    vipBadge_->setPos(13, -37);
    vipBadge_->setHandCursor(true);
    connect(vipBadge_, &Node::clicked, this, &Chicklet::vipBadgeClicked);

    // Has to come last, because it touches nearly all of the nodes made above.
    setState(State::Blank);
}

// Clears the badge, the action word and the picture even when the state stays the same. The name
// and chips texts are kept, hidden with their node, until setPlayerInfo() overwrites them.
void Chicklet::setState(State state)
{
    // Stored first, since isSeated() below reads it.
    state_ = state;
    playerSit_->setVisible(state == State::Free);
    player_->setVisible(isSeated());
    hitter_->setHandCursor(state != State::Blank);
    vipBadge_->hide();
    showAction({});
    playerImg_->disposeChildren(); // with a picture that is still on its way
}

void Chicklet::setPlayerInfo(const PokerUser& player)
{
    // Must precede the rest: it would wipe a badge or picture set earlier, and setVip() shows the
    // badge only on a seated player.
    setState(State::Seated);
    nameTF_->setText(shortName(player.sUserName));
    updateChips(player.nChips);
    setVip(player.bIsVip);
    if (!player.sPicURL.isEmpty())
        loadPicture(player.sPicURL);
}

// Shrinks a picture that is too large and never enlarges a small one. One of 156 by 100 becomes 78
// by 50 and is placed at (0, 14).
void Chicklet::loadPicture(const QString& address)
{
    auto* picture = playerImg_->add<SafeImageLoader>(u"picture"_s, u"images/avatar_default.jpg"_s);
    // Connected before load() is called, so that a picture that completes at once is sized as
    // well.
    connect(picture, &SafeImageLoader::complete, this, [picture] {
        QSizeF size = picture->image().size();
        if (size.width() > kPicture.width() || size.height() > kPicture.height())
            size.scale(kPicture.size(), Qt::KeepAspectRatio);
        picture->setSize(size);
        picture->setCornerRadius(5);
        // Rounding the half size down keeps the position on whole units.
        picture->setPos(kPicture.width() / 2 - std::floor(size.width() / 2),
                        kPicture.height() / 2 - std::floor(size.height() / 2));
    });
    picture->load(address);
}

void Chicklet::updateChips(Amount chips)
{
    chipsTF_->setText(shownNumber(chips));
}

// On a seat without a player the flag is dropped, not remembered for the next one.
void Chicklet::setVip(bool vip)
{
    vipBadge_->setVisible(vip && isSeated());
}

// Word and name share one rectangle, so exactly one of them is visible at a time.
void Chicklet::showAction(const QString& word)
{
    popupTF_->setText(word);
    popupTF_->setVisible(!word.isEmpty());
    nameTF_->setVisible(word.isEmpty());
}

WinPanel::WinPanel()
{
    add<Shape>({}, kRect, verticalGradient(theme::kGoldTop, theme::kGoldBottom), theme::kControlRadius);
    // A line each for the hand, the amount and the fee, every one the panel's whole width, so that an amount of
    // nine digits and its fee still show at their size.
    const auto addLine = [this](const QString& name, double top, double height, double size, QFont::Weight weight) {
        const TextStyle style{.size = size, .color = theme::kOnGold, .weight = weight, .align = Align::Center};
        return add<Text>(name, QString(), style, QRectF(kRect.left() + 4, top, kRect.width() - 8, height),
                         Text::Overflow::Shrink);
    };
    winTF_ = addLine(u"winTF"_s, 0.5, 12, 11, QFont::DemiBold);
    valTF_ = addLine(u"valTF"_s, 11, 15, 14, QFont::ExtraBold);
    feeTF_ = addLine(u"feeTF"_s, 24.5, 11, 10, QFont::Medium);
    setShadow(Shadow{.alpha = 0.6, .blur = 8, .distance = 2});
    setPointerEnabled(false);
    hide();
}

// Stays up until its owner hides it, as no timer runs here. The fee line is written for a fee of
// zero too.
void WinPanel::showWin(const QString& hand, Amount amount, Amount fee)
{
    winTF_->setText(hand);
    valTF_->setText(StringUtility::StringToMoney(amount));
    feeTF_->setText(u"Fee (%1)"_s.arg(StringUtility::StringToMoney(fee)));
    show();
}

} // namespace holdem
