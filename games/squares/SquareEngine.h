// The magic square builder's engine: the square and its line totals, the
// weight patterns that change many cells without changing any line total,
// the constructions of 1..n², the solver for any numbers, the flips and
// turns, and the small pure helpers the window needs (check, corrections,
// corner list, colour fill, drawing order, the print text). No widgets here.
//
// Numbers are 64-bit throughout. Rows and columns 1..n hold the square; row 0,
// column 0, row n+1 and column n+1 hold the line totals after lineSums().
// Every random draw goes through the program's generator.
#pragma once

#include "platform/random.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace squares {

using Value = std::int64_t;

// Numbers typed into the size and sum boxes are held to this size: far
// beyond any square a person builds, and small enough that a line of 50 such
// cells still sums within 64 bits.
inline constexpr Value kLargest = 1'000'000'000'000'000;
// The whole part (floor) of a typed or derived number, held to ±kLargest.
Value heldWhole(double v);
// A typed cell, sum or corner value rounded half to even, held to ±kLargest.
Value heldRounded(double v);

constexpr int kMinSize = 3;
constexpr int kMaxSize = 50;
constexpr int kDim = 53; // indexes 0..52: n + 1 reaches 51

// A table of the square's shape, addressed (row, column).
template <typename T>
class Table {
public:
    T& operator()(int r, int c) { return cells_[static_cast<std::size_t>(r * kDim + c)]; }
    const T& operator()(int r, int c) const { return cells_[static_cast<std::size_t>(r * kDim + c)]; }

private:
    std::array<T, kDim * kDim> cells_{};
};
using ValueTable = Table<Value>;

enum class Mode { Variable = 0, Normal = 1 };

// n(n² + 1) / 2, the total of every line of a square of 1..n².
Value normalSum(Value n);

// True when rows and columns 1..n form a magic square: every row, column and
// both diagonals total `total`.
bool linesTotal(const ValueTable& t, int n, Value total);
// True when no cell of 1..n is below 1.
bool noCellBelowOne(const ValueTable& t, int n);

// One try of the solver for any numbers ends as one of these.
enum class TryResult {
    Success,       // a checked square
    Failed,        // the square did not pass the check; another try may do
    GaveUp,        // the base value is smaller than the remainder ("Cell value too small")
    Stopped,       // the host asked to stop
};

struct TryReport {
    TryResult result = TryResult::Success;
    bool cannotCreate = false;    // 3x3: no offsets exist for this base value
    bool tooSmall = false;        // base value below 4: the square may not look good
};

// The values of one variable-mode Auto, derived from the two boxes.
struct VariableSetup {
    int n = 0;
    bool limitNine = false;
    Value baseValue = 0;
    Value targetSum = 0;        // a multiple of n
    Value remainder = 0;        // 0 <= remainder < n
    std::optional<double> newSumBox; // the sum box is rewritten with this
    std::optional<Value> corner;     // the corner value in force (sizes above 4 only)
};
// `sumBox` and `sizeBox` are the two boxes' numbers; `corner` the corner list's
// number (nullopt: "any"); `limitTicked` the "Limit to 9" box. The size must
// already be known to be 3..50.
VariableSetup deriveVariable(double sumBox, double sizeBox, std::optional<Value> corner, bool limitTicked);

class SquareEngine {
public:
    explicit SquareEngine(platform::Random& random = platform::rng());

    // The model: the size, the mode, the values the solver works from, and
    // the square with its line totals.
    int size() const { return n_; }
    Mode mode() const { return mode_; }
    Value baseValue() const { return baseValue_; }
    Value targetSum() const { return targetSum_; }
    Value remainder() const { return remainder_; }
    bool limitNine() const { return limitNine_; }
    std::int64_t iterations() const { return iterationCounter_; } // moves of the last solve
    int lastVariant() const { return lastVariant_; }
    const ValueTable& table() const { return table_; }
    // What the boxes set; the size is taken as typed (the solvers check it).
    void setSize(int n) { n_ = n; }
    void setMode(Mode mode) { mode_ = mode; }
    void setBaseValue(Value base) { baseValue_ = base; }
    void setTargetSum(Value sum) { targetSum_ = sum; }
    void setRemainder(Value remainder) { remainder_ = remainder; }
    // The size, the nine limit and the three values of one variable Auto.
    void useSetup(const VariableSetup& v);
    // A cell as typed or corrected by hand, or a whole square.
    void setCell(int r, int c, Value v) { table_(r, c) = v; }
    void setTable(const ValueTable& table) { table_ = table; }

