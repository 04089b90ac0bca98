#include "games/crossword/CrosswordEngine.h"
#include "games/crossword/FillSearch.h"
#include "games/crossword/PuzzleFile.h"
#include "games/crossword/tests/grid_rows.h"
#include "games/crossword/tests/text_order.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

using namespace crossword;

namespace {

struct ScriptView : View {
    std::vector<std::string> messages;
    std::vector<std::string> inputs;
    int tryQuestions = 0;
    TryAnswer tryAnswer = TryAnswer::Abort;
    int haltAfterPolls = -1;
    int polls = 0;
    Engine* engine = nullptr;
    void message(const std::string& text) override { messages.push_back(text); }
    TryAnswer askTryLimit(const std::string& text) override
    {
        messages.push_back(text);
        ++tryQuestions;
        return tryAnswer;
    }
    std::optional<std::string> input(const std::string&, const std::string&, const std::string&) override
    {
        if (inputs.empty())
            return std::nullopt;
        std::string a = inputs.front();
        inputs.erase(inputs.begin());
        return a;
    }
    void poll() override
    {
        if (++polls == haltAfterPolls && engine)
            engine->requestHalt();
    }
};

using testrows::setRows;

std::vector<std::string> levelList(const char* name)
{
    std::ifstream in(std::filesystem::path(WORDLISTS_DIR) / name, std::ios::binary);
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        out.push_back(line);
    }
    return out;
}

// Every numbered slot holds a word of the tables, and no open cell is empty.
::testing::AssertionResult filledFromList(const Engine& e)
{
    const int n = e.grid().size();
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c) {
            if (e.grid().cell(r, c) == kEmptyMark)
                return ::testing::AssertionFailure() << "empty cell " << r << "," << c;
            for (int d = 0; d < 2; ++d) {
                if (e.grid().slotCells(r, c, d).empty())
                    continue;
                const std::string w = e.grid().slotWord(r, c, d);
                if (e.words().findWordIndex(static_cast<int>(w.size()), w) < 1)
                    return ::testing::AssertionFailure() << "slot " << r << "," << c << "," << d << " holds '" << w << "'";
            }
        }
    return ::testing::AssertionSuccess();
}

// No word stands twice in the grid.
::testing::AssertionResult noWordTwice(const Engine& e)
{
    std::set<std::string> seen;
    for (int r = 1; r <= e.grid().size(); ++r)
        for (int c = 1; c <= e.grid().size(); ++c)
            for (int d = 0; d < 2; ++d)
                if (!e.grid().slotCells(r, c, d).empty() && !seen.insert(e.grid().slotWord(r, c, d)).second)
                    return ::testing::AssertionFailure() << "'" << e.grid().slotWord(r, c, d) << "' stands twice";
    return ::testing::AssertionSuccess();
}

const std::vector<std::string> kNine = {
    "#....####", ".....#...", "#....#...", "....#....", ".#.....#.",
    "....#....", "...#....#", "...#.....", "####....#",
};

} // namespace

TEST(Solver, SeededSolveFillsEverySlotWithListedWords)
{
    platform::rng().setState(0x2468);
    Engine e;
    ScriptView v;
    e.setView(&v);
    e.setClockSeeding(false);
    e.words().setWords(levelList("L2Ascii.txt"));
    ASSERT_GT(e.words().total(), 1000);
    setRows(e, kNine);
    v.tryAnswer = View::TryAnswer::Ignore;
    EXPECT_EQ(e.solve(SolveStart::RandomSlot), SolveEnd::Completed);
    EXPECT_EQ(v.messages.back(), "Solution completed");
    EXPECT_TRUE(filledFromList(e));
    EXPECT_TRUE(noWordTwice(e));
}

