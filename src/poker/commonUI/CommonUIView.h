#pragma once

#include "poker/commonUI/panel/FriendSelector.h"

namespace holdem {

class CommonUIControl;

/// What the lobby and the table have in common on the screen: the friends panel.
class CommonUIView : public Node {
public:
    explicit CommonUIView(const CommonUIControl& controller);

    void showPlayingNow() const { panel->showPlayingNow(); }
    void QLiveHideClose(bool hidden) const { panel->hideClose(hidden); }
    void QLiveScrollToTop() const { panel->scrollToTop(); }
    void updatePlayingNowDP(const FriendEntries& entries) const { panel->updatePNusers(entries); }
    void updateOnline(int count) const { panel->updateFONusers(count); }
    /// The offline header goes without its count.
    void updateOffline(int count) const;

    FriendSelector* const panel;
};

} // namespace holdem
