#pragma once

#include "poker/popups/roads/Roads.h"

namespace holdem {

class BaseballCard;

/// The player card, and what can be done to a player from it.
class CardRoads : public Roads {
public:
    explicit CardRoads(const PopupContext& context);

    /// For a player who has left meanwhile, nothing changes.
    void show(const BaseballCardRequest& request);
    void close();
    void seatLeft() override { close(); }

private:
    void offerGifts(const QString& qid);
    void hearHiddenControls();

    BaseballCard& ppbbView_;
};

} // namespace holdem
