#pragma once

#include "platform/core/Timer.h"
#include "poker/core/PokerGlobalData.h"

namespace holdem {

/// Tells the hosting page's feed of a gift, after a short pause. Only the first gift of a run is told.
class GiftFeed {
public:
    explicit GiftFeed(PokerGlobalData& pgData) : pgData_(pgData) {}

    /// `giftId` is -1 for chips, and `toQid` is empty for the whole table.
    void post(const QString& feed, int giftId, const QString& toQid)
    {
        if (!std::exchange(pgData_.bFbFeedAllow, false))
            return;
        pause_.startOnce(1500ms, [this, feed, giftId, toQid] {
            pgData_.JSCall_BaseballCardFeed(feed, giftId, toQid, pgData_.bFbFeedOptin ? u"1"_s : u"0"_s);
        });
    }

private:
    PokerGlobalData& pgData_;
    Timer pause_;
};

} // namespace holdem
