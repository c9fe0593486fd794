/*
 * Tests the controls that show many items: a grid, a drop-down, tiles, and stacked boxes in a
 * scrolling pane. The fixtures fill a control and collect its signals in one list, so a test can
 * check their order as well as their absence. Positions in the tests follow from the sizes given
 * here, so a changed rectangle or row height moves the points that are clicked.
 */
#include "platform/controls/ComboBox.h"
#include "platform/controls/DataGrid.h"
#include "platform/controls/VBox.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Text.h"
#include "support/StageTest.h"

namespace holdem {
namespace {

using testing::ElementsAre;

struct DataGridTest : StageTest {
    // Six strips of 26 hold the header and five rows. The first row thus lies from y = 26 to 52,
    // where the tests click at 30 or 40.
    DataGrid* grid = root.add<DataGrid>(u"grid"_s, QRectF(0, 0, 400, 26 * 6));
    QStringList heard;

    DataGridTest()
    {
        // The ID column is hidden but filled, so its text on the stage would be a failure.
        grid->setColumns({{.field = u"No"_s, .header = u"Number"_s, .numeric = true},
                          {.field = u"ID"_s, .header = u"ID"_s, .hidden = true},
                          {.field = u"Room"_s, .header = u"Name"_s}});
        QList<DataGrid::Row> rows;
        // There are far more rows than fit, and their names begin with a tag that must appear as
        // plain text.
        for (int number = 1; number <= 2000; ++number)
            rows.append(
                {{u"No"_s, QString::number(number)}, {u"ID"_s, u"hidden"_s}, {u"Room"_s, u"<b>%1."_s.arg(number)}});
        grid->setRows(rows);
        QObject::connect(grid, &DataGrid::itemClicked, [this](int row) { heard.append(u"click %1"_s.arg(row)); });
        QObject::connect(grid, &DataGrid::selectionChanged, [this](int row) { heard.append(u"select %1"_s.arg(row)); });
    }
};

TEST_F(DataGridTest, ReportsTheClickBeforeTheSelectionAndNothingThatCodeDid)
{
    // The first click is reported before the selection it causes. The second finds the row already
    // selected and reports only itself, and the key reports only a selection.
    driver.clickText(u"<b>2."_s);
    driver.clickText(u"<b>2."_s);
    driver.key(u"Down"_s);
    // The drag runs from the first row to the fifth and counts as no click on either.
    driver.drag({50, 40}, {50, 140});
    grid->setSelectedIndex(4);
    driver.press({50, 40});
    // New rows between press and release make the press void and clear the selection, even when
    // they equal the old ones.
    grid->setRows(grid->rows());
    driver.release({50, 40});

    EXPECT_THAT(heard, ElementsAre(u"click 1"_s, u"select 1"_s, u"click 1"_s, u"select 2"_s));
    EXPECT_EQ(grid->selectedIndex(), -1);
}

TEST_F(DataGridTest, ScrollsByWheelBarAndKeyWithOnlyTheRowsInView)
{
    // One notch moves three rows, so the topmost place now shows number 4.
    driver.wheel({50, 60}, -1);
    driver.clickAt({50, 30});
    EXPECT_EQ(grid->selectedRow().value(u"No"_s), u"4"_s);

    // x = 394 lies on the scroll bar at the right edge. Pulling far beyond the grid must stop at
    // the last row.
    driver.drag({394, 40}, {394, 500});
    EXPECT_TRUE(driver.sees(u"<b>2000."_s));
    // Five rows of two visible columns: text is made only for what is in view, and scrolling
    // leaves the selection alone.
    EXPECT_EQ(driver.texts(u"rows"_s).size(), 5 * 2);
    EXPECT_EQ(grid->selectedIndex(), 3);

    driver.key(u"Home"_s);
    EXPECT_TRUE(driver.sees(u"<b>1."_s));
    EXPECT_FALSE(driver.sees(u"hidden"_s));

    driver.key(u"End"_s);
    // The view stands at the end when the rows shrink to one, so it must come back or it would
    // show nothing.
    grid->setRows(grid->rows().first(1));
    EXPECT_THAT(driver.texts(u"rows"_s), ElementsAre(u"1"_s, u"<b>1."_s));
}

TEST_F(DataGridTest, SortsNumbersByValueUnlessTheOwnerSorts)
{
    // Row 1 holds number 2. After sorting, the selection must still be on that number and not on
    // the index.
    grid->setSelectedIndex(1);
    driver.doubleClickAt(driver.find(u"header.No"_s)->sceneBoundingRect().center()); // both clicks count
    // The second click turns the order round. Sorted as text, 999 would come first instead of
    // 2000.
    EXPECT_EQ(grid->rows().first().value(u"No"_s), u"2000"_s);
    EXPECT_EQ(grid->selectedRow().value(u"No"_s), u"2"_s);

    // From here a header only reports its field, and the order of the rows must stay as it was.
    grid->setSortsItself(false);
    QObject::connect(grid, &DataGrid::headerReleased, [this](const QString& field) { heard.append(field); });
    driver.clickText(u"Name"_s);
    EXPECT_EQ(grid->rows().first().value(u"No"_s), u"2000"_s);
    EXPECT_THAT(heard, ElementsAre(u"Room"_s));
}

struct ComboBoxTest : StageTest {
    // The box stands low on the stage, so its open list needs care to remain within reach of the
    // pointer.
    ComboBox* combo = root.add<ComboBox>(u"combo"_s, QRectF(10, 490, 150, 30));
    QList<int> heard;

