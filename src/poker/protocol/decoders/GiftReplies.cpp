/*
 * Decodes the replies about gifts and emoticons into records. Each function depends on its
 * argument alone. Replies that come as lists are read by position, with the fields from element 2
 * on, and the others by key. Repeated entries lie flat, one after the other, and `readRuns` cuts
 * them into runs of fixed length, so a start or a length that is off by one shifts every field
 * after it.
 */
#include "poker/protocol/decoders/GiftReplies.h"

#include "platform/core/Literals.h"
#include "poker/protocol/decoders/Reading.h"

#include <QRegularExpression>

namespace holdem::replies {
namespace {

/// The whole number that the text begins with, of any size; not-a-number when there is none.
double leadingInteger(const Value& value)
{
    // "1500 chips" gives 1500 and "12.9" gives 12, while "chips" gives not-a-number.
    static const QRegularExpression integer(uR"(^\s*[+-]?\d+)"_s);
    const QRegularExpressionMatch match = integer.match(value.toText());
    return match.hasMatch() ? toNumber(match.captured()) : kNaN;
}

/// The server names art by its path. One that could lead out of the asset folder counts as no art.
QString artPath(const QString& folder, const Value& file)
{
    // Refuses a leading slash, any backslash, colon or percent sign, and `..` as a whole path
    // segment. So "cake/../x.png" counts as no art, while "a..b.png" is accepted.
    static const QRegularExpression wayOut(uR"(^/|[\\:%]|(^|/)\.\.(/|$))"_s);
    return file.toText().contains(wayOut) ? QString() : folder + file.toText();
}

} // namespace

RBoughtEmo onBoughtEmo(const Value& reply)
{
    // The emoticon's number comes under the key `giftId`.
    return {.senderSit = readSeat(reply["fromSit"]),
            .emoId = reply["giftId"].toNumber(),
            .fromChips = reply["fromChips"].toNumber(),
            .toSit = readSeat(reply["toSit"]),
            .emoStr = reply["emoStr"].toText()};
}

RBoughtGift onBoughtGift(const Value& reply)
{
    return {.senderSit = readSeat(reply[2]),
            .giftType = reply[3].toNumber(),
            .giftNo = reply[4].toNumber(),
            .fromChips = reply[5].toNumber(),
            .toSit = readSeat(reply[6])};
}

RGiftTooExpensive onBuyGiftTooExpensive(const Value& reply)
{
    // Read by their leading digits, so text behind the amount does no harm. An amount without
    // digits becomes not-a-number, not 0.
    return {.uCostOfGift = leadingInteger(reply[2]), .uMyCurrentChipTotal = leadingInteger(reply[3])};
}

REmoShown onEmoShown(const Value& reply)
{
    return {.sit = readSeat(reply[2]), .emoType = reply[3].toNumber(), .emoNo = reply[4].toNumber()};
}

RBoughtGift2 onBoughtGift2(const Value& reply)
{
    return {.senderSit = readSeat(reply["fromSit"]),
            .giftId = reply["giftId"].toNumber(),
            .fromChips = reply["fromChips"].toNumber(),
            .toSit = readSeat(reply["toSit"]),
            .totalChips = reply["totalChips"].toNumber()};
}

RUserGifts onUserGifts(const Value& reply)
{
    const auto readGift = [](Run run) {
        return RUserGifts::Gift{.type = run[0].toNumber(), .number = run[1].toNumber(), .name = run[2].toText()};
    };
    // Gifts start at element 3 and take three elements each: 3 to 5 are the first, 6 to 8 the
    // second.
    return {.sit = readSeat(reply[2]), .gifts = readRuns(reply, 3, 3, readGift)};
}

RUserGifts2 onUserGifts2(const Value& reply)
{
    const auto readGift = [](Run run) { return HeldGift{.giftId = run[0].toText(), .name = run[1].toText()}; };
    // Here the gifts have a list of their own at element 3, in pairs of id and name, and the id
    // stays text.
    return {.sit = readSeat(reply[2]), .gifts = readRuns(reply[3], 0, 2, readGift)};
}

RGiftShown onGiftShown(const Value& reply)
{
    return {.sit = readSeat(reply[2]), .giftType = reply[3].toNumber(), .giftNo = reply[4].toNumber()};
}

RGiftShown2 onGiftShown2(const Value& reply)
{
    return {.sit = readSeat(reply[2]), .giftId = reply[3].toNumber()};
}

RGiftPrices onGiftPrices(const Value& reply)
{
    RGiftPrices prices{.giftType = reply[2].toNumber()};
    for (qsizetype position = 3; position < reply.size(); ++position) {
        // Missing elements are skipped, not stored as 0: with 10, nothing and 30 the result is 10
        // and 30.
        if (reply[position].isPresent())
            prices.prices.append(reply[position].toNumber());
    }
    return prices;
}

RGiftPrices2 onGiftPrices2(const Value& reply)
{
    const auto readPrice = [](Run run) {
        // A missing price counts as 0. The grey-out mark is made a number first, so the flag
        // follows its number and not the form in which it came.
        return PriceEntry{.id = run[0].toWhole(),
                          .price = run[1].isPresent() ? run[1].toNumber() : 0,
                          .greyOut = Value(run[2].toNumber()).toFlag()};
    };
    // The entries are in element 4, three values each. The categories are fixed here and not taken
    // from the reply.
    return {.giftType = reply[2].toWhole(),
            .giftArray = readRuns(reply[4], 0, 3, readPrice),
            .catArray = {{1, u"Drink"_s}, {2, u"Snack"_s}, {3, u"Entertaiment"_s}}};
}

RGiftInfo2 onGiftInfo2(const Value& reply)
{
    const auto readGift = [](Run run) {
        const QString folder = u"gift/"_s;
        // Nine values make one gift. The three pictures are put under `gift/`, but the animation's
        // path gets no folder in front; all four go through the same path check.
        return CatalogEntry{.id = run[0].toWhole(),
                            .picLargeUrl = artPath(folder, run[1]),
                            .picMediumUrl = artPath(folder, run[2]),
                            .picSmallUrl = artPath(folder, run[3]),
                            .picAnimUrl = artPath({}, run[4]),
                            .animClassname = run[5].toText(),
                            .name = run[6].toText(),
                            .actionText = run[7].toText(),
                            .clientData = run[8].toText()};
    };
    return {readRuns(reply[2], 0, 9, readGift)};
}

} // namespace holdem::replies
