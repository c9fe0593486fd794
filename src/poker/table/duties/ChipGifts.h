#pragma once

#include "platform/core/Convert.h"
#include "platform/core/Timer.h"
#include "poker/core/GiftFeed.h"
#include "poker/table/duties/TableDuty.h"

namespace holdem {

/// The limits on giving chips to another player. No control offers such a gift.
class ChipGifts : public TableDuty {
public:
    using TableDuty::TableDuty;

    Amount getMaxGiftSend() const;
    bool checkValidGift(Amount amount) const;

    /// False from a gift until the pause after it is over.
    bool bGiveChips() const { return bGiveChips_; }
    void startGiveChipsTimer();
    void stopGiveChipsTimer();
    /// Has the hosting page post about a gift to that player, once in a run.
    void fireFBFeedChipGift(const QString& qid);

private:
    bool bGiveChips_ = true;
    Timer giveChipsTimer_;
    GiftFeed feed_{pgData};
};

} // namespace holdem
