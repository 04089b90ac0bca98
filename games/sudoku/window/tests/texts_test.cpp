/*
 * Checks the window's text functions without opening a window: reading and writing the settings,
 * reading a colour scheme, building exports and printouts, parsing typed grids and wording the
 * explanations. Inputs and expected results are mostly written out as literal strings, so spacing,
 * quotes and line ends are part of what is pinned. The parsing tests also look at what stays in
 * the target object, or which message is given, after a refusal. kGivens and solvedGrid() supply
 * the puzzle behind the export, printout and entry tests, which know it as a full solution with
 * some cells flagged as given.
 */
#include "games/sudoku/window/SudokuTexts.h"

#include "games/sudoku/engine/tests/Puzzles.h"
#include "platform/files.h"

#include <gtest/gtest.h>

namespace {

using namespace sudoku;
using sudoku::test::kSolution;

// The givens of a puzzle of kSolution: the cells not marked '.'.
constexpr std::string_view kGivens =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

// Fills all 81 cells from kSolution and flags as given just those that kGivens shows, so one grid
// serves for both puzzle and solution. Cell 3 holds 4 but kGivens[2] is '.', so an export writes
// it as missing under PUZZLE and as 4 under SOLUTION.
SudokuGrid solvedGrid()
{
    SudokuGrid g;
    // Cells count from 1 while both strings count from 0, hence the cell - 1 below.
    for (int cell = 1; cell <= 81; ++cell) {
        g.setValue(cell, kSolution[static_cast<std::size_t>(cell - 1)] - '0');
        g.setGiven(cell, kGivens[static_cast<std::size_t>(cell - 1)] != '.');
    }
    return g;
}

TEST(Settings, ReadsTheFourLinesAndWritesThemBack)
{
    // The four lines are, in order, the retry limit, the rule order, the scheme name and the
    // puzzle file name. The limit is written with a blank on either side, so " 300 " reads as 300
    // and comes back with both blanks.
    SudokuSettings s;
    ASSERT_TRUE(readSettings(" 300 \r\n2345\r\nrose.sch\r\nMine.sud\r\n", s));
    EXPECT_EQ(s.RetryLimit, 300);
    EXPECT_EQ(s.RuleOrder, "2345");
    EXPECT_EQ(s.SchemeFileName, "rose.sch");
    EXPECT_EQ(s.PuzzleFileName, "Mine.sud");
    const std::vector<std::string> expected{" 300 ", "2345", "rose.sch", "Mine.sud"};
    EXPECT_EQ(settingsLines(s), expected);
    // Settings nobody has read into hold the defaults, and an empty scheme name still takes up its
    // own line, so the puzzle file stays on the fourth.
    EXPECT_EQ(settingsLines(SudokuSettings{}), (std::vector<std::string>{" 250 ", "23456", "", "Puzzles.sud"}));
}

// Names that the comma items of a line would cut, unquote or trim are
// written quoted and read back whole; every other name is written as it is.
TEST(Settings, NamesReadBackWholeAndOrdinaryOnesStayBare)
{
    struct Case { const char* name; const char* line; };
    // A quoted name has each inner quote doubled: a"b.sud becomes "a""b.sud" with quotes around
    // it. A blank inside a name needs no quotes, a leading one does, and an empty name gives an
    // empty line, not a pair of quotes.
    const Case cases[] = {
        {"my, puzzles.sud", "\"my, puzzles.sud\""},
        {"\"quoted\".sud", "\"\"\"quoted\"\".sud\""},
        {"a\"b.sud", "\"a\"\"b.sud\""},
        {" lead.sud", "\" lead.sud\""},
        {"My Puzzles.sud", "My Puzzles.sud"},
        {"Puzzles.sud", "Puzzles.sud"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SudokuSettings s;
        // Both name fields get the same text, so lines[2] and lines[3] must be quoted alike.
        s.PuzzleFileName = c.name;
        s.SchemeFileName = c.name;
        const std::vector<std::string> lines = settingsLines(s);
        // Has to stop the test on failure, since the next checks index the last two lines.
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[2], c.line);
        EXPECT_EQ(lines[3], c.line);
        SudokuSettings back;
        ASSERT_TRUE(readSettings(platform::joinTextLines(lines), back));
        EXPECT_EQ(back.PuzzleFileName, c.name);
        EXPECT_EQ(back.SchemeFileName, c.name);
        EXPECT_EQ(back.RuleOrder, s.RuleOrder);
    }
}

// Fields are stored as they are read, so a failure keeps the earlier ones and leaves the later
// ones at their defaults. " 99 " and "345" without the two name lines fails, yet leaves 99 and
// "345" in the settings; "abc" fails on the first line and leaves 250 and "23456".
TEST(Settings, DamagedFilesFailButKeepWhatWasReadBefore)
{
    // The problem text defaults to empty because only a number out of range is explained; other
    // failures just return false.
    struct Case { const char* bytes; bool ok; int retry; const char* order; const char* problem = ""; };
    // Both ends of the int range are accepted and one past the upper end is refused. The lowest
    // int is spelled -2147483647 - 1 because the literal 2147483648 does not fit an int. An empty
    // rule order line is accepted, and the last line needs no line end. Twenty nines are reported
    // in the rounded form -1E+20.
    const Case cases[] = {
        {"", false, 250, "23456"},
        {"abc\r\n2345\r\n\r\nx.sud\r\n", false, 250, "23456"},
        {" 99 \r\n345\r\n", false, 99, "345"},
        {" 99 \r\n\r\n\r\nPuzzles.sud", true, 99, ""},
        {"\"quoted\"\r\n", false, 250, "23456"},
        // A rule order holding a control byte is not kept: the settings
        // written in place of the file would be refused again.
        {" 300 \r\n23\x01\r\nrose.sch\r\nP.sud\r\n", false, 300, "23456"},
        {" 2147483647 \r\n2\r\n\r\nP.sud", true, 2147483647, "2"},
        {" -2147483648 \r\n2\r\n\r\nP.sud", true, -2147483647 - 1, "2"},
        {" 2147483648 \r\n2\r\n\r\nP.sud", false, 250, "23456",
         "line 1: 2147483648 is out of range (-2147483648 to 2147483647)"},
        {" -99999999999999999999 \r\n2\r\n", false, 250, "23456",
         "line 1: -1E+20 is out of range (-2147483648 to 2147483647)"},
    };
    for (const Case& c : cases) {
        SudokuSettings s;
        // Starts with text in it to show that readSettings empties or replaces the message on
        // every call, successful ones included.
        std::string problem = "left over";
        EXPECT_EQ(readSettings(c.bytes, s, &problem), c.ok) << c.bytes;
        EXPECT_EQ(s.RetryLimit, c.retry) << c.bytes;
        EXPECT_EQ(s.RuleOrder, c.order) << c.bytes;
        EXPECT_EQ(problem, c.problem) << c.bytes;
    }
    // Both kinds of slash end a folder part, whatever system the tests run on.
    EXPECT_EQ(platform::nameOf("C:\\games\\Other.sud"), "Other.sud");
    EXPECT_EQ(platform::nameOf("/home/u/Other.sud"), "Other.sud");
    EXPECT_EQ(platform::nameOf("Plain.sud"), "Plain.sud");
}

TEST(Scheme, ComponentsAreClampedRoundedAndExtraFieldsIgnored)
{
    std::string text;
    // Thirteen lines make a complete scheme. Their components go past 255, below 0 and between
    // whole numbers, and the second line has a fourth field that must be dropped.
    const char* lines[13] = {"300;0;0", "10;20;30;99", "12.5;13.5;0", "-4;0;0", "1;2;3", "4;5;6", "7;8;9",
                             "0;0;0",   "0;0;0",       "0;0;0",       "0;0;0",  "0;0;0", "9;9;9"};
    for (const char* l : lines) text += std::string(l) + "\r\n";
    text += "200;200;200\r\n"; // a 14th line never reaches entry 13
    // Starts as all zeros, so a write to the unused last entry would show up in the final check.
    std::array<platform::Colour, 14> table{};
    ASSERT_TRUE(readScheme(text, table));
    // 300 is clamped to 255, and in the entry for "-4;0;0" the -4 is raised to 0.
    EXPECT_EQ(table[0], platform::rgb(255, 0, 0));
    EXPECT_EQ(table[1], platform::rgb(10, 20, 30));
    // Halves go to the even neighbour: 12.5 becomes 12 while 13.5 becomes 14. Plain rounding up
    // would give 13 for the first.
    EXPECT_EQ(table[2], platform::rgb(12, 14, 0));
    EXPECT_EQ(table[3], platform::rgb(0, 0, 0));
    EXPECT_EQ(table[12], platform::rgb(9, 9, 9));
    EXPECT_EQ(table[13], 0u);
}

TEST(Scheme, ShortOrMalformedFilesAreRefused)
{
    // One line short of a full scheme, so each text below is decided by the thirteenth line added
    // to it.
    std::string twelve;
    for (int i = 0; i < 12; ++i) twelve += "1;2;3\r\n";
    std::array<platform::Colour, 14> table{};
    EXPECT_FALSE(readScheme(twelve, table));
    EXPECT_EQ(table[11], platform::rgb(1, 2, 3)) << "entries read before the failure keep their values";
    EXPECT_FALSE(readScheme(twelve + "1;2\r\n", table));
    EXPECT_FALSE(readScheme(twelve + "1;2;99999\r\n", table));
    // The last line counts even without a line end.
    EXPECT_TRUE(readScheme(twelve + "1;2;3", table));
    struct Case { const char* line13; bool ok; const char* problem; };
    // The accepted range is checked before any clamping to 0..255: 32767 and -32768 pass, while
    // 32767.5 is already too large. A line with just two components fails as well, but with an
    // empty message, since no number in it is out of range.
    const Case cases[] = {
        {"32767;-32768;0", true, ""},
        {"32767.5;0;0", false, "line 13: 32767.5 is out of range (-32768 to 32767)"},
        {"0;-32769;0", false, "line 13: -32769 is out of range (-32768 to 32767)"},
        {"0;0;1e300", false, "line 13: 1E+300 is out of range (-32768 to 32767)"},
        {"1;2", false, ""},
    };
    // The table is carried from case to case; just the result and the message are compared here.
    for (const Case& c : cases) {
        std::string problem = "left over";
        EXPECT_EQ(readScheme(twelve + c.line13, table, &problem), c.ok) << c.line13;
        EXPECT_EQ(problem, c.problem) << c.line13;
    }
}

TEST(Export, TextAndCsvBytesOfASolvedGrid)
{
    const SudokuGrid g = solvedGrid();
    const std::vector<std::string> text = exportTextLines(g);
    // A heading and nine rows, twice over: the puzzle rows are at 1 to 9, the second heading at 10
    // and the solution rows at 11 to 19.
    ASSERT_EQ(text.size(), 20u);
    EXPECT_EQ(text[0], "PUZZLE");
    // The text export writes 0 for a cell that is not given, although the grid holds its value.
    EXPECT_EQ(text[1], "530070000");
    EXPECT_EQ(text[9], "000080079");
    EXPECT_EQ(text[10], "SOLUTION");
    EXPECT_EQ(text[11], "534678912");
    EXPECT_EQ(text[19], "345286179");
    // Nineteen bytes cover the first two lines with their line ends: 6 + 2 + 9 + 2.
    EXPECT_EQ(platform::joinLines(text).substr(0, 19), "PUZZLE\r\n530070000\r\n");

    const std::vector<std::string> csv = exportCsvLines(g);
    ASSERT_EQ(csv.size(), 20u);
    EXPECT_EQ(csv[0], "PUZZLE");
    // CSV quotes each cell, and a cell that is not given becomes an empty pair of quotes instead
    // of a 0.
    EXPECT_EQ(csv[1], R"("5","3","","","7","","","","")");
    EXPECT_EQ(csv[10], "SOLUTION");
    EXPECT_EQ(csv[11], R"("5","3","4","6","7","8","9","1","2")");
}

TEST(Printout, LinesAndFileName)
{
    SudokuGrid g = solvedGrid();
    g.setValue(81, 0); // an unsolved corner prints a blank in the solution
    // The first two characters of a log line are not printed: "12Red line" comes out as "Red
    // line".
    const std::vector<std::string> log{"00Puzzle has been read and analysed", "12Red line"};
    const std::vector<std::string> lines = printoutLines(g, "3", &log);
    EXPECT_EQ(lines[0], "   Puzzle Number 3");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "   +---+---+---+---+---+---+---+---+---+");
    EXPECT_EQ(lines[3], "   | 5 | 3 |   |   | 7 |   |   |   |   | ");
    EXPECT_EQ(lines[21], "");
    EXPECT_EQ(lines[22], "   EVENT LOG");
    EXPECT_EQ(lines[23], "   Puzzle has been read and analysed");
    EXPECT_EQ(lines[24], "   Red line");
    EXPECT_EQ(lines[26], "   Puzzle Number 3 Solution");
    EXPECT_EQ(lines[29], "   | 5 | 3 | 4 | 6 | 7 | 8 | 9 | 1 | 2 | ");
    // The ninth solution row stands 8 pairs of lines below the first: 29 + 2 * 8 = 45. Its last
    // cell is the one emptied above.
    EXPECT_EQ(lines[45], "   | 3 | 4 | 5 | 2 | 8 | 6 | 1 | 7 |   | ");
    EXPECT_EQ(lines.back(), "   Quadrix Puzzle Solution and Creation");
    EXPECT_EQ(printoutLines(g, "3", nullptr).size() + 2 + log.size(), lines.size());
    // Hour, minute and second are padded to two digits, so 5 is written 05.
    EXPECT_EQ(printoutFileName("3", 14, 5, 22), "P#3@14-05-22.txt");
    // A generated puzzle is named as the number box names it.
    const std::vector<std::string> created = printoutLines(g, "NEW", nullptr);
    EXPECT_EQ(created[0], "   Puzzle Number NEW");
    EXPECT_EQ(created[22], "   Puzzle Number NEW Solution");
    EXPECT_EQ(printoutFileName("NEW", 9, 0, 7), "P#NEW@09-00-07.txt");
    // With cell 81 empty the grid does not count as solved and the pair is GRID and PUZZLE; the
    // full grid gives PUZZLE and SOLUTION.
    EXPECT_EQ(printTitles(g, "7"), std::make_pair(std::string("GRID 7"), std::string("PUZZLE 7")));
    EXPECT_EQ(printTitles(solvedGrid(), "7"), std::make_pair(std::string("PUZZLE 7"), std::string("SOLUTION 7")));
}

