/*
 * Bundles the model and the controllers of one table into a single object, so that a table begins
 * when it is built and ends when it is destroyed. The controllers work on layers that belong to
 * the view and outlast them, and most share the one model.
 */
#pragma once

#include "poker/table/view/CardController.h"
#include "poker/table/view/ChatController.h"
#include "poker/table/view/ChickletController.h"
#include "poker/table/view/ChipController.h"
#include "poker/table/view/EmoController.h"
#include "poker/table/view/GiftController.h"
#include "poker/table/view/InviteController.h"
#include "poker/table/view/JoinUserController.h"
#include "poker/table/view/ReserveButtons.h"
#include "poker/table/view/StatusController.h"
#include "poker/table/view/TableView.h"

namespace holdem {

/// What the screen holds of the one table it shows. When this ends, every widget and timer of that table goes.
struct TableView::Table {
    // The view's layers must exist already, since they are dereferenced here. `ptModel` is
    // declared first and so is initialised first, which the controllers need as they take
    // `*ptModel`.
    Table(TableView& view, std::shared_ptr<TableModel> model)
        : ptModel(std::move(model)), cardCtrl(*ptModel, *view.dummyCards_, *view.cardCont_),
          chickletCtrl(*ptModel, *view.seatCont_, *view.winCont_), chipCtrl(*view.chipCont_, *view.wonCont_),
          giftCtrl(*view.giftCont_), emoCtrl(*view.emoCont_), chatCtrl(*ptModel, *view.chatCont_, *view.bubleCont_),
          invCtrl(*ptModel, *view.invCont_), statusCtrl(ptModel->langs, *view.statCont_),
          joinCtrl(*ptModel, *view.joinCont_), buttons(*view.btnCont_->add<ReserveButtons>(u"buttons"_s, *ptModel))
    {
    }
    // The buttons are a child of `btnCont_`, held here by reference only, so they would outlive
    // the table unless disposed of. This runs before the members go, while the model is still
    // held.
    ~Table() { buttons.dispose(); }
    Q_DISABLE_COPY_MOVE(Table)

    std::shared_ptr<TableModel> ptModel;
    CardController cardCtrl;
    ChickletController chickletCtrl;
    ChipController chipCtrl;
    GiftController giftCtrl;
    EmoController emoCtrl;
    ChatController chatCtrl;
    InviteController invCtrl;
    StatusController statusCtrl;
    JoinUserController joinCtrl;
    ReserveButtons& buttons;
};

} // namespace holdem
