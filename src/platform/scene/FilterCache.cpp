/*
 * Renders a node's subtree into a filtered picture that PixelCache keeps between draws. The
 * subtree's box, widened by the filter margin, gives the area; paintTree fills it and the filters
 * then work on the pixels. Nested caches draw themselves, so a child's filtered picture goes into
 * its ancestor's.
 */
#include "platform/scene/FilterCache.h"

#include <QPainter>

namespace holdem {

void FilterCache::setFilters(const Filters& filters)
{
    // The old pixels stay here; Node::updateCache drops them afterwards through updateFlags.
    updateBoundingRect();
    filters_ = filters;
}

void FilterCache::drop()
{
    pixels_.drop();
    sourceRect_.reset();
}

QRectF FilterCache::sourceRect() const
{
    if (!sourceRect_)
        sourceRect_ = treeRect(node_);
    return *sourceRect_;
}

QRectF FilterCache::treeRect(const Node& node)
{
    QRectF box;
    for (const Node* child : node.children_) {
        if (!child->isVisibleTo(&node))
            continue;
        const FilterCache* cache = child->cache_;
        box |= child->mapRectToParent(cache ? cache->boundingRectFor(cache->sourceRect()) : treeRect(*child));
    }
    // The clip cuts only the children, so the node's own content is joined on afterwards, uncut.
    return (node.clip_ ? box & node.clip_->boundingRect() : box) | node.contentRect_;
}

QRectF FilterCache::boundingRectFor(const QRectF& source) const
{
    const double margin = filters_.margin();
    return source.adjusted(-margin, -margin, margin, margin);
}

void FilterCache::paintTree(Node& node, QPainter& painter)
{
    painter.save();
    node.paintContent(painter);
    painter.restore();

    for (Node* child : node.children_) {
        if (!child->isVisibleTo(&node) || child->opacity() <= 0)
            continue;
        painter.save();
        // The clip is in this node's coordinates, so it must be set before the child's transform.
        if (node.clip_)
            painter.setClipPath(*node.clip_, Qt::IntersectClip);
        painter.setTransform(child->itemTransform(&node), true);
        painter.setOpacity(painter.opacity() * child->opacity());
        if (child->cache_)
            child->cache_->draw(&painter);
        else
            paintTree(*child, painter);
        painter.restore();
    }
}

void FilterCache::draw(QPainter* painter)
{
    const QRectF area = boundingRectFor(sourceRect());
    pixels_.draw(*painter, area, {}, [this](const QRectF& rect, double scale) {
        QImage picture = PixelCache::paintImage(rect, scale, [this](QPainter& into) { paintTree(node_, into); });
        filters_.apply(picture, scale);
        return picture;
    });
}

} // namespace holdem
