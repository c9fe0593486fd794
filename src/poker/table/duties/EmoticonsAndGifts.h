#pragma once

#include "poker/protocol/messages/GiftMessages.h"
#include "poker/table/duties/TableDuty.h"

namespace holdem {

struct Message;

/// The catalogues' items at the table: opens their panels for a seated viewer, and shows what the players send.
class EmoticonsAndGifts : public TableDuty {
public:
    using TableDuty::TableDuty;

    /// False when the message is none of this duty's.
    bool handle(const Message& message);

    void onEmoPressed();
    void onGiftPressed(int seat);

private:
    void onBoughtEmo(const RBoughtEmo& bought);
    void onBoughtGift2(const RBoughtGift2& bought);
    void onUserGifts(const RUserGifts& held);
    void onUserGifts2(const RUserGifts2& held);
    void onGiftShown2(const RGiftShown2& shown);
};

} // namespace holdem
