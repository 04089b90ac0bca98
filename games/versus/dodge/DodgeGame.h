// The dodge race game without a window. A board of side N = p + 1 holds p
// pieces a side; the player's start on the bottom row and go up, left or
// right; the computer's start in the left column and go right, up or down.
// A piece over the far edge leaves the board; a side wins when all its
// pieces have left, or when the other side cannot move at its turn.
//
// The game is held twice and every move is applied to both: the cell grid
// ((N + 1) x (N + 1) cells, numbered column by column, cell = column * (N + 1)
// + row, with the look of each cell) that the window shows and tests the
// player's moves on, and the text board (rows and columns 0..10, squares at
// 1..N, text column = cell column + 1) on which the rules and the computer's
// choice work. After every complete turn a playing cell holds a piece exactly
// when its square holds the piece's label.
#pragma once

#include "platform/random.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace dodge {

inline constexpr int kComputer = 1;
inline constexpr int kPlayer = 2;
inline constexpr int kMinPieces = 2, kMaxPieces = 7;

enum class Face { None, GreenNeutral, GreenSelect, GreenUnhappy, GreenSmile, RedNeutral, RedSmile };
enum class Back { Plain, Red, Green }; // palette colours 12 and 2 for the exit cells

struct Cell {
    int occupant = 0; // 0 empty, 1 computer, 2 player
    Face face = Face::None;
    Back back = Back::Plain;
    char tag = 0;     // the player's piece letter standing here, or 0
    bool autoDrag = false;
    bool visible = true;
};

struct ComputerMove {
    int piece = 0;     // 1..p
    int direction = 0; // 1 up, 2 right, 3 down
};

// What the pointer over a cell does.
struct Hover {
    bool hand = false;  // the hand pointer; else the standard one
    bool stuck = false; // the piece frowns, can no longer be dragged until the computer's next move
    std::string status; // the status line text for a stuck piece
};

inline constexpr const char* kComputerBlocked = "No moves left for Computer - Computer has won";
inline constexpr const char* kPlayerBlocked = "No moves left for You - You have won";
inline constexpr const char* kComputerWon = "Computer has won";
inline constexpr const char* kPlayerWon = "You have won";

class DodgeGame {
public:
    explicit DodgeGame(platform::Random& random = platform::rng());

    // --- sizes ---
    int piecesPerSide() const { return pieces_; }
    int boardSize() const { return pieces_ + 1; }
    int lastCell() const { return (boardSize() + 1) * (boardSize() + 1) - 1; }
    // Starts a new game with `pieces` (2..7) a side; other values are refused.
    bool setUpGame(int pieces);
    bool setUpGame() { return setUpGame(pieces_); }
    // Sets up a game at the current size with the pieces on the given cells
    // of the playing area instead of their start cells: entry k - 1 is piece
    // k's cell, or -1 for a piece that has left (shown on its home cell).
    // False, with a fresh start position, when a list has the wrong length or
    // a cell is outside the playing area or taken twice.
    bool setPosition(const std::vector<int>& computerCells, const std::vector<int>& playerCells);

    // --- the cell grid ---
    const Cell& cell(int i) const { return cells_.at(static_cast<size_t>(i)); }
    int northCell(int i) const { return neighbour(north_, i); }
    int westCell(int i) const { return neighbour(west_, i); }
    int eastCell(int i) const { return neighbour(east_, i); }
    bool isExitCell(int side, int cell) const;
    int pieceCell(int side, int k) const { return pieceCell_.at(static_cast<size_t>(side)).at(static_cast<size_t>(k)); }
    int homeCount(int side) const { return homeCount_.at(static_cast<size_t>(side)); }
    int currentPiece() const { return currentPiece_; }
    bool isLegalPlayerMove(int from, int to) const;
    // The move text of a legal player move ("AN", "BW", "CE"); empty otherwise.
    std::string playerMoveText(int from, int to) const;

    // --- the text board ---
    char square(int row, int column) const; // '.', a label, or 0 for the empty text
    int pieceCode(int side, int k) const { return pieceCode_.at(static_cast<size_t>(side)).at(static_cast<size_t>(k)); }
    bool sideCanMove(int side) const;
    std::optional<ComputerMove> chooseComputerMove();
    // One turn of a side on the text board: the player's takes `moveText`
    // (as the hidden move box holds it), the computer's chooses its own.
    // Returns the end message, or empty while the game goes on.
    std::string takeTurn(int side, const std::string& moveText = {});

    // --- the turns as the window runs them; each returns the end message ---
    // A drop of the player's piece on cell `to`, or an arrow key; nothing
    // happens (empty) for an illegal move or once the game has ended.
    std::string playerMove(int from, int to);
    // "Computer to start".
    std::string computerStarts();
    // The keyboard: Tab and Space choose the next piece, the arrows move it.
    enum class Key { Tab, Up, Left, Right, Other };
    std::string key(Key key);
    // The pointer over cell i.
    Hover hover(int i);

    bool gameOver() const { return !endMessage_.empty(); }
    // Player moves made since the game was set up.
    int playerMoves() const { return playerMoves_; }
    const std::string& endMessage() const { return endMessage_; }

    // The grid side of a turn, as the window's cells follow it.
    void movePlayerPiece(const std::string& moveText);
    void moveComputerPiece(const std::string& moveText);

private:
    static int neighbour(const std::vector<int>& table, int i);
    void placeFace(int cell, int side);
    void clearCell(int cell);
    void placePiece(int cell, int side);
    void refreshDragModes();
    int targetOf(int from, char direction) const;
    std::string finish(std::string message);
    std::string turnSequence(int from, int to);
    char& at(int row, int column) { return board_.at(static_cast<size_t>(row)).at(static_cast<size_t>(column)); }

    platform::Random& random_;
    int pieces_ = kMaxPieces;
    std::vector<Cell> cells_;
    std::vector<int> north_, west_, east_;
    std::array<std::vector<int>, 3> exitCells_;
    std::array<int, 3> homeCount_{};
    std::array<std::array<int, 11>, 3> pieceCell_{};
    int currentPiece_ = 1;
    bool pieceLeftFlag_ = false;
    std::array<std::array<char, 11>, 11> board_{};
    std::array<std::array<int, 11>, 3> pieceCode_{};
    std::string endMessage_;
    int playerMoves_ = 0;
};

} // namespace dodge
