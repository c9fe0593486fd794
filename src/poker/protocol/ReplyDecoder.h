#pragma once

#include "platform/core/Value.h"
#include "poker/protocol/Message.h"

#include <optional>
#include <span>
#include <vector>

namespace holdem {

/// How the replies of a command come, and how much of one the codec reads.
enum class ReplyShape {
    TableList, ///< A list about one table, read to the most values that a table can use.
    WholeList, ///< A list of the lobby's or of the account's, read whole.
    Object,    ///< Named by `_cmd` and by nothing at element 0, and so read whole.
};

/// A row of the command table. A command may have more than one, and all of them say the same shape.
struct ReplyRoute {
    QStringView command;
    /// Nothing for a reply that is unknown, ignored or malformed.
    std::optional<Message> (*decode)(const Value& reply);
    ReplyShape shape = ReplyShape::TableList;
};

/// The command table, in the order in which the rows of one command are run.
std::span<const ReplyRoute> replyRoutes();

/// The command of a reply: `_cmd` if that names a command that comes as an object, else element 0. Empty when element
/// 0 names a command that comes as an object.
QString replyCommand(const Value& reply);

/// How many values, at any depth, the codec reads of a reply of the command, as its rows say: as many as a table can
/// use for a list about a table and for a command without a row; all of them for the others.
std::optional<qsizetype> replyValueBound(QStringView command);

/// The records that an extension response stands for: as a rule one, two for an account refresh with a pending
/// deposit, and none for a reply that is unknown, ignored or malformed. Keeps no state.
std::vector<Message> decodeReply(const Value& reply);

} // namespace holdem
