#pragma once

#include "poker/popups/roads/Roads.h"

namespace holdem {

class BuddyDialog;

/// The dialog in which the viewer answers buddy requests.
class BuddyRoads : public Roads {
public:
    explicit BuddyRoads(const PopupContext& context);

    void show(const BuddyDialogRequest&);
    /// The requests stay pending.
    void seatLeft() override;

private:
    void answer(const QList<BuddyInvite>& aApproved, const QList<BuddyInvite>& aDenied);
    void ignoreAll();

    BuddyDialog& ppbdView_;
};

} // namespace holdem
