/*
 * Runs a marble game: it sets up layouts, turns button releases on marbles and cells into moves,
 * chooses and plays the computer's moves, and takes moves back. pieceReleased builds the selection
 * or hands over to enterPush, and cellReleased moves the selection; they change the board but
 * leave the history to recordHumanMove. A computer move goes through chooseAutomove, playAutomove
 * and recordAutomove in that order. The history is kept as text, newest first, and undo parses it,
 * so the wording of a move is a format and not just display. Sounds and log lines leave through
 * hooks.
 */
#include "games/marblix/MarbleGame.h"

#include "platform/random.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace marblix {

namespace {

// In each table the first 14 cells belong to marbles 1 to 14, green, and the last 14 to marbles 15
// to 28, red. No cell may occur twice within a table.
constexpr int kStandard[28] = {3,  4,  5,  6,  7,  11, 12, 13, 14, 15, 16, 21, 22, 23,
                               71, 72, 73, 74, 75, 62, 63, 64, 65, 66, 67, 55, 56, 57};
constexpr int kBowl[28] = {3,  4,  11, 12, 13, 20, 21, 57, 58, 65, 66, 67, 74, 75,
                           6,  7,  14, 15, 16, 23, 24, 54, 55, 62, 63, 64, 71, 72};
constexpr int kMarguerite[28] = {11, 12, 19, 20, 21, 28, 29, 49, 50, 57, 58, 59, 66, 67,
                                 15, 16, 23, 24, 25, 32, 33, 45, 46, 53, 54, 55, 62, 63};

// Pads to at least four digits: 7 gives "0007", while 12345 is printed in full.
std::string fourDigits(int n)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d", n);
    return buf;
}

// Move texts show position numbers, not the board's cell numbers. The comma after each number is
// part of the format that undo() splits on.
std::string posText(int cell) { return twoDigits(posNumber(cell)) + ","; }

std::string posOf(const std::int8_t* cells, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += posText(cells[i]);
    return s;
}

std::vector<std::string> words(const std::string& s)
{
    return platform::split(s, " ");
}

} // namespace

const char* layoutTitle(Layout layout)
{
    switch (layout) {
    case Layout::Standard: return "Standard Layout";
    case Layout::Bowl: return "Bowl Layout";
    case Layout::Marguerite: return "Marguerite Layout";
    case Layout::Random: return "Random Layout";
    }
    return "";
}

// Sets up the standard places without beginGame, so nothing is logged or sounded. layoutCells_
// starts as the list of all 61 cells, which the random layout shuffles.
Game::Game()
{
    for (int j = 1; j <= 61; ++j)
        layoutCells_[static_cast<std::size_t>(j)] = posCell(j);
    placeTable(kStandard);
}

void Game::log(const std::string& text, std::uint32_t colour, const std::string& font)
{
    if (hooks_.onLog)
        hooks_.onLog(LogLine{text, colour, font});
}

void Game::sound(const std::string& name)
{
    if (hooks_.onSound)
        hooks_.onSound(name);
}

// Red's computer prefix is padded to the six characters of "Green>". undo() looks only for the
// ">", so both red forms can be taken back. The prefix is also part of the keys that
// chooseAutomove compares for repeats.
std::string Game::sidePrefix(int side, bool computer) const
{
    if (side == kGreen)
        return "Green>";
    return computer ? "Red  >" : "Red>";
}

// --- layouts -------------------------------------------------------------------

void Game::placeTable(const int* cells)
{
    // Shifts the table from index 0 to marble numbers from 1; places[0] stays 0 and stands for no
    // marble.
    std::array<int, kPieces + 1> places{};
    for (int p = 1; p <= kPieces; ++p)
        places[static_cast<std::size_t>(p)] = cells[p - 1];
    board_.setPlaces(places);
}

