#pragma once

#include <QObject>

namespace holdem {

class DialogBox;
class DialogBus;

/// What boxes tell the layers. They hold no references to each other beyond a layer's stack.
struct DialogEvent {
    enum Type {
        ACTIVE,  ///< The box was clicked.
        OPEN,    ///< It was shown.
        ALONE,   ///< It wants all other boxes hidden.
        CLOSED,  ///< It was hidden.
        CLOSE,   ///< Someone wants it hidden.
        ISOLATE, ///< It wants the other boxes of its layer disabled.
        RELEASE, ///< It wants them enabled again.
    };

    Type type;
    DialogBox* data = nullptr;

    /// The bus outlives every listener, so connect with a context object.
    static DialogBus& disp();
    static void quickThrow(Type type, DialogBox* box);
};

class DialogBus : public QObject {
    Q_OBJECT

signals:
    void thrown(const holdem::DialogEvent& event);
};

} // namespace holdem
