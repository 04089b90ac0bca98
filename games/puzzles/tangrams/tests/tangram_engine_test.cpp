#include "games/puzzles/tangrams/ShapeMaker.h"
#include "games/puzzles/tangrams/TangramBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace tangram;

namespace {

const Geometry& ourGeometry()
{
    static const Geometry g = *readGeometry(makeHeader()).geometry;
    return g;
}

// A header line with the given f2, f3, f17, f18 and a square outline of side 1.
std::vector<std::string> headerWith(const std::string& line0)
{
    auto lines = makeHeader();
    lines[7] = line0;
    return lines;
}

// Two of our shapes as targets.
Target targetOf(const TangramBoard& t)
{
    Record r = t.record(1);
    Target out;
    for (int p = 0; p < kPieces; ++p) {
        out.orient[p] = static_cast<int>(r[3 + 3 * p]);
        out.x[p] = static_cast<int>(r[4 + 3 * p] - r[1]);
        out.y[p] = static_cast<int>(r[5 + 3 * p] - r[2]);
    }
    return out;
}

TangramBoard boardWith(const Target& t)
{
    TangramBoard b(ourGeometry());
    b.setTargets({t});
    b.setCurrentTangram(1);
    return b;
}

} // namespace

TEST(Geometry, HeaderValuesParseAsTheFileGivesThem)
{
    struct Case {
        const char* line;
        int extentW, pointX, turnX, turnY;
    };
    // f1..f18: f2 sign picks the unit, f3 width, f7.. points, f17/f18 turn shifts.
    const Case cases[] = {
        {"0,1,2,2,0,0,0,0,2,0,0,2,0,2,0,0,0.3,-0.3", 48, 48, 7, -8},
        {"0,-1,2,2,0,0,0,0,2,0,0,2,0,2,0,0,0,0", 68, 68, 0, 0},
        {"0,0,2,2,0,0,0,0,2,0,0,2,0,2,0,0,-0.01,0.01", 48, 48, -1, 0},
    };
    for (const auto& c : cases) {
        auto g = readGeometry(headerWith(c.line));
        ASSERT_TRUE(g.geometry) << c.line << ": " << g.error;
        const Outline& o = g.geometry->at(0, 0);
        EXPECT_EQ(o.extentW, c.extentW) << c.line;
        EXPECT_EQ(o.points[1].x, c.pointX) << c.line;
        EXPECT_EQ(o.turnX, c.turnX) << c.line;
        EXPECT_EQ(o.turnY, c.turnY) << c.line;
    }
}

TEST(Geometry, DamagedHeadersAreRefusedWhole)
{
    auto shortHeader = makeHeader();
    shortHeader.resize(40);
    const std::vector<std::vector<std::string>> bad = {
        shortHeader,
        headerWith("0,1,2,2,0,0,0,0,x,0,0,2,0,2,0,0,0,0"),             // not a number
        headerWith("0,1,2,2,0,0,0,0,2,0,0,2,0,2,0,0,0"),               // a value short
        headerWith("0,1,2,2,0,0,0,0,2000,0,0,2,0,2,0,0,0,0"),          // 48000 px: beyond 16 bits
        headerWith("0,1,2,2,0,0,0,0,99999,0,0,2,0,2,0,0,0,0"),         // beyond 16 bits itself
    };
    for (const auto& lines : bad) {
        auto g = readGeometry(lines);
        EXPECT_FALSE(g.geometry);
        EXPECT_FALSE(g.error.empty());
    }
}

