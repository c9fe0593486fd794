#pragma once

#include "platform/smartfox/Xml.h"
#include "poker/core/PopupEvent.h"
#include "poker/popups/dialogs/PopupModel.h"

#include <QHash>

#include <functional>
#include <set>

namespace holdem {

/// Shows the dialog popup that is registered under an event's type. With none registered, nothing happens.
class DialogRouter : public QObject {
public:
    /// The controllers whose events can be registered, by name.
    using Sources = QHash<QString, PopupEventSource*>;
    using ShowOperation = std::function<void(const Popup&, const PopupEvent&)>;

    explicit DialogRouter(const Sources& sources);

    /// Has that controller's events of that type shown. An unknown name registers nothing.
    void registerEvent(const QString& controller, const QString& type) { registered_.emplace(controller, type); }
    /// Registers the event of each definition: `<popup><event controller="table,lobby">type</event></popup>`.
    void parseEvents(const smartfox::XmlElement& definitions);

    /// Says how popups of that type are filled and shown. The box of any other type is shown as it is.
    void serve(const QString& type, ShowOperation operation) { operations_[type] = std::move(operation); }
    /// For a type whose box holds a `Module`: shows the box and calls `fill(popup, module, event)`.
    template <class Module, class Fill>
    void serveModule(const QString& type, Fill fill)
    {
        serve(type, [fill](const Popup& popup, const PopupEvent& event) {
            if (Module* module = popup.moduleRef<Module>()) {
                popup.popupRef->show(true);
                fill(popup, *module, event);
            }
        });
    }

    /// Null unless a popup with such a module is registered under that type.
    template <class Module>
    Module* moduleOf(const QString& type) const
    {
        const Popup* popup = ppModel.getPopupByEvent(type);
        return popup ? popup->moduleRef<Module>() : nullptr;
    }

    void show(const PopupEvent& event) const;
    void hide(const QString& type) const;

    PopupModel ppModel;

private:
    QHash<QString, ShowOperation> operations_;
    std::set<std::pair<QString, QString>> registered_; ///< Controller and type.
};

/// The event's details if they are of that kind; else empty ones.
template <class Details>
Details detailsOf(const PopupEvent& event)
{
    const auto* details = std::get_if<Details>(&event.details);
    return details ? *details : Details{};
}

} // namespace holdem
