// Saving to and loading from the host window's property bag.
#include "controls/cellpane/tests/cellpane_support.h"

#include "platform/property_bag.h"

#include <QLabel>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using namespace cellpane_test;
using platform::PropertyBag;
namespace sys = platform::sys;

// Saved to the bag's text form and read back, as a window's file holds it.
PropertyBag throughText(const PropertyBag& bag)
{
    // Going through text makes a load depend on what toText writes and fromText parses, so a value
    // that survives only as an in-memory QVariant does not pass.
    return PropertyBag::fromText(bag.toText());
}

// Absent keys are no failure: the load returns true and gives each property checked here its
// default.
TEST(CellpaneBag, EmptyBagGivesTheDefaults)
{
    Cellpane box;
    box.resize(60, 40);
    ASSERT_TRUE(box.LoadProperties(PropertyBag()));
    EXPECT_EQ(box.ForeColor(), sys::ButtonText);
    EXPECT_TRUE(box.isEnabled());
    EXPECT_EQ(box.Caption(), "Label1");
    EXPECT_EQ(box.BorderWidth(), 1);
    EXPECT_EQ(box.BorderTop(), sys::WindowText);
    EXPECT_EQ(box.BorderLeft(), sys::WindowText);
    EXPECT_EQ(box.BorderRight(), sys::WindowText);
    EXPECT_EQ(box.BorderBottom(), sys::WindowText);
    EXPECT_EQ(box.MaskColor(), 0u);
    EXPECT_TRUE(box.Picture().isNull());
    EXPECT_EQ(box.ToolTipText(), "");
    EXPECT_EQ(box.DrawStyle(), 5);
    EXPECT_FLOAT_EQ(box.FontSize(), 8);
    EXPECT_FALSE(box.FontBold());
    EXPECT_EQ(box.PicBack(), sys::ButtonFace);
    EXPECT_EQ(box.surfaceBorderStyle(), 0);
    // DrawStyle 5: the inner lines are there but transparent.
    EXPECT_FALSE(box.line(5).solid);
    EXPECT_FALSE(box.line(6).solid);
    const QImage img = shot(box);
    // The box is 60 wide, so x = 59 is its last column. An inner line lies there, and being
    // transparent it lets the button face through; the right line shows one column further in.
    EXPECT_EQ(at(img, 59, 10), resolved(box, sys::ButtonFace));
    EXPECT_EQ(at(img, 58, 10), resolved(box, sys::WindowText)); // the right line
}

// 0 is a real DrawStyle and differs from the default 5, so it has to be written. If a save dropped
// it as empty, the load would fall back to 5 and the inner lines would vanish.
TEST(CellpaneBag, SavedDrawStyleZeroShowsTheInnerLines)
{
    Cellpane saved;
    ASSERT_TRUE(saved.SetDrawStyle(0));
    PropertyBag bag;
    saved.SaveProperties(bag);
    ASSERT_TRUE(bag.contains("DrawStyle"));

    Cellpane box;
    box.resize(60, 40);
    box.SetPicBack(kWhite);
    // Starts from 3, neither the saved 0 nor the default 5, so the load itself must have set the
    // value checked below.
    ASSERT_TRUE(box.SetDrawStyle(3));
    ASSERT_TRUE(box.LoadProperties(throughText(bag)));
    EXPECT_EQ(box.DrawStyle(), 0);
    EXPECT_TRUE(box.line(5).solid);
    EXPECT_EQ(at(shot(box), 59, 10), resolved(box, sys::WindowText));
}

// A system colour is stored as its own code, not as the RGB it resolves to. Only ButtonFace, the
// default, is left out of the bag; 0 is a colour like the others and must be stored, not taken for
// a missing value.
TEST(CellpaneBag, PicBackRoundTrip)
{
    struct Case {
        platform::Colour value;
        bool stored;
    };
    for (const Case c : {Case{sys::WindowText, true}, Case{sys::ButtonFace, false}, Case{kGreen, true},
                         Case{0, true}}) {
        SCOPED_TRACE(c.value);
        Cellpane saved;
        saved.SetPicBack(c.value);
        PropertyBag bag;
        saved.SaveProperties(bag);
        EXPECT_EQ(bag.contains("PicBack"), c.stored);
        Cellpane box;
        ASSERT_TRUE(box.LoadProperties(throughText(bag)));
        EXPECT_EQ(box.PicBack(), c.value);
        EXPECT_EQ(box.line(7).colour, c.value);
    }
}

