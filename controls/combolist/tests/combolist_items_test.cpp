/*
 * Drives a ComboList through its public calls and checks the item records, selection, scroll
 * position and painted image that result. A test gets its list from make(), where mode 0 gives a
 * list that stands open and mode 1 a closed combo, fills it through addTexts or Additem, and reads
 * it back through the public getters or through parts(). Public indexes start at 0, while
 * parts().record() and viewState().topItem count from 1, so index 5 pairs with topItem 6.
 * Table-driven tests delete the list after each case, so no selection, font or picture carries
 * over to the next.
 */
#include "combolist_fixture.h"

#include "controls/combolist/ImageList.h"

using namespace combotest;
using controls::ComboListError;

namespace {

// Runs f and turns a thrown ComboListError into its code, with 0 meaning that nothing was thrown.
// Any other exception type passes through and fails the test by itself.
int errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const ComboListError& e) {
        return e.code;
    }
    return 0;
}

} // namespace

using ComboItemsTest = ComboFixture;

TEST_F(ComboItemsTest, AddPositionsFollowTheIndexRules)
{
    struct Case {
        const char* name;
        QStringList start;
        int itemx;
        QStringList expected;
    };
    // 0 cannot mean "before the first item", because it appends; -1 takes that role. An itemx
    // equal to the count is not an append either: 2 on {"a", "b"} leaves the list as it was.
    const Case cases[] = {
        {"-1 on an empty list appends", {}, -1, {"new"}},
        {"-1 inserts at the top", {"a", "b"}, -1, {"new", "a", "b"}},
        {"0 appends", {"a", "b"}, 0, {"a", "b", "new"}},
        {"other negatives append", {"a", "b"}, -7, {"a", "b", "new"}},
        {"1 inserts before index 1", {"a", "b"}, 1, {"a", "new", "b"}},
        {"ListCount adds nothing", {"a", "b"}, 2, {"a", "b"}},
    };
    for (const Case& c : cases) {
        make(0);
        for (const QString& s : c.start)
            combo->Additem(s);
        combo->Additem("new", c.itemx);
        EXPECT_EQ(textsOf(*combo), c.expected) << c.name;
        delete combo;
    }
}

TEST_F(ComboItemsTest, PictureColourAndFontDefaultFromTheLastItem)
{
    make(0);
    const auto first = combo->Additem("first");
    EXPECT_EQ(first.picture, 1);
    EXPECT_EQ(first.color, static_cast<qint32>(platform::sys::ButtonText)); // the control's fore colour
    // The 0 appends, so "second" is the last item when "third" is added, and its 4 and 255 are the
    // values handed on.
    combo->Additem("second", 0, 4, "Courier New", 255);
    const auto third = combo->Additem("third", -1); // inserted first: still takes the LAST item's values
    EXPECT_EQ(third.picture, 4);
    EXPECT_EQ(third.color, 255);
    // A record holds text, data, picture, font and colour, parted by tabs. Written numbers that
    // are not negative carry a leading space, as in " 4", while data that was never set is a bare
    // "0".
    EXPECT_EQ(combo->parts().record(1).section('\t', 0, 4), "third\t0\t 4\tCourier New\t 255");

    // Once a font was named, later items keep it, also after Clear.
    combo->Clear();
    // Clear leaves no last item to copy from, so the picture falls back to 1 while the font name
    // stays.
    combo->Additem("after clear");
    EXPECT_TRUE(combo->parts().record(1).startsWith("after clear\t0\t 1\tCourier New\t"));
}

TEST_F(ComboItemsTest, LastItemsNumbersPastTheirRangesGiveHeldPicturesAndTheForeColour)
{
    // A tab in an item's text moves its other fields up, so the text decides
    // what the picture and colour fields of the last item hold.
    struct Case {
        const char* fields; // data, picture, font, colour after the text
        int picture;
        qint32 colour;
    };
    const qint32 fore = static_cast<qint32>(platform::sys::ButtonText);
    // Pictures are rounded and then held within 16 bits: 7.5 gives 8 and 40000 gives 32767.
    // Colours may be written signed or unsigned in 32 bits, so 4294967295 reads as -1; one step
    // past either end, 4294967296 or -2147483649, gives the fore colour instead.
    const Case cases[] = {
        {"0\t 3\tF\t 255", 3, 255},
        {"0\t7.5\tF\t4294967295", 8, -1},            // 32 bits as written unsigned
        {"0\t 3\tF\t-2147483648", 3, std::numeric_limits<qint32>::min()},
        {"0\t1E+300\tF\t1E+300", 32767, fore},
        {"0\t-1E+300\tF\t4294967296", -32768, fore},
        {"0\t40000\tF\t-2147483649", 32767, fore},
    };
    for (const Case& c : cases) {
        make(0);
        // The tabs inside the text put these values at sections 1 to 4 of the record, ahead of the
        // fields that Additem writes itself.
        combo->Additem(QStringLiteral("x\t") + QString::fromLatin1(c.fields));
        const auto next = combo->Additem("next");
        EXPECT_EQ(next.picture, c.picture) << c.fields;
        EXPECT_EQ(next.color, c.colour) << c.fields;
        delete combo;
    }
}

