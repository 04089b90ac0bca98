/*
 * Checks the hexagon geometry, the way a word is laid around a hexagon, and the random search that
 * links each word to the one before, all without a window. The link test and verifyPuzzle rely on
 * cellOrigin to tell which cells two hexagons share, so a geometry failure should be looked at
 * first. The search tests follow one order: setWords fills the table, startPass or build begins a
 * chain, and the hexagons are read afterwards. Randomness is held down by seeds, by many draws, or
 * by lists so small that the outcome is forced.
 */
#include "games/words/lettrix/LettrixEngine.h"

#include "games/wordlists/PlainWordList.h"
#include "platform/text.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using namespace lettrix;

// The cell of `slot` around hexagon `k`, from the reference points and slot
// offsets alone.
std::pair<int, int> cellOf(const HexGeometry& g, int k, int slot) { return g.cellOrigin(k, slot); }

// Works the link table out again from cell positions: two slots are one shared cell when their
// origins are equal. Each row must name the two slots of hexagon k and the matching slots of
// hexagon k - 1, so the table and the reference points can only be changed together.
TEST(LettrixGeometry, LinkTableFollowsFromTheBoardLayout)
{
    const HexGeometry g;
    for (int k = 2; k <= kHexagons; ++k) {
        std::map<int, int> sharedToFrom; // slot of k -> slot of k-1
        for (int a = 1; a <= 6; ++a)
            for (int t = 1; t <= 6; ++t)
                if (cellOf(g, k - 1, a) == cellOf(g, k, t))
                    sharedToFrom[t] = a;
        // Neighbours must share exactly two cells. The check is fatal because begin() and rbegin()
        // are read next, which an empty map does not allow.
        ASSERT_EQ(sharedToFrom.size(), 2u) << "hexagon " << k;
        const int lo = sharedToFrom.begin()->first, hi = sharedToFrom.rbegin()->first;
        // The earlier slot of the pair, clockwise; 6 before 1.
        const int t1 = (lo == 1 && hi == 6) ? 6 : lo;
        // Slots form a ring, so the second of the pair is the next one round: t1 = 3 gives 4, and
        // t1 = 6 gives 6 % 6 + 1 = 1.
        const int t2 = t1 % 6 + 1;
        ASSERT_TRUE(sharedToFrom.count(t2)) << k;
        const LinkRow& row = kLinkTable[static_cast<std::size_t>(k)];
        EXPECT_EQ(row.to1, t1) << k;
        EXPECT_EQ(row.to2, t2) << k;
        EXPECT_EQ(row.from1, sharedToFrom[t1]) << k;
        EXPECT_EQ(row.from2, sharedToFrom[t2]) << k;
        // The numbered cells never overlap a letter cell of the neighbour.
        for (int s = 1; s <= 6; ++s)
            EXPECT_NE(cellOf(g, k, 0), cellOf(g, k - 1, s)) << k;
    }
}

TEST(LettrixGeometry, ReferencePointsAndCornersAtFifteenTwipsPerPixel)
{
    const HexGeometry g;
    // Entry 0 is a filler, since positions count from 1.
    const int want[16][2] = {{0, 0},     {200, 64},  {140, 64},  {80, 64},   {50, 115},  {80, 166},
                             {140, 166}, {200, 166}, {230, 217}, {200, 268}, {140, 268}, {80, 268},
                             {170, 115}, {110, 115}, {170, 217}, {110, 217}};
    for (int k = 1; k <= kPositions; ++k) {
        EXPECT_EQ(g.x[static_cast<std::size_t>(k)], want[k][0]) << k;
        EXPECT_EQ(g.y[static_cast<std::size_t>(k)], want[k][1]) << k;
    }
    const auto corners = g.cellCorners(1, 0);
    // The leftmost corner comes first and is the cell's origin. The other corners run through the
    // smaller y values to the right and back through the larger ones, giving a cell 40 wide and 34
    // high.
    const std::array<std::pair<int, int>, 6> expect{{{200, 64}, {210, 47}, {230, 47}, {240, 64}, {230, 81}, {210, 81}}};
    EXPECT_EQ(corners, expect);
    // Slot 1 of hexagon 1 is slot 3 of hexagon 2.
    EXPECT_EQ(g.cellOrigin(1, 1), std::make_pair(170, 47));
    // The two reference points lie 60 apart in x, so the shared cell is 30 left of (200, 64) and
    // 30 right of (140, 64), with y smaller by 17 from both.
    EXPECT_EQ(g.cellOrigin(2, 3), std::make_pair(170, 47));
}

