#pragma once

#include "poker/client/duties/Duty.h"

namespace holdem {

/// Emoticons and gifts: what is on offer, on its way to the panels that show it, and the player's purchases.
class Shopping : Duty {
public:
    using Duty::Duty;

    void onMessage(const Message& message);

    void onBuyEmo(int category, int emoId, const QString& qid, int sit, const QString& name) const;
    void onBuyGift(int category, int giftId, const QString& qid) const;
};

} // namespace holdem
