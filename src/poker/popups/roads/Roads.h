#pragma once

#include "poker/core/PokerControl.h"
#include "poker/core/PokerGlobalData.h"
#include "poker/core/TableControl.h"
#include "poker/popups/PanelDrag.h"
#include "poker/popups/PopupStack.h"
#include "poker/popups/dialogs/DialogRouter.h"

namespace holdem {

/// What the popups work with. All of it outlives them.
struct PopupContext {
    PopupStack& stack;
    PanelDrag& drag;
    DialogRouter& dialogs;
    PokerGlobalData& pgData;
    PokerControl& pControl;
    TableControl& tControl;
};

/// The base of a group of roads. A road leads from a popup request, through the popup that it fills and shows, to the
/// call that the player's answer becomes. A group places its own popups and has one `show` for each request it serves.
class Roads : public QObject {
public:
    /// The viewer has stood up or is leaving the table.
    virtual void seatLeft() {}
    /// The viewer is in another room. Comes after `seatLeft`.
    virtual void roomChanged() {}

protected:
    explicit Roads(const PopupContext& context)
        : dialogs(context.dialogs), pgData(context.pgData), pControl(context.pControl), tControl(context.tControl)
    {
    }

    DialogRouter& dialogs;
    PokerGlobalData& pgData;
    PokerControl& pControl;
    TableControl& tControl;
};

} // namespace holdem
