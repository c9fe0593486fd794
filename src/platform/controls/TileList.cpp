/*
 * Shows `count_` entries through a pool of cells that are placed, filled and reused as the view
 * moves. Scrolling, pointer events and selection change some state and then reach `viewChanged`,
 * which works out the visible indices and calls `fill_` for cells whose `CellState` differs.
 * `refresh` forces a refill by resetting those states. Clicks and keys end in `choose`, which
 * emits `selectionChanged`, while `setSelectedIndex` is silent. No cell exists until `resetCells`
 * has supplied `make_` and `fill_`.
 */
#include "platform/controls/TileList.h"

#include <algorithm>
#include <cmath>

namespace holdem {

TileList::TileList(const QRectF& rect, QSizeF cellSize) : ScrollView(rect), cellSize_(cellSize)
{
    setFocusable(true);
    setCellSize(cellSize);
    listen();
}

void TileList::listen()
{
    connect(this, &Node::pointerMoved, this, [this](const PointerEvent& event) {
        // Kept in stage coordinates, so that `viewChanged` can find the entry under a resting
        // pointer after the list has scrolled.
        pointer_ = event.stagePos;
        viewChanged();
    });
    connect(this, &Node::pointerLeft, this, [this] {
        pointer_.reset();
        viewChanged();
    });
    connect(this, &Node::pressed, this, [this](const PointerEvent& event) {
        pressed_ = indexAt(event.stagePos);
        held_ = true;
        viewChanged();
    });
    connect(this, &Node::dragEnded, this, [this] {
        held_ = false;
        viewChanged();
    });
    connect(this, &Node::clicked, this, &TileList::click);
    connect(this, &Node::keyPressed, this, [this](const KeyEvent& event) {
        const int index = indexAfterKey(event.key);
        if (index < 0)
            return;
        event.stop();
        scrollToIndex(index);
        choose(index);
    });
}

void TileList::resetCells(MakeCell make, FillCell fill)
{
    scrolledNode().disposeChildren();
    // These slots point to the cells just disposed of, so they must go before `viewChanged` runs.
    pool_.clear();
    make_ = std::move(make);
    fill_ = std::move(fill);
    viewChanged();
}

void TileList::setCellSize(QSizeF size)
{
    cellSize_ = size;
    // Three rows to a wheel step, but at most 90: rows of 20 give 60, rows of 40 give 90.
    setWheelStep(std::min(3 * size.height(), 90.0));
    refresh();
}

void TileList::setCount(qsizetype count)
{
    count_ = static_cast<int>(count);
    selected_ = -1;
    pressed_ = -1; // a click must not land on an entry that came under the pointer after the press
    // Lets `click` notice that a handler of `itemClicked` has replaced the entries.
    ++generation_;
    refresh();
}

void TileList::refresh()
{
    // A default state has index -1, which matches no entry, so each cell in view is filled again.
    for (Slot& slot : pool_)
        slot.state = {};
    // Rounds up: 7 entries in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = (count_ + columns() - 1) / columns();
    setContentHeight(rows * cellSize_.height());
}

void TileList::setSelectedIndex(int index)
{
    selected_ = index >= 0 && index < count_ ? index : -1;
    viewChanged();
}

void TileList::scrollToIndex(int index)
{
    const int row = index / columns();
    const double top = row * cellSize_.height();
    // Scrolls no further than needed. With rows of 20 in a view of 100, row 7 has its top at 140:
    // from position 0 the list goes to 60, from 200 to 140, and from 100 it stays.
    setScrollPosition(std::min(top, std::max(scrollPosition(), top + cellSize_.height() - size().height())));
}

int TileList::indexAfterKey(int key) const
{
    if (count_ == 0)
        return -1;
    // With nothing selected, a step in any direction leads to entry 0. The check for an empty list
    // must come first, or the upper bound would be -1, below the lower one.
    const auto step = [this](int by) { return std::clamp(selected_ < 0 ? 0 : selected_ + by, 0, count_ - 1); };
    const int page = columns() * std::max(1, static_cast<int>(size().height() / cellSize_.height()));
    switch (key) {
    case Qt::Key_Up:
        return step(-columns());
    case Qt::Key_Down:
        return step(columns());
    case Qt::Key_Left:
        // In a single column, left and right lead nowhere, and -1 leaves the key event unstopped.
        return columns() > 1 ? step(-1) : -1;
    case Qt::Key_Right:
        return columns() > 1 ? step(1) : -1;
    case Qt::Key_PageUp:
        return step(-page);
    case Qt::Key_PageDown:
        return step(page);
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return count_ - 1;
    default:
        return -1;
    }
}

void TileList::click(const PointerEvent& event)
{
    const int index = indexAt(event.stagePos);
    // The press and the click must fall on the same entry. The exchange also forgets the press, so
    // it serves for one click.
    if (index < 0 || index != std::exchange(pressed_, -1))
        return;
    const int generation = generation_;
    emit itemClicked(index);
    if (generation == generation_) // otherwise the index names another entry by now
        choose(index);
}

void TileList::choose(int index)
{
    if (index == selected_)
        return;
    setSelectedIndex(index);
    emit selectionChanged(index);
}

int TileList::columns() const
{
    return std::max(1, static_cast<int>(size().width() / cellSize_.width()));
}

int TileList::indexAt(QPointF stagePos) const
{
    const QPointF point = mapFromScene(stagePos);
    const bool onBar = scrollBar().isVisible() && point.x() >= scrollBar().x();
    if (onBar || !contentRect().contains(point))
        return -1;
    const int column = static_cast<int>(point.x() / cellSize_.width());
    const int index = static_cast<int>((point.y() + scrollPosition()) / cellSize_.height()) * columns() + column;
    // A strip too narrow for a cell may remain at the right. With a width of 100 and cells of 30
    // there are 3 columns, and x = 95 gives column 3, which would otherwise count as the first
    // entry of the next row.
    return column < columns() && index < count_ ? index : -1;
}

void TileList::viewChanged()
{
    if (!make_)
        return;
    const auto rowAt = [this](double y) { return y / cellSize_.height(); };
    // Rows cut off at either edge are included. With rows of 20, a view of 50 and a position of
    // 30, rows 1 to 3 are in view, which in 3 columns are the entries 3 to 11.
    const int first = static_cast<int>(rowAt(scrollPosition())) * columns();
    const int end =
        std::min(count_, static_cast<int>(std::ceil(rowAt(scrollPosition() + size().height()))) * columns());
    while (std::ssize(pool_) < end - first)
        pool_.push_back({scrolledNode().addChild(make_())});

    // An entry keeps its cell for as long as it stays in view, so scrolling fills only the rows that come in.
    const int hovered = pointer_ ? indexAt(*pointer_) : -1;
    for (int index = first; index < first + std::ssize(pool_); ++index) {
        // The loop covers as many consecutive indices as there are slots, so each slot comes up
        // once, and an empty pool never reaches the modulo. With 12 slots, entry 14 sits in slot 2
        // wherever the list is scrolled.
        Slot& slot = pool_[static_cast<size_t>(index) % pool_.size()];
        slot.cell->setVisible(index < end);
        const CellState state{index, index == hovered, index == selected_ || (held_ && index == pressed_)};
        // A hidden slot keeps its old state, so it needs no filling if the same entry comes back
        // looking the same.
        if (index >= end || state == slot.state)
            continue;
        slot.state = state;
        const int row = index / columns();
        slot.cell->setPos(index % columns() * cellSize_.width(), row * cellSize_.height());
        fill_(*slot.cell, state);
    }
}

} // namespace holdem
