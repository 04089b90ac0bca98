/*
 * Tests the query engine from the criteria grid to its answers. On the usual path rowsFor lays
 * labels over a table's columns and sets the texts, BuildCriteria turns those rows into patterns,
 * numbers and descriptions, and the matchers or ApplyQuery judge table rows or files by them.
 * FindDuplicates reads the same grid as a mark on a key column and sorts the main table itself.
 * Table rows and columns count from 1, with the extension key in column 0, while grid rows count
 * from 0. Descriptions begin with a space, so captions show two after the colon.
 */
#include "apps/catalyx/query/engine/query.h"
#include "apps/catalyx/query/tests/query_fixture.h"
#include "apps/catalyx/tests/fixture.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <limits>

using namespace catalyx;
using namespace catalyx::testing;

namespace {

// Rows 0..3 of the fixture table are NAME, SIZE, LASTWRITETIME, DIRECTORY.
constexpr int kName = 0, kSize = 1, kTime = 2;

} // namespace

// A NAME text is trimmed, upper-cased and wrapped in stars so that it matches anywhere; the cases
// with a star or a bracket stay unwrapped, while a question mark does not stop the wrapping. A
// SIZE text without an operator gets = in front. In both kinds <> is shortened to a single #.
TEST(QueryCriteria, RowsBecomePatternsValuesAndDescriptions)
{
    struct Case {
        int row;
        const char* text;
        const char* pattern;
        // Checked beside the pattern because the two can differ: "=4.5" keeps its typed digits as
        // text while the number compared is 4. NAME rows leave it at 0.
        long value;
        const char* description;
    };
    const Case cases[] = {
        {kName, " txt ", "*TXT*", 0, " NAME=*TXT*"},
        {kName, "<>abc", "*#ABC*", 0, " NAME=*#ABC*"},
        {kName, "*.txt", "*.TXT", 0, " NAME=*.TXT"},
        {kName, "[ab]x", "[AB]X", 0, " NAME=[AB]X"},
        {kName, "a?c", "*A?C*", 0, " NAME=*A?C*"},
        {kSize, "5", "=5", 5, " SIZE=5"},
        {kSize, "<>5", "#5", 5, " SIZE#5"},
        {kSize, ">1000", ">1000", 1000, " SIZE>1000"},
        {kSize, "<=5", "<=5", 0, " SIZE<=5"},       // "<" with the operand "=5"
        {kSize, "=4.5", "=4.5", 4, " SIZE=4.5"},    // halves to even
        {kSize, "=abc", "=abc", 0, " SIZE=abc"},    // no number: 0
        {kSize, "=9999999999", "=9999999999", 9999999999L, " SIZE=9999999999"},
        // Operands past a long's range are held to its ends.
        {kSize, ">1E+300", ">1E+300", std::numeric_limits<long>::max(), " SIZE>1E+300"},
        {kSize, "<-1E+19", "<-1E+19", std::numeric_limits<long>::min(), " SIZE<-1E+19"},
        {kTime, ">1/1/2005", ">1/1/2005", 1, " LASTWRITETIME>1/1/2005"},
    };
    // Columns without any rows are enough here, since building criteria needs the column names and
    // no data.
    const FileTable t = queryTable({});
    for (const auto& c : cases) {
        // The rows need a named variable because BuildCriteria writes the column number it finds
        // back into them.
        QueryRows rows = rowsFor(t, {{c.row, c.text}});
        const QueryCriteria q = BuildCriteria(rows, t);
        // A fatal check, since the next lines index the first attribute and would read past the
        // end of an empty list.
        ASSERT_EQ(q.attributeCount(), 1) << c.text;
        EXPECT_EQ(q.filter.attributes[0].criterion, c.pattern) << c.text;
        EXPECT_EQ(q.filter.attributes[0].number, c.value) << c.text;
        EXPECT_EQ(q.attributeDescription, c.description) << c.text;
        // Grid row 0 stands for table column 1, because column 0 is taken by the extension key.
        EXPECT_EQ(q.filter.attributes[0].column, c.row + 1) << c.text;
    }
}

