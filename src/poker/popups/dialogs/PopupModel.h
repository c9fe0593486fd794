#pragma once

#include "toolkit/dialog/DialogBox.h"

#include <algorithm>
#include <deque>

namespace holdem {

/// A dialog popup: a box of the popup view, and the type of event that shows it.
struct Popup {
    /// The module in the box, if it is of that kind (see DialogModules.h); else null.
    template <class Module>
    Module* moduleRef() const
    {
        return dynamic_cast<Module*>(popupRef->module());
    }

    QString sEventName;
    DialogBox* popupRef = nullptr;
    Node* confirmButton = nullptr; ///< The box's button that answers it, if it has one.
};

/// The registered dialog popups. The client ships none.
class PopupModel {
public:
    void addPopup(const Popup& popup) { aPopups_.push_back(popup); }

    /// The first one registered under that type; null when there is none.
    const Popup* getPopupByEvent(const QString& name) const
    {
        const auto found = std::ranges::find(aPopups_, name, &Popup::sEventName);
        return found == aPopups_.end() ? nullptr : &*found;
    }

private:
    std::deque<Popup> aPopups_; ///< A record keeps its address.
};

} // namespace holdem
