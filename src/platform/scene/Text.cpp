#include "platform/scene/Text.h"

#include "platform/core/Convert.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <numeric>

namespace holdem {
namespace {

constexpr double kUnbounded = 1e6;
constexpr QChar kEllipsis(0x2026);

// A peer may send a text of a mebibyte, or a word as long, and laying it out would take minutes. So a text lays out
// only what can be shown, and more than enough of it: no visible glyph is narrower than a fifth of its size, no line
// is wider than eight stages, and no scroll of ours shows anything like the lines below or `Text::kMostCharacters`.
constexpr double kNarrowestGlyph = 0.2;
constexpr double kWidestLine = 6'400;
constexpr qsizetype kMostLines = 1'000;
constexpr qsizetype kMostCharacters = Text::kMostCharacters;
/// Nor does any text of ours change its style so often; each run costs the layout dearly.
constexpr qsizetype kMostRuns = 1'024;
/// How many characters of a long word are measured at once, and by how much it must overflow to count as longer than
/// its line.
constexpr qsizetype kMeasuredAtOnce = 16;
constexpr double kSureOverflow = 1.05;
/// A word is measured only in a text whose sizes differ by more than this factor, and only if it is too long to fit
/// for sure in glyphs of this many times the largest size.
constexpr double kAlikeSizes = 2;
constexpr double kWidestGlyph = 1.5;

double alignShare(Align align)
{
    return align == Align::Left ? 0 : align == Align::Center ? 0.5 : 1;
}

QList<TextRun> withPlainLineEnds(QList<TextRun> runs)
{
    for (TextRun& run : runs) {
        if (run.text.contains(u'\r'))
            run.text.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    }
    return runs;
}

/// The run that holds the character at `position`, or the last one.
const TextRun* runAt(const QList<TextRun>& runs, qsizetype position)
{
    for (const TextRun& run : runs) {
        position -= run.text.size();
        if (position < 0)
            return &run;
    }
    return runs.isEmpty() ? nullptr : &runs.last();
}

/// A range of characters, from `from` up to `to`, that an ellipsis stands for.
struct Cut {
    qsizetype from;
    qsizetype to;
};

/// The runs with each of `cuts`, which are in order and apart, replaced by "…".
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

/// The part of each line of `layout`, laid out from `runs`, that leaves no room for "…" in `width`. Each line is cut
/// on its own, so that a long one leaves the others whole and none of them is drawn smaller.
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

/// The smallest size of the runs' text, and no less than a unit.
double smallestSize(const QList<TextRun>& runs)
{
    double smallest = kWidestLine;
    for (const TextRun& run : runs)
        smallest = std::min(smallest, std::max(run.style.size, 1.0));
    return smallest;
}

double largestSize(const QList<TextRun>& runs)
{
    double largest = 1;
    for (const TextRun& run : runs)
        largest = std::max(largest, run.style.size);
    return largest;
}

/// As much of the runs as `lines` lines of `perLine` characters can show, wrapped or not. The rest of a paragraph that
/// is longer than its lines becomes "…", and so does all that lies beyond the last line or character that can be shown.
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

/// Centres each narrow digit in the width of a zero. (Qt cannot ask a font for its tabular figures before 6.7.)
void padDigits(const TextRun& run, int start, QList<QTextLayout::FormatRange>& formats)
{
    const QFontMetricsF metrics(run.style.font());
    const double full = metrics.horizontalAdvance(u'0');
    const auto padding = [&](qsizetype at) {
        return at < run.text.size() && run.text[at].isDigit() ? (full - metrics.horizontalAdvance(run.text[at])) / 2
                                                              : 0;
    };
    for (int at = 0; at < run.text.size(); ++at) {
        if (const double spacing = padding(at) + padding(at + 1); std::abs(spacing) > 0.1) {
            QTextCharFormat format;
            format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
            format.setFontLetterSpacing(run.style.letterSpacing + spacing);
            formats.append({start + at, 1, format});
        }
    }
}

} // namespace

Text::Text(const QString& text, const TextStyle& style) : style_(style), runs_(withPlainLineEnds({{text, style}}))
{
    layOut();
}

Text::Text(const QString& text, const TextStyle& style, const QRectF& box, Overflow overflow)
    : style_(style), runs_(withPlainLineEnds({{text, style}}))
{
    setBox(box, overflow);
}

Text::~Text() = default;

void Text::setText(const QString& text)
{
    plain_ = true;
    markup_.reset();
    applyRuns({{text, style_}});
}

void Text::setMarkup(const QString& markup)
{
    plain_ = false;
    markup_ = markup;
    applyRuns(parseMarkup(markup, style_));
}

void Text::setRuns(const QList<TextRun>& runs)
{
    plain_ = false;
    markup_.reset();
    applyRuns(runs);
}

void Text::applyRuns(const QList<TextRun>& runs)
{
    if (runs == runs_)
        return;
    runs_ = withPlainLineEnds(runs);
    selectionAnchor_ = selectionEnd_ = 0;
    if (std::ranges::any_of(runs_, [](const TextRun& run) { return !run.link.isNull(); }))
        listenToPointer();
    layOut();
}

QString Text::text() const
{
    QString text;
    for (const TextRun& run : runs_)
        text += run.text;
    return text;
}

void Text::setStyle(const TextStyle& style)
{
    if (std::exchange(style_, style) == style)
        return;
    if (plain_)
        runs_.first().style = style;
    else if (markup_)
        runs_ = withPlainLineEnds(parseMarkup(*markup_, style));
    layOut();
}

void Text::setBox(const QRectF& box, Overflow overflow)
{
    setPos(box.topLeft());
    if (box_ == box.size() && overflow_ == overflow)
        return;
    // The lines of a scrolling, wrapping text depend only on its width: a change of height only moves its end.
    const bool samelines = box_ && box_->width() == box.width() && overflow_ == Overflow::Wrap &&
                           overflow == Overflow::Wrap && scrollable_;
    box_ = box.size();
    overflow_ = overflow;
    if (samelines)
        place();
    else
        layOut();
}

qsizetype Text::mostOnALine(const TextStyle& style)
{
    return static_cast<qsizetype>(std::ceil(kWidestLine / (kNarrowestGlyph * std::max(style.size, 1.0))));
}

void Text::layOut()
{
    const bool wraps = box_ && overflow_ == Overflow::Wrap;
    const double size = smallestSize(runs_);
    const double width = box_ && overflow_ != Overflow::Shrink ? std::min(box_->width(), kWidestLine) : kWidestLine;
    const auto perLine = static_cast<qsizetype>(std::ceil(width / (kNarrowestGlyph * size)));
    // A text that is never scrolled shows what its box holds, and no line of it is lower than its size.
    const bool fixed = wraps && box_->height() > 0 && !scrollable_;
    const qsizetype lines = fixed ? static_cast<qsizetype>(std::ceil(box_->height() / size)) + 1 : kMostLines;
    const QList<TextRun> shown = withinReach(runs_, perLine, lines, wraps);
    breakLines(shown, perLine);
    shrink_ = 1;
    if (box_ && !wraps && textSize_.width() > box_->width() + 0.5) {
        if (overflow_ == Overflow::Elide)
            breakLines(elided(shown, cutsToFit(*layout_, shown, box_->width())), perLine);
        else
            shrink_ = std::max(box_->width(), 1.0) / textSize_.width();
    }
    place();
}

void Text::place()
{
    const bool wraps = box_ && overflow_ == Overflow::Wrap;
    const QSizeF drawn = textSize_ * shrink_;
    if (box_) {
        const double height = box_->height() > 0 ? box_->height() : drawn.height();
        origin_ = {0, wraps ? 0 : (height - drawn.height()) / 2};
        setContentRect(QRectF(0, 0, box_->width(), height) | (wraps ? QRectF() : QRectF({0, origin_.y()}, drawn)));
    } else {
        origin_ = {-drawn.width() * alignShare(style_.align), 0};
        setContentRect({origin_, drawn});
    }
    updateScrollRange();
}

void Text::breakLines(const QList<TextRun>& runs, qsizetype perLine)
{
    laidOut_ = runs;
    QString content;
    QList<QTextLayout::FormatRange> formats;
    for (const TextRun& run : runs) {
        const int start = static_cast<int>(content.size());
        QTextCharFormat format;
        format.setFont(run.style.font());
        format.setForeground(run.style.color);
        formats.append({start, static_cast<int>(run.text.size()), format});
        if (run.style.tabular)
            padDigits(run, start, formats);
        content += run.text;
    }

    const bool wraps = box_ && overflow_ == Overflow::Wrap;
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    layout_ = std::make_unique<QTextLayout>(content.replace(u'\n', QChar::LineSeparator),
                                            (runs.isEmpty() ? style_ : runs.first().style).font());
    layout_->setCacheEnabled(true);
    layout_->setTextOption(option);
    layout_->setFormats(formats);

    const auto styleOf = [&](const QTextLine& line) {
        const TextRun* run = runAt(runs, line.textStart());
        return run ? run->style : style_;
    };
    const double largest = largestSize(runs);
    const bool sizesDiffer = largest > kAlikeSizes * smallestSize(runs);
    textSize_ = {0, 0};
    double top = 0;
    layout_->beginLayout();
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        const double lineWidth = wraps ? std::max(box_->width(), 1.0) : kUnbounded;
        if (wraps) {
            const qsizetype word = wordAt(content, line.textStart(), perLine);
            const bool anywhere =
                word < 0 || (sizesDiffer && static_cast<double>(word) * largest * kWidestGlyph > lineWidth &&
                             widerThan(content, runs, line.textStart(), word, lineWidth));
            option.setWrapMode(anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout_->setTextOption(option);
        }
        line.setLineWidth(lineWidth);
        line.setPosition({0, top});
        textSize_ = {std::max(textSize_.width(), line.naturalTextWidth()), top + line.height()};
        top = textSize_.height() + styleOf(line).leading;
    }
    layout_->endLayout();

    const double width = std::max(box_ ? box_->width() : 0, textSize_.width());
    for (int index = 0; index < lineCount(); ++index) {
        QTextLine line = layout_->lineAt(index);
        const bool mustElide = box_ && overflow_ == Overflow::Elide && line.naturalTextWidth() > box_->width();
        line.setPosition(
            {mustElide ? 0 : (width - line.naturalTextWidth()) * alignShare(styleOf(line).align), line.y()});
    }
}

int Text::lineCount() const
{
    return layout_->lineCount();
}

void Text::updateScrollRange()
{
    int most = 1;
    if (box_ && overflow_ == Overflow::Wrap) {
        while (most < lineCount() && textSize_.height() - layout_->lineAt(most - 1).y() > contentRect().height() + 0.5)
            ++most;
    }
    if (std::exchange(maxScrollLine_, most) != most) {
        scrollLine_ = std::min(scrollLine_, most);
        emit scrolled();
    }
}

double Text::scrollOffset() const
{
    return layout_->lineAt(scrollLine_ - 1).y();
}

int Text::bottomScrollLine() const
{
    if (maxScrollLine_ == 1)
        return lineCount();
    const double bottom = scrollOffset() + contentRect().height() + 0.5;
    int last = scrollLine_;
    while (last < lineCount() && layout_->lineAt(last).rect().bottom() <= bottom)
        ++last;
    return last;
}

void Text::setScrollLine(int line)
{
    line = std::clamp(line, 1, maxScrollLine_);
    if (std::exchange(scrollLine_, line) == line)
        return;
    update();
    emit scrolled();
}

void Text::setScrollable(bool scrollable)
{
    if (std::exchange(scrollable_, scrollable) != scrollable)
        layOut();
}

void Text::setSelectable(bool selectable)
{
    selectable_ = selectable;
    if (selectable)
        listenToPointer();
}

QString Text::selectedText() const
{
    return layout_->text()
        .mid(std::min(selectionAnchor_, selectionEnd_), std::abs(selectionEnd_ - selectionAnchor_))
        .replace(QChar::LineSeparator, u'\n');
}

void Text::listenToPointer()
{
    if (std::exchange(listening_, true))
        return;
    const auto pointOf = [this](const PointerEvent& event) { return mapFromScene(event.stagePos); };
    connect(this, &Node::pointerMoved, this,
            [this, pointOf](const PointerEvent& event) { setHandCursor(!linkAt(pointOf(event)).isNull()); });
    connect(this, &Node::clicked, this, [this, pointOf](const PointerEvent& event) {
        if (const QString link = linkAt(pointOf(event)); !link.isNull() && selectionAnchor_ == selectionEnd_)
            emit linkActivated(link);
    });
    connect(this, &Node::pressed, this, [this, pointOf](const PointerEvent& event) {
        selectionAnchor_ = selectionEnd_ = positionAt(pointOf(event), true);
        update();
    });
    connect(this, &Node::dragged, this, [this, pointOf](const PointerEvent& event) {
        if (!selectable_)
            return;
        selectionEnd_ = positionAt(pointOf(event), true);
        if (selectionEnd_ != selectionAnchor_)
            takeFocus();
        update();
    });
    connect(this, &Node::wheeled, this, [this, lines = 0.0](const PointerEvent& event) mutable {
        if (!selectable_)
            return;
        lines += event.wheelSteps * 3; // a touchpad sends fractions of a line, which must add up
        const int whole = toWhole(lines);
        lines -= whole;
        setScrollLine(scrollLine_ - whole);
    });
    connect(this, &Node::keyPressed, this, [this](const KeyEvent& event) {
        if (event.key == Qt::Key_C && event.modifiers == Qt::ControlModifier)
            QGuiApplication::clipboard()->setText(selectedText());
    });
}

/// The gap nearest to a point or, unless `between`, the character under it (-1 when there is none).
int Text::positionAt(QPointF point, bool between) const
{
    point = (point - origin_) / shrink_ + QPointF(0, scrollOffset());
    int index = 0;
    while (index + 1 < lineCount() && layout_->lineAt(index + 1).y() <= point.y())
        ++index;
    const QTextLine line = layout_->lineAt(index);
    if (between)
        return line.xToCursor(point.x());
    return line.naturalTextRect().contains(point) ? line.xToCursor(point.x(), QTextLine::CursorOnCharacter) : -1;
}

QString Text::linkAt(QPointF point) const
{
    const int position = positionAt(point, false);
    return position >= 0 && !laidOut_.isEmpty() ? runAt(laidOut_, position)->link : QString();
}

bool Text::contentContains(QPointF point) const
{
    return listening_ && contentRect().contains(point) && (selectable_ || !linkAt(point).isNull());
}

QList<ShownText> Text::shownTexts() const
{
    const int last = bottomScrollLine();
    QRectF rect;
    for (int line = scrollLine_ - 1; line < last; ++line)
        rect |= layout_->lineAt(line).naturalTextRect();
    const int start = layout_->lineAt(scrollLine_ - 1).textStart();
    const int end = layout_->lineAt(last - 1).textStart() + layout_->lineAt(last - 1).textLength();
    rect = QTransform::fromScale(shrink_, shrink_).mapRect(rect.translated(0, -scrollOffset())).translated(origin_);
    return {{layout_->text().mid(start, end - start).replace(QChar::LineSeparator, u'\n'), rect}};
}

void Text::paintContent(QPainter& painter)
{
    painter.translate(origin_ - QPointF(0, scrollOffset()));
    painter.scale(shrink_, shrink_);
    const auto [from, to] = std::minmax(selectionAnchor_, selectionEnd_);
    for (int index = scrollLine_ - 1, last = bottomScrollLine(); index < last; ++index) {
        const QTextLine line = layout_->lineAt(index);
        const int lineEnd = line.textStart() + line.textLength();
        if (from < to && from < lineEnd && to > line.textStart()) {
            const double left = line.cursorToX(std::max(from, line.textStart()));
            const double right = line.cursorToX(std::min(to, lineEnd));
            painter.fillRect(QRectF(left, line.y(), right - left, line.height()), rgb(theme::kGold.rgb(), 0.35));
        }
        line.draw(&painter, {});
    }
}

} // namespace holdem
