#pragma once

#include "platform/scene/Node.h"

#include <map>

namespace holdem {

/// The gift layer: beside each seat a gift, the mark of a seat without one, or the mark of a player on a phone.
/// Seats are valid ones.
class GiftController : public QObject {
    Q_OBJECT

public:
    explicit GiftController(Node& layer) : layer_(layer) {}
    ~GiftController() override;

    void setPhoneIcon(int seat);
    /// Lets a gift fly from the sender's seat; on landing it replaces what the receiver had.
    void sendGift2(int senderSeat, int receiverSeat, int giftId);
    /// Puts a gift beside the seat, unless it is filtered and the viewer hides those. -1 stands for no gift.
    void placeGift2(bool viewerHidesGifts, int seat, int giftId);
    /// Also ends the gifts that are flying to the seat.
    void clearGiftFromSit(int seat);

signals:
    void giftPressed(int seat);
    void iphonePressed();

private:
    using Icons = std::multimap<int, Node*>; ///< By seat.

    Node* addIcon(std::unique_ptr<Node> icon, int seat);
    Node* addGift(std::unique_ptr<Node> icon, int seat);
    void release(Icons& icons, int seat);

    Node& layer_;
    Icons aGifts;
    Icons flying_;
};

} // namespace holdem