TEST(QueryCriteria, DescriptionsJoinRowsAndSkipEmptyOnes)
{
    const FileTable t = queryTable({});
    // The two joins go to grid rows 1 and 2: a join belongs to the row it stands in front of. When
    // the SIZE row drops out its join goes with it, so the description holds a single AND.
    QueryRows rows = rowsFor(t, {{kName, "txt"}, {kSize, "  "}, {kTime, "=1/1/2005"}}, {"AND", "AND"});
    rows.attributes[1].text.clear();
    rows.contents[0].text = "hello";
    // This row's join is left as designed, which is the OR seen in the expected contents
    // description.
    rows.contents[1].text = "world";
    // In a contents row a leading = is ordinary text to search for, not an operator, so it ends up
    // inside the stars.
    rows.contents[2].text = "=x";
    rows.contents[2].join = "AND";
    const QueryCriteria q = BuildCriteria(rows, t);
    EXPECT_EQ(q.attributeDescription, " NAME=*TXT* AND LASTWRITETIME=1/1/2005");
    EXPECT_EQ(q.contentsDescription, " =*HELLO* OR =*WORLD* AND *=X*");
    EXPECT_EQ(q.filter.contents[2].pattern, "*=X*");

    // Rows straight from the design, with no layout and no texts, must give no criteria and blank
    // descriptions instead of failing.
    QueryRows none = DesignedRows();
    const QueryCriteria empty = BuildCriteria(none, t);
    EXPECT_EQ(empty.attributeCount() + empty.contentsCount(), 0);
    EXPECT_EQ(empty.attributeDescription + empty.contentsDescription, "");
}

TEST(QueryCriteria, LabelsFindTheirColumnOrKeepTheirNumber)
{
    FileTable t = queryTable({{"a.txt", "1", "1 Jan 2005"}});
    // Layout gives the first two rows columns 1 and 2; the changes below make label and number
    // disagree so that the lookup has something to settle.
    QueryRows rows = rowsFor(t, {});
    // The label is moved to another column's name: the column follows it.
    rows.attributes[0].field = "DIRECTORY";
    rows.attributes[0].text = "data";
    // A label no column carries keeps the number it had.
    rows.attributes[1].field = "GONE";
    // Set to 1 although this grid row was laid over column 2, so the last check can tell a kept
    // number from one worked out again from the row's position.
    rows.attributes[1].column = 1;
    rows.attributes[1].text = "a";
    const QueryCriteria q = BuildCriteria(rows, t);
    EXPECT_EQ(rows.attributes[0].column, 4);
    EXPECT_EQ(q.filter.attributes[0].column, 4);
    EXPECT_EQ(rows.attributes[1].column, 1);
}

// Each case lists the names expected in table order, so the comparison catches a missing row, an
// extra one and a changed order alike.
TEST(QueryMatching, RowsMatchAsTheCriteriaSay)
{
    struct Case {
        std::vector<std::pair<int, std::string>> criteria;
        std::vector<std::string> joins;
        std::vector<std::string> matching;
    };
    // The sizes probe rounding of the cell: 4.6 becomes 5, 5.5 becomes 6 and 4.5 becomes 4, halves
    // going to the even side. So "5" takes gamma.doc and delta.txt, and "<>5" takes the other
    // four. The bad date must satisfy none of >, = and <, which is why delta.txt is missing from
    // the three date cases.
    const FileTable t = queryTable({{"alpha.TXT", "2000", "2 Jan 2005"},
                                    {"beta.txt", "500", "31 Dec 2004"},
                                    {"gamma.doc", "5", "1 Jan 2005"},
                                    {"delta.txt", "4.6", "bad date"},
                                    {"eps.bin", "5.5", "1 Jan 2005"},
                                    {"zeta.bin", "4.5", "1 Jan 2005"}});
    const Case cases[] = {
        {{{kName, "txt"}, {kSize, ">1000"}}, {"AND"}, {"alpha.TXT"}},
        {{{kSize, "<>5"}}, {}, {"alpha.TXT", "beta.txt", "eps.bin", "zeta.bin"}},
        {{{kSize, "#5"}}, {}, {"alpha.TXT", "beta.txt", "eps.bin", "zeta.bin"}},
        {{{kSize, "5"}}, {}, {"gamma.doc", "delta.txt"}},
        {{{kTime, ">1/1/2005"}}, {}, {"alpha.TXT"}},
        {{{kTime, "1/1/2005"}}, {}, {"gamma.doc", "eps.bin", "zeta.bin"}},
        {{{kTime, "<1/1/2005"}}, {}, {"beta.txt"}},
        {{{kName, "<>a"}}, {}, {"eps.bin"}}, // names without an A anywhere
        {{{kName, "<>txt"}}, {}, {"gamma.doc", "eps.bin", "zeta.bin"}},
        {{{kName, "[xy]"}}, {}, {"alpha.TXT", "beta.txt", "delta.txt"}}, // anywhere in the cell
        {{{kName, "l?h"}}, {}, {"alpha.TXT"}},
    };
    for (const auto& c : cases) {
        QueryRows rows = rowsFor(t, c.criteria, c.joins);
        const QueryCriteria q = BuildCriteria(rows, t);
        std::vector<std::string> got;
        // Table rows are numbered from 1 up to and including rowCount().
        for (int r = 1; r <= t.rowCount(); ++r)
            if (MatchAttributeCriteria(q, t, r))
                got.push_back(t.cell(r, 1));
        EXPECT_EQ(got, c.matching) << q.attributeDescription;
    }
}

