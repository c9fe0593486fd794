#pragma once

#include "poker/records/UserPresence.h"

#include <QList>

namespace holdem {

class ServerDirectory;

/// The players of a presence page whom the viewer can join. Each line but the last is
/// "qid|game|server|room|first name|last name|relationship", and a name "undefined" stands for none. A player on a
/// server that `servers` does not know, on a tournament server or on one whose id is no number is left out, and so is
/// the viewer. Without `servers` nobody can be joined.
QList<UserPresence> readPresencePage(const QString& text, const ServerDirectory* servers, const QString& viewerQid);

} // namespace holdem
