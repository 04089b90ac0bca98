// The Action Options Show rows: each number calls its procedure with its
// controls' values in order and converted as the window's rows do, and tells
// whether TempMem is copied back; the real procedures change the box the
// flag names.
#include <filesystem>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "apps/kaleidra/host/headless_main_host.h"
#include "apps/kaleidra/tools/engines/action/action_procs.h"
#include "apps/kaleidra/tools/engines/action/action_rows.h"
#include "apps/kaleidra/tools/tests/recording_procs.h"
#include "imaging/effects/effect_procedures.h"
#include "imaging/effects/effects.h"

namespace {

using kaleidra::ActionControl;
using kaleidra::ActionProc;
using kaleidra::HeadlessMainHost;
using kaleidra::testing::RecordingProcedures;
using C = ActionControl;
using P = ActionProc;

// Every control holds a value of its own, so a row that reads the wrong
// member or array passes a number that gives it away.
int sliderOf(C array, int index) { return (static_cast<int>(array) + 1) * 100 + index; }
// The array goes in the high byte, the index in the middle one and 7 in the low one, so index 19
// ends in 0x1307. Values stay distinct while indexes are below 256; sliderOf needs them below 100.
std::int32_t colourOf(C array, int index) { return (static_cast<int>(array) + 1) * 0x10000 + index * 0x100 + 7; }

// Supplies control values without a window. A test overrides single cells through the maps; other
// sliders and swatches fall back to their telltale numbers, and other check boxes to 0. Each query
// is also logged, so both the values passed and the order of reading can be checked.
class Controls : public kaleidra::ActionControlValues {
public:
    int SliderValue(C array, int index) const override
    {
        reads.push_back({array, index});
        const auto it = sliders.find({array, index});
        return it != sliders.end() ? it->second : sliderOf(array, index);
    }
    int CheckValue(C array, int index) const override
    {
        reads.push_back({array, index});
        const auto it = checks.find({array, index});
        return it != checks.end() ? it->second : 0;
    }
    std::int32_t SwatchColour(C array, int index) const override
    {
        reads.push_back({array, index});
        const auto it = colours.find({array, index});
        return it != colours.end() ? it->second : colourOf(array, index);
    }

    std::map<std::pair<C, int>, int> sliders;
    // These defaults fix the flags in kExpected: Check2 cleared gives row 8 its 0, Check1 ticked
    // gives row 9 its -1, and the two Check3 boxes give rows 36 and 37 their 1 and 0.
    std::map<std::pair<C, int>, int> checks{{{C::Check1, 0}, 1}, {{C::Check2, 0}, 0}, {{C::Check3, 0}, 1},
                                            {{C::Check3, 1}, 0}};
    std::map<std::pair<C, int>, std::int32_t> colours;
    // Mutable because the getters that log into it are const in the interface.
    mutable std::vector<std::pair<C, int>> reads;
};

// A 20 x 10 picture whose work region is a part of it: the rows that take
// the work region and those that take 0, 0, W, H cannot be mistaken.
void prepare(HeadlessMainHost& host)
{
    QImage picture(20, 10, QImage::Format_RGB32);
    // Red depends on x alone and green on y alone, so no two pixels are equal and a shifted or
    // swapped pixel shows up in an image comparison.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            picture.setPixel(x, y, qRgb(10 * x, 20 * y, (7 * x + 11 * y) % 256));
    host.loadPicture(picture);
    // Tempmem2 keeps an untouched copy of the picture. Tests that run several rows refill TempMem
    // from it so that one effect does not build on the last.
    host.Tempmem2().setPicture(host.Pic1().Image);
    host.Frame().BeginEffect();
    auto& f = host.Frame();
    // Left, top, right and bottom, with the last column and row included: columns 2 to 11 and rows
    // 3 to 7. REG repeats these numbers and must change with them.
    f.setRegion({2, 3, 11, 7});
    // After this Pic1, Tempmem2 and TempMem all show the same picture, which the before and after
    // comparisons rely on.
    host.TempMem().setPicture(host.Tempmem2().Picture);
}

// Gives a test a ready host as a plain object, so that two independent ones in the same state can
// live side by side. The directory is declared first because the host's initialiser uses its path,
// and it is removed after the host is destroyed.
struct PreparedHost {
    QTemporaryDir dir;
    HeadlessMainHost host{std::filesystem::path(dir.path().toStdString())};
    PreparedHost() { prepare(host); }
};

// googletest builds a new fixture for each test, so pictures, regions and boxes changed by one
// test do not reach the next. The member order matters here as in PreparedHost.
class RowsTest : public ::testing::Test {
protected:
    void SetUp() override { prepare(host); }