    // Reseeding from the time of day mixes the clock into the generator where
    // a draw asks for it; tests turn it off to repeat a run from a seed.
    void setReseedFromClock(bool on) { reseedFromClock_ = on; }
    // Called every few hundred moves; returning false stops the running work.
    void setYield(std::function<bool()> yield) { yield_ = std::move(yield); }
    bool stopped() const { return stopped_; }

    // Table operations.
    void lineSums();                       // totals into rows/columns 0 and n+1
    void fillTable(Value value);           // by mode: every cell `value`, or 1..n² row by row
    void rotate();                         // a quarter turn clockwise
    void saveTable();
    void restoreTable();
    void clearWeights();
    void setWeight(int r, int c, int w);
    int weight(int r, int c) const { return weights_(r, c); }
    void applyWeights(Value step);
    // A random step along the current weights that keeps every cell at 1 or
    // more and, with the nine limit, at 9 or less; 0 when no step fits.
    Value drawStep();
    // True when adding the weights once keeps every weighted cell at 1 or more.
    bool weightsFit() const;

    // Flips and turns of rows and columns 1..n.
    void flipHorizontal();   // top to bottom
    void flipVertical();     // left to right
    void flipDiagonal1();    // across the anti-diagonal
    void flipDiagonal2();    // across the main diagonal (transpose)

    // Constructions of 1..n².
    // Sets n, targetSum and the table; false when n is outside 3..50.
    bool buildNormalSquare(int size);
    void siameseFill(int row, int col, int rowStep, int colStep, int blockedRowStep);
    struct Start { int row, col, variant; };
    // Every start of the siamese family whose fill is magic, in trial order.
    std::vector<Start> validStarts();
    void buildOddSquare();
    void buildDoublyEvenSquare(int m);
    void buildSinglyEvenSquare(int m);
    // The LUX step: the square of order 2k from the odd square of order k in
    // `odd` (rows and columns 1..k, k = 2m + 1).
    void luxFromOdd(const ValueTable& odd, int m);

    // The solver for any numbers: one try from a square of base values.
    // `corner` applies only to sizes above 4 (at 4 the corner pattern
    // overlaps itself). The finished square is checked: every line equal to
    // finishedTotal() and no cell below 1, else the try failed.
    TryReport buildAnySquare(int tryNumber, std::optional<Value> corner);
    // The line total the solver reaches: targetSum + remainder, except at size 3,
    // whose construction only takes multiples of 3 and keeps targetSum.
    Value finishedTotal() const { return n_ == 3 ? targetSum_ : targetSum_ + remainder_; }
    // The solver's pieces.
    std::optional<std::array<Value, 3>> randomTriple(Value total);
    bool buildThreeSquare();
    void balanceBorders();
    void balanceBorder(int top, int left, int bottom, int right);
    void shakeOddSquare();
    bool presetCorners(Value base, Value cornerValue);
    bool spreadRemainderEven();
    void spreadRemainderOdd();
    void varyDiagonalPairs();
    void varyEdgeColumns();
    void varyRectangles();

    // The 4x4 square with a given top row: a square for a + b + c + d with
    // that top row. False when the last attempt still holds a cell below 1.
    bool presetTopRow(const std::array<Value, 4>& top, std::optional<Value> corner);

