#pragma once

#include "platform/controls/TileList.h"

#include <QStringList>

namespace holdem {

/// A column of plain texts to choose from.
class List : public TileList {
public:
    static constexpr double kRowHeight = 26;

    explicit List(const QRectF& rect, Surface surface = Surface::Well);

    void setLabels(const QStringList& labels);
    const QStringList& labels() const { return labels_; }

protected:
    void paintContent(QPainter& painter) override;

private:
    Surface surface_;
    QStringList labels_;
};

} // namespace holdem
