/*
 * Shows a list of strings as rows of a `TileList`, which does the selecting and scrolling. Each
 * cell is filled from `labels_` by index, with colours that depend on the surface and the row's
 * state.
 */
#include "platform/controls/List.h"

#include "platform/scene/Shape.h"
#include "platform/scene/Text.h"

namespace holdem {
namespace {

class LabelCell : public Shape {
public:
    LabelCell(double width, Surface surface)
        : surface_(surface),
          label_(add<Text>(u"label"_s, QString(), theme::kBody,
                           QRectF(10, 0, width - 10 - ScrollBar::kWidth, List::kRowHeight), Text::Overflow::Shrink))
    {
        // The plate is inset by 3, so the hit area is set to the full row to leave no dead gaps
        // between rows.
        setHitArea({0, 0, width, List::kRowHeight});
        setHandCursor(true);
    }

    void fill(const QString& label, CellState state, double right)
    {
        // The width is `right - 3` because the plate starts at 3, so it ends exactly at `right`.
        setRect({3, 3, right - 3, List::kRowHeight - 6}, 5);
        const bool paper = surface_ == Surface::Paper;
        const QColor selected = paper ? theme::kPaperSelected : rgb(0xE3B85C, 0.16);
        const QColor hovered = paper ? rgb(0x000000, 0.08) : theme::kControl;
        setFill(state.selected ? selected : state.hovered ? hovered : QColor(Qt::transparent));
        label_->setText(label);
        label_->setColor(state.selected && !paper ? theme::kGold : inkOn(surface_));
    }

private:
    Surface surface_;
    Text* label_;
};

} // namespace

List::List(const QRectF& rect, Surface surface) : TileList(rect, {rect.width(), kRowHeight}), surface_(surface)
{
    scrollBar().setSurface(surface);
    setCells<LabelCell>(
        [this](LabelCell& cell, CellState state) {
            // The plate gives way to the scroll bar only if there is something to scroll.
            // Otherwise it keeps a margin of 3, ending at 197 in a list 200 wide.
            cell.fill(labels_[state.index], state, size().width() - (maxScrollPosition() > 0 ? ScrollBar::kWidth : 3));
        },
        rect.width(), surface);
    connect(this, &Node::focusChanged, this, [this] { update(); });
}

void List::setLabels(const QStringList& labels)
{
    // Stored before the count changes, as cells index into `labels_` when filled.
    labels_ = labels;
    setCount(labels_.size());
}

void List::paintContent(QPainter& painter)
{
    paintSurface(painter, contentRect(), surface_, {.enabled = isEnabled(), .focused = isFocused()});
}

} // namespace holdem
