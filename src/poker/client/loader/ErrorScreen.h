#pragma once

#include "platform/scene/Node.h"

namespace holdem {

/// Says why the client could not start.
class ErrorScreen : public Node {
    Q_OBJECT

public:
    /// `message` is markup. Without the button, the player is asked to refresh the page.
    ErrorScreen(const QString& message, bool offerTryAgain);

signals:
    void tryAgain();
};

/// Offers to load the client again when loading takes too long. Its button works once.
class ReloadGroup : public Node {
    Q_OBJECT

public:
    ReloadGroup();

signals:
    void reload();
};

} // namespace holdem
