// The action options tables: every effect number's frame, title, range and
// opening value; the sliders' frames, ranges and opening values; the value
// label formats; the fade caption table.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "apps/kaleidra/tools/engines/action/action_frames.h"

namespace kaleidra {
namespace {

// Numbers up to 51 name a frame of their own, and the larger numbers share frame 51 because those
// effects need the same one slider. A number need not have a menu row: 52 and 400 still give 51.
// Negative input collapses to -1, so -300 and -1 come out alike.
TEST(ActionFrames, FrameOfANumber)
{
    struct Case { int number, frame; };
    constexpr Case kCases[] = {{0, 0}, {2, 2}, {48, 48}, {50, 50}, {51, 51}, {52, 51}, {93, 51}, {400, 51}, {-1, -1}, {-300, -1}};
    for (const auto& c : kCases) {
        EXPECT_EQ(frameForNumber(c.number), c.frame) << c.number;
    }
}

// The expected values follow minimum + 0.6 x (maximum - minimum), floored. For 255/1 that is 1 +
// 152.4 = 153.4, so 153; for 200/-200 it is -200 + 240 = 40. An empty range of 0/0 opens at 0.
TEST(ActionFrames, OpeningValueIsTheFlooredFormula)
{
    struct Case { int maximum, minimum, value; };
    constexpr Case kCases[] = {{255, 1, 153}, {200, -200, 40}, {28, 3, 18}, {10, 1, 6},
                               {600, -600, 120}, {100, -100, 20}, {8, 1, 5}, {100, 60, 84}, {0, 0, 0}};
    for (const auto& c : kCases) {
        EXPECT_EQ(openingValue(c.maximum, c.minimum), c.value) << c.maximum << "/" << c.minimum;
    }
}

// Each menu row's opening slider value as the menus are listed, by number and title.
TEST(ActionFrames, EveryMenuRowOpensAtItsValue)
{
    // Number and title are needed together as the key: 48 and 72 stand for several rows with
    // different ranges, and 77 and 78 share one title.
    struct Case { int number; const char* title; int value; };
    constexpr Case kCases[] = {
        {48, "Fade Right Down", 30}, {48, "Spotlight Circle", 120}, {51, "Emboss", 153}, {53, "Gray Scale", 120},
        {54, "Photo Negative", 153}, {55, "Aqua Negative", 60}, {56, "Aqua Lines", 64}, {57, "Burn", 72},
        {58, "Engrave", 153}, {59, "Freeze", 60}, {60, "Mosaic", 12}, {61, "Neon Picture", 60},
        {62, "Solarize", 153}, {63, "Aquarel Picture", 60}, {64, "Brown Picture", 153}, {65, "Dark Moon", 77},
        {66, "Flame Picture", 60}, {67, "Liquid Picture", 153}, {68, "H2O Picture", 60}, {70, "Wet Paper", 153},
        {71, "Yellow", 124}, {72, "Fade Picture", 40}, {72, "Bathroom", 5}, {72, "Pixelize", 30},
        {73, "Contrast Picture", 120}, {75, "Darken/Lighten", 40}, {77, "Edge Circular", 18}, {78, "Edge Circular", 18},
        {79, "Contour Picture", 84}, {80, "Emboss Edge", 60}, {84, "Flash Picture", 60}, {88, "Colorise", 60},
        {89, "Stratize", 20}, {90, "Retro Paper", 60}, {91, "Sketch Picture", 60}, {92, "Enhance Edge", 60},
        {93, "Blur Picture", 6},
    };
    for (const auto& c : kCases) {
        const ActionEffect* found = nullptr;
        for (const auto& e : kActionEffects)
            if (e.number == c.number && std::string(e.title) == c.title)
                found = &e;
        // The assertion ends the test when a row is missing, since the next line reads through the
        // pointer.
        ASSERT_NE(found, nullptr) << c.number << " " << c.title;
        EXPECT_EQ(openingValue(found->maximum, found->minimum), c.value) << c.title;
    }
}

TEST(ActionFrames, MenuTableCoversTheNumbersAndOnlyThem)
{
    std::set<int> numbers;
    // A set drops repeats, so its size equals the table's length only when no two rows share a
    // menu name and index. Two rows built from the same pair would leave it one short.
    std::set<std::string> commands;
    for (const auto& e : kActionEffects) {
        numbers.insert(e.number);
        commands.insert(std::string(e.menu) + "(" + std::to_string(e.menuIndex) + ")");
        // Rows below 51, apart from 48, carry the range 0/0, which openingValue turns into 0.
        // Their real ranges are held per slider in kSliders.
        if (e.number < 51 && e.number != 48) {
            EXPECT_TRUE(e.maximum == 0 && e.minimum == 0) << e.number;
        }
    }
    // Each menu command appears once.
    EXPECT_EQ(commands.size(), std::size(kActionEffects));
    // These numbers have no menu row. The loop below requires 4 to 51 without a gap, so removing
    // an effect in that span fails here.
    for (int never : {1, 2, 3, 52, 69, 74, 76}) {
        EXPECT_FALSE(numbers.count(never)) << never;
    }
    for (int n = 4; n <= 51; ++n) {
        EXPECT_TRUE(numbers.count(n)) << n;
    }
    EXPECT_TRUE(numbers.count(0));
    EXPECT_TRUE(numbers.count(93));
}

TEST(ActionFrames, WhatTheMenusDoBeforeOpening)
{
    for (const auto& e : kActionEffects) {
        // This set is wider than the one startsFromDummy accepts: 8 to 11 copy into Dummy but do
        // not start from it. Keep the two rules apart when changing either.
        const bool dummy = (e.number >= 8 && e.number <= 34) || e.number == 48 || e.number == 91;
        EXPECT_EQ(e.copiesToDummy, dummy) << e.menu;
    }
    struct Case { const char* menu; int operation; };
    constexpr Case kCases[] = {{"mnuFadeAll", 9}, {"mnuBathroom", 7}, {"mnuPixelize", 13}, {"mnuColourise", 5}, {"mnuEmboss", 0}};
    for (const auto& c : kCases)
        for (const auto& e : kActionEffects)
            if (std::string(e.menu) == c.menu) {
                EXPECT_EQ(e.pictureOperation, c.operation) << c.menu;
            }
    // The lookup by number alone yields one row, here mnuMix(1), so a command's index need not be
    // 0. For 52 it yields null, although frameForNumber(52) still answers 51.
    const ActionEffect* first = findActionEffect(36);
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->menu, "mnuMix");
    EXPECT_EQ(first->menuIndex, 1);
    EXPECT_EQ(findActionEffect(52), nullptr);
}

TEST(ActionFrames, SlidersOfAFrame)
{
    // The index is the slider's place in its control array, and the frame is where it is shown.
    // The two differ: HScroll4(3) sits in frame 7.
    struct Case { Bar bar; int index, frame, min, max, small, large, opening; Reset reset; };
    constexpr Case kCases[] = {
        {Bar::HScroll1, 1, 0, -100, 100, 1, 10, 0, Reset::Opening},
        {Bar::HScroll1, 4, 3, 1, 50, 1, 10, 1, Reset::Opening},
        {Bar::HScroll4, 3, 7, 1, 25, 1, 2, 5, Reset::Opening},
        {Bar::HScroll4, 7, 11, 2, 248, 2, 10, 20, Reset::Opening},
        {Bar::HScroll4, 9, 13, 2, 248, 2, 10, 10, Reset::Opening},
        {Bar::HScroll4, 15, 19, 1, 248, 1, 10, 10, Reset::Opening},
        {Bar::HScroll4, 21, 25, 1, 248, 1, 10, 30, Reset::Opening},
        {Bar::HScroll7, 5, 25, 1, 248, 1, 10, 20, Reset::Opening},
        {Bar::HScroll6, 2, 22, 1, 25, 1, 1, 5, Reset::Opening},
        {Bar::HScroll5, 13, 25, 1, 10, 1, 1, 5, Reset::Opening},
        {Bar::HScroll8, 6, 32, 1, 400, 1, 10, 20, Reset::Opening},
        {Bar::HScroll9, 8, 34, 1, 10, 1, 1, 5, Reset::Opening},
        {Bar::HScroll9, 15, 41, 1, 10, 1, 1, 5, Reset::Opening},
        {Bar::HScroll10, 1, 43, 2, 50, 1, 1, 8, Reset::Opening},
        {Bar::HScroll12, 3, 47, 1, 250, 1, 10, 10, Reset::Opening},
        {Bar::HScroll14, 7, 49, 1, 10, 1, 1, 3, Reset::Opening},
        {Bar::HScroll8, 9, 50, 1, 400, 1, 10, 10, Reset::Kept},
        {Bar::HScroll9, 16, 50, 1, 10, 1, 1, 1, Reset::Kept},
        {Bar::HScroll8, 10, 51, 1, 255, 1, 10, 128, Reset::Opener},
        {Bar::HScroll13, 1, 48, 1, 255, 1, 10, 255, Reset::Opener},
        {Bar::HScroll2, 0, 2, 0, 0, 1, 10, 0, Reset::PictureSize},
    };
    for (const auto& c : kCases) {
        const SliderSpec* s = findSlider(c.bar, c.index);
        // barNumber counts from 0, so 1 is added to print the name as the enumerator spells it.
        ASSERT_NE(s, nullptr) << barNumber(c.bar) + 1 << "(" << c.index << ")";
        EXPECT_EQ(s->frame, c.frame);
        EXPECT_EQ(s->min, c.min);
        EXPECT_EQ(s->max, c.max);
        EXPECT_EQ(s->small, c.small);
        EXPECT_EQ(s->large, c.large);
        EXPECT_EQ(s->opening, c.opening);
        EXPECT_EQ(s->reset, c.reset);
    }
    // An array may have gaps at its start: HScroll14(7) is found above while HScroll14(0) is not.
    // HScroll4 ends at 21, so 22 must give null rather than a neighbouring entry.
    EXPECT_EQ(findSlider(Bar::HScroll14, 0), nullptr);
    EXPECT_EQ(findSlider(Bar::HScroll4, 22), nullptr);
}

TEST(ActionFrames, EachSliderLivesInOneFrameAndFitsItsArray)
{
    // Bar and index together identify a slider. A second entry for the same pair would make
    // findSlider's answer depend on table order, so a failed insert is an error.
    std::set<std::pair<int, int>> seen;
    for (const auto& s : kSliders) {
        EXPECT_TRUE(seen.insert({barNumber(s.bar), s.index}).second) << barNumber(s.bar) + 1 << "(" << s.index << ")";
        // kBarSizes is indexed by the bar number counted from 0, and the size is an exclusive
        // bound: an array of 22 sliders ends at index 21.
        EXPECT_LT(s.index, kBarSizes[static_cast<std::size_t>(barNumber(s.bar))]);
        // PictureSize sliders are left out because the table does not hold their working range;
        // HScroll2(0) is listed as 0 to 0 with opening 0.
        if (s.reset != Reset::PictureSize) {
            EXPECT_LE(s.min, s.opening);
            EXPECT_LE(s.opening, s.max);
        }
    }
    // Frames as the window shows them: the wave-line frames carry four rows,
    // frame 0 three, the shared slider frame one.
    EXPECT_EQ(frameSliders(0).size(), 3u);
    // Four matches what the preview row for 22 reads: one slider each from HScroll5, HScroll6,
    // HScroll4 and HScroll7.
    EXPECT_EQ(frameSliders(22).size(), 4u);
    EXPECT_EQ(frameSliders(51).size(), 1u);
    EXPECT_EQ(frameSliders(35).front().bar, Bar::HScroll9);
}

TEST(ActionFrames, ValueLabels)
{
    // Padding is a minimum width, so 248 in a two-digit format and 1500 in a three-digit one keep
    // all their digits. The sign stands before the zeros, as in -050%. HScroll5, HScroll9 and
    // HScroll12 show tenths: 250 reads 25.0.
    struct Case { Bar bar; int value; const char* text; };
    constexpr Case kCases[] = {
        {Bar::HScroll1, -50, "-050%"}, {Bar::HScroll1, 7, "007%"}, {Bar::HScroll1, 100, "100%"},
        {Bar::HScroll4, 5, "05"},      {Bar::HScroll4, 248, "248"},  {Bar::HScroll5, 5, "0.5"},
        {Bar::HScroll9, 10, "1.0"},    {Bar::HScroll12, 0, "00.0"},  {Bar::HScroll12, 10, "01.0"},
        {Bar::HScroll12, 250, "25.0"}, {Bar::HScroll8, 10, "010"},   {Bar::HScroll8, -200, "-200"},
        {Bar::HScroll13, 30, "030"},   {Bar::HScroll14, 3, "03"},    {Bar::HScroll2, 40, "040"},
        {Bar::HScroll3, 1500, "1500"}, {Bar::HScroll6, 5, "05"},     {Bar::HScroll7, 20, "020"},
        {Bar::HScroll10, 8, "08"},     {Bar::HScroll11, 50, "050"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(valueLabelText(c.bar, c.value), c.text) << barNumber(c.bar) + 1 << " " << c.value;
    }
}

// The light items each name the operation TriggerAG runs for them; no other
// row names one, and only the spotlights show the crosshair.
TEST(ActionFrames, LightRowsNameTheirTriggerOperation)
{
    struct Case { const char* menu; int operation; bool crosshair; };
    constexpr Case kCases[] = {
        {"mnuFadeRightDown", 33, false}, {"mnuFadeBottomLeft", 34, false}, {"mnuFadeBottomHalf", 35, false},
        {"mnuFadeRightHalf", 36, false}, {"mnuFadeCentreOut", 37, false},  {"mnuFadeCentreDown", 38, false},
        {"mnuSpotLightDown", 39, true},  {"mnuSpotLightCircle", 40, true},
    };
    // Walking the whole table checks both directions: a listed light must carry its operation, and
    // any other row must give 0. A new row with number 48 therefore also needs an entry in kCases.
    for (const auto& e : kActionEffects) {
        SCOPED_TRACE(e.menu);
        const Case* found = nullptr;
        for (const auto& c : kCases)
            if (std::string_view(c.menu) == e.menu)
                found = &c;
        EXPECT_EQ(number(e.fade), found ? found->operation : 0);
        EXPECT_EQ(showsCrosshair(e.fade), found && found->crosshair);
        EXPECT_EQ(e.number == 48, found != nullptr);
    }
}

TEST(ActionFrames, SwatchesAndGradientPairs)
{
    // Inserting catches an index used twice, and the size checks below catch a swatch that was
    // left out.
    std::set<int> label9, gradients;
    for (const auto& s : kSwatches) {
        if (s.kind == SwatchKind::Label9) {
            EXPECT_TRUE(label9.insert(s.index).second) << s.index;
        }
        if (s.kind == SwatchKind::Gradient) {
            EXPECT_TRUE(gradients.insert(s.index).second) << s.index;
        }
    }
    EXPECT_EQ(label9.size(), static_cast<std::size_t>(kLabel9Count));
    EXPECT_EQ(gradients.size(), static_cast<std::size_t>(kGradients));
    // The colour row appears for 79 to 83 and 91, the same numbers whose preview rows read
    // Label9(19).
    EXPECT_TRUE(backgroundRowShown(79) && backgroundRowShown(83) && backgroundRowShown(91));
    EXPECT_FALSE(backgroundRowShown(78) || backgroundRowShown(84) || backgroundRowShown(90));
    // Both 80 and 91 take a background colour, but 80 ignores the strength slider while 91 passes
    // it on, so just the former is locked.
    EXPECT_TRUE(strengthLocked(80));
    EXPECT_FALSE(strengthLocked(91));
}

} // namespace
} // namespace kaleidra
