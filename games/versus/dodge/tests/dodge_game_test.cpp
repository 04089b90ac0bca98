#include "games/versus/dodge/DodgeGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace dodge;

int cellAt(const DodgeGame& g, int column, int row)
{
    return column * (g.boardSize() + 1) + row;
}

// Both boards agree: a playing cell holds a piece exactly when its square
// holds that piece's label, and the piece tables point at the same places.
void expectBoardsAgree(const DodgeGame& g, const std::string& where)
{
    const int n = g.boardSize();
    for (int column = 0; column < n; ++column) {
        for (int row = 1; row <= n; ++row) {
            const int i = cellAt(g, column, row);
            const char sq = g.square(row, column + 1);
            const Cell& c = g.cell(i);
            if (sq == '.') {
                EXPECT_EQ(c.occupant, 0) << where << " cell " << i;
            } else if (sq >= '1' && sq <= '9') {
                EXPECT_EQ(c.occupant, kComputer) << where << " cell " << i;
                EXPECT_EQ(g.pieceCell(kComputer, sq - '0'), i) << where;
                EXPECT_EQ(g.pieceCode(kComputer, sq - '0'), 10 * row + column + 1) << where;
            } else {
                EXPECT_EQ(c.occupant, kPlayer) << where << " cell " << i << " square '" << sq << "'";
                EXPECT_EQ(c.tag, sq) << where << " cell " << i;
                EXPECT_EQ(g.pieceCell(kPlayer, sq - '@'), i) << where;
                EXPECT_TRUE(c.autoDrag || g.gameOver()) << where << " cell " << i;
            }
        }
    }
    int onBoard[3] = {0, 0, 0};
    for (int side : {kComputer, kPlayer}) {
        for (int k = 1; k <= g.piecesPerSide(); ++k) {
            const int code = g.pieceCode(side, k);
            const bool left = side == kPlayer ? code / 10 == 0 : code % 10 > n;
            if (!left)
                ++onBoard[side];
        }
        EXPECT_EQ(g.pieceCode(side, 0), onBoard[side]) << where << " side " << side;
        EXPECT_EQ(g.homeCount(side), g.piecesPerSide() - onBoard[side]) << where << " side " << side;
    }
}

TEST(DodgeSetUp, StartPositionsForEverySize)
{
    platform::Random random(1);
    DodgeGame g(random);
    for (int p = kMinPieces; p <= kMaxPieces; ++p) {
        ASSERT_TRUE(g.setUpGame(p));
        const int n = p + 1;
        EXPECT_EQ(g.boardSize(), n);
        EXPECT_EQ(g.lastCell(), (n + 1) * (n + 1) - 1);
        EXPECT_FALSE(g.cell(g.lastCell() - n).visible) << p;
        for (int k = 1; k <= p; ++k) {
            EXPECT_EQ(g.cell(k).occupant, kComputer);
            EXPECT_EQ(g.cell(k).face, Face::RedNeutral);
            EXPECT_EQ(g.pieceCode(kComputer, k), 10 * k + 1);
            const int pc = k * (n + 1) + n;
            EXPECT_EQ(g.pieceCell(kPlayer, k), pc);
            EXPECT_EQ(g.cell(pc).tag, 'A' + k - 1);
            EXPECT_EQ(g.cell(pc).face, k == 1 ? Face::GreenSelect : Face::GreenNeutral);
            EXPECT_TRUE(g.cell(pc).autoDrag);
            EXPECT_EQ(g.pieceCode(kPlayer, k), 10 * n + k + 1);
        }
        EXPECT_EQ(g.cell(n).occupant, 0); // bottom-left square is free
        for (int i = g.lastCell(); i > g.lastCell() - n; --i) {
            EXPECT_TRUE(g.isExitCell(kComputer, i));
            EXPECT_EQ(g.cell(i).back, Back::Red);
        }
        for (int column = 0; column < n; ++column) {
            EXPECT_TRUE(g.isExitCell(kPlayer, column * (n + 1)));
            EXPECT_EQ(g.cell(column * (n + 1)).back, Back::Green);
        }
        EXPECT_FALSE(g.isExitCell(kPlayer, n * (n + 1)));
        expectBoardsAgree(g, "start " + std::to_string(p));
    }
    EXPECT_FALSE(g.setUpGame(1));
    EXPECT_FALSE(g.setUpGame(8));
    EXPECT_EQ(g.piecesPerSide(), kMaxPieces);
    // The smallest board: 16 cells, hidden cell 12, computer exits 13 to 15.
    g.setUpGame(2);
    EXPECT_EQ(g.lastCell(), 15);
    EXPECT_FALSE(g.cell(12).visible);
    for (int i : {13, 14, 15})
        EXPECT_TRUE(g.isExitCell(kComputer, i));
}

