#pragma once

#include "poker/core/TableControl.h"
#include "poker/records/HandCode.h"
#include "poker/table/TableModel.h"
#include "poker/table/duties/Betting.h"
#include "poker/table/duties/ChipGifts.h"
#include "poker/table/duties/EmoticonsAndGifts.h"
#include "poker/table/duties/HandFlow.h"
#include "poker/table/duties/JoinLists.h"
#include "poker/table/duties/Seating.h"
#include "poker/table/duties/Showdown.h"
#include "poker/table/duties/TableTalk.h"

namespace holdem {

/// The logic of the table screen. It sets a table up and takes it down, and in between hands the server's messages
/// and the player's input to the collaborators in `duties/`. It lives as long as the client and reuses one view.
class TableController : public TableControl {
    Q_OBJECT

public:
    explicit TableController(const ClientContext& context);
    ~TableController() override;

    void startTableController() override { enableProtocol(); }
    void enableProtocol() override;
    void tableJoin(const JoinTarget& target) override;
    void cleanupTable() override;
    void sendChat(const QString& line) override;
    void resetJackpotBet() override;
    void onShowFriendSelectorTC() override;
    void onHideFriendSelectorTC() override;

    std::optional<TableFacts> currentTable() const override;
    std::shared_ptr<const PokerUser> getUserByQid(const QString& qid) const override;
    std::shared_ptr<const PokerUser> getUserBySit(int sit) const override;
    bool isViewerAllowedToSeeGiftId(int giftId) const override;
    bool isUserMuted(const QString& qid) const override;
    void muteToggle(const QString& qid, bool mute) override;
    void onAddBuddy(const QString& qid) override;
    void updateInbox() override;
    void onBuyEmoPressed(bool forTable) override;
    void onBuyDrinksPressed(bool forTable) override;
    void onLeaveTourney() override { onLeaveTable(); }
    void onLeaveShootout() override { onLeaveTable(); }

    /// Null unless a table is set up.
    TableModel* ptModel() const { return ptModel_.get(); }
    /// Null before the first table.
    TableView* ptView() const { return ptView_; }
    ChipGifts& chipGifts() { return chipGifts_; }
    /// How many of the viewer's friends sit at the table.
    qsizetype isFriendPlayingCount() const;

    /// Takes the table down and has the main controller ask for the lobby room.
    void onLeaveTable();
    /// The seat has acted or left, or the viewer's action has gone out, or the round is over: if the turn was the
    /// seat's it ends, also when the server acted at a time-out. The betting panel follows.
    void endTurnOf(int seat);

signals:
    // The screen has no place for these two.
    void newDealerMessage(const QString& markup);
    void updateHandStrength(holdem::HandCategory category, const QString& wording);

private:
    void onProtocolMessage(const Message& message);
    bool handleAnywhere(const Message& message);
    bool handleAtTable(const Message& message);

    void onGameRoomInit(const RInitGameRoom& state);
    void onTourneyInit(const RInitTourney& state);
    bool setUpTable(const QList<PokerUser>& players, const QString& tourneyMode);
    QString tableBackground() const;
    void makeView();
    void remindOfTerms();
    void onGoToLobby(const RGoToLobby&);
    void dealCardSound() { emit playSoundOnce(u"playSound_Deal"_s); }

    ClientContext context_;
    PokerGlobalData& pgData_;
    std::shared_ptr<TableModel> ptModel_;
    TableView* ptView_ = nullptr; ///< owned by the display root

    Seating seating_{*this, context_};
    HandFlow handFlow_{*this, context_};
    Showdown showdown_{*this, context_};
    Betting betting_{*this, context_};
    TableTalk talk_{*this, context_};
    JoinLists joinLists_{*this, context_};
    ChipGifts chipGifts_{*this, context_};
    EmoticonsAndGifts items_{*this, context_};
};

} // namespace holdem
