// Rule 1 with peer elimination and rules 2 to 6. Each rule reads and narrows
// the candidate texts, explains every change in the event log (blue for rules
// 2 to 6) and, in step mode, waits after each change with the examined areas
// highlighted.
#include "games/sudoku/engine/SudokuEngine.h"
#include "games/sudoku/engine/SudokuCommand.h"

#include "platform/text.h"

#include <algorithm>

namespace sudoku {

namespace {


// A candidate text as a number padded to eight digits (SameLengthKey's head).
std::string eightDigits(Mask m)
{
    const std::string text = maskText(m);
    return std::string(text.size() < 8 ? 8 - text.size() : 0, '0') + text;
}

} // namespace

// ---- rule 1 -----------------------------------------------------------------

bool SudokuEngine::applyRule(int rule)
{
    Command cmd(*this);
    if (!cmd || rule < 1 || rule > 6) return false;
    runRule(rule);
    return true;
}

void SudokuEngine::runRule(int rule)
{
    switch (rule) {
    case 1: rule1(); break;
    case 2: rule2(); break;
    case 3: rule3(); break;
    case 4: rule4(); break;
    case 5: rule5(); break;
    case 6: rule6(); break;
    default: break;
    }
}

bool SudokuEngine::removePeerCandidates(int cell, int digit, int& count)
{
    Command cmd(*this);
    if (!cmd) return false;
    count = (cell >= 1 && cell <= 81) ? removeDuplicates(cell, digit) : 0;
    return true;
}

int SudokuEngine::removeDuplicates(int cell, int digit)
{
    int count = 0;
    if (digit < 1 || digit > 9) return 0; // "0" is in no candidate text
    const int row = kIndex.rowOfCell[cell], col = kIndex.colOfCell[cell], box = kIndex.boxOfCell[cell];
    auto sweep = [&](const std::array<int, 9>& area, const char* what, Area hl) {
        for (int c : area) {
            if (stopped_) return;
            if (!(grid_.candidates(c) & bit(digit)) || c == cell || grid_.candidateCount(c) <= 1) continue;
            const Mask after = grid_.candidates(c) & ~bit(digit);
            highlightStep(c, hl.row, hl.col, hl.box);
            if (logging())
                logLine(Black, std::string(what) + numberText(digit) + " from choice " + grid_.candidateText(c) + " in row" +
                                   numberText(kIndex.rowOfCell[c]) + ", col" + numberText(kIndex.colOfCell[c]) + ", cell" + numberText(c),
                        true);
            grid_.setCandidates(c, after);
            restoreStep(c);
            ++count;
        }
    };
    sweep(kIndex.rowCell[row], "Remove row duplicate", {row, -1, -1});
    sweep(kIndex.colCell[col], "Remove col duplicate", {-1, col, -1});
    sweep(kIndex.boxCell[box], "Remove box duplicate", {-1, -1, box});
    return count;
}

void SudokuEngine::rule1()
{
    if (counts_.unsolved == 0) return;
    logLine(Blue, "Apply Rule 1");
    int total;
    do {
        letEventsRun();
        total = 0;
        // The digits of the cells with more than one candidate in each row,
        // column and box as the pass starts. Removals only take digits away,
        // so a single whose digit is in none of its three has nothing to
        // remove, and its sweep is left out.
        std::array<Mask, 10> rowMany{}, colMany{}, boxMany{};
        for (int cell = 1; cell <= 81; ++cell) {
            const Mask m = grid_.candidates(cell);
            if (countOf(m) < 2) continue;
            rowMany[kIndex.rowOfCell[cell]] |= m;
            colMany[kIndex.colOfCell[cell]] |= m;
            boxMany[kIndex.boxOfCell[cell]] |= m;
        }
        for (int cell = 1; cell <= 81 && !stopped_; ++cell) {
            const Mask m = grid_.candidates(cell);
            if (countOf(m) >= 2) continue;
            const int digit = lowestDigit(m);
            if (digit == 0 || !((rowMany[kIndex.rowOfCell[cell]] | colMany[kIndex.colOfCell[cell]] |
                                 boxMany[kIndex.boxOfCell[cell]]) & bit(digit)))
                continue;
            total += removeDuplicates(cell, digit);
        }
    } while (total != 0 && !stopped_);
    if (stopped_) return;
    // The open singles, in cell order: placing one changes no other cell's
    // value or candidates, so they are the ones placed below.
    int empty = 0, singles = 0;
    std::array<int, 81> single{};
    for (int cell = 1; cell <= 81; ++cell) {
        if (grid_.hasValue(cell)) continue;
        ++empty;
        if (grid_.candidateCount(cell) == 1) single[static_cast<std::size_t>(singles++)] = cell;
    }
    if (singles == 0) {
        logLine(Blue, "No additional single values found");
        return;
    }
    counts_.unsolved = empty - singles;
    SinglesPlaced report;
    report.count = singles;
    report.solved = singles == empty;
    if (logging())
        logLine(Black, "Place additional" + numberText(singles) + " single values generated" +
                           (report.solved ? ", the puzzle appears to have been solved" : ""));
    report.placed.reserve(static_cast<std::size_t>(singles));
    for (int k = 0; k < singles && !stopped_; ++k) {
        const int cell = single[static_cast<std::size_t>(k)];
        const int digit = lowestDigit(grid_.candidates(cell));
        report.placed.push_back({cell, digit});
        setCellValue(cell, digit, 0);
    }
    lastSingles_ = std::move(report);
}

// ---- the frame and removal step of rules 2, 3 and 4 ---------------------------

template <class Scan>
void SudokuEngine::ruleFrame(int rule, Scan scan)
{
    if (counts_.unsolved == 0) return;
    RuleCounters& counters = counts_.rules[rule];
    counters.last = 0;
    const std::string name = "Rule " + std::to_string(rule);
    if (logging()) logLine(Blue, "Apply " + name);
    scan();
    counters.total += counters.last;
    counters.applications += 1;
    if (stopped_) return;
    if (counters.last > 0) {
        if (logging()) logLine(Blue, "End " + name + ": made" + numberText(counters.last) + " reductions");
        rule1();
    } else if (logging()) {
        logLine(Blue, "End " + name + ": no reductions");
    }
}

// `reason` gives the reason line and the start of the removal line (the part
// before " from choice "); the removal line's tail differs between rule 2 and
// rules 3 and 4 and is made here.
template <class Reason>
void SudokuEngine::removalStep(int rule, int target, int digit, Area area, Reason reason)
{
    const Mask before = grid_.candidates(target);
    if (!(before & bit(digit)) || stopped_) return;
    highlightStep(target, area.row, area.col, area.box);
    if (logging()) {
        std::string tail;
        if (rule == 2)
            tail = " in row " + numberText(kIndex.rowOfCell[target]) + ", col " + numberText(kIndex.colOfCell[target]) + ", cell" +
                   numberText(target);
        else
            tail = " in cell" + numberText(target);
        logLine(Blue, reason());
        logLine(Blue, "Remove" + numberText(digit) + " from choice " + maskText(before) + tail, true);
    }
    // Rule 2 stores the text computed before the wait; rules 3 and 4 read the
    // target afresh after it.
    const Mask source = rule == 2 ? before : grid_.candidates(target);
    grid_.setCandidates(target, source & ~bit(digit));
    counts_.rules[rule].last += 1;
    restoreStep(target);
}

// ---- rule 2 -------------------------------------------------------------------

void SudokuEngine::rule2()
{
    ruleFrame(2, [this] {
        for (int b = 1; b <= 9; ++b) {
            // The digits a single open cell of the box holds, and that cell.
            Mask seen = 0, again = 0;
            std::array<int, 10> cellOf{};
            for (int cell : kIndex.boxCell[b]) {
                if (grid_.given(cell)) continue;
                const Mask m = grid_.candidates(cell);
                again |= seen & m;
                seen |= m;
                for (Mask left = m & ~again; left; left &= static_cast<Mask>(left - 1)) cellOf[lowestDigit(left)] = cell;
            }
            for (Mask once = seen & ~again & kAllDigits; once; once &= static_cast<Mask>(once - 1)) {
                const int d = lowestDigit(once);
                { // the cell's row outside the box
                    const int r = kIndex.rowOfCell[cellOf[d]];
                    for (int t : kIndex.rowCell[r]) {
                        if (!(grid_.candidates(t) & bit(d)) || kIndex.boxOfCell[t] == b) continue;
                        removalStep(2, t, d, {r, -1, b}, [&] {
                            return "Rule 2: in box" + numberText(b) + ", choice" + numberText(d) + " appears once in row " +
                                   std::to_string(r);
                        });
                    }
                }
                { // then its column
                    const int c = kIndex.colOfCell[cellOf[d]];
                    for (int t : kIndex.colCell[c]) {
                        if (!(grid_.candidates(t) & bit(d)) || kIndex.boxOfCell[t] == b) continue;
                        removalStep(2, t, d, {-1, c, b}, [&] {
                            return "Rule 2: in box" + numberText(b) + ", choice" + numberText(d) + " appears once in col " +
                                   std::to_string(c);
                        });
                    }
                }
            }
        }
    });
}

// ---- rule 3 -------------------------------------------------------------------

void SudokuEngine::rule3()
{
    ruleFrame(3, [this] {
        auto pass = [this](const std::array<int, 9>& area, const char* what, int n, Area hl) {
            for (int p : area) {
                if (grid_.candidateCount(p) != 2) continue;
                const Mask pair = grid_.candidates(p);
                for (int q : area) {
                    if (q == p || grid_.candidates(q) != pair) continue;
                    for (int t : area) {
                        if (!(grid_.candidates(t) & pair) || t == p || t == q) continue;
                        for (int d = 1; d <= 9; ++d) {
                            if (pair & bit(d))
                                removalStep(3, t, d, hl, [&] { return what + numberText(n) + " has duplicate pair"; });
                        }
                    }
                }
            }
        };
        for (int b = 1; b <= 9; ++b) pass(kIndex.boxCell[b], "Rule 3: box", b, {-1, -1, b});
        for (int r = 1; r <= 9; ++r) pass(kIndex.rowCell[r], "Rule 3: row", r, {r, -1, -1});
        for (int c = 1; c <= 9; ++c) pass(kIndex.colCell[c], "Rule 3: col", c, {-1, c, -1});
    });
}

// ---- rule 4 -------------------------------------------------------------------

void SudokuEngine::rule4()
{
    ruleFrame(4, [this] {
        // The digits of the cells with more than one candidate in each third
        // of each row and column, as the rule starts: only such cells lose a
        // digit, and none gains one, so where the box's other two lines hold
        // no such digit there is nothing to remove.
        std::array<std::array<Mask, 3>, 10> rowThirdMany{}, colThirdMany{};
        for (int cell = 1; cell <= 81; ++cell) {
            const Mask m = grid_.candidates(cell);
            if (countOf(m) < 2) continue;
            const int row = kIndex.rowOfCell[cell], col = kIndex.colOfCell[cell];
            rowThirdMany[static_cast<std::size_t>(row)][static_cast<std::size_t>((col - 1) / 3)] |= m;
            colThirdMany[static_cast<std::size_t>(col)][static_cast<std::size_t>((row - 1) / 3)] |= m;
        }
        auto pass = [&](bool columns) {
            const auto& many = columns ? colThirdMany : rowThirdMany;
            for (int line = 1; line <= 9; ++line) {
                const auto& cells = columns ? kIndex.colCell[line] : kIndex.rowCell[line];
                // The digits of each third of the line (one box each), and
                // those that only one third holds.
                std::array<Mask, 3> third{};
                for (int k = 0; k < 9; ++k) third[static_cast<std::size_t>(k / 3)] |= grid_.candidates(cells[static_cast<std::size_t>(k)]);
                const Mask twice = (third[0] & third[1]) | (third[0] & third[2]) | (third[1] & third[2]);
                for (Mask once = (third[0] | third[1] | third[2]) & ~twice & kAllDigits; once;
                     once &= static_cast<Mask>(once - 1)) {
                    const int d = lowestDigit(once);
                    const int k = (third[0] & bit(d)) ? 0 : (third[1] & bit(d)) ? 1 : 2;
                    const int b = kIndex.boxOfCell[cells[static_cast<std::size_t>(3 * k)]];
                    const int first = (line - 1) / 3 * 3 + 1;
                    Mask others = 0;
                    for (int other = first; other < first + 3; ++other)
                        if (other != line) others |= many[static_cast<std::size_t>(other)][static_cast<std::size_t>(k)];
                    if (!(others & bit(d))) continue;
                    for (int t : kIndex.boxCell[b]) {
                        if (!(grid_.candidates(t) & bit(d)) || grid_.candidateCount(t) <= 1) continue;
                        if ((columns ? kIndex.colOfCell[t] : kIndex.rowOfCell[t]) == line) continue;
                        const Area hl = columns ? Area{-1, line, -1} : Area{line, -1, -1};
                        removalStep(4, t, d, hl, [&] {
                            return "Rule 4: box " + std::to_string(b) + ", choice" + numberText(d) +
                                   (columns ? " occurs in col" : " occurs in row") + numberText(line) + " of this box only";
                        });
                    }
                }
            }
        };
        pass(true);
        pass(false);
    });
}

// ---- rule 5 -------------------------------------------------------------------

void SudokuEngine::rule5()
{
    if (counts_.unsolved == 0) return;
    RuleCounters& counters = counts_.rules[5];
    counters.last = 0;
    logLine(Blue, "Apply Rule 5");
    enum Kind { Box, Row, Col };
    auto pass = [&](Kind kind, int n, const std::array<int, 9>& area) {
        // The digits that one cell of the area holds. Only a cell with more
        // than one candidate changes, and no cell gains candidates here, so
        // a digit held by a single or a given alone is passed over.
        Mask seen = 0, again = 0, many = 0;
        for (int cell : area) {
            const Mask m = grid_.candidates(cell);
            again |= seen & m;
            seen |= m;
            if (countOf(m) > 1) many |= m;
        }
        for (Mask once = seen & ~again & many & kAllDigits; once; once &= static_cast<Mask>(once - 1)) {
            const int d = lowestDigit(once);
            for (int cell : area) {
                if (stopped_) return;
                if (!(grid_.candidates(cell) & bit(d)) || grid_.candidateCount(cell) <= 1) continue;
                const int row = kIndex.rowOfCell[cell], col = kIndex.colOfCell[cell];
                if (kind == Box) highlightStep(cell, -1, -1, n);
                else if (kind == Row) highlightStep(cell, row, -1, -1);
                else highlightStep(cell, -1, col, -1);
                if (logging()) {
                    const std::string head = kind == Box ? "Rule 5: in box" : kind == Row ? "Rule 5: in row" : "Rule 5: in col";
                    logLine(Blue, head + numberText(n) + ", choice" + numberText(d) + " occurs only once in row" + numberText(row) + ", col" +
                                      numberText(col) + (kind == Box ? ",cell" : ", cell") + numberText(cell) + " (" +
                                      grid_.candidateText(cell) + ")");
                    logLine(Blue, "Set row" + numberText(row) + ", col" + numberText(col) + ", cell" + numberText(cell) + " to value" + numberText(d),
                            true);
                }
                grid_.setCandidates(cell, bit(d));
                counters.last += 1;
                restoreStep(cell);
            }
        }
    };
    for (int b = 1; b <= 9; ++b) pass(Box, b, kIndex.boxCell[b]);
    for (int r = 1; r <= 9; ++r) pass(Row, r, kIndex.rowCell[r]);
    for (int c = 1; c <= 9; ++c) pass(Col, c, kIndex.colCell[c]);
    counters.total += counters.last;
    counters.applications += 1;
    if (stopped_) return;
    if (counters.last > 0) {
        if (logging()) logLine(Blue, "End Rule 5: made" + numberText(counters.last) + " reductions");
        rule1();
    } else {
        logLine(Blue, "End Rule 5: no reductions");
    }
}

// ---- rule 6 -------------------------------------------------------------------

void SudokuEngine::rule6()
{
    if (counts_.unsolved == 0) return;
    RuleCounters& counters = counts_.rules[6];
    counters.last = 0;
    logLine(Blue, "Apply Rule 6");
    enum Kind { Col, Row, Box };
    auto pass = [&](Kind kind, int n, const std::array<int, 9>& area) {
        // Same-length lists: list k holds the candidate sets of the cells
        // with k + 2 candidates, as they were when the area was entered.
        // Kept as the size of each list and whether all its sets equal its first.
        std::array<std::size_t, 5> listSize{};
        std::array<Mask, 5> firstSet{};
        std::array<bool, 5> allSame{true, true, true, true, true};
        for (int cell : area) {
            const Mask m = grid_.candidates(cell);
            const int len = countOf(m);
            if (len < 2 || len > 6) continue;
            const std::size_t k = static_cast<std::size_t>(len - 2);
            if (listSize[k]++ == 0) firstSet[k] = m;
            else if (m != firstSet[k]) allSame[k] = false;
        }
        for (int k = 0; k <= 4; ++k) {
            const std::size_t size = static_cast<std::size_t>(k + 2);
            if (listSize[static_cast<std::size_t>(k)] != size || !allSame[static_cast<std::size_t>(k)]) continue;
            const Mask group = firstSet[static_cast<std::size_t>(k)];
            for (int cell : area) {
                if (stopped_) return;
                const Mask t = grid_.candidates(cell);
                if (countOf(t) <= 1 || t == group) continue;
                const Mask u = t & ~group;
                if (u == t) continue;
                counters.last += 1;
                if (kind == Col) highlightStep(cell, -1, n, -1);
                else if (kind == Row) highlightStep(cell, n, -1, -1);
                else highlightStep(cell, -1, -1, n);
                if (logging()) {
                    const std::string v = numberText(platform::leadingNumber(eightDigits(group)));
                    const char* where = kind == Col ? " times in col" : kind == Row ? " times in row" : " times in box";
                    logLine(Blue, "Rule 6:" + numberText(static_cast<double>(size)) + " choice" + v + " found" +
                                      numberText(static_cast<double>(size)) + where + numberText(n));
                    logLine(Blue, "Remove" + v + " from choice " + maskText(t) + " in cell" + numberText(cell), true);
                }
                grid_.setCandidates(cell, u);
                restoreStep(cell);
            }
        }
    };
    for (int c = 1; c <= 9; ++c) pass(Col, c, kIndex.colCell[c]);
    for (int r = 1; r <= 9; ++r) pass(Row, r, kIndex.rowCell[r]);
    for (int b = 1; b <= 9; ++b) pass(Box, b, kIndex.boxCell[b]);
    counters.total += counters.last;
    counters.applications += 1;
    if (stopped_) return;
    if (counters.last > 0) {
        if (logging()) logLine(Blue, "End Rule 6: made" + numberText(counters.last) + " reductions");
        rule1();
    } else {
        logLine(Blue, "End Rule 6: no reductions");
    }
}

} // namespace sudoku
