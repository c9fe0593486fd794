#pragma once

#include "assetlib/Library.h"
#include "poker/popups/PopupView.h"

#include <map>

namespace holdem {

/// The places of the popups, from the bottom up. The panels lie inside the popup view, under all the others.
enum class PopupLevel {
    EmoPanel,
    DSGPanel,
    ProfilePanel,

    TableCashier,
    CreateTable,
    SingleInputGenericPanel,
    TransferChips,
    ErrorPop,
    ChangePass,
    BaseballCard,
    BuddyDialog,
    ReportErrorPanel,
    EventPanel,
    UpdateTable,
};

/// Takes the popups from their library and keeps them in their order on the display, whoever asks first.
class PopupStack {
public:
    /// Puts the popup view on top of `mainDisp`.
    PopupStack(Node& mainDisp, const Library& library);

    PopupView& view() const { return *ppView_; }

    /// Lifts `popup` above everything on the display over a dimming cover that takes every click meant for what lies
    /// beneath, for a message that leaves nothing else to do. Null takes the cover away.
    void setModal(Node* popup);

    /// Makes the one view of a module, hidden, from the style box and `arguments`. The display owns it.
    template <class Module, class... Arguments>
    Module& place(PopupLevel level, Arguments&&... arguments)
    {
        std::unique_ptr<Module> module = ppView_->hydrate<Module>(library_, std::forward<Arguments>(arguments)...);
        Module& placed = *module;
        insert(level, std::move(module), Module::kClassName);
        return placed;
    }

private:
    void insert(PopupLevel level, std::unique_ptr<Node> module, QStringView className);

    Node& mainDisp_;
    const Library& library_;
    PopupView* ppView_;
    Node* scrim_;
    std::map<PopupLevel, Node*> placed_;
};

} // namespace holdem