void Game::setLayout(Layout layout)
{
    movesList_.clear();
    layoutTitleText_ = layoutTitle(layout);
    switch (layout) {
    case Layout::Standard: placeTable(kStandard); break;
    case Layout::Bowl: placeTable(kBowl); break;
    case Layout::Marguerite: placeTable(kMarguerite); break;
    case Layout::Random: {
        // Each draw rounds 61 r + 1 half-even, so 1 and 61 come up less often
        // than the other cells; a draw of 62 counts as 61.
        auto draw = [] {
            platform::rng().seedFromClock();
            int v = static_cast<int>(platform::roundHalfEven(61 * platform::rng().next() + 1));
            return std::min(v, 61);
        };
        // Swapping keeps layoutCells_ a rearrangement of the same 61 cells, so the first 28 are
        // distinct and no two marbles share a cell. The array is not reset, so each random layout
        // shuffles the previous one further.
        for (int i = 0; i < 61; ++i) {
            const int a = draw();
            const int b = draw();
            std::swap(layoutCells_[static_cast<std::size_t>(a)], layoutCells_[static_cast<std::size_t>(b)]);
        }
        int cells[28];
        for (int p = 1; p <= kPieces; ++p)
            cells[p - 1] = layoutCells_[static_cast<std::size_t>(p)];
        placeTable(cells);
        break;
    }
    }
    // The title must be set before this call, which logs it. The move number is cleared here and
    // not in beginGame, because loadSaved also calls that and needs its own number kept.
    beginGame();
    moveNumber_ = 0;
}

void Game::beginGame()
{
    sideToMove_ = greenFirst_ ? kGreen : kRed;
    status_ = greenFirst_ ? "Green to start" : "Red to start";
    // 77 and 83 are one below the first slot of green (78) and red (84), which means that nothing
    // has been ejected. loadSaved has to put its own slots and counts in after this call.
    board_.setLastEjectSlots(77, 83);
    counts_ = {14, 14};
    selection_.clear();
    cornerCell_ = markedCell_ = -1;
    recentAutomoves_.fill(std::string());
    sound("cnqendgm");
    if (hooks_.onLogCleared)
        hooks_.onLogCleared();
    ranker_.clearRows();
    log("Begin game - " + layoutTitleText_, kBlack, "Courier new");
}

// Replaces only the marbles and the counts, green's count first. Side to move, selection, history
// and move number stay as they were.
void Game::setPosition(const Board& board, const std::array<int, 2>& counts)
{
    board_ = board;
    counts_ = counts;
}

// With side 0 the table is loaded but no side's weights are selected.
void Game::reloadWeights(int side)
{
    ranker_.loadWeightTable();
    if (side != 0)
        selectWeights(side);
}

void Game::rankCurrent(int side, const std::string& text)
{
    // Clears the old rows first, so that the rows afterwards describe this position alone.
    ranker_.clearRows();
    ranker_.rankPosition(board_, 1, text, std::nullopt, side, otherSide(side), {});
}

// --- selection -----------------------------------------------------------------

bool Game::isSelected(int piece) const
{
    return std::any_of(selection_.begin(), selection_.end(), [&](const Selected& s) { return s.piece == piece; });
}

// cornerCell_ is left as it is. The next release of a marble of the side to move resets it to -1
// in pieceReleased.
void Game::clearSelection()
{
    selection_.clear();
    markedCell_ = -1;
}

// Inserts in ascending order of cell. selectionIsRow, shiftRowInLine and the tests on front() and
// back() rely on that order to find the ends of the row.
void Game::addCellToSelection(int cell)
{
    const Selected s{cell, board_.at(cell)};
    const auto at = std::upper_bound(selection_.begin(), selection_.end(), s,
                                     [](const Selected& a, const Selected& b) { return a.cell < b.cell; });
    selection_.insert(at, s);
}

void Game::addToSelection(int piece) { addCellToSelection(board_.cellOf(piece)); }

bool Game::selectionIsRow() const
{
    if (selection_.size() < 2)
        return false;
    // As the cells ascend, the three axes of the board show up as differences of 1, 8 or 9. The
    // difference alone is not enough: isNeighbour must confirm each step, and all steps must be
    // equal, so 12, 13, 14 can pass but 12, 13, 22 cannot.
    const int d = selection_[1].cell - selection_[0].cell;
    if (d != 1 && d != 8 && d != 9)
        return false;
    for (std::size_t k = 1; k < selection_.size(); ++k)
        if (selection_[k].cell - selection_[k - 1].cell != d || !isNeighbour(selection_[k - 1].cell, d))
            return false;
    return true;
}

