// The colour effects window: its rules without widgets (the merged tint,
// the bar texts, a tile pick), then the window offscreen on the in-memory
// main window: bars and tiles tint the whole picture from the picture as it
// was, Apply keeps the tint, Cancel and the close box restore Dummy exactly,
// the opener's steps, and Apply/Cancel refused while a tint is drawn.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "apps/kaleidra/host/headless_main_host.h"
#include "apps/kaleidra/tests/test_pictures.h"
#include "apps/kaleidra/tools/engines/picture/colour_tiles.h"
#include "apps/kaleidra/tools/tests/tool_window_fixtures.h"
#include "apps/kaleidra/tools/windows/bw/colour_effects.h"
#include "apps/kaleidra/tools/windows/bw/colour_effects_window.h"
#include "apps/kaleidra/tools/windows/picture/image_canvas.h"
#include "apps/kaleidra/tools/windows/picture/release_button.h"
#include "apps/kaleidra/tools/windows/picture/tool_scroll_bar.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_test_env.h"

using kaleidra::ColourBars;
using kaleidra::HeadlessMainHost;
using kaleidra::mergeTint;
using kaleidra::rgbColour;
using kaleidra::testing::filled;
using kaleidra::testing::patterned;
using kaleidra::testing::release;
using kaleidra::testing::whenShownClosing;

namespace {

// Every pixel of `picture` ORed with the 0x00BBGGRR colour, worked out
// pixel by pixel through QColor (independent of the engine's mask).
QImage orEach(const QImage& picture, std::uint32_t colour)
{
    QImage out = picture.convertToFormat(QImage::Format_RGB32);
    const int r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const QColor c = out.pixelColor(x, y);
            out.setPixelColor(x, y, QColor(c.red() | r, c.green() | g, c.blue() | b));
        }
    return out;
}

// --- Rules ---

TEST(ColourEffectRules, MergeOrsEveryChannelSoNoneShrinks)
{
    struct Case {
        QRgb pixel;
        std::uint32_t colour;
        QRgb expected;
    };
    const Case cases[] = {
        {qRgb(0x10, 0x20, 0x30), rgbColour(0x01, 0x02, 0x04), qRgb(0x11, 0x22, 0x34)},
        {qRgb(0x12, 0x80, 0xFE), rgbColour(1, 1, 1), qRgb(0x13, 0x81, 0xFF)},   // even channels grow by one
        {qRgb(0x11, 0x81, 0xFF), rgbColour(1, 1, 1), qRgb(0x11, 0x81, 0xFF)},   // odd ones stay
        {qRgb(0, 0, 0), rgbColour(255, 255, 255), qRgb(255, 255, 255)},
        {qRgb(0x0F, 0xF0, 0x00), rgbColour(0xF0, 0, 0), qRgb(0xFF, 0xF0, 0x00)}, // red only: the colour's low byte
    };
    for (const auto& c : cases) {
        const QImage out = mergeTint(filled(1, 1, c.pixel), c.colour);
        EXPECT_EQ(out.pixel(0, 0), c.expected) << std::hex << c.pixel << " | " << c.colour;
    }
}

TEST(ColourEffectRules, MergeCoversPicturesBeyondTheOldFixedBox)
{
    // Higher than 6700 and wider than 9400 pixels, kept thin.
    for (const QSize size : {QSize(3, 7000), QSize(9500, 2)}) {
        const QImage picture = patterned(size.width(), size.height());
        const std::uint32_t colour = rgbColour(0x41, 0x02, 0x80);
        EXPECT_EQ(mergeTint(picture, colour), orEach(picture, colour)) << size.width() << "x" << size.height();
    }
    EXPECT_TRUE(mergeTint(QImage(), 0xFF).isNull());
}

