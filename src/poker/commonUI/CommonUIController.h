#pragma once

#include "platform/core/Timer.h"
#include "poker/commonUI/CommonUIModel.h"
#include "poker/commonUI/notifs/Notifications.h"
#include "poker/core/ClientContext.h"
#include "poker/core/CommonUIControl.h"

namespace holdem {

class CommonUIView;

/// Keeps the friends panel current from the friends store and the viewer's whereabouts, and carries out what the
/// player chooses in it. The view is built hidden, and the notices are on no screen.
///
/// An account refresh signals once for each friend, so the rows are built once, after the last of those signals.
class CommonUIController : public CommonUIControl {
public:
    explicit CommonUIController(const ClientContext& context);

    void startCommonUIController() override;

    void showInviteNotif(const FriendEntryPtr& entry) { notifs.addInviteNotif(entry); }
    // Both ignore an empty list.
    void updateOnlineFriends(const QStringList& uids);
    void updateOfflineFriends(const QStringList& uids);

    CommonUIModel uiModel;
    CommonUIView* uiView = nullptr; ///< Null until `PokerControl::initCommonUI`.
    Notifications notifs;

private:
    void initView();
    void onDisplayUI();
    void onLobbyJoined();
    void onTableJoined();

    void initQuadrinModelListeners();
    void onQuadrinModelFriendsUpdate();
    void rebuild();
    /// Does the build that waits, if one does.
    void catchUp();

    void onJoinUserClicked(const FriendEntryPtr& entry);
    void onInviteUserClicked(const FriendEntryPtr& entry);
    void onQLiveHide();
    void callPage(const QString& function) const;
    void track(const QString& name, int frequency, const QString& detail = {}) const;

    Node& mainDisp_;
    PokerGlobalData& pgData_;
    PokerControl& pControl_;
    bool isFirstQuadrinUpdate_ = true;
    QMetaObject::Connection following_;
    Timer rebuild_;
};

} // namespace holdem