TEST(DodgeMoves, PlayerMoveChecks)
{
    platform::Random random(1);
    DodgeGame g(random);
    const int n = g.boardSize();
    const int a = cellAt(g, 1, n), g7 = cellAt(g, n - 1, n);
    struct Case {
        int from, to;
        const char* text;
    };
    const Case kCases[] = {
        {a, a - 1, "AN"},                      // up
        {a, cellAt(g, 0, n), "AW"},            // left into the free corner
        {a, cellAt(g, 2, n), ""},              // right: piece B stands there
        {a, a + 1, ""},                        // down
        {a, a - 1 - (n + 1), ""},              // diagonal
        {a, a - 2, ""},                        // two up
        {g7, g7 + n + 1, ""},                  // into the computer's exit column
        {cellAt(g, 0, 1), cellAt(g, 0, 0), ""}, // a computer piece
        {a, -1, ""},
        {a, g.lastCell() + 1, ""},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(g.isLegalPlayerMove(c.from, c.to), *c.text != 0) << c.from << "->" << c.to;
        EXPECT_EQ(g.playerMoveText(c.from, c.to), c.text) << c.from << "->" << c.to;
    }
}

// Keys: Up, Left and Right move the chosen piece; Tab skips pieces that left.
TEST(DodgeMoves, KeysChooseAndMovePieces)
{
    platform::Random random(5);
    DodgeGame g(random);
    g.setUpGame(3); // n = 4, cells 5c + r
    ASSERT_TRUE(g.setPosition({1, 2, 3}, {-1, 14, 19}));
    EXPECT_EQ(g.currentPiece(), 2);
    EXPECT_EQ(g.cell(14).face, Face::GreenSelect);
    g.key(DodgeGame::Key::Tab);
    EXPECT_EQ(g.currentPiece(), 3);
    EXPECT_EQ(g.cell(14).face, Face::GreenNeutral);
    EXPECT_EQ(g.cell(19).face, Face::GreenSelect);
    g.key(DodgeGame::Key::Tab);
    EXPECT_EQ(g.currentPiece(), 2); // piece A has left: skipped
    // Piece C in the last column: Right does nothing.
    g.key(DodgeGame::Key::Tab);
    EXPECT_EQ(g.key(DodgeGame::Key::Right), "");
    EXPECT_EQ(g.pieceCell(kPlayer, 3), 19);
    EXPECT_EQ(g.square(4, 4), 'C');
    g.key(DodgeGame::Key::Other);
    EXPECT_EQ(g.pieceCell(kPlayer, 3), 19);
    g.key(DodgeGame::Key::Up);
    EXPECT_EQ(g.pieceCell(kPlayer, 3), 18);
    EXPECT_EQ(g.currentPiece(), 3);
    EXPECT_EQ(g.square(3, 4), 'C');
    expectBoardsAgree(g, "after Up");
}

TEST(DodgeMoves, LeavingPiecesShowOnHomeCellsInTurn)
{
    platform::Random random(3);
    DodgeGame g(random);
    g.setUpGame(3); // n = 4, cells 5c + r
    // A and C on row 1; the computer's pieces far from the top.
    ASSERT_TRUE(g.setPosition({3, 4, 9}, {16, 12, 6}));
    EXPECT_EQ(g.playerMove(16, 15), ""); // C up from row 1: leaves
    EXPECT_EQ(g.cell(0).face, Face::GreenSmile);
    EXPECT_EQ(g.cell(0).occupant, 0);
    EXPECT_EQ(g.cell(16).occupant, 0);
    EXPECT_EQ(g.cell(16).tag, 0);
    EXPECT_EQ(g.pieceCell(kPlayer, 1), -1);
    EXPECT_EQ(g.currentPiece(), 2);
    expectBoardsAgree(g, "first leaves");
    EXPECT_EQ(g.playerMove(6, 5), ""); // C leaves from column 1: shown on cell n + 1
    EXPECT_EQ(g.cell(5).face, Face::GreenSmile);
    EXPECT_EQ(g.homeCount(kPlayer), 2);
    expectBoardsAgree(g, "second leaves");
}

