/*
 * Builds, varies and checks magic squares in a table whose cells run from 1 to n_ in both
 * directions. buildNormalSquare picks a construction for 1..n² by the order's remainder. For free
 * totals, deriveVariable turns the input into a setup, useSetup must load it, and buildAnySquare
 * then starts from equal cells and shifts values with weight patterns. Those patterns add up to
 * zero along every row, column and diagonal, so totals survive any step size. Long runs pass
 * through tick, which can raise stopped_, a flag the solver's loops test. The free functions at
 * the end work on their arguments alone and serve checking, hints, colours and printing.
 */
#include "games/squares/SquareEngine.h"

#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace squares {

namespace {

// Number of ticks between two calls of the yield callback. A larger value makes the callback rarer
// and a stop request slower to take effect.
constexpr int kYieldEvery = 512;

// Keeps fractions, unlike heldWhole, so deriveVariable can still compare and divide the sum as
// entered; only a value out of range is replaced by the bound on its side.
double heldNumber(double v)
{
    if (platform::numberInRange<Value>(v, -kLargest, kLargest))
        return v;
    return v < 0 ? static_cast<double>(-kLargest) : static_cast<double>(kLargest);
}

// Rounds towards minus infinity, where integer division would cut towards zero: -7 by 2 gives -4.
// The divisor must not be zero.
Value floorDiv(double a, double b) { return heldWhole(a / b); }

} // namespace

// Floors first and checks the range afterwards, so the conversion to Value cannot overflow. A
// value that does not fit becomes the bound with its own sign.
Value heldWhole(double v)
{
    const platform::CheckedNumber<Value> n = platform::numberInRange<Value>(std::floor(v), -kLargest, kLargest);
    return n ? *n : v < 0 ? -kLargest : kLargest;
}

Value heldRounded(double v)
{
    const platform::CheckedNumber<Value> n =
        platform::numberInRange<Value>(v, -kLargest, kLargest, platform::Rounding::HalfEven);
    return n ? *n : v < 0 ? -kLargest : kLargest;
}

// Line total of a square holding 1..n²: all cells add up to n²(n²+1)/2, shared by n rows. For n =
// 3 that is 3 * 10 / 2 = 15. The division is exact, because either n or n²+1 is even.
Value normalSum(Value n) { return n * (n * n + 1) / 2; }

// Tests sums only. Repeated or negative cells pass, so the solver pairs this with noCellBelowOne.
// Rows and columns are summed in one sweep, and the first wrong one ends it; the diagonals can be
// judged only after the last row.
bool linesTotal(const ValueTable& t, int n, Value total)
{
    Value d1 = 0, d2 = 0;
    for (int i = 1; i <= n; ++i) {
        Value row = 0, col = 0;
        for (int j = 1; j <= n; ++j) {
            row += t(i, j);
            col += t(j, i);
        }
        if (row != total || col != total)
            return false;
        d1 += t(i, i);
        d2 += t(i, n + 1 - i);
    }
    return d1 == total && d2 == total;
}

bool noCellBelowOne(const ValueTable& t, int n)
{
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (t(i, j) < 1)
                return false;
    return true;
}

// Turns the two input numbers into a consistent setup. With size 4 and sum 35 the base value is 8,
// the target 32 and the remainder 3, so the remainder lies between 0 and n-1. newSumBox is set
// only when the sum had to be changed, which tells the caller to correct the field.
VariableSetup deriveVariable(double sumBox, double sizeBox, std::optional<Value> corner, bool limitTicked)
{
    VariableSetup s;
    s.n = platform::numberInRange<int>(sizeBox, kMinSize, kMaxSize, platform::Rounding::HalfEven)
              .value.value_or(sizeBox < kMinSize ? kMinSize : kMaxSize);
    // The size is whole from here on, so every total is a whole number.
    const double m = s.n;
    // A corner value needs an order above 4 and takes precedence over the limit of nine, so the
    // two are never active together.
    if (corner && s.n > 4)
        s.corner = corner;
    s.limitNine = !s.corner && limitTicked;
    double sum = heldNumber(sumBox);
    // Under the limit the base value may be 5 at most: size 4 with sum 30 is cut to 20.
    if (s.limitNine && sum > 5 * m) {
        sum = 5 * m;
        s.newSumBox = sum;
    }
    // A base value below 2 is lifted to 2. This comes after the cap of 5 * m and cannot exceed it.
    if (floorDiv(sum, m) < 2) {
        sum = 2 * m;
        s.newSumBox = sum;
    }
    s.targetSum = static_cast<Value>(m) * floorDiv(sum, m);
    s.remainder = heldWhole(sum) - s.targetSum;
    // Neither a corner nor the limit is combined with a remainder, so in these cases the total
    // falls to the multiple of n below the sum: 35 at size 4 becomes 32.
    if (s.corner || s.limitNine)
        s.remainder = 0;
    s.baseValue = s.targetSum / s.n;
    return s;
}

SquareEngine::SquareEngine(platform::Random& random) : random_(random) {}

// Loads everything except the corner, which the caller hands to buildAnySquare itself. The table
// is left as it was until a build fills it.
void SquareEngine::useSetup(const VariableSetup& v)
{
    n_ = v.n;
    limitNine_ = v.limitNine;
    baseValue_ = v.baseValue;
    targetSum_ = v.targetSum;
    remainder_ = v.remainder;
}

// Counts a unit of work and, at each multiple of kYieldEvery, gives the callback a chance to run.
// A false answer only raises stopped_; nothing is unwound, so a loop that should end early has to
// test the flag. buildAnySquare lowers it again at its start.
void SquareEngine::tick()
{
    ++iterationCounter_;
    if (yield_ && iterationCounter_ % kYieldEvery == 0 && !yield_())
        stopped_ = true;
}

