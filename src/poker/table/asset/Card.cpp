/*
 * Draws a card as two sides, back and face, and animates it with tweens. Movement, rotation and
 * fading run on the card itself, while a flip squeezes the sides and the shadow belongs to each
 * side, so these motions can overlap and are stopped separately. showSide settles which side is up
 * and ends a flip; placeAt ends movement. Both flights begin with placeAt, so that they leave from
 * an upright card.
 */
#include "poker/table/asset/Card.h"

#include "platform/core/Random.h"
#include "platform/scene/Art.h"
#include "platform/scene/Text.h"
#include "platform/scene/Tween.h"

#include <QLineF>

#include <array>

namespace holdem {
namespace {

constexpr Shadow kResting{.alpha = 0.75, .blur = 6};
constexpr Shadow kLifted{.alpha = 2, .blur = 20, .distance = 10, .angle = 45};
constexpr double kHalfFlip = 0.2;
constexpr double kThrowSpeed = 500; // units a second
constexpr TextStyle kRankStyle{.size = 21, .weight = QFont::Bold, .align = Align::Center, .letterSpacing = -1};

struct SuitLook {
    const char16_t* art;
    QColor color;
};

constexpr std::array<SuitLook, 4> kSuits{{{u"tableView/diamond", rgb(0x9C1C11)},
                                          {u"tableView/heart", rgb(0x9C1C11)},
                                          {u"tableView/spade", rgb(0x000000)},
                                          {u"tableView/club", rgb(0x000000)}}};

QString glyphOf(const CardData& card)
{
    // Ranks from Jack up take their letter by distance from Jack: Jack itself gives J, three ranks
    // higher gives A. Lower ranks show sCard, and rank 0 shows nothing.
    if (card.rank() >= CardData::Jack)
        return u"JQKA"_s.at(card.rank() - CardData::Jack);
    return card.rank() > 0 ? card.sCard : QString();
}

} // namespace

Card::Card()
    : back_(add<Art>(u"back"_s, u"tableView/cardBack"_s)), face_(add<Art>(u"face"_s, u"tableView/cardFace"_s)),
      cardNumber_(face_->add<Text>(u"cardNumber"_s, QString(), kRankStyle)),
      smallSuit_(face_->add<Art>(u"smallSuit"_s)), bigSuit_(face_->add<Art>(u"bigSuit"_s))
{
    cardNumber_->setPos(-14, -38);
    setPointerEnabled(false);
    placeAt({});
    showBack();
}

void Card::init(const CardData& value)
{
    value_ = value;
    cardNumber_->setText(glyphOf(value));
    for (const auto& [suit, rect] :
         {std::pair{smallSuit_, QRectF(-21, -13, 14, 14)}, {bigSuit_, QRectF(-9, 1, 32, 32)}}) {
        suit->setVisible(value.hasFace());
        // nSuit indexes the table only when the value has a face.
        if (value.hasFace()) {
            suit->setArt(QString::fromUtf16(kSuits[value.nSuit].art));
            suit->setRect(rect);
            suit->setColor(kSuits[value.nSuit].color);
            cardNumber_->setColor(kSuits[value.nSuit].color);
        }
    }
}

void Card::showSide(bool up)
{
    isUp_ = up;
    isFlip_ = false;
    for (Node* side : {face_, back_}) {
        stopTweens(side, {u"scaleX"_s});
        side->setVisible((side == face_) == up);
        side->setScale(1);
    }
}

void Card::flipCard()
{
    if (std::exchange(isFlip_, true))
        return;
    // isUp_ changes only when showSide ends the flip, so until then isUp() reports the side that
    // is leaving.
    Node* leaving = isUp_ ? face_ : back_;
    Node* coming = isUp_ ? back_ : face_;
    // Starting at zero width, the side is edge-on when it is shown after 0.2 s, just as the other
    // has closed.
    coming->setScale(0, 1);
    tween(leaving, {.scaleX = 0}, {.time = kHalfFlip, .ease = Ease::InSine});
    tween(coming, {.scaleX = 1},
          {.time = kHalfFlip,
           .delay = kHalfFlip,
           .ease = Ease::OutSine,
           .onStart = [coming] { coming->show(); },
           .onComplete = [this] { showSide(!isUp_); }});
}

void Card::flopCard(QPointF target, double delay)
{
    placeAt(pos());
    setOpacity(0);
    show();
    tween(this, {.alpha = 1}, {.time = 0.2, .delay = delay, .ease = Ease::OutSine});
    // The flip starts with the slide, once the delay is over, and takes 0.4 s of its 0.5 s, so the
    // card is turned before it lands.
    tween(this, {.x = target.x(), .y = target.y(), .rotation = -14 * Random::current().real()},
          {.time = 0.5,
           .delay = delay,
           .ease = Ease::OutSine,
           .onStart = [this] { flipCard(); },
           .onComplete = [this] { tween(this, {.rotation = 0}, {.time = 0.1, .ease = Ease::InOutSine}); }});
}

void Card::moveCard(QPointF target)
{
    placeAt(pos());
    setOpacity(0);
    show();
    // The time follows the distance: 250 units take 0.5 s, and the fade-in fills the first third
    // of that.
    const double time = QLineF(pos(), target).length() / kThrowSpeed;
    tween(this, {.alpha = 1}, {.time = time / 3, .ease = Ease::Linear});
    tween(this, {.x = target.x(), .y = target.y(), .rotation = 360 * Random::current().real()},
          {.time = time, .ease = Ease::OutSine, .onComplete = [this] {
               tween(this, {.rotation = 0}, {.time = 0.15, .ease = Ease::OutSine});
           }});
    for (Node* side : {face_, back_}) {
        side->setShadow(kLifted);
        tween(side, {.shadow = kResting}, {.time = time, .ease = Ease::OutSine});
    }
}

void Card::placeAt(QPointF place)
{
    stopTweens(this);
    setPos(place);
    setRotation(0);
    // Each side carries its own shadow, so that a flip only squeezes a finished pixmap.
    for (Node* side : {face_, back_}) {
        stopTweens(side, {u"shadow"_s});
        side->setShadow(kResting);
    }
}

void Card::foldCard()
{
    showBack();
    setOpacity(0);
}

void Card::clearCard(QPointF home)
{
    hide();
    // showBack in foldCard ends a flip; placeAt then stops the card's own tweens, so that a
    // fade-in under way cannot make it opaque again.
    foldCard();
    placeAt(home);
}

} // namespace holdem
