#include "games/crossword/CrosswordEngine.h"

#include "games/crossword/FillCheck.h"
#include "games/crossword/FillSearch.h"
#include "games/crossword/GridCheck.h"

#include "platform/random.h"
#include "platform/text.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <unordered_set>

namespace crossword {

namespace {

std::string str(double v) { return platform::numberText(v); }

// A rank of five digits at most: its text leaves the slot's length apart.
constexpr long long kFiveDigits = 100000;

// Read in index order: 0, 1, -1, 2, -2, ... 26, -26: spreading out from a middle.
constexpr std::array<int, 56> kCentreOffsets = [] {
    std::array<int, 56> t{};
    for (int k = 1; k <= 26; ++k) {
        t[static_cast<std::size_t>(2 * k - 1)] = k;
        t[static_cast<std::size_t>(2 * k)] = -k;
    }
    return t;
}();

// The shade a check starts a cell from: ink for a black one, else plain.
constexpr std::array<Colour, 256> kShadeOfCell = [] {
    std::array<Colour, 256> t{};
    t.fill(kPlainColour);
    t[static_cast<unsigned char>(kBlackMark)] = kInkColour;
    return t;
}();

} // namespace

std::string SlotLine::text() const { return pattern ? slot.key() + "=" + *pattern : slot.key(); }

std::string QueueEntry::text() const
{
    return zeroPadded(count, 5) + (startSlot ? slot.cellsText() : SlotLine{slot, pattern}.text());
}

bool RankedSlot::operator<(const RankedSlot& o) const
{
    if (rank < kFiveDigits && o.rank < kFiveDigits)
        return rank != o.rank ? rank < o.rank : slot < o.slot;
    return text() < o.text();
}

std::string RankedSlot::text() const { return zeroPadded(rank, 5) + slot.cellsText(); }

std::string Candidate::text() const { return zeroPadded(score, 6) + word; }
std::string StepRecord::text() const
{
    return word + ";" + pattern + ";" + str(row) + ";" + str(col) + ";" + directionLetter(dir);
}

// ---- grid -----------------------------------------------------------------------------------

int Engine::randomInt(double max)
{
    auto& g = platform::rng();
    if (clockSeeding_)
        g.seedFromClock();
    const double v = std::floor(g.next() * max + 1);
    if (v > max)
        return static_cast<int>(platform::roundHalfEven(max));
    return static_cast<int>(v);
}

void Engine::drawAll() { view_->gridRedrawn(); }

bool Engine::pollHalt()
{
    view_->poll();
    return halt_;
}

void Engine::resetGrid()
{
    long long n = boxes_.typedSize();
    if (n < kMinGridSize || n > kMaxGridSize) {
        n = 13;
        boxes_.showSize(" 13");
    } else if (n % 2 == 0) {
        // Only odd grids have a centre, and only they can be saved.
        n += 1;
        boxes_.showSize(std::to_string(n));
    }
    boxes_.clearClueCount();
    view_->progress(View::Bar::Solution, 0, 100, "");
    grid_.reset(static_cast<int>(n));
    clearSolverLists();
    lists_.slotLines.clear();
    lists_.allSlots.clear();
    lists_.ranked.clear();
    lists_.protectedCells.clear();
    drawAll();
    view_->countsChanged();
    view_->framesEnabled(true);
}

void Engine::clearSolverLists()
{
    lists_.history.clear();
    lists_.candidates.clear();
    lists_.trials.clear();
    lists_.queue.clear();
    lists_.steps.clear();
    lists_.memo.clear();
    memoIndex_.clear();
}

void Engine::countBlackSquares()
{
    if (blacksStamp_ != grid_.layoutStamp()) {
        blacksCounted_ = 0;
        for (int r = 1; r <= grid_.size(); ++r)
            for (int c = 1; c <= grid_.size(); ++c)
                if (grid_.cell(r, c) == kBlackMark)
                    ++blacksCounted_;
        blacksStamp_ = grid_.layoutStamp();
    }
    const int count = blacksCounted_;
    blackCount_ = count;
    boxes_.showBlackCount(count, count * 100 / (grid_.size() * grid_.size()));
    view_->countsChanged();
}

void Engine::paintCell(int r, int c, Colour colour)
{
    if (r < 1 || r > grid_.size() || c < 1 || c > grid_.size())
        return;
    grid_.setShade(r, c, colour);
    view_->cellPainted(r, c);
}

bool Engine::placeBlackPair(int r, int c)
{
    if (grid_.cell(r, c) != kEmptyMark)
        return false;
    const int r2 = grid_.size() + 1 - r, c2 = grid_.size() + 1 - c;
    if (grid_.cell(r2, c2) != kEmptyMark)
        return false;
    // A square two cells from a wall would leave a two-letter word.
    auto twoLetter = [&](int dr, int dc) {
        return grid_.cell(r + 3 * dr, c + 3 * dc) == kBlackMark && grid_.cell(r + 2 * dr, c + 2 * dc) == kEmptyMark &&
               grid_.cell(r + dr, c + dc) == kEmptyMark;
    };
    if (twoLetter(0, -1) || twoLetter(0, 1) || twoLetter(-1, 0) || twoLetter(1, 0))
        return false;
    setCell(r, c, kBlackMark);
    setCell(r2, c2, kBlackMark);
    for (int x = 1; x <= grid_.size(); ++x)
        for (int y = 1; y <= grid_.size(); ++y)
            if (grid_.cell(x, y - 1) == kBlackMark && grid_.cell(x, y + 1) == kBlackMark && grid_.cell(x - 1, y) == kBlackMark &&
                grid_.cell(x + 1, y) == kBlackMark) {
                setCell(r, c, kEmptyMark);
                setCell(r2, c2, kEmptyMark);
                return false;
            }
    paintCell(r, c, kInkColour);
    paintCell(r2, c2, kInkColour);
    return true;
}

bool Engine::removeBlackPair(int r, int c)
{
    if (grid_.cell(r, c) != kBlackMark)
        return false;
    const int r2 = grid_.size() + 1 - r, c2 = grid_.size() + 1 - c;
    if (grid_.cell(r2, c2) != kBlackMark)
        return false;
    setCell(r, c, kEmptyMark);
    setCell(r2, c2, kEmptyMark);
    paintCell(r, c, kPlainColour);
    paintCell(r2, c2, kPlainColour);
    return true;
}

Cell Engine::splitMaxLine()
{
    auto isProtected = [&](int r, int c) { return std::binary_search(lists_.protectedCells.begin(), lists_.protectedCells.end(), Cell{r, c}); };
    for (auto it = lists_.slotLines.rbegin(); it != lists_.slotLines.rend(); ++it) {
        const int len = it->slot.length;
        const int r0 = it->slot.row;
        const int c0 = it->slot.col;
        if (it->slot.dir == Direction::Across) {
            const int m = static_cast<int>(std::floor(c0 + len / 2.0));
            for (int t = 0; t <= 52; ++t) {
                const int c = m + kCentreOffsets[static_cast<std::size_t>(t)];
                if (c < 1 || c > grid_.size())
                    break;
                if (isProtected(r0, c))
                    break;
                if (placeBlackPair(r0, c))
                    return {r0, c};
            }
        } else {
            const int m = static_cast<int>(std::floor(r0 + len / 2.0));
            for (int t = 0; t <= 52; ++t) {
                const int r = m + randomInt(len / 2.0);
                if (r < 1 || r > grid_.size())
                    break;
                if (isProtected(r, c0))
                    break;
                if (placeBlackPair(r, c0))
                    return {r, c0};
            }
        }
    }
    return {-1, -1};
}

void Engine::toggleBlackPair(int r, int c)
{
    if (r < 1 || r > grid_.size() || c < 1 || c > grid_.size())
        return;
    const int r2 = grid_.size() + 1 - r, c2 = grid_.size() + 1 - c;
    if (grid_.cell(r, c) != kBlackMark) {
        setCell(r, c, kBlackMark);
        setCell(r2, c2, kBlackMark);
        paintCell(r, c, kInkColour);
        paintCell(r2, c2, kInkColour);
    } else {
        setCell(r, c, kEmptyMark);
        setCell(r2, c2, kEmptyMark);
        paintCell(r, c, kPlainColour);
        paintCell(r2, c2, kPlainColour);
    }
    countBlackSquares();
    listOpenSlots();
}

void Engine::setPuzzle(const std::string& newTitle, const std::vector<std::string>& rows)
{
    grid_.load(rows);
    boxes_.showSize(" " + std::to_string(grid_.size()));
    boxes_.setTitle(newTitle);
    clearSolverLists();
    lists_.protectedCells.clear();
    lists_.ranked.clear();
    // The open slots are not listed here: numberClues() puts its own list in
    // their place before any view reads the lists (countsChanged() shows
    // counts alone), and the open slots are found afresh when next asked.
    countBlackSquares();
    numberClues();
    drawAll();
}

// ---- layouts --------------------------------------------------------------------------------

void Engine::layoutOpening()
{
    resetGrid();
    view_->progress(View::Bar::Slot, 0, 100, "Setting Black Squares");
    view_->framesEnabled(false);
    halt_ = false;
}

void Engine::layoutClosing(bool showDifficulty)
{
    numberClues();
    drawAll();
    view_->framesEnabled(true);
    halt_ = false;
    view_->progress(View::Bar::Slot, 0, 100, "");
    if (showDifficulty)
        view_->countsChanged();
    else
        countBlackSquares();
    view_->message(str(blackCount_) + " Squares and" + str(grid_.clueTotal()) + " Clues");
}

void Engine::placeRandomBlacks()
{
    layoutOpening();
    auto close = [&] { layoutClosing(true); };
    if (pollHalt())
        return close();
    const int n = grid_.size();
    int p = 30;
    if (n < 9)
        p = 10;
    else if (n == 9)
        p = 15;
    else if (n == 11)
        p = 17;
    else if (n == 13)
        p = 20;
    else if (n == 15)
        p = 24;
    else if (n == 17)
        p = 26;
    else if (n == 19)
        p = 28;
    const std::optional<long long> typed = boxes_.typedBlackTarget();
    long long target;
    if (!typed) {
        target = n * platform::roundHalfEven(n * p / 100.0) - 1;
        boxes_.showBlackTarget(static_cast<double>(target), p);
    } else {
        target = *typed;
    }
    if (target < 1)
        target = 5;
    blackTarget_ = static_cast<int>(target);
    view_->countsChanged();
    if (blackTarget_ > n * n / 2.0)
        view_->message("Black squares will occupy more than 50% of the grid!");

    auto attempt = [&](int r, int c) {
        placeBlackPair(r, c);
        countBlackSquares();
        return blackCount_ >= blackTarget_;
    };
    for (int c = 2; c <= n; c += 2) {
        if (attempt(c, randomInt(n)) || attempt(randomInt(n), c))
            return close();
    }
    if (pollHalt())
        return close();
    const double oddMax = n / 2.0 + 1;
    for (int k = 1; k <= n; k += 2) {
        if (attempt(k, randomInt(n)) || attempt(randomInt(n), k))
            return close();
        view_->progress(View::Bar::Slot, k, oddMax, "Setting Black Squares");
    }
    if (pollHalt())
        return close();
    countBlackSquares();
    view_->progress(View::Bar::Slot, 0, 100, "Setting Black Squares");
    int counter = 0, idle = 0;
    do {
        listOpenSlots();
        countBlackSquares();
        if (blackCount_ >= blackTarget_)
            break;
        const Cell placed = splitMaxLine();
        idle = placed.row == -1 ? idle + 1 : 0;
        if (++counter > 100)
            counter = 0;
        view_->progress(View::Bar::Slot, counter, 100, "Setting Black Squares");
        if (idle >= kPassesWithoutProgress)
            break;
    } while (!pollHalt());
    close();
}

void Engine::placePatternBlacks()
{
    layoutOpening();
    auto close = [&] { layoutClosing(false); };
    if (pollHalt())
        return close();
    const int n = grid_.size();
    const std::optional<long long> typed = boxes_.typedBlackTarget();
    if (!typed) {
        blackTarget_ = static_cast<int>(std::floor(n * (n * 30 / 100.0))) - 1;
        boxes_.showBlackTarget(blackTarget_, 30);
    } else {
        blackTarget_ = static_cast<int>(*typed);
    }
    view_->countsChanged();
    if (blackTarget_ > n * n / 2.0)
        view_->message("Black squares will occupy more than 50% of the grid!");
    for (int r = 2; r <= n; r += 2)
        for (int c = 2; c <= n; c += 2) {
            placeBlackPair(r, c);
            if (pollHalt())
                return close();
        }
    if (!view_->askYesNo("2x2 Squares done, split remaining?"))
        return close();

    // Adds one pair; a pair that cuts the grid apart is taken back and its
    // cell kept out of this phase. True when a square stays.
    auto splitOnce = [&] {
        const Cell at = splitMaxLine();
        const CheckOutcome check = checkGrid(true);
        if (check.result == CheckFault::Regions || check.result == CheckFault::Chains) {
            lists_.protectedCells.insert(std::upper_bound(lists_.protectedCells.begin(), lists_.protectedCells.end(), at), at);
            removeBlackPair(at.row, at.col);
            return false;
        }
        return at.row != -1;
    };

    int counter = 0, idle = 0;
    view_->progress(View::Bar::Slot, 0, 100, "Splitting to word lengths");
    lists_.protectedCells.clear();
    countBlackSquares();
    for (;;) {
        if (pollHalt())
            return close();
        listOpenSlots();
        const int longest = lists_.slotLines.empty() ? 0 : lists_.slotLines.back().slot.length;
        if (longest <= kLongestWordLength)
            break;
        idle = splitOnce() ? 0 : idle + 1;
        if (++counter > 100)
            counter = 0;
        view_->progress(View::Bar::Slot, counter, 100, "Splitting to word lengths");
        if (idle >= kPassesWithoutProgress)
            break;
    }
    lists_.protectedCells.clear();
    counter = 0;
    idle = 0;
    view_->progress(View::Bar::Slot, 0, 100, "Plce remaining black squares");
    do {
        listOpenSlots();
        countBlackSquares();
        if (blackCount_ >= blackTarget_)
            break;
        idle = splitOnce() ? 0 : idle + 1;
        if (++counter > 100)
            counter = 0;
        view_->progress(View::Bar::Slot, counter, 100, "Plce remaining black squares");
        if (idle >= kPassesWithoutProgress)
            break;
    } while (!pollHalt());
    close();
}

// ---- slots ----------------------------------------------------------------------------------

const std::vector<Slot>& Engine::layoutSlots()
{
    if (layoutSlotsStamp_ == grid_.layoutStamp())
        return layoutSlots_;
    layoutSlots_.clear();
    const int n = grid_.size();
    // The rows are looked up once, not once a cell, and read in place:
    // cell c of row r at rows[r][c]. Plain arrays: a call into a table for
    // each cell costs more than the cell.
    const char* rows[kMaxGridSize + 1] = {};
    for (int r = 1; r <= n; ++r)
        rows[r] = grid_.row(r).data() - 1;
    // The runs are found across, then down, each in reading order of their
    // first cells, and placed by length keeping that order: the slots' own
    // order, without comparing them.
    std::vector<Slot>& found = layoutFound_;
    found.clear();
    // A row's runs lie between its black cells, which are looked for.
    for (int r = 1; r <= n; ++r) {
        const char* const row = rows[r];
        for (int start = 1; start <= n;) {
            const void* const black = std::memchr(row + start, kBlackMark, static_cast<std::size_t>(n - start + 1));
            const int end = black == nullptr ? n + 1 : static_cast<int>(static_cast<const char*>(black) - row);
            const int len = end - start;
            if (len >= 2 || len == n)
                found.push_back(Slot{len, Direction::Across, r, start});
            start = end + 1;
        }
    }
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c) {
            if (rows[r][c] == kBlackMark || (r > 1 && rows[r - 1][c] != kBlackMark))
                continue;
            int len = 1;
            while (r + len <= n && rows[r + len][c] != kBlackMark)
                ++len;
            if (len >= 2 || len == n)
                found.push_back(Slot{len, Direction::Down, r, c});
        }
    std::size_t place[kMaxGridSize + 2] = {};
    const Slot* const from = found.data();
    const Slot* const end = from + found.size();
    for (const Slot* slot = from; slot != end; ++slot)
        ++place[slot->length + 1];
    for (int len = 1; len < kMaxGridSize + 2; ++len)
        place[len] += place[len - 1];
    layoutSlots_.resize(found.size());
    Slot* const to = layoutSlots_.data();
    for (const Slot* slot = from; slot != end; ++slot)
        to[place[slot->length]++] = *slot;
    layoutSlotsStamp_ = grid_.layoutStamp();
    return layoutSlots_;
}

