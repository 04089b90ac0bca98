#include "games/crossword/CrosswordEngine.h"
#include "games/crossword/PuzzleFile.h"
#include "games/crossword/tests/grid_rows.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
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
    const int n = e.size();
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c) {
            if (e.cell(r, c) == kEmptyMark)
                return ::testing::AssertionFailure() << "empty cell " << r << "," << c;
            for (int d = 0; d < 2; ++d) {
                if (e.slotCells(r, c, d).empty())
                    continue;
                const std::string w = e.slotWord(r, c, d);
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
    for (int r = 1; r <= e.size(); ++r)
        for (int c = 1; c <= e.size(); ++c)
            for (int d = 0; d < 2; ++d)
                if (!e.slotCells(r, c, d).empty() && !seen.insert(e.slotWord(r, c, d)).second)
                    return ::testing::AssertionFailure() << "'" << e.slotWord(r, c, d) << "' stands twice";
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
    e.clockSeeding = false;
    e.words().setWords(levelList("L2Ascii.txt"));
    ASSERT_GT(e.words().total(), 1000);
    setRows(e, kNine);
    v.tryAnswer = View::TryAnswer::Ignore;
    EXPECT_EQ(e.solve(0), SolveEnd::Completed);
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
        e.clockSeeding = false;
        e.words().setWords(list);
        e.setPuzzle("Standard", layout);
        v.tryAnswer = View::TryAnswer::Retry;
        ASSERT_EQ(e.solve(0), SolveEnd::Completed) << "seed " << seed << " after " << v.tryQuestions << " questions";
        EXPECT_LE(v.tryQuestions, 40) << "seed " << seed;
        EXPECT_TRUE(filledFromList(e)) << "seed " << seed;
        EXPECT_TRUE(noWordTwice(e)) << "seed " << seed;
        for (int r = 1; r <= 13; ++r)
            for (int c = 1; c <= 13; ++c)
                EXPECT_EQ(e.cell(r, c) == kBlackMark, layout[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] == kBlackMark);
    }
}

TEST(Solver, UnfillableLayoutIsNeverReportedCompleted)
{
    platform::rng().setState(0x11);
    Engine e;
    ScriptView v;
    e.setView(&v);
    e.clockSeeding = false;
    // Three rows and three columns of five letters that all cross: with only
    // two words, each used once, no fill exists.
    e.words().setWords({"AAAAA", "BBBBB"});
    setRows(e, {".....", ".#.#.", ".....", ".#.#.", "....."});
    double seconds = 0;
    e.clockSeconds = [&] { return seconds += 5; }; // five seconds between looks at the clock
    EXPECT_EQ(e.solve(0), SolveEnd::Aborted);
    EXPECT_EQ(v.tryQuestions, 1);
    EXPECT_EQ(v.messages.back().substr(0, 9), "Tried 20 ");
    for (const auto& m : v.messages)
        EXPECT_NE(m, "Solution completed");
    EXPECT_TRUE(e.anyOpenCellEmpty());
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
        e.clockSeeding = false;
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
        f->e.clockSeconds = [&] {
            ++looks;
            return seconds += c.step;
        };
        const SolveEnd end = f->e.solve(0);
        EXPECT_EQ(f->v.tryQuestions, c.questions) << c.step;
        EXPECT_EQ(end, c.questions ? SolveEnd::Aborted : SolveEnd::Halted) << c.step;
        EXPECT_GE(looks, 2) << c.step; // the start, and the count reached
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
        EXPECT_EQ(f->e.solve(0), SolveEnd::Aborted) << c.slot;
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
    e.clockSeeding = false;
    e.words().setWords(levelList("L2Ascii.txt"));
    setRows(e, kNine);
    v.tryAnswer = View::TryAnswer::Ignore;
    EXPECT_EQ(e.solve(2), SolveEnd::Completed);
    EXPECT_TRUE(filledFromList(e));
}

TEST(Solver, HaltStopsTheSolveAndKeepsTheFrames)
{
    Engine e;
    ScriptView v;
    v.engine = &e;
    v.haltAfterPolls = 3;
    e.setView(&v);
    e.clockSeeding = false;
    e.words().setWords(levelList("L2Ascii.txt"));
    setRows(e, kNine);
    EXPECT_EQ(e.solve(0), SolveEnd::Halted);
    EXPECT_FALSE(e.haltRequested());
    for (const auto& m : v.messages)
        EXPECT_NE(m, "Solution completed");
}

TEST(Solver, TypedStartAndItsRefusals)
{
    Engine e;
    ScriptView v;
    e.setView(&v);
    e.clockSeeding = false;
    e.words().setWords(levelList("L2Ascii.txt"));
    setRows(e, {".....", ".....", ".....", ".....", "....."});
    EXPECT_EQ(e.solve(0), SolveEnd::Refused);
    EXPECT_EQ(v.messages.back(), "Place black sqaures first");

    setRows(e, kNine);
    v.inputs = {"  99a "};
    EXPECT_EQ(e.solve(1), SolveEnd::Refused);
    EXPECT_EQ(v.messages.back(), "No such clue: 99A");
    v.inputs = {""};
    const auto before = v.messages.size();
    EXPECT_EQ(e.solve(1), SolveEnd::Refused);
    EXPECT_EQ(v.messages.size(), before);

    setRows(e, {"..#..", ".....", ".....", ".....", "..#.."});
    EXPECT_EQ(e.solve(0), SolveEnd::Refused);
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
    const auto& cands = e.candidates();
    ASSERT_FALSE(cands.empty());
    EXPECT_TRUE(std::is_sorted(cands.begin(), cands.end()));
    EXPECT_EQ(cands.front().word, "ZZZZZ");
    EXPECT_EQ(cands.back().word, "EEEEE");
    EXPECT_EQ(cands.back().text().substr(cands.back().text().size() - 5), "EEEEE");

    setRows(e, {".....", "#####", "#####", "#####", "#####"});
    e.numberClues();
    e.fillSlot(1, 1, 'A');
    ASSERT_FALSE(e.deadEnd());
    for (int c = 1; c <= 5; ++c)
        EXPECT_TRUE(e.cell(1, c) >= 'A' && e.cell(1, c) <= 'Z');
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
    ASSERT_EQ(e.workQueue().size(), 2u);
    EXPECT_EQ(e.workQueue()[0].count, 0);
    EXPECT_EQ(e.workQueue()[0].text(), "0000005A 01,01=C????");
    // Both share one pattern, counted once; a remembered count of 0 is
    // queued but does not fail the build again.
    EXPECT_EQ(e.maskMemo().size(), 1u);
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