TEST(Solver, TheStandardThirteenSampleLayoutFillsForEverySeed)
{
    // The shipped 13x13 sample's black squares (39, symmetric), emptied: a
    // standard layout with words up to eleven letters. Every seed must fill
    // it from the level-2 list, the try-limit question answered Retry.
    std::ifstream in(std::filesystem::path(CROSSWORD_DATA) / "Sample13.gdp", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const PuzzleRead read = parsePuzzle(bytes.str());
    ASSERT_TRUE(read.ok());
    std::vector<std::string> layout = read.rows;
    for (std::string& row : layout)
        for (char& ch : row)
            if (ch != kBlackMark)
                ch = kEmptyMark;
    const std::vector<std::string> list = levelList("L2Ascii.txt");
    for (std::uint32_t seed : {0x1u, 0x2Bu, 0x3C5u, 0x4D6Eu, 0x5EED00u}) {
        platform::rng().setState(seed);
        Engine e;
        ScriptView v;
        e.setView(&v);
        e.setClockSeeding(false);
        e.words().setWords(list);
        e.setPuzzle("Standard", layout);
        v.tryAnswer = View::TryAnswer::Retry;
        ASSERT_EQ(e.solve(SolveStart::RandomSlot), SolveEnd::Completed) << "seed " << seed << " after " << v.tryQuestions << " questions";
        EXPECT_LE(v.tryQuestions, 40) << "seed " << seed;
        EXPECT_TRUE(filledFromList(e)) << "seed " << seed;
        EXPECT_TRUE(noWordTwice(e)) << "seed " << seed;
        for (int r = 1; r <= 13; ++r)
            for (int c = 1; c <= 13; ++c)
                EXPECT_EQ(e.grid().cell(r, c) == kBlackMark, layout[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] == kBlackMark);
    }
}

TEST(Solver, UnfillableLayoutIsNeverReportedCompleted)
{
    platform::rng().setState(0x11);
    Engine e;
    ScriptView v;
    e.setView(&v);
    e.setClockSeeding(false);
    // Three rows and three columns of five letters that all cross: with only
    // two words, each used once, no fill exists.
    e.words().setWords({"AAAAA", "BBBBB"});
    setRows(e, {".....", ".#.#.", ".....", ".#.#.", "....."});
    double seconds = 0;
    e.setClock([&] { return seconds += 5; }); // five seconds between looks at the clock
    EXPECT_EQ(e.solve(SolveStart::RandomSlot), SolveEnd::Aborted);
    EXPECT_EQ(v.tryQuestions, 1);
    EXPECT_EQ(v.messages.back().substr(0, 9), "Tried 20 ");
    for (const auto& m : v.messages)
        EXPECT_NE(m, "Solution completed");
    EXPECT_TRUE(e.grid().anyOpenCellEmpty());
}

// An engine with its scripted view on `rows`, filled from `words`; a fill
// is halted at the view's `haltAfterPolls`-th poll.
struct Fill {
    Engine e;
    ScriptView v;
    Fill(const std::vector<std::string>& words, const std::vector<std::string>& rows, int haltAfterPolls)
    {
        platform::rng().setState(0x11);
        v.engine = &e;
        v.haltAfterPolls = haltAfterPolls;
        e.setView(&v);
        e.setClockSeeding(false);
        e.words().setWords(words);
        setRows(e, rows);
    }
};

// The try-count question waits until the fill has run five seconds: a
// clock standing still lets the count pass without a question.
TEST(Solver, TheTryQuestionComesOnlyAfterFiveSecondsOfFilling)
{
    struct Case { double step; int questions; };
    constexpr Case kCases[] = {{0.0, 0}, {0.001, 0}, {5.0, 1}};
    for (const Case& c : kCases) {
        auto f = std::make_unique<Fill>(std::vector<std::string>{"AAAAA", "BBBBB"},
                                        std::vector<std::string>{".....", ".#.#.", ".....", ".#.#.", "....."}, 400);
        double seconds = 0;
        int looks = 0;
        f->e.setClock([&] {
            ++looks;
            return seconds += c.step;
        });
        const SolveEnd end = f->e.solve(SolveStart::RandomSlot);
        EXPECT_EQ(f->v.tryQuestions, c.questions) << c.step;
        EXPECT_EQ(end, c.questions ? SolveEnd::Aborted : SolveEnd::Halted) << c.step;
        EXPECT_GE(looks, 2) << c.step; // the start, and the count reached
    }
}

// After each Retry the five seconds start again: the clock moves a quarter
// second per look, so each question comes at the first look five seconds
// after the last answer, never sooner.
TEST(Solver, EachRetryGivesTheFillFiveSecondsBeforeTheNextQuestion)
{
    struct TimedView : ScriptView {
        const double* clock = nullptr;
        std::vector<double> askedAt;
        TryAnswer askTryLimit(const std::string& text) override
        {
            askedAt.push_back(*clock);
            ScriptView::askTryLimit(text);
            return askedAt.size() < 4 ? TryAnswer::Retry : TryAnswer::Abort;
        }
    };
    platform::rng().setState(0x11);
    Engine e;
    TimedView v;
    double seconds = 0;
    v.clock = &seconds;
    e.setView(&v);
    e.setClockSeeding(false);
    e.words().setWords({"AAAAA", "BBBBB"});
    setRows(e, {".....", ".#.#.", ".....", ".#.#.", "....."});
    e.setClock([&] { return seconds += 0.25; });
    EXPECT_EQ(e.solve(SolveStart::RandomSlot), SolveEnd::Aborted);
    ASSERT_EQ(v.askedAt.size(), 4u);
    double last = 0.25; // the fill's start
    for (double at : v.askedAt) {
        EXPECT_GE(at - last, kTryQuestionAfter) << at;
        EXPECT_LE(at - last, kTryQuestionAfter + 0.5) << at;
        last = at + 0.25; // the look that took the answer
    }
}

// A layout that no fill from the list can meet is named before any filling.
TEST(Solver, AnUnfillableLayoutIsNamedAtOnce)
{
    struct Case {
        std::vector<std::string> words;
        const char* slot; // empty: any across slot
    };
    const std::string start = "The layout cannot be filled from this word list: no word fits ";
    // Three across slots of five letters over five down slots of three.
    const std::vector<std::string> rows = {".....", ".....", ".....", "#####", "#####"};
    const Case cases[] = {
        // No word of three letters at all.
        {{"ABCDE", "FGHIJ", "KLMNO"}, "1D (\?\?\?)."},
        // Words of both lengths, but no letter of one meets a letter of the other.
        {{"ABCDE", "BCDEA", "CDEAB", "XYZ", "ZYX", "YXZ", "XXY"}, "1A (\?\?\?\?\?)."},
        // Every slot has words that fit it alone, but no three rows of
        // shifted ABCDE give columns of three letters running on: found by
        // following the crossings through, not by one crossing alone.
        {{"ABCDE", "BCDEA", "ABC", "BCD", "CDE", "DEA", "EAB"}, ""},
    };
    for (const Case& c : cases) {
        auto f = std::make_unique<Fill>(c.words, rows, 50);
        EXPECT_EQ(f->e.solve(SolveStart::RandomSlot), SolveEnd::Aborted) << c.slot;
        ASSERT_FALSE(f->v.messages.empty());
        const std::string& said = f->v.messages.back();
        EXPECT_EQ(said.substr(0, start.size()), start) << said;
        if (*c.slot)
            EXPECT_EQ(said, start + c.slot);
        else
            EXPECT_EQ(said.substr(said.size() - 10), "A (\?\?\?\?\?).") << said;
        EXPECT_EQ(f->v.tryQuestions, 0);
        EXPECT_LT(f->v.polls, 50);
    }
}

TEST(Solver, ResumeOnAnEmptyGridFillsInsteadOfClaimingSuccess)
{
    platform::rng().setState(0x51);
    Engine e;
    ScriptView v;
    e.setView(&v);
    e.setClockSeeding(false);
    e.words().setWords(levelList("L2Ascii.txt"));
    setRows(e, kNine);
    v.tryAnswer = View::TryAnswer::Ignore;
    EXPECT_EQ(e.solve(SolveStart::Resume), SolveEnd::Completed);
    EXPECT_TRUE(filledFromList(e));
}

TEST(Solver, HaltStopsTheSolveAndKeepsTheFrames)
{
    Engine e;
    ScriptView v;
    v.engine = &e;
    v.haltAfterPolls = 3;
    e.setView(&v);
    e.setClockSeeding(false);
    e.words().setWords(levelList("L2Ascii.txt"));
    setRows(e, kNine);
    EXPECT_EQ(e.solve(SolveStart::RandomSlot), SolveEnd::Halted);
    EXPECT_FALSE(e.haltRequested());
    for (const auto& m : v.messages)
        EXPECT_NE(m, "Solution completed");
}

TEST(Solver, TypedStartAndItsRefusals)
{
    Engine e;
    ScriptView v;
    e.setView(&v);
    e.setClockSeeding(false);
    e.words().setWords(levelList("L2Ascii.txt"));
    setRows(e, {".....", ".....", ".....", ".....", "....."});
    EXPECT_EQ(e.solve(SolveStart::RandomSlot), SolveEnd::Refused);
    EXPECT_EQ(v.messages.back(), "Place black sqaures first");

    setRows(e, kNine);
    v.inputs = {"  99a "};
    EXPECT_EQ(e.solve(SolveStart::TypedSlot), SolveEnd::Refused);
    EXPECT_EQ(v.messages.back(), "No such clue: 99A");
    v.inputs = {""};
    const auto before = v.messages.size();
    EXPECT_EQ(e.solve(SolveStart::TypedSlot), SolveEnd::Refused);
    EXPECT_EQ(v.messages.size(), before);

    setRows(e, {"..#..", ".....", ".....", ".....", "..#.."});
    EXPECT_EQ(e.solve(SolveStart::RandomSlot), SolveEnd::Refused);
    EXPECT_EQ(v.messages.back(), "Words at cells highlighted are of length <3 OR >20\r\nFix this problem and restart");
}

TEST(Solver, CandidatesOrderByScoreWithRoomForAnyScore)
{
    // Enough letters that scores pass a million: they must still sort as
    // numbers, and the word placed must be a word, not digits.
    std::vector<std::string> lines(250000, "EEEEE");
    lines.insert(lines.end(), {"EASEL", "TEASE", "STEAL", "ZZZZZ"});
    Engine e;
    e.words().setWords(lines);
    EXPECT_GT(e.words().score(5, e.words().findWordIndex(5, "EEEEE")), 1000000);
    e.findCandidates(5, "?????");
    const auto& cands = e.lists().candidates;
    ASSERT_FALSE(cands.empty());
    EXPECT_TRUE(std::is_sorted(cands.begin(), cands.end()));
    EXPECT_EQ(cands.front().word, "ZZZZZ");
    EXPECT_EQ(cands.back().word, "EEEEE");
    EXPECT_EQ(cands.back().text().substr(cands.back().text().size() - 5), "EEEEE");

    setRows(e, {".....", "#####", "#####", "#####", "#####"});
    e.numberClues();
    e.fillSlot(1, 1, Direction::Across);
    ASSERT_FALSE(e.deadEnd());
    for (int c = 1; c <= 5; ++c)
        EXPECT_TRUE(e.grid().cell(1, c) >= 'A' && e.grid().cell(1, c) <= 'Z');
}

TEST(Solver, QueueSkipsEmptySlotsAndCountsPartlyFilledOnes)
{
    Engine e;
    e.words().setWords({"CAT", "COT", "CUT", "DOG"});
    setRows(e, {"C....", ".#.#.", ".....", ".#.#.", "....."});
    e.listOpenSlots();
    // No 5-letter words: the first slot through the C fails when counted.
    EXPECT_EQ(e.buildQueue(), 0);
    // Only the two slots through the C are queued; the rest hold no letter.
    ASSERT_EQ(e.lists().queue.size(), 2u);
    EXPECT_EQ(e.lists().queue[0].count, 0);
    EXPECT_EQ(e.lists().queue[0].text(), "0000005A 01,01=C????");
    // Both share one pattern, counted once; a remembered count of 0 is
    // queued but does not fail the build again.
    EXPECT_EQ(e.lists().memo.size(), 1u);
    EXPECT_EQ(e.buildQueue(), -99);
}

TEST(Solver, SamplePuzzlesAreFilledFromTheLevelLists)
{
    WordTables l2;
    l2.setWords(levelList("L2Ascii.txt"));
    int samples = 0;
    for (const auto& entry : std::filesystem::directory_iterator(CROSSWORD_DATA)) {
        if (entry.path().extension() != ".gdp")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        const PuzzleRead read = parsePuzzle(bytes.str());
        ASSERT_TRUE(read.ok()) << entry.path();
        Engine e;
        e.words() = l2;
        e.setPuzzle(read.title, read.rows);
        EXPECT_TRUE(filledFromList(e)) << entry.path();
        ++samples;
    }
    EXPECT_GE(samples, 2);
}

// ---- the filling search ---------------------------------------------------------------------

namespace {

// A fill of the standard 15x15 layout from the level-2 list, made by a
// filler written apart from this one: the checker's fixture, and the layout
// (its black squares) the engine fills.
const std::vector<std::string> kStandardFill = {
    "PAP#SAFE##SCRAM", "ELECTRON#PALACE", "REPLACED#AGENTS", "###ORE#OIL#AGES", "#SHUTDOWN#BRED#",
    "REED##NESTLE###", "ADD#BALD#RESALE", "VAGUELY#BEETLED", "ENEMAS#SLED#GAG", "###BRONCO##BARE",
    "#FORD#EIGHTEEN#", "WERE#ATE#OUR###", "ANGLED#NUMBERED", "SCALES#CREATIVE", "PENAL##ENDS#MEW",
};

// The layout of a fill: "#" black, "." open.
std::vector<std::string> layoutOf(std::vector<std::string> rows)
{
    for (std::string& row : rows)
        for (char& ch : row)
            ch = ch == '#' ? '#' : '.';
    return rows;
}

// A filled grid (rows of letters and "#") against its layout: the same black
// squares, a letter in every open cell, every run of two or more open cells
// across and down a word of the tables, and no word twice.
::testing::AssertionResult fillOfLayout(const std::vector<std::string>& grid, const std::vector<std::string>& layout,
                                        const WordTables& words)
{
    if (grid.size() != layout.size())
        return ::testing::AssertionFailure() << grid.size() << " rows";
    const std::size_t n = grid.size();
    for (std::size_t r = 0; r < n; ++r) {
        if (grid[r].size() != n)
            return ::testing::AssertionFailure() << "row " << r + 1 << " is " << grid[r].size() << " long";
        for (std::size_t c = 0; c < n; ++c) {
            if ((grid[r][c] == '#') != (layout[r][c] == '#'))
                return ::testing::AssertionFailure() << "black square changed at " << r + 1 << "," << c + 1;
            if (grid[r][c] != '#' && (grid[r][c] < 'A' || grid[r][c] > 'Z'))
                return ::testing::AssertionFailure() << "no letter at " << r + 1 << "," << c + 1;
        }
    }
    std::set<std::string> seen;
    for (int across = 1; across >= 0; --across)
        for (std::size_t a = 0; a < n; ++a) {
            std::string run;
            for (std::size_t b = 0; b <= n; ++b) {
                const char ch = b == n ? '#' : across ? grid[a][b] : grid[b][a];
                if (ch != '#') {
                    run += ch;
                    continue;
                }
                if (run.size() >= 2) {
                    if (words.findWordIndex(static_cast<int>(run.size()), run) < 1)
                        return ::testing::AssertionFailure() << "'" << run << "' is not a word of the list";
                    if (!seen.insert(run).second)
                        return ::testing::AssertionFailure() << "'" << run << "' stands twice";
                }
                run.clear();
            }
        }
    return ::testing::AssertionSuccess();
}

std::vector<std::string> gridOf(const Engine& e)
{
    std::vector<std::string> rows;
    for (int r = 1; r <= e.grid().size(); ++r) {
        std::string row;
        for (int c = 1; c <= e.grid().size(); ++c)
            row += e.grid().cell(r, c) == kBlackMark ? '#' : e.grid().cell(r, c) == kEmptyMark ? '.' : e.grid().cell(r, c);
        rows.push_back(row);
    }
    return rows;
}

// Every word the fill's step history says it placed stands in the grid at
// its slot, so the words placed agree with each other where they cross.
::testing::AssertionResult placedWordsStand(const Engine& e)
{
    for (const StepRecord& s : e.lists().steps) {
        const auto& cells = e.grid().slotCells(s.row, s.col, gridDirection(s.dir));
        if (cells.size() != s.word.size())
            return ::testing::AssertionFailure() << s.text() << " has no slot of its length";
        for (std::size_t k = 0; k < cells.size(); ++k)
            if (e.grid().cell(cells[k].row, cells[k].col) != s.word[k])
                return ::testing::AssertionFailure() << s.text() << " disagrees with the grid at " << cells[k].row << ","
                                                     << cells[k].col;
    }
    return ::testing::AssertionSuccess();
}

const WordTables& levelTwo()
{
    static const WordTables tables = [] {
        WordTables t;
        t.setWords(levelList("L2Ascii.txt"));
        return t;
    }();
    return tables;
}

// An engine on `rows` with its view, filled from `words`, the generator
// seeded with `seed` and never from the clock.
void prepare(Engine& e, View& v, std::uint32_t seed, const WordTables& words, const std::vector<std::string>& rows)
{
    platform::rng().setState(seed);
    e.setView(&v);
    e.setClockSeeding(false);
    e.words() = words;
    setRows(e, rows);
}

} // namespace

// The checker itself: it takes the sample fill and finds each kind of fault.
TEST(FillCheck, TakesTheSampleFillAndFindsEachFault)
{
    const std::vector<std::string> layout = layoutOf(kStandardFill);
    EXPECT_TRUE(fillOfLayout(kStandardFill, layout, levelTwo()));
    struct Case {
        int row, col;
        char ch;
        const char* why;
    };
    const Case cases[] = {
        {1, 1, 'Q', "is not a word"},          // QAP / QER..
        {1, 1, '.', "no letter"},              // an empty cell
        {1, 4, 'A', "black square changed"},   // a black square lost
        {15, 4, 'N', "is not a word"},         // PENAL -> PENNL
    };
    for (const Case& c : cases) {
        std::vector<std::string> grid = kStandardFill;
        grid[static_cast<std::size_t>(c.row - 1)][static_cast<std::size_t>(c.col - 1)] = c.ch;
        const auto result = fillOfLayout(grid, layout, levelTwo());
        EXPECT_FALSE(result) << c.why;
        EXPECT_NE(std::string(result.message()).find(c.why), std::string::npos) << result.message();
    }
    // The same word twice: 12A's ATE written over 7A's row as well.
    std::vector<std::string> twice = kStandardFill;
    twice[11] = "WERE#ATE#ATE###";
    const auto result = fillOfLayout(twice, layout, levelTwo());
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("'ATE' stands twice"), std::string::npos) << result.message();
}

