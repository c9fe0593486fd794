#pragma once

#include "poker/core/PopupRequest.h"

namespace holdem {

/// The popup controller as the main controller sees it.
class PopupControl {
public:
    virtual ~PopupControl() = default;

    /// Puts every popup, hidden, on top of the display root.
    virtual void startPopupController() = 0;
    /// Fills and shows the popup. A popup that is open already is filled again.
    virtual void regonPopup(const PopupRequest& request) = 0;
    /// Hides the forms and panels that belong to a table.
    virtual void removeBuyin() = 0;
    virtual void refreshEmoTab() = 0;
    virtual void refreshDrinksTab() = 0;
    virtual void updateProfileItems(const QList<HeldGift>& gifts) = 0;
    virtual void hideInterstitial() = 0;
};

} // namespace holdem
