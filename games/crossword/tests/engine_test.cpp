/*
 * Checks the crossword engine, from word lists to saved puzzles, by building small grids and
 * comparing what the engine reports with values worked out by hand or by a second engine. Grids
 * come from setRows, which takes the file's notation ('#' black, '.' open), or from the size box,
 * whose text becomes a grid when resetGrid or a layout runs. Results are then read from grid(),
 * lists() and boxes(). RecordingView takes the window's place, collecting texts and pressing Halt
 * at a chosen poll. platform::rng() is shared with the engines, so tests that need repeatable
 * draws set its state first.
 */
#include "games/crossword/CrosswordEngine.h"
#include "games/crossword/PuzzleFile.h"
#include "games/crossword/tests/grid_rows.h"
#include "games/crossword/WordTables.h"

#include "platform/random.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include <functional>

#include <filesystem>
#include <fstream>

using namespace crossword;

namespace {

// A view that answers every question with Yes and records the messages.
struct RecordingView : View {
    std::vector<std::string> messages;
    int polls = 0;
    // Counted from one, because poll() raises polls before it compares: 1 halts at the first poll,
    // while -1 and 0 match none.
    int haltAfterPolls = -1;
    // Not owned. It must be set along with haltAfterPolls, since poll() skips the halt while it is
    // null.
    Engine* engine = nullptr;
    void message(const std::string& text) override { messages.push_back(text); }
    // Questions go into the same list as plain messages, so a test sees both kinds in the order
    // they came.
    bool askYesNo(const std::string& text) override
    {
        messages.push_back(text);
        return true;
    }
    void poll() override
    {
        // The equality holds for a single poll, so a view kept for a second run does not halt that
        // one too.
        if (++polls == haltAfterPolls && engine)
            engine->requestHalt();
    }
};

using testrows::setRows;

// Puts the bytes on disk unchanged, as binary mode leaves the line ends alone. The temporary
// stream closes at the end of its statement, so the file is complete before the path is returned.
// A repeated name overwrites the earlier file.
std::filesystem::path writeTemp(const std::string& name, const std::string& bytes)
{
    const auto path = std::filesystem::temp_directory_path() / ("cw_test_" + name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// Compares each cell with its partner under a half turn, (n + 1 - r, n + 1 - c): on a 13 grid (1,
// 2) pairs with (13, 12), and the centre (7, 7) with itself. Blackness alone is compared, so
// letters may differ.
bool symmetric(const Engine& e)
{
    const int n = e.grid().size();
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            if ((e.grid().cell(r, c) == kBlackMark) != (e.grid().cell(n + 1 - r, n + 1 - c) == kBlackMark))
                return false;
    return true;
}

} // namespace

// ---- word tables ----------------------------------------------------------------------------

TEST(WordTables, KeepsOnlyWordsOfThreeToTwentyLettersAndScoresThem)
{
    WordTables t;
    // Three lines survive: cat, ZEBRAS and the twenty Bs. The digit, the hyphens, the two-letter
    // word, the empty line and the twenty-one As are refused, and "CAT " adds no second CAT.
    t.setWords({"cat", "Dog2", "ox", "ZEBRAS", "a-b-c", "", "CAT ", std::string(21, 'A'), std::string(20, 'B')});
    EXPECT_EQ(t.total(), 3);
    EXPECT_EQ(t.count(3), 1);
    EXPECT_EQ(t.count(6), 1);
    EXPECT_EQ(t.count(20), 1);
    EXPECT_EQ(t.count(21), 0);
    EXPECT_EQ(t.letterCount('A' - 'A'), 2);
    EXPECT_EQ(t.letterCount('D' - 'A'), 0); // the rejected line counts no letters
    EXPECT_EQ(t.word(3, 1), "CAT");
    // The expected score is the sum of the list's own letter counts: C occurs once, A twice (CAT
    // and ZEBRAS) and T once, which gives 4.
    EXPECT_EQ(t.score(3, 1), 1 + 2 + 1); // C, A, T
    // Indexes start at 1. The search does not fold case, although setWords did so on the way in.
    // Length 0 answers 0, whereas a length beyond the tables answers -1.
    EXPECT_EQ(t.findWordIndex(3, "CAT"), 1);
    EXPECT_EQ(t.findWordIndex(3, "cat"), -1);
    EXPECT_EQ(t.findWordIndex(0, ""), 0);
    EXPECT_EQ(t.findWordIndex(25, "X"), -1);
}

TEST(WordTables, AnUnsortedListIsStillFound)
{
    WordTables t;
    // All seven words share one length and arrive out of order, so a search that took the input to
    // be sorted would miss some. MELON has the letters of LEMON but is not in the list.
    t.setWords({"ZEBRA", "APPLE", "MANGO", "LEMON", "BERRY", "GRAPE", "PEACH"});
    for (const char* w : {"ZEBRA", "APPLE", "MANGO", "LEMON", "BERRY", "GRAPE", "PEACH"})
        EXPECT_GT(t.findWordIndex(5, w), 0) << w;
    EXPECT_EQ(t.findWordIndex(5, "MELON"), -1);
}

TEST(WordTables, HasNoCapOnWordsOfOneLength)
{
    std::vector<std::string> lines;
    // Writes i in base 26 with A as zero, filling the last letter first: 27 becomes AABB and 39999
    // becomes CHEL. The words are therefore distinct and already in ascending order.
    for (int i = 0; i < 40000; ++i) {
        std::string w = "AAAA";
        int v = i;
        for (int k = 3; k >= 0; --k, v /= 26)
            w[static_cast<std::size_t>(k)] = static_cast<char>('A' + v % 26);
        lines.push_back(w);
    }
    WordTables t;
    t.setWords(lines);
    // 26 to the fourth is 456976, more than 40000, so the expected count is 40000.
    EXPECT_EQ(t.count(4), 26 * 26 * 26 * 26 < 40000 ? 26 * 26 * 26 * 26 : 40000);
    // The last word made is also the last in sorted order, so its index equals the count.
    EXPECT_EQ(t.findWordIndex(4, lines.back()), t.count(4));
}

TEST(WordTables, AListThatCannotBeReadKeepsTheTables)
{
    WordTables t;
    t.setWords({"CAT", "DOG"});
    // load returns a text on failure and an empty string on success. A failed load must leave the
    // old words and their indexes as they were.
    const std::string error = t.load("/nonexistent/folder/L9Ascii.txt", "JXQRB");
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(t.total(), 2);
    EXPECT_EQ(t.findWordIndex(3, "DOG"), 2);

    // The file is unsorted and in lower case, while the table is sorted and in capitals, so ant,
    // last in the file, becomes word 1.
    const auto path = writeTemp("list.txt", "owl\r\nbee\r\nant\r\n");
    EXPECT_EQ(t.load(path, "JXQRB"), "");
    EXPECT_EQ(t.total(), 3);
    EXPECT_EQ(t.word(3, 1), "ANT");
}

TEST(WordTables, ALoadedListIsCountedAtOnceAndSplitWhenFirstLookedInto)
{
    // Every line end, refused lines, lower case and no end on the last line:
    // the count made at load and the tables made later agree with setWords.
    struct Case { const char* name; std::string bytes; };
    // The cases hold 3, 3, 3, 5 and 0 usable words. In the third, cat2 and the 21 letters are
    // refused, the 20 letters are kept, and two CRs in a row make an empty line.
    const Case cases[] = {
        {"crlf.txt", "owl\r\nBee\r\nant\r\nox\r\n"},
        {"lf.txt", "zebra\napple\n\nx-ray\nMANGO"},
        {"cr.txt", "cat\rdog\r\rcat2\r" + std::string(21, 'q') + "\r" + std::string(20, 'q')},
        {"mixed.txt", "one\r\ntwo\nthree\rfour\n\r\nfive"},
        {"empty.txt", ""},
    };
    for (const Case& c : cases) {
        // The reference table gets the same bytes already split into lines, so both routes must
        // agree on which lines are words.
        std::vector<std::string> lines = wordlists::splitRawLines(c.bytes);
        WordTables eager;
        eager.setWords(lines);

        WordTables lazy;
        // Words are put in beforehand so that the load has something to replace, even when the new
        // file is empty.
        lazy.setWords({"OLD", "WORDS"});
        ASSERT_EQ(lazy.load(writeTemp(c.name, c.bytes), "JXQRB"), "") << c.name;
        // The order of these calls matters: total() must come first, because it leaves the list
        // pending, and findWordIndex is the first call that splits it.
        EXPECT_EQ(lazy.total(), eager.total()) << c.name;
        EXPECT_TRUE(lazy.pending()) << c.name << ": the total alone splits nothing";
        EXPECT_EQ(lazy.findWordIndex(3, "OLD"), -1) << c.name << ": the list before is replaced";
        EXPECT_FALSE(lazy.pending()) << c.name;
        EXPECT_EQ(lazy.lengthLines(), eager.lengthLines()) << c.name;
        EXPECT_EQ(lazy.letterLines(), eager.letterLines()) << c.name;
        for (int len = 3; len <= kLongestWordLength; ++len)
            for (int i = 1; i <= eager.count(len); ++i) {
                EXPECT_EQ(lazy.word(len, i), eager.word(len, i)) << c.name;
                EXPECT_EQ(lazy.score(len, i), eager.score(len, i)) << c.name;
            }
    }
}

TEST(WordTables, EachLookupSplitsAPendingList)
{
    const auto path = writeTemp("each.txt", "owl\r\nbee\r\nants\r\n");
    using Ask = std::function<void(const WordTables&)>;
    // Each entry pairs a name for the failure text with a lookup that needs the split tables. The
    // three-letter words sort as BEE, OWL, so OWL is 2, and W occurs once, in OWL.
    const std::pair<const char*, Ask> asks[] = {
        {"count", [](const WordTables& t) { EXPECT_EQ(t.count(3), 2); }},
        {"word", [](const WordTables& t) { EXPECT_EQ(t.word(4, 1), "ANTS"); }},
        {"score", [](const WordTables& t) { EXPECT_GT(t.score(3, 1), 0); }},
        {"find", [](const WordTables& t) { EXPECT_EQ(t.findWordIndex(3, "OWL"), 2); }},
        {"letter", [](const WordTables& t) { EXPECT_EQ(t.letterCount('W' - 'A'), 1); }},
        {"letters", [](const WordTables& t) { EXPECT_EQ(t.letterLines().size(), 26u); }},
    };
    for (const auto& [name, ask] : asks) {
        // Each lookup gets a new table, since the first one clears pending and would hide what the
        // next one does.
        WordTables t;
        ASSERT_EQ(t.load(path, "JXQRB"), "");
        ASSERT_TRUE(t.pending());
        // The lookups go through a const reference, so splitting a pending list has to work from
        // const methods.
        const WordTables& seen = t;
        ask(seen);
        EXPECT_FALSE(t.pending()) << name;
        EXPECT_EQ(t.total(), 3) << name;
    }
}

TEST(WordTables, TotalTextGroupsThousands)
{
    EXPECT_EQ(wordTotalText(987), "987 Words");
    EXPECT_EQ(wordTotalText(12345), "12,345 Words");
    EXPECT_EQ(wordTotalText(1234567), "1,234,567 Words");
}

// ---- slots and numbering --------------------------------------------------------------------

TEST(Slots, OpenFiveByFiveNumbersTenClues)
{
    Engine e;
    setRows(e, {".....", ".....", ".....", ".....", "....."});
    // Five across and five down make ten clues, though the highest number is 9: cell (1, 1) starts
    // a slot both ways and takes one number.
    EXPECT_EQ(e.grid().clueTotal(), 10);
    EXPECT_EQ(e.boxes().clueCountText(), " 10 Clues");
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(e.grid().clueNumber(1, c), std::to_string(c));
    // Row 1 uses up 1 to 5, so the across starts in column 1 go on from there: r + 4 gives 6 at
    // row 2 and 9 at row 5.
    for (int r = 2; r <= 5; ++r)
        EXPECT_EQ(e.grid().clueNumber(r, 1), std::to_string(r + 4));
    EXPECT_EQ(e.grid().clueNumber(2, 2), "");
    // The last argument is the direction, 1 for across and 0 for down. The text leads with the
    // length and direction, then gives each cell as row,column.
    EXPECT_EQ(e.grid().slotCellsText(1, 1, 1), "05A 01,01 01,02 01,03 01,04 01,05 ");
    EXPECT_EQ(e.grid().slotCellsText(1, 3, 0), "05D 01,03 02,03 03,03 04,03 05,03 ");
    // Each across slot crosses five down slots.
    EXPECT_EQ(e.grid().crossCells(1, 1, 1).size(), 25u);
}

// Every run of two cells or more is listed once, in slot order (length,
// across before down, row, column), on grids of every size with scattered
// black squares, walls along the edges and no black squares at all.
TEST(Slots, EveryRunListedInSlotOrder)
{
    // A fixed seed gives the same grids on each run, independent of platform::rng(). Unsigned
    // arithmetic wraps by definition, and the shift and mask leave values from 0 to 32767.
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    };
    for (const int n : {5, 7, 13, 21, 51})
        for (const int blackPercent : {0, 15, 40, 80}) {
            std::vector<std::string> rows(static_cast<std::size_t>(n), std::string(static_cast<std::size_t>(n), '.'));
            for (auto& row : rows)
                for (char& ch : row)
                    if (static_cast<int>(next() % 100) < blackPercent)
                        ch = '#';
            if (blackPercent == 80)
                rows[0] = std::string(static_cast<std::size_t>(n), '#'); // a wall along the top
            Engine e;
            setRows(e, rows);
            e.listAllSlots();
            std::vector<Slot> expected;
            // Finds the runs without the engine, walking each line and counting open cells, so
            // that the engine's list has something independent to match.
            auto runs = [&](Direction dir) {
                for (int line = 1; line <= n; ++line) {
                    int len = 0;
                    // k goes one past the line so that a run reaching the edge is closed like any
                    // other. Open cells 2 to 4 leave len at 3 when k is 5, and k - len gives the
                    // start, 2.
                    for (int k = 1; k <= n + 1; ++k) {
                        // k <= n is tested first, which keeps the access inside the row or column
                        // when k is n + 1.
                        const bool open = k <= n && (dir == Direction::Across ? rows[static_cast<std::size_t>(line - 1)][static_cast<std::size_t>(k - 1)]
                                                                              : rows[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(line - 1)]) != '#';
                        if (open) {
                            ++len;
                            continue;
                        }
                        // Single cells are dropped. A run of two is listed here although it gets
                        // no clue number.
                        if (len >= 2)
                            expected.push_back(dir == Direction::Across ? Slot{len, dir, line, k - len} : Slot{len, dir, k - len, line});
                        len = 0;
                    }
                }
            };
            runs(Direction::Across);
            runs(Direction::Down);
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(e.lists().allSlots, expected) << n << " " << blackPercent;
        }
}

TEST(Slots, BlackRowAndTwoCellRuns)
{
    Engine e;
    setRows(e, {".....", ".....", "#####", ".....", "....."});
    e.listAllSlots();
    // Rows 1, 2, 4, 5 across; each column gives two 2-cell runs.
    EXPECT_EQ(e.lists().allSlots.size(), 4u + 10u);
    // Length is compared first, so a 2-cell down run stands ahead of the 5-cell across ones, and
    // the lowest across row ends the list.
    EXPECT_EQ(e.lists().allSlots.front(), (Slot{2, Direction::Down, 1, 1}));
    EXPECT_EQ(e.lists().allSlots.front().key(), "02D 01,01");
    EXPECT_EQ(e.lists().allSlots.back(), (Slot{5, Direction::Across, 5, 1}));
    EXPECT_EQ(e.lists().allSlots.back().key(), "05A 05,01");
    // Rows 1 and 2 take the numbers 1 and 2, so (4, 1) takes 3. The ten bad lengths counted below
    // are the 2-cell column runs.
    e.numberClues();
    EXPECT_EQ(e.grid().clueTotal(), 4); // 2-cell runs get no number
    EXPECT_EQ(e.grid().clueNumber(1, 1), "1");
    EXPECT_EQ(e.grid().clueNumber(4, 1), "3");
    EXPECT_EQ(e.markBadSlotLengths(), 10);

    e.listOpenSlots();
    EXPECT_EQ(e.lists().slotLines.front().text(), "02D 01,01=??");
    // A slot without an empty cell drops out of the open list.
    for (int c = 1; c <= 5; ++c)
        e.setCell(1, c, 'A');
    // The open list has to be asked for again after the cells change. Column runs such as the one
    // down from (1, 1) still have an empty cell and stay listed.
    e.listOpenSlots();
    for (const auto& s : e.lists().slotLines)
        EXPECT_NE(s.slot, (Slot{5, Direction::Across, 1, 1})) << s.text();
}

// A load leaves the numbered runs (three cells or more, in slot order, no
// patterns) as the slot list, whatever was listed before; the open slots of
// the loaded letters come when next asked, also after loading the same file
// again and after a load of a smaller grid.
TEST(Slots, ALoadListsTheNumberedRunsAndTheOpenSlotsComeWhenAsked)
{
    struct Case {
        std::vector<std::string> rows;
        // numbered is what the load leaves and open is what listOpenSlots then gives. Leaving both
        // empty marks the blank grid, for which the test checks the count and the absence of
        // patterns.
        std::vector<std::string> numbered, open;
    };
    // In the first grid the 2-cell column runs appear only among the open slots, and row 5 is
    // missing there because PQRST is full. In the second, the blank at (7, 7) leaves open just the
    // two slots through it.
    const std::vector<Case> cases = {
        {{"AB.DE", "FG.IJ", "#####", "K.MNO", "PQRST"},
         {"05A 01,01", "05A 02,01", "05A 04,01", "05A 05,01"},
         {"02D 01,03=??", "02D 04,02=?Q", "05A 01,01=AB?DE", "05A 02,01=FG?IJ", "05A 04,01=K?MNO"}},
        {{"ABCDEFG", "H#I#J#K", "LMNOPQR", "S#T#U#V", "WXYZABC", "D#E#F#G", "HIJKLM."},
         {"07A 01,01", "07A 03,01", "07A 05,01", "07A 07,01", "07D 01,01", "07D 01,03", "07D 01,05", "07D 01,07"},
         {"07A 07,01=HIJKLM?", "07D 01,07=GKRVCG?"}},
        {{".....", ".....", ".....", ".....", "....."}, {}, {}},
    };
    Engine e;
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases) {
            setRows(e, c.rows);
            std::vector<std::string> shown;
            for (const SlotLine& line : e.lists().slotLines)
                shown.push_back(line.text());
            if (!c.numbered.empty()) {
                EXPECT_EQ(shown, c.numbered) << c.rows.front();
            } else {
                // Ten is five across plus five down, and an equals sign would mean that a line
                // carried a pattern.
                EXPECT_EQ(shown.size(), 10u);
                for (const std::string& text : shown)
                    EXPECT_EQ(text.find('='), std::string::npos) << text;
            }
            e.listOpenSlots();
            shown.clear();
            for (const SlotLine& line : e.lists().slotLines)
                shown.push_back(line.text());
            if (!c.open.empty())
                EXPECT_EQ(shown, c.open) << c.rows.front();
            else
                EXPECT_EQ(shown.size(), 10u);
        }
}

