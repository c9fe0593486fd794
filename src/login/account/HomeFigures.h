#pragma once

#include "login/site/HomeFeed.h"
#include "platform/core/Timer.h"

namespace holdem::login {

/// The part of the home data that the menu shows and uses. It is taken at each menu entry; after that only the first
/// jackpot follows the back end, and the deposit maximum, which every page that gives one sets.
class HomeFigures : public QObject {
    Q_OBJECT

public:
    explicit HomeFigures(HomeFeed& feed);

    void loadHome();
    const HomeData& data() const { return data_; }
    /// Asks for the home page at once, for a deposit maximum that no page has given yet: `changed` follows with it,
    /// or else, once this request has ended without it, `maxDepositMissing`.
    void askMaxDeposit();

signals:
    void changed();
    void maxDepositMissing();

private:
    void take();
    void refresh();

    HomeFeed& feed_;
    HomeData data_;
    bool waiting_ = false; ///< for the first reply, which had not come at the entry
    int maxDepositAsks_ = 0;
    Timer refresh_;
};

} // namespace holdem::login
