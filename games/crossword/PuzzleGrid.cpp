#include "games/crossword/PuzzleGrid.h"


#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <type_traits>

namespace crossword {

namespace {

std::uint64_t freshStamp()
{
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}

int slotIndex(int r, int c, int dir) { return (r * 52 + c) * 2 + dir; }

// The text of a clue number, made once: a grid has fewer numbers than cells.
const std::string& numberText(int number)
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t(52 * 52);
        for (std::size_t k = 0; k < t.size(); ++k)
            t[k] = std::to_string(k);
        return t;
    }();
    return texts[static_cast<std::size_t>(number)];
}

// Whether two rows of n cells have their black cells in the same places:
// the black cells are looked for, not every cell.
bool sameBlacks(const char* a, const char* b, std::size_t n)
{
    for (std::size_t at = 0;;) {
        const void* const x = std::memchr(a + at, kBlackMark, n - at);
        const void* const y = std::memchr(b + at, kBlackMark, n - at);
        if (x == nullptr || y == nullptr)
            return x == y;
        const auto k = static_cast<std::size_t>(static_cast<const char*>(x) - a);
        if (k != static_cast<std::size_t>(static_cast<const char*>(y) - b))
            return false;
        at = k + 1;
    }
}

// Cell{r, c} at r * 52 + c in kAlong and at c * 52 + r in kDown: the cells of
// a run across or down, in order, lie side by side in one of them.
using CellTable = std::array<Cell, 52 * 52>;
constexpr CellTable cellTable(bool down)
{
    CellTable t{};
    for (int r = 0; r < 52; ++r)
        for (int c = 0; c < 52; ++c)
            t[static_cast<std::size_t>(down ? c * 52 + r : r * 52 + c)] = Cell{r, c};
    return t;
}
constexpr CellTable kAlong = cellTable(false);
constexpr CellTable kDown = cellTable(true);

// The lists of cells are copied block by block.
static_assert(std::is_trivial_v<Cell>);

} // namespace

std::string zeroPadded(long long v, int digits)
{
    std::string s = std::to_string(v);
    if (static_cast<int>(s.size()) < digits)
        s.insert(0, static_cast<std::size_t>(digits) - s.size(), '0');
    return s;
}

std::string cellKey(int r, int c) { return zeroPadded(r, 2) + ',' + zeroPadded(c, 2); }

std::string Slot::key() const { return zeroPadded(length, 2) + directionLetter(dir) + ' ' + cellKey(row, col); }

std::string Slot::cellsText() const
{
    std::string s = zeroPadded(length, 2) + directionLetter(dir) + ' ';
    for (int k = 0; k < length; ++k) {
        const Cell x = cell(k);
        s += cellKey(x.row, x.col) + ' ';
    }
    return s;
}

PuzzleGrid::PuzzleGrid()
{
    std::memset(cells_, '\0', sizeof cells_);
    std::fill_n(shade_, 57 * 57, kPlainColour);
    newLayout();
}

void PuzzleGrid::newLayout()
{
    layoutStamp_ = freshStamp();
    contentStamp_ = freshStamp();
}

void PuzzleGrid::blackOut()
{
    // Copied from a plain table: filling colour by colour costs far more.
    static const std::vector<Colour> plain(57 * 57, kPlainColour);
    std::memset(cells_, kBlackMark, sizeof cells_);
    std::memcpy(shade_, plain.data(), sizeof shade_);
    marginClean_ = true;
}

void PuzzleGrid::setCell(int r, int c, char ch)
{
    if (r < -2 || r > 54 || c < -2 || c > 54)
        return;
    char& at = cells_[index(r, c)];
    if (at == ch)
        return;
    if ((at == kBlackMark) != (ch == kBlackMark))
        layoutStamp_ = freshStamp();
    contentStamp_ = freshStamp();
    at = ch;
    if (r < 1 || r > n_ || c < 1 || c > n_)
        marginClean_ = false;
}

Colour PuzzleGrid::shade(int r, int c) const { return shade_[index(r, c)]; }

void PuzzleGrid::setShade(int r, int c, Colour colour) { shade_[index(r, c)] = colour; }

void PuzzleGrid::clearNumbers()
{
    // Only number() writes numbers, and it notes where.
    std::string* const clue = clue_;
    for (const int at : numberedCells_)
        clue[at].clear();
    numberedCells_.clear();
    numbersCurrent_ = false;
}

