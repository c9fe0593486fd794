#pragma once

#include "platform/scene/Node.h"

#include <QPointer>

#include <functional>

namespace holdem {
class Button;
class Panel;
class Text;
} // namespace holdem

namespace holdem::login {

/// The front-end's one message box. A newer message replaces the one on show, together with its action.
class ErrorBox : public Node {
public:
    ErrorBox();

    /// OK hides the box and then runs `action`, once.
    void showMessage(const QString& text, std::function<void()> action = {});

private:
    void layOut(const QString& text);
    void takeKeys();
    void doxerror();

    Panel* plate_;
    Text* val;
    Button* btn_ok;
    std::function<void()> action_;
    QPointer<Node> focusBefore_;
};

} // namespace holdem::login
