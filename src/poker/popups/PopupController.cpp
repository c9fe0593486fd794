/*
 * Receives popup requests and passes each, by its type, to the group that serves it, or to the
 * dialog router for a plain popup event. The groups share one context, built from the stack, the
 * drag and the router, and exist only once the controller is started; nearly every operation
 * dereferences them unchecked. Leaving a seat and joining a room are told to all groups in turn,
 * so that each can drop what it holds.
 */
#include "poker/popups/PopupController.h"

#include "platform/core/Overloaded.h"
#include "poker/core/LobbyControl.h"
#include "poker/popups/dialogs/NoticeDialogs.h"
#include "poker/popups/dialogs/TournamentDialogs.h"
#include "poker/popups/roads/BuddyRoads.h"
#include "poker/popups/roads/CardRoads.h"
#include "poker/popups/roads/ChipRoads.h"
#include "poker/popups/roads/MessageRoads.h"
#include "poker/popups/roads/ProfileRoads.h"
#include "poker/popups/roads/PromptRoads.h"
#include "poker/popups/roads/RentalRoads.h"
#include "poker/popups/roads/ShopRoads.h"

namespace holdem {

// The order of the members is the order in which they are built, whatever the initializer list
// says. The drag needs the stack's view, the context needs the stack, the drag and the router,
// each group needs the context, and the card group also needs the profile group. Moving a member
// above one it uses would hand it an object that is not yet constructed.
struct PopupController::Groups {
    Groups(const ClientContext& client, TableControl& tControl, LobbyControl& lControl)
        : stack(client.mainDisp, *client.pgData.lbPopup), drag(client.mainDisp, stack.view()),
          dialogs({{u"table"_s, &tControl}, {u"lobby"_s, &lControl}, {u"poker"_s, &client.pControl}}),
          context{stack, drag, dialogs, client.pgData, client.pControl, tControl}
    {
    }

    PopupStack stack;
    PanelDrag drag;
    DialogRouter dialogs;
    PopupContext context;

    ProfileRoads profile{context};
    CardRoads card{context, profile};
    BuddyRoads buddies{context};
    ShopRoads shops{context};
    ChipRoads chips{context};
    RentalRoads rentals{context};
    PromptRoads prompt{context};
    MessageRoads messages{context};
    NoticeDialogs notices{context};
    TournamentDialogs tournaments{context};
    // A group left out of this list still serves its requests, but hears nothing when the seat is
    // left or the room changes.
    std::vector<Roads*> all{&profile, &card,   &buddies,  &shops,   &chips,
                            &rentals, &prompt, &messages, &notices, &tournaments};
};

PopupController::PopupController(const ClientContext& context, TableControl& tControl, LobbyControl& lControl)
    : context_(context), tControl_(tControl), lControl_(lControl)
{
}

// Defaulted here because the unique pointer can only delete the groups where their type is
// complete.
PopupController::~PopupController() = default;

void PopupController::startPopupController()
{
    // The popup library in the page data is dereferenced here, so it must be set before the start,
    // not before the construction.
    groups_ = std::make_unique<Groups>(context_, tControl_, lControl_);
    connect(&context_.pControl, &PokerControl::lobbyJoined, this, &PopupController::onRoomJoined);
    connect(&context_.pControl, &PokerControl::tableJoined, this, &PopupController::onRoomJoined);
}

void PopupController::regonPopup(const PopupRequest& request)
{
    // The visit must cover each alternative of the request, so a new kind of request that fits
    // none of these handlers does not compile.
    Groups& to = *groups_;
    std::visit(Overloaded{
                   [&](const BaseballCardRequest& card) { to.card.show(card); },
                   [&](const BuddyDialogRequest& buddies) { to.buddies.show(buddies); },
                   [&](const EmoMenuRequest& menu) { to.shops.showEmoMenu(menu.sQid); },
                   [&](const GiftMenuRequest& menu) {
                       to.card.close();
                       to.shops.showDrinkMenu(menu.sQid);
                   },
                   [&](const TableBuyInRequest& buyIn) { to.chips.show(buyIn); },
                   [&](const TransferChipsRequest& transfer) { to.chips.show(transfer); },
                   [&](const ErrorPopupRequest& error) { to.messages.show(error); },
                   [&](const TopEventRequest& event) { to.messages.show(event); },
                   [&](const ReportRequest& report) { to.messages.show(report); },
                   [&](const EnterPasswordRequest& password) { to.prompt.show(password); },
                   [&](const InviteMessagesRequest& invitation) { to.prompt.show(invitation); },
                   [&](const CreateTableRequest& rental) {
                       // The prompt's answer would now go to this table instead of the one it was asked for.
                       if (rental.tid)
                           to.prompt.close();
                       to.rentals.show(rental);
                   },
                   [&](const UpdateTableRequest& update) { to.rentals.show(update); },
                   [&](const EditTableRequest& edit) { to.rentals.show(edit); },
                   [&](const PopupEvent& event) { to.dialogs.show(event); },
               },
               request);
}

void PopupController::removeBuyin()
{
    // Dragging ends first, then every group is told that the seat is gone, not only the one with
    // the buy-in form.
    groups_->drag.stop();
    for (Roads* roads : groups_->all)
        roads->seatLeft();
}

void PopupController::refreshEmoTab()
{
    groups_->shops.refreshEmoTab();
}

void PopupController::refreshDrinksTab()
{
    groups_->shops.refreshDrinksTab();
}

void PopupController::updateProfileItems(const QList<HeldGift>& gifts)
{
    groups_->profile.updateProfileItems(gifts);
}

void PopupController::hideInterstitial()
{
    // The interstitial is a dialog known to the router by its event type, so no group takes part.
    dialogs().hide(InterstitialPopupEvent::INTERSITIAL);
}

void PopupController::postGiftFeed(const ShopPurchase& purchase)
{
    groups_->shops.postGiftFeed(purchase);
}

void PopupController::toggleShootoutFeed()
{
    context_.pgData.bFbShootoutFeed = !context_.pgData.bFbShootoutFeed;
}

void PopupController::resetVipPromo()
{
    groups_->notices.resetVipPromo();
}

PopupView& PopupController::ppView() const
{
    return groups_->stack.view();
}

DialogRouter& PopupController::dialogs() const
{
    return groups_->dialogs;
}

// Runs for the lobby and for a table alike. All groups first go through the loss of the seat, and
// only then does the first one hear of the new room.
void PopupController::onRoomJoined()
{
    // What a form holds was meant for the room in which it was opened.
    removeBuyin();
    for (Roads* roads : groups_->all)
        roads->roomChanged();
}

} // namespace holdem