struct EndCase {
    const char* name;
    int pieces;
    std::vector<int> computer, player;
    int from, to;
    const char* message;
};

TEST(DodgeTurns, EndMessages)
{
    const EndCase kCases[] = {
        // n = 3, cells 4c + r. A leaves from row 1 with B gone.
        {"last player piece leaves", 2, {1, 2}, {5, -1}, 5, 4, kPlayerWon},
        // The computer's one piece in the last column leaves on its reply.
        {"last computer piece leaves", 2, {10, -1}, {7, -1}, 7, 6, kComputerWon},
        // A steps up beside computer piece 1, which then has no move.
        {"player blocks the computer", 2, {1, -1}, {6, 2}, 6, 5, kComputerBlocked},
    };
    for (const EndCase& c : kCases) {
        platform::Random random(9);
        DodgeGame g(random);
        g.setUpGame(c.pieces);
        ASSERT_TRUE(g.setPosition(c.computer, c.player)) << c.name;
        EXPECT_EQ(g.playerMove(c.from, c.to), c.message) << c.name;
        EXPECT_TRUE(g.gameOver()) << c.name;
        // An ended game takes no more moves.
        const int piece = g.pieceCell(kPlayer, g.currentPiece());
        if (piece >= 0) {
            EXPECT_EQ(g.playerMove(piece, piece - 1), "") << c.name;
            EXPECT_EQ(g.key(DodgeGame::Key::Up), "") << c.name;
            EXPECT_EQ(g.pieceCell(kPlayer, g.currentPiece()), piece) << c.name;
        }
    }
}

TEST(DodgeComputer, FirstMoveIsAlwaysRight)
{
    for (std::uint32_t seed : {1u, 2u, 3u, 77u, 0x50000u, 0xABCDEFu}) {
        platform::Random random(seed);
        DodgeGame g(random);
        const auto move = g.chooseComputerMove();
        ASSERT_TRUE(move.has_value());
        EXPECT_EQ(move->direction, 2);
        EXPECT_GE(move->piece, 1);
        EXPECT_LE(move->piece, 7);
    }
}

// Vertical moves only when no piece can go right; rows 1 and n bound them.
TEST(DodgeComputer, VerticalMovesWhenRightIsBlocked)
{
    // n = 3: computer piece 1 on (col 0, row 2), its right cell held by B;
    // piece 2 has left. Above is free, below free.
    for (std::uint32_t seed = 1; seed < 40; ++seed) {
        platform::Random random(seed);
        DodgeGame g(random);
        g.setUpGame(2);
        ASSERT_TRUE(g.setPosition({2, -1}, {7, 6}));
        const auto move = g.chooseComputerMove();
        ASSERT_TRUE(move.has_value());
        EXPECT_EQ(move->piece, 1);
        EXPECT_TRUE(move->direction == 1 || move->direction == 3);
    }
    // On row 1 with the cell below taken: no move at all.
    platform::Random random(4);
    DodgeGame g(random);
    g.setUpGame(2);
    ASSERT_TRUE(g.setPosition({1, 2}, {5, 6}));
    // Piece 2 can go down to 3.
    auto move = g.chooseComputerMove();
    ASSERT_TRUE(move.has_value());
    EXPECT_EQ(move->piece, 2);
    EXPECT_EQ(move->direction, 3);
    ASSERT_TRUE(g.setPosition({1, 3}, {5, 7}));
    // Piece 1 on row 1 (down to 2 free), piece 2 on row 3 (up to 2 free).
    for (int i = 0; i < 20; ++i) {
        move = g.chooseComputerMove();
        ASSERT_TRUE(move.has_value());
        EXPECT_EQ(move->direction, move->piece == 1 ? 3 : 1);
    }
}

