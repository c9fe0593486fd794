/*
 * Splits a presence page into lines and fields, and keeps the players whose server passes the
 * directory's type check.
 */
#include "poker/core/PresencePage.h"

#include "platform/core/Convert.h"
#include "poker/core/ServerDirectory.h"

#include <QStringList>

#include <cmath>

namespace holdem {

QList<UserPresence> readPresencePage(const QString& text, const ServerDirectory* servers, const QString& viewerQid)
{
    QStringList lines = text.split(u'\n');
    // Splitting gives at least one element even for empty text, so there is something to remove.
    lines.removeLast(); // what follows the last line break
    QList<UserPresence> players;
    for (const QString& line : std::as_const(lines)) {
        const QStringList fields = line.split(u'|');
        const auto name = [&fields](int index) {
            // A line with too few fields gives empty text here, not an out-of-range access.
            return fields.value(index) == u"undefined" ? QString() : fields.value(index);
        };
        const QString server = fields.value(2);
        // A missing directory leaves the type empty, which drops the line just as an unknown
        // server does.
        const QString type = servers ? servers->getServerType(server) : QString();
        if (type.isEmpty() || type == u"tourney" || std::isnan(toNumber(server)) || fields.first() == viewerQid)
            continue;
        players.append({.sQid = fields.first(),
                        .nGameId = toNumber(fields.value(1)),
                        .nServerId = server,
                        .nRoomId = toNumber(fields.value(3)),
                        .sFirstName = name(4),
                        .sLastName = name(5),
                        .sRelationship = fields.value(6)});
    }
    return players;
}

} // namespace holdem
