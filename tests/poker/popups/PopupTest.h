#pragma once

#include "poker/client/ClientParts.h"
#include "poker/popups/PopupController.h"
#include "support/ControllerTest.h"
#include "support/Modules.h"

namespace holdem {

/// The popups over recording controllers. Ann has 20,000 chips and watches her own private table 13, blinds 25/50.
struct PopupTest : ControllerTest {
    PopupTest()
    {
        QStringList modules;
        for (const ModuleEntry& module : ClientParts::shipped().popupModules)
            modules.append(module.name);
        pgData.lbPopup = loadedLibrary(modules);

        room->id = 13;
        room->smallBlind = 25;
        room->bigBlind = 50;
        room->maxBuyin = 10'000;
        room->maxPlayers = 5;
        room->tabowner = u"ann"_s;
        room->expDate = u"2010-03-05"_s;
        tControl.table = TableFacts{.room = room, .nMinBuyIn = 500, .nOwner = room->tabowner};
        pgData.aGameRooms = {room};
        pgData.gameRoomId = 13;
        pgData.points = 20'000;

        popups.startPopupController();
        driver.setScale(1.5);
    }

    void show(const PopupRequest& request) { popups.regonPopup(request); }
    /// Seats a player at the table.
    std::shared_ptr<PokerUser> seat(const QString& qid, int sit)
    {
        auto player = std::make_shared<PokerUser>(qid);
        player->sUserName = qid;
        player->nSit = sit;
        tControl.table->aUsers.append(player);
        return player;
    }
    /// What the main controller has been asked since the last look.
    QString sent() { return pControl.takeCalls().join(u"; "); }

    RoomItemPtr room = std::make_shared<RoomItem>();
    FakeTableControl tControl;
    FakeLobbyControl lControl;
    PopupController popups{context, tControl, lControl};
};

inline constexpr Amount kHugeAmount = 9'876'543'210'123;

} // namespace holdem
