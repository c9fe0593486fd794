#pragma once

#include "platform/scene/Node.h"
#include "poker/commonUI/FriendEntry.h"

#include <vector>

namespace holdem {

class CollapseHeader;
class FriendList;
class ScrollSystem;
class VBox;

/// The friends panel: three sections that fold, in one scrolling stack. Only Playing Now is ever filled; the headers of
/// the online and offline sections keep their counts but are switched off.
class FriendSelector : public Node {
    Q_OBJECT

public:
    FriendSelector();

    /// Builds the scroller and starts following the pointer. Call it once, before `showPlayingNow`.
    void init();
    void showPlayingNow();
    void hideClose(bool hidden) const;
    void scrollToTop() const;

    /// Shows one row for each `uid`, by status and then by name.
    void updatePNusers(const FriendEntries& entries);
    void updateFONusers(int count) const;
    void updateFOFFusers(int count) const;
    const FriendEntries& playingNowDP() const;

    /// One tick of a feed for trying the panel out: by chance, adds a sample friend or removes the first one.
    void testquarvenLive();

    /// Puts the load-more row under Playing Now at the next refresh. Every update clears it.
    bool overLimit = false;
    int playingNowLimit = 100;
    // Once set, the section opens to its list instead of its prompt.
    bool tellAllFriendsSent = false;
    bool offlineInviteSent = false;

signals:
    void joinUser(holdem::FriendEntryPtr entry);
    void inviteUser(holdem::FriendEntryPtr entry);
    /// The close button.
    void qLiveHide();
    /// The row that tells all friends.
    void qLivePost();
    /// The row that invites offline friends.
    void qLiveInvite();
    void seeMoreUsers();

private:
    struct Section {
        VBox* box = nullptr;
        CollapseHeader* header = nullptr;
        FriendList* list = nullptr;
    };

    Section addSection(const QString& boxName, const QString& name, const QString& title, int count);
    void addActionRows();
    void DPChange();
    void handleCol(const Section& section, std::vector<Node*> content);
    void restack();

    Node* closeButton_;
    VBox* vContainer_;
    ScrollSystem* scroller_ = nullptr;
    Section playingNow_;
    Section online_;
    Section offline_;
    Node* ad_;
    Node* noPNfriendBox_ = nullptr;
    Node* loadMorePN_ = nullptr;
    Node* loadMoreFO_ = nullptr;
    Node* tellAllFriends_ = nullptr;
    Node* offlineInvite_ = nullptr;
    bool scrolling_ = false; ///< The pointer is held, so the layout must not move under it.
};

} // namespace holdem