namespace {

// The runs of layoutSlots() come shortest first, so those of `threshold`
// cells or more are the ones from the first so long on. A run as long as a
// grid of at least `threshold` cells a side is among them, so for such a
// grid they are all that slotList() keeps.
std::vector<Slot>::const_iterator firstOfLength(const std::vector<Slot>& slots, int threshold)
{
    return std::partition_point(slots.begin(), slots.end(), [threshold](const Slot& s) { return s.length < threshold; });
}

} // namespace

void Engine::slotList(int threshold)
{
    // The runs depend on the black squares alone, which a load and its check
    // ask about several times over; every line's pattern is empty, so the
    // runs sort as their slots do.
    const std::vector<Slot>& slots = layoutSlots();
    lists_.slotLines.clear();
    if (grid_.size() >= threshold) {
        // Made in place: each line's pattern starts out empty.
        const auto from = firstOfLength(slots, threshold);
        lists_.slotLines.resize(static_cast<std::size_t>(slots.end() - from));
        SlotLine* to = lists_.slotLines.data();
        for (auto it = from; it != slots.end(); ++it, ++to)
            to->slot = *it;
        return;
    }
    lists_.slotLines.reserve(slots.size());
    for (const Slot& slot : slots)
        if (slot.length >= threshold || slot.length == grid_.size())
            lists_.slotLines.push_back({slot, {}});
}