// A signed 32-bit value is reinterpreted, not range checked: -2147483640 + 4294967296 =
// 2147483656, which is &H80000008. Rejecting negative numbers would lose such system colours.
TEST(CellpaneBag, ColourStoredAsANegativeLongReadsAsItsBits)
{
    PropertyBag bag;
    bag.write("PicBack", QVariant(int(-2147483640)));   // &H80000008
    bag.write("forecolor", QVariant(int(-2147483633))); // &H8000000F, key in another case
    Cellpane box;
    ASSERT_TRUE(box.LoadProperties(bag));
    EXPECT_EQ(box.PicBack(), sys::WindowText);
    EXPECT_EQ(box.ForeColor(), sys::ButtonFace);
}

// Neighbouring pixels differ and the sides are unequal, so a shifted, flipped-in-size or lossy
// picture does not compare equal.
QImage checker()
{
    QImage img(6, 4, QImage::Format_RGB32);
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 4; ++y)
            img.setPixel(x, y, (x + y) % 2 ? qRgb(10, 20, 30) : qRgb(200, 100, 50));
    return img;
}

// The values differ from the defaults, so a key lost on the way shows up as a default. The four
// border colours also differ from each other, which catches two sides being swapped.
TEST(CellpaneBag, EverySettingSurvivesSaveAndLoad)
{
    // Both boxes have the same parent, whose font is left alone, so an italic font in the second
    // box can come only from the bag.
    QWidget host;
    Cellpane saved(&host);
    saved.SetForeColor(kRed);
    saved.setEnabled(false);
    QFont f = saved.font();
    f.setItalic(true);
    saved.setFont(f);
    ASSERT_TRUE(saved.font().italic());
    saved.SetCaption("Queen");
    ASSERT_TRUE(saved.SetBorderWidth(3));
    saved.SetBorderTop(kGreen);
    saved.SetBorderLeft(kBlue);
    saved.SetBorderRight(kYellow);
    saved.SetBorderBottom(kGrey);
    saved.SetMaskColor(42);
    saved.SetPicture(checker());
    saved.SetToolTipText("Your queen");
    ASSERT_TRUE(saved.SetDrawStyle(2));
    ASSERT_TRUE(saved.SetFontSize(13.5f));
    saved.SetFontBold(true);
    saved.SetPicBack(sys::Highlight);
    // Leaves the surface with a single border, which the save records as BorderStyle 1.
    saved.KeepDown();
    PropertyBag bag;
    saved.SaveProperties(bag);

    Cellpane box(&host);
    ASSERT_TRUE(box.LoadProperties(throughText(bag)));
    EXPECT_EQ(box.ForeColor(), kRed);
    EXPECT_FALSE(box.isEnabled());
    EXPECT_TRUE(box.font().italic());
    EXPECT_EQ(box.Caption(), "Queen");
    EXPECT_EQ(box.BorderWidth(), 3);
    EXPECT_EQ(box.line(2).width, 3);
    EXPECT_EQ(box.BorderTop(), kGreen);
    EXPECT_EQ(box.BorderLeft(), kBlue);
    EXPECT_EQ(box.BorderRight(), kYellow);
    EXPECT_EQ(box.BorderBottom(), kGrey);
    EXPECT_EQ(box.MaskColor(), 42u);
    // QImage equality also compares the pixel format, and decoding may give another one, so the
    // picture is converted to the format of checker() first.
    EXPECT_EQ(box.Picture().convertToFormat(QImage::Format_RGB32), checker());
    EXPECT_EQ(box.ToolTipText(), "Your queen");
    EXPECT_EQ(box.DrawStyle(), 2);
    EXPECT_FLOAT_EQ(box.FontSize(), 13.5f);
    EXPECT_TRUE(box.FontBold());
    EXPECT_EQ(box.PicBack(), sys::Highlight);
    // The saved single border comes back, with the bevel lines shown.
    EXPECT_EQ(box.surfaceBorderStyle(), 1);
    EXPECT_TRUE(box.line(1).visible);
}

