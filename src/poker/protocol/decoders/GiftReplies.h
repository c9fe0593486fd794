#pragma once

// Decoders of the replies about emoticons and gifts.

#include "platform/core/Value.h"
#include "poker/protocol/messages/GiftMessages.h"

namespace holdem::replies {

RBoughtEmo onBoughtEmo(const Value& reply);
RBoughtGift onBoughtGift(const Value& reply);
RGiftTooExpensive onBuyGiftTooExpensive(const Value& reply);

// Gifts are switched off: no command leads to these.
REmoShown onEmoShown(const Value& reply);
RBoughtGift2 onBoughtGift2(const Value& reply);
RUserGifts onUserGifts(const Value& reply);
RUserGifts2 onUserGifts2(const Value& reply);
RGiftShown onGiftShown(const Value& reply);
RGiftShown2 onGiftShown2(const Value& reply);
RGiftPrices onGiftPrices(const Value& reply);
RGiftPrices2 onGiftPrices2(const Value& reply);
RGiftInfo2 onGiftInfo2(const Value& reply);

} // namespace holdem::replies