void Engine::listAllSlots()
{
    slotList(2);
    lists_.allSlots.clear();
    for (const SlotLine& e : lists_.slotLines)
        lists_.allSlots.push_back(e.slot);
}

void Engine::listOpenSlots()
{
    // A load and its check ask again of cells that have not changed.
    if (openSlotsStamp_ != grid_.contentStamp()) {
        openSlots_.clear();
        for (const Slot& slot : layoutSlots()) {
            // A pattern shows a blank, or a '?' typed in, as '?': an across
            // slot with neither in its row's cells is looked through and
            // passed over, not copied out.
            if (slot.dir == Direction::Across) {
                const std::string_view cells = grid_.row(slot.row).substr(static_cast<std::size_t>(slot.col - 1),
                                                                          static_cast<std::size_t>(slot.length));
                if (cells.find(kEmptyMark) == std::string_view::npos && cells.find('?') == std::string_view::npos)
                    continue;
            }
            std::string m = grid_.mask(slot);
            if (m.find('?') != std::string::npos)
                openSlots_.push_back({slot, std::move(m)});
        }
        openSlotsStamp_ = grid_.contentStamp();
    }
    lists_.slotLines = openSlots_;
}

void Engine::refreshOpenSlots()
{
    lists_.slotLines.clear();
    for (const Slot& e : lists_.allSlots) {
        std::string m = grid_.mask(e);
        if (m.find('?') != std::string::npos)
            lists_.slotLines.push_back({e, std::move(m)});
    }
}