// Stores the sums around the cells: row sums in column 0, column sums in row 0, the main diagonal
// at (0, 0) and the other diagonal at both (0, n+1) and (n+1, 0). They do not follow later
// changes, so this has to run after the last edit of the cells.
void SquareEngine::lineSums()
{
    Value d1 = 0, d2 = 0;
    for (int i = 1; i <= n_; ++i) {
        Value row = 0, col = 0;
        for (int j = 1; j <= n_; ++j) {
            row += table_(i, j);
            col += table_(j, i);
        }
        table_(i, 0) = row;
        table_(0, i) = col;
        d1 += table_(i, i);
        d2 += table_(i, n_ + 1 - i);
    }
    table_(0, n_ + 1) = d2;
    table_(n_ + 1, 0) = d2;
    table_(0, 0) = d1;
}

// In Variable mode all cells get the same value, so each line starts at n times that value;
// otherwise the cells count 1..n² row by row. Weights are dropped too, since they belonged to the
// previous contents.
void SquareEngine::fillTable(Value value)
{
    for (int i = 1; i <= n_; ++i)
        for (int j = 1; j <= n_; ++j)
            table_(i, j) = mode_ == Mode::Variable ? value : static_cast<Value>((i - 1) * n_ + j);
    clearWeights();
}

// Quarter turn clockwise: cell (i, j) goes to (j, n+1-i), so the top row becomes the right column.
// Only cells 1..n are copied back, which leaves the sums around them unturned. The solver turns
// the square between patterns so that one set of coordinates reaches all four sides.
void SquareEngine::rotate()
{
    ValueTable scratch = table_;
    for (int i = 1; i <= n_; ++i)
        for (int j = 1; j <= n_; ++j)
            scratch(j, n_ - i + 1) = table_(i, j);
    for (int i = 1; i <= n_; ++i)
        for (int j = 1; j <= n_; ++j)
            table_(i, j) = scratch(i, j);
}

void SquareEngine::saveTable()
{
    for (int i = 1; i <= n_; ++i)
        for (int j = 1; j <= n_; ++j)
            saved_(i, j) = table_(i, j);
}

void SquareEngine::restoreTable()
{
    for (int i = 1; i <= n_; ++i)
        for (int j = 1; j <= n_; ++j)
            table_(i, j) = saved_(i, j);
}

void SquareEngine::clearWeights()
{
    // Only the cells written since the last clear can hold a weight, so a
    // clear costs what the pattern cost, not n².
    for (auto [r, c] : weighted_)
        weights_(r, c) = 0;
    weighted_.clear();
}

// Coordinates outside the square are ignored. Setting a cell that already has a weight replaces
// the weight and does not list the cell twice, which lets a pattern be rewritten with the opposite
// sign without clearing first.
void SquareEngine::setWeight(int r, int c, int w)
{
    if (r < 1 || r > n_ || c < 1 || c > n_)
        return;
    if (weights_(r, c) == 0 && w != 0)
        weighted_.emplace_back(r, c);
    weights_(r, c) = w;
}

// Adds step times its weight to each listed cell. The weights stay in place afterwards, and a step
// of 0 changes nothing but still counts as a tick.
void SquareEngine::applyWeights(Value step)
{
    for (auto [r, c] : weighted_)
        table_(r, c) += step * weights_(r, c);
    tick();
}

// Draws a random step for the current pattern, or 0 when there is no room. The cell with a
// negative weight and the smallest value sets the limit: at 10, room is 4 and the step is 1 to 4;
// at 3 or less, the step comes out as 0.
Value SquareEngine::drawStep()
{
    Value smallest = 9999;
    for (auto [r, c] : weighted_)
        if (weights_(r, c) < 0 && table_(r, c) < smallest)
            smallest = table_(r, c);
    if (smallest <= 1)
        return 0;
    const double room = static_cast<double>(smallest) / 2 - 1;
    double x = 1 + random_.next() * room;
    if (x > room)
        x = room;
    Value step = platform::roundHalfEven(x);
    // With the limit of nine on, a step that would lift a cell above 9 is given up entirely
    // instead of being shortened.
    if (limitNine_) {
        for (int i = 1; i <= n_; ++i)
            for (int j = 1; j <= n_; ++j)
                if (static_cast<double>(table_(i, j)) + x * weights_(i, j) > 9)
                    return 0;
    }
    // No cell under a weight may fall below 1, however large its weight.
    for (auto [r, c] : weighted_) {
        const int w = weights_(r, c);
        // Integer division gives the largest step that leaves at least 1: a cell of 10 with weight
        // -3 allows (10 - 1) / 3 = 3, ending at 1.
        if (w < 0)
            step = std::min(step, (table_(r, c) - 1) / -w);
    }
    return std::max<Value>(0, step);
}

// Asks whether a step of exactly 1 keeps the weighted cells at 1 or more. Callers that apply a
// fixed step of 1 use it, as they bypass the limits in drawStep.
bool SquareEngine::weightsFit() const
{
    for (auto [r, c] : weighted_)
        if (weights_(r, c) != 0 && table_(r, c) + weights_(r, c) < 1)
            return false;
    return true;
}

void SquareEngine::move() { applyWeights(drawStep()); }

// Turns the square upside down by swapping row i with row n+1-i. The loop ends before the middle;
// going further would swap the rows back.
void SquareEngine::flipHorizontal()
{
    for (int i = 1; i < n_ + 1 - i; ++i)
        for (int j = 1; j <= n_; ++j)
            std::swap(table_(i, j), table_(n_ + 1 - i, j));
}

void SquareEngine::flipVertical()
{
    for (int i = 1; i < n_ + 1 - i; ++i)
        for (int j = 1; j <= n_; ++j)
            std::swap(table_(j, i), table_(j, n_ + 1 - i));
}

// Mirrors across the diagonal from top right to bottom left. Only cells strictly above that
// diagonal are visited, so each pair is swapped once.
void SquareEngine::flipDiagonal1()
{
    for (int i = 1; i <= n_; ++i)
        for (int j = 1; j <= n_ - i; ++j)
            std::swap(table_(i, j), table_(n_ + 1 - j, n_ + 1 - i));
}

// Transposes the square, visiting only the cells right of the main diagonal so that no pair is
// swapped back.
void SquareEngine::flipDiagonal2()
{
    for (int i = 1; i <= n_; ++i)
        for (int j = i + 1; j <= n_; ++j)
            std::swap(table_(i, j), table_(j, i));
}

// ---- constructions of 1..n² ----