    ComboBoxTest()
    {
        combo->setItems({{u"Alpha"_s, 10}, {u"Beta"_s, 20}, {u"Gamma"_s, 30}});
        QObject::connect(combo, &ComboBox::changed, [this](int index) { heard.append(index); });
    }
};

TEST_F(ComboBoxTest, ChoosesByPointerAndKeysInAListThatStaysOnTheStage)
{
    // A selection made by code is not heard, so the reports begin with the choice of Gamma at
    // index 2.
    combo->setSelectedIndex(1);
    driver.click(u"combo"_s);
    driver.clickText(u"Gamma"_s);
    EXPECT_FALSE(combo->isOpen());
    EXPECT_EQ(combo->selectedData(), Value(30));

    // Down at the last item changes nothing, Up goes to index 1, and the letter finds Alpha at
    // index 0.
    driver.key(u"Down"_s);
    driver.key(u"Up"_s);
    driver.type(u"a"_s);
    EXPECT_THAT(heard, ElementsAre(2, 1, 0));
}

TEST_F(ComboBoxTest, LeavesNoListBehind)
{
    // Deleting the box must stay last, because each turn of the loop uses it again.
    const std::function<void()> endings[] = {
        [&] {
            driver.clickAt({600, 100});
        },
        [&] { driver.click(u"combo"_s); },
        [&] { driver.key(u"Escape"_s); },
        [&] { combo->hide(); },
        [&] { delete combo; },
    };
    for (const auto& end : endings) {
        // The ending that hides the box leaves it hidden for the next turn.
        combo->show();
        driver.click(u"combo"_s);
        ASSERT_EQ(stage.topLayer().childCount(), 1);
        end();
        EXPECT_EQ(stage.topLayer().childCount(), 0);
    }
    EXPECT_THAT(heard, ElementsAre());
}

using LayoutTest = StageTest;

TEST_F(LayoutTest, TilesFillRowsAndAreReused)
{
    // Three tiles of 72 fit in a width of 240, and the height holds one row. Eight tiles make the
    // rows 0 to 2, 3 to 5, and 6 to 7.
    auto* tiles = root.add<TileList>(u"tiles"_s, QRectF(0, 0, 240, 90), QSizeF(72, 90));
    tiles->setCells<Text>([](Text& cell, CellState state) { cell.setText(QString::number(state.index)); });
    tiles->setCount(8);
    tiles->scrollToIndex(7);

    EXPECT_THAT(driver.texts(), testing::UnorderedElementsAre(u"6"_s, u"7"_s));
    // The third cell stays in place for reuse but shows no text, as there is no ninth tile.
    EXPECT_EQ(driver.find(u"tiles.content"_s)->childCount(), 3);
    driver.clickAt({100, 40});
    // This point lies on the empty third place, so the selection stays at 7.
    driver.clickAt({180, 40});
    EXPECT_EQ(tiles->selectedIndex(), 7);
}

TEST_F(LayoutTest, BoxesStackWhatTheyAreGivenAndAPaneScrollsOverIt)
{
    auto* pane = root.add<ScrollPane>(u"pane"_s, QRectF(0, 0, 100, 50));
    auto* outer = pane->content().add<VBox>(u"outer"_s);
    auto* inner = outer->add<VBox>(u"inner"_s);
    const auto block = [&](double height) { return outer->add<Shape>(u"block"_s, QRectF(0, 0, 80, height), Qt::red); };
    Node *header = block(20), *list = block(59), *footer = block(30);

    // The inner box is filled before the outer one, which needs its height to place the footer.
    inner->setItems({header, list});
    outer->setItems({inner, footer});
    pane->refresh();
    driver.wheel({40, 20}, -10);
    // The content is 20 + 59 + 30 = 109 high in a pane of 50. Scrolled to the end by 59, the
    // footer stands at 79 - 59 = 20.
    EXPECT_EQ(footer->scenePos().y(), 20);

    inner->setItems({header});
    // After a change inside, the outer box must stack again before the pane measures it. The
    // footer is at 20 once more, but now because the content is 50 high and the scroll is back at
    // 0.
    outer->layOut();
    pane->refresh();
    EXPECT_EQ(footer->scenePos().y(), 20);
    // An item dropped from the list is hidden, not left lying where it was.
    EXPECT_FALSE(list->isShown());
    EXPECT_FALSE(pane->scrollBar().isShown());
}

} // namespace
} // namespace holdem
