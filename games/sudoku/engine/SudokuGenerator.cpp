// Blank distributions and the puzzle generator: nine random base digits,
// completed by the solver, then blanked by the chosen distribution.
#include "games/sudoku/engine/SudokuEngine.h"
#include "games/sudoku/engine/SudokuCommand.h"

#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>

namespace sudoku {

namespace {

// The whole part of the number a text box holds.
int wholeNumber(const std::string& text)
{
    const double v = std::floor(platform::leadingNumber(text));
    return static_cast<int>(std::clamp(v, -1.0e9, 1.0e9));
}
} // namespace

int SudokuEngine::RandomDigit()
{
    return std::min(GridSize, static_cast<int>(GridSize * draw()) + 1);
}

void SudokuEngine::ShuffleCellOrder()
{
    for (int i = 81; i >= 1; --i) {
        const int j = std::min(i, static_cast<int>(i * draw()) + 1);
        std::swap(CellOrder[i], CellOrder[j]);
    }
}

void SudokuEngine::ShufflePositionOrder()
{
    for (int i = 9; i >= 1; --i) {
        const int j = std::min(i, static_cast<int>(i * draw()) + 1);
        std::swap(PositionOrder[i], PositionOrder[j]);
    }
}

bool SudokuEngine::PlaceBlanks()
{
    Command cmd(*this);
    if (!cmd) return false;
    placeBlanks();
    return true;
}

void SudokuEngine::placeBlanks()
{
    auto blank = [this](int cell) {
        grid_.setValue(cell, 0);
        grid_.setGiven(cell, false);
    };
    for (int cell = 1; cell <= 81; ++cell) grid_.setGiven(cell, true);

    if (controls_.Option1 == 3) {
        std::string initial;
        for (int r = 0; r < 9; ++r) initial += "XXXXXXXXX\r\n";
        view_->setBusy(false);
        std::optional<std::string> pattern;
        if (!stopped_) {
            InView in(inView_);
            pattern = view_->askBlankPattern(initial);
        }
        if (!pattern) {
            message("Random placement will be used");
            controls_.Option1 = 2;
        } else {
            const std::string p = pattern->substr(0, 81);
            if (p.find('X') == std::string::npos) {
                message("Grid is all blanks, random placement will be used");
                controls_.Option1 = 2;
            } else if (p.find('.') != std::string::npos) {
                // A position past the end of a short pattern keeps its digit.
                for (int cell = 1; cell <= static_cast<int>(p.size()); ++cell) {
                    if (p[static_cast<std::size_t>(cell - 1)] != 'X') blank(cell);
                }
            } else {
                message("There are no blanks in this grid, random placement will be used");
                controls_.Option1 = 2;
            }
        }
        if (controls_.Option1 == 2) view_->setBusy(true);
    }

    if (controls_.Option1 == 0) {
        // Capped at the grid: the count box stays editable while a generation
        // lets events run, and a count no grid can reach would never end.
        const int t = 2 * (std::clamp(wholeNumber(controls_.TotBlanks), 0, 81) / 2);
        controls_.TotBlanks = std::to_string(t);
        int empty = 0;
        do {
            const int a = RandomDigit();
            const int b = RandomDigit();
            blank(Index.CellAtKey[10 * b + a]);
            blank(Index.CellAtKey[10 * (10 - b) + (10 - a)]);
            empty = 0;
            for (int cell = 1; cell <= 81; ++cell) empty += grid_.hasValue(cell) ? 0 : 1;
        } while (empty < t);
    } else if (controls_.Option1 == 1) {
        const int count = std::clamp(wholeNumber(controls_.TotBlanks), 9, 72);
        const int m = count / 9;
        controls_.TotBlanks = std::to_string(9 * m);
        for (int box = 1; box <= 9; ++box) {
            ShufflePositionOrder();
            for (int k = 1; k <= m; ++k) blank(Index.boxCell[box][PositionOrder[k] - 1]);
        }
    } else if (controls_.Option1 == 2) {
        ShuffleCellOrder();
        const int count = std::clamp(wholeNumber(controls_.TotBlanks), 0, 81);
        for (int k = 1; k <= count; ++k) blank(CellOrder[k]);
    }

    colourGivenCells();
    controls_.NextStepCommand = false;
    controls_.StartCommand = true;
    controls_.EditCommand = true;
    clearLogAndHints();
}

bool SudokuEngine::PlaceBaseDigits()
{
    Command cmd(*this);
    if (!cmd) return false;
    placeBaseDigits();
    return true;
}

void SudokuEngine::placeBaseDigits()
{
    for (int d = 1; d <= 9; ++d) {
        const int k = std::min(9, static_cast<int>(9 * draw()) + 1);
        const int cell = Index.boxCell[d][k - 1];
        grid_.setValue(cell, d);
        grid_.setGiven(cell, true);
    }
}

bool SudokuEngine::CreateClicked()
{
    Command cmd(*this);
    if (!cmd) return false;
    createPuzzle();
    return true;
}

bool SudokuEngine::createPuzzle()
{
    const double requested = platform::leadingNumber(controls_.TotBlanks);
    if (requested > 72) {
        message("Cannot have more than 72 blanks");
        return false;
    }
    if (requested < 9) {
        message("Must have at least 9 blanks");
        return false;
    }
    view_->setBusy(true);
    grid_.clear();
    for (int cell = 1; cell <= 81; ++cell) {
        looks_[cell] = {colours_.CandidateBackColour, colours_.CandidateForeColour, colours_.CandidateBackColour,
                        colours_.CandidateForeColour};
    }
    setProgress(-1);
    guessStack_.clear();
    PlacementCount = 0;
    GuessCount = 0;
    clearLogAndHints();
    if (!stopped_) view_->hideLogFrames();
    CreateUsed = true;
    StepState = StepLogOff;
    letEventsRun();
    view_->freezeGrid(true);
    auto finish = [this] {
        view_->freezeGrid(false);
        view_->setBusy(false);
    };
    placeBaseDigits();
    solveWithGuessing();
    if (stopped_ || PlacementCount > RetryLimit) {
        finish();
        return false;
    }
    placeBlanks();
    if (stopped_) {
        finish();
        return false;
    }
    std::vector<std::string> lines{"#001"};
    int blanks = 0;
    for (int r = 1; r <= 9; ++r) {
        std::string row;
        for (int cell : Index.rowCell[r]) {
            const int v = grid_.value(cell);
            row += v ? static_cast<char>('0' + v) : '.';
            blanks += v ? 0 : 1;
        }
        lines.push_back(row);
    }
    platform::appendLines(platform::findFile(programFolder_, "PuzTemp.sud"), lines);
    view_->freezeGrid(false);
    controls_.PuzNumNow = "NEW";
    NewPuzzle = true;
    controls_.PuzNumber = "New Puzzle (" + std::to_string(blanks) + " blanks)";
    setProgress(81);
    view_->setBusy(false);
    return true;
}

bool SudokuEngine::AutoSaveClicked()
{
    Command cmd(*this);
    if (!cmd) return false;
    const std::string kept = controls_.NumCreate;
    const double n = platform::leadingNumber(kept);
    int added = 0;
    for (int i = 1; i <= n && !stopped_; ++i) {
        if (!createPuzzle()) {
            // A refused blank count would refuse every try alike: stop here
            // rather than save the grid that happens to be showing.
            const double blanks = platform::leadingNumber(controls_.TotBlanks);
            if (blanks > 72 || blanks < 9) break;
            continue;
        }
        if (!savePuzzleToFile(controls_.FileNow)) break;
        ++added;
        controls_.NumCreate = platform::plainNumberText(n - i);
        letEventsRun();
    }
    controls_.NumCreate = kept;
    // Only a puzzle that went into the file gets its number in the caption.
    if (added > 0) {
        controls_.PuzNumNow = std::to_string(PuzzleCount);
        controls_.PuzNumber =
            "Puzzle" + num(PuzzleCount) + " of" + num(PuzzleCount) + " (" + controls_.TotBlanks + " blanks)";
    }
    message(num(added) + " puzzles added to file: " + controls_.FileNow);
    return true;
}

} // namespace sudoku
