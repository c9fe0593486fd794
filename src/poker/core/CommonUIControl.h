#pragma once

#include <QObject>

namespace holdem {

/// The controller of the friends panel and its notices, as the main controller sees it.
class CommonUIControl : public QObject {
    Q_OBJECT

public:
    /// Starts following the signals of `PokerControl`, of which `initCommonUI` comes next.
    virtual void startCommonUIController() = 0;

signals:
    void showFriendSelector();
    void hideFriendSelector();
};

} // namespace holdem
