// Layout of the lines, caption and picture by the redraw, and the values the
// setters refuse.
#include "controls/cellpane/tests/cellpane_support.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace {

using namespace cellpane_test;
using platform::Colour;

// 40 x 30 pixels: 600 x 450 twips.
struct Box40x30 : ::testing::Test {
    Cellpane box;
    Box40x30()
    {
        box.resize(40, 30);
        box.SetCaption(""); // keep glyphs away from the pixels read
        box.DrawCellpane();
    }
};

// A box a host creates and has not sized yet has the control's design size,
// and its creation redraw laid the lines out for that size.
TEST(CellpaneDesign, NewBoxHasItsDesignSize)
{
    Cellpane box;
    EXPECT_EQ(box.size(), QSize(177, 119)); // 2655 x 1785 twips
    EXPECT_EQ(box.line(3).y1, 1765);
    EXPECT_EQ(box.line(4).x1, 2635);
    EXPECT_EQ(box.line(1).x2, 2655);
    const QRect caption = box.captionLabel()->geometry();
    EXPECT_LE(std::abs((caption.left() + caption.right() + 1) - 177), 1);
}

// The size a label of the caption's own make (plain text, centred) fits to.
QSize fittedLabelSize(const QString& text, const QFont& font, const QString& sheet = {})
{
    QLabel plain(text);
    plain.setStyleSheet(sheet);
    plain.setFont(font);
    plain.setTextFormat(Qt::PlainText);
    plain.setAlignment(Qt::AlignCenter); // a left-aligned label indents its text inside a frame
    plain.adjustSize();
    return plain.size();
}

// The caption's size is the one such a label takes, whatever boxes were
// fitted before with the same text, the same font or neither, and whichever
// setter changed it last.
TEST(CellpaneDesign, CaptionTakesItsOwnTextAndFontSize)
{
    QFont big = QApplication::font();
    big.setPointSizeF(20);
    big.setBold(true);
    Cellpane first, second;
    first.setFont(big);
    first.SetCaption("WW");
    EXPECT_EQ(first.captionLabel()->size(), fittedLabelSize("WW", big));
    second.SetCaption("WW"); // the text fitted above, in another font
    EXPECT_EQ(second.captionLabel()->size(), fittedLabelSize("WW", QApplication::font()));
    EXPECT_NE(second.captionLabel()->size(), first.captionLabel()->size());
    second.SetFontSize(20);
    second.SetFontBold(true); // now the font fitted above
    EXPECT_EQ(second.captionLabel()->size(), first.captionLabel()->size());
    second.SetCaption("i"); // the font fitted above, another text
    EXPECT_EQ(second.captionLabel()->size(), fittedLabelSize("i", big));
    EXPECT_LT(second.captionLabel()->width(), first.captionLabel()->width());
}

// A style sheet that pads the caption, limits its size or sets its font
// refits it at once, with no new caption, and centres it again; a box with
// the same text and font but no sheet keeps the plain size, before and after.
TEST(CellpaneDesign, CaptionRefitsWhenAStyleSheetChangesIt)
{
    QFont big = QApplication::font();
    big.setPointSizeF(20);
    big.setBold(true);
    struct Case {
        const char* sheet;
        const char* text;
    };
    constexpr Case kCases[] = {
        {"QLabel { padding: 7px; }", "WW"},
        {"QLabel { border: 3px solid black; padding: 2px 9px; }", "Wide caption"},
        {"QLabel { min-width: 150px; min-height: 60px; }", "i"},
        {"QLabel { max-width: 20px; }", "Wide caption"},
        {"QLabel { font-size: 40px; }", "Ab"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.sheet);
        Cellpane styled, plain;
        for (Cellpane* box : {&styled, &plain}) {
            box->setFont(big);
            box->SetCaption(c.text);
        }
        const QSize before = fittedLabelSize(c.text, big);
        ASSERT_EQ(styled.captionLabel()->size(), before);
        styled.setStyleSheet(c.sheet);
        const QSize after = fittedLabelSize(c.text, big, c.sheet);
        ASSERT_NE(after, before) << "the sheet must change the size for the case to show anything";
        EXPECT_EQ(styled.captionLabel()->size(), after);
        const QRect caption = styled.captionLabel()->geometry();
        EXPECT_LE(std::abs((caption.left() + caption.right() + 1) - styled.width()), 1);
        EXPECT_LE(std::abs((caption.top() + caption.bottom() + 1) - styled.height()), 1);
        plain.SetCaption(c.text); // fitted again after the styled box
        EXPECT_EQ(plain.captionLabel()->size(), before);
        styled.SetCaption(c.text);
        EXPECT_EQ(styled.captionLabel()->size(), after);
        // A text first fitted under the sheet, then in the plain box.
        const QString other = QString::fromLatin1(c.text) + "x";
        styled.SetCaption(other);
        EXPECT_EQ(styled.captionLabel()->size(), fittedLabelSize(other, big, c.sheet));
        plain.SetCaption(other);
        EXPECT_EQ(plain.captionLabel()->size(), fittedLabelSize(other, big));
        // Taken away, the sheet leaves no padding or limits; Qt gives the
        // label the application's font back then, and the fit follows it.
        styled.setStyleSheet(QString());
        EXPECT_EQ(styled.captionLabel()->size(), fittedLabelSize(other, styled.captionLabel()->font()));
    }
}

