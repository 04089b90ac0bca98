/*
 * Checks ProgBar by setting properties and reading back the labels and the shape that draw it. In
 * the default build textLabel() is the bar and overlayCaption() repeats the text; in the DrawnBar
 * build drawnBar() is the bar and textLabel() is the caption label. Bar length is control width x
 * value / max, in twips of 15 to the pixel. The saving tests write one control to a PropertyBag
 * and load it into a second.
 */
#include "controls/common/ProgBar.h"
#include "platform/colour.h"
#include "platform/property_bag.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Reads the colour from the palette, so it can be checked without painting.
QColor backOf(const QWidget* w)
{
    return w->palette().color(QPalette::Window);
}

TEST(ProgBar, BarWidthFollowsValueOverMax)
{
    struct Case {
        QVariant value;
        double twips;
        int pixels;
    };
    // A control 3000 twips (200 pixels) wide.
    const Case cases[] = {
        {0, 0, 0}, {50, 1500, 100}, {100, 3000, 200}, {101, 3030, 202}, {150, 4500, 300}, {QString("25"), 750, 50},
    };
    ProgBar bar;
    bar.resize(200, 20);
    for (const auto& c : cases) {
        // Value 50 gives 3000 x 50 / 100 = 1500 twips, or 100 pixels, max being 100 unless set.
        // Values above max are not capped: 150 gives 300 pixels in a control of 200. Text such as
        // "25" counts as its number.
        bar.SetValue(c.value);
        EXPECT_DOUBLE_EQ(bar.barWidthTwips(), c.twips) << c.value.toString().toStdString();
        EXPECT_EQ(bar.textLabel()->width(), c.pixels) << c.value.toString().toStdString();
    }
}

TEST(ProgBar, BadLengthsKeepTheBar)
{
    ProgBar bar;
    bar.resize(200, 20);
    // Sets a known bar of 100 pixels, which the bad values below must leave alone.
    bar.SetValue(50);
    ASSERT_EQ(bar.textLabel()->width(), 100);
    bar.SetValue(-5);
    EXPECT_EQ(bar.textLabel()->width(), 100);
    bar.SetValue(QString("fast"));
    EXPECT_EQ(bar.textLabel()->width(), 100);
    bar.Setmax(0);
    bar.SetValue(80);
    EXPECT_EQ(bar.textLabel()->width(), 100);
    // The value itself is stored, even though a max of 0 gives no length to draw.
    EXPECT_EQ(bar.Value().toInt(), 80);

    // A length no widget can take is an error of the same kind: the bar
    // neither wraps round to a short one nor vanishes.
    bar.Setmax(100);
    // 1e10 out of 100 would need 3e11 twips, or 2e10 pixels, which is more than an int holds; 1e40
    // is beyond the range of a float as well.
    for (const QVariant& huge : {QVariant(1e10), QVariant(1e30), QVariant(1e40), QVariant(QString("1e12"))}) {
        bar.SetValue(huge);
        EXPECT_EQ(bar.textLabel()->width(), 100) << huge.toString().toStdString();
        EXPECT_DOUBLE_EQ(bar.barWidthTwips(), 1500) << huge.toString().toStdString();
    }
    ProgBar drawn(nullptr, ProgBar::Build::DrawnBar);
    drawn.resize(200, 20);
    drawn.SetValue(50);
    drawn.SetValue(1e10);
    EXPECT_EQ(drawn.drawnBar()->width(), 100);
}

TEST(ProgBar, MaxTakesEffectAtTheNextValueOrResize)
{
    ProgBar bar;
    bar.resize(200, 20);
    bar.show();
    bar.SetValue(50);
    bar.Setmax(200);
    // Setmax alone leaves the bar as it was; by the new max it would be 200 x 50 / 200 = 50.
    EXPECT_EQ(bar.textLabel()->width(), 100);
    bar.resize(400, 20);
    // Worked out afresh, 400 x 50 / 200 gives 100 again, so the width only looks untouched.
    EXPECT_EQ(bar.textLabel()->width(), 100);
    EXPECT_EQ(bar.textLabel()->height(), 20 + 2); // the control's height and 32 twips
    bar.SetValue(100);
    EXPECT_EQ(bar.textLabel()->width(), 200);
}