TEST(Slots, CrossingSlotsOfAnAcrossWord)
{
    Engine e;
    setRows(e, {"C.T..", ".#.#.", ".....", ".#.#.", "....."});
    // Columns 2 and 4 hold only single cells between black squares, so row 1 is crossed by the
    // slots in columns 1, 3 and 5. The slot asked about, 05A 01,01, is not part of its own result.
    e.listCrossingSlots(1, 1, Direction::Across);
    // The three down slots it crosses, and the across slots that start on them.
    const std::vector<std::string> want = {"05A 03,01=?????", "05A 05,01=?????", "05D 01,01=C????",
                                           "05D 01,03=T????", "05D 01,05=?????"};
    std::vector<std::string> shown;
    for (const SlotLine& s : e.lists().slotLines)
        shown.push_back(s.text());
    EXPECT_EQ(shown, want);
    // Cell (2, 2) is black. The list must come out empty, not keep the result of the call before.
    e.listCrossingSlots(2, 2, Direction::Across); // starts no slot
    EXPECT_TRUE(e.lists().slotLines.empty());
}

// ---- black squares --------------------------------------------------------------------------

TEST(BlackSquares, PairRulesOnThirteenGrid)
{
    Engine e;
    e.boxes().take("13", std::nullopt);
    e.resetGrid();
    EXPECT_FALSE(e.placeBlackPair(1, 3)); // would leave a two-letter word against the margin
    EXPECT_TRUE(e.placeBlackPair(1, 2));  // a one-letter gap is allowed
    // One call blackens both halves: the partner of (1, 2) is (14 - 1, 14 - 2).
    EXPECT_EQ(e.grid().cell(13, 12), kBlackMark);
    EXPECT_FALSE(e.placeBlackPair(2, 1)); // would wall in the corner (1, 1)
    // A refused placement must leave neither half behind.
    EXPECT_EQ(e.grid().cell(2, 1), kEmptyMark);
    EXPECT_EQ(e.grid().cell(12, 13), kEmptyMark);

    EXPECT_TRUE(e.placeBlackPair(7, 7)); // the centre is its own partner
    // The pair gives two squares and the centre one, so the recount finds three.
    e.countBlackSquares();
    EXPECT_EQ(e.blackCount(), 3);

    e.setCell(5, 5, 'Q');
    // A letter blocks the pair from either end: (5, 5) and (9, 9) are partners, so the Q refuses
    // both calls.
    EXPECT_FALSE(e.placeBlackPair(5, 5));
    EXPECT_FALSE(e.placeBlackPair(9, 9)); // its partner holds a letter

    // setCell writes one cell and leaves its partner alone, which makes the lone black square that
    // removeBlackPair must not touch.
    e.setCell(4, 4, kBlackMark); // partner (10, 10) is open
    EXPECT_FALSE(e.removeBlackPair(4, 4));
    EXPECT_EQ(e.grid().cell(4, 4), kBlackMark);
    EXPECT_TRUE(e.removeBlackPair(1, 2));
    EXPECT_EQ(e.grid().cell(13, 12), kEmptyMark);
}