void Engine::numberClues()
{
    slotList(3);
    std::vector<Slot>& slots = numbering_;
    // The slots of the lines slotList() just made, copied as one block
    // where they lie side by side in the layout's runs.
    if (grid_.size() >= 3) {
        const std::vector<Slot>& runs = layoutSlots();
        slots.assign(firstOfLength(runs, 3), runs.end());
    } else {
        slots.clear();
        for (const SlotLine& e : lists_.slotLines)
            slots.push_back(e.slot);
    }
    const int total = grid_.number(slots);
    boxes_.showClueCount(total);
    view_->countsChanged();
}

void Engine::listCrossingSlots(int r, int c, Direction dir)
{
    lists_.slotLines.clear();
    const int d = gridDirection(dir);
    for (const Cell& x : grid_.crossCells(r, c, d))
        for (int e = 0; e < 2; ++e) {
            const auto& t = grid_.slotCells(x.row, x.col, e);
            if (t.empty() || (e == d && x.row == r && x.col == c))
                continue;
            const Slot slot{static_cast<int>(t.size()), directionOf(e), x.row, x.col};
            lists_.slotLines.push_back({slot, grid_.mask(slot)});
        }
    std::sort(lists_.slotLines.begin(), lists_.slotLines.end());
}

int Engine::rankSlots()
{
    numberClues();
    lists_.ranked.clear();
    std::vector<int> holdersCount(52 * 52, 0);
    for (int r = 1; r <= grid_.size(); ++r)
        for (int c = 1; c <= grid_.size(); ++c)
            for (int d = 0; d < 2; ++d)
                for (const Cell& x : grid_.slotCells(r, c, d))
                    ++holdersCount[static_cast<std::size_t>(x.row * 52 + x.col)];
    for (int r = 1; r <= grid_.size(); ++r)
        for (int c = 1; c <= grid_.size(); ++c)
            for (int d = 0; d < 2; ++d) {
                const auto& s = grid_.slotCells(r, c, d);
                if (s.empty())
                    continue;
                int b = 0;
                for (const Cell& x : s)
                    b += holdersCount[static_cast<std::size_t>(x.row * 52 + x.col)] - 1;
                if (b == 0) {
                    std::sort(lists_.ranked.begin(), lists_.ranked.end());
                    view_->message("Error in Grid Layout, check grid first");
                    return -1;
                }
                // Slots longer than any word have no words at all.
                const long long rank =
                    platform::roundHalfEven(static_cast<double>(words_.count(static_cast<int>(s.size()))) / b);
                lists_.ranked.push_back({rank, Slot{static_cast<int>(s.size()), directionOf(d), r, c}});
            }
    std::sort(lists_.ranked.begin(), lists_.ranked.end());
    return 0;
}

int Engine::markBadSlotLengths()
{
    listOpenSlots();
    int count = 0;
    for (const SlotLine& e : lists_.slotLines) {
        const int len = e.slot.length;
        if (len < 3 || len > kLongestWordLength) {
            ++count;
            paintCell(e.slot.row, e.slot.col, kBadSlotBlue);
        }
    }
    return count;
}

void Engine::clearHighlights()
{
    for (int r = 1; r <= grid_.size(); ++r)
        for (int c = 1; c <= grid_.size(); ++c)
            if (grid_.cell(r, c) != kBlackMark)
                paintCell(r, c, kPlainColour);
}

// ---- solver ---------------------------------------------------------------------------------

void Engine::writeSlotWord(int r, int c, const std::string& text, Direction dir, int length)
{
    for (int k = 0; k < length && k < static_cast<int>(text.size()); ++k) {
        if (dir == Direction::Down)
            setCell(r + k, c, text[static_cast<std::size_t>(k)]);
        else
            setCell(r, c + k, text[static_cast<std::size_t>(k)]);
    }
}

void Engine::addHistory(const std::string& word, HistoryEntry::Change change)
{
    lists_.history.push_front({word, change});
    // A long fill would otherwise grow it without end.
    if (lists_.history.size() > kHistoryKept)
        lists_.history.pop_back();
}

void Engine::rememberCount(const std::string& pattern, long long count)
{
    // Counts are only a guide to the search: a full memory starts again
    // rather than growing without end during a long fill.
    if (lists_.memo.size() >= kCountsKept) {
        lists_.memo.clear();
        memoIndex_.clear();
    }
    lists_.memo.emplace_back(pattern, count);
    memoIndex_.emplace(pattern, count);
}

void Engine::findCandidates(int length, const std::string& pattern)
{
    lists_.candidates.clear();
    if (length < 3 || length > kLongestWordLength || static_cast<int>(pattern.size()) != length)
        return;
    const int count = words_.count(length);
    for (int i = 1; i <= count; ++i) {
        const std::string& w = words_.word(length, i);
        bool fits = true;
        for (int k = 0; k < length && fits; ++k)
            fits = pattern[static_cast<std::size_t>(k)] == '?' || pattern[static_cast<std::size_t>(k)] == w[static_cast<std::size_t>(k)];
        // No word stands twice in a grid.
        if (!fits || onGrid_.count(w))
            continue;
        lists_.candidates.push_back({words_.score(length, i), w});
    }
    std::sort(lists_.candidates.begin(), lists_.candidates.end());
}

void Engine::collectWordsOnGrid()
{
    onGrid_.clear();
    for (const SlotRef& s : slots_) {
        const std::string w = grid_.slotWord(s.r, s.c, s.d);
        if (!w.empty())
            onGrid_.insert(w);
    }
}

