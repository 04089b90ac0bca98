/*
 * Checks the connection board on its own, without a window: reply codes, accepted and refused
 * player links, move lines, the computer's replies and the chain tests. A link joins two dots two
 * cells apart and is known by the cell between them, where the player's and the computer's links
 * would cross. CheckPlayerMove and TakeCell record the link when they succeed, so code that only
 * wants to ask must work on a copy. The tests put the player's link on the board before they ask
 * for ComputerReply. The random tests use fixed seeds, so a failing run can be repeated.
 */
#include "games/versus/spanwright/SpanBoard.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <random>
#include <set>
#include <utility>
#include <vector>

using namespace spanwright;

namespace {

// The reply codes at the dots, top row first, as the rules print them:
// one character per column, "." for a cell that is not a dot.
constexpr const char* kPrintedCodes[13] = {
    ".2.2.2.2.0.0.", // y = 13
    "2.2.2.2.1.1.0", // 12
    ".2.2.2.2.3.0.", // 11
    "2.2.2.1.1.3.0", // 10
    ".2.2.2.3.3.0.", // 9
    "2.2.1.1.3.3.0", // 8
    ".2.2.3.3.3.0.", // 7
    "2.1.1.3.3.3.0", // 6
    ".2.3.3.3.3.0.", // 5
    "1.1.3.3.3.3.0", // 4
    ".3.3.3.3.3.0.", // 3
    "0.3.3.3.3.3.0", // 2
    ".0.0.0.0.0.0.", // 1
};

TEST(SpanBoard, PairCodeByRuleEqualsThePrintedTable)
{
    for (int y = 13; y >= 1; --y)
        for (int x = 1; x <= 13; ++x) {
            // The first string is y = 13 and the first character is x = 1. So (9, 12) is read at
            // [1][8], which is code 1.
            const char printed = kPrintedCodes[13 - y][x - 1];
            const int expected = printed == '.' ? 0 : printed - '0';
            EXPECT_EQ(PairCode(x, y), expected) << "x=" << x << " y=" << y;
        }
    // Columns off either side of the board give 0, the same answer as a cell without a dot.
    EXPECT_EQ(PairCode(-1, 5), 0);
    EXPECT_EQ(PairCode(25, 5), 0);
}

// Each case gets a fresh board, so a refusal can only come from the link itself and not from an
// earlier one.
TEST(SpanBoard, CheckPlayerMoveTable)
{
    struct Case {
        Link move;
        bool valid;
        const char* why;
    };
    const Case cases[] = {
        {{{3, 2}, {5, 2}}, true, "row link"},
        {{{5, 2}, {3, 2}}, true, "row link drawn leftwards"},
        {{{3, 2}, {3, 4}}, true, "column link"},
        {{{3, 4}, {3, 2}}, true, "column link drawn downwards"},
        {{{1, 2}, {1, 4}}, false, "column 1"},
        {{{13, 2}, {13, 4}}, false, "column 13"},
        {{{3, 2}, {3, 6}}, false, "four cells apart in a column"},
        {{{3, 2}, {7, 2}}, false, "four cells apart in a row"},
        {{{3, 2}, {5, 4}}, false, "diagonal"},
        {{{2, 1}, {2, 3}}, false, "X dots"},
        {{{3, 2}, {4, 2}}, false, "ends on an empty cell"},
        {{{3, 2}, {3, 2}}, false, "press and release on one cell"},
        {{{3, 0}, {3, 2}}, false, "header row"},
        {{{0, 2}, {1, 2}}, false, "header column"},
        {{{13, 12}, {15, 12}}, false, "beyond the board"},
    };
    for (const auto& c : cases) {
        SpanBoard board;
        board.ResetBoard();
        EXPECT_EQ(board.CheckPlayerMove(c.move), c.valid) << c.why;
        if (!c.valid) {
            for (int x = 0; x < SpanBoard::kSize; ++x)
                for (int y = 0; y < SpanBoard::kSize; ++y) {
                    // A refused move must leave no trace: a free O dot, at odd x and even y, still
                    // reads 1 and other positions read 0. For example (3, 2) gives 1, (2, 2) gives
                    // 0 and so does the header row y = 0.
                    const int free = ((x % 2 == 1 && x <= 13 && y % 2 == 0 && y >= 2 && y <= 12) ? 1 : 0);
                    ASSERT_EQ(board.OLinkState(x, y), free) << c.why;
                }
        }
    }
}

TEST(SpanBoard, LinksAreRecordedOnceWhicheverWayTheyAreDrawn)
{
    SpanBoard board;
    board.ResetBoard();
    ASSERT_TRUE(board.CheckPlayerMove({{5, 2}, {3, 2}}));
    // The link is filed under its left dot although it was drawn from (5, 2), so drawing it again
    // the other way round is recognised as a repeat.
    EXPECT_EQ(board.OLinkState(3, 2), 2);
    EXPECT_FALSE(board.CheckPlayerMove({{3, 2}, {5, 2}}));
    ASSERT_TRUE(board.CheckPlayerMove({{3, 2}, {3, 4}}));
    // The column link takes cell (3, 3), which is also the middle of the X link from (2, 3) to (4,
    // 3). That X dot therefore reads 3, meaning its row link is blocked.
    EXPECT_EQ(board.XLinkState(2, 3), 3);
    EXPECT_FALSE(board.CheckPlayerMove({{3, 4}, {3, 2}}));
    // The opening holds the even cell (2, 2): the row link through it is refused.
    board.Opening();
    EXPECT_FALSE(board.CheckPlayerMove({{1, 2}, {3, 2}}));
}

// Rows print as letters from A at y = 13 down to M at y = 1, so y = 10 gives D. The ends keep the
// order they are passed in: 11 stays before 9.
TEST(SpanBoard, MoveLines)
{
    EXPECT_EQ(MoveLine(1, {{2, 1}, {2, 3}}, true), "001 COMP: 2,M to  2,K");
    EXPECT_EQ(MoveLine(12, {{11, 10}, {9, 10}}, false), "012 USER: 11,D to  9,D");
}

TEST(SpanBoard, RepliesToTheGivenLinks)
{
    struct Step {
        Link player;
        Link reply;
    };
    // Each game starts from the opening; in the second the row link at
    // (3, 8) after the column link there is answered through its own
    // partner (5, 7), not by repeating the earlier answer.
    const std::vector<std::vector<Step>> games = {
        {{{{3, 2}, {5, 2}}, {{2, 3}, {4, 3}}}},
        {{{{3, 8}, {3, 10}}, {{2, 9}, {2, 11}}}, {{{3, 8}, {5, 8}}, {{4, 7}, {6, 7}}}},
        {{{{3, 10}, {3, 12}}, {{2, 11}, {2, 13}}}, {{{3, 10}, {5, 10}}, {{4, 9}, {6, 9}}}},
        {{{{9, 10}, {11, 10}}, {{8, 9}, {8, 11}}}},
        {{{{7, 10}, {9, 10}}, {{10, 9}, {10, 11}}}},
        {{{{11, 4}, {11, 2}}, {{12, 1}, {12, 3}}}},
    };
    // Steps within a game share one board, because a later reply must hold with the earlier links
    // in place. In the first game the link through (4, 2) is answered through its partner cell (3,
    // 3).
    for (const auto& steps : games) {
        SpanBoard board;
        board.ResetBoard();
        board.Opening();
        for (const auto& s : steps) {
            ASSERT_TRUE(board.CheckPlayerMove(s.player));
            const auto reply = board.ComputerReply(s.player);
            ASSERT_TRUE(reply.has_value());
            EXPECT_EQ(*reply, s.reply) << MoveLine(0, s.player, false);
        }
    }
}

TEST(SpanBoard, ReplyNeverTakesATakenCell)
{
    SpanBoard board;
    board.ResetBoard();
    board.Opening();
    // The partner (4, 8) of the odd cell (5, 7) already carries a player link.
    ASSERT_TRUE(board.CheckPlayerMove({{3, 8}, {5, 8}}));
    // TakeCell claims the cell for the player directly, so both cells of one pair belong to the
    // player. With the partner gone, ComputerReply must return nothing and not pick some other
    // cell.
    ASSERT_TRUE(board.TakeCell({5, 7}, false));
    EXPECT_EQ(board.ComputerReply({{5, 6}, {5, 8}}), std::nullopt);
    EXPECT_EQ(board.OLinkState(3, 8), 2);
    // A taken cell is refused to both sides, whoever holds it.
    EXPECT_FALSE(board.TakeCell({5, 7}, true));
    EXPECT_FALSE(board.TakeCell({2, 2}, false)) << "the opening cell";
}

// Picks one of the player's legal links at random, drawn in a random direction. Candidates run
// only right and up from each O dot, which covers every link once; those that leave the board are
// weeded out by CheckPlayerMove.
Link randomPlayerLink(const SpanBoard& board, std::mt19937& gen)
{
    std::vector<Link> legal;
    for (int x = 1; x <= 13; x += 2)
        for (int y = 2; y <= 12; y += 2) {
            for (const Link l : {Link{{x, y}, {x + 2, y}}, Link{{x, y}, {x, y + 2}}}) {
                // The trial needs a copy because an accepted move is recorded at once.
                SpanBoard copy = board;
                if (copy.CheckPlayerMove(l))
                    legal.push_back(std::uniform_int_distribution<int>(0, 1)(gen) ? l : Link{l.b, l.a});
            }
        }
    // With no legal link left the result is an empty Link. Real dots start at x = 1, so the caller
    // can take a.x == 0 as the end of the game.
    if (legal.empty())
        return {};
    return legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(gen)];
}