TEST(BlackSquares, AnyPocketRefusesEveryPlacement)
{
    Engine e;
    e.boxes().take("9", std::nullopt);
    e.resetGrid();
    // A pocket made by hand at (5, 5).
    for (auto [r, c] : {std::pair{4, 5}, {6, 5}, {5, 4}, {5, 6}})
        e.setCell(r, c, kBlackMark);
    // The four squares above pair up among themselves, (4, 5) with (6, 5) and (5, 4) with (5, 6),
    // so the grid is symmetric yet holds a closed single cell.
    EXPECT_FALSE(e.placeBlackPair(1, 5));
}

TEST(BlackSquares, SplitMaxLineTriesAcrossSlotsFromTheMiddle)
{
    Engine e;
    e.boxes().take("13", std::nullopt);
    e.resetGrid();
    // splitMaxLine works from the slot list, so the listing comes first. The second engine below
    // has had nothing listed and answers with row -1, the sign that no square was placed.
    e.listOpenSlots();
    // The longest entry is the last one: column 13 down; the first across
    // slot tried is row 13, whose middle is column 7.
    const Cell at = e.splitMaxLine();
    EXPECT_NE(at.row, -1);
    EXPECT_TRUE(symmetric(e));
    Engine none;
    EXPECT_EQ(none.splitMaxLine().row, -1);
}

