/*
 * Exercises ListBoy through its public calls: adding and removing items, columns, item data,
 * sorting, searching, and saving to and loading from files. An item is one string of tab-separated
 * columns with its data as the last one, so the checks read either the whole string through
 * storedItem or the text without the data through list. The random sort tests build the same
 * strings beside the list and let std::sort give the expected order. The file tests share a
 * fixture that makes a folder for the running test and removes it afterwards.
 */
#include "controls/lists/ListBoy.h"

#include "platform/files.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

using controls::ListBoy;
namespace fs = std::filesystem;

namespace {

// Each item keeps the data 0 it gets when added, so its stored string ends in a tab and 0.
ListBoy listOf(std::initializer_list<const char*> texts)
{
    ListBoy l;
    for (const char* t : texts)
        l.Additem(t);
    return l;
}

std::vector<std::string> texts(const ListBoy& l)
{
    std::vector<std::string> out;
    // Column 0 gives the text with its inner tabs but without the data.
    for (int i = 0; i < l.ListCount(); ++i)
        out.push_back(l.list(i, 0));
    return out;
}

using Texts = std::vector<std::string>;

class TempFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's own name is part of the folder name, so the tests of one run do not meet in
        // the same folder.
        dir_ = fs::temp_directory_path() /
               ("listboy_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that ended early may have left under the same name.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path write(const char* name, std::string_view bytes)
    {
        const fs::path p = dir_ / name;
        // The unnamed stream closes at the end of this statement, so the bytes are in the file
        // before the path is returned. Binary mode keeps CR and LF as given.
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    static std::string bytesOf(const fs::path& p)
    {
        // Binary here too, or CR LF could arrive as a lone LF and hide a wrong line end.
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir_;
};

} // namespace

TEST(ListBoyItems, InsertionFollowsTheIndexRules)
{
    struct Case {
        const char* name;
        Texts start;
        const char* text;
        int index;
        Texts expected;
    };
    // From 0 to ListCount - 1 the new item goes before the one at that index, and a negative index
    // acts as 0. From ListCount on nothing is added, so appending takes kAppend or no index at
    // all. The empty list is the exception: it takes index 0 although its count is 0.
    const Case cases[] = {
        {"append", {"a", "b"}, "c", ListBoy::kAppend, {"a", "b", "c"}},
        {"index 0 inserts first", {"b"}, "a", 0, {"a", "b"}},
        {"negative inserts first", {"a", "b"}, "x", -5, {"x", "a", "b"}},
        {"index k inserts before item k", {"a", "b", "c"}, "x", 2, {"a", "b", "x", "c"}},
        {"index ListCount adds nothing", {"a", "b"}, "c", 2, {"a", "b"}},
        {"far index adds nothing", {"a", "b"}, "c", 40, {"a", "b"}},
        {"empty list takes index 0", {}, "only", 0, {"only"}},
        {"empty list takes a negative index", {}, "only", -3, {"only"}},
        {"empty list refuses index 1", {}, "x", 1, {}},
    };
    for (const Case& c : cases) {
        ListBoy l;
        for (const auto& t : c.start)
            l.Additem(t);
        l.Additem(c.text, c.index);
        EXPECT_EQ(texts(l), c.expected) << c.name;
        EXPECT_EQ(l.ListCount(), static_cast<int>(c.expected.size())) << c.name;
    }
}

TEST(ListBoyItems, NewItemsCarryDataZeroAndTabsMakeColumns)
{
    ListBoy l;
    l.Additem("name\tsize");
    EXPECT_EQ(l.storedItem(0), "name\tsize\t0");
    EXPECT_EQ(l.list(0, 1), "name");
    EXPECT_EQ(l.list(0, 2), "size");
    EXPECT_EQ(l.list(0, 3), "0");  // the data is the last column
    EXPECT_EQ(l.list(0, 4), "");   // beyond the last column
    // Text columns count from 1; 0 or less asks for all of them together, still without the data.
    EXPECT_EQ(l.list(0, 0), "name\tsize");
    EXPECT_EQ(l.list(0, -1), "name\tsize");
    EXPECT_EQ(l.list(1), "");
    EXPECT_EQ(l.list(-1), "");
    EXPECT_EQ(l.GetItemData(0), 0.0);
}

TEST(ListBoyItems, RemoveOnlyInsideTheList)
{
    ListBoy two = listOf({"a", "b"});
    // Index 2 is one past the end of a list of two.
    two.RemoveItem(2);
    two.RemoveItem(-1);
    EXPECT_EQ(texts(two), (Texts{"a", "b"}));
    two.RemoveItem(0);
    EXPECT_EQ(texts(two), (Texts{"b"}));

    ListBoy one = listOf({"a"});
    one.RemoveItem(0);
    EXPECT_EQ(one.ListCount(), 0);
    // A list emptied by removal must still take new items.
    one.Additem("again");
    EXPECT_EQ(texts(one), (Texts{"again"}));
}

TEST(ListBoyItems, SettingListCountChangesNothing)
{
    ListBoy l = listOf({"a", "b"});
    l.setListCount(7);
    EXPECT_EQ(l.ListCount(), 2);
    l.Clear();
    EXPECT_EQ(l.ListCount(), 0);
    EXPECT_EQ(l.list(0), "");
}

TEST(ListBoyItems, ItemDataIsStoredAsSignOrBlankText)
{
    ListBoy l = listOf({"one"});
    // A positive number is stored with a blank where a negative one has its minus sign: 5 becomes
    // " 5" and -2.5 stays "-2.5". The data of a new item is a bare "0".
    l.SetItemData(0, 5.0);
    EXPECT_EQ(l.list(0, 2), " 5");
    EXPECT_EQ(l.GetItemData(0), 5.0);
    EXPECT_EQ(l.FindItemData(5), 0);
    EXPECT_EQ(l.FindItemData(6), -1);

    l.SetItemData(0, -2.5);
    EXPECT_EQ(l.list(0, 2), "-2.5");
    EXPECT_EQ(l.GetItemData(0), -2.5);

    // Data given as text is read as a number and written anew, so " 12 " loses its trailing blank
    // and is stored as " 12".
    l.SetItemData(0, std::string_view(" 12 "));
    EXPECT_EQ(l.GetItemData(0), 12.0);
    l.SetItemData(0, std::string_view("12abc")); // not a number: unchanged
    EXPECT_EQ(l.list(0, 2), " 12");
    l.SetItemData(3, 1.0); // outside: nothing happens
    // No value, rather than 0, tells an index outside the list from an item whose data is 0.
    EXPECT_EQ(l.GetItemData(3), std::nullopt);
    EXPECT_EQ(l.GetItemData(-1), std::nullopt);
}

TEST(ListBoyItems, DataIsTheTextAfterTheLastTab)
{
    ListBoy l = listOf({"a\tb"});
    l.SetItemData(0, 7.0);
    EXPECT_EQ(l.storedItem(0), "a\tb\t 7");
    EXPECT_EQ(l.list(0, 0), "a\tb");
    // With two text columns the data is column 3. The text is stored as it is and read as
    // hexadecimal only when the data is asked for: &H10 is 16.
    l.UpdateText(0, "&H10", 3); // the data column can be replaced too
    EXPECT_EQ(l.GetItemData(0), 16.0);
}

TEST(ListBoyItems, UpdateTextReplacesOneColumn)
{
    ListBoy l = listOf({"a\tb"});
    l.UpdateText(0, "B", 2);
    EXPECT_EQ(l.storedItem(0), "a\tB\t0");
    l.UpdateText(0, "z", 0);  // below 1: unchanged
    l.UpdateText(0, "z", 4);  // beyond the last column: unchanged
    l.UpdateText(1, "z", 1);  // outside the list
    EXPECT_EQ(l.storedItem(0), "a\tB\t0");
    // Without a column number the first column is replaced and the others stay.
    l.UpdateText(0, "A");
    EXPECT_EQ(l.storedItem(0), "A\tB\t0");
}

TEST(ListBoySort, TextSortIsOrdinalOnWholeItems)
{
    // Ordinal order puts capitals before small letters. It also puts "ab" before "abc", because
    // the tab after "ab" in the stored item has a lower code than the "c".
    ListBoy l = listOf({"B", "a", "A", "b", "abc", "ab"});
    l.SortAscending();
    EXPECT_EQ(texts(l), (Texts{"A", "B", "a", "ab", "abc", "b"}));
    l.SortDescending();
    EXPECT_EQ(texts(l), (Texts{"b", "abc", "ab", "a", "B", "A"}));
}

TEST(ListBoySort, EqualTextsAreOrderedByTheirData)
{
    ListBoy l = listOf({"x", "x", "w"});
    l.SetItemData(0, 9.0);
    l.SetItemData(1, 10.0);
    l.SortAscending();
    // " 10" < " 9" as text, and "w" first.
    EXPECT_EQ(l.storedItem(0), "w\t0");
    EXPECT_EQ(l.storedItem(1), "x\t 10");
    EXPECT_EQ(l.storedItem(2), "x\t 9");
}

TEST(ListBoySort, TextSortMatchesStdSortOnRandomItems)
{
    // The fixed seed repeats the same items on each run, so a failure can be reproduced.
    std::mt19937 gen(7);
    std::uniform_int_distribution<int> len(0, 6), ch(0, 5);
    // Blanks and tabs are included because the whole stored string is compared, and both have
    // codes below the letters. A tab inside a text also meets the tab before the data. Lengths
    // start at 0, so about one item in seven is empty and equal items do occur.
    const char alphabet[] = {'a', 'B', 'b', ' ', '\t', 'z'};
    ListBoy l;
    std::vector<std::string> reference;
    for (int i = 0; i < 2000; ++i) {
        std::string s;
        for (int k = len(gen); k > 0; --k)
            s += alphabet[ch(gen)];
        l.Additem(s);
        // This is the stored form of a new item, so both sides sort the same strings.
        reference.push_back(s + "\t0");
    }
    l.SortAscending();
    std::sort(reference.begin(), reference.end());
    for (int i = 0; i < l.ListCount(); ++i)
        ASSERT_EQ(l.storedItem(i), reference[static_cast<std::size_t>(i)]) << i;
    l.SortDescending();
    // Equal strings cannot be told apart, so the reversed ascending order is the only right
    // descending one.
    std::reverse(reference.begin(), reference.end());
    for (int i = 0; i < l.ListCount(); ++i)
        ASSERT_EQ(l.storedItem(i), reference[static_cast<std::size_t>(i)]) << i;
}

TEST(ListBoySort, DataSortOrdersByValue)
{
    ListBoy l = listOf({"ten", "nine", "hundred"});
    l.SetItemData(0, 10.0);
    l.SetItemData(1, 9.0);
    l.SetItemData(2, 100.0);
    // Sorted as text, " 10" and " 100" would come before " 9"; by value 9 comes first.
    l.SortItemDataAscending();
    EXPECT_EQ(texts(l), (Texts{"nine", "ten", "hundred"}));
    l.SortItemDataDescending();
    EXPECT_EQ(texts(l), (Texts{"hundred", "ten", "nine"}));
}

TEST(ListBoySort, DataSortKeepsTextsWithNegativeFractionalAndLongData)
{
    // Data that does not fit twelve zero-filled digits must not cut into the texts.
    struct Row { const char* text; double data; };
    // Zero, 0.4 and 0.5 share the whole part 0, so their order shows that fractions count. The big
    // value has fifteen digits, and one text has a tab of its own that must not be taken for the
    // start of the data.
    const Row rows[] = {{"minus five", -5}, {"big", 123456789012345.0}, {"half", 0.5},
                        {"tab\tcolumn", -0.25}, {"zero", 0}, {"third", 0.4}};
    ListBoy l;
    for (const Row& r : rows) {
        l.Additem(r.text);
        l.SetItemData(l.ListCount() - 1, r.data);
    }
    l.SortItemDataAscending();
    EXPECT_EQ(texts(l), (Texts{"minus five", "tab\tcolumn", "zero", "third", "half", "big"}));
    EXPECT_EQ(l.GetItemData(0), -5.0);
    // A double holds whole numbers exactly up to 2 to the power 53, about 9.007e15, so this value
    // must come back unchanged.
    EXPECT_EQ(l.GetItemData(5), 123456789012345.0);
    l.SortItemDataDescending();
    EXPECT_EQ(texts(l), (Texts{"big", "half", "third", "zero", "tab\tcolumn", "minus five"}));
}

TEST(ListBoySort, DataSortMatchesStdSortByValueThenText)
{
    std::mt19937 gen(11);
    std::uniform_int_distribution<int> value(-50, 50), letter(0, 3);
    ListBoy l;
    std::vector<std::pair<double, std::string>> reference;
    for (int i = 0; i < 3000; ++i) {
        std::string text(1, static_cast<char>('a' + letter(gen)));
        // Steps of a quarter from -12.5 to 12.5 are exact in a double, so writing them as text and
        // reading them back cannot shift the order. With 101 values and 4 letters, 3000 items are
        // sure to hold many ties.
        const double data = value(gen) / 4.0;
        l.Additem(text);
        // Sorting waits until the loop has ended, so index i is still the item just added.
        l.SetItemData(i, data);
        reference.emplace_back(data, text + "\t" + platform::numberText(data));
    }
    l.SortItemDataAscending();
    // Pairs compare by value first and by the stored string on a tie, the same order the data sort
    // must give.
    std::sort(reference.begin(), reference.end());
    for (int i = 0; i < l.ListCount(); ++i)
        ASSERT_EQ(l.storedItem(i), reference[static_cast<std::size_t>(i)].second) << i;
}

TEST(ListBoyFind, PatternsDirectionsAndStart)
{
    ListBoy l = listOf({"apple", "Banana", "apricot", "cherry", "a?c", "file7"});
    struct Case {
        const char* name;
        const char* pattern;
        int column, direction, start;
        bool caseSensitive;
        std::optional<int> expected;
    };
    // The result is an index, -1 when nothing matches, or no value when the start lies outside the
    // list. Backward from start 0 means from the last item: "file7" at 5 fails and "a?c" at 4
    // matches. Backward from 3 passes "cherry" and stops at "apricot", 2. Column -1 compares the
    // text without the data, or "apple" could not match whole. Ignoring case holds for sets too,
    // so "[!abc]*" passes over "Banana".
    const Case cases[] = {
        {"prefix ignoring case", "A*", -1, 1, 0, false, 0},
        {"prefix with case", "A*", -1, 1, 0, true, -1},
        {"start index skips earlier items", "a*", -1, 1, 1, false, 2},
        {"backward from the last item", "a*", -1, -1, 0, false, 4},
        {"backward from a start", "a*", -1, -1, 3, false, 2},
        {"backward never below index 0", "cherry", -1, -1, 2, false, -1},
        {"no match", "zz*", -1, 1, 0, false, -1},
        {"digit", "file#", -1, 1, 0, false, 5},
        {"set range", "[b-c]*", -1, 1, 0, false, 1},
        {"negated set", "[!abc]*", -1, 1, 0, false, 5},
        {"literal question mark in brackets", "a[?]c", -1, 1, 0, true, 4},
        {"whole text must match", "apple", -1, 1, 0, false, 0},
        {"start beyond the list", "a*", -1, 1, 6, false, std::nullopt},
        {"negative start", "a*", -1, 1, -1, false, std::nullopt},
        {"first column", "ban*", 1, 1, 0, false, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(l.Find(c.pattern, c.column, c.direction, c.start, c.caseSensitive), c.expected) << c.name;

    // In an empty list even start 0 lies outside, so the answer is no value and not -1.
    EXPECT_EQ(ListBoy().Find("*"), std::nullopt);
}

TEST(ListBoyFind, ColumnsAndTheirLimits)
{
    ListBoy l = listOf({"a\tred", "b\tgreen"});
    // Case is ignored unless the caller asks for it.
    EXPECT_EQ(l.Find("GREEN", 2), 1);
    EXPECT_EQ(l.Find("0", 3), 0); // the data column
    // Both items have three columns. Searching a fourth throws, whereas list gives an empty text
    // for such a column.
    EXPECT_THROW((void)l.Find("x", 4), std::out_of_range);
}

TEST(ListBoyFind, FindItemDataDirections)
{
    ListBoy l = listOf({"a", "b", "c", "d"});
    l.SetItemData(1, 3.0);
    l.SetItemData(3, 3.0);
    // The data are now 0, 3, 0, 3. Forward from 0 meets index 1 first, backward from the end meets
    // 3, and forward from 2 has already passed 1. Start 4 equals the count and so lies outside.
    EXPECT_EQ(l.FindItemData(3), 1);
    EXPECT_EQ(l.FindItemData(3, -1), 3);
    EXPECT_EQ(l.FindItemData(3, 1, 2), 3);
    EXPECT_EQ(l.FindItemData(0), 0);
    EXPECT_EQ(l.FindItemData(3, 1, 4), std::nullopt);
    EXPECT_EQ(ListBoy().FindItemData(0), std::nullopt);
}

TEST(ListBoyItems, HoldsMoreThan32767Items)
{
    // 32767 is the largest signed 16-bit number, so an index kept in that type would fail on this
    // list.
    ListBoy l;
    for (int i = 0; i < 40000; ++i)
        l.Additem("item" + std::to_string(i));
    EXPECT_EQ(l.ListCount(), 40000);
    l.SetItemData(39999, 39999.0);
    EXPECT_EQ(l.FindItemData(39999), 39999);
    EXPECT_EQ(l.Find("item39999"), 39999);
    // Going down from 35000, the first "item3277" with exactly one more digit is item32779.
    EXPECT_EQ(l.Find("item3277#", -1, -1, 35000), 32779);
    // The items above the removed one move down by one, which brings item32769 to index 32768.
    l.RemoveItem(32768);
    EXPECT_EQ(l.list(32768), "item32769");
    l.Additem("inserted", 33000);
    EXPECT_EQ(l.list(33000), "inserted");
}

TEST_F(TempFolder, SaveThenLoadGivesTheTextsWithDataZero)
{
    ListBoy l = listOf({"first line", "with\ttab", "", "caf\xc3\xa9"});
    l.SetItemData(0, 42.0);
    const fs::path file = dir_ / "list.txt";
    ASSERT_TRUE(l.SaveFile(file));
    // The data 42 is not written, each line ends in CR LF, and the two UTF-8 bytes of the accented
    // letter become the single byte e9. Loading turns that byte back into two.
    EXPECT_EQ(bytesOf(file), "first line\r\nwith\ttab\r\n\r\ncaf\xe9\r\n");

    l.Clear();
    ASSERT_TRUE(l.LoadFile(file));
    EXPECT_EQ(texts(l), (Texts{"first line", "with\ttab", "", "caf\xc3\xa9"}));
    for (int i = 0; i < l.ListCount(); ++i)
        EXPECT_EQ(l.GetItemData(i), 0.0);
}

TEST_F(TempFolder, LoadAcceptsEveryLineEndAndAppends)
{
    struct Case { const char* name; const char* bytes; Texts expected; };
    // A line end closes a line and does not open another: "two" counts once with or without one,
    // CR LF is a single end, and an empty file has no lines. "old" comes first in each result
    // because loading appends.
    const Case cases[] = {
        {"CR LF", "one\r\ntwo\r\n", {"old", "one", "two"}},
        {"lone CR", "one\rtwo\r", {"old", "one", "two"}},
        {"LF", "one\ntwo", {"old", "one", "two"}},
        {"blank line kept", "one\r\n\r\ntwo\r\n", {"old", "one", "", "two"}},
        {"empty file", "", {"old"}},
    };
    for (const Case& c : cases) {
        ListBoy l = listOf({"old"});
        // Writing the same name again replaces the contents, so each case reads only its own
        // bytes.
        ASSERT_TRUE(l.LoadFile(write("in.txt", c.bytes))) << c.name;
        EXPECT_EQ(texts(l), c.expected) << c.name;
    }
}

TEST_F(TempFolder, LoadOfAMissingFileFailsAndAddsNothing)
{
    ListBoy l = listOf({"kept"});
    EXPECT_FALSE(l.LoadFile(dir_ / "nothing-here.txt"));
    EXPECT_FALSE(l.LoadFile(dir_)); // a folder is not a readable file
    EXPECT_EQ(texts(l), (Texts{"kept"}));
}

TEST_F(TempFolder, FailedSaveReportsFailureAndKeepsTheOldFile)
{
    ListBoy l = listOf({"new"});
    EXPECT_FALSE(l.SaveFile(dir_ / "no-such-folder" / "list.txt"));

    const fs::path target = write("target.txt", "old contents\r\n");
    // A folder standing where the temporary file's rename must go makes the
    // rename fail; the old folder entry and file stay.
    const fs::path blocked = dir_ / "blocked";
    // The inner folder keeps "blocked" from being empty and gives the check after the save
    // something to look for.
    fs::create_directories(blocked / "inner");
    EXPECT_FALSE(l.SaveFile(blocked));
    EXPECT_TRUE(fs::is_directory(blocked / "inner"));
    EXPECT_EQ(bytesOf(target), "old contents\r\n");
    // The same list saves to an ordinary file, so the failures above came from the targets and not
    // from the list.
    ASSERT_TRUE(l.SaveFile(target));
    EXPECT_EQ(bytesOf(target), "new\r\n");
}

TEST_F(TempFolder, InterruptedSaveKeepsTheOldFileWhole)
{
    const fs::path target = write("list.txt", "old one\r\nold two\r\n");
    ListBoy l = listOf({"a much longer first line", "second"});
    platform::failAtomicWritesAfter(5); // the disk fills part-way through
    const platform::WriteResult saved = l.SaveFile(target);
    // Reset before the first check, so that later writes, in this test or another, do not fail as
    // well.
    platform::failAtomicWritesAfter(std::nullopt);
    EXPECT_FALSE(saved);
    EXPECT_EQ(bytesOf(target), "old one\r\nold two\r\n");
    std::vector<std::string> left;
    // Listing the whole folder finds a leftover temporary file whatever its name.
    for (const auto& entry : fs::directory_iterator(dir_))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, (std::vector<std::string>{"list.txt"})); // no temporary file left behind
}
