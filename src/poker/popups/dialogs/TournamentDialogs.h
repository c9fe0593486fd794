#pragma once

#include "poker/popups/dialogs/DialogModules.h"
#include "poker/popups/dialogs/DialogRoads.h"

namespace holdem {

/// The dialog popups of tournaments and of the shootout: the buy-in, the congratulations and the information pages.
class TournamentDialogs : public DialogRoads {
public:
    explicit TournamentDialogs(const PopupContext& context);

    /// A seat's price holds for its own table only.
    void roomChanged() override { dialogs.hide(kBuyIn); }

private:
    static inline const QString kBuyIn = u"showTournamentBuyIn"_s;

    void updateTournamentBuyIn(const Popup& popup, TournamentBuyInModule& module, const PopupEvent& event);
    void updateTournamentCongrats(const Popup& popup, TournamentCongratsModule& module, const PopupEvent& event);
    void showTourneyPopup(const Popup& popup, TourneyPopupModule& module, const PopupEvent& event);
    void updateShootoutCongrats(const Popup& popup, ShootoutCongratsModule& module, const PopupEvent& event);
    void showShootoutPage(const Popup& popup, ShootoutModule& module, const PopupEvent&);

    /// Keeps the hosting page's own popups from covering the congratulations.
    void holdPagePopups() const;
    void postWin(double place, Amount winnings, bool publish) const;
    bool hasFeed() const { return pgData.sn_id == SN_FACEBOOK; }
};

} // namespace holdem
