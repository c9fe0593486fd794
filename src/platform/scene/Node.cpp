/*
 * Keeps a tree of owned nodes in step with Qt's item tree and with the cached pictures drawn from
 * it. A child's place in its parent's list is repeated as its z value, so whatever reorders the
 * list must renumber it. Changes to what is drawn climb through dropCachedPictures to the root,
 * because an ancestor may hold a pixmap with this node in it. Filters and setCached meet in
 * updateCache, which makes or removes the FilterCache, and updateFlags then tells Qt what the node
 * needs.
 */
#include "platform/scene/Node.h"

#include "platform/scene/FilterCache.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Tween.h"

#include <QGraphicsScene>
#include <QPainter>

#include <algorithm>

namespace holdem {
namespace {

void stopTweensBelow(Node& node)
{
    stopTweens(&node);
    for (Node* child : node.childNodes())
        stopTweensBelow(*child);
}

} // namespace

Node::Node()
{
    // Without ItemSendsGeometryChanges, Qt would not report moves to itemChange, and the
    // ancestors' pictures would go stale.
    setFlags(ItemHasNoContents | ItemSendsGeometryChanges);
    setAcceptedMouseButtons(Qt::NoButton); // the stage delivers the pointer itself
}

Node::~Node()
{
    // The children go while this is still a Node, since each of them takes itself out of the list.
    while (!children_.empty())
        delete children_.back();
    leaveParent();
}

void Node::insertChild(Node* child, int index)
{
    Q_ASSERT(child && !child->holds(this));
    // Leaving first means the index counts places without the child: moving A to 1 in A, B, C
    // gives B, A, C. It also reads the child's old z value before that is overwritten.
    child->leaveParent();
    if (index < 0 || index > childCount())
        index = childCount();
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    renumberChildren(index);
    child->QGraphicsItem::setParentItem(this);
    dropCachedPictures();
}

void Node::bringToFront()
{
    if (parent_)
        parent_->insertChild(this);
}

void Node::swapChildren(Node* first, Node* second)
{
    const int one = childIndex(first);
    const int other = childIndex(second);
    if (one < 0 || other < 0)
        return;
    std::swap(children_[one], children_[other]);
    renumberChildren(std::min(one, other));
    dropCachedPictures();
}

std::unique_ptr<Node> Node::detach()
{
    // Our own list is left first, then Qt's parent link is cut, so neither tree still owns the
    // node that the caller receives.
    leaveParent();
    if (scene())
        scene()->removeItem(this);
    else
        QGraphicsItem::setParentItem(nullptr);
    return std::unique_ptr<Node>(this);
}

void Node::dispose()
{
    if (parent_)
        setParent(parent_); // should the parent end first, it takes this node along
    // Deletion waits for the event loop, so tweens left running would go on changing a node that
    // is already off the stage. Releasing the pointer keeps it from deleting the node at once.
    stopTweensBelow(*this);
    detach().release()->deleteLater();
}

void Node::disposeChildren()
{
    // Each dispose takes the child out of the list, which ends the loop; going from the back
    // leaves nothing to renumber.
    while (!children_.empty())
        children_.back()->dispose();
}

void Node::leaveParent()
{
    if (!parent_)
        return;
    const int index = parent_->childIndex(this);
    parent_->children_.erase(parent_->children_.begin() + index);
    parent_->renumberChildren(index);
    std::exchange(parent_, nullptr)->dropCachedPictures();
}

void Node::renumberChildren(int from)
{
    for (int index = from; index < childCount(); ++index)
        children_[index]->setZValue(index);
}

int Node::childIndex(const Node* child) const
{
    // The z value is the index, which saves a search but holds only while every change to the list
    // renumbers from the first place it touched.
    return child && child->parent_ == this ? static_cast<int>(child->zValue()) : -1;
}

Node* Node::childNamed(QStringView name) const
{
    const auto child = std::ranges::find(children_, name, &Node::objectName);
    return child != children_.end() ? *child : nullptr;
}

bool Node::holds(const Node* node) const
{
    while (node && node != this)
        node = node->parent_;
    return node != nullptr;
}

void Node::setScale(double horizontal, double vertical)
{
    setTransform(QTransform::fromScale(horizontal, vertical));
}

QRectF Node::bounds() const
{
    QRectF box;
    for (const Node* child : children_) {
        if (child->isVisibleTo(this))
            box |= child->mapRectToParent(child->bounds());
    }
    return (clip_ ? box & clip_->boundingRect() : box) | contentRect_;
}

void Node::setClip(const QRectF& area)
{
    QPainterPath path;
    path.addRect(area);
    setClip(path);
}

void Node::setClip(const QPainterPath& area)
{
    prepareGeometryChange();
    clip_ = area;
    updateFlags();
}

void Node::clearClip()
{
    prepareGeometryChange();
    clip_.reset();
    updateFlags();
}

const Filters& Node::filters() const
{
    static const Filters kNone;
    return cache_ ? cache_->filters() : kNone;
}

void Node::setFilters(const Filters& filters)
{
    // Setting equal filters again costs no new rendering.
    if (filters != this->filters())
        updateCache(filters);
}

void Node::setShadow(const std::optional<Shadow>& shadow)
{
    Filters changed = filters();
    changed.shadow = shadow;
    setFilters(changed);
}

void Node::setGlow(const std::optional<Shadow>& glow)
{
    Filters changed = filters();
    changed.glow = glow;
    setFilters(changed);
}

void Node::setTint(const Tint& tint)
{
    Filters changed = filters();
    // A tint of amount 0 becomes the default one; its colour alone would otherwise make the
    // filters differ from none and keep a cache alive.
    changed.tint = tint.amount > 0 ? tint : Tint();
    setFilters(changed);
}

void Node::setCached(bool cached)
{
    cached_ = cached;
    // filters() may refer into the cache that updateCache is about to remove, hence the copy.
    updateCache(Filters(filters()));
}

void Node::updateCache(const Filters& filters)
{
    const bool needed = cached_ || filters != Filters();
    if (needed != (cache_ != nullptr)) {
        prepareGeometryChange();
        // setGraphicsEffect takes ownership of the new effect and deletes the one it replaces, so
        // cache_ must change along with it.
        cache_ = needed ? new FilterCache(*this) : nullptr;
        setGraphicsEffect(cache_);
    }
    if (cache_)
        cache_->setFilters(filters);
    updateFlags();
}

QImage Node::snapshot(double scale)
{
    return PixelCache::paintImage(bounds(), scale,
                                  [this](QPainter& painter) { FilterCache::paintTree(*this, painter); });
}

Node* Node::nodeAt(QPointF point)
{
    if (!pointerEnabled_)
        return nullptr;
    if (!clip_ || clip_->contains(point)) {
        // Later children are drawn on top, so they are asked first. The node's own content comes
        // last, and a clip shuts out only the children.
        for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
            // A child scaled to zero has no inverse transform, so the point cannot be mapped into
            // it.
            if (!(*child)->isVisibleTo(this) || (*child)->transform().determinant() == 0)
                continue;
            if (Node* found = (*child)->nodeAt((*child)->mapFromParent(point)))
                return found;
        }
    }
    return (hitArea_ ? hitArea_->contains(point) : contentContains(point)) ? this : nullptr;
}