    QTemporaryDir dir;
    HeadlessMainHost host{std::filesystem::path(dir.path().toStdString())};
};

// These return double because the recorder keeps arguments as doubles. Integers of this size are
// held exactly, so comparing with == is sound.
double s(C a, int i) { return sliderOf(a, i); }
double k(C a, int i) { return colourOf(a, i); }

// One row's expected call. copyBack is true where the result ends up in TempMem and must still be
// copied, and false where the procedure draws onto Pic1 itself.
struct Expected {
    int number;
    P proc;
    std::vector<double> args; // a region as its four numbers
    bool copyBack;
    bool tempMemBox = false;  // the procedure is handed TempMem
};

// Work region and whole picture as the fixture sets them.
#define REG 2, 3, 11, 7
// Width and height, not the last pixel: the picture's corner is 19, 9. These are macros so that
// they expand to four separate entries inside a braced list.
#define WHOLE 0, 0, 20, 10

// Frame 51's slider and background colour.
const double v = s(C::HScroll8, 10);
const double c = k(C::Label9, 19);

// Holds one entry for each number that has a preview row; the test treats an absent number as
// having none. Initialisation within a file runs from top to bottom, so v and c must stay above
// the table. Row 6 passes 11 minus its slider and row 7 passes 15 times its slider. The invented
// values lie outside the real ranges, which does no harm because the recorder runs no effect.
const std::vector<Expected> kExpected = {
    {0, P::AdjustColor, {REG, s(C::HScroll1, 0), s(C::HScroll1, 1), s(C::HScroll1, 2)}, true},
    {4, P::DiffusePicture, {REG, s(C::HScroll4, 0)}, true},
    {5, P::ErodePicture, {REG, s(C::HScroll4, 1)}, true},
    {6, P::BlowPicture, {REG, 11 - s(C::HScroll4, 2)}, true},
    {7, P::FogPicture, {REG, 15 * s(C::HScroll4, 3)}, true},
    {8, P::Blinds1, {REG, s(C::HScroll4, 4), 0}, true},   // Check2 cleared
    {9, P::Blinds2, {REG, s(C::HScroll4, 5), -1}, true},  // Check1 ticked
    {10, P::Blinds3, {REG, s(C::HScroll4, 6)}, true},
    {11, P::Blinds4, {REG, s(C::HScroll4, 7)}, true},
    {12, P::HorzLines, {REG, s(C::HScroll4, 8), s(C::HScroll5, 0), k(C::Label9, 0)}, true},
    {13, P::VertLines, {REG, s(C::HScroll4, 9), s(C::HScroll5, 1), k(C::Label9, 1)}, true},
    {14, P::AddSquares, {REG, s(C::HScroll4, 10), s(C::HScroll5, 2), k(C::Label9, 2)}, false},
    {15, P::AddBoxes, {WHOLE, s(C::HScroll4, 11), s(C::HScroll5, 3), k(C::Label9, 3)}, false},
    {16, P::AddCircles, {WHOLE, s(C::HScroll4, 12), s(C::HScroll5, 4), k(C::Label9, 4)}, false},
    {17, P::AddDiaRLines, {WHOLE, s(C::HScroll4, 13), s(C::HScroll5, 5), k(C::Label9, 5)}, false},
    {18, P::AddDiaLLines, {WHOLE, s(C::HScroll4, 14), s(C::HScroll5, 6), k(C::Label9, 6)}, false},
    {19, P::AddCrossLines, {WHOLE, s(C::HScroll4, 15), s(C::HScroll5, 7), k(C::Label9, 7)}, false},
    {20, P::SinusLinX, {WHOLE, s(C::HScroll5, 8), s(C::HScroll6, 0), s(C::HScroll4, 16), k(C::Label9, 8),
                        s(C::HScroll7, 0), 0}, false},
    {21, P::SinusLinY, {WHOLE, s(C::HScroll5, 9), s(C::HScroll6, 1), s(C::HScroll4, 17), k(C::Label9, 9),
                        s(C::HScroll7, 1), 0}, false},
    {22, P::SinusLinX, {WHOLE, s(C::HScroll5, 10), s(C::HScroll6, 2), s(C::HScroll4, 18), k(C::Label9, 10),
                        s(C::HScroll7, 2), 1}, false},
    {23, P::SinusLinY, {WHOLE, s(C::HScroll5, 11), s(C::HScroll6, 3), s(C::HScroll4, 19), k(C::Label9, 11),
                        s(C::HScroll7, 3), 1}, false},
    {24, P::SinusLinX, {WHOLE, s(C::HScroll5, 12), s(C::HScroll6, 4), s(C::HScroll4, 20), k(C::Label9, 12),
                        s(C::HScroll7, 4), 2}, false},
    {25, P::SinusLinY, {WHOLE, s(C::HScroll5, 13), s(C::HScroll6, 5), s(C::HScroll4, 21), k(C::Label9, 13),
                        s(C::HScroll7, 5), 2}, false},
    {26, P::SBorder, {s(C::HScroll8, 0), s(C::HScroll9, 0), k(C::Label9, 14), 0}, false},
    {27, P::SBorder, {s(C::HScroll8, 1), s(C::HScroll9, 1), k(C::Label9, 15), -1}, false},
    {28, P::GBorder1, {s(C::HScroll8, 2), s(C::HScroll9, 2), k(C::Ficolor, 0), k(C::SColor, 0), 0}, false},
    {29, P::GBorder1, {s(C::HScroll8, 3), s(C::HScroll9, 3), k(C::Ficolor, 1), k(C::SColor, 1), -1}, false},
    {30, P::GBorder2, {s(C::HScroll8, 4), s(C::HScroll9, 4), k(C::Ficolor, 2), k(C::SColor, 2), 0}, false},
    {31, P::GBorder2, {s(C::HScroll8, 5), s(C::HScroll9, 5), k(C::Ficolor, 3), k(C::SColor, 3), -1}, false},
    {32, P::CBorder, {s(C::HScroll8, 6), s(C::HScroll9, 6), k(C::Label9, 16)}, false},
    {33, P::GCBorder1, {s(C::HScroll8, 7), s(C::HScroll9, 7), k(C::Ficolor, 4), k(C::SColor, 4)}, false},
    {34, P::GCBorder2, {s(C::HScroll8, 8), s(C::HScroll9, 8), k(C::Ficolor, 5), k(C::SColor, 5)}, false},
    {35, P::BlendSolidColor, {s(C::HScroll9, 9), k(C::Label9, 17)}, false},
    {36, P::MixGradient1, {s(C::HScroll9, 10), k(C::Ficolor, 6), k(C::SColor, 6), 1}, false},
    {37, P::MixGradient2, {s(C::HScroll9, 11), k(C::Ficolor, 7), k(C::SColor, 7), 0}, false},
    {38, P::MixBoxGradient1, {s(C::HScroll9, 12), k(C::Ficolor, 8), k(C::SColor, 8)}, false},
    {39, P::MixBoxGradient2, {s(C::HScroll9, 13), k(C::Ficolor, 9), k(C::SColor, 9)}, false},
    {40, P::GCircle1, {s(C::HScroll9, 14), k(C::Ficolor, 10), k(C::SColor, 10)}, false},
    {41, P::GCircle2, {s(C::HScroll9, 15), k(C::Ficolor, 11), k(C::SColor, 11)}, false},
    {42, P::MozaicPicture, {REG, s(C::HScroll10, 0)}, true},
    {43, P::Mozaic2, {REG, s(C::HScroll10, 1)}, false},
    {44, P::EffectX, {s(C::HScroll11, 0), s(C::HScroll12, 0), 0}, false},
    {45, P::EffectX, {s(C::HScroll11, 1), s(C::HScroll12, 1), 1}, false},
    {46, P::EffectY, {s(C::HScroll11, 2), s(C::HScroll12, 2), 0}, false},
    {47, P::EffectY, {s(C::HScroll11, 3), s(C::HScroll12, 3), 1}, false},
    {49, P::TilePicture, {s(C::HScroll14, 6), s(C::HScroll14, 7)}, false},
    {50, P::Image3DFade, {s(C::HScroll8, 9), k(C::Label9, 18), s(C::HScroll9, 16)}, true, true},
    {51, P::EmbossPicture, {REG, v}, true},
    {53, P::GrayScalePicture, {REG, v}, true},
    {54, P::PhotoNegative, {REG, v}, true},
    {55, P::AquaPhoto, {v}, true, true},
    {56, P::AquaLines, {v}, true, true},
    {57, P::BurnPicture, {REG, v}, true},
    {58, P::EngravePicture, {REG, v}, true},
    {59, P::FreezePicture, {REG, v}, true},
    {60, P::BlockMosaic, {v}, true},
    {61, P::NeonPicture, {REG, v}, true},
    {62, P::SolarizePicture, {REG, v}, true},
    {63, P::AquarelPicture, {REG, v}, true},
    {64, P::BrownPicture, {REG, v}, true},
    {65, P::DarkMoon, {REG, v}, true},
    {66, P::FlamePicture, {REG, v}, true},
    {67, P::LiquidPicture, {REG, v}, true},
    {68, P::H2OPicture, {v}, true},
    {70, P::WetPaper, {REG, v}, true},
    {71, P::YellowPicture, {REG, v}, true},
    {73, P::ContrastTone, {REG, v}, true},
    {75, P::LightenPicture, {v}, true, true},
    {77, P::CircularEdge, {REG, v}, true},
    {78, P::RectangularEdge, {REG, v}, true},
    {79, P::ContourPicture, {REG, v, c}, true},
    {80, P::EmbossEdge, {REG, c}, true},
    {81, P::EmbossEdgeMore, {REG, c}, true},
    {82, P::EngraveEdge, {REG, c}, true},
    {83, P::EngraveEdgeMore, {REG, c}, true},
    {84, P::FlashPicture, {REG, v}, true},
    {85, P::FlagPicture, {REG, v}, true},
    {86, P::HorzSlice, {REG, v}, true},
    {87, P::VertSlice, {REG, v}, true},
    {89, P::StratifyPicture, {v}, true, true},
    {90, P::RetroPaper, {REG, v}, true},
    {91, P::SketchPaper, {REG, v, c}, true},
    {93, P::BlurPicture, {REG, v}, true},
};

TEST_F(RowsTest, EveryNumberCallsItsProcedureWithItsControlsInOrder)
{
    std::map<int, const Expected*> byNumber;
    for (const Expected& e : kExpected)
        byNumber[e.number] = &e;
    // The span runs past both ends of the table, so negative numbers and those above 93 are also
    // shown to do nothing.
    for (int number = -3; number <= 100; ++number) {
        SCOPED_TRACE(number);
        // New controls and a new recorder for each number keep the logs empty at the start; the
        // checks on call count and reads depend on that.
        Controls controls;
        RecordingProcedures procs;
        const kaleidra::PreviewRowResult result = kaleidra::RunPreviewRow(host, number, controls, procs);
        const auto it = byNumber.find(number);
        if (it == byNumber.end()) {
            // No row (early rows and numbers no menu opens): nothing runs,
            // the common end copies TempMem back.
            EXPECT_FALSE(result.ran);
            EXPECT_TRUE(result.copyBack);
            EXPECT_TRUE(procs.calls.empty());
            EXPECT_TRUE(controls.reads.empty());
            continue;
        }
        const Expected& e = *it->second;
        EXPECT_TRUE(result.ran);
        EXPECT_TRUE(result.ok);
        EXPECT_EQ(result.copyBack, e.copyBack);
        // Must be an assertion, as the lines below index the first call.
        ASSERT_EQ(procs.calls.size(), 1u);
        EXPECT_EQ(kaleidra::procName(procs.calls[0].proc), kaleidra::procName(e.proc));
        // Compares the whole list, so a missing, extra or swapped argument fails as well as a
        // wrong value.
        EXPECT_EQ(procs.calls[0].args, e.args);
        // A null box means that the row named none. Rows 60 and 68 are such cases although they
        // work on TempMem; there the library procedures choose the box.
        EXPECT_EQ(procs.calls[0].box, e.tempMemBox ? &host.TempMem() : nullptr);
    }
}

TEST_F(RowsTest, EarlyRowsAndDummyStartsAreTheWindows)
{
    // These numbers belong to menu effects but have no entry in the preview table, so
    // RunPreviewRow reports that nothing ran.
    for (int n : {48, 72, 88, 92}) {
        EXPECT_TRUE(kaleidra::isEarlyRow(n));
        EXPECT_EQ(kaleidra::findPreviewRow(n), nullptr);
    }
    // Mostly direct neighbours of the early numbers, to catch a range test used in place of the
    // exact set.
    for (int n : {0, 47, 49, 71, 73, 87, 89, 91, 93})
        EXPECT_FALSE(kaleidra::isEarlyRow(n));
    // The effects from 12 to 34, and 48, start from Dummy; both edges of the span are tested from
    // each side.
    EXPECT_FALSE(kaleidra::startsFromDummy(11));
    EXPECT_TRUE(kaleidra::startsFromDummy(12));
    EXPECT_TRUE(kaleidra::startsFromDummy(34));
    EXPECT_FALSE(kaleidra::startsFromDummy(35));
    EXPECT_TRUE(kaleidra::startsFromDummy(48));
    EXPECT_FALSE(kaleidra::startsFromDummy(8)); // the blinds copy into Dummy, yet start from the kept picture
}

TEST_F(RowsTest, ControlsAreReadInTheRowsOrder)
{
    // C++ leaves the evaluation order of a call's arguments open, so reads placed straight in an
    // argument list could come in any order. The log pins the sequence. Constants such as the last
    // argument of row 20 cause no read.
    struct Case {
        int number;
        std::vector<std::pair<C, int>> reads;
    };
    const std::vector<Case> cases = {
        {20, {{C::HScroll5, 8}, {C::HScroll6, 0}, {C::HScroll4, 16}, {C::Label9, 8}, {C::HScroll7, 0}}},
        {28, {{C::HScroll8, 2}, {C::HScroll9, 2}, {C::Ficolor, 0}, {C::SColor, 0}}},
        {50, {{C::HScroll8, 9}, {C::Label9, 18}, {C::HScroll9, 16}}},
        {79, {{C::HScroll8, 10}, {C::Label9, 19}}},
        {80, {{C::Label9, 19}}}, // the (disabled) slider is not read
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.number);
        Controls controls;
        RecordingProcedures procs;
        kaleidra::RunPreviewRow(host, cs.number, controls, procs);
        EXPECT_EQ(controls.reads, cs.reads);
    }
}

