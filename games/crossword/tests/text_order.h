// Whether typed list entries sort into the order a sort of their shown
// texts gives: the lists keep typed entries, and their order decides which
// slot a layout splits and the fill starts from.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace crossword::testorder {

template <typename T, typename Text>
void expectOrderOfTexts(std::vector<T> items, Text text)
{
    std::vector<std::string> texts;
    for (const T& x : items)
        texts.push_back(text(x));
    std::sort(texts.begin(), texts.end());
    std::sort(items.begin(), items.end());
    std::vector<std::string> typed;
    for (const T& x : items)
        typed.push_back(text(x));
    EXPECT_EQ(typed, texts);
}

} // namespace crossword::testorder