void PuzzleGrid::reset(int n)
{
    n_ = n;
    // No cell of a larger earlier grid stays behind.
    blackOut();
    clearNumbers();
    for (int r = 1; r <= n_; ++r)
        std::memset(cells_ + index(r, 1), kEmptyMark, static_cast<std::size_t>(n_));
    newLayout();
    clearSlots();
    clueTotal_ = 0;
}

void PuzzleGrid::load(const std::vector<std::string>& rows)
{
    // Rows of the grid's own size and black cells keep its layout stamp, and
    // the very same cells its content stamp too, as setCell() does: what was
    // worked out from them still holds. Files are often loaded again, and a
    // grid checked once is then not worked out again.
    bool sameLayout = marginClean_ && static_cast<int>(rows.size()) == n_;
    bool sameContent = sameLayout;
    for (int r = 1; sameLayout && r <= n_; ++r) {
        const char* const now = cells_ + index(r, 1);
        const char* const next = rows[static_cast<std::size_t>(r - 1)].data();
        if (std::memcmp(now, next, static_cast<std::size_t>(n_)) == 0)
            continue;
        sameContent = false;
        sameLayout = sameBlacks(now, next, static_cast<std::size_t>(n_));
    }
    n_ = static_cast<int>(rows.size());
    blackOut();
    clearNumbers();
    for (int r = 1; r <= n_; ++r) {
        const std::string& row = rows[static_cast<std::size_t>(r - 1)];
        std::memcpy(cells_ + index(r, 1), row.data(), static_cast<std::size_t>(n_));
        // Only the black cells take ink: they are looked for, not every cell.
        const char* at = row.data();
        const char* const end = at + n_;
        while ((at = static_cast<const char*>(std::memchr(at, kBlackMark, static_cast<std::size_t>(end - at)))) != nullptr) {
            setShade(r, static_cast<int>(at - row.data()) + 1, kInkColour);
            ++at;
        }
    }
    if (!sameLayout)
        newLayout();
    else if (!sameContent)
        contentStamp_ = freshStamp();
}

void PuzzleGrid::clearLetters()
{
    numbersCurrent_ = false;
    contentStamp_ = freshStamp();
    for (int r = 1; r <= n_; ++r)
        for (int c = 1; c <= n_; ++c) {
            clue_[static_cast<std::size_t>(index(r, c))].clear();
            if (cell(r, c) != kBlackMark) {
                setCell(r, c, kEmptyMark);
                setShade(r, c, kPlainColour);
            } else {
                setShade(r, c, kInkColour);
            }
        }
}

void PuzzleGrid::clearSlots()
{
    // Only the numbered slots hold cells.
    for (const Slot& s : numbered_) {
        const auto at = static_cast<std::size_t>(slotIndex(s.row, s.col, gridDirection(s.dir)));
        slotCells_[at].clear();
        crossCells_[at].clear();
        crossState_[at] = CrossState::None;
    }
    crossIndexCurrent_ = false;
    std::memset(slotStarts_, 0, sizeof slotStarts_);
    numbered_.clear();
    numberedSize_ = -1;
    numbersCurrent_ = false;
}