EntryResult Game::pieceReleased(int p, int button)
{
    EntryResult r;
    // Cells above 77 are ejection slots, so a marble that has been pushed off cannot be picked.
    if (p < 1 || p > kPieces || board_.cellOf(p) > 77) {
        r.sound = "err3";
        return r;
    }
    const int cell = board_.cellOf(p);
    if (sideOf(p) != sideToMove_) {
        if (button != 2 || selection_.empty()) {
            // An opponent marble never starts a selection of its own.
            if (button == 2)
                clearSelection();
            r.sound = "err3";
            return r;
        }
        // The step is measured before the insertion below, which can put the opponent's marble at
        // index 0 and change what the first two entries are.
        const int step = selection_.size() >= 2 ? std::abs(selection_[0].cell - selection_[1].cell) : 0;
        // enterPush reads the side being pushed from this cell, so it must be set before that
        // call.
        cornerCell_ = cell;
        addCellToSelection(cell);
        if (selection_.size() == 4 && step > 0) {
            if (cell == selection_.back().cell)
                addCellToSelection(cell - step);
            else if (cell == selection_.front().cell)
                addCellToSelection(cell + step);
        }
        return enterPush();
    }
    cornerCell_ = -1;
    markedCell_ = -1;
    // Button 2 on an end marble of a row of at least two marks the corner. cellReleased then
    // measures a sideways move from that marble to the target cell.
    if (button == 2) {
        if (selection_.size() <= 1 || (cell != selection_.front().cell && cell != selection_.back().cell)) {
            r.sound = "err3";
            return r;
        }
        markedCell_ = cornerCell_ = cell;
        return r;
    }
    if (button != 1) {
        r.sound = "err3";
        return r;
    }
    if (selection_.empty()) {
        addToSelection(p);
    } else if (selection_.size() == 1 && selection_[0].piece == p) {
        clearSelection();
    } else if (isSelected(p)) {
        // Releasing an end marble shortens the row by one. Taking out a middle marble would split
        // the row, so that drops the whole selection.
        if (cell == selection_.back().cell)
            selection_.pop_back();
        else if (cell == selection_.front().cell)
            selection_.erase(selection_.begin());
        else
            clearSelection();
    } else {
        addToSelection(p);
        // A marble that does not extend the row, or would be the fourth, starts a new selection of
        // its own.
        if (!selectionIsRow() || selection_.size() > 3) {
            clearSelection();
            addToSelection(p);
        }
    }
    return r;
}

// Moves the row one step along its own line if c lies directly beyond either end: cells 12 and 13
// become 13 and 14 for c = 14, or 11 and 12 for c = 11. Only the cells in selection_ change, not
// the board; the caller keeps a copy of the old ones for finishRow. Needs at least two entries in
// ascending order.
bool Game::shiftRowInLine(int c)
{
    const int n = static_cast<int>(selection_.size());
    const int hi = selection_[static_cast<std::size_t>(n - 1)].cell;
    const int lo = selection_[0].cell;
    const int d = hi - selection_[static_cast<std::size_t>(n - 2)].cell;
    int shift = 0;
    if (c == hi + d && isNeighbour(hi, d))
        shift = d;
    else if (c == lo - d && isNeighbour(lo, -d))
        shift = -d;
    else
        return false;
    for (auto& s : selection_)
        s.cell += shift;
    return true;
}

// Fills the gap between the selected row and the target with the marbles standing there, so that a
// push can be given by its landing cell. With 12 and 13 selected, a marble on 14 and the target
// 15, e is -1: the walk starts at 14, adds it, reaches 13 and succeeds. An empty cell on the way
// makes it fail.
bool Game::extendToTarget(int c, EntryResult& r)
{
    const int d = selection_[1].cell - selection_[0].cell;
    const int e = selection_[0].cell > c ? d : -d;
    cornerCell_ = c + e;
    if (!isNeighbour(c, e) || board_.at(c + e) == 0) {
        status_ = "Invalid move";
        return false;
    }
    int x = c + e;
    for (int guard = 0; guard < 12; ++guard) {
        if (std::any_of(selection_.begin(), selection_.end(), [&](const Selected& s) { return s.cell == x; }))
            return true;
        addCellToSelection(x);
        if (!isNeighbour(x, e) || board_.at(x + e) == 0)
            break;
        x += e;
    }
    clearSelection();
    status_ = "Invalid move";
    (void)r;
    return false;
}

