/*
 * Pins the list search as a case-blind comparison of whole texts that returns the zero-based index
 * of the topmost equal entry, or -1 when none is equal.
 */
#include "games/wordlists/ListSearch.h"

#include <gtest/gtest.h>

using wordlists::FindListItemExact;

TEST(FindListItemExact, IgnoresCaseButNeedsTheWholeText)
{
    const std::vector<std::string> list = {"03A 01,01", "05a 03,07", "05A 03,07", "HOUSE"};
    EXPECT_EQ(FindListItemExact(list, "05A 03,07"), 1); // first from the top, case ignored
    EXPECT_EQ(FindListItemExact(list, "05A 03,0"), -1); // no partial match
    EXPECT_EQ(FindListItemExact(list, "house"), 3);
    EXPECT_EQ(FindListItemExact(list, "HOUSES"), -1);
    EXPECT_EQ(FindListItemExact({}, ""), -1);
    EXPECT_EQ(FindListItemExact({"", "x"}, ""), 0);
}
