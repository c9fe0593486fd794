#pragma once

#include "poker/core/LobbyControl.h"
#include "poker/lobby/CasinoSwitch.h"
#include "poker/lobby/LobbyContext.h"
#include "poker/lobby/LobbyEvents.h"
#include "poker/lobby/ServerRoads.h"

#include <memory>

namespace holdem {

class FriendsFeed;
struct Message;
struct RDisplayRoomList;
struct RGetChat;
struct RPointsUpdate;
struct RRoomPicked;

/// Drives the lobby: keeps its model from the server's messages, builds the view at the first room list, and turns
/// the view's events into requests. Joins and popups are left to the main controller.
class LobbyController : public LobbyControl {
    Q_OBJECT

public:
    explicit LobbyController(const ClientContext& client);
    ~LobbyController() override;

    void startLobbyController() override;
    void displayLobby() override;
    void hideLobby() override;
    void showLobby() override;
    void setLobbyMode(DisplayMode mode) override { plModel().sLobbyMode = mode; }
    void setShootoutMode() override { roads_.setShootoutMode(); }
    void updateShootoutConfig(const ShootoutConfig&, const ShootoutUser&) override { roads_.enterLaunchShootout(); }

    LobbyModel& plModel() { return context_.plModel; }
    CasinoSwitch& casinoSwitch() { return casinoSwitch_; }
    ServerRoads& roads() { return roads_; }
    // Both are null until the first room list.
    LobbyView* plView() const { return context_.plView; }
    FriendsFeed* friendsFeed() const { return friendsFeed_.get(); }

    // Nothing in the client leads to these three.
    void onBuzzAdClick(const BuzzAdEvent& ad) const;
    void onRoomPicked(const RRoomPicked& picked);
    /// Asks for a private room of fixed stakes.
    void privateTable();

private:
    void onProtocolMessage(const Message& message);
    void onPointsUpdate(const RPointsUpdate& update);
    void onGetChat(const RGetChat& chat);
    void onRoomInfo(const RRoomInfo2& info);

    void onRoomList(const RDisplayRoomList& list);
    bool isReconnecting() const;
    void finishReconnection();
    void reloadRooms();
    void copyPlayerIntoModel();
    void copyFiguresIntoModel();
    void buildView();
    void rejoinOrFindSeat();

    void onViewEvent(LVEvent event);
    void chooseTab(DisplayMode mode, const QString& hit);
    void filterTables();
    void selectTable(const TableSelectedEvent& table);
    void joinSelectedTable();
    void joinSelectedFriend();
    void leaveForMainMenu();
    void viewPopup() const;

    LobbyContext context_;
    PokerGlobalData& pgData_;
    CasinoSwitch casinoSwitch_{context_};
    ServerRoads roads_{context_};
    std::unique_ptr<FriendsFeed> friendsFeed_;
    bool hiddenByJoin_ = false; ///< `hideLobby` has been called since the last room list came in.
};

} // namespace holdem