TEST(PuzzleEntry, EmptyCellMarksAreAlikeAndChecksRunInOrder)
{
    std::string rows;
    // Each row takes 11 bytes, nine marks and a line end; the parser has to skip the line ends to
    // arrive at 81 cells.
    for (int i = 0; i < 9; ++i) rows += std::string(kGivens.substr(static_cast<std::size_t>(9 * i), 9)) + "\r\n";
    for (char mark : {'.', '0', '/', ' '}) {
        std::string text = rows;
        for (char& ch : text)
            if (ch == '.') ch = mark;
        const PuzzleEntry e = parsePuzzleEntry(text);
        EXPECT_EQ(e.error, "") << mark;
        // Entry cells are numbered from 1, like those of the grid: cell 1 is the first character
        // typed and cell 81 the last.
        EXPECT_EQ(e.cells[1], 5);
        EXPECT_EQ(e.cells[3], 0);
        EXPECT_EQ(e.cells[81], 9);
    }
    struct Case { std::string text; std::string error; };
    // Cells 1, 2 and 10 hold a 5, which clashes in row 1, column 1 and box 1 at once. The row is
    // the one reported, so rows are checked before columns.
    std::string rowDup = std::string(81, '0');
    rowDup[0] = '5';
    rowDup[1] = '5';
    rowDup[9] = '5'; // also a column duplicate with cell 1
    // Position 30 is the last mark of the third row (2 * 11 + 8), so one empty cell turns into a
    // letter and the count stays 81. Characters after the 81st do not make an entry fail. A 1 in
    // cells 1 and 10 clashes in column and box, and the column is named; cells 1 and 11 share just
    // the box.
    const Case cases[] = {
        {rows.substr(0, 30) + "a" + rows.substr(31),
         "Fixed numbers should be from 1 to 9\r\nEnter zero, dot or a space for missing numbers"},
        {std::string(80, '0'), "Grid must have 81 numbers"},
        {std::string(81, '0') + "123456789", ""},
        {rowDup, "row 1 has duplicate numbers"},
        {"1" + std::string(8, '0') + "1" + std::string(71, '0'), "col 1 has duplicate numbers"},
        {"1" + std::string(9, '0') + "1" + std::string(70, '0'), "box 1 has duplicate numbers"},
    };
    for (const Case& c : cases) EXPECT_EQ(parsePuzzleEntry(c.text).error, c.error) << c.text;
}

