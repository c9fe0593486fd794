/*
 * Stands in for controllers by writing down what they are told instead of acting on it. Most
 * commands pass their own name and arguments to `note`; popup requests go whole into `popups`, and
 * tracking and the lobby mode go into plain fields. Queries such as the current table or the
 * friends store are answered from fields that a test can set beforehand. No fake forwards to
 * another, so each shows just the calls made on itself.
 */
#pragma once

// Recording stand-ins for the poker client's controllers. Link `poker_core` to use them.

#include "poker/core/CommonUIControl.h"
#include "poker/core/LobbyControl.h"
#include "poker/core/PokerControl.h"
#include "poker/core/PopupControl.h"
#include "poker/core/TableControl.h"
#include "poker/friends/QshimModel.h"
#include "poker/records/PokerUser.h"
#include "support/CallLog.h"

namespace holdem {

/// The popup requests that a fake has been handed.
struct PopupLog {
    /// The newest request if it is of that kind, else null.
    template <class Kind>
    const Kind* lastPopup() const
    {
        // Looks at the last entry alone: after a popup of another kind, an earlier one of `Kind`
        // gives null. The pointer leads into `popups`, so fetch it anew after a further request,
        // which may move the entries.
        return popups.empty() ? nullptr : std::get_if<Kind>(&popups.back());
    }

    std::vector<PopupRequest> popups;
};

// Popup requests, usage hits and links have lists of their own here, so a test that compares the
// noted calls does not see them there.
class FakePokerControl : public PokerControl, public CallLog, public PopupLog {
public:
    void regPopup(const PopupRequest& request) override { popups.push_back(request); }
    // `__func__` is the bare method name, without class or parameters. `note` is thus given
    // "hideInterstitial" here, and renaming an override changes what a test has to look for.
    void hideInterstitial() override { note(__func__); }
    void joinTableCheck(int roomId) override { note(__func__, roomId); }
    // The target is noted as three separate values in this order, so a test can compare them
    // without building a `JoinTarget`.
    void tableJoin(const JoinTarget& target) override { note(__func__, target.uid, target.server_id, target.room_id); }
    void updateLobbyTabs(const QString& serverType) override { note(__func__, serverType); }
    void findGame() override { note(__func__); }
    void onToLobby() override { note(__func__); }
    void connectToServer() override { note(__func__); }
    void cleanupAndReconnect() override { note(__func__); }
    void toLoginMenu() override { note(__func__); }
    void onBuyInAccept(Amount buyIn, int sit) override { note(__func__, buyIn, sit); }
    void onTransAccept(Amount amount) override { note(__func__, amount); }
    void getLessChips() override { note(__func__); }
    void createPrivateRoom(const QString& name, const QString& password, Amount smallBlind, Amount bigBlind,
                           double maxPlayers, double days, std::optional<double> tableId) override
    {
        note(__func__, name, password, smallBlind, bigBlind, maxPlayers, days, tableId);
    }
    void updatePrivateRoom(const QString& name, double days, std::optional<double> tableId) override
    {
        note(__func__, name, days, tableId);
    }
    void submitPassword(const QString& password) override { note(__func__, password); }
    void submitChangePassword(const QString& old, const QString& news, const QString& news2) override
    {
        note(__func__, old, news, news2);
    }
    void onAddBuddy(const QString& qid) override { note(__func__, qid); }
    void onAcceptBuddy(const QString& qid, const QString& name) override { note(__func__, qid, name); }
    void onIgnoreBuddy(const QString& qid) override { note(__func__, qid); }
    void onIgnoreAllBuddy() override { note(__func__); }
    void onSentInvitePopup(const QString& qid) override { note(__func__, qid); }
    void onSentQuadrinTableInvitation(const QString& qid, const QString& msg) override { note(__func__, qid, msg); }
    void onShowVip(bool show) override { note(__func__, show); }
    void onAbuse(const QString& reporterQid, const QString& reportedQid, const QString& reporterName) override
    {
        note(__func__, reporterQid, reportedQid, reporterName);
    }
    void onReportAccept(int period, const QString& message, int roomId) override
    {
        note(__func__, period, message, roomId);
    }
    void onBuyEmo(int category, int emoId, const QString& qid, int sit, const QString& name) override
    {
        note(__func__, category, emoId, qid, sit, name);
    }
    void onShowEmo(int emoId) override { note(__func__, emoId); }
    void getEmoPrices(int category) override { note(__func__, category); }
    void getGiftPrices2(int category, const QString& qid) override { note(__func__, category, qid); }
    void onBuyGift2(int category, int giftId, const QString& qid, int sit) override
    {
        note(__func__, category, giftId, qid, sit);
    }
    void onShowGift(int giftId) override { note(__func__, giftId); }
    void onShowGift3(int giftId) override { note(__func__, giftId); }
    void onQueryGifts2(int sit) override { note(__func__, sit); }