TEST(Geometry, OurHeaderKeepsTheRulesOfAShapesFile)
{
    const auto lines = makeHeader();
    ASSERT_EQ(lines.size(), 63u);
    const Geometry& g = ourGeometry();
    for (int p = 0; p < kPieces; ++p) {
        for (int o = 0; o < kOrients; ++o) {
            const Outline& ol = g.at(p, o);
            int mx = 1 << 20, my = 1 << 20, Mx = -1, My = -1;
            for (Pt q : ol.points) {
                mx = std::min(mx, q.x);
                my = std::min(my, q.y);
                Mx = std::max(Mx, q.x);
                My = std::max(My, q.y);
                // whole units of 24 or of 34
                EXPECT_TRUE((q.x % 24 == 0 && q.y % 24 == 0) || (q.x % 34 == 0 && q.y % 34 == 0)) << p << "," << o;
            }
            EXPECT_EQ(mx, 0) << p << "," << o;
            EXPECT_EQ(my, 0) << p << "," << o;
            EXPECT_EQ(Mx, ol.extentW) << p << "," << o;
            EXPECT_EQ(My, ol.extentH) << p << "," << o;
        }
        // A full round of turns brings a piece back to where it started.
        TangramBoard t(g);
        const int x = t.pieceX()[p], y = t.pieceY()[p], o = t.pieceOrient()[p];
        for (int i = 0; i < orientCount(p); ++i)
            t.turn(p);
        EXPECT_EQ(t.pieceX()[p], x) << p;
        EXPECT_EQ(t.pieceY()[p], y) << p;
        EXPECT_EQ(t.pieceOrient()[p], o) << p;
    }
    // Congruent pairs, the square's two codes, and distinct outlines per code.
    for (int o = 0; o < kOrients; ++o) {
        EXPECT_EQ(g.at(0, o).points, g.at(1, o).points);
        EXPECT_EQ(g.at(2, o).points, g.at(4, o).points);
    }
    EXPECT_NE(g.at(3, 0).points, g.at(3, 1).points);
    for (int p : {0, 5, 6}) {
        std::set<std::vector<int>> seen;
        for (int o = 0; o < kOrients; ++o) {
            std::vector<int> v;
            for (Pt q : g.at(p, o).points)
                v.insert(v.end(), {q.x, q.y});
            seen.insert(v);
        }
        EXPECT_EQ(seen.size(), 8u) << p;
    }
    // Start layout: piece 1 in code 2, piece 2 in code 1, every piece inside the drop bounds.
    EXPECT_EQ(g.homeOrient[1], 2);
    EXPECT_EQ(g.homeOrient[2], 1);
    TangramBoard t(g);
    for (int p = 0; p < kPieces; ++p)
        EXPECT_FALSE(dropRefused(t.pieceX()[p], t.pieceY()[p], t.outlineOf(p))) << p;
    EXPECT_FALSE(piecesOverlap(t));
}

TEST(Board, TurnCyclesEightCodesAndTheSquareTwo)
{
    TangramBoard t(ourGeometry());
    for (int i = 0; i < 3; ++i)
        t.turn(0);
    EXPECT_EQ(t.pieceOrient()[0], 3);
    t.turn(3);
    EXPECT_EQ(t.pieceOrient()[3], 1);
    t.turn(3);
    EXPECT_EQ(t.pieceOrient()[3], 0);
}

TEST(Board, HitSurfaceNamesThePieceUnderAPointAndTheTopOneOnAnOverlap)
{
    TangramBoard t(ourGeometry());
    const auto pts = t.placed(3); // square, code 0: 34 px side
    EXPECT_EQ(t.pieceAt(pts[0].x + 10, pts[0].y + 10), 3);
    EXPECT_EQ(t.pieceAt(2, 2), -1);
    const ColourImage hit = t.hitSurface();
    EXPECT_EQ(hit.at(pts[0].x + 10, pts[0].y + 10), 0xFF0000u); // exact palette colour, no smoothing
    // The square dropped onto the small triangle 4 and raised: the square wins there.
    t.placePiece(3, t.pieceX()[4], t.pieceY()[4]);
    t.raise(3);
    const auto q = t.placed(4);
    EXPECT_EQ(t.pieceAt(q[0].x + 4, q[0].y + 4), 3);
    t.raise(4);
    EXPECT_EQ(t.pieceAt(q[0].x + 4, q[0].y + 4), 4);
}