// The standard 15x15 layout (41 black squares, 78 slots of 3 to 8 letters)
// fills from the level-2 list, the program's default, for every seed here.
TEST(FillSearch, TheStandardFifteenLayoutFillsFromLevelTwo)
{
    const std::vector<std::string> layout = layoutOf(kStandardFill);
    for (std::uint32_t seed : {0x5EED00u, 0x5EED01u, 0x5EED02u, 0x5EED03u, 0x5EED04u}) {
        Engine e;
        ScriptView v;
        prepare(e, v, seed, levelTwo(), layout);
        ASSERT_EQ(e.grid().clueTotal(), 78);
        ASSERT_EQ(e.solve(SolveStart::RandomSlot), SolveEnd::Completed) << "seed " << seed;
        EXPECT_EQ(v.messages.back(), "Solution completed");
        EXPECT_EQ(v.tryQuestions, 0) << "seed " << seed;
        EXPECT_TRUE(fillOfLayout(gridOf(e), layout, e.words())) << "seed " << seed;
        EXPECT_EQ(e.lists().steps.size(), 78u) << "every slot placed once, seed " << seed;
        EXPECT_TRUE(placedWordsStand(e)) << "seed " << seed;
    }
}

// Standard-style layouts drawn at random (symmetric, 37 and 39 black squares,
// slots of 3 to 8 letters) that the fill was not tuned on, with many
// three-letter slots for the list's few such words. Each fills from the
// level-2 list, valid, within a bounded number of dead ends: the clock moves
// a second per look, so the question comes about every 65 dead ends, and
// the view gives up after kRetries of them.
TEST(FillSearch, FreshStandardLayoutsFillFromLevelTwo)
{
    constexpr int kRetries = 150;
    struct Case {
        std::vector<std::string> layout;
        std::uint32_t seed;
    };
    const Case cases[] = {
        {{"...#...#......#", ".......#.......", ".......#.......", "....#......#...", "...#......#....",
          "...#......#....", "###......##....", "#.....###.....#", "....##......###", "....#......#...",
          "....#......#...", "...#......#....", ".......#.......", ".......#.......", "#......#...#..."},
         0x5EED10},
        {{"....#.....#....", "....#.....#....", "....#.....#....", "###....#....###", "........##.....",
          "......#........", "....##.....#...", ".......#.......", "...#.....##....", "........#......",
          ".....##........", "###....#....###", "....#.....#....", "....#.....#....", "....#.....#...."},
         0x5EED02},
    };
    struct RetryView : ScriptView {
        TryAnswer askTryLimit(const std::string& text) override
        {
            ScriptView::askTryLimit(text);
            return tryQuestions < kRetries ? TryAnswer::Retry : TryAnswer::Abort;
        }
    };
    for (const Case& c : cases) {
        Engine e;
        RetryView v;
        prepare(e, v, c.seed, levelTwo(), c.layout);
        double seconds = 0;
        e.setClock([&] { return seconds += 1; });
        ASSERT_EQ(e.solve(SolveStart::RandomSlot), SolveEnd::Completed) << c.layout[0] << " after " << v.tryQuestions << " questions";
        EXPECT_TRUE(fillOfLayout(gridOf(e), c.layout, e.words())) << c.layout[0];
        EXPECT_TRUE(placedWordsStand(e)) << c.layout[0];
    }
}

