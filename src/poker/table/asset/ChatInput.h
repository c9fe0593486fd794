#pragma once

#include "platform/controls/TextInput.h"
#include "platform/core/Timer.h"

namespace holdem {

/// The line in which the player types; it lets one attempt through every two seconds.
class ChatInput : public TextInput {
    Q_OBJECT

public:
    explicit ChatInput(const QRectF& rect);

    /// Hands the text over and empties the field; during the pause the text stays.
    void sendContents();

signals:
    void lineEntered(const QString& line);

private:
    Timer throttle_;
    bool hadFocus_ = false;
};

} // namespace holdem
