/*
 * Deals a sumcraft puzzle and plays it row by row over one table of box values. A deal fills the
 * table through setDeal; pick and chooseOperator then gather a row's operands and operator, and
 * evaluate checks them, records the step, spends the boxes and moves on to the next row. The
 * records let RearrangeSteps rebuild a forward solution once the target has been an operand.
 * ClearRows empties the dealt numbers along with the rows, so a deal or restore has to follow it.
 */
#include "games/puzzles/sumcraft/SumEngine.h"

#include "platform/random.h"
#include "platform/text.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace sumcraft {

namespace {
int nearest(double v) { return static_cast<int>(platform::roundHalfEven(v)); }
} // namespace

void SumGame::DealPuzzle(const std::function<void()>& stir)
{
    auto r = [&] {
        if (stir)
            stir();
        return platform::rng().next();
    };
    const int u = nearest(r() * 100);
    const int t = nearest(r() * 10);
    const int h = nearest(r() * 9);
    int target = 100 * h + 10 * t + u;
    // For draws up to 1 the sum is at most 900 + 100 + 100 = 1100, which two subtractions bring
    // into range: 1100, 600, 100.
    if (target > 500) target -= 500;
    if (target > 500) target -= 500;
    if (target < 0) target = -target;
    std::array<int, 7> n{};
    // For k = 2 a draw from 0 to 1 gives 7 to 11, so the bands never overlap and the six numbers
    // differ.
    for (int k = 1; k <= 6; ++k)
        n[static_cast<std::size_t>(k)] = nearest(6 * k - 5 + r() * 4);
    for (std::size_t i = 1; i <= 6; ++i) {
        const auto j = static_cast<std::size_t>(std::floor(platform::rng().next() * 5) + 1);
        std::swap(n[i], n[j]);
    }
    // A target equal to a dealt number could be won with a single pick. One pass is enough:
    // different bands are at least 2 apart (5 and 7), so the raised target can't meet another
    // number.
    for (std::size_t i = 1; i <= 6; ++i)
        if (target == n[i])
            ++target;
    setDeal(target, {n[1], n[2], n[3], n[4], n[5], n[6]});
}

void SumGame::setDeal(int target, const std::array<int, 6>& numbers)
{
    for (std::size_t i = 0; i < 6; ++i)
        startValues_[i + 1] = numbers[i];
    startTarget_ = target_ = startValues_[0] = target;
    targetUsed_ = false;
    restore();
}

// Brings back boxes 0 to 6 only; rows, records and the flags are left to ClearRows.
void SumGame::restore()
{
    target_ = startTarget_;
    for (std::size_t i = 0; i <= 6; ++i)
        values_[i] = startValues_[i];
}

void SumGame::ClearRows()
{
    targetUsed_ = false;
    gameOver_ = false;
    row_ = 1;
    slot_ = 1;
    picks_.fill(-1);
    rowOps_.fill(' ');
    // A first of -1000 marks an unused record, and RearrangeSteps then ignores its mark, which is
    // why the mark needs no reset.
    for (auto& r : records_) {
        r.first = r.second = r.result = -1000;
        r.op = " ";
    }
    for (std::size_t i = 1; i < values_.size(); ++i)
        values_[i] = -1;
}

bool SumGame::pick(int box, bool& won)
{
    won = false;
    if (box < 0 || box > 21 || value(box) == -1 || gameOver_)
        return false;
    picks_[static_cast<std::size_t>(slot_)] = box;
    // Box 0 holds the target itself and would match every time, so it can't win by being picked.
    if (box != 0 && value(box) == target_) {
        won = true;
        gameOver_ = true;
        return true;
    }
    // Picks alternate between the row's two slots, a third replacing the first: in row 2, slot 4
    // goes to 5, which is past 4, and back to 3.
    if (++slot_ > 2 * row_)
        slot_ -= 2;
    return true;
}

void SumGame::chooseOperator(char op)
{
    if (!gameOver_)
        rowOps_[static_cast<std::size_t>(row_)] = op;
}

