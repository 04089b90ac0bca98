// The Image menu's commands on a headless main window: quarter turns against
// an index map of their own, resizing and its refused sizes, flips and
// mirrors on two-coloured pictures, and the one kept colour depth engine.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "apps/kaleidra/commands/image_commands.h"
#include "apps/kaleidra/commands/menu_rows.h"
#include "apps/kaleidra/commands/tests/menu_bench.h"
#include "apps/kaleidra/commands/tests/recording_engines.h"
#include "apps/kaleidra/tools/engines/picture/stretch.h"
#include "apps/kaleidra/tools/windows/picture/image_canvas.h"
#include "apps/kaleidra/tools/windows/picture/release_button.h"
#include "apps/kaleidra/tools/windows/picture/resize_window.h"
#include "imaging/picture/euro_depth.h"

using kaleidra::HeadlessMainHost;
using kaleidra::ImageCommands;
using kaleidra::Op;
using kaleidra::testing::filled;
using kaleidra::testing::patterned;

namespace {

// Full alpha is part of the value, because pixel() on an RGB32 image reports 0xff as alpha.
constexpr QRgb kRed = 0xffff0000;
constexpr QRgb kBlue = 0xff0000ff;

// HostBench is a base class, so its host exists before commands is built on it.
struct ImageFixture : ::testing::Test, kaleidra::testing::HostBench {
    ImageCommands commands{host};

    // Brought to RGB32 because QImage equality also compares formats: the same pixels in another
    // format would count as different. The cast lets this const method reach Pic1() on the host.
    QImage pic1() const { return const_cast<HeadlessMainHost&>(host).Pic1().Image.convertToFormat(QImage::Format_RGB32); }
};

// --- Quarter turns ---

struct TurnCase {
    int w, h;
    bool right;
};

// GoogleTest finds this by argument lookup and prints it for a failing case in place of the raw
// bytes.
void PrintTo(const TurnCase& c, std::ostream* os)
{
    *os << c.w << " x " << c.h << (c.right ? " right" : " left");
}

class Turn : public ImageFixture, public ::testing::WithParamInterface<TurnCase> {};

// Checks each pixel against a map worked out here. For 300 x 200 turned right, (0, 0) must land at
// (199, 0) and (299, 199) at (0, 299); turned left, (0, 0) must land at (0, 299).
TEST_P(Turn, EveryPixelLandsWhereTheIndexMapSays)
{
    const auto [w, h, right] = GetParam();
    const QImage source = patterned(w, h);
    host.loadPicture(source);
    commands.Run(Op::Rotate, right ? 1 : 0);

    const QImage turned = pic1();
    // A fatal check, because the loop would otherwise read outside a picture of the wrong size.
    ASSERT_EQ(turned.size(), QSize(h, w));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Right: (x, y) goes to (h-1-y, x); left: to (y, w-1-x).
            const QPoint to = right ? QPoint(h - 1 - y, x) : QPoint(y, w - 1 - x);
            ASSERT_EQ(turned.pixel(to), source.pixel(x, y)) << "source " << x << "," << y;
        }
    // The host laid itself out for the new size once, and the effects work
    // on the whole new picture.
    EXPECT_EQ(host.calls().resizes, 1);
    // x2 and y2 name the last pixel, not the size: 300 x 200 turned gives 199 and 299.
    EXPECT_EQ(host.Frame().region().x2, h - 1);
    EXPECT_EQ(host.Frame().region().y2, w - 1);
}

// The small odd sides show errors around a middle row or column that even sides can hide.
INSTANTIATE_TEST_SUITE_P(ImageCommands, Turn,
                         ::testing::Values(TurnCase{300, 200, true}, TurnCase{300, 200, false}, TurnCase{7, 5, true},
                                           TurnCase{7, 5, false}));

TEST_F(ImageFixture, LeftThenRightGivesThePictureBackForEvenAndOddSides)
{
    for (const QSize size : {QSize(300, 200), QSize(7, 5), QSize(1, 4)}) {
        const QImage source = patterned(size.width(), size.height());
        host.loadPicture(source);
        commands.Run(Op::Rotate, 0);
        commands.Run(Op::Rotate, 1);
        EXPECT_EQ(pic1(), source) << size.width() << " x " << size.height();
    }
}