TEST_F(Box40x30, BorderWidthDecidesWhereTopAndLeftLinesLie)
{
    struct Case {
        short width;
        double t; // twips in from the top and left edges
    };
    for (const Case c : {Case{1, 0}, Case{2, 10}, Case{3, 10}}) {
        SCOPED_TRACE(c.width);
        ASSERT_TRUE(box.SetBorderWidth(c.width));
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(box.line(n).width, c.width) << "Line" << n;
        const auto& top = box.line(1);
        EXPECT_EQ(top.y1, c.t);
        EXPECT_EQ(top.y2, c.t);
        EXPECT_EQ(top.x1, 0);
        EXPECT_EQ(top.x2, 600);
        const auto& left = box.line(2);
        EXPECT_EQ(left.x1, c.t);
        EXPECT_EQ(left.y2, 450);
        // Bottom and right stay 20 twips in whatever the width.
        const auto& bottom = box.line(3);
        EXPECT_EQ(bottom.y1, 430);
        EXPECT_EQ(bottom.x2, 580);
        const auto& right = box.line(4);
        EXPECT_EQ(right.x1, 580);
        EXPECT_EQ(right.y2, 430);
        // Inner lines: right one runs past the bottom edge.
        EXPECT_EQ(box.line(5).x1, 590);
        EXPECT_EQ(box.line(5).y2, 460);
        EXPECT_EQ(box.line(6).y1, 440);
        EXPECT_EQ(box.line(6).x2, 600);
    }
}

TEST_F(Box40x30, LinesShowAtTheirPixels)
{
    paintLinesApart(box);
    const Colour inner = resolved(box, platform::sys::WindowText);

    ASSERT_TRUE(box.SetBorderWidth(1));
    QImage img = shot(box);
    EXPECT_EQ(at(img, 20, 0), kRed);    // top on the edge
    EXPECT_EQ(at(img, 20, 1), kWhite);
    EXPECT_EQ(at(img, 0, 15), kGreen);  // left on the edge
    EXPECT_EQ(at(img, 1, 15), kWhite);
    EXPECT_EQ(at(img, 20, 28), kBlue);  // bottom one pixel above the inner line
    EXPECT_EQ(at(img, 20, 29), inner);
    EXPECT_EQ(at(img, 38, 15), kYellow);
    EXPECT_EQ(at(img, 39, 15), inner);
    EXPECT_EQ(at(img, 20, 27), kWhite);

    // Two pixels wide: the 10-twip shift keeps both pixels inside the box.
    ASSERT_TRUE(box.SetBorderWidth(2));
    img = shot(box);
    EXPECT_EQ(at(img, 20, 0), kRed);
    EXPECT_EQ(at(img, 20, 1), kRed);
    EXPECT_EQ(at(img, 20, 2), kWhite);
    EXPECT_EQ(at(img, 1, 15), kGreen);
    EXPECT_EQ(at(img, 20, 28), kBlue);
    EXPECT_EQ(at(img, 20, 27), kWhite);
    EXPECT_EQ(at(img, 38, 15), kYellow);
}