TEST_F(ComboItemsTest, FirstPictureKeepsMinusOneWhereTheHostAsks)
{
    // Under these two behaviours the first item, which has no predecessor to copy from, gets -1 as
    // its picture; the behaviour tested after the loop gives 1.
    for (const Behaviour& b : {kPaintGatedLog, kPlainLog}) {
        make(0, b);
        EXPECT_EQ(combo->Additem("a").picture, -1);
        delete combo;
    }
    make(0, kEnabledGatedLog);
    EXPECT_EQ(combo->Additem("a").picture, 1);
}

TEST_F(ComboItemsTest, ItemDataReadsAndWrites)
{
    make(0);
    addTexts({"a", "b"});
    EXPECT_EQ(combo->GetItemData(0), 0.0);
    combo->SetItemData(0, 5);
    EXPECT_EQ(combo->parts().record(1).section('\t', 1, 1), " 5");
    EXPECT_EQ(combo->GetItemData(0), 5.0);
    combo->SetItemData(1, QString("12"));
    EXPECT_EQ(combo->GetItemData(1), 12.0);
    // Text that reads as a number is converted, other text raises 13. The stored value must
    // survive the failed write, hence the second read of 12.
    EXPECT_EQ(errorOf([&] { combo->SetItemData(1, QString("twelve")); }), 13);
    EXPECT_EQ(combo->GetItemData(1), 12.0);
    // Reading outside the list is no error: the data comes back as nullopt, which differs from a
    // stored 0, and the text as an empty string.
    EXPECT_EQ(combo->GetItemData(2), std::nullopt);
    EXPECT_EQ(combo->GetItemData(-1), std::nullopt);
    EXPECT_EQ(combo->List(2), "");
    EXPECT_EQ(combo->List(-1), "");

    combo->Additem("top", -1);
    // -1 has a meaning for writing that it lacks for reading, where it gave nullopt above. "top"
    // was inserted first, so the value lands at index 0 and not at the end of the list.
    combo->SetItemData(-1, 9); // -1: the item added last, now at index 0
    EXPECT_EQ(combo->GetItemData(0), 9.0);
    combo->UpdateItemData(2, 2.5);
    EXPECT_EQ(combo->parts().record(3).section('\t', 1, 1), " 2.5");
    EXPECT_EQ(errorOf([&] { combo->UpdateIcon(0, QString("x")); }), 13);
}

TEST_F(ComboItemsTest, UpdatesReplaceOneFieldAndLeaveTheSelection)
{
    make(0);
    addTexts({"a", "b"});
    // Selects "b" and puts it in the edit box, so that the later checks can tell a changed record
    // from a changed selection.
    combo->ShowItem(1);
    const QImage before = combo->parts().listAreaImage();
    combo->UpdateText(1, "B");
    EXPECT_NE(combo->parts().listAreaImage(), before); // the shown row is repainted at once
    combo->UpdateFont(1, "Liberation Mono");
    combo->UpdateForeColor(1, -2147483640);
    combo->UpdateIcon(1, 3);
    // The data field is still "0", since none of the four updates touches it. The negative colour
    // has no leading space.
    EXPECT_EQ(combo->parts().record(2).section('\t', 0, 4), "B\t0\t 3\tLiberation Mono\t-2147483640");
    EXPECT_EQ(combo->Text(), "b"); // the edit box keeps the old text
    // An index past the end is ignored without an error.
    combo->UpdateText(5, "nothing");
    EXPECT_EQ(textsOf(*combo), (QStringList{"a", "B"}));
}