namespace {

// An across slot of three cells and a down slot of `downLength` cells
// crossing in their first cell (cell 0), and the search over them.
struct Corner {
    WordTables words;
    std::vector<std::vector<int>> slots;
    std::unique_ptr<FillSearch> search;
    Corner(const std::vector<std::string>& list, const std::string& given = "", int downLength = 3)
    {
        slots = {{0, 1, 2}, {0}};
        for (int k = 1; k < downLength; ++k)
            slots[1].push_back(2 + k);
        words.setWords(list);
        platform::rng().setState(0x77);
        search = std::make_unique<FillSearch>(
            words, slots, [given](int cell) { return cell < static_cast<int>(given.size()) ? given[static_cast<std::size_t>(cell)] : ' '; },
            [] { return platform::rng().next(); }, -1);
    }
    std::vector<std::string> fitting(int slot) const
    {
        std::vector<std::string> out;
        for (int w : search->fittingWords(slot))
            out.push_back(words.word(search->length(slot), w));
        return out;
    }
    std::string word(int slot) const
    {
        return search->placed(slot) > 0 ? words.word(search->length(slot), search->placed(slot)) : "";
    }
};

using Kind = FillSearch::Kind;

} // namespace

// Before any word goes in, a word whose letter in the shared cell no word of
// the crossing slot has is gone from both, and the letters given stay.
TEST(FillSearch, CrossingsNarrowTheWordsBeforeTheFirstPlacement)
{
    struct Case {
        std::vector<std::string> list;
        std::string given;
        std::vector<std::string> across, down;
    };
    const std::vector<std::string> list = {"CAT", "COW", "XYZ", "DIM", "DOG", "COAT", "DOOR", "EACH"};
    const Case cases[] = {
        {list, "", {"CAT", "COW", "DIM", "DOG"}, {"COAT", "DOOR"}},
        {list, "D", {"DIM", "DOG"}, {"DOOR"}},
        {list, " A", {"CAT"}, {"COAT"}},
        {list, "     R", {"DIM", "DOG"}, {"DOOR"}}, // cell 5: the down slot's last
    };
    for (const Case& c : cases) {
        Corner corner(c.list, c.given, 4);
        EXPECT_EQ(corner.fitting(0), c.across) << c.given;
        EXPECT_EQ(corner.fitting(1), c.down) << c.given;
    }
    // The down slot's second letter an A: only EACH fits it, no across word
    // starts with E, and the search says so without placing anything.
    Corner none(list, "   A", 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(none.search->step().kind, Kind::Exhausted);
    EXPECT_EQ(none.word(0), "");
}

// Each word goes in once, crossing letters agree, and a placement that
// would leave the other slot without a word is refused at once.
TEST(FillSearch, PlacesAgreeingWordsAndNeverOneTwice)
{
    Corner corner({"CAT", "COW", "DOG"});
    std::vector<Kind> kinds;
    for (int i = 0; i < 10 && (kinds.empty() || kinds.back() != Kind::Filled); ++i)
        kinds.push_back(corner.search->step().kind);
    ASSERT_EQ(kinds, (std::vector<Kind>{Kind::Placed, Kind::Placed, Kind::Filled}));
    const std::string a = corner.word(0), d = corner.word(1);
    EXPECT_NE(a, d);
    EXPECT_EQ(a[0], d[0]);
    EXPECT_EQ(corner.search->letter(1, 0), a[0]);
    EXPECT_EQ(corner.search->deadEnds(), 0);

    // One word for two slots: each placement is refused, the search runs
    // out and starts again, and it never claims a fill.
    Corner single({"CAT", "DOG"});
    std::vector<Kind> seen;
    for (int i = 0; i < 12; ++i)
        seen.push_back(single.search->step().kind);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), Kind::Placed), 0);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), Kind::Filled), 0);
    EXPECT_GE(std::count(seen.begin(), seen.end(), Kind::Exhausted), 2);
    EXPECT_EQ(single.word(0), "");
    EXPECT_EQ(single.search->letter(0, 0), '\0');
}

