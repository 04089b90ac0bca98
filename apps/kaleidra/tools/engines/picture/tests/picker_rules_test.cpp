/*
 * Steps three colour channels lighter or darker and compares both the new values and whether the
 * step acted at all, then checks plain colour codes and a few table entries. The two results are
 * kept apart because a step can act while one of its ticked channels stays where it was.
 */
#include "apps/kaleidra/tools/engines/picture/picker_rules.h"

#include <gtest/gtest.h>

namespace kaleidra {
namespace {

TEST(PickerRules, LighterAndDarker)
{
    using A = std::array<int, 3>;
    using T = std::array<bool, 3>;
    struct Case { const char* name; A values; T ticked; bool lighter; int step; bool acts; A after; };
    // Lighter by 10 from 250 acts although red cannot take 260: red stays and the others reach
    // 110. From 255 the sum is 265 and the whole step is refused. Darker is stricter: 5 - 10 is
    // below zero, so the two channels at 100 stay as well.
    const Case kCases[] = {
        {"lighter past 255 on one bar", {250, 100, 100}, {true, true, true}, true, 10, true, {250, 110, 110}},
        {"lighter from 255", {255, 100, 100}, {true, true, true}, true, 10, false, {255, 100, 100}},
        // 256 is below 265, so the step acts; red cannot take 256 and stays.
        {"lighter by one (right button)", {255, 100, 100}, {true, true, true}, true, 1, true, {255, 101, 101}},
        {"lighter by one below the top", {254, 100, 100}, {true, true, true}, true, 1, true, {255, 101, 101}},
        {"darker on pure red, red alone ticked", {255, 0, 0}, {true, false, false}, false, 10, false, {255, 0, 0}},
        {"darker below zero on one bar", {5, 100, 100}, {true, true, true}, false, 10, false, {5, 100, 100}},
        {"darker by ten", {120, 100, 12}, {true, false, true}, false, 10, true, {110, 100, 2}},
        {"unticked channel stays", {100, 100, 100}, {false, true, false}, true, 10, true, {100, 110, 100}},
    };
    for (const auto& c : kCases) {
        const ChannelStep s = stepChannels(c.values, c.ticked, c.lighter, c.step);
        EXPECT_EQ(s.acts, c.acts) << c.name;
        EXPECT_EQ(s.values, c.after) << c.name;
    }
}

TEST(PickerRules, PlainColoursStayAndOutOfTableCodesGiveBlack)
{
    // A code within 24 bits comes back unchanged; the two below have the top bit set and give
    // black.
    EXPECT_EQ(plainColour(0x0080FF), 0x0080FFu);
    EXPECT_EQ(plainColour(0x80000019), 0u);
    EXPECT_EQ(plainColour(0xFFFFFFFF), 0u);
    EXPECT_EQ(kBasicColours[17], 0x0000FFu);
    EXPECT_STREQ(kSystemColourTips[3], "Inactive Titl Bar");
}

} // namespace
} // namespace kaleidra