int PuzzleGrid::number(const std::vector<Slot>& slots)
{
    // Slots are four ints without padding: equal bytes are equal slots.
    static_assert(std::has_unique_object_representations_v<Slot>);
    const bool same = numberedSize_ == n_ && numbered_.size() == slots.size() &&
                      (slots.empty() || std::memcmp(numbered_.data(), slots.data(), slots.size() * sizeof(Slot)) == 0);
    if (same && numbersCurrent_)
        return clueTotal_;
    // The numbering reads the slots' starts (slotStarts_), not the cell
    // lists, and visits the starts alone.
    if (!same)
        clearSlots();
    for (const Slot& s : slots) {
        if (same)
            break;
        const int d = gridDirection(s.dir);
        const bool inTable = s.row >= 0 && s.row <= 51 && s.col >= 0 && s.col <= 51;
        if (s.length > 0 && s.row >= 1 && s.row <= 51 && s.col >= 1 && s.col <= 51)
            slotStarts_[d][s.row] |= std::uint64_t{1} << s.col;
        auto& cells = slotCells_[static_cast<std::size_t>(slotIndex(s.row, s.col, d))];
        // A run inside the cell tables goes in as one block.
        const bool across = d == 1;
        const int last = (across ? s.col : s.row) + s.length - 1;
        if (s.length > 0 && inTable && last <= 51) {
            const Cell* const from = across ? kAlong.data() + s.row * 52 + s.col : kDown.data() + s.col * 52 + s.row;
            cells.insert(cells.end(), from, from + s.length);
        } else {
            for (int k = 0; k < s.length; ++k)
                cells.push_back(s.cell(k));
        }
    }
    // The numbers run in reading order over the cells that start a slot;
    // the cells numbered before lose theirs first.
    clearNumbers();
    int counter = 0, total = 0;
    const std::uint64_t inGrid = gridColumns();
    for (int r = 1; r <= n_; ++r) {
        const std::uint64_t across = slotStarts_[1][r] & inGrid, down = slotStarts_[0][r] & inGrid;
        total += std::popcount(across) + std::popcount(down);
        for (std::uint64_t left = across | down; left != 0; left &= left - 1) {
            const int at = index(r, std::countr_zero(left));
            clue_[at] = numberText(++counter);
            numberedCells_.push_back(at);
        }
    }
    clueTotal_ = total;
    if (!same) {
        numbered_ = slots;
        numberedSize_ = n_;
        // Crossings are found when first asked for: a load and its check
        // number every grid, and most grids are never asked.
        crossIndexCurrent_ = false;
    }
    numbersCurrent_ = true;
    return total;
}

void PuzzleGrid::indexCrossings() const
{
    // The numbered slots in the scan order row, column, direction, which is
    // the order of their table numbers. The size is the one they were
    // numbered in: a load may change it before the crossings are asked for.
    const int n = numberedSize_;
    std::vector<int>& order = crossOrder_;
    order.clear();
    for (const Slot& s : numbered_)
        if (s.row >= 1 && s.row <= n && s.col >= 1 && s.col <= n)
            order.push_back(slotIndex(s.row, s.col, gridDirection(s.dir)));
    std::sort(order.begin(), order.end());
    order.erase(std::unique(order.begin(), order.end()), order.end());
    const int* const slotsFrom = order.data();
    const int* const slotsEnd = slotsFrom + order.size();
    const std::vector<Cell>* const lists = slotCells_;
    CrossState* const state = crossState_.data();

    // The loops run over the lists' own memory: each call into a list costs
    // more than its cell. The tables below cover the grid and its edge alone
    // when every slot keeps inside it.
    // A numbered slot's cells run in a line from its first cell to its last
    // (once over, or again from the first for each time it is numbered), so
    // those two tell whether all lie inside.
    int w = n + 2;
    const auto inside = [&w](const Cell& x) { return x.row >= 0 && x.row < w && x.col >= 0 && x.col < w; };
    for (const int* self = slotsFrom; self != slotsEnd; ++self) {
        const std::vector<Cell>& own = lists[*self];
        state[*self] = CrossState::Pending;
        if (!own.empty() && (!inside(own.front()) || !inside(own.back())))
            w = 52;
    }
    crossWidth_ = w;
    const auto cells = static_cast<std::size_t>(w * w);

    // A layout's slots hold each cell at most once each way: then the one
    // slot each way through a cell is all a crossing needs, and the slots
    // crossing a slot are those the other way through its cells. The across
    // table runs along rows and the down table along columns, so a slot's
    // cells lie side by side in its table and are looked at as one block: a
    // slot is numbered once when its cells span as many cells as it has, and
    // holds no cell another slot its way holds when its block is free.
    crossThrough_.resize(2 * cells);
    crossTaken_.assign(2 * cells, '\0');
    int* const through = crossThrough_.data();
    char* const taken = crossTaken_.data();
    std::memset(through, 0xff, 2 * cells * sizeof(int)); // -1: none
    crossSimple_ = true;
    for (const int* self = slotsFrom; self != slotsEnd && crossSimple_; ++self) {
        const std::vector<Cell>& own = lists[*self];
        if (own.empty())
            continue;
        const Cell first = own.front(), last = own.back();
        const bool across = *self % 2 == 1;
        const auto length = own.size();
        const int span = across ? last.col - first.col + 1 : last.row - first.row + 1;
        const std::size_t at = (across ? 0 : cells) + static_cast<std::size_t>(across ? first.row * w + first.col : first.col * w + first.row);
        if (static_cast<std::size_t>(span) != length || std::memchr(taken + at, 1, length) != nullptr) {
            crossSimple_ = false;
            break;
        }
        std::memset(taken + at, 1, length);
        std::fill_n(through + at, length, *self);
    }
    if (crossSimple_) {
        crossIndexCurrent_ = true;
        return;
    }

    // Otherwise which numbered slots hold each cell, in that order: one flat
    // list indexed by cell, as a list per cell cost more than the numbering.
    // The lists are kept from one numbering to the next.
    std::vector<int>& firstList = crossFirst_;
    firstList.assign(cells + 1, 0);
    int* const first = firstList.data();
    for (const int* self = slotsFrom; self != slotsEnd; ++self) {
        const std::vector<Cell>& own = lists[*self];
        for (const Cell *x = own.data(), *end = x + own.size(); x != end; ++x)
            ++first[x->row * w + x->col + 1];
    }
    for (std::size_t k = 0; k < cells; ++k)
        first[k + 1] += first[k];
    crossHolders_.resize(static_cast<std::size_t>(first[cells]));
    int* const holders = crossHolders_.data();
    crossFilled_.assign(firstList.begin(), firstList.end() - 1);
    int* const filled = crossFilled_.data();
    for (const int* self = slotsFrom; self != slotsEnd; ++self) {
        const std::vector<Cell>& own = lists[*self];
        for (const Cell *x = own.data(), *end = x + own.size(); x != end; ++x)
            holders[filled[x->row * w + x->col]++] = *self;
    }
    crossIndexCurrent_ = true;
}

