/*
 * Takes saved queries through their text form and back: a query built in memory becomes lines
 * through RecordLines, or is appended by SavedQueriesFile and loaded again by its 1-based number.
 * CheckSavedQueries judges the same lines without loading them, and one test holds its verdict
 * against what load accepts. With the two columns of queryWith a record takes 20 lines: header,
 * column count, two column lines, eight attribute rows, eight contents rows. The line indexes used
 * below follow from that shape and move if it changes. Tests that write to disk each make their
 * own temporary tree.
 */
#include "apps/catalyx/query/engine/saved_queries.h"
#include "apps/catalyx/query/tests/query_fixture.h"
#include "apps/catalyx/tests/fixture.h"

#include "platform/files.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace catalyx;
using namespace catalyx::testing;

namespace {

// DesignedRows supplies the rows, and only the first attribute row and the first contents row are
// overwritten. Row 0 gets its field even when the name is empty, so a test that wants that row
// unused has to clear the field itself.
SavedQuery queryWith(const std::string& name, const std::string& contents = "")
{
    SavedQuery q;
    q.layout = {{"NAME", NAME, 1, 2400}, {"SIZE", SIZE, 2, 1000}};
    q.rows = DesignedRows();
    q.rows.attributes[0].field = "NAME";
    q.rows.attributes[0].text = name;
    q.rows.contents[0].text = contents;
    return q;
}

// An unreadable file gives a visible marker, so a failed comparison prints something useful
// instead of dereferencing an empty optional.
std::string bytesOf(const std::string& path) { return platform::readBytes(path).value_or("<missing>"); }

} // namespace

TEST(SavedQueries, ARecordIsWrittenLineByLine)
{
    SavedQuery q = queryWith(" txt ", "hello");
    q.rows.attributes[1].field = "SIZE";
    q.rows.attributes[1].text = ">5";
    // Index 0 is the header, 1 the column count, 2 and 3 the columns, 4 to 11 the attribute rows
    // and 12 to 19 the contents rows. The blanks around " txt " are gone in the written row, and
    // the first row of each group has an empty join.
    const auto lines = RecordLines(3, q);
    ASSERT_EQ(lines.size(), 1u + 1u + 2u + 8u + 8u);
    EXPECT_EQ(lines[0], "# 3");
    EXPECT_EQ(lines[1], " 2 ");
    EXPECT_EQ(lines[2], "NAME,-1 , 1 , 2400 ");
    EXPECT_EQ(lines[4], "\"\",\"NAME\",\"txt\"");
    EXPECT_EQ(lines[5], "\"OR\",\"SIZE\",\">5\"");
    EXPECT_EQ(lines[6], "\"OR\",\"\",\"\"");
    EXPECT_EQ(lines[12], "\"\",\"hello\"");
    EXPECT_EQ(lines[13], "\"OR\",\"\"");
}

TEST(SavedQueries, SaveIntoAMissingFileThenLoadPacksRowsUpwards)
{
    TempTree tmp;
    SavedQueriesFile file(tmp.path("Catalyx.txt"));
    EXPECT_EQ(file.count(), 0);
    SavedQuery q = queryWith("");
    q.rows.attributes[0].field.clear();
    // Rows 2 and 5 are the only attribute rows with both a field and a text. After load and
    // PackedRows they must sit at 0 and 1 in the same order, and the first keeps its "AND"
    // although nothing precedes it any more.
    q.rows.attributes[2] = {"AND", "NAME", 3, "abc"};
    q.rows.attributes[5] = {"OR", "SIZE", 6, ">10"};
    q.rows.attributes[6] = {"OR", "", 7, "no label"}; // passed over on loading
    q.rows.contents[4] = {"AND", "", 0, "word"};
    ASSERT_TRUE(file.append(q));
    EXPECT_EQ(file.count(), 1);
    EXPECT_TRUE(bytesOf(file.path()).starts_with("# 1\r\n 2 \r\n"));

    const auto back = file.load(1);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->layout.size(), 2u);
    EXPECT_EQ(back->layout[1].name, "SIZE");
    EXPECT_EQ(back->layout[1].code, SIZE);
    EXPECT_EQ(back->layout[1].width, 1000);
    const QueryRows rows = PackedRows(back->rows);
    EXPECT_EQ(rows.attributes[0].field, "NAME");
    EXPECT_EQ(rows.attributes[0].text, "abc");
    EXPECT_EQ(rows.attributes[0].join, "AND");
    EXPECT_EQ(rows.attributes[1].field, "SIZE");
    EXPECT_EQ(rows.attributes[2].text, "");
    EXPECT_EQ(rows.contents[0].text, "word");
    EXPECT_EQ(rows.contents[0].join, "AND");
    EXPECT_FALSE(file.load(2)) << "no such record";
}

