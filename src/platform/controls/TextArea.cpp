/*
 * Switches one box between two views of the same text, an `Editor` for editing and `passage_` for
 * reading, with one scroll bar serving both. While the area is editable, edits go to `admit` and
 * the editor's hidden scroll bar is mirrored in `bar_`; while it is read-only, `followPassage`
 * feeds `bar_` from the passage. Both views stay connected all the time, so the scroll handlers
 * ask `isReadOnly` before they act.
 */
#include "platform/controls/TextArea.h"

#include "platform/controls/ScrollBar.h"
#include "platform/scene/Text.h"

#include <QPlainTextEdit>
#include <QScrollBar>

namespace holdem {
namespace {

/// Between the field's edges and its text's lines, the editor's own margin of 4 included.
constexpr QMarginsF kViewportMargins(7, 4, ScrollBar::kWidth, 4);
constexpr double kDocumentMargin = 4;

// Goes without frame, scroll bars and background, since the field paints the ground and `bar_`
// stands in for the bars. A vertical bar that is switched off still keeps its range and value,
// which `TextArea` reads and sets.
class Editor : public QPlainTextEdit {
public:
    Editor()
    {
        setFrameShape(QFrame::NoFrame);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setViewportMargins(kViewportMargins.toMargins());
        document()->setDocumentMargin(kDocumentMargin);
        viewport()->setAutoFillBackground(false);
    }
};

} // namespace

TextArea::TextArea(const QRectF& rect) : TextArea(new Editor, rect) {}

TextArea::TextArea(QPlainTextEdit* editor, const QRectF& rect)
    : TextField(editor, rect), editor_(editor), passage_(add<Text>(u"passage"_s)), bar_(add<ScrollBar>(u"scrollBar"_s))
{
    passage_->setSelectable(true);
    passage_->hide();
    // The first layout of the editor, the passage and the bar. The base constructor cannot do it,
    // because the members used here do not exist yet while it runs.
    TextArea::restyle();
    connect(editor_, &QPlainTextEdit::textChanged, this,
            [this] { admit(editor_->toPlainText(), editor_->textCursor().position()); });

    // This bar counts lines, not pixels, and so does the passage, so `bar_` has lines as its unit
    // in both modes.
    QScrollBar* lines = editor_->verticalScrollBar();
    connect(lines, &QScrollBar::rangeChanged, bar_, [this, lines] {
        if (!isReadOnly())
            bar_->setRange(lines->pageStep(), lines->maximum());
    });
    connect(lines, &QScrollBar::valueChanged, bar_, [this](int value) {
        if (!isReadOnly())
            bar_->setValue(value);
    });
    connect(passage_, &Text::scrolled, this, &TextArea::followPassage);
    connect(bar_, &ScrollBar::moved, this, [this, lines](double value) {
        if (isReadOnly())
            passage_->setScrollLine(qRound(value) + 1);
        else
            lines->setValue(qRound(value));
    });
    connect(this, &Node::wheeled, lines, [this, lines](const PointerEvent& event) {
        if (isReadOnly() ? passage_->maxScrollLine() > 1 : lines->maximum() > 0)
            event.stop(); // the text has scrolled, so a pane around it must not
    });
}

void TextArea::setHint(const QString& hint)
{
    editor_->setPlaceholderText(hint);
}

void TextArea::setReadOnly(bool readOnly)
{
    if (readOnly == isReadOnly())
        return;
    // Comes first, because the scroll handlers and `followPassage` go by this flag when the calls
    // below set them off.
    editor_->setReadOnly(readOnly);
    editor_->setVisible(!readOnly);
    passage_->setVisible(readOnly);
    // Only the one that shows is given the text.
    passage_->setText(readOnly ? text() : QString());
    if (!readOnly)
        editor_->setPlainText(text());
    followPassage();
}

bool TextArea::isReadOnly() const
{
    return editor_->isReadOnly();
}

void TextArea::followPassage()
{
    if (!isReadOnly())
        return;
    bar_->setRange(passage_->bottomScrollLine() - passage_->scrollLine() + 1, passage_->maxScrollLine() - 1);
    bar_->setValue(passage_->scrollLine() - 1);
}

void TextArea::selectAll()
{
    editor_->selectAll();
}

QList<ShownText> TextArea::shownTexts() const
{
    if (isReadOnly())
        return {}; // the passage shows it
    const QString shown = text().isEmpty() ? editor_->placeholderText() : text();
    return shown.isEmpty() ? QList<ShownText>() : QList<ShownText>{{shown, contentRect()}};
}

void TextArea::write(const QString& text, int cursor)
{
    // The hidden editor is not written to; `setReadOnly` fills it from `text()` when editing is
    // switched on again.
    if (isReadOnly()) {
        passage_->setText(text);
        passage_->setScrollLine(1);
        return;
    }
    editor_->setPlainText(text);
    if (!isFocused())
        return; // a text that is only read starts at its top
    QTextCursor place = editor_->textCursor();
    // The document's count includes its closing paragraph separator, so the last valid position is
    // one less: "abc" counts 4 and ends at 3.
    place.setPosition(std::min(cursor, editor_->document()->characterCount() - 1));
    editor_->setTextCursor(place);
}

void TextArea::restyle()
{
    passage_->setStyle(style());
    // Insets of 7 + 4 = 11 at the left and 4 + 4 = 8 at the top and bottom apply the editor's
    // viewport and document margins to the passage, so both views start their text at the same
    // place.
    passage_->setBox(contentRect() - kViewportMargins - QMarginsF(kDocumentMargin, kDocumentMargin, 0, kDocumentMargin),
                     Text::Overflow::Wrap);
    bar_->placeIn(contentRect());
    bar_->setSurface(surface());
    TextField::restyle();
}

} // namespace holdem