EntryResult Game::finishRow(const std::vector<Selected>& before, bool)
{
    EntryResult r;
    std::string pieces, from, to;
    // All marbles leave the board before any is placed, because old and new cells overlap: when 12
    // and 13 move to 13 and 14, cell 13 is both left and entered. `before` and selection_ hold the
    // same marbles in the same order.
    for (const auto& s : before) {
        board_.remove(s.piece, s.cell);
        pieces += twoDigits(s.piece) + ",";
        from += posText(s.cell);
    }
    for (const auto& s : selection_) {
        board_.place(s.piece, s.cell);
        to += posText(s.cell);
    }
    r.sound = "cnqmove";
    r.moved = true;
    r.pieceList = pieces;
    r.moveText = "from " + from + " to " + to;
    clearSelection();
    return r;
}

EntryResult Game::cellReleased(int c, int button)
{
    EntryResult r;
    // The target must be empty, so the code below need not test the landing cell of an in-line
    // move again.
    if (selection_.empty() || button != 2 || board_.at(c) != 0) {
        r.sound = "err3";
        return r;
    }
    // A lone marble may go only where the analysis of the current board lists a move for it.
    if (selection_.size() == 1) {
        const int p = selection_[0].piece;
        const int a = selection_[0].cell;
        const Analysis an = analyse(board_);
        if (!an.lists[static_cast<std::size_t>(p)].moves.has(c)) {
            status_ = "Invalid move";
            r.sound = "err3";
            return r;
        }
        board_.place(p, c);
        clearSelection();
        r.sound = "cnqmove";
        r.moved = true;
        r.pieceList = twoDigits(p) + ",";
        r.moveText = "from " + twoDigits(posNumber(a)) + ", to " + twoDigits(posNumber(c)) + ",";
        return r;
    }
    auto refuse = [&](bool clear) {
        status_ = "Invalid move";
        if (clear)
            clearSelection();
        r.sound = "err3";
        return r;
    };
    if (cornerCell_ == -1 && !extendToTarget(c, r)) {
        r.sound = "err3";
        return r;
    }
    // Keeps the old cells, since shiftRowInLine overwrites them in selection_ and finishRow needs
    // both sets.
    const std::vector<Selected> before = selection_;
    const bool oneColour = std::all_of(before.begin(), before.end(),
                                       [&](const Selected& s) { return sideOf(s.piece) == sideToMove_; });
    if (shiftRowInLine(c)) {
        if (oneColour) {
            if (before.size() > 3) {
                selection_ = before;
                return refuse(true);
            }
            return finishRow(before, true);
        }
        // A mixed row moves only as one of the mover's pushes ending on c.
        const Analysis an = analyse(board_);
        std::vector<int> cells;
        for (const auto& s : before)
            cells.push_back(s.cell);
        bool found = false;
        for (const Move& m : pushRows(board_, an, sideToMove_)) {
            // pushRows lists a run in the direction of the push, which may descend, while the
            // selection ascends. Sorting a copy makes the two comparable; the last destination
            // then tells the two directions apart.
            std::vector<int> mc(m.cells.begin(), m.cells.begin() + m.n);
            std::sort(mc.begin(), mc.end());
            if (mc == cells && m.dests[static_cast<std::size_t>(m.n - 1)] == c) {
                found = true;
                break;
            }
        }
        if (!found) {
            selection_ = before;
            return refuse(true);
        }
        return finishRow(before, false);
    }
    // A sideways move: the step from the corner to the target is applied to each marble. With 12
    // and 13 selected, the corner on 13 and the target 22, the step is 9 and the marbles go to 21
    // and 22. It needs one colour and at most three marbles.
    const int step = c - cornerCell_;
    if (inList(kDirections, step) == -1 || !oneColour || selection_.size() > 3)
        return refuse(true);
    // One blocked marble refuses the whole move. The selection is kept here, so another target can
    // be tried.
    for (const auto& s : selection_)
        if (!isNeighbour(s.cell, step) || board_.at(s.cell + step) != 0)
            return refuse(false);
    std::vector<Selected> moved = selection_;
    for (auto& s : moved)
        s.cell += step;
    selection_ = moved;
    return finishRow(before, true);
}