TEST(LettrixChain, SlotTextOfAWordPlacedFromSlotThree)
{
    // The result is indexed by slot, not by letter. From slot 3, P L A N fill slots 3 to 6 and E T
    // wrap round to slots 1 and 2, which reads ETPLAN from slot 1.
    EXPECT_EQ(slotText(3, "PLANET"), "ETPLAN");
    EXPECT_EQ(slotText(1, "PLANET"), "PLANET");
    EXPECT_EQ(slotText(6, "ADEPTS"), "DEPTSA");
    EXPECT_EQ((HexEntry{3, "PLANET"}).text(), "3PLANET");
}

// The link pair is the first and last letter of the start word, here PT, and ADEPTS holds it at
// letters 4 and 5. P must fall in slot 3 of hexagon 2, so the word begins three slots earlier, and
// 3 - 3 = 0 wraps to slot 6.
TEST(LettrixChain, AdeptsLinksToPlanetInTheSharedCells)
{
    platform::Random rng;
    ChainSearch s(rng);
    s.setWords({"ADEPTS"});
    ASSERT_TRUE(s.startPass(std::string("PLANET")));
    ASSERT_TRUE(s.placeNext());
    EXPECT_EQ(s.hexagon(2).startSlot, 6);
    EXPECT_EQ(s.hexagon(2).word, "ADEPTS");
    // P and T sit in the two cells hexagon 1 shares with hexagon 2.
    const HexGeometry g;
    const std::string h1 = slotText(1, "PLANET"), h2 = slotText(6, "ADEPTS");
    for (int a = 1; a <= 6; ++a)
        for (int t = 1; t <= 6; ++t)
            if (g.cellOrigin(1, a) == g.cellOrigin(2, t)) {
                // Slots count from 1 and string indexes from 0, hence the - 1 on both sides.
                EXPECT_EQ(h1[static_cast<std::size_t>(a - 1)], h2[static_cast<std::size_t>(t - 1)]) << a << "/" << t;
            }
    EXPECT_EQ(s.solution(), (std::vector<std::string>{"PLANET", "ADEPTS"}));
}

TEST(LettrixChain, CandidatesUseFirstOccurrenceNeverTheWrapAndNeverAUsedWord)
{
    platform::Random rng;
    ChainSearch s(rng);
    // TXXXXP holds PT only across the wrap; PTAPTB twice (first at 1);
    // planet is PLANET in lower case and so already used.
    s.setWords({"TXXXXP", "PTAPTB", "planet", "XXXXPT", "SHORT", "TOOLONGX"});
    // Only lines of exactly six characters enter the table, so SHORT and TOOLONGX are dropped.
    EXPECT_EQ(s.wordCount(), 4);
    ASSERT_TRUE(s.startPass(std::string("PLANET")));
    // PTAPTB counts once although it holds the pair twice, so a word does not gain a better chance
    // by repeating it.
    EXPECT_EQ(s.candidateCount("PT"), 2);
    std::set<int> positions;
    for (int i = 0; i < 200; ++i) {
        const auto link = s.findLinkWord("PT");
        ASSERT_TRUE(link);
        const std::string& w = s.word(link->wordNumber);
        ASSERT_TRUE(w == "PTAPTB" || w == "XXXXPT") << w;
        // Positions count from 1, so the pair at the end of XXXXPT is at 5.
        EXPECT_EQ(link->position, w == "PTAPTB" ? 1 : 5);
        positions.insert(link->position);
    }
    EXPECT_EQ(positions.size(), 2u); // both candidates are drawn
    EXPECT_FALSE(s.findLinkWord("QQ"));
}

TEST(LettrixChain, OneCandidateIsAlwaysTakenAndSeveralEvenly)
{
    platform::Random rng(12345);
    ChainSearch s(rng);
    s.setWords({"ABCDEF", "XABXXX", "YYABYY", "ZZZABZ"});
    ASSERT_TRUE(s.startPass(std::string("AQQQQB")));
    std::map<int, int> seen;
    const int draws = 3000;
    // findLinkWord only draws and does not mark the word as used. That is why it can be called
    // thousands of times within one pass.
    for (int i = 0; i < draws; ++i)
        ++seen[s.findLinkWord("AB")->wordNumber];
    // A word that was never drawn has no entry in the map, so the loop below would pass over it.
    // The count has to be checked first.
    ASSERT_EQ(seen.size(), 4u);
    // Four candidates over 3000 draws give 750 each, with a margin of 3000 / 16 = 187. An even
    // draw spreads by about 24 (one standard deviation), so a failure points to a real bias.
    for (const auto& [n, count] : seen)
        EXPECT_NEAR(count, draws / 4, draws / 16) << n;
    ChainSearch one(rng);
    one.setWords({"ABCDEF", "QQQQQQ"});
    one.startPass(std::string("AQQQQB"));
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(one.findLinkWord("AB")->wordNumber, 1);
}