TEST(CellpaneLinePixels, WideLinesSpreadFromTheirCentre)
{
    struct Case {
        double y;
        int width;
        int top;
    };
    // y in twips; 15 twips per pixel.
    const Case cases[] = {{0, 1, 0}, {0, 2, -1}, {10, 2, 0}, {10, 3, -1}, {430, 1, 28}, {430, 2, 28}, {440, 1, 29}};
    for (const auto& c : cases) {
        Cellpane::Line line;
        line.width = c.width;
        line.x1 = 0;
        line.x2 = 600;
        line.y1 = line.y2 = c.y;
        const QRect r = Cellpane::linePixels(line);
        EXPECT_EQ(r.top(), c.top) << c.y << " w" << c.width;
        EXPECT_EQ(r.height(), c.width) << c.y << " w" << c.width;
        EXPECT_EQ(r.left(), 0);
        EXPECT_EQ(r.right(), 40); // clipped by the painter at 39
    }
}

TEST_F(Box40x30, InnerLinesShowOnlyWithDrawStyleZero)
{
    box.SetPicBack(kWhite);
    const Colour inner = resolved(box, platform::sys::WindowText);
    EXPECT_EQ(box.DrawStyle(), 0); // a new box shows them
    EXPECT_EQ(at(shot(box), 39, 10), inner);

    for (short style = 1; style <= 6; ++style) {
        ASSERT_TRUE(box.SetDrawStyle(style));
        EXPECT_FALSE(box.line(5).solid);
        EXPECT_FALSE(box.line(6).solid);
        EXPECT_TRUE(box.line(5).visible); // transparent, not hidden
        const QImage img = shot(box);
        EXPECT_EQ(at(img, 39, 10), kWhite) << style;
        EXPECT_EQ(at(img, 20, 29), kWhite) << style;
    }
    ASSERT_TRUE(box.SetDrawStyle(0));
    EXPECT_EQ(at(shot(box), 20, 29), inner);
}

TEST_F(Box40x30, SeventhLineStaysAtItsDesignPlaceInTheBackgroundColour)
{
    box.resize(200, 100);
    box.SetPicBack(kBlue);
    const auto& l7 = box.line(7);
    EXPECT_EQ(l7.x1, 2448);
    EXPECT_EQ(l7.x2, 2448);
    EXPECT_EQ(l7.y1, 576);
    EXPECT_EQ(l7.y2, 1080);
    EXPECT_EQ(l7.colour, kBlue);
    EXPECT_EQ(box.PicBack(), kBlue);
    box.KeepDown();
    EXPECT_TRUE(box.line(7).visible);
}

TEST_F(Box40x30, RefusedValuesKeepTheOldValue)
{
    ASSERT_TRUE(box.SetBorderWidth(3));
    ASSERT_TRUE(box.SetDrawStyle(2));
    ASSERT_TRUE(box.SetFontSize(11));
    box.takeChangedKeys();

    for (short w : {0, -1, -32768}) {
        EXPECT_FALSE(box.SetBorderWidth(w)) << w;
        EXPECT_EQ(box.BorderWidth(), 3);
        EXPECT_EQ(box.line(4).width, 3);
    }
    for (short s : {-1, 7, 100}) {
        EXPECT_FALSE(box.SetDrawStyle(s)) << s;
        EXPECT_EQ(box.DrawStyle(), 2);
    }
    for (float f : {0.0f, -4.0f, 5000.0f, std::numeric_limits<float>::quiet_NaN(),
                    std::numeric_limits<float>::infinity()}) {
        EXPECT_FALSE(box.SetFontSize(f)) << f;
        EXPECT_FLOAT_EQ(box.FontSize(), 11);
    }
    QFont huge = box.font();
    huge.setPointSizeF(4000);
    box.setFont(huge);
    EXPECT_FLOAT_EQ(box.FontSize(), 11);
    EXPECT_FLOAT_EQ(box.captionLabel()->font().pointSizeF(), 11);
    EXPECT_TRUE(box.takeChangedKeys().isEmpty());
}

