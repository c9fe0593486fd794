/*
 * Builds the facts, the ranking grid and a rules sheet that lies over both until it is closed. The
 * setters fill in what they are given, and the buttons only show or hide nodes, so texts and
 * ranking survive a closing. The ranking is replaced as a whole by setTopWinner().
 */
#include "poker/popups/modules/EventPanel.h"

#include "platform/controls/Button.h"
#include "platform/controls/DataGrid.h"
#include "platform/controls/ScrollPane.h"
#include "platform/scene/Shape.h"

namespace holdem {
namespace {

constexpr double kHeaderHeight = 24;
constexpr double kRowHeight = 22;
/// Eight places show, so that the form stays clear of the lobby's footer; a longer ranking scrolls.
constexpr double kGridHeight = kHeaderHeight + 8 * kRowHeight;

} // namespace

EventPanel::EventPanel(const PopupStyleBox& styles) : FormPanel(styles, {u"title"_s, u"Top Event"_s})
{
    // Taken before the facts claim their rows, so that the rules sheet can start at their top and
    // reach down to the grid's end.
    const double sheetTop = extent();
    addFacts();

    const QRectF grid = takeRow(kGridHeight, kMargin);
    dg_ = add<DataGrid>(u"dg"_s, grid);
    dg_->setStyle({.headerHeight = kHeaderHeight, .rowHeight = kRowHeight});
    // Added after the facts and the grid because it has to cover them.
    addRulesSheet({QPointF(kMargin, sheetTop), grid.bottomRight()});

    auto* rules = add<Button>(u"btn_rules"_s, u"Rules"_s, QRectF(kWidth - kMargin - 98, 9, 64, 26));
    connect(rules, &Node::clicked, mc_rule_, [this] { mc_rule_->show(); });
    auto* close = add<Button>(u"btn_close_atas"_s, QString(), QRectF(kWidth - kMargin - 26, 9, 26, 26));
    close->setIcon(u"common/close"_s, 14);
    connect(close, &Node::clicked, this, [this] { hide(); });

    fitFrame();
}

void EventPanel::addFacts()
{
    // Splits each row into two columns: the left one ends 8 before the right one starts.
    const double half = kRowWidth / 2;
    const QRectF dates = takeRow(34, 6);
    start_ =
        addFigure({u"txtstart"_s, u"Start"_s}, u"eventstart"_s, dates.adjusted(0, 0, -half - 8, 0), styles().font1);
    stop_ = addFigure({u"txtstop"_s, u"End"_s}, u"eventstop"_s, dates.adjusted(half, 0, 0, 0), styles().font1);

    const QRectF own = takeRow(38, 10);
    points_ =
        addFigure({u"txtpoin"_s, u"Your Points"_s}, u"eventpoin"_s, own.adjusted(0, 0, -half - 8, 0), theme::kAmount);
    // Nothing here hides this text; setPaused() decides whether it shows.
    txtpaused_ =
        add<Text>(u"txtpaused"_s, u"The event is paused"_s, theme::kMessage.sized(13), own.adjusted(half, 16, 0, 0));
}

void EventPanel::addRulesSheet(const QRectF& area)
{
    constexpr double kPadding = 12;
    constexpr QSizeF kCloseSize(80, 26);

    mc_rule_ = add(u"mc_rule"_s);
    mc_rule_->hide();
    // The cover hides the grid's corners; the sheet is paper, for rules that name dark colours.
    mc_rule_->add<Shape>(u"cover"_s, area, theme::kPanel);
    mc_rule_->add<Shape>(u"sheet"_s, area, theme::kPaper, theme::kControlRadius);

    const QRectF inner = area.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    // Leaves 26 + 8 = 34 at the bottom for the Close button. The pane reaches 6 into the right
    // padding, while the text is 8 narrower than the inner area, which keeps 14 free beside it for
    // scrolling.
    rulesPane_ = mc_rule_->add<ScrollPane>(u"pane"_s, inner.adjusted(0, 0, kPadding / 2, -kCloseSize.height() - 8));
    rules1_ = rulesPane_->content().add<Text>(u"rules1"_s, QString(), styles().font1.colored(theme::kInk),
                                              QRectF(0, 0, inner.width() - 8, 0), Text::Overflow::Wrap);

    QRectF closeBox({}, kCloseSize);
    closeBox.moveBottomRight(inner.bottomRight());
    auto* close = mc_rule_->add<Button>(u"btnClose"_s, u"Close"_s, closeBox);
    connect(close, &Node::clicked, mc_rule_, [this] { mc_rule_->hide(); });
}

void EventPanel::setEventrule(const QString& rules)
{
    rules1_->setMarkup(rules);
    // The new text may have another height, so the pane has to take its measure again.
    rulesPane_->refresh();
}

// The first list decides the number of rows. Users a and b with the single score 90 give "1, a,
// 90" and "2, b" with an empty score, since value() returns an empty string past the end; surplus
// scores are ignored.
void EventPanel::setTopWinner(const QStringList& users, const QStringList& points)
{
    // Each of these names serves both as the key of the row's cell and as the column's field and
    // header, so the two must stay equal.
    const QString place = u"No"_s;
    const QString user = u"UserId"_s;
    const QString score = u"Poin"_s;

    QList<DataGrid::Row> rows;
    for (qsizetype index = 0; index < users.size(); ++index)
        rows.append({{place, QString::number(index + 1)}, {user, users[index]}, {score, points.value(index)}});

    // The two wide columns share what the 45 of the place column leaves of the row.
    const double wide = (kRowWidth - 45) / 2;
    dg_->setColumns({{.field = place, .header = place, .width = 45, .numeric = true},
                     {.field = user, .header = user, .width = wide},
                     {.field = score, .header = score, .width = wide, .numeric = true}});
    dg_->setRows(std::move(rows));
    // The order is the caller's, not that of a column, so no header is marked as sorted.
    dg_->setSortMark({}, false);
}

} // namespace holdem
