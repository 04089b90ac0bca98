// Every named filter, kernel code, bevel and rotation over tiny and odd
// pictures with zero, negative and extreme settings: nothing reads or writes
// outside the pictures (the sanitized build checks), sizes and fourth bytes
// stay, and the engine is free for the next call.
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "imaging/effects/bevel_tiles.h"
#include "imaging/effects/kernels.h"
#include "imaging/effects/named_filters.h"
#include "imaging/effects/rotation.h"
#include "imaging/effects/tests/effects_test_support.h"
#include "platform/random.h"

namespace effects::test {
namespace {

// INT_MIN has no positive counterpart in 32 bits, so a filter that negates its strength or takes
// its absolute value without a check overflows on this entry.
constexpr std::int32_t kFilterStrengths[] = {0, -1, 1, 2, 15, 100, -8, -10, 255, INT_MIN, INT_MAX, 40000};
// In the sizes with a side of 1 or 2 no pixel has neighbours on all sides, so a 3 by 3 window
// hangs over an edge everywhere.
constexpr std::pair<int, int> kFilterSizes[] = {{1, 1}, {2, 2}, {3, 3}, {1, 6}, {6, 1}, {5, 4}, {7, 6}};

// Fourth bytes set to a pattern, so a filter that touches them shows it.
QImage marked(int w, int h, std::uint32_t seed)
{
    QImage p = mixedPicture(w, h, seed);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(p.scanLine(y));
        // The pattern differs between neighbours: pixel (1, 0) gets 42 and (0, 1) gets 16. The sum
        // may pass a byte, as at (6, 5) with 282; the unsigned shift drops the excess and leaves
        // 26.
        for (int x = 0; x < w; ++x)
            line[x] = (line[x] & 0xFFFFFFu) | static_cast<std::uint32_t>(x * 37 + y * 11 + 5) << 24;
    }
    return p;
}

// The loops run over the size of a alone, so b must be at least as large. The tests therefore
// assert equal sizes before they call this.
bool sameFourthBytes(const QImage& a, const QImage& b)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (reinterpret_cast<const std::uint32_t*>(a.constScanLine(y))[x] >> 24 !=
                reinterpret_cast<const std::uint32_t*>(b.constScanLine(y))[x] >> 24)
                return false;
    return true;
}

// The members stand in the order in which the sweep hands them to setSettings, and the rows of
// kWild are filled by position. A change of order here has to be made in both places.
struct Wild {
    std::int32_t colour, value, max, intensity;
    double crossX, crossY;
    std::int32_t threshold;
};
// The rows combine values that contradict each other, such as a value of 50 over a max of 1, with
// crosses far off the picture. 1e12 and NaN have no int32 value, so converting them unchecked
// would be undefined behaviour.
const Wild kWild[] = {
    {0, 30, 50, 255, 2, 2, 128},
    {-1, INT_MIN, INT_MAX, INT_MIN, -1e12, 1e12, INT_MIN},
    {INT_MAX, 40000, -40000, INT_MAX, std::numeric_limits<double>::quiet_NaN(), 3, INT_MAX},
    {0xFFFFFF, 1, 50, 1, 1e9, -1e9, 0},
    {0x123456, 50, 1, 0, 0, 0, 256},
};

TEST(NamedSweep, EveryFilterEverySizeAndStrength)
{
    LoggingHost host;
    // One engine serves the whole sweep, so whatever a call leaves behind in it meets the next
    // filter, size and strength.
    NamedFilterEngine engine(host);
    // The state is set once, so a full run repeats exactly, but the random draws of a case depend
    // on the cases before it. A single case run alone may draw differently.
    platform::rng().setState(77);
    for (auto [w, h] : kFilterSizes) {
        const QImage picture = marked(w, h, static_cast<std::uint32_t>(w * 7 + h));
        for (const Wild& s : kWild) {
            engine.setSettings({s.colour, s.value, s.max, s.intensity, s.crossX, s.crossY, s.threshold});
            // The range goes one below and one above the filter numbers 1 to kNamedFilterCount.
            // These two must keep the same promises as the real filters.
            for (int number = 0; number <= kNamedFilterCount + 1; ++number)
                for (std::int32_t strength : kFilterStrengths) {
                    // The filter works on the image in place, so each run needs a fresh deep copy
                    // and the marked picture stays as the reference.
                    QImage image = picture.copy();
                    engine.RunNamedFilter(number, image, strength);
                    ASSERT_EQ(image.size(), picture.size()) << number;
                    ASSERT_TRUE(sameFourthBytes(image, picture)) << number << " strength " << strength;
                    ASSERT_FALSE(engine.FilterBusy());
                    // The count has to be 4 after each call, whatever the picture's size, even
                    // after the 42 pixels of 7 by 6.
                    ASSERT_EQ(engine.arrayPixels(), 4u);
                }
        }
    }
}

