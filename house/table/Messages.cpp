/*
 * Turns the state of a table, its dealer and its accounts into the lists that are sent to the
 * watchers. Most messages start from list(), which puts the command and the room id in front, and
 * then append values whose meaning lies in their position alone. Nothing here changes the table,
 * so callers have to update it before they build a message. Messages that show cards or moves read
 * the running hand and need one to exist.
 */
#include "house/table/Messages.h"

namespace holdem::house::messages {
namespace {

// Added to the index of the pot in winnerList(): pot 0 is sent as 3, pot 1 as 4.
constexpr int firstPotNumber = 3;
constexpr int firstRentableId = 501;
constexpr int roomCapacity = 50;

/// A nested list opens with two values that the client skips.
Value nestedList()
{
    return Value::list({"", ""});
}

// Appends the values one by one, so that they lie flat in the list instead of forming a nested
// one.
void appendAll(Value& list, std::span<const Value> values)
{
    for (const Value& value : values)
        list.append(value);
}

// Each card takes two entries, the rank as text and then the suit. The list is taken by value, so
// a caller that extends its own list has to assign the result back.
Value withCards(Value list, std::span<const Card> cards)
{
    for (const Card& card : cards)
        list.append(QString::number(card.rank)).append(card.suit);
    return list;
}

// The seat must be taken; at() throws otherwise.
const Account& accountAt(const Table& table, int seat)
{
    return *table.seats().at(seat).account;
}

// Only valid while a hand is running, as the optional is dereferenced.
const Hand& handOf(const Table& table)
{
    return *table.dealer().hand();
}

const char* statusWord(Move move)
{
    // The order must follow that of Move, whose value is the index. move() also uses these words
    // as commands, so changing one changes the protocol.
    constexpr std::array words{"", "fold", "check", "call", "raise", "allin"};
    return words[size_t(move)];
}

// "sitStructure" and "sitJoined" describe a player with the same two runs of values.

std::vector<Value> identity(const Table& table, const Account& account)
{
    const QString picture = table.backend().pictureAddress(account);
    // Picture, qid, total, rank, network, tournament state, large picture, achievement rank, unused, profile, gift.
    return {picture, account.name, account.total(), 0, "", 0, picture, 0, "", "", -1};
}

// The VIP mark is withheld from everybody if the account hides it. The re-sit entry is text,
// unlike the numbers before it.
std::vector<Value> standing(const Account& account, bool returning)
{
    // VIP, level, protocol, capabilities, client, first time, hides gifts, jackpot, re-sit, city, province.
    return {int(account.vip && !account.hidesVip),
            1,
            1,
            0,
            "desktop",
            0,
            0,
            0,
            returning ? "1" : "0",
            account.city,
            account.province};
}

Value payRate()
{
    // The percentages, then the multipliers; each run has an unused entry before the ruby line.
    constexpr size_t rubyLine = 4;
    Value rates = Value::list();
    for (const auto column : {&Jackpots::Rate::percent, &Jackpots::Rate::multiplier}) {
        for (size_t line = 0; line < Jackpots::kRates.size(); ++line) {
            if (line == rubyLine)
                rates.append(0);
            rates.append(Jackpots::kRates[line].*column);
        }
    }
    // The side bets on offer go in as one text entry, not as further numbers.
    return rates.append(Value::list({Jackpots::kSideBets.begin(), Jackpots::kSideBets.end()}).toText());
}

} // namespace

Value list(const Table& table, const char* command, std::vector<Value> values)
{
    // The form without a table puts -1 in the room's place; here the room id replaces it.
    return list(command, std::move(values)).setElement(1, table.info().roomId());
}

Value list(const char* command, std::vector<Value> values)
{
    values.insert(values.begin(), {command, -1});
    return Value::list(std::move(values));
}

QString roomText(const Table& table)
{
    // Indexed by TableInfo::Kind, so the order must match that type.
    constexpr std::array kinds{"Public", "Fast", "VIP", "Private"};
    const TableInfo& info = table.info();
    const auto players = table.seats().size();
    const bool isPrivate = info.kind == TableInfo::Kind::Private;
    // Rentable tables are told by a public id of 501 to 799, which no other table may have.
    const int publicId = isPrivate ? firstRentableId + info.number : 1000 + info.number;
    return Value::list({info.name,
                        info.number,
                        players, // users
                        roomCapacity,
                        players,
                        info.blinds.small,
                        info.blinds.big,
                        "Challenge",
                        info.entryFee,
                        0, // host fee
                        info.maxBuyIn(),
                        info.seats,
                        table.backend().jackpots.automatic,
                        "", // prizes
                        int(info.open),
                        kinds[size_t(info.kind)],
                        0, // group
                        0, // last pot
                        info.number,
                        info.owner ? info.owner->name : QString(),
                        publicId,
                        info.expires.toString(Qt::ISODate)})
        .toText();
}

Value pointsUpdate(const Account& account)
{
    return list("pointsUpdate", {account.total(), account.balance});
}

Value sitStructure(const Table& table)
{
    // All seats share one flat list with 29 entries each: 3 + 11 + 2 + 11 + 2. A value added to
    // identity() or standing() shifts every seat after the first, and sitJoined() as well.
    Value players = nestedList();
    for (const auto& [number, seat] : table.seats()) {
        const Account& account = *seat.account;
        // The hand is only looked up for seats that were dealt in, so this message also works
        // between hands. Everybody else is shown as joining, with no bet.
        const Hand::Player* player = seat.dealtIn ? handOf(table).player(number) : nullptr;
        players.append(number).append(account.fullName).append(account.stack);
        appendAll(players, identity(table, account));
        players.append(player ? statusWord(player->move) : "joining").append(player ? player->bet : 0);
        appendAll(players, standing(account, false));
        players.append("").append("");
    }
    const Jackpots& jackpots = table.backend().jackpots;
    return Value::list({"sitStructure", players, "", jackpots.automatic, payRate(), jackpots.sideBets});
}

Value sitJoined(const Table& table, int seat, bool returning)
{
    const Account& account = accountAt(table, seat);
    // The name, stack and seat come in another order than in sitStructure(), and the message
    // itself carries the values rather than a nested list.
    Value message = list(table, "sitJoined", {account.fullName, "", account.stack, seat});
    appendAll(message, identity(table, account));
    appendAll(message, standing(account, returning));
    return message;
}

Value updateChips(const Table& table, std::optional<int> seat)
{
    Value message = list(table, "updateChips");
    for (const auto& [number, taken] : table.seats()) {
        // Without a seat every taken seat matches. Each match adds three entries: seat, stack and
        // total.
        if (!seat || number == seat)
            message.append(number).append(taken.account->stack).append(taken.account->total());
    }
    return message;
}

Value boughtJackpot(const Table& table, int seat)
{
    const Account& account = accountAt(table, seat);
    return list(table, "boughtJackpot")
        .set(u"fromSit"_s, seat)
        .set(u"action"_s, table.seats().at(seat).sideBet) // the client shows it as the amount bought
        .set(u"fromChips"_s, account.stack)
        .set(u"totalChips"_s, account.total());
}

Value boughtEmo(const Table& table, int seat, int id, const QString& name)
{
    // An emoticon is sent as a gift from a seat to itself, hence the same seat twice.
    return list(table, "boughtEmo")
        .set(u"giftId"_s, id)
        .set(u"fromSit"_s, seat)
        .set(u"toSit"_s, seat)
        .set(u"fromChips"_s, accountAt(table, seat).stack)
        .set(u"emoStr"_s, name);
}

Value dealHoles(const Table& table, std::optional<int> seat)
{
    const Hand& hand = handOf(table);
    // A given seat must have been dealt in. Spectators get two cards of rank and suit -1, which
    // keeps the length of the message the same.
    const Cards holes = seat ? hand.player(*seat)->holes : Cards(2, {-1, -1});
    return withCards(list(table, "dealHoles", {seat.value_or(kNoSeat)}), holes).append(hand.players().front().seat);
}

Value option(const Table& table, const Choice& choice)
{
    // The command tells the client which choices to offer; the limits are only sent when a raise
    // is allowed.
    return choice.canRaise ? list(table, "raiseOption", {choice.toCall, choice.minRaise, choice.maxRaise})
                           : list(table, "callOption", {choice.toCall});
}

Value move(const Table& table, const Hand::Player& player)
{
    if (player.move == Move::Fold)
        return list(table, "fold", {player.seat});
    // A check goes out as a call of 0. The general form below would send the player's bet, which
    // can be above 0 when there is nothing more to call.
    if (player.move == Move::Check)
        return list(table, "call", {player.seat, 0, player.stack});
    // The player must have moved already, since the word for no move is empty and would become the
    // command.
    return list(table, statusWord(player.move), {player.seat, player.bet, player.stack});
}

Value pots(const Table& table, const char* command)
{
    const std::vector<Chips> amounts = table.dealer().pots();
    // The number of pots comes first, so that the client knows how many amounts follow.
    Value message = list(table, command, {amounts.size()});
    for (const Chips amount : amounts)
        message.append(amount);
    return message;
}

Value street(const Table& table)
{
    const Cards board = handOf(table).board();
    // The flop sends its three cards together, later streets only the newest one. The board must
    // not be empty, as last(1) needs a card.
    if (board.size() == 3)
        return withCards(list(table, "flop"), board);
    return withCards(list(table, board.size() == 4 ? "street" : "river"), std::span(board).last(1));
}

Value allinwar(const Table& table)
{
    Value hands = nestedList();
    for (const Hand::Player& player : handOf(table).players()) {
        // Players who folded are left out, so their cards stay hidden.
        if (table.dealer().holdsCards(player.seat))
            hands = withCards(hands.append(player.seat), player.holes);
    }
    return list(table, "allinwar", {hands});
}

Value winnerList(const Table& table, const Payout& payout, const std::map<int, Strength>& shown)
{
    // Needs at least one share, and an entry in shown for each seat that has one, or at() throws.
    // The code of the first share stands for the whole pot.
    Value winners =
        nestedList().append(firstPotNumber + payout.pot).append(shown.at(payout.shares[0].seat).code.toText());
    for (const Payout::Share& share : payout.shares) {
        // Each winner takes eight entries: seat, stack, four for the hole cards, the category with
        // its cards, and the fee. The amount won is not among them; the stack is the one at the
        // time of the call.
        const Strength& strength = shown.at(share.seat);
        winners = withCards(winners.append(share.seat).append(accountAt(table, share.seat).stack),
                            handOf(table).player(share.seat)->holes);
        winners.append(u"%1:%2"_s.arg(int(strength.code.category)).arg(cardsText(strength.cards))).append(share.fee);
    }
    return winners;
}

Value replayPlayers(const Table& table)
{
    Value message = list(table, "replayPlayers");
    for (const auto& [number, seat] : table.seats()) {
        // Lists only seats that still hold cards, so a newcomer does not see folded players as
        // active.
        if (table.dealer().holdsCards(number))
            message.append(number);
    }
    return message;
}

Value replayHoles(const Table& table, int seat)
{
    // The seat must have been dealt in to the running hand.
    return withCards(list(table, "replayHoles", {seat}), handOf(table).player(seat)->holes);
}

Value replayCards(const Table& table)
{
    // Sends the whole board, unlike street(), because a newcomer has seen none of it. Before the
    // flop the nested list holds only its two opening values.
    return list(table, "replayCards", {withCards(nestedList(), handOf(table).board())});
}

} // namespace holdem::house::messages