EntryResult Game::enterPush()
{
    EntryResult r;
    if (selection_.size() < 2)
        return r;
    // The corner holds an opponent's marble, so its side is the one pushed and the mover is the
    // other one.
    const int pushed = board_.sideAt(cornerCell_);
    const int mover = otherSide(pushed);
    const Analysis an = analyse(board_);
    std::string up, upCells, down, downCells;
    for (const auto& s : selection_) {
        up += twoDigits(s.piece) + ",";
        upCells += twoDigits(s.cell) + ",";
    }
    for (auto it = selection_.rbegin(); it != selection_.rend(); ++it) {
        down += twoDigits(it->piece) + ",";
        downCells += twoDigits(it->cell) + ",";
    }
    // The selection is in ascending order but an entry follows the direction of the push, so the
    // key is built both ways round. Marbles and cells must both match, in the same order.
    const std::string key1 = up + ":" + upCells, key2 = down + ":" + downCells;
    for (const Move& m : pushRows(board_, an, mover)) {
        const std::string entry = m.entryText();
        if (entry.find(key1) == std::string::npos && entry.find(key2) == std::string::npos)
            continue;
        board_.apply(m);
        const std::string from = posOf(m.cells.data(), m.n);
        if (m.kind == Move::Kind::PushOff) {
            // An ejection changes three things together: the board, the count of the pushed side
            // and that side's newest slot. parseGame refuses a saved game in which they disagree.
            counts_[static_cast<std::size_t>(pushed - 1)] -= 1;
            board_.shiftLastEjectSlot(pushed - 1, 1);
            r.moveText = "from " + from + " to " + posOf(m.dests.data(), 2) + " eject " +
                         posText(m.cells[static_cast<std::size_t>(m.n - 1)]);
            r.sound = "beep";
            r.ejection = true;
        } else {
            r.moveText = "from " + from + " to " + posOf(m.dests.data(), m.n);
            r.sound = "cnqmove";
        }
        r.moved = true;
        r.pieceList = m.piecesField();
        clearSelection();
        return r;
    }
    status_ = "Invalid move";
    clearSelection();
    return r;
}

// --- records ---------------------------------------------------------------------

void Game::recordHumanMove(const std::string& pieceList, const std::string& moveText)
{
    ++moveNumber_;
    const bool red = sideToMove_ == kRed;
    log(fourDigits(moveNumber_) + (red ? " Red  >" : " Green>") + moveText, red ? kRedColour : kGreenColour);
    movesList_.insert(movesList_.begin(), sidePrefix(sideToMove_, false) + pieceList + " " + moveText);
}

// A side has lost once fewer than 9 of its 14 marbles are left, that is with the sixth ejection.
// Returns 0 while nobody has lost; autoSide only chooses the sound.
int Game::loser(const std::array<bool, 2>& autoSide)
{
    int side = 0;
    if (counts_[0] < 9) {
        sound(autoSide[0] ? "cnqwon" : "giveup");
        side = kGreen;
    }
    if (counts_[1] < 9) {
        sound(autoSide[1] ? "cnqwon" : "giveup");
        side = kRed;
    }
    return side;
}

// --- the computer ------------------------------------------------------------------

