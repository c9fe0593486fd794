#pragma once

#include "poker/protocol/messages/TableMessages.h"
#include "poker/table/duties/TableDuty.h"

namespace holdem {

struct Message;
struct RAchieved;
struct RSitPermissionRefused;
struct RUserVip;

/// Who sits where, and with how many chips: taking and leaving seats, and changes of a stack between the moves of a
/// hand.
class Seating : public TableDuty {
public:
    using TableDuty::TableDuty;

    /// False when the message is none of this duty's.
    bool handle(const Message& message);

    /// Asks for the card of the player at that seat, or offers a free seat to a viewer who has none.
    void onSitPressed(int seat);
    void onStandUp();
    /// Asks for any free seat, with a third of the viewer's chips kept inside the table's limits.
    void autoSit();

private:
    void onSitJoined(const RSitJoined& joined);
    void onUserLost(const RUserLost& lost);
    void onBuyIn(const RBuyIn& order);
    void onSitPermissionRefused(const RSitPermissionRefused&);
    void onUpdateChips(const RUpdateChips& update);
    void onSendGiftChips(const RSendGiftChips& gift);
    void onUserVip(const RUserVip& vip);
    void onAchieved(const RAchieved& achievement);

    bool bStandUp_ = false; ///< The viewer has asked to stand up, and no seat has been left since.
};

} // namespace holdem
