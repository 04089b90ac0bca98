#include "games/versus/codepeg/PegGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>

namespace {

using namespace codepeg;

void noReseed(platform::Random&) {}

class PegGameTest : public ::testing::Test {
protected:
    platform::Random random_{0x123456};
    PegGame game_{random_, noReseed};

    // Fills the current row with `colours` from the palette, hole by hole.
    void fillRow(const std::vector<int>& colours)
    {
        for (size_t k = 0; k < colours.size(); ++k)
            ASSERT_TRUE(game_.placeFromPalette(colours[k], game_.rowFirstHole() + static_cast<int>(k)));
    }

    // The active colours in palette order, with the first one the code
    // lacks moved to `outsideAt`: a row that holds that colour never wins.
    std::vector<int> coloursWithOneOutsideAt(std::size_t outsideAt) const
    {
        const std::vector<int> outside = coloursOutsideCode();
        EXPECT_FALSE(outside.empty()) << "a code of every active colour";
        std::vector<int> out;
        for (int k = 0; k < game_.colourCount(); ++k)
            if (outside.empty() || game_.paletteOrder()[static_cast<size_t>(k)] != outside[0])
                out.push_back(game_.paletteOrder()[static_cast<size_t>(k)]);
        if (!outside.empty())
            out.insert(out.begin() + static_cast<std::ptrdiff_t>(std::min(outsideAt, out.size())), outside[0]);
        return out;
    }

    // A row of active colours that are not in the code, as many as possible.
    std::vector<int> coloursOutsideCode() const
    {
        const std::vector<int> code = game_.code();
        std::vector<int> out;
        for (int k = 0; k < game_.colourCount(); ++k) {
            const int c = game_.paletteOrder()[static_cast<size_t>(k)];
            if (std::find(code.begin(), code.end(), c) == code.end())
                out.push_back(c);
        }
        return out;
    }
};

TEST(FeedbackTextTest, SentencesForEachCase)
{
    struct Case {
        int c, p, positions;
        const char* text;
    };
    constexpr Case kCases[] = {
        {0, 0, 4, "in previous try none of the colors were correct"},
        {4, 0, 4, "all colors are correct, now rearrange these to find correct positions"},
        {3, 2, 4, "in previous try  3 colors were correct, and 2 were in correct position also"},
        {1, 0, 4, "in previous try only one color was correct, and none was in correct position"},
        {1, 1, 4, "in previous try only one color was correct, and only one was in correct position also"},
        {4, 1, 4, "all colors are correct, and only one was in correct position also"},
        {4, 4, 4, "all colors are correct, and 4 were in correct position also"},
        {2, 0, 3, "in previous try  2 colors were correct, and none was in correct position"},
        {7, 3, 7, "all colors are correct, and 3 were in correct position also"},
        {3, 0, 3, "all colors are correct, now rearrange these to find correct positions"},
    };
    for (const Case& k : kCases)
        EXPECT_EQ(FeedbackText(k.c, k.p, k.positions), k.text) << k.c << "," << k.p << "," << k.positions;
}

TEST_F(PegGameTest, StartsWithSixColoursFourEmptyHolesAndSettingsShown)
{
    EXPECT_EQ(game_.colourCount(), 6);
    EXPECT_EQ(game_.positionCount(), 4);
    EXPECT_EQ(game_.holeCount(), 4);
    for (int h = 0; h < 4; ++h)
        EXPECT_EQ(game_.hole(h), kEmpty);
    EXPECT_TRUE(game_.settingsShown());
    EXPECT_FALSE(game_.okShown());
    EXPECT_FALSE(game_.wonShown());
    EXPECT_FALSE(game_.failShown());
    EXPECT_FALSE(game_.codeShown());
    EXPECT_EQ(game_.scoredRows(), 0);
}

// Over many new games and setting changes, the palette stays a permutation
// and the code is P distinct colours from the palette's first N.
TEST_F(PegGameTest, CodeIsDistinctActiveColours)
{
    for (int round = 0; round < 200; ++round) {
        game_.newGame();
        for (int i = 0; i < round % 12; ++i)
            game_.colourButton(round % 3 == 0 ? 2 : 1);
        for (int i = 0; i < round % 5; ++i)
            game_.positionButton(round % 2 == 0 ? 1 : 2);
        const auto& order = game_.paletteOrder();
        EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 16u);
        const std::vector<int> code = game_.code();
        ASSERT_EQ(static_cast<int>(code.size()), game_.positionCount());
        EXPECT_EQ(std::set<int>(code.begin(), code.end()).size(), code.size());
        const std::set<int> active(order.begin(), order.begin() + game_.colourCount());
        for (int c : code)
            EXPECT_TRUE(active.count(c)) << "round " << round << " colour " << c;
    }
}

