#include "controls/combolist/ComboItems.h"

#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using controls::ComboItems;
using namespace controls;

namespace {

ComboItems itemsOf(std::initializer_list<const char*> texts)
{
    ComboItems items;
    for (const char* t : texts)
        items.append(ComboItem::make(t, 1, "Arial", 0, false));
    return items;
}

std::vector<std::string> texts(const ComboItems& items)
{
    std::vector<std::string> out;
    for (int i = 1; i <= items.count(); ++i)
        out.push_back(items.field(i, ItemText));
    return out;
}

using Texts = std::vector<std::string>;

} // namespace

TEST(ComboItemRecord, HasSixTabSeparatedFields)
{
    EXPECT_EQ(ComboItem::make("move", 3, "Courier New", static_cast<std::int32_t>(0x80000008u), false).record(),
              "move\t0\t 3\tCourier New\t-2147483640\t");
    EXPECT_EQ(ComboItem::make("x", 1, "", 255, true).record(), "x\t0\t 1\t\t 255\t ");
}

TEST(ComboItemRecord, TabInATextMovesTheLaterFieldsUp)
{
    ComboItems items;
    items.append(ComboItem::make("a\tb", 2, "F", 7, false));
    EXPECT_EQ(items.field(1, ItemText), "a");
    EXPECT_EQ(items.field(1, ItemData), "b");
    EXPECT_EQ(items.field(1, ItemPicture), "0");
    // Rewriting a field joins the first six fields again.
    items.setField(1, ItemFont, "G");
    EXPECT_EQ(items.record(1), "a\tb\t0\tG\tF\t 7");
}

TEST(ComboItemRecord, TextWithATabReadsBackWholeUntilAFieldIsRewritten)
{
    ComboItems items;
    items.append(ComboItem::make("a\tb", 2, "F", 7, false));
    EXPECT_EQ(items.record(1), "a\tb\t0\t 2\tF\t 7\t");
    EXPECT_EQ(ComboItem::fromRecord(items.record(1)), items.item(1));
    items.swapTextAndData();
    EXPECT_EQ(items.record(1), "b\ta\t0\t 2\tF\t 7");
}

TEST(ComboItemSort, WholeRecordsCompareNotFieldByField)
{
    // A character below TAB sorts before the end of a shorter text.
    ComboItems items = itemsOf({"a", "a\x01"});
    items.sortAscending();
    EXPECT_EQ(texts(items), (Texts{"a\x01", "a"}));
}

TEST(ComboItemRecord, OutOfRangeNumbersReadEmptyAndChangeNothing)
{
    ComboItems items = itemsOf({"a"});
    EXPECT_EQ(items.record(0), "");
    EXPECT_EQ(items.record(2), "");
    items.setField(2, ItemText, "x");
    items.insert(3, ComboItem::fromRecord("zzz"));
    items.remove(0);
    EXPECT_EQ(texts(items), (Texts{"a"}));
}

TEST(ComboItemSort, TextSortIsOrdinal)
{
    ComboItems items = itemsOf({"b", "B", "a", "10", "9"});
    items.sortAscending();
    EXPECT_EQ(texts(items), (Texts{"10", "9", "B", "a", "b"}));
    items.sortDescending();
    EXPECT_EQ(texts(items), (Texts{"b", "a", "B", "9", "10"}));
}

TEST(ComboItemSort, EqualTextsOrderByTheirDataText)
{
    ComboItems items = itemsOf({"x", "x", "x"});
    items.setField(1, ItemData, platform::numberText(9));
    items.setField(2, ItemData, platform::numberText(10));
    items.sortAscending();
    EXPECT_EQ(items.field(1, ItemData), " 10");
    EXPECT_EQ(items.field(2, ItemData), " 9");
    EXPECT_EQ(items.field(3, ItemData), "0");
}

TEST(ComboItemSort, DataSortThroughTheSwapComparesDataAsText)
{
    ComboItems items = itemsOf({"ten", "nine", "minus", "new"});
    items.setField(1, ItemData, platform::numberText(10));
    items.setField(2, ItemData, platform::numberText(9));
    items.setField(3, ItemData, platform::numberText(-1));
    items.swapTextAndData();
    items.sortAscending();
    items.swapTextAndData();
    EXPECT_EQ(texts(items), (Texts{"ten", "nine", "minus", "new"}));
}

TEST(ComboItemSort, MatchesStdSortOnRandomRecords)
{
    std::mt19937 gen(3);
    std::uniform_int_distribution<int> len(0, 5), ch(0, 4);
    const char alphabet[] = {'a', 'A', ' ', '0', 'z'};
    ComboItems items;
    std::vector<std::string> reference;
    for (int i = 0; i < 3000; ++i) {
        std::string s;
        for (int k = len(gen); k > 0; --k)
            s += alphabet[ch(gen)];
        ComboItem item = ComboItem::make(s, 1 + i % 3, "F", i % 5, i % 2 == 0);
        reference.push_back(item.record());
        items.append(std::move(item));
    }
    items.sortAscending();
    std::sort(reference.begin(), reference.end());
    for (int i = 1; i <= items.count(); ++i)
        ASSERT_EQ(items.record(i), reference[static_cast<std::size_t>(i - 1)]);
}