void PuzzleGrid::findCrossings(int self) const
{
    const int w = crossWidth_;
    const std::vector<Cell>* const lists = slotCells_;
    const std::vector<Cell>& own = lists[self];
    const Cell* const ownFrom = own.data();
    const Cell* const ownEnd = ownFrom + own.size();
    // Each crossing slot's cells are copied in as one block into working
    // room kept from slot to slot, and the whole taken at once.
    auto copy = [&](Cell* to, int other) {
        const std::size_t length = lists[other].size();
        if (length != 0)
            std::memcpy(to, lists[other].data(), length * sizeof(Cell));
        return to + length;
    };
    Cell* to = nullptr;
    if (crossSimple_) {
        // The one slot the other way through each cell, if any: the cells
        // lie w apart in the other way's table. Each such slot lies in a
        // line of the tables, so it has no more than w cells: they are
        // copied into working room of that size and taken as one block.
        auto& out = crossCells_[static_cast<std::size_t>(self)];
        if (ownFrom != ownEnd) {
            const bool across = self % 2 == 1;
            const int* const otherWay = crossThrough_.data() + (across ? w * w : 0) +
                                        (across ? ownFrom->col * w + ownFrom->row : ownFrom->row * w + ownFrom->col);
            const auto length = static_cast<int>(own.size());
            if (crossCopy_.size() < own.size() * static_cast<std::size_t>(w))
                crossCopy_.resize(own.size() * static_cast<std::size_t>(w));
            to = crossCopy_.data();
            for (int k = 0; k < length; ++k)
                if (const int other = otherWay[k * w]; other != -1 && !lists[other].empty()) {
                    std::memcpy(to, lists[other].data(), lists[other].size() * sizeof(Cell));
                    to += lists[other].size();
                }
            out.insert(out.end(), crossCopy_.data(), to);
        }
        crossState_[static_cast<std::size_t>(self)] = CrossState::Made;
        return;
    } else {
        // The other slots through each cell, in slot table order, skipping
        // this one; sized first.
        const int* const first = crossFirst_.data();
        const int* const holders = crossHolders_.data();
        std::size_t size = 0;
        for (const Cell* p = ownFrom; p != ownEnd; ++p) {
            const int here = p->row * w + p->col;
            for (int h = first[here]; h < first[here + 1]; ++h)
                if (const int other = holders[h]; other != self)
                    size += lists[other].size();
        }
        if (crossCopy_.size() < size)
            crossCopy_.resize(size);
        to = crossCopy_.data();
        for (const Cell* p = ownFrom; p != ownEnd; ++p) {
            const int here = p->row * w + p->col;
            for (int h = first[here]; h < first[here + 1]; ++h)
                if (const int other = holders[h]; other != self)
                    to = copy(to, other);
        }
    }
    auto& out = crossCells_[static_cast<std::size_t>(self)];
    out.insert(out.end(), crossCopy_.data(), to);
    crossState_[static_cast<std::size_t>(self)] = CrossState::Made;
}

