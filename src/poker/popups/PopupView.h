#pragma once

#include "assetlib/Library.h"
#include "platform/scene/Node.h"
#include "poker/popups/PopupStyleBox.h"

namespace holdem {

class DialogBox;
class DialogLayer;

/// The lowest of the popups. It prepares the modules, holds the dialog boxes, and is the parent of the three panels,
/// which move with it.
class PopupView : public Node {
public:
    static constexpr QStringView kClassName = u"com.quarven.poker.popups.PopupView";

    struct DialogSettings {
        QString title;
        bool interstitial = false; ///< Lies above the other dialogs, on a dark ground.
        bool cancelable = true;
        bool modal = true;
        QSizeF size{-1, -1}; ///< Negative: as large as the content.
    };

    PopupView();

    /// Makes a module of the library in the popups' style.
    template <class Module, class... Arguments>
    std::unique_ptr<Module> hydrate(const Library& library, Arguments&&... arguments) const
    {
        return library.create<Module>(styleBox_, std::forward<Arguments>(arguments)...);
    }

    /// Adds a hidden dialog box around `module`; without one it has a body text.
    DialogBox* addDialog(const DialogSettings& settings, std::unique_ptr<Node> module = {});

private:
    DialogLayer* addLayer(const QString& name);

    PopupStyleBox styleBox_;
    DialogLayer* layer_;
    DialogLayer* layerIS_;
};

} // namespace holdem