// pieceAt answers for one point without drawing; it must name what the drawn
// hit surface holds at every pixel, outlines and clipped edges included.
TEST(Board, PieceAtAgreesWithTheDrawnHitSurfaceEverywhere)
{
    struct Layout {
        const char* what;
        void (*arrange)(TangramBoard&);
    };
    const Layout layouts[] = {
        {"home places", [](TangramBoard&) {}},
        {"turned and piled up", [](TangramBoard& t) {
             for (int p = 0; p < kPieces; ++p) {
                 t.turn(p);
                 t.placePiece(p, 60 + 9 * p, 80 + 7 * p);
             }
             t.raise(2);
             t.raise(5);
         }},
        {"off every edge", [](TangramBoard& t) {
             const int xs[kPieces] = {-40, 330, 100, -20, 340, 150, 200};
             const int ys[kPieces] = {50, 60, -30, 370, 380, -15, 385};
             for (int p = 0; p < kPieces; ++p) {
                 t.placePiece(p, xs[p], ys[p]);
             }
         }},
        {"a back colour that is a piece's own", [](TangramBoard& t) { t.setBackColour(hitColour(4)); }},
        {"the colour off the picture as back colour", [](TangramBoard& t) { t.setBackColour(0xFFFFFFFFu); }},
    };
    for (const Layout& layout : layouts) {
        TangramBoard t(ourGeometry());
        layout.arrange(t);
        const ColourImage hit = t.hitSurface();
        int mismatches = 0;
        for (int y = -2; y < kBoardHeight + 2; ++y)
            for (int x = -2; x < kBoardWidth + 2; ++x) {
                const Colour c = hit.at(x, y);
                int want = -1;
                for (int p = 0; p < kPieces && want < 0; ++p)
                    if (hitColour(p) == c)
                        want = p;
                if (t.pieceAt(x, y) != want && ++mismatches <= 3)
                    ADD_FAILURE() << layout.what << ": (" << x << "," << y << ") gives " << t.pieceAt(x, y)
                                  << ", the surface " << want;
            }
        EXPECT_EQ(mismatches, 0) << layout.what;
    }
}

TEST(Board, DropBoundsInTheirOrder)
{
    Outline o;
    o.extentW = 68;
    o.extentH = 34;
    struct Case {
        int x, y;
        bool refused;
    };
    const Case cases[] = {{20, 20, false}, {19, 40, true}, {40, 19, true}, {262, 100, false}, {263, 100, true},
                          {100, 331, false}, {100, 332, true}};
    for (const auto& c : cases)
        EXPECT_EQ(dropRefused(c.x, c.y, o), c.refused) << c.x << "," << c.y;
}

class FitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto shape = makeShape(ourGeometry(), 7919u);
        for (unsigned s = 2; !shape; ++s)
            shape = makeShape(ourGeometry(), s * 7919u);
        target = targetOf(*shape);
    }
    Target target;
};

TEST_F(FitTest, AShapeBuiltFromThePiecesIsSolvedAnywhereOnTheBoard)
{
    for (auto [x, y] : {std::pair{30, 30}, std::pair{40, 60}, std::pair{5, 5}}) {
        TangramBoard b = boardWith(target);
        b.layOut(target, x, y);
        b.checkAllOrientations();
        EXPECT_TRUE(b.solved()) << x << "," << y;
    }
}

TEST_F(FitTest, ToleranceIsFifteenPixels)
{
    // A single piece away from the smallest origin, so moving it keeps the reference.
    int piece = -1;
    for (int p : {5, 6, 3})
        if (target.x[p] >= 17 && target.y[p] >= 17)
            piece = p;
    ASSERT_GE(piece, 0);
    for (int off : {15, -15, 16, -16}) {
        for (bool inY : {false, true}) {
            TangramBoard b = boardWith(target);
            b.layOut(target, 60, 60);
            b.placePiece(piece, b.pieceX()[piece] + (inY ? 0 : off), b.pieceY()[piece] + (inY ? off : 0));
            b.checkAllOrientations();
            EXPECT_EQ(b.solved(), std::abs(off) <= 15) << off << (inY ? " y" : " x");
        }
    }
}

TEST_F(FitTest, OneWrongOrientationKeepsTheFitTestFromRunning)
{
    TangramBoard b = boardWith(target);
    b.layOut(target, 60, 60);
    b.turn(5);
    b.placePiece(5, 60 - b.originX() + target.x[5], 60 - b.originY() + target.y[5]);
    b.checkAllOrientations();
    int ok = 0;
    for (int v : b.orientOk())
        ok += v;
    EXPECT_EQ(ok, 6);
    EXPECT_FALSE(b.solved());
}

