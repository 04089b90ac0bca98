/*
 * Sends simulated clicks and keys to the Gridx widget and checks what reaches its model, its edit
 * box and its signals. The input tests set row height and column width to 300, which makes cells
 * 20 pixels square, then size the widget to its surface and show it before any event. The last
 * test sends no events: it passes the properties through a bag and its text form into a second
 * widget.
 */
#include "games/words/huntlet2/gridx/Gridx.h"

#include "platform/property_bag.h"

#include <QLineEdit>
#include <QKeySequence>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(GridxControl, MouseReleaseSelectsTheCellUnderThePointer)
{
    Gridx g;
    g.SetRowsHeight(300);
    g.SetColsWidth(300);
    g.resize(g.surfaceSize());
    g.SetHighlightColor(0x00FF00);
    g.show();
    int col = -1, row = -1;
    // The signal gives the column before the row, the reverse of the model's calls.
    QObject::connect(&g, &Gridx::MouseUp, [&](int, int, int c, int r) { col = c; row = r; });
    // The point is (65, 45): 65 / 20 is column 3 and 45 / 20 is row 2.
    QTest::mouseClick(&g, Qt::LeftButton, {}, QPoint(3 * 20 + 5, 2 * 20 + 5));
    EXPECT_EQ(col, 3);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(g.model().curRow(), 2);
    EXPECT_EQ(g.model().cellBack(2, 3), 0x00FF00);
    // Below the last row: nothing.
    col = -1;
    // Five rows of 20 pixels end at 100, so y = 101 is just past the last one.
    QTest::mouseClick(&g, Qt::LeftButton, {}, QPoint(5, 5 * 20 + 1));
    EXPECT_EQ(col, -1);
}

TEST(GridxControl, KeysWrapAndF2EditsInPlace)
{
    Gridx g;
    g.SetRowsHeight(300);
    g.SetColsWidth(300);
    g.resize(g.surfaceSize());
    g.show();
    g.WriteCell(0, 4, "Q");
    std::vector<int> codes;
    QObject::connect(&g, &Gridx::KeyDown, [&](int code, int) { codes.push_back(code); });
    QTest::keyClick(&g, Qt::Key_Home);
    QTest::keyClick(&g, Qt::Key_Left);
    EXPECT_EQ(g.model().curCol(), 4);
    QTest::keyClick(&g, Qt::Key_Return);
    // Return is reported as 40, the code of the Down key, and moves the same way.
    EXPECT_EQ(codes.back(), 40);
    EXPECT_EQ(g.model().curRow(), 1);
    QTest::keyClick(&g, Qt::Key_Up);
    QTest::keyClick(&g, Qt::Key_F2);
    ASSERT_TRUE(g.editBox()->isVisible());
    EXPECT_EQ(g.editBox()->text(), "Q");
    // Typing replaces the "Q" the box opened with, as "WORD" below shows; Escape then drops the
    // edit.
    QTest::keyClicks(g.editBox(), "WORD");
    QTest::keyClick(g.editBox(), Qt::Key_Escape);
    EXPECT_EQ(g.ReadCell(0, 4), "Q");
    QTest::keyClick(&g, Qt::Key_F2);
    QTest::keyClicks(g.editBox(), "WORD");
    QTest::keyClick(g.editBox(), Qt::Key_Return);
    EXPECT_FALSE(g.editBox()->isVisible());
    EXPECT_EQ(g.ReadCell(0, 4), "WORD");
    g.model().DisableCell(0, 4);
    QTest::keyClick(&g, Qt::Key_F2);
    EXPECT_FALSE(g.editBox()->isVisible());
}

// A key pressed in the edit box is the box's, used or not; one on the grid's
// own surface still drops the edit.
TEST(GridxControl, KeysInTheEditBoxStayThereAndKeysOnTheGridEndTheEdit)
{
    Gridx g;
    g.SetRowsHeight(300);
    g.SetColsWidth(300);
    g.resize(g.surfaceSize());
    g.show();
    g.WriteCell(0, 0, "A");
    std::vector<int> codes;
    QObject::connect(&g, &Gridx::KeyDown, [&](int code, int) { codes.push_back(code); });
    // F2 edits the current cell, so the click has to make one first.
    QTest::mouseClick(&g, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(&g, Qt::Key_F2);
    ASSERT_TRUE(g.editBox()->isVisible());
    for (Qt::Key key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta, Qt::Key_Up, Qt::Key_F5}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        QTest::keyClick(g.editBox(), key);
        EXPECT_TRUE(g.editBox()->isVisible());
    }
    // Nothing typed in the box reached the grid's signal, and the F2 that opened it was not
    // reported either.
    EXPECT_TRUE(codes.empty());
    QTest::keyClick(g.editBox(), 'Z', Qt::ShiftModifier);
    EXPECT_EQ(g.editBox()->text(), "Z");
    // Even a lone Shift on the grid closes the box: the typed "Z" is lost, and the key is reported
    // once.
    QTest::keyClick(&g, Qt::Key_Shift);
    EXPECT_FALSE(g.editBox()->isVisible());
    EXPECT_EQ(g.ReadCell(0, 0), "A");
    EXPECT_EQ(codes.size(), 1u);
}

TEST(GridxControl, PropertyBagRoundTripWithDefaults)
{
    Gridx g;
    platform::PropertyBag empty;
    g.WriteProperties(empty);
    EXPECT_FALSE(empty.contains("Rows")); // defaults are not stored
    EXPECT_TRUE(empty.contains("FontSize")); // the size always is
    g.SetRows(13);
    g.SetCols(13);
    g.SetRowsHeight(300);
    g.SetGridInset(true);
    g.SetGridColor2(0xFFFFFF);
    g.SetMousePointer(11);
    g.SetFontSize(12);
    g.SetBackColor(0x0000C8);
    platform::PropertyBag bag;
    g.WriteProperties(bag);
    Gridx back;
    back.ReadProperties(platform::PropertyBag::fromText(bag.toText()));
    EXPECT_EQ(back.Rows(), 13);
    EXPECT_EQ(back.Cols(), 13);
    EXPECT_EQ(back.RowsHeight(), 300);
    // The width was never set, so this is the default filled in for a missing entry.
    EXPECT_EQ(back.ColsWidth(), 100);
    EXPECT_TRUE(back.GridInset());
    EXPECT_EQ(back.GridColor2(), 0xFFFFFF);
    EXPECT_EQ(back.MousePointer(), 11);
    EXPECT_DOUBLE_EQ(back.FontSize(), 12);
    EXPECT_EQ(back.BackColor(), 0x0000C8);
    // The last cell of the 13 x 13 grid has the loaded colour, so reading must both resize the
    // tables and recolour their slots.
    EXPECT_EQ(back.model().cellBack(12, 12), 0x0000C8);
    EXPECT_EQ(back.model().curRow(), -1);
}

} // namespace
