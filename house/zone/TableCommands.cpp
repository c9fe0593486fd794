/*
 * Answers what a player asks for at a table. The handlers are wrapped by atTable or seated, which
 * look up the table and the seat through the session, so a handler runs only when they exist. An
 * empty Refusal means success; a text goes back to Zone::handle, which shows it to the client.
 * Zone finds the commands through tableCommands().
 */
#include "house/table/Messages.h"
#include "house/zone/Commands.h"

namespace holdem::house {
namespace {

/// Makes a command of a handler that needs the session's table.
template <Refusal (*handler)(const Request&, Table&)>
Refusal atTable(const Request& request)
{
    Table* table = request.session.table();
    return table ? handler(request, *table) : u"You are not at a table."_s;
}

/// Makes a command of a handler that needs the player's seat too.
template <Refusal (*handler)(const Request&, Table&, int)>
Refusal seated(const Request& request)
{
    Table* table = request.session.table();
    const auto seat = table ? table->seatOf(request.account) : std::nullopt;
    // The optional is tested, not its number, so a seat numbered 0 would pass too. No table and no
    // seat give the same refusal.
    return seat ? handler(request, *table, *seat) : u"Please take a seat first."_s;
}

Refusal watch(const Request& request, Table& table)
{
    table.watch(request.session);
    return {};
}

Refusal sit(const Request& request, Table& table)
{
    return table.sit(request.account, request.params["sitNo"].toWhole(), request.chips("buyIn").value_or(0),
                     Control::Person);
}

Refusal standUp(const Request& request, Table& table)
{
    table.standUp(request.account);
    return {};
}

/// Nothing for an action whose amount is not the one that was offered.
std::optional<Action> actionOf(const Request& request, const Choice& choice)
{
    const QString letter = request.text("action");
    const auto chips = request.chips("chips");
    if (letter == u"f")
        return Action::fold();
    // The amount has to repeat the offer: with 40 to call, 40 calls, while 20 or a missing amount
    // gives no action.
    if (letter == u"c" && chips == choice.toCall)
        return Action::call();
    // The amount is what to raise to, not by; its range is left to Dealer::act.
    if (letter == u"r" && chips)
        return Action::raiseTo(*chips);
    return std::nullopt;
}

Refusal act(const Request& request, Table& table, int seat)
{
    Dealer& dealer = table.dealer();
    if (dealer.turn() != seat)
        return u"It is not your turn."_s;
    const auto action = actionOf(request, dealer.hand()->choice());
    // Dealer::act stands last because it plays the action: a wrong amount or join value stops
    // before it. A true result from it is a refusal.
    if (!action || request.text("jt") != request.session.joinValue() || dealer.act(seat, *action)) {
        dealer.repeatTurn(); // the client has closed its buttons
        return u"That bet is not allowed."_s;
    }
    return {};
}

Refusal chooseSideBet(const Request& request, Table& table, int seat)
{
    // The client counts the boxes from 1, so action 1 picks the first side bet. Without a matching
    // box the bet becomes 0.
    const auto box = toIndex(request.params["action"].toNumber() - 1, Jackpots::kSideBets.size());
    table.seats().at(seat).sideBet = box ? Jackpots::kSideBets[size_t(*box)] : 0;
    return {};
}

Refusal showEmoticon(const Request& request, Table& table, int seat)
{
    constexpr qsizetype longestName = 32; // every watcher is told it; the client's names are single words
    if (request.text("str").size() > longestName)
        return u"That emoticon is not offered."_s;
    table.showEmoticon(seat, request.params["number"].toWhole(), request.text("str"));
    return {};
}

Refusal showCard(const Request& request, Table& table)
{
    const Account* other = request.backend.accounts.find(request.text("qid"));
    // Only a known account that is neither the player nor a friend gets the addBuddy option.
    const bool stranger = other && other != &request.account && !other->isFriendOf(request.account);
    return request.answer(messages::list(table, "cardOptions", {request.text("qid"), stranger ? "addBuddy" : ""}));
}

Refusal hideVip(const Request& request, Table& table)
{
    Account& account = request.account;
    if (!account.vip)
        return u"You are not a VIP."_s;
    account.hidesVip = request.params["hide"].toWhole() != 0;
    // The flag is the reverse of the request: hide 1 is sent as 0.
    table.broadcast(messages::list(table, "userVIP", {account.name, int(!account.hidesVip)}));
    return {};
}

constexpr Command commands[] = {
    {"txh_ext", "replayState", atTable<watch>},       {"txh_ext", "sit", atTable<sit>},
    {"txh_ext", "standUp", atTable<standUp>},         {"txh_ext", "act", seated<act>},
    {"txh_ext", "betJackpot", seated<chooseSideBet>}, {"txh_ext", "buyEmo", seated<showEmoticon>},
    {"txh_ext", "getCardOptions", atTable<showCard>}, {"gameRoom", "hideVIP", atTable<hideVip>},
};

} // namespace

std::span<const Command> tableCommands()
{
    return commands;
}

} // namespace holdem::house
