#pragma once

#include "platform/core/Value.h"
#include "poker/protocol/Message.h"

#include <vector>

namespace holdem {

/// The command of a reply: `_cmd` if that names one of the six that come as objects, else element 0.
/// Empty when element 0 names one of those six.
QString replyCommand(const Value& reply);

/// The records that an extension response stands for: as a rule one, two for an account refresh with a pending
/// deposit, and none for a reply that is unknown, ignored or malformed. Keeps no state.
std::vector<Message> decodeReply(const Value& reply);

} // namespace holdem
