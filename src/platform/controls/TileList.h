#pragma once

#include "platform/controls/ScrollPane.h"

#include <functional>

namespace holdem {

/// Which entry a cell stands for at the moment, and how it is to look.
struct CellState {
    int index = -1;
    bool hovered = false;
    bool selected = false; ///< also while it is pressed

    bool operator==(const CellState&) const = default;
};

/// Equal cells in rows, as many to the row as fit, of which one can be selected by a click or with the arrow keys.
///
/// The owner keeps the entries and says how many there are. Only the cells in view exist, and they are reused:
///
///     list->setCells<FriendCell>([this](FriendCell& cell, CellState state) { cell.show(friends_[state.index]); });
///     list->setCount(friends_.size());
class TileList : public ScrollView {
    Q_OBJECT

public:
    TileList(const QRectF& rect, QSizeF cellSize);

    /// Cells are made as `Cell(arguments...)`, and `fill` is called whenever one gets another entry or look.
    template <class Cell, class... Arguments>
    void setCells(std::function<void(Cell&, CellState)> fill, Arguments... arguments)
    {
        resetCells([arguments...] { return std::make_unique<Cell>(arguments...); },
                   [fill = std::move(fill)](Node& cell, CellState state) { fill(static_cast<Cell&>(cell), state); });
    }
    void setCellSize(QSizeF size);
    QSizeF cellSize() const { return cellSize_; }

    /// Shows new entries: clears the selection and keeps the scroll position as far as it can.
    void setCount(qsizetype count);
    int count() const { return count_; }
    /// Fills the cells again, after entries changed in place.
    void refresh();

    /// -1 when nothing is selected.
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);
    void scrollToIndex(int index);
    /// The entry that an arrow, page, Home or End key leads to from the selected one; -1 for any other key.
    int indexAfterKey(int key) const;

signals:
    /// Comes before the `selectionChanged` of the same click, and also for the entry that is selected already.
    void itemClicked(int index);
    /// The user selected another entry.
    void selectionChanged(int index);

protected:
    void viewChanged() override;

private:
    using MakeCell = std::function<std::unique_ptr<Node>()>;
    using FillCell = std::function<void(Node&, CellState)>;

    struct Slot {
        Node* cell = nullptr;
        CellState state;
    };

    void resetCells(MakeCell make, FillCell fill);
    void listen();
    void click(const PointerEvent& event);
    void choose(int index);
    int columns() const;
    int indexAt(QPointF stagePos) const;

    QSizeF cellSize_;
    MakeCell make_;
    FillCell fill_;
    std::vector<Slot> pool_;
    int count_ = 0;
    int generation_ = 0; ///< counts the times the entries were replaced
    int selected_ = -1;
    int pressed_ = -1;
    bool held_ = false;
    std::optional<QPointF> pointer_;
};

} // namespace holdem