TEST(ComboItemSwap, TwiceRestoresEveryRecord)
{
    ComboItems items = itemsOf({"one", "two"});
    items.setField(2, ItemData, platform::numberText(12));
    const std::string before1 = items.record(1), before2 = items.record(2);
    items.swapTextAndData();
    EXPECT_EQ(items.field(2, ItemText), " 12");
    EXPECT_EQ(items.field(2, ItemData), "two");
    items.swapTextAndData();
    EXPECT_EQ(items.record(1), before1);
    EXPECT_EQ(items.record(2), before2);
}

TEST(ComboItemFind, ScanOrderAndPatterns)
{
    ComboItems items = itemsOf({"Computer", "computing", "Mouse", "Key?", "Screen", "Computer desk", "6", "7", "8", "9"});
    struct Case {
        const char* name;
        int sdir, it;
        const char* pattern;
        bool caseSensitive;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {"forward prefix ignoring case", 0, 0, "comput*", false, 0},
        {"forward prefix with case", 0, 0, "comput*", true, 1},
        {"with case, differing only in case", 0, 0, "COMPUTER", true, -1},
        {"backward from the end", 1, 0, "Computer*", false, 5},
        {"backward stops at it", 1, 3, "comput*", false, 5},
        {"backward never below it", 1, 3, "Mouse", false, -1},
        {"forward from it", 0, 2, "comput*", false, 5},
        {"question marks fix the length", 0, 0, "Mous?", false, 2},
        {"literal question mark", 0, 0, "Key[?]", true, 3},
        {"digit", 0, 0, "#", false, 6},
        {"no wildcards: equal text only", 0, 0, "Screen", false, 4},
        {"it equal to the count", 0, 10, "*", false, std::nullopt},
        {"negative it", 0, -2, "*", false, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(items.findText(c.sdir, c.it, c.pattern, c.caseSensitive), c.expected) << c.name;
    EXPECT_EQ(ComboItems().findText(0, 0, "*", false), std::nullopt);
}

TEST(ComboItemFind, DataSearchComparesNumbers)
{
    ComboItems items = itemsOf({"a", "b", "c"});
    items.setField(2, ItemData, platform::numberText(2.5));
    EXPECT_EQ(items.findData(0, 0, 2.5), 1);
    EXPECT_EQ(items.findData(0, 0, 0), 0);  // new items read 0: the first searched
    EXPECT_EQ(items.findData(1, 0, 0), 2);  // backward: the last item first
    EXPECT_EQ(items.findData(0, 2, 2.5), -1);
    EXPECT_EQ(items.findData(0, 3, 0), std::nullopt);
}

TEST(ComboItemFind, HoldsAndSearchesPast32767Items)
{
    ComboItems items;
    for (int i = 0; i < 40000; ++i)
        items.append(ComboItem::make("item" + std::to_string(i), 1, "F", 0, false));
    EXPECT_EQ(items.findText(0, 32767, "item3*", false), 32767);
    EXPECT_EQ(items.findText(1, 32767, "item3276#", false), 32769);
    EXPECT_EQ(items.findText(0, 39999, "item39999", false), 39999);
    items.setField(40000, ItemData, platform::numberText(7));
    EXPECT_EQ(items.findData(0, 32768, 7), 39999);
    items.sortDescending();
    EXPECT_EQ(items.field(1, ItemText), "item9999");
    EXPECT_EQ(items.count(), 40000);
}

TEST(ComboItemFields, PictureNumberRoundsHalvesToEvenAndHoldsToTheIntegerRange)
{
    struct Case {
        const char* field;
        int number;
    };
    constexpr Case kCases[] = {{"3", 3},        {"2.5", 2},        {"3.5", 4},          {"7abc", 7}, {"", 0},
                               {"-4", -4},      {"40000", 32767},  {"-40000", -32768}, {"1e9", 32767}};
    for (const Case& c : kCases)
        EXPECT_EQ(pictureNumber(c.field), c.number) << c.field;
}

TEST(ComboItemFields, ColourNumberTakesThe32BitsItsNumberNames)
{
    EXPECT_EQ(colourNumber("255"), 255u);
    EXPECT_EQ(colourNumber("-2147483643"), 0x80000005u); // a system colour
    EXPECT_EQ(colourNumber("4294967295"), 0xFFFFFFFFu);
    EXPECT_EQ(colourNumber("4294967296"), std::nullopt);
    EXPECT_EQ(colourNumber("-2147483649"), std::nullopt);
}