bool Node::isHovered() const
{
    return scene() && Stage::current().isHovering(this);
}

void Node::takeFocus()
{
    if (isShown())
        Stage::current().setFocusNode(this);
}

bool Node::isFocused() const
{
    return scene() && Stage::current().focusNode() == this;
}

void Node::update()
{
    dropCachedPictures();
    QGraphicsItem::update();
}

void Node::dropCachedPictures()
{
    for (Node* node = this; node; node = node->parent_) {
        if (node->cache_) {
            // boundingRect answers from the cached box, so Qt must hear of the change before that
            // box is dropped.
            node->prepareGeometryChange();
            node->cache_->drop();
        }
    }
}

QRectF Node::boundingRect() const
{
    // The view never sees the children of a cached node being drawn, so that node answers for all of them.
    if (cache_)
        return cache_->sourceRect();
    return clip_ ? contentRect_ | clip_->boundingRect() : contentRect_;
}

QPainterPath Node::shape() const
{
    // Qt clips the children to this shape because updateFlags sets ItemClipsChildrenToShape.
    return clip_ ? *clip_ : QGraphicsItem::shape();
}

void Node::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    paintContent(*painter);
}

void Node::setContentRect(const QRectF& rect)
{
    if (rect != contentRect_) {
        prepareGeometryChange();
        contentRect_ = rect;
    }
    // This runs even for an unchanged rect, so the call always repaints.
    updateFlags();
}

void Node::updateFlags()
{
    // The view tracks and repaints the place of an item only while it has contents, so that flag is never set again.
    if (!contentRect_.isEmpty() || clip_ || cache_)
        setFlag(ItemHasNoContents, false);
    setFlag(ItemClipsChildrenToShape, clip_.has_value());
    update();
}

QVariant Node::itemChange(GraphicsItemChange change, const QVariant& value)
{
    switch (change) {
    case ItemVisibleHasChanged:
    case ItemSceneHasChanged:
        noteShown();
        [[fallthrough]];
    case ItemPositionHasChanged:
    case ItemTransformHasChanged:
    case ItemRotationHasChanged:
    case ItemOpacityHasChanged:
        // Moving or fading a node leaves its own picture valid; only the pictures of its ancestors
        // show the difference.
        if (parent_)
            parent_->dropCachedPictures();
        break;
    default:
        break;
    }
    return value;
}

void Node::noteShown()
{
    // The exchange stores the new state and returns the old, so the signal comes only on a real
    // change: adding a hidden node to the stage emits nothing.
    if (std::exchange(wasShown_, isShown()) != isShown())
        emit shownChanged(wasShown_);
}

} // namespace holdem
