// The sudoku engine's random draws: the digit draws of the generator and the
// shuffled orders of cells, box positions and rules, all from the program's
// one generator. Each draw first mixes the clock into the generator, so two
// runs differ; tests and the benchmark turn that off to repeat a sequence
// from a seeded state. The orders are 1-based (entry 0 unused) and always
// hold each value once.
#pragma once

#include <array>

namespace sudoku {

class SudokuDraws {
public:
    SudokuDraws();

    void setClockReseeding(bool on) { clockReseeding_ = on; }
    // A number from 0 up to, not including, 1.
    double draw();
    // A digit from 1 to 9.
    int digit();

    // Entries 1 to 81: every cell once.
    const std::array<int, 82>& cellOrder() const { return cellOrder_; }
    void shuffleCells();
    // Entries 1 to 9: every position of a box once.
    const std::array<int, 10>& positionOrder() const { return positionOrder_; }
    void shufflePositions();
    // Entries 1 to 5: the rules 2 to 6 once each.
    const std::array<int, 6>& ruleOrder() const { return ruleOrder_; }
    void shuffleRules();

private:
    std::array<int, 82> cellOrder_{};     // CellOrder
    std::array<int, 10> positionOrder_{}; // PositionOrder
    std::array<int, 6> ruleOrder_{0, 2, 3, 4, 5, 6}; // RandomRuleTable
    bool clockReseeding_ = true;
};

} // namespace sudoku
