#pragma once

#include "platform/core/Literals.h"
#include "platform/scene/Filters.h"

#include <QGraphicsObject>
#include <QPainterPath>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace holdem {

class FilterCache;
class Node;

/// Pointer input on its way from the node under the pointer up through its ancestors.
struct PointerEvent {
    Node* target = nullptr;
    QPointF stagePos;
    double wheelSteps = 0; ///< notches, positive away from the user
    /// When the desktop saw the button go down or up, on its own clock: however late the program reads two events,
    /// the time between them is the hand's.
    std::chrono::milliseconds time{0};
    /// The press goes on a double or triple click, or this ends such a press: it came within the desktop's double-click
    /// time and distance of the press before, whether the desktop paired the two or not. The stage alone judges it.
    bool repeat = false;
    mutable bool stopped = false;

    /// Keeps the event from the ancestors.
    void stop() const { stopped = true; }
};

/// A key on its way from the node with the focus up through its ancestors.
struct KeyEvent {
    int key = 0; ///< a Qt::Key
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool autoRepeat = false;
    mutable bool stopped = false;

    bool isEnter() const { return key == Qt::Key_Return || key == Qt::Key_Enter; }
    void stop() const { stopped = true; }
};

/// A text that a node shows, and where, in the node's coordinates.
struct ShownText {
    QString text;
    QRectF rect;
};

/// An element of the display tree: a named container that owns its children, draws them in index order, and reports
/// input through signals. Position, rotation, opacity, `setVisible` and `setEnabled` are QGraphicsItem's.
///
/// The pointer goes to the topmost visible node whose own content lies under it, even at opacity 0, and the event then
/// climbs to the root. A disabled node blocks the pointer and reports nothing.
class Node : public QGraphicsObject {
    Q_OBJECT

public:
    Node();
    ~Node() override;

    /// Makes a child with that `objectName` on top of the others: `title = add<Text>(u"title"_s, u"Login"_s, style)`.
    template <class Kind = Node, class... Arguments>
    Kind* add(const QString& name, Arguments&&... arguments)
    {
        auto* child = new Kind(std::forward<Arguments>(arguments)...);
        child->setObjectName(name);
        insertChild(child, childCount());
        return child;
    }
    /// Takes over a node that has no parent; an index out of range means the top.
    template <class Kind>
    Kind* addChild(std::unique_ptr<Kind> child, int index = -1)
    {
        insertChild(child.get(), index);
        return child.release();
    }
    /// Moves `child`, which belongs to this or another node, to `index`; an index out of range means the top.
    void insertChild(Node* child, int index = -1);
    void bringToFront();
    void swapChildren(Node* first, Node* second);

    /// Takes this node out of its parent and hands it to the caller.
    [[nodiscard]] std::unique_ptr<Node> detach();
    /// Takes this node off the stage and stops its tweens at once, and deletes it once the running handler has
    /// returned, so a node may dispose of itself from its own signal.
    void dispose();
    void disposeChildren();

    Node* parentNode() const { return parent_; }
    const std::vector<Node*>& childNodes() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    /// -1 when it is no child of this node.
    int childIndex(const Node* child) const;
    /// The child of that name, or null.
    Node* childNamed(QStringView name) const;
    /// Whether `node` is this node or lies somewhere below it.
    bool holds(const Node* node) const;
    /// Visible, with all its ancestors, and on the stage.
    bool isShown() const { return scene() && isVisible(); }

    double scaleX() const { return transform().m11(); }
    double scaleY() const { return transform().m22(); }
    void setScale(double both) { setScale(both, both); }
    void setScale(double horizontal, double vertical);
    double scale() const = delete;

    /// The box around the node's content and its visible children, in its own coordinates.
    QRectF bounds() const;
    /// The size of `bounds()` as the parent sees it.
    double width() const { return mapRectToParent(bounds()).width(); }
    double height() const { return mapRectToParent(bounds()).height(); }

    /// Shows the children, and lets them take the pointer, only inside an area.
    void setClip(const QRectF& area);
    void setClip(const QPainterPath& area);
    void clearClip();