TEST(BlackSquares, ShiftToggleFlipsThePair)
{
    Engine e;
    e.boxes().take("15", std::nullopt);
    e.resetGrid();
    e.toggleBlackPair(1, 2);
    EXPECT_EQ(e.grid().cell(1, 2), kBlackMark);
    EXPECT_EQ(e.grid().cell(15, 14), kBlackMark);
    // The toggle brings the box text and the count up to date itself, with no call to
    // countBlackSquares. The centre (8, 8) later counts as one square, not two.
    EXPECT_EQ(e.boxes().blackText(), "2");
    e.toggleBlackPair(1, 2);
    EXPECT_EQ(e.grid().cell(15, 14), kEmptyMark);
    e.toggleBlackPair(8, 8);
    EXPECT_EQ(e.blackCount(), 1);
}

// ---- layouts --------------------------------------------------------------------------------

TEST(Layouts, RandomLayoutIsSymmetricAndReachesItsTarget)
{
    // With the state set here and clock seeding off below, the layouts come out the same on each
    // run.
    platform::rng().setState(0x1234);
    for (int n : {9, 13, 15}) {
        Engine e;
        RecordingView v;
        e.setView(&v);
        e.setClockSeeding(false);
        e.boxes().take(std::to_string(n), std::nullopt);
        e.placeRandomBlacks();
        const int targets[] = {8, 38, 59};
        const int target = targets[n == 9 ? 0 : n == 13 ? 1 : 2];
        EXPECT_TRUE(symmetric(e)) << n;
        EXPECT_GE(e.blackCount(), target) << n;
        // A pair adds two squares and the centre one, so a layout may pass its target by one: from
        // 37, the next pair gives 39 for a target of 38.
        EXPECT_LE(e.blackCount(), target + 1) << n;
        ASSERT_FALSE(v.messages.empty());
        EXPECT_EQ(v.messages.back(), platform::numberText(e.blackCount()) + " Squares and" +
                                         platform::numberText(e.grid().clueTotal()) + " Clues");
    }
}

TEST(Layouts, AnUnreachableTargetStillEnds)
{
    platform::rng().setState(0x99);
    Engine e;
    RecordingView v;
    e.setView(&v);
    e.setClockSeeding(false);
    // 70 of 81 cells is about 86 percent, so the warning comes first. The layout still has to end,
    // and its closing message comes last.
    e.boxes().take("9", "70"); // far more than the rules allow
    e.placeRandomBlacks();
    EXPECT_TRUE(symmetric(e));
    EXPECT_LT(e.blackCount(), 70);
    ASSERT_GE(v.messages.size(), 2u);
    EXPECT_EQ(v.messages.front(), "Black squares will occupy more than 50% of the grid!");
    EXPECT_NE(v.messages.back().find("Squares and"), std::string::npos);
}

TEST(Layouts, HaltEndsALayoutWithItsClosingSteps)
{
    Engine e;
    RecordingView v;
    // The first poll asks for the halt. No generator state is set, because the expectations hold
    // whatever is drawn.
    v.engine = &e;
    v.haltAfterPolls = 1;
    e.setView(&v);
    e.setClockSeeding(false);
    e.boxes().take("13", std::nullopt);
    e.placeRandomBlacks();
    EXPECT_FALSE(e.haltRequested()); // cleared by the closing steps
    EXPECT_TRUE(symmetric(e));
    EXPECT_NE(v.messages.back().find("Squares and"), std::string::npos);
}

