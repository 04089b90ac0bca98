// The maze as drawn on the maze window's picture, in twips (15 per pixel):
// the cell size and the inset of a filled cell, walls by their codes or from
// the text form, and the picture fitted to the maze.
#pragma once

#include "games/puzzles/maze/MazeModel.h"
#include "platform/colour.h"

#include <string>
#include <vector>

class MazeView;

class MazeDrawing {
public:
    static constexpr int kMargin = 100;

    explicit MazeDrawing(const maze::MazeModel& model) : model_(model) {}
    void setView(MazeView* view) { view_ = view; }
    void setColours(platform::Colour back, platform::Colour grid, platform::Colour player);

    // 300 twips a cell, the size the program starts with.
    void useStandardCells();
    // Cells that fill a maze window of `outer` pixels (at least 60 twips).
    void fitCellsTo(int outerWidth, int outerHeight);
    // The maze window and its picture sized to the maze.
    void fitView();

    void clear();
    // Code 1 left side, 2 bottom, 3 both, 4 right, 9 top.
    void drawWall(int row, int col, int code);
    void fillCell(int row, int col, platform::Colour colour);
    // The walls of the plain text form; the entrance and exit filled when asked.
    void drawFromText(const std::vector<std::string>& lines, bool paintEnds);
    void drawOuterWalls();
    void showCellWalls(int row, int col);

private:
    int x0(int col) const { return (col - 1) * cellW_ + kMargin; }
    int y0(int row) const { return (row - 1) * cellH_ + kMargin; }

    const maze::MazeModel& model_;
    MazeView* view_ = nullptr;
    platform::Colour back_ = 0, grid_ = 0, player_ = 0;
    int cellW_ = 300, cellH_ = 300, inset_ = 60;
};
