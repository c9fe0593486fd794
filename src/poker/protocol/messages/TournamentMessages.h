#pragma once

// Messages about tournaments and the shootout.

#include "platform/core/Convert.h"
#include "poker/records/Shootout.h"

#include <optional>

namespace holdem {

struct RTourneyOver {
    double place = 0;
    Amount win = 0; ///< 0 for no prize.
};

struct RShootoutConfig {
    std::optional<ShootoutConfig> shootoutObj;
    std::optional<ShootoutUser> userObj;
};

struct RUserShootoutState {
    std::optional<ShootoutUser> userObj;
};

struct RShootoutBuyinChanged {
    Amount nRefund = 0;
    Amount nNewBuyIn = 0;
    Amount nOldBuyIn = 0;
};

struct RShootoutConfigChanged {};

// Refusals.

struct RWrongRound {
    double nUserRound = 0;
    double nRoomRound = 0;
};

struct RGameAlreadyStarted {};
struct RAlreadyPlayingShootout {};
struct RSitPermissionRefused {};
struct RWrongBuyin {};
struct RSitNotReserved {};

// The player is sent away from the table.
struct RPlayerBounced {};
struct RRoundChanged {};

} // namespace holdem
