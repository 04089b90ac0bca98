// The engine's solving rules: rule 1 (singles, with their peers' digits
// swept away) and rules 2 to 6, run one by one or in the settings' order.
// They work on the engine's grid, counters and log; what they keep of their
// own is the report of the singles rule 1 last placed.
#pragma once

#include "games/sudoku/engine/SudokuGrid.h"

#include <optional>
#include <vector>

namespace sudoku {

class SudokuEngine;

// A digit placed in a cell.
struct Placement {
    int cell = 0, digit = 0;
    bool operator==(const Placement&) const = default;
};

// What one application of rule 1 placed: the singles it found, in cell
// order, and whether they filled the grid (the log's "Place additional" line
// and the "Set row" lines after it, as values).
struct SinglesPlaced {
    int count = 0;
    bool solved = false;
    std::vector<Placement> placed;
};

class SudokuRules {
public:
    explicit SudokuRules(SudokuEngine& engine) : e_(engine) {}
    SudokuRules(const SudokuRules&) = delete;
    SudokuRules& operator=(const SudokuRules&) = delete;

    void runRule(int rule); // rules 1 to 6; any other number runs none
    void rule1();
    // Rules 2 to 6 in the settings' order, or a fresh random one.
    void ruleSequence();
    // Takes `digit` from the candidates of the cell's row, column and box.
    // Cells the removals leave with one candidate go to `laterSingles` when
    // they come after `cell`, else to `nextSingles` (both or neither given).
    int removeDuplicates(int cell, int digit, CellSet* laterSingles = nullptr, CellSet* nextSingles = nullptr);

    // The singles the last rule 1 that placed any placed since forgetSingles.
    const std::optional<SinglesPlaced>& lastSingles() const { return lastSingles_; }
    void forgetSingles() { lastSingles_.reset(); }

private:
    void rule2();
    void rule3();
    void rule4();
    void rule5();
    void rule6();

    // The frame and the removal step shared by rules 2, 3 and 4.
    template <class Scan> void ruleFrame(int rule, Scan scan);
    struct Area { int row = -1, col = -1, box = -1; };
    template <class Reason>
    void removalStep(int rule, int target, int digit, Area area, Reason reason);
    // highlightStep, then `change` (its log lines and waits and the change
    // itself), then restoreStep.
    template <class Change> void showStep(int cell, Area area, Change change);

    SudokuEngine& e_;
    std::optional<SinglesPlaced> lastSingles_;
};

} // namespace sudoku