TEST(SavedQueries, QuotesAndCommasComeBackAsTyped)
{
    TempTree tmp;
    SavedQueriesFile file(tmp.path("Catalyx.txt"));
    // The text holds a quote followed by a comma, the same pair that separates fields in a row.
    // The second record is there to show that the reader still finds where the first one ends.
    const std::string tricky = "say \"hi\", then, \"\"";
    ASSERT_TRUE(file.append(queryWith(tricky, "a\"b")));
    ASSERT_TRUE(file.append(queryWith("second")));
    const auto first = file.load(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->rows.attributes[0].text, tricky);
    EXPECT_EQ(first->rows.contents[0].text, "a\"b");
    EXPECT_EQ(file.load(2)->rows.attributes[0].text, "second") << "the record after it is whole";
    EXPECT_EQ(file.count(), 2);
}

TEST(SavedQueries, ColumnNamesOfAnyTableKeepTheFileReadable)
{
    // Names a CSV header can give: a comma, a "#" first, a line end inside.
    SavedQuery q = queryWith("x");
    // Column lines carry the name unquoted, so a comma would shift the numbers after it, a leading
    // "#" would look like a record header and a line end would split the line. The comma and each
    // of CR and LF come back as a blank, "#X" gains a blank in front, and a tab is kept.
    q.layout = {{"A,B", 21, 1, 1000}, {"#X", NAME, 2, 1200}, {"TWO\r\nLINES", DIRECTORY, 3, 900}, {"TAB\tS", SIZE, 4, 800}};
    TempTree tmp;
    SavedQueriesFile file(tmp.path("Catalyx.txt"));
    ASSERT_TRUE(file.append(q));
    ASSERT_TRUE(file.append(queryWith("y")));
    const auto lines = platform::readLines(file.path());
    ASSERT_TRUE(lines);
    const SavedQueriesCheck check = CheckSavedQueries(*lines);
    EXPECT_EQ(check.problem, "");
    EXPECT_EQ(check.records, 2);
    EXPECT_EQ(file.count(), 2);
    const auto back = file.load(1);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->layout.size(), 4u);
    const std::pair<const char*, int> want[] = {{"A B", 21}, {" #X", NAME}, {"TWO  LINES", DIRECTORY}, {"TAB\tS", SIZE}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(back->layout[i].name, want[i].first);
        EXPECT_EQ(back->layout[i].code, want[i].second) << want[i].first;
        EXPECT_EQ(back->layout[i].position, static_cast<int>(i) + 1) << want[i].first;
    }
    EXPECT_EQ(file.load(2)->rows.attributes[0].text, "y");
}

TEST(SavedQueries, DeleteRenumbersTheRestAndTheLastOneDeletesTheFile)
{
    TempTree tmp;
    SavedQueriesFile file(tmp.path("Catalyx.txt"));
    for (const char* n : {"one", "two", "three"})
        ASSERT_TRUE(file.append(queryWith(n)));
    // Removing 2 of 3 moves "three" from number 3 to number 2, in the header line as well as for
    // load. Numbers held from before a removal may therefore point at another record.
    ASSERT_TRUE(file.remove(2));
    EXPECT_EQ(file.count(), 2);
    EXPECT_EQ(file.load(1)->rows.attributes[0].text, "one");
    EXPECT_EQ(file.load(2)->rows.attributes[0].text, "three");
    EXPECT_NE(bytesOf(file.path()).find("# 2\r\n"), std::string::npos);

    // No record in use (0) or a number past the end: nothing is lost.
    const std::string before = bytesOf(file.path());
    EXPECT_FALSE(file.remove(0));
    EXPECT_FALSE(file.remove(7));
    EXPECT_EQ(bytesOf(file.path()), before);

    ASSERT_TRUE(file.remove(1));
    // The same number is right twice, because the remaining record became number 1 after the first
    // call. Removing it deletes the file itself, and count then gives 0, as it does for a file
    // never written.
    ASSERT_TRUE(file.remove(1));
    EXPECT_FALSE(std::filesystem::exists(file.path()));
    EXPECT_EQ(file.count(), 0);
}

