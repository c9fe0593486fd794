/*
 * Builds a fixed row for the friends panel: a background, an icon, two lines of text and, for some
 * rows, a button. The routine picks an entry from a static table, and the constructor lays out all
 * parts from it. Nothing changes the row's content afterwards.
 */
#include "poker/commonUI/panel/ListActionItem.h"

#include "platform/scene/Art.h"
#include "platform/scene/Text.h"
#include "poker/commonUI/asset/FriendArt.h"
#include "toolkit/draw/Box.h"

#include <array>

namespace holdem {
namespace {

enum class Kind { Message, LoadMore, Prompt };

struct Variant {
    Kind kind;
    QString icon;
    double iconAlpha;
    QString firstLine;
    QString secondLine;
    // Names the one button of PlayerCTA to show; null means a row without a button.
    Button* const PlayerCTA::*action = nullptr;
};

// The entries stand in the order of `Routine`, whose value is the index: LoadMorePoker is 2 and
// gets the green load icon. A new routine needs its entry at the same position; an index past the
// end makes at() throw.
const Variant& variantOf(ListActionItem::Routine routine)
{
    static const QString kHere = u"they would appear here."_s;
    static const QString kMore = u"Load More Buddies..."_s;
    static const QString kTotal = u" Total Friends Playing Poker Now"_s;
    static const std::array<Variant, 7> routines{{
        {Kind::Message, u"laQuestion"_s, 0.33, u"If you had buddies Playing Poker now,"_s, kHere},
        {Kind::Message, u"laQuestion"_s, 0.33, u"If you had buddies that are online in Facebook,"_s, kHere},
        {Kind::LoadMore, u"laGreenLoad"_s, 1, kMore, kTotal},
        {Kind::LoadMore, u"laBlueLoad"_s, 1, kMore, kTotal},
        {Kind::Prompt, u"laBlue"_s, 1, u"Tell your friends..."_s, u"that you're playing now!"_s, &PlayerCTA::ctaNotify},
        {Kind::Prompt, u"laEnvelope"_s, 0.6, u"Invite friends to Poker."_s, u"Play with more Friends!"_s,
         &PlayerCTA::ctaInvite},
        {Kind::Prompt, u"laEnvelope"_s, 0.6, u"No more invites left today."_s, u"Send more tomorrow!"_s},
    }};
    return routines.at(static_cast<size_t>(routine));
}

// Two stops share position 245, so the body colour changes to the foot colour at a hard edge
// instead of blending.
QBrush ground(unsigned body, unsigned foot)
{
    return linearFill({{Qt::white, 1}, {rgb(body), 1}, {rgb(body), 245}, {rgb(foot), 245}});
}

} // namespace

ListActionItem::ListActionItem(Routine routine, const QString& additional)
{
    const Variant& variant = variantOf(routine);
    const bool isMessage = variant.kind == Kind::Message;
    add<Box>(u"bg"_s, tX, tY, isMessage ? ground(0xFFFFCC, 0xB3B37D) : ground(0xDDDDDD, 0x999999), false);
    if (variant.kind == Kind::LoadMore) {
        Box* face = add<Box>(u"face"_s, 210, 33, linearFill({{Qt::white, 0}, {rgb(0xCCCCCC), 245}}), false, 11);
        face->setPos(5, 5);
        face->setHandCursor(true);
    }

    Art* icon = add<Art>(variant.icon, u"commonUI/"_s + variant.icon);
    icon->setPos(6, 9);
    icon->setOpacity(variant.iconAlpha);
    icon->setPointerEnabled(false);

    // Text stops at 168 to leave room for the button at 185; without a button it may run to 214 of
    // the row's 220.
    const double right = variant.action ? 168 : 214;
    const auto addLine = [this, right](const QString& text, QPointF start, const TextStyle& style) {
        // The box is 16 high and centred on the start height, so 17 gives 9 to 25. Text too wide
        // for it is shrunk.
        add<Text>(u"line"_s, text, style, QRectF(start.x(), start.y() - 8, right - start.x(), 16),
                  Text::Overflow::Shrink);
    };
    if (isMessage) {
        addLine(variant.firstLine, {40, 16}, {.size = 11});
        addLine(variant.secondLine, {40, 26}, {.size = 11});
    } else {
        // The total goes directly before the second line, which begins with a space for that
        // reason: "25" gives "25 Total Friends Playing Poker Now". Prompts ignore `additional`.
        const QString total = variant.kind == Kind::LoadMore ? additional : QString();
        addLine(variant.firstLine, {38, 17}, {.size = 12, .weight = QFont::DemiBold});
        addLine(total + variant.secondLine, {38, 31}, {.size = 10, .color = rgb(0x333333)});
    }

    if (variant.action) {
        auto* cta = add<PlayerCTA>(u"cta"_s);
        cta->setPos(185, 20);
        (cta->*variant.action)->show();
    }
}

} // namespace holdem