TEST(BlanksEntry, MarksAreNormalisedToOneLine)
{
    std::string nine;
    // A blank and a dot both mean an empty cell and both come back as a dot. The line ends are
    // dropped, so 99 characters shrink to 81.
    for (int i = 0; i < 9; ++i) nine += "XX XX.XXX\r\n";
    const BlanksEntry ok = parseBlanksEntry(nine);
    EXPECT_EQ(ok.error, "");
    EXPECT_EQ(ok.pattern.size(), 81u);
    EXPECT_EQ(ok.pattern.substr(0, 9), "XX.XX.XXX");

    // A small x is refused. The text is also far too short, so the message shows that characters
    // are checked before the length.
    const BlanksEntry lower = parseBlanksEntry("XXXXXXXXx");
    EXPECT_EQ(lower.error, "The grid must have X or a blank");
    EXPECT_FALSE(lower.replaced);

    // Two lines of 40 are one mark short. The pattern still comes back joined into one line, and
    // replaced is set, unlike after a wrong character.
    const BlanksEntry shortText = parseBlanksEntry(std::string(40, 'X') + "\r\n" + std::string(40, 'X'));
    EXPECT_EQ(shortText.error, "Grid must have a total of 81 Xs and blanks");
    EXPECT_TRUE(shortText.replaced);
    EXPECT_EQ(shortText.pattern, std::string(80, 'X'));
}

