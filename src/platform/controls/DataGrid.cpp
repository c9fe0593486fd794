/*
 * Lays the visible columns out as spans, then builds one heading per span and hands the rows to a
 * `TileList`, whose cells fetch their texts through `cellText_`. That function reads either the
 * grid's own `rows_` or a source kept by the owner. A change of style or columns goes through
 * `rebuild`, which renews spans, headings and cells together, as cells and spans are matched by
 * index. A heading click sorts the own rows if allowed, and is reported in either case.
 */
#include "platform/controls/DataGrid.h"

#include "platform/core/Convert.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Text.h"

#include <QFontMetricsF>

#include <algorithm>
#include <numeric>

namespace holdem {
namespace {

constexpr double kRadius = 6;
constexpr double kLeftMargin = 7;
constexpr double kCellPadding = 5;
constexpr double kSortMarkWidth = 11;

/// Whether cutting the text short could show a wrong number: "10,000 / 200,000", "1.2 M", "Rp 50.000".
bool isFigure(const QString& text)
{
    // "1.2 M" has two digits to one letter and counts as a figure; "Room 101" has three to four
    // and does not, so it may be cut.
    const auto digits = std::ranges::count_if(text, [](QChar letter) { return letter.isDigit(); });
    const auto letters = std::ranges::count_if(text, [](QChar letter) { return letter.isLetter(); });
    return digits > 0 && digits >= letters;
}

QPainterPath sortMark(bool descending)
{
    // y grows downwards, so a positive tip makes the triangle point down for descending order.
    const double tip = descending ? 3 : -3;
    QPainterPath path;
    path.addPolygon(QPolygonF({QPointF(0, -tip), QPointF(7, -tip), QPointF(3.5, tip)}));
    path.closeSubpath();
    return path;
}

void labelHeading(Node& heading, const DataGrid::Column& column, double width, const DataGrid::Style& style,
                  bool sorted, bool descending)
{
    heading.disposeChildren();
    // The mark takes 11 but replaces the right padding of 5, so a sorted heading loses 6: a width
    // of 100 leaves 84 instead of 90.
    const double room = width - 2 * kCellPadding - (sorted ? kSortMarkWidth - kCellPadding : 0);
    heading.add<Text>(u"label"_s, column.header, style.header.aligned(column.align),
                      QRectF(kCellPadding, 0, room, style.headerHeight), Text::Overflow::Shrink);
    if (!sorted)
        return;
    // The unused room tells where the text ends, so the mark can follow it by 3. With 84 of room
    // and a text of 50 the slack is 34: a left-aligned text ends at 55 and the mark stands at 58,
    // a centred one puts it at 75, a right-aligned one at 92. A text that has to shrink leaves no
    // slack.
    const double slack = std::max(0.0, room - QFontMetricsF(style.header.font()).horizontalAdvance(column.header));
    const double after = column.align == Align::Left ? slack : column.align == Align::Center ? slack / 2 : 0;
    Node* mark = heading.add<Shape>(u"sortMark"_s, sortMark(descending), style.header.color);
    mark->setPos(kCellPadding + room - after + 3, style.headerHeight / 2);
    // Lets the pointer through to the heading, which handles the click.
    mark->setPointerEnabled(false);
}

} // namespace

class DataGrid::RowCell : public Shape {
public:
    explicit RowCell(const DataGrid* grid)
        : Shape(QRectF(0, 0, grid->contentRect().width(), grid->style_.rowHeight)), grid_(*grid)
    {
        setObjectName(u"row"_s);
        // One text per span, in the same order, which `fill` depends on. The cells must therefore
        // be replaced whenever the spans change.
        for (const Span& span : grid_.spans_)
            texts_.append(add<Text>(span.column.field));
    }