std::optional<AutoPlan> Game::chooseAutomove(int side)
{
    // The rows include the current position itself, as a row without a move. If it comes first, no
    // move ranks above staying put, and the loop below has to find a substitute.
    ranker_.rankSide(board_, side, otherSide(side), counts_, moveNumber_);
    const std::vector<RankRow>& rows = ranker_.rows();
    const std::string prefix = sidePrefix(side, true);
    // The last two of the text's ":" fields (a move's text has four).
    auto keyOf = [&](const std::string& text) {
        const auto last = text.rfind(':');
        return prefix + text.substr(text.rfind(':', last - 1) + 1);
    };
    const auto firstMove = std::find_if(rows.begin(), rows.end(), [](const RankRow& r) { return r.move.has_value(); });
    if (firstMove == rows.end())
        return std::nullopt; // no legal move
    std::vector<bool> rejected(rows.size(), false);
    std::size_t a = 0;
    for (;;) {
        if (a >= rows.size()) {
            a = static_cast<std::size_t>(firstMove - rows.begin()); // every candidate repeats: the best
            break;
        }
        const RankRow& row = rows[a];
        if (row.move) {
            if (rejected[a]) {
                ++a;
                continue;
            }
            const std::string key = keyOf(row.text);
            // A recent move is passed over unless repeats are allowed. It is marked as rejected so
            // that the substitute search cannot pick it again, which also makes the loop end.
            if (!repeatAllowed_ && std::find(recentAutomoves_.begin(), recentAutomoves_.end(), key) != recentAutomoves_.end()) {
                log(prefix + "Repeat move, ignored: " + platform::split(row.text, ":").back(),
                    side == kRed ? kRedColour : kGreenColour);
                rejected[a] = true;
                ++a;
                continue;
            }
            break;
        }
        // The current position outranks the rest: take a substitute.
        std::optional<std::size_t> pick;
        auto eligible = [&](std::size_t i) { return rows[i].move.has_value() && !rejected[i]; };
        if (rows.size() == 2) {
            if (eligible(1))
                pick = 1;
        } else {
            // Texts starting with "ds" are preferred to those with "is", and within a kind the
            // better ranked row wins. Starting at 1 loses nothing: row 0 is either the current
            // position or already rejected.
            for (const char* kind : {"ds", "is"}) {
                for (std::size_t i = 1; i < rows.size() && !pick; ++i)
                    if (eligible(i) && rows[i].text.rfind(kind, 0) == 0)
                        pick = i;
                if (pick)
                    break;
            }
            // With neither kind present the longest text wins, and the earlier row on a tie.
            if (!pick) {
                for (std::size_t i = 1; i < rows.size(); ++i)
                    if (eligible(i) && (!pick || rows[i].text.size() > rows[*pick].text.size()))
                        pick = i;
            }
        }
        // With no substitute left, the index past the end sends the loop to its fallback, the best
        // ranked move.
        a = pick ? *pick : rows.size();
    }
    const RankRow& row = rows[a];
    const Move& m = *row.move;
    AutoPlan plan;
    plan.move = m;
    plan.key = keyOf(row.text);
    // listText goes into the history and must keep the fields that undo() reads: marbles, "from",
    // cells, "to", cells and, after a push off the board, "eject" and a cell. logText is the same
    // move without the marbles.
    if (m.kind == Move::Kind::Step) {
        const std::string from = twoDigits(posNumber(m.cells[0])), to = twoDigits(posNumber(m.dests[0]));
        plan.listText = prefix + twoDigits(m.pieces[0]) + ", from " + from + ", to " + to + ",";
        plan.logText = prefix + "from " + from + ", to " + to + ",";
    } else {
        const std::string from = posOf(m.cells.data(), m.n);
        std::string to = posOf(m.dests.data(), m.n);
        std::string tail;
        if (m.kind == Move::Kind::PushOff) {
            // For a push off the board the text names the last two cells of the run. undo()
            // restores from the marbles and the "from" cells and only repeats the "to" part in its
            // log line.
            to = posOf(m.cells.data() + m.n - 2, 2);
            tail = " eject " + posText(m.cells[static_cast<std::size_t>(m.n - 1)]);
        }
        plan.listText = prefix + m.piecesField() + " from " + from + " to " + to + tail;
        plan.logText = prefix + "from " + from + " to " + to + tail;
    }
    if (m.kind == Move::Kind::PushOff)
        sound("beep");
    return plan;
}

// Applies the plan without checking it, so the board must still be the one that chooseAutomove
// ranked. History and move number are left to recordAutomove.
void Game::playAutomove(const AutoPlan& plan)
{
    const Move& m = plan.move;
    board_.apply(m);
    if (m.kind == Move::Kind::Step) {
        sound("beep3");
        return;
    }
    sound("cnqmove");
    if (m.kind == Move::Kind::PushOff) {
        // The last marble of the run is the one pushed off, so it decides whose count and slot
        // change.
        const int opp = sideOfPiece(m.pieces[static_cast<std::size_t>(m.n - 1)]);
        counts_[static_cast<std::size_t>(opp - 1)] -= 1;
        board_.shiftLastEjectSlot(opp - 1, 1);
    }
}