// The conversions with the values the sliders really take.
TEST_F(RowsTest, ConvertedValuesAtTheSlidersEnds)
{
    struct Case {
        int number;
        C array;
        int index;
        int value;
        // Rows that pass a region have it at 0 to 3, so their first control value is at 4. Rows 75
        // and 89 pass no region, which puts the value at 0.
        std::size_t arg; // position of the converted value among the arguments
        double expected;
    };
    // Row 6 turns its slider round: 10 gives 11 - 10 = 1, and 1 gives 10. Row 7 scales by 15, so
    // 25 gives 375. The remaining rows must hand negative values on unchanged, with no clamping to
    // 0.
    const std::vector<Case> cases = {
        {6, C::HScroll4, 2, 10, 4, 1},  {6, C::HScroll4, 2, 1, 4, 10},   {6, C::HScroll4, 2, 5, 4, 6},
        {7, C::HScroll4, 3, 1, 4, 15},  {7, C::HScroll4, 3, 25, 4, 375}, {7, C::HScroll4, 3, 5, 4, 75},
        {73, C::HScroll8, 10, -600, 4, -600}, {73, C::HScroll8, 10, -1, 4, -1},
        {75, C::HScroll8, 10, -200, 0, -200}, {89, C::HScroll8, 10, -100, 0, -100},
        {89, C::HScroll8, 10, -7, 0, -7},     {79, C::HScroll8, 10, 84, 4, 84},
        {0, C::HScroll1, 1, -100, 5, -100},   {12, C::HScroll5, 0, 1, 5, 1},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(::testing::Message() << "row " << cs.number << " value " << cs.value);
        Controls controls;
        controls.sliders[{cs.array, cs.index}] = cs.value;
        RecordingProcedures procs;
        kaleidra::RunPreviewRow(host, cs.number, controls, procs);
        ASSERT_EQ(procs.calls.size(), 1u);
        // Guards the index on the next line: a row that passes too few arguments fails here
        // instead of reading past the end.
        ASSERT_LT(cs.arg, procs.calls[0].args.size());
        EXPECT_EQ(procs.calls[0].args[cs.arg], cs.expected);
    }
}

