/*
 * Checks how the ComboList lays itself out, paints its rows and stores its settings. Some tests
 * create a bare control on the host and assign its properties in a chosen order; others start from
 * make(). They then read widget geometry, viewState(), the tab-separated records and the image the
 * list area keeps. The control's own sizes are in twips and widget sizes in pixels, 15 twips to
 * the pixel, so many expected numbers are a twip value divided by 15 and rounded.
 */
#include "combolist_fixture.h"

#include "controls/combolist/ImageList.h"
#include "platform/property_bag.h"

#include <QFontMetrics>

#include "platform/text.h"

using namespace combotest;
using controls::ComboListError;

using ComboView = ComboFixture;

namespace {

// Pixels of row `row` (20 pixels high) that are not `ground`, as a box.
QRect inkOf(const QImage& image, int row, QRgb groundColour, int rowPixels = kRowPixels)
{
    // The box starts null and grows from the first differing pixel. It stays empty for a plain row
    // and also for a row below the image's end. Alpha is forced to 0xFF before the comparison, so
    // groundColour must be opaque too.
    QRect box;
    for (int y = row * rowPixels; y < (row + 1) * rowPixels && y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xFF000000u) != groundColour)
                box |= QRect(x, y, 1, 1);
    return box;
}

bool reddish(QRgb c) { return qRed(c) > 150 && qGreen(c) < 120 && qBlue(c) < 120; }

} // namespace

TEST_F(ComboView, RowHeightSnapsTheDropHeightToWholeRows)
{
    struct Case {
        int border;
        int rowsFirst, heightFirst, rowsSecond, heightSecond;
    };
    // The first assignment fits 4300 / 300 = 14 rows and leaves 14 * 300 twips, plus 30 with a
    // border or minus 30 without. The second starts from that result: 4230 / 300 is still 14, but
    // 4170 / 300 gives 13, and 13 * 300 - 30 = 3870.
    const Case cases[] = {{1, 14, 4230, 14, 4230}, {0, 14, 4170, 13, 3870}};
    for (const Case& c : cases) {
        combo = new ComboList(&host);
        combo->look().setBorderStyle(c.border);
        combo->look().setDropDownHeight(4300);
        combo->look().setRowHeight(300);
        EXPECT_EQ(combo->parts().viewState().visibleRows, c.rowsFirst) << c.border;
        EXPECT_EQ(combo->parts().viewState().dropHeight, c.heightFirst) << c.border;
        combo->look().setRowHeight(300);
        EXPECT_EQ(combo->parts().viewState().visibleRows, c.rowsSecond) << c.border;
        EXPECT_EQ(combo->parts().viewState().dropHeight, c.heightSecond) << c.border;
        EXPECT_EQ(combo->look().RowHeight().toInt(), 300);
        delete combo;
    }
}

// Each kind of bad value has its own code: 11 for zero, 13 for text that is no number, 6 for a
// number beyond 32 bits. Numeric text counts as a number, so the string "2147483648" fails with 6.
TEST_F(ComboView, RowHeightRefusesZeroAndText)
{
    combo = new ComboList(&host);
    EXPECT_EQ(combo->look().RowHeight().toInt(), 0); // never assigned
    try {
        combo->look().setRowHeight(0);
        ADD_FAILURE() << "RowHeight 0 accepted";
    } catch (const ComboListError& e) {
        EXPECT_EQ(e.code, 11);
    }
    try {
        combo->look().setRowHeight(QString("tall"));
        ADD_FAILURE() << "RowHeight text accepted";
    } catch (const ComboListError& e) {
        EXPECT_EQ(e.code, 13);
    }
    // Past the integer range: the runtime's overflow error, the rows as they were.
    combo->look().setRowHeight(300);
    const int rows = combo->parts().viewState().visibleRows;
    for (const QVariant& tall : {QVariant(1e300), QVariant(QString("2147483648")), QVariant(-2147483649.0)}) {
        try {
            combo->look().setRowHeight(tall);
            ADD_FAILURE() << "RowHeight " << tall.toString().toStdString() << " accepted";
        } catch (const ComboListError& e) {
            EXPECT_EQ(e.code, 6) << tall.toString().toStdString();
        }
        EXPECT_EQ(combo->parts().viewState().visibleRows, rows);
    }
}