TEST(SpanBoard, EveryReplyTakesThePartnerCell)
{
    // Maps the player's cell to the cell of the reply, kept across all games. There are 6 x 6 even
    // and 5 x 5 odd playable cells, 61 in all; without (2, 2) that leaves 60, and reaching 60
    // entries means the player has taken each of them at least once.
    std::map<std::pair<int, int>, std::pair<int, int>> partner;
    std::mt19937 gen(7);
    for (int game = 0; game < 300; ++game) {
        SpanBoard board;
        board.ResetBoard();
        board.Opening();
        for (;;) {
            const Link move = randomPlayerLink(board, gen);
            if (move.a.x == 0)
                break;
            ASSERT_TRUE(board.CheckPlayerMove(move));
            const Dot mine = SpanBoard::CellOf(move);
            const auto reply = board.ComputerReply(move);
            ASSERT_TRUE(reply.has_value()) << MoveLine(game, move, false);
            const Dot theirs = SpanBoard::CellOf(*reply);
            ASSERT_TRUE(board.CellTaken(theirs));
            const auto key = std::pair{mine.x, mine.y};
            const auto value = std::pair{theirs.x, theirs.y};
            // emplace keeps an existing entry, so the next check compares this reply with the
            // first one ever seen for the cell.
            const auto [it, fresh] = partner.emplace(key, value);
            ASSERT_EQ(it->second, value) << "one partner per cell";
            const auto back = partner.find(value);
            if (back != partner.end()) {
                ASSERT_EQ(back->second, key) << "partners pair both ways";
            }
            ASSERT_FALSE(board.PlayerChain()) << "the pairing blocks every crossing";
        }
    }
    // Every playable cell but the opening's, seen both ways.
    EXPECT_EQ(partner.size(), 60u);
    EXPECT_EQ(partner.count({2, 2}), 0u);
}