bool SquareEngine::buildNormalSquare(int size)
{
    // A size out of range is refused before any state changes, so the previous square survives.
    if (size < kMinSize || size > kMaxSize)
        return false;
    n_ = size;
    iterationCounter_ = 0;
    if (n_ % 2 == 1) {
        targetSum_ = normalSum(n_);
        buildOddSquare();
    } else if (n_ % 4 == 2) {
        // Orders such as 6 and 10 are written as 4m+2; 10 gives m = 2 and is built from an odd
        // square of order 5.
        buildSinglyEvenSquare((n_ - 2) / 4);
    } else {
        buildDoublyEvenSquare(n_ / 4);
    }
    // Set again after the build because the singly even construction leaves the total of its
    // smaller odd square here.
    targetSum_ = normalSum(n_);
    lineSums();
    return true;
}

// Places 1..n² by walking diagonally from the start cell with wrap-around. If the next cell is
// taken, the walk stays in its column and moves by blockedRowStep instead. Steps are one cell
// long, so wrap needs to handle only one position past an edge. Zero marks a free cell, hence the
// clearing first.
void SquareEngine::siameseFill(int row, int col, int rowStep, int colStep, int blockedRowStep)
{
    auto wrap = [this](int x) { return x < 1 ? n_ : (x > n_ ? 1 : x); };
    for (int i = 1; i <= n_; ++i)
        for (int j = 1; j <= n_; ++j)
            table_(i, j) = 0;
    table_(row, col) = 1;
    for (int k = 2; k <= n_ * n_; ++k) {
        int r = wrap(row + rowStep);
        int c = wrap(col + colStep);
        if (table_(r, c) != 0) {
            r = wrap(row + blockedRowStep);
            c = col;
        }
        table_(r, c) = k;
        row = r;
        col = c;
    }
}

namespace {
struct Direction { int rowStep, colStep, blockedRowStep; };
// Start::variant is an index into this table. The second entry is the first with all signs turned:
// down and left, and up when blocked.
constexpr Direction kDirections[2] = {{-1, +1, +1}, {+1, -1, -1}};
} // namespace

// Finds the starts by trial: each cell is tried in both directions, 2n² complete fills (50 for
// order 5), and those with all lines right are kept. table_ is overwritten and ends up holding the
// last trial. The list order is fixed for a given size, so a position in it can be remembered in
// lastVariant_.
std::vector<SquareEngine::Start> SquareEngine::validStarts()
{
    std::vector<Start> starts;
    const Value total = normalSum(n_);
    for (int variant = 0; variant < 2; ++variant) {
        const Direction& d = kDirections[variant];
        for (int r = 1; r <= n_; ++r)
            for (int c = 1; c <= n_; ++c) {
                tick();
                siameseFill(r, c, d.rowStep, d.colStep, d.blockedRowStep);
                if (linesTotal(table_, n_, total))
                    starts.push_back({r, c, variant});
            }
    }
    return starts;
}

void SquareEngine::buildOddSquare()
{
    iterationCounter_ = 0;
    const std::vector<Start> starts = validStarts();
    const int count = static_cast<int>(starts.size());
    int k = 1;
    // Every odd order has at least two magic starts, so a different one than
    // last time always exists.
    do {
        if (reseedFromClock_)
            random_.seedFromClock();
        // Rounds to 0..count and folds 0 into 1, giving a 1-based choice. With two starts, draws
        // below 0.75 give the first and the rest the second.
        k = static_cast<int>(std::floor(random_.next() * count + 0.5));
        if (k < 1)
            k = 1;
    } while (k == lastVariant_ && count > 1);
    lastVariant_ = k;
    const Start& s = starts[static_cast<std::size_t>(k - 1)];
    const Direction& d = kDirections[s.variant];
    // The trials left another square in the table, so the chosen one has to be filled again.
    siameseFill(s.row, s.col, d.rowStep, d.colStep, d.blockedRowStep);
}

// Starts from 1..n² in reading order and replaces v by n²+1-v on both diagonals of each 4x4 block.
// At order 4 the top row 1 2 3 4 becomes 16 2 3 13, which adds up to 34.
void SquareEngine::buildDoublyEvenSquare(int m)
{
    n_ = 4 * m;
    for (int i = 1; i <= n_; ++i)
        for (int j = 1; j <= n_; ++j) {
            table_(i, j) = static_cast<Value>((i - 1) * n_ + j);
            tick();
        }
    const Value top = static_cast<Value>(n_) * n_ + 1;
    for (int a = 1; a <= m; ++a)
        for (int b = 1; b <= m; ++b) {
            tick();
            for (int i = 1; i <= 4; ++i)
                for (int j = 1; j <= 4; ++j)
                    if (i == j || i + j == 5) {
                        Value& v = table_(4 * (a - 1) + i, 4 * (b - 1) + j);
                        v = top - v;
                    }
        }
    // Here lastVariant_ counts quarter turns, cycling through 0 to 3, so repeated builds show the
    // square in a new position. A larger number left by the odd construction restarts at 0.
    lastVariant_ = lastVariant_ + 1 > 3 ? 0 : lastVariant_ + 1;
    for (int t = 0; t < lastVariant_; ++t)
        rotate();
}

// Builds an odd square of half the order and expands each of its cells into a 2x2 block. n_ is
// lowered to k because buildOddSquare works on n_, and the result is copied because the expansion
// writes into the same table.
void SquareEngine::buildSinglyEvenSquare(int m)
{
    const int size = 4 * m + 2;
    const int k = 2 * m + 1;
    n_ = k;
    targetSum_ = normalSum(k);
    buildOddSquare();
    const ValueTable odd = table_;
    iterationCounter_ = 0;
    n_ = size;
    luxFromOdd(odd, m);
}