TEST(Layouts, PatternOnFiveAndTwentyFive)
{
    platform::rng().setState(0x77);
    Engine e;
    RecordingView v;
    e.setView(&v);
    e.setClockSeeding(false);
    e.boxes().take("5", std::nullopt);
    e.placePatternBlacks();
    for (auto [r, c] : {std::pair{2, 2}, {2, 4}, {4, 2}, {4, 4}})
        EXPECT_EQ(e.grid().cell(r, c), kBlackMark);
    // The four pattern squares are not the whole layout: at least one more pair must follow them.
    EXPECT_GE(e.blackCount(), 6);
    EXPECT_TRUE(symmetric(e));

    Engine big;
    big.setView(&v);
    big.setClockSeeding(false);
    // Words have at most twenty letters, so lines of 25 cells must be split even when no more
    // squares are wanted.
    big.boxes().take("25", "1"); // target already met after the pattern: only the long slots are broken
    big.placePatternBlacks();
    EXPECT_TRUE(symmetric(big));
    big.listOpenSlots();
    for (const auto& s : big.lists().slotLines)
        EXPECT_LE(s.slot.length, kLongestWordLength) << s.text();
}

// ---- check ----------------------------------------------------------------------------------

TEST(Check, NoBlackSquares)
{
    Engine e;
    RecordingView v;
    e.setView(&v);
    setRows(e, {".....", ".....", ".....", ".....", "....."});
    EXPECT_EQ(e.checkGrid(false).result, CheckFault::None);
    // The whole list is compared, so this also shows that loading the rows sent no message of its
    // own.
    EXPECT_EQ(v.messages, std::vector<std::string>{"There are no black squares on this grid"});
}

TEST(Check, BadLengthsWinOverADividingChainWhichIsStillListed)
{
    Engine e;
    RecordingView v;
    e.setView(&v);
    std::vector<std::string> rows(13, std::string(13, '.'));
    // Two short diagonals cut off opposite corners. The indexes start at zero, so 13 - r is row 14
    // - r: (1, 3) is mirrored at (13, 11).
    for (auto [r, c] : {std::pair{1, 3}, {2, 2}, {3, 1}}) {
        rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] = '#';
        rows[static_cast<std::size_t>(13 - r)][static_cast<std::size_t>(13 - c)] = '#';
    }
    setRows(e, rows);
    const CheckOutcome out = e.checkGrid(false);
    // Both kinds of fault are present. The corner leaves 2-cell runs such as (1, 1) to (1, 2), and
    // these decide the result, while the chains are still returned. The top left chain meets the
    // border at (1, 3) and (3, 1), hence two border cells.
    EXPECT_EQ(out.result, CheckFault::SlotLengths);
    ASSERT_EQ(out.chains.size(), 2u);
    EXPECT_EQ(out.chains[0].borderCells, 2);
    EXPECT_EQ(out.chains[0].text().substr(0, 4), "002,");
    EXPECT_TRUE(out.regions.empty()); // the corner cells reach the rest diagonally
    EXPECT_EQ(v.messages.back(), "Words at cells highlighted are of length <3 OR >20");
    EXPECT_EQ(e.grid().shade(1, 1), kBadSlotBlue);
}

TEST(Check, TwoSquareChainAndCornerAreNotFaults)
{
    Engine e;
    RecordingView v;
    e.setView(&v);
    std::vector<std::string> rows(9, std::string(9, '.'));
    // Cell (1, 1) loses both its side neighbours but still meets (2, 2) diagonally, so it is no
    // region, and two squares are too few to be reported as a chain.
    rows[0][1] = rows[1][0] = '#';
    rows[8][7] = rows[7][8] = '#';
    setRows(e, rows);
    const CheckOutcome out = e.checkGrid(true);
    EXPECT_TRUE(out.chains.empty());
    EXPECT_TRUE(out.regions.empty());
}

TEST(Check, WalledOffRegionIsMarkedAndLettersStay)
{
    Engine e;
    RecordingView v;
    e.setView(&v);
    // The ring spans rows and columns 4 to 8 and encloses the 3 by 3 block around the Q at (6, 6).
    // The runs inside and beside it have three cells, so no length fault takes precedence over the
    // region.
    std::vector<std::string> rows = {
        "...........", "...........", "...........", "...#####...", "...#...#...", "...#.Q.#...",
        "...#...#...", "...#####...", "...........", "...........", "ABC........",
    };
    setRows(e, rows);
    const CheckOutcome out = e.checkGrid(false);
    EXPECT_EQ(out.result, CheckFault::Regions);
    ASSERT_EQ(out.regions.size(), 1u);
    EXPECT_TRUE(out.chains.empty()); // the ring touches no edge
    // The shade of a region is drawn at random, so the test asks only that it differs from the
    // plain colour.
    EXPECT_NE(e.grid().shade(6, 6), kPlainColour);
    EXPECT_EQ(e.grid().shade(1, 1), kPlainColour);
    // Checking does not erase the puzzle's letters.
    EXPECT_EQ(e.grid().cell(6, 6), 'Q');
    EXPECT_EQ(e.grid().cell(11, 1), 'A');
    EXPECT_NE(v.messages.back().find("Shaded groups are boxed with no links"), std::string::npos);
}

TEST(Check, AHaltEndsOnlyTheCheckItStopped)
{
    const std::vector<std::string> walled = {
        "...........", "...........", "...........", "...#####...", "...#...#...", "...#.Q.#...",
        "...#...#...", "...#####...", "...........", "...........", "ABC........",
    };
    struct Case {
        const char* what;
        int haltAfterPolls; // the first check's poll that presses Halt; 0: pressed before it
    };
    for (const Case& c : {Case{"Halt pressed while nothing ran", 0}, Case{"Halt pressed during a check", 1}}) {
        SCOPED_TRACE(c.what);
        Engine e;
        RecordingView v;
        v.engine = &e;
        e.setView(&v);
        setRows(e, walled);
        if (c.haltAfterPolls == 0) {
            e.requestHalt();
        } else {
            v.haltAfterPolls = c.haltAfterPolls;
            // The view halts this check once. Its poll count is past 1 by the next check, which
            // therefore runs to its end. Clearing the messages leaves only the second check's to
            // be read.
            EXPECT_TRUE(e.checkGrid(false).halted);
            v.messages.clear();
        }
        const CheckOutcome out = e.checkGrid(false);
        EXPECT_FALSE(out.halted);
        EXPECT_EQ(out.result, CheckFault::Regions);
        ASSERT_FALSE(v.messages.empty());
        EXPECT_NE(v.messages.back().find("Shaded groups are boxed with no links"), std::string::npos);
    }
}