// Six slots of a 3x3 block fill with six different words that agree
// wherever they cross, whichever way the search goes.
TEST(FillSearch, FillsABlockWithSixDistinctAgreeingWords)
{
    // 1A, 2A, 3A and 1D, 2D, 3D of a 3x3 block, cells numbered row by row.
    WordTables words;
    words.setWords({"ABC", "DEF", "GHI", "ADG", "BEH", "CFI", "ABD", "XYZ"});
    const std::vector<std::vector<int>> slots{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}};
    for (std::uint32_t seed : {0x1u, 0x99u, 0x1234u}) {
        platform::rng().setState(seed);
        FillSearch search(words, slots, [](int) { return ' '; }, [] { return platform::rng().next(); }, 0);
        Kind last = Kind::Placed;
        for (int i = 0; i < 200 && last != Kind::Filled; ++i)
            last = search.step().kind;
        ASSERT_EQ(last, Kind::Filled) << seed;
        std::set<int> distinct;
        for (int s = 0; s < 6; ++s) {
            ASSERT_GT(search.placed(s), 0) << "slot " << s;
            distinct.insert(search.placed(s));
        }
        EXPECT_EQ(distinct.size(), 6u) << seed;
        for (int s = 0; s < 3; ++s)
            for (int t = 3; t < 6; ++t)
                EXPECT_EQ(words.word(3, search.placed(s))[static_cast<std::size_t>(t - 3)],
                          words.word(3, search.placed(t))[static_cast<std::size_t>(s)]);
    }
}