TEST(ProgBar, CaptionGoesToBothLabelsWithABlank)
{
    ProgBar bar;
    bar.SetCaption("Blur");
    // This build adds the blank to the stored caption, so Caption() returns it too. The DrawnBar
    // build below keeps the text as given and has no overlay label.
    EXPECT_EQ(bar.Caption(), "Blur ");
    EXPECT_EQ(bar.textLabel()->text(), "Blur ");
    EXPECT_EQ(bar.overlayCaption()->text(), "Blur ");
    EXPECT_GT(bar.overlayCaption()->width(), 0);

    ProgBar drawn(nullptr, ProgBar::Build::DrawnBar);
    drawn.SetCaption("Blur");
    EXPECT_EQ(drawn.Caption(), "Blur");
    EXPECT_EQ(drawn.overlayCaption(), nullptr);
}

TEST(ProgBar, LaterOfBarColorAndBackColorColoursTheBar)
{
    ProgBar bar;
    EXPECT_EQ(backOf(bar.textLabel()), platform::toQColor(platform::sys::Highlight));
    bar.SetBarColor(platform::rgb(0, 128, 0));
    EXPECT_EQ(backOf(bar.textLabel()), QColor(0, 128, 0));
    bar.SetBackColor(platform::rgb(200, 0, 0));
    EXPECT_EQ(backOf(bar.textLabel()), QColor(200, 0, 0));
    // Setting BackColor recolours the bar but leaves the BarColor property alone, so the two can
    // differ.
    EXPECT_EQ(bar.BarColor(), platform::rgb(0, 128, 0));

    // Saved and reloaded, the bar has the colour the label had.
    platform::PropertyBag bag;
    bar.SaveProperties(bag);
    ProgBar loaded;
    loaded.LoadProperties(bag);
    EXPECT_EQ(backOf(loaded.textLabel()), QColor(200, 0, 0));
    EXPECT_EQ(loaded.BarColor(), platform::rgb(0, 128, 0));
}

TEST(ProgBar, LoadingRestoresStateAndComputesTheBar)
{
    ProgBar bar;
    bar.resize(200, 20);
    bar.Setmax(50);
    bar.SetValue(10);
    bar.SetCaption("Sharpen");
    bar.SetAlignment(2);
    // The keys follow the order of the setters, and Setmax reports as "Max".
    EXPECT_EQ(bar.takeChangedKeys(), QStringList({"Max", "Value", "Caption", "Alignment"}));
    platform::PropertyBag bag;
    bar.SaveProperties(bag);
    // Still at its default, so it is not written.
    EXPECT_FALSE(bag.contains("BorderStyle"));

    ProgBar loaded;
    loaded.resize(200, 20);
    loaded.LoadProperties(bag);
    EXPECT_EQ(loaded.max().toInt(), 50);
    EXPECT_EQ(loaded.Value().toInt(), 10);
    // 200 x 10 / 50 = 40, worked out by the load itself with no SetValue call after it.
    EXPECT_EQ(loaded.textLabel()->width(), 40);
    EXPECT_EQ(loaded.Caption(), "Sharpen ");
    EXPECT_EQ(loaded.overlayCaption()->text(), ""); // shown at the next Caption set
    EXPECT_EQ(loaded.Alignment(), 2);
    EXPECT_TRUE(loaded.takeChangedKeys().isEmpty());
}

TEST(ProgBar, DrawnBarBuildDrawsAShapeInTheBarColour)
{
    ProgBar bar(nullptr, ProgBar::Build::DrawnBar);
    bar.resize(200, 20);
    bar.show();
    EXPECT_EQ(backOf(bar.drawnBar()), QColor(0, 0, 0));
    bar.SetBarColor(platform::rgb(0, 0, 255));
    EXPECT_EQ(backOf(bar.drawnBar()), QColor(0, 0, 255));
    bar.SetValue(25);
    EXPECT_EQ(bar.drawnBar()->width(), 50);
    // The value sizes only the shape. The label spans the control and 2 pixels more in each
    // direction, whatever the value.
    EXPECT_EQ(bar.textLabel()->width(), 202);
    EXPECT_EQ(bar.textLabel()->height(), 22);
    bar.SetValue(200);
    // 200 x 200 / 100 = 400: this build does not cap the bar either.
    EXPECT_EQ(bar.drawnBar()->width(), 400);

    // Reloaded, the shape takes the saved bar colour and the caption label
    // its own colours.
    bar.SetBackColor(platform::rgb(255, 255, 0));
    platform::PropertyBag bag;
    bar.SaveProperties(bag);
    ProgBar loaded(nullptr, ProgBar::Build::DrawnBar);
    loaded.resize(200, 20);
    loaded.LoadProperties(bag);
    // BackColor belongs to the label in this build, so setting it last does not recolour the
    // shape.
    EXPECT_EQ(backOf(loaded.drawnBar()), QColor(0, 0, 255));
    EXPECT_EQ(backOf(loaded.textLabel()), QColor(255, 255, 0));
    EXPECT_EQ(loaded.drawnBar()->width(), 400);
}