// States the direction without the index map: one red pixel in a blue field tells a right turn
// from a left one, which would put it at (0, 299).
TEST_F(ImageFixture, RightTurnPutsTheTopLeftCornerAtTheTopRight)
{
    QImage source = filled(300, 200, kBlue);
    source.setPixel(0, 0, kRed);
    host.loadPicture(source);
    commands.Run(Op::Rotate, 1);
    EXPECT_EQ(pic1().pixel(199, 0), kRed);
    EXPECT_EQ(pic1().pixel(0, 0), kBlue);
}

TEST_F(ImageFixture, TurnWithAnIndexOutsideTheMenuChangesNothing)
{
    const QImage source = patterned(30, 20);
    host.loadPicture(source);
    commands.Run(Op::Rotate, 2);
    commands.Run(Op::Rotate, -1);
    EXPECT_EQ(pic1(), source);
    EXPECT_EQ(host.calls().resizes, 0);
}

// --- Resize ---

TEST_F(ImageFixture, ResizeToTheSameSizeLeavesThePictureUnchanged)
{
    const QImage source = patterned(37, 23);
    host.loadPicture(source);
    EXPECT_TRUE(commands.ResizeTo(37, 23));
    // Exact equality: a stretch to the same size may not blend neighbouring pixels.
    EXPECT_EQ(pic1(), source);
}

TEST_F(ImageFixture, ResizeGivesTheNewSizeAndTheHostFollows)
{
    host.loadPicture(filled(40, 30, kRed));
    EXPECT_TRUE(commands.ResizeTo(80, 15));
    EXPECT_EQ(pic1().size(), QSize(80, 15));
    EXPECT_EQ(pic1().pixel(79, 14), kRed);
    EXPECT_EQ(host.calls().resizes, 1);
    EXPECT_EQ(host.Frame().region().x2, 79);
    EXPECT_EQ(host.Frame().region().y2, 14);
}

TEST_F(ImageFixture, ResizeRefusesSidesBelowOneOrAboveTheLargest)
{
    const QImage source = patterned(20, 10);
    host.loadPicture(source);
    // Each entry breaks one limit, and 32768 x 1 is one past the largest side, 32767.
    const QSize refused[] = {{0, 10}, {20, 0}, {-5, 10}, {20, -5}, {40000, 10}, {20, 40000}, {32768, 1}};
    for (const QSize size : refused) {
        EXPECT_FALSE(commands.ResizeTo(size.width(), size.height())) << size.width() << " x " << size.height();
        EXPECT_EQ(pic1(), source);
    }
    // Counted before the accepted sizes below, since those make the host lay itself out.
    EXPECT_EQ(host.calls().resizes, 0);
    // The limits themselves are sizes.
    EXPECT_TRUE(commands.ResizeTo(1, 1));
    EXPECT_EQ(pic1().size(), QSize(1, 1));
    // The other side is kept at 2, so the largest width needs about 256 KB at four bytes a pixel.
    EXPECT_TRUE(commands.ResizeTo(32767, 2));
    EXPECT_EQ(pic1().size(), QSize(32767, 2));
}

struct ResizeWindowFixture : ImageFixture {
    kaleidra::Resize window{host};
    // Op::Resize opens the window registered here; the window is a member of the fixture, so it
    // outlives the commands that the test body runs.
    ResizeWindowFixture() { host.Tools().resize = &window; }

    static void type(QLineEdit* box, const char* text)
    {
        // The box may hold a number already; selecting it makes the typed keys replace it.
        box->selectAll();
        QTest::keyClicks(box, text);
    }
};

TEST_F(ResizeWindowFixture, ApplyStretchesToTheTypedSize)
{
    host.loadPicture(filled(40, 30, kBlue));
    // The steps are handed over before Run, as the window opens inside that call.
    kaleidra::testing::whenShownClosing<kaleidra::Resize>([this] {
        // Unchecked so that the two sides can be typed freely: 20 x 12 does not keep the 40 x 30
        // ratio, which would give a height of 15.
        window.aspectCheck()->setChecked(false);
        type(window.widthBox(), "20");
        type(window.heightBox(), "12");
        kaleidra::testing::release(window.button("Apply"));
    });
    commands.Run(Op::Resize, -1);
    EXPECT_EQ(pic1().size(), QSize(20, 12));
    EXPECT_EQ(pic1().pixel(10, 6), kBlue);
    EXPECT_EQ(host.calls().resizes, 1);
}

