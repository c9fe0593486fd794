/*
 * Drives the steps that journeys at one poker table share, some through the client's screen and
 * some straight in the house. Dealing is off from construction until deal, so a test can seat
 * players and stack the deck first. Steps such as sit and awaitTurn wait for their result and fail
 * the test if it does not come.
 */
#include "journeys/TableJourney.h"

namespace holdem {

TableJourney::TableJourney(house::Options options) : Journey(std::move(options))
{
    dealer().setDealing(false);
}

void TableJourney::routeGameThrough(quint16 port)
{
    // The port fills %1 and the zone name %2, since each arg call takes the lowest marker left.
    const QString configuration = u"1.1.42#127.0.0.1:%1:%2:Casino 1#1##0#0#0#0#1#Pet?,#Bali,#Bali:Kuta"_s;
    house.overridePage(u"/flash_txh.php"_s, house::WebReply::text(configuration.arg(port).arg(house.zoneName())));
}

void TableJourney::goToTable()
{
    enterLobby();
    joinTable();
}

void TableJourney::joinTable(const QString& name)
{
    driver().clickText(name);
    ASSERT_TRUE(driver().waitFor([&] { return driver().textOf(u"tableTf"_s) == name; }));
}

void TableJourney::sit(int seat, house::Chips buyIn)
{
    driver().click(u"dp%1"_s.arg(seat));
    driver().fill(u"TableCashier.field"_s, QString::number(buyIn));
    driver().click(u"btnBuyinAccept"_s);
    // The seat must show the bare digits of the buy-in, 10'000 as "10000".
    ASSERT_TRUE(driver().waitFor([&] { return chipsAt(seat) == QString::number(buyIn); }));
}

void TableJourney::chooseOption(const QString& button)
{
    driver().click(u"btn_oppanel"_s);
    driver().click(button);
}

void TableJourney::deal()
{
    dealer().setDealing(true);
    ASSERT_TRUE(driver().waitFor([this] { return dealer().turn().has_value(); }, 30s));
    look();
}

void TableJourney::awaitTurn(int seat)
{
    ASSERT_TRUE(driver().waitFor([&] { return dealer().turn() == seat; }, 60s)) << "seat " << seat;
    look();
}

void TableJourney::actAt(int seat, house::Action action)
{
    awaitTurn(seat);
    ASSERT_FALSE(dealer().act(seat, action));
    look();
}

void TableJourney::look()
{
    driver().advance(environment.desktop.doubleClickInterval());
}

QStringList TableJourney::actions() const
{
    QStringList sent;
    for (const auto& request : house.gameRequests(u"act"_s))
        sent.append(request.params["action"].toText() + u' ' + request.params["chips"].toText());
    return sent;
}

} // namespace holdem