// The mode is applied while DropDownHeight is unset, so the height is the border alone: 48 / 15 =
// 3.2, rounded to 3 pixels. A DropDownHeight assigned after the mode does not lay out the list by
// itself.
TEST_F(ComboView, ListModeWithoutDropHeightIsOnlyTheBorderHigh)
{
    combo = new ComboList(&host);
    combo->setGeometry(0, 0, 200, 300);
    combo->look().setBorderStyle(1);
    combo->setMode(0);
    EXPECT_EQ(combo->height(), 3); // 48 twips
    EXPECT_EQ(combo->parts().listArea()->height(), 0);
    EXPECT_TRUE(combo->parts().editBox()->isHidden());
    EXPECT_TRUE(combo->parts().dropButton()->isHidden());
    combo->look().setDropDownHeight(4300); // nothing on screen yet
    EXPECT_EQ(combo->parts().listArea()->height(), 0);
}

TEST_F(ComboView, ModeTwoOnlyResetsWidthsAndTopItem)
{
    combo = new ComboList(&host);
    combo->setGeometry(0, 0, 200, 300);
    const int height = combo->height();
    combo->setMode(2);
    EXPECT_EQ(combo->parts().viewState().activeMode, 2);
    EXPECT_EQ(combo->parts().viewState().topItem, -1);
    EXPECT_EQ(combo->height(), height);
    EXPECT_EQ(combo->parts().scrollBar()->width(), 17); // 250 twips
}

TEST_F(ComboView, TooNarrowForItsScrollBarFailsTheMode)
{
    combo = new ComboList(&host);
    // 10 pixels are 150 twips, less than the 250 the scroll bar needs.
    combo->setGeometry(0, 0, 10, 100);
    try {
        combo->setMode(0);
        ADD_FAILURE() << "mode applied to a control narrower than its scroll bar";
    } catch (const ComboListError& e) {
        EXPECT_EQ(e.code, 380);
    }
}

TEST_F(ComboView, LoadedModeIsOnlyStoredUntilAssigned)
{
    platform::PropertyBag bag;
    bag.writeAlways("Mode", 1);
    combo = new ComboList(&host);
    // Loading does not apply the mode, so Mode() and activeMode differ here, and the list stays
    // hidden although mode 1 is stored.
    combo->ReadProperties(bag);
    EXPECT_EQ(combo->Mode(), 1);
    EXPECT_EQ(combo->parts().viewState().activeMode, 0);
    EXPECT_TRUE(combo->parts().listArea()->isHidden());
    EXPECT_FALSE(combo->parts().editBox()->isHidden());
    EXPECT_FALSE(combo->parts().dropButton()->isHidden());
}

TEST_F(ComboView, AutomaticRowHeightComesFromTheFont)
{
    make(0, kFull, false);
    combo->look().setFontSize(8);
    addTexts({"first"});
    const auto v = combo->parts().viewState();
    const QFontMetrics metrics(combo->parts().listArea()->font());
    // The font is read back from the list area, so the test holds for whatever font the machine
    // supplies. A height of 13 pixels would give 13 * 15 = 195, then 195 * 1.2 = 234 twips, and
    // 4300 / 234 = 18 rows.
    const int expected =
        static_cast<int>(platform::roundHalfEven(platform::roundHalfEven(metrics.height() * 15.0) * 1.2));
    EXPECT_EQ(v.rowPitch, expected);
    EXPECT_EQ(v.lineBoxHeight, v.rowPitch);
    EXPECT_EQ(v.visibleRows, 4300 / v.rowPitch);
    // The control can only be whole pixels high: with a pitch of 234 and 18 rows, 4212 / 15 =
    // 280.8 becomes 281 pixels.
    EXPECT_EQ(combo->height() * 15, std::lround(v.rowPitch * v.visibleRows / 15.0) * 15);
    // Assigning RowHeight is what changes a row height of 24 twips or more.
    combo->Clear();
    combo->look().setFontSize(20);
    addTexts({"again"});
    EXPECT_EQ(combo->parts().viewState().rowPitch, v.rowPitch);
}

