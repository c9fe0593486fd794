#pragma once

// The commands of the zone's extensions. A command that no table here names gets no answer.

#include "house/zone/Zone.h"

#include <span>

namespace holdem::house {

/// A request of a logged-in user whose key has been checked, with all that its handler works on.
struct Request {
    Zone& zone;
    Backend& backend;
    Session& session;
    Account& account;
    const Value& params;

    QString text(const char* key) const { return params[key].toText(); }
    std::optional<Chips> chips(const char* key) const { return toChips(text(key)); }
    /// The table whose number the parameter gives, in the session's casino.
    Table* table(const char* key) const { return session.casino().find(params[key].toWhole()); }

    /// Sends the answer; `return request.answer(...)` ends a handler that refuses nothing.
    Refusal answer(const Value& message) const
    {
        session.send(message);
        return {};
    }
};

struct Command {
    const char* extension;
    const char* name;
    Refusal (*run)(const Request&);
};

/// The account menu: details, cashier and memos.
std::span<const Command> menuCommands();
/// The account data, the room list, joining and renting.
std::span<const Command> lobbyCommands();
/// Sitting, acting and all else inside a table's room.
std::span<const Command> tableCommands();
/// Buddies and invitations.
std::span<const Command> friendCommands();

/// The `flist` of the account data.
Value friendList(const Request& request);
/// Has the house player who was befriended last invite the user to their table, after a while in the lobby.
void scheduleInvitation(const Request& request);

} // namespace holdem::house
