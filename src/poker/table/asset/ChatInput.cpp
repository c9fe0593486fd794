/*
 * Sends the typed line when Enter is released, at most once in two seconds and not before the
 * field's focus has first changed.
 */
#include "poker/table/asset/ChatInput.h"

namespace holdem {
namespace {

constexpr int kMostChars = 200;
constexpr Milliseconds kPause = 2s;

} // namespace

ChatInput::ChatInput(const QRectF& rect) : TextInput(rect)
{
    setSurface(Surface::Paper);
    setMaxChars(kMostChars);
    setHint(u"Type a message"_s);
    connect(this, &Node::focusChanged, this, [this] { hadFocus_ = true; });
    connect(this, &Node::keyReleased, this, [this](const KeyEvent& event) {
        if (event.isEnter())
            sendContents();
    });
}

void ChatInput::sendContents()
{
    if (throttle_.isRunning() || !hadFocus_)
        return;
    // An attempt with an empty field starts the pause too, though it emits nothing.
    throttle_.startOnce(kPause, [] {});
    const QString line = text();
    setText({});
    if (!line.isEmpty())
        emit lineEntered(line);
}

} // namespace holdem
