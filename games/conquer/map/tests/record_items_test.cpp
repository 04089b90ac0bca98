#include "games/conquer/map/RecordItems.h"

#include "platform/files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace conquer {
namespace {

std::vector<std::string> itemsOf(const RecordItems& items)
{
    std::vector<std::string> out;
    for (std::size_t k = 0; k < items.size(); ++k)
        out.emplace_back(items[k]);
    return out;
}

// Each line is read as the platform's reader reads it, and as the items
// written here.
TEST(RecordItems, ReadAsThePlatformReadsItems)
{
    struct Case {
        const char* line;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"", {""}},
        {",", {"", ""}},
        {"1,\"G\",\"Frostgate\",\"03020305\",0", {"1", "G", "Frostgate", "03020305", "0"}},
        {"  7 ,\t x y \t,", {"7", "x y", ""}},
        {"\"a, b\",c", {"a, b", "c"}},
        {"\"say \"\"hi\"\"\",2", {"say \"hi\"", "2"}},
        {"\"\"\"\"", {"\""}},
        {"\"closed\" junk ,next", {"closed", "next"}},
        {"\"closed\" junk", {"closed"}},
        {"1,\"unclosed, with comma", {"1", "unclosed, with comma"}},
        {"1,\"ends in a doubled \"\"", {"1", "ends in a doubled \""}},
        {"1,\"", {"1", ""}},
        {"a\"b,c", {"a\"b", "c"}},
        {" \t", {""}},
        {"9,\" padded \" ", {"9", " padded "}},
    };
    RecordItems items;
    for (const Case& c : cases) {
        items.read(c.line);
        EXPECT_EQ(itemsOf(items), c.items) << c.line;
        EXPECT_EQ(itemsOf(items), platform::readItems(c.line)) << c.line;
    }
}

// A line after a longer one shows only its own items, whatever the earlier
// line held in the places it does not fill.
TEST(RecordItems, NothingOfAnEarlierLineIsLeft)
{
    RecordItems items;
    items.read("1,\"a name longer than a short string holds\",\"x\"\"y\",4,5,6,7");
    ASSERT_EQ(items.size(), 7u);
    items.read("\"z\",  ");
    EXPECT_EQ(itemsOf(items), (std::vector<std::string>{"z", ""}));
    items.read("\"\"\"");
    EXPECT_EQ(itemsOf(items), (std::vector<std::string>{"\""}));
    EXPECT_EQ(items.itemOr(0), "\"");
    EXPECT_EQ(items.itemOr(1), "");
    EXPECT_EQ(items.itemOr(6), "");
}

} // namespace
} // namespace conquer