TEST(ColourEffectRules, DegreeTextHasAtLeastThreeDigits)
{
    const std::pair<int, const char*> cases[] = {{1, "001"}, {42, "042"}, {100, "100"}, {255, "255"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(kaleidra::degreeText(value), text);
}

TEST(ColourEffectRules, TilePickKeepsBarsForZeroChannelsAndChoosesTheSample)
{
    struct Case {
        ColourBars before;
        std::uint32_t tile;
        ColourBars after;
        std::array<bool, 3> changed;
        std::uint32_t sample;
    };
    const Case cases[] = {
        // Green 0 lies below the bars: that bar keeps 77; the sample is the bars' colour.
        {{1, 77, 1}, rgbColour(200, 0, 30), {200, 77, 30}, {true, false, true}, rgbColour(200, 77, 30)},
        // The bars already hold the tile: nothing changes, the sample is the tile.
        {{10, 20, 30}, rgbColour(10, 20, 30), {10, 20, 30}, {false, false, false}, rgbColour(10, 20, 30)},
        // Black changes no bar: the sample is black itself.
        {{5, 6, 7}, 0, {5, 6, 7}, {false, false, false}, 0},
        // Only blue differs.
        {{255, 255, 1}, rgbColour(255, 255, 255), {255, 255, 255}, {false, false, true}, rgbColour(255, 255, 255)},
    };
    for (const auto& c : cases) {
        const auto pick = kaleidra::pickTile(c.before, c.tile);
        EXPECT_EQ(pick.bars.red, c.after.red);
        EXPECT_EQ(pick.bars.green, c.after.green);
        EXPECT_EQ(pick.bars.blue, c.after.blue);
        EXPECT_EQ(pick.changed, c.changed);
        EXPECT_EQ(pick.sample, c.sample) << std::hex << c.tile;
    }
}

// --- Window ---

// A main window whose preview refresh can act in the middle of a tint.
class WatchedHost : public HeadlessMainHost {
public:
    using HeadlessMainHost::HeadlessMainHost;
    std::function<void()> onRefresh;
    void RefreshPreview() override
    {
        HeadlessMainHost::RefreshPreview();
        if (onRefresh)
            onRefresh();
    }
};

struct ArtFixture : ::testing::Test {
    testsupport::WindowTestEnv env;
    WatchedHost host{std::filesystem::path(env.path().toStdString())};
    QImage original = patterned(40, 30);
    kaleidra::ColourEffectsWindow window{host};

    ArtFixture() { host.loadPicture(original); }

    // A point of the tile picture with exactly this colour; (-1, -1) if none.
    QPoint tileWith(std::uint32_t wanted)
    {
        const QImage tiles = kaleidra::colourTilePicture();
        for (int y = 0; y < tiles.height(); ++y)
            for (int x = 0; x < tiles.width(); ++x)
                if (kaleidra::pictureColourAt(tiles, x, y) == static_cast<long>(wanted))
                    return {x, y};
        return {-1, -1};
    }
};

TEST_F(ArtFixture, BarsTintTheWholePictureFromThePictureAsItWas)
{
    whenShownClosing<kaleidra::ColourEffectsWindow>([&] {
        EXPECT_EQ(host.Pic1().Image, original);   // untinted until a bar or tile is used
        window.channelBar(0)->setValue(200);
        EXPECT_EQ(window.sampleColour(), rgbColour(200, 1, 1));
        EXPECT_EQ(window.degreeLabel(0)->text(), QStringLiteral("200"));
        EXPECT_EQ(window.channelBox(0)->palette().color(QPalette::Window), QColor(200, 0, 0));
        EXPECT_EQ(host.Pic1().Image, orEach(original, rgbColour(200, 1, 1)));
        // A lower value tints from the kept picture, not over the last tint.
        window.channelBar(0)->setValue(8);
        window.channelBar(2)->setValue(64);
        EXPECT_EQ(window.degreeLabel(0)->text(), QStringLiteral("008"));
        EXPECT_EQ(window.degreeLabel(2)->text(), QStringLiteral("064"));
        EXPECT_EQ(window.channelBox(2)->palette().color(QPalette::Window), QColor(0, 0, 64));
        EXPECT_EQ(host.Pic1().Image, orEach(original, rgbColour(8, 1, 64)));
        EXPECT_THAT(testsupport::cutTexts(&window), ::testing::IsEmpty());
        QTest::mouseClick(window.applyButton(), Qt::RightButton);   // any button's release
    });
    kaleidra::RunColourEffectsCommand(host, window);
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Applied);
    EXPECT_EQ(host.Pic1().Image, orEach(original, rgbColour(8, 1, 64)));
    EXPECT_EQ(host.Pic1().Picture, host.Pic1().Image);   // kept, not only drawn
    EXPECT_EQ(host.LastAction(), "mnuColEffects,-999");
    EXPECT_EQ(host.Dummy().Picture, original);

    // The bars carry over; a new use starts untinted from the kept result.
    const QImage kept = host.Pic1().Image;
    whenShownClosing<kaleidra::ColourEffectsWindow>([&] {
        EXPECT_EQ(window.channelBar(2)->Value(), 64);
        EXPECT_EQ(host.Pic1().Image, kept);
        release(window.cancelButton());
    });
    kaleidra::RunColourEffectsCommand(host, window);
}

TEST_F(ArtFixture, TallPictureIsTintedAllOver)
{
    original = patterned(2, 7000);
    host.loadPicture(original);
    whenShownClosing<kaleidra::ColourEffectsWindow>([&] {
        window.channelBar(2)->setValue(130);
        release(window.applyButton());
    });
    kaleidra::RunColourEffectsCommand(host, window);
    EXPECT_EQ(host.Pic1().Image, orEach(original, rgbColour(1, 1, 130)));
}

TEST_F(ArtFixture, TileClickSetsTheNonZeroChannelsAndTints)
{
    const std::uint32_t white = rgbColour(255, 255, 255);
    const QPoint at = tileWith(white);
    ASSERT_GE(at.x(), 0);
    window.show();
    window.channelBar(1)->setValue(9);
    QTest::mouseClick(window.tilePicture(), Qt::MiddleButton, {}, at);
    EXPECT_EQ(window.channelBar(0)->Value(), 255);
    EXPECT_EQ(window.channelBar(1)->Value(), 255);
    EXPECT_EQ(window.channelBar(2)->Value(), 255);
    EXPECT_EQ(window.degreeLabel(1)->text(), QStringLiteral("255"));
    EXPECT_EQ(window.sampleColour(), white);
    EXPECT_EQ(host.Pic1().Image, filled(40, 30, qRgb(255, 255, 255)));

    // A tile with a zero channel leaves that bar where it was.
    const QImage tiles = kaleidra::colourTilePicture();
    QPoint zero(-1, -1);
    std::uint32_t tile = 0;
    for (int y = 0; y < tiles.height() && zero.x() < 0; ++y)
        for (int x = 0; x < tiles.width(); ++x) {
            const long c = kaleidra::pictureColourAt(tiles, x, y);
            if ((c & 0xFF00) == 0 && (c & 0xFF) > 0 && (c & 0xFF0000) > 0) {
                zero = {x, y};
                tile = static_cast<std::uint32_t>(c);
                break;
            }
        }
    ASSERT_GE(zero.x(), 0) << "the tiles have no colour without green";
    QTest::mouseClick(window.tilePicture(), Qt::LeftButton, {}, zero);
    EXPECT_EQ(window.channelBar(1)->Value(), 255);
    const std::uint32_t expected = rgbColour(tile & 0xFF, 255, (tile >> 16) & 0xFF);
    EXPECT_EQ(window.sampleColour(), expected);
    EXPECT_EQ(host.Pic1().Image, orEach(original, expected));
}

TEST_F(ArtFixture, CancelAndTheCloseBoxRestoreTheKeptPictureAndThePreview)
{
    host.effect().setPreviewVisible(true);
    whenShownClosing<kaleidra::ColourEffectsWindow>([&] {
        window.channelBar(1)->setValue(128);
        EXPECT_NE(host.Pic1().Image, original);
        release(window.cancelButton());
    });
    kaleidra::RunColourEffectsCommand(host, window);
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Cancelled);
    EXPECT_EQ(host.Pic1().Image, original);
    EXPECT_EQ(host.Pic1().Picture, original);
    EXPECT_EQ(host.effect().calls().preview, original);

    whenShownClosing<kaleidra::ColourEffectsWindow>([&] {
        window.channelBar(1)->setValue(3);
        window.close();
    });
    kaleidra::RunColourEffectsCommand(host, window);
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Cancelled);
    EXPECT_EQ(host.Pic1().Image, original);
}

TEST_F(ArtFixture, ApplyCancelAndCloseAreRefusedWhileTheTintIsDrawn)
{
    bool stillOpen = false;
    bool busyThen = false;
    bool once = false;
    host.onRefresh = [&] {
        if (once)
            return;
        once = true;
        busyThen = window.busy();
        release(window.applyButton());
        release(window.cancelButton());
        window.close();
        stillOpen = window.isVisible();
    };
    whenShownClosing<kaleidra::ColourEffectsWindow>([&] {
        window.channelBar(0)->setValue(100);
        release(window.applyButton());
    });
    kaleidra::RunColourEffectsCommand(host, window);
    EXPECT_TRUE(busyThen);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Applied);
    EXPECT_EQ(host.Pic1().Image, orEach(original, rgbColour(100, 1, 1)));
}

} // namespace
