// One drawing routine for the grid on screen, in the bitmap copy and on
// paper: cell boxes 420 twips apart, the clue numbers and the letters, drawn
// through a platform::Canvas (a picture box or the printer object). Positions
// are twips from the canvas origin.
#pragma once

#include <functional>

namespace platform {
class Canvas;
class PrinterObject;
} // namespace platform

namespace crossword {

class Engine;

struct GridDrawing {
    double left = 0;           // added to every x
    double top = 0;            // added to every y
    bool numbers = true;       // clue numbers in the corners
    bool shades = true;        // the colours the check and the solver paint
    double letterX = 85;       // letter position inside the cell
    double letterY = 60;
    double letterPoints = 20;
};

void drawGrid(platform::Canvas& canvas, const Engine& engine, const GridDrawing& how = {});
// The small copy: boxes, black squares, and a cross for each filled cell.
void drawOverview(platform::Canvas& canvas, const Engine& engine);

// Page 1: the title and the grid (with clue numbers when `withSolution`);
// with the solution a clue form follows, on as many pages as its lines
// need. `progress(done, total)` is called as cells are drawn. False when
// the printer fails; its errorText() says why.
bool printPuzzle(platform::PrinterObject& printer, const Engine& engine, bool withSolution,
                 const std::function<void(int, int)>& progress = {});

} // namespace crossword