// Stores a row in forward form, with dealt numbers and the target negated. A row that used the
// target is solved for it: 100 - 25 = 75 is kept as 25 + 75 = 100, with mark -k.
void SumGame::writeRecord(int k, int a, int b, int r)
{
    const int x = a <= 6 ? -value(a) : value(a);
    const int y = b <= 6 ? -value(b) : value(b);
    const char op = rowOps_[static_cast<std::size_t>(k)];
    StepRecord& rec = records_[static_cast<std::size_t>(k)];
    const int t = -target_;
    if (a != 0 && b != 0) {
        rec = {x, y, r, std::string(1, op), k};
        return;
    }
    rec.mark = -k;
    rec.result = t;
    if (a == 0) { // target first, y the other operand
        switch (op) {
        case '+': rec.first = r; rec.second = y; rec.op = "-"; break;
        case '-': rec.first = y; rec.second = r; rec.op = "+"; break;
        case '*': rec.first = r; rec.second = y; rec.op = "/"; break;
        default: rec.first = y; rec.second = r; rec.op = "*"; break;
        }
    } else { // target second, x the other operand
        switch (op) {
        case '+': rec.first = r; rec.second = x; rec.op = "-"; break;
        case '-': rec.first = x; rec.second = r; rec.op = "-"; break;
        case '*': rec.first = r; rec.second = x; rec.op = "/"; break;
        default: rec.first = x; rec.second = r; rec.op = "/"; break;
        }
    }
}

RowOutcome SumGame::evaluate(int k)
{
    RowOutcome out;
    if (k != row_ || gameOver_)
        return out;
    const int a = picks_[static_cast<std::size_t>(2 * k - 1)];
    const int b = picks_[static_cast<std::size_t>(2 * k)];
    out.status = RowStatus::Refused;
    if (a == -1 || b == -1) { out.error = "Pick two numbers first"; return out; }
    if (a == b) { out.error = "Pick two different numbers"; return out; }
    const char op = rowOps_[static_cast<std::size_t>(k)];
    if (op == ' ') { out.error = "Select Operand: +, -, * or /"; return out; }
    const std::int64_t x = value(a), y = value(b);
    std::int64_t r = 0;
    switch (op) {
    case '+': r = x + y; break;
    case '-':
        if (x < y) { out.error = "Negative result"; return out; }
        r = x - y;
        break;
    case '*': r = x * y; break;
    default:
        if (y == 0) { out.error = "Cannot divide"; return out; }
        // Multiplying back tests for a whole quotient: 7 / 2 rounds to 4, and 4 * 2 is not 7, so
        // the row is refused.
        r = platform::roundHalfEven(static_cast<double>(x) / static_cast<double>(y));
        if (r * y != x) { out.error = "Cannot divide"; return out; }
        break;
    }
    // Has to come before the operands are set to -1 below, because writeRecord reads their values
    // again.
    writeRecord(k, a, b, static_cast<int>(std::min<std::int64_t>(r, 1000000)));
    if (r > 999) {
        out.status = RowStatus::Ignored;
        return out;
    }
    out.result = static_cast<int>(r);
    out.first = a;
    out.second = b;
    values_[static_cast<std::size_t>(k + 6)] = out.result;
    values_[static_cast<std::size_t>(a)] = -1;
    values_[static_cast<std::size_t>(b)] = -1;
    if (out.result == target_) {
        gameOver_ = true;
        out.status = RowStatus::Won;
        return out;
    }
    // Box 0 was just emptied as an operand, so it is refilled with the new target. The result
    // lives on there, not in the row's own box.
    if (a == 0 || b == 0) {
        out.usedTarget = true;
        out.firstUseOfTarget = !targetUsed_;
        target_ = values_[0] = out.result;
        values_[static_cast<std::size_t>(k + 6)] = -1;
        targetUsed_ = true;
    }
    out.status = RowStatus::Accepted;
    if (++row_ == 6) {
        gameOver_ = true;
        out.status = RowStatus::Lost;
    } else {
        slot_ = 2 * row_ - 1;
    }
    return out;
}

// Forward rows come first in the order played, then the target rows last to first, since each
// one's result was the target of those after it. Playing 100 - 25 = 75 and then 5 * 15 = 75 gives
// 5 * 15 = 75, 25 + 75 = 100.
std::vector<DisplayRow> SumGame::RearrangeSteps() const
{
    if (!targetUsed_)
        return {};
    std::vector<DisplayRow> rows;
    auto add = [&](const StepRecord& r) {
        DisplayRow d;
        d.played = true;
        d.first = std::abs(r.first);
        d.second = std::abs(r.second);
        d.firstGiven = r.first < 0;
        d.secondGiven = r.second < 0;
        d.resultText = platform::numberText(std::abs(r.result));
        d.op = r.op;
        rows.push_back(d);
    };
    for (int k = 1; k <= 5; ++k)
        if (records_[static_cast<std::size_t>(k)].first != -1000 && records_[static_cast<std::size_t>(k)].mark > 0)
            add(records_[static_cast<std::size_t>(k)]);
    for (int k = 5; k >= 1; --k)
        if (records_[static_cast<std::size_t>(k)].first != -1000 && records_[static_cast<std::size_t>(k)].mark < 0)
            add(records_[static_cast<std::size_t>(k)]);
    while (rows.size() < 5)
        rows.push_back({});
    return rows;
}

} // namespace sumcraft