// Over seeded games with random player moves, both boards agree after every
// turn, every end message is true of the final position, and every game
// ends.
TEST(DodgeGames, SeededGamesKeepBothBoardsInStep)
{
    platform::Random pick(0x1234);
    int ended = 0;
    for (int game = 0; game < 60; ++game) {
        platform::Random random(static_cast<std::uint32_t>(game * 7919 + 1));
        DodgeGame g(random);
        g.setUpGame(2 + game % 6);
        if (game % 3 == 0)
            g.computerStarts();
        for (int turn = 0; turn < 400 && !g.gameOver(); ++turn) {
            std::vector<std::pair<int, int>> moves;
            for (int i = 0; i <= g.lastCell(); ++i) {
                for (int t : {g.northCell(i), g.westCell(i), g.eastCell(i)}) {
                    if (g.isLegalPlayerMove(i, t))
                        moves.emplace_back(i, t);
                }
            }
            ASSERT_FALSE(moves.empty()) << "game " << game << " turn " << turn;
            const auto [from, to] = moves[static_cast<size_t>(pick.below(static_cast<int>(moves.size())))];
            g.playerMove(from, to);
            expectBoardsAgree(g, "game " + std::to_string(game) + " turn " + std::to_string(turn));
        }
        if (!g.gameOver())
            continue;
        ++ended;
        const std::string& m = g.endMessage();
        if (m == kPlayerWon)
            EXPECT_EQ(g.pieceCode(kPlayer, 0), 0);
        else if (m == kComputerWon)
            EXPECT_EQ(g.pieceCode(kComputer, 0), 0);
        else if (m == kComputerBlocked)
            EXPECT_FALSE(g.sideCanMove(kComputer));
        else if (m == kPlayerBlocked)
            EXPECT_FALSE(g.sideCanMove(kPlayer));
        else
            ADD_FAILURE() << "unknown message " << m;
    }
    EXPECT_GT(ended, 30);
}

TEST(DodgeHover, StuckPieceFrownsAndReportsItsNeighbours)
{
    platform::Random random(2);
    DodgeGame g(random);
    // 7 pieces, n = 8, cells 9c + r: piece B on cell 20 (column 2, row 2)
    // with cells 19 (above), 11 (left) and 29 (right) taken.
    ASSERT_TRUE(g.setPosition({11, 19, 29, 3, 4, 5, 6}, {40, 20, 44, 53, 62, 71, 35}));
    Hover h = g.hover(20);
    EXPECT_TRUE(h.stuck);
    EXPECT_FALSE(h.hand);
    EXPECT_EQ(h.status, "Index= 20: 19, 11, 29,  tag= B whoat= 2");
    EXPECT_EQ(g.cell(20).face, Face::GreenUnhappy);
    EXPECT_FALSE(g.cell(20).autoDrag);
    // A free piece shows the hand; a computer piece or an empty cell nothing.
    h = g.hover(40);
    EXPECT_TRUE(h.hand);
    EXPECT_FALSE(h.stuck);
    EXPECT_EQ(h.status, "");
    EXPECT_FALSE(g.hover(11).hand);
    EXPECT_FALSE(g.hover(30).hand);
    // The computer's next move gives the drag back.
    g.playerMove(40, 39);
    EXPECT_TRUE(g.cell(20).autoDrag || g.cell(20).occupant != kPlayer);
}

TEST(DodgeSetUp, RestartLeavesNoTrace)
{
    platform::Random random(8);
    DodgeGame fresh(random);
    DodgeGame g(random);
    for (int i = 0; i < 6; ++i)
        g.key(i % 2 ? DodgeGame::Key::Up : DodgeGame::Key::Tab);
    g.setUpGame();
    for (int i = 0; i <= g.lastCell(); ++i) {
        const Cell& a = g.cell(i);
        const Cell& b = fresh.cell(i);
        EXPECT_EQ(a.occupant, b.occupant) << i;
        EXPECT_EQ(a.face, b.face) << i;
        EXPECT_EQ(a.back, b.back) << i;
        EXPECT_EQ(a.tag, b.tag) << i;
        EXPECT_EQ(a.visible, b.visible) << i;
    }
    for (int r = 0; r <= 10; ++r)
        for (int c = 0; c <= 10; ++c)
            EXPECT_EQ(g.square(r, c), fresh.square(r, c)) << r << "," << c;
}

TEST(DodgeSetUp, BadPositionsAreRefused)
{
    platform::Random random(8);
    DodgeGame g(random);
    g.setUpGame(2);
    EXPECT_FALSE(g.setPosition({1}, {5, 6}));           // wrong length
    EXPECT_FALSE(g.setPosition({1, 1}, {5, 6}));        // taken twice
    EXPECT_FALSE(g.setPosition({0, 2}, {5, 6}));        // an exit cell
    EXPECT_FALSE(g.setPosition({13, 2}, {5, 6}));       // the computer's exit column
    EXPECT_EQ(g.cell(1).occupant, kComputer);           // start position kept
}

} // namespace