// Every swap index of both shuffles is reached, and none beyond: the palette
// uses 0..15, the code shuffle 0..N-1.
TEST_F(PegGameTest, ShufflesReachEveryIndex)
{
    std::set<int> firstSeen;
    for (int i = 0; i < 400; ++i) {
        game_.shufflePalette();
        firstSeen.insert(game_.paletteOrder()[0]);
    }
    EXPECT_EQ(firstSeen.size(), 16u);
    std::set<int> codeHead;
    for (int i = 0; i < 200; ++i) {
        game_.chooseCode();
        codeHead.insert(game_.code()[0]);
    }
    const auto& order = game_.paletteOrder();
    EXPECT_EQ(codeHead, std::set<int>(order.begin(), order.begin() + 6));
}

// The position count never exceeds the colour count: seven positions need
// seven colours, and six colours cannot be set under seven positions.
TEST_F(PegGameTest, SettingsStopAtEachOther)
{
    for (int i = 0; i < 5; ++i)
        game_.positionButton(1);
    EXPECT_EQ(game_.positionCount(), 6);
    game_.colourButton(1);
    EXPECT_EQ(game_.colourCount(), 7);
    game_.positionButton(1);
    game_.positionButton(1);
    EXPECT_EQ(game_.positionCount(), 7);
    EXPECT_EQ(game_.holeCount(), 7);
    game_.colourButton(2);
    EXPECT_EQ(game_.colourCount(), 7);
    for (int i = 0; i < 20; ++i)
        game_.colourButton(1);
    EXPECT_EQ(game_.colourCount(), 16);
    for (int i = 0; i < 20; ++i)
        game_.positionButton(2);
    EXPECT_EQ(game_.positionCount(), 3);
    for (int i = 0; i < 20; ++i)
        game_.colourButton(2);
    EXPECT_EQ(game_.colourCount(), 6);
    // A middle button keeps the count but still chooses a new code.
    const auto before = game_.paletteOrder();
    EXPECT_TRUE(game_.colourButton(4));
    EXPECT_EQ(game_.colourCount(), 6);
    EXPECT_NE(game_.paletteOrder(), before);
}

TEST_F(PegGameTest, PositionButtonRebuildsRowZeroEmpty)
{
    fillRow({game_.paletteOrder()[0]});
    game_.positionButton(1);
    EXPECT_EQ(game_.positionCount(), 5);
    EXPECT_EQ(game_.holeCount(), 5);
    for (int h = 0; h < 5; ++h)
        EXPECT_EQ(game_.hole(h), kEmpty);
    EXPECT_EQ(game_.rowLastHole(), 4);
}

// The colour and position counts checked against a count written here, over
// random rows of distinct active colours.
TEST_F(PegGameTest, ScoringMatchesAnIndependentCount)
{
    platform::Random pick(0x777);
    for (int round = 0; round < 300; ++round) {
        game_.newGame();
        for (int i = 0; i < round % 11; ++i)
            game_.colourButton(1);
        for (int i = 0; i < round % 5; ++i)
            game_.positionButton(1);
        std::vector<int> active(game_.paletteOrder().begin(),
                                game_.paletteOrder().begin() + game_.colourCount());
        for (size_t i = active.size(); i > 1; --i)
            std::swap(active[i - 1], active[static_cast<size_t>(pick.below(static_cast<int>(i)))]);
        const int positions = game_.positionCount();
        std::vector<int> row(active.begin(), active.begin() + positions);
        fillRow(row);
        const std::vector<int> code = game_.code();
        int inCode = 0, inPlace = 0;
        for (int k = 0; k < positions; ++k) {
            inCode += std::count(code.begin(), code.end(), row[static_cast<size_t>(k)]) > 0 ? 1 : 0;
            inPlace += code[static_cast<size_t>(k)] == row[static_cast<size_t>(k)] ? 1 : 0;
        }
        const ScoreOutcome outcome = game_.scoreRow();
        ASSERT_EQ(game_.scoredRows(), 1);
        EXPECT_EQ(game_.counts(0).colours, inCode);
        EXPECT_EQ(game_.counts(0).positions, inPlace);
        EXPECT_EQ(game_.feedback(), FeedbackText(inCode, inPlace, positions));
        EXPECT_EQ(outcome, inPlace == positions ? ScoreOutcome::Won : ScoreOutcome::NextRow);
    }
}

