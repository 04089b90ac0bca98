// The outside effect table: rows, opening bar positions, the arguments each
// effect passes (through a recording stand-in for the outside effects), the
// blend picture handed to the blend effects and failed runs.
#include <gtest/gtest.h>

#include <set>

#include "apps/kaleidra/outside/outside_effects.h"
#include "apps/kaleidra/tests/test_pictures.h"
#include "apps/kaleidra/tools/engines/effect/outside_table.h"
#include "apps/kaleidra/tools/tests/recording_outside.h"

using kaleidra::OutsideSurfaces;
using kaleidra::testing::RecordingOutside;
using kaleidra::testing::patterned;

namespace {

// Walks the whole table once: the set catches repeated numbers, and the two totals fix 61 rows, 14
// of them without a parameter. A row added or dropped means changing these totals too.
TEST(OutsideTable, HoldsSixtyOneEffectsOnceEach)
{
    std::set<int> numbers;
    int immediate = 0;
    for (const auto& e : kaleidra::outsideEffects()) {
        // insert gives false in second for a number already present, so a duplicate is named here
        // instead of only making the later total fall short.
        EXPECT_TRUE(numbers.insert(e.number).second) << e.number;
        EXPECT_GE(e.number, 1);
        EXPECT_LE(e.number, 73);
        if (e.immediate()) {
            ++immediate;
            EXPECT_EQ(e.max, 0) << e.caption;
            EXPECT_EQ(e.def, 0) << e.caption;
        }
        EXPECT_EQ(e.blend, e.number == 68 || e.number == 70) << e.caption;
    }
    EXPECT_EQ(numbers.size(), 61u);
    EXPECT_EQ(immediate, 14);
    // 2 is a gap between used numbers and 74 lies just past the highest one allowed above; both
    // must give nullptr rather than a neighbouring row.
    EXPECT_EQ(kaleidra::findOutsideEffect(2), nullptr);
    EXPECT_EQ(kaleidra::findOutsideEffect(74), nullptr);
}

TEST(OutsideTable, BarOpensAtTheStartPosition)
{
    // number, start (default + a tenth of the range, rounded down, when it
    // stays in range; else the default)
    struct Case { int number; int start; };
    constexpr Case kCases[] = {{1, 51},  {3, 25},  {5, 50},  {12, 1},  {15, 255}, {19, 5},  {22, 12},
                               {27, 20}, {29, 0},  {35, 76}, {37, 35}, {47, 36},  {54, 12}, {62, 227},
                               {64, 6},  {65, 1},  {66, 2},  {68, 2},  {70, 51},  {73, 25}};
    for (const Case& c : kCases) {
        const auto* e = kaleidra::findOutsideEffect(c.number);
        ASSERT_NE(e, nullptr) << c.number;
        EXPECT_EQ(kaleidra::outsideStartValue(e->min, e->max, e->def), c.start) << e->caption;
    }
    // Start beyond the maximum keeps the default; a reversed range counts down.
    EXPECT_EQ(kaleidra::outsideStartValue(0, 10, 10), 10);
    // The range is -10, so a tenth of it is -1: 5 becomes 4, still between the ends. From 0 the
    // same step gives -1, which lies outside, so the default 0 stays.
    EXPECT_EQ(kaleidra::outsideStartValue(10, 0, 5), 4);
    EXPECT_EQ(kaleidra::outsideStartValue(10, 0, 0), 0);
}

TEST(OutsideTable, EachEffectPassesItsArguments)
{
    constexpr std::uint32_t kC = 0x00112233;
    // The complement is 0xFFEEDDCC, which as a signed 32-bit value is -1122868. Without the cast
    // the expected double would be a large positive number and would not match.
    const double notC = static_cast<std::int32_t>(~kC);
    struct Case {
        int number;
        int v;
        const char* function;
        std::vector<double> args;
    };
    // Some cases sit on halves to pin the rounding to even: number 59 divides by 50, so 25 gives
    // 0.5 and then 0, while 75 gives 1.5 and then 2. Numbers 71 to 73 share one function and
    // differ only in the last constant. The rows with v = 0 at the end expect constants or no
    // arguments at all.
    const Case kCases[] = {
        {59, 25, "GPX_OilPaint", {0, 25}},            // 0.5 goes to the even 0
        {59, 75, "GPX_OilPaint", {2, 75}},
        {66, 5, "GPX_BlockWaves", {5, 2, 1}},         // 2.5 goes to 2
        {66, 7, "GPX_BlockWaves", {7, 4, 1}},
        {57, 20, "GPX_CircularWavesEx", {80, 20}},
        {70, -255, "GPX_GlassBlendMode", {-1.275, 3}},
        {65, 3, "GPX_UnsharpMask", {2, 1.5}},
        {31, 7, "GPX_Waves", {7, 7, 7, -1}},
        {17, 9, "GPX_BackDropRemovalEx", {double(kC), notC, 9, -1, -1, -1, 0}},
        {13, 9, "GPX_BackDropRemoval", {double(kC), notC, 9}},
        {32, 9, "GPX_DetectBorders", {9, double(kC), notC}},
        {61, 9, "GPX_NotePaper", {9, 2, 20, 1, double(kC), notC}},
        {22, 40, "GPX_RandomicalPoints", {40, double(kC)}},
        {21, -30, "GPX_ColorRandomize", {-30}},
        {45, 4, "GPX_AdvancedBlur", {4, 25, -1}},
        {7, 100, "GPX_Invert", {100}},
        {71, 30, "GPX_Metallic", {4, 30, 1}},
        {72, 30, "GPX_Metallic", {4, 30, 2}},
        {73, 30, "GPX_Metallic", {4, 30, 3}},
        {27, -100, "GPX_Twirl", {-100}},
        {35, 512, "GPX_Saturation", {512}},
        {48, -200, "GPX_ColorBalance", {0, 0, -200}},
        {47, 90, "GPX_MotionBlur", {90, 15}},
        {63, 0, "GPX_RainDrops", {40, 50, 40}},
        {67, 0, "GPX_StretchHistogram", {7, 1.0}},
        {4, 0, "GPX_AntiAlias", {50}},
        {11, 0, "GPX_Sepia", {}},
    };
    const QImage src = patterned(6, 4);
    for (const Case& c : kCases) {
        // A fresh recorder and fresh surfaces for each case, so the single recorded call at index
        // 0 belongs to this run alone.
        RecordingOutside lib;
        OutsideSurfaces s;
        s.setSource(src);
        ASSERT_TRUE(s.run(lib, c.number, c.v, kC)) << c.function;
        ASSERT_EQ(lib.calls.size(), 1u);
        EXPECT_EQ(lib.calls[0].name, c.function) << c.number;
        // The counts must agree before the loop, which indexes both lists by the same i.
        ASSERT_EQ(lib.calls[0].args.size(), c.args.size()) << c.function;
        for (std::size_t i = 0; i < c.args.size(); ++i)
            EXPECT_DOUBLE_EQ(lib.calls[0].args[i], c.args[i]) << c.function << " argument " << i;
    }
}

TEST(OutsideTable, SingleAndByteArgumentsKeepTheirTypes)
{
    const auto sharpen = kaleidra::PlanOutsideCall(3, 3, 0);
    ASSERT_TRUE(sharpen);
    EXPECT_EQ(sharpen->args[0].type, kaleidra::ArgType::Single);
    // 3 / 100 is cut to a float, so the stored value differs from the double 0.03 by about 7e-10,
    // far more than EXPECT_DOUBLE_EQ allows; the expected value therefore goes through float too.
    EXPECT_DOUBLE_EQ(sharpen->args[0].value, static_cast<double>(0.03f));
    // One byte: the low byte of v.
    const auto waves = kaleidra::PlanOutsideCall(31, 300, 0);
    ASSERT_TRUE(waves);
    EXPECT_EQ(waves->args[2].type, kaleidra::ArgType::I8);
    // 300 is 0x12C, so the byte argument holds 0x2C, which is 44 as an unsigned value, while the
    // first argument made from the same v keeps 300.
    EXPECT_DOUBLE_EQ(waves->args[2].value, 300 & 0xFF);
    EXPECT_DOUBLE_EQ(waves->args[0].value, 300);
    EXPECT_FALSE(kaleidra::PlanOutsideCall(2, 0, 0));
}

TEST(OutsideSurfaces, ResultIsTheSourceSizeAndFailuresLeaveNone)
{
    RecordingOutside lib;
    OutsideSurfaces s;
    s.setSource(patterned(9, 5));
    ASSERT_TRUE(s.run(lib, 1, 10, 0));
    EXPECT_EQ(s.result().size(), QSize(9, 5));
    EXPECT_EQ(s.result(), s.source());

    lib.failWith = 2;
    EXPECT_FALSE(s.run(lib, 1, 10, 0));
    // The picture from the successful run before must be gone as well, or a failed effect could
    // copy back an old result.
    EXPECT_TRUE(s.result().isNull());

    lib.failWith = 0;
    EXPECT_FALSE(s.run(lib, 2, 10, 0));   // not in the table: no call
    // The two calls are the successful run and the one told to fail, which still reached the
    // recorder.
    EXPECT_EQ(lib.calls.size(), 2u);

    OutsideSurfaces empty;
    EXPECT_FALSE(empty.run(lib, 1, 10, 0));
    EXPECT_EQ(lib.calls.size(), 2u);
}

TEST(OutsideSurfaces, BlendEffectsGetTheChosenPictureAtTheSourceSize)
{
    RecordingOutside lib;
    OutsideSurfaces s;
    s.setSource(patterned(8, 6));

    // None chosen: a white surface of the source's size.
    ASSERT_TRUE(s.run(lib, 68, 3, 0));
    EXPECT_EQ(lib.calls.back().blend.size(), QSize(8, 6));
    EXPECT_EQ(lib.calls.back().blend.pixel(7, 5), qRgb(255, 255, 255));

    QImage red(2, 2, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    s.setBlendPicture(red);
    s.setFitBlend(true);   // stretched over the whole source
    ASSERT_TRUE(s.run(lib, 70, 0, 0));
    EXPECT_EQ(lib.calls.back().blend.pixel(7, 5), qRgb(255, 0, 0));

    // Only the option changes; the chosen picture stays set and the surface is made again for the
    // run. (1, 1) is the last red pixel of the 2 by 2 picture and (2, 2) the first one beyond it.
    s.setFitBlend(false);  // at its own size, top left
    ASSERT_TRUE(s.run(lib, 68, 0, 0));
    EXPECT_EQ(lib.calls.back().blend.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(lib.calls.back().blend.pixel(2, 2), qRgb(255, 255, 255));

    // A plain effect gets no blend picture.
    ASSERT_TRUE(s.run(lib, 1, 0, 0));
    // Null although the red picture is still chosen: the effect's blend flag decides, not whether
    // a picture is set.
    EXPECT_TRUE(lib.calls.back().blend.isNull());
}

TEST(OutsideSurfaces, EveryEffectOfTheModuleKeepsTheSizeAndNeutralValuesThePicture)
{
    // The real library runs here instead of the recorder, so a planned argument list that it
    // rejects fails the test.
    kaleidra::OutsideLibrary lib;
    OutsideSurfaces s;
    const QImage src = patterned(23, 17);
    s.setSource(src);
    QImage blend(5, 5, QImage::Format_RGB32);
    blend.fill(qRgb(10, 200, 30));
    s.setBlendPicture(blend);
    for (const auto& e : kaleidra::outsideEffects()) {
        const int v = e.immediate() ? 0 : kaleidra::outsideStartValue(e.min, e.max, e.def);
        ASSERT_TRUE(s.run(lib, e.number, v, 0x00336699)) << e.caption;
        EXPECT_EQ(s.result().size(), src.size()) << e.caption;
    }
    // Bar values at which the table passes the module's neutral arguments.
    struct Case { int number; int v; };
    // Neutral does not always mean 0 on the bar: number 59 at 20 has 20 / 50 = 0.4, which rounds
    // to 0 as its first argument.
    constexpr Case kNeutral[] = {{1, 0},  {3, 0},  {5, 25}, {6, 0},  {8, 0},  {12, 1}, {15, 0}, {16, 0},
                                 {21, 0}, {24, 0}, {27, 0}, {28, 0}, {31, 0}, {35, 0}, {37, 0}, {42, 0},
                                 {45, 0}, {48, 0}, {49, 0}, {50, 0}, {51, 0}, {52, 0}, {54, 0}, {55, 0},
                                 {56, 0}, {57, 0}, {59, 20}, {64, 0}, {65, 0}, {66, 0}, {70, 0}, {71, 0}};
    for (const Case& c : kNeutral) {
        ASSERT_TRUE(s.run(lib, c.number, c.v, 0)) << c.number;
        // Each run starts from the source and not from the last result, so earlier effects leave
        // no trace and the pictures can be compared whole.
        EXPECT_EQ(s.result(), src) << kaleidra::findOutsideEffect(c.number)->caption;
    }
}

} // namespace
