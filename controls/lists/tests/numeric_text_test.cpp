/*
 * Checks that a text gives a number only when all of it, apart from blanks around it, is one.
 */
#include "controls/lists/NumericText.h"

#include <gtest/gtest.h>

using controls::numberFromEntireText;

TEST(NumericText, ReadsWholeNumbersOnly)
{
    struct Case { const char* text; std::optional<double> value; };
    // &H marks hexadecimal and &O octal. Eight F digits fill a signed 32-bit number, hence -1; 9
    // is no octal digit.
    const Case cases[] = {
        {"12", 12}, {" 12 ", 12}, {"-3.5", -3.5}, {"+4", 4}, {".5", 0.5}, {"1e3", 1000},
        {"&H1F", 31}, {"&hFFFFFFFF", -1}, {"&O17", 15},
        {"", std::nullopt}, {"   ", std::nullopt}, {"12abc", std::nullopt}, {"abc", std::nullopt},
        {"1.2.3", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt}, {"&H", std::nullopt},
        {"&O9", std::nullopt}, {"--1", std::nullopt}, {"e5", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numberFromEntireText(c.text), c.value) << '"' << c.text << '"';
}