const std::vector<Cell>& PuzzleGrid::crossCells(int r, int c, int dir) const
{
    if (r < 0 || r > 51 || c < 0 || c > 51)
        return kNoCells;
    if (!crossIndexCurrent_)
        indexCrossings();
    const int self = slotIndex(r, c, dir);
    if (crossState_[static_cast<std::size_t>(self)] == CrossState::Pending)
        findCrossings(self);
    return crossCells_[static_cast<std::size_t>(self)];
}

std::string PuzzleGrid::slotCellsText(int r, int c, int dir) const
{
    const auto& cells = slotCells(r, c, dir);
    if (cells.empty())
        return {};
    return Slot{static_cast<int>(cells.size()), directionOf(dir), cells.front().row, cells.front().col}.cellsText();
}

std::string PuzzleGrid::slotWord(int r, int c, int dir) const
{
    std::string w;
    for (const Cell& x : slotCells(r, c, dir)) {
        const char ch = cell(x.row, x.col);
        if (ch == kEmptyMark)
            return {};
        w += ch;
    }
    return w;
}

std::string PuzzleGrid::mask(int len, Direction dir, int r, int c) const
{
    const bool down = dir == Direction::Down;
    if (len > 0 && r >= 1 && c >= 1 && (down ? r + len - 1 : r) <= n_ && (down ? c : c + len - 1) <= n_) {
        // Inside the grid the cells are read in place, a row's eight at a
        // time.
        std::string m(static_cast<std::size_t>(len), '?');
        const char* const from = cells_ + index(r, c);
        char* const to = m.data();
        int k = 0;
        if (!down)
            for (; k + 8 <= len; k += 8) {
                std::uint64_t w;
                std::memcpy(&w, from + k, 8);
                const std::uint64_t blank = eightcells::bytesEqual(w, static_cast<unsigned char>(kEmptyMark));
                w = (w & ~blank) | (eightcells::kOnes * '?' & blank);
                std::memcpy(to + k, &w, 8);
            }
        const int step = down ? 57 : 1;
        for (; k < len; ++k)
            if (const char ch = from[k * step]; ch != kEmptyMark)
                to[k] = ch;
        return m;
    }
    std::string m;
    for (int k = 0; k < len; ++k) {
        const char ch = dir == Direction::Down ? cell(r + k, c) : cell(r, c + k);
        m += ch == kEmptyMark ? '?' : ch;
    }
    return m;
}

std::pair<std::string, int> PuzzleGrid::readSlotPattern(int r, int c, Direction dir) const
{
    int len = dir == Direction::Down ? n_ - r + 1 : n_ - c + 1;
    const int start = len;
    for (int k = 1; k <= start; ++k) {
        const char ch = dir == Direction::Down ? cell(r + k - 1, c) : cell(r, c + k - 1);
        if (ch == kBlackMark) {
            len = k - 1;
            break;
        }
    }
    return {mask(std::max(len, 0), dir, r, c), std::max(len, 0)};
}

bool PuzzleGrid::anyOpenCellEmpty() const
{
    for (int r = 1; r <= n_; ++r)
        for (int c = 1; c <= n_; ++c)
            if (cell(r, c) == kEmptyMark)
                return true;
    return false;
}

std::vector<std::string> PuzzleGrid::clueFormLines() const
{
    std::vector<std::string> across, down;
    for (int r = 1; r <= n_; ++r)
        for (int c = 1; c <= n_; ++c) {
            std::string number = clueNumber(r, c);
            if (number.size() < 3)
                number.insert(0, 3 - number.size(), ' ');
            const std::string entry = number + ". " + std::string(35, '_');
            if (!slotCells(r, c, 1).empty())
                across.push_back(entry);
            if (!slotCells(r, c, 0).empty())
                down.push_back(entry);
        }
    std::vector<std::string> lines(std::max(across.size(), down.size()), std::string(44, ' '));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i < across.size())
            lines[i].replace(0, across[i].size(), across[i]);
        if (i < down.size())
            lines[i] += down[i];
        while (!lines[i].empty() && lines[i].back() == ' ')
            lines[i].pop_back();
    }
    return lines;
}

} // namespace crossword
