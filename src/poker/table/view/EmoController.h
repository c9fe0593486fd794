#pragma once

#include "platform/core/Timer.h"
#include "platform/scene/Node.h"

#include <map>

namespace holdem {

/// The emoticon layer: at most one emoticon for each seat, and one table animation. Seats are valid ones.
class EmoController {
public:
    explicit EmoController(Node& layer);
    ~EmoController();
    Q_DISABLE_COPY_MOVE(EmoController)

    /// Shows an emoticon at the sender's seat for seven seconds, in place of the receiver's last one.
    void sendEmo2(int senderSeat, int receiverSeat, int id);
    /// Plays a table animation for twenty seconds, in place of the last one.
    void sendEmo(int id);
    /// Leaves an emoticon standing at the seat, unless it is filtered and the viewer hides those. -1 stands for none.
    void placeEmo2(bool viewerHidesGifts, int seat, int id);
    /// Marks a player on a phone at the seat's emoticon spot, in place of the seat's emoticon, until the seat is
    /// cleared.
    void setPhoneIcon(int seat);
    void clearEmoFromSit(int seat);

private:
    struct Shown {
        Node* picture = nullptr;
        Timer showTimer;
    };

    void show(int key, int id, QPointF spot, std::optional<Milliseconds> time);
    void place(int key, std::unique_ptr<Node> picture, QPointF spot, std::optional<Milliseconds> time);

    Node& layer_;
    std::map<int, Shown> aEmos; ///< By seat; the table animation has a key of its own.
};

} // namespace holdem
