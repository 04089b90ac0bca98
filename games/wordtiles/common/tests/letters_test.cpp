/*
 * Checks the letter supply of the word game and the preset dialog that can replace it. Letter
 * shares worked out from a word list fill a 100-slot bag, the bag is shuffled or mixed in pairs,
 * and a board is dealt from it or from a preset string, with the rest going to the pool. Draws are
 * passed in as callables, so a test scripts the numbers and can name the exact slot a letter lands
 * in. The preset tests feed one entry object a series of replies, because letters gathered by one
 * reply have to survive into the next. Bags and shares count from 1; preset strings count from 0.
 */
#include "games/wordtiles/common/Letters.h"
#include "games/wordtiles/common/tests/engine_support.h"
#include "platform/random.h"
#include "tests/support/draw_period.h"

#include <climits>
#include <gtest/gtest.h>
#include <numeric>

namespace {

using namespace wordtiles;
using testwt::ScriptedDraw;

// Slot 0 is skipped because A has slot 1 and Z slot 26; a value left in slot 0 would otherwise
// spoil the total of 100.
int sum(const Shares& s) { return std::accumulate(s.begin() + 1, s.end(), 0); }

TEST(Letters, ValuesAndDefaultShares)
{
    EXPECT_EQ(LetterSum("QUIZ"), 22);
    EXPECT_EQ(LetterSum("Q1u-Z"), 20);
    // Letter numbers run from 1 to 26, so 0 and 27 are the first values outside on either side and
    // are worth nothing.
    EXPECT_EQ(letterValue(0), 0);
    EXPECT_EQ(letterValue(27), 0);
    EXPECT_EQ(sum(defaultLetterShares()), 100);
    EXPECT_EQ(defaultLetterShares()['U' - 'A' + 1], 6);
    const LetterBag bag = bagFromShares(defaultLetterShares());
    // The bag is laid out in runs in alphabetical order: A fills slots 1 to 9, B slots 10 and 11,
    // and Z ends at slot 100. Later tests rely on this order.
    EXPECT_EQ(bag[1], 'A');
    EXPECT_EQ(bag[9], 'A');
    EXPECT_EQ(bag[10], 'B');
    EXPECT_EQ(bag[11], 'B');
    EXPECT_EQ(bag[100], 'Z');
}

TEST(Letters, SharesOfATinyListRoundUpAndDropTheExcessFromTheHighest)
{
    // 200 characters: A 150, B 48, Z 1, one digit. Shares: A 75, B 24, Z 0 -> 1.
    std::vector<std::string> lines{std::string(150, 'A'), std::string(48, 'B'), "Z", "1"};
    // The digit counts in the total but gets no share: 150 of 200 is 75, 48 of 200 is 24. With Z
    // raised to 1 the sum is already 100, so nothing has to be drawn.
    auto shares = computeShares(lines, ScriptedDraw{});
    ASSERT_TRUE(shares);
    EXPECT_EQ((*shares)[1], 75);
    EXPECT_EQ((*shares)[2], 24);
    EXPECT_EQ((*shares)[26], 1);
    EXPECT_EQ(sum(*shares), 100);

    // Forced ones push the sum over: the highest share gives up the excess,
    // the earlier letter on a tie.
    std::vector<std::string> tie{std::string(500, 'C'), std::string(500, 'D'), "EFGHIJ"};
    shares = computeShares(tie, ScriptedDraw{});
    ASSERT_TRUE(shares);
    // Of 1006 characters C and D have 500 each, which gives 49 after rounding down, and E to J are
    // raised from 0 to 1. That makes 98 + 6 = 104, and C alone gives up the 4.
    EXPECT_EQ((*shares)[3], 49 - 4);
    EXPECT_EQ((*shares)[4], 49);
    EXPECT_EQ(sum(*shares), 100);
}

TEST(Letters, MissingSlotsGoToDrawnLetters)
{
    // 4 characters: A, B and C 25 each; the 25 missing slots go to drawn
    // letters: Z, which never occurs, and then A 24 times.
    auto shares = computeShares({"ABC", "."}, ScriptedDraw{26});
    ASSERT_TRUE(shares);
    // A has its own 25 plus 24 drawn slots. The scripted 26 is used up first and the draws after
    // it come out as 1, so the sum is 25 + 24 + 25 + 25 + 1 = 100.
    EXPECT_EQ((*shares)[1], 49);
    EXPECT_EQ((*shares)[2], 25);
    EXPECT_EQ((*shares)[26], 1);
    // A lower-case list counts no letter: all 100 slots are drawn.
    shares = computeShares({"cat"}, ScriptedDraw{});
    ASSERT_TRUE(shares);
    EXPECT_EQ((*shares)[1], 100);
    // With no characters there is no total to take shares of, so the result is empty. This differs
    // from "cat" above, which has characters but no counted letter.
    EXPECT_FALSE(computeShares({"", ""}, ScriptedDraw{}));
    EXPECT_FALSE(computeShares({}, ScriptedDraw{}));
}

TEST(Letters, DealSquareStaggeredAndPreset)
{
    // Slot i holds letter (i - 1) % 26, so neighbouring slots differ and a deal that is off by one
    // shows: slot 64 is L, slot 65 is M, slot 73 is U.
    LetterBag bag{};
    for (int i = 1; i <= 100; ++i)
        bag[static_cast<std::size_t>(i)] = static_cast<char>('A' + (i - 1) % 26);
    Board sq;
    sq.layOut(Arrangement::Square);
    fillBoard(sq, bag, "");
    // 64 tiles and 8 drop tiles take the first 72 slots, which leaves 100 - 72 = 28 letters in the
    // pool, starting with slot 73.
    EXPECT_EQ(sq.pool().size(), 28u);
    EXPECT_EQ(sq.tile(1).letter, 'A');
    EXPECT_EQ(sq.tile(64).letter, bag[64]);
    EXPECT_EQ(sq.drop(1).letter, bag[65]);
    EXPECT_EQ(sq.drop(8).letter, bag[72]);
    EXPECT_EQ(sq.pool().front(), bag[73]);

    Board st;
    st.layOut(Arrangement::Staggered);
    fillBoard(st, bag, "");
    ASSERT_EQ(st.pool().size(), 32u);
    // The staggered deal puts the letters of squares 8, 24, 40 and 56 behind the usual 28, in that
    // order, so they are the last to be drawn from the front.
    EXPECT_EQ(std::string(st.pool().end() - 4, st.pool().end()),
              (std::string{bag[8], bag[24], bag[40], bag[56]}));

    // The preset runs backwards from Z, so it cannot be mistaken for the bag passed along with it:
    // tile 1 gets Z where the bag would give A.
    std::string preset;
    for (int i = 0; i < 100; ++i)
        preset += static_cast<char>('Z' - i % 26);
    Board pr;
    pr.layOut(Arrangement::Staggered);
    // A bonus kind and an arrow are set before the deal to show that dealing clears what an
    // earlier game left on a tile.
    pr.tile(5).kind = kTriple;
    pr.tile(5).arrow = Arrow::Up;
    fillBoard(pr, bag, preset);
    EXPECT_EQ(pr.tile(1).letter, preset[0]);
    EXPECT_EQ(pr.tile(9).letter, preset[8]);
    EXPECT_EQ(pr.drop(1).letter, preset[64]);
    EXPECT_EQ(pr.drop(8).letter, preset[71]);
    // A preset puts no letters of skipped squares back: the pool holds 28, where the same
    // arrangement dealt from the bag held 32.
    EXPECT_EQ(pr.pool().size(), 28u);
    EXPECT_EQ(pr.pool().front(), preset[72]);
    EXPECT_EQ(pr.tile(5).kind, kPlain);
    EXPECT_EQ(pr.tile(5).arrow, Arrow::None);

    EXPECT_EQ(drawPoolLetter(pr), preset[72]);
    pr.pool().clear();
    // An empty pool gives 0 and not a letter, so a caller has to test for it before using the
    // result as one.
    EXPECT_EQ(drawPoolLetter(pr), 0);
}

TEST(Letters, MixingKeepsTheBagsLetters)
{
    const LetterBag start = bagFromShares(defaultLetterShares());
    LetterBag a = start, b = start;
    int i = 0;
    shuffleLetterBag(a, [&i](int) { return ++i == 1 ? 100 : i; }); // slot 1 with 100, then each with itself
    EXPECT_EQ(a[1], start[100]);
    EXPECT_EQ(a[100], start[1]);
    // The two scripted draws form the first pair, slots 1 and 100; after that the draws are 1 and
    // 1, which changes nothing.
    mixLetterBagInPairs(b, ScriptedDraw{1, 100});
    EXPECT_EQ(b[1], start[100]);
    EXPECT_EQ(b[100], start[1]);
    for (const LetterBag* mixed : {&a, &b}) {
        std::string x(mixed->begin() + 1, mixed->end()), y(start.begin() + 1, start.end());
        // Just the mixed bag is sorted. The starting bag is in alphabetical order already, so
        // equal strings mean that no letter was lost or doubled.
        std::sort(x.begin(), x.end());
        EXPECT_EQ(x, y);
    }
}

// A draw outside 1..100 stands for the nearest end of the bag.
TEST(Letters, DrawsOutsideTheBagTakeItsNearestEnd)
{
    struct Case { int draw; std::size_t slot; };
    // Both ends, their nearest neighbours outside, and the limits of int are covered, so a draw
    // may be any int without reaching past the bag.
    constexpr Case kCases[] = {{100, 100}, {101, 100}, {500, 100}, {INT_MAX, 100}, {1, 1}, {0, 1}, {-7, 1}, {INT_MIN, 1}};
    const LetterBag start = bagFromShares(defaultLetterShares());
    // If slots 1 and 100 held the same letter, exchanging them would change nothing and the checks
    // below would prove nothing.
    ASSERT_NE(start[1], start[100]);
    for (const auto& c : kCases) {
        // Shuffling: slot 1 changes places with the first draw's slot, then each slot stays.
        LetterBag a = start;
        int i = 0;
        shuffleLetterBag(a, [&](int n) {
            EXPECT_EQ(n, 100);
            return ++i == 1 ? c.draw : i;
        });
        EXPECT_EQ(a[1], start[c.slot]) << c.draw;
        EXPECT_EQ(a[c.slot], start[1]) << c.draw;
        // Mixing in pairs: the first pair is slot 1 and the draw's slot, then 1 and 1.
        LetterBag b = start;
        int k = 0;
        mixLetterBagInPairs(b, [&](int n) {
            EXPECT_EQ(n, 100);
            // Draws come in twos here, so the case's value is the second draw, the partner of slot
            // 1.
            return ++k == 2 ? c.draw : 1;
        });
        EXPECT_EQ(b[1], start[c.slot]) << c.draw;
        EXPECT_EQ(b[c.slot], start[1]) << c.draw;
    }
}

// One preset dialog fed a sequence of replies: each reply's step and
// messages joined by "|".
struct PresetRun {
    // One entry per reply in steps and messages, at the same index; letters stays empty unless a
    // reply finishes the set.
    std::vector<PresetStep> steps;
    std::vector<std::string> messages;
    std::string letters;
};

PresetRun runPreset(const std::vector<std::string>& replies)
{
    // A single entry lives through the whole run, since it holds the letters gathered so far. The
    // loop goes on after a finished or cancelled set, so a test decides itself where the replies
    // end.
    PresetEntry entry;
    PresetRun run;
    for (const auto& reply : replies) {
        const PresetReply r = takePresetReply(entry, reply);
        run.steps.push_back(r.step);
        std::string joined;
        for (const auto& m : r.messages)
            joined += (joined.empty() ? "" : "|") + m;
        run.messages.push_back(joined);
        if (r.step == PresetStep::Done)
            run.letters = r.letters;
    }
    return run;
}

// The case of `from` decides the case of the whole string, and the letters wrap inside it:
// letters(3, 'Y') gives YZA.
std::string letters(int n, char from = 'a')
{
    const char base = from >= 'a' ? 'a' : 'A';
    std::string s;
    for (int i = 0; i < n; ++i)
        s += static_cast<char>(base + (from - base + i) % 26);
    return s;
}

TEST(PresetLetters, AHundredLettersInAnyCaseArePresetInUpperCase)
{
    EXPECT_EQ(presetPrompt(), "Enter 100 letters A to Z in any sequence");
    const PresetRun run = runPreset({letters(100)});
    EXPECT_EQ(run.steps, std::vector<PresetStep>{PresetStep::Done});
    EXPECT_EQ(run.messages[0], "Tiles preset, press Start to commence game");
    ASSERT_EQ(run.letters.size(), 100u);
    EXPECT_EQ(run.letters.substr(0, 4), "ABCD");
    // Index 99 is 3 * 26 + 21, and the letter 21 places after A is V.
    EXPECT_EQ(run.letters[99], 'V');
}

TEST(PresetLetters, BlanksAreAskedAgainSilentlyAndKeepTheGatheredLetters)
{
    const std::string hundred = letters(100, 'A');
    for (const std::string& reply : {" " + hundred, hundred + " ", hundred.substr(0, 50) + " " + hundred.substr(50)}) {
        const PresetRun run = runPreset({reply});
        // Each of these replies has 101 characters, yet no message about an extra one appears, so
        // blanks are dealt with before the length.
        EXPECT_EQ(run.steps, std::vector<PresetStep>{PresetStep::AskAgain}) << reply;
        EXPECT_EQ(run.messages[0], "") << reply;
    }
    // A blank between two parts of a set leaves the first part gathered.
    const PresetRun run = runPreset({letters(60, 'A'), letters(40, 'A') + " ", letters(40, 'A')});
    EXPECT_EQ(run.steps.back(), PresetStep::Done);
    // Had the refused reply been added, the last one would have made the set too long; 60 + 40
    // shows that it left no trace.
    EXPECT_EQ(run.letters, letters(60, 'A') + letters(40, 'A'));
}

TEST(PresetLetters, AShortSetAsksForTheRestAndPutsItAfter)
{
    const PresetRun run = runPreset({letters(60, 'A'), letters(30, 'a'), "zzzzzzzzzz"});
    EXPECT_EQ(run.messages[0], "enter 40 more letters");
    EXPECT_EQ(run.messages[1], "enter 10 more letters");
    EXPECT_EQ(run.steps[2], PresetStep::Done);
    EXPECT_EQ(run.letters, letters(60, 'A') + letters(30, 'A') + std::string(10, 'Z'));
}

TEST(PresetLetters, ACharacterOutsideTheLettersStartsAFreshSet)
{
    // The digit in the second part is noticed once the set is complete; the
    // next reply of 100 letters then stands alone.
    const PresetRun run = runPreset({letters(60, 'A'), letters(39, 'A') + "7", letters(100, 'B')});
    EXPECT_EQ(run.messages[1], "Only A-Z allowed, please re-enter");
    EXPECT_EQ(run.steps[1], PresetStep::AskAgain);
    EXPECT_EQ(run.steps[2], PresetStep::Done);
    // The 60 letters of the first reply are gone along with the bad part; otherwise the last reply
    // would have been cut to fit.
    EXPECT_EQ(run.letters, letters(100, 'B'));
    // A digit in a short set is not noticed until the set is complete.
    const PresetRun shortRun = runPreset({"AB1", letters(97, 'A')});
    // The digit counts towards the length: "AB1" is three characters, so 97 are asked for, and the
    // check comes at 100.
    EXPECT_EQ(shortRun.messages[0], "enter 97 more letters");
    EXPECT_EQ(shortRun.messages[1], "Only A-Z allowed, please re-enter");
    // Characters outside ASCII fail too.
    EXPECT_EQ(runPreset({letters(99, 'A') + "\xc9"}).messages[0], "Only A-Z allowed, please re-enter");
}

TEST(PresetLetters, ExtraCharactersAreCutBeforeTheCheck)
{
    const PresetRun run = runPreset({letters(100, 'A') + std::string(29, 'Q') + "9"});
    // The reply has 100 + 29 + 1 = 130 characters. The digit is among the 30 that are cut, so the
    // check never meets it and the set is accepted.
    EXPECT_EQ(run.messages[0], "last 30 too many, will be discarded|Tiles preset, press Start to commence game");
    EXPECT_EQ(run.letters, letters(100, 'A'));
    // Both messages when a kept character fails.
    const PresetRun bad = runPreset({"9" + letters(129, 'A')});
    EXPECT_EQ(bad.messages[0], "last 30 too many, will be discarded|Only A-Z allowed, please re-enter");
    EXPECT_EQ(bad.steps[0], PresetStep::AskAgain);
}

TEST(PresetLetters, AnEmptyReplyCancelsEvenWhileGathering)
{
    const PresetRun run = runPreset({letters(60, 'A'), ""});
    // The 60 letters gathered before are not handed over; a cancelled run gives neither letters
    // nor a message.
    EXPECT_EQ(run.steps, (std::vector<PresetStep>{PresetStep::AskAgain, PresetStep::Cancelled}));
    EXPECT_EQ(run.messages[1], "");
    EXPECT_TRUE(run.letters.empty());
}

TEST(Letters, ClockDrawsWithinOneTickDoNotCycle)
{
    platform::HeldClock clock(60000.5f);
    // The clock stands still and the generator starts from a fixed state, so a run gives the same
    // draws each time and a cycle could not be hidden by time passing.
    platform::rng().setState(0x50000);
    std::vector<int> draws;
    for (int i = 0; i < 3000; ++i)
        draws.push_back(clockDraw(100));
    // 0 means that no repeating stretch was found in the 3000 draws; the count below shows that
    // all 100 values turn up.
    EXPECT_EQ(support::shortestPeriod(draws), 0);
    EXPECT_EQ(support::distinctCount(draws), 100u);
}

} // namespace