TEST_F(PegGameTest, IncompleteRowScoresNothing)
{
    const std::vector<int> code = game_.code();
    fillRow({code[0], code[1], code[2]});
    ASSERT_EQ(game_.scoreRow(), ScoreOutcome::Incomplete);
    EXPECT_EQ(game_.scoredRows(), 0);
    EXPECT_EQ(game_.feedback(), "");
    EXPECT_EQ(game_.currentRow(), 0);
}

TEST_F(PegGameTest, RowsOpenBelowAndTheTenthEndsTheGame)
{
    const std::vector<int> code = game_.code();
    const std::vector<int> wrongOrder = {code[1], code[0], code[3], code[2]};
    for (int r = 0; r < 9; ++r) {
        fillRow(wrongOrder);
        ASSERT_EQ(game_.scoreRow(), ScoreOutcome::NextRow);
        EXPECT_EQ(game_.currentRow(), r + 1);
        EXPECT_EQ(game_.holeCount(), 4 * (r + 2));
        EXPECT_EQ(game_.rowFirstHole(), 4 * (r + 1));
        EXPECT_EQ(game_.feedback(), "all colors are correct, now rearrange these to find correct positions");
        for (int h = game_.rowFirstHole(); h <= game_.rowLastHole(); ++h)
            EXPECT_EQ(game_.hole(h), kEmpty);
    }
    fillRow(wrongOrder);
    EXPECT_EQ(game_.scoreRow(), ScoreOutcome::Lost);
    EXPECT_TRUE(game_.gameOver());
    EXPECT_TRUE(game_.failShown());
    EXPECT_FALSE(game_.okShown());
    EXPECT_TRUE(game_.codeShown());
    EXPECT_EQ(game_.scoredRows(), 10);
}

TEST_F(PegGameTest, WinOnTheTenthRowIsAWin)
{
    const std::vector<int> code = game_.code();
    const std::vector<int> miss = coloursOutsideCode();
    ASSERT_GE(miss.size(), 2u);
    for (int r = 0; r < 9; ++r) {
        fillRow({miss[0], miss[1], code[2], code[3]});
        ASSERT_EQ(game_.scoreRow(), ScoreOutcome::NextRow);
        EXPECT_EQ(game_.counts(r).colours, 2);
        EXPECT_EQ(game_.counts(r).positions, 2);
    }
    fillRow(code);
    EXPECT_EQ(game_.scoreRow(), ScoreOutcome::Won);
    EXPECT_TRUE(game_.wonShown());
    EXPECT_FALSE(game_.failShown());
    EXPECT_TRUE(game_.okShown());
    EXPECT_EQ(game_.feedback(), "all colors are correct, and 4 were in correct position also");
}

TEST_F(PegGameTest, NoCodeColourScoresZero)
{
    const std::vector<int> miss = coloursOutsideCode();
    const std::vector<int> code = game_.code();
    fillRow({miss[0], miss[1], code[0], code[1]});
    game_.scoreRow();
    game_.newGame();
    // Six colours, four in the code: only two are outside it, so a row of
    // none of the code needs more colours.
    for (int i = 0; i < 4; ++i)
        game_.colourButton(1);
    const std::vector<int> out = coloursOutsideCode();
    ASSERT_GE(out.size(), 4u);
    fillRow({out[0], out[1], out[2], out[3]});
    EXPECT_EQ(game_.scoreRow(), ScoreOutcome::NextRow);
    EXPECT_EQ(game_.counts(0).colours, 0);
    EXPECT_EQ(game_.counts(0).positions, 0);
    EXPECT_EQ(game_.feedback(), "in previous try none of the colors were correct");
}

