#pragma once

#include "platform/controls/TileList.h"
#include "platform/scene/Theme.h"

#include <QHash>

namespace holdem {

/// A table of plain texts: a gold header over rows on paper, of which only those in view are laid out.
///
/// The columns are stretched in proportion to fill the grid. A text that is too long for its cell ends in "…",
/// unless it is a figure, which is drawn smaller instead. Nothing that code sets raises a signal.
class DataGrid : public Node {
    Q_OBJECT

public:
    struct Column {
        QString field;
        QString header;
        double width = 100;
        bool hidden = false;
        bool numeric = false; ///< sorted by value, "," between the digits or not
        Align align = Align::Left;
    };

    /// Field to text. It may hold fields that no column shows.
    using Row = QHash<QString, QString>;
    using CellText = std::function<QString(int row, const QString& field)>;

    struct Style {
        double headerHeight = 26;
        double rowHeight = 26;
        TextStyle header{.size = 13, .color = theme::kInk, .weight = QFont::Bold};
        TextStyle cell{.size = 13, .color = theme::kInk};
        TextStyle hoveredCell = cell;
    };

    explicit DataGrid(const QRectF& rect);

    void setStyle(const Style& style);
    void setColumns(const QList<Column>& columns);
    const QList<Column>& columns() const { return columns_; }

    /// Shows the rows in the order given, with none selected.
    void setRows(QList<Row> rows);
    const QList<Row>& rows() const { return rows_; }
    /// Instead of `setRows`, for a long list that its owner keeps and sorts: only the cells in view are asked for.
    void setRowSource(qsizetype count, CellText cellText);

    /// -1 when no row is selected.
    int selectedIndex() const { return body_->selectedIndex(); }
    void setSelectedIndex(int index) { body_->setSelectedIndex(index); }
    /// Empty when no row is selected.
    Row selectedRow() const { return rows_.value(selectedIndex()); }
    void scrollToIndex(int index) { body_->scrollToIndex(index); }

    /// Whether a click on a header sorts the rows, as it does at first. Without that it is only reported.
    void setSortsItself(bool sorts) { sortsItself_ = sorts; }
    /// Puts the sort arrow on the header of that field.
    void setSortMark(const QString& field, bool descending);

signals:
    void headerReleased(const QString& field);
    /// Comes before the `selectionChanged` of the same click, and also for the row that is selected already.
    void itemClicked(int index);
    /// The user selected another row, by a click or a key.
    void selectionChanged(int index);

protected:
    void paintContent(QPainter& painter) override;

private:
    class RowCell;

    /// A column that shows, and where.
    struct Span {
        Column column;
        double left = 0;
        double width = 0;
    };

    void rebuild();
    void buildHeader();
    void addHeading(const Span& span);
    void sortBy(const Column& column);

    Style style_;
    QList<Column> columns_;
    QList<Span> spans_;
    QList<Row> rows_;
    CellText cellText_;
    TileList* body_;
    Node* header_;
    QString sortField_;
    bool sortDescending_ = false;
    bool sortsItself_ = true;
};

} // namespace holdem
