#pragma once

// The markup that a `Text` understands: `font` (face, color, size in units), `p` (align), `b`, `i`, `u`, `br`,
// `a href='event:...'` and entities. Other tags are dropped and their text kept. Nothing is ever loaded or opened.

#include "platform/scene/TextStyle.h"

#include <QList>
#include <QString>

namespace holdem {

/// A stretch of text in one style; "\n" ends a line.
struct TextRun {
    QString text;
    TextStyle style;
    QString link; ///< what follows "event:"; null outside a link

    bool operator==(const TextRun&) const = default;
};

QList<TextRun> parseMarkup(QStringView markup, const TextStyle& base);

/// Makes outside text safe to put into markup, as content or as an attribute's value.
QString escapeMarkup(const QString& text);

} // namespace holdem