TEST_F(RowsTest, CheckBoxesGiveFlagsOrTheirValue)
{
    struct Case {
        int number;
        C box;
        int index;
        int value;
        double expected;
    };
    // Rows 8 and 9 turn a tick into -1, while rows 36 and 37 pass the box's own value, 1. Mixing
    // up the two conventions would change the argument's sign.
    const std::vector<Case> cases = {
        {8, C::Check2, 0, 1, -1}, {8, C::Check2, 0, 0, 0}, {9, C::Check1, 0, 1, -1}, {9, C::Check1, 0, 0, 0},
        {36, C::Check3, 0, 1, 1}, {36, C::Check3, 0, 0, 0}, {37, C::Check3, 1, 1, 1}, {37, C::Check3, 1, 0, 0},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(::testing::Message() << "row " << cs.number << " check " << cs.value);
        Controls controls;
        // The other boxes opposite, so a row reading the wrong one shows.
        for (auto& [key, value] : controls.checks)
            value = 1 - cs.value;
        // Has to follow the loop, which sets this box to the opposite value along with the others.
        controls.checks[{cs.box, cs.index}] = cs.value;
        RecordingProcedures procs;
        kaleidra::RunPreviewRow(host, cs.number, controls, procs);
        ASSERT_EQ(procs.calls.size(), 1u);
        // In all four rows the flag is the last argument.
        EXPECT_EQ(procs.calls[0].args.back(), cs.expected);
    }
}

