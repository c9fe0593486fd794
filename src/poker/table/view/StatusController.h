#pragma once

#include <QString>

namespace holdem {

class Langs;
class Node;

/// A word under a seat that names the player's last action. The seats show that word themselves, so nothing calls it.
class StatusController {
public:
    StatusController(const Langs& langs, Node& statCont) : langs_(langs), cont_(statCont) {}
    ~StatusController();
    Q_DISABLE_COPY_MOVE(StatusController)

    /// A keyword that is no action shows nothing.
    void setPlayerAction(int seat, const QString& action);
    void showBubble(int seat, const QString& text);
    void killBubbleBySit(int seat);

private:
    const Langs& langs_;
    Node& cont_;
};

} // namespace holdem