TEST_F(ComboItemsTest, SwapTwiceRestoresEveryRecord)
{
    make(0);
    addTexts({"one", "two"});
    combo->SetItemData(1, 7);
    const QString r1 = combo->parts().record(1), r2 = combo->parts().record(2);
    combo->SwapItemTextandData();
    // The swap moves the raw field, so the text keeps the number's leading space.
    EXPECT_EQ(combo->List(1), " 7");
    EXPECT_EQ(combo->GetItemData(0), 0.0); // "one" reads as 0
    // Item 0 now has "0" as its text. Changing it and putting it back shows that the second swap
    // works from the current text: left at "mid", that would have become the data of "one".
    combo->UpdateText(0, "mid");
    combo->UpdateText(0, "0");
    combo->SwapItemTextandData();
    // The comparison stops after the five known fields, so anything stored behind them is not
    // checked.
    EXPECT_EQ(combo->parts().record(1).section('\t', 0, 4), r1.section('\t', 0, 4));
    EXPECT_EQ(combo->parts().record(2).section('\t', 0, 4), r2.section('\t', 0, 4));
}

TEST_F(ComboItemsTest, RemoveKeepsTheSelectionOnItsItem)
{
    make(0);
    addTexts({"a", "b", "c", "d"});
    combo->ShowItem(2); // "c"
    // The selected "c" moves from index 2 to 1, and ListIndex has to follow it; otherwise it would
    // point at "d".
    combo->RemoveItem(0);
    EXPECT_EQ(combo->ListIndex(), 1);
    EXPECT_EQ(combo->List(static_cast<int>(combo->ListIndex())), "c");
    EXPECT_EQ(combo->Text(), "c");
    combo->RemoveItem(2); // after the selection: nothing moves
    EXPECT_EQ(combo->ListIndex(), 1);
    combo->RemoveItem(1); // the selected item itself: cleared
    EXPECT_EQ(combo->ListIndex(), -1);
    EXPECT_EQ(combo->Text(), "");
    // Both calls lie just outside the valid range, -1 below it and the count above it, and must
    // leave "b" alone.
    combo->RemoveItem(-1);
    combo->RemoveItem(combo->ListCount());
    EXPECT_EQ(textsOf(*combo), (QStringList{"b"}));
}

TEST_F(ComboItemsTest, RemovingTheOnlyItemEmptiesTheView)
{
    make(1);
    addTexts({"only"});
    // A list without a selection reports 0, the same as one with its first item selected, so
    // ListIndex alone cannot tell them apart. -1 appears once a selection has been cleared, as the
    // second half of this test shows.
    EXPECT_EQ(combo->ListIndex(), 0); // nothing selected yet
    combo->RemoveItem(0);
    EXPECT_EQ(combo->ListCount(), 0);
    EXPECT_EQ(combo->ListIndex(), 0);
    EXPECT_EQ(combo->Text(), "");
    EXPECT_TRUE(combo->parts().listArea()->isHidden());
    EXPECT_EQ(combo->parts().viewState().topItem, -1);

    // Removing the only item while it is selected clears the selection too.
    addTexts({"again"});
    combo->ShowItem(0);
    ASSERT_EQ(combo->Text(), "again");
    combo->RemoveItem(0);
    EXPECT_EQ(combo->ListIndex(), -1);
    EXPECT_EQ(combo->Text(), "");
}

TEST_F(ComboItemsTest, InsertAndSortKeepTheSelectionOnItsItem)
{
    make(0);
    addTexts({"pear", "apple", "fig"});
    combo->ShowItem(0); // "pear"
    // Inserting at the top pushes "pear" from index 0 to 1, so the check goes through ListIndex
    // and not a fixed number.
    combo->Additem("kiwi", -1);
    EXPECT_EQ(combo->List(static_cast<int>(combo->ListIndex())), "pear");
    combo->SortAscending();
    EXPECT_EQ(textsOf(*combo), (QStringList{"apple", "fig", "kiwi", "pear"}));
    EXPECT_EQ(combo->ListIndex(), 3);
    combo->SortDescending();
    EXPECT_EQ(combo->ListIndex(), 0);
    EXPECT_EQ(combo->Text(), "pear");
}

TEST_F(ComboItemsTest, DataSortComparesTheDataFieldsAsText)
{
    make(0);
    addTexts({"ten", "nine", "minus", "new"});
    combo->SetItemData(0, 10);
    combo->SetItemData(1, 9);
    combo->SetItemData(2, -1);
    // The compared fields are " 10", " 9", "-1" and "0". As characters a space sorts before a
    // minus and a minus before a digit, and " 1" comes before " 9", so 10 precedes 9 and -1
    // follows both.
    combo->SortAscending(1);
    EXPECT_EQ(textsOf(*combo), (QStringList{"ten", "nine", "minus", "new"}));
    combo->SortDescending(1);
    EXPECT_EQ(textsOf(*combo), (QStringList{"new", "minus", "nine", "ten"}));
    combo->SortAscending(0);
    EXPECT_EQ(textsOf(*combo), (QStringList{"minus", "new", "nine", "ten"}));
    delete combo;

    // Without data sorts, any SortWhat sorts the texts.
    make(0, kPlainLog);
    addTexts({"ten", "nine", "minus"});
    combo->SetItemData(0, 10);
    combo->SetItemData(1, 9);
    combo->SetItemData(2, -1);
    combo->SortAscending(1);
    EXPECT_EQ(textsOf(*combo), (QStringList{"minus", "nine", "ten"}));
}

