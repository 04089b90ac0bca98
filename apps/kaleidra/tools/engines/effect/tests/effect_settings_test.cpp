// The small rules of the quick fix, echo, add text and bevel windows,
// without their windows: the chosen-fix list, the label texts, the font the
// text settings make and the text drawn with it, the angle box and the
// position pad, and the bevel's random choice and runs.
#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "apps/kaleidra/tools/engines/effect/bevel_settings.h"
#include "apps/kaleidra/tools/engines/effect/echo_settings.h"
#include "apps/kaleidra/tools/engines/effect/quick_fix.h"
#include "apps/kaleidra/tools/engines/effect/text_drawing.h"
#include "platform/fonts.h"
#include "platform/random.h"

namespace {

TEST(QuickFixList, AddsRemovesAndTakesTheWholeChoice)
{
    kaleidra::QuickFixList list;
    list.add(4);
    list.add(4);   // the same fix twice runs twice
    list.add(15);  // outside the choice
    list.add(-1);
    ASSERT_EQ(list.items().size(), 2u);
    EXPECT_EQ(list.items()[1], "Soften");

    EXPECT_FALSE(list.removeSelected());   // nothing selected: nothing happens
    EXPECT_EQ(list.items().size(), 2u);
    list.select(0);
    EXPECT_TRUE(list.removeSelected());
    EXPECT_EQ(list.items().size(), 1u);
    EXPECT_EQ(list.selected(), -1);

    list.addAll();   // replaces, does not append
    ASSERT_EQ(list.items().size(), 15u);
    EXPECT_EQ(list.items().front(), "Enhance Details");
    EXPECT_EQ(list.items().back(), "Rotate Right");
    list.select(40);
    EXPECT_EQ(list.selected(), -1);
    list.clear();
    EXPECT_TRUE(list.items().empty());
}

TEST(EchoLabels, ShowLeadingZerosAndSign)
{
    EXPECT_EQ(kaleidra::echoCountText(5), "05");
    EXPECT_EQ(kaleidra::echoCountText(50), "50");
    EXPECT_EQ(kaleidra::echoReductionText(5), "05%");
    EXPECT_EQ(kaleidra::echoCentreText(-7), "-007");
    EXPECT_EQ(kaleidra::echoCentreText(100), "100");
    EXPECT_EQ(kaleidra::echoCentreText(0), "000");
}

TEST(TextFont, SettingsMakeTheFontFields)
{
    kaleidra::TextSettings s;
    s.face = "  Arial  ";
    s.size = "25";
    s.angle = "30";
    auto made = kaleidra::MakeTextFont(s);
    EXPECT_EQ(made.face, "Arial");
    EXPECT_EQ(made.height, 25);
    EXPECT_EQ(made.weight, 700);
    EXPECT_EQ(made.escapement, 300);
    EXPECT_EQ(made.width, 0);

    // A width only with "Specific Weight" ticked and a positive number.
    struct Case { bool ticked; const char* width; int expected; };
    constexpr Case kWidths[] = {{false, "9", 0}, {true, "9", 9}, {true, "0", 0}, {true, "-4", 0}, {true, "x", 0}};
    for (const Case& c : kWidths) {
        s.specificWidth = c.ticked;
        s.width = c.width;
        EXPECT_EQ(kaleidra::MakeTextFont(s).width, c.expected) << c.width;
    }
    // Texts that are not numbers leave their fields at 0.
    s.size = "big";
    s.angle = "";
    s.bold = false;
    made = kaleidra::MakeTextFont(s);
    EXPECT_EQ(made.height, 0);
    EXPECT_EQ(made.escapement, 0);
    EXPECT_EQ(made.weight, 0);
    s.face = std::string(40, 'F');
    EXPECT_EQ(kaleidra::MakeTextFont(s).face.size(), 31u);
}

TEST(TextFont, ArialIsLiberationSansAndTheCellIsTheHeight)
{
    EXPECT_EQ(kaleidra::installedFamily("Arial"), QStringLiteral("Liberation Sans"));
    kaleidra::TextFontRequest wanted;
    wanted.face = "Arial";
    wanted.height = 40;
    const QFont font = kaleidra::textFont(wanted);
    EXPECT_EQ(font.family(), QStringLiteral("Liberation Sans"));
    const QFontMetricsF m(font);
    EXPECT_NEAR(m.ascent() + m.descent(), 40, 1.5);
    wanted.width = 30;
    EXPECT_NEAR(QFontMetricsF(kaleidra::textFont(wanted)).averageCharWidth(), 30, 3);

    // A typed height far past any picture is held at the largest height.
    wanted.width = 0;
    wanted.height = 900000;
    const QFontMetricsF huge(kaleidra::textFont(wanted));
    EXPECT_NEAR(huge.ascent() + huge.descent(), kaleidra::kMaxTextHeight, 40);
}

int inkColumns(const QImage& img, QRgb background, int* leftmost = nullptr, int* topmost = nullptr)
{
    int count = 0, left = img.width(), top = img.height();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != background) {
                ++count;
                left = std::min(left, x);
                top = std::min(top, y);
            }
    if (leftmost) *leftmost = left;
    if (topmost) *topmost = top;
    return count;
}