void Game::recordAutomove(const AutoPlan& plan, int side)
{
    ++moveNumber_;
    // The place follows the number of the move in the game: move 11 overwrites the key of move 1.
    // Human moves take up numbers but store no key.
    recentAutomoves_[static_cast<std::size_t>((moveNumber_ - 1) % 10)] = plan.key;
    log(fourDigits(moveNumber_) + " " + plan.logText, side == kRed ? kRedColour : kGreenColour);
    movesList_.insert(movesList_.begin(), plan.listText);
}

std::optional<AutoPlan> Game::hint()
{
    sound("click");
    // Forgetting the recent moves lets the hint name the best move even if it was played lately.
    // The computer's next choice starts without that memory too.
    recentAutomoves_.fill(std::string());
    auto plan = chooseAutomove(sideToMove_);
    if (plan)
        log("Hint>Move " + plan->logText, kBlack, "Courier new");
    return plan;
}

// --- undo ---------------------------------------------------------------------------

bool Game::undo()
{
    sound("click");
    if (movesList_.empty())
        return false;
    // The front entry is the latest move. "Green>01,02, from 12,13, to 13,14," splits after the
    // ">" into w[0] "01,02,", w[2] "12,13," and w[4] "13,14,"; an ejection adds w[5] "eject" and
    // w[6]. toCellList turns the position numbers in w[2] back into cells.
    const std::string entry = movesList_.front();
    const auto gt = entry.find('>');
    const std::vector<std::string> w = words(gt == std::string::npos ? std::string() : entry.substr(gt + 1));
    std::vector<int> marbles, cells;
    bool ok = gt != std::string::npos && w.size() >= 5;
    // The numbers of a history line, which a saved game brings in: one beyond
    // an int makes the line one that cannot be taken back.
    auto numbers = [&ok](const std::string& list, std::vector<int>& out) {
        for (const auto& item : platform::split(list, ","))
            if (!item.empty()) {
                const auto n = platform::leadingNumberInRange<int>(item);
                ok = ok && n;
                out.push_back(n.value.value_or(0));
            }
    };
    if (ok) {
        numbers(w[0], marbles);
        numbers(toCellList(w[2]), cells);
        ok = ok && !marbles.empty() && marbles.size() == cells.size();
    }
    const bool ejecting = ok && entry.find("eject") != std::string::npos;
    // An ejection line needs two more words, because w[6] is used in the log text below.
    if (ejecting)
        ok = w.size() >= 7;
    for (std::size_t i = 0; ok && i < marbles.size(); ++i) {
        ok = marbles[i] >= 1 && marbles[i] <= kPieces && isPlayable(cells[i]);
        // Each marble goes back once, each to a cell of its own.
        const auto before = static_cast<std::ptrdiff_t>(i);
        ok = ok && std::find(marbles.begin(), marbles.begin() + before, marbles[i]) == marbles.begin() + before &&
             std::find(cells.begin(), cells.begin() + before, cells[i]) == cells.begin() + before;
        // The cell must be free or be left by one of the marbles going back.
        const int there = ok ? board_.at(cells[i]) : 0;
        ok = ok && (there == 0 || std::find(marbles.begin(), marbles.end(), there) != marbles.end());
    }
    // The marbles stand where the move left them: on the board, and the one
    // an ejection pushed off in its side's newest slot.
    for (std::size_t i = 0; ok && i < marbles.size(); ++i) {
        const int from = board_.cellOf(marbles[i]);
        if (ejecting && i + 1 == marbles.size())
            ok = from == board_.lastEjectSlots()[marbles[i] < 15 ? 0 : 1];
        else
            ok = isPlayable(from);
    }
    if (!ok) {
        // A history line that does not fit the board cannot be taken back.
        movesList_.erase(movesList_.begin());
        return false;
    }
    std::string text = "Move back from " + w[4] + " to " + w[2];
    if (ejecting)
        text += " recover " + w[6];
    // All marbles are lifted before any is put back, because one may return to a cell that another
    // still occupies.
    for (int p : marbles)
        board_.lift(p);
    for (std::size_t i = 0; i < marbles.size(); ++i)
        board_.place(marbles[i], cells[i]);
    movesList_.erase(movesList_.begin());
    // Reverses what the ejection did: the last marble listed is the one recovered, so its side
    // gains a marble and its newest slot moves back by one.
    if (ejecting) {
        const int s = marbles.back() < 15 ? 0 : 1;
        counts_[static_cast<std::size_t>(s)] += 1;
        board_.shiftLastEjectSlot(s, -1);
    }
    // One call takes back one move of one side, so the turn passes to the side that made it.
    --moveNumber_;
    swapTurn();
    status_ = sideToMove_ == kGreen ? "Green move" : "Red move";
    log(text, kBlack);
    return true;
}

