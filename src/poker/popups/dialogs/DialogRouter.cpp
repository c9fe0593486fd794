/*
 * Connects each source's events to the popups of the model. An event is shown if its controller
 * and type are registered together, by the operation served for its type. The set is searched when
 * an event arrives, so types registered after construction are heard as well.
 */
#include "poker/popups/dialogs/DialogRouter.h"

namespace holdem {

DialogRouter::DialogRouter(const Sources& sources)
{
    for (const auto& [name, source] : sources.asKeyValueRange()) {
        connect(source, &PopupEventSource::popupEvent, this, [this, controller = name](const PopupEvent& event) {
            if (registered_.contains({controller, event.type}))
                show(event);
        });
    }
}

void DialogRouter::parseEvents(const smartfox::XmlElement& definitions)
{
    for (const smartfox::XmlElement& definition : definitions.children) {
        if (definition.name != u"popup")
            continue;
        // The type is shared by the whole list: "table,lobby" makes two registrations.
        const smartfox::XmlElement& event = definition.child("event");
        for (const QString& controller : event.attribute("controller").split(u','))
            registerEvent(controller, event.text);
    }
}

void DialogRouter::show(const PopupEvent& event) const
{
    const Popup* popup = ppModel.getPopupByEvent(event.type);
    if (!popup)
        return;
    // An operation takes over the showing entirely, so one that does nothing keeps its popup
    // closed.
    if (const ShowOperation operation = operations_.value(event.type))
        operation(*popup, event);
    else
        popup->popupRef->show(true);
}

void DialogRouter::hide(const QString& type) const
{
    if (const Popup* popup = ppModel.getPopupByEvent(type))
        popup->popupRef->hide();
}

} // namespace holdem