bool Engine::gridWordsDistinct() const
{
    std::unordered_set<std::string> seen;
    for (const SlotRef& s : slots_) {
        const std::string w = grid_.slotWord(s.r, s.c, s.d);
        if (!w.empty() && !seen.insert(w).second)
            return false;
    }
    return true;
}

void Engine::addToQueue(QueueEntry e)
{
    lists_.queue.insert(std::upper_bound(lists_.queue.begin(), lists_.queue.end(), e), std::move(e));
}

int Engine::buildQueue()
{
    lists_.queue.clear();
    int failing = -99;
    for (std::size_t i = 0; i < lists_.slotLines.size(); ++i) {
        const SlotLine& e = lists_.slotLines[i];
        const int len = e.slot.length;
        static const std::string kNoPattern;
        const std::string& pattern = e.pattern ? *e.pattern : kNoPattern;
        if (pattern.find('?') != std::string::npos) {
            if (pattern == std::string(static_cast<std::size_t>(len), '?'))
                continue;
            long long count;
            const auto seen = memoIndex_.find(pattern);
            if (seen != memoIndex_.end()) {
                count = seen->second;
            } else {
                findCandidates(len, pattern);
                count = static_cast<long long>(lists_.candidates.size());
                if (count == 0)
                    failing = static_cast<int>(i);
                rememberCount(pattern, count);
            }
            addToQueue({count, e.slot, e.pattern});
        } else if (words_.findWordIndex(static_cast<int>(pattern.size()), pattern) == -1) {
            addToQueue({0, e.slot, e.pattern});
            failing = static_cast<int>(i);
        }
    }
    return failing;
}

void Engine::logStep(const std::string& text)
{
    if (!developerMode_)
        return;
    lists_.log.push_back(text);
    view_->logLine(text);
    view_->message(text);
}

void Engine::fillSlot(int r, int c, Direction dir)
{
    const auto [pattern, length] = grid_.readSlotPattern(r, c, dir);
    collectWordsOnGrid();
    findCandidates(length, pattern);
    lists_.trials.clear();
    if (lists_.candidates.empty()) {
        deadEnd_ = true;
        return;
    }
    const std::vector<Candidate> options = lists_.candidates;
    const int n = static_cast<int>(options.size());
    const std::string caption = "Solve " + grid_.clueNumber(r, c) + directionLetter(dir) + ":" + str(n) +
                                " options";
    const double barMax = n + std::floor(n / 2.0);
    view_->progress(View::Bar::Slot, 0, barMax, caption);

    // The slot in green, the cells of the slots crossing it in red.
    const int d = gridDirection(dir);
    if (!grid_.crossCells(r, c, d).empty()) {
        for (const Cell& x : grid_.crossCells(r, c, d))
            paintCell(x.row, x.col, kMarkRed);
        for (const Cell& x : grid_.slotCells(r, c, d))
            paintCell(x.row, x.col, kMarkGreen);
        view_->poll();
    }

    // One step of look-ahead: each word is written in and the slots around
    // it counted; a word that leaves one of them without a word is dropped,
    // the rest are tried in the order of their scarcest neighbour, most
    // words first.
    struct Ranked {
        double weight;
        std::size_t at;
    };
    std::vector<Ranked> ranked;
    auto& g = platform::rng();
    for (int i = 0; i < n; ++i) {
        if (pollHalt()) {
            std::string restore = pattern;
            std::replace(restore.begin(), restore.end(), '?', ' ');
            writeSlotWord(r, c, restore, dir, length);
            clearHighlights();
            return;
        }
        const std::string& w = options[static_cast<std::size_t>(i)].word;
        if (i % 16 == 0)
            view_->progress(View::Bar::Slot, n - i, barMax, caption);
        writeSlotWord(r, c, w, dir, length);
        onGrid_.insert(w);
        listCrossingSlots(r, c, dir);
        const int result = buildQueue();
        onGrid_.erase(w);
        // A count remembered as 0 fails as surely as a new one, and a word
        // completed across the slot must not stand in the grid already.
        if (result == -99 && (lists_.queue.empty() || lists_.queue.front().count > 0) && gridWordsDistinct()) {
            const long long fewest = lists_.queue.empty() ? std::numeric_limits<long long>::max() : lists_.queue.front().count;
            // Scaled by a draw between 0.75 and 1.25, so a restart takes
            // another path while scarce neighbours still weigh most.
            const double draw = g.next();
            ranked.push_back({static_cast<double>(fewest) * (0.75 + 0.5 * draw), static_cast<std::size_t>(i)});
        } else {
            logStep("Tried:" + w + ", mask failed:" + str(result));
        }
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& x, const Ranked& y) { return x.weight > y.weight; });
    for (const Ranked& x : ranked)
        lists_.trials.push_back({static_cast<long long>(std::min(x.weight, 1e15)), options[x.at].word});
    if (!lists_.trials.empty()) {
        placeWord(r, c, dir, pattern, lists_.trials.front().word);
        view_->progress(View::Bar::Slot, 0, barMax, "");
        deadEnd_ = false;
    } else {
        std::string restore = pattern;
        std::replace(restore.begin(), restore.end(), '?', ' ');
        writeSlotWord(r, c, restore, dir, length);
        deadEnd_ = true;
        clearHighlights();
        view_->progress(View::Bar::Slot, 0, barMax, caption);
    }
    view_->poll();
}

void Engine::placeWord(int r, int c, Direction dir, const std::string& pattern, const std::string& word)
{
    writeSlotWord(r, c, word, dir, static_cast<int>(word.size()));
    addHistory(word, HistoryEntry::Change::Placed);
    lists_.steps.push_front({word, pattern, r, c, dir});
    listCrossingSlots(r, c, dir);
    clearHighlights();
    logStep("found:" + str(r) + str(c) + " " + word);
}

int Engine::difficultyLevel() const
{
    const double n = grid_.size();
    const double blacks = boxes_.typedBlacks();
    // Without black squares the quotient has no value: the gauge shows its top.
    if (blacks <= 0 || n <= 0)
        return 45;
    const double a = grid_.clueTotal() / n;
    const double b = blacks / n;
    // Sums of whole numbers, the same in any order.
    double t = 0, s = 0, k = 0;
    grid_.forEachSlotStart([&](int r, int c, int d) {
        const auto len = static_cast<double>(grid_.slotCells(r, c, d).size());
        t += 4 + 6 * len;
        s += len;
        if (len > 9)
            k += 1;
    });
    const double u = 1.2 * t / (n * n);
    const double v = s / (n * n) + k;
    const double level = std::floor(a * u * v / b);
    // Held to the gauge; a quotient with no value (a black count typed so
    // small that it divides as zero) shows the top, as no black squares do.
    return platform::numberHeldInRange<int>(level, 3, 45);
}