TEST(Fit, CrossedPairsCountOnlyWithCrossedOrientations)
{
    // A target whose pieces 0 and 1 have different codes and places.
    Target t;
    t.orient = {1, 3, 0, 0, 0, 0, 0};
    t.x = {0, 100, 200, 0, 100, 200, 0};
    t.y = {0, 0, 0, 100, 100, 100, 200};
    auto lay = [&](bool swapPlaces, bool swapOrients) {
        TangramBoard b = boardWith(t);
        b.layOut(t, 50, 50);
        if (swapPlaces) {
            const int x0 = b.pieceX()[0], y0 = b.pieceY()[0];
            b.placePiece(0, b.pieceX()[1], b.pieceY()[1]);
            b.placePiece(1, x0, y0);
        }
        if (swapOrients) {
            const int o0 = b.pieceOrient()[0];
            b.setOrientation(0, b.pieceOrient()[1]);
            b.setOrientation(1, o0);
        }
        b.checkAllOrientations();
        return b.solved();
    };
    EXPECT_TRUE(lay(false, false));
    EXPECT_TRUE(lay(true, true));   // each in the other's place, turned as the other
    EXPECT_FALSE(lay(true, false)); // wrong orientation for the place taken
    EXPECT_FALSE(lay(false, true));

    // Equal codes match both ways.
    t.orient[1] = t.orient[0];
    EXPECT_TRUE(lay(true, false));
    EXPECT_TRUE(lay(false, false));
}

TEST(Fit, PairRulesOfTheOrientationCheck)
{
    Target t;
    t.orient = {2, 2, 1, 0, 5, 0, 0};
    TangramBoard b = boardWith(t);
    for (int p = 0; p < kPieces; ++p)
        b.setOrientation(p, 0);
    b.checkOrientation(0);
    EXPECT_EQ(b.orientOk()[0], 0);
    b.setOrientation(1, 2); // T(0) = O(1): rule 5 marks piece 1
    b.checkOrientation(1);
    EXPECT_EQ(b.orientOk()[0], 0);
    EXPECT_EQ(b.orientOk()[1], 1);
    b.setOrientation(0, 2);
    b.checkOrientation(0);
    EXPECT_EQ(b.orientOk()[0], 1);
    EXPECT_EQ(b.orientOk()[1], 1);
    // Pair 2/4 crossed: O(2) = T(4), O(4) = T(2).
    b.setOrientation(2, 5);
    b.setOrientation(4, 1);
    b.checkOrientation(4);
    EXPECT_EQ(b.orientOk()[2], 1);
    EXPECT_EQ(b.orientOk()[4], 1);
    // A single piece only by its own code.
    b.setOrientation(6, 1);
    b.checkOrientation(6);
    EXPECT_EQ(b.orientOk()[6], 0);
}

TEST(Append, SizeIsolationGroupsAndDensity)
{
    const Geometry& g = ourGeometry();
    TangramBoard t(g);
    // Pieces in a row, top edges on one line, each reaching 6 pixels into the
    // one before it (pieces may overlap), so the corner probes find it.
    auto row = [&](int gap) {
        int x = 20;
        for (int p = 0; p < kPieces; ++p) {
            t.setOrientation(p, 0);
            t.placePiece(p, x, 100);
            x += t.outlineOf(p).extentW + gap;
        }
    };
    row(-6);
    auto box = t.outlineBox();
    EXPECT_EQ(t.findIsolated(t.hitSurface()), -1);
    // Widen the box to exactly 320 and then 321 pixels by moving the last piece.
    const int width = box.maxX - box.minX;
    t.placePiece(6, t.pieceX()[6] + 320 - width, t.pieceY()[6]);
    box = t.outlineBox();
    EXPECT_EQ(box.maxX - box.minX, 320);
    EXPECT_LE(box.maxX - box.minX, kMaxBox);
    t.placePiece(6, t.pieceX()[6] + 1, t.pieceY()[6]);
    box = t.outlineBox();
    EXPECT_GT(box.maxX - box.minX, kMaxBox);

    // An isolated piece: 6 moved far off.
    row(-6);
    t.placePiece(6, t.pieceX()[6], 300);
    EXPECT_EQ(t.findIsolated(t.hitSurface()), 6);

    // Two groups: 0..2 and 3..6 apart, each piece touching another.
    row(-6);
    for (int p = 3; p < kPieces; ++p)
        t.placePiece(p, t.pieceX()[p], 250);
    EXPECT_EQ(t.findIsolated(t.hitSurface()), -99);
}

