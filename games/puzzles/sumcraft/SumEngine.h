// Sumcraft's rules: a target 0..500 and six numbers, one from each band
// 1-5, 7-11, ..., 31-35; up to five rows, each combining two available
// numbers with + - * /, every result a new number. Using the target itself as
// an operand works backwards: the row's result becomes the new target, and
// the row is recorded in its forward form so a win can be rearranged into
// one forward solution. Std-only; the window paints the boxes.
//
// Boxes by index: 0 target, 1..6 the numbers, 7..11 the results of rows
// 1..5, 12..21 the operand boxes (first and second of each row). A value of
// -1 means not available.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace sumcraft {

struct StepRecord {
    int first = -1000, second = -1000, result = -1000; // negative: a given number or the target
    std::string op = " ";
    int mark = 0; // +r forward row r, -r a row that used the target
};

enum class RowStatus { NotThisRow, Refused, Ignored, Accepted, Won, Lost };

struct RowOutcome {
    RowStatus status = RowStatus::NotThisRow;
    std::string error;    // for Refused
    int result = 0;
    int first = -1, second = -1; // the boxes used
    bool usedTarget = false;
    bool firstUseOfTarget = false;
};

// One display row of a rearranged solution; blank when `played` is false.
struct DisplayRow {
    bool played = false;
    int first = 0, second = 0;          // magnitudes
    bool firstGiven = false, secondGiven = false;
    std::string resultText;             // number text with its leading blank
    std::string op;
};

class SumGame {
public:
    // `stir` runs before each draw of the deal except the shuffle's (the
    // window mixes the clock in); tests leave it empty.
    void DealPuzzle(const std::function<void()>& stir = {});
    void ClearRows();
    void restore(); // the dealt target and numbers back

    // Pick box i: false when nothing happens; `won` when it equals the target.
    bool pick(int box, bool& won);
    void chooseOperator(char op);
    RowOutcome evaluate(int row);
    // The rows as one forward solution ending in the dealt target; empty
    // unless the target was used.
    std::vector<DisplayRow> RearrangeSteps() const;

    int value(int box) const { return values_.at(static_cast<std::size_t>(box)); }
    int target() const { return target_; }
    int startTarget() const { return startTarget_; }
    int startValue(int i) const { return startValues_.at(static_cast<std::size_t>(i)); }
    int row() const { return row_; }
    int slot() const { return slot_; }
    int picked(int slot) const { return picks_.at(static_cast<std::size_t>(slot)); }
    char rowOp(int row) const { return rowOps_.at(static_cast<std::size_t>(row)); }
    bool targetUsed() const { return targetUsed_; }
    bool gameOver() const { return gameOver_; }
    const StepRecord& record(int row) const { return records_.at(static_cast<std::size_t>(row)); }

    // For tests: a chosen deal.
    void setDeal(int target, const std::array<int, 6>& numbers);

private:
    void writeRecord(int k, int a, int b, int r);

    std::array<int, 22> values_{};
    std::array<int, 7> startValues_{};
    int target_ = 0, startTarget_ = 0;
    int row_ = 1, slot_ = 1;
    std::array<int, 11> picks_{};
    std::array<char, 6> rowOps_{};
    std::array<StepRecord, 6> records_{};
    bool targetUsed_ = false;
    bool gameOver_ = false;
};

} // namespace sumcraft