void Engine::clearSolution()
{
    boxes_.clearClueCount();
    boxes_.clearBlackText();
    grid_.clearLetters();
    clearSolverLists();
    lists_.slotLines.clear();
    lists_.ranked.clear();
    countBlackSquares();
    numberClues();
    drawAll();
    view_->framesEnabled(true);
    view_->progress(View::Bar::Solution, 0, 100, "");
    view_->progress(View::Bar::Slot, 0, 100, "");
}

SolveEnd Engine::solve(SolveStart from)
{
    if (const auto refused = checkReadyToSolve())
        return *refused;
    std::optional<SlotRef> start;
    if (from != SolveStart::Resume) {
        if (const auto refused = startAfresh(from, start))
            return *refused;
    }
    slots_.clear();
    for (int r = 1; r <= grid_.size(); ++r)
        for (int c = 1; c <= grid_.size(); ++c)
            for (int d = 0; d < 2; ++d)
                if (!grid_.slotCells(r, c, d).empty())
                    slots_.push_back({r, c, d});
    // A layout that cannot be filled says so at once instead of restarting.
    // Only a new fill looks: a resumed one holds words of its own.
    if (from != SolveStart::Resume) {
        if (const auto reason = unfillableReason(grid_, words_, slots_)) {
            view_->framesEnabled(true);
            view_->message(*reason);
            return SolveEnd::Aborted;
        }
    }
    return runFill(start);
}

std::optional<SolveEnd> Engine::checkReadyToSolve()
{
    countBlackSquares();
    if (blackCount_ == 0) {
        view_->message("Place black sqaures first");
        return SolveEnd::Refused;
    }
    listAllSlots();
    developerMode_ = false;
    view_->framesEnabled(false);
    numberClues();
    view_->countsChanged();
    drawAll();
    if (markBadSlotLengths() > 0) {
        view_->framesEnabled(true);
        view_->message("Words at cells highlighted are of length <3 OR >20\r\nFix this problem and restart");
        return SolveEnd::Refused;
    }
    return std::nullopt;
}

// Clears the grid and chooses the first slot: at random among the slots
// ranked tightest, or the clue the user types.
std::optional<SolveEnd> Engine::startAfresh(SolveStart from, std::optional<SlotRef>& start)
{
    clearSolution();
    lists_.steps.clear();
    halt_ = false;
    lists_.queue.clear();
    showSolutionProgress();
    if (rankSlots() == -1)
        return SolveEnd::Refused;
    if (lists_.ranked.empty()) {
        view_->message("There are no clues to fill");
        return SolveEnd::Refused;
    }
    const RankedSlot* chosen = nullptr;
    if (from == SolveStart::RandomSlot) {
        const long long rank0 = lists_.ranked[0].rank;
        int m = 0;
        while (m < static_cast<int>(lists_.ranked.size()) && lists_.ranked[static_cast<std::size_t>(m)].rank == rank0)
            ++m;
        chosen = &lists_.ranked[static_cast<std::size_t>(randomInt(m) - 1)];
    } else {
        const auto answer = view_->input("Enter clue number to start a solution\r\nFor example: 22A or 11D etc ",
                                         "Specify where to start a solution", "");
        const std::string typed = platform::toUpper(platform::trim(answer.value_or("")));
        if (typed.empty())
            return SolveEnd::Refused;
        for (const RankedSlot& e : lists_.ranked) {
            if (grid_.clueNumber(e.slot.row, e.slot.col) + directionLetter(e.slot.dir) == typed)
                chosen = &e;
        }
        if (!chosen) {
            view_->message("No such clue: " + typed);
            return SolveEnd::Refused;
        }
    }
    // The start entry stands in the work queue until the fill begins.
    addToQueue({chosen->rank, chosen->slot, std::nullopt, true});
    start = SlotRef{chosen->slot.row, chosen->slot.col, gridDirection(chosen->slot.dir)};
    return std::nullopt;
}

void Engine::showSolutionProgress()
{
    int all = 0, started = 0;
    for (int r = 1; r <= grid_.size(); ++r)
        for (int c = 1; c <= grid_.size(); ++c)
            for (int d = 0; d < 2; ++d)
                if (!grid_.slotCells(r, c, d).empty()) {
                    ++all;
                    if (grid_.cell(r, c) != kEmptyMark)
                        ++started;
                }
    view_->progress(View::Bar::Solution, started, all, "Solution");
}

// What one run of the fill keeps besides the search itself.
struct Engine::FillRun {
    FillSearch search;
    int depth = 0;           // words this run has placed and not taken back
    int tries = -1;          // dead ends since the last question, the first counting 0
    int limit = 0;           // dead ends before the question; -1 never asks
    double since = 0;        // the clock at the start, then at the user's last answer
    FillSearch::Event shown; // the latest placement tried, for the screen
};

SolveEnd Engine::runFill(const std::optional<SlotRef>& start)
{
    std::vector<std::vector<int>> cells;
    int first = -1;
    for (const SlotRef& s : slots_) {
        if (start && s.r == start->r && s.c == start->c && s.d == start->d)
            first = static_cast<int>(cells.size());
        std::vector<int> ids;
        for (const Cell& x : grid_.slotCells(s.r, s.c, s.d))
            ids.push_back(x.row * 57 + x.col);
        cells.push_back(std::move(ids));
    }
    auto& g = platform::rng();
    FillRun run{FillSearch(words_, cells, [this](int id) { return grid_.cell(id / 57, id % 57); },
                           [&g] { return g.next(); }, first),
                0, -1, 4 * grid_.size(), now(), {}};
    lists_.queue.clear();
    for (;;) {
        const FillSearch::Event e = run.search.step();
        switch (e.kind) {
        case FillSearch::Kind::Filled:
            return finishFill();
        case FillSearch::Kind::Placed:
            showPlaced(run, e);
            break;
        case FillSearch::Kind::Refused:
            run.shown = e;
            if (developerMode_)
                logStep("Tried:" + words_.word(run.search.length(e.slot), e.word) + ", mask failed:" + str(e.slot));
            break;
        case FillSearch::Kind::DeadEnd:
            if (developerMode_) {
                const SlotRef& s = slots_[static_cast<std::size_t>(e.slot)];
                logStep("no solution:" + str(s.r) + str(s.c) + " " + directionLetter(directionOf(s.d)));
            }
            takeBackSlot(run, e.undone, e.word);
            break;
        case FillSearch::Kind::Restarted:
        case FillSearch::Kind::Exhausted:
            takeBackRun(run);
            break;
        }
        const bool deadEnd = e.kind != FillSearch::Kind::Placed && e.kind != FillSearch::Kind::Refused;
        if (deadEnd) {
            if (const auto end = askAfterTries(run))
                return *end;
        }
        if (view_->repaintDue())
            showFillFrame(run);
        if (pollHalt()) {
            halt_ = false;
            clearHighlights();
            view_->progress(View::Bar::Slot, 0, 100, "");
            view_->framesEnabled(true);
            return SolveEnd::Halted;
        }
    }
}

