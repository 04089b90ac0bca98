// The Lettrix board drawn on any canvas (the board picture, a bitmap, paper),
// in twips of the 8175 x 5400 twip board: the honeycomb cells, numbers and
// letters, the filler cells and wall lines, and the texts around the board.
#pragma once

#include "games/words/lettrix/LettrixEngine.h"

#include <string>
#include <vector>

namespace platform {
class Canvas;
}

namespace lettrix {

// What the views show: the hexagons, the solution list and the puzzle number
// text as it stands in its box.
struct BoardState {
    std::array<HexEntry, kHexagons + 1> hexes{};
    std::vector<std::string> solution;
    std::string puzzleNumber;
};

// One cell: slot `letterNum` (0..6) of position `circleNum` (1..15) with
// `text` in the canvas's current font. Letter cells are white, numbered cells
// light grey, filler cells (positions above 11) black.
void DrawHex(platform::Canvas& c, const HexGeometry& g, int circleNum, int letterNum, const std::string& text);
// The six letters of a hexagon placed from its start slot (16 point bold).
void drawHexagonLetters(platform::Canvas& c, const HexGeometry& g, int k, const HexEntry& entry);
void drawEmptyBoard(platform::Canvas& c, const HexGeometry& g);
void drawHeading(platform::Canvas& c, const std::string& puzzleNumber);
// The clue view: empty board, the words in alphabetical order, the rules.
void drawClueView(platform::Canvas& c, const HexGeometry& g, const BoardState& s);
// The solution view: every letter in place and the words by hexagon number.
void drawSolutionView(platform::Canvas& c, const HexGeometry& g, const BoardState& s);

} // namespace lettrix
