#pragma once

#include "poker/popups/roads/Roads.h"

namespace holdem {

class BaseballCard;
class ProfileRoads;

/// The player card, and what can be done to a player from it.
class CardRoads : public Roads {
public:
    CardRoads(const PopupContext& context, ProfileRoads& profile);

    /// For a player who has left meanwhile, nothing changes.
    void show(const BaseballCardRequest& request);
    void close();
    void seatLeft() override { close(); }

private:
    void offerGifts(const QString& qid);
    void hearHiddenControls();

    ProfileRoads& profile_;
    BaseballCard& ppbbView_;
};

} // namespace holdem