void Engine::showPlaced(FillRun& run, const FillSearch::Event& e)
{
    const SlotRef& s = slots_[static_cast<std::size_t>(e.slot)];
    const auto& cells = grid_.slotCells(s.r, s.c, s.d);
    const Direction dir = directionOf(s.d);
    const std::string pattern = grid_.mask(static_cast<int>(cells.size()), dir, s.r, s.c);
    for (std::size_t k = 0; k < cells.size(); ++k)
        setCell(cells[k].row, cells[k].col, run.search.letter(e.slot, static_cast<int>(k)));
    const std::string& word = words_.word(static_cast<int>(cells.size()), e.word);
    addHistory(word, HistoryEntry::Change::Placed);
    lists_.steps.push_front({word, pattern, s.r, s.c, dir});
    ++run.depth;
    selected_ = {s.r, s.c};
    run.shown = e;
    if (developerMode_)
        logStep("found:" + str(s.r) + str(s.c) + " " + word);
}

void Engine::takeBackSlot(FillRun& run, int slot, int word)
{
    const SlotRef& s = slots_[static_cast<std::size_t>(slot)];
    const auto& cells = grid_.slotCells(s.r, s.c, s.d);
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const char ch = run.search.letter(slot, static_cast<int>(k));
        setCell(cells[k].row, cells[k].col, ch ? ch : kEmptyMark);
    }
    addHistory(words_.word(static_cast<int>(cells.size()), word), HistoryEntry::Change::TakenBack);
    if (!lists_.steps.empty()) {
        if (developerMode_)
            logStep("last valid word: " + lists_.steps.front().text());
        lists_.steps.pop_front();
    }
    --run.depth;
}

// Takes back every word of this run: the search starts again.
void Engine::takeBackRun(FillRun& run)
{
    for (; run.depth > 0 && !lists_.steps.empty(); --run.depth) {
        addHistory(lists_.steps.front().word, HistoryEntry::Change::TakenBack);
        lists_.steps.pop_front();
    }
    run.depth = 0;
    for (int s = 0; s < run.search.slotCount(); ++s) {
        const auto& cells = grid_.slotCells(slots_[static_cast<std::size_t>(s)].r, slots_[static_cast<std::size_t>(s)].c,
                                      slots_[static_cast<std::size_t>(s)].d);
        for (std::size_t k = 0; k < cells.size(); ++k) {
            const char ch = run.search.letter(s, static_cast<int>(k));
            setCell(cells[k].row, cells[k].col, ch ? ch : kEmptyMark);
        }
    }
    clearHighlights();
    logStep("start again");
}

// Counts a dead end; once the count reaches the limit and the fill has run
// a while since it began or since the user last answered, asks whether to
// go on: a Retry gives the fill time to work before the next question.
// The end of the solve, or nullopt.
std::optional<SolveEnd> Engine::askAfterTries(FillRun& run)
{
    ++run.tries;
    if (run.limit <= 0 || run.tries < run.limit || now() - run.since < kTryQuestionAfter)
        return std::nullopt;
    showFillFrame(run);
    const auto answer = view_->askTryLimit("Tried" + str(run.tries) +
                                           " times\r\nAbort = stop solution\r\nRetry = continue\r\n"
                                           "Ignore = continue with unlimited tries");
    if (answer == View::TryAnswer::Abort) {
        clearHighlights();
        view_->framesEnabled(true);
        return SolveEnd::Aborted;
    }
    if (answer == View::TryAnswer::Ignore)
        run.limit = -1;
    run.tries = 0;
    run.since = now();
    return std::nullopt;
}

// Brings what the window shows up to the fill's state: the slot being
// filled in green with its crossings in red, its caption and options, the
// open slots by how many words still fit them, and the solution bar.
void Engine::showFillFrame(const FillRun& run)
{
    clearHighlights();
    lists_.queue.clear();
    lists_.trials.clear();
    const FillSearch::Event& e = run.shown;
    if (e.slot >= 0 && e.slot < run.search.slotCount()) {
        const SlotRef& s = slots_[static_cast<std::size_t>(e.slot)];
        const char dir = directionLetter(directionOf(s.d));
        for (const Cell& x : grid_.crossCells(s.r, s.c, s.d))
            paintCell(x.row, x.col, kMarkRed);
        for (const Cell& x : grid_.slotCells(s.r, s.c, s.d))
            paintCell(x.row, x.col, kMarkGreen);
        const double n = e.options;
        view_->progress(View::Bar::Slot, n, n + std::floor(n / 2),
                        (e.again ? "Redo " : "Solve ") + grid_.clueNumber(s.r, s.c) + dir + ":" + str(n) + " options");
        const int length = run.search.length(e.slot);
        for (int w : run.search.fittingWords(e.slot))
            lists_.trials.push_back({words_.score(length, w), words_.word(length, w)});
        std::sort(lists_.trials.begin(), lists_.trials.end());
    }
    for (int t = 0; t < run.search.slotCount(); ++t) {
        const SlotRef& s = slots_[static_cast<std::size_t>(t)];
        const Slot slot{run.search.length(t), directionOf(s.d), s.r, s.c};
        const int length = slot.length;
        std::string pattern = grid_.mask(slot);
        // Slots with no letter yet, or full ones (their word fits), stay out.
        if (pattern.find('?') == std::string::npos || pattern == std::string(static_cast<std::size_t>(length), '?'))
            continue;
        lists_.queue.push_back({run.search.fitting(t), slot, std::move(pattern)});
    }
    std::sort(lists_.queue.begin(), lists_.queue.end());
    showSolutionProgress();
    drawAll();
}

