// Rule 1 with peer elimination and rules 2 to 6. Each rule reads and narrows
// the candidate texts, explains every change in the event log (blue for rules
// 2 to 6) and, in step mode, waits after each change with the examined areas
// highlighted.
#include "games/sudoku/engine/SudokuRules.h"
#include "games/sudoku/engine/SudokuEngine.h"
#include "games/sudoku/engine/SudokuCommand.h"

#include "platform/text.h"

#include <algorithm>
#include <cstdint>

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

template <class Change> void SudokuRules::showStep(int cell, Area area, Change change)
{
    // Without a log nothing waits or is shown between the highlight and the
    // restore: only what the pair leaves behind is made.
    if (e_.stepMode_ == StepLogOff) {
        e_.looks_.passOver(cell);
        change();
        return;
    }
    e_.highlightStep(cell, area.row, area.col, area.box);
    change();
    e_.restoreStep(cell);
}

void SudokuRules::runRule(int rule)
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

int SudokuRules::removeDuplicates(int cell, int digit, CellSet* laterSingles, CellSet* nextSingles)
{
    int count = 0;
    if (digit < 1 || digit > 9) return 0; // "0" is in no candidate text
    const Mask b = bit(digit);
    const int row = rowOf(cell), col = colOf(cell), box = boxOf(cell);
    auto sweep = [&](AreaCells area, const char* what, Area hl) {
        for (int k = 0; k < 9; ++k) {
            if (e_.stopped_) return;
            const int c = area[k];
            const Mask m = e_.grid_.candidates(c);
            if (!(m & b) || c == cell || countOf(m) <= 1) continue;
            showStep(c, hl, [&] {
                if (e_.logging())
                    e_.logLine(Black, std::string(what) + numberText(digit) + " from choice " + maskText(m) + " in row" +
                                       numberText(rowOf(c)) + ", col" + numberText(colOf(c)) + ", cell" + numberText(c),
                            true);
                e_.grid_.setCandidates(c, m & ~b);
            });
            ++count;
            if (countOf(m) == 2 && laterSingles) (c > cell ? laterSingles : nextSingles)->add(c);
        }
    };
    sweep(rowCells(row), "Remove row duplicate", {row, -1, -1});
    sweep(colCells(col), "Remove col duplicate", {-1, col, -1});
    sweep(boxCells(box), "Remove box duplicate", {-1, -1, box});
    return count;
}

void SudokuRules::rule1()
{
    if (e_.counts_.unsolved == 0) return;
    e_.logLine(Blue, "Apply Rule 1");
    // A sweep takes its single's digit from every cell around it with more
    // than one candidate, and sweeps only take digits away: a single once
    // swept, or passed over with nothing to sweep, never has anything to
    // sweep again. So the first pass looks at the singles it starts with and
    // those its sweeps make further on; each later pass only at the cells
    // that became singles after the pass before had gone by them.
    CellSet visit, next;
    // The digits of the cells with more than one candidate in each row,
    // column and box as the first pass starts. A single whose digit is in
    // none of its three has nothing to remove, and its sweep is left out.
    AreaDigits rowMany, colMany, boxMany;
    for (int cell = 1; cell <= 81; ++cell) {
        const Mask m = e_.grid_.candidates(cell);
        if (countOf(m) < 2) {
            if (m) visit.add(cell);
            continue;
        }
        rowMany.add(rowOf(cell), m);
        colMany.add(colOf(cell), m);
        boxMany.add(boxOf(cell), m);
    }
    bool first = true;
    int total;
    do {
        e_.letEventsRun();
        total = 0;
        if (!first) {
            visit = next;
            next = CellSet{};
        }
        for (int cell = visit.takeLowest(); cell != 0 && !e_.stopped_; cell = visit.takeLowest()) {
            const Mask m = e_.grid_.candidates(cell);
            if (countOf(m) != 1) continue;
            const int digit = lowestDigit(m);
            if (first && !((rowMany.of(rowOf(cell)) | colMany.of(colOf(cell)) | boxMany.of(boxOf(cell))) & bit(digit))) continue;
            total += removeDuplicates(cell, digit, &visit, &next);
        }
        first = false;
    } while (total != 0 && !e_.stopped_);
    if (e_.stopped_) return;
    // The open singles, in cell order: placing one changes no other cell's
    // value or candidates, so they are the ones placed below.
    int empty = 0, singles = 0;
    std::array<int, 81> single{};
    for (int cell = 1; cell <= 81; ++cell) {
        const SudokuGrid::Cell& c = e_.grid_.cell(cell);
        if (c.value) continue;
        ++empty;
        if (countOf(c.candidates) == 1) single[static_cast<std::size_t>(singles++)] = cell;
    }
    if (singles == 0) {
        e_.logLine(Blue, "No additional single values found");
        return;
    }
    e_.counts_.unsolved = empty - singles;
    SinglesPlaced report;
    report.count = singles;
    report.solved = singles == empty;
    if (e_.logging())
        e_.logLine(Black, "Place additional" + numberText(singles) + " single values generated" +
                           (report.solved ? ", the puzzle appears to have been solved" : ""));
    report.placed.reserve(static_cast<std::size_t>(singles));
    for (int k = 0; k < singles && !e_.stopped_; ++k) {
        const int cell = single[static_cast<std::size_t>(k)];
        const int digit = lowestDigit(e_.grid_.candidates(cell));
        report.placed.push_back({cell, digit});
        e_.setCellValue(cell, digit, 0);
    }
    lastSingles_ = std::move(report);
}