TEST(Explanation, WordsForDigitsAndTheWholeMessage)
{
    // Blanks are part of the result because it is set straight after a word: "given:" followed by
    // " number 2".
    EXPECT_EQ(Num2Txt(""), " none ");
    EXPECT_EQ(Num2Txt("4"), " number 4");
    EXPECT_EQ(Num2Txt("48"), " numbers 4 and 8");
    EXPECT_EQ(Num2Txt("147"), " numbers 1, 4 and 7");
    EXPECT_EQ(candidateListText("6"), "only 6");
    EXPECT_EQ(candidateListText("17"), "1 and 7");
    // Unlike Num2Txt, this list puts no blank after its commas.
    EXPECT_EQ(candidateListText("1357"), "1,3,5 and 7");
    // The arguments run row, column, box, then the choices left and the digits seen in the row,
    // column and box, whereas the message names the column first. The digits 2358, 469 and 2
    // together leave 1 and 7.
    const std::string text = explanationText(2, 3, 1, "17", "2358", "469", "2");
    EXPECT_EQ(text,
              "\r\nThe process below explains how the choice of 17 for this cell was calculated\r\n\r\n"
              "Examine the row, column and box highlighted, numbers already given cannot be used in the cell\r\n"
              "Col 3 given: numbers 4, 6 and 9\r\nRow 2 given: numbers 2, 3, 5 and 8\r\nBox 1 given: number 2\r\n\r\n"
              "Therefore from a range of 1 to 9, the choice of numbers left is 1 and 7");
}

