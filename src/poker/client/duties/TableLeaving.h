#pragma once

#include "poker/client/duties/Duty.h"

namespace holdem {

struct RGoToLobby;
struct RShootoutConfig;
struct RUserShootoutState;

/// Standing up, and the ways from a table back to the lobby room. After a shootout table that way depends on the
/// player's stage, which the server is asked for first.
class TableLeaving : Duty {
public:
    using Duty::Duty;

    void onMessage(const Message& message);

    void onLeaveTable();
    void onStandUp() const;
    void onToLobby();

private:
    void hideForms() const;
    void joinLobby() const;
    void onGoToLobby(const RGoToLobby&) { hideForms(); }
    void onShootoutConfig(const RShootoutConfig& config);
    void onUserShootoutState(const RUserShootoutState& state);
};

} // namespace holdem
