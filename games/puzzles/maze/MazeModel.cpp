/*
 * Carves a random maze, writes it as lines of text, reads the open sides back from that text and
 * walks from entrance to exit. The carving sets bit 1 in walls_ for an open bottom and bit 2 for
 * an open right side, and numbers the cells in order_ as they are reached. The walk reuses both
 * arrays, adding 4 to walls_ for cells on its path and replacing the numbers in order_ with
 * directions. BuildMaze(true) therefore has to restore the saved arrays before another walk over
 * the same maze.
 */
#include "games/puzzles/maze/MazeModel.h"

#include "platform/random.h"

#include <algorithm>

namespace maze {

char charAt(const std::string& line, int position)
{
    // Positions count from 1, and one outside the line reads as a blank, so callers may look past
    // the end.
    return position >= 1 && static_cast<std::size_t>(position) <= line.size() ? line[static_cast<std::size_t>(position - 1)]
                                                                               : ' ';
}

// Sized for the tallest maze, so renderPlain can copy its 2 * rows + 2 lines in without resizing.
MazeModel::MazeModel() : plainLines_(2 * kMaxRows + 2) {}

void MazeModel::setSize(int cols, int rows)
{
    cols_ = std::clamp(cols, kMinSize, kMaxCols);
    rows_ = std::clamp(rows, kMinSize, kMaxRows);
}

namespace {

int draw(int k) { return platform::rng().between(1, k); }

} // namespace

// Whether the carving reached every cell (each has its place in the order).
bool MazeModel::allCellsReached() const
{
    for (int c = 1; c <= cols_; ++c)
        for (int r = 1; r <= rows_; ++r)
            if (order(c, r) == 0)
                return false;
    return true;
}

// No walls carved and no cell reached, then the entrance drawn in the top
// line; its column is where the carving starts.
int MazeModel::openEntrance()
{
    for (auto& col : walls_)
        col.fill(0);
    for (auto& col : order_)
        col.fill(0);
    topLine_.clear();
    // Empty lines tell renderPlain that this maze's plain text has not been kept yet.
    std::fill(plainLines_.begin(), plainLines_.end(), std::string());
    const int x = draw(cols_);
    // Three characters a column: with 3 columns and x = 2 the finished line is ":--:  :--:".
    for (int c = 1; c <= cols_; ++c)
        topLine_ += c == x ? ":  " : ":--";
    topLine_ += ":";
    order_[idx(x)][1] = 1;
    return x;
}

// The way on from (r, s) to a cell not reached yet, drawn at random among
// those open ('L', 'U', 'R', 'D'; down from the bottom row is the exit while
// none is made); 0 when there is none.
char MazeModel::nextDirection(int r, int s, bool exitMade) const
{
    // In the carving, r is the column and s the row.
    const bool left = r > 1 && order(r - 1, s) == 0;
    const bool up = s > 1 && order(r, s - 1) == 0;
    const bool right = r < cols_ && order(r + 1, s) == 0;
    const bool down = s < rows_ ? order(r, s + 1) == 0 : !exitMade;
    // With these three ways open, down is left out of the draw even if it is open too.
    if (left && up && right)
        return "LUR"[draw(3) - 1];
    std::string possible;
    if (left) possible += 'L';
    if (up) possible += 'U';
    if (right) possible += 'R';
    if (down) possible += 'D';
    if (possible.size() >= 2)
        return possible[static_cast<std::size_t>(draw(static_cast<int>(possible.size())) - 1)];
    if (possible.size() == 1)
        return possible[0];
    return 0;
}

bool MazeModel::BuildMaze(bool restore)
{
    if (restore) {
        walls_ = savedWalls_;
        order_ = savedOrder_;
        return allCellsReached();
    }
    int scans = 0;
    bool exitMade = false;
    const int x = openEntrance();
    // The entrance cell already has number 1. The number goes up once per cell reached, so the
    // loop ends when it stands one above the number of cells.
    int count = 2;
    int r = x, s = 1;
    const int cells = cols_ * rows_;

    // Moves along the rows, wrapping at the end, to the next cell already reached, from which
    // carving can go on. It steps at least once, so it leaves the dead end it started from. The
    // scan count runs over the whole build, and passing the limit gives the build up.
    auto scanOn = [&]() {
        do {
            if (++scans > kScanLimit)
                return false;
            if (++r > cols_) {
                r = 1;
                if (++s > rows_)
                    s = 1;
            }
        } while (order(r, s) == 0);
        return true;
    };

    while (count != cells + 1) {
        const char dir = nextDirection(r, s, exitMade);
        if (dir == 0) {
            if (!scanOn())
                return false;
            continue;
        }
        // The reference stays with the cell being left, although r and s change below.
        int& here = walls_[idx(r)][idx(s)];
        switch (dir) {
        case 'L':
            // The neighbour was not reached before and holds 0, so plain assignment loses nothing.
            // A passage is stored with its left or upper cell, which is why L and U write to the
            // neighbour.
            walls_[idx(r - 1)][idx(s)] = 2;
            --r;
            break;
        case 'U':
            walls_[idx(r)][idx(s - 1)] = 1;
            --s;
            break;
        case 'R':
            // A nonzero value here can only be an open bottom, since the right neighbour was
            // unreached: 1 becomes 3, and 0 becomes 2.
            here = here != 0 ? 3 : 2;
            ++r;
            break;
        default:
            if (s < rows_) {
                here = here != 0 ? 3 : 1;
                ++s;
                break;
            }
            // Down in the bottom row makes the exit and reaches no cell.
            exitMade = true;
            if (here != 0) {
                here = 3;
                if (!scanOn())
                    return false;
            } else {
                here = 1;
                r = 1;
                s = 1;
                // Carving may go on only from a reached cell, so the corner is used directly if it
                // has a number and scanned past if not.
                if (order(1, 1) == 0 && !scanOn())
                    return false;
            }
            // Skips the numbering below, because making the exit adds no cell.
            continue;
        }
        order_[idx(r)][idx(s)] = count++;
    }
    if (!exitMade)
        walls_[idx(draw(cols_))][idx(rows_)] += 1;
    savedWalls_ = walls_;
    savedOrder_ = order_;
    return allCellsReached();
}

void MazeModel::buildWithRetries()
{
    // A round of ten attempts fails for about one large maze in twenty; the
    // failed attempt leaves half-carved walls, so build again until a maze
    // exists rather than show one without a way through.
    for (;;)
        for (int attempt = 0; attempt < kBuildAttempts; ++attempt)
            if (BuildMaze(false))
                return;
}

std::string MazeModel::cellLine(int row) const
{
    std::string line = "I";
    for (int c = 1; c <= cols_; ++c) {
        const bool open = (code(c, row) & 2) != 0;
        const bool on = onPath(c, row);
        // The gap to the next cell is filled with a star just when both cells are on the path. Two
        // joined path cells in a row of two give "I*****I".
        if (open)
            line += !on ? "   " : (c < cols_ && onPath(c + 1, row)) ? "***" : "** ";
        else
            line += on ? "**I" : "  I";
    }
    return line;
}

std::string MazeModel::bottomLine(int row) const
{
    std::string line;
    for (int c = 1; c <= cols_; ++c) {
        if ((code(c, row) & 1) != 0)
            line += onPath(c, row) && (row == rows_ || onPath(c, row + 1)) ? ":**" : ":  ";
        else
            line += ":--";
    }
    return line + ":";
}

std::vector<std::string> MazeModel::renderPlain()
{
    std::vector<std::string> lines(static_cast<std::size_t>(2 * rows_ + 2));
    lines[1] = topLine_;
    for (int r = 1; r <= rows_; ++r) {
        lines[idx(2 * r)] = cellLine(r);
        lines[idx(2 * r + 1)] = bottomLine(r);
    }
    if (plainLines_[1].empty())
        std::copy(lines.begin(), lines.end(), plainLines_.begin());
    // Only blanks count as open here, and a path star would read as a wall, so this belongs before
    // the walk.
    buildOpenSides(lines);
    return lines;
}

std::vector<std::string> MazeModel::renderMarked(int startCol) const
{
    std::vector<std::string> lines(static_cast<std::size_t>(2 * rows_ + 2));
    for (int c = 1; c <= cols_; ++c)
        lines[1] += c == startCol ? ":**" : ":--";
    for (int r = 1; r <= rows_; ++r) {
        lines[idx(2 * r)] = cellLine(r);
        lines[idx(2 * r + 1)] = bottomLine(r);
    }
    return lines;
}

void MazeModel::buildOpenSides(const std::vector<std::string>& lines)
{
    auto column = [](const std::string& line) {
        // In ":--:  :--:" the gap is found at offset 3, giving 3 / 3 + 1 = column 2.
        const std::size_t p = line.find(":  :");
        return p == std::string::npos ? 1 : static_cast<int>(p) / 3 + 1;
    };
    const int last = 2 * rows_ + 1;
    entryCol_ = column(lines[1]);
    exitCol_ = column(lines[idx(last)]);
    for (auto& row : openSides_)
        row.fill(" ");
    for (int r = 1; r <= rows_; ++r) {
        const int k = 2 * r;
        for (int c = 1; c <= cols_; ++c) {
            // p is the first character inside the cell, with the left wall just before it and the
            // right wall two after. For column 2, p is 5 and the walls are at 4 and 7.
            const int p = 3 * c - 1;
            std::string& s = openSides_[idx(r)][idx(c)];
            if (charAt(lines[idx(k)], p - 1) == ' ') s += 'L';
            if (charAt(lines[idx(k)], p + 2) == ' ') s += 'R';
            if (charAt(lines[idx(k - 1)], p) == ' ') s += 'T';
            if (charAt(lines[idx(k + 1)], p) == ' ') s += 'B';
        }
    }
}

void MazeModel::startWalk()
{
    steps_ = 0;
    startCol_ = 1;
    // The entrance is the cell numbered 1, so it must be found before the loop below overwrites
    // the numbers.
    for (int c = 1; c <= cols_; ++c)
        if (order(c, 1) == 1)
            startCol_ = c;
    for (int c = 1; c <= cols_; ++c)
        for (int r = 1; r <= rows_; ++r) {
            // Bit 1 is up, 2 down, 4 right and 8 left; a cell open above and to the right gets 5.
            int bits = 0;
            if (r > 1 && (code(c, r - 1) & 1)) bits |= 1;
            if (r < rows_ && (code(c, r) & 1)) bits |= 2;
            if (c < cols_ && (code(c, r) & 2)) bits |= 4;
            if (c > 1 && (code(c - 1, r) & 2)) bits |= 8;
            order_[idx(c)][idx(r)] = bits;
        }
    exitWalkCol_ = 1;
    for (int c = cols_; c >= 1; --c)
        if (code(c, rows_) & 1)
            exitWalkCol_ = c;
    // The exit's way down leads off the grid. walkStep does not take it, but the bit keeps the
    // exit cell from looking like a dead end.
    order_[idx(exitWalkCol_)][idx(rows_)] |= 2;
    curCol_ = startCol_;
    curRow_ = 1;
    walls_[idx(curCol_)][1] += 4;
}

MazeModel::Step MazeModel::walkStep()
{
    if (++steps_ > kWalkLimit)
        return Step::Dead;
    struct Dir { int bit, back, dc, dr; };
    constexpr Dir kDirs[] = {{2, 1, 0, 1}, {4, 8, 1, 0}, {8, 4, -1, 0}, {1, 2, 0, -1}};
    int& bits = order_[idx(curCol_)][idx(curRow_)];
    for (const Dir& d : kDirs) {
        if ((bits & d.bit) == 0)
            continue;
        const int nc = curCol_ + d.dc, nr = curRow_ + d.dr;
        if (nc < 1 || nc > cols_ || nr < 1 || nr > rows_)
            continue;
        // The one way left leads back along the path, so this is a dead end. The cell comes off
        // the path and the passage is struck out on both sides, so it is not entered again. With
        // bits 8, the walk goes left and that neighbour loses its 4.
        if (bits == d.bit && onPath(nc, nr)) {
            walls_[idx(curCol_)][idx(curRow_)] -= 4;
            bits &= ~d.bit;
            curCol_ = nc;
            curRow_ = nr;
            order_[idx(nc)][idx(nr)] &= ~d.back;
            return Step::Moved;
        }
        if (!onPath(nc, nr)) {
            curCol_ = nc;
            curRow_ = nr;
            walls_[idx(nc)][idx(nr)] += 4;
            return Step::Moved;
        }
    }
    // Reached on the exit cell once its side branches are used up: the way out is off the grid,
    // and its bit prevents a step back.
    return Step::Stuck;
}

} // namespace maze
