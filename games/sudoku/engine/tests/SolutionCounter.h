// A solution counter for tests, written apart from the engine's own so that
// it can check the engine: cells '1'-'9' given, anything else open.
#pragma once

#include <array>
#include <string>

namespace sudoku::test {

// Counts solutions up to `limit` by depth-first search over row, column and
// box bitmasks, branching on the open cell with the fewest digits.
class SolutionCounter {
public:
    explicit SolutionCounter(const std::string& cells)
    {
        for (int i = 0; i < 81; ++i) {
            const int d = cells[static_cast<std::size_t>(i)] - '0';
            if (d >= 1 && d <= 9) {
                if (!canPut(i, d)) {
                    broken_ = true;
                    continue;
                }
                put(i, d);
            }
        }
    }
    int count(int limit)
    {
        if (broken_) return 0;
        int found = 0;
        search(limit, found);
        return found;
    }
    const std::string& solution() const { return solution_; }

private:
    static int box(int i) { return (i / 27) * 3 + (i % 9) / 3; }
    bool canPut(int i, int d) const { return free(i) & (1u << d); }
    unsigned free(int i) const { return ~(rows_[i / 9] | cols_[i % 9] | boxes_[box(i)]) & 0x3FEu; }
    void put(int i, int d)
    {
        cells_[i] = d;
        rows_[i / 9] |= 1u << d;
        cols_[i % 9] |= 1u << d;
        boxes_[box(i)] |= 1u << d;
    }
    void take(int i, int d)
    {
        cells_[i] = 0;
        rows_[i / 9] &= ~(1u << d);
        cols_[i % 9] &= ~(1u << d);
        boxes_[box(i)] &= ~(1u << d);
    }
    void search(int limit, int& found)
    {
        int best = -1, bestCount = 10;
        for (int i = 0; i < 81; ++i) {
            if (cells_[i]) continue;
            const int n = __builtin_popcount(free(i));
            if (n < bestCount) {
                best = i;
                bestCount = n;
            }
        }
        if (best < 0) {
            if (++found == 1) {
                solution_.clear();
                for (int v : cells_) solution_ += static_cast<char>('0' + v);
            }
            return;
        }
        const unsigned options = free(best);
        for (int d = 1; d <= 9 && found < limit; ++d) {
            if (!(options & (1u << d))) continue;
            put(best, d);
            search(limit, found);
            take(best, d);
        }
    }

    std::array<int, 81> cells_{};
    std::array<unsigned, 9> rows_{}, cols_{}, boxes_{};
    bool broken_ = false;
    std::string solution_;
};

} // namespace sudoku::test
