#pragma once

// The texts of the presence service: blank-separated words, with all free text percent-encoded.

#include "poker/records/UserPresence.h"

#include <optional>

namespace holdem::presence {

/// Nothing when an escape is incomplete or the bytes are no UTF-8.
std::optional<QString> decode(const QString& text);

/// What a message says about one person, as it was received.
struct Report {
    QString qid;
    double game = 0;
    QString whereabouts;
    QString name;
    QString picture;
    QString networkIds;
};

/// Nothing when the name or the whereabouts cannot be decoded.
std::optional<UserPresence> read(const Report& report);

// Qids go out unencoded, so one with a blank or a zero byte would forge words or commands. It gives no command, and is
// left out of a list.

/// The text holds the service password: never log it.
std::optional<QString> sessionCommand(const UserPresence& viewer, const QString& password);
std::optional<QString> updateCommand(const UserPresence& viewer);
std::optional<QString> invitationCommand(const QString& qid);

} // namespace holdem::presence