// One engine takes file after file, as the window's does: each check after a
// load finds and shows what a fresh engine's check of that file does, when
// the file repeats the grid before it, changes only its letters or changes
// its black squares or size.
TEST(Check, APuzzleLoadedOverAnotherChecksAsAFreshLoad)
{
    // Turns each progress call into one text, so that two checks can be compared for the same
    // steps in the same order and not only for the same result.
    struct ProgressView : View {
        std::vector<std::string> shown;
        void progress(Bar bar, double value, double max, const std::string& caption) override
        {
            shown.push_back(std::to_string(static_cast<int>(bar)) + " " + platform::numberText(value) + "/" +
                            platform::numberText(max) + " " + caption);
        }
    };
    const std::vector<std::string> walled = {
        "...........", "...........", "...........", "...#####...", "...#...#...", "...#.Q.#...",
        "...#...#...", "...#####...", "...........", "...........", "ABC........",
    };
    // The letters in row 1 and the Q change, but no black square does. Anything an engine keeps by
    // its black squares still fits after this load, while anything kept by its letters does not.
    std::vector<std::string> relettered = walled;
    relettered[0] = "XYZ........";
    relettered[5] = "...#...#...";
    std::vector<std::string> opened = walled;
    // Opening (4, 6) joins the boxed block to the cells above it.
    opened[3] = "...##.##...";
    const std::vector<std::string> outside = {"...#...", "...#...", ".......", "###.###", ".......", "...#...", "...#..."};
    std::vector<std::string> divided(13, std::string(13, '.'));
    for (auto& row : divided)
        row[6] = '#';
    struct Load {
        const char* what;
        std::vector<std::string> rows;
    };
    const Load loads[] = {
        {"a walled-off region", walled},       {"the same file again", walled},
        {"other letters, the same squares", relettered}, {"the wall opened", opened},
        {"cells outside a clue", outside},      {"the same again", outside},
        {"a larger grid cut in two", divided},  {"back to the first", walled},
    };
    const auto texts = [](const std::vector<CellGroup>& groups) {
        std::vector<std::string> out;
        for (const CellGroup& g : groups)
            out.push_back(g.text());
        return out;
    };
    Engine e;
    e.setClockSeeding(false);
    for (const Load& load : loads) {
        SCOPED_TRACE(load.what);
        Engine fresh;
        fresh.setClockSeeding(false);
        ProgressView mine, theirs;
        // The views last for one pass, so the engine that outlives them is pointed at the new one
        // before it loads anything.
        e.setView(&mine);
        fresh.setView(&theirs);
        setRows(e, load.rows);
        setRows(fresh, load.rows);
        // The colours of walled-off regions are drawn: both draw the same.
        platform::rng().setState(7);
        const CheckOutcome a = e.checkGrid(true);
        platform::rng().setState(7);
        const CheckOutcome b = fresh.checkGrid(true);
        EXPECT_EQ(a.result, b.result);
        EXPECT_FALSE(a.halted);
        EXPECT_EQ(texts(a.chains), texts(b.chains));
        EXPECT_EQ(texts(a.regions), texts(b.regions));
        EXPECT_EQ(a.outside, b.outside);
        EXPECT_EQ(texts(e.lists().chains), texts(fresh.lists().chains));
        EXPECT_EQ(texts(e.lists().regions), texts(fresh.lists().regions));
        EXPECT_EQ(e.lists().slotLines, fresh.lists().slotLines);
        EXPECT_EQ(mine.shown, theirs.shown);
        const int n = fresh.grid().size();
        ASSERT_EQ(e.grid().size(), n);
        for (int r = 1; r <= n; ++r)
            for (int c = 1; c <= n; ++c) {
                // A number or colour left over from an earlier load would show here even when the
                // results agree.
                EXPECT_EQ(e.grid().clueNumber(r, c), fresh.grid().clueNumber(r, c)) << r << "," << c;
                EXPECT_EQ(e.grid().shade(r, c), fresh.grid().shade(r, c)) << r << "," << c;
                for (int d = 0; d < 2; ++d) {
                    EXPECT_EQ(e.grid().slotCells(r, c, d), fresh.grid().slotCells(r, c, d)) << r << "," << c << "," << d;
                    EXPECT_EQ(e.grid().crossCells(r, c, d), fresh.grid().crossCells(r, c, d)) << r << "," << c << "," << d;
                }
            }
    }
}

TEST(Check, OptionalStepFindsCellsOutsideAClue)
{
    Engine e;
    RecordingView v;
    e.setView(&v);
    // Row 3's single open cell (3, 3) belongs to no across clue.
    setRows(e, {".....", ".....", "##.##", ".....", "....."});
    const CheckOutcome out = e.checkGrid(false);
    EXPECT_EQ(out.result, CheckFault::SlotLengths); // the columns beside it are 2-cell runs
    Engine ok;
    ok.setView(&v);
    // Column 4 runs down through (4, 4) from row 3 to row 5, yet the cell stands alone across, and
    // that is enough to report it. The other runs have three cells or more, so no length fault
    // comes first.
    setRows(ok, {"...#...", "...#...", ".......", "###.###", ".......", "...#...", "...#..."});
    const CheckOutcome good = ok.checkGrid(false);
    EXPECT_EQ(good.result, CheckFault::OutsideAClue);
    EXPECT_EQ(good.outside, (std::vector<Cell>{{4, 4}}));
    EXPECT_EQ(ok.grid().shade(4, 4), kCyan);
}

// ---- difficulty -----------------------------------------------------------------------------

TEST(Difficulty, NoBlackSquaresShowsTheTopLevel)
{
    Engine e;
    setRows(e, {".....", ".....", ".....", ".....", "....."});
    EXPECT_EQ(e.difficultyLevel(), 45);
    setRows(e, {"#....", ".....", ".....", ".....", "....#"});
    const int level = e.difficultyLevel();
    EXPECT_GE(level, 3);
    EXPECT_LE(level, 45);
}

TEST(Difficulty, ABlackCountTypedTooSmallToDivideShowsTheTopLevel)
{
    Engine e;
    // All 25 cells stay black throughout: the level below changes with the text typed in the box,
    // not with the grid.
    setRows(e, {"#####", "#####", "#####", "#####", "#####"});
    struct Case { const char* blacks; int level; };
    // 5e-324 is the smallest positive double. It is not zero, but dividing a number of ordinary
    // size by it overflows to infinity, so a test for zero alone would not cover it. The huge
    // count gives the other end of the scale, 3.
    const Case cases[] = {{"5e-324", 45}, {"0", 45}, {"1e300", 3}};
    for (const auto& c : cases) {
        e.boxes().blackEdited(c.blacks);
        EXPECT_EQ(e.difficultyLevel(), c.level) << c.blacks;
    }
}

