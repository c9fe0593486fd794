#pragma once

#include "poker/core/PopupRequest.h"
#include "poker/records/RoomItem.h"

namespace holdem {

/// What the popups show of the table that the viewer is at.
struct TableFacts {
    RoomItemPtr room; ///< Never null.
    Amount nMinBuyIn = 0;
    Amount nBuyFee = 0;
    QString nOwner; ///< The qid of the player who rents it.
    double nHandId = 0;
    QList<std::shared_ptr<const PokerUser>> aUsers; ///< The seated players.
};

/// The table controller as the main controller and the popup controller see it.
/// Every operation may be called when there is no table or no view; it then does nothing, or answers with nothing.
class TableControl : public PopupEventSource {
    Q_OBJECT

public:
    // For the main controller.
    /// Starts hearing the server's messages, each after the lobby. Called once, at the first room join.
    virtual void startTableController() = 0;
    /// Hears them again, and still only once. Called at every later room join.
    virtual void enableProtocol() = 0;
    /// Leaves this table for another player's.
    virtual void tableJoin(const JoinTarget& target) = 0;
    /// Takes the view down and empties it, if it is still up.
    virtual void cleanupTable() = 0;
    /// Sends a line as if the viewer had typed it into the chat.
    virtual void sendChat(const QString& line) = 0;
    /// Clears the jackpot-bet boxes and makes them inactive.
    virtual void resetJackpotBet() = 0;
    virtual void onShowFriendSelectorTC() = 0;
    virtual void onHideFriendSelectorTC() = 0;

    // For the popup controller.
    virtual std::optional<TableFacts> currentTable() const = 0;
    /// Null when no such player is seated.
    virtual std::shared_ptr<const PokerUser> getUserByQid(const QString& qid) const = 0;
    virtual std::shared_ptr<const PokerUser> getUserBySit(int sit) const = 0;
    virtual bool isViewerAllowedToSeeGiftId(int giftId) const = 0;
    virtual bool isUserMuted(const QString& qid) const = 0;
    virtual void muteToggle(const QString& qid, bool mute) = 0;
    /// Shows the viewer's buddy request on its way to that player.
    virtual void onAddBuddy(const QString& qid) = 0;
    /// Recounts the shared state's buddy requests.
    virtual void updateInbox() = 0;
    virtual void onBuyEmoPressed(bool forTable) = 0;
    virtual void onBuyDrinksPressed(bool forTable) = 0;
    virtual void onLeaveTourney() = 0;
    virtual void onLeaveShootout() = 0;

signals:
    /// The view is down; the server is still to be asked for the lobby room.
    void leaveTable();
    void standUp();
    /// `handler` is a name of the sound list.
    void playSoundOnce(const QString& handler);
    void stopSound();
    void toggleMuteSound(bool bMute);
    void friendNetPressed();
};

} // namespace holdem
