/*
 * Runs the picture filter on small pictures and compares the results with values worked out by
 * hand or with a slow, plain convolution. That reference reads the kernel back from the filter
 * under test, so it can only be used after the filter has prepared its kernel. Kernel preparation,
 * convolution, rank filtering and edge detection are exercised first, then the settings file in a
 * temporary directory. LumaFiltering is shared by the whole program: the tests that switch it put
 * it back to true, which the tests relying on the luminance path need.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "imaging/picture/effect_host.h"
#include "imaging/picture/filter.h"
#include "imaging/picture/hls.h"
#include "imaging/picture/tests/test_support.h"

namespace picture {
namespace {

using test::Bgr;
using test::pixel;

// Lays the kernel out as it looks on the screen, so that expected kernels can be written as
// literal rows. The second index of Kernel grows upwards, hence the descending j. The side is read
// from the filter, which may have shrunk it while preparing.
std::vector<std::vector<int>> kernelOf(const cFilter& f)
{
    const int R = f.KernelHalf();
    std::vector<std::vector<int>> rows;
    for (int j = R; j >= -R; --j) {   // top row of the screen first
        std::vector<int> row;
        for (int i = -R; i <= R; ++i)
            row.push_back(f.Kernel(i, j));
        rows.push_back(row);
    }
    return rows;
}

TEST(FilterProperties, SettersNormalise)
{
    cFilter f;
    EXPECT_EQ(f.KernelSize(), 3);
    EXPECT_EQ(f.FilterPower(), 1);
    EXPECT_FLOAT_EQ(f.Gaussian_SD(), 0.7f);
    EXPECT_EQ(f.BPP(), 4);
    // An even size goes up to the next odd one, 4 to 5 and 0 to 1, so that the kernel has a centre
    // element and KernelHalf is the same on both sides.
    f.setKernelSize(4);
    EXPECT_EQ(f.KernelSize(), 5);
    EXPECT_EQ(f.KernelHalf(), 2);
    f.setKernelSize(0);
    EXPECT_EQ(f.KernelSize(), 1);
    f.setFilterPower(0);
    EXPECT_EQ(f.FilterPower(), 1);
    // The deviation was 0.7 already, so this shows that zero is not stored, but not whether it is
    // ignored or replaced by the default.
    f.setGaussian_SD(0);
    EXPECT_FLOAT_EQ(f.Gaussian_SD(), 0.7f);
}

TEST(PrepareKernel, GeneratedKernels)
{
    struct Case {
        int kind, size;
        std::vector<std::vector<int>> kernel;
        int weight;
    };
    // Each weight is the sum of its kernel: the disc gives 1 + 6 + 8 + 6 + 1 = 22, the inverse
    // square 4 * 3 + 4 * 6 + 6000 = 6036. At side 3 the cone and the pyramid keep nothing but
    // their centre.
    const Case kCases[] = {
        {kBox, 3, {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, 9},
        {kGaussian, 3, {{0, 1, 0}, {1, 3, 1}, {0, 1, 0}}, 7},
        {kCone, 3, {{0, 0, 0}, {0, 3, 0}, {0, 0, 0}}, 3},
        {kPyramid, 3, {{0, 0, 0}, {0, 3, 0}, {0, 0, 0}}, 3},
        {kInverseSquare, 3, {{3, 6, 3}, {6, 6000, 6}, {3, 6, 3}}, 6036},
        {kNarrowGaussian, 3, {{0, 1, 0}, {1, 3, 1}, {0, 1, 0}}, 7},
        {kDisc, 5, {{0, 0, 1, 0, 0}, {0, 2, 2, 2, 0}, {1, 2, 2, 2, 1}, {0, 2, 2, 2, 0}, {0, 0, 1, 0, 0}}, 22},
    };
    for (const auto& c : kCases) {
        // A new filter for each case, because PrepareKernel can change the size and leaves its
        // kernel in the filter.
        cFilter f;
        f.setKernelSize(c.size);
        std::vector<double> flt;
        ASSERT_TRUE(f.PrepareKernel(c.kind, false, flt)) << c.kind;
        EXPECT_EQ(kernelOf(f), c.kernel) << "kind " << c.kind;
        EXPECT_EQ(f.KernelWeight(), c.weight) << "kind " << c.kind;
        EXPECT_EQ(flt.size(), static_cast<std::size_t>(c.size * c.size)) << "the kernel is handed back";
    }
}

TEST(PrepareKernel, ScaledKernelsShrinkUntilTheScaleFits)
{
    cFilter f;
    // Side 11 is R 5. The numbers agree with a scale of exp(R * R / (2 * 0.7 * 0.7)): about 9700
    // for R 3, but over 12 million for R 4. The shrunk side is stored in the filter, so callers
    // have to read KernelSize or KernelHalf again after preparing.
    f.setKernelSize(11);
    std::vector<double> flt;
    ASSERT_TRUE(f.PrepareKernel(kGaussian, false, flt));
    EXPECT_EQ(f.KernelSize(), 7) << "scales for R 5 and 4 exceed 65535, R 3 (about 9700) does not";
}

TEST(PrepareKernel, AiryAndSincArePositiveBells)
{
    for (int kind : {kAiry, kSinc, kSinc2, kExponential}) {
        cFilter f;
        f.setKernelSize(5);
        std::vector<double> flt;
        ASSERT_TRUE(f.PrepareKernel(kind, false, flt)) << kind;
        // The shape is checked by relations instead of exact values. The two outer checks allow
        // equality, since neighbouring elements may round to the same integer and a corner may
        // round to 0.
        EXPECT_GT(f.Kernel(0, 0), f.Kernel(1, 0)) << kind;
        EXPECT_GE(f.Kernel(1, 0), f.Kernel(2, 0)) << kind;
        EXPECT_GE(f.Kernel(2, 2), 0) << kind;
        EXPECT_EQ(f.Kernel(1, 0), f.Kernel(0, -1)) << "symmetric, kind " << kind;
    }
}

TEST(PrepareKernel, ReversedKernelSharpens)
{
    cFilter f;
    std::vector<double> flt;
    ASSERT_TRUE(f.PrepareKernel(kBox, true, flt));
    // Reversing gives twice the weight at the centre minus the plain kernel: 2 * 9 - 1 = 17 in the
    // middle and -1 around it. The sum stays 17 - 8 = 9, so flat areas keep their brightness while
    // differences grow.
    EXPECT_EQ(kernelOf(f), (std::vector<std::vector<int>>{{-1, -1, -1}, {-1, 17, -1}, {-1, -1, -1}}));
    EXPECT_EQ(f.KernelWeight(), 9);
}

TEST(PrepareKernel, UserKernelFillsMissingEntriesFromThePreviousOne)
{
    cFilter f;
    std::vector<double> flt{1, 2, 3, 4};   // entries 4..8 missing
    ASSERT_TRUE(f.PrepareKernel(kUserKernel, false, flt));
    // entry (i + 1) * 3 + (j + 1)
    EXPECT_EQ(f.Kernel(-1, -1), 1);
    // The first index is the slow one, so the list runs upwards through the left column before it
    // moves right: (-1, 1) is entry 2 and (0, -1) is entry 3, the last one given.
    EXPECT_EQ(f.Kernel(-1, 1), 3);
    EXPECT_EQ(f.Kernel(0, -1), 4);
    EXPECT_EQ(f.Kernel(1, 1), 4);
    // Entries 3 to 8 are six fours, one given and five repeated from it, so the weight is 6 + 24 =
    // 30.
    EXPECT_EQ(f.KernelWeight(), 1 + 2 + 3 + 4 * 6);
    EXPECT_EQ(flt.size(), 4u) << "a user kernel is left as given";
}

TEST(PrepareKernel, RefusesUnknownKindsAndSizeOne)
{
    cFilter f;
    std::vector<double> flt;
    EXPECT_FALSE(f.PrepareKernel(13, false, flt));
    f.setKernelSize(1);
    for (int kind : {kCone, kPyramid, kAiry, kSinc})
        EXPECT_FALSE(f.PrepareKernel(kind, false, flt)) << "R 0 would divide by zero, kind " << kind;
    // The box has no division by R, so a single element of weight 1 is a valid kernel and the same
    // filter recovers after the refusals.
    EXPECT_TRUE(f.PrepareKernel(kBox, false, flt));
    EXPECT_EQ(f.KernelWeight(), 1);
}

// Blue bytes 0..140 in steps of 10 over 5 x 3 pixels, green and red fixed.
PixelBuffer ramp()
{
    // The values are linear in x and y, so the mean of a 3 x 3 window equals its centre: around
    // (1, 1) the sum is 540 and the mean 60. A symmetric filter of that kind shows no change on
    // it.
    PixelBuffer p = PixelBuffer::padded(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            test::setPixel(p, x, y, {10 * (x + 5 * y), 7, 200});
    return p;
}

// Kernel sizes come from the settings file: a damaged one must neither write
// outside the picture (a negative size) nor ask for a gigantic kernel.
TEST(FilterProperties, SizesFromDamagedSettingsStayUsable)
{
    struct Case { std::int32_t given, stored; };
    // 102 would round up to 103, so the limit of 101 has to hold for the rounded size too.
    // Negative sizes, odd or even, end at 1.
    constexpr Case kCases[] = {{-4, 1}, {-1, 1}, {-2147483647, 1}, {101, 101}, {102, 101}, {1000001, 101}, {2147483647, 101}};
    for (const auto& c : kCases) {
        cFilter f;
        f.setKernelSize(c.given);
        EXPECT_EQ(f.KernelSize(), c.stored) << c.given;
        EXPECT_EQ(f.KernelHalf(), c.stored / 2) << c.given;
        PixelBuffer p = ramp();
        std::vector<double> none;
        f.Convolve(p, kBox, none);   // size 1 copies every pixel; a window wider than the picture changes none
        // Size 101 has a half of 50, which leaves no position in a 5 x 3 picture whose window
        // fits, so the border rule alone keeps all the bytes.
        EXPECT_EQ(p.bytes, ramp().bytes) << c.given;
    }
}

TEST(Convolve, BoxMeanTruncatesAndKeepsTheBorder)
{
    HeadlessHost host;
    cFilter f(&host);
    PixelBuffer p = ramp();
    test::setPixel(p, 1, 1, {61, 7, 200});   // window sum 541
    const PixelBuffer before = p;
    std::vector<double> flt;
    f.Convolve(p, kBox, flt);
    // 541 / 9 is 60.1, and the fraction is dropped. The changed pixel is also in the window of (2,
    // 1) but not in that of (3, 1), whose sum is exactly 720.
    EXPECT_EQ(pixel(p, 1, 1), (Bgr{60, 7, 200}));
    EXPECT_EQ(pixel(p, 2, 1), (Bgr{70, 7, 200}));   // (630 + 1) / 9
    EXPECT_EQ(pixel(p, 3, 1), (Bgr{80, 7, 200}));
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(pixel(p, x, 0), pixel(before, x, 0));
        EXPECT_EQ(pixel(p, x, 2), pixel(before, x, 2));
    }
    EXPECT_EQ(pixel(p, 0, 1), pixel(before, 0, 1));
    EXPECT_EQ(pixel(p, 4, 1), pixel(before, 4, 1));
    // Fatal on purpose: the lines below index the first run, which must exist.
    ASSERT_EQ(host.runs().size(), 1u);
    EXPECT_EQ(host.runs()[0].caption, "Standard Filter...");
    EXPECT_EQ(host.runs()[0].max, p.ubound1() - 3 - 3);
}

TEST(Convolve, SharpeningClampsAndMeanKeepsFlatPictures)
{
    cFilter f;
    PixelBuffer spot = test::grey(3, 3, [](int x, int y) { return x == 1 && y == 1 ? 90 : 0; });
    std::vector<double> flt;
    f.DeConvolve(spot, kBox, flt);
    EXPECT_EQ(pixel(spot, 1, 1), (Bgr{170, 170, 170}));   // 17 * 90 / 9
    PixelBuffer bright = test::grey(3, 3, [](int x, int y) { return x == 1 && y == 1 ? 200 : 0; });
    // 17 * 200 / 9 is 377, which has to stop at 255; cut to a byte it would wrap to 121.
    f.DeConvolve(bright, kBox, flt);
    EXPECT_EQ(pixel(bright, 1, 1), (Bgr{255, 255, 255}));
    PixelBuffer flatPicture = test::flat(6, 5, 33, 66, 99);
    const PixelBuffer before = flatPicture;
    f.RankFilter(flatPicture, 1);
    EXPECT_EQ(flatPicture.bytes, before.bytes);
}

// Powers come from the settings file too: large ones must neither wrap the
// sums nor leave a weight that no 32-bit number holds.
TEST(Convolve, LargePowersKeepTheirSums)
{
    // The weights, 90 million and 1.8 billion, fit 32 bits, but the sums on white do not: 90
    // million * 255 is already about 23 billion. White must still come out as white.
    for (std::int32_t power : {10000000, 200000000}) {
        cFilter f;
        f.setFilterPower(power);
        PixelBuffer white = test::flat(5, 4, 255, 255, 255);
        std::vector<double> flt;
        f.Convolve(white, kBox, flt);
        EXPECT_EQ(white.bytes, test::flat(5, 4, 255, 255, 255).bytes) << power;
        EXPECT_EQ(f.KernelWeight(), 9 * power) << power;
    }
    cFilter f;
    f.setFilterPower(2000000000);   // a weight of 18e9
    std::vector<double> flt;
    EXPECT_FALSE(f.PrepareKernel(kBox, false, flt));
    EXPECT_EQ(f.KernelWeight(), 1) << "the previous kernel stays";
    // The refused kernel makes Convolve leave the picture alone; it does not go on with the kernel
    // kept from before.
    PixelBuffer p = ramp();
    f.Convolve(p, kBox, flt);
    EXPECT_EQ(p.bytes, ramp().bytes);
}

TEST(Convolve, UnknownKindsDoNothing)
{
    cFilter f;
    PixelBuffer p = ramp();
    const PixelBuffer before = p;
    std::vector<double> flt;
    // 17 lies just past the edge kinds 13 to 16, and 0 lies below the first kind.
    f.Convolve(p, 17, flt);
    f.Convolve(p, 0, flt);
    EXPECT_EQ(p.bytes, before.bytes);
}

TEST(Convolve, LargeKernelsWorkOnLuminanceOnly)
{
    HeadlessHost host;
    cFilter f(&host);
    // Five is the smallest side that takes the luminance path. At side 3 the colour bytes are
    // filtered one by one even while LumaFiltering is true.
    f.setKernelSize(5);
    PixelBuffer p = test::flat(7, 7, 40, 90, 200);
    std::vector<double> flt;
    f.Convolve(p, kBox, flt);
    ASSERT_EQ(host.runs().size(), 1u);
    EXPECT_EQ(host.runs()[0].caption, "Standard True Color...");
    // The hue survives; the 0..240 luminance scale costs at most a step or two.
    const Bgr c = pixel(p, 3, 3);
    EXPECT_NEAR(c.b, 40, 3);
    EXPECT_NEAR(c.g, 90, 3);
    EXPECT_NEAR(c.r, 200, 3);
    EXPECT_EQ(pixel(p, 0, 0), (Bgr{40, 90, 200})) << "the border is not converted";
}

TEST(Convolve, SingleByteVariantAddsWithoutDividing)
{
    HeadlessHost host;
    cFilter f(&host);
    f.setBPP(1);
    // With one byte per pixel the window moves by bytes, so bytes 1 to 4 of the 6 have neighbours
    // on both sides and bytes 0 and 5 are border. Only the middle row of the 3 is written.
    PixelBuffer p = PixelBuffer::unpadded(2, 3);   // 6 bytes a row
    std::fill(p.bytes.begin(), p.bytes.end(), 10);
    std::vector<double> flt;
    f.Convolve(p, kBox, flt);
    EXPECT_EQ(p.at(1, 1), 90) << "9 x 10, no division";
    EXPECT_EQ(p.at(4, 1), 90);
    EXPECT_EQ(p.at(0, 1), 10);
    EXPECT_EQ(p.at(5, 1), 10);
    EXPECT_EQ(host.runs()[0].caption, "Standard Palette...");
}

// The plain arithmetic of a convolution, position by position: the sum of
// kernel element (k, l) times the value k steps along and l rows down, divided
// by the weight (truncating), plus the bias, within 0..top. Positions within
// the kernel's half of an edge keep their bytes.
struct PlainConvolution {
    // Held by reference, so the filter must outlive this object and must already hold the kernel
    // that produced the picture being checked.
    const cFilter& f;
    int R;
    template <typename Value>
    std::int64_t sum(Value value) const
    {
        // 64 bits are needed: 101 * 101 elements of up to 400000 times a byte of 255 can reach
        // about 1e12.
        std::int64_t s = 0;
        // Kernel(k, l) is paired with row index y + l; a higher index is further up on the screen.
        for (int l = -R; l <= R; ++l)
            for (int k = -R; k <= R; ++k)
                s += static_cast<std::int64_t>(f.Kernel(k, l)) * value(k, l);
        return s;
    }
    // The division comes before the limits and truncates towards zero, so 541 over 9 gives 60. The
    // weight must not be zero here.
    int finish(std::int64_t s, int top) const { return static_cast<int>(std::clamp<std::int64_t>(s / f.KernelWeight(), 0, top)); }

    // Each byte of each pixel on its own.
    PixelBuffer colour(const PixelBuffer& in) const
    {
        // Starting from a copy keeps the border and the padding, and reading from the input alone
        // means that no result feeds into a later window. A picture smaller than the kernel runs
        // no loop and comes back unchanged.
        PixelBuffer out = in;
        for (int y = R; y < in.height - R; ++y)
            for (int x = R; x < in.width - R; ++x)
                for (int c = 0; c < 3; ++c)
                    out.at(3 * x + c, y) = static_cast<std::uint8_t>(
                        finish(sum([&](int k, int l) { return in.at(3 * (x + k) + c, y + l); }), 255));
        return out;
    }
    // The bytes of a row as they come, padding included, with no weight.
    PixelBuffer bytes(const PixelBuffer& in) const
    {
        PixelBuffer out = in;
        for (int y = R; y < in.height - R; ++y)
            for (int i = R; i < in.rowBytes - R; ++i)
                out.at(i, y) = static_cast<std::uint8_t>(
                    std::clamp<std::int64_t>(sum([&](int k, int l) { return in.at(i + k, y + l); }), 0, 255));
        return out;
    }
    // The luminances summed (sums past 2e9 held there), each pixel's hue and
    // saturation kept.
    PixelBuffer luminance(const PixelBuffer& in) const
    {
        PixelBuffer out = in;
        for (int y = R; y < in.height - R; ++y)
            for (int x = R; x < in.width - R; ++x) {
                // The sum is limited before it is divided, and the order shows in the result: a
                // sum of 6e9 over a weight of 3e7 would be 200, but held at 2e9 it gives 66.
                const std::int64_t s = std::clamp<std::int64_t>(
                    sum([&](int k, int l) { return GetLuminance(in.value(x + k, y + l)); }), -2000000000, 2000000000);
                const std::int32_t c = in.value(x, y);
                // Hue and saturation come from the unfiltered centre pixel, and 240 is the top of
                // the luminance scale.
                out.setValue(x, y, HlsToColor(GetHue(c), GetSaturation(c), static_cast<std::int16_t>(finish(s, 240))));
            }
        return out;
    }
};

// Names the first differing byte, padding included, or returns an empty text when all are equal. A
// failure then prints one position instead of two whole buffers. It walks the size of the wanted
// picture, so the other one must be at least as large.
std::string firstDifference(const PixelBuffer& got, const PixelBuffer& want)
{
    for (int y = 0; y < want.height; ++y)
        for (int i = 0; i < want.rowBytes; ++i)
            if (got.at(i, y) != want.at(i, y))
                return "byte " + std::to_string(i) + " of row " + std::to_string(y) + ": " + std::to_string(got.at(i, y))
                       + " for " + std::to_string(want.at(i, y));
    return "";
}

// Every kernel side a user can set, on random pictures wide enough for whole
// vector steps and a tail, with kernels whose sums fit 16 bits, need 32 or
// more, all alike, sparse, mostly negative or beyond the luminance clamp.
TEST(Convolve, EverySizeAndKernelGivesThePlainSums)
{
    // The fixed seed makes a failure repeatable. The distribution's results may still differ
    // between standard libraries, since the standard fixes only the engine's output.
    std::mt19937 random(20261229);
    auto draw = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    enum Kind { Small, Alike, Sparse, Large, Negative, Huge, kKinds };
    for (int side = 3; side <= cFilter::kMaxKernelSize; side += 2) {
        for (int pick = 0; pick < 2; ++pick) {
            // The two picks are three kinds apart, and the kinds move on by one with each side:
            // side 3 takes Alike and Negative, side 5 Sparse and Huge, side 7 Large and Small. Any
            // three sides in a row therefore cover all six.
            const Kind kind = static_cast<Kind>((side / 2 + 3 * pick) % kKinds);
            std::vector<double> flt(static_cast<std::size_t>(side) * side);
            const int same = draw(1, 3);
            for (double& v : flt) {
                switch (kind) {
                case Small: v = draw(-2, 6); break;
                case Alike: v = same; break;
                case Sparse: v = draw(0, 9) < 7 ? 0 : draw(1, 40); break;
                case Large: v = draw(-300, 3000); break;
                case Negative: v = draw(-9, 2); break;
                // Huge averages 175000 an element, so at side 11 a middling luminance of 120 sums
                // to about 2.5e9 and passes the 2e9 limit.
                default: v = draw(-50000, 400000); break;
                }
            }
            // This leaves 31 to 46 columns and 2 to 5 rows whose windows fit inside the picture,
            // whatever the side.
            const int W = side + draw(30, 45), H = side + draw(1, 4);
            PixelBuffer picture = PixelBuffer::padded(W, H);
            for (auto& b : picture.bytes)
                b = static_cast<std::uint8_t>(draw(0, 255));
            // A few pure greys and extremes, which take the rare conversions.
            for (int n = 0; n < 20; ++n) {
                const auto g = static_cast<std::uint8_t>(draw(0, 1) * 255);
                test::setPixel(picture, draw(0, W - 1), draw(0, H - 1), {g, g, draw(0, 1) ? g : 128});
            }
            // Mode 0 filters the colour bytes, mode 1 the luminance, and mode 2 the raw bytes of a
            // row.
            for (int mode = 0; mode < 3; ++mode) {
                SCOPED_TRACE(testing::Message() << "side " << side << " kind " << kind << " mode " << mode);
                cFilter f;
                f.setKernelSize(side);
                f.setBPP(mode == 2 ? 1 : 4);
                LumaFiltering = mode == 1;
                PixelBuffer got = picture;
                f.Convolve(got, kUserKernel, flt);
                // Restored before the first assertion that can leave the test, so a failure does
                // not carry the switched-off state into later tests.
                LumaFiltering = true;
                // A user kernel keeps its side, unlike the scaled ones, so the reference can rely
                // on side / 2.
                ASSERT_EQ(f.KernelHalf(), side / 2);
                const PlainConvolution plain{f, side / 2};
                // Mode 2 is decided first, as it has no weight. Mode 1 at side 3 falls through to
                // the colour sums, as Convolve does.
                const PixelBuffer want = mode == 2 ? plain.bytes(picture)
                                       : mode == 1 && side > 3 ? plain.luminance(picture)
                                                               : plain.colour(picture);
                ASSERT_EQ(firstDifference(got, want), "");
            }
        }
    }
}

// The kernels a user picks by name, at the sides of the menu and the largest,
// on pictures wide enough that a row spans several of the blocks and runs
// the sums and the colour rebuild take at a time, and a partial last one.
TEST(Convolve, NamedKernelsOnWideRowsGiveThePlainSums)
{
    std::mt19937 random(20261230);
    for (const int kind : {kDisc, kBox, kGaussian, kCone}) {
        for (const int side : {5, 7, 11, 101}) {
            // 2086 columns and 3 rows have a full window for each side: two stretches of 1024 and
            // a remainder of 38.
            const int W = 2 * 1024 + side + 37, H = side + 2;
            PixelBuffer picture = PixelBuffer::padded(W, H);
            // The low byte of the raw engine output is used without a distribution, so these
            // pictures are the same with every standard library.
            for (auto& b : picture.bytes)
                b = static_cast<std::uint8_t>(random());
            for (int mode = 0; mode < 2; ++mode) {
                SCOPED_TRACE(testing::Message() << "kind " << kind << " side " << side << " mode " << mode);
                cFilter f;
                f.setKernelSize(side);
                LumaFiltering = mode == 1;
                PixelBuffer got = picture;
                std::vector<double> flt;
                f.Convolve(got, kind, flt);
                LumaFiltering = true;
                // The half is read after the run, because a Gaussian asked for with side 11 or
                // more is shrunk to 7 and side / 2 would reach past its kernel.
                const PlainConvolution plain{f, f.KernelHalf()};
                ASSERT_EQ(firstDifference(got, mode == 1 ? plain.luminance(picture) : plain.colour(picture)), "");
            }
        }
    }
}

TEST(RankFilter, MinimumRemovesAndMaximumGrowsASpot)
{
    auto spot = [] { return test::grey(5, 5, [](int x, int y) { return x == 2 && y == 2 ? 255 : 0; }); };
    cFilter f;
    PixelBuffer p = spot();
    // 2 selects the minimum: each window that holds the spot also holds a black pixel, so the spot
    // goes.
    f.RankFilter(p, 2);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(pixel(p, x, y).g, 0) << x << "," << y;
    p = spot();
    f.RankFilter(p, 3);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            // With a 3 x 3 window the maximum spreads the spot by one pixel each way, and the
            // outer ring keeps its black.
            const bool inSquare = x >= 1 && x <= 3 && y >= 1 && y <= 3;
            EXPECT_EQ(pixel(p, x, y), (inSquare ? Bgr{255, 255, 255} : Bgr{0, 0, 0})) << x << "," << y;
        }
}

TEST(EdgeDetection, EachDirectionFavoursItsCompassSide)
{
    // Offsets of the positive side: i horizontal, j up on the screen.
    struct Case { int direction, i, j; };
    // The directions start at the left and go clockwise on the screen in steps of 45 degrees.
    constexpr Case kCases[] = {{0, -1, 0}, {1, -1, 1}, {2, 0, 1}, {3, 1, 1},
                               {4, 1, 0}, {5, 1, -1}, {6, 0, -1}, {7, -1, -1}};
    for (const auto& c : kCases) {
        for (int side : {1, -1}) {
            cFilter f;
            // A lone pixel of 200 isolates one mask element. On the positive side it comes through
            // whole; on the opposite side the sum is -200 and is held at 0, as no bias is added.
            PixelBuffer p = test::grey(3, 3, [&](int x, int y) { return x == 1 + side * c.i && y == 1 + side * c.j ? 200 : 0; });
            f.EdgeDetection(p, 14, c.direction, false);
            EXPECT_EQ(pixel(p, 1, 1).g, side == 1 ? 200 : 0) << "direction " << c.direction << " side " << side;
        }
    }
}

TEST(EdgeDetection, KindsOnAFlatPicture)
{
    HeadlessHost host;
    cFilter f(&host);
    f.setKernelSize(7);
    PixelBuffer p = test::flat(5, 4, 60, 60, 60);
    f.EdgeDetection(p, 13, 0, true);
    // EdgeDetection sets the side to 3 itself and leaves it so; the 7 is not restored.
    EXPECT_EQ(f.KernelSize(), 3);
    EXPECT_EQ(pixel(p, 2, 1), (Bgr{128, 128, 128})) << "kind 13 sums to 0, on mid gray";
    EXPECT_EQ(pixel(p, 0, 0), (Bgr{60, 60, 60})) << "the border keeps its colours";
    EXPECT_EQ(host.runs().back().caption, "Edge Detection...");

    // Kind 15, direction 0: mask of direction 0 with (0, -1) = -2 and (0, 1) = 2.
    PixelBuffer q = test::grey(3, 3, [](int x, int y) { return x == 1 && y == 2 ? 50 : 0; });
    // The bright pixel lies above the centre, where the element is 2: 2 * 50 plus the bias of 128
    // gives 228.
    f.EdgeDetection(q, 15, 0, true);
    EXPECT_EQ(pixel(q, 1, 1).g, 128 + 100);
    // Kind 16 treats direction 1 as 6 (south positive).
    PixelBuffer s = test::grey(3, 3, [](int x, int y) { return x == 1 && y == 0 ? 50 : 0; });
    f.EdgeDetection(s, 16, 1, false);
    EXPECT_EQ(pixel(s, 1, 1).g, 50);
    // The bias is dropped after the pass.
    PixelBuffer t = test::flat(3, 3, 0, 0, 0);
    f.EdgeDetection(t, 14, 0, false);
    EXPECT_EQ(pixel(t, 1, 1).g, 0);
}

// Gives each test a directory of its own, named by process and test, so that parallel runs do not
// share a settings file. TearDown deletes it even after a failed assertion.
class FilterSettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() / ("fltset_" + std::to_string(::getpid()) + "_" +
                                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(FilterSettingsFile, MissingFileIsWrittenWithDefaults)
{
    FilterSettings settings;
    // A value that is no default, so the check below proves that loading overwrote it.
    settings.FilterKinds[0] = 99;
    ASSERT_TRUE(LoadFilterSettings(dir, settings));
    EXPECT_EQ(settings.FilterKinds[0], 1);
    ASSERT_TRUE(std::filesystem::exists(dir / "FltSet.dat"));
    EXPECT_EQ(std::filesystem::file_size(dir / "FltSet.dat"), 112u);
    // A lone 1 in the middle is the kernel that leaves a picture as it is.
    EXPECT_EQ(settings.UserKernel, (std::vector<std::int32_t>{0, 0, 0, 0, 1, 0, 0, 0, 0}));
}

TEST_F(FilterSettingsFile, RoundTripAndCaseInsensitiveName)
{
    FilterSettings settings;
    settings.KernelSteps = {1, 2, 3, 4};
    settings.RankSteps = {2, 0, 1};
    settings.UserKernelStep = 1;
    // The kernel's length has to match its step: step 0 goes with 9 entries, step 1 with 5 * 5 =
    // 25.
    settings.UserKernel.assign(25, 7);
    ASSERT_TRUE(SaveFilterSettings(dir, settings));
    std::filesystem::rename(dir / "FltSet.dat", dir / "fltset.DAT");
    // Cleared so that the values checked below can only come from the file.
    settings = FilterSettings{};
    ASSERT_TRUE(LoadFilterSettings(dir, settings));
    EXPECT_EQ(settings.KernelSteps, (std::array<std::int32_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(settings.RankSteps, (std::array<std::int32_t, 3>{2, 0, 1}));
    EXPECT_EQ(settings.UserKernel.size(), 25u);
    EXPECT_FALSE(std::filesystem::exists(dir / "FltSet.dat")) << "the existing spelling is read";
}

TEST_F(FilterSettingsFile, DamagedFilesKeepDefaultsForWhatIsMissing)
{
    // 20 bytes: FilterKinds and one KernelSteps entry only.
    std::string bytes;
    // The first four values fill FilterKinds and the fifth is KernelSteps[0]. Fields past the end
    // keep their defaults, and loading still succeeds.
    for (std::int32_t v : {3, 3, 3, 3, 2})
        bytes.append(reinterpret_cast<const char*>(&v), 4);
    std::ofstream(dir / "FltSet.dat", std::ios::binary) << bytes;
    FilterSettings settings;
    ASSERT_TRUE(LoadFilterSettings(dir, settings));
    EXPECT_EQ(settings.FilterKinds[3], 3);
    EXPECT_EQ(settings.KernelSteps[0], 2);
    EXPECT_EQ(settings.KernelSteps[1], 0);
    EXPECT_EQ(settings.FilterPowers[0], 1);

    // A user kernel step that would need gigabytes keeps the default kernel.
    FilterSettings s;
    // Following the steps above, the side would be 200003, whose square in 4-byte entries is about
    // 160 GB. The step has to be judged before any memory is asked for.
    s.UserKernelStep = 100000;
    std::string huge = s.bytes();
    std::ofstream(dir / "FltSet.dat", std::ios::binary | std::ios::trunc) << huge;
    ASSERT_TRUE(LoadFilterSettings(dir, settings));
    EXPECT_EQ(settings.UserKernelStep, 0);
    EXPECT_EQ(settings.UserKernel.size(), 9u);
}

// The edge kind is 13 + the saved entry: an entry outside the four kinds
// (the largest integer among them, whose sum overflows) keeps the default,
// and the fields around it read as written.
TEST_F(FilterSettingsFile, EdgeKindOutsideTheFourKeepsTheDefault)
{
    // Entries 0 to 3 stand for kinds 13 to 16, so 4 and -1 are the nearest misses on either side.
    const struct {
        std::int32_t saved, read;
    } cases[] = {
        {0, 0}, {3, 3}, {4, 0}, {-1, 0}, {std::numeric_limits<std::int32_t>::max(), 0},
        {std::numeric_limits<std::int32_t>::min(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        FilterSettings written;
        written.FilterKinds = {2, 1, 1, c.saved};
        // This field lies behind the edge kind in the file, so it shows that a rejected entry is
        // still stepped over by its full length.
        written.KernelSteps[3] = 5;
        ASSERT_TRUE(SaveFilterSettings(dir, written));
        FilterSettings settings;
        ASSERT_TRUE(LoadFilterSettings(dir, settings));
        EXPECT_EQ(settings.FilterKinds, (std::array<std::int32_t, 4>{2, 1, 1, c.read}));
        EXPECT_EQ(settings.KernelSteps[3], 5);
    }
}

TEST(FilterSettings, AddBackslash)
{
    // The separator is added only where it is missing, so applying this twice does no harm.
    EXPECT_EQ(AddBackslash("C:\\pics"), "C:\\pics\\");
    EXPECT_EQ(AddBackslash("C:\\pics\\"), "C:\\pics\\");
}

} // namespace
} // namespace picture