TEST_F(ComboView, PaintsARowInItsOwnColourOnTheRenderedImage)
{
    make(0);
    combo->Additem("Hello", 0, -1, {}, static_cast<qint32>(platform::rgb(255, 0, 0)));
    combo->Additem("World");
    const QImage image = combo->parts().listAreaImage();
    const QRect row0 = inkOf(image, 0, ground());
    ASSERT_FALSE(row0.isEmpty()) << "row 0 not painted";
    EXPECT_GE(row0.left(), 3);  // 48 twips in
    bool red0 = false, red1 = false;
    for (int y = 0; y < kRowPixels; ++y)
        for (int x = 0; x < 100; ++x) {
            red0 = red0 || reddish(image.pixel(x, y));
            red1 = red1 || reddish(image.pixel(x, y + kRowPixels));
        }
    EXPECT_TRUE(red0);
    EXPECT_TRUE(red1); // the second item took the last item's colour
    EXPECT_TRUE(inkOf(image, 2, ground()).isEmpty());

    // What the window shows is the retained image.
    const QImage shown = combo->parts().listArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.pixel(row0.center()), image.pixel(row0.center()));
}

TEST_F(ComboView, PaintedWidthFeedsTheRecord)
{
    make(0);
    combo->Additem("Wide text");
    // section() counts fields from 0: field 3 holds the font's family and field 5 the painted
    // width in twips. record() counts from 1. The width has a leading space, which toInt() skips.
    const QString width = combo->parts().record(1).section('\t', 5, 5);
    const QFont f(combo->parts().record(1).section('\t', 3, 3));
    QFont sized = f;
    sized.setPointSizeF(combo->look().FontSize());
    EXPECT_EQ(width.toInt(), std::lround(QFontMetricsF(sized).horizontalAdvance("Wide text") * 15));
    EXPECT_TRUE(width.startsWith(' '));
}

TEST_F(ComboView, GridLineLiesTwoPixelsAboveTheNextRow)
{
    make(0);
    combo->look().setBackColor(platform::rgb(255, 255, 255));
    combo->look().setGridLines(true);
    combo->look().setGridColor(platform::rgb(0, 0, 0));
    addTexts({"a", "b"});
    const QImage image = combo->parts().listAreaImage();
    // Both edges and a point between are sampled, to show that the line runs the full width. Row 0
    // covers y 0 to 19, so its line is at 18 with plain ground at 17; the line of row 1 is at 38.
    for (int x : {0, 60, image.width() - 1}) {
        // Merge-pen-not: black OR the inverse of white is black.
        EXPECT_EQ(image.pixel(x, kRowPixels - 2) | 0xFF000000u, 0xFF000000u) << x;
        EXPECT_EQ(image.pixel(x, kRowPixels - 3) | 0xFF000000u, 0xFFFFFFFFu) << x;
        EXPECT_EQ(image.pixel(x, 2 * kRowPixels - 2) | 0xFF000000u, 0xFF000000u) << x;
    }
}

TEST_F(ComboView, PicturesAreAndedBesideTheText)
{
    make(0);
    controls::ImageList pictures;
    QImage half(16, 16, QImage::Format_RGB32);
    half.fill(Qt::white);
    // Left half black, right half white: AND with black gives black, AND with white changes
    // nothing.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x)
            half.setPixel(x, y, 0xFF000000);
    pictures.add(QPixmap::fromImage(half));
    // Twice as high as a row, to test the cut: 17 pixels from y 20 end at 36, so the samples at 36
    // and 38 lie on either side of the picture's lower end.
    QImage tall(16, 40, QImage::Format_RGB32);
    tall.fill(Qt::black);
    pictures.add(QPixmap::fromImage(tall));
    combo->setPictureList(&pictures);
    combo->look().setDrawStyle(1);
    combo->Additem("pic", 0, 1);
    combo->Additem("tall", 0, 2);
    const QImage image = combo->parts().listAreaImage();
    // Row 0: a 16-pixel picture centred in 20: 2 pixels down, 24 twips (2 px) in.
    EXPECT_EQ(image.pixel(2 + 3, 2 + 5) | 0xFF000000u, 0xFF000000u); // dark half darkens
    EXPECT_EQ(image.pixel(2 + 12, 2 + 5) | 0xFF000000u, ground());   // white half leaves the ground
    // Row 1: a picture taller than the row starts 2 twips down, cut to 260 twips (17 px).
    EXPECT_EQ(image.pixel(4, kRowPixels + 16) | 0xFF000000u, 0xFF000000u);
    EXPECT_EQ(image.pixel(4, kRowPixels + 18) | 0xFF000000u, ground());
    // The painted width counts the picture's room.
    const int width = combo->parts().record(1).section('\t', 5, 5).toInt();
    EXPECT_GT(width, 300 + 96);

    // A picture number that names no image ends the paint at that item: the
    // rows above it are drawn, the rest stays blank.
    combo->UpdateIcon(1, 0);
    try {
        combo->Additem("top", -1, 1);
        ADD_FAILURE() << "paint with a missing picture succeeded";
    } catch (const ComboListError& e) {
        EXPECT_EQ(e.code, 35600);
    }
    EXPECT_EQ(combo->ListCount(), 3); // an insert stores before it paints
    const QImage stopped = combo->parts().listAreaImage();
    EXPECT_FALSE(inkOf(stopped, 0, ground()).isEmpty());
    EXPECT_FALSE(inkOf(stopped, 1, ground()).isEmpty());
    EXPECT_TRUE(inkOf(stopped, 2, ground()).isEmpty());
}