// Joins are applied in grid order, with one exception to a plain fold: a failed AND ends the
// evaluation. In the third case x AND a fails, and the OR b that follows no longer rescues the
// row.
TEST(QueryMatching, JoinsFoldLeftToRightWithoutPrecedence)
{
    // A, B, C as three NAME rows on one file called "ab".
    const FileTable t = queryTable({{"ab", "1", "1 Jan 2005"}});
    struct Case {
        const char *a, *b, *c;
        const char *j1, *j2;
        bool match;
    };
    // The first case tells the two readings apart: (a OR x) AND y is false, while AND binding
    // tighter would give a OR (x AND y), which is true.
    const Case cases[] = {
        {"a", "x", "y", "OR", "AND", false}, // (A or B) and C
        {"x", "a", "b", "OR", "AND", true},
        {"x", "a", "b", "AND", "OR", false}, // A fails: the AND ends it
        {"a", "b", "x", "AND", "OR", true},
        {"a", "x", "b", "OR ", "OR", true},  // an unknown join takes no part
    };
    for (const auto& c : cases) {
        QueryRows rows = DesignedRows();
        for (int k = 0; k < 3; ++k) {
            // The label alone ties a row to its column, so three rows can carry NAME and test the
            // same cell three times.
            rows.attributes[static_cast<std::size_t>(k)].field = "NAME";
            rows.attributes[static_cast<std::size_t>(k)].text = k == 0 ? c.a : k == 1 ? c.b : c.c;
        }
        // The first row's join is left alone because nothing stands in front of it; j1 links the
        // first two rows and j2 the third.
        rows.attributes[1].join = c.j1;
        rows.attributes[2].join = c.j2;
        const QueryCriteria q = BuildCriteria(rows, t);
        EXPECT_EQ(MatchAttributeCriteria(q, t, 1), c.match) << c.a << c.j1 << c.b << c.j2 << c.c;
    }
}

TEST(QueryMatching, AnUnreadableDateNeverLetsEarlierCriteriaDecide)
{
    const FileTable t = queryTable({{"a.txt", "10", "not a date"}});
    // First criterion: no match.
    QueryRows first = rowsFor(t, {{kTime, "=1/1/2005"}});
    // With no earlier criterion to lean on, a date that cannot be read counts as not met.
    EXPECT_FALSE(MatchAttributeCriteria(BuildCriteria(first, t), t, 1));
    // Second after a first that matched, joined by AND: the failure is a
    // criterion not met, so the row does not match.
    QueryRows second = rowsFor(t, {{kName, "a"}, {kTime, "=1/1/2005"}}, {"AND", "AND"});
    EXPECT_FALSE(MatchAttributeCriteria(BuildCriteria(second, t), t, 1));
    // Joined by OR the first one still carries it.
    QueryRows either = rowsFor(t, {{kName, "a"}, {kTime, "=1/1/2005"}}, {"OR", "OR"});
    EXPECT_TRUE(MatchAttributeCriteria(BuildCriteria(either, t), t, 1));
}

