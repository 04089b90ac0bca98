// Kill edges, lattice edges and the contour, emboss and engrave edges.
#include <gtest/gtest.h>

#include "imaging/effects/effect_procedures.h"
#include "imaging/effects/tests/effects_test_support.h"

namespace effects::test {
namespace {

// Three different channels make a swapped one show, and 250 leaves little room below 255.
constexpr std::uint32_t kFlat = rgb(200, 100, 250);

struct KillCase {
    KillEdge edge;
    int at;       // column of an X member, row of a Y member
    int red;      // the red channel there (200 before)
};

// A left or top member scales a channel by position / band, a Rev member by 1 - (position - start)
// / band. XGrad1 on 16 columns has a band of 4, so column 2 gives 200 * 2 / 4 = 100. XGradRev1
// starts at column 12, so column 15 gives 200 * (1 - 3 / 4) = 50.
TEST(KillEdges, EachBandAndFactorOnASixteenByTwelvePicture)
{
    const KillCase cases[] = {
        {KillEdge::XGrad1, 0, 0},     {KillEdge::XGrad1, 2, 100},    {KillEdge::XGrad1, 5, 200},
        {KillEdge::XGrad2, 4, 100},   {KillEdge::XGrad2, 9, 200},
        {KillEdge::XGrad3, 8, 100},   {KillEdge::XGrad3, 15, 188},   // 187.5 to even
        {KillEdge::XGradRev1, 11, 200}, {KillEdge::XGradRev1, 14, 100}, {KillEdge::XGradRev1, 15, 50},
        {KillEdge::XGradRev2, 7, 200}, {KillEdge::XGradRev2, 12, 100},
        {KillEdge::XGradRev3, 0, 200}, {KillEdge::XGradRev3, 8, 100},
        {KillEdge::YGrad1, 0, 0},     {KillEdge::YGrad1, 1, 67},     {KillEdge::YGrad1, 4, 200},
        {KillEdge::YGrad2, 3, 100},   {KillEdge::YGrad2, 7, 200},
        {KillEdge::YGrad3, 6, 100},   {KillEdge::YGrad3, 11, 183},
        {KillEdge::YGradRev1, 8, 200}, {KillEdge::YGradRev1, 10, 133},
        {KillEdge::YGradRev2, 5, 200}, {KillEdge::YGradRev2, 9, 100},
        {KillEdge::YGradRev3, 0, 200}, {KillEdge::YGradRev3, 6, 100},
    };
    for (const KillCase& c : cases) {
        // A new rig for each case, because the effect changes Pic1 and the next case counts on 200
        // everywhere.
        Rig r(plainPicture(16, 12, kFlat));
        KillColEdge(r.frame, c.edge, 0, 0, r.w(), r.h());
        // Relies on the enum listing the Y members after all X members; an X member placed behind
        // YGrad1 would be sampled along the wrong axis.
        const bool rows = c.edge >= KillEdge::YGrad1;
        const std::uint32_t got = rows ? pixel(r.pic(), 5, c.at) : pixel(r.pic(), c.at, 5);
        EXPECT_EQ(static_cast<int>(got & 255), c.red) << static_cast<int>(c.edge) << " at " << c.at;
        EXPECT_EQ(r.host.caption(), "");
    }
}

TEST(KillEdges, TheLastLeftQuarterColumnBrightensAtWidthFourteen)
{
    // round(14 / 4) = 4 (3.5 to even): column 4 has f = 1 - 16/14, one
    // seventh brighter; 250 would exceed 255 and is drawn as 255.
    Rig r(plainPicture(14, 3, kFlat));
    KillColXGrad1(r.frame, 0, 0, r.w(), r.h());
    EXPECT_EQ(pixel(r.pic(), 0, 1), rgb(0, 0, 0));
    EXPECT_EQ(pixel(r.pic(), 4, 1), rgb(229, 114, 255));
    EXPECT_EQ(pixel(r.pic(), 5, 1), kFlat);
    ASSERT_FALSE(r.host.runs().empty());
    EXPECT_EQ(r.host.runs().back().caption, "KillColXGrad1...");
    // The maximum keeps the fraction, 14 / 4 - 1 = 2.5, and does not come from the rounded band
    // end 4.
    EXPECT_DOUBLE_EQ(r.host.runs().back().max, 2.5);

    // Width 10: round(2.5) = 2, so the band ends at column 2 with f = 0.2.
    Rig ten(plainPicture(10, 2, kFlat));
    KillColXGrad1(ten.frame, 0, 0, ten.w(), ten.h());
    EXPECT_EQ(pixel(ten.pic(), 2, 0), rgb(160, 80, 200));
    EXPECT_EQ(pixel(ten.pic(), 3, 0), kFlat);
}

// A left member starts at f = 1, which is black; a right one starts at f = 0 and ends one step
// short of 1. At width 100 the quarter band has 25 steps, so column 99 gets 24 / 25 = 0.96 and red
// 200 * 0.04 = 8.
TEST(KillEdges, RightMembersNeverReachBlack)
{
    Rig r(plainPicture(100, 2, kFlat));
    KillColXGradRev1(r.frame, 0, 0, r.w(), r.h());
    EXPECT_EQ(pixel(r.pic(), 74, 0), kFlat);
    EXPECT_EQ(pixel(r.pic(), 75, 0), kFlat) << "f = 0 at the band's start";
    EXPECT_EQ(pixel(r.pic(), 99, 0), rgb(8, 4, 10)) << "f = 0.96";

    Rig ten(plainPicture(10, 2, kFlat));
    KillColXGradRev1(ten.frame, 0, 0, ten.w(), ten.h());
    EXPECT_EQ(pixel(ten.pic(), 7, 0), kFlat);
    // f counts from the unrounded start: (8 - 7.5) / 2.5 = 0.2.
    EXPECT_EQ(pixel(ten.pic(), 8, 0), rgb(160, 80, 200)) << "round(7.5) = 8, f = 0.2";

    Rig bottom(plainPicture(3, 100, kFlat));
    KillColYGradRev3(bottom.frame, 0, 0, bottom.w(), bottom.h());
    EXPECT_EQ(pixel(bottom.pic(), 1, 0), kFlat);
    EXPECT_EQ(pixel(bottom.pic(), 1, 99), rgb(2, 1, 2)) << "darkened by 99 %";
}

TEST(KillEdges, APairWithoutARefillStartsBothFromThePicture)
{
    Rig r(plainPicture(16, 4, kFlat));
    KillColXGrad3(r.frame, 0, 0, r.w(), r.h());
    // Both members have f = 0.5 at column 8, so chaining them would leave a red of 50 instead of
    // 100.
    KillColXGradRev3(r.frame, 0, 0, r.w(), r.h());
    // The right member reads the arrays, not the left member's result.
    EXPECT_EQ(pixel(r.pic(), 8, 0), rgb(100, 50, 125));
    // The left member made this column black, but the right one has f = 0 here and writes the
    // arrays' colour back.
    EXPECT_EQ(pixel(r.pic(), 0, 0), kFlat);
}

// TempMem cleared to black, to see what a TempMem effect draws.
void blackWork(Rig& r) { r.work().fill(Qt::black); }

TEST(LatticeEdges, SquaresOfAFlatPictureCoverItInItsColour)
{
    Rig r(plainPicture(20, 14, kFlat));
    // Rig puts a copy of the picture in TempMem, so without the clearing a pixel the effect missed
    // would already hold kFlat and pass.
    blackWork(r);
    RectangularEdge(r.frame, 0, 0, r.x2(), r.y2(), 3);
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(pixel(r.work(), x, y), kFlat) << x << "," << y;
    EXPECT_EQ(r.host.runs().back().caption, "Rectangular Edge...");
}

TEST(LatticeEdges, SizeFourSamplesTheOuterColumnsTwice)
{
    // Red = 10 x^2: columns 0, 0, 1, 2, 2 give 90 / 5 = 18, where a plain
    // 3 x 3 mean would give 17.
    QImage picture(12, 12, QImage::Format_RGB32);
    // Red depends on the column alone, so the choice of rows cannot alter a mean. From column 6 on
    // it is held at 255, as 10 * 36 = 360.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            setPixel(picture, x, y, rgb(std::min(10 * x * x, 255), 0, 0));
    Rig r(picture);
    blackWork(r);
    RectangularEdge(r.frame, 0, 0, r.x2(), r.y2(), 4);
    EXPECT_EQ(pixel(r.work(), 0, 0), rgb(18, 0, 0));
    EXPECT_EQ(pixel(r.work(), 3, 3), rgb(18, 0, 0));
    // The next squares start on the first one's far edge and cover it:
    // columns 4, 4, 5, 6, 6 give (160 + 160 + 250 + 255 + 255) / 5 = 216.
    EXPECT_EQ(pixel(r.work(), 4, 4), rgb(216, 0, 0));
}

TEST(LatticeEdges, CirclesTakeTheMeanColourAndSmallSizesChangeNothing)
{
    Rig r(plainPicture(20, 14, kFlat));
    blackWork(r);
    CircularEdge(r.frame, 0, 0, r.x2(), r.y2(), 3);
    // The check in the loop also accepts a picture left all black, so this count makes sure that
    // circles were drawn.
    int inked = 0;
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 20; ++x) {
            const std::uint32_t p = pixel(r.work(), x, y);
            ASSERT_TRUE(p == 0 || p == kFlat) << x << "," << y;
            inked += p != 0;
        }
    EXPECT_GT(inked, 100);
    EXPECT_EQ(pixel(r.work(), 3, 0), kFlat) << "the first circle, radius 3 round the origin";

