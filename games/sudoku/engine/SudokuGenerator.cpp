// Blank distributions and the puzzle generator: nine random base digits,
// completed by the solver, then blanked by the chosen distribution as far as
// the puzzle keeps exactly one solution.
#include "games/sudoku/engine/SudokuGenerator.h"
#include "games/sudoku/engine/SudokuEngine.h"
#include "games/sudoku/engine/SudokuCommand.h"

#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <cmath>

namespace sudoku {

namespace {

// The whole part of the number a text box holds, held to lo..hi.
int heldLeadingNumber(const std::string& text, int lo, int hi)
{
    const double v = std::floor(platform::leadingNumber(text));
    const platform::CheckedNumber<int> n = platform::numberInRange<int>(v, lo, hi);
    return n ? *n : v < lo ? lo : hi;
}

// Blanks the cells together only while the puzzle keeps exactly one
// solution; otherwise their digits stay and the answer is false.
bool blankKeepingOneSolution(SudokuGrid& grid, std::initializer_list<int> cells)
{
    std::array<int, 2> kept{};
    std::size_t k = 0;
    for (int cell : cells) {
        kept[k++] = grid.value(cell);
        grid.setValue(cell, 0);
        grid.setGiven(cell, false);
    }
    if (countSolutions(grid, 2) == 1) return true;
    k = 0;
    for (int cell : cells) {
        grid.setValue(cell, kept[k++]);
        grid.setGiven(cell, true);
    }
    return false;
}

int blankCount(const SudokuGrid& grid)
{
    int empty = 0;
    for (int cell = 1; cell <= 81; ++cell) empty += grid.hasValue(cell) ? 0 : 1;
    return empty;
}

// Each spread below sets the count box to the count it asks for and
// answers that count.

// Blanks mirror pairs about the centre.
int blankMirrorPairs(SudokuGrid& grid, SudokuDraws& draws, std::string& blanksWanted)
{
    // Capped at the grid: the count box stays editable while a generation
    // lets events run, and a count no grid can reach would never end.
    const int t = 2 * (heldLeadingNumber(blanksWanted, 0, 81) / 2);
    blanksWanted = std::to_string(t);
    // A pair that would give a second solution is never drawn again; the
    // draws end when every pair is blank or refused.
    std::array<bool, 82> refused{};
    auto pairsLeft = [&] {
        for (int cell = 1; cell <= 41; ++cell) {
            if (!refused[cell] && (grid.hasValue(cell) || grid.hasValue(82 - cell))) return true;
        }
        return false;
    };
    while (blankCount(grid) < t && pairsLeft()) {
        const int a = draws.digit();
        const int b = draws.digit();
        const int one = kIndex.cellAtKey[10 * b + a];
        const int other = kIndex.cellAtKey[10 * (10 - b) + (10 - a)];
        if (refused[one] || (!grid.hasValue(one) && !grid.hasValue(other))) continue;
        // The centre is its own mirror.
        const bool kept = one == other ? blankKeepingOneSolution(grid, {one}) : blankKeepingOneSolution(grid, {one, other});
        if (!kept) refused[one] = refused[other] = true;
    }
    return t;
}

// Blanks the same number of cells in every box, as far as each box allows.
int blankEvenlyByBox(SudokuGrid& grid, SudokuDraws& draws, std::string& blanksWanted)
{
    const int count = heldLeadingNumber(blanksWanted, 9, 72);
    const int m = count / 9;
    blanksWanted = std::to_string(9 * m);
    // One blank per box per round, each box walking its own shuffled
    // positions, so a box that cannot take more leaves the others even.
    std::array<std::array<int, 10>, 10> order{};
    for (int box = 1; box <= 9; ++box) {
        draws.shufflePositions();
        order[static_cast<std::size_t>(box)] = draws.positionOrder();
    }
    std::array<int, 10> next{}, made{};
    next.fill(1);
    for (int round = 1; round <= m; ++round) {
        for (int box = 1; box <= 9; ++box) {
            while (made[box] < round && next[box] <= 9) {
                const int position = order[static_cast<std::size_t>(box)][static_cast<std::size_t>(next[box]++)];
                if (blankKeepingOneSolution(grid, {kIndex.boxCell[box][static_cast<std::size_t>(position - 1)]})) ++made[box];
            }
        }
    }
    return 9 * m;
}

// Blanks cells in a shuffled order until the count is reached or the cells run out.
int blankAtRandom(SudokuGrid& grid, SudokuDraws& draws, const std::string& blanksWanted)
{
    draws.shuffleCells();
    const int count = heldLeadingNumber(blanksWanted, 0, 81);
    int made = 0;
    for (int k = 1; k <= 81 && made < count; ++k) made += blankKeepingOneSolution(grid, {draws.cellOrder()[static_cast<std::size_t>(k)]}) ? 1 : 0;
    return count;
}
} // namespace

bool SudokuEngine::blankSolvedGrid()
{
    Command cmd(*this);
    if (!cmd) return false;
    generator_.placeBlanks();
    return true;
}

void SudokuGenerator::placeBlanks()
{
    e_.controls_.createNote.clear();
    for (int cell = 1; cell <= 81; ++cell) e_.grid_.setGiven(cell, true);
    int asked = 0;
    if (e_.controls_.blankSpread == BlankSpread::Manual) asked = blankByPattern();
    if (e_.controls_.blankSpread == BlankSpread::Mirror) asked = blankMirrorPairs(e_.grid_, e_.draws_, e_.controls_.blanksWanted);
    else if (e_.controls_.blankSpread == BlankSpread::ByBox) asked = blankEvenlyByBox(e_.grid_, e_.draws_, e_.controls_.blanksWanted);
    else if (e_.controls_.blankSpread == BlankSpread::Random) asked = blankAtRandom(e_.grid_, e_.draws_, e_.controls_.blanksWanted);

    const int placed = blankCount(e_.grid_);
    if (placed < asked) {
        e_.controls_.createNote = std::to_string(placed) + " blanks, not " + std::to_string(asked) +
                               ": any more would give the puzzle a second solution";
    }
    e_.colourGivenCells();
    e_.controls_.nextStepEnabled = false;
    e_.controls_.startEnabled = true;
    e_.controls_.editEnabled = true;
    e_.clearLogAndHints();
}

int SudokuGenerator::blankByPattern()
{
    std::string initial;
    for (int r = 0; r < 9; ++r) initial += "XXXXXXXXX\r\n";
    e_.view_->setBusy(false);
    std::optional<std::string> pattern;
    if (!e_.stopped_) {
        InView in(e_.inView_);
        pattern = e_.view_->askBlankPattern(initial);
    }
    int asked = 0;
    if (!pattern) {
        e_.message("Random placement will be used");
        e_.controls_.blankSpread = BlankSpread::Random;
    } else {
        const std::string p = pattern->substr(0, 81);
        if (p.find('X') == std::string::npos) {
            e_.message("Grid is all blanks, random placement will be used");
            e_.controls_.blankSpread = BlankSpread::Random;
        } else if (p.find('.') != std::string::npos) {
            // A position past the end of a short pattern keeps its digit.
            for (int cell = 1; cell <= static_cast<int>(p.size()); ++cell) {
                if (p[static_cast<std::size_t>(cell - 1)] == 'X') continue;
                ++asked;
                blankKeepingOneSolution(e_.grid_, {cell});
            }
        } else {
            e_.message("There are no blanks in this grid, random placement will be used");
            e_.controls_.blankSpread = BlankSpread::Random;
        }
    }
    if (e_.controls_.blankSpread == BlankSpread::Random) e_.view_->setBusy(true);
    return asked;
}

bool SudokuEngine::placeSeedDigits()
{
    Command cmd(*this);
    if (!cmd) return false;
    generator_.placeBaseDigits();
    return true;
}

void SudokuGenerator::placeBaseDigits()
{
    for (int d = 1; d <= 9; ++d) {
        const int k = std::min(9, static_cast<int>(9 * e_.draws_.draw()) + 1);
        const int cell = kIndex.boxCell[d][k - 1];
        e_.grid_.setValue(cell, d);
        e_.grid_.setGiven(cell, true);
    }
}

bool SudokuEngine::createPuzzle()
{
    Command cmd(*this);
    if (!cmd) return false;
    generator_.generate();
    return true;
}

bool SudokuGenerator::generate()
{
    const double requested = platform::leadingNumber(e_.controls_.blanksWanted);
    if (requested > 72) {
        e_.message("Cannot have more than 72 blanks");
        return false;
    }
    if (requested < 9) {
        e_.message("Must have at least 9 blanks");
        return false;
    }
    e_.view_->setBusy(true);
    e_.controls_.createNote.clear();
    e_.grid_.clear();
    for (int cell = 1; cell <= 81; ++cell) e_.looks_.showPlain(cell);
    e_.setProgress(-1);
    e_.search_.guesses().forgetSaved();
    e_.counts_.placements = 0;
    e_.counts_.guesses = 0;
    e_.clearLogAndHints();
    if (!e_.stopped_) e_.view_->hideLogFrames();
    e_.createdPuzzle_ = true;
    e_.stepMode_ = StepLogOff;
    e_.letEventsRun();
    e_.view_->freezeGrid(true);
    auto finish = [this] {
        e_.view_->freezeGrid(false);
        e_.view_->setBusy(false);
    };
    placeBaseDigits();
    e_.solveWithGuessing();
    if (e_.stopped_ || e_.counts_.placements > e_.settings_.retryLimit) {
        finish();
        return false;
    }
    placeBlanks();
    if (e_.stopped_) {
        finish();
        return false;
    }
    std::vector<std::string> lines{"#001"};
    int blanks = 0;
    for (int r = 1; r <= 9; ++r) {
        std::string row;
        for (int cell : kIndex.rowCell[r]) {
            const int v = e_.grid_.value(cell);
            row += v ? static_cast<char>('0' + v) : '.';
            blanks += v ? 0 : 1;
        }
        lines.push_back(row);
    }
    // The scratch list of made puzzles; a file or folder that cannot take it is told of once.
    if (const platform::WriteResult added = platform::appendLines(platform::findFile(programFolder_ ? *programFolder_ : platform::programFolder(), "PuzTemp.sud"), lines);
        !added && !scratchNotWrittenTold_) {
        scratchNotWrittenTold_ = true;
        e_.message("The new puzzle could not be added to PuzTemp.sud: " + added.reason());
    }
    e_.view_->freezeGrid(false);
    e_.controls_.puzzleNumberText = "NEW";
    e_.place_.isNew = true;
    e_.controls_.puzzleNumberCaption = "New Puzzle (" + std::to_string(blanks) + " blanks)";
    e_.setProgress(81);
    e_.view_->setBusy(false);
    return true;
}

bool SudokuEngine::createAndSavePuzzles()
{
    Command cmd(*this);
    if (!cmd) return false;
    const std::string kept = controls_.createCount;
    const double n = platform::leadingNumber(kept);
    int added = 0;
    for (int i = 1; i <= n && !stopped_; ++i) {
        if (!generator_.generate()) {
            // A refused blank count would refuse every try alike: stop here
            // rather than save the grid that happens to be showing.
            const double blanks = platform::leadingNumber(controls_.blanksWanted);
            if (blanks > 72 || blanks < 9) break;
            continue;
        }
        if (!savePuzzleToFile(controls_.puzzleFilePath)) break;
        ++added;
        controls_.createCount = platform::plainNumberText(n - i);
        letEventsRun();
    }
    controls_.createCount = kept;
    // One solution may have allowed fewer blanks than asked for.
    int blanksOnGrid = 0;
    for (int cell = 1; cell <= 81; ++cell) blanksOnGrid += grid_.hasValue(cell) ? 0 : 1;
    // Only a puzzle that went into the file gets its number in the caption.
    if (added > 0) {
        controls_.puzzleNumberText = std::to_string(place_.count);
        controls_.puzzleNumberCaption =
            "Puzzle" + numberText(place_.count) + " of" + numberText(place_.count) + " (" + std::to_string(blanksOnGrid) + " blanks)";
    }
    message(numberText(added) + " puzzles added to file: " + controls_.puzzleFilePath);
    return true;
}

} // namespace sudoku