TEST(CellpaneBag, DefaultsAreLeftOutButFontSizeIsAlwaysWritten)
{
    // Loading an empty bag first puts the box at the load defaults, the values a save compares
    // against.
    Cellpane box;
    ASSERT_TRUE(box.LoadProperties(PropertyBag()));
    PropertyBag bag;
    bag.write("Caption", "stale"); // a save replaces what the bag held
    box.SaveProperties(bag);
    for (const char* key : {"ForeColor", "Enabled", "Caption", "BorderWidth", "BorderTop", "BorderLeft",
                            "BorderRight", "BorderBottom", "MaskColor", "Picture", "ToolTipText", "DrawStyle",
                            "FontBold", "PicBack", "BorderStyle", "DrawFrame", "backcolor"})
        EXPECT_FALSE(bag.contains(key)) << key;
    EXPECT_TRUE(bag.contains("FontSize"));
    EXPECT_FLOAT_EQ(bag.read("FontSize").toFloat(), 8);

    // Saving into the same bag again, now with a pressed box, adds the key that was absent above.
    box.KeepDown();
    box.SaveProperties(bag);
    EXPECT_EQ(bag.read("BorderStyle").toInt(), 1);
}

TEST(CellpaneBag, LoadAssignsWithoutSetterActionsThenRedrawsOnce)
{
    Cellpane box;
    box.resize(100, 50);
    box.SetCaption("x");
    box.DrawCellpane();
    // Empties the list of changed keys, so whatever is found after the load was put there by the
    // load.
    box.takeChangedKeys();

    PropertyBag bag;
    bag.write("Caption", "A caption much wider");
    bag.write("BorderWidth", 2);
    box.LoadProperties(bag);
    EXPECT_TRUE(box.takeChangedKeys().isEmpty());
    // One redraw after the values are in: the new caption is centred and
    // the lines are laid out for the new width.
    const QRect r = box.captionLabel()->geometry();
    // QRect::right() is left + width - 1, so left + right + 1 is twice the centre. A 61 wide label
    // in this 100 wide box starts at 19 and ends at 79, giving 99; the tolerance of 1 allows for
    // that odd pixel.
    EXPECT_LE(std::abs((r.left() + r.right() + 1) - box.width()), 1);
    EXPECT_EQ(box.line(1).y1, 10);
}

TEST(CellpaneBag, UnusableStoredValuesAreSkippedAndReported)
{
    struct Case {
        const char* key;
        QVariant value;
    };
    // Covers numbers out of range, text where a number or colour is needed, a colour beyond 32
    // bits (1e12) and picture data that does not decode.
    const Case cases[] = {
        {"BorderWidth", 0},      {"BorderWidth", -2},   {"DrawStyle", 7},
        {"DrawStyle", -1},       {"FontSize", 0.0},     {"FontSize", 1e6},
        {"FontSize", "big"},     {"BorderStyle", 2},    {"PicBack", "blue"},
        {"ForeColor", 1e12},     {"Picture", "nopicture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Cellpane box;
        ASSERT_TRUE(box.SetBorderWidth(2));
        ASSERT_TRUE(box.SetDrawStyle(1));
        ASSERT_TRUE(box.SetFontSize(12));
        box.SetPicBack(kGreen);
        box.SetForeColor(kRed);
        // A bag this box saved, with one value damaged.
        PropertyBag bag;
        box.SaveProperties(bag);
        bag.write("Caption", "Loaded");
        bag.writeAlways(c.key, c.value);

        // False reports that something was skipped; it does not mean that the load stopped or was
        // undone.
        EXPECT_FALSE(box.LoadProperties(bag));
        EXPECT_EQ(box.Caption(), "Loaded"); // the rest still loads
        // A skipped value leaves the box as it was instead of resetting it: BorderWidth stays 2,
        // not the default 1, and DrawStyle stays 1, not 5.
        EXPECT_EQ(box.BorderWidth(), 2);
        EXPECT_EQ(box.DrawStyle(), 1);
        EXPECT_FLOAT_EQ(box.FontSize(), 12);
        EXPECT_EQ(box.surfaceBorderStyle(), 0);
        EXPECT_EQ(box.PicBack(), kGreen);
        EXPECT_EQ(box.ForeColor(), kRed);
        EXPECT_TRUE(box.Picture().isNull());
    }
}

} // namespace
