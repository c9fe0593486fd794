#pragma once

#include "platform/core/Service.h"
#include "platform/scene/Raster.h"

#include <QGraphicsView>
#include <QPointer>

#include <optional>

namespace holdem {

/// The window: shows the display tree on 800 by 530 units, scaled to fit, and hands it the pointer and the keys.
/// Every event that nothing stops ends at `root()`, which is the place to listen to the whole stage.
class Stage : public QGraphicsView, public Service<Stage> {
    Q_OBJECT

public:
    static constexpr QRectF kRect{0, 0, 800, 530};

    Stage();
    ~Stage() override;

    Node& root() const { return *root_; }
    /// A second tree above the root, for pop-up lists and tooltips. Whoever puts a node here takes it away again.
    Node& topLayer() const { return *topLayer_; }

    /// Device pixels to the unit.
    double pixelScale() const;
    QPointF pointerPosition() const { return pointer_; }
    bool isHovering(const Node* node) const { return hovered_.contains(node); }

    Node* focusNode() const { return focus_; }
    /// Null takes the focus away.
    void setFocusNode(Node* node);
    /// Whether the focus was last moved by Tab: only then does a button show its focus ring.
    bool isFocusVisible() const { return focusVisible_; }
    /// Shown and enabled, with nothing else over its middle.
    bool isReachable(const Node& node) const;

signals:
    /// Every press, before the nodes hear of it: the moment for a pop-up to close.
    void aboutToPress(holdem::Node* target);
    void pointerLeftWindow();
    void backPressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& exposed) override;
    void drawForeground(QPainter* painter, const QRectF& exposed) override;

private:
    /// A node and its ancestors, innermost first. Any of them may end while an event travels.
    using Chain = QList<QPointer<Node>>;

    static Chain chainOf(Node* node);
    static bool hostsWidget(const Chain& chain);
    Chain trackPointer(QPointF viewPosition);
    void hover(const Chain& chain);
    /// Whether the press goes on a double or triple click, and notes it as the last press: the one rule for every
    /// click. `paired`: the desktop made it the second press of a double click.
    bool goesOn(const QMouseEvent& event, bool paired);
    /// `paired`: the desktop made it the second press of a double click, within the program's interval.
    void press(QMouseEvent* event, bool paired);
    Node* keyTarget();
    void moveFocus(bool forward);

    Node* root_;
    Node* topLayer_;
    Chain hovered_;
    Chain pressed_;
    QPointer<Node> lastPressed_;
    /// The last press, heard or dropped: when, on the desktop's clock, and where in the window.
    struct LastPress {
        quint64 time;
        QPointF place;
    };
    std::optional<LastPress> lastPress_;
    bool pressRepeats_ = false; ///< The press of the click under way goes on a double or triple click.
    QPointer<Node> focus_;
    QPointF pointer_;
    PixelCache room_;
    bool widgetHasPointer_ = false;
    bool focusVisible_ = false;
};

} // namespace holdem
