/*
 * Checks the diamond map's tables and the line search over it, without a window. Most search tests
 * build a dictionary, a word index, a seeded random source and a picker, then drive LineSearch
 * through a SearchView whose overrides play the user: they supply a start word, answer the
 * question to go on, or ask for a halt. start(true) picks a random word and start(false) asks the
 * view for one; run() then returns the status that the test compares. Fixed seeds make the runs
 * repeatable, and the exhaustive filler gives a second opinion on what can be solved.
 */
#include "games/wordchain/common/tests/LineCheck.h"
#include "games/wordchain/diamonds/DiamondMap.h"

#include <gtest/gtest.h>

#include <set>

using namespace diamonds;
using namespace wordchain;

TEST(DiamondMap, SlotTableAndSquares)
{
    const DiamondMap& m = diamondMap();
    EXPECT_EQ(m.layout.entries.size(), 40u);
    EXPECT_EQ(m.layout.lineCount, 20);
    // Direction 0 from square 1 leads off the field, so there is no slot. Direction 1 runs along
    // row 0, with rows and columns counted from 0.
    EXPECT_EQ(m.slotCellsText(1, 0), "");
    EXPECT_EQ(m.slotCellsText(1, 1), "00,00,00,01,00,02,00,03,00,04,");
    int perSquare[10] = {};
    for (const SlotName& n : m.names)
        ++perSquare[n.square];
    // Corners have 3 slots, edge middles 5 and the centre 8: 4 * 3 + 4 * 5 + 8 = 40.
    for (int j = 1; j <= 9; ++j)
        EXPECT_EQ(perSquare[j], j == 5 ? 8 : (j % 2 == 1 ? 3 : 5)) << j;
    // Every slot ends on the square its direction's step names, and the
    // union of all slots is the 65 cells.
    std::set<int> cells;
    for (std::size_t s = 0; s < m.layout.entries.size(); ++s) {
        const auto& slot = m.layout.entries[s];
        // For square 1, direction 1 the end is 1 + 1 = 2, at row 0, column 4, so the last cell is
        // 4.
        int end = m.names[s].square + kSquareStep[static_cast<std::size_t>(m.names[s].direction)];
        auto [r, c] = squarePosition(end);
        EXPECT_EQ(slot.cells.back(), r * 9 + c);
        for (int cell : slot.cells) {
            EXPECT_NE(kMapCell[static_cast<std::size_t>(cell)], 0);
            cells.insert(cell);
        }
    }
    // Twelve straight lines add 3 inner cells each, which is 36. The eight diagonals cross in
    // pairs and add 5 cells a pair, which is 20. With the 9 squares that makes 65.
    EXPECT_EQ(cells.size(), 65u);
}

TEST(DiamondMap, IsSquareCell)
{
    struct Case {
        int n, place;
    };
    // Each entry takes three characters, so cell 5, the second entry, is found at place 4 and cell
    // 42, the seventh, at place 19.
    for (Case c : {Case{1, 1}, {5, 4}, {9, 7}, {35, 25}, {2, 0}, {50, 0}, {42, 19}})
        EXPECT_EQ(IsSquareCell(c.n), c.place) << c.n;
    int squares = 0;
    // Counting over the whole range shows that no circle's number matches by accident.
    for (int n = 1; n <= 65; ++n)
        squares += IsSquareCell(n) != 0;
    EXPECT_EQ(squares, 9);
}

TEST(DiamondMap, MasksAfterPlacingAWord)
{
    const DiamondMap& m = diamondMap();
    Dictionary d = readDictionaryBytes("ABCDE\n", 5, false);
    WordIndex index(d);
    platform::Random r(1);
    Picker picker(r, false, true);
    LineSearch search(m.layout, index, picker, searchTexts());
    // An empty map: every slot "?????".
    for (std::size_t s = 0; s < m.layout.entries.size(); ++s)
        EXPECT_EQ(search.mask(static_cast<int>(s)), "?????");
    // Place ABCDE at (1, 5) through a given start that lands there.
    struct View : SearchView {
        std::optional<std::string> startWord(const std::string&, const std::string&) override { return "abcde"; }
        void draw(const DrawEvent& e) override
        {
            // Noting the slot ends the stepping loop below, so the masks are read while the start
            // word is the one word placed.
            if (e.mark == Mark::Start)
                start = e.slot;
        }
        int start = -1;
    };
    // Try seeds until the random start slot is (1, 5).
    for (std::uint32_t seed = 1; seed < 500; ++seed) {
        // The start slot follows from the random state. If no seed below 500 gives the wanted
        // slot, the assertion after the loop fails.
        r.setState(seed);
        View v;
        search.start(false);
        while (v.start < 0 && search.step(v) == Status::Running) {
        }
        if (v.start == m.slotOf(1, 5))
            break;
    }
    ASSERT_EQ(search.placements().front().slot, m.slotOf(1, 5));
    struct Expect {
        int sq, dir;
        const char* mask;
    };
    // ABCDE runs down the diagonal from square 1 to square 5. The slot from 5 back to 1 reads it
    // reversed, the slots between 2 and 4 cross it in their middle cell, C, and the others share
    // just an end square.
    for (Expect e : {Expect{1, 5, "ABCDE"}, {5, 4, "EDCBA"}, {1, 1, "A????"}, {2, 7, "??C??"}, {4, 6, "??C??"},
                     {5, 0, "E????"}, {4, 1, "????E"}})
        EXPECT_EQ(search.mask(m.slotOf(e.sq, e.dir)), e.mask) << e.sq << "," << e.dir;
}

