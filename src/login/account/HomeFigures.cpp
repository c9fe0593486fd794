#include "login/account/HomeFigures.h"

namespace holdem::login {
namespace {

constexpr Milliseconds kRefreshPeriod = 25s;

} // namespace

HomeFigures::HomeFigures(HomeFeed& feed) : feed_(feed)
{
    connect(&feed, &HomeFeed::arrived, this, [this] {
        if (waiting_) {
            take();
        } else if (!data_.maxDepo && feed_.data().maxDepo) {
            data_.maxDepo = feed_.data().maxDepo;
            emit changed();
        }
        if (std::exchange(askedMaxDeposit_, false) && !data_.maxDepo)
            emit maxDepositMissing();
    });
    connect(&feed, &HomeFeed::failed, this, [this] {
        if (std::exchange(askedMaxDeposit_, false))
            emit maxDepositMissing();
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
    askedMaxDeposit_ = true;
    feed_.getHome();
}

void HomeFigures::refresh()
{
    feed_.getHome();
    data_.jackpot = feed_.data().jackpot; // the answer to the refresh before this one
    emit changed();
}

} // namespace holdem::login
