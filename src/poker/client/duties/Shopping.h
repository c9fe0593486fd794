#pragma once

#include "poker/catalog/EmoLibrary.h"
#include "poker/catalog/GiftLibrary.h"
#include "poker/client/duties/Duty.h"

namespace holdem {

/// Emoticons and gifts: the two catalogues, kept filled for the panels that show them, and the player's purchases.
class Shopping : Duty {
public:
    using Duty::Duty;

    void onMessage(const Message& message);

    void onBuyEmo(int category, int emoId, const QString& qid, int sit, const QString& name) const;
    void onBuyGift(int category, int giftId, const QString& qid) const;

private:
    EmoLibrary emoticons_;
    GiftLibrary gifts_;
};

} // namespace holdem