TEST_F(RowsTest, EdgeRowsPassTheBackgroundColourByValue)
{
    for (int number : {79, 80, 81, 82, 83, 91}) {
        // Black must arrive as plain 0 and not be taken for a missing colour. 0x123456 has three
        // different bytes, so exchanged channels would show.
        for (std::int32_t colour : {0x000000, 0x010101, 0xFFFFFF, 0x123456}) {
            SCOPED_TRACE(::testing::Message() << "row " << number << " colour " << colour);
            Controls controls;
            controls.colours[{C::Label9, 19}] = colour;
            // Rows 79 and 91 read this slider; rows 80 to 83 take the colour alone.
            controls.sliders[{C::HScroll8, 10}] = 2;
            RecordingProcedures procs;
            kaleidra::RunPreviewRow(host, number, controls, procs);
            ASSERT_EQ(procs.calls.size(), 1u);
            EXPECT_EQ(procs.calls[0].args.back(), colour);
        }
    }
}

TEST_F(RowsTest, WholePictureFollowsPic1AndRegionFollowsTheFrame)
{
    QImage other(7, 5, QImage::Format_RGB32);
    other.fill(Qt::gray);
    // Pic1 alone is replaced. TempMem and Tempmem2 stay 20 x 10, so getting 7 x 5 from row 16
    // proves that the size comes from Pic1.
    host.Pic1().setPicture(other);
    auto& f = host.Frame();
    // Chosen to differ from the whole picture in its left, right and bottom values, so row 14
    // cannot pass by using the picture's size.
    f.setRegion({1, 0, 4, 2});
    Controls controls;
    RecordingProcedures whole, region;
    kaleidra::RunPreviewRow(host, 16, controls, whole);
    kaleidra::RunPreviewRow(host, 14, controls, region);
    ASSERT_EQ(whole.calls.size(), 1u);
    ASSERT_EQ(region.calls.size(), 1u);
    EXPECT_EQ(std::vector<double>(whole.calls[0].args.begin(), whole.calls[0].args.begin() + 4),
              (std::vector<double>{0, 0, 7, 5}));
    EXPECT_EQ(std::vector<double>(region.calls[0].args.begin(), region.calls[0].args.begin() + 4),
              (std::vector<double>{1, 0, 4, 2}));
}