// Each value v of the odd square becomes the four numbers 4v-3 to 4v; 5 becomes 17 to 20, laid out
// as 20 17 over 18 19 for the letter L. Every block row adds up to 2b+3. The letters differ in how
// their columns and diagonals deviate from that, and their counts make the deviations cancel.
void SquareEngine::luxFromOdd(const ValueTable& odd, int m)
{
    const int k = 2 * m + 1;
    n_ = 2 * k;
    // Letters: rows 1..m+1 L, row m+2 U, the rest X; the middle U of the last
    // L row trades places with the L below it.
    auto letter = [&](int i, int j) {
        // The trade in the middle column is needed for the diagonals. Without it the main diagonal
        // would meet m+1 L, one U and m-1 X blocks, deviating by +2, -1 and -2 each, and end up 3
        // too high.
        const int c = (k + 1) / 2;
        if (j == c && i == m + 2)
            return 'L';
        if (j == c && i == m + 1)
            return 'U';
        return i <= m + 1 ? 'L' : (i == m + 2 ? 'U' : 'X');
    };
    for (int i = 1; i <= k; ++i)
        for (int j = 1; j <= k; ++j) {
            tick();
            const Value b = 4 * odd(i, j) - 3;
            Value tl = b, tr = b + 3, bl = b + 1, br = b + 2;
            switch (letter(i, j)) {
            case 'L': tl = b + 3; tr = b; bl = b + 1; br = b + 2; break;
            case 'U': tl = b; tr = b + 3; bl = b + 1; br = b + 2; break;
            default: tl = b; tr = b + 3; bl = b + 2; br = b + 1; break;
            }
            table_(2 * i - 1, 2 * j - 1) = tl;
            table_(2 * i - 1, 2 * j) = tr;
            table_(2 * i, 2 * j - 1) = bl;
            table_(2 * i, 2 * j) = br;
        }
}

// ---- the solver for any numbers ----

std::optional<std::array<Value, 3>> SquareEngine::randomTriple(Value total)
{
    const double limit = static_cast<double>(total - 1);
    Value a = 0, c = 0;
    int attempts = 0;
    do {
        if (++attempts > 100)
            return std::nullopt;
        if (reseedFromClock_)
            random_.seedFromClock();
        a = static_cast<Value>(std::floor(random_.next() * limit));
        if (a == 0)
            a = 1;
        if (reseedFromClock_)
            random_.seedFromClock();
        c = static_cast<Value>(std::floor(random_.next() * limit));
        if (c == 0)
            c = 1;
    } while (a + c >= total);
    if (reseedFromClock_)
        random_.seedFromClock();
    if (static_cast<int>(std::floor(random_.next() * 10)) + 1 < 5)
        std::swap(a, c);
    return std::array<Value, 3>{a, -(a + c), c};
}