// Checks a finished puzzle the way a solver would: every hexagon holds a
// word of the table (or the typed start), the cells two hexagons share hold
// one letter, and no word is used twice.
void verifyPuzzle(const ChainSearch& s, const std::optional<std::string>& typed)
{
    const HexGeometry g;
    // Maps a cell's origin to the letter first written there, so a shared cell is met again under
    // the same key.
    std::map<std::pair<int, int>, char> cells;
    std::set<std::string> seen;
    for (int k = 1; k <= kHexagons; ++k) {
        const HexEntry& h = s.hexagon(k);
        // A fatal check leaves only this helper, and the calling test goes on. It guards the
        // indexing of the six slot letters below.
        ASSERT_EQ(h.word.size(), 6u) << k;
        ASSERT_GE(h.startSlot, 1);
        ASSERT_LE(h.startSlot, 6);
        if (k == 1 && typed) {
            EXPECT_EQ(h.word, *typed);
            EXPECT_EQ(h.startSlot, 1);
        }
        EXPECT_TRUE(seen.insert(platform::toUpper(h.word)).second) << "repeated " << h.word;
        const std::string letters = slotText(h.startSlot, h.word);
        for (int slot = 1; slot <= 6; ++slot) {
            const auto cell = g.cellOrigin(k, slot);
            const char c = letters[static_cast<std::size_t>(slot - 1)];
            // emplace leaves an existing entry alone, so when fresh is false, it->second is the
            // letter an earlier hexagon put in this cell.
            const auto [it, fresh] = cells.emplace(cell, c);
            if (!fresh) {
                EXPECT_EQ(it->second, c) << "hexagon " << k << " slot " << slot;
            }
        }
    }
    EXPECT_EQ(s.solution().size(), static_cast<std::size_t>(kHexagons));
}

std::vector<std::string> levelOneSixes()
{
    return wordlists::readWordsOfLength(std::string(WORDLISTS_DIR) + "/L1Ascii.txt", 6, 250000).lines;
}

TEST(LettrixChain, PuzzlesOverManySeedsAreConsistent)
{
    const auto words = levelOneSixes();
    // Stops the test early if the list could not be read or is too short to say anything about the
    // search.
    ASSERT_GT(words.size(), 100u);
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        // The message gives the loop number, not the generator's seed: a failure at "seed 3" is
        // replayed with Random(3 * 7919).
        platform::Random rng(seed * 7919);
        ChainSearch s(rng);
        s.setWords(words);
        const auto result = s.build(std::nullopt);
        ASSERT_EQ(result.outcome, ChainSearch::Outcome::Complete) << "seed " << seed;
        verifyPuzzle(s, std::nullopt);
        // verifyPuzzle has no access to the list, so membership is checked here, with the exact
        // spelling of the list.
        for (int k = 1; k <= kHexagons; ++k)
            EXPECT_NE(std::find(words.begin(), words.end(), s.hexagon(k).word), words.end());
    }
}

TEST(LettrixChain, TypedStartStaysInHexagonOneOnEveryPass)
{
    platform::Random rng(99);
    ChainSearch s(rng);
    s.setWords(levelOneSixes());
    int passesSeen = 0;
    // The callback counts the calls made while hexagon 1 is the last one placed. The count equals
    // the passes only if build calls it once after each start word, so moving that call affects
    // this test.
    const auto result = s.build(std::string("PLANET"), ChainSearch::kDefaultPassLimit, [&] {
        if (s.lastPlaced() == 1) {
            ++passesSeen;
            EXPECT_EQ(s.hexagon(1).text(), "1PLANET");
        }
        return true;
    });
    ASSERT_EQ(result.outcome, ChainSearch::Outcome::Complete);
    EXPECT_EQ(passesSeen, result.passes);
    verifyPuzzle(s, std::string("PLANET"));
}