TEST_F(RowsTest, AFailingProcedureIsReported)
{
    Controls controls;
    RecordingProcedures procs;
    // The recorder still logs the call but reports failure.
    procs.fail = true;
    const auto result = kaleidra::RunPreviewRow(host, 57, controls, procs);
    // ran stays true on failure. That lets a caller tell a procedure that gave up from a number
    // with no row, where ran is false.
    EXPECT_TRUE(result.ran);
    EXPECT_FALSE(result.ok);
    ASSERT_EQ(procs.calls.size(), 1u);
}

// With the real procedures: a row whose flag is set leaves Pic1 alone and
// changes TempMem; a row that draws onto Pic1 clears the flag.
TEST_F(RowsTest, RealProceduresChangeTheBoxTheFlagNames)
{
    // QImage shares its data until one copy is written to, so these snapshots keep the old pixels
    // while the boxes are drawn on.
    const QImage before = host.Pic1().Image;
    const QImage tempBefore = host.TempMem().Image;
    ASSERT_EQ(before, tempBefore);
    auto procs = kaleidra::makeLibraryProcedures(host);

    Controls controls;
    controls.sliders[{C::HScroll8, 10}] = 128;
    auto result = kaleidra::RunPreviewRow(host, 54, controls, *procs); // photo negative
    EXPECT_TRUE(result.ran);
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(result.copyBack);
    EXPECT_EQ(host.Pic1().Image, before);
    EXPECT_NE(host.TempMem().Image, tempBefore);
    // Only the work region (2..11, 3..7) changed.
    EXPECT_EQ(host.TempMem().Image.pixel(0, 0), tempBefore.pixel(0, 0));
    // Together with the corner at 0, 0 this brackets the region from both sides, and 5, 5 lies
    // inside it.
    EXPECT_EQ(host.TempMem().Image.pixel(19, 9), tempBefore.pixel(19, 9));
    EXPECT_NE(host.TempMem().Image.pixel(5, 5), tempBefore.pixel(5, 5));

    // The window's own procedure on TempMem: stratify by 100.
    host.TempMem().setPicture(host.Tempmem2().Picture);
    controls.sliders[{C::HScroll8, 10}] = 100;
    // The same procedure on a separate box and host gives the expected picture. This checks that
    // row 89 passes the right amount and box; the pixel arithmetic has its own tests.
    picture::PictureBox expected;
    expected.setPicture(host.Tempmem2().Picture);
    picture::HeadlessHost quiet;
    kaleidra::StratifyPicture(quiet, expected, 100);
    result = kaleidra::RunPreviewRow(host, 89, controls, *procs);
    EXPECT_TRUE(result.copyBack);
    EXPECT_EQ(host.TempMem().Image, expected.Image);
    EXPECT_EQ(host.Pic1().Image, before);

    // Solid colour: blended straight onto Pic1.
    host.TempMem().setPicture(host.Tempmem2().Picture);
    // 10 is the top of this slider and is labelled 1.0. At that strength the colour replaces the
    // picture completely, so the pixel checked below is pure red.
    controls.sliders[{C::HScroll9, 9}] = 10;
    // Colours are packed with red in the low byte, the reverse of QRgb.
    controls.colours[{C::Label9, 17}] = 0x0000FF; // red
    result = kaleidra::RunPreviewRow(host, 35, controls, *procs);
    EXPECT_TRUE(result.ran);
    EXPECT_FALSE(result.copyBack);
    EXPECT_EQ(host.Pic1().Image.pixel(3, 4), qRgb(255, 0, 0));
}