TEST_F(PegGameTest, PaletteDropRules)
{
    const int a = game_.paletteOrder()[0], b = game_.paletteOrder()[1];
    EXPECT_TRUE(game_.placeFromPalette(a, 0));
    EXPECT_FALSE(game_.settingsShown());
    EXPECT_TRUE(game_.okShown());
    // A colour the row holds is refused; replacing a hole's colour is not.
    EXPECT_FALSE(game_.placeFromPalette(a, 1));
    EXPECT_EQ(game_.hole(1), kEmpty);
    EXPECT_TRUE(game_.placeFromPalette(b, 0));
    EXPECT_EQ(game_.hole(0), b);
}

// After a give-up OK stays hidden in the next game until the first drop.
TEST_F(PegGameTest, OkReturnsWithTheFirstDropAfterAGiveUp)
{
    game_.giveUp();
    game_.newGame();
    EXPECT_TRUE(game_.settingsShown());
    EXPECT_FALSE(game_.okShown());
    EXPECT_FALSE(game_.failShown());
    EXPECT_FALSE(game_.codeShown());
    // A drop on no hole of the row shows nothing.
    EXPECT_FALSE(game_.placeFromPalette(game_.paletteOrder()[0], 4));
    EXPECT_TRUE(game_.settingsShown());
    EXPECT_FALSE(game_.okShown());
    EXPECT_TRUE(game_.placeFromPalette(game_.paletteOrder()[0], 2));
    EXPECT_FALSE(game_.settingsShown());
    EXPECT_TRUE(game_.okShown());
}

TEST_F(PegGameTest, MovesWithinTheRowAndCopiesFromEarlierRows)
{
    // The row ends as order[4], order[0], order[2], order[3]: not the code.
    const std::vector<int> order = coloursWithOneOutsideAt(4);
    fillRow({order[0], order[1], order[2], order[3]});
    // Onto a filled hole: overwrites it, empties the source.
    EXPECT_TRUE(game_.movePeg(0, 1));
    EXPECT_EQ(game_.hole(0), kEmpty);
    EXPECT_EQ(game_.hole(1), order[0]);
    // Onto its own hole: nothing.
    EXPECT_FALSE(game_.movePeg(1, 1));
    EXPECT_EQ(game_.hole(1), order[0]);
    game_.placeFromPalette(order[4], 0);
    ASSERT_EQ(game_.scoreRow(), ScoreOutcome::NextRow);
    // Row 1: an earlier row's peg is copied and stays.
    EXPECT_TRUE(game_.movePeg(0, 4));
    EXPECT_EQ(game_.hole(4), order[4]);
    EXPECT_EQ(game_.hole(0), order[4]);
    // A colour the row already holds is refused, the earlier peg stays.
    EXPECT_FALSE(game_.movePeg(0, 5));
    EXPECT_EQ(game_.hole(5), kEmpty);
    EXPECT_EQ(game_.hole(0), order[4]);
    // Never into an earlier row.
    EXPECT_FALSE(game_.movePeg(4, 2));
    EXPECT_EQ(game_.hole(4), order[4]);
    EXPECT_EQ(game_.hole(2), order[2]);
}

TEST_F(PegGameTest, DoubleClicksFillTheFirstEmptyHole)
{
    // The row holds order[3], which the code lacks.
    const std::vector<int> order = coloursWithOneOutsideAt(3);
    EXPECT_TRUE(game_.doubleClickPalette(order[2]));
    EXPECT_EQ(game_.hole(0), order[2]);
    EXPECT_FALSE(game_.settingsShown());
    EXPECT_FALSE(game_.doubleClickPalette(order[2])); // the row holds it
    EXPECT_EQ(game_.hole(1), kEmpty);
    EXPECT_FALSE(game_.doubleClickHole(0)); // a peg of the row
    EXPECT_FALSE(game_.doubleClickHole(1)); // an empty hole
    for (int c : {order[0], order[1], order[3]})
        EXPECT_TRUE(game_.doubleClickPalette(c));
    EXPECT_FALSE(game_.doubleClickPalette(order[4])); // the row is full
    ASSERT_EQ(game_.scoreRow(), ScoreOutcome::NextRow);
    EXPECT_TRUE(game_.doubleClickHole(3)); // copies an earlier peg
    EXPECT_EQ(game_.hole(4), order[3]);
    EXPECT_EQ(game_.hole(3), order[3]);
}