SolveEnd Engine::finishFill()
{
    clearHighlights();
    view_->progress(View::Bar::Slot, 0, 100, "");
    view_->framesEnabled(true);
    drawAll();
    if (grid_.anyOpenCellEmpty()) {
        view_->message("Some empty cells belong to no word and cannot be filled");
        return SolveEnd::Aborted;
    }
    showSolutionProgress();
    view_->message("Solution completed");
    return SolveEnd::Completed;
}

double Engine::now() const
{
    if (clockSeconds_)
        return clockSeconds_();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// ---- check ----------------------------------------------------------------------------------

namespace {

// The check's last step once regions or chains were found: each region in a
// colour of its own (red, green, blue drawn in that order), the dividing
// chains in the chain colour over them, then the message unless quiet.
template <typename Paint, typename Draw>
void markProblems(View& view, const WorkingLists& lists, int n, bool quiet, CheckOutcome& out, Paint paint, Draw draw)
{
    view.progress(View::Bar::Slot, 0, n * n, "Marking problem cells");
    auto paintChain = [&](const CellGroup& group, Colour shade) {
        for (const Cell& x : group.cells())
            paint(x, shade);
    };
    for (const CellGroup& e : lists.regions) {
        const int red = draw(), green = draw(), blue = draw();
        paintChain(e, colour(red, green, blue));
        out.result = CheckFault::Regions;
    }
    for (const CellGroup& e : lists.chains) {
        paintChain(e, kChainColour);
        out.result = CheckFault::Chains;
    }
    view.poll();
    view.progress(View::Bar::Slot, 0, n * n, "");
    if (!quiet)
        view.message("Checks completed, you may want to fix problems before proceeding to solution\r\n\r\n"
                     "1. Red cells divide the grid into sections\r\n\r\n"
                     "2. Shaded groups are boxed with no links\r\n\r\n"
                     "3. Blue cells have words <3 or >20 letters\r\n\r\n\r\n"
                     "Click Clear button to clear colors, and then shift-click on cells to clear/set black "
                     "squares");
}

} // namespace

CheckOutcome Engine::checkGrid(bool quiet)
{
    CheckOutcome out;
    // The user's Check starts clear of a Halt pressed before it, as the
    // layouts and the solve do: a flag left on by a halted check (or by Halt
    // pressed while nothing ran) would end it at its first step, unsaid. A
    // layout's own check keeps the layout's flag.
    if (!quiet)
        halt_ = false;
    countBlackSquares();
    if (blackCount_ == 0) {
        view_->message("There are no black squares on this grid");
        return out;
    }
    const int n = grid_.size();
    view_->progress(View::Bar::Slot, 0, n * n, "Initialize all Chains");
    numberClues();
    view_->framesEnabled(false);
    auto finish = [&] { view_->framesEnabled(true); };
    // Each cell back to ink or plain, as paintCell() paints, with the rows
    // read in place and the shade looked up.
    const Colour* const shadeOf = kShadeOfCell.data();
    for (int r = 1; r <= n; ++r) {
        const char* const row = grid_.row(r).data() - 1;
        for (int c = 1; c <= n; ++c) {
            grid_.setShade(r, c, shadeOf[static_cast<unsigned char>(row[c])]);
            view_->cellPainted(r, c);
        }
    }

    GridCheck check(grid_, checkRoom_);
    // Each caption made a text once, not once a step.
    const char* captionOf = nullptr;
    std::string caption;
    const GridCheck::Progress shown{[&](int done, const char* text) {
                                        if (text != captionOf) {
                                            caption = text;
                                            captionOf = text;
                                        }
                                        view_->progress(View::Bar::Slot, done, n * n, caption);
                                    },
                                    [&] { return pollHalt(); }};
    // The chains and regions depend on the black cells alone: a layout
    // checked before keeps them in the lists (only a whole check writes
    // them), and only the grouping's progress is shown again.
    const bool known = checkedStamp_ == grid_.layoutStamp();
    if (!(known ? GridCheck::showGrouping(n, shown) : check.groupCells(shown))) {
        out.halted = true;
        return out;
    }
    view_->progress(View::Bar::Slot, 0, n * n, "Verify consistency");
    if (!known) {
        check.findProblems(lists_.chains, lists_.regions);
        checkedStamp_ = grid_.layoutStamp();
    }
    out.chains = lists_.chains;
    out.regions = lists_.regions;

    if (markBadSlotLengths() != 0) {
        out.result = CheckFault::SlotLengths;
        view_->progress(View::Bar::Slot, 0, n * n, "");
        if (!quiet)
            view_->message("Words at cells highlighted are of length <3 OR >20");
        finish();
        return out;
    }
    view_->progress(View::Bar::Slot, 0, n * n, "");
    if (lists_.chains.empty() && lists_.regions.empty()) {
        const bool go = quiet || view_->askYesNo("Checks completed, grid appears ok\r\nDo you wish to check if a "
                                                 "cell appears in both A and D clues?\r\n(This is optional)");
        if (go) {
            view_->progress(View::Bar::Slot, 0, n * n, "Verify Across/Down");
            // The numbered slots are those of the layout as well.
            if (outsideStamp_ != grid_.layoutStamp()) {
                outside_ = check.cellsOutsideClues();
                outsideStamp_ = grid_.layoutStamp();
            }
            out.outside = outside_;
            view_->progress(View::Bar::Slot, 0, n * n, "");
            if (!out.outside.empty()) {
                for (const Cell& x : out.outside)
                    paintCell(x.row, x.col, kCyan);
                out.result = CheckFault::OutsideAClue;
                if (!quiet)
                    view_->message("Cyan cells do not appear in both A and D clues");
            } else {
                view_->message("Check ok");
            }
        }
        numberClues();
        drawAll();
        finish();
        return out;
    }
    markProblems(*view_, lists_, n, quiet, out, [this](const Cell& x, Colour shade) { paintCell(x.row, x.col, shade); },
                 [this] { return randomInt(255); });
    finish();
    return out;
}

} // namespace crossword