TEST(DiamondMap, SolutionLineNamesBothSquares)
{
    const DiamondMap& m = diamondMap();
    // The end square is the start plus the direction's step: 1 + 4 = 5, and 9 - 4 = 5 for the
    // opposite direction.
    EXPECT_EQ(solutionLine({m.slotOf(1, 5), "ABCDE"}), "1-5 ABCDE");
    EXPECT_EQ(solutionLine({m.slotOf(9, 4), "ABCDE"}), "9-5 ABCDE");
}

namespace {

struct Counting : SearchView {
    int questions = 0, limit = 0;
    // Says yes for the first limit questions and no to the next, so questions ends at limit + 1 in
    // a declined run.
    bool continueAfter(std::int64_t) override { return ++questions <= limit; }
};

std::set<std::string> wordSet(const Dictionary& d)
{
    // Entry 0 of the dictionary is skipped; the words count from 1.
    return std::set<std::string>(d.words.begin() + 1, d.words.end());
}

} // namespace

TEST(DiamondSearch, SeededRunsOnLevelOneCompleteAndVerify)
{
    Dictionary d = readDictionary(WORDLISTS_DIR "/L1Ascii.txt", 5, false);
    ASSERT_GT(d.count, 300);
    WordIndex index(d);
    const DiamondMap& m = diamondMap();
    for (std::uint32_t seed : {11u, 222u, 3333u}) {
        platform::Random r(seed);
        Picker picker(r, false, true);
        LineSearch search(m.layout, index, picker, searchTexts());
        Counting view;
        // A bound on the run: a search that cannot finish ends as Declined and fails the test
        // instead of going on for ever.
        view.limit = 200;
        search.start(true);
        ASSERT_EQ(search.run(view), Status::Completed) << seed;
        EXPECT_TRUE(search.complete());
        EXPECT_EQ(linecheck::verify(m.layout, search.placements(), wordSet(d)), "") << seed;
    }
}

TEST(DiamondSearch, TriesQuestionEveryFortyNineAfterTheFirstFifty)
{
    // One word cannot fill twenty lines: every try dies.
    Dictionary d = readDictionaryBytes("ABCDE\n", 5, false);
    WordIndex index(d);
    platform::Random r(5);
    Picker picker(r, false, true);
    LineSearch search(diamondMap().layout, index, picker, searchTexts());
    Counting view;
    view.limit = 2;
    search.start(true);
    EXPECT_EQ(search.run(view), Status::Declined);
    EXPECT_EQ(view.questions, 3);
    // The questions come after 50, 99 and 148 tries. Two are answered yes and the third no, which
    // ends the run.
    EXPECT_EQ(search.triesTotal(), 50 + 49 + 49);
    EXPECT_FALSE(search.complete());
}

TEST(LineCheck, FillerFindsAToyCrossingAndRefusesAClash)
{
    // Two lines of three cells crossing in their middle cell, both ways.
    LineLayout toy;
    toy.cellCount = 5;
    toy.lineCount = 2;
    toy.wordLength = 3;
    // Each entry holds its cells and its line number. Cell 1 is the middle of all four, so the two
    // words must agree in their middle letter.
    toy.entries = {{{0, 1, 2}, 0}, {{2, 1, 0}, 0}, {{3, 1, 4}, 1}, {{4, 1, 3}, 1}};
    EXPECT_TRUE(linecheck::Filler(toy, {"ABC", "DBE"}).solvable());
    // XYZ fits nowhere beside the others, so a spare word may stay unused.
    EXPECT_TRUE(linecheck::Filler(toy, {"ABC", "XYZ", "EBD"}).solvable());
    // B meets X in the shared cell, and reading a word backwards does not move its middle letter.
    EXPECT_FALSE(linecheck::Filler(toy, {"ABC", "DXE"}).solvable());
    // ABC would agree with itself in the middle cell, so the refusal shows that one word may not
    // fill two lines.
    EXPECT_FALSE(linecheck::Filler(toy, {"ABC"}).solvable());
}