TEST(SizeBox, TypedSizesAreHeldToAMillionAndMadeOdd)
{
    struct Case { const char* typed; const char* shown; int grid; }; // grid: the size a new grid takes
    // Even sizes move up one: 13.5 rounds to 14 and shows 15, 1e300 is held to 1000000 and shows
    // 1000001, and -1000000 shows -999999. The last value does not fit in 64 bits, so it must be
    // held before it becomes an integer. Sizes that no grid can take give a 13 grid.
    const Case cases[] = {{"9", "9", 9}, {"12.5", "13", 13}, {"13.5", "15", 15}, {"abc", "1", 13},
                          {"1e300", "1000001", 13}, {"-1e300", "-999999", 13}, {"99999999999999999999", "1000001", 13}};
    for (const auto& c : cases) {
        Engine e;
        e.boxes().sizeEdited(c.typed);
        e.boxes().sizeLeft();
        EXPECT_EQ(e.boxes().sizeText(), c.shown) << c.typed;
        e.boxes().take(c.typed, std::nullopt);
        e.resetGrid();
        EXPECT_EQ(e.grid().size(), c.grid) << c.typed;
    }
}

TEST(BlackBox, TypedCountsGiveTheirShareOfTheGridAndTheTargetAsked)
{
    // percent: the label after typing; target: what a layout is asked for (none: it picks its own).
    struct Case { const char* size; const char* blacks; const char* percent; std::optional<long long> target; };
    // 45 of 225 cells is 20 percent. The share rounds down, so -3, about -1.3 percent, shows -2,
    // and 64 of 16 times 16 is 25. A size of zero or without digits leaves the percentage blank,
    // but the target still stands. "7x" is read as 7.
    const Case cases[] = {
        {"15", "45", " =20%", 45},
        {"15", "", " =0%", std::nullopt},
        {"15", "-3", " =-2%", std::nullopt},
        {"15", "0.4", " =0%", 0},   // asks for some, rounds to none
        {"15", "2.5", " =1%", 2},   // half to even
        {"15.6", "64", " =25%", 64}, // the share is of the size held whole, 16
        {"0", "45", " =%", 45},
        {"abc", "7x", " =%", 7},
    };
    for (const auto& c : cases) {
        BoxTexts b;
        b.take(c.size, std::nullopt);
        b.blackEdited(c.blacks);
        EXPECT_EQ(b.blackText(), c.blacks) << c.size << " " << c.blacks;
        EXPECT_EQ(b.percentText(), c.percent) << c.size << " " << c.blacks;
        EXPECT_EQ(b.typedBlackTarget(), c.target) << c.size << " " << c.blacks;
    }
    BoxTexts huge;
    huge.take("15", "1e300");
    // The target is capped at a thousand million, while typedBlacks keeps the value as typed.
    EXPECT_EQ(huge.typedBlackTarget(), 1000000000LL);
    EXPECT_EQ(huge.typedBlacks(), 1e300);
}

TEST(BlackBox, TypingASizeEmptiesTheBlackBox)
{
    BoxTexts b;
    b.take("15", "45");
    b.blackEdited("45");
    // Typing a size drops the count, the percentage and the target together, so the next layout is
    // not asked for a fixed number.
    b.sizeEdited("9");
    EXPECT_EQ(b.sizeText(), "9");
    EXPECT_EQ(b.blackText(), "");
    EXPECT_EQ(b.percentText(), " =0%");
    EXPECT_EQ(b.typedBlackTarget(), std::nullopt);
}

// ---- puzzle file ----------------------------------------------------------------------------

TEST(PuzzleFile, RoundTripKeepsTitleSizeSquaresAndLetters)
{
    Engine e;
    setRows(e, {"#...#", "CAT..", "..#..", ".....", "#...#"});
    // The space ends the second escape. A hex digit in its place would be read as part of the same
    // character.
    e.boxes().setTitle("Caf\xc3\xa9 puzzle"); // a non-ASCII title goes out as one Windows-1252 byte
    const std::string bytes = puzzleBytes(e.boxes().title(), gridRows(e));
    // gridRows gives the grid's own marks, '.' for black and a space for blank. puzzleBytes turns
    // them into '#' and '.' and ends each line with CR LF, and parsePuzzle must undo both and
    // return the title in its original encoding.
    EXPECT_EQ(bytes, "Caf\xe9 puzzle\r\n#...#\r\nCAT..\r\n..#..\r\n.....\r\n#...#\r\n");
    const PuzzleRead back = parsePuzzle(bytes);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.title, e.boxes().title());
    EXPECT_EQ(back.rows, gridRows(e));
}

TEST(PuzzleFile, DamagedFilesAreRefusedWhole)
{
    struct Case {
        const char* bytes;
        PuzzleRead::Fault fault;
    };
    // The first row sets the size, so fourteen dots are an even size even with the other rows
    // missing, and an empty row is size 0, also even. Three is odd but too small.
    const Case cases[] = {
        {"", PuzzleRead::Fault::Damaged},
        {"Title only\r\n", PuzzleRead::Fault::Damaged},
        {"T\r\n..............\r\n", PuzzleRead::Fault::EvenSize},
        {"T\r\n\r\n", PuzzleRead::Fault::EvenSize},
        {"T\r\n...\r\n...\r\n...\r\n", PuzzleRead::Fault::Damaged}, // below 5
        {"T\r\n.....\r\n.....\r\n", PuzzleRead::Fault::Damaged},    // rows missing
    };
    for (const auto& c : cases)
        EXPECT_EQ(parsePuzzle(c.bytes).fault, c.fault) << c.bytes;
    const std::string wide = "T\r\n" + std::string(53, '.') + "\r\n";
    // 53 is odd, so the expected fault is damage and not an even size.
    EXPECT_EQ(parsePuzzle(wide).fault, PuzzleRead::Fault::Damaged);
}

TEST(PuzzleFile, ShortLinesArePaddedAndExtraLinesIgnored)
{
    // The first row gives size 5. The '#' becomes the grid's '.' and is followed by four blanks,
    // lower case stays as it is, and the line after the fifth row is dropped.
    const PuzzleRead read = parsePuzzle("T\n.....\n#\nab c\n.....\n.....\nextra line\n");
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.rows[1], ".    ");
    EXPECT_EQ(read.rows[2], "ab c ");
    EXPECT_EQ(read.rows.size(), 5u);
}

TEST(PuzzleFile, SmallPuzzleAfterLargeOneKeepsNothingOfIt)
{
    Engine e;
    // Each cell of the larger grid holds a letter, so anything left of it would show in the
    // smaller one.
    std::vector<std::string> big(15, std::string(15, 'X'));
    setRows(e, big);
    setRows(e, {"#...#", ".....", "..#..", ".....", "#...#"});
    EXPECT_EQ(e.grid().size(), 5);
    EXPECT_EQ(e.grid().cell(1, 6), kBlackMark); // outside the grid reads as black
    EXPECT_EQ(e.grid().cell(6, 1), kBlackMark);
    EXPECT_EQ(e.grid().cell(2, 2), kEmptyMark);
    EXPECT_EQ(e.blackCount(), 5);
    EXPECT_EQ(puzzleBytes("T", gridRows(e)), "T\r\n#...#\r\n.....\r\n..#..\r\n.....\r\n#...#\r\n");
}

