#include "platform/scene/TextBounds.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <numeric>

namespace holdem::textbounds {
namespace {

/// How many characters of a long word are measured at once, and by how much it must overflow to count as longer than
/// its line.
constexpr qsizetype kMeasuredAtOnce = 16;
constexpr double kSureOverflow = 1.05;
/// A word is measured only in a text whose sizes differ by more than this factor, and only if it is too long to fit
/// for sure in glyphs of this many times the largest size.
constexpr double kAlikeSizes = 2;
constexpr double kWidestGlyph = 1.5;

double largestSize(const QList<TextRun>& runs)
{
    double largest = 1;
    for (const TextRun& run : runs)
        largest = std::max(largest, run.style.size);
    return largest;
}

/// How many characters the word at `start` has, its trailing spaces left out; -1 when the text there runs on for more
/// than a line's characters without a chance to break, so that it can only be broken anywhere. Left to find that out
/// by itself, the layout would measure the whole word again for each line. `content` is the runs' text.
qsizetype wordAt(const QString& content, qsizetype start, qsizetype perLine)
{
    const QStringView ahead = QStringView(content).sliced(start).first(std::min(content.size() - start, perLine + 1));
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, ahead.data(), ahead.size());
    const qsizetype next = breaks.toNextBoundary();
    if (next < 0 || next > perLine)
        return ahead.size() > perLine ? -1 : ahead.size();
    qsizetype end = next;
    while (end > 0 && ahead[end - 1].isSpace())
        --end;
    return end;
}

/// Whether the `length` characters at `start` are wider than `width`, measured only as far as that. In a text of
/// one size, a line's characters are few enough to tell; among runs of far smaller sizes they are not, and a word
/// of fewer characters in a large size can fill many lines, each of which the layout would measure it again for.
bool widerThan(const QString& content, const QList<TextRun>& runs, qsizetype start, qsizetype length, double width)
{
    const qsizetype end = start + length;
    double measured = 0;
    qsizetype runStart = 0;
    for (const TextRun& run : runs) {
        const qsizetype runEnd = runStart + run.text.size();
        if (const qsizetype from = std::max(runStart, start), to = std::min(runEnd, end); from < to) {
            const QFontMetricsF metrics(run.style.font());
            for (qsizetype at = from, piece = 0; at < to && measured <= width * kSureOverflow; at += piece) {
                piece = std::min(kMeasuredAtOnce, to - at);
                if (at + piece < to && content[at + piece - 1].isHighSurrogate())
                    ++piece;
                measured += metrics.horizontalAdvance(content.sliced(at, piece));
            }
        }
        if (runEnd >= end || measured > width * kSureOverflow)
            break;
        runStart = runEnd;
    }
    // A word that only just fits, as far as measuring in pieces can tell, is left to the layout.
    return measured > width * kSureOverflow;
}

} // namespace

qsizetype mostOnALine(double width, double size)
{
    return static_cast<qsizetype>(std::ceil(width / (kNarrowestGlyph * std::max(size, 1.0))));
}

const TextRun* runAt(const QList<TextRun>& runs, qsizetype position)
{
    for (const TextRun& run : runs) {
        position -= run.text.size();
        if (position < 0)
            return &run;
    }
    return runs.isEmpty() ? nullptr : &runs.last();
}

QList<TextRun> elided(const QList<TextRun>& runs, const QList<Cut>& cuts)
{
    QList<TextRun> kept;
    auto cut = cuts.begin();
    qsizetype start = 0; ///< of the run
    for (const TextRun& run : runs) {
        TextRun part{{}, run.style, run.link};
        const qsizetype end = start + run.text.size();
        for (qsizetype at = start; at < end;) {
            if (cut == cuts.end() || cut->from >= end) {
                part.text += QStringView(run.text).sliced(at - start);
                break;
            }
            if (at < cut->from) {
                part.text += QStringView(run.text).sliced(at - start, cut->from - at);
                at = cut->from;
            }
            if (at == cut->from)
                part.text += kEllipsis;
            at = std::min(end, cut->to);
            if (at == cut->to)
                ++cut;
        }
        if (!part.text.isEmpty())
            kept.append(std::move(part));
        start = end;
    }
    if (cut != cuts.end() && !kept.isEmpty())
        kept.last().text += kEllipsis; // a cut at the very end
    return kept;
}