TEST(Append, DensityCountsTheBoxEdgeAndWarnsBelowTwenty)
{
    // All seven pieces stacked at one place.
    const Geometry& g = ourGeometry();
    TangramBoard t(g);
    for (int p = 0; p < kPieces; ++p) {
        t.setOrientation(p, 0);
        t.placePiece(p, 100, 100);
    }
    TangramBoard::Box b{110, 110, 110 + 67, 110 + 67};
    // The stack of pieces fills more than half of its own box.
    EXPECT_GE(t.density(b), 50);
    // The same pieces in a box four times as large per side: far below 20.
    TangramBoard::Box wide{110, 110, 110 + 271, 110 + 271};
    EXPECT_LT(t.density(wide), 20);
}

TEST(Settings, ReadAndWrittenAsTheFileHoldsThem)
{
    Settings s;
    s.shapesName = "MINE.tan";
    s.places = {1500, 2100, 6000, 900};
    const auto lines = settingsLines(s);
    EXPECT_EQ(lines[1], " 1500  2100  6000  900 ");
    const Settings back = parseSettings(lines);
    EXPECT_EQ(back.shapesName, "MINE.tan");
    EXPECT_EQ(back.places, s.places);
    EXPECT_EQ(parseSettings({"TANGRAM.tan", "-1,-1,-1,-1"}).places[0], -1);
    EXPECT_EQ(parseSettings({"A,B.tan", "1,2"}).shapesName, "A");
    // Too few or not numbers: the defaults.
    EXPECT_EQ(parseSettings({"X.tan", "1,2"}).places[0], -1);
    EXPECT_EQ(parseSettings({"X.tan", "a b c d"}).places[0], -1);
    EXPECT_EQ(parseSettings({}).shapesName, "TANGRAM.tan");
}

TEST(Settings, APlaceOutsideTheIntegerRangeMakesTheFileDamaged)
{
    struct Case { const char* places; const char* problem; };
    constexpr Case kCases[] = {
        {"1e300 0 0 0", "its second line holds a place out of range: 1E+300 is out of range (-2147483648 to 2147483647)"},
        {"0,0,0,-3000000000", "its second line holds a place out of range: -3000000000 is out of range (-2147483648 to 2147483647)"},
        {"0 2147483648 0 0", "its second line holds a place out of range: 2147483648 is out of range (-2147483648 to 2147483647)"},
        {"2147483647.5 -2147483648 0 0", ""},
    };
    for (const Case& c : kCases) {
        const std::vector<std::string> lines = {"TANGRAM.tan", c.places};
        EXPECT_EQ(settingsProblem(lines), c.problem) << c.places;
        // Out of range, the places are the defaults; in range, as written.
        EXPECT_EQ(parseSettings(lines).places[0] == -1, *c.problem != 0) << c.places;
    }
}

TEST(Board, TheOriginMovesEveryPieceAndADraggedPieceIsLeftOff)
{
    TangramBoard b(ourGeometry());
    const auto before = b.placed(3);
    b.setOrigin(10 + 7, 10 - 4);
    const auto after = b.placed(3);
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(after[j].x, before[j].x + 7) << j;
        EXPECT_EQ(after[j].y, before[j].y - 4) << j;
    }
    EXPECT_EQ(b.pieceX(), ourGeometry().homeX) << "positions stay relative to the origin";

    // The hit surface names a piece under its own box; while dragged it is
    // left off the board picture, and comes back when dropped.
    const ColourImage hit = b.hitSurface();
    int x = -1, y = -1;
    for (int yy = 0; yy < hit.height() && x < 0; ++yy)
        for (int xx = 0; xx < hit.width(); ++xx)
            if (hit.at(xx, yy) == hitColour(3)) {
                x = xx;
                y = yy;
                break;
            }
    ASSERT_GE(x, 0);
    b.setDifficulty(Difficulty::VeryEasy); // pieces drawn in their own colours
    ColourImage picture(kBoardWidth, kBoardHeight, 0);
    b.drawBoard(picture);
    EXPECT_EQ(picture.at(x, y), hitColour(3));
    b.setActivePiece(3);
    b.drawBoard(picture);
    EXPECT_NE(picture.at(x, y), hitColour(3));
    b.setActivePiece(-1);
    b.drawBoard(picture);
    EXPECT_EQ(picture.at(x, y), hitColour(3));
}