TEST(QueryMatching, ContentsCriteriaSearchTheFileText)
{
    TempTree tmp;
    // The padding puts "Hello" on bytes 1020 to 1024, across the 1,024 mark, so a search that
    // reads in blocks of that size must not lose a word cut by the edge. The mixed case also shows
    // that letter case is ignored.
    const std::string hello = tmp.file("hello.txt", std::string(1020, ' ') + "Hel" + "lo World");
    const std::string other = tmp.file("other.txt", "nothing here");
    const FileTable t = queryTable({});
    struct Case {
        std::vector<std::string> texts;
        std::vector<std::string> joins;
        bool helloMatches, otherMatches;
    };
    const Case cases[] = {
        {{"hello"}, {}, true, false},
        {{"<>hello"}, {}, false, true},
        {{"hello", "here"}, {"", "OR"}, true, true},
        {{"hello", "here"}, {"", "AND"}, false, false},
    };
    for (const auto& c : cases) {
        QueryRows rows = DesignedRows();
        for (std::size_t k = 0; k < c.texts.size(); ++k) {
            rows.contents[k].text = c.texts[k];
            // Here joins[k] belongs to row k itself, unlike rowsFor, which shifts by one. A blank
            // entry keeps the designed join.
            if (k < c.joins.size() && !c.joins[k].empty())
                rows.contents[k].join = c.joins[k];
        }
        const QueryCriteria q = BuildCriteria(rows, t);
        EXPECT_EQ(MatchContentsCriteria(q, hello, quietProgress()), c.helloMatches) << q.contentsDescription;
        EXPECT_EQ(MatchContentsCriteria(q, other, quietProgress()), c.otherMatches) << q.contentsDescription;
        // The assertion fails just when a missing file matches a criterion without <>. For
        // "<>hello" it accepts either answer, so that behaviour is not fixed here.
        EXPECT_FALSE(MatchContentsCriteria(q, tmp.path("missing.txt"), quietProgress()) &&
                     !c.texts[0].starts_with("<>"))
            << "an unreadable file meets no plain criterion";
    }
}

TEST(QueryRowsLayout, TheQueryCommandLaysOutLabelsByColumns)
{
    FileTable five;
    five.setColumns({{"NAME", NAME, 1}, {"SIZE", SIZE, 1}, {"TYPE", TYPE, 1}, {"HIDDEN", HIDDEN, 1},
                     {"DIRECTORY", DIRECTORY, 1}});
    QueryRows rows = DesignedRows();
    // Text left over from an earlier layout. Were it kept on a row that has lost its label, it
    // would act as a criterion without a column.
    rows.attributes[6].text = "old";
    rows.contents[0].text = "kept";
    LayOutAttributeRows(rows, five);
    EXPECT_EQ(rows.attributes[4].field, "DIRECTORY");
    EXPECT_EQ(rows.attributes[5].field, "");
    EXPECT_EQ(rows.attributes[6].text, "") << "rows past the columns are emptied";
    EXPECT_EQ(rows.contents[0].text, "kept");

    FileTable ten;
    std::vector<TableColumn> cols;
    for (int i = 0; i < 10; ++i)
        cols.push_back({"C" + std::to_string(i + 1), i, 1});
    ten.setColumns(cols);
    // The same rows are laid out a second time, so labels from the five-column layout must give
    // way to the new ones.
    LayOutAttributeRows(rows, ten);
    EXPECT_EQ(rows.attributes[6].field, "C7");
    EXPECT_EQ(rows.attributes[7].field, "") << "row 7 stays blank with 7 or more columns";

    // A blank join steps to OR first, and from there the toggle alternates between the two words.
    EXPECT_EQ(NextJoin(""), "OR");
    EXPECT_EQ(NextJoin("OR"), "AND");
    EXPECT_EQ(NextJoin("AND"), "OR");
}

TEST(ApplyQuery, CopiesMatchingRowsWithTheCaption)
{
    FileTable t = queryTable({{"a.txt", "2000", "1 Jan 2005"}, {"b.doc", "1", "1 Jan 2005"},
                              {"c.TXT", "3000", "1 Jan 2005"}});
    // The selected row is one that matches, so the later count of 0 shows that the copy drops the
    // mark and not merely that an unselected row was copied.
    t.setSelected(3, true);
    QueryRows rows = rowsFor(t, {{kName, "txt"}, {kSize, ">1000"}}, {"AND"});
    FileTable result;
    // The blank fourth-from-last text is the archive pattern; without one the attribute rows
    // decide.
    const QueryResult r = ApplyQuery(t, rows, "", "ZIP", result, quietProgress());
    ASSERT_EQ(r.outcome, QueryOutcome::Found);
    EXPECT_EQ(r.caption, "Query result:  NAME=*TXT* AND SIZE>1000 ( 2 files)");
    EXPECT_EQ(names(result), (std::vector<std::string>{"a.txt", "c.TXT"}));
    // Column 0 travels with the copied row: the extension key, upper-case and padded to five
    // characters.
    EXPECT_EQ(result.cell(2, 0), "TXT  ");
    EXPECT_EQ(result.columnCount(), t.columnCount());
    EXPECT_EQ(result.selectedCount(), 0) << "result rows start unselected";
}

