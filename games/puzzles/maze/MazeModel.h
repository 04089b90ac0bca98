// The maze race's model: a grid of up to 32 by 24 cells carved by a random
// walk, its text form (three characters per cell), the open sides of every
// cell, and the monster's depth-first walk. Std-only; the windows draw from
// the text form and pace the walk.
//
// Cells are (column, row) from 1; row 1 is the top. A cell's wall code holds
// its own right (2) and bottom (1) sides when open; +4 marks a cell on the
// monster's current path. The top border has one opening (the entrance), the
// bottom border one (the exit); the maze is a tree.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace maze {

inline constexpr int kMaxCols = 32;
inline constexpr int kMaxRows = 24;
inline constexpr int kMinSize = 5;
inline constexpr int kScanLimit = 1000;
inline constexpr int kBuildAttempts = 10;
inline constexpr int kWalkLimit = 5000;

using CellGrid = std::array<std::array<int, kMaxRows + 2>, kMaxCols + 2>; // [col][row], 1-based

class MazeModel {
public:
    MazeModel();

    int cols() const { return cols_; }
    int rows() const { return rows_; }
    // Held to 5..32 columns and 5..24 rows.
    void setSize(int cols, int rows);

    int walls(int col, int row) const { return walls_[idx(col)][idx(row)]; }
    int code(int col, int row) const { int w = walls(col, row); return w >= 4 ? w - 4 : w; }
    bool onPath(int col, int row) const { return walls(col, row) >= 4; }
    int order(int col, int row) const { return order_[idx(col)][idx(row)]; }

    // A new maze of the current size (restore false) or the saved one back
    // (restore true); true when every cell of the grid is reached. A failed
    // new build leaves the saved copies alone.
    bool BuildMaze(bool restore);
    // New builds, in rounds of ten, until one succeeds: every maze shown
    // has its way through.
    void buildWithRetries();
    // The top border the last new build wrote (entrance open).
    const std::string& topLine() const { return topLine_; }

    // The text form, lines 1 .. 2 * rows + 1 (index 0 unused). The plain form
    // also fixes the entrance and exit columns and every cell's open sides.
    std::vector<std::string> renderPlain();
    std::vector<std::string> renderMarked(int startCol) const;
    // The first plain rendering since the last new build.
    const std::vector<std::string>& plainLines() const { return plainLines_; }

    int entryCol() const { return entryCol_; }
    int exitCol() const { return exitCol_; }
    // " " then "L", "R", "T", "B" for each open side.
    const std::string& openSides(int row, int col) const { return openSides_[idx(row)][idx(col)]; }

    // The monster's walk over the current maze (its marks and direction bits
    // live in the wall codes and visiting numbers until the next restore).
    void startWalk();
    enum class Step { Moved, Stuck, Dead };
    Step walkStep();
    bool walkDone() const { return curCol_ == exitWalkCol_ && curRow_ == rows_; }
    int walkCol() const { return curCol_; }
    int walkRow() const { return curRow_; }
    int walkStart() const { return startCol_; }
    int walkSteps() const { return steps_; }

private:
    bool allCellsReached() const;
    int openEntrance();
    char nextDirection(int r, int s, bool exitMade) const;
    static std::size_t idx(int i) { return static_cast<std::size_t>(i); }
    std::string cellLine(int row) const;
    std::string bottomLine(int row) const;
    void buildOpenSides(const std::vector<std::string>& lines);

    int cols_ = 20, rows_ = 20;
    CellGrid walls_{}, order_{}, savedWalls_{}, savedOrder_{};
    std::string topLine_;
    std::vector<std::string> plainLines_;
    int entryCol_ = 1, exitCol_ = 1;
    std::array<std::array<std::string, kMaxCols + 2>, kMaxRows + 2> openSides_;

    int curCol_ = 0, curRow_ = 0, startCol_ = 0, exitWalkCol_ = 0, steps_ = 0;
};

// A character of a line, blank beyond its end (positions from 1).
char charAt(const std::string& line, int position);

} // namespace maze
