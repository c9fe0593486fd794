#pragma once

#include "platform/scene/Markup.h"
#include "platform/scene/Node.h"
#include "platform/scene/TextBounds.h"
#include "platform/scene/Theme.h"

#include <memory>

class QTextLayout;

namespace holdem {

/// A text, plain unless it is given with `setMarkup`.
///
/// Without a box it is as large as its content, starts at y 0, and begins at, is centred on, or ends at x 0 as its
/// style's alignment says. With a box it is aligned inside the box and never leaves it. The pointer passes through a
/// text unless it is selectable or is over a link.
///
/// Only as much as can be shown is laid out, so that a text of a mebibyte costs no more than a screenful: what lies
/// well past the box's end, the stage's or the reach of a scroll becomes "…". `text()` stays whole.
class Text : public Node {
    Q_OBJECT

public:
    /// What becomes of a line that is wider than the box.
    enum class Overflow {
        Elide,  ///< It ends in "…".
        Shrink, ///< It is drawn smaller. For amounts, which are never cut.
        Wrap,   ///< It is broken; the lines start at the top of the box, and those that do not fit can be scrolled to.
    };

    /// The most characters of a text that are laid out, however large its box; the rest becomes "…".
    static constexpr qsizetype kMostCharacters = textbounds::kMostCharacters;
    /// The most characters of one line in `style` that are laid out, however wide its box.
    static qsizetype mostOnALine(const TextStyle& style);

    explicit Text(const QString& text = {}, const TextStyle& style = theme::kBody);
    /// With `setBox(box, overflow)`.
    Text(const QString& text, const TextStyle& style, const QRectF& box, Overflow overflow = Overflow::Elide);
    ~Text() override;

    void setText(const QString& text);
    void setMarkup(const QString& markup);
    void setRuns(const QList<TextRun>& runs);
    /// The content without markup, in full.
    QString text() const;
    const QList<TextRun>& runs() const { return runs_; }

    const TextStyle& style() const { return style_; }
    /// Restyles plain text and markup; runs keep their own styles.
    void setStyle(const TextStyle& style);
    void setColor(const QColor& color) { setStyle(style_.colored(color)); }

    /// Moves the node to the box's top left corner. Unless it wraps, the text is centred in the box's height.
    /// A height of 0 follows the content.
    void setBox(const QRectF& box, Overflow overflow = Overflow::Elide);
    /// The size of the laid-out content, all lines of it.
    QSizeF textSize() const { return textSize_; }

    int lineCount() const;
    /// The first line shown, from 1 to `maxScrollLine()`.
    int scrollLine() const { return scrollLine_; }
    int maxScrollLine() const { return maxScrollLine_; }
    /// The last line that shows whole.
    int bottomScrollLine() const;
    void setScrollLine(int line);
    /// Whether the lines that do not fit in a wrapping box can be scrolled to, as they can unless this says otherwise.
    /// Of a text that is never scrolled, only the lines that its box shows are laid out.
    void setScrollable(bool scrollable);

    /// Lets the user drag over the text and copy it, and scroll it with the wheel.
    void setSelectable(bool selectable);
    /// What is selected, as it shows: past a cut, "…" stands for what was left out.
    QString selectedText() const;

    QList<ShownText> shownTexts() const override;

signals:
    /// The scroll position or its maximum changed.
    void scrolled();
    /// A link was clicked; `event` is what follows "event:".
    void linkActivated(const QString& event);

protected:
    void paintContent(QPainter& painter) override;
    bool contentContains(QPointF point) const override;

private:
    void applyRuns(const QList<TextRun>& runs);
    void layOut();
    /// Sets the content's place and the scroll range from the lines laid out.
    void place();
    void breakLines(const QList<TextRun>& runs, qsizetype perLine);
    void updateScrollRange();
    void listenToPointer();
    double scrollOffset() const;
    int positionAt(QPointF point, bool between) const;
    QString linkAt(QPointF point) const;

    TextStyle style_;
    QList<TextRun> runs_;
    std::optional<QString> markup_;
    bool plain_ = true;
    std::optional<QSizeF> box_;
    Overflow overflow_ = Overflow::Elide;

    /// What the layout holds: the runs, or as much of them as shows, cut with "…". Positions in the layout are theirs.
    QList<TextRun> laidOut_;
    std::unique_ptr<QTextLayout> layout_;
    QSizeF textSize_;
    QPointF origin_; ///< where the layout's top left corner is drawn
    double shrink_ = 1;
    int scrollLine_ = 1;
    int maxScrollLine_ = 1;

    bool scrollable_ = true;
    bool listening_ = false;
    bool selectable_ = false;
    int selectionAnchor_ = 0;
    int selectionEnd_ = 0;
};

} // namespace holdem
