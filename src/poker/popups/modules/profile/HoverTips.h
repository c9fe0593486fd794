#pragma once

#include "platform/controls/Button.h"

#include <QPointer>

#include <functional>

namespace holdem {

/// The tooltips of one node's elements. At most one shows, on the stage's top layer, and it goes with its owner.
class HoverTips : public QObject {
public:
    struct Tip {
        QString text; ///< Plain. Nothing shows for an empty one.
        int width = 0;
        QPointF top; ///< The middle of the text's top edge, in the owner's coordinates.
    };

    explicit HoverTips(Node& owner);
    ~HoverTips() override { hide(); }

    void attach(Node* element, std::function<Tip()> tip);

private:
    void show(const Tip& tip);
    void hide() { delete shown_.data(); }

    Node& owner_;
    QPointer<Node> shown_;
};

/// A button that has a tooltip even while it is disabled: attach the tooltip to this, and listen to `button`.
class HintedButton : public Node {
public:
    HintedButton(const QString& label, const QRectF& rect, ButtonKind kind);

    Button* button = nullptr;
};

} // namespace holdem