TEST(TextDrawing, DrawsFromTheCellCornerAndTurnsAboutIt)
{
    kaleidra::TextSettings s;
    s.text = "HH";
    s.colour = 0x0000FF;   // red
    s.size = "30";
    QImage img(200, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    kaleidra::DrawTextOnPicture(img, s, 50, 60);
    int left = 0, top = 0;
    ASSERT_GT(inkColumns(img, qRgb(255, 255, 255), &left, &top), 0);
    EXPECT_GE(left, 50);
    EXPECT_LE(left, 56);
    EXPECT_GE(top, 60);    // the cell's top, above the capitals
    EXPECT_LE(top, 70);
    bool red = false;
    for (int y = 0; y < img.height() && !red; ++y)
        for (int x = 0; x < img.width() && !red; ++x)
            red = img.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_TRUE(red) << "the text colour is 0x00BBGGRR red";

    // At 90 degrees the line runs upwards from the anchor.
    QImage turned(200, 200, QImage::Format_RGB32);
    turned.fill(Qt::white);
    s.angle = "90";
    kaleidra::DrawTextOnPicture(turned, s, 100, 150);
    int tl = 0, tt = 0;
    inkColumns(turned, qRgb(255, 255, 255), &tl, &tt);
    EXPECT_LT(tt, 130);
    EXPECT_GE(tl, 100);

    // Nothing to draw: an empty text or picture changes nothing.
    QImage blank(20, 20, QImage::Format_RGB32);
    blank.fill(Qt::white);
    s.text.clear();
    kaleidra::DrawTextOnPicture(blank, s, 0, 0);
    EXPECT_EQ(inkColumns(blank, qRgb(255, 255, 255)), 0);
}

TEST(TextRules, AngleBoxAndPositionPad)
{
    struct Case { const char* text; std::optional<int> angle; };
    const Case kCases[] = {{"45.5", 46}, {"44.5", 44}, {"0", 0}, {"360", 360}, {"400", std::nullopt},
                           {"-5", std::nullopt}, {"abc", 0}, {"12deg", 12}};
    for (const Case& c : kCases)
        EXPECT_EQ(kaleidra::angleFromText(c.text), c.angle) << c.text;

    const QPointF moved = kaleidra::dragCross({10, 20}, {100, 100}, {130, 85});
    EXPECT_DOUBLE_EQ(moved.x(), 12);   // 30 twips right: 2 pixels
    EXPECT_DOUBLE_EQ(moved.y(), 19);
    // Not kept inside the picture.
    EXPECT_DOUBLE_EQ(kaleidra::dragCross({0, 0}, {300, 0}, {0, 0}).x(), -20);
}

TEST(BevelSettings, LabelsAndTheRandomChoice)
{
    EXPECT_EQ(kaleidra::bevelBarLabel(0, 1), "1 Wide");
    EXPECT_EQ(kaleidra::bevelBarLabel(2, 64), "64 Transparency");
    EXPECT_EQ(kaleidra::bevelBarLabel(3, 3), "3 Bevel Width");
    EXPECT_EQ(kaleidra::intensityLabel(10), "Intensity: 0.1");
    EXPECT_EQ(kaleidra::intensityLabel(0), "Intensity: 0");

    platform::Random rng;
    kaleidra::BevelSettings start;
    start.frameTitle = "kept";
    for (int round = 0; round < 200; ++round) {
        const auto s = kaleidra::randomBevel(start, rng);
        EXPECT_GE(s.bars[0], 1); EXPECT_LE(s.bars[0], 30);
        EXPECT_GE(s.bars[1], 1); EXPECT_LE(s.bars[1], 30);
        EXPECT_GE(s.bars[2], 1); EXPECT_LE(s.bars[2], 125);
        EXPECT_GE(s.bars[3], 3); EXPECT_LE(s.bars[3], 97);
        EXPECT_GE(s.intensityBar, 0); EXPECT_LE(s.intensityBar, 100);
        EXPECT_GE(s.lightAngle, 0); EXPECT_LE(s.lightAngle, 7);
        EXPECT_LE(s.ambient, 0xFFFFFFu);
        EXPECT_EQ(s.frameTitle, "kept");
    }
    // The same sequence gives the same choice.
    platform::Random a(1234), b(1234);
    const auto x = kaleidra::randomBevel(start, a), y = kaleidra::randomBevel(start, b);
    EXPECT_EQ(x.bars[2], y.bars[2]);
    EXPECT_EQ(x.ambient, y.ambient);
}

QImage striped(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(100 + x % 50, 120, 90 + y % 40));
    return img;
}

TEST(BevelRuns, RefreshStartsOverWhileCumulativeBuildsUp)
{
    picture::HeadlessHost host;
    picture::PictureBox display;
    const QImage start = striped(60, 40);
    kaleidra::BevelSettings s;
    s.bars[0] = 3;
    s.bars[1] = 2;

    kaleidra::RunBevel(host, display, start, s, 2);
    const QImage once = display.Image;
    EXPECT_EQ(once.size(), start.size());
    EXPECT_NE(once, start);
    kaleidra::RunBevel(host, display, start, s, 2);
    EXPECT_EQ(display.Image, once);            // the same picture both times

    kaleidra::RunBevel(host, display, start, s, 1);
    EXPECT_NE(display.Image, once);            // bevelled a second time

    kaleidra::RunBevelFrame(display, start, s);
    EXPECT_EQ(display.Picture, start);         // the frame stays on the drawing
    EXPECT_NE(display.Image, start);
}

} // namespace