TEST(ApplyQuery, RefusalsAndTheirMessages)
{
    FileTable result;
    QueryRows rows = DesignedRows();
    const FileTable empty = queryTable({});
    QueryResult r = ApplyQuery(empty, rows, "", "ZIP", result, quietProgress());
    EXPECT_EQ(QueryMessage(r), "Nothing to query");

    const FileTable t = queryTable({{"a.txt", "1", "1 Jan 2005"}});
    // Laid-out labels without texts do not count as criteria.
    rows = rowsFor(t, {});
    r = ApplyQuery(t, rows, "", "ZIP", result, quietProgress());
    EXPECT_EQ(QueryMessage(r), "Enter criteria first");

    rows = rowsFor(t, {{kName, "zzz"}});
    r = ApplyQuery(t, rows, "", "ZIP", result, quietProgress());
    EXPECT_EQ(QueryMessage(r), "Match not found");

    rows = rowsFor(t, {{kName, "a"}});
    // BuildCriteria alone would keep the old column number for a label the table lacks; ApplyQuery
    // refuses instead and names the label, so the query does not run on the wrong column.
    rows.attributes[0].field = "TYPE";
    r = ApplyQuery(t, rows, "", "ZIP", result, quietProgress());
    EXPECT_EQ(QueryMessage(r), "Query field:\nTYPE\nnot in table");
}

TEST(ApplyQuery, OnlyContentsCriteriaAndAStop)
{
    TempTree tmp;
    tmp.file("one.txt", "the word");
    tmp.file("two.txt", "nothing");
    // The folder cell must point at the real temporary folder, because contents criteria open the
    // file at the row's path. The fixture's default folder would not lead to these files.
    const FileTable t = queryTable({{"one.txt", "1", "1 Jan 2005", tmp.root()}, {"two.txt", "1", "1 Jan 2005", tmp.root()}});
    QueryRows rows = rowsFor(t, {});
    rows.contents[0].text = "word";
    FileTable result;
    QueryResult r = ApplyQuery(t, rows, "", "ZIP", result, quietProgress());
    EXPECT_EQ(r.caption, "Query result:  =*WORD* ( 1 files)");
    StopAfter stop(2);
    // The same query as before, so the different outcome comes from the progress object alone. A
    // stop has no message to show.
    r = ApplyQuery(t, rows, "", "ZIP", result, stop);
    EXPECT_EQ(r.outcome, QueryOutcome::Stopped);
    EXPECT_EQ(QueryMessage(r), "");
}

