/*
 * Turns hand codes, winning cards and dealer events into what the table shows. Hand codes are
 * looked up in a table of wordings, winning cards are matched by rank and suit, and the dealer's
 * lines are built from escaped pieces of markup. The functions keep no state and only read the
 * model.
 */
#include "poker/table/HandWording.h"

#include "platform/scene/Markup.h"
#include "poker/records/HandCode.h"
#include "toolkit/format/StringUtility.h"

#include <algorithm>

namespace holdem {
namespace {

struct Wording {
    const char* inShort;
    // Null for the high card, whose full text comes from `Langs`.
    const char* inFull; ///< "%1" to "%5" stand for the ranks of the hand's five cards.
};

/// By `HandCategory`.
constexpr std::array<Wording, 10> kWordings{{{"High Card", nullptr},
                                             {"One Pair", "Pair of %1's"},
                                             {"Two Pair", "%1's & %3's"},
                                             {"Three of a Kind", "Three %1's"},
                                             {"Straight", "Straight to %1"},
                                             {"Flush", "Flush to %1"},
                                             {"Full House", "%1's over %4's"},
                                             {"Four of a Kind", "Four %1's"},
                                             {"Str Flush", "Str. Flush to %1"},
                                             {"Royal Flush", "Royal Flush"}}};

} // namespace

QString getBubbleMessage(const QString& handCode, const Langs& langs, bool inShort)
{
    const auto code = HandCode::fromText(handCode);
    if (!code)
        return {};
    // The category is the index, so the rows of `kWordings` must stay in the order of
    // `HandCategory`.
    const Wording& wording = kWordings[static_cast<size_t>(code->category)];
    if (inShort)
        return QString::fromLatin1(wording.inShort);
    if (!wording.inFull)
        return langs["l_highcard"];
    QString text = QString::fromLatin1(wording.inFull);
    // One character for the category comes first, then two for each card: `%1` is read at position
    // 1 and `%4` at position 7.
    for (int card = 0; card < 5; ++card)
        text.replace(u'%' + QString::number(card + 1), StringUtility::getCardVal(handCode.mid(1 + 2 * card, 2)));
    return text;
}

WinningCards getWinningHands(const TableModel& model, int seat, const CardData& first, const CardData& second,
                             const QString& winningCards)
{
    const QStringList codes = winningCards.split(u' ', Qt::SkipEmptyParts);
    const auto wins = [&codes](const std::optional<CardData>& card) {
        // A card that is absent or shows no face never counts as a winner.
        return card && card->hasFace() && std::ranges::any_of(codes, [&card](const QString& code) {
                   return StringUtility::getCardVal2(code.left(1)) == card->rank() &&
                          StringUtility::getCardSuit(code.mid(1, 1)) == card->nSuit;
               });
    };
    WinningCards winning{.sit = seat, .hole = {wins(first), wins(second)}};
    // Writes one flag for each board card, so `winning.board` must be at least as long as
    // `model.board`.
    std::ranges::transform(model.board, winning.board.begin(), wins);
    return winning;
}

QString wrapChatQidLink(const QString& qid, const QString& name)
{
    // Both values go into one `arg` call, so a "%2" inside a qid is not taken for a placeholder.
    return u"<a href='event:%1'>%2</a>"_s.arg(escapeMarkup(qid), escapeMarkup(name));
}

QString dealerLine(const QString& words)
{
    return u"<font color='#FFFFFF'>%1</font>"_s.arg(escapeMarkup(words));
}

QString dealerLine(const TableModel& model, const PokerUser& player, const QString& words)
{
    // The viewer's own lines get the colour of `kNoSeat`, wherever he sits.
    const unsigned color = StringUtility::getUserColor(player.qid == model.viewer.qid ? kNoSeat : player.nSit);
    // The link and the words arrive already escaped; escaping them again would show their markup
    // as text.
    return u"<font face='Verdana Bold' color='#%1'>%2</font> %3"_s.arg(
        QString::number(color, 16), wrapChatQidLink(player.qid, player.sUserName), dealerLine(words));
}

} // namespace holdem
