/*
 * Checks the grid widget together with the model it shows. The model holds the texts, colours,
 * alignments, merge marks and look, and sync() carries them into the table's items, so a test
 * changes the model, syncs and then reads the widget. Clicks go the other way and move the model's
 * current cell. Sorting and bounds are checked on the model alone, while the ground below the last
 * row, where no item stands, is read from a grabbed picture.
 */
#include "platform/grid.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::Grid;
using platform::GridModel;

// Builds a header and three rows whose values tell the sort orders apart: 9, 12 and 10 sort
// differently as numbers and as text, and the words mix upper and lower case. One coloured cell
// lets a test follow its row.
GridModel scores()
{
    GridModel m(1, 4, 1, 0);
    const char* rows[][4] = {{" 1", "9", "3", "cat"}, {" 2", "12", "4", "Dog"}, {" 3", "10", "3", "ant"}};
    for (const auto& r : rows) {
        // Inserting at rows() appends, so rows() - 1 below is the new row.
        m.insertRow(m.rows());
        for (int c = 0; c < 4; ++c)
            m.setText(m.rows() - 1, c, r[c]);
    }
    m.setText(0, 3, "Word...");
    m.setCellBack(2, 0, platform::rgb(80, 80, 240));
    return m;
}

// Starts at row 0, so a comparison also shows whether the header stayed in place.
std::vector<QString> column(const GridModel& m, int col)
{
    std::vector<QString> out;
    for (int r = 0; r < m.rows(); ++r)
        out.push_back(m.text(r, col));
    return out;
}

TEST(GridModel, SortsMoveWholeRowsBelowTheHeader)
{
    GridModel m = scores();
    // By number the order is 9, 10, 12; compared as text, 9 would come last.
    m.sort(1, GridModel::Sort::NumericAscending);
    EXPECT_EQ(column(m, 1), (std::vector<QString>{"", "9", "10", "12"}));
    EXPECT_EQ(column(m, 3), (std::vector<QString>{"Word...", "cat", "ant", "Dog"}));
    // The coloured cell started in row 2, beside the 12, which is now the largest value and so in
    // row 3.
    EXPECT_EQ(m.cell(3, 0).back, platform::rgb(80, 80, 240)); // the colour went with its row
    m.sort(3, GridModel::Sort::TextDescending);
    // Case is ignored: by character code "Dog" would come after "cat" and "ant" in descending
    // order, since capitals have the lower codes.
    EXPECT_EQ(column(m, 3), (std::vector<QString>{"Word...", "Dog", "cat", "ant"}));
    m.sort(3, GridModel::Sort::TextAscending);
    EXPECT_EQ(column(m, 3), (std::vector<QString>{"Word...", "ant", "cat", "Dog"}));
}

TEST(GridModel, RowsColumnsAndBounds)
{
    GridModel m = scores();
    m.insertRow(1);
    EXPECT_EQ(m.rows(), 5);
    EXPECT_EQ(m.text(1, 3), "");
    EXPECT_EQ(m.text(2, 3), "cat");
    m.removeRow(0); // the header stays
    EXPECT_EQ(m.text(0, 3), "Word...");
    m.setRows(1);
    EXPECT_EQ(m.rows(), 1);
    // The count does not drop below the one fixed row.
    m.setRows(0);
    EXPECT_EQ(m.rows(), 1);
    // Reading outside the grid gives an empty text instead of failing.
    EXPECT_EQ(m.text(9, 9), "");
    m.setText(9, 9, "x"); // ignored
    for (int c = 0; c < 4; ++c)
        m.setColWidth(c, std::vector<int>{400, 400, 300, 1350}[static_cast<std::size_t>(c)]);
    // With these widths the columns start at 0, 400, 800 and 1100. A position on a border belongs
    // to the column that starts there, and one past the total of 2450 still gives the last column.
    EXPECT_EQ(m.colAt(0), 0);
    EXPECT_EQ(m.colAt(399), 0);
    EXPECT_EQ(m.colAt(400), 1);
    EXPECT_EQ(m.colAt(1100), 3);
    EXPECT_EQ(m.colAt(99999), 3);
}

