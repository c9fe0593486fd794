/*
 * Draws a gift's tile from stacked layers and changes its look by fading them. The rollover and
 * selection layers exist from the start at zero opacity; the pointer drives the first and
 * setSelected the second, so the two do not disturb each other. The picture, the information text
 * and the amount are filled in later by the tile's owner.
 */
#include "poker/popups/modules/profile/ProfilePanelGiftItem.h"

#include "platform/scene/Art.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Tween.h"
#include "poker/popups/modules/profile/ProfileLook.h"
#include "toolkit/IconAndText.h"

namespace holdem {
namespace {

// Half the width and height lie on each side of the origin, so placing the tile places its centre.
constexpr QRectF kRect{-32.5, -53, 65, 106};
constexpr double kRadius = theme::kControlRadius;

struct Layers {
    QColor background, rollOver, selection;
};

constexpr Layers kStandard{theme::kPaperStripe, rgb(0xD8E6DF), theme::kCall};
constexpr Layers kPremium{profile::kCard, theme::kPaperSelected, theme::kGoldBottom};

std::unique_ptr<Node> chipOf(ProfilePanelGiftItem::Currency currency)
{
    return std::make_unique<Art>(currency == ProfilePanelGiftItem::Currency::Gold ? u"ProfilePanel/GoldChip"_s
                                                                                  : u"ProfilePanel/CasinoChip"_s);
}

void fade(Node* look, bool in)
{
    tween(look, {.alpha = in ? 1 : 0}, {.time = 0.5});
}

} // namespace

ProfilePanelGiftItem::ProfilePanelGiftItem(const Display& display) : permanent_(display.permanent)
{
    // Ordinary gifts wear the brighter layers; a premium one stands out by its badge.
    const Layers& layers = display.premium ? kStandard : kPremium;
    bg_ = add<Shape>(u"bg"_s, kRect, layers.background, kRadius, QPen(profile::kLine));
    rollState_ = add<Shape>(u"rollState"_s, kRect, layers.rollOver, kRadius);
    // An outline without a fill, so a selected tile keeps its background and rollover colours
    // visible.
    selectState_ = add<Shape>(u"selectState"_s, kRect, Qt::NoBrush, kRadius, QPen(layers.selection, 2.5));
    rollState_->setOpacity(0);
    selectState_->setOpacity(0);

    pic_ = add(u"pic"_s);
    pic_->setY(-5);
    info_ = add<Text>(u"info"_s, QString(), profile::kInk.sized(11).centered(), QRectF(-31, 6, 62, 44),
                      Text::Overflow::Wrap);
    // The amount is empty at first and the x below is provisional; updateAmount centres the pair
    // once there is text.
    goldIconText_ =
        add<IconAndText>(u"goldIconText"_s, chipOf(display.premium ? Currency::Gold : Currency::Cash), QString(), 1);
    goldIconText_->setPos(-30, 24);
    goldIconText_->setVisible(display.amountShown);

    if (display.premium)
        add<Art>(u"permanentBadge"_s, u"ProfilePanel/star"_s)->setRect({15, -51, 16, 16});
    constexpr QRectF kRibbon(-32.5, -14, 65, 16);
    permanentItem_ = add<Shape>(u"permanentItem"_s, kRibbon, theme::kPanel);
    permanentItem_->add<Text>(u"label"_s, u"Permanent"_s, theme::kBody.sized(11).centered(), kRibbon);
    permanentItem_->hide();

    setHandCursor(true);
    connect(this, &Node::pointerEntered, this, [this] { roll(true); });
    connect(this, &Node::pointerLeft, this, [this] { roll(false); });
}

void ProfilePanelGiftItem::roll(bool in)
{
    fade(rollState_, in);
    // The ribbon appears and goes at once, while the rollover layer takes half a second.
    permanentItem_->setVisible(in && permanent_);
}

void ProfilePanelGiftItem::setSelected(bool selected)
{
    fade(selectState_, selected);
}

// The pointer handlers stay connected, so the tile still lights up and can show its ribbon.
void ProfilePanelGiftItem::disable()
{
    bg_->hide();
    setHandCursor(false);
}

Node* ProfilePanelGiftItem::setImage(std::unique_ptr<Node> picture)
{
    // The tile takes ownership; the pointer returned is for further adjustment only.
    return pic_->addChild(std::move(picture));
}

void ProfilePanelGiftItem::updateAmount(const QString& text)
{
    // Escaped so that a character such as < is shown and not read as markup. The width is read
    // afterwards because it depends on the new text: at 40 wide the pair starts at x = -20.
    goldIconText_->updateText(escapeMarkup(text));
    goldIconText_->setX(-goldIconText_->width() / 2);
}

void ProfilePanelGiftItem::changeCurrencyIcon(Currency currency)
{
    goldIconText_->setIcon(chipOf(currency));
}

} // namespace holdem
