#pragma once

#include "poker/popups/roads/Roads.h"

namespace holdem {

/// The base of a group of dialog popups. These are registered after the start, so they are heard from their showing.
class DialogRoads : public Roads {
protected:
    using Roads::Roads;

    /// Hears a signal with this handler in place of the one from an earlier showing. A null sender is skipped.
    template <class Sender, class Signal, class Handler>
    void hear(Sender* sender, Signal signal, Handler handler, Qt::ConnectionType type = Qt::AutoConnection)
    {
        if (!sender)
            return;
        disconnect(sender, signal, this, nullptr);
        connect(sender, signal, this, std::move(handler), type);
    }
};

} // namespace holdem
