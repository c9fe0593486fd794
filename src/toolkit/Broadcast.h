#pragma once

#include <QObject>

#include <utility>

namespace holdem {

/// Carries the notices of one kind of `Broadcast`, by address: each kind has a channel of its own.
class BroadcastChannel : public QObject {
    Q_OBJECT

signals:
    void thrown(const void* notice);
};

/// One channel for the whole program, over which a kind of notice reaches every listener at once, in the order in
/// which they started listening. The channel outlives every listener; a listener stops hearing when its context ends.
///
///     using KnockBus = Broadcast<Knock>;
///     KnockBus::listen(this, [](const Knock& knock) { ... });
///     KnockBus::quickThrow({.who = u"ann"_s});
template <class Notice>
class Broadcast {
public:
    Broadcast() = delete;

    static void quickThrow(const Notice& notice) { emit channel().thrown(&notice); }

    template <class Handler>
    static QMetaObject::Connection listen(const QObject* context, Handler handler)
    {
        // Direct, so that the notice is heard while it lives.
        return QObject::connect(
            &channel(), &BroadcastChannel::thrown, context,
            [handler = std::move(handler)](const void* notice) { handler(*static_cast<const Notice*>(notice)); },
            Qt::DirectConnection);
    }

private:
    static BroadcastChannel& channel()
    {
        static BroadcastChannel instance;
        return instance;
    }
};

} // namespace holdem
