#pragma once

// How much of a text is laid out. A peer may send a text of a mebibyte, or a word as long, and laying it out would
// take minutes; so a text lays out only what can be shown, and more than enough of it: no visible glyph is narrower
// than a fifth of its size, no line is wider than eight stages, and no scroll of ours shows anything like
// `kMostLines` or `kMostCharacters`. What lies beyond becomes "…".

#include "platform/scene/Markup.h"

class QTextLayout;

namespace holdem::textbounds {

inline constexpr QChar kEllipsis(0x2026);
inline constexpr double kNarrowestGlyph = 0.2;
inline constexpr double kWidestLine = 6'400;
inline constexpr qsizetype kMostLines = 1'000;
inline constexpr qsizetype kMostCharacters = 16'384;
/// Nor does any text of ours change its style so often; each run costs the layout dearly.
inline constexpr qsizetype kMostRuns = 1'024;

/// The most characters that a line `width` wide can show in glyphs of `size`, or of a unit if that is smaller.
qsizetype mostOnALine(double width, double size);

/// The run that holds the character at `position`, or the last one; null when there are none.
const TextRun* runAt(const QList<TextRun>& runs, qsizetype position);
/// The smallest size of the runs' text, and no less than a unit.
double smallestSize(const QList<TextRun>& runs);

/// As much of the runs as `lines` lines of `perLine` characters can show, wrapped or not. The rest of a paragraph that
/// is longer than its lines becomes "…", and so does all that lies beyond the last line or character that can be shown.
QList<TextRun> withinReach(const QList<TextRun>& runs, qsizetype perLine, qsizetype lines, bool wraps);

/// A range of characters, from `from` up to `to`, that an ellipsis stands for.
struct Cut {
    qsizetype from;
    qsizetype to;
};

/// The part of each line of `layout`, laid out from `runs`, that leaves no room for "…" in `width`. Each line is cut
/// on its own, so that a long one leaves the others whole and none of them is drawn smaller.
QList<Cut> cutsToFit(const QTextLayout& layout, const QList<TextRun>& runs, double width);
/// The runs with each of `cuts`, which are in order and apart, replaced by "…".
QList<TextRun> elided(const QList<TextRun>& runs, const QList<Cut>& cuts);

/// Tells, line by line, where a wrapping layout must break anywhere rather than after a word. Left to find that out by
/// itself, the layout would measure a word of a mebibyte again for each line that it fills.
class WordBreaks {
public:
    /// `content` is the runs' text, which must outlive this.
    WordBreaks(const QString& content, const QList<TextRun>& runs, qsizetype perLine);

    /// Whether the line that starts at `start` and is `width` wide holds a word too long for it.
    bool breakAnywhereAt(qsizetype start, double width) const;

private:
    const QString& content_;
    const QList<TextRun>& runs_;
    qsizetype perLine_;
    double largest_;
    bool sizesDiffer_;
};

} // namespace holdem::textbounds