// ---- the frame and removal step of rules 2, 3 and 4 ---------------------------

template <class Scan>
void SudokuRules::ruleFrame(int rule, Scan scan)
{
    if (e_.counts_.unsolved == 0) return;
    RuleCounters& counters = e_.counts_.rules[rule];
    counters.last = 0;
    const std::string name = "Rule " + std::to_string(rule);
    if (e_.logging()) e_.logLine(Blue, "Apply " + name);
    scan();
    counters.total += counters.last;
    counters.applications += 1;
    if (e_.stopped_) return;
    if (counters.last > 0) {
        if (e_.logging()) e_.logLine(Blue, "End " + name + ": made" + numberText(counters.last) + " reductions");
        rule1();
    } else if (e_.logging()) {
        e_.logLine(Blue, "End " + name + ": no reductions");
    }
}

// `reason` gives the reason line and the start of the removal line (the part
// before " from choice "); the removal line's tail differs between rule 2 and
// rules 3 and 4 and is made here.
template <class Reason>
void SudokuRules::removalStep(int rule, int target, int digit, Area area, Reason reason)
{
    const Mask before = e_.grid_.candidates(target);
    if (!(before & bit(digit)) || e_.stopped_) return;
    showStep(target, area, [&] {
        if (e_.logging()) {
            std::string tail;
            if (rule == 2)
                tail = " in row " + numberText(kIndex.rowOfCell[target]) + ", col " + numberText(kIndex.colOfCell[target]) + ", cell" +
                       numberText(target);
            else
                tail = " in cell" + numberText(target);
            e_.logLine(Blue, reason());
            e_.logLine(Blue, "Remove" + numberText(digit) + " from choice " + maskText(before) + tail, true);
        }
        // Rule 2 stores the text computed before the wait; rules 3 and 4 read
        // the target afresh after it.
        const Mask source = rule == 2 ? before : e_.grid_.candidates(target);
        e_.grid_.setCandidates(target, source & ~bit(digit));
        e_.counts_.rules[rule].last += 1;
    });
}

// ---- rule 2 -------------------------------------------------------------------

