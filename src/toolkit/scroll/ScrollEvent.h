#pragma once

#include <QObject>

namespace holdem {

class ScrollBus;

/// A notice for every scroller of the program.
struct ScrollEvent {
    enum Type { DEFOCUS, GRAB, DROP };

    Type type;
    QObject* data = nullptr;

    /// The bus outlives every listener, so connect with a context object.
    static ScrollBus& disp();
    static void quickThrow(Type type, QObject* data);
};

class ScrollBus : public QObject {
    Q_OBJECT

signals:
    void thrown(const holdem::ScrollEvent& event);
};

} // namespace holdem