// Adds offsets that cancel along all eight lines to a table already filled with the base value.
// With base 5, a = 1 and c = 3 the rows become 6 1 8, 7 5 3 and 2 9 4, all adding up to 15.
bool SquareEngine::buildThreeSquare()
{
    const auto triple = randomTriple(baseValue_);
    if (!triple)
        return false;
    const auto [a, b, c] = *triple;
    const Value w[3][3] = {{a, b, c}, {c - a, 0, a - c}, {-c, -b, -a}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            table_(i + 1, j + 1) += w[i][j];
    return true;
}

// Treats the square as nested rings from the outside in, leaving out the innermost: orders 5 and 6
// both have two rings balanced.
void SquareEngine::balanceBorders()
{
    for (int k = 1; k <= (n_ + 1) / 2 - 1 && !stopped_; ++k)
        balanceBorder(k, k, n_ - k + 1, n_ - k + 1);
}

// Evens out one ring by moving value to low cells of its top row and right column, then shifting
// back with reversed signs, and turning the square after each cycle. The ring's corners lie on the
// square's diagonals, so their weights are chosen to cancel there too. A pattern that no longer
// fits is the normal way out; 100 cycles is the upper bound.
void SquareEngine::balanceBorder(int t, int l, int b, int r)
{
    for (int cycle = 1; cycle <= 100 && !stopped_; ++cycle) {
        int col = l + 1, row = t + 1;
        for (int j = l + 1; j <= r - 1; ++j)
            if (table_(t, j) < table_(t, col))
                col = j;
        for (int i = t + 1; i <= b - 1; ++i)
            if (table_(i, r) < table_(row, r))
                row = i;
        clearWeights();
        setWeight(t, l, -1);
        setWeight(t, r, -2);
        setWeight(t, col, +3);
        setWeight(b, col, -3);
        setWeight(row, l, -1);
        setWeight(row, r, +1);
        setWeight(b, l, +2);
        setWeight(b, r, +1);
        if (!weightsFit())
            return;
        applyWeights(1);

        col = l + 1;
        row = t + 1;
        for (int j = l + 1; j <= r - 1; ++j)
            if (table_(1, j) > table_(1, col))
                col = j;
        for (int i = t + 1; i <= b - 1; ++i)
            if (table_(i, n_) > table_(row, n_))
                row = i;
        clearWeights();
        setWeight(t, l, +1);
        setWeight(t, r, +2);
        setWeight(t, col, -3);
        setWeight(b, col, +3);
        setWeight(row, l, +1);
        setWeight(row, r, -1);
        setWeight(b, l, -2);
        setWeight(b, r, -1);
        if (!weightsFit())
            return;
        applyWeights(1);
        rotate();
    }
}

namespace {
// The odd pattern: rows 1, c and n at columns 1, c, n-1 and n.
void setOddPattern(SquareEngine& e, int sign)
{
    const int n = e.size(), c = n / 2 + 1;
    const int cols[4] = {1, c, n - 1, n};
    const int top[4] = {+1, +1, -3, +1};
    const int mid[4] = {-2, -2, +6, -2};
    for (int k = 0; k < 4; ++k) {
        e.setWeight(1, cols[k], sign * top[k]);
        e.setWeight(c, cols[k], sign * mid[k]);
        e.setWeight(n, cols[k], sign * top[k]);
    }
}

// Counterpart for even orders, again lifting all four corners by 1 per unit. Columns 1, 2, 3, n-2,
// n-1 and n must be distinct, so it needs an order of at least 6.
void setEvenPattern(SquareEngine& e, int sign)
{
    const int n = e.size();
    struct W { int r, c, w; };
    const W pattern[] = {
        {1, 1, +1}, {1, 2, +2}, {1, 3, +2}, {1, n - 2, -2}, {1, n - 1, -4}, {1, n, +1},
        {2, 2, -2}, {2, n - 2, +2}, {n - 2, 1, -2}, {n - 2, 3, -2}, {n - 2, n - 1, +6}, {n - 2, n, -2},
        {n, 1, +1}, {n, n - 1, -2}, {n, n, +1},
    };
    for (const W& p : pattern)
        e.setWeight(p.r, p.c, sign * p.w);
}
} // namespace

void SquareEngine::shakeOddSquare()
{
    clearWeights();
    setOddPattern(*this, +1);
    move();
}

// Walks all corners from base to cornerValue one unit at a time: base 10 and corner 13 take three
// steps. The turn after each step spreads the compensating changes over the sides, and the corners
// stay equal throughout. A stop also returns true, so the caller has to look at stopped_.
bool SquareEngine::presetCorners(Value base, Value cornerValue)
{
    const Value d = cornerValue - base;
    const int sign = d > 0 ? +1 : -1;
    clearWeights();
    for (Value k = 0; k < (d > 0 ? d : -d) && !stopped_; ++k) {
        if (n_ % 2 == 1)
            setOddPattern(*this, sign);
        else
            setEvenPattern(*this, sign);
        // A cell that would fall below 1 ends the preset: the try fails.
        if (!weightsFit())
            return false;
        applyWeights(1);
        rotate();
    }
    return true;
}

// Adds 1 to every row, column and diagonal, remainder_ times over. Two cells lose value in the
// process, so a try can fail; the table is then restored, turned and tried again, up to four
// positions. If none works, the last saved position is put back.
bool SquareEngine::spreadRemainderEven()
{
    const Value r = remainder_;
    for (int phase = 0; phase < 4; ++phase) {
        if (phase > 0) {
            restoreTable();
            rotate();
        }
        saveTable();
        bool failed = false;
        for (Value u = 0; u < r && !failed; ++u) {
            auto add = [&](int row, int col, int delta) {
                if (failed)
                    return;
                table_(row, col) += delta;
                if (table_(row, col) < 1)
                    failed = true;
            };
            add(1, 1, +1);
            add(1, n_ - 1, +1);
            add(1, n_, -1);
            add(2, n_ - 1, +1);
            add(n_ - 1, n_ - 1, -1);
            add(n_ - 1, n_, +1);
            add(n_, n_, +1);
            // Gives rows 3 to n-1 and columns 2 to n-2 their extra unit. One of these cells, in
            // row n/2+1, lies on the anti-diagonal, which works only for an even order.
            for (int a = 3; a <= n_ - 1; ++a)
                add(a, a - 1, +1);
        }
        if (!failed)
            return true;
    }
    restoreTable();
    return false;
}

// Adds the whole remainder to one cell in each row and column. The centre cell serves both
// diagonals at once. At order 5 the cells are (1,2), (2,1), (3,3), (4,5) and (5,4). No cell loses
// value, so there is nothing to retry.
void SquareEngine::spreadRemainderOdd()
{
    const int c = n_ / 2 + 1;
    for (int i = 1; i <= n_ - 1; ++i)
        if (i != c - 1 && i != c)
            table_(i, i + 1) += remainder_;
    table_(c - 1, 1) += remainder_;
    table_(c, c) += remainder_;
    table_(n_, c + 1) += remainder_;
}

// Shifts value between the four corners and, in rows a and n, the columns a and c = n+1-a. Cells
// (a, a) and (a, c) lie on the diagonals and offset the corners there. Both signs are tried with
// separate random steps, and the walk ends when a and c meet.
void SquareEngine::varyDiagonalPairs()
{
    int a = 1, c = n_;
    for (;;) {
        clearWeights();
        ++a;
        --c;
        if (a >= c || stopped_)
            return;
        for (int sign : {+1, -1}) {
            setWeight(1, 1, -1 * sign);
            setWeight(1, n_, +1 * sign);
            setWeight(n_, 1, +1 * sign);
            setWeight(n_, n_, -1 * sign);
            setWeight(a, a, +2 * sign);
            setWeight(a, c, -2 * sign);
            setWeight(n_, a, -2 * sign);
            setWeight(n_, c, +2 * sign);
            move();
        }
        rotate();
    }
}

// Both upper corners gain what the top cell of column c gives up, while the bottom row does the
// reverse. Each diagonal holds one gaining and one losing corner, so its sum stays put.
void SquareEngine::varyEdgeColumns()
{
    for (int c = n_ - 1; c > 1 && !stopped_; --c) {
        for (int sign : {+1, -1}) {
            clearWeights();
            setWeight(1, 1, +1 * sign);
            setWeight(1, n_, +1 * sign);
            setWeight(n_, 1, -1 * sign);
            setWeight(n_, n_, -1 * sign);
            setWeight(1, c, -2 * sign);
            setWeight(n_, c, +2 * sign);
            move();
        }
        rotate();
    }
}

// Shifts value around rectangles: +1 and -1 in one row, -1 and +1 in another. Since no corner of a
// rectangle lies on a diagonal, only rows and columns need to cancel. At order 4 the only such
// cells are columns 2 and 3 of rows 1 and 4.
void SquareEngine::varyRectangles()
{
    // Cells off both diagonals of columns 2..n-1 may take part.
    auto free = [this](int i, int j) { return j >= 2 && j <= n_ - 1 && !isOnDiagonal(n_, i, j); };
    for (int i = 1; i <= n_; ++i)
        for (int k = 2; k <= n_ - 1; ++k) {
            if (!free(i, k))
                continue;
            for (int l = k + 1; l <= n_ - 1; ++l)
                if (free(i, l)) {
                    columnPairs_.push_back({i, k, l});
                    break;
                }
        }
    rectangles_.clear();
    // Pairs kept from a larger square than this one's are passed over.
    for (const ColumnPair& pair : columnPairs_)
        for (int i = 1; i <= n_ && pair.row <= n_; ++i)
            if (i != pair.row && free(i, pair.left) && free(i, pair.right))
                rectangles_.push_back({pair.row, i, pair.left, pair.right});
    for (int cycle = 0; cycle < 3 && !stopped_; ++cycle) {
        for (std::size_t e = 0; e < rectangles_.size() && !stopped_; ++e) {
            const Rectangle& r = rectangles_[e];
            clearWeights();
            setWeight(r.rowA, r.left, +1);
            setWeight(r.rowA, r.right, -1);
            setWeight(r.rowB, r.left, -1);
            setWeight(r.rowB, r.right, +1);
            move();
        }
        rotate();
    }
}

// Makes one try at a square with the loaded setup. All lines start equal, the patterns vary the
// cells without touching the totals, and the remainder goes in last. The finished table is then
// tested, since a try may fail; tryNumber lets the first try include the rectangles.
TryReport SquareEngine::buildAnySquare(int tryNumber, std::optional<Value> corner)
{
    TryReport report;
    stopped_ = false;
    columnPairs_.clear();
    rectangles_.clear();
    iterationCounter_ = 0;
    const Mode keep = mode_;
    // fillTable decides by mode_, so Variable is set just for this call to get equal cells, and
    // the caller's mode is put back.
    mode_ = Mode::Variable;
    fillTable(baseValue_);
    mode_ = keep;
    if (corner && n_ <= 4)
        corner.reset();

    if (n_ != 3 && !corner) {
        if (n_ % 2 == 1)
            shakeOddSquare();
        if (tryNumber == 1)
            varyRectangles();
        varyDiagonalPairs();
        varyEdgeColumns();
        balanceBorders();
        if (baseValue_ < remainder_) {
            report.result = TryResult::GaveUp;
            return report;
        }
        if (remainder_ != 0) {
            if (n_ % 2 == 0)
                spreadRemainderEven();
            else
                spreadRemainderOdd();
        }
    } else if (n_ != 3) {
        if (presetCorners(baseValue_, *corner)) {
            for (int k = 0; k < 100 && table_(1, 1) != *corner && !stopped_; ++k)
                varyDiagonalPairs();
            // Rectangles leave columns 1 and n alone, so the preset corners keep their value.
            varyRectangles();
        }
    } else {
        report.cannotCreate = !buildThreeSquare();
    }
    lineSums();
    // From a base value below 4, drawStep finds no room in the freshly filled table and returns 0,
    // so little variety can be expected.
    report.tooSmall = baseValue_ < 4;
    if (stopped_)
        report.result = TryResult::Stopped;
    else if (!linesTotal(table_, n_, finishedTotal()) || !noCellBelowOne(table_, n_))
        report.result = TryResult::Failed;
    return report;
}

// ---- 4x4 with a given top row ----

void SquareEngine::forceTopRow(const std::array<Value, 4>& top)
{
    auto T = [this](int i, int j) -> Value& { return table_(i, j); };
    const Value e1 = top[0] - T(1, 1), e2 = top[1] - T(1, 2), e3 = top[2] - T(1, 3), e4 = top[3] - T(1, 4);
    T(1, 1) = top[0];
    T(1, 2) = top[1];
    T(1, 3) = top[2];
    T(1, 4) = top[3];
    T(4, 1) -= e4;
    T(4, 2) -= e2;
    T(4, 3) -= e3;
    T(4, 4) -= e1;
    T(3, 1) += e4 - e1;
    T(3, 4) -= e4 - e1;
}

// Lifts cells that are too low by shifting value within rows 2 to 4; the given top row is not
// touched. In each shift, the raised and lowered cells match in every row, column and diagonal. At
// most five passes over six moves are made, ending as soon as all cells are at least 1.
bool SquareEngine::repairTopRow()
{
    auto T = [this](int i, int j) -> Value& { return table_(i, j); };
    using Cells = std::vector<std::pair<int, int>>;
    auto shift = [&](const Cells& up, const Cells& down, Value d) {
        for (auto [i, j] : up)
            T(i, j) += d;
        for (auto [i, j] : down)
            T(i, j) -= d;
    };
    auto allAbove = [&](const Cells& cells, Value d) {
        return std::all_of(cells.begin(), cells.end(), [&](auto p) { return T(p.first, p.second) > d; });
    };
    auto smallest = [&](const Cells& cells) {
        Value m = std::numeric_limits<Value>::max();
        for (auto [i, j] : cells)
            m = std::min(m, T(i, j));
        return m;
    };
    for (int pass = 0; pass < 5; ++pass) {
        for (int mv = 1; mv <= 6; ++mv) {
            bool applied = false;
            switch (mv) {
            case 1:
                if (T(3, 4) < 1) {
                    // Raises the cell to exactly 1: at -2, d is 3, and both giving cells must be
                    // at least 4 so that they keep 1 or more.
                    const Value d = 1 - T(3, 4);
                    if (T(3, 1) > d && T(2, 4) > d) {
                        shift({{3, 4}, {2, 1}}, {{2, 4}, {3, 1}}, d);
                        applied = true;
                    }
                }
                break;
            case 2:
                if (T(4, 1) < 1) {
                    const Value d = 1 - T(4, 1);
                    const Cells down{{2, 1}, {3, 2}, {4, 4}};
                    if (allAbove(down, d)) {
                        shift({{4, 1}, {2, 2}, {3, 4}}, down, d);
                        applied = true;
                    }
                }
                break;
            case 3:
                if (T(3, 1) < 0) {
                    const Value d = 1 - T(3, 1);
                    if (T(2, 1) > -T(3, 1) && T(3, 4) > -T(3, 1)) {
                        shift({{3, 1}, {2, 4}}, {{2, 1}, {3, 4}}, d);
                        applied = true;
                    }
                }
                break;
            default: {
                static const Cells ups[3] = {{{4, 1}, {3, 3}, {2, 4}}, {{2, 4}, {3, 2}, {4, 3}}, {{2, 3}, {3, 1}, {4, 4}}};
                static const Cells downs[3] = {{{2, 3}, {3, 1}, {4, 4}}, {{2, 3}, {3, 4}, {4, 2}}, {{2, 4}, {3, 3}, {4, 1}}};
                const Cells& up = ups[mv - 4];
                const Cells& down = downs[mv - 4];
                if (smallest(up) < 0) {
                    const Value d = 1 - smallest(up);
                    if (allAbove(down, 0)) {
                        shift(up, down, d);
                        applied = true;
                    }
                }
                break;
            }
            }
            if (applied && noCellBelowOne(table_, 4))
                return true;
        }
    }
    return noCellBelowOne(table_, 4);
}

// Derives the setup from the row itself: a sum of 35 gives base 8, target 32 and remainder 3. It
// then builds squares, turns them at random and forces the row in until no cell is below 1. The
// counter rises twice per unsuccessful round, so the limit of 25 ends the search after 13 rounds.
bool SquareEngine::presetTopRow(const std::array<Value, 4>& top, std::optional<Value> corner)
{
    n_ = 4;
    const Value s = top[0] + top[1] + top[2] + top[3];
    targetSum_ = 4 * floorDiv(static_cast<double>(s), 4);
    remainder_ = s - targetSum_;
    baseValue_ = targetSum_ / 4;
    limitNine_ = false;
    (void)corner; // a corner value never applies at size 4
    int counter = 0;
    for (;;) {
        ++counter;
        if (buildAnySquare(1, std::nullopt).result == TryResult::Stopped)
            return false;
        if (reseedFromClock_)
            random_.seedFromClock();
        float q = static_cast<float>(1 + 3 * random_.next());
        if (q > 3)
            q = 3;
        // q lies between 1 and 3, so the loop makes one, two or three quarter turns and a
        // different side comes to the top.
        for (int k = 1; k <= q; ++k)
            rotate();
        forceTopRow(top);
        if (noCellBelowOne(table_, 4))
            break;
        ++counter;
        if (repairTopRow())
            break;
        if (counter >= 25)
            break;
    }
    lineSums();
    return noCellBelowOne(table_, 4);
}

// ---- pure helpers ----

CheckResult checkSquare(const ValueTable& t, int n, double target, Value baseValue)
{
    CheckResult r;
    bool differs = false;
    bool wrong = false;
    for (int i = 1; i <= n; ++i) {
        Value row = 0, col = 0;
        for (int j = 1; j <= n; ++j) {
            row += t(i, j);
            col += t(j, i);
            if (t(i, j) != baseValue)
                differs = true;
        }
        r.rows.push_back(row);
        r.cols.push_back(col);
        wrong = wrong || static_cast<double>(row) != target || static_cast<double>(col) != target;
        r.mainDiagonal += t(i, i);
        r.antiDiagonal += t(i, n + 1 - i);
    }
    wrong = wrong || static_cast<double>(r.mainDiagonal) != target || static_cast<double>(r.antiDiagonal) != target;
    r.trivial = !differs;
    r.allRight = differs && !wrong;
    return r;
}

bool isOnDiagonal(int n, int r, int c) { return r + c == n + 1 || r == c; }

// Computes what the cell must hold for its line to reach the target, taking the other cells as
// given. With target 34, a cell of 5 and a row adding up to 36, the answer is 3. A negative answer
// is still returned along with the error.
Correction correction(const ValueTable& t, int n, double target, int r, int c, LineKind kind)
{
    Correction out;
    Value s = 0;
    switch (kind) {
    case LineKind::Row:
        for (int j = 1; j <= n; ++j)
            s += t(r, j);
        break;
    case LineKind::Column:
        for (int i = 1; i <= n; ++i)
            s += t(i, c);
        break;
    case LineKind::Diagonal:
        if (!isOnDiagonal(n, r, c)) {
            out.error = CorrectionError::NotOnDiagonal;
            return out;
        }
        // The centre of an odd square lies on both and corrects the anti-diagonal.
        for (int i = 1; i <= n; ++i)
            s += r + c == n + 1 ? t(i, n + 1 - i) : t(i, i);
        break;
    }
    const Value w = platform::roundHalfEven(target) + t(r, c) - s;
    if (w < 0)
        out.error = CorrectionError::Negative;
    out.value = w;
    return out;
}

// Works out the base value and the corner values on offer. Base 12 gives 11 to 15 for odd orders
// and 11 to 14 for even ones. For a small base such as 2 the upper bound falls below the lower one
// and the list stays empty.
CornerList cornerList(double sumBox, double sizeBox)
{
    CornerList out;
    // A size below 1 gives no base value: no division, only "any".
    if (sizeBox < 1)
        return out;
    out.changed = true;
    Value base = floorDiv(sumBox, sizeBox);
    if (base < 2)
        base = 2;
    out.baseValue = base;
    out.sumBox = heldWhole(static_cast<double>(base) * sizeBox);
    const int n = platform::numberInRange<int>(sizeBox, 1, std::numeric_limits<int>::max(), platform::Rounding::HalfEven)
                      .value.value_or(std::numeric_limits<int>::max());
    // Corner values are offered for a base value a 16-bit field holds; past
    // that the list would run to millions of rows and freeze the window
    // that fills it, so only "any" stays.
    constexpr Value kLargestListedBase = 32767;
    if (n > 4 && base <= kLargestListedBase) {
        const bool odd = n % 2 == 1;
        const Value upper = odd ? floorDiv(static_cast<double>(base) * 4, 3) - 1 : floorDiv(static_cast<double>(base) * 5, 4) - 1;
        const Value lower = heldWhole(static_cast<double>(base) * 5 / 6 + 1);
        for (Value v = lower; v <= upper; ++v)
            out.corners.push_back(v);
    }
    return out;
}

// Draws again only if both size and sum equal the current boxes. For size 4 the sum lies between
// 17 and 33. In Normal mode the total follows from the size, so the drawn sum is replaced after
// the comparison.
RandomSize randomSize(platform::Random& random, double sizeBox, double sumBox, Mode mode, bool reseed)
{
    RandomSize out{3, 0};
    do {
        if (reseed)
            random.seedFromClock();
        out.size = std::clamp(static_cast<int>(std::floor(3 + 12 * random.next())), 3, 15);
        if (reseed)
            random.seedFromClock();
        const double sq = static_cast<double>(out.size) * out.size;
        out.sum = std::clamp(static_cast<Value>(std::floor(sq + 1 + sq * random.next())), static_cast<Value>(sq + 1),
                             static_cast<Value>(2 * sq + 1));
    } while (out.size == sizeBox && static_cast<double>(out.sum) == sumBox);
    if (mode == Mode::Normal)
        out.sum = normalSum(out.size);
    return out;
}

Value largestCell(const ValueTable& t, int n)
{
    Value best = -999;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (t(i, j) > best)
                best = t(i, j);
    return best;
}

Value smallestCell(const ValueTable& t, int n)
{
    Value best = 9999;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (t(i, j) < best)
                best = t(i, j);
    return best;
}

Value randomCellValue(platform::Random& random, Value baseValue)
{
    return static_cast<Value>(std::floor(random.next() * static_cast<double>(baseValue))) + 1;
}

// Scales the cells so that the largest reaches 256, adds the tint and clamps to one byte. With a
// largest cell of 16, a cell of 8 gives 128 before the tint. Red goes in the lowest byte, then
// green and blue. Without a positive cell the list is empty, which also avoids dividing by zero.
std::vector<std::uint32_t> fillColours(const ValueTable& t, int n, int red, int green, int blue)
{
    std::vector<std::uint32_t> out;
    Value largest = -99;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            largest = std::max(largest, t(i, j));
    if (largest <= 0)
        return out;
    const double k = 256.0 / static_cast<double>(largest);
    auto part = [](Value v) { return static_cast<std::uint32_t>(std::clamp<Value>(v, 0, 255)); };
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            const Value tv = platform::roundHalfEven(static_cast<double>(t(i, j)) * k);
            out.push_back(part(tv + red) | part(tv + green) << 8 | part(tv + blue) << 16);
        }
    return out;
}