TEST_F(Box40x30, EverySetterMarksItsKeyChanged)
{
    box.takeChangedKeys();
    box.SetForeColor(kRed);
    box.setEnabled(false); // Qt's setters act on a change only
    QFont italic = box.font();
    italic.setItalic(true);
    box.setFont(italic);
    box.SetCaption("x");
    box.SetBorderWidth(2);
    box.SetBorderTop(kRed);
    box.SetBorderLeft(kRed);
    box.SetBorderRight(kRed);
    box.SetBorderBottom(kRed);
    box.SetMaskColor(7);
    box.SetPicture(QImage());
    box.SetToolTipText("tip");
    box.SetDrawStyle(1);
    box.SetFontSize(9);
    box.SetFontBold(true);
    box.SetPicBack(kRed);
    const QStringList expected = {"ForeColor", "Enabled", "Font", "Caption", "BorderWidth", "BorderTop",
                                  "BorderLeft", "BorderRight", "BorderBottom", "MaskColor", "Picture",
                                  "ToolTipText", "DrawStyle", "FontSize", "FontBold", "PicBack"};
    EXPECT_EQ(box.takeChangedKeys(), expected);
    EXPECT_EQ(box.MaskColor(), 7u);
}

QImage columns(int width, int height)
{
    // Column i has red value i, so a pixel tells which column shows there.
    QImage img(width, height, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            img.setPixel(x, y, qRgb(x, 0, 200));
    return img;
}

TEST(CellpanePicture, SizeInHundredthsOfAMillimetre)
{
    EXPECT_EQ(Cellpane::himetricSize(QSize(96, 48)), QSize(2540, 1270));
    EXPECT_EQ(Cellpane::himetricSize(QSize(16, 32)), QSize(423, 847)); // 423.33, 846.67
    EXPECT_EQ(Cellpane::himetricSize(QSize(0, 1)), QSize(0, 26));
}

TEST_F(Box40x30, SmallPictureIsPaintedNearTheCentre)
{
    box.SetPicBack(kWhite);
    ASSERT_TRUE(box.SetDrawStyle(5));
    box.SetCaption("");
    box.SetPicture(columns(16, 16));
    // X = (600 - 423 / 2) / 2 - 24 = 170.25 twips, Y = (450 - 211.5) / 2 - 24 = 95.25
    EXPECT_EQ(box.picturePosition(), QPoint(11, 6));
    const QImage img = shot(box);
    EXPECT_EQ(qRed(img.pixel(11, 6)), 0);
    EXPECT_EQ(qRed(img.pixel(26, 21)), 15);
    EXPECT_EQ(at(img, 10, 10), kWhite);
    EXPECT_EQ(at(img, 20, 5), kWhite);
    EXPECT_EQ(at(img, 27, 10), kWhite);

    box.SetPicture(QImage()); // removing it clears the surface
    EXPECT_EQ(at(shot(box), 15, 10), kWhite);
}

TEST_F(Box40x30, PictureWiderThanTheBoxStartsLeftOfItAndIsClipped)
{
    box.SetPicBack(kWhite);
    ASSERT_TRUE(box.SetDrawStyle(5));
    box.SetCaption("");
    box.SetPicture(columns(200, 10));
    // Wp = 5292: X = (600 - 2646) / 2 - 24 = -1047 twips, about -70 pixels.
    EXPECT_EQ(box.picturePosition().x(), -70);
    const QImage img = shot(box);
    const int y = box.picturePosition().y() + 2;
    EXPECT_EQ(qRed(img.pixel(5, y)), 75);
    EXPECT_EQ(qRed(img.pixel(30, y)), 100);
}

TEST_F(Box40x30, LinesAreDrawnOverThePicture)
{
    paintLinesApart(box);
    box.SetCaption("");
    box.SetPicture(columns(200, 200));
    const QImage img = shot(box);
    EXPECT_EQ(at(img, 20, 0), kRed);
    EXPECT_EQ(at(img, 38, 15), kYellow);
}

int captionCentreOffset(const Cellpane& box)
{
    const QRect r = box.captionLabel()->geometry();
    return std::abs((r.left() + r.right() + 1) - box.width()); // twice the offset
}

TEST(CellpaneCaption, CaptionChangeAloneIsCentredAtTheNextRedraw)
{
    struct Case {
        const char* name;
        void (*act)(Cellpane&);
    };
    const Case cases[] = {
        {"FontSize", [](Cellpane& b) { b.SetFontSize(14); }},
        {"FontBold", [](Cellpane& b) { b.SetFontBold(true); }},
        {"Font", [](Cellpane& b) { QFont f = b.font(); f.setPointSize(16); b.setFont(f); }},
        {"resize", [](Cellpane& b) { b.show(); b.resize(220, 60); }},
        {"BorderWidth", [](Cellpane& b) { b.SetBorderWidth(2); }},
        {"PicBack", [](Cellpane& b) { b.SetPicBack(kGrey); }},
        {"focus", [](Cellpane& b) {
             QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
             QApplication::sendEvent(&b, &in);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Cellpane box;
        box.resize(200, 60);
        box.SetCaption("W");
        box.DrawCellpane();
        ASSERT_LE(captionCentreOffset(box), 1);
        const int leftBefore = box.captionLabel()->x();

        box.SetCaption("A much longer caption");
        box.repaint(); // repaints, lays nothing out
        EXPECT_EQ(box.captionLabel()->x(), leftBefore); // fitted, not moved
        EXPECT_GT(captionCentreOffset(box), 10);

        c.act(box);
        EXPECT_LE(captionCentreOffset(box), 1);
        const QRect r = box.captionLabel()->geometry();
        EXPECT_LE(std::abs((r.top() + r.bottom() + 1) - box.height()), 1);
    }
}

TEST(CellpaneCaption, FontChangeRefitsAndRecentresTheCaption)
{
    Cellpane box;
    box.resize(200, 80);
    box.SetCaption("Move");
    ASSERT_TRUE(box.SetFontSize(8));
    const QSize small = box.captionLabel()->size();
    ASSERT_TRUE(box.SetFontSize(20));
    EXPECT_GT(box.captionLabel()->width(), small.width());
    EXPECT_GT(box.captionLabel()->height(), small.height());
    EXPECT_LE(captionCentreOffset(box), 1);
    EXPECT_FLOAT_EQ(box.FontSize(), 20);
    box.SetFontBold(true);
    EXPECT_TRUE(box.FontBold());
    EXPECT_TRUE(box.font().bold());
    EXPECT_TRUE(box.captionLabel()->font().bold());
}

// The caption keeps the font it was created or set with; a later change of
// the host window's font does not reach it.
TEST(CellpaneCaption, HostWindowFontAfterCreationLeavesTheCaptionAlone)
{
    QWidget host;
    Cellpane box(&host);
    box.takeChangedKeys();
    const QFont before = box.font();
    QFont big = host.font();
    big.setPointSize(30);
    host.setFont(big);
    EXPECT_EQ(box.font(), before);
    EXPECT_EQ(box.captionLabel()->font(), before);
    EXPECT_TRUE(box.takeChangedKeys().isEmpty());

    QFont italic = box.font();
    italic.setItalic(true);
    box.setFont(italic);
    EXPECT_TRUE(box.captionLabel()->font().italic());
    EXPECT_EQ(box.takeChangedKeys(), QStringList{"Font"});
}

// The redraw only schedules its repaint: no queued host work runs inside a
// setter, so a handler cannot re-enter the box half-way through.
TEST_F(Box40x30, SettersDoNotRunPendingEvents)
{
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    box.SetPicBack(kGrey);
    ASSERT_TRUE(box.SetFontSize(10));
    box.DrawCellpane();
    EXPECT_FALSE(ran);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
}

TEST_F(Box40x30, RedrawLeavesThePressedLookAlone)
{
    box.KeepDown();
    box.resize(50, 40);
    ASSERT_TRUE(box.SetBorderWidth(2));
    box.SetPicBack(kGrey);
    for (int n = 1; n <= 6; ++n)
        EXPECT_FALSE(box.line(n).visible) << n;
    EXPECT_TRUE(box.isPressed());
}

} // namespace