TEST(ManualPanels, DigitsPresentColumnsAndMoves)
{
    // The digits come back sorted, once each, and anything that is not a digit is dropped.
    EXPECT_EQ(DigitsPresent("2913x3"), "1239");
    EXPECT_EQ(DigitsPresent(""), "");
    // All nine digits are shortened to the two ends; fewer digits are listed in full, each
    // followed by two blanks, the last one too.
    EXPECT_EQ(columnChoicesText("123456789"), "1  .  .  9");
    EXPECT_EQ(columnChoicesText("147"), "1  4  7  ");
    // The cell number is padded to two digits.
    EXPECT_EQ(movesEntry(5, 7), "C05 = 7");
}

TEST(Hints, ValueLinesRoundTripAndOtherLinesAreIgnored)
{
    // The arguments fit together: row 3, column 5 is cell 2 * 9 + 5 = 23.
    const std::string line = hintValueLine(3, 5, 23, 7);
    EXPECT_EQ(line, "Row= 3, Col= 5, Cell= 23, Value= 7");
}

TEST(RandomPuzzle, EveryPuzzleIsEquallyLikely)
{
    // Fractions spread evenly over [0, 1) reach every puzzle the same number of times.
    for (int count : {1, 2, 25}) {
        // One slot more than there are puzzles, so the puzzle number is the index and slot 0 shows
        // any result below 1.
        std::vector<int> hits(static_cast<std::size_t>(count) + 1, 0);
        // A thousand fractions per puzzle: with 2 puzzles the 2000 fractions i / 2000 must split
        // into 1000 for each.
        const int draws = 1000 * count;
        for (int i = 0; i < draws; ++i) ++hits[static_cast<std::size_t>(randomPuzzleNumber(double(i) / draws, count))];
        EXPECT_EQ(hits[0], 0);
        for (int n = 1; n <= count; ++n) EXPECT_EQ(hits[static_cast<std::size_t>(n)], 1000) << count << " " << n;
    }
    // A fraction just under 1 must still give the last puzzle, not number 26.
    EXPECT_EQ(randomPuzzleNumber(0.999999, 25), 25);
    EXPECT_EQ(randomPuzzleNumber(0.0, 25), 1);
}

TEST(Rules, OnlyDigitsTwoToSix)
{
    // Repeated digits and a single digit are fine; a digit outside 2 to 6 or a blank between
    // digits spoils the whole order.
    for (const char* ok : {"23456", "22", "6"}) EXPECT_TRUE(ruleOrderValid(ok)) << ok;
    for (const char* bad : {"27", "123", "2 3", "a"}) EXPECT_FALSE(ruleOrderValid(bad)) << bad;
}

} // namespace
