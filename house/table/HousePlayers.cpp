/*
 * Creates the accounts of the house's own players, seats them, picks their actions and lets them
 * socialise between hands. An account is found or opened from an index alone. A decision adds a
 * random mood to a rating of the cards and compares the sum with what it costs to stay in. Moods,
 * bet sizes and small talk draw on the Dice that the caller passes in, so the number and order of
 * the draws affect everything drawn later.
 */
#include "house/table/HousePlayers.h"

#include "house/table/Messages.h"

#include <algorithm>

namespace holdem::house {
namespace {

// The client gets the id as giftId and the name as emoStr, so the two must stay paired.
struct Emoticon {
    int id;
    const char* name;
};

constexpr std::array names{"sari",  "budi",  "maya",  "dewi",   "rizky", "agus",  "putri", "andi",  "wulan", "eko",
                           "lina",  "hadi",  "intan", "joko",   "ratna", "bayu",  "citra", "dimas", "fitri", "gilang",
                           "hana",  "irfan", "kiki",  "lukman", "mega",  "nanda", "oka",   "prita", "raka",  "sinta",
                           "tono",  "umar",  "vina",  "wawan",  "yuni",  "zaki",  "ayu",   "bima",  "dian",  "fajar",
                           "indra", "laras", "nila",  "rudi",   "tari",  "yoga"};
constexpr std::array chatLines{"Nice hand!",        "Good luck, everyone", "So close...",    "I knew it",
                               "Well played",       "My turn to win now",  "What a board!",  "One more and I go",
                               "Was that a bluff?", "Cold cards today",    "Coffee, anyone?"};
constexpr std::array<Emoticon, 12> emoticons{{{101, "Angry"},
                                              {102, "Applause"},
                                              {103, "Confused"},
                                              {104, "Cry"},
                                              {105, "Great"},
                                              {106, "Happy"},
                                              {109, "Relaxed"},
                                              {1012, "Shock"},
                                              {1014, "Think"},
                                              {201, "Alien"},
                                              {206, "Dance"},
                                              {2015, "Star"}}};
constexpr int handsBetweenTips = 8;

// The draw is 0 to 99, so 0 percent never succeeds and 100 percent always does.
bool chance(Dice& dice, int percent)
{
    return int(dice() % 100) < percent;
}

// Returns a reference into the choices: they must outlive the result, and they must not be empty
// because their size is the divisor.
const auto& anyOf(const auto& choices, Dice& dice)
{
    return choices[dice() % choices.size()];
}

// Hands are rated from 0, hopeless, to 100.

int rateHoles(const Cards& holes)
{
    const auto [low, high] = std::minmax(holes[0].rank, holes[1].rank);
    if (low == high)
        return 44 + 4 * high;
    // Each step between the ranks costs 2 points, up to 10, and a shared suit earns 8. Suited 13
    // and 12 get 39 + 24 - 2 + 8 + 4 = 73; unsuited 7 and 2 get 21 + 4 - 10 + 4 = 19.
    return 3 * high + 2 * low - 2 * std::min(high - low, 5) + (holes[0].suit == holes[1].suit ? 8 : 0) + 4;
}

int rateWithBoard(const Hand& hand, const Hand::Player& player)
{
    const Cards cards = hand.cardsOf(player);
    const auto [category, ranks] = PossibleHands::evaluate(cards);

    if (category == PossibleHands::evaluate(hand.board()).category) { // everybody has that much
        // Four of a suit only count while a card is still to come; with all seven cards known the
        // draw has missed.
        const bool flushDraw = cards.size() < 7 && std::ranges::count(cards, player.holes[0].suit, &Card::suit) == 4;
        return flushDraw ? 55 : 8 + 2 * std::max(player.holes[0].rank, player.holes[1].rank);
    }
    // The board alone has less than a pair here, so a hole card is part of this one.
    if (category == HandCategory::Pair)
        return 44 + 2 * ranks[0];
    return std::min(100, 66 + 5 * int(category));
}

/// One big blind goes from seat to seat, if the giver can spare it.
void tip(Table& table, int fromSeat, int toSeat)
{
    const Chips amount = table.info().blinds.big;
    Account& giver = *table.seats().at(fromSeat).account;
    Account& taker = *table.seats().at(toSeat).account;
    // A lone house player would be both giver and taker. The giver needs at least a minimum
    // buy-in, so tips do not drain a short stack.
    if (fromSeat == toSeat || giver.stack < table.info().minBuyIn())
        return;
    giver.stack -= amount;
    taker.stack += amount;
    table.broadcast(messages::list(table, "sendGiftChips", {amount, fromSeat, giver.stack, toSeat, taker.stack}));
    table.broadcast(messages::updateChips(table));
}

} // namespace

Account& housePlayer(Backend& backend, int index)
{
    // Once the names run out they repeat with a number: of the 46, index 0 is "sari" and index 46
    // is "sari2".
    const int round = index / int(names.size());
    const QString name = QLatin1String(names[index % names.size()]) + (round > 0 ? QString::number(round + 1) : u""_s);
    // A known account comes back as it stands; its balance is not topped up.
    if (Account* known = backend.accounts.find(name))
        return *known;

    // The product scatters the balances between 2.0 and 9.9 million. Index 1 gives 7,919 % 80 =
    // 79, hence 2,000,000 + 7,900,000.
    Account& account = backend.accounts.add(name, makeToken(), 2'000'000 + index * 7'919 % 80 * 100'000);
    account.vip = index % 5 == 2;
    backend.accounts.setEventPoints(account, index * 7'919 % 300);
    return account;
}

void seatHousePlayer(Table& table, Account& account, int seat, Dice& dice)
{
    const Chips blinds = 60 + Chips(dice() % 101);
    // Table::sit() holds only persons to the buy-in limits, so the maximum is applied here.
    table.sit(account, seat, std::min(blinds * table.info().blinds.big, table.info().maxBuyIn()), Control::House);
}

Action decide(const Hand& hand, Dice& dice)
{
    // Needs a hand in which somebody is in turn.
    const Hand::Player& player = *hand.player(*hand.turn());
    const Choice choice = hand.choice();
    const Chips bigBlind = hand.blinds().big;
    const int mood = int(dice() % 21) - 10;
    const int rating = mood + (hand.board().empty() ? rateHoles(player.holes) : rateWithBoard(hand, player));

    // The more of the stack a call takes, the better the hand has to be.
    const int risk = int(scaled(100, choice.toCall, player.stack));
    // Calling a raise that takes 10 percent of the stack needs 46 + 10 = 56. From 30 percent on,
    // the bar stays at 76.
    const int toStay = (choice.toCall <= bigBlind ? 38 : 46) + std::min(risk, 30);
    const bool raised = choice.toCall > bigBlind;

    // The last condition is a bluff, tried one time in ten when staying in is free.
    if (choice.canRaise && (rating >= (raised ? 90 : 68) || (choice.toCall == 0 && chance(dice, 10)))) {
        const Chips pot = hand.inPlay() + choice.toCall;
        const Chips wanted = player.bet + choice.toCall + scaled(pot, Chips(40 + dice() % 41), 100);
        // Rounding down to whole small blinds comes before the clamp, so the allowed limits win
        // even if they are no such multiple. With a small blind of 25, a wanted 170 becomes 150.
        return Action::raiseTo(std::clamp(wanted - wanted % hand.blinds().small, choice.minRaise, choice.maxRaise));
    }
    return choice.toCall == 0 || rating >= toStay ? Action::call() : Action::fold();
}

void mingle(Table& table, Dice& dice)
{
    std::vector<int> housePlayers;
    std::vector<Account*> persons;
    for (const auto& [number, seat] : table.seats()) {
        if (seat.control == Control::House)
            housePlayers.push_back(number);
        else if (seat.control == Control::Person)
            persons.push_back(seat.account);
    }
    // The draws below need at least one house player to choose from.
    if (housePlayers.empty())
        return;

    const auto anyone = [&]() -> Account& { return *table.seats().at(anyOf(housePlayers, dice)).account; };
    if (chance(dice, 45)) {
        const Account& speaker = anyone();
        table.say(speaker, QLatin1String(anyOf(chatLines, dice)));
    }
    if (chance(dice, 35)) {
        const Emoticon& emoticon = anyOf(emoticons, dice);
        table.showEmoticon(anyOf(housePlayers, dice), emoticon.id, QLatin1String(emoticon.name));
    }
    // Seats are visited in ascending order, so the tip goes from the lowest house seat to the
    // highest.
    if (table.dealer().handCount() % handsBetweenTips == 0)
        tip(table, housePlayers.front(), housePlayers.back());
    for (Account* person : persons) {
        if (chance(dice, 50))
            table.askToBeBuddies(anyone(), *person);
    }
}

} // namespace holdem::house
