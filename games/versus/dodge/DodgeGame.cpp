/*
 * Plays the dodge rules for both sides on two parallel models, a cell grid and a character board,
 * and reports the end of a game as a message. playerMove, or key with an arrow, checks a move on
 * the grid and hands it to turnSequence, which moves the grid piece, replays the move as text
 * through takeTurn and then lets the computer answer. setUpGame sizes the tables the other methods
 * index, so the constructor runs it first. Once finish has stored a message, playerMove, key and
 * computerStarts do nothing until a new set-up clears it.
 */
#include "games/versus/dodge/DodgeGame.h"

#include "platform/text.h"

#include <algorithm>
#include <cctype>

namespace dodge {

namespace {

// Both tables are indexed by side number, which starts at 1. A label's position is the piece
// number minus 1.
constexpr const char* kLabels[3] = {"", "123456789", "ABCDEFGHI"};
// A letter's position is the direction number minus 1: for the player W is 4, and the blank holds
// the place of 3, down.
constexpr const char* kDirections[3] = {"", "NES", "NE W"};

} // namespace

DodgeGame::DodgeGame(platform::Random& random) : random_(random)
{
    setUpGame(kMaxPieces);
}

// An index outside the table gives the same -1 as a cell without that neighbour, so callers may
// pass an unchecked cell.
int DodgeGame::neighbour(const std::vector<int>& table, int i)
{
    if (i < 0 || i >= static_cast<int>(table.size()))
        return -1;
    return table[static_cast<size_t>(i)];
}

bool DodgeGame::isExitCell(int side, int cell) const
{
    const auto& cells = exitCells_.at(static_cast<size_t>(side));
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// A place off the 11 x 11 array reads as 0, which is not '.', so the move tests see it as blocked
// without a range check of their own.
char DodgeGame::square(int row, int column) const
{
    if (row < 0 || row > 10 || column < 0 || column > 10)
        return 0;
    return board_[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

bool DodgeGame::setUpGame(int pieces)
{
    // Refused before anything changes, so a game in progress survives a bad size.
    if (pieces < kMinPieces || pieces > kMaxPieces)
        return false;
    // Must come before boardSize() and lastCell(), which are computed from it. With 7 pieces n is
    // 8, one column is n + 1 = 9 cells and last is 80.
    pieces_ = pieces;
    const int n = boardSize();
    const int last = lastCell();

    for (auto& row : board_)
        row.fill(0);
    for (auto& side : pieceCode_)
        side.fill(0);
    for (auto& side : pieceCell_)
        side.fill(0);
    cells_.assign(static_cast<size_t>(last + 1), Cell{});
    north_.assign(static_cast<size_t>(last + 1), -1);
    west_.assign(static_cast<size_t>(last + 1), -1);
    east_.assign(static_cast<size_t>(last + 1), -1);
    endMessage_.clear();
    playerMoves_ = 0;

    // The corner between the two exit strips belongs to neither side: cell 72 at 7 pieces, column
    // 8, row 0.
    cells_[static_cast<size_t>(last - n)].visible = false;

    for (int k = 1; k <= n - 1; ++k) {
        Cell& c = cells_[static_cast<size_t>(k)];
        c.face = Face::RedNeutral;
        c.occupant = kComputer;
        pieceCell_[kComputer][static_cast<size_t>(k)] = k;
    }
    exitCells_[kComputer].clear();
    // From the bottom up, 80 down to 73 at 7 pieces, which is also the order in which placePiece
    // fills these cells.
    for (int i = last; i >= last - n + 1; --i) {
        exitCells_[kComputer].push_back(i);
        cells_[static_cast<size_t>(i)].back = Back::Red;
    }
    homeCount_.fill(0);

    for (int k = 1; k <= n - 1; ++k) {
        // Column k, bottom row: at 7 pieces A starts on cell 17 and G on cell 71.
        const int i = k * (n + 1) + n;
        Cell& c = cells_[static_cast<size_t>(i)];
        c.face = Face::GreenNeutral;
        c.tag = static_cast<char>('A' + k - 1);
        c.occupant = kPlayer;
        pieceCell_[kPlayer][static_cast<size_t>(k)] = i;
    }
    exitCells_[kPlayer].clear();
    for (int column = 0; column <= n - 1; ++column) {
        const int i = column * (n + 1);
        exitCells_[kPlayer].push_back(i);
        cells_[static_cast<size_t>(i)].back = Back::Green;
    }

    // North of row 1 is the player's exit row, but east ends at column n - 1, so no player piece
    // can step into the computer's exit column. The player has no move down, hence no south table.
    for (int column = 0; column <= n - 1; ++column) {
        for (int row = 1; row <= n; ++row) {
            const int i = column * (n + 1) + row;
            north_[static_cast<size_t>(i)] = i - 1;
            if (column >= 1)
                west_[static_cast<size_t>(i)] = i - n - 1;
            if (column <= n - 2)
                east_[static_cast<size_t>(i)] = i + n + 1;
        }
    }

    currentPiece_ = 1;
    cells_[static_cast<size_t>(pieceCell_[kPlayer][1])].face = Face::GreenSelect;
    refreshDragModes();

    // Entry 0 counts the pieces still on the board; takeTurn declares the win when it reaches 0.
    pieceCode_[kComputer][0] = pieceCode_[kPlayer][0] = n - 1;
    for (int k = 1; k <= n - 1; ++k) {
        // A code packs a square as 10 * row + column, which stays unambiguous because columns go
        // no higher than n + 1, at most 9. At 7 pieces A starts at 82: row 8, column 2.
        pieceCode_[kComputer][static_cast<size_t>(k)] = 10 * k + 1;
        pieceCode_[kPlayer][static_cast<size_t>(k)] = 10 * n + k + 1;
    }
    for (int row = 1; row <= n - 1; ++row) {
        at(row, 1) = static_cast<char>('0' + row);
        for (int column = 2; column <= n; ++column)
            at(row, column) = '.';
    }
    at(n, 1) = '.';
    // 63 + 2 is 'A', so the letters begin in column 2.
    for (int column = 2; column <= n; ++column)
        at(n, column) = static_cast<char>(63 + column);
    return true;
}

bool DodgeGame::setPosition(const std::vector<int>& computerCells, const std::vector<int>& playerCells)
{
    // A complete set-up comes first, so that a refusal below still leaves a playable start
    // position.
    setUpGame();
    const int n = boardSize();
    const size_t count = static_cast<size_t>(pieces_);
    if (computerCells.size() != count || playerCells.size() != count)
        return false;
    // Shared by both lists, so a cell taken by one side cannot be given to the other.
    std::vector<bool> taken(static_cast<size_t>(lastCell() + 1), false);
    for (const auto* list : {&computerCells, &playerCells}) {
        for (int c : *list) {
            if (c == -1)
                continue;
            // Row 0 and column n are the exit strips. The range tests must stay in front, because
            // the last test uses c as an index.
            if (c < 0 || c > lastCell() || c % (n + 1) == 0 || c / (n + 1) >= n || taken[static_cast<size_t>(c)])
                return false;
            taken[static_cast<size_t>(c)] = true;
        }
    }
    // Empty the playing area on both boards, then place each piece.
    for (int column = 0; column < n; ++column) {
        for (int row = 1; row <= n; ++row) {
            const int i = column * (n + 1) + row;
            clearCell(i);
            cells_[static_cast<size_t>(i)].tag = 0;
            at(row, column + 1) = '.';
        }
    }
    for (int side : {kComputer, kPlayer}) {
        const auto& list = side == kComputer ? computerCells : playerCells;
        for (int k = 1; k <= pieces_; ++k) {
            const int c = list[static_cast<size_t>(k - 1)];
            const char label = kLabels[side][k - 1];
            int& code = pieceCode_[static_cast<size_t>(side)][static_cast<size_t>(k)];
            if (c == -1) {
                --pieceCode_[static_cast<size_t>(side)][0];
                // Any exit cell of the side would do: placePiece picks the home cell from its
                // running count.
                placePiece(exitCells_[static_cast<size_t>(side)].front(), side);
                // A departed piece needs a code that its side's move tests skip: column n + 1 for
                // the computer, row 0 for the player. At 7 pieces the computer's piece 3 gets 39
                // and the player's gets 4.
                const int row = side == kComputer ? k : 0;
                const int column = side == kComputer ? n + 1 : k + 1;
                code = 10 * row + column;
                at(row, column) = label;
                pieceCell_[static_cast<size_t>(side)][static_cast<size_t>(k)] =
                    side == kComputer ? exitCells_[kComputer].front() : -1;
                continue;
            }
            const int row = c % (n + 1), column = c / (n + 1) + 1;
            placePiece(c, side);
            if (side == kPlayer)
                cells_[static_cast<size_t>(c)].tag = label;
            pieceCell_[static_cast<size_t>(side)][static_cast<size_t>(k)] = c;
            code = 10 * row + column;
            at(row, column) = label;
        }
    }
    currentPiece_ = 1;
    // The lowest-numbered piece still on the board is selected. With none left, currentPiece_
    // stays 1 and no cell is highlighted.
    for (int k = 1; k <= pieces_; ++k) {
        if (pieceCell_[kPlayer][static_cast<size_t>(k)] != -1) {
            currentPiece_ = k;
            cells_[static_cast<size_t>(pieceCell_[kPlayer][static_cast<size_t>(k)])].face = Face::GreenSelect;
            break;
        }
    }
    refreshDragModes();
    return true;
}

void DodgeGame::placeFace(int cell, int side)
{
    cells_[static_cast<size_t>(cell)].face = side == kPlayer ? Face::GreenNeutral : Face::RedNeutral;
}

// Leaves the tag alone, so callers reset it themselves. The back turns plain, so an exit cell
// passed here would lose its colour.
void DodgeGame::clearCell(int cell)
{
    Cell& c = cells_[static_cast<size_t>(cell)];
    c.back = Back::Plain;
    c.occupant = 0;
    c.face = Face::None;
}

// A piece entering an exit cell is shown on its side's next home cell instead, so departed pieces
// line up in order of leaving. At 7 pieces the computer's go to 80, 79 and so on, the player's to
// 0, 9 and so on.
void DodgeGame::placePiece(int cell, int side)
{
    pieceLeftFlag_ = false;
    if (!isExitCell(side, cell)) {
        placeFace(cell, side);
        cells_[static_cast<size_t>(cell)].occupant = side;
        return;
    }
    const int n = boardSize();
    ++homeCount_[static_cast<size_t>(side)];
    if (side == kComputer) {
        const int home = lastCell() - homeCount_[kComputer] + 1;
        placeFace(home, side);
        cells_[static_cast<size_t>(home)].face = Face::RedSmile;
        cells_[static_cast<size_t>(home)].occupant = kComputer;
    } else {
        const int home = (homeCount_[kPlayer] - 1) * (n + 1);
        placeFace(home, side);
        cells_[static_cast<size_t>(home)].face = Face::GreenSmile;
        pieceLeftFlag_ = true;
        // Stays unoccupied although a face is drawn here, so that another piece can still leave
        // through this cell: isLegalPlayerMove wants an empty target.
        cells_[static_cast<size_t>(home)].occupant = 0;
    }
}

// Rebuilds the flags from occupancy, which also gives dragging back to a piece that hover had
// switched off.
void DodgeGame::refreshDragModes()
{
    for (Cell& c : cells_)
        c.autoDrag = c.occupant == kPlayer;
}

// Plain index arithmetic without an edge test, so callers must check the result. At 7 pieces 'E'
// from cell 17 gives 26.
int DodgeGame::targetOf(int from, char direction) const
{
    const int n = boardSize();
    switch (direction) {
    case 'N':
        return from - 1;
    case 'S':
        return from + 1;
    case 'E':
        return from + n + 1;
    case 'W':
        return from - n - 1;
    default:
        return -1;
    }
}

bool DodgeGame::isLegalPlayerMove(int from, int to) const
{
    if (to < 0 || to > lastCell() || from < 0 || from > lastCell())
        return false;
    if (cells_[static_cast<size_t>(from)].occupant != kPlayer || cells_[static_cast<size_t>(to)].occupant != 0)
        return false;
    // A missing neighbour is -1 and cannot match, since to is at least 0 here.
    return to == northCell(from) || to == westCell(from) || to == eastCell(from);
}

std::string DodgeGame::playerMoveText(int from, int to) const
{
    if (!isLegalPlayerMove(from, to))
        return {};
    const char direction = to == westCell(from) ? 'W' : to == northCell(from) ? 'N' : 'E';
    return std::string(1, cells_[static_cast<size_t>(from)].tag) + direction;
}

// Changes the grid alone. currentPiece_ must already be the piece named in the text, because the
// new cell is stored under it; playerMove selects it first, and key moves the selected piece
// anyway.
void DodgeGame::movePlayerPiece(const std::string& moveText)
{
    if (moveText.size() < 2)
        return;
    const int piece = static_cast<unsigned char>(moveText[0]) - 64;
    if (piece < 1 || piece > pieces_)
        return;
    const int f = pieceCell_[kPlayer][static_cast<size_t>(piece)];
    const int t = targetOf(f, moveText[1]);
    if (f < 0 || t < 0 || t > lastCell())
        return;
    placePiece(t, kPlayer);
    clearCell(f);
    cells_[static_cast<size_t>(f)].tag = 0;
    // placePiece has just set this flag. When a piece leaves, the selection passes to the
    // lowest-numbered piece still on the board.
    if (pieceLeftFlag_) {
        cells_[static_cast<size_t>(t)].tag = 0;
        pieceCell_[kPlayer][static_cast<size_t>(currentPiece_)] = -1;
        for (int k = 1; k <= pieces_; ++k) {
            if (pieceCell_[kPlayer][static_cast<size_t>(k)] != -1) {
                currentPiece_ = k;
                break;
            }
        }
    } else {
        cells_[static_cast<size_t>(t)].tag = moveText[0];
        pieceCell_[kPlayer][static_cast<size_t>(currentPiece_)] = t;
    }
}

void DodgeGame::moveComputerPiece(const std::string& moveText)
{
    if (moveText.size() < 2)
        return;
    const int piece = moveText[0] - '0';
    if (piece < 1 || piece > pieces_)
        return;
    const int f = pieceCell_[kComputer][static_cast<size_t>(piece)];
    const int t = targetOf(f, moveText[1]);
    if (f < 0 || t < 0 || t > lastCell())
        return;
    placePiece(t, kComputer);
    clearCell(f);
    pieceCell_[kComputer][static_cast<size_t>(piece)] = t;
    refreshDragModes();
}

// Looks at the text board alone. A side can move if one of its pieces can leave or has a '.'
// beside it in a direction open to it: up and right for both, left for the player, down for the
// computer.
bool DodgeGame::sideCanMove(int side) const
{
    const int n = boardSize();
    for (int k = 1; k <= n - 1; ++k) {
        const int code = pieceCode(side, k);
        const int r = code / 10, c = code - 10 * (code / 10);
        if (side == kPlayer) {
            if (r == 1)
                return true;
            if (r == 0)
                continue;
        } else {
            if (c == n)
                return true;
            if (c > n)
                continue;
        }
        if (square(r - 1, c) == '.' || square(r, c + 1) == '.')
            return true;
        if (side == kPlayer ? square(r, c - 1) == '.' : square(r + 1, c) == '.')
            return true;
    }
    return false;
}

// Tries to go right with some piece, then up or down by the toss of a coin, then the other of
// those two (4 - d turns 3 into 1 and 1 into 3). The first piece found that can go is taken.
std::optional<ComputerMove> DodgeGame::chooseComputerMove()
{
    const int n = boardSize();
    int d = 2;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        if (attempt == 2)
            d = random_.next() < 0.5 ? 3 : 1;
        else if (attempt == 3)
            d = 4 - d;
        // Each attempt draws a new starting point, and the loop then visits all n - 1 pieces once,
        // wrapping round. With n = 8, s = 6 gives the order 7, 1, 2, 3, 4, 5, 6.
        int s = static_cast<int>(random_.next() * n);
        for (int tries = 0; tries < n - 1; ++tries) {
            ++s;
            if (s > n - 1)
                s -= n - 1;
            const int code = pieceCode(kComputer, s);
            const int r = code / 10, c = code - 10 * r;
            if (c > n)
                continue;
            bool take = false;
            if (d == 2)
                take = square(r, c + 1) == '.' || c == n;
            else if (d == 1)
                take = square(r - 1, c) == '.';
            else
                take = square(r + 1, c) == '.';
            if (take)
                return ComputerMove{s, d};
        }
    }
    return std::nullopt;
}

// For the computer this also moves the grid piece; the player's grid move is made by turnSequence
// beforehand. An empty result means either a move made or a text refused.
std::string DodgeGame::takeTurn(int side, const std::string& moveText)
{
    const int n = boardSize();
    // A side that is blocked at its own turn ends the game, and the message names that same side
    // as the winner.
    if (!sideCanMove(side))
        return side == kComputer ? kComputerBlocked : kPlayerBlocked;
    int k = 0, d = 0;
    if (side == kPlayer) {
        std::string text = platform::toUpper(moveText);
        if (text.size() <= 10)
            std::erase_if(text, [](char ch) { return !std::isdigit(static_cast<unsigned char>(ch)) &&
                                                     !(ch >= 'A' && ch <= 'Z'); });
        if (text.size() < 2)
            return {};
        const std::string labels = std::string(kLabels[kPlayer]).substr(0, static_cast<size_t>(n - 1));
        const auto piece = labels.find(text[0]);
        const auto direction = std::string(kDirections[kPlayer]).find(text[1]);
        // The player never moves down: the blank in the direction letters
        // names no move.
        if (piece == std::string::npos || direction == std::string::npos || direction == 2)
            return {};
        k = static_cast<int>(piece) + 1;
        d = static_cast<int>(direction) + 1;
        // Row 0 means that this piece has already left.
        if (pieceCode(kPlayer, k) / 10 == 0)
            return {};
    } else {
        const auto move = chooseComputerMove();
        if (!move)
            return kComputerBlocked;
        k = move->piece;
        d = move->direction;
    }

    // A reference, so that the step added below changes the stored code: N takes A from 82 to 72.
    int& code = pieceCode_[static_cast<size_t>(side)][static_cast<size_t>(k)];
    const int r = code / 10, c = code - 10 * r;
    int tr = r, tc = c, step = 0;
    switch (d) {
    case 1: tr = r - 1; step = -10; break;
    case 2: tc = c + 1; step = 1; break;
    case 3: tr = r + 1; step = 10; break;
    default: tc = c - 1; step = -1; break;
    }
    // Leaving is tested apart from the '.' rule, because row 0 and column n + 1 lie outside the
    // playing squares and hold no '.'.
    const bool leaves = (side == kPlayer && r == 1 && d == 1) || (side == kComputer && c == n && d == 2);
    if (leaves)
        --pieceCode_[static_cast<size_t>(side)][0];
    else if (square(tr, tc) != '.')
        return {};
    const char label = kLabels[side][k - 1];
    at(tr, tc) = label;
    at(r, c) = '.';
    code += step;

    if (side == kComputer)
        moveComputerPiece(std::string(1, label) + kDirections[kComputer][d - 1]);
    if (pieceCode(side, 0) == 0)
        return side == kComputer ? kComputerWon : kPlayerWon;
    return {};
}

std::string DodgeGame::finish(std::string message)
{
    endMessage_ = message;
    return message;
}

std::string DodgeGame::turnSequence(int from, int to)
{
    // Must be taken before the grid changes, since it needs the piece and its tag still standing
    // on from.
    const std::string moveText = playerMoveText(from, to);
    ++playerMoves_;
    movePlayerPiece(moveText);
    // A piece that has left is stored as -1 and matches nothing, so the selection made by
    // movePlayerPiece stands.
    for (int k = 1; k <= pieces_; ++k) {
        if (pieceCell_[kPlayer][static_cast<size_t>(k)] == to) {
            currentPiece_ = k;
            break;
        }
    }
    if (std::string m = takeTurn(kPlayer, moveText); !m.empty())
        return finish(m);
    if (std::string m = takeTurn(kComputer); !m.empty())
        return finish(m);
    // Checked now because a blocked player has no legal move with which to begin another turn.
    if (!sideCanMove(kPlayer))
        return finish(kPlayerBlocked);
    return {};
}

std::string DodgeGame::playerMove(int from, int to)
{
    if (gameOver() || !isLegalPlayerMove(from, to))
        return {};
    // The dropped piece need not be the selected one, so select it before the move.
    for (int k = 1; k <= pieces_; ++k) {
        if (pieceCell_[kPlayer][static_cast<size_t>(k)] == from) {
            currentPiece_ = k;
            break;
        }
    }
    return turnSequence(from, to);
}

std::string DodgeGame::computerStarts()
{
    if (gameOver())
        return {};
    if (std::string m = takeTurn(kComputer); !m.empty())
        return finish(m);
    if (!sideCanMove(kPlayer))
        return finish(kPlayerBlocked);
    return {};
}

std::string DodgeGame::key(Key key)
{
    if (gameOver() || key == Key::Other)
        return {};
    const int s = pieceCell(kPlayer, currentPiece_);
    const int n = boardSize();
    if (key == Key::Tab) {
        bool any = false;
        for (int k = 1; k <= pieces_; ++k)
            any = any || pieceCell(kPlayer, k) != -1;
        // With no piece on the board the loop below would never end.
        if (!any)
            return {};
        do {
            currentPiece_ = currentPiece_ >= pieces_ ? 1 : currentPiece_ + 1;
        } while (pieceCell(kPlayer, currentPiece_) == -1);
        // Neutral first, then select: with a single piece left both lines hit the same cell, and
        // the highlight has to win.
        if (s >= 0)
            cells_[static_cast<size_t>(s)].face = Face::GreenNeutral;
        cells_[static_cast<size_t>(pieceCell(kPlayer, currentPiece_))].face = Face::GreenSelect;
        return {};
    }
    if (s < 0)
        return {};
    // Can fall off the grid, as in 5 - 8 - 1 = -4 going left from cell 5 at 7 pieces; the legality
    // test rejects that.
    const int t = key == Key::Up ? s - 1 : key == Key::Left ? s - n - 1 : s + n + 1;
    if (!isLegalPlayerMove(s, t))
        return {};
    return turnSequence(s, t);
}

// More than a query: a piece with all three neighbours occupied is made to frown and loses
// dragging until refreshDragModes runs again.
Hover DodgeGame::hover(int i)
{
    Hover h;
    if (i < 0 || i > lastCell() || cells_[static_cast<size_t>(i)].occupant != kPlayer)
        return h;
    Cell& c = cells_[static_cast<size_t>(i)];
    if (c.tag == 0)
        return h;
    h.hand = true;
    // A neighbour of -1 reads as empty, so it takes three existing, occupied cells to make a piece
    // stuck.
    const auto occupant = [this](int j) { return j < 0 || j > lastCell() ? 0 : cells_[static_cast<size_t>(j)].occupant; };
    if (occupant(northCell(i)) != 0 && occupant(westCell(i)) != 0 && occupant(eastCell(i)) != 0) {
        h.hand = false;
        h.stuck = true;
        c.autoDrag = false;
        c.face = Face::GreenUnhappy;
        using platform::numberText;
        h.status = "Index=" + numberText(i) + ":" + numberText(northCell(i)) + "," + numberText(westCell(i)) + "," +
                   numberText(eastCell(i)) + ",  tag= " + std::string(1, c.tag) + " whoat=" + numberText(c.occupant);
    }
    return h;
}

} // namespace dodge