TEST(NamedSweep, EmptyPicture)
{
    LoggingHost host;
    NamedFilterEngine engine(host);
    for (int number = 1; number <= kNamedFilterCount; ++number) {
        // A default QImage is null, without size or pixel data. The filter must leave it so, not
        // put an allocated picture in its place.
        QImage image;
        engine.RunNamedFilter(number, image, 5);
        EXPECT_TRUE(image.isNull());
    }
}

TEST(NamedSweep, EveryKernelCode)
{
    for (auto [w, h] : kFilterSizes)
        for (int code : {INT_MIN, -1, 0, 1, 5, 12, 13, 16, 19, 20, 21, INT_MAX}) {
            // A new host for each code keeps the result of one kernel from becoming the input of
            // the next.
            LoggingHost host;
            const QImage picture = marked(w, h, 3);
            host.Pic1().setPicture(picture);
            host.Pic1().Image = picture.copy();
            ApplyKernelFilter(host, code);
            ASSERT_EQ(host.Pic1().Image.size(), picture.size());
            ASSERT_TRUE(sameFourthBytes(host.Pic1().Image, picture)) << code;
        }
    // Wild weights of a caller's own list.
    LoggingHost host;
    host.Pic1().setPicture(marked(5, 5, 9));
    const float inf = std::numeric_limits<float>::infinity();
    // Infinity and minus infinity add up to NaN, and 1e38 times a channel value of 4 already
    // passes the float range. No result is compared here; the calls only have to return.
    ApplyKernel3x3(host, {inf, -inf, 1e38f, 1e38f, 0, 0, 0, 0, 0}, 0, std::numeric_limits<float>::quiet_NaN());
    ApplyKernel3x3(host, {1, 2}, 1, 0);
}

TEST(NamedSweep, BevelsAndFramesWithWildSettings)
{
    LoggingHost host;
    const float ks[] = {0, 1, 0.5f, -7, 1e30f, std::numeric_limits<float>::quiet_NaN()};
    for (auto [w, h] : kFilterSizes) {
        picture::PictureBox box;
        box.setPicture(marked(w, h, 5));
        // The box is filled once per size and the 640 bevels and 12 frames follow on it, so the
        // one size check at the end covers them all. Some arguments hang on loop values to save
        // further loops. The mask bevel & 3 keeps the index in range even for INT_MIN: INT_MIN, 0
        // and 4 pick factor 0, 1 picks 1 and INT_MAX picks -7.
        for (std::int32_t tiles : {INT_MIN, -1, 0, 1, 3, 10, 5000, INT_MAX})
            for (std::int32_t high : {-1, 0, 2, INT_MAX})
                for (std::int32_t bevel : {INT_MIN, 0, 1, 4, INT_MAX})
                    for (std::int32_t light : {INT_MIN, 0, 7, 8})
                        BevelTiles(host, box, tiles, high, light == 7 ? INT_MIN : 64, bevel, light, tiles == 3,
                                   bevel == 4, 0x808080, ks[static_cast<std::size_t>(bevel & 3)]);
        for (float k : ks) {
            DrawTransparentFrame(box, "a\\b\\", 0xFFFFFF, k, "title");
            DrawTransparentFrame(box, "", 0, k, "");
        }
        ASSERT_EQ(box.Image.size(), QSize(w, h));
    }
}

TEST(NamedSweep, RotationsOfOddAndEmptyBoxes)
{
    for (auto [w, h] : kFilterSizes)
        for (int angle : {INT_MIN, -270, -90, 0, 1, 45, 90, 180, 270, 359, 360, 450, INT_MAX}) {
            picture::PictureBox src;
            src.setPicture(mixedPicture(w, h, 2));
            picture::PictureBox dest;
            // With AutoSize off the box has to keep the size set next. It has the source's sides
            // swapped, 6 by 1 for a 1 by 6 picture, and must keep them at every angle, not just at
            // quarter turns.
            dest.AutoSize = false;
            dest.resize(h, w);
            RotatePicture(dest, src, angle);
            ASSERT_EQ(dest.Image.size(), QSize(h, w));
            QImage small = plainPicture(2, 2, 0);
            // The target corner lies at the ends of the int range, where adding a width to INT_MAX
            // overflows. The source rectangle starts left of the picture and below its last row,
            // as no height here passes 6. The second call has a source of zero width.
            RotateByPlgBlt(small, INT_MAX, INT_MIN, angle, src.Image, -5, 7, w + 10, h);
            RotateByPlgBlt(small, 0, 0, angle, src.Image, 0, 0, 0, h);
        }
    picture::PictureBox empty, dest;
    RotatePicture(dest, empty, 90);
}

