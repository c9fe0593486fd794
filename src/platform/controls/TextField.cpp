/*
 * Hosts a Qt editor in a proxy and keeps the field's own copy of the text, `text_`, as the one
 * that counts. Code writes downwards through `setText`, `writeQuietly` and the virtual `write`.
 * User edits come up through `admit`, which filters and trims them, writes back what it altered
 * and emits `changed`. `writing_` is set on the way down, so that the editor's change signal is
 * not taken for the user's. A derived class must connect that signal to `admit` and call `restyle`
 * once its members exist.
 */
#include "platform/controls/TextField.h"

#include <QGraphicsProxyWidget>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QWidget>

#include <algorithm>

namespace holdem {

TextField::TextField(QWidget* editor, const QRectF& rect) : proxy_(new QGraphicsProxyWidget(this))
{
    editor->setAttribute(Qt::WA_TranslucentBackground);
    editor->setContextMenuPolicy(Qt::NoContextMenu);
    editor->setAcceptDrops(false);
    editor->setMinimumSize(1, 1);
    // Lets `eventFilter` see each key before the editor does.
    editor->installEventFilter(this);
    proxy_->setWidget(editor);

    setPos(rect.topLeft());
    setContentRect({{}, rect.size()});
    setFocusable(true);
    setPointerCursor(Qt::IBeamCursor);

    connect(this, &Node::focusChanged, this, [this](bool focused) {
        focused ? proxy_->setFocus() : proxy_->clearFocus();
        update();
    });
    connect(this, &Node::pointerEntered, this, [this] { update(); });
    connect(this, &Node::pointerLeft, this, [this] { update(); });
}

void TextField::setText(const QString& text)
{
    text_ = text;
    writeQuietly(static_cast<int>(text.size()));
}

void TextField::setRestrict(const QString& characters)
{
    // The set is negated, so that a match is a character to refuse: "0-9" becomes "[^0-9]".
    forbidden_.reset();
    if (!characters.isEmpty())
        forbidden_.emplace(u"[^"_s + characters + u']');
}

void TextField::setRect(const QRectF& rect)
{
    setPos(rect.topLeft());
    setContentRect({{}, rect.size()});
    restyle();
}

void TextField::setSurface(Surface surface)
{
    surface_ = surface;
    setStyle(style_.colored(inkOn(surface)));
}

void TextField::setStyle(const TextStyle& style)
{
    style_ = style;
    restyle();
}

void TextField::admit(const QString& text, int cursor)
{
    if (writing_ || text == text_)
        return;
    // Split at the cursor, so that it can be put back behind what survives. With only digits
    // allowed, "1a2" and a cursor of 2 leave "1" and "2", and the cursor goes to 1.
    QString before = text.left(cursor);
    QString after = text.mid(cursor);
    if (forbidden_) {
        before.remove(*forbidden_);
        after.remove(*forbidden_);
    }
    if (maxChars_ > 0) {
        // What was just entered ends at the cursor. A longer text that code put here may still be shortened.
        const qsizetype limit = std::max<qsizetype>(maxChars_, text_.size());
        // The text behind the cursor has priority. With a limit of 5, "XY" pasted into "abcd"
        // after "ab" gives "abXY" and "cd"; the first part is cut to 5 - 2 = 3, which makes
        // "abXcd".
        before.truncate(std::max<qsizetype>(0, limit - after.size()));
        // The cut may have split a surrogate pair, and half a pair is no character.
        if (!before.isEmpty() && before.back().isHighSurrogate())
            before.chop(1);
        after.truncate(limit);
    }

    const QString previous = std::exchange(text_, before + after);
    if (text_ != text)
        writeQuietly(static_cast<int>(before.size()));
    // An entry refused as a whole is undone in the editor but not reported. The signal carries a
    // copy, because a slot may call `setText` while later slots still read the argument.
    if (text_ != previous)
        emit changed(QString(text_));
}

void TextField::writeQuietly(int cursor)
{
    const QScopedValueRollback guard(writing_, true);
    write(text_, cursor);
}

void TextField::restyle()
{
    QWidget* editor = proxy_->widget();
    QPalette palette = editor->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Window, Qt::transparent);
    palette.setColor(QPalette::Text, style_.color);
    palette.setColor(QPalette::Disabled, QPalette::Text, mutedInkOn(surface_));
    palette.setColor(QPalette::PlaceholderText, mutedInkOn(surface_));
    palette.setColor(QPalette::Highlight, theme::kGold);
    palette.setColor(QPalette::HighlightedText, theme::kOnGold);
    editor->setPalette(palette);
    editor->setFont(style_.font());
    proxy_->setGeometry(contentRect());
    update();
}

void TextField::paintContent(QPainter& painter)
{
    paintSurface(painter, contentRect(), surface_,
                 {.enabled = isEnabled(), .hovered = isEnabled() && isHovered(), .focused = isFocused()});
}

// A refused key must not reach the editor at all, or it would still wipe out the selection.
bool TextField::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !forbidden_)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Backspace, arrows and Ctrl shortcuts pass. Text pasted by Ctrl+V is therefore not stopped
    // here but filtered in `admit`.
    const bool typed = !key.text().isEmpty() && key.text()[0].isPrint() && !(key.modifiers() & Qt::ControlModifier);
    return typed && key.text().contains(*forbidden_);
}

} // namespace holdem