    for (int size : {2, 1, 0, -5}) {
        Rig small(mixedPicture(9, 9, 2));
        // QImage shares its pixels until one side is written to, so this copy keeps the old
        // picture if an effect draws.
        const QImage work = small.work();
        CircularEdge(small.frame, 0, 0, small.x2(), small.y2(), size);
        RectangularEdge(small.frame, 0, 0, small.x2(), small.y2(), size);
        EXPECT_EQ(small.work(), work) << size;
    }
}

TEST(NeighbourhoodEdges, AFlatPictureGivesTheBaseColourInsideTheLoops)
{
    const std::uint32_t base = rgb(128, 30, 0);
    using Edge = bool (*)(EffectFrame&, int, int, int, int, std::uint32_t);
    // `first` is both the first column and the first row that the member writes.
    struct Member {
        const char* name;
        Edge run;
        int first;
    };
    // On a flat picture the differences cancel and leave the base. For Contour that takes weight
    // 80: 80 / 10 * 90 - 8 * 90 = 0. The lambda supplies the weight and captures nothing, so it
    // converts to the plain function pointer.
    const Member members[] = {
        {"Contour", [](EffectFrame& f, int a, int b, int c, int d, std::uint32_t k) { return ContourPicture(f, a, b, c, d, 80, k); }, 2},
        {"Emboss Edge", EmbossEdge, 1},
        {"Emboss Edge More", EmbossEdgeMore, 1},
        {"Engrave Edge", EngraveEdge, 1},
        {"Engrave Edge More", EngraveEdgeMore, 2},
    };
    for (const Member& m : members) {
        Rig r(plainPicture(8, 7, rgb(90, 90, 90)));
        blackWork(r);
        EXPECT_TRUE(m.run(r.frame, 0, 0, r.x2(), r.y2(), base)) << m.name;
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 8; ++x) {
                // The last column, 7, and the last row, 6, stay black for every member.
                const bool inside = x >= m.first && y >= m.first && x < 7 && y < 6;
                EXPECT_EQ(pixel(r.work(), x, y), inside ? base : 0u) << m.name << " " << x << "," << y;
            }
        EXPECT_EQ(r.host.runs().back().caption, std::string(m.name) + "...");
        // As many progress values as rows drawn: rows 1 to 5 give five, rows 2 to 5 give four.
        EXPECT_EQ(r.host.runs().back().valueCount, 7 - 1 - m.first);
    }
}