void SudokuRules::rule2()
{
    ruleFrame(2, [this] {
        for (int b = 1; b <= 9; ++b) {
            // The digits a single open cell of the box holds, and that cell
            // (the one where the digit was first seen).
            Mask seen = 0, again = 0;
            std::array<int, 10> cellOf{};
            for (int k = 0; k < 9; ++k) {
                const int cell = boxCells(b)[k];
                const SudokuGrid::Cell& c = e_.grid_.cell(cell);
                if (c.given) continue;
                const Mask m = c.candidates;
                for (Mask fresh = m & ~seen & kAllDigits; fresh; fresh &= static_cast<Mask>(fresh - 1))
                    cellOf[static_cast<std::size_t>(lowestDigit(fresh))] = cell;
                again |= seen & m;
                seen |= m;
            }
            // The cells of the box's row or column outside the box are the
            // other two thirds of the line; those inside hold nothing to remove.
            const int boxCol = (b - 1) % 3, boxRow = (b - 1) / 3;
            for (Mask once = seen & ~again & kAllDigits; once; once &= static_cast<Mask>(once - 1)) {
                const int d = lowestDigit(once);
                const int x = cellOf[static_cast<std::size_t>(d)];
                { // the cell's row outside the box
                    const int r = rowOf(x);
                    for (int k = 0; k < 9; ++k) {
                        if (k / 3 == boxCol) continue;
                        const int t = rowCells(r)[k];
                        if (!(e_.grid_.candidates(t) & bit(d))) continue;
                        removalStep(2, t, d, {r, -1, b}, [&] {
                            return "Rule 2: in box" + numberText(b) + ", choice" + numberText(d) + " appears once in row " +
                                   std::to_string(r);
                        });
                    }
                }
                { // then its column
                    const int c = colOf(x);
                    for (int k = 0; k < 9; ++k) {
                        if (k / 3 == boxRow) continue;
                        const int t = colCells(c)[k];
                        if (!(e_.grid_.candidates(t) & bit(d))) continue;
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

void SudokuRules::rule3()
{
    ruleFrame(3, [this] {
        auto pass = [this](AreaCells cellAt, const char* what, int n, Area hl) {
            // Nothing is removed without two cells with the same two candidates.
            std::array<Mask, 9> pairs{};
            std::size_t found = 0;
            bool twice = false;
            for (int k = 0; k < 9; ++k) {
                const Mask m = e_.grid_.candidates(cellAt[k]);
                if (countOf(m) != 2) continue;
                for (std::size_t j = 0; j < found; ++j) twice = twice || pairs[j] == m;
                pairs[found++] = m;
            }
            if (!twice) return;
            for (int i = 0; i < 9; ++i) {
                const int p = cellAt[i];
                const Mask pair = e_.grid_.candidates(p);
                if (countOf(pair) != 2) continue;
                for (int j = 0; j < 9; ++j) {
                    const int q = cellAt[j];
                    if (q == p || e_.grid_.candidates(q) != pair) continue;
                    for (int k = 0; k < 9; ++k) {
                        const int t = cellAt[k];
                        if (!(e_.grid_.candidates(t) & pair) || t == p || t == q) continue;
                        for (int d = 1; d <= 9; ++d) {
                            if (pair & bit(d))
                                removalStep(3, t, d, hl, [&] { return what + numberText(n) + " has duplicate pair"; });
                        }
                    }
                }
            }
        };
        for (int b = 1; b <= 9; ++b) pass(boxCells(b), "Rule 3: box", b, {-1, -1, b});
        for (int r = 1; r <= 9; ++r) pass(rowCells(r), "Rule 3: row", r, {r, -1, -1});
        for (int c = 1; c <= 9; ++c) pass(colCells(c), "Rule 3: col", c, {-1, c, -1});
    });
}

// ---- rule 4 -------------------------------------------------------------------

void SudokuRules::rule4()
{
    ruleFrame(4, [this] {
        // The digits of a third of a line (one box each), and those of its
        // cells with more than one candidate.
        struct Third {
            Mask all = 0, many = 0;
        };
        auto pass = [&](bool columns) {
            for (int band = 0; band < 3; ++band) {
                // The thirds of the band's three lines, line by line; read again
                // once a removal changed a box of the band.
                std::array<Third, 9> thirds{};
                auto readBand = [&] {
                    for (int i = 0; i < 9; ++i) {
                        const int line = 3 * band + i / 3 + 1;
                        const AreaCells cells = columns ? colCells(line) : rowCells(line);
                        Third p;
                        for (int j = 3 * (i % 3); j < 3 * (i % 3) + 3; ++j) {
                            const Mask m = e_.grid_.candidates(cells[j]);
                            p.all |= m;
                            if (countOf(m) >= 2) p.many |= m;
                        }
                        thirds[static_cast<std::size_t>(i)] = p;
                    }
                };
                readBand();
                int removed = e_.counts_.rules[4].last;
                for (int i = 0; i < 3; ++i) {
                    if (e_.counts_.rules[4].last != removed) {
                        readBand();
                        removed = e_.counts_.rules[4].last;
                    }
                    const int line = 3 * band + i + 1;
                    const Third* own = &thirds[static_cast<std::size_t>(3 * i)];
                    // The digits that only one third of the line holds. Only
                    // a cell with more than one candidate loses a digit, and
                    // none gains one: a digit that no such cell in the box's
                    // other two lines held when they were last read has
                    // nothing to remove, and is passed over.
                    const Mask twice = (own[0].all & own[1].all) | (own[0].all & own[2].all) | (own[1].all & own[2].all);
                    Mask act = 0;
                    for (int k = 0; k < 3; ++k) {
                        Mask others = 0;
                        for (int j = 0; j < 3; ++j)
                            if (j != i) others |= thirds[static_cast<std::size_t>(3 * j + k)].many;
                        act |= own[k].all & others;
                    }
                    for (Mask once = act & ~twice & kAllDigits; once; once &= static_cast<Mask>(once - 1)) {
                        const int d = lowestDigit(once);
                        const int k = (own[0].all & bit(d)) ? 0 : (own[1].all & bit(d)) ? 1 : 2;
                        const AreaCells cells = columns ? colCells(line) : rowCells(line);
                        const int b = boxOf(cells[3 * k]);
                        for (int n = 0; n < 9; ++n) {
                            const int t = boxCells(b)[n];
                            const Mask m = e_.grid_.candidates(t);
                            if (!(m & bit(d)) || countOf(m) <= 1) continue;
                            if ((columns ? colOf(t) : rowOf(t)) == line) continue;
                            const Area hl = columns ? Area{-1, line, -1} : Area{line, -1, -1};
                            removalStep(4, t, d, hl, [&] {
                                return "Rule 4: box " + std::to_string(b) + ", choice" + numberText(d) +
                                       (columns ? " occurs in col" : " occurs in row") + numberText(line) + " of this box only";
                            });
                        }
                    }
                }
            }
        };
        pass(true);
        pass(false);
    });
}

// ---- rule 5 -------------------------------------------------------------------

void SudokuRules::rule5()
{
    if (e_.counts_.unsolved == 0) return;
    RuleCounters& counters = e_.counts_.rules[5];
    counters.last = 0;
    e_.logLine(Blue, "Apply Rule 5");
    enum Kind { Box, Row, Col };
    auto pass = [&](Kind kind, int n, AreaCells cellAt) {
        // The digits that one cell of the area holds. Only a cell with more
        // than one candidate changes, and no cell gains candidates here, so
        // a digit held by a single or a given alone is passed over.
        Mask seen = 0, again = 0, many = 0;
        for (int k = 0; k < 9; ++k) {
            const Mask m = e_.grid_.candidates(cellAt[k]);
            again |= seen & m;
            seen |= m;
            if (countOf(m) > 1) many |= m;
        }
        for (Mask once = seen & ~again & many & kAllDigits; once; once &= static_cast<Mask>(once - 1)) {
            const int d = lowestDigit(once);
            for (int k = 0; k < 9; ++k) {
                if (e_.stopped_) return;
                const int cell = cellAt[k];
                const Mask m = e_.grid_.candidates(cell);
                if (!(m & bit(d)) || countOf(m) <= 1) continue;
                const int row = rowOf(cell), col = colOf(cell);
                const Area hl = kind == Box ? Area{-1, -1, n} : kind == Row ? Area{row, -1, -1} : Area{-1, col, -1};
                showStep(cell, hl, [&] {
                    if (e_.logging()) {
                        const std::string head = kind == Box ? "Rule 5: in box" : kind == Row ? "Rule 5: in row" : "Rule 5: in col";
                        e_.logLine(Blue, head + numberText(n) + ", choice" + numberText(d) + " occurs only once in row" + numberText(row) +
                                          ", col" + numberText(col) + (kind == Box ? ",cell" : ", cell") + numberText(cell) + " (" +
                                          maskText(m) + ")");
                        e_.logLine(Blue, "Set row" + numberText(row) + ", col" + numberText(col) + ", cell" + numberText(cell) + " to value" +
                                          numberText(d),
                                true);
                    }
                    e_.grid_.setCandidates(cell, bit(d));
                    counters.last += 1;
                });
            }
        }
    };
    for (int b = 1; b <= 9; ++b) pass(Box, b, boxCells(b));
    for (int r = 1; r <= 9; ++r) pass(Row, r, rowCells(r));
    for (int c = 1; c <= 9; ++c) pass(Col, c, colCells(c));
    counters.total += counters.last;
    counters.applications += 1;
    if (e_.stopped_) return;
    if (counters.last > 0) {
        if (e_.logging()) e_.logLine(Blue, "End Rule 5: made" + numberText(counters.last) + " reductions");
        rule1();
    } else {
        e_.logLine(Blue, "End Rule 5: no reductions");
    }
}

// ---- rule 6 -------------------------------------------------------------------

void SudokuRules::rule6()
{
    if (e_.counts_.unsolved == 0) return;
    RuleCounters& counters = e_.counts_.rules[6];
    counters.last = 0;
    e_.logLine(Blue, "Apply Rule 6");
    enum Kind { Col, Row, Box };
    auto pass = [&](Kind kind, int n, AreaCells cellAt) {
        // Nothing is removed unless, for some length from 2 to 6, as many
        // cells have that many candidates: the cells of each length counted
        // in four bits each.
        std::uint64_t lengths = 0;
        for (int i = 0; i < 9; ++i) lengths += std::uint64_t{1} << (4 * countOf(e_.grid_.candidates(cellAt[i])));
        bool some = false;
        for (int len = 2; len <= 6; ++len) some = some || ((lengths >> (4 * len)) & 15) == static_cast<std::uint64_t>(len);
        if (!some) return;
        // Same-length lists: list k holds the candidate sets of the cells
        // with k + 2 candidates, as they were when the area was entered.
        // Kept as the size of each list and whether all its sets equal its first.
        std::array<std::size_t, 5> listSize{};
        std::array<Mask, 5> firstSet{};
        std::array<bool, 5> allSame{true, true, true, true, true};
        for (int i = 0; i < 9; ++i) {
            const Mask m = e_.grid_.candidates(cellAt[i]);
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
            for (int i = 0; i < 9; ++i) {
                if (e_.stopped_) return;
                const int cell = cellAt[i];
                const Mask t = e_.grid_.candidates(cell);
                if (countOf(t) <= 1 || t == group) continue;
                const Mask u = t & ~group;
                if (u == t) continue;
                counters.last += 1;
                const Area hl = kind == Col ? Area{-1, n, -1} : kind == Row ? Area{n, -1, -1} : Area{-1, -1, n};
                showStep(cell, hl, [&] {
                    if (e_.logging()) {
                        const std::string v = numberText(platform::leadingNumber(eightDigits(group)));
                        const char* where = kind == Col ? " times in col" : kind == Row ? " times in row" : " times in box";
                        e_.logLine(Blue, "Rule 6:" + numberText(static_cast<double>(size)) + " choice" + v + " found" +
                                          numberText(static_cast<double>(size)) + where + numberText(n));
                        e_.logLine(Blue, "Remove" + v + " from choice " + maskText(t) + " in cell" + numberText(cell), true);
                    }
                    e_.grid_.setCandidates(cell, u);
                });
            }
        }
    };
    for (int c = 1; c <= 9; ++c) pass(Col, c, colCells(c));
    for (int r = 1; r <= 9; ++r) pass(Row, r, rowCells(r));
    for (int b = 1; b <= 9; ++b) pass(Box, b, boxCells(b));
    counters.total += counters.last;
    counters.applications += 1;
    if (e_.stopped_) return;
    if (counters.last > 0) {
        if (e_.logging()) e_.logLine(Blue, "End Rule 6: made" + numberText(counters.last) + " reductions");
        rule1();
    } else {
        e_.logLine(Blue, "End Rule 6: no reductions");
    }
}

// ---- the sequence of rules 2 to 6 -------------------------------------------------

void SudokuRules::ruleSequence()
{
    if (e_.counts_.unsolved == 0) return;
    std::string order = e_.settings_.ruleOrder;
    if (order.empty()) {
        e_.draws_.shuffleRules();
        for (int k = 1; k <= 5; ++k) order += static_cast<char>('0' + e_.draws_.ruleOrder()[static_cast<std::size_t>(k)]);
    }
    e_.letEventsRun();
    for (char c : order) {
        if (e_.counts_.unsolved == 0 || e_.stopped_) return;
        if (c >= '2' && c <= '6')
            runRule(c - '0');
    }
}

// ---- the engine's rule commands ---------------------------------------------------

bool SudokuEngine::applyRule(int rule)
{
    Command cmd(*this);
    if (!cmd || rule < 1 || rule > 6) return false;
    rules_.runRule(rule);
    return true;
}

bool SudokuEngine::removePeerCandidates(int cell, int digit, int& count)
{
    Command cmd(*this);
    if (!cmd) return false;
    count = (cell >= 1 && cell <= 81) ? rules_.removeDuplicates(cell, digit) : 0;
    return true;
}

} // namespace sudoku