TEST_F(ComboView, BandsInvertAndRestore)
{
    make(0);
    addTexts({"a", "b", "c"});
    const QImage before = combo->parts().listAreaImage();
    // A band is an inversion, and inverting twice gives the old pixels back. A second click must
    // therefore undo the band and draw it again; with only one of the two steps row 1 would end up
    // without a band.
    clickRow(1);
    EXPECT_TRUE(banded(1));
    EXPECT_FALSE(banded(0));
    clickRow(1); // inverted back, then again: stays
    EXPECT_TRUE(banded(1));
    key(Qt::Key_Escape);
    EXPECT_EQ(combo->parts().listAreaImage(), before);
}

TEST_F(ComboView, BackColorBlanksTheListUntilTheNextPaint)
{
    make(0);
    for (int i = 0; i < 20; ++i)
        combo->Additem(QString("row %1").arg(i));
    // This is the blue that 0xFF000080 below stands for as an opaque QRgb. Setting it clears the
    // image, and topItem becomes -1 because no item is shown.
    combo->look().setBackColor(platform::rgb(0, 0, 128));
    const QImage blank = combo->parts().listAreaImage();
    EXPECT_TRUE(inkOf(blank, 0, 0xFF000080u).isEmpty());
    EXPECT_EQ(combo->parts().viewState().topItem, -1);
    combo->parts().scrollBar()->setValue(3);
    EXPECT_FALSE(inkOf(combo->parts().listAreaImage(), 0, 0xFF000080u).isEmpty());
    // The scroll bar counts from 0 and topItem from 1, so value 3 shows item 4 at the top.
    EXPECT_EQ(combo->parts().viewState().topItem, 4);
}

TEST_F(ComboView, ResizingAFilledListScrollsToItemTwo)
{
    make(0);
    for (int i = 1; i <= 20; ++i)
        combo->Additem(QString("item %1").arg(i));
    // The resize puts the scroll bar at 1. The first time that is a change, which paints the list
    // from item 2; the second time the value is the same, and topItem keeps the -1 of an unpainted
    // list.
    combo->resize(180, combo->height());
    EXPECT_EQ(combo->parts().scrollBar()->value(), 1);
    EXPECT_EQ(combo->parts().viewState().topItem, 2);
    combo->resize(190, combo->height()); // already at 1: nothing repaints
    EXPECT_EQ(combo->parts().viewState().topItem, -1);
}