TEST(SavedQueries, AFailedRewriteLeavesTheFileWhole)
{
    TempTree tmp;
    SavedQueriesFile file(tmp.path("Catalyx.txt"));
    ASSERT_TRUE(file.append(queryWith("one")));
    ASSERT_TRUE(file.append(queryWith("two")));
    const std::string before = bytesOf(file.path());
    // The failure switch is a free function with no link to this file, so it has to be turned off
    // again before the test ends. The checks in between are EXPECT, not ASSERT, so a failing one
    // still reaches the reset.
    platform::failAtomicWritesAfter(10);
    EXPECT_FALSE(file.remove(1));
    EXPECT_FALSE(file.append(queryWith("three")));
    platform::failAtomicWritesAfter(std::nullopt);
    EXPECT_EQ(bytesOf(file.path()), before);
    EXPECT_EQ(file.count(), 2);
}

TEST(SavedQueries, DamagedRecordsReadWithoutCrossingIntoTheNext)
{
    TempTree tmp;
    // Record 1 announces 99 columns but has only two lines after its count, so a reader trusting
    // the count would run into "# 2". Record 2 has a single row line and must still load, with its
    // width of 70000 cut to 32767.
    const std::string path = tmp.file("Catalyx.txt", "# 1\r\n 99 \r\nNAME,-1 , 1 , 2400 \r\n\"OR\",\"NAME\",\"x\"\r\n"
                                                     "# 2\r\n 1 \r\nTYPE,19 , 1 , 70000 \r\n\"\",\"TYPE\",\"doc\"\r\n");
    SavedQueriesFile file(path);
    EXPECT_EQ(file.count(), 2);
    const auto first = file.load(1);
    ASSERT_TRUE(first);
    EXPECT_LE(first->layout.size(), 3u);
    EXPECT_EQ(first->rows.attributes[7].text, "");
    const auto second = file.load(2);
    ASSERT_TRUE(second);
    ASSERT_EQ(second->layout.size(), 1u);
    EXPECT_EQ(second->layout[0].width, 32767) << "widths are bounded";
    EXPECT_EQ(second->rows.attributes[0].text, "doc");
    EXPECT_EQ(ColumnsOfLayout(second->layout)[0].code, TYPE);
}

TEST(SavedQueries, LayoutOfTheTableRecordsPositionsByCode)
{
    FileTable t = queryTable({});
    const auto layout = LayoutOfTable(t);
    ASSERT_EQ(layout.size(), 4u);
    EXPECT_EQ(layout[3].name, "DIRECTORY");
    EXPECT_EQ(layout[3].code, DIRECTORY);
    // Positions count from 1, so the column at index 3 has position 4.
    EXPECT_EQ(layout[3].position, 4);
    EXPECT_EQ(layout[0].width, 2400);
}