QList<Cut> cutsToFit(const QTextLayout& layout, const QList<TextRun>& runs, double width)
{
    QList<Cut> cuts;
    const QString& content = layout.text();
    for (int index = 0; index < layout.lineCount(); ++index) {
        const QTextLine line = layout.lineAt(index);
        if (line.naturalTextWidth() <= width + 0.5)
            continue;
        qsizetype end = line.textStart() + line.textLength();
        if (end > line.textStart() && content[end - 1] == QChar::LineSeparator)
            --end;
        const TextRun* run = runAt(runs, line.textStart());
        const double ellipsis = run ? QFontMetricsF(run->style.font()).horizontalAdvance(kEllipsis) : 0;
        const qsizetype from = line.xToCursor(std::max(width - ellipsis, 0.0), QTextLine::CursorOnCharacter);
        cuts.append({std::min(from, end), end});
    }
    return cuts;
}

double smallestSize(const QList<TextRun>& runs)
{
    double smallest = kWidestLine;
    for (const TextRun& run : runs)
        smallest = std::min(smallest, std::max(run.style.size, 1.0));
    return smallest;
}

QList<TextRun> withinReach(const QList<TextRun>& runs, qsizetype perLine, qsizetype lines, bool wraps)
{
    const qsizetype most = wraps ? std::min(perLine * lines, kMostCharacters) : kMostCharacters;
    const qsizetype length = std::accumulate(runs.begin(), runs.end(), qsizetype(0),
                                             [](qsizetype sum, const TextRun& run) { return sum + run.text.size(); });
    if (length <= std::min({perLine, lines - 1, most}) && runs.size() <= kMostRuns)
        return runs;

    const qsizetype paragraphReach = wraps ? most : perLine;
    QList<TextRun> kept;
    qsizetype paragraphs = 1;
    qsizetype total = 0;
    qsizetype paragraph = 0; ///< characters of the current paragraph, shown or not
    bool ended = false;      ///< nothing more of the current paragraph shows
    // A run of which nothing shows is left out, or a markup of a mebibyte that changes its style at every other
    // character would hand the layout hundreds of thousands of them.
    const auto keep = [&kept](TextRun& part) {
        if (!part.text.isEmpty())
            kept.append(std::move(part));
    };
    for (const TextRun& run : runs) {
        TextRun part{{}, run.style, run.link};
        for (QStringView rest = run.text; !rest.isEmpty();) {
            const qsizetype lineEnd = rest.indexOf(u'\n');
            const QStringView piece = lineEnd < 0 ? rest : rest.first(lineEnd);
            if (!ended) {
                qsizetype shown = std::min({piece.size(), paragraphReach - paragraph, most - total});
                if (shown < piece.size() && shown > 0 && piece[shown - 1].isHighSurrogate())
                    --shown;
                part.text += piece.first(shown);
                total += shown;
                ended = shown < piece.size();
                if (ended)
                    part.text += kEllipsis;
            }
            paragraph += piece.size();
            if (lineEnd < 0)
                break;
            if (++paragraphs > lines || total >= most) {
                if (!ended)
                    part.text += kEllipsis;
                keep(part);
                return kept;
            }
            part.text += u'\n';
            ++total;
            paragraph = 0;
            ended = false;
            rest = rest.sliced(lineEnd + 1);
        }
        keep(part);
        if (total >= most && ended)
            break; // the "…" stands, and nothing after it can show
        if (kept.size() >= kMostRuns) {
            if (&run != &runs.last() && !ended)
                kept.last().text += kEllipsis;
            break;
        }
    }
    return kept;
}

WordBreaks::WordBreaks(const QString& content, const QList<TextRun>& runs, qsizetype perLine)
    : content_(content), runs_(runs), perLine_(perLine), largest_(largestSize(runs)),
      sizesDiffer_(largest_ > kAlikeSizes * smallestSize(runs))
{
}

bool WordBreaks::breakAnywhereAt(qsizetype start, double width) const
{
    const qsizetype word = wordAt(content_, start, perLine_);
    return word < 0 || (sizesDiffer_ && static_cast<double>(word) * largest_ * kWidestGlyph > width &&
                        widerThan(content_, runs_, start, word, width));
}

} // namespace holdem::textbounds
