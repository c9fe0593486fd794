#pragma once

#include "poker/popups/modules/profile/ProfileEvent.h"
#include "poker/popups/roads/Roads.h"

namespace holdem {

class ProfilePanel;

/// The profile popup. Only the player card's items request opens it.
class ProfileRoads : public Roads {
public:
    explicit ProfileRoads(const PopupContext& context);

    /// Without a qid it is the viewer's own.
    void showProfile(const QString& qid, const QString& playerName, ProfilePanelTab tab = ProfilePanelTab::ITEMS,
                     QList<ProfilePanelTab> hiddenTabs = {});
    void updateProfileItems(const QList<HeldGift>& gifts);
    void seatLeft() override { close(); }

private:
    void onEvent(const ProfileEvent& event);
    void close();

    PanelDrag& drag_;
    ProfilePanel& pppfView_;
};

} // namespace holdem