TEST(SavedQueries, ACheckKeepsTheGoodRecordsAndSaysWhatIsWrongWithTheRest)
{
    std::vector<std::string> two = RecordLines(1, queryWith("one"));
    for (auto& l : RecordLines(2, queryWith("two")))
        two.push_back(l);
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        int records;
        std::size_t wholeLines;
        const char* problem;
    };
    // Record 2 starts at index 20, so 30 lines leave it the header, the count, two columns and six
    // of its eight attribute rows. Rows missing at the end are accepted: it still counts as a
    // record.
    std::vector<std::string> cut(two.begin(), two.begin() + 30); // in the second record's rows
    std::vector<std::string> bad = two;
    bad[25] = "\x01\x02garbage";
    std::vector<std::string> wrongNumber = two;
    wrongNumber[20] = "# 7";
    std::vector<std::string> tooLong = RecordLines(1, queryWith("one"));
    tooLong.push_back("\"\",\"extra\"");
    // wholeLines counts the lines up to the end of the last good record: damage in record 2 gives
    // 20, damage in record 1 gives 0. The "\x7f" literal is split because the E of "ELF" would
    // otherwise be read as another hex digit.
    const Case cases[] = {
        {"whole", two, 2, 40, ""},
        {"cut short", cut, 2, 30, ""},
        {"a line of no text", bad, 1, 20, "record 2 holds lines of no query"},
        {"a record out of order", wrongNumber, 1, 20, "record 2 does not start where it should"},
        {"more lines than a record holds", tooLong, 0, 0, "record 1 holds lines of no query"},
        {"garbage", {"\x7f" "ELF", "x"}, 0, 0, "record 1 does not start where it should"},
        {"no column count", {"# 1", "many"}, 0, 0, "record 1 has no column count"},
        {"empty", {}, 0, 0, "it is empty"},
    };
    for (const Case& c : cases) {
        const SavedQueriesCheck check = CheckSavedQueries(c.lines);
        EXPECT_EQ(check.records, c.records) << c.what;
        EXPECT_EQ(check.wholeLines, c.wholeLines) << c.what;
        EXPECT_EQ(check.problem, c.problem) << c.what;
    }
}

TEST(SavedQueries, ALayoutNumberOutOfItsRangeDamagesItsRecord)
{
    struct Case {
        const char* line;
        const char* problem; // "" for a line the reader takes
        int code, position;
    };
    // The code must lie in -3 to 22 and the position in 0 to 10, ends included; fractions are cut
    // off, so 21.9 gives 21. The two huge values do not fit an int, so they must be refused by
    // range and not converted first. The message repeats the number as it was written.
    const Case cases[] = {
        {"NAME,-1 , 1 , 2400 ", "", NAME, 1},
        {"X,-3 , 0 , 10 ", "", -3, 0},   // both ends of each range are kept
        {"X, 22 , 10 , 10 ", "", 22, 10},
        {"X, 21.9 , 2.5 , 10 ", "", 21, 2}, // truncated, as before
        {"X, 23 , 1 , 10 ", "record 1, line 3: 23 is out of range (-3 to 22)", 0, 0},
        {"X,-4 , 1 , 10 ", "record 1, line 3: -4 is out of range (-3 to 22)", 0, 0},
        {"X, 99999999999 , 1 , 10 ", "record 1, line 3: 99999999999 is out of range (-3 to 22)", 0, 0},
        {"X, 1 , 11 , 10 ", "record 1, line 3: 11 is out of range (0 to 10)", 0, 0},
        {"X, 1 , 1E+300 , 10 ", "record 1, line 3: 1E+300 is out of range (0 to 10)", 0, 0},
        {"X, 1 ,-1 , 10 ", "record 1, line 3: -1 is out of range (0 to 10)", 0, 0},
    };
    TempTree tmp;
    for (const Case& c : cases) {
        std::vector<std::string> lines = RecordLines(1, queryWith("one"));
        lines[1] = " 1 ";
        lines.erase(lines.begin() + 3); // one column line left
        lines[2] = c.line;
        const SavedQueriesCheck check = CheckSavedQueries(lines);
        EXPECT_EQ(check.problem, c.problem) << c.line;
        EXPECT_EQ(check.records, *c.problem ? 0 : 1) << c.line;

        const std::string path = tmp.file("Catalyx.txt", platform::joinLines(lines));
        const auto loaded = SavedQueriesFile(path).load(1);
        // load must agree with the check: a line with a reported problem yields no query at all,
        // not one with a repaired number.
        ASSERT_EQ(loaded.has_value(), !*c.problem) << c.line;
        if (loaded) {
            ASSERT_EQ(loaded->layout.size(), 1u) << c.line;
            EXPECT_EQ(loaded->layout[0].code, c.code) << c.line;
            EXPECT_EQ(loaded->layout[0].position, c.position) << c.line;
        }
    }
}