// Three slots apart and two words: the second placement leaves the third
// slot nothing, every word of the second slot fails, and the dead end takes
// back the first slot's word, its letters with it.
TEST(FillSearch, ADeadEndTakesBackTheWordBefore)
{
    WordTables words;
    words.setWords({"AAA", "BBB"});
    const std::vector<std::vector<int>> slots{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}};
    platform::rng().setState(0x5);
    FillSearch search(words, slots, [](int) { return ' '; }, [] { return platform::rng().next(); }, -1);
    const FillSearch::Event first = search.step();
    ASSERT_EQ(first.kind, Kind::Placed);
    EXPECT_EQ(first.options, 2);
    EXPECT_FALSE(first.again);
    EXPECT_NE(search.letter(first.slot, 0), '\0');
    const FillSearch::Event second = search.step();
    EXPECT_EQ(second.kind, Kind::Refused);
    EXPECT_NE(second.slot, first.slot);
    EXPECT_EQ(second.options, 1);
    const FillSearch::Event back = search.step();
    ASSERT_EQ(back.kind, Kind::DeadEnd);
    EXPECT_EQ(back.slot, second.slot);
    EXPECT_EQ(back.undone, first.slot);
    EXPECT_EQ(back.word, first.word);
    EXPECT_EQ(search.placed(first.slot), -1);
    EXPECT_EQ(search.letter(first.slot, 0), '\0');
    EXPECT_EQ(search.deadEnds(), 1);
    // The first slot's other word is tried next, as a second choice.
    const FillSearch::Event retry = search.step();
    EXPECT_EQ(retry.kind, Kind::Placed);
    EXPECT_EQ(retry.slot, first.slot);
    EXPECT_NE(retry.word, first.word);
    EXPECT_TRUE(retry.again);
}