TEST_F(ComboView, SettingsSurviveSaveAndLoad)
{
    // The row height of 300 expected after loading is set in make(), not here. A bare control
    // reports 0, so the value must have come through the bag.
    make(0);
    combo->setEnabledFlag(true);
    combo->look().setGridLines(true);
    combo->look().setBorderStyle(1);
    combo->look().setDrawStyle(1);
    combo->look().setGridColor(platform::rgb(1, 2, 3));
    combo->look().setToolTipFlag(true);
    combo->setRightClickMenu(true);
    combo->look().setForecolor(platform::rgb(9, 9, 9));
    combo->look().setFontSize(11);
    combo->setTopIndex(2);
    combo->setText("not saved");
    platform::PropertyBag bag;
    combo->WriteProperties(bag);
    // Text was given a value just above, so the absent key shows that it is not saved at all, not
    // that it was left out as a default.
    EXPECT_FALSE(bag.contains("Text"));
    EXPECT_FALSE(bag.contains("List"));
    EXPECT_FALSE(bag.contains("ListIndex"));
    EXPECT_FALSE(bag.contains("ListCount")); // always its default

    ComboList loaded(&host);
    loaded.ReadProperties(bag);
    EXPECT_TRUE(loaded.Enabled());
    EXPECT_TRUE(loaded.look().GridLines());
    EXPECT_EQ(loaded.look().BorderStyle(), 1);
    EXPECT_EQ(loaded.Mode(), 0);
    EXPECT_EQ(loaded.look().DropDownHeight(), 4300);
    EXPECT_EQ(loaded.look().RowHeight().toInt(), 300);
    EXPECT_EQ(loaded.look().DrawStyle(), 1);
    EXPECT_EQ(loaded.look().GridColor(), platform::rgb(1, 2, 3));
    EXPECT_TRUE(loaded.look().ToolTip());
    EXPECT_TRUE(loaded.RightClickMenu());
    EXPECT_EQ(loaded.look().forecolor(), platform::rgb(9, 9, 9));
    EXPECT_DOUBLE_EQ(loaded.look().FontSize(), 11);
    EXPECT_EQ(loaded.TopIndex().toInt(), 2);
    EXPECT_EQ(loaded.parts().viewState().dropHeight, 0); // stored only: the host assigns it
    EXPECT_EQ(loaded.ListCount(), 0);
}

TEST_F(ComboView, OnlyTheBehavioursWithThemHaveTheMenuAndTopIndexKeys)
{
    struct Case {
        Behaviour behaviour;
        bool topIndex;
    };
    // All four behaviours ignore setRightClickMenu(true) and write no key for it. They differ in
    // TopIndex, which only two of them save.
    for (const Case& c : {Case{kAlwaysMenu, true}, Case{kPaintGatedLog, false}, Case{kEnabledGatedLog, true},
                          Case{kPlainLog, false}}) {
        ComboList old(&host, c.behaviour);
        old.setRightClickMenu(true);
        old.setTopIndex(5);
        EXPECT_FALSE(old.RightClickMenu());
        platform::PropertyBag bag;
        old.WriteProperties(bag);
        EXPECT_FALSE(bag.contains("RightClickMenu"));
        EXPECT_EQ(bag.contains("TopIndex"), c.topIndex);
    }
}

TEST_F(ComboView, LineBufferKeepsTheFontSizeOfTheFirstItem)
{
    make(0);
    combo->look().setFontSize(8);
    combo->Additem("Measure");
    const int before = combo->parts().record(1).section('\t', 5, 5).toInt();
    // Items are measured with the line buffer's font, not the list area's. The second width
    // therefore equals the first, although FontSize() already reports 20.
    combo->look().setFontSize(20); // the list area's font only
    combo->Additem("Measure");
    EXPECT_EQ(combo->parts().record(2).section('\t', 5, 5).toInt(), before);
    EXPECT_DOUBLE_EQ(combo->look().FontSize(), 20);
    // Emptied and filled again, the line buffer takes the new size.
    combo->RemoveItem(0);
    combo->RemoveItem(0);
    combo->Additem("Measure");
    EXPECT_GT(combo->parts().record(1).section('\t', 5, 5).toInt(), before);
}

TEST_F(ComboView, ComboLayoutPutsTheButtonOverTheEditBoxEnd)
{
    combo = new ComboList(&host);
    combo->setGeometry(0, 0, 200, 300); // 3000 twips wide, no border
    combo->setMode(1);
    // Edit box 3000 - 250 twips; the button starts 20 twips inside it and
    // ends where the scroll bar ends.
    EXPECT_EQ(combo->parts().editBox()->geometry(), QRect(0, 0, 183, 17));
    // The edit box ends at 2750 / 15 = 183.3, so 183. The button starts at 2730 / 15 = 182, which
    // gives one pixel of overlap, and runs to 200. The list has the edit box's width and begins
    // right below it.
    EXPECT_EQ(combo->parts().dropButton()->geometry(), QRect(182, 0, 18, 17));
    EXPECT_EQ(combo->parts().scrollBar()->x(), 183);
    EXPECT_EQ(combo->parts().listArea()->geometry().topLeft(), QPoint(0, 17));
    EXPECT_EQ(combo->parts().listArea()->width(), 183);
}