TEST_F(ComboItemsTest, SearchesReturnIndexesOrNothing)
{
    make(0);
    addTexts({"Computer", "computing", "Mouse"});
    // Matching here ignores case, so "comp*" finds "Computer". With a fourth argument of 1 that
    // capitalised item is passed over and "computing" is the answer.
    EXPECT_EQ(combo->FindItemText(0, 0, "comp*"), 0);
    EXPECT_EQ(combo->FindItemText(0, 0, "comp*", 1), 1);
    EXPECT_EQ(combo->FindItemText(1, 0, "comp*"), 1);
    EXPECT_EQ(combo->FindItemText(0, 0, "Keyboard"), -1);
    // Two kinds of failure are kept apart: -1 says that nothing matched, nullopt that the second
    // argument, here 3 for three items, lies outside the list.
    EXPECT_EQ(combo->FindItemText(0, 3, "*"), std::nullopt);
    combo->SetItemData(2, 4);
    EXPECT_EQ(combo->FindItemData(0, 0, 4), 2);
    // Data that was never set counts as 0 in the search, so the first item matches.
    EXPECT_EQ(combo->FindItemData(0, 0, 0), 0);
    EXPECT_EQ(combo->FindItemData(0, 3, 0), std::nullopt);
    // Find numbers items from 1, 0 for none.
    EXPECT_EQ(combo->Find(0, 0, "mouse"), 3);
    EXPECT_EQ(combo->Find(0, 0, "cat"), 0);
    EXPECT_EQ(combo->Find(0, 5, "*"), std::nullopt);
}

TEST_F(ComboItemsTest, TopIndexScrollsAsTheBehaviourReadsIt)
{
    // A marker that no case uses as a real scroll position. The true value depends on how many
    // rows fit, so it is worked out in the loop as 40 less the visible rows.
    constexpr int kLastPage = -100;
    struct Case {
        TopIndex meaning;
        int written;
        int scroll;
    };
    const Case cases[] = {
        {TopIndex::Index, 3, 3},
        {TopIndex::Index, -1, 0},        // refused: nothing scrolls
        {TopIndex::ItemNumber, 3, 2},    // a 1-based item number
        {TopIndex::ItemNumberOrLastPage, 3, 2},
        {TopIndex::ItemNumberOrLastPage, -1, kLastPage},
        {TopIndex::Absent, 3, 0},        // no TopIndex
    };
    for (const Case& c : cases) {
        Behaviour b;
        b.topIndex = c.meaning;
        make(0, b);
        for (int i = 0; i < 40; ++i)
            combo->Additem(QString::number(i));
        // Starting from the top makes sure that a scroll position seen afterwards comes from
        // setTopIndex and not from filling the list.
        combo->parts().scrollBar()->setValue(0);
        combo->setTopIndex(c.written);
        const int expected = c.scroll == kLastPage ? 40 - combo->parts().viewState().visibleRows : c.scroll;
        EXPECT_EQ(combo->parts().scrollBar()->value(), expected) << static_cast<int>(c.meaning) << " " << c.written;
        if (c.meaning == TopIndex::Index) {
            // The property reads back what was written even when it was refused: after -1 it gives
            // -1, although the scroll bar stays at 0.
            EXPECT_EQ(combo->TopIndex(), c.written);
        }
        delete combo;
    }
}

TEST_F(ComboItemsTest, ShowItemOpensTheClosedComboOnTheItem)
{
    make(1);
    for (int i = 0; i < 20; ++i)
        combo->Additem(QString("item %1").arg(i));
    ASSERT_TRUE(combo->parts().listArea()->isHidden());
    combo->ShowItem(5);
    EXPECT_FALSE(combo->parts().listArea()->isHidden());
    EXPECT_EQ(combo->ListIndex(), 5);
    EXPECT_EQ(combo->Text(), "item 5");
    // The item is scrolled to the top of the drop-down, so its band is on row 0 whatever its
    // index.
    EXPECT_EQ(combo->parts().viewState().topItem, 6);
    EXPECT_EQ(combo->parts().viewState().highlightedRow, 0);
    EXPECT_TRUE(banded(0));
    combo->ShowItem(40); // outside: nothing
    EXPECT_EQ(combo->ListIndex(), 5);
}