TEST_F(ResizeWindowFixture, HalfGivesTheSmoothStretchThePreviewShowed)
{
    const QImage source = patterned(40, 30);
    host.loadPicture(source);
    QImage shown;
    kaleidra::testing::whenShownClosing<kaleidra::Resize>([this, &shown] {
        kaleidra::testing::release(window.button("1/2"));
        // Taken before Apply, because the closed window lets go of its picture; the QImage copy
        // keeps the pixels.
        shown = window.previewPicture();
        kaleidra::testing::release(window.button("Apply"));
    });
    commands.Run(Op::Resize, -1);
    EXPECT_EQ(pic1().size(), QSize(20, 15));
    EXPECT_EQ(pic1(), kaleidra::stretchPicture(source, 20, 15, true));
    EXPECT_EQ(pic1(), shown);
    EXPECT_EQ(host.calls().resizes, 1);
}

TEST_F(ResizeWindowFixture, TheClosedWindowHoldsNoPictureAndShowsTheNewOneWhenOpenedAgain)
{
    const QImage source = patterned(40, 30);
    host.loadPicture(source);
    kaleidra::testing::whenShownClosing<kaleidra::Resize>([this] {
        kaleidra::testing::release(window.button("1/2"));
        kaleidra::testing::release(window.button("Apply"));
    });
    commands.Run(Op::Resize, -1);
    ASSERT_EQ(pic1().size(), QSize(20, 15));
    EXPECT_TRUE(window.previewPicture().isNull());
    EXPECT_TRUE(window.previewCanvas()->image().isNull());

    // Opened on the halved picture: it shows that picture whole, and Cancel
    // lets go of it too.
    QImage shownOnOpening;
    kaleidra::testing::whenShownClosing<kaleidra::Resize>([this, &shownOnOpening] {
        shownOnOpening = window.previewCanvas()->image();
        EXPECT_EQ(window.widthBox()->text(), QStringLiteral("20"));
        kaleidra::testing::release(window.button("Cancel"));
    });
    commands.Run(Op::Resize, -1);
    EXPECT_EQ(shownOnOpening, pic1());
    EXPECT_EQ(pic1(), kaleidra::stretchPicture(source, 20, 15, true));
    EXPECT_TRUE(window.previewPicture().isNull());
    EXPECT_TRUE(window.previewCanvas()->image().isNull());
}

TEST_F(ResizeWindowFixture, CancelChangesNothing)
{
    const QImage source = patterned(40, 30);
    host.loadPicture(source);
    kaleidra::testing::whenShownClosing<kaleidra::Resize>([this] {
        window.aspectCheck()->setChecked(false);
        // A typed size stays in the window until Apply, so Cancel must leave both the picture and
        // the host's layout alone.
        type(window.widthBox(), "20");
        kaleidra::testing::release(window.button("Cancel"));
    });
    commands.Run(Op::Resize, -1);
    EXPECT_EQ(pic1(), source);
    EXPECT_EQ(host.calls().resizes, 0);
}

TEST_F(ImageFixture, ResizeWithoutItsWindowDoesNothing)
{
    const QImage source = patterned(40, 30);
    host.loadPicture(source);
    commands.Run(Op::Resize, -1);
    EXPECT_EQ(pic1(), source);
}

// --- Flips and mirrors ---

struct MirrorCase {
    Op op;
    bool across;       // the picture's halves are left and right (else top and bottom)
    QRgb first, second; // the first (left or top) half and the second afterwards
};

void PrintTo(const MirrorCase& c, std::ostream* os)
{
    *os << kaleidra::testing::opName(c.op) << (c.across ? " left|right" : " top|bottom");
}

class Mirror : public ImageFixture, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(Mirror, HalvesTakeTheirColours)
{
    const auto [op, across, first, second] = GetParam();
    // 40 x 30: red on the left or top half, blue on the other.
    QImage source = filled(40, 30, kBlue);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            if (across ? x < 20 : y < 15)
                source.setPixel(x, y, kRed);
    host.loadPicture(source);
    commands.Run(op, -1);

    const QImage result = pic1();
    ASSERT_EQ(result.size(), QSize(40, 30));
    // Every pixel is checked rather than one per half, so a half shifted by one column or row
    // fails.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool inFirst = across ? x < 20 : y < 15;
            ASSERT_EQ(result.pixel(x, y), inFirst ? first : second) << x << "," << y;
        }
    // The size stays the same, so the host has no new layout to make.
    EXPECT_EQ(host.calls().resizes, 0);
}