    void fill(CellState state)
    {
        const QColor ground = state.index % 2 == 0 ? theme::kPaper : theme::kPaperStripe;
        // Selection wins over hover, and hover over the stripes.
        setFill(state.selected ? theme::kPaperSelected : state.hovered ? rgb(0xFBF0D2) : ground);

        const Style& style = grid_.style_;
        for (qsizetype index = 0; index < texts_.size(); ++index) {
            const auto& [column, left, width] = grid_.spans_[index];
            const QString text = grid_.cellText_(state.index, column.field);
            texts_[index]->setStyle((state.hovered ? style.hoveredCell : style.cell).aligned(column.align));
            // A shortened number would read as another number, so figures shrink and other texts
            // are elided.
            texts_[index]->setBox({left + kCellPadding, 0, width - 2 * kCellPadding, style.rowHeight},
                                  column.numeric || isFigure(text) ? Text::Overflow::Shrink : Text::Overflow::Elide);
            texts_[index]->setText(text);
        }
    }

private:
    const DataGrid& grid_;
    QList<Text*> texts_;
};

DataGrid::DataGrid(const QRectF& rect)
{
    setPos(rect.topLeft());
    setContentRect({{}, rect.size()});

    Node* paper = add(u"paper"_s);
    QPainterPath outline;
    outline.addRoundedRect(contentRect(), kRadius, kRadius);
    // The clip rounds off the corners of the rows, which are plain rectangles.
    paper->setClip(outline);
    body_ = paper->add<TileList>(u"rows"_s, contentRect(), rect.size());
    body_->scrollBar().setSurface(Surface::Paper);
    header_ = add(u"header"_s);
    rebuild();

    connect(body_, &TileList::itemClicked, this, &DataGrid::itemClicked);
    connect(body_, &TileList::selectionChanged, this, &DataGrid::selectionChanged);

    auto* ring = add<Shape>(u"focusRing"_s, contentRect(), Qt::NoBrush, kRadius, QPen(theme::kGoldBottom, 2));
    // The ring covers the whole grid and would otherwise catch the clicks meant for the rows.
    ring->setPointerEnabled(false);
    ring->hide();
    connect(body_, &Node::focusChanged, ring,
            [ring](bool focused) { ring->setVisible(focused && Stage::current().isFocusVisible()); });
}

void DataGrid::setStyle(const Style& style)
{
    style_ = style;
    rebuild();
}

void DataGrid::setColumns(const QList<Column>& columns)
{
    columns_ = columns;
    rebuild();
}

void DataGrid::setRows(QList<Row> rows)
{
    rows_ = std::move(rows);
    // New rows come in the caller's order, so the old mark would no longer be true. If the owner
    // sorts, the mark is the owner's to set.
    if (sortsItself_ && !sortField_.isEmpty())
        setSortMark({}, false);
    // Looks into `rows_` at each call, so `sortBy` can replace the rows without setting a new
    // function.
    cellText_ = [this](int row, const QString& field) { return rows_.at(row).value(field); };
    body_->setCount(rows_.size());
}

void DataGrid::setRowSource(qsizetype count, CellText cellText)
{
    rows_.clear();
    // The grid holds no rows to sort here, so a heading click is only reported. This stays off
    // until `setSortsItself` turns it on.
    sortsItself_ = false;
    cellText_ = std::move(cellText);
    body_->setCount(count);
}

void DataGrid::setSortMark(const QString& field, bool descending)
{
    if (field == sortField_ && descending == sortDescending_)
        return;
    sortField_ = field;
    sortDescending_ = descending;
    // The headings themselves stay, or a quick second click would find a new one under the pointer and be dropped.
    for (const auto& [column, left, width] : std::as_const(spans_))
        labelHeading(*header_->childNamed(column.field), column, width, style_, column.field == field, descending);
}

void DataGrid::paintContent(QPainter& painter)
{
    paintPlate(painter, contentRect().adjusted(0, 1, 0, 0), kRadius, theme::kPaper);
}

void DataGrid::rebuild()
{
    double total = 0;
    for (const Column& column : columns_)
        total += column.hidden ? 0 : column.width;
    const double room = contentRect().width() - kLeftMargin - ScrollBar::kWidth + kCellPadding / 2;

    spans_.clear();
    double left = kLeftMargin;
    for (const Column& column : columns_) {
        // Leaving out columns without width also keeps a total of 0 from being divided by.
        if (column.hidden || column.width <= 0)
            continue;
        // Widths are shares, not pixels: columns of 100 and 200 in a room of 600 become 200 and
        // 400.
        spans_.append({column, left, column.width / total * room});
        left += spans_.last().width;
    }

    buildHeader();
    body_->setCells<RowCell>([](RowCell& cell, CellState state) { cell.fill(state); }, this);
    body_->setRect(contentRect().adjusted(0, style_.headerHeight, 0, 0));
    body_->setCellSize({contentRect().width(), style_.rowHeight});
}

void DataGrid::buildHeader()
{
    header_->disposeChildren();
    header_->add<Shape>(u"plate"_s, QRectF(0, 0, contentRect().width(), style_.headerHeight),
                        verticalGradient(theme::kGoldTop, theme::kGoldBottom), kRadius);
    for (const Span& span : spans_)
        addHeading(span);
}

void DataGrid::addHeading(const Span& span)
{
    const Column& column = span.column;
    const QRectF rect(0, 2, span.width, style_.headerHeight - 4);
    auto* heading = header_->add<Shape>(column.field, rect, Qt::transparent, 4);
    heading->setX(span.left);
    heading->setHandCursor(true);

    labelHeading(*heading, column, span.width, style_, column.field == sortField_, sortDescending_);

    connect(heading, &Node::pointerEntered, heading, [heading] { heading->setFill(rgb(0xFFFFFF, 0.25)); });
    connect(heading, &Node::pointerLeft, heading, [heading] { heading->setFill(Qt::transparent); });
    // The column is captured by value, since a later `rebuild` clears the span it comes from.
    connect(heading, &Node::clicked, this, [this, column] {
        if (sortsItself_)
            sortBy(column);
        emit headerReleased(column.field);
    });
}

void DataGrid::sortBy(const Column& column)
{
    // A new column starts ascending and a second click on it turns it round. This comes first
    // because the comparison below reads `sortDescending_`.
    setSortMark(column.field, column.field == sortField_ && !sortDescending_);

    const auto less = [&](int left, int right) {
        QString first = rows_[left].value(column.field);
        QString second = rows_[right].value(column.field);
        // The commas are removed from copies, so "1,234" compares as 1234 and still shows as
        // written.
        if (column.numeric)
            return numberLess(toNumber(first.remove(u',')), toNumber(second.remove(u',')));
        return first.compare(second, Qt::CaseInsensitive) < 0;
    };
    QList<int> order(rows_.size());
    std::iota(order.begin(), order.end(), 0);
    // Descending swaps the arguments instead of negating the result, which would break the strict
    // order that sorting needs. Equal rows keep their present order either way.
    std::stable_sort(order.begin(), order.end(),
                     [&](int left, int right) { return sortDescending_ ? less(right, left) : less(left, right); });

    QList<Row> sorted;
    for (const int index : order)
        sorted.append(rows_[index]);
    // Finds where the selected row went, while the body still has its old index. If the new order
    // is 2, 0, 1 and row 0 was selected, it is now row 1. With nothing selected the search for -1
    // fails and gives -1 again.
    const auto selected = static_cast<int>(order.indexOf(selectedIndex()));
    rows_ = std::move(sorted);
    body_->setCount(rows_.size());
    body_->setSelectedIndex(selected);
}

} // namespace holdem
