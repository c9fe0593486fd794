/*
 * Lays out one casino from a fixed floor plan, seats house players at its tables and finds tables
 * by number. The constructor walks the whole plan, building only the rows of its own casino, and
 * may then top casino 1 up with plain tables. Each table goes through add(), which ties its number
 * to its place in the deque.
 */
#include "house/table/Casino.h"

#include "house/table/HousePlayers.h"

namespace holdem::house {
namespace {

using Kind = TableInfo::Kind;

struct Plan {
    int casino;
    const char* name;
    Kind kind;
    Chips smallBlind;
    int seats;
    int housePlayers;
    // Looked up among the accounts; with null, the owner, password and expiry are not set.
    const char* owner = nullptr;
    bool open = true;
    Chips entryFee = 0;
};

constexpr std::array<Plan, 19> floorPlan{{
    {1, "Emerald", Kind::Public, 100, 9, 5},
    {1, "Sapphire", Kind::Public, 250, 9, 8},
    {1, "Ruby", Kind::Public, 50, 9, 3},
    {1, "Topaz", Kind::Public, 500, 5, 5},
    {1, "Opal", Kind::Public, 100, 9, 0},
    {1, "Amber", Kind::Public, 25, 2, 1},
    {1, "Onyx", Kind::Public, 1'000, 9, 0, nullptr, false},
    {1, "Comet", Kind::Fast, 100, 9, 4},
    {1, "Meteor", Kind::Fast, 500, 5, 0},
    {1, "Crown", Kind::Vip, 2'500, 9, 4},
    {1, "Sceptre", Kind::Vip, 5'000, 9, 0, nullptr, true, 1'000},
    {1, "Library", Kind::Private, 100, 9, 0},
    {1, "Study", Kind::Private, 100, 9, 0, "demo"},
    {1, "Terrace", Kind::Private, 250, 9, 2, "guest"},
    {1, "Cellar", Kind::Private, 500, 9, 0},
    {2, "Lotus", Kind::Public, 100, 9, 4},
    {2, "Orchid", Kind::Public, 250, 9, 0},
    {2, "Jasmine", Kind::Fast, 50, 5, 3},
    {2, "Garden", Kind::Private, 100, 9, 0},
}};

/// House players spread around the table and take the seat in front of the viewer last.
constexpr std::array seatingOrder{0, 5, 2, 7, 3, 8, 1, 6, 4};

constexpr int daysRented = 14;

} // namespace

Casino::Casino(Backend& backend, int number) : number_(number)
{
    const Options& options = backend.options;
    Dice dice(options.seed);
    int firstPlayer = 0;
    for (const Plan& plan : floorPlan) {
        // Rows of the other casino use up player numbers too, so that no house player sits in both
        // casinos: casino 1 takes 0 to 31 and Lotus starts at 32.
        int player = std::exchange(firstPlayer, firstPlayer + plan.housePlayers);
        if (plan.casino != number)
            continue;

        Table& table = add(backend, {.name = QLatin1String(plan.name),
                                     .kind = plan.kind,
                                     .blinds = {plan.smallBlind, 2 * plan.smallBlind},
                                     .seats = plan.seats,
                                     .open = plan.open,
                                     .entryFee = plan.entryFee});
        if (plan.owner) {
            table.info().owner = backend.accounts.find(QLatin1String(plan.owner));
            table.info().password = options.password;
            table.info().expires = Clock::current().dateTime().date().addDays(daysRented);
        }
        // At a table for five, the seats 5 to 8 are passed over, which leaves the order 0, 2, 3,
        // 1, 4.
        for (const int seat : seatingOrder) {
            if (seat >= plan.seats || player == firstPlayer)
                continue;
            Account& account = housePlayer(backend, player++);
            if (options.housePlayers)
                seatHousePlayer(table, account, seat, dice);
        }
    }

    constexpr std::array<Chips, 7> smallBlinds{25, 50, 100, 250, 500, 1'000, 2'500};
    // The plan gives casino 1 fifteen tables, so the first one added here is "Table 16"; a smaller
    // options.tables removes none.
    while (number == 1 && std::ssize(tables_) < options.tables) {
        const Chips small = smallBlinds[dice() % smallBlinds.size()];
        add(backend, {.name = u"Table %1"_s.arg(tables_.size() + 1), .blinds = {small, 2 * small}});
    }
}

Table& Casino::add(Backend& backend, TableInfo info)
{
    // find() counts on number being position plus one, so tables must not be erased or reordered.
    info.number = int(tables_.size()) + 1;
    return tables_.emplace_back(backend, number_, std::move(info));
}

Table* Casino::find(int table)
{
    return table >= 1 && table <= std::ssize(tables_) ? &tables_[size_t(table) - 1] : nullptr;
}

} // namespace holdem::house
