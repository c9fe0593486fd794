#include "login/account/HomeFigures.h"

#include <QPointer>

namespace holdem::login {
namespace {

constexpr Milliseconds kRefreshPeriod = 25s;

} // namespace

HomeFigures::HomeFigures(HomeFeed& feed) : feed_(feed)
{
    connect(&feed, &HomeFeed::arrived, this, [this] {
        // A page cut short may have given a wrong maximum, or none: each page that gives one sets it.
        if (waiting_) {
            take();
        } else if (const std::optional<Amount> given = feed_.data().maxDepo; given && given != data_.maxDepo) {
            data_.maxDepo = given;
            emit changed();
        }
    });
}

void HomeFigures::loadHome()
{
    take();
    refresh_.startRepeating(kRefreshPeriod, [this] { refresh(); });
}

void HomeFigures::take()
{
    waiting_ = !feed_.hasArrived();
    data_ = feed_.data();
    emit changed();
}

void HomeFigures::askMaxDeposit()
{
    // Only its own request, the last asked, says that the maximum did not come: a refresh may fail meanwhile, and a
    // page that brings the maximum answers whichever request brought it.
    const int ask = ++maxDepositAsks_;
    feed_.getHome([this, ask, alive = QPointer(this)] {
        if (alive && ask == maxDepositAsks_ && !data_.maxDepo)
            emit maxDepositMissing();
    });
}

void HomeFigures::refresh()
{
    feed_.getHome();
    data_.jackpot = feed_.data().jackpot; // the answer to the refresh before this one
    emit changed();
}

} // namespace holdem::login
