/*
 * Makes the emoticon catalogue and its prices on the client, in the record types that other
 * messages use. The catalogue follows the two lists, while the prices follow a fixed count for
 * each category. Both number the items from 1 and build the ids with the same function, which is
 * what lets a price find its item.
 */
#include "poker/protocol/LocalEmoticons.h"

#include "platform/core/Literals.h"
#include "platform/smartfox/Xml.h"

#include <array>

namespace holdem {
namespace {

constexpr int kEmoticons = 1;
constexpr int kAnimations = 2;

/// How many items are on offer, by category.
constexpr std::array emoLeng{0, 15, 5};

/// The ids are joined as text, so they are not contiguous: 109 is followed by 1010.
int itemId(int category, int number)
{
    return toWhole(QString::number(category) + u'0' + QString::number(number));
}

QList<CatalogEntry> readItems(const QString& list, int category, const QString& folder)
{
    QList<CatalogEntry> items;
    // An unreadable list becomes an element without children, so the loop adds nothing.
    const smartfox::XmlElement root = smartfox::readXml(list).value_or(smartfox::XmlElement{});
    for (const smartfox::XmlElement& element : root.children) {
        // Counts from 0, while ids count from 1: the first emoticon has id 101 but "ActionText0".
        const int position = static_cast<int>(items.size());
        const QString name = element.attribute("handler");
        const QString clip = folder + name + kClipFileEnding.toString();
        items.append({.id = itemId(category, position + 1),
                      .picLargeUrl = clip,
                      .picMediumUrl = folder + name + u".jpg"_s,
                      .picSmallUrl = clip,
                      .name = name,
                      .actionText = u"ActionText%1"_s.arg(position),
                      .clientData = u"clientData%1"_s.arg(position)});
    }
    return items;
}

} // namespace

REmoInfo localEmoInfo(const QString& emoList, const QString& animList)
{
    return {readItems(emoList, kEmoticons, u"emo/"_s) + readItems(animList, kAnimations, u"anim/"_s)};
}

REmoPrices localEmoPrices(int category)
{
    REmoPrices prices{.emoType = category == -1 ? kEmoticons : category, .catArray = {{kEmoticons, u"Emotion"_s}}};
    // Slot 0 holds a count of 0, so a category outside the table, such as 3, gets no prices.
    const int count = emoLeng[toIndex(prices.emoType, emoLeng.size()).value_or(0)];
    for (int number = 1; number <= count; ++number)
        prices.emoArray.append(PriceEntry{.id = itemId(prices.emoType, number)});
    return prices;
}

} // namespace holdem