TEST(ProgBar, MouseUpReportsTwips)
{
    ProgBar bar;
    bar.resize(200, 20);
    bar.show();
    int button = 0;
    float x = 0, y = 0;
    QObject::connect(&bar, &ProgBar::MouseUp, &bar, [&](const controls::MouseEvent& e) {
        button = e.button;
        x = e.x;
        y = e.y;
    });
    QTest::mouseClick(&bar, Qt::RightButton, Qt::NoModifier, QPoint(20, 5));
    // The right button is reported as 2. The position is in twips: 20 x 15 = 300 and 5 x 15 = 75.
    EXPECT_EQ(button, 2);
    EXPECT_FLOAT_EQ(x, 300);
    EXPECT_FLOAT_EQ(y, 75);
}

TEST(ProgBarBag, EveryPropertyIsSavedUnderItsKeyAndLoadsBack)
{
    QWidget host;
    ProgBar bar(&host);
    bar.resize(200, 20);
    QFont font(QStringLiteral("Courier New"));
    font.setPointSize(17);
    bar.SetBackColor(platform::rgb(1, 2, 3));
    bar.SetForeColor(platform::rgb(4, 5, 6));
    bar.setFont(font);
    // The label takes the control's font at once, and again after loading below.
    EXPECT_EQ(bar.textLabel()->font().pointSize(), 17);
    // Zero is not the default of BorderStyle or Appearance: both keys are expected in the bag,
    // which leaves defaults out.
    bar.SetBorderStyle(0);
    bar.SetAppearance(0);
    bar.Setmax(40);
    bar.SetCaption("Blur");
    bar.SetValue(10);
    bar.SetBarColor(platform::rgb(7, 8, 9));
    bar.SetAlignment(1);
    platform::PropertyBag bag;
    bar.SaveProperties(bag);
    // Sorted on both sides, so the order in which the bag gives its keys does not matter.
    QStringList keys = bag.keys();
    keys.sort();
    QStringList expected = {"BackColor", "ForeColor", "Font", "BorderStyle", "Appearance",
                            "Max", "Caption", "Value", "BarColor", "Alignment"};
    expected.sort();
    EXPECT_EQ(keys, expected);

    ProgBar loaded(&host);
    loaded.resize(200, 20);
    loaded.LoadProperties(bag);
    EXPECT_EQ(loaded.ForeColor(), platform::rgb(4, 5, 6));
    // The loaded colour must reach the label that shows it, not just the property.
    EXPECT_EQ(loaded.textLabel()->palette().color(QPalette::WindowText), QColor(4, 5, 6));
    EXPECT_EQ(loaded.font().pointSize(), 17);
    EXPECT_EQ(loaded.textLabel()->font().pointSize(), 17);
    EXPECT_EQ(loaded.BorderStyle(), 0);
    // BorderStyle 0 takes the frame away.
    EXPECT_EQ(loaded.frameStyle(), int(QFrame::NoFrame));
    EXPECT_EQ(loaded.Appearance(), 0);
    EXPECT_EQ(loaded.BarColor(), platform::rgb(7, 8, 9));
    // The bar keeps the colour the label had: BarColor was set last.
    EXPECT_EQ(backOf(loaded.textLabel()), QColor(7, 8, 9));
    // Alignment 1 means right; the mask drops the vertical part of the flags before comparing.
    EXPECT_EQ(loaded.textLabel()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(loaded.textLabel()->width(), 50); // 200 pixels x 10 / 40
}

} // namespace
