#include "platform/controls/TextInput.h"

#include "platform/core/Convert.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Text.h"

#include <QLineEdit>
#include <QProxyStyle>

namespace holdem {
namespace {

/// Masks with a small bullet; the platform's own dot is as large as a capital in our face.
class BulletStyle : public QProxyStyle {
public:
    explicit BulletStyle(QObject* owner) { setParent(owner); }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override
    {
        return hint == SH_LineEdit_PasswordCharacter ? u'•' : QProxyStyle::styleHint(hint, option, widget, result);
    }
};

} // namespace

TextInput::TextInput(const QRectF& rect) : TextInput(new QLineEdit, rect) {}

TextInput::TextInput(QLineEdit* editor, const QRectF& rect) : TextField(editor, rect), editor_(editor)
{
    editor_->setFrame(false);
    TextInput::restyle();

    connect(editor_, &QLineEdit::textChanged, this, [this] { admit(editor_->text(), editor_->cursorPosition()); });
    connect(this, &Node::keyPressed, this, [this](const KeyEvent& event) {
        if (event.isEnter() && !event.autoRepeat)
            emit submitted();
    });
    connect(this, &Node::focusChanged, this, [this](bool focused) {
        if (!focused)
            editor_->deselect();
        else if (Stage::current().isFocusVisible())
            editor_->selectAll();
    });
}

void TextInput::setMasked(bool masked)
{
    if (masked && !editor_->testAttribute(Qt::WA_SetStyle))
        editor_->setStyle(new BulletStyle(this));
    editor_->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
}

void TextInput::setHint(const QString& hint)
{
    editor_->setPlaceholderText(hint);
}

void TextInput::setReadOnly(bool readOnly)
{
    editor_->setReadOnly(readOnly);
}

void TextInput::selectAll()
{
    editor_->selectAll();
}

QString TextInput::selectedText() const
{
    return editor_->selectedText();
}

QList<ShownText> TextInput::shownTexts() const
{
    const QString shown = text().isEmpty() ? editor_->placeholderText() : editor_->displayText();
    return shown.isEmpty() ? QList<ShownText>() : QList<ShownText>{{shown, contentRect()}};
}

void TextInput::write(const QString& text, int cursor)
{
    // The editor lays out all it holds, and a peer's text of a mebibyte would hold up the window for a good part of a
    // second; so it is given no more than a line of ours can show. `text()` stays whole until the user edits it.
    editor_->setText(shortened(text, Text::mostOnALine(style())));
    // The editor scrolls to its cursor; a line that is only read shows its start.
    editor_->setCursorPosition(isFocused() ? cursor : 0);
}

void TextInput::restyle()
{
    const int margin = surface() == Surface::Bare ? 0 : contentRect().height() < 28 ? 5 : 9;
    const Align align = style().align;
    editor_->setTextMargins(margin, 0, margin, 0);
    editor_->setAlignment(Qt::AlignVCenter | (align == Align::Left     ? Qt::AlignLeft
                                              : align == Align::Center ? Qt::AlignHCenter
                                                                       : Qt::AlignRight));
    TextField::restyle();
}

} // namespace holdem