TEST(LettrixChain, SearchEndsWithinItsBoundWhenNoPuzzleCanBeMade)
{
    platform::Random rng;
    struct Case {
        const char* what;
        std::vector<std::string> words;
        std::optional<std::string> typed;
        ChainSearch::Outcome outcome;
    };
    // The outcomes follow from the link pairs. QZ is in neither word of its list, while PL is in
    // both XPLANX and PLANET, so that chain starts but two words cannot fill the board. An empty
    // list gives NoWords only for a random start, since a typed start needs no word from the list.
    const std::vector<Case> cases = {
        {"empty list, random start", {}, std::nullopt, ChainSearch::Outcome::NoWords},
        {"empty list, typed start", {}, std::string("PLANET"), ChainSearch::Outcome::StartUnlinked},
        {"too small a list", {"PLANET", "ADEPTS", "STRAPS"}, std::nullopt, ChainSearch::Outcome::PassLimit},
        {"typed word links to nothing", {"ABCDEF", "GHIJKL"}, std::string("QQQQQZ"), ChainSearch::Outcome::StartUnlinked},
        {"typed word links, the chain stops later", {"XPLANX", "PLANET"}, std::string("PQQQQL"),
         ChainSearch::Outcome::PassLimit},
    };
    for (const auto& c : cases) {
        ChainSearch s(rng);
        s.setWords(c.words);
        const auto result = s.build(c.typed, 500);
        EXPECT_EQ(result.outcome, c.outcome) << c.what;
        EXPECT_LE(result.passes, 500) << c.what;
        if (c.outcome == ChainSearch::Outcome::StartUnlinked) {
            // The typed word and the table are the same on each pass, so a first link that fails
            // once would fail every time.
            EXPECT_EQ(result.passes, 1) << c.what << ": an unlinkable start word is known after one pass";
        }
        if (c.outcome == ChainSearch::Outcome::PassLimit) {
            EXPECT_EQ(result.passes, 500) << c.what;
        }
        EXPECT_EQ(s.lastPlaced(), 0) << c.what; // no half-made puzzle is left
        EXPECT_TRUE(s.solution().empty()) << c.what;
    }
}

TEST(LettrixChain, StoppingEndsTheSearchAndLeavesNoPuzzle)
{
    platform::Random rng;
    ChainSearch s(rng);
    s.setWords(levelOneSixes());
    int calls = 0;
    // The callback agrees four times and refuses on the fifth call. A count of exactly 5 shows
    // that it is not called again after refusing.
    const auto result = s.build(std::nullopt, ChainSearch::kDefaultPassLimit, [&] { return ++calls < 5; });
    EXPECT_EQ(result.outcome, ChainSearch::Outcome::Stopped);
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(s.lastPlaced(), 0);
}

TEST(LettrixChain, StartWordChecks)
{
    struct Case {
        const char* answer;
        StartCheck check;
        const char* word;
    };
    // The word comes back trimmed and in capitals even when the check fails, so a caller can show
    // it. Only outer blanks go: PLA NT keeps its inner one, is six characters long and fails on
    // its letters, not its length.
    const Case cases[] = {
        {"", StartCheck::Empty, ""},           {"   ", StartCheck::Empty, ""},
        {" ABCDE ", StartCheck::WrongLength, "ABCDE"}, {"planet", StartCheck::Ok, "PLANET"},
        {"  Planet ", StartCheck::Ok, "PLANET"}, {"PLAN3T", StartCheck::NotLetters, "PLAN3T"},
        {"PLA NT", StartCheck::NotLetters, "PLA NT"},
    };
    for (const auto& c : cases) {
        std::string w;
        EXPECT_EQ(checkStartWord(c.answer, &w), c.check) << c.answer;
        EXPECT_EQ(w, c.word) << c.answer;
    }
}

TEST(LettrixChain, ListsAndPuzzleNumber)
{
    // Sorting ignores case; plain byte order would put both capitalised words before adepts.
    EXPECT_EQ(clueWords({"PLANET", "adepts", "STRAPS"}), (std::vector<std::string>{"adepts", "PLANET", "STRAPS"}));
    EXPECT_EQ(solutionLine(1, "PLANET"), " 1 PLANET");
    EXPECT_EQ(solutionLine(11, "ADEPTS"), "11 ADEPTS");
    // Text without a number counts as 0, so the next number is 1. Results are padded to two
    // characters, which -4 already fills.
    EXPECT_EQ(nextPuzzleNumber(""), " 1");
    EXPECT_EQ(nextPuzzleNumber(" 7"), " 8");
    EXPECT_EQ(nextPuzzleNumber("abc"), " 1");
    EXPECT_EQ(nextPuzzleNumber("-5"), "-4");
}

TEST(LettrixChain, TableKeepsSixCharacterLinesUpToItsRoom)
{
    platform::Random rng;
    ChainSearch s(rng);
    // Identical lines with a blank inside show that the table neither merges duplicates nor looks
    // at the characters. The ten lines beyond kMaxWords are dropped without an error.
    std::vector<std::string> many(ChainSearch::kMaxWords + 10, "ABC DE");
    s.setWords(many);
    EXPECT_EQ(s.wordCount(), ChainSearch::kMaxWords);
    EXPECT_EQ(s.candidateCount("C "), ChainSearch::kMaxWords);
}

} // namespace