// A picture with smooth areas, edges and colour to look at the results on.
QImage lookPicture()
{
    QImage p(240, 160, QImage::Format_RGB32);
    // Each channel stays within a byte without clamping: red ends at 239, green at 159 * 255 / 160
    // = 253 and blue at 199.
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 240; ++x)
            p.setPixel(x, y, qRgb(x, y * 255 / 160, (x + y) / 2));
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(240, 220, 40));
    painter.drawEllipse(QPointF(70, 70), 40, 40);
    painter.setBrush(QColor(30, 60, 200));
    painter.drawRect(130, 40, 80, 60);
    painter.setPen(QPen(Qt::white, 3));
    painter.drawLine(10, 150, 230, 110);
    return p;
}

TEST(NamedSweep, SavesResultsToLookAtWhenAsked)
{
    // Unasked, the pictures go to a folder that goes with the test: each is
    // still made and written.
    QTemporaryDir scratch;
    const char* asked = std::getenv("SUITE_EFFECT_PNGS");
    const QString folder = asked ? QString::fromLocal8Bit(asked) : scratch.path();
    // Saving an image does not create folders, so the path must exist first. mkpath also makes
    // missing parents and accepts a folder that is already there.
    QDir().mkpath(folder);
    const QImage start = lookPicture();
    // A folder that can't be written stops the test here, instead of failing once for each
    // picture.
    ASSERT_TRUE(start.save(QString("%1/named-00-start.png").arg(folder)));
    LoggingHost host;
    NamedFilterEngine engine(host);
    engine.setCross(120, 40);
    for (int number = 1; number <= kNamedFilterCount; ++number) {
        QImage image = start.copy();
        // Seeding before each filter makes its picture independent of the draws of the filters
        // before it.
        platform::rng().setState(0x777);
        const std::int32_t strength = number == 16 ? 1 : number == 15 ? 6 : number == 4 ? 8 : 15;
        engine.RunNamedFilter(number, image, number >= 7 && number <= 11 ? 0x787800 : strength);
        // fromUtf8 gets a bare pointer and reads up to the null byte, so each title's data must
        // end in one.
        QString name = QString::fromUtf8(NamedFilterTitle(static_cast<NamedFilter>(number)).data()).replace(' ', '-').replace('&', "");
        EXPECT_TRUE(image.save(QString("%1/named-%2-%3.png").arg(folder).arg(number, 2, 10, QChar('0')).arg(name)));
    }
    for (int code : {1, 5, 7, 14, 19}) {
        LoggingHost k;
        k.Pic1().setPicture(start);
        ApplyKernelFilter(k, code);
        EXPECT_TRUE(k.Pic1().Image.save(QString("%1/kernel-%2.png").arg(folder).arg(code)));
    }
    picture::PictureBox box;
    box.setPicture(start);
    // The frame goes onto the box after the bevel, so bevel.png is saved with both calls done. The
    // same box is the source of the two rotations below.
    BevelTiles(host, box, 4, -1, 60, 6, 0, false, false, 0x808080, 0.1f);
    DrawTransparentFrame(box, "C:\\pictures\\look.bmp", 0x808080, 0.1f, "");
    EXPECT_TRUE(box.Image.save(QString("%1/bevel.png").arg(folder)));
    picture::PictureBox turned;
    turned.AutoSize = false;
    turned.resize(160, 240);
    RotatePicture(turned, box, 90);
    EXPECT_TRUE(turned.Image.save(QString("%1/rotate-90.png").arg(folder)));
    picture::PictureBox tilted;
    tilted.AutoSize = false;
    // This size fits a quarter turn exactly. Unscaled, a 240 by 160 picture turned by 30 degrees
    // spans about 288 by 259, more than the box holds.
    tilted.resize(160, 240);
    RotatePicture(tilted, box, 30);
    EXPECT_TRUE(tilted.Image.save(QString("%1/rotate-30.png").arg(folder)));
}

} // namespace
} // namespace effects::test
