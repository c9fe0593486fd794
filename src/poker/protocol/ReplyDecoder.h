#pragma once

#include "platform/core/Value.h"
#include "poker/protocol/Message.h"

#include <optional>
#include <vector>

namespace holdem {

/// The command of a reply: `_cmd` if that names one of the six that come as objects, else element 0.
/// Empty when element 0 names one of those six.
QString replyCommand(const Value& reply);

/// How many values, at any depth, the codec reads of a reply of the command: as many as a table can use for a message
/// about a table and for any that no decoder reads; all of them for the lobby's lists, the account and the replies
/// that come as objects.
std::optional<qsizetype> replyValueBound(QStringView command);

/// The records that an extension response stands for: as a rule one, two for an account refresh with a pending
/// deposit, and none for a reply that is unknown, ignored or malformed. Keeps no state.
std::vector<Message> decodeReply(const Value& reply);

} // namespace holdem