TEST_F(ComboItemsTest, WritingTextListAndListIndexChangesNothingVisible)
{
    make(0);
    addTexts({"a", "b"});
    combo->ShowItem(1);
    // These three setters accept a value and drop it without an error, so the selection and the
    // texts stay as ShowItem left them.
    combo->setText("typed");
    combo->setList(0, "other");
    combo->setListIndex(0);
    EXPECT_EQ(combo->Text(), "b");
    EXPECT_EQ(combo->List(0), "a");
    EXPECT_EQ(combo->ListIndex(), 1);
}

TEST_F(ComboItemsTest, DrawStyleOneNeedsAPictureBeforeAdding)
{
    make(0);
    combo->look().setDrawStyle(1);
    // The missing picture list is noticed before the item is stored, which is why the count stays
    // 0. The same holds below for a picture number that the list does not have.
    EXPECT_EQ(errorOf([&] { combo->Additem("no list"); }), 91);
    EXPECT_EQ(combo->ListCount(), 0);
    controls::ImageList pictures;
    QPixmap dot(8, 8);
    dot.fill(Qt::black);
    pictures.add(dot);
    combo->setPictureList(&pictures);
    EXPECT_EQ(errorOf([&] { combo->Additem("no such picture", 0, 2); }), 35600);
    EXPECT_EQ(combo->ListCount(), 0);
    // Pictures are numbered from 1, so 1 is valid in a list of one and 2 raised 35600.
    combo->Additem("fine", 0, 1);
    EXPECT_EQ(combo->ListCount(), 1);
}

// The counts and indexes here go past the largest signed 16-bit number, so narrowing any of them
// to 16 bits would break these checks.
TEST_F(ComboItemsTest, HoldsMoreThan32767Items)
{
    make(1); // the closed combo paints nothing while items are added
    for (int i = 0; i < 33000; ++i)
        combo->Additem(QString::number(i));
    EXPECT_EQ(combo->ListCount(), 33000);
    EXPECT_EQ(combo->parts().scrollBar()->maximum(), 32999);
    // "#" stands for one digit, so "3277" itself does not match and the first hit is 32770, beyond
    // the 16-bit limit like the search itself.
    EXPECT_EQ(combo->FindItemText(0, 32767, "3277#"), 32770);
    combo->SetItemData(32999, 1);
    EXPECT_EQ(combo->FindItemData(0, 32768, 1), 32999);
    combo->ShowItem(32900);
    EXPECT_EQ(combo->ListIndex(), 32900);
    EXPECT_EQ(combo->parts().viewState().topItem, 32901);
}

TEST_F(ComboItemsTest, ShowItemInListModeSelectsAndScrolls)
{
    make(0);
    for (int i = 0; i < 30; ++i)
        combo->Additem(QString("item %1").arg(i));
    combo->ShowItem(5);
    EXPECT_EQ(combo->parts().scrollBar()->value(), 5);
    EXPECT_EQ(combo->parts().viewState().topItem, 6);
    EXPECT_EQ(combo->ListIndex(), 5);
    EXPECT_TRUE(banded(0));
    EXPECT_FALSE(banded(1));
    combo->ShowItem(7);
    EXPECT_EQ(combo->parts().viewState().topItem, 8);
    EXPECT_TRUE(banded(0)); // the old band went with the repaint; the new one is on top
}

TEST_F(ComboItemsTest, SortInAClosedComboPaintsNothingUntilItOpens)
{
    make(1);
    addTexts({"b", "c", "a"});
    // The first click opens the list and the second closes it, so there is a painted image to
    // compare with before the sort.
    QTest::mouseClick(combo->parts().dropButton(), Qt::LeftButton);
    QTest::mouseClick(combo->parts().dropButton(), Qt::LeftButton);
    ASSERT_TRUE(combo->parts().listArea()->isHidden());
    const QImage painted = combo->parts().listAreaImage();
    combo->SortAscending();
    EXPECT_EQ(textsOf(*combo), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(combo->parts().listAreaImage(), painted);
    QTest::mouseClick(combo->parts().dropButton(), Qt::LeftButton);
    // The postponed repaint has to happen on opening; otherwise the list would show the order from
    // before the sort.
    EXPECT_NE(combo->parts().listAreaImage(), painted);
}
