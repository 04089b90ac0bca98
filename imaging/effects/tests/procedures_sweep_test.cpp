// Every blend, gradient, deformation, edge, tone and paper over tiny and odd
// sizes: pixels outside its loops keep their values, two runs from the same
// start give the same picture, an empty picture changes nothing, and wild
// settings neither crash nor hang. SUITE_EFFECT_PNGS=<folder> also saves each
// effect's result on a photo-like picture there, to be looked at.
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "imaging/effects/effect_procedures.h"
#include "imaging/effects/tests/effects_test_support.h"
#include "imaging/effects/tests/sweep_table.h"
#include "platform/random.h"

namespace effects::test {
namespace {

// Puts a table of effects through shared checks, so that a new effect needs one row and no test of
// its own. A row's call takes a variant number, which indexes the setting tables here and
// kColours, so one number picks a whole set of settings. The sweeps walk the table, build a fresh
// Rig for each run and read Pic1 or TempMem as the row's target says. Where pixel values are
// compared, platform::rng() is seeded just before the run, so that random draws repeat. Variant 0
// is used to judge results, the other five mainly to see that the calls return and keep the
// picture's size.
const std::int32_t kLevels[kVariants] = {40, 0, -1, INT_MIN, INT_MAX, 40000};
// NaN fails every ordered comparison, so a range check written as "below the minimum or above the
// maximum" lets it through; 1e300 is far outside the range of an int. Both matter to effects that
// turn a strength into a pixel value.
const double kStrengths[kVariants] = {5, 10, -100, 1e300, std::numeric_limits<double>::quiet_NaN(), 0};
const int kSizes16[kVariants] = {3, 0, -1, INT_MIN, INT_MAX, 1};

// Variant 2 passes a null pattern. The others give small odd patterns that grow with the variant,
// from 1x1 at 0 and 2x3 at 1 to 6x11 at 5, so a pattern may be smaller or larger than the picture
// it is laid on.
QImage patternFor(int v) { return v == 2 ? QImage() : mixedPicture(v + 1, 2 * v + 1, 4); }

// The list is built on the first call and shared by all tests, so the returned reference stays
// valid and the order of the rows is the same everywhere. The calls capture nothing and get their
// Rig as an argument.
const std::vector<SweepEntry>& procedureEntries()
{
    // REGION and WHOLE expand to expressions on a variable named r, so each call that uses them
    // must name its Rig parameter r. Scaling is applied to variant 0 alone: GammaCorrect gets 40 *
    // 3 = 120, but INT_MAX * 3 would overflow in the test itself. For the same reason EchoPicture
    // is given INT_MAX where negating INT_MIN would overflow. A wrong target makes the sweep
    // compare a picture the effect never wrote, and a reach that is too wide hides stray writes.
    static const std::vector<SweepEntry> list = {
        {"BlendSolidColor", Target::Pic1, reach::whole, [](Rig& r, int v) { BlendSolidColor(r.frame, kStrengths[v], kColours[v]); }},
        {"MixGradient1", Target::Pic1, reach::whole,
         [](Rig& r, int v) { MixGradient1(r.frame, kStrengths[v], kColours[v], rgb(250, 0, 9), v % 2); }},
        {"MixGradient2", Target::Pic1, reach::whole,
         [](Rig& r, int v) { MixGradient2(r.frame, kStrengths[v], kColours[v], rgb(250, 0, 9), v % 3); }},
        {"MixBoxGradient1", Target::Pic1, reach::whole,
         [](Rig& r, int v) { MixBoxGradient1(r.frame, kStrengths[v], rgb(9, 250, 0), kColours[v]); }},
        {"MixBoxGradient2", Target::Pic1, reach::whole,
         [](Rig& r, int v) { MixBoxGradient2(r.frame, kStrengths[v], rgb(9, 250, 0), kColours[v]); }},
        {"GCircle1", Target::Pic1, reach::whole, [](Rig& r, int v) { GCircle1(r.frame, kStrengths[v], kColours[v], rgb(0, 90, 250)); }},
        {"GCircle2", Target::Pic1, reach::whole, [](Rig& r, int v) { GCircle2(r.frame, kStrengths[v], kColours[v], rgb(0, 90, 250)); }},
        {"BlendWithPicture", Target::Pic1, reach::whole,
         [](Rig& r, int v) { BlendWithPicture(r.frame, kStrengths[v], patternFor(v), v % 2 == 0); }},
        {"BlendWithPattern", Target::Pic1, reach::whole, [](Rig& r, int v) { BlendWithPattern(r.frame, kStrengths[v], patternFor(v)); }},
        {"EchoPicture", Target::Pic1, reach::whole,
         [](Rig& r, int v) { EchoPicture(r.frame, v == 0 ? 5 : kLevels[v], v == 0 ? 20 : kLevels[v], kSizes16[v] % 200, kSizes16[v] == INT_MIN ? INT_MAX : -kSizes16[v], v % 2 == 1); }},
        {"MozaicPicture", Target::TempMem, reach::whole, [](Rig& r, int v) { MozaicPicture(REGION, v == 0 ? 2 : kSizes16[v]); }},
        {"Mozaic2", Target::Pic1, reach::whole, [](Rig& r, int v) { Mozaic2(REGION, v == 0 ? 2 : kSizes16[v]); }},
        {"EffectX", Target::Pic1, reach::whole,
         [](Rig& r, int v) { EffectX(r.frame, kLevels[v], static_cast<float>(kStrengths[v] * 7), v % 3); }},
        {"EffectY", Target::Pic1, reach::whole,
         [](Rig& r, int v) { EffectY(r.frame, kLevels[v], static_cast<float>(kStrengths[v] * 7), v % 3); }},
        {"KillColXGrad1", Target::Pic1, reach::whole, [](Rig& r, int) { KillColXGrad1(WHOLE); }},
        {"KillColXGrad3", Target::Pic1, reach::whole, [](Rig& r, int) { KillColXGrad3(WHOLE); }},
        {"KillColXGradRev1", Target::Pic1, reach::whole, [](Rig& r, int) { KillColXGradRev1(WHOLE); }},
        {"KillColXGradRev2", Target::Pic1, reach::whole, [](Rig& r, int) { KillColXGradRev2(WHOLE); }},
        {"KillColYGrad2", Target::Pic1, reach::whole, [](Rig& r, int) { KillColYGrad2(WHOLE); }},
        {"KillColYGradRev1", Target::Pic1, reach::whole, [](Rig& r, int) { KillColYGradRev1(WHOLE); }},
        {"KillColYGradRev3", Target::Pic1, reach::whole,
         [](Rig& r, int v) { KillColYGradRev3(r.frame, kSizes16[v], kSizes16[v], r.w(), r.h()); }},
        {"TilePicture", Target::Pic1, reach::whole,
         [](Rig& r, int v) { TilePicture(r.frame, v == 0 ? 2 : kSizes16[v], v == 0 ? 3 : kLevels[v]); }},
        {"Image3DFade", Target::TempMem, reach::whole,
         [](Rig& r, int v) { Image3DFade(r.frame, r.host.TempMem(), kLevels[v], kColours[v], 0); }},
        {"GammaCorrect", Target::TempMem, reach::inner, [](Rig& r, int v) { GammaCorrect(REGION, kLevels[v] * (v == 0 ? 3 : 1)); }},
        {"GrayScalePicture", Target::TempMem, reach::whole, [](Rig& r, int v) { GrayScalePicture(REGION, kLevels[v]); }},
        {"PhotoNegative", Target::TempMem, reach::whole, [](Rig& r, int v) { PhotoNegative(REGION, kLevels[v]); }},
        {"BurnPicture", Target::TempMem, reach::whole, [](Rig& r, int v) { BurnPicture(REGION, kLevels[v] + (v == 0 ? 30 : 0)); }},
        {"EngravePicture", Target::TempMem, reach::inner, [](Rig& r, int v) { EngravePicture(REGION, kLevels[v]); }},
        {"SolarizePicture", Target::TempMem, reach::inner, [](Rig& r, int v) { SolarizePicture(REGION, kLevels[v] * (v == 0 ? 6 : 1)); }},
        {"AquarelPicture", Target::TempMem, reach::inner, [](Rig& r, int v) { AquarelPicture(REGION, kLevels[v]); }},
        {"WetPaper", Target::TempMem, reach::inner, [](Rig& r, int v) { WetPaper(REGION, kLevels[v]); }},
        {"ContrastTone", Target::TempMem, reach::whole, [](Rig& r, int v) { ContrastTone(REGION, kLevels[v]); }},
        {"SaturatePicture", Target::TempMem, reach::whole, [](Rig& r, int v) { SaturatePicture(REGION, kLevels[v]); }},
        {"CircularEdge", Target::TempMem, reach::whole, [](Rig& r, int v) { CircularEdge(REGION, kSizes16[v]); }},
        {"RectangularEdge", Target::TempMem, reach::whole, [](Rig& r, int v) { RectangularEdge(REGION, kSizes16[v]); }},
        {"ContourPicture", Target::TempMem, reach::innerFrom2,
         [](Rig& r, int v) { ContourPicture(REGION, v == 0 ? 84 : kLevels[v], kColours[v]); }},
        {"EmbossEdge", Target::TempMem, reach::innerFrom1, [](Rig& r, int v) { EmbossEdge(REGION, kColours[v]); }},
        {"EmbossEdgeMore", Target::TempMem, reach::innerFrom1, [](Rig& r, int v) { EmbossEdgeMore(REGION, kColours[v]); }},
        {"EngraveEdge", Target::TempMem, reach::innerFrom1, [](Rig& r, int v) { EngraveEdge(REGION, kColours[v]); }},
        {"EngraveEdgeMore", Target::TempMem, reach::innerFrom2, [](Rig& r, int v) { EngraveEdgeMore(REGION, kColours[v]); }},
        {"FlashPicture", Target::TempMem, reach::inner, [](Rig& r, int v) { FlashPicture(REGION, kLevels[v]); }},
        {"FlagPicture", Target::TempMem, reach::aboveLastRow, [](Rig& r, int v) { FlagPicture(REGION, kLevels[v]); }},
        {"HorzSlice", Target::TempMem, reach::aboveLastRow, [](Rig& r, int v) { HorzSlice(REGION, kLevels[v]); }},
        {"VertSlice", Target::TempMem, reach::aboveLastRow, [](Rig& r, int v) { VertSlice(REGION, kLevels[v]); }},
        {"RetroPaper", Target::TempMem, reach::inner, [](Rig& r, int v) { RetroPaper(REGION, kLevels[v]); }},
        {"SketchPaper", Target::TempMem, reach::whole,
         [](Rig& r, int v) { SketchPaper(REGION, v == 0 ? 20 : kLevels[v], kColours[v]); }},
        {"BlurPicture", Target::TempMem, reach::innerFrom1, [](Rig& r, int v) { BlurPicture(REGION, v == 0 ? 3 : kLevels[v]); }},
        {"EmbossPicture", Target::TempMem, reach::inner, [](Rig& r, int v) { EmbossPicture(REGION, kLevels[v]); }},
    };
    return list;
}

// One-pixel widths and heights leave nothing to draw for effects that skip the last column and
// row, and 2x2 leaves them just pixel (0, 0). Effects that begin at column and row 2 need at least
// 4x4, so only 7x5 and 6x9 give them work; on 7x5 that is columns 2 to 5 of rows 2 and 3.
const QSize kProcedureSizes[] = {{1, 1}, {1, 5}, {5, 1}, {2, 2}, {7, 5}, {6, 9}};

TEST(ProcedureSweep, NothingOutsideTheLoopsChangesAndProgressEndsClean)
{
    for (const SweepEntry& e : procedureEntries())
        for (QSize size : kProcedureSizes) {
            const QImage before = mixedPicture(size.width(), size.height(), 21);
            Rig r(before);
            r.host.values.clear();
            platform::rng().setState(0x2468);
            e.run(r, 0);
            // For entries with reach::whole the pixel loop below compares nothing, so the size,
            // the caption and, for TempMem targets, the untouched Pic1 are what this test holds
            // them to.
            const QImage& after = e.target == Target::Pic1 ? r.pic() : r.work();
            const std::string where = std::string(e.name) + " on " + std::to_string(size.width()) + "x" +
                                      std::to_string(size.height());
            // This has to stop the test, because the loops below read the result by the old
            // picture's coordinates. It also ends the sweep for the entries that follow.
            ASSERT_EQ(after.size(), before.size()) << where;
            for (int y = 0; y < before.height(); ++y)
                for (int x = 0; x < before.width(); ++x)
                    if (!e.reach(x, y, before.width(), before.height())) {
                        EXPECT_EQ(pixel(after, x, y), pixel(before, x, y)) << where << " at " << x << "," << y;
                    }
            if (e.target == Target::TempMem) {
                EXPECT_EQ(r.pic(), before) << where << ": Pic1 is left to the options window";
            }
            EXPECT_EQ(r.host.caption(), "") << where;
        }
}

TEST(ProcedureSweep, TwoRunsFromTheSameStartGiveTheSamePicture)
{
    for (const SweepEntry& e : procedureEntries()) {
        // First index is the run, second is Pic1 or the work copy. Both are kept whatever the
        // target, so a difference in the picture the effect is not meant to write shows as well.
        QImage out[2][2];
        for (int run = 0; run < 2; ++run) {
            Rig r(mixedPicture(13, 11, 99));
            // Seeded inside the loop, before each run. Seeding once would let the second run
            // continue the first one's random sequence, and effects that draw from it would
            // differ.
            platform::rng().setState(0x5151);
            e.run(r, 0);
            out[run][0] = r.pic();
            out[run][1] = r.work();
        }
        EXPECT_EQ(out[0][0], out[1][0]) << e.name;
        EXPECT_EQ(out[0][1], out[1][1]) << e.name;
    }
}

TEST(ProcedureSweep, AnEmptyPictureChangesNothing)
{
    for (const SweepEntry& e : procedureEntries())
        for (int v = 0; v < kVariants; ++v) {
            // The braces are needed: Rig r(QImage()) would declare a function instead of an
            // object.
            Rig r{QImage()};
            e.run(r, v);
            EXPECT_TRUE(r.pic().isNull()) << e.name << " variant " << v;
            EXPECT_TRUE(r.work().isNull()) << e.name << " variant " << v;
            EXPECT_EQ(r.host.caption(), "") << e.name;
        }
}

// Variant 0 is left to the other tests. No seed is set, so random effects may draw differently
// here and only the sizes and the caption are compared. A hang has no assertion of its own; it
// shows as a test that does not end.
TEST(ProcedureSweep, WildSettingsNeitherCrashNorChangeTheSize)
{
    for (const SweepEntry& e : procedureEntries())
        for (QSize size : kProcedureSizes)
            for (int v = 1; v < kVariants; ++v) {
                const QImage before = mixedPicture(size.width(), size.height(), 5);
                Rig r(before);
                e.run(r, v);
                EXPECT_EQ(r.pic().size(), before.size()) << e.name << " variant " << v;
                EXPECT_EQ(r.work().size(), before.size()) << e.name << " variant " << v;
                EXPECT_EQ(r.host.caption(), "") << e.name << " variant " << v;
            }
}

// With these corners even the width, INT_MAX - INT_MIN, overflows an int, so the region must be
// cut to the picture before any arithmetic on it. The grey result has to match the one for the
// plain whole region pixel by pixel.
TEST(ProcedureSweep, WildRegionsAreClampedToThePicture)
{
    const QImage before = mixedPicture(7, 5, 8);
    Rig r(before), whole(before);
    GrayScalePicture(r.frame, INT_MIN, INT_MIN, INT_MAX, INT_MAX, 100);
    GrayScalePicture(whole.frame, 0, 0, whole.x2(), whole.y2(), 100);
    EXPECT_EQ(r.work(), whole.work());
    // Three effects run one after another on the same Rig. Only the size of Pic1 is compared, so
    // this part is about each call returning.
    Rig m(before);
    Mozaic2(m.frame, INT_MIN, INT_MIN, INT_MAX, INT_MAX, 3);
    BlurPicture(m.frame, INT_MIN, INT_MIN, INT_MAX, INT_MAX, 2);
    ContrastTone(m.frame, INT_MIN, INT_MIN, INT_MAX, INT_MAX, 2);
    EXPECT_EQ(m.pic().size(), before.size());
}

// A photo-like picture: soft gradients, a few shapes and grain.
QImage photo()
{
    QImage image(240, 160, QImage::Format_RGB32);
    // The factors keep each channel within a byte, since qRgb keeps only the low eight bits. At
    // the far corner (239, 159) red is 40 + 199 = 239, green 60 + 149 = 209 and blue 200 - 132 =
    // 68.
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 240; ++x)
            image.setPixel(x, y, qRgb(40 + x * 200 / 240, 60 + y * 150 / 160, 200 - (x + y) / 3));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(230, 200, 40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(70, 60), 35, 35);
    p.setBrush(QColor(30, 30, 60));
    p.drawRect(140, 80, 70, 55);
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(QPointF(175, 50), 20, 12);
    return image;
}

TEST(ProcedureSweep, SavesResultsToLookAtWhenAsked)
{
    // Unasked, the pictures go to a folder that goes with the test: each is
    // still made and written.
    QTemporaryDir scratch;
    const char* asked = std::getenv("SUITE_EFFECT_PNGS");
    const QString folder = asked ? QString::fromLocal8Bit(asked) : scratch.path();
    // The result is not looked at here; a folder that could not be made shows in the save on the
    // next line, which stops the test.
    QDir().mkpath(folder);
    ASSERT_TRUE(photo().save(QString("%1/00-start.png").arg(folder)));
    for (const SweepEntry& e : procedureEntries()) {
        Rig r(photo());
        platform::rng().setState(0x777);
        e.run(r, 0);
        const QImage& out = e.target == Target::Pic1 ? r.pic() : r.work();
        // The entry's name becomes the file name, so two rows with one name would overwrite each
        // other. A failed save is reported and the remaining effects are still written.
        EXPECT_TRUE(out.save(QString("%1/%2.png").arg(folder, e.name))) << e.name;
    }
}

} // namespace
} // namespace effects::test