    // Working lists of the rectangle pass: for each row, its first two free
    // columns; and the rectangles those pairs span with each other row.
    struct ColumnPair {
        int row, left, right;
    };
    struct Rectangle {
        int rowA, rowB, left, right;
    };
    const std::vector<ColumnPair>& columnPairs() const { return columnPairs_; }
    const std::vector<Rectangle>& rectangles() const { return rectangles_; }

private:
    void move();
    void tick();
    void forceTopRow(const std::array<Value, 4>& top);
    bool repairTopRow();

    int n_ = 3;
    Mode mode_ = Mode::Normal;
    Value baseValue_ = 0;
    Value targetSum_ = 0;
    Value remainder_ = 0;
    bool limitNine_ = false;
    std::int64_t iterationCounter_ = 0;
    int lastVariant_ = 0;
    ValueTable table_;
    bool reseedFromClock_ = true;
    std::function<bool()> yield_;
    std::vector<ColumnPair> columnPairs_;   // List2
    std::vector<Rectangle> rectangles_;     // List3

    platform::Random& random_;
    Table<int> weights_;
    ValueTable saved_;
    std::vector<std::pair<int, int>> weighted_; // cells with a weight set since the last clear
    bool stopped_ = false;
};

// The check of a hand-made square.
struct CheckResult {
    std::vector<Value> rows, cols; // totals of rows 1..n and columns 1..n
    Value mainDiagonal = 0;        // top left to bottom right
    Value antiDiagonal = 0;        // top right to bottom left
    bool trivial = false;          // every cell holds the base value
    bool allRight = false;         // every total equals the target and not trivial
};
CheckResult checkSquare(const ValueTable& t, int n, double target, Value baseValue);

// The correction commands: the value the current cell needs so that its
// row, column or diagonal totals the target.
enum class LineKind { Row, Column, Diagonal };
enum class CorrectionError { None, Negative, NotOnDiagonal };
struct Correction {
    CorrectionError error = CorrectionError::None;
    Value value = 0;
};
bool isOnDiagonal(int n, int r, int c);
Correction correction(const ValueTable& t, int n, double target, int r, int c, LineKind kind);

// The corner-value list for the two boxes' numbers.
struct CornerList {
    bool changed = false;          // false: the size gives no base value (size below 1)
    Value baseValue = 0;
    Value sumBox = 0;              // rewritten sum: a multiple of the size
    std::vector<Value> corners;    // offered corner values, rising; empty for sizes of 4 or less
};
CornerList cornerList(double sumBox, double sizeBox);

// Random size 3..14 and a matching sum, never both as the boxes hold them.
struct RandomSize { int size; Value sum; };
RandomSize randomSize(platform::Random& random, double sizeBox, double sumBox, Mode mode, bool reseed);

// "Set value to": the largest and the smallest cell (the starting values
// -999 and 9999 stand when no cell passes them), a random value 1..base.
Value largestCell(const ValueTable& t, int n);
Value smallestCell(const ValueTable& t, int n);
Value randomCellValue(platform::Random& random, Value baseValue);

// Colour fill: one 0x00BBGGRR colour per cell, row by row; empty when the
// largest value is not above 0.
std::vector<std::uint32_t> fillColours(const ValueTable& t, int n, int red, int green, int blue);

// Drawing points in the order of their values; equal values in the order of
// their coordinate texts. Positions in twips from the grid's corner.
struct DrawPoint { Value value; int x, y; };
std::vector<DrawPoint> drawingOrder(const ValueTable& t, int n, int left, int top, int cellWidth, int cellHeight);

// The print text. `cells` holds row by row the n × n cell texts as the grid
// shows them. The fields are as wide as the longest text (three at least),
// so no separator is lost. The heading gives the square's own total (all its
// numbers over n), which differs from the sum asked for when no square of
// that sum exists.
enum class PrintKind { Preview, Solution, GridOnly };
std::vector<std::string> printLines(const std::vector<std::string>& cells, int n, PrintKind kind);

// The 4x4 preset's answer: four numbers, each rounded half to even; a, b and
// c at least 1, d at least 0, their sum at most 32767. nullopt: incorrect entry.
std::optional<std::array<Value, 4>> parseTopRow(const std::string& answer);

} // namespace squares
