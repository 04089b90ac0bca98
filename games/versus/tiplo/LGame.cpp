/*
 * Plays a two-sided game on a 4 x 4 board of cells 1 to 16, where each side moves an L of four
 * cells and then places boxes. The position is held twice: code_ is what the computer calculates
 * with, and display_ is what the player's drops change. drop edits the display and has
 * CheckPlayerL judge the L when the first box is dropped. ComputeLMove then copies the display
 * into the codes, moves the computer's L, places the boxes, redraws and lists the player's next
 * legal placements. A side that has no legal placement on its turn loses.
 */
#include "games/versus/tiplo/LGame.h"

#include <algorithm>
#include <cstdlib>

namespace tiplo {

namespace {

// Cell numbers run on from one row to the next, so 4 and 5 differ by 1 without touching. An L
// never spans four columns, so finding both ends of such a step, as in 3, 4, 5, proves a wrap.
bool wrapsRightEdge(const Placement& p)
{
    for (int c : p)
        if (c % 4 == 0 && std::find(p.begin(), p.end(), c + 1) != p.end())
            return true;
    return false;
}

std::array<int, 4> sorted(std::array<int, 4> cells)
{
    std::sort(cells.begin(), cells.end());
    return cells;
}

bool isCentre(int cell)
{
    return std::find(kCentre.begin(), kCentre.end(), cell) != kCentre.end();
}

// The tie rule of the computer's choices: a higher score always wins, an
// equal one wins on a draw of at most one half.
bool takes(int score, int best, platform::Random& random)
{
    if (score > best)
        return true;
    // Only a tie uses up a random draw. A draw of 0.3 replaces the current choice and 0.7 keeps
    // it.
    if (score == best)
        return random.next() <= 0.5;
    return false;
}

} // namespace

// Lists each L that fits on the free cells, as the three bar cells in rising order followed by the
// foot. An L has just one bar of three, so this form is unique and comparing with the reference
// needs no sorting. freeCells must be ascending, because the second and third bar cells are
// searched only behind the first.
std::vector<Placement> EnumeratePlacements(const std::vector<int>& freeCells, const Placement* reference)
{
    struct Pass {
        int step;
        int footOffset;
    };
    constexpr Pass kPasses[] = {{4, 1}, {1, 4}}; // vertical bars, then horizontal

    std::vector<Placement> out;
    const int n = static_cast<int>(freeCells.size());
    for (const Pass& pass : kPasses) {
        for (int i = 0; i + 2 < n; ++i) {
            const int a = freeCells[static_cast<size_t>(i)];
            const auto rest = freeCells.begin() + i + 1;
            auto second = std::find(rest, freeCells.end(), a + pass.step);
            if (second == freeCells.end())
                continue;
            if (std::find(second + 1, freeCells.end(), a + 2 * pass.step) == freeCells.end())
                continue;
            const int third = a + 2 * pass.step;
            for (int f : freeCells) {
                // The foot sits beside either end of the bar, never its middle. For the vertical
                // bar 1, 5, 9 the cell 10 is accepted since it is 1 away from 9, while 6 is 5 away
                // from 1 and 3 from 9.
                const bool atFirst = std::abs(f - a) == pass.footOffset;
                const bool atThird = std::abs(f - third) == pass.footOffset;
                if (!atFirst && !atThird)
                    continue;
                const Placement candidate = {a, a + pass.step, third, f};
                if (wrapsRightEdge(candidate))
                    continue;
                if (reference && candidate == *reference)
                    continue;
                out.push_back(candidate);
            }
        }
    }
    return out;
}

// Turns four cells in any order into the bar-and-foot form the other functions rely on. Returns
// false and leaves out untouched if they form no L.
bool PlacementOf(std::array<int, 4> cells, Placement& out)
{
    // Built once, on the first call: all 48 placements on an empty board.
    static const std::vector<Placement> all = [] {
        std::vector<int> every;
        for (int c = 1; c <= 16; ++c)
            every.push_back(c);
        return EnumeratePlacements(every);
    }();
    const auto want = sorted(cells);
    for (const Placement& p : all) {
        if (sorted(p) == want) {
            out = p;
            return true;
        }
    }
    return false;
}

LGame::LGame()
{
    display_.fill(kShowEmpty);
}

void LGame::setPosition(const Placement& computer, const Placement& player, std::array<int, 2> boxes)
{
    code_.fill(kEmpty);
    computerL_ = computer;
    playerL_ = player;
    boxes_ = boxes;
    for (int c : computer)
        code_[c] = kComputer;
    for (int c : player)
        code_[c] = kPlayer;
    for (int c : boxes)
        code_[c] = kBox;
    for (int c = 1; c <= 16; ++c) {
        // Indexed by the cell's code, so the order here must follow the Code values.
        constexpr char kShow[] = {kShowEmpty, kShowPlayer, kShowComputer, kShowBox};
        display_[c] = kShow[code_[c]];
    }
    // Must come after the codes are set, since the list is worked out from them.
    playerLegal_ = LegalPlacements(kPlayer);
    newTurn();
}

void LGame::ResetToStart()
{
    setPosition(kComputerStart, kPlayerStart, kBoxStart);
}

std::vector<int> LGame::cellsWithCode(int code) const
{
    std::vector<int> cells;
    for (int c = 1; c <= 16; ++c)
        if (code_[c] == code)
            cells.push_back(c);
    return cells;
}

std::vector<Placement> LGame::LegalPlacements(Code side) const
{
    std::vector<int> freeCells;
    // The side's own cells count as free because its L is lifted before it is set down again.
    // Boxes and the other L stay in the way.
    for (int c = 1; c <= 16; ++c)
        if (code_[c] == kEmpty || code_[c] == side)
            freeCells.push_back(c);
    // Passing the present placement excludes it, so staying put is not a move.
    const Placement& own = side == kPlayer ? playerL_ : computerL_;
    return EnumeratePlacements(freeCells, &own);
}

int LGame::countShowing(char text) const
{
    int n = 0;
    for (int c = 1; c <= 16; ++c)
        n += display_[c] == text;
    return n;
}

void LGame::takeOverPlayerMove()
{
    std::array<int, 4> cells{};
    std::vector<int> boxCells;
    int k = 0;
    for (int c = 1; c <= 16; ++c) {
        if (display_[c] == kShowPlayer && k < 4)
            cells[static_cast<size_t>(k++)] = c;
        else if (display_[c] == kShowBox)
            boxCells.push_back(c);
    }
    Placement placed{};
    // If the shown cells form no L, playerL_ and its codes stay as they were.
    if (k == 4 && PlacementOf(cells, placed)) {
        // The old cells are cleared before the new ones are set, because the two placements may
        // overlap.
        for (int c : playerL_)
            code_[c] = kEmpty;
        playerL_ = placed;
        for (int c : playerL_)
            code_[c] = kPlayer;
    }
    // The new L may now lie on a former box cell, so only cells still coded as box are cleared.
    for (int c : boxes_)
        if (code_[c] == kBox)
            code_[c] = kEmpty;
    for (size_t i = 0; i < 2 && i < boxCells.size(); ++i) {
        boxes_[i] = boxCells[i];
        code_[boxes_[i]] = kBox;
    }
}

// Moves the computer's L to the placement that covers the most centre cells, with ties settled by
// takes. The boxes are still on the board and act as obstacles.
bool LGame::moveComputerL(platform::Random& random)
{
    for (int c : computerL_)
        code_[c] = kEmpty;
    const auto freeCells = cellsWithCode(kEmpty);
    const auto options = EnumeratePlacements(freeCells, &computerL_);
    // Nowhere to go: the lifted L is put back and false tells ComputeLMove that the player has
    // won.
    if (options.empty()) {
        for (int c : computerL_)
            code_[c] = kComputer;
        return false;
    }
    int bestScore = 0;
    size_t best = 0;
    for (size_t i = 0; i < options.size(); ++i) {
        int score = 0;
        for (int c : options[i])
            score += isCentre(c);
        if (takes(score, bestScore, random)) {
            bestScore = score;
            best = i;
        }
    }
    computerL_ = options[best];
    for (int c : computerL_)
        code_[c] = kComputer;
    return true;
}

// Finds the empty cell used by the most legal placements of the player, where a box hinders the
// most replies.
int LGame::blockingCell(platform::Random& random) const
{
    std::array<int, 17> counts{};
    for (const Placement& p : LegalPlacements(kPlayer))
        for (int c : p)
            ++counts[c];
    for (int c : playerL_)
        counts[c] = 0;
    const auto empty = cellsWithCode(kEmpty);
    // Boxes are lifted before this is called, so the two Ls leave at least seven cells empty and
    // front() is valid.
    int best = empty.front();
    int bestCount = 0;
    for (int c : empty) {
        if (takes(counts[c], bestCount, random)) {
            bestCount = counts[c];
            best = c;
        }
    }
    return best;
}

void LGame::placeBoxes(platform::Random& random)
{
    // Both boxes are lifted first, so either may return to its old cell.
    for (int c : boxes_)
        code_[c] = kEmpty;
    const bool playerOnCentre = std::any_of(playerL_.begin(), playerL_.end(), isCentre);
    size_t next = 0; // position in the centre list
    for (size_t b = 0; b < 2; ++b) {
        int cell = 0;
        if (playerOnCentre) {
            // If the player's L touches the centre, the boxes fill its empty cells in list order.
            // next moves past each cell used, so the second box goes on from there.
            while (next < kCentre.size() && code_[kCentre[next]] != kEmpty)
                ++next;
            if (next < kCentre.size())
                cell = kCentre[next++];
        }
        // Zero means no centre cell was chosen, as cells start at 1. For the second box the count
        // is made afresh with the first already in place.
        if (cell == 0)
            cell = blockingCell(random);
        boxes_[b] = cell;
        code_[cell] = kBox;
    }
}

void LGame::updateDisplay()
{
    // The player's cells stay as the player left them; everything else is wiped and redrawn from
    // the computer's L and the boxes.
    for (int c = 1; c <= 16; ++c)
        if (display_[c] != kShowPlayer)
            display_[c] = kShowEmpty;
    for (int c : computerL_)
        display_[c] = kShowComputer;
    for (int c : boxes_)
        display_[c] = kShowBox;
}

LOutcome LGame::ComputeLMove(LMoveCall call, platform::Random& random)
{
    if (call == LMoveCall::YouStart) {
        ResetToStart();
        return LOutcome::Playing;
    }
    if (call == LMoveCall::ComStart)
        ResetToStart();
    else
        takeOverPlayerMove();

    // This return comes before the boxes and the redraw, so the display keeps the player's final
    // move.
    if (!moveComputerL(random))
        return LOutcome::PlayerWon;
    placeBoxes(random);

    // Counted only after both boxes are down, because they can take away the player's last
    // placement.
    auto reply = LegalPlacements(kPlayer);
    updateDisplay();
    newTurn();
    if (reply.empty()) {
        playerLegal_.clear();
        return LOutcome::ComputerWon;
    }
    playerLegal_ = std::move(reply);
    return LOutcome::Playing;
}

// Accepts the L shown on the display if it is among the legal placements listed for this turn.
// Success also changes state: both boxes leave the display and lPlaced_ is set. A refusal changes
// nothing.
bool LGame::CheckPlayerL()
{
    std::array<int, 4> cells{};
    int k = 0;
    for (int c = 1; c <= 16; ++c)
        if (display_[c] == kShowPlayer && k < 4)
            cells[static_cast<size_t>(k++)] = c;
    // The loop above stops collecting at four, so the separate count is what catches a fifth cell.
    if (k != 4 || countShowing(kShowPlayer) != 4)
        return false;
    const auto want = sorted(cells);
    const bool legal = std::any_of(playerLegal_.begin(), playerLegal_.end(),
                                   [&](const Placement& p) { return sorted(p) == want; });
    if (!legal)
        return false;
    for (int c = 1; c <= 16; ++c)
        if (display_[c] == kShowBox)
            display_[c] = kShowEmpty;
    lPlaced_ = true;
    return true;
}

// Applies one drag to the display. Before the L is accepted its cells move one at a time without a
// check of the shape; afterwards only boxes can move.
DropEffect LGame::drop(int source, int target)
{
    const bool spare = source == kSpareBox;
    const bool sourceIsCell = source >= 1 && source <= 16;
    if (!spare && !sourceIsCell)
        return DropEffect::Nothing;
    if (target < 1 || target > 16 || target == source || display_[target] == kShowPlayer)
        return DropEffect::Restore;
    const char from = sourceIsCell ? display_[source] : kShowBox;
    if (sourceIsCell && from == kShowPlayer && display_[target] != kShowEmpty)
        return DropEffect::Restore;
    if (display_[target] == kShowComputer)
        return DropEffect::Restore;

    // Until the L is accepted, dragging a box off the board cells works like taking a spare one,
    // since CheckPlayerL clears both boxes anyway.
    const bool asSpare = spare || (!lPlaced_ && sourceIsCell && from == kShowBox);
    if (asSpare) {
        if (!lPlaced_) {
            // The first box dropped ends the L phase. If the L is not legal the drop is refused
            // and the player can go on arranging it.
            if (!CheckPlayerL())
                return DropEffect::Refused;
            display_[target] = kShowBox;
            boxesDropped_ = 1;
            return DropEffect::BoxDropped;
        }
        if (boxesDropped_ >= 2)
            return DropEffect::TooMany;
        // Dropping on a box already there does not use up one of the two.
        if (display_[target] == kShowBox)
            return DropEffect::Nothing;
        display_[target] = kShowBox;
        ++boxesDropped_;
        return DropEffect::BoxDropped;
    }
    if (from == kShowPlayer && !lPlaced_ && display_[target] == kShowEmpty) {
        display_[source] = kShowEmpty;
        display_[target] = kShowPlayer;
        return DropEffect::Moved;
    }
    // Moving a box already placed leaves boxesDropped_ alone, so it can be shifted repeatedly.
    if (from == kShowBox && lPlaced_ && display_[target] == kShowEmpty) {
        display_[source] = kShowEmpty;
        display_[target] = kShowBox;
        return DropEffect::Moved;
    }
    // What is left does nothing, such as dragging an empty cell, the computer's L, or the player's
    // L once accepted.
    return DropEffect::Nothing;
}

} // namespace tiplo
