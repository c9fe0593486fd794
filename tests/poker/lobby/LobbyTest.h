/*
 * Wires a lobby controller to small recorders and starts it, so that a derived test can feed it
 * room lists, raise view events and then read joins and notices. The recorders are connected
 * before the start, so a signal sent while starting is caught as well.
 */
#pragma once

#include "poker/lobby/LobbyController.h"
#include "poker/lobby/Rooms.h"
#include "poker/lobby/view/LobbyView.h"
#include "support/ControllerTest.h"
#include "support/Modules.h"

namespace holdem {

/// A started lobby controller that has had no room list yet. A join hides the lobby, as the main controller's does.
struct LobbyTest : ControllerTest {
    LobbyTest()
    {
        pgData.lbLobby = loadedLibrary({u"lobbyView"_s});
        pgData.name = u"Ann Lee"_s;
        QObject::connect(&lobby, &LobbyControl::viewInit, &lobby, &LobbyControl::displayLobby);
        QObject::connect(&lobby, &LobbyControl::joinTable, &lobby, [this](int id) {
            // The join is noted even when the table is missing from the room list; only a listed
            // table hides the lobby.
            joins.append(id);
            pgData.joiningContact = false;
            if (pgData.getRoomById(id))
                lobby.hideLobby();
        });
        QObject::connect(&lobby, &LobbyControl::popupEvent, &lobby, [this](const PopupEvent& event) {
            // An error popup is noted by its message, another one by its type.
            const auto* notice = std::get_if<ErrorPopupEvent>(&event.details);
            notices.append(notice ? notice->sMsg : event.type);
        });
        lobby.startLobbyController();
    }

    void listRooms()
    {
        receive(
            RDisplayRoomList{{room({.id = 7, .name = u"Emerald"_s, .players = 5}),
                              room({.id = 8, .name = u"Ruby"_s, .players = 3}), room({.id = 0, .name = u"Zero"_s})}});
    }

    void raise(LVEvent event)
    {
        emit lobby.plView()->raised(event);
        server.settle();
    }

    LobbyController lobby{context};
    QList<int> joins;
    QStringList notices;
};

} // namespace holdem
