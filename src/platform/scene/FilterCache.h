#pragma once

#include "platform/scene/Raster.h"

#include <QGraphicsEffect>

namespace holdem {

/// Draws a node's subtree from one filtered pixmap. Qt's own effects filter again whenever their item moves; this
/// one renders only after `drop`, which the nodes call when their content changes.
class FilterCache : public QGraphicsEffect {
public:
    explicit FilterCache(Node& node) : node_(node) {}

    const Filters& filters() const { return filters_; }
    void setFilters(const Filters& filters);
    void drop();

    /// The box around everything that the subtree draws, before the node's own filters.
    QRectF sourceRect() const;
    QRectF boundingRectFor(const QRectF& source) const override;

    /// Paints a node's content and its children, with their filters but without its own.
    static void paintTree(Node& node, QPainter& painter);

protected:
    void draw(QPainter* painter) override;

private:
    static QRectF treeRect(const Node& node);

    Node& node_;
    Filters filters_;
    PixelCache pixels_;
    mutable std::optional<QRectF> sourceRect_;
};

} // namespace holdem