TEST(Grid, ShowsTheModelAndFollowsClicks)
{
    Grid grid;
    grid.resize(300, 200);
    grid.model() = scores();
    // Set on the model before the sync, which then makes it the widget's current row.
    grid.model().setCurrent(1, 0);
    grid.sync();
    grid.show();
    ASSERT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.item(2, 3)->text(), "Dog");
    EXPECT_EQ(grid.item(2, 0)->background().color(), QColor(80, 80, 240));
    EXPECT_EQ(grid.currentRow(), 1);

    int released = 0;
    Qt::MouseButton button = Qt::NoButton;
    QObject::connect(&grid, &Grid::mouseReleased, [&](Qt::MouseButton b, int, int) {
        ++released;
        button = b;
    });
    // The item's rectangle is in viewport coordinates, so the clicks below are sent to the
    // viewport and not to the grid itself.
    const QRect cell = grid.visualItemRect(grid.item(3, 3));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(grid.model().row(), 3);
    EXPECT_EQ(grid.model().col(), 3);
    EXPECT_EQ(released, 1);
    // A click on the header keeps the current cell.
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, grid.visualItemRect(grid.item(0, 1)).center());
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(0, 1)).center());
    EXPECT_EQ(grid.model().row(), 3);
    // Header clicks leave the current cell alone but still report their release, with either
    // button: one click on a cell and two on the header make 3.
    EXPECT_EQ(released, 3);
    EXPECT_EQ(button, Qt::LeftButton);
}

TEST(Grid, ShowsColumnAlignmentsAndMergedRuns)
{
    Grid grid;
    // The reference stays good through the assignment below, which replaces the content of the
    // grid's model and not the object.
    GridModel& m = grid.model();
    m = GridModel(1, 3, 1, 0);
    for (const char* row : {"a\t1\tx", "a\t22\ty", "a\t3\tz", "b\t4\tz", "\t5\tz", "\t6\tz"})
        m.addItem(row);
    m.setAlignment(1, GridModel::AlignRightCenter);
    m.setAlignment(2, GridModel::AlignCenterTop);
    m.setMergeCol(0, true);
    grid.sync();
    // Merging needs both the column's mark and the look's mergeCells, which is still off here.
    EXPECT_EQ(grid.rowSpan(1, 0), 1) << "marks alone merge nothing";
    GridModel::Look look = m.look();
    look.mergeCells = true;
    m.setLook(look);
    grid.sync();
    EXPECT_EQ(grid.item(1, 0)->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter)) << "general: left";
    EXPECT_EQ(grid.item(1, 1)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(grid.item(0, 2)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignTop));
    // Runs of equal texts in the merged column only, never across empty texts.
    EXPECT_EQ(grid.rowSpan(1, 0), 3);
    // Row 4 holds the only "b", and rows 5 and 6 are both empty, which does not count as a run.
    EXPECT_EQ(grid.rowSpan(4, 0), 1);
    EXPECT_EQ(grid.rowSpan(5, 0), 1);
    EXPECT_EQ(grid.rowSpan(6, 0), 1);
    EXPECT_EQ(grid.rowSpan(3, 2), 1) << "column 2 is not merged";

    // General follows the grid's centred setting; spans follow the texts.
    look.centred = true;
    m.setLook(look);
    // Rows 1 to 3 now read "a", "other", "a". The earlier span of 3 has to be taken back, and the
    // two equal texts no longer touch.
    m.setText(2, 0, "other");
    grid.sync();
    EXPECT_EQ(grid.item(1, 0)->textAlignment(), int(Qt::AlignCenter));
    EXPECT_EQ(grid.rowSpan(1, 0), 1);
    EXPECT_EQ(grid.rowSpan(3, 0), 1);
    m.setMergeCol(0, false);
    m.setMergeCol(2, true);
    grid.sync();
    // Rows 3 to 6 of column 2 all hold "z". The run is found in that column alone, although column
    // 0 changes from "b" to empty within it.
    EXPECT_EQ(grid.rowSpan(3, 2), 4);
    EXPECT_EQ(grid.rowSpan(1, 0), 1);
}