// Lists the cells by rising value with their top left pixel positions. Equal values are ordered by
// their coordinates as text, so x = 100 comes before x = 20.
std::vector<DrawPoint> drawingOrder(const ValueTable& t, int n, int left, int top, int cellWidth, int cellHeight)
{
    std::vector<DrawPoint> points;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            points.push_back({t(i, j), left + (j - 1) * cellWidth, top + (i - 1) * cellHeight});
    auto coords = [](const DrawPoint& p) { return platform::numberText(p.x) + "," + platform::numberText(p.y); };
    std::stable_sort(points.begin(), points.end(), [&](const DrawPoint& a, const DrawPoint& b) {
        if (a.value != b.value)
            return a.value < b.value;
        return coords(a) < coords(b);
    });
    return points;
}

// Expects n * n texts in row order. The announced total is the sum of all cells divided by n:
// 1..16 at order 4 gives 136 / 4 = 34. GridOnly shows just the four corner cells.
std::vector<std::string> printLines(const std::vector<std::string>& cells, int n, PrintKind kind)
{
    std::size_t width = 3;
    double all = 0;
    for (const std::string& c : cells) {
        // Being as wide as the longest text, the field never makes the padding in rowLine
        // negative, which would wrap around as an unsigned number.
        width = std::max(width, c.size());
        all += platform::leadingNumber(c);
    }
    const std::string sum = platform::numberText(n > 0 ? all / n : 0);
    auto repeated = [&](char edge, char fill) {
        std::string line(1, edge);
        for (int c = 0; c < n; ++c)
            line += std::string(width, fill) + edge;
        return line + "  ";
    };
    const std::string bar = [&] {
        std::string line = "|";
        for (int c = 0; c < n; ++c)
            line += std::string(width, '-') + "|";
        return line + "  ";
    }();
    const std::string plus = repeated('+', '-');
    auto rowLine = [&](int r) {
        std::string line = "|";
        for (int c = 1; c <= n; ++c) {
            const bool corner = (r == 1 || r == n) && (c == 1 || c == n);
            std::string text = (kind != PrintKind::GridOnly || corner)
                                   ? cells[static_cast<std::size_t>((r - 1) * n + (c - 1))]
                                   : std::string();
            line += std::string(width - text.size(), ' ') + text + "|";
        }
        return line + "  ";
    };
    std::vector<std::string> lines;
    if (kind == PrintKind::Preview) {
        const std::string m = " ";
        lines.push_back(m + "ALL NUMBERS IN A COLUMN, ROW AND ACROSS TWO DIAGONALS ADD TO" + sum);
        lines.push_back(m + bar);
        for (int r = 1; r <= n; ++r) {
            lines.push_back(m + rowLine(r));
            lines.push_back(m + bar);
        }
        return lines;
    }
    // Centred on a line of 128 characters, as wide fields need it.
    const int frame = static_cast<int>((width + 1) * static_cast<std::size_t>(n));
    // At order 4 and width 3 the frame counts as 16, leaving a margin of 56. A grid wider than the
    // line gets no margin.
    const std::string m(static_cast<std::size_t>(std::max(0, (128 - frame) / 2)), ' ');
    lines.push_back(m +
                    (kind == PrintKind::Solution ? "ALL NUMBERS IN A COLUMN, ROW AND ACROSS TWO DIAGONALS ADD TO"
                                                 : "ALL NUMBERS IN A COLUMN, ROW AND ACROSS TWO DIAGONALS MUST ADD TO") +
                    sum);
    lines.push_back(m + plus);
    for (int r = 1; r <= n; ++r) {
        lines.push_back(m + rowLine(r));
        lines.push_back(m + (r == n ? plus : bar));
    }
    return lines;
}

// Reads the first four comma-separated numbers and ignores further ones. Each is range-checked
// before rounding, and halves go to the even neighbour, so 2.5 becomes 2. The total may not exceed
// 32767.
std::optional<std::array<Value, 4>> parseTopRow(const std::string& answer)
{
    const std::vector<std::string> parts = platform::split(answer, ",");
    if (parts.size() < 4)
        return std::nullopt;
    std::array<Value, 4> v{};
    for (int k = 0; k < 4; ++k) {
        const double x = platform::leadingNumber(parts[static_cast<std::size_t>(k)]);
        if (x < -32768.5 || x > 32767.5)
            return std::nullopt;
        v[static_cast<std::size_t>(k)] = platform::roundHalfEven(x);
    }
    if (v[0] < 1 || v[1] < 1 || v[2] < 1 || v[3] < 0 || v[0] + v[1] + v[2] + v[3] > 32767)
        return std::nullopt;
    return v;
}

} // namespace squares