// A frame of four slots round a black centre, A1 and A2 across, D1 and D2
// down, crossing in the corners; each slot's middle letter is given, so it
// takes only its own words. A1 and D1 join equal corners (PEP, PHP, ...), so
// do D2's words, and A2's go from a corner letter to the next (PGQ, ..., UGP):
// no fill, yet every word has its crossing letters at the start. Refusing
// one word of a slot takes its letter from a corner, and the loss goes round
// the frame until the slot has no word left: the search knows then, without
// trying the rest. Without D2's own middle the frame has the one fill of P
// corners (with PGP) but for D1 and D2 needing the same word PHP: that dead
// end takes back A1's PEP, and with it every other A1 word.
TEST(FillSearch, ARefusalOrADeadEndRulesOutEveryWordItLeavesUnsupported)
{
    const std::vector<std::vector<int>> slots{{0, 1, 2}, {0, 3, 6}, {2, 5, 8}, {6, 7, 8}};
    auto frameWords = [](const std::string& downMiddles, bool zeroCorner) {
        std::vector<std::string> list;
        const std::string corners = "PQRSTU";
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const char c = corners[i], next = corners[(i + 1) % corners.size()];
            list.push_back({c, 'E', c});
            for (char middle : downMiddles)
                list.push_back({c, middle, c});
            list.push_back({c, 'G', next});
        }
        if (zeroCorner)
            list.push_back("PGP");
        return list;
    };
    struct Case {
        const char* what;
        std::string middles; // cells 1, 3, 5, 7
        std::vector<std::string> list;
        std::string steps;
        long long deadEnds;
    };
    const Case cases[] = {
        {"one refusal empties A1", "EHFG", frameWords("HF", false), "refused exhausted", 1},
        {"one dead end empties A1", "EHHG", frameWords("H", true), "placed refused dead-end exhausted", 2},
    };
    auto name = [](Kind k) -> std::string {
        switch (k) {
        case Kind::Placed: return "placed";
        case Kind::Refused: return "refused";
        case Kind::DeadEnd: return "dead-end";
        case Kind::Restarted: return "restarted";
        case Kind::Exhausted: return "exhausted";
        case Kind::Filled: return "filled";
        }
        return "?";
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WordTables words;
        words.setWords(c.list);
        const std::map<int, char> given{{1, c.middles[0]}, {3, c.middles[1]}, {5, c.middles[2]}, {7, c.middles[3]}};
        // Equal draws: words in table order, slots in their own.
        FillSearch search(words, slots, [&given](int cell) { return given.contains(cell) ? given.at(cell) : ' '; },
                          [] { return 0.5; }, 0);
        std::string steps;
        Kind last = Kind::Placed;
        for (int i = 0; i < 20 && last != Kind::Exhausted; ++i) {
            last = search.step().kind;
            steps += (steps.empty() ? "" : " ") + name(last);
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(search.deadEnds(), c.deadEnds);
    }
}

namespace {

// A view that is always due to repaint, so the fill shows every step; each
// poll records what a window would show then.
struct ShowingView : ScriptView {
    struct Shot {
        std::string caption;
        std::set<std::pair<int, int>> green, red;
        bool wordsStand = false;
        std::vector<QueueEntry> queue;
    };
    std::string caption; // the slot bar's
    std::vector<Shot> shots;
    bool repaintDue() override { return true; }
    void progress(Bar bar, double, double, const std::string& text) override
    {
        if (bar == Bar::Slot)
            caption = text;
    }
    void poll() override
    {
        ScriptView::poll();
        Shot s{caption, {}, {}, static_cast<bool>(placedWordsStand(*engine)), engine->lists().queue};
        for (int r = 1; r <= engine->grid().size(); ++r)
            for (int c = 1; c <= engine->grid().size(); ++c) {
                if (engine->grid().shade(r, c) == kMarkGreen)
                    s.green.insert({r, c});
                if (engine->grid().shade(r, c) == kMarkRed)
                    s.red.insert({r, c});
            }
        shots.push_back(std::move(s));
    }
};

std::set<std::pair<int, int>> cellSet(const std::vector<Cell>& cells)
{
    std::set<std::pair<int, int>> out;
    for (const Cell& x : cells)
        out.insert({x.row, x.col});
    return out;
}

} // namespace

// Shown as it goes: at every pause the caption names the slot being filled
// with its options, that slot is green and the cells of its crossing slots
// red, the grid holds exactly the words placed so far, and the work queue
// lists the open slots that have letters, fewest fitting words first.
TEST(FillSearch, EveryPauseShowsTheSlotBeingFilled)
{
    Engine e;
    ShowingView v;
    v.engine = &e;
    prepare(e, v, 0x2468, levelTwo(), kNine);
    ASSERT_EQ(e.solve(SolveStart::RandomSlot), SolveEnd::Completed);
    ASSERT_GT(v.shots.size(), 10u);
    const std::regex caption(R"(^(Solve|Redo) (\d+)([AD]): (\d+) options$)");
    int solves = 0;
    for (std::size_t i = 0; i < v.shots.size(); ++i) {
        const auto& s = v.shots[i];
        std::smatch m;
        ASSERT_TRUE(std::regex_match(s.caption, m, caption)) << "pause " << i << ": '" << s.caption << "'";
        solves += m[1] == "Solve" ? 1 : 0;
        EXPECT_GE(std::stoi(m[4]), 1);
        const int d = m[3] == "A" ? 1 : 0;
        std::optional<Cell> head;
        for (int r = 1; r <= e.grid().size(); ++r)
            for (int c = 1; c <= e.grid().size(); ++c)
                if (e.grid().clueNumber(r, c) == m[2].str() && !e.grid().slotCells(r, c, d).empty())
                    head = Cell{r, c};
        ASSERT_TRUE(head) << s.caption;
        const auto slot = cellSet(e.grid().slotCells(head->row, head->col, d));
        auto crossing = cellSet(e.grid().crossCells(head->row, head->col, d));
        for (const auto& x : slot)
            crossing.erase(x);
        EXPECT_EQ(s.green, slot) << "pause " << i << ", " << s.caption;
        EXPECT_EQ(s.red, crossing) << "pause " << i << ", " << s.caption;
        EXPECT_TRUE(s.wordsStand) << "pause " << i;
        EXPECT_TRUE(std::is_sorted(s.queue.begin(), s.queue.end())) << "pause " << i;
        for (const QueueEntry& q : s.queue) {
            ASSERT_TRUE(q.pattern) << q.text();
            const std::string& pattern = *q.pattern;
            EXPECT_NE(pattern.find('?'), std::string::npos) << q.text();
            EXPECT_NE(pattern.find_first_not_of('?'), std::string::npos) << q.text();
            EXPECT_GE(q.count, 1) << q.text();
        }
    }
    EXPECT_GT(solves, 0);
    // Done: nothing marked, the slot bar empty.
    for (int r = 1; r <= e.grid().size(); ++r)
        for (int c = 1; c <= e.grid().size(); ++c)
            EXPECT_TRUE(e.grid().shade(r, c) == kPlainColour || e.grid().shade(r, c) == kInkColour) << r << "," << c;
    EXPECT_EQ(v.caption, "");
    EXPECT_TRUE(filledFromList(e));
}

