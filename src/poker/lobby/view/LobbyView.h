#pragma once

#include "platform/scene/Node.h"
#include "poker/lobby/LobbyEvents.h"
#include "poker/lobby/RoomFilter.h"

namespace holdem {

class Button;
class CasinoPicker;
class CheckBox;
class Clip;
class FriendsBox;
class LobbyPanel;
class NoticeLine;
class RoomGrid;
class SeatedPlayersFrame;
class UserBox;
struct LobbyModel;
struct RServerList;

/// The lobby screen. It shows either the tables of one mode or the casino picker, and reports every input by a signal.
class LobbyView : public Node {
    Q_OBJECT

public:
    static constexpr QStringView kClassName = u"com.quarven.poker.lobby.LobbyView";

    /// The model must have its mode. Its language, name, picture and chat setting are read now, for good.
    explicit LobbyView(LobbyModel& model);

    /// Shows the tables' side of the screen, with the tabs, buttons and filters of the model's mode.
    void setLobbyButtons();
    /// The same with that mode's columns, and nothing selected.
    void setLobbyDisplay();
    /// The same after a room list, and asks for the rows. Every cash mode gets the cash columns here.
    void loadNewServerLobby();
    /// "shootout" or "sitngo".
    void setDefaultSubtab(const QString& name);

    void refreshUserInfo();
    void refreshChatButton();

    /// As the check boxes stand, hidden or not.
    RoomFilter filter() const;
    void setFilter(const RoomFilter& filter);

    void resetSelection();
    /// Selects the second row of a list of three or more, as if the player had.
    void autoSelectRoom();
    void updateSeatedPlayersGrid();

    void hideAll() { showTablesSide(false); }
    /// Shows the picker, empty until `updateCasinoList`.
    void showCasinoList();
    void updateCasinoList();
    void addCasinoList(const RServerList& servers);

    RoomGrid* lobbyGrid;
    CasinoPicker* casinoInfo;
    // Both are kept current, and never shown.
    SeatedPlayersFrame* seatedPlayers;
    FriendsBox* friendInfo;

signals:
    void raised(holdem::LVEvent event);
    void sortTables(const holdem::SortTablesEvent& event);
    void tableSelected(const holdem::TableSelectedEvent& event);
    void casinoSelected(const holdem::CasinoSelectedEvent& event);

private:
    void addFilters();
    void addFooter();
    void listenToButtons();
    void listenToLists();
    void raiseOnClick(Node* control, LVEvent event);

    void showTablesSide(bool shown);
    void onHeaderReleased(const QString& field);
    void onSelectionChanged(int row);
    void showTableInfo(int roomId);

    LobbyModel& model_;
    UserBox* userInfo_;
    LobbyPanel* mcLobby_;
    CheckBox* hideFullTables_ = nullptr;
    CheckBox* hideRunningTables_ = nullptr;
    CheckBox* hideEmptyTables_ = nullptr;
    Button* event_btn_;
    NoticeLine* remark_mc_ = nullptr;
    Clip* logochat_btn_ = nullptr;
    bool onChoose_ = false; ///< A row has been clicked, so the next change of selection joins its table.
};

} // namespace holdem
