// Every effect over small odd sizes: what lies outside its loops stays, the
// size stays, progress runs in order, wild parameters neither crash nor
// hang, and the output of a reviewed run is pinned by checksum.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iomanip>
#include <iostream>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "imaging/effects/effects.h"
#include "imaging/effects/tests/effects_test_support.h"
#include "imaging/effects/tests/sweep_table.h"
#include "platform/random.h"

namespace effects::test {
namespace {

// Puts a second table of effects through shared checks and compares their results with stored
// checksums. A row's call takes a variant number that picks one value from each setting table,
// scaled by amt() or dist() where an effect works in another range. The sweeps build a fresh Rig
// for each run and read its pictures, progress values and caption afterwards. Before results are
// judged by pixel or checksum across the table, platform::rng() is seeded, because a different
// random sequence would give a different picture. Row names matter too: they key the checksums,
// and the prefixes Flip and Mirror change what is expected of progress and pointer.
const std::int32_t kAmounts[kVariants] = {3, 0, -1, INT_MIN, INT_MAX, 40000};
const int kDistances[kVariants] = {2, 0, -1, INT_MIN, INT_MAX, 1};
// Variant 0 is a partial opacity and variant 5 is zero. The values between go past both ends of
// the scale, and NaN is there because it fails both the "too low" and the "too high" comparison.
const double kOpacities[kVariants] = {4, 10, -100, 1e300, std::numeric_limits<double>::quiet_NaN(), 0};
// KillComponent takes these modulo 3. The remainder keeps the sign of the left side in C++, so it
// still meets negative modes: -1 stays -1 and INT_MIN gives -2, while 7 gives 1.
const int kModes[kVariants] = {1, -1, 7, 12, INT_MAX, INT_MIN};

// Wild settings scaled without overflowing in the test itself.
std::int32_t amt(int v, std::int64_t k)
{
    // The factor is 64 bits wide, so the product is formed in 64 bits and cut to the int range
    // afterwards. With a factor of 40, variant 0 gives 120 and variant 5 gives 1600000, while
    // INT_MAX stays INT_MAX.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(kAmounts[v] * k, INT_MIN, INT_MAX));
}
// Adds in 64 bits for the same reason: variant 0 with 1 gives 3, and INT_MAX plus 1 is held at
// INT_MAX. The shift also moves the small values, so -1 becomes 0 when 1 is added and 1 when 2 is
// added.
int dist(int v, std::int64_t add)
{
    return static_cast<int>(std::clamp<std::int64_t>(kDistances[v] + add, INT_MIN, INT_MAX));
}

const std::vector<SweepEntry>& effectEntries()
{
    // Names must be unique, which is why the ColorEffect rows carry their mode as a suffix; a
    // repeated name would overwrite the checksums of the earlier row. Reach has to match the
    // region of the call: AddSquares gets REGION and stays off the last column and row, AddBoxes
    // gets WHOLE and may write anywhere. Variant 0 is not the same direction for all: Blinds1 runs
    // forward with it and Blinds2 reversed.
    static const std::vector<SweepEntry> list = {
        {"KillComponent", Target::Pic1, reach::whole, [](Rig& r, int v) { KillComponent(REGION, kModes[v] % 3); }},
        {"SwapComponent", Target::Pic1, reach::whole, [](Rig& r, int v) { SwapComponent(REGION, kModes[v]); }},
        {"PhotoNegativeComp", Target::Pic1, reach::whole, [](Rig& r, int v) { PhotoNegativeComp(REGION, kModes[v]); }},
        {"AdjustColor", Target::TempMem, reach::whole,
         [](Rig& r, int v) { AdjustColor(REGION, static_cast<float>(kOpacities[v]), 20, -50); }},
        {"ContrastPicture", Target::TempMem, reach::whole,
         [](Rig& r, int v) { ContrastPicture(REGION, static_cast<float>(kOpacities[v])); }},
        {"FlipX", Target::Pic1, reach::whole, [](Rig& r, int) { FlipX(r.frame); }},
        {"FlipY", Target::Pic1, reach::whole, [](Rig& r, int) { FlipY(r.frame); }},
        {"MirrorX", Target::Pic1, reach::whole, [](Rig& r, int) { MirrorX(r.frame); }},
        {"MirrorXRev", Target::Pic1, reach::whole, [](Rig& r, int) { MirrorXRev(r.frame); }},
        {"MirrorY", Target::Pic1, reach::whole, [](Rig& r, int) { MirrorY(r.frame); }},
        {"MirrorYRev", Target::Pic1, reach::whole, [](Rig& r, int) { MirrorYRev(r.frame); }},
        {"HoldRed", Target::Pic1, reach::inner, [](Rig& r, int) { HoldRed(REGION); }},
        {"HoldGreen", Target::Pic1, reach::inner, [](Rig& r, int) { HoldGreen(REGION); }},
        {"HoldBlue", Target::Pic1, reach::inner, [](Rig& r, int) { HoldBlue(REGION); }},
        {"NeonPicture", Target::TempMem, reach::inner, [](Rig& r, int v) { NeonPicture(REGION, amt(v, 10)); }},
        {"DiffusePicture", Target::TempMem, reach::inner, [](Rig& r, int v) { DiffusePicture(REGION, kAmounts[v]); }},
        {"ErodePicture", Target::TempMem, reach::inner, [](Rig& r, int v) { ErodePicture(REGION, kAmounts[v]); }},
        {"BlowPicture", Target::TempMem, reach::inner, [](Rig& r, int v) { BlowPicture(REGION, kAmounts[v]); }},
        {"AddNoisePicture", Target::TempMem, reach::innerFrom1,
         [](Rig& r, int v) { AddNoisePicture(REGION, amt(v, 10)); }},
        {"FogPicture", Target::TempMem, reach::inner, [](Rig& r, int v) { FogPicture(REGION, amt(v, 5)); }},
        {"FreezePicture", Target::TempMem, reach::innerFrom1,
         [](Rig& r, int v) { FreezePicture(REGION, amt(v, 20)); }},
        {"ColorEffect0", Target::Pic1, reach::inner, [](Rig& r, int v) { ColorEffect(REGION, v == 0 ? 0 : kModes[v]); }},
        {"ColorEffect4", Target::Pic1, reach::inner, [](Rig& r, int) { ColorEffect(REGION, 4); }},
        {"ColorEffect5", Target::Pic1, reach::inner, [](Rig& r, int) { ColorEffect(REGION, 5); }},
        {"ColorEffect6", Target::Pic1, reach::inner, [](Rig& r, int) { ColorEffect(REGION, 6); }},
        {"CharcoalPicture", Target::Pic1, reach::inner, [](Rig& r, int) { CharcoalPicture(REGION); }},
        {"TotalEclipse", Target::Pic1, reach::inner, [](Rig& r, int) { TotalEclipse(REGION); }},
        {"PurpleRain", Target::Pic1, reach::inner, [](Rig& r, int) { PurpleRain(REGION); }},
        {"SpookyPicture", Target::Pic1, reach::inner, [](Rig& r, int) { SpookyPicture(REGION); }},
        {"UnrealPicture", Target::Pic1, reach::inner, [](Rig& r, int) { UnrealPicture(REGION); }},
        {"BrownPicture", Target::TempMem, reach::inner, [](Rig& r, int v) { BrownPicture(REGION, amt(v, 40)); }},
        {"LiquidPicture", Target::TempMem, reach::inner, [](Rig& r, int v) { LiquidPicture(REGION, amt(v, 40)); }},
        {"YellowPicture", Target::TempMem, reach::inner, [](Rig& r, int v) { YellowPicture(REGION, amt(v, 30)); }},
        {"DarkMoon", Target::TempMem, reach::inner, [](Rig& r, int v) { DarkMoon(REGION, amt(v, 20)); }},
        {"FlamePicture", Target::TempMem, reach::inner, [](Rig& r, int v) { FlamePicture(REGION, amt(v, 10)); }},
        {"Blinds1", Target::TempMem, reach::inner, [](Rig& r, int v) { Blinds1(REGION, dist(v, 1), v % 2); }},
        {"Blinds2", Target::TempMem, reach::inner, [](Rig& r, int v) { Blinds2(REGION, dist(v, 1), v % 2 == 0); }},
        {"Blinds3", Target::TempMem, reach::inner, [](Rig& r, int v) { Blinds3(REGION, dist(v, 1)); }},
        {"Blinds4", Target::TempMem, reach::inner, [](Rig& r, int v) { Blinds4(REGION, dist(v, 2)); }},
        {"HorzLines", Target::TempMem, reach::inner,
         [](Rig& r, int v) { HorzLines(REGION, kDistances[v], kOpacities[v], kColours[v]); }},
        {"VertLines", Target::TempMem, reach::inner,
         [](Rig& r, int v) { VertLines(REGION, kDistances[v], kOpacities[v], kColours[v]); }},
        {"AddSquares", Target::Pic1, reach::inner,
         [](Rig& r, int v) { AddSquares(REGION, kDistances[v], kOpacities[v], kColours[v]); }},
        {"AddBoxes", Target::Pic1, reach::whole,
         [](Rig& r, int v) { AddBoxes(WHOLE, kDistances[v], kOpacities[v], kColours[v]); }},
        {"AddCircles", Target::Pic1, reach::whole,
         [](Rig& r, int v) { AddCircles(WHOLE, kDistances[v], kOpacities[v], kColours[v]); }},
        {"AddDiaRLines", Target::Pic1, reach::whole,
         [](Rig& r, int v) { AddDiaRLines(WHOLE, kDistances[v], kOpacities[v], kColours[v]); }},
        {"AddDiaLLines", Target::Pic1, reach::whole,
         [](Rig& r, int v) { AddDiaLLines(WHOLE, kDistances[v], kOpacities[v], kColours[v]); }},
        {"AddCrossLines", Target::Pic1, reach::whole,
         [](Rig& r, int v) { AddCrossLines(WHOLE, kDistances[v], kOpacities[v], kColours[v]); }},
        {"SinusLinX", Target::Pic1, reach::whole,
         [](Rig& r, int v) { SinusLinX(WHOLE, kOpacities[v], kModes[v], kAmounts[v], kColours[v], kDistances[v], v % 3); }},
        {"SinusLinY", Target::Pic1, reach::whole,
         [](Rig& r, int v) { SinusLinY(WHOLE, kOpacities[v], kModes[v], kAmounts[v], kColours[v], kDistances[v], v % 3); }},
        {"SBorder", Target::Pic1, reach::whole,
         [](Rig& r, int v) { SBorder(r.frame, kDistances[v], kOpacities[v], kColours[v], v % 2 == 0); }},
        {"GBorder1", Target::Pic1, reach::whole,
         [](Rig& r, int v) { GBorder1(r.frame, kDistances[v], kOpacities[v], kColours[v], rgb(255, 255, 0), v % 2 == 1); }},
        {"GBorder2", Target::Pic1, reach::whole,
         [](Rig& r, int v) { GBorder2(r.frame, kDistances[v], kOpacities[v], kColours[v], rgb(255, 255, 0), v % 2 == 0); }},
        {"CBorder", Target::Pic1, reach::whole, [](Rig& r, int v) { CBorder(r.frame, kDistances[v], kOpacities[v], kColours[v]); }},
        {"GCBorder1", Target::Pic1, reach::whole,
         [](Rig& r, int v) { GCBorder1(r.frame, kDistances[v], kOpacities[v], kColours[v], rgb(0, 128, 0)); }},
        {"GCBorder2", Target::Pic1, reach::whole,
         [](Rig& r, int v) { GCBorder2(r.frame, kDistances[v], kOpacities[v], kColours[v], rgb(0, 128, 0)); }},
    };
    return list;
}

// On 1x1, 1x5 and 5x1 an effect that skips the last column and row must leave the picture as it
// was. Effects that also skip the first ones find pixels to draw only on 7x5, in columns 1 to 5 of
// rows 1 to 3.
const QSize kEffectSizes[] = {{1, 1}, {1, 5}, {5, 1}, {2, 2}, {7, 5}};

TEST(EffectSweep, NothingOutsideTheLoopsChangesAndProgressRunsInOrder)
{
    for (const SweepEntry& e : effectEntries())
        for (QSize size : kEffectSizes) {
            const QImage before = mixedPicture(size.width(), size.height(), 21);
            Rig r(before);
            // Drops what building the Rig may have reported, so that the order check below sees
            // the effect's own values.
            r.host.values.clear();
            // Taken before the effect because the Rig may already hold a run; only growth counts.
            const std::size_t runsBefore = r.host.runs().size();
            platform::rng().setState(0x2468);
            e.run(r, 0);
            const QImage& after = e.target == Target::Pic1 ? r.pic() : r.work();
            const std::string where = std::string(e.name) + " on " + std::to_string(size.width()) + "x" +
                                      std::to_string(size.height());
            // Must stop the test, as the pixel loops below use the old picture's coordinates on
            // the result.
            ASSERT_EQ(after.size(), before.size()) << where;
            for (int y = 0; y < before.height(); ++y)
                for (int x = 0; x < before.width(); ++x)
                    if (!e.reach(x, y, before.width(), before.height())) {
                        EXPECT_EQ(pixel(after, x, y), pixel(before, x, y)) << where << " at " << x << "," << y;
                    }
            if (e.target == Target::TempMem) {
                EXPECT_EQ(r.pic(), before) << where << ": Pic1 is left to the options window";
            }
            // Values of one progress run climb; a new run may start again.
            for (std::size_t i = 1; i < r.host.values.size(); ++i)
                if (r.host.values[i] < r.host.values[i - 1]) {
                    // A drop is accepted only if it lands on 0, the start of a new run: 0, 1, 2,
                    // 0, 1 passes and 0, 2, 1 does not. Equal neighbours pass too.
                    EXPECT_EQ(r.host.values[i], 0) << where << " value " << i;
                }
            const bool flip = std::string(e.name).find("Flip") == 0 || std::string(e.name).find("Mirror") == 0;
            // This works in both directions. Flip and Mirror effects must start no progress run,
            // and the others must start at least one, even on a 1x1 picture where their loops may
            // have nothing to do.
            EXPECT_EQ(r.host.runs().size() > runsBefore, !flip) << where;
            EXPECT_EQ(r.host.caption(), "") << where;
        }
}

// Runs unseeded, so no pixels are compared. The main point is that each call returns; beyond that,
// Pic1 must keep its size.
TEST(EffectSweep, WildSettingsNeitherCrashNorChangeTheSize)
{
    for (const SweepEntry& e : effectEntries())
        for (QSize size : kEffectSizes)
            for (int v = 1; v < kVariants; ++v) {
                const QImage before = mixedPicture(size.width(), size.height(), 5);
                Rig r(before);
                e.run(r, v);
                EXPECT_EQ(r.pic().size(), before.size()) << e.name << " variant " << v;
                // Fails only if the busy pointer is still on after a Pic1 effect outside the Flip
                // and Mirror groups. For those groups and for TempMem effects the pointer is not
                // checked.
                EXPECT_FALSE(r.host.calls().busyPointer && e.target == Target::Pic1 && !std::string(e.name).starts_with("Flip") &&
                             !std::string(e.name).starts_with("Mirror"))
                    << e.name << ": the pointer is back";
            }
}

TEST(EffectSweep, WildRegionsAreClampedToThePicture)
{
    const QImage before = mixedPicture(7, 5, 8);
    Rig r(before);
    r.host.values.clear();
    ContrastPicture(r.frame, INT_MIN, INT_MIN, INT_MAX, INT_MAX, 10);
    // The count of progress values stands in for the length of the loop. One value per column or
    // row of a 7x5 picture stays well below 20, whereas a loop over the raw region would report
    // far more, if it ended at all.
    EXPECT_LT(r.host.values.size(), 20u);
    Rig whole(before);
    ContrastPicture(whole.frame, 0, 0, whole.x2(), whole.y2(), 10);
    EXPECT_EQ(r.work(), whole.work());
}

// Checksums of Pic1 and TempMem after each effect on two odd-sized mixed
// pictures, from a run whose pictures were looked at. SUITE_PRINT_CHECKSUMS=1
// prints the table afresh.
struct Pinned {
    const char* name;
    // Index 0 belongs to the 7x5 picture and index 1 to the 5x4 one, in the order of the sizes
    // array in the test below.
    std::uint64_t sums[2];
};
#include "imaging/effects/tests/effect_checksums.inc"

TEST(EffectSweep, OutputsKeepTheirReviewedChecksums)
{
    // Only the presence of the variable counts, so setting it to 0 prints as well.
    const bool print = std::getenv("SUITE_PRINT_CHECKSUMS") != nullptr;
    const QSize sizes[2] = {{7, 5}, {5, 4}};
    std::map<std::string, std::array<std::uint64_t, 2>> got;
    for (const SweepEntry& e : effectEntries())
        for (int s = 0; s < 2; ++s) {
            // The sizes, this pattern seed and the random seed below are all part of the stored
            // checksums. Changing one of them makes the table stale even though no effect has
            // changed.
            Rig r(mixedPicture(sizes[s].width(), sizes[s].height(), 77));
            platform::rng().setState(0x13579);
            e.run(r, 0);
            // Both pictures go into one number, so a stray write to the one that is not the target
            // shows too. The factor 31 makes the order count: the same two pictures swapped would
            // not, as a rule, give the same sum.
            got[e.name][static_cast<std::size_t>(s)] = checksum(r.pic()) * 31 + checksum(r.work());
        }
    if (print) {
        // Walks the entries rather than the map, which would sort by name, so the printed rows
        // keep the table's order. Each row is printed as an initialiser for Pinned.
        for (const SweepEntry& e : effectEntries())
            std::cout << "    {\"" << e.name << "\", {0x" << std::hex << got[e.name][0] << "ull, 0x" << got[e.name][1]
                      << "ull}}," << std::dec << "\n";
        // Skipping also leaves the test here, so a printing run is not compared with the table it
        // is about to replace.
        GTEST_SKIP() << "printed";
    }
    // Catches an effect added without a checksum. A misspelt name in the table shows in the loop
    // below instead: looking it up in the map inserts zeros, which do not match a nonzero stored
    // sum.
    ASSERT_EQ(std::size(kPinned), effectEntries().size());
    for (const Pinned& p : kPinned)
        for (int s = 0; s < 2; ++s)
            EXPECT_EQ(got[p.name][static_cast<std::size_t>(s)], p.sums[s]) << p.name << " size " << s;
}

} // namespace
} // namespace effects::test