// A library effect that gives up says so through the row's result.
TEST_F(RowsTest, RealProcedureFailureReachesTheResult)
{
    auto procs = kaleidra::makeLibraryProcedures(host);
    Controls controls;
    controls.sliders[{C::HScroll8, 10}] = 0; // burn divides by level / 32
    auto result = kaleidra::RunPreviewRow(host, 57, controls, *procs);
    EXPECT_TRUE(result.ran);
    EXPECT_FALSE(result.ok);
    // Runs again with the same procedures object to show that a failure is not remembered. A level
    // of 64 gives a divisor of 2.
    controls.sliders[{C::HScroll8, 10}] = 64;
    result = kaleidra::RunPreviewRow(host, 57, controls, *procs);
    EXPECT_TRUE(result.ok);
}

// The real procedures hand each kind of argument over as the effect takes
// it: a region as its four numbers, colours unsigned, the -1/0 flags as
// bools, the effect's own failure report, and TempMem to the window's own
// procedures that take no box. Each row is checked against the effect called
// directly on a second main window in the same state.
TEST(RealProcedures, ForwardEachArgumentAsTheEffectTakesIt)
{
    using Cell = std::pair<C, int>;
    struct Case {
        int number;
        std::map<Cell, int> sliders;
        std::map<Cell, int> checks;
        std::map<Cell, std::int32_t> colours;
        // Runs the effect without the row and returns the success expected from it. Effects that
        // report nothing are wrapped to return true, as the row does for them.
        std::function<bool(HeadlessMainHost&)> direct;
    };
    // The direct calls spell out the region that prepare sets. Where a row takes two colours they
    // differ, so swapping them changes the picture. The last case uses level 0 to compare a
    // failing effect on both sides.
    const Case cases[] = {
        {8, {{{C::HScroll4, 4}, 3}}, {{{C::Check2, 0}, 1}}, {},
         [](HeadlessMainHost& h) {
             // The ticked box reaches the row as 1, is passed on as -1 and must arrive as true.
             effects::Blinds1(h.Frame(), 2, 3, 11, 7, 3, true);
             return true;
         }},
        {9, {{{C::HScroll4, 5}, 3}}, {{{C::Check1, 0}, 0}}, {},
         [](HeadlessMainHost& h) {
             effects::Blinds2(h.Frame(), 2, 3, 11, 7, 3, false);
             return true;
         }},
        {12, {{{C::HScroll4, 8}, 2}, {{C::HScroll5, 0}, 5}}, {}, {{{C::Label9, 0}, 0x0000FF}},
         [](HeadlessMainHost& h) {
             // The width goes over as the raw slider number, 5.0, although its label reads 0.5.
             // Any scaling by ten is left to the effect.
             effects::HorzLines(h.Frame(), 2, 3, 11, 7, 2, 5.0f, 0x0000FFu);
             return true;
         }},
        {28, {{{C::HScroll8, 2}, 3}, {{C::HScroll9, 2}, 50}}, {},
         {{{C::Ficolor, 0}, 0x00FF00}, {{C::SColor, 0}, 0xFF0000}},
         [](HeadlessMainHost& h) {
             effects::GBorder1(h.Frame(), 3, 50.0f, 0x00FF00u, 0xFF0000u, false);
             return true;
         }},
        {29, {{{C::HScroll8, 3}, 3}, {{C::HScroll9, 3}, 50}}, {},
         {{{C::Ficolor, 1}, 0x00FF00}, {{C::SColor, 1}, 0xFF0000}},
         [](HeadlessMainHost& h) {
             effects::GBorder1(h.Frame(), 3, 50.0f, 0x00FF00u, 0xFF0000u, true);
             return true;
         }},
        {50, {{{C::HScroll8, 9}, 3}, {{C::HScroll9, 16}, 30}}, {}, {{{C::Label9, 18}, 0x00FFFF}},
         [](HeadlessMainHost& h) {
             // The colour stands between the two numbers, the same order in which row 50 reads its
             // controls.
             effects::Image3DFade(h.Frame(), h.TempMem(), 3, 0x00FFFFu, 30.0f);
             return true;
         }},
        {60, {{{C::HScroll8, 10}, 2}}, {}, {},
         [](HeadlessMainHost& h) {
             // Row 60 names no box, so this shows that TempMem is the one filled in for it.
             kaleidra::BlockMosaic(h, h.TempMem(), 2);
             return true;
         }},
        {79, {{{C::HScroll8, 10}, 40}}, {}, {{{C::Label9, 19}, 0x808080}},
         [](HeadlessMainHost& h) { return effects::ContourPicture(h.Frame(), 2, 3, 11, 7, 40, 0x808080u); }},
        {57, {{{C::HScroll8, 10}, 0}}, {}, {},
         [](HeadlessMainHost& h) { return effects::BurnPicture(h.Frame(), 2, 3, 11, 7, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // Both hosts start from the same prepared state, one for the row and one for the direct
        // call, so any difference afterwards comes from the forwarding.
        PreparedHost row, twin;
        const QImage before = row.host.Pic1().Image;
        Controls controls;
        controls.sliders = c.sliders;
        // Copied cell by cell, because assigning the whole map would lose the default check box
        // states.
        for (const auto& [cell, value] : c.checks)
            controls.checks[cell] = value;
        controls.colours = c.colours;
        auto procs = kaleidra::makeLibraryProcedures(row.host);
        const auto result = kaleidra::RunPreviewRow(row.host, c.number, controls, *procs);
        ASSERT_TRUE(result.ran);
        // This line also runs the direct effect on the twin, so it has to come before the picture
        // comparisons.
        EXPECT_EQ(result.ok, c.direct(twin.host));
        // Both boxes are compared, so an effect that draws on the wrong one is caught even if its
        // pixels are right.
        EXPECT_EQ(row.host.Pic1().Image, twin.host.Pic1().Image);
        EXPECT_EQ(row.host.TempMem().Image, twin.host.TempMem().Image);
        // A failing effect may rightly leave both pictures alone, so a visible change is demanded
        // only after success.
        if (result.ok) {
            EXPECT_TRUE(row.host.Pic1().Image != before || row.host.TempMem().Image != before)
                << "the row left both pictures as they were: nothing was compared";
        }
    }
}

} // namespace
