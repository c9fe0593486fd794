/*
 * Lays out styled runs with QTextLayout, then paints, scrolls, selects and hit-tests the lines. A
 * change of content, style or box leads to layOut(), which trims the runs, breaks them into lines,
 * elides or shrinks what is too wide and ends in place(); a change that cannot alter the lines
 * goes to place() directly. The runs in `runs_` stay whole, while selection and link positions
 * count characters of the trimmed copy in the layout. Painting and pointer mapping use the same
 * origin, shrink factor and scroll offset in opposite directions, so they must change together.
 */
#include "platform/scene/Text.h"

#include "platform/core/Convert.h"
#include "platform/scene/TextBounds.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace holdem {

using textbounds::cutsToFit;
using textbounds::elided;
using textbounds::kMostLines;
using textbounds::kWidestLine;
using textbounds::runAt;
using textbounds::smallestSize;
using textbounds::withinReach;
using textbounds::WordBreaks;

namespace {

// The width given to lines that must not wrap, so that only a line separator ends them.
constexpr double kUnbounded = 1e6;

// The share of a line's free space that goes to its left: of 40 spare units, 0, 20 or 40.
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

/// Centres each narrow digit in the width of a zero. (Qt cannot ask a font for its tabular figures before 6.7.)
void padDigits(const TextRun& run, int start, QList<QTextLayout::FormatRange>& formats)
{
    const QFontMetricsF metrics(run.style.font());
    const double full = metrics.horizontalAdvance(u'0');
    const auto padding = [&](qsizetype at) {
        return at < run.text.size() && run.text[at].isDigit() ? (full - metrics.horizontalAdvance(run.text[at])) / 2
                                                              : 0;
    };
    // Letter spacing follows a character, so each one carries its own right half and the left half
    // of its neighbour. With a zero 10 wide and a "1" 6 wide, the first "1" of "11" gets 2 + 2 and
    // the last one 2.
    for (int at = 0; at < run.text.size(); ++at) {
        if (const double spacing = padding(at) + padding(at + 1); std::abs(spacing) > 0.1) {
            QTextCharFormat format;
            format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
            // This value replaces the run's letter spacing for the character, so the style's own
            // has to be included.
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
    // There is no earlier box to compare with, so this call is sure to lay the text out.
    setBox(box, overflow);
}

// Defined here because the header only declares QTextLayout, and deleting it needs the complete
// type.
Text::~Text() = default;

void Text::setText(const QString& text)
{
    // `plain_` and `markup_` record which setter came last, for setStyle() to know what it may
    // restyle. They are set even if the runs turn out to be unchanged.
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
    // The same content again costs no layout and keeps the selection.
    if (runs == runs_)
        return;
    runs_ = withPlainLineEnds(runs);
    // The old positions mean nothing in the new text and could lie past its end.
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
    // Plain text has exactly one run, even when it is empty, so first() is valid. Runs given by
    // setRuns() are left alone but laid out again, since `style_` still aligns a text without a
    // box.
    if (plain_)
        runs_.first().style = style;
    else if (markup_)
        runs_ = withPlainLineEnds(parseMarkup(*markup_, style));
    layOut();
}

void Text::setBox(const QRectF& box, Overflow overflow)
{
    // Done before the early return, so that a box that moves without changing its size costs no
    // layout.
    setPos(box.topLeft());
    if (box_ == box.size() && overflow_ == overflow)
        return;
    // The lines of a scrolling, wrapping text depend only on its width: a change of height only moves its end.
    const bool samelines = box_ && box_->width() == box.width() && overflow_ == Overflow::Wrap &&
                           overflow == Overflow::Wrap && scrollable_;
    // The comparison above needs the old box and overflow, so they are replaced only here.
    box_ = box.size();
    overflow_ = overflow;
    if (samelines)
        place();
    else
        layOut();
}

qsizetype Text::mostOnALine(const TextStyle& style)
{
    return textbounds::mostOnALine(kWidestLine, style.size);
}

void Text::layOut()
{
    const bool wraps = box_ && overflow_ == Overflow::Wrap;
    const double size = smallestSize(runs_);
    // A shrinking text is measured beyond its box, because its full width is what gives the scale.
    const double width = box_ && overflow_ != Overflow::Shrink ? std::min(box_->width(), kWidestLine) : kWidestLine;
    const qsizetype perLine = textbounds::mostOnALine(width, size);
    // A text that is never scrolled shows what its box holds, and no line of it is lower than its size.
    const bool fixed = wraps && box_->height() > 0 && !scrollable_;
    // Rounded up, with one line to spare: a height of 100 at size 16 gives 7 + 1 lines.
    const qsizetype lines = fixed ? static_cast<qsizetype>(std::ceil(box_->height() / size)) + 1 : kMostLines;
    const QList<TextRun> shown = withinReach(runs_, perLine, lines, wraps);
    breakLines(shown, perLine);
    shrink_ = 1;
    if (box_ && !wraps && textSize_.width() > box_->width() + 0.5) {
        // Where to cut is known only once the lines have been measured, so eliding breaks them a
        // second time. Shrinking keeps the layout and scales it when drawn: a width of 100 in a
        // box of 80 gives 0.8.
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
        // Text that does not wrap may be higher than its box and stick out above and below, so the
        // content covers both. Wrapped text keeps to the box, as the rest is scrolled to.
        setContentRect(QRectF(0, 0, box_->width(), height) | (wraps ? QRectF() : QRectF({0, origin_.y()}, drawn)));
    } else {
        // Puts x 0 at the left edge, centre or right edge of the text: centred and 60 wide, it
        // starts at -30.
        origin_ = {-drawn.width() * alignShare(style_.align), 0};
        setContentRect({origin_, drawn});
    }
    // Comes last because it reads the height of the content rectangle just set.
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
        // The run's format goes in before the digits' padding, which is laid over it.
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
    // QTextLayout breaks at this separator and not at "\n". One character replaces one, so
    // positions still match the runs.
    layout_ = std::make_unique<QTextLayout>(content.replace(u'\n', QChar::LineSeparator),
                                            (runs.isEmpty() ? style_ : runs.first().style).font());
    layout_->setCacheEnabled(true);
    layout_->setTextOption(option);
    layout_->setFormats(formats);

    // A line takes its leading and alignment from the run it starts in.
    const auto styleOf = [&](const QTextLine& line) {
        const TextRun* run = runAt(runs, line.textStart());
        return run ? run->style : style_;
    };
    const WordBreaks breaks(content, runs, perLine);
    textSize_ = {0, 0};
    double top = 0;
    layout_->beginLayout();
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        const double lineWidth = wraps ? std::max(box_->width(), 1.0) : kUnbounded;
        if (wraps) {
            // The mode has to be set before setLineWidth(), the call that breaks the line.
            const bool anywhere = breaks.breakAnywhereAt(line.textStart(), lineWidth);
            option.setWrapMode(anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout_->setTextOption(option);
        }
        line.setLineWidth(lineWidth);
        line.setPosition({0, top});
        // The leading comes between lines and not after the last: two lines of 20 with a leading
        // of 4 start at 0 and 24 and are 44 high.
        textSize_ = {std::max(textSize_.width(), line.naturalTextWidth()), top + line.height()};
        top = textSize_.height() + styleOf(line).leading;
    }
    layout_->endLayout();

    // Aligning needs a pass of its own, since without a box the widest line sets the width and is
    // known only now.
    const double width = std::max(box_ ? box_->width() : 0, textSize_.width());
    for (int index = 0; index < lineCount(); ++index) {
        QTextLine line = layout_->lineAt(index);
        // A line about to be cut stays at x 0, so that cutsToFit() measures the box's width from
        // the line's start.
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
        // Finds the first line from which the rest fits: five lines of 20 in a height of 60 leave
        // 100, 80, then 60, so `most` is 3.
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
    // Nothing scrolls, so all lines count as shown, whatever their height.
    if (maxScrollLine_ == 1)
        return lineCount();
    const double bottom = scrollOffset() + contentRect().height() + 0.5;
    // Starting at the first shown line makes it count even if it is higher than the box.
    int last = scrollLine_;
    while (last < lineCount() && layout_->lineAt(last).rect().bottom() <= bottom)
        ++last;
    return last;
}

void Text::setScrollLine(int line)
{
    // The range is never empty, as `maxScrollLine_` is at least 1.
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
    // Handlers stay connected when this is turned off; dragging and the wheel check the flag
    // themselves.
    selectable_ = selectable;
    if (selectable)
        listenToPointer();
}

QString Text::selectedText() const
{
    // A selection dragged backwards has its end before its anchor: anchor 8 and end 3 give the 5
    // characters from 3.
    return layout_->text()
        .mid(std::min(selectionAnchor_, selectionEnd_), std::abs(selectionEnd_ - selectionAnchor_))
        .replace(QChar::LineSeparator, u'\n');
}

void Text::listenToPointer()
{
    // Connecting twice would handle each event twice, and every new text with a link comes through
    // here.
    if (std::exchange(listening_, true))
        return;
    const auto pointOf = [this](const PointerEvent& event) { return mapFromScene(event.stagePos); };
    connect(this, &Node::pointerMoved, this,
            [this, pointOf](const PointerEvent& event) { setHandCursor(!linkAt(pointOf(event)).isNull()); });
    connect(this, &Node::clicked, this, [this, pointOf](const PointerEvent& event) {
        // A press collapses the selection, so the two differ only after a drag, which must not
        // open a link.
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
    // Undoes the transform of paintContent(). Scaling and scrolling do not get in each other's
    // way, as only wrapped text scrolls and it is never shrunk.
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
    // Looks in the runs as laid out, since a cut shifts positions against `runs_`.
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
    // From layout to node coordinates, in the order that painting implies: scroll, scale, then
    // origin.
    rect = QTransform::fromScale(shrink_, shrink_).mapRect(rect.translated(0, -scrollOffset())).translated(origin_);
    return {{layout_->text().mid(start, end - start).replace(QChar::LineSeparator, u'\n'), rect}};
}

void Text::paintContent(QPainter& painter)
{
    painter.translate(origin_ - QPointF(0, scrollOffset()));
    painter.scale(shrink_, shrink_);
    const auto [from, to] = std::minmax(selectionAnchor_, selectionEnd_);
    // Stops at the last line that fits whole, so no half line shows at the bottom of the box.
    for (int index = scrollLine_ - 1, last = bottomScrollLine(); index < last; ++index) {
        const QTextLine line = layout_->lineAt(index);
        const int lineEnd = line.textStart() + line.textLength();
        // Marks the part of the selection within this line: 5 to 12 over lines of ten characters
        // marks 5 to 10 here and 10 to 12 on the next. It is filled before the line is drawn, to
        // lie behind the glyphs.
        if (from < to && from < lineEnd && to > line.textStart()) {
            const double left = line.cursorToX(std::max(from, line.textStart()));
            const double right = line.cursorToX(std::min(to, lineEnd));
            painter.fillRect(QRectF(left, line.y(), right - left, line.height()), rgb(theme::kGold.rgb(), 0.35));
        }
        line.draw(&painter, {});
    }
}

} // namespace holdem