// Once a game has ended, the board takes nothing until the next game.
TEST_F(PegGameTest, EndedGameTakesNoDropsScoresOrSettings)
{
    const std::vector<int> code = game_.code();
    fillRow(code);
    ASSERT_EQ(game_.scoreRow(), ScoreOutcome::Won);
    const int other = coloursOutsideCode().at(0);
    EXPECT_FALSE(game_.placeFromPalette(other, 0));
    EXPECT_FALSE(game_.movePeg(1, 0));
    EXPECT_FALSE(game_.doubleClickPalette(other));
    EXPECT_EQ(game_.code(), code);
    for (int h = 0; h < 4; ++h)
        EXPECT_EQ(game_.hole(h), code[static_cast<size_t>(h)]);
    EXPECT_EQ(game_.scoreRow(), ScoreOutcome::Ignored);
    EXPECT_EQ(game_.scoredRows(), 1);
    EXPECT_FALSE(game_.failShown());
    EXPECT_FALSE(game_.colourButton(1));
    EXPECT_FALSE(game_.positionButton(1));
    EXPECT_EQ(game_.colourCount(), 6);
    EXPECT_EQ(game_.positionCount(), 4);
    EXPECT_FALSE(game_.giveUp());
    EXPECT_FALSE(game_.failShown());

    // The next game starts at row 0 with OK still shown after the win.
    game_.newGame();
    EXPECT_FALSE(game_.gameOver());
    EXPECT_TRUE(game_.okShown());
    EXPECT_TRUE(game_.settingsShown());
    EXPECT_EQ(game_.holeCount(), 4);
    EXPECT_EQ(game_.scoredRows(), 0);
    EXPECT_TRUE(game_.placeFromPalette(other, 0));
}

TEST_F(PegGameTest, GiveUpRevealsOnceAndFreezesSettings)
{
    const std::vector<int> code = game_.code();
    EXPECT_TRUE(game_.giveUp());
    EXPECT_TRUE(game_.codeShown());
    EXPECT_TRUE(game_.failShown());
    EXPECT_FALSE(game_.okShown());
    EXPECT_TRUE(game_.settingsShown()); // shown, but without effect
    EXPECT_EQ(game_.feedback(), "");
    EXPECT_FALSE(game_.giveUp());
    EXPECT_FALSE(game_.colourButton(1));
    EXPECT_EQ(game_.code(), code);
}

// A drop point on a hole's border line misses it; points between holes, on
// earlier rows and on the palette hit nothing.
TEST_F(PegGameTest, HitTestIsStrict)
{
    struct Case {
        int x, y, hole;
    };
    constexpr int L = 1860, T = 1920, S = 360;
    constexpr Case kRowZero[] = {
        {L + 1, T + 1, 0},      {L, T + 100, kEmpty},         {L + 100, T, kEmpty},
        {L + S, T + 100, kEmpty}, {L + S + 1, T + 100, 1},     {L + 4 * S - 1, T + S - 1, 3},
        {L + 4 * S, T + 100, kEmpty}, {L + 100, T + S, kEmpty}, {L + 100, 570 + 100, kEmpty},
    };
    for (const Case& c : kRowZero)
        EXPECT_EQ(hitRowHole(game_, L, T, S, c.x, c.y), c.hole) << c.x << "," << c.y;
    const std::vector<int> miss = coloursOutsideCode();
    const std::vector<int> code = game_.code();
    fillRow({miss[0], miss[1], code[2], code[3]});
    ASSERT_EQ(game_.scoreRow(), ScoreOutcome::NextRow);
    EXPECT_EQ(hitRowHole(game_, L, T, S, L + 100, T + 100), kEmpty); // row 0 is no target now
    EXPECT_EQ(hitRowHole(game_, L, T, S, L + S + 100, T + S + 100), 5);
}

} // namespace