TEST(NeighbourhoodEdges, WorkedDiagonalAndColumnSteps)
{
    // A diagonal step from 100 to 150 on base 128: 78 embossed, 178 engraved.
    QImage diagonal(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            setPixel(diagonal, x, y, x + y < 5 ? rgb(100, 100, 100) : rgb(150, 150, 150));
    const std::uint32_t grey = rgb(128, 128, 128);
    Rig emboss(diagonal), engrave(diagonal);
    EXPECT_TRUE(EmbossEdge(emboss.frame, 0, 0, emboss.x2(), emboss.y2(), grey));
    EXPECT_TRUE(EngraveEdge(engrave.frame, 0, 0, engrave.x2(), engrave.y2(), grey));
    // At (1, 2) x + y is 3 and at (2, 3) it is 5, so the step lies between them: 128 + 100 - 150 =
    // 78. Engraving turns the sign: 128 - 100 + 150 = 178.
    EXPECT_EQ(pixel(emboss.work(), 1, 2), rgb(78, 78, 78));
    EXPECT_EQ(pixel(engrave.work(), 1, 2), rgb(178, 178, 178));

    // Left columns 200, right 50: 128 + 600 - 150 = 578 -> 255; swapped -> 0.
    QImage columns(8, 5, QImage::Format_RGB32), swapped(8, 5, QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 8; ++x) {
            setPixel(columns, x, y, x < 3 ? rgb(200, 200, 200) : rgb(50, 50, 50));
            setPixel(swapped, x, y, x < 3 ? rgb(50, 50, 50) : rgb(200, 200, 200));
        }
    Rig a(columns), b(swapped);
    EXPECT_TRUE(EmbossEdgeMore(a.frame, 0, 0, a.x2(), a.y2(), grey));
    EXPECT_TRUE(EmbossEdgeMore(b.frame, 0, 0, b.x2(), b.y2(), grey));
    EXPECT_EQ(pixel(a.work(), 3, 2), rgb(255, 255, 255));
    // 128 + 150 - 600 = -322 is held at 0. TempMem began as a copy with 200 here, so black also
    // proves that the pixel was written.
    EXPECT_EQ(pixel(b.work(), 3, 2), rgb(0, 0, 0));

    // Contour at weight 84, base black, channel 100: 8.4 * 100 - 800 = 40.
    Rig contour(plainPicture(6, 6, rgb(100, 100, 100)));
    EXPECT_TRUE(ContourPicture(contour.frame, 0, 0, contour.x2(), contour.y2(), 84, 0));
    EXPECT_EQ(pixel(contour.work(), 2, 2), rgb(40, 40, 40));
}

TEST(NeighbourhoodEdges, AContourThatOverflowsFailsToItsCaller)
{
    Rig r(plainPicture(6, 6, rgb(100, 100, 100)));
    // A tenth of INT32_MAX times channel 100 is about 2.1e10, far past 32 bits. The effect reports
    // this only by its result, so a caller has to look at it.
    EXPECT_FALSE(ContourPicture(r.frame, 0, 0, r.x2(), r.y2(), INT32_MAX, 0));
    EXPECT_EQ(r.host.caption(), "") << "the bar is reset";
}

} // namespace
} // namespace effects::test