// The look colours the cells a cell's own colour leaves alone: the fixed
// colours the header row and column, the others the rest; its row height
// (twips, to the nearest pixel) sets every row, 0 the font's.
TEST(Grid, TheLookColoursTheCellsAndSizesTheRows)
{
    Grid grid;
    GridModel& m = grid.model();
    m = GridModel(3, 3, 1, 1);
    m.setCellBack(2, 2, platform::rgb(1, 2, 3));
    m.setCellFore(0, 2, platform::rgb(4, 5, 6));
    // A default look with only the four colours set; its row height comes into play further down.
    GridModel::Look look;
    look.backColour = platform::rgb(10, 20, 30);
    look.foreColour = platform::rgb(40, 50, 60);
    look.fixedBackColour = platform::rgb(70, 80, 90);
    look.fixedForeColour = platform::rgb(100, 110, 120);
    m.setLook(look);
    grid.sync();
    struct Expect {
        int row, col;
        QColor back, fore;
    };
    // Back and fore are settled separately: cell (2, 2) has its own back but takes the look's
    // fore, and cell (0, 2) has its own fore over the fixed back.
    const Expect cells[] = {
        {0, 0, QColor(70, 80, 90), QColor(100, 110, 120)},
        {0, 1, QColor(70, 80, 90), QColor(100, 110, 120)},
        {2, 0, QColor(70, 80, 90), QColor(100, 110, 120)}, // the fixed column
        {1, 1, QColor(10, 20, 30), QColor(40, 50, 60)},
        {2, 2, QColor(1, 2, 3), QColor(40, 50, 60)},
        {0, 2, QColor(70, 80, 90), QColor(4, 5, 6)},
    };
    for (const Expect& e : cells) {
        EXPECT_EQ(grid.item(e.row, e.col)->background().color(), e.back) << e.row << "," << e.col;
        EXPECT_EQ(grid.item(e.row, e.col)->foreground().color(), e.fore) << e.row << "," << e.col;
    }

    struct Height {
        int twips, pixels;
    };
    const int fontRow = grid.fontMetrics().height() + 4;
    // At 15 twips to the pixel, 600 gives 40, and 250 gives 16.67, rounded to 17. A negative
    // height counts as none, like 0.
    for (const Height& h : {Height{600, 40}, Height{250, 17}, Height{0, fontRow}, Height{-30, fontRow}}) {
        look.rowHeight = h.twips;
        m.setLook(look);
        grid.sync();
        for (int r = 0; r < m.rows(); ++r)
            EXPECT_EQ(grid.rowHeight(r), h.pixels) << h.twips << " twips, row " << r;
    }
    EXPECT_EQ(grid.item(1, 1)->background().color(), QColor(10, 20, 30)) << "a new height keeps the colours";
}

// Starts from the model's present look so that its other settings survive. The widget shows the
// new colour only after the next sync.
void setBack(GridModel& m, platform::Colour back)
{
    GridModel::Look look = m.look();
    look.backColour = back;
    m.setLook(look);
}

// The colour of the ground below the last row of a grid.
QColor groundOf(Grid& grid)
{
    const QImage shot = grid.grab().toImage();
    const QRect last = grid.visualItemRect(grid.item(grid.rowCount() - 1, 0));
    // The grab covers the whole widget, frame included, so the viewport point is mapped to the
    // grid first. The grid must be tall enough to leave at least 8 visible pixels under its last
    // row.
    return shot.pixelColor(grid.viewport()->mapTo(&grid, QPoint(4, last.bottom() + 8)));
}

// The ground below the last row shows the model's back colour, through syncs
// that change it and syncs that leave it as it was.
TEST(Grid, GroundFollowsTheBackColourAcrossSyncs)
{
    Grid grid;
    grid.resize(200, 200);
    grid.model() = scores();
    grid.show();
    const auto groundAfterSync = [&grid] {
        grid.sync();
        return groundOf(grid);
    };
    setBack(grid.model(), platform::rgb(10, 200, 30));
    EXPECT_EQ(groundAfterSync(), QColor(10, 200, 30));
    EXPECT_EQ(groundAfterSync(), QColor(10, 200, 30)) << "a sync that changes nothing keeps it";
    // A changed text makes the sync do real work while the colour stays the same.
    grid.model().setText(1, 3, "emu");
    EXPECT_EQ(groundAfterSync(), QColor(10, 200, 30));
    setBack(grid.model(), platform::rgb(250, 240, 0));
    EXPECT_EQ(groundAfterSync(), QColor(250, 240, 0));
    // Returning to an earlier colour would expose a sync that compares against an outdated record
    // of what it last applied.
    setBack(grid.model(), platform::rgb(10, 200, 30));
    EXPECT_EQ(groundAfterSync(), QColor(10, 200, 30)) << "and back again";
}

// The only sync happens while the grid is hidden, so showing it has to be enough to bring out the
// colour.
TEST(Grid, AGridSyncedWhileHiddenShowsItsColoursWhenShown)
{
    QWidget window;
    window.resize(240, 240);
    auto* grid = new Grid(&window);
    grid->resize(200, 200);
    // Qt keeps a child hidden that was hidden explicitly, so showing the window does not show the
    // grid with it.
    grid->hide();
    window.show();
    grid->model() = scores();
    setBack(grid->model(), platform::rgb(250, 240, 0));
    grid->sync();
    grid->show();
    EXPECT_EQ(groundOf(*grid), QColor(250, 240, 0));
}

} // namespace
