/*
 * Lays out a Hex board, keeps both sides' stones in groups and chooses red's replies. BuildBoard
 * resets this state together and must follow a change of shape, since setSquare only stores the
 * flag. A stone enters through PlaceStone, which updates groups, owner and move list; the win test
 * then looks for one group that touches two opposite edges. On the square board ComputerMove takes
 * the empty cell with the best influence, made of lasting spreads around stones and bonuses that
 * last one turn. With one row less it plays a forced cell or answers from a fixed pairing of
 * cells.
 */
#include "games/versus/hex/HexGame.h"

#include <algorithm>
#include <cmath>

namespace hex {

namespace {

// Halves to the even number, as the layout and the opening cell round.
int roundEven(double v)
{
    // nearbyint follows the current rounding mode, by default to the nearest even: 148.5 becomes
    // 148, where std::round would give 149 and shift the first row by a pixel.
    return static_cast<int>(std::nearbyint(v));
}

bool has(const std::vector<int>& list, int cell)
{
    return std::find(list.begin(), list.end(), cell) != list.end();
}

// The weight one level further out: the single-precision 0.8, taken exactly,
// rounded down, so 100 gives 80 and -100 gives -81.
int decay(int weight)
{
    // Floor treats the signs differently. A positive weight dies out: 100, 80, 64, 51 and on down
    // to 0. A negative one runs -100, -81, -65, -53 and settles at -5, because the
    // single-precision 0.8 is slightly above 0.8 and takes -5 to just below -4.
    return static_cast<int>(std::floor(static_cast<double>(0.8f) * weight));
}

// Shares the queue with cell numbers, so it must stay above the highest of them, 21 * 21 = 441.
constexpr int kMarker = 999;
constexpr int kForced = 999;
constexpr int kEdgeBonus = 800;
constexpr int kLinkBonus = 800;
constexpr int kEdgeLinkBonus = 100;
constexpr int kLineBonus = 300;
constexpr int kBlockBonus = 200;
constexpr int kQueueLimit = 9999;

} // namespace

HexGame::HexGame()
{
    BuildBoard(kStartSize);
}

void HexGame::BuildBoard(int size)
{
    size_ = std::clamp(size, kMinSize, kMaxSize);
    const int n = size_;
    const int rows = square_ ? n : n - 1;
    cellCount_ = n * rows;

    pos_ = {};
    // Each position builds on the rounded one before it: for n = 11 the rows start at 148 (from
    // 148.5), 134 (from 134.5) and 120 (from 120.5). Computing a row directly from its number
    // would give other pixels.
    pos_[1] = {roundEven(n * kHalfWidth), roundEven(kUnit)};
    for (int r = 0; r < rows; ++r) {
        const int first = r * n + 1;
        if (r > 0) {
            const CellPos up = pos_[static_cast<size_t>(first - n)];
            pos_[static_cast<size_t>(first)] = {roundEven(up.x - kHalfWidth), roundEven(up.y + kUnit * 1.5)};
        }
        for (int k = 1; k < n; ++k) {
            const CellPos left = pos_[static_cast<size_t>(first + k - 1)];
            pos_[static_cast<size_t>(first + k)] = {roundEven(left.x + 2 * kHalfWidth), left.y};
        }
    }

    for (auto& e : edges_)
        e.clear();
    for (int c = 1; c <= n; ++c)
        edges_[kTopEdge].push_back(c);
    for (int c = cellCount_ - n + 1; c <= cellCount_; ++c)
        edges_[kBottomEdge].push_back(c);
    for (int r = 0; r < rows; ++r) {
        edges_[kLeftEdge].push_back(r * n + 1);
        edges_[kRightEdge].push_back(r * n + n);
    }
    // Reads edges_, so the edge lists must be filled first.
    buildNeighbours();

    owner_.fill(kNoStone);
    owner_[0] = kGreen; // index 0 is no cell and never counts as empty
    tables_ = GroupTables{};
    // Slot 0 is present but stays empty, because a cellGroup of 0 means no group; groupCount
    // subtracts it again.
    tables_.groups[kGreen].resize(1);
    tables_.groups[kRed].resize(1);
    // A new board is a new game: bonuses from the last game's moves and the
    // drift of its spreads must not carry over.
    moves_[kGreen].clear();
    moves_[kRed].clear();
    influence_.fill(0);
    pairId_.fill(0);
    if (!square_)
        BuildPairs();
}

void HexGame::buildNeighbours()
{
    const int n = size_;
    neighbours_ = {};
    for (int a = 1; a <= cellCount_; ++a) {
        // Row arithmetic alone wraps at the sides: for n = 11, cell 11 gets 12 as its right
        // neighbour although 12 starts the next row. The edge loops below clear such entries; the
        // two tests here drop those above the top row.
        Neighbours nb = {a - n - 1, a + n + 1, a - n, a + n, a - 1, a + 1};
        if (nb[0] <= 0)
            nb[0] = 0;
        if (nb[2] <= 0)
            nb[2] = 0;
        neighbours_[static_cast<size_t>(a)] = nb;
    }
    // e1 and e2 count the entries from 1, so 6 and 2 are right and down-right.
    auto clear = [&](int cell, int e1, int e2) {
        neighbours_[static_cast<size_t>(cell)][static_cast<size_t>(e1 - 1)] = 0;
        neighbours_[static_cast<size_t>(cell)][static_cast<size_t>(e2 - 1)] = 0;
    };
    for (int c : edges_[kRightEdge])
        clear(c, 6, 2);
    // On a square board the bottom-left cell is left to the last step; with one row less the list
    // has n - 1 cells and this loop covers them all.
    for (int i = 0; i < n - 1 && i < static_cast<int>(edges_[kLeftEdge].size()); ++i)
        clear(edges_[kLeftEdge][static_cast<size_t>(i)], 5, 1);
    for (int c : edges_[kBottomEdge])
        clear(c, 2, 4);
    if (square_)
        clear(edges_[kBottomEdge].front(), 1, 5);
}

bool HexGame::isNeighbour(int cell, int other) const
{
    // Missing neighbours are stored as 0, so a 0 passed as other would otherwise match on every
    // border cell.
    if (cell < 1 || cell > cellCount_ || other < 1)
        return false;
    const auto& nb = neighbours(cell);
    return std::find(nb.begin(), nb.end(), other) != nb.end();
}

bool HexGame::onEdge(Edge e, int cell) const
{
    return has(edges_[e], cell);
}

int HexGame::fitWidth() const
{
    // The last cell of the top row reaches furthest right, as lower rows start further left. For n
    // = 11 this is 418 + 67.5, rounded to 486.
    return roundEven(pos_[static_cast<size_t>(size_)].x + kHalfWidth * 5);
}

int HexGame::fitHeight() const
{
    return roundEven(pos_[static_cast<size_t>(cellCount_)].y + kUnit * 6);
}

int HexGame::CellAt(double xTwips, double yTwips) const
{
    const double w = 2 * kHalfWidth * kTwipsPerPixel;
    const double h = kUnit * kTwipsPerPixel;
    // The pointed top and bottom of a hexagon are not covered: with rows 21 pixels apart and
    // rectangles 14 high, a click in the 7-pixel band between two rows finds no cell. Neighbours
    // in a row share their border, which goes to the lower number.
    for (int c = 1; c <= cellCount_; ++c) {
        const double x = pos_[static_cast<size_t>(c)].x * kTwipsPerPixel;
        const double y = pos_[static_cast<size_t>(c)].y * kTwipsPerPixel;
        if (xTwips >= x && xTwips <= x + w && yTwips >= y && yTwips <= y + h)
            return c;
    }
    return 0;
}

// Puts the cell into the group of its neighbours of that side, merging those it connects, or into
// a group of its own. It does not read or set the cell's owner; the callers do that. The cell must
// not be in a group yet, or it could end up listed in two slots.
void HexGame::JoinGroups(int cell, int side)
{
    auto& groups = tables_.groups[side];
    auto& cellGroup = tables_.cellGroup;
    int first = 0;
    for (int nb : neighbours(cell)) {
        if (nb == 0 || owner(nb) != side || cellGroup[static_cast<size_t>(nb)] <= 0)
            continue;
        const int g = cellGroup[static_cast<size_t>(nb)];
        // The stone touches a second group. With neighbours in groups 2 and 5, the stone first
        // joins 2, then all of 2, the stone included, moves to 5. Relabelling at once matters,
        // because a later neighbour from the old group 2 must read 5.
        if (first != 0 && g != first) {
            auto& into = groups[static_cast<size_t>(g)];
            auto& from = groups[static_cast<size_t>(first)];
            into.insert(into.end(), from.begin(), from.end());
            from.clear();
            for (int c : into)
                cellGroup[static_cast<size_t>(c)] = g;
            first = g;
        } else if (!has(groups[static_cast<size_t>(g)], cell)) {
            groups[static_cast<size_t>(g)].push_back(cell);
            first = g;
        }
        cellGroup[static_cast<size_t>(cell)] = g;
    }
    if (first != 0)
        return;
    // Merges leave empty slots, which are reused before the list grows. Group numbers are
    // therefore neither contiguous nor in order of age.
    size_t slot = 1;
    while (slot < groups.size() && !groups[slot].empty())
        ++slot;
    if (slot == groups.size())
        groups.emplace_back();
    groups[slot] = {cell};
    cellGroup[static_cast<size_t>(cell)] = static_cast<int>(slot);
}

void HexGame::PlaceStone(int cell, int side)
{
    JoinGroups(cell, side);
    owner_[static_cast<size_t>(cell)] = side;
    // Trials call JoinGroups directly and so stay out of this list, which the line bonus reads as
    // the stones really placed.
    moves_[side].push_back(cell);
}

bool HexGame::groupTouches(int side, int slot, Edge e) const
{
    for (int c : groupCells(side, slot))
        if (onEdge(e, c))
            return true;
    return false;
}

std::optional<int> HexGame::FindWinningGroup(int side) const
{
    const Edge a = side == kRed ? kBottomEdge : kLeftEdge;
    const Edge b = side == kRed ? kTopEdge : kRightEdge;
    for (int g = 1; g <= groupCount(side); ++g)
        if (!groupCells(side, g).empty() && groupTouches(side, g, a) && groupTouches(side, g, b))
            return g;
    return std::nullopt;
}

// Looks two steps out from each group: over an empty neighbour e to a cell f of another group.
// Links are appended to those already there, so clear them first for a fresh list. An empty cell
// touching three groups can give three links.
void HexGame::FindLinks(int side)
{
    const int count = groupCount(side);
    int nonEmpty = 0;
    for (int g = 1; g <= count; ++g)
        nonEmpty += !groupCells(side, g).empty();
    if (nonEmpty == 1)
        return;
    auto& links = tables_.links;
    for (int g = 1; g <= count; ++g) {
        const auto cells = groupCells(side, g);
        for (int c : cells)
            for (int e : neighbours(c)) {
                if (e == 0 || owner(e) != kNoStone)
                    continue;
                for (int f : neighbours(e)) {
                    if (f == 0 || has(cells, f))
                        continue;
                    // Searching only higher slots meets each pair of groups from its lower one;
                    // the same cell reached over several stones is filtered below.
                    for (int h = g + 1; h <= count; ++h) {
                        if (groupCells(side, h).empty() || !has(groupCells(side, h), f))
                            continue;
                        const Link link{e, g, h}, mirror{e, h, g};
                        if (std::find(links.begin(), links.end(), link) == links.end() &&
                            std::find(links.begin(), links.end(), mirror) == links.end() &&
                            static_cast<int>(links.size()) < kMaxLinks)
                            links.push_back(link);
                    }
                }
            }
    }
}

// Walks outward from the cell breadth first and adds a shrinking weight to the cells reached.
// Stones of the side opposite to the origin's keep their value, but the walk still passes through
// them.
void HexGame::SpreadInfluence(int cell, int weight)
{
    const int keep = owner(cell) == kRed ? kGreen : kRed;
    std::vector<int> queue(neighbours(cell).begin(), neighbours(cell).end());
    queue.push_back(kMarker);
    std::array<bool, kMaxCells + 1> queued{};
    // The origin itself is not flagged, so its first neighbour queues it and it receives weight
    // too. ComputerMove and ComputerOpening set it back to 0 afterwards for that reason.
    for (int nb : neighbours(cell))
        queued[static_cast<size_t>(nb)] = nb != 0;
    weight = decay(weight);
    for (size_t i = 0; i < queue.size() && i < static_cast<size_t>(kQueueLimit); ++i) {
        const int f = queue[i];
        if (f == kMarker) {
            weight = decay(weight);
            continue;
        }
        if (f == 0)
            continue;
        if (owner(f) != keep)
            influence_[static_cast<size_t>(f)] += weight;
        bool appended = false;
        for (int nb : neighbours(f)) {
            if (nb != 0 && !queued[static_cast<size_t>(nb)]) {
                queued[static_cast<size_t>(nb)] = true;
                queue.push_back(nb);
                appended = true;
            }
        }
        // A marker closes the batch of new cells found from one cell, so the weight drops per
        // batch and not per ring: from 100 the direct neighbours get 80, the first batch behind
        // them 64, the next 51.
        if (appended)
            queue.push_back(kMarker);
    }
}

// Tries a stone of `side` on the empty cell; the winning group, else 0. The
// tables and the cell are as before afterwards.
int HexGame::tryStone(int cell, int side)
{
    // A join may merge several groups and cannot be undone cell by cell, so the tables are copied
    // whole.
    const GroupTables saved = SaveGroups();
    JoinGroups(cell, side);
    owner_[static_cast<size_t>(cell)] = side;
    const auto win = FindWinningGroup(side);
    RestoreGroups(saved);
    owner_[static_cast<size_t>(cell)] = kNoStone;
    return win.value_or(0);
}

int HexGame::EvaluateCells()
{
    for (int c = 1; c <= cellCount_; ++c) {
        if (!isEmpty(c))
            continue;
        if (tryStone(c, kGreen) || tryStone(c, kRed)) {
            // On the square board ComputerMove ignores the return value, and the forced cell
            // reaches its choice only through this score.
            influence_[static_cast<size_t>(c)] = kForced;
            return c;
        }
    }
    if (!square_)
        return cellCount_ + 1;

    const int n = size_;
    struct Column {
        int first;
        Edge far, near;
    };
    // The columns next to the right and left edges, for n = 11 starting at cells 10 and 2. A cell
    // there earns the bonus when a green stone on it would belong to a group reaching the opposite
    // edge.
    const Column columns[] = {{n - 1, kLeftEdge, kRightEdge}, {2, kRightEdge, kLeftEdge}};
    for (const Column& col : columns) {
        for (int c = col.first; c <= cellCount_; c += n) {
            if (!isEmpty(c))
                continue;
            const GroupTables saved = SaveGroups();
            JoinGroups(c, kGreen);
            owner_[static_cast<size_t>(c)] = kGreen;
            const int g = group(c);
            bool nearNeighbour = false;
            for (int nb : neighbours(c))
                nearNeighbour = nearNeighbour || (nb != 0 && onEdge(col.near, nb));
            if (g > 0 && groupTouches(kGreen, g, col.far) && nearNeighbour)
                influence_[static_cast<size_t>(c)] += kEdgeBonus;
            RestoreGroups(saved);
            owner_[static_cast<size_t>(c)] = kNoStone;
        }
    }

    // FindLinks appends, so links of an earlier turn would earn their bonus again.
    clearLinks();
    FindLinks(kGreen);
    for (const Link& l : links()) {
        const bool edgeGroup = groupTouches(kGreen, l.g, kLeftEdge) || groupTouches(kGreen, l.g, kRightEdge) ||
                               groupTouches(kGreen, l.h, kLeftEdge) || groupTouches(kGreen, l.h, kRightEdge);
        influence_[static_cast<size_t>(l.cell)] += edgeGroup ? kEdgeLinkBonus : kLinkBonus;
    }

    const auto& played = moves_[kGreen];
    if (played.size() >= 2) {
        const int last = played.back();
        const int previous = played[played.size() - 2];
        if (isNeighbour(last, previous)) {
            // Continues green's last step: after 38 and 49 with n = 11 the step is 11 and the
            // target 60. The neighbour test rejects a target off the board or wrapped into another
            // row.
            const int target = last + (last - previous);
            if (isNeighbour(last, target))
                influence_[static_cast<size_t>(target)] += kLineBonus;
        }
    }

    for (int c = 1; c <= cellCount_; ++c)
        if (isEmpty(c) && !onEdge(kLeftEdge, c) && owner(c - 1) == kGreen)
            influence_[static_cast<size_t>(c)] += kBlockBonus;
    return cellCount_ + 1;
}

int HexGame::ComputerMove(int lastClicked)
{
    int cell = 0;
    if (!square_) {
        const int forced = EvaluateCells();
        if (forced <= cellCount_) {
            cell = forced;
        } else if (lastClicked >= 1 && lastClicked <= cellCount_) {
            // Each id stands on exactly two cells, so the first other cell with the same id is the
            // partner.
            for (int k = 1; k <= cellCount_; ++k)
                if (k != lastClicked && pairId(k) == pairId(lastClicked)) {
                    cell = k;
                    break;
                }
        }
        // The partner may be taken after a preset board: then mend a pair
        // whose other cell green holds, else take the first empty cell.
        if (cell == 0 || !isEmpty(cell)) {
            cell = 0;
            for (int k = 1; k <= cellCount_ && cell == 0; ++k)
                for (int p = 1; p <= cellCount_; ++p)
                    if (isEmpty(k) && p != k && pairId(p) == pairId(k) && owner(p) == kGreen) {
                        cell = k;
                        break;
                    }
            for (int k = 1; k <= cellCount_ && cell == 0; ++k)
                if (isEmpty(k))
                    cell = k;
        }
        if (cell != 0)
            PlaceStone(cell, kRed);
        return cell;
    }

    // The bonuses hold for this choice only; restoring the copy below keeps them from piling up
    // turn after turn.
    const auto saved = influence_;
    EvaluateCells();
    int best = 0;
    // Ties go to the lowest number, and cells below 0 are passed over; if that leaves none, the
    // first empty cell is taken.
    for (int c = 1; c <= cellCount_; ++c)
        if (isEmpty(c) && influence(c) >= 0 && (best == 0 || influence(c) > influence(best)))
            best = c;
    if (best == 0)
        for (int c = 1; c <= cellCount_ && best == 0; ++c)
            if (isEmpty(c))
                best = c;
    influence_ = saved;
    if (best == 0)
        return 0;
    PlaceStone(best, kRed);
    if (lastClicked >= 1 && lastClicked <= cellCount_) {
        // Takes back the +100 spread the window made for this stone. Rounding leaves a small
        // remainder, as +80 and -81 give -1.
        SpreadInfluence(lastClicked, -100);
        influence_[static_cast<size_t>(lastClicked)] = 0;
    }
    return best;
}

int HexGame::ComputerOpening()
{
    const int want = roundEven(cellCount_ / 2.0);
    int cell = 0;
    // A preset stone may stand there: take the next empty cell after it.
    for (int i = 0; i < cellCount_ && cell == 0; ++i) {
        // Counts on from the wanted cell and wraps from the last to 1. For 121 cells the search
        // starts at 60, from 60.5.
        const int c = (want - 1 + i) % cellCount_ + 1;
        if (isEmpty(c))
            cell = c;
    }
    if (cell == 0)
        return 0;
    PlaceStone(cell, kRed);
    SpreadInfluence(cell, -100);
    influence_[static_cast<size_t>(cell)] = 0;
    return cell;
}

// Gives every cell of the board with n - 1 rows exactly one partner. Rows count from 0 and columns
// from 1 here, so r * n + c is the cell number.
void HexGame::BuildPairs()
{
    const int n = size_;
    auto id = [&](int r, int c) -> int& { return pairId_[static_cast<size_t>(r * n + c)]; };
    // Two adjacent cells in each row form a diagonal strip of pairs with ids 1 to n - 1; for n =
    // 11 cells 1 and 2 share id 1, cells 13 and 14 id 2.
    for (int r = 0; r <= n - 2; ++r) {
        id(r, r + 1) = r + 1;
        id(r, r + 2) = r + 1;
    }
    int next = n;
    // Cells right of the strip are matched with those left of it by mirroring: for n = 11, row 0
    // column 3 (cell 3) pairs with row 1 column 1 (cell 12) under id 11.
    for (int d = 3; d <= n; ++d)
        for (int r = 0; r <= n - 2; ++r) {
            const int c = r + d;
            if (c > n)
                break;
            id(r, c) = next;
            id(c - 2, r + 1) = next;
            ++next;
        }
}

} // namespace hex
