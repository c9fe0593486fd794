/*
 * Ties the client together behind the PokerControl interface: a screen calls one of its
 * operations, and the controller passes the call to a duty, to another screen or to the
 * connection. Duties get context_ and a reference to screens_, so they work on the same shared
 * state and can act on the screens themselves. The declaration order of the members carries
 * meaning, because C++ initialises them in that order and destroys them in reverse. A caller
 * constructs the object first and then calls init(), which creates the sounds.
 */
#pragma once

#include "poker/client/ClientParts.h"
#include "poker/client/duties/AccountKeeping.h"
#include "poker/client/duties/Connecting.h"
#include "poker/client/duties/FriendKeeping.h"
#include "poker/client/duties/RoomEntry.h"
#include "poker/client/duties/ServerNotices.h"
#include "poker/client/duties/Shopping.h"
#include "poker/client/duties/TableJoining.h"
#include "poker/client/duties/TableLeaving.h"
#include "poker/core/PokerControl.h"
#include "poker/core/PokerGlobalData.h"
#include "poker/protocol/PokerConnectionManager.h"

namespace holdem {

class PokerLoader;
class PokerSoundManager;

/// The poker client's main controller. It owns the shared state, the connection, the screen controllers and the
/// sounds, hears every server message first, and mediates between the screens.
///
/// It only wires and forwards: each duty has its own class in duties/, and FormAnswers.cpp holds the operations that
/// do no more than turn a form's answer into a request.
class PokerController : public PokerControl {
public:
    static constexpr QStringView kClassName = u"com.quarven.poker.PokerController";

    // The loader is kept by reference and has to outlive the controller. The parts are used only
    // during construction, and their makeScreens must be set, since calling an empty std::function
    // throws.
    PokerController(PokerLoader& main, const ClientParts& parts);
    // Defined in the .cpp, where PokerSoundManager is a complete type, as deleting through its
    // unique_ptr requires.
    ~PokerController() override;

    /// Connects, and starts the screens.
    void init();

    PokerGlobalData& pgData() { return pgData_; }
    PokerConnectionManager& pcmConnect() { return pcmConnect_; }
    FriendKeeping& friends() { return friends_; }

    void regPopup(const PopupRequest& request) override;
    void hideInterstitial() override;

    void joinTableCheck(int roomId) override { joining_.joinTableCheck(roomId); }
    void tableJoin(const JoinTarget& target) override;
    void updateLobbyTabs(const QString& serverType) override { joining_.updateLobbyTabs(serverType); }
    void findGame() override { joining_.findGame(); }
    void submitPassword(const QString& password) override { joining_.submitPassword(password); }
    void onToLobby() override { leaving_.onToLobby(); }
    void connectToServer() override { connecting_.connectToServer(); }
    void cleanupAndReconnect() override { connecting_.cleanupAndReconnect(); }
    void toLoginMenu() override;

    QshimModel& quadrinModel() override { return friends_.store(); }
    QString getNetworkName(const QString& networkIds) const override { return friends_.getNetworkName(networkIds); }
    void TrackingHit(const UsageHit& hit) override { tracker_.hit(hit); }
    void record(const QString& link) override { tracker_.record(link); }

    // The answers of the forms.
    void onBuyInAccept(Amount buyIn, int sit) override;
    void onTransAccept(Amount amount) override;
    void getLessChips() override;
    void createPrivateRoom(const QString& name, const QString& password, Amount smallBlind, Amount bigBlind,
                           double maxPlayers, double days, std::optional<double> tableId) override;
    void updatePrivateRoom(const QString& name, double days, std::optional<double> tableId) override;
    void submitChangePassword(const QString& old, const QString& news, const QString& news2) override;
    void onAddBuddy(const QString& qid) override;
    void onAcceptBuddy(const QString& qid, const QString& name) override;
    void onIgnoreBuddy(const QString& qid) override;
    void onIgnoreAllBuddy() override;
    void onSentInvitePopup(const QString& qid) override;
    void onSentQuadrinTableInvitation(const QString& qid, const QString& msg) override;
    void onShowVip(bool show) override;
    void onAbuse(const QString& reporterQid, const QString& reportedQid, const QString& reporterName) override;
    void onReportAccept(int period, const QString& message, int roomId) override;
    void onBuyEmo(int category, int emoId, const QString& qid, int sit, const QString& name) override;
    void onShowEmo(int emoId) override;
    void getEmoPrices(int category) override;
    void getGiftPrices2(int category, const QString& qid) override;
    void onBuyGift2(int category, int giftId, const QString& qid, int sit) override;
    void onShowGift(int giftId) override;
    void onShowGift3(int giftId) override;
    void onQueryGifts2(int sit) override;

    // For a hosting page; no screen uses these.
    void onShoutResponse(const QString& text);
    /// Asks for chips without naming an amount.
    void getMoreChips() { onTransAccept(kNaN); }
    void onGiftChips(Amount amount, const QString& networkId);
    // Takes the shopping duty's route; onBuyGift2(), with a seat, sends its message directly.
    void onBuyGift(int category, int giftId, const QString& qid) { shopping_.onBuyGift(category, giftId, qid); }
    void onUpdateChatPresence();
    void JSCall_OnDailyBonus(const QString& function) const { pgData_.callPageOffer(function); }
    void initFBJS(const HostPage& bridge, const QString& name);
    void initBuddyInvites() { pgData_.removeAllBuddyInvites(); }
    void loadLobby(const QString& module) const;

private:
    void onProtocolMessage(const Message& message);
    // init() runs the three setup methods once each; running one again would connect its signals a
    // second time and double their effect. This one needs the sounds to exist.
    void listenToTable(TableControl& table);
    void startCommonUI(CommonUIControl& common);
    void startLobby(LobbyControl& lobby);

    PokerLoader& main_;
    // Ahead of the connection, whose constructor is given the host and port from it.
    PokerGlobalData pgData_;
    PokerConnectionManager pcmConnect_;
    // Built from the members above and this controller, and needed by each duty below, so it stays
    // between them.
    ClientContext context_;
    UsageTracker tracker_{pgData_};
    // Null until init() and again after toLoginMenu(), which uses it to tell whether the client is
    // running.
    std::unique_ptr<PokerSoundManager> pokerSoundManager_;

    // The duties are given screens_ before its lifetime begins, so their constructors may keep the
    // reference but not look at a screen.
    Connecting connecting_{context_, screens_, main_};
    RoomEntry entry_{context_, screens_};
    TableJoining joining_{context_, screens_};
    TableLeaving leaving_{context_, screens_};
    FriendKeeping friends_{context_, screens_};
    // Also takes friends_, which is therefore declared earlier, and the loader's running text; the
    // constructor's list initialises it.
    AccountKeeping account_;
    ServerNotices notices_{context_, screens_};
    Shopping shopping_{context_, screens_};

    // Holds null pointers until the constructor's body fills it from makeScreens.
    Screens screens_; ///< Last, so that the screens end while all that they use is still there.
};

} // namespace holdem
