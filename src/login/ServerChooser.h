#pragma once

#include "platform/controls/Button.h"
#include "platform/scene/Shape.h"

namespace holdem::login {

/// Lets the player pick one of the operator's game servers before logging in.
class ServerChooser : public Node {
    Q_OBJECT

public:
    ServerChooser();

    /// Shows a button for each of the first `count` servers, the first one marked as chosen.
    void offer(int count);

signals:
    void chosen(int server);

private:
    void mark(int server);

    Panel* card_;
    std::vector<Button*> buttons_;
    Node* btn_regis;
};

} // namespace holdem::login