// The two colours are those expected afterwards, from red then blue. FlipX on left and right
// halves swaps them; on top and bottom halves it must change nothing, since it moves pixels along
// the rows. MirrorX fills the right half from the left, MirrorXRev the left from the right, and
// MirrorY and MirrorYRev do the same for top and bottom.
INSTANTIATE_TEST_SUITE_P(ImageCommands, Mirror,
                         ::testing::Values(MirrorCase{Op::FlipX, true, kBlue, kRed},
                                           MirrorCase{Op::FlipY, false, kBlue, kRed},
                                           MirrorCase{Op::FlipX, false, kRed, kBlue},
                                           MirrorCase{Op::MirrorX, true, kRed, kRed},
                                           MirrorCase{Op::MirrorXRev, true, kBlue, kBlue},
                                           MirrorCase{Op::MirrorY, false, kRed, kRed},
                                           MirrorCase{Op::MirrorYRev, false, kBlue, kBlue},
                                           MirrorCase{Op::MirrorY, true, kRed, kBlue}));

TEST_F(ImageFixture, FlipTwiceGivesThePictureBack)
{
    const QImage source = patterned(9, 7);
    host.loadPicture(source);
    commands.Run(Op::FlipX, -1);
    // Guards against a flip that does nothing, which would pass the final comparison too.
    EXPECT_NE(pic1(), source);
    commands.Run(Op::FlipX, -1);
    commands.Run(Op::FlipY, -1);
    commands.Run(Op::FlipY, -1);
    EXPECT_EQ(pic1(), source);
}

// --- Colour depth ---

TEST_F(ImageFixture, ColourDepthKeepsOneEngineForTheWindowsLife)
{
    host.loadPicture(patterned(40, 30));
    // The engine is made on first use, so there is none before a depth command has run.
    EXPECT_EQ(commands.depthEngine(), nullptr);
    commands.Run(Op::ColourDepth, 3);
    const picture::EuroDepth* first = commands.depthEngine();
    ASSERT_NE(first, nullptr);
    for (int index = 0; index <= 6; ++index)
        commands.Run(Op::ColourDepth, index);
    // Same address after all seven items: the engine is reused, not replaced.
    EXPECT_EQ(commands.depthEngine(), first);
}

TEST_F(ImageFixture, ColourDepthOfEachItemReducesPic1InPlace)
{
    const QImage source = patterned(40, 30);
    // Item -> the capture's bit count.
    const int bits[] = {1, 4, 8, 16, 16, 24, 32};
    // Items 3 and 4 both expect 16 bits, and items 5 and 6 expect 24 and 32. The picture is loaded
    // again each round because the command reduces Pic1 itself, and a second reduction would start
    // from the first one's result.
    for (int index = 0; index <= 6; ++index) {
        host.loadPicture(source);
        commands.Run(Op::ColourDepth, index);
        EXPECT_EQ(pic1(), picture::EuroDepth::reduce(source, bits[index]).convertToFormat(QImage::Format_RGB32))
            << "item " << index;
        EXPECT_EQ(pic1().size(), source.size());
    }
    // One bit leaves black and white only.
    host.loadPicture(source);
    commands.Run(Op::ColourDepth, 0);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const QRgb p = pic1().pixel(x, y);
            ASSERT_TRUE(p == 0xff000000 || p == 0xffffffff) << x << "," << y;
        }
}

TEST_F(ImageFixture, ColourDepthOutsideTheMenuDoesNothing)
{
    const QImage source = patterned(40, 30);
    host.loadPicture(source);
    commands.Run(Op::ColourDepth, 7);
    commands.Run(Op::ColourDepth, -1);
    EXPECT_EQ(pic1(), source);
    // An index outside 0 to 6 is turned away before the engine is made.
    EXPECT_EQ(commands.depthEngine(), nullptr);
}

// The menu item "24 bit 64k colors" hands over item 6 and records it so
// that Redo Last runs the same depth.
TEST_F(ImageFixture, TheMenuItemOfSixtyFourThousandColoursIsItemSix)
{
    host.loadPicture(patterned(40, 30));
    // The name alone is not enough: seven rows share mnuColDepth, and the index picks the last of
    // them.
    const kaleidra::MenuRow* row = kaleidra::findMenuRow("mnuColDepth", 6);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->caption, "24 bit 64k colors");
    // Notes requests as text, so the test can check what the menu row hands over, down to the item
    // number.
    kaleidra::testing::RecordingEngines engines(&host);
    kaleidra::RunMenuCommand(host, engines, *row);
    EXPECT_EQ(engines.joined(), "Image ColourDepth 6");
    EXPECT_EQ(host.LastAction(), "mnuColDepth, 6");
}

} // namespace
