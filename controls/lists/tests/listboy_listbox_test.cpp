/*
 * Checks both copies between a ListBoy and a Qt list widget. Each appends to what its target
 * already holds, and each returns false for a null widget.
 */
#include "controls/lists/ListBoy.h"

#include <QListWidget>
#include <gtest/gtest.h>

using controls::ListBoy;

TEST(ListBoyListBox, FillAppendsTheTextsWithoutClearing)
{
    ListBoy l;
    l.Additem("a\tcolumn");
    l.Additem("b");
    l.SetItemData(1, 9.0);
    QListWidget box;
    box.addItem("existing");
    EXPECT_TRUE(l.FillListBox(&box));
    ASSERT_EQ(box.count(), 3);
    EXPECT_EQ(box.item(0)->text(), "existing");
    EXPECT_EQ(box.item(1)->text(), "a\tcolumn");
    EXPECT_EQ(box.item(2)->text(), "b"); // the data stays behind
    EXPECT_FALSE(l.FillListBox(nullptr));
}

TEST(ListBoyListBox, CopyAppendsEveryEntryWithDataZero)
{
    QListWidget box;
    // The bytes c3 a9 are one accented letter in UTF-8; the widget holds it as Unicode and the
    // copy must give both bytes back.
    box.addItems({"x", QString::fromUtf8("caf\xc3\xa9")});
    ListBoy l;
    l.Additem("first");
    EXPECT_TRUE(l.CopyFromListbox(&box));
    ASSERT_EQ(l.ListCount(), 3);
    EXPECT_EQ(l.list(1), "x");
    EXPECT_EQ(l.list(2), "caf\xc3\xa9");
    EXPECT_EQ(l.GetItemData(2), 0.0);
    EXPECT_FALSE(l.CopyFromListbox(nullptr));
    EXPECT_EQ(l.ListCount(), 3);
}
