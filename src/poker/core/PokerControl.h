#pragma once

#include "poker/core/PopupRequest.h"
#include "poker/core/Tracking.h"
#include "poker/records/Shootout.h"

namespace holdem {

class PokerStatsManager;
class QshimModel;
class ServerDirectory;

/// The main controller as the lobby, table, popup, navigation and common-UI controllers see it.
class PokerControl : public PopupEventSource {
    Q_OBJECT

public:
    // Popups.
    virtual void regPopup(const PopupRequest& request) = 0;
    void regErrorPopup(const ErrorPopupRequest& request) { regPopup(request); }
    virtual void hideInterstitial() = 0;

    // Going places.
    /// Joins a table of the room list, or asks for its password or offers to rent it. Whatever comes of it,
    /// `joiningContact` is clear afterwards.
    virtual void joinTableCheck(int roomId) = 0;
    /// Leaves the current table for another player's.
    virtual void tableJoin(const JoinTarget& target) = 0;
    /// Sets the display mode that goes with a server type such as "normal".
    virtual void updateLobbyTabs(const QString& serverType) = 0;
    /// Asks the server for a seat at any table.
    virtual void findGame() = 0;
    virtual void onToLobby() = 0;
    /// Connects to the casino that the shared state's `ip` names, under the loading overlay.
    virtual void connectToServer() = 0;
    /// Clears the table and marks the current server as the one to return to.
    virtual void cleanupAndReconnect() = 0;
    /// Closes the connection, as the player's own doing, and hands back to the account menu.
    /// The client is destroyed once the running handler has returned.
    virtual void toLoginMenu() = 0;

    // Chips.
    virtual void onBuyInAccept(Amount buyIn, int sit) = 0;
    virtual void onTransAccept(Amount amount) = 0;
    virtual void getLessChips() = 0;

    // Private tables.
    virtual void createPrivateRoom(const QString& name, const QString& password, Amount smallBlind, Amount bigBlind,
                                   double maxPlayers, double days, std::optional<double> tableId) = 0;
    virtual void updatePrivateRoom(const QString& name, double days, std::optional<double> tableId) = 0;
    virtual void submitPassword(const QString& password) = 0;
    virtual void submitChangePassword(const QString& old, const QString& news, const QString& news2) = 0;

    // Other players.
    virtual void onAddBuddy(const QString& qid) = 0;
    virtual void onAcceptBuddy(const QString& qid, const QString& name) = 0;
    virtual void onIgnoreBuddy(const QString& qid) = 0;
    virtual void onIgnoreAllBuddy() = 0;
    /// Asks for the message that goes with an invitation to that friend.
    virtual void onSentInvitePopup(const QString& qid) = 0;
    virtual void onSentQuadrinTableInvitation(const QString& qid, const QString& msg) = 0;
    virtual void onShowVip(bool show) = 0;
    virtual void onAbuse(const QString& reporterQid, const QString& reportedQid, const QString& reporterName) = 0;
    virtual void onReportAccept(int period, const QString& message, int roomId) = 0;

    // Emoticons and gifts. A category, an id or a seat of -1 stands for the first, for none, and for the viewer.
    virtual void onBuyEmo(int category, int emoId, const QString& qid, int sit, const QString& name) = 0;
    virtual void onShowEmo(int emoId) = 0;
    virtual void getEmoPrices(int category) = 0;
    virtual void getGiftPrices2(int category, const QString& qid) = 0;
    virtual void onBuyGift2(int category, int giftId, const QString& qid, int sit) = 0;
    virtual void onShowGift(int giftId) = 0;
    virtual void onShowGift3(int giftId) = 0;
    virtual void onQueryGifts2(int sit) = 0;

    // Friends.
    /// Empty at first. Each login answer replaces it, and says so with `quadrinModelReplaced`.
    virtual QshimModel& quadrinModel() = 0;
    /// The name of the first of these ","-separated networks that has one; "n/a" otherwise.
    virtual QString getNetworkName(const QString& networkIds) const = 0;

    // Usage tracking.
    virtual void TrackingHit(const UsageHit& hit) = 0;
    /// Posts a link of `PokerGlobalData::GetSignedTrackingUrl` if it is not empty and tracking is on.
    virtual void record(const QString& link) = 0;

    bool bInLobbyRoom = false;
    ShootoutConfig soConfig;
    ShootoutUser soUser;

    // The client sets up neither; a road that needs one skips its step without it.
    ServerDirectory* loadBalancer = nullptr;
    PokerStatsManager* pStats = nullptr;

signals:
    /// The common UI has been started.
    void initCommonUI();
    /// The lobby is shown for the first time.
    void displayCommonUI();
    void hideCommonUI();
    void lobbyJoined();
    /// Comes after `gameRoomId` has been set.
    void tableJoined();
    void showFriendSelector();
    void hideFriendSelector();
    /// `quadrinModel()` is a new, filled store. The earlier one ends when the receivers have returned.
    void quadrinModelReplaced();
};

} // namespace holdem