TEST(ArchiveSearch, TakesArchivesHoldingAMatchingEntry)
{
    TempTree tmp;
    tmp.file("docs.zip", storedZip("docs/readme.txt", "x"));
    tmp.file("pics.zip", storedZip("a.png", "x"));
    tmp.file("notes.zip", storedZip("notes.txt", "x"));
    tmp.file("readme.txt", "plain file named readme");
    // Holds ordinary zip bytes with a fitting entry, so a refusal can come just from its
    // extension.
    tmp.file("same.arj", storedZip("readme.txt", "x"));
    EXPECT_TRUE(ArchiveHasMatchingEntry(tmp.path("docs.zip"), "*README*"));
    // The pattern is tried on the whole entry name with its folder, and letter case does not
    // matter.
    EXPECT_TRUE(ArchiveHasMatchingEntry(tmp.path("docs.zip"), "*DOCS/README.TXT"));
    EXPECT_FALSE(ArchiveHasMatchingEntry(tmp.path("docs.zip"), "README*")) << "the pattern is used as it is";
    EXPECT_FALSE(ArchiveHasMatchingEntry(tmp.path("same.arj"), "*README*")) << "no known archive kind";

    const FileTable t = queryTable({{"docs.zip", "1", "1 Jan 2005", tmp.root()},
                                    {"pics.zip", "1", "1 Jan 2005", tmp.root()},
                                    {"notes.zip", "1", "1 Jan 2005", tmp.root()},
                                    {"readme.txt", "1", "1 Jan 2005", tmp.root()},
                                    {"same.arj", "1", "1 Jan 2005", tmp.root()}});
    struct Case {
        const char* name;
        std::vector<std::string> taken;
    };
    const Case cases[] = {{"readme", {"docs.zip"}}, {"*.txt", {"docs.zip", "notes.zip"}}};
    for (const auto& c : cases) {
        // The sizes in the table are 1, so applying ">100" would leave nothing; the archives found
        // prove that the SIZE row is passed over.
        QueryRows rows = rowsFor(t, {{kName, c.name}, {kSize, ">100"}}, {"AND"});
        const std::string pattern = ArchivePatternOfRows(rows);
        FileTable result;
        // ARJ is in the type list here, yet same.arj is still left out because its kind cannot be
        // searched. readme.txt fits by name but is not of a listed type.
        const QueryResult r = ApplyQuery(t, rows, pattern, "ACE;CAB;RAR;ZIP;ARJ", result, quietProgress());
        EXPECT_EQ(names(result), c.taken) << c.name << ": other criteria are not applied";
        EXPECT_EQ(r.archivePattern, TextPattern(c.name));
    }
    QueryRows blank = rowsFor(t, {});
    EXPECT_EQ(ArchivePatternOfRows(blank), "") << "no NAME criterion: no pattern";
}

TEST(Duplicates, RunsOfEqualKeysAfterTheSort)
{
    struct Case {
        std::vector<RowTexts> rows;
        int keyRow;
        std::vector<std::string> listed;
        // Files listed minus the number of runs, so the first of each run is not counted: p, p, q,
        // q lists four files and counts 2.
        long count;
    };
    // In the first case the two equal names are not neighbours at the start, so the sort has to
    // bring them together; A.TXT shows that names are compared with their case.
    const Case cases[] = {
        {{{"a.txt", "1", ""}, {"A.TXT", "2", ""}, {"a.txt", "3", ""}}, kName, {"a.txt", "a.txt"}, 1},
        {{{"x", "7", ""}, {"y", "7", ""}, {"z", "7", ""}}, kSize, {"x", "y", "z"}, 2},
        {{{"p", "1", ""}, {"q", "1", ""}, {"p", "2", ""}, {"q", "3", ""}}, kName, {"p", "p", "q", "q"}, 2},
        {{{"s", "10", ""}, {"t", "9", ""}, {"u", "10 ", ""}}, kSize, {"s", "u"}, 1}, // numbers, not texts
    };
    for (const auto& c : cases) {
        FileTable t = queryTable(c.rows);
        // The mark is accepted in lower case and with blanks around it.
        QueryRows rows = rowsFor(t, {{c.keyRow, " x "}});
        FileTable result;
        const DuplicateResult r = FindDuplicates(t, rows, result, quietProgress());
        ASSERT_EQ(r.outcome, DuplicateOutcome::Found);
        EXPECT_EQ(names(result), c.listed);
        EXPECT_EQ(r.duplicates, c.count);
        EXPECT_EQ(r.caption, "Query result: " + platform::numberText(static_cast<double>(c.count)) +
                                 " Duplicate Files");
    }
}