// A view that is never due to repaint (a hidden window) gets no slot
// captions or marks from the fill: showing costs it nothing.
TEST(FillSearch, AViewThatShowsNothingIsSpentNothingOn)
{
    struct QuietView : ScriptView {
        std::vector<std::string> captions;
        int painted = 0;
        void progress(Bar bar, double, double, const std::string& text) override
        {
            if (bar == Bar::Slot)
                captions.push_back(text);
        }
        void cellPainted(int, int) override { ++painted; }
    };
    Engine e;
    QuietView v;
    prepare(e, v, 0x2468, levelTwo(), kNine);
    const int before = v.painted;
    ASSERT_EQ(e.solve(SolveStart::RandomSlot), SolveEnd::Completed);
    for (const std::string& c : v.captions)
        EXPECT_EQ(c, "");
    // Clearing the grid and the marks at the start and at the end: a few
    // passes over the 81 cells, none per step.
    EXPECT_LE(v.painted - before, 4 * 81);
    EXPECT_GT(v.polls, 10);
}

// A halt mid-fill keeps the words placed so far, with nothing marked; a
// resume goes on from them to a whole fill.
TEST(FillSearch, HaltKeepsThePlacedWordsAndResumeFinishes)
{
    Engine e;
    ShowingView v;
    v.engine = &e;
    v.haltAfterPolls = 12;
    prepare(e, v, 0x2468, levelTwo(), kNine);
    ASSERT_EQ(e.solve(SolveStart::RandomSlot), SolveEnd::Halted);
    EXPECT_FALSE(e.haltRequested());
    EXPECT_EQ(v.caption, "");
    EXPECT_FALSE(e.lists().steps.empty());
    EXPECT_TRUE(placedWordsStand(e));
    EXPECT_TRUE(e.grid().anyOpenCellEmpty());
    for (int r = 1; r <= e.grid().size(); ++r)
        for (int c = 1; c <= e.grid().size(); ++c)
            EXPECT_NE(e.grid().shade(r, c), kMarkGreen) << r << "," << c;
    const std::vector<std::string> halted = gridOf(e);

    v.haltAfterPolls = -1;
    v.tryAnswer = View::TryAnswer::Retry;
    ASSERT_EQ(e.solve(SolveStart::Resume), SolveEnd::Completed);
    EXPECT_TRUE(filledFromList(e));
    EXPECT_TRUE(noWordTwice(e));
    const std::vector<std::string> done = gridOf(e);
    for (std::size_t r = 0; r < done.size(); ++r)
        for (std::size_t c = 0; c < done[r].size(); ++c)
            if (halted[r][c] != '.') {
                EXPECT_EQ(done[r][c], halted[r][c]) << r + 1 << "," << c + 1;
            }
}

TEST(WorkingLists, QueueAndRanksSortAsTheirTexts)
{
    const Slot a{5, Direction::Across, 3, 1}, d{4, Direction::Down, 1, 1};
    // The start slot shows its cells and sorts before the same slot with a pattern.
    const std::vector<QueueEntry> queue = {
        {7, a, "C????"}, {7, a, std::nullopt, true}, {7, d, "??T?"}, {0, a, "?????"}, {12, d, std::nullopt, true},
        {7, a, "B????"},
    };
    testorder::expectOrderOfTexts(queue, [](const QueueEntry& q) { return q.text(); });
    EXPECT_EQ((QueueEntry{7, a, std::nullopt, true}.text()), "0000705A 03,01 03,02 03,03 03,04 03,05 ");
    EXPECT_EQ((QueueEntry{123456, d, "??T?"}.text()), "12345604D 01,01=??T?");
    EXPECT_EQ((QueueEntry{0, d, std::nullopt}.text()), "0000004D 01,01") << "a slot line without a pattern shows no \"=\"";

    // A rank of six digits runs into the slot's length, and the list keeps
    // the order of those texts.
    const std::vector<RankedSlot> ranks = {
        {99999, d}, {100000, a}, {12, a}, {12, d}, {123456, d}, {5, Slot{20, Direction::Down, 2, 2}},
    };
    testorder::expectOrderOfTexts(ranks, [](const RankedSlot& r) { return r.text(); });
    EXPECT_EQ((RankedSlot{12, d}.text()), "0001204D 01,01 02,01 03,01 04,01 ");
}

TEST(WorkingLists, AFillThatCannotStartLeavesItsStartSlotQueuedByItsCells)
{
    Engine e;
    ScriptView v;
    e.setView(&v);
    e.words().setWords({"CAT", "DOG", "CATS", "HORSE"});
    setRows(e, {"....#", ".....", ".....", ".....", "#...."});
    e.setClockSeeding(false);
    for (std::uint64_t seed : {0x4242u, 0x17u, 0x99u}) {
        platform::rng().setState(seed);
        EXPECT_EQ(e.solve(SolveStart::RandomSlot), SolveEnd::Aborted);
        ASSERT_EQ(e.lists().queue.size(), 1u);
        const QueueEntry& start = e.lists().queue[0];
        EXPECT_FALSE(start.pattern);
        // The start is drawn among the slots ranked tightest (rank 0: too few
        // words for their crossings), and shows its rank and cells.
        const auto& ranked = e.lists().ranked;
        const auto found = std::find_if(ranked.begin(), ranked.end(), [&](const RankedSlot& r) { return r.slot == start.slot; });
        ASSERT_NE(found, ranked.end()) << start.text();
        EXPECT_EQ(found->rank, 0);
        EXPECT_EQ(start.count, 0);
        EXPECT_EQ(start.text(), "00000" + start.slot.cellsText());
    }
}