    // Callers get a reference to the store of the moment. It ends with the next `replaceFriends`,
    // so whoever keeps it must ask again on `quadrinModelReplaced`.
    QshimModel& quadrinModel() override { return *friends; }
    QString getNetworkName(const QString&) const override { return QStringLiteral("n/a"); }
    void TrackingHit(const UsageHit& hit) override { hits.append(hit.name); }
    void record(const QString& link) override { links.append(link); }

    /// Does what a login answer does to the friends store.
    void replaceFriends()
    {
        // The new store is in place before the signal goes out, so a directly connected slot that
        // calls `quadrinModel` gets the new one. `earlier` keeps the old store alive until the
        // function returns, so such slots can still let go of it; after that, references to it
        // dangle.
        const auto earlier = std::exchange(friends, std::make_unique<QshimModel>());
        emit quadrinModelReplaced();
    }

    // Must not be null, since `quadrinModel` dereferences it unchecked.
    std::unique_ptr<QshimModel> friends = std::make_unique<QshimModel>();
    // Tracking is kept out of `calls`.
    QStringList hits;
    QStringList links;
};

class FakeLobbyControl : public LobbyControl, public CallLog {
public:
    void startLobbyController() override { note(__func__); }
    void displayLobby() override { note(__func__); }
    void hideLobby() override { note(__func__); }
    void showLobby() override { note(__func__); }
    void setShootoutMode() override { note(__func__); }
    void updateShootoutConfig(const ShootoutConfig& config, const ShootoutUser& user) override
    {
        // Of the two structures just the config's `nId` and the user's `nRound` are noted; a test
        // cannot check their other values through this call.
        note(__func__, config.nId, user.nRound);
    }
    // Leaves no note. The last mode wins, and `sLobbyMode` stays empty until the first call, which
    // tells "never set" from a mode.
    void setLobbyMode(DisplayMode mode) override { sLobbyMode = mode; }

    std::optional<DisplayMode> sLobbyMode;
};

// Commands are noted, while the questions about table and users draw on `table`. With `table`
// empty there is no current table, and both user lookups give null.
class FakeTableControl : public TableControl, public CallLog {
public:
    void startTableController() override { note(__func__); }
    void enableProtocol() override { note(__func__); }
    void tableJoin(const JoinTarget& target) override { note(__func__, target.uid, target.server_id, target.room_id); }
    void cleanupTable() override { note(__func__); }
    void sendChat(const QString& line) override { note(__func__, line); }
    void resetJackpotBet() override { note(__func__); }
    void onShowFriendSelectorTC() override { note(__func__); }
    void onHideFriendSelectorTC() override { note(__func__); }
    bool isUserMuted(const QString& qid) const override { return muted.contains(qid); }
    void muteToggle(const QString& qid, bool mute) override { note(__func__, qid, mute); }
    void onAddBuddy(const QString& qid) override { note(__func__, qid); }
    void updateInbox() override { note(__func__); }
    void onBuyEmoPressed(bool forTable) override { note(__func__, forTable); }
    void onBuyDrinksPressed(bool forTable) override { note(__func__, forTable); }
    void onLeaveTourney() override { note(__func__); }
    void onLeaveShootout() override { note(__func__); }

    // Hands out a copy, so a caller that keeps it does not see a later change of `table` itself.
    std::optional<TableFacts> currentTable() const override { return table; }
    std::shared_ptr<const PokerUser> getUserByQid(const QString& qid) const override
    {
        return find(&PokerUser::qid, qid);
    }
    std::shared_ptr<const PokerUser> getUserBySit(int sit) const override { return find(&PokerUser::nSit, sit); }
    // `filteredGifts` lists what is forbidden: while it is empty, every gift may be seen.
    bool isViewerAllowedToSeeGiftId(int giftId) const override { return !filteredGifts.contains(giftId); }

    std::optional<TableFacts> table;
    QList<int> filteredGifts;

private:
    // `field` is a pointer to a member of `PokerUser`, so one loop serves both lookups:
    // `getUserBySit(3)` compares each user's `nSit` with 3. The first match wins, and null means
    // no table or no match. Entries of `aUsers` must not be null, as each is dereferenced.
    std::shared_ptr<const PokerUser> find(auto field, const auto& wanted) const
    {
        if (!table)
            return nullptr;
        for (const auto& user : table->aUsers) {
            if ((*user).*field == wanted)
                return user;
        }
        return nullptr;
    }
    QStringList muted;
};

// Requests arriving through `regonPopup` are kept for `lastPopup` and leave no note; the other
// calls do the reverse.
class FakePopupControl : public PopupControl, public CallLog, public PopupLog {
public:
    void regonPopup(const PopupRequest& request) override { popups.push_back(request); }
    void startPopupController() override { note(__func__); }
    void removeBuyin() override { note(__func__); }
    void refreshEmoTab() override { note(__func__); }
    void refreshDrinksTab() override { note(__func__); }
    // Notes how many gifts came, not which: a list of two is noted as 2.
    void updateProfileItems(const QList<HeldGift>& gifts) override { note(__func__, gifts.size()); }
    void hideInterstitial() override { note(__func__); }
};

class FakeCommonUIControl : public CommonUIControl, public CallLog {
public:
    void startCommonUIController() override { note(__func__); }
};

} // namespace holdem
