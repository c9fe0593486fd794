#pragma once

#include "poker/core/ClientContext.h"
#include "poker/core/PopupControl.h"

#include <QObject>

#include <memory>

namespace holdem {

class DialogRouter;
class LobbyControl;
class PopupView;
class TableControl;
struct ShopPurchase;

/// The one component that shows popups. It hands each request to the group of roads that serves it (see
/// roads/Roads.h). Popups are made once and then filled, shown and hidden in place: no queue, and no modality.
class PopupController : public QObject, public PopupControl {
public:
    PopupController(const ClientContext& context, TableControl& tControl, LobbyControl& lControl);
    ~PopupController() override;

    /// The other operations need this one first.
    void startPopupController() override;
    void regonPopup(const PopupRequest& request) override;
    void removeBuyin() override;
    void refreshEmoTab() override;
    void refreshDrinksTab() override;
    void updateProfileItems(const QList<HeldGift>& gifts) override;
    void hideInterstitial() override;

    // For a hosting page with feeds and promotions. The client calls none of these itself.
    void postGiftFeed(const ShopPurchase& purchase);
    void toggleShootoutFeed();
    void resetVipPromo();

    // For whoever adds a dialog popup: its box goes into the view, and its record to the router.
    PopupView& ppView() const;
    DialogRouter& dialogs() const;

private:
    struct Groups;

    void onRoomJoined();

    ClientContext context_;
    TableControl& tControl_;
    LobbyControl& lControl_;
    std::unique_ptr<Groups> groups_;
};

} // namespace holdem
