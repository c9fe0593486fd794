#pragma once

#include "poker/client/duties/Duty.h"

namespace holdem {

struct RAdminMessage;
struct REventInfo;
struct RGiftTooExpensive;
struct RInviteSend;
struct RShowMessage;

/// Turns what the server has to tell the player into popups.
class ServerNotices : Duty {
public:
    using Duty::Duty;

    void onMessage(const Message& message);

private:
    void onShowMessage(const RShowMessage& notice) const;
    void onAdminMessage(const RAdminMessage& notice) const;
    void onQuadrinTableInvitation(const RInviteSend& invitation) const;
    void updateEventInfo(const REventInfo& event) const;
    void updateGiftTooExpensive(const RGiftTooExpensive& refusal);
};

} // namespace holdem