// Dots numbered x * 21 + y, joined by the links the test itself played.
struct UnionFind {
    // One slot per number: 21 * 21 leaves room for coordinates 0 to 20, and (1, 2) becomes 23.
    std::vector<int> parent = std::vector<int>(21 * 21);
    UnionFind() { std::iota(parent.begin(), parent.end(), 0); }
    // Each lookup hangs the visited dots directly under the root, which keeps later lookups short.
    int find(int a) { return parent[a] == a ? a : parent[a] = find(parent[a]); }
    void join(Dot a, Dot b) { parent[find(a.x * 21 + a.y)] = find(b.x * 21 + b.y); }
    bool linked(Dot a, Dot b) { return find(a.x * 21 + a.y) == find(b.x * 21 + b.y); }
};

// Plays random cells for both sides and compares the board's chain tests with an independent
// connectivity check. Turn order is ignored, which lets the player win here, as the computer's
// pairing would not.
TEST(SpanBoard, ChainTestsAgreeWithUnionFind)
{
    std::mt19937 gen(11);
    int computerWins = 0, playerWins = 0;
    for (int trial = 0; trial < 400; ++trial) {
        SpanBoard board;
        board.ResetBoard();
        UnionFind player, computer;
        const int links = std::uniform_int_distribution<int>(10, 80)(gen);
        for (int i = 0; i < links; ++i) {
            const int x = std::uniform_int_distribution<int>(2, 12)(gen);
            int y = std::uniform_int_distribution<int>(2, 12)(gen);
            // Only cells whose coordinates are both even or both odd carry links, so a mixed pair
            // is shifted by one: (4, 5) becomes (4, 6), and (3, 12) becomes (3, 11) to stay in
            // range.
            if ((x + y) % 2)
                y = y == 12 ? 11 : y + 1;
            const bool comp = std::uniform_int_distribution<int>(0, 1)(gen) == 1;
            // A refused cell must not be joined either, or the union-find would hold links the
            // board lacks.
            if (!board.TakeCell({x, y}, comp))
                continue;
            const bool even = x % 2 == 0;
            // Even cells: the player's row link, the computer's column link;
            // odd cells the other way round.
            const bool row = even != comp;
            // The cell's two neighbours are the ends of the link. At (4, 6) the player joins (3,
            // 6) and (5, 6), the computer (4, 5) and (4, 7).
            const Dot a = row ? Dot{x - 1, y} : Dot{x, y - 1};
            const Dot b = row ? Dot{x + 1, y} : Dot{x, y + 1};
            (comp ? computer : player).join(a, b);
        }
        // The computer wins by joining any X dot on y = 1 to any on y = 13, the player by joining
        // x = 1 to x = 13.
        bool compExpected = false, playerExpected = false;
        for (int i = 2; i <= 12; i += 2)
            for (int j = 2; j <= 12; j += 2)
                compExpected = compExpected || computer.linked({i, 1}, {j, 13});
        for (int i = 2; i <= 12; i += 2)
            for (int j = 2; j <= 12; j += 2)
                playerExpected = playerExpected || player.linked({1, i}, {13, j});
        ASSERT_EQ(board.ComputerChain(), compExpected) << trial;
        ASSERT_EQ(board.PlayerChain(), playerExpected) << trial;
        computerWins += compExpected;
        playerWins += playerExpected;
    }
    // The sample holds both outcomes for both sides.
    EXPECT_GT(computerWins, 0);
    EXPECT_GT(playerWins, 0);
    EXPECT_LT(computerWins, 400);
    EXPECT_LT(playerWins, 400);
}

TEST(SpanBoard, AStraightColumnOfComputerLinksWins)
{
    SpanBoard board;
    board.ResetBoard();
    // Six links through (6, 2) to (6, 12) join (6, 1) to (6, 13). The test before each one shows
    // that an incomplete column does not count.
    for (int y = 2; y <= 12; y += 2) {
        EXPECT_FALSE(board.ComputerChain());
        ASSERT_TRUE(board.TakeCell({6, y}, true));
    }
    EXPECT_TRUE(board.ComputerChain());
    EXPECT_FALSE(board.PlayerChain());
}

} // namespace
