#pragma once

#include "platform/controls/CheckBox.h"
#include "poker/catalog/EmoLibrary.h"
#include "poker/catalog/GiftLibrary.h"
#include "poker/protocol/Message.h"
#include "poker/table/TableController.h"
#include "poker/table/view/TableView.h"
#include "support/ControllerTest.h"
#include "support/Modules.h"

namespace holdem {

/// The table controller and its screen at a table with blinds of 10 and 20, where "ann" is the viewer.
struct TableTest : ControllerTest {
    TableTest()
    {
        room->id = pgData.gameRoomId = 3;
        room->gameType = u"Challenge"_s;
        room->smallBlind = 10;
        room->bigBlind = 20;
        room->maxBuyin = 2'000;
        room->maxPlayers = 9;
        pgData.aGameRooms = {room};
        pgData.gamechat = 1;
        pgData.lbTable = loadedLibrary({u"tableView"_s});
        table.startTableController();
        QObject::connect(&table, &TableControl::playSoundOnce, [this](const QString& sound) { sounds << sound; });
        QObject::connect(&table, &TableControl::leaveTable, [this] { ++leaves; });
    }

    static PokerUser player(const QString& qid, int seat, Amount chips = 1'000)
    {
        PokerUser user(qid);
        user.sUserName = qid;
        user.nSit = seat;
        user.nChips = chips;
        return user;
    }

    void open(const QList<PokerUser>& players = {player(u"ann"_s, 0), player(u"bob"_s, 4)})
    {
        receive(RInitGameRoom{.aUsers = players});
    }

    /// The viewer's turn comes, with `option`: what to call and, for a raise option, how much may be bet. He looks at
    /// the buttons before he clicks.
    void offerTurn(const Message& option)
    {
        receive(option);
        receive(RMarkTurn{.sit = 0, .time = 20});
        seePanel();
    }

    /// Waits as long as the betting panel holds clicks back after it has turned between boxes and buttons, so that the
    /// next click is not taken for the second of a double click either.
    void seePanel() { driver.advance(desktop.doubleClickInterval()); }

    /// The name of the ticked jackpot box, or "" when none is.
    std::string tickedJackpotBox() const
    {
        for (const char* box : {"bj1", "bj2", "bj3"}) {
            if (driver.find<CheckBox>(box)->isSelected())
                return box;
        }
        return {};
    }

    EmoLibrary emoticons;
    GiftLibrary gifts;
    RoomItemPtr room = std::make_shared<RoomItem>();
    TableController table{context};
    QStringList sounds;
    int leaves = 0;
};

} // namespace holdem