TEST(DiamondSearch, UnsolvableListNeverCompletes)
{
    // Words that all lead from A to B: the triangle of lines 1-2, 2-5, 1-5
    // cannot be closed, as the exhaustive filler confirms.
    std::string bytes;
    std::vector<std::string> words;
    for (char x = 'C'; x <= 'Z'; ++x)
        for (char y : {'C', 'O'}) {
            std::string w{'A', x, y, 'E', 'B'};
            words.push_back(w);
            bytes += w + "\n";
        }
    Dictionary d = readDictionaryBytes(bytes, 5, false);
    WordIndex index(d);
    const DiamondMap& m = diamondMap();
    EXPECT_FALSE(linecheck::Filler(m.layout, words).solvable());
    platform::Random r(9);
    Picker picker(r, false, true);
    LineSearch search(m.layout, index, picker, searchTexts());
    Counting view;
    view.limit = 3;
    search.start(true);
    EXPECT_EQ(search.run(view), Status::Declined);
    EXPECT_FALSE(search.complete());
}

TEST(DiamondSearch, GivenStartWordChecks)
{
    Dictionary d = readDictionaryBytes("ABCDE\n", 5, false);
    WordIndex index(d);
    struct Case {
        std::optional<std::string> answer;
        const char* message;
    };
    // No answer and a blank answer are refused silently. The last two have the right length of
    // five, so they reach the letter check.
    const Case cases[] = {
        {std::nullopt, ""}, {"   ", ""}, {"abcd", "Word must be 5-Letter long"},
        {"ab-de", "Letters must be A-z"}, {"ab1de", "Letters must be A-z"},
    };
    for (const Case& c : cases) {
        struct View : SearchView {
            std::optional<std::string> answer;
            std::string said;
            int asked = 0;
            std::optional<std::string> startWord(const std::string&, const std::string&) override
            {
                ++asked;
                return answer;
            }
            void message(const std::string& t) override { said = t; }
        } v;
        // A local class cannot use the loop's variables, so the answer is copied into the view.
        v.answer = c.answer;
        platform::Random r(3);
        Picker picker(r, false, true);
        LineSearch search(diamondMap().layout, index, picker, searchTexts());
        search.start(false);
        EXPECT_EQ(search.run(v), Status::Refused);
        EXPECT_EQ(v.said, c.message);
        // A bad answer ends the run; the question is not put again.
        EXPECT_EQ(v.asked, 1);
    }
}

TEST(DiamondSearch, GivenWordAskedOncePerRunAndPlacedInUpperCase)
{
    Dictionary d = readDictionaryBytes("ABCDE\n", 5, false);
    WordIndex index(d);
    struct View : SearchView {
        int asked = 0;
        std::set<int> starts;
        std::optional<std::string> startWord(const std::string&, const std::string&) override
        {
            ++asked;
            // The spaces are trimmed and the letters raised before placing. QRSTU is not in the
            // list, so a given start word need not be a dictionary word.
            return " qrstu ";
        }
        void draw(const DrawEvent& e) override
        {
            if (e.mark == Mark::Start) {
                EXPECT_EQ(e.word, "QRSTU");
                starts.insert(e.slot);
            }
        }
        int prev = -1;
        bool continueAfter(std::int64_t) override { return false; }
    } v;
    platform::Random r(3);
    Picker picker(r, false, true);
    LineSearch search(diamondMap().layout, index, picker, searchTexts());
    search.start(false);
    // The first question is declined, yet many tries came before it, and they shared the one
    // answer.
    EXPECT_EQ(search.run(v), Status::Declined);
    EXPECT_EQ(v.asked, 1);
    EXPECT_GT(v.starts.size(), 5u); // tries start from many slots
}

TEST(DiamondSearch, RandomStartWithNoWordsIsRefused)
{
    Dictionary d = readDictionaryBytes("", 5, false);
    WordIndex index(d);
    struct View : SearchView {
        std::string said;
        void message(const std::string& t) override { said = t; }
    } v;
    platform::Random r(3);
    Picker picker(r, false, true);
    LineSearch search(diamondMap().layout, index, picker, searchTexts());
    search.start(true);
    EXPECT_EQ(search.run(v), Status::Refused);
    // The wording is left open; what counts is that the refusal gives some reason.
    EXPECT_FALSE(v.said.empty());
}

TEST(DiamondSearch, HaltStopsAtTheNextCandidateAndDrawsTheFrame)
{
    Dictionary d = readDictionary(WORDLISTS_DIR "/L1Ascii.txt", 5, false);
    WordIndex index(d);
    struct View : SearchView {
        int trials = 0;
        // Starts on a mark other than Frame, so the last check cannot pass without a drawing
        // event.
        Mark last = Mark::Listing;
        void draw(const DrawEvent& e) override
        {
            trials += e.mark == Mark::Trial;
            last = e.mark;
        }
        // An exact match on 3: if the search did not ask between the third and fourth trial, the
        // halt would be missed.
        bool haltRequested() override { return trials == 3; }
    } v;
    platform::Random r(8);
    Picker picker(r, false, true);
    LineSearch search(diamondMap().layout, index, picker, searchTexts());
    search.start(true);
    EXPECT_EQ(search.run(v), Status::Halted);
    EXPECT_EQ(v.last, Mark::Frame);
    EXPECT_LT(search.placements().size(), 20u);
    EXPECT_FALSE(search.running());
}
