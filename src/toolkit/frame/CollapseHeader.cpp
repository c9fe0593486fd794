/*
 * Draws a folding bar and keeps its triangle, title and opacity in step with the count and the
 * open state. Changes that come with a count or with disabling snap into place, while `expand`
 * animates the triangle. A disabled header still takes new counts, but it stays closed and
 * inactive.
 */
#include "toolkit/frame/CollapseHeader.h"

#include "platform/scene/Tween.h"
#include "toolkit/draw/Box.h"
#include "toolkit/text/TextBox.h"

namespace holdem {
namespace {

constexpr double kWidth = 220;
constexpr double kBarHeight = 17;
constexpr QColor kBar = rgb(0x545869);
constexpr double kOpenAngle = 90;
constexpr double kTitleX = 16;

} // namespace

CollapseHeader::CollapseHeader(QString title, int count) : sTitle(std::move(title))
{
    Node* face = add(u"face"_s);
    // The artwork ignores the pointer, so the hit area of the header itself takes the clicks.
    face->setPointerEnabled(false);
    setHitArea({0, 0, kWidth, kBarHeight + 3});
    face->add<Box>(u"bar"_s, kWidth, kBarHeight, linearFill({{rgb(0x7E82A6), 10}, {kBar, 11}}), false);
    face->add<Box>(u"foot"_s, kWidth, 3, kBar, false)->setY(kBarHeight);

    triCont = face->add(u"triCont"_s);
    triCont->setPos(8, 9);
    // The triangle is 8 wide and high, so this offset puts its centre on the origin of `triCont`,
    // about which it turns.
    triCont->addChild(AutoTriangle::make(Qt::white, 8))->setPos(-4, -4);

    tb = face->add<TextBox>(u"tb"_s, sTitle, 12, Qt::white, Align::Left);
    tb->setScale(0.9);
    tb->setPos(kTitleX, 10);
    // Must come last, as it uses both `tb` and `triCont`.
    setQty(count);
}

void CollapseHeader::setQty(int count)
{
    nQty = count;
    if (disabled_) {
        tb->setX(3);
        showTitle(count > 0);
        return;
    }

    const bool counted = count != kNoCount;
    setActive(counted);
    showTitle(counted);
    if (!counted) {
        snapTo(false);
        return;
    }
    tb->setX(kTitleX);
    // Before the first press a count opens the header. After it, a closed header stays closed, and
    // an open one just settles at its final angle.
    if (!headerPressed || bExpanded)
        snapTo(true);
}

void CollapseHeader::expand()
{
    bExpanded = !bExpanded;
    tween(triCont, {.rotation = bExpanded ? kOpenAngle : 0}, {.time = 0.15, .ease = Ease::OutSine});
}

void CollapseHeader::disableHeader(bool disabled)
{
    // Only an open header is toggled here, since `expand` would open a closed one.
    if (bExpanded)
        expand();
    disabled_ = disabled;
    setActive(!disabled);
    if (disabled) {
        snapTo(false);
        triCont->hide();
        showTitle(false);
    }
}

void CollapseHeader::setActive(bool active)
{
    bActive = active;
    setHandCursor(active);
    tb->setOpacity(active ? 1 : 0.66);
    triCont->setOpacity(tb->opacity());
}

void CollapseHeader::snapTo(bool open)
{
    bExpanded = open;
    // A tween still running would go on turning the triangle away from the angle set here.
    stopTweens(triCont);
    triCont->setRotation(open ? kOpenAngle : 0);
}

void CollapseHeader::showTitle(bool withCount)
{
    tb->updateText(withCount ? sTitle + u" (%1)"_s.arg(nQty) : sTitle);
}

} // namespace holdem