// The sort stays in the main table even when no duplicates are found, so the selection has to be
// moved along with its row, here from 1 to 3.
TEST(Duplicates, TheMainTableStaysSortedWithItsSelectionOnTheSameFiles)
{
    FileTable t = queryTable({{"c", "1", ""}, {"a", "1", ""}, {"b", "1", ""}});
    t.setSelected(1, true); // "c"
    QueryRows rows = rowsFor(t, {{kName, "X"}});
    FileTable result;
    EXPECT_EQ(FindDuplicates(t, rows, result, quietProgress()).outcome, DuplicateOutcome::NoneFound);
    EXPECT_EQ(names(t), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(t.selectedRows(), std::vector<int>{3}) << "the mark went with its row";
}

TEST(Duplicates, TheHeaderArrowShowsTheAscendingSortItLeaves)
{
    FileTable t = queryTable({{"a", "5", ""}, {"b", "7", ""}, {"c", "5", ""}});
    // A second sort on the same column flips its direction. SIZE was thus last left descending,
    // which the duplicate search must not carry on from.
    t.sortByColumn(2, 0, false);
    t.sortByColumn(2, 0, false); // SIZE descending: "SIZE \\/"
    t.sortByColumn(1, 0, false); // then NAME ascending
    ASSERT_EQ(t.header(1), "NAME /\\");
    QueryRows rows = rowsFor(t, {{kSize, "X"}});
    FileTable result;
    ASSERT_EQ(FindDuplicates(t, rows, result, quietProgress()).outcome, DuplicateOutcome::Found);
    // Equal sizes keep their earlier order, a before c, and they do so again in the descending
    // sort below.
    EXPECT_EQ(names(t), (std::vector<std::string>{"a", "c", "b"})) << "sizes 5, 5, 7";
    EXPECT_EQ(t.header(2), "SIZE /\\") << "the arrow says ascending, as the rows are";
    EXPECT_EQ(t.header(1), "NAME") << "no other column keeps an arrow";
    EXPECT_EQ(t.sortOrder(), catalyx::SortOrder::Ascending);
    t.sortByColumn(2, 0, false);
    EXPECT_EQ(t.header(2), "SIZE \\/") << "the next click sorts descending";
    EXPECT_EQ(names(t), (std::vector<std::string>{"b", "a", "c"}));
}

TEST(Duplicates, MessagesAndTheChoiceOfColumn)
{
    FileTable result;
    FileTable empty = queryTable({});
    QueryRows rows = DesignedRows();
    EXPECT_EQ(DuplicateMessage(FindDuplicates(empty, rows, result, quietProgress())), "Nothing to check");

    FileTable one = queryTable({{"a", "1", ""}});
    rows = rowsFor(one, {{kName, "X"}});
    EXPECT_EQ(DuplicateMessage(FindDuplicates(one, rows, result, quietProgress())), "No duplicates found");

    FileTable t = queryTable({{"a", "1", ""}, {"b", "1", ""}});
    rows = rowsFor(t, {});
    // The table has four columns, so grid row 5 has no label and its mark cannot name a key.
    rows.attributes[5].text = "X"; // its label is blank
    EXPECT_EQ(DuplicateMessage(FindDuplicates(t, rows, result, quietProgress())),
              "Select one field to search for duplicates");
    rows = rowsFor(t, {{kSize, "x"}, {kName, "X"}});
    EXPECT_EQ(DuplicateKeyColumn(rows, t), 1) << "the first marked row from the top (NAME) decides";
    // The names a and b differ, so a search that ran to its end would report NoneFound; Stopped
    // shows that the interruption is told apart from that.
    StopAfter stop(1);
    EXPECT_EQ(FindDuplicates(t, rows, result, stop).outcome, DuplicateOutcome::Stopped);
}

TEST(FilterTexts, ToolTipsOfEachKindOfFilter)
{
    const FileTable t = queryTable({});
    struct Case {
        const char* name;
        const char* contents;
        const char* tip;
    };
    const Case cases[] = {
        {"txt", "", " NAME=*TXT*"},
        {"", "hello", "<FILE CONTAINS:>  =*HELLO*"},
        {"a", "b", " NAME=*A* <ALSO FILE CONTAINS:>  =*B*"},
    };
    for (const auto& c : cases) {
        // A blank name leaves the NAME row without a criterion, which gives the tip for contents
        // alone.
        QueryRows rows = rowsFor(t, {{kName, c.name}});
        rows.contents[0].text = c.contents;
        EXPECT_EQ(FilterTip(BuildCriteria(rows, t)), c.tip);
    }
    EXPECT_EQ(ArchiveFilterTip("*README*"), "ZIPPED files filter: NAME= *README*");
    // The padded form is how extension keys are stored, so the test must ignore trailing blanks as
    // well as case.
    EXPECT_TRUE(InTypeList("zip  ", "ACE;CAB;RAR;ZIP"));
    EXPECT_FALSE(InTypeList("AR  ", "ACE;CAB;RAR;ZIP")) << "whole entries only";
    EXPECT_FALSE(InTypeList("   ", "ACE;CAB;RAR;ZIP"));
}
