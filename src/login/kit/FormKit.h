#pragma once

// The small parts that every form is made of.

#include "platform/controls/Button.h"
#include "platform/scene/Text.h"

namespace holdem::login {

/// Writes the label of a field above its place.
Text* addLabel(Node& form, const QString& label, const QRectF& place);

/// The place where a form says why it was not sent, or what the server answered. The text is centred in the
/// height of the box, and nothing else moves when it appears.
class MessageLine : public Text {
public:
    explicit MessageLine(const QRectF& box, Align align = Align::Left);

    void warn(const QString& text) { report(text, false); }
    void report(const QString& text, bool good) { write(text, good ? theme::kSuccess : theme::kWarning); }
    /// For a text that may be good news or bad.
    void inform(const QString& text) { write(text, theme::kGold); }

private:
    void write(const QString& text, const QColor& color);

    QRectF box_;
};

/// A form's main button. From the press until the reply it cannot be pressed again.
class SendButton : public Button {
public:
    enum class WhileWaiting { Disabled, Hidden };

    SendButton(const QString& label, const QRectF& rect, WhileWaiting manner);

    void setWaiting(bool waiting);

private:
    WhileWaiting manner_;
    Node* spinner_ = nullptr; ///< stands in for the hidden button
};

} // namespace holdem::login
