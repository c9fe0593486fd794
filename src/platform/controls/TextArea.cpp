#include "platform/controls/TextArea.h"

#include "platform/controls/ScrollBar.h"

#include <QPlainTextEdit>
#include <QScrollBar>

namespace holdem {
namespace {

class Editor : public QPlainTextEdit {
public:
    Editor()
    {
        setFrameShape(QFrame::NoFrame);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setViewportMargins(7, 4, static_cast<int>(ScrollBar::kWidth), 4);
        viewport()->setAutoFillBackground(false);
    }
};

} // namespace

TextArea::TextArea(const QRectF& rect) : TextArea(new Editor, rect) {}

TextArea::TextArea(QPlainTextEdit* editor, const QRectF& rect)
    : TextField(editor, rect), editor_(editor), bar_(add<ScrollBar>(u"scrollBar"_s))
{
    TextArea::restyle();
    connect(editor_, &QPlainTextEdit::textChanged, this,
            [this] { admit(editor_->toPlainText(), editor_->textCursor().position()); });

    QScrollBar* lines = editor_->verticalScrollBar();
    connect(lines, &QScrollBar::rangeChanged, bar_,
            [this, lines] { bar_->setRange(lines->pageStep(), lines->maximum()); });
    connect(lines, &QScrollBar::valueChanged, bar_, &ScrollBar::setValue);
    connect(bar_, &ScrollBar::moved, lines, [lines](double value) { lines->setValue(qRound(value)); });
    connect(this, &Node::wheeled, lines, [lines](const PointerEvent& event) {
        if (lines->maximum() > 0)
            event.stop(); // the editor has scrolled, so a pane around it must not
    });
}

void TextArea::setHint(const QString& hint)
{
    editor_->setPlaceholderText(hint);
}

void TextArea::setReadOnly(bool readOnly)
{
    editor_->setReadOnly(readOnly);
}

void TextArea::selectAll()
{
    editor_->selectAll();
}

QList<ShownText> TextArea::shownTexts() const
{
    const QString shown = text().isEmpty() ? editor_->placeholderText() : text();
    return shown.isEmpty() ? QList<ShownText>() : QList<ShownText>{{shown, contentRect()}};
}

void TextArea::write(const QString& text, int cursor)
{
    editor_->setPlainText(text);
    if (!isFocused())
        return; // a text that is only read starts at its top
    QTextCursor place = editor_->textCursor();
    place.setPosition(std::min(cursor, editor_->document()->characterCount() - 1));
    editor_->setTextCursor(place);
}

void TextArea::restyle()
{
    bar_->placeIn(contentRect());
    bar_->setSurface(surface());
    TextField::restyle();
}

} // namespace holdem