TEST(ClueForm, AcrossFromTheFirstCharacterAndDownFromTheFortyFifth)
{
    Engine e;
    setRows(e, {"#...#", ".....", "..#..", ".....", "#...#"});
    const auto lines = e.grid().clueFormLines();
    // Across: 1, 4, 6, 7, 8, 9 (rows 2 and 4 whole, row 3 none); down: 1, 2, 3, 4, 5.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].substr(0, 5), "  1. ");
    // Cell (1, 2) starts clue 1 both ways, so both columns open with it. The down column begins at
    // index 44, and a length of 84 leaves it forty characters.
    EXPECT_EQ(lines[0].substr(44, 5), "  1. ");
    EXPECT_EQ(lines[0].size(), 84u);
    for (const auto& l : lines) {
        if (l.size() > 3) {
            // Numbers are right-aligned in three places, so "  1." and "100." both have the full
            // stop at index 3.
            EXPECT_EQ(l[3], '.') << l; // full stops line up
        }
    }
    // A grid with more than a hundred clues one way keeps every one.
    std::vector<std::string> big(51, std::string(51, '.'));
    // Thirteen rows get black squares at columns 4, 8 and so on to 48, which cut each row into
    // thirteen 3-cell runs: 169 across clues from these rows alone.
    for (int r = 1; r < 51; r += 4)
        for (int c = 3; c < 51; c += 4)
            big[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = '#';
    setRows(e, big);
    int across = 0;
    for (int r = 1; r <= 51; ++r)
        for (int c = 1; c <= 51; ++c)
            across += e.grid().slotCells(r, c, 1).empty() ? 0 : 1;
    // across counts the cells where an across slot starts. Each such clue needs a line of its own,
    // so the form below has at least that many lines.
    EXPECT_GT(across, 100);
    EXPECT_GE(e.grid().clueFormLines().size(), static_cast<std::size_t>(across));
}

TEST(Layouts, PatternWithAnUnreachableTargetStillEnds)
{
    platform::rng().setState(0x31);
    Engine e;
    RecordingView v;
    e.setView(&v);
    e.setClockSeeding(false);
    // 60 of 81 cells is more than the placement rules let in, so the layout has to stop short of
    // its target and still send its closing message.
    e.boxes().take("9", "60");
    e.placePatternBlacks();
    EXPECT_TRUE(symmetric(e));
    EXPECT_LT(e.blackCount(), 60);
    EXPECT_NE(v.messages.back().find("Squares and"), std::string::npos);
}

// An open slot is one whose pattern shows a '?': a blank cell, or a '?'
// in the file. A slot of letters alone is not listed, across or down.
TEST(Slots, OpenSlotsAreThoseWithABlankOrAQuestionMark)
{
    Engine e;
    // The '?' in row 1 and the blank in row 3 both show as '?'. Each opens the across and the down
    // slot through it, which gives four of the ten slots.
    setRows(e, {"AB?DE", "FGHIJ", "K.MNO", "PQRST", "UVWXY"});
    e.listOpenSlots();
    std::vector<std::string> texts;
    for (const SlotLine& line : e.lists().slotLines)
        texts.push_back(line.text());
    EXPECT_EQ(texts, (std::vector<std::string>{"05A 01,01=AB?DE", "05A 03,01=K?MNO", "05D 01,02=BG?QV", "05D 01,03=?HMRW"}));
}

// The engine keeps its slot lists, open slots and black count while the
// cells they come from stand: after each edit of a loaded grid, in the
// file's notation or the grid's own marks, every list and number is the one
// a fresh load of the edited grid gives.
TEST(Slots, EditsAfterALoadShowAsAFreshLoadOfTheEditedGrid)
{
    struct Edit {
        const char* what;
        int row, col;
        char mark; // the grid's own marks: '.' black, ' ' blank, letters
    };
    const Edit edits[] = {
        {"an open cell made black", 2, 3, kBlackMark},
        {"a black cell opened", 1, 1, kEmptyMark},
        {"a letter blanked", 3, 1, kEmptyMark},
        {"a blank given a letter", 4, 4, 'Q'},
        {"a letter changed", 3, 2, 'Z'},
        {"the corner margin written", 0, 0, 'K'},
    };
    const std::vector<std::string> start{"#...#", ".....", "AB#..", ".....", "#...#"};
    Engine e;
    setRows(e, start);
    // marks follows the edits in the grid's own notation, which setPuzzle takes as it stands.
    // setRows would read its '.' as an open cell.
    std::vector<std::string> marks = gridRows(e);
    // The edits pile up on one engine, so each pass compares the grid after all the edits so far.
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        e.setCell(edit.row, edit.col, edit.mark);
        // Position (0, 0) lies outside the grid and has no place in marks, where -1 would become a
        // huge index. That edit must leave the visible grid as it was.
        if (edit.row >= 1 && edit.col >= 1)
            marks[static_cast<std::size_t>(edit.row - 1)][static_cast<std::size_t>(edit.col - 1)] = edit.mark;
        Engine fresh;
        fresh.setPuzzle("Fresh", marks);
        // The pass is worth going on with only if the cells agree, because the lists compared
        // below are derived from them.
        ASSERT_EQ(gridRows(fresh), gridRows(e));

        e.listOpenSlots();
        fresh.listOpenSlots();
        EXPECT_EQ(e.lists().slotLines, fresh.lists().slotLines);
        e.listAllSlots();
        fresh.listAllSlots();
        EXPECT_EQ(e.lists().allSlots, fresh.lists().allSlots);
        // The edited engine recounts here and renumbers below, whereas the fresh one still has the
        // figures from its load.
        e.countBlackSquares();
        EXPECT_EQ(e.blackCount(), fresh.blackCount());
        EXPECT_EQ(e.boxes().percentText(), fresh.boxes().percentText());
        e.numberClues();
        EXPECT_EQ(e.boxes().clueCountText(), fresh.boxes().clueCountText());
        for (int r = 1; r <= 5; ++r)
            for (int c = 1; c <= 5; ++c) {
                EXPECT_EQ(e.grid().clueNumber(r, c), fresh.grid().clueNumber(r, c)) << r << "," << c;
                for (int d = 0; d < 2; ++d)
                    EXPECT_EQ(e.grid().crossCells(r, c, d), fresh.grid().crossCells(r, c, d)) << r << "," << c << "," << d;
            }
        const CheckOutcome mine = e.checkGrid(true), theirs = fresh.checkGrid(true);
        EXPECT_EQ(mine.result, theirs.result);
        EXPECT_EQ(mine.outside, theirs.outside);
    }
}