    const Filters& filters() const;
    void setFilters(const Filters& filters);
    void setShadow(const std::optional<Shadow>& shadow);
    void setGlow(const std::optional<Shadow>& glow);
    void setTint(const Tint& tint);
    /// Keeps the picture of this subtree as one pixmap, as a filter does: for what moves often and changes seldom.
    /// Neither this nor a filter suits a subtree that holds a text input; put the shadow on the plate behind it.
    void setCached(bool cached);
    /// The picture of this subtree over `bounds()`, with `scale` pixels to the unit.
    QImage snapshot(double scale = 1);

    /// False lets the pointer pass through this node and everything in it.
    void setPointerEnabled(bool enabled) { pointerEnabled_ = enabled; }
    bool isPointerEnabled() const { return pointerEnabled_; }
    /// Makes the node take the pointer in an area, whatever it draws there.
    void setHitArea(const QRectF& area) { hitArea_ = area; }
    void setHandCursor(bool hand) { cursor_ = hand ? std::optional(Qt::PointingHandCursor) : std::nullopt; }
    void setPointerCursor(Qt::CursorShape cursor) { cursor_ = cursor; }
    /// The topmost node of this subtree that takes the pointer at a point in this node's coordinates, or null.
    Node* nodeAt(QPointF point);
    bool isHovered() const;

    /// Lets the node take the keys: by a press on it, by Tab, or by `takeFocus`. Tab goes by `tabIndex`, then by the
    /// order of the tree. A node that is hidden, disabled or covered takes no keys.
    void setFocusable(bool focusable) { focusable_ = focusable; }
    bool isFocusable() const { return focusable_; }
    void setTabIndex(int index) { tabIndex_ = index; }
    int tabIndex() const { return tabIndex_; }
    void takeFocus();
    bool isFocused() const;

    /// The texts that this node itself shows, for whoever reads the screen. Override it when drawing text by hand.
    virtual QList<ShownText> shownTexts() const { return {}; }

    /// Asks for a repaint. Call this one, not QGraphicsItem's: it also drops the cached pictures that hold this node.
    void update();

    QRectF boundingRect() const final;
    QPainterPath shape() const final;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) final;
    void setParentItem(QGraphicsItem*) = delete;

signals:
    void pressed(const holdem::PointerEvent& event);
    /// The button came up over this node, wherever it went down.
    void released(const holdem::PointerEvent& event);
    /// The button went down and came up over this node.
    void clicked(const holdem::PointerEvent& event);
    void pointerMoved(const holdem::PointerEvent& event);
    /// The pointer moved, anywhere, while the button that went down on this node is held.
    void dragged(const holdem::PointerEvent& event);
    /// That button came up, anywhere, even outside the window. Comes before `released` and `clicked`.
    void dragEnded(const holdem::PointerEvent& event);
    void wheeled(const holdem::PointerEvent& event);
    /// The pointer came into, or went out of, this subtree. These two do not climb.
    void pointerEntered();
    void pointerLeft();

    void keyPressed(const holdem::KeyEvent& event);
    void keyReleased(const holdem::KeyEvent& event);
    void focusChanged(bool focused);
    /// `isShown()` changed.
    void shownChanged(bool shown);

protected:
    /// A node that draws says where, and overrides `paintContent`.
    void setContentRect(const QRectF& rect);
    const QRectF& contentRect() const { return contentRect_; }
    virtual void paintContent(QPainter&) {}
    /// Whether the node's own content takes the pointer at that point.
    virtual bool contentContains(QPointF point) const { return contentRect_.contains(point); }
    /// True for a node around a Qt widget, which is then given the real mouse events as well.
    virtual bool hostsWidget() const { return false; }

    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    friend class FilterCache;
    friend class Stage;

    void leaveParent();
    void renumberChildren(int from);
    void dropCachedPictures();
    void updateCache(const Filters& filters);
    void updateFlags();
    void noteShown();

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    QRectF contentRect_;
    std::optional<QRectF> hitArea_;
    std::optional<QPainterPath> clip_;
    std::optional<Qt::CursorShape> cursor_;
    FilterCache* cache_ = nullptr; ///< owned by the item, as its graphics effect
    int tabIndex_ = 0;
    bool cached_ = false;
    bool pointerEnabled_ = true;
    bool focusable_ = false;
    bool wasShown_ = false;
};

/// Disposes of the node that `holder` points at, if it points at one, and empties the holder. `Holder` is a pointer to
/// a node or a `QPointer` of one.
template <class Holder>
void discard(Holder& holder)
{
    if (holder)
        std::exchange(holder, nullptr)->dispose();
}

} // namespace holdem
