#pragma once

// The five entities of XML, for every reader and writer of markup: the game server's frames and the texts on screen.

#include <QStringView>

namespace holdem {

/// A character that escaping writes as an entity.
struct XmlEntity {
    QChar character;
    QStringView text;
};

inline constexpr XmlEntity kXmlEntities[] = {
    {u'&', u"&amp;"}, {u'<', u"&lt;"}, {u'>', u"&gt;"}, {u'\'', u"&apos;"}, {u'"', u"&quot;"},
};

/// The entity that `text` starts with; null when it starts with none.
const XmlEntity* xmlEntityAt(QStringView text);

} // namespace holdem