// --- inspection ------------------------------------------------------------------------

std::string Game::hoverText(int cell) const
{
    const int p = board_.at(cell);
    if (p == 0)
        return platform::numberText(cell) + " nothing" + platform::numberText(p);
    // The whole board is analysed on each call, so the lists shown fit the present position.
    const Analysis a = analyse(board_);
    const PieceLists& l = a.lists[static_cast<std::size_t>(p)];
    return "Pos=" + platform::numberText(cell) + ", Piece=" + platform::numberText(p) + ", Col= " +
           std::string(1, pieceColour(p)) + ", Moves=" + toPosList(l.moves.text()) + " Neibors=" +
           toPosList(l.neighbours.text()) + " Opps=" + toPosList(l.opps.text());
}

// An empty result means that no mismatch was found. The first loop checks that the two board
// tables agree for each marble, ejected ones included; the second that no listed move leads to an
// occupied cell.
std::vector<std::string> Game::checkBoard() const
{
    std::vector<std::string> out;
    for (int p = 1; p <= kPieces; ++p)
        if (board_.at(board_.cellOf(p)) != p)
            out.push_back("At Index" + platform::numberText(p) + ": whoat and whereis do not match");
    // Only the lists are checked, so the runs and their counts are not made.
    Analysis a;
    findValidMoves(board_, a);
    for (int p = 1; p <= kPieces; ++p) {
        const CellSet& m = a.lists[static_cast<std::size_t>(p)].moves;
        for (int i = 0; i < m.n; ++i)
            if (board_.at(m.c[static_cast<std::size_t>(i)]) != 0)
                out.push_back("Piece" + platform::numberText(p) + " has wrong moves list:" + m.text());
    }
    return out;
}

// --- saved games ------------------------------------------------------------------------

void Game::loadSaved(const Saved& s, const std::string& path)
{
    // Title and first side must be set before beginGame, which logs the one and takes the side to
    // move from the other. Nothing is checked here; parseGame does that for a file.
    layoutTitleText_ = s.title;
    greenFirst_ = s.greenToMove;
    board_.setPlaces(s.whereis);
    ranker_.setWeights(s.weights);
    moveNumber_ = s.moveNumber;
    movesList_ = s.history;
    beginGame();
    // These come after beginGame, which has just reset them to a full board. Unlike the saved
    // slots and counts in the file, both lists here put green first.
    board_.setLastEjectSlots(s.greenSlot, s.redSlot);
    counts_ = {s.greenCount, s.redCount};
    log("Loaded>" + path, kBlack, "Courier new");
    log("Saved game had " + layoutTitleText_, kBlack, "Courier new");
}

// Takes the snapshot that gameLines writes. The selection and the recent computer moves are not
// part of it, so a loaded game starts without them.
Game::Saved Game::toSaved() const
{
    Saved s;
    s.title = layoutTitleText_;
    // The side to move is stored, not the side that began; loadSaved makes it the starting side.
    s.greenToMove = sideToMove_ == kGreen;
    s.redSlot = board_.lastEjectSlots()[1];
    s.greenSlot = board_.lastEjectSlots()[0];
    s.redCount = counts_[1];
    s.greenCount = counts_[0];
    for (int p = 1; p <= kPieces; ++p)
        s.whereis[static_cast<std::size_t>(p)] = board_.cellOf(p);
    s.weights = ranker_.weights();
    s.moveNumber = moveNumber_;
    s.history = movesList_;
    return s;
}

} // namespace marblix
