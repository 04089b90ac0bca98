/*
 * Runs the rules of the peg game on one flat vector of holes, of which just the last positions_
 * entries, the current row, can change. A new game shuffles the palette, draws the code from its
 * first colours_ entries and opens row 0; placements then fill the row and scoreRow compares it
 * with the code, opening the next row or ending the game. The methods rely on holes_ holding
 * (currentRow_ + 1) * positions_ entries, so the row number, the position count and the vector
 * must change together.
 */
#include "games/versus/codepeg/PegGame.h"

#include "platform/text.h"

#include <algorithm>
#include <utility>

namespace codepeg {

std::string FeedbackText(int c, int p, int positions)
{
    // Counts inside the sentence keep the blank where a sign would go.
    const auto num = [](int n) { return platform::numberText(n); };
    // The special cases run from here down: no colour right, then all right but none in place. For
    // c = 3, p = 2 of 4 neither applies, and the last line joins both counts.
    if (c == 0)
        return "in previous try none of the colors were correct";
    if (c == positions && p == 0)
        return "all colors are correct, now rearrange these to find correct positions";
    const std::string s1 = c == 1 ? "only one color was correct" : num(c) + " colors were correct";
    const std::string s2 =
        p == 1 ? ", and only one was in correct position also" : ", and" + num(p) + " were in correct position also";
    if (c == positions)
        return "all colors are correct" + s2;
    if (p == 0)
        return "in previous try " + s1 + ", and none was in correct position";
    return "in previous try " + s1 + s2;
}

PegGame::PegGame(platform::Random& random, Reseed reseed) : random_(random), reseed_(std::move(reseed))
{
    // The shuffle merely swaps entries, so starting from 0..15 keeps the palette a permutation
    // with no colour twice.
    for (int k = 0; k < kColours; ++k)
        paletteOrder_[static_cast<size_t>(k)] = k;
    newGame();
}

void PegGame::resetRowZero()
{
    currentRow_ = 0;
    holes_.assign(static_cast<size_t>(positions_), kEmpty);
}

void PegGame::newGame()
{
    gameOver_ = false;
    // okShown_ is not touched here: after a win the OK button stays, after a loss endGame has
    // already hidden it.
    settingsShown_ = true;
    wonShown_ = false;
    failShown_ = false;
    codeShown_ = false;
    counts_.clear();
    resetRowZero();
    // Must come before chooseCode, which takes its colours from the front of the shuffled palette.
    shufflePalette();
    chooseCode();
    feedback_.clear();
}

void PegGame::shufflePalette()
{
    for (int i = 0; i < 101; ++i) {
        reseed_(random_);
        // Rounding maps a draw between 0 and 1 to an index 0..15: 0.5 gives 7.5 and so 8. The two
        // end indexes get half the share of the others.
        const auto a = static_cast<size_t>(platform::roundHalfEven(15 * random_.next()));
        reseed_(random_);
        const auto b = static_cast<size_t>(platform::roundHalfEven(15 * random_.next()));
        std::swap(paletteOrder_[a], paletteOrder_[b]);
    }
}

void PegGame::chooseCode()
{
    for (int k = 0; k < colours_; ++k)
        activeColours_[static_cast<size_t>(k)] = paletteOrder_[static_cast<size_t>(k)];
    reseed_(random_);
    for (int i = 0; i < colours_; ++i) {
        const int j = random_.below(colours_);
        std::swap(activeColours_[static_cast<size_t>(i)], activeColours_[static_cast<size_t>(j)]);
    }
    answer_.fill(kEmpty);
    // Needs positions_ <= colours_; beyond that, activeColours_ would supply entries this code did
    // not choose. Slots past the last position stay kEmpty.
    for (int k = 0; k < positions_; ++k)
        answer_[static_cast<size_t>(k)] = activeColours_[static_cast<size_t>(k)];
}

std::vector<int> PegGame::code() const
{
    return {answer_.begin(), answer_.begin() + positions_};
}

bool PegGame::colourButton(int mouseButton)
{
    if (gameOver_)
        return false;
    int n = colours_ + (mouseButton == 1 ? 1 : mouseButton == 2 ? -1 : 0);
    // The lower bound follows the positions: with 7 of them, taking one from 7 colours leaves 7.
    n = std::clamp(n, std::max(kMinColours, positions_), kMaxColours);
    shufflePalette();
    colours_ = n;
    chooseCode();
    return true;
}

bool PegGame::positionButton(int mouseButton)
{
    if (gameOver_)
        return false;
    int n = positions_ + (mouseButton == 1 ? 1 : mouseButton == 2 ? -1 : 0);
    n = std::clamp(n, kMinPositions, std::min(kMaxPositions, colours_));
    positions_ = n;
    // Hole indexes are multiples of positions_, so the row is rebuilt after the count has changed.
    resetRowZero();
    chooseCode();
    return true;
}

int PegGame::hole(int h) const
{
    if (h < 0 || h >= holeCount())
        return kEmpty;
    return holes_[static_cast<size_t>(h)];
}

bool PegGame::rowHolds(int colour) const
{
    for (int h = rowFirstHole(); h <= rowLastHole(); ++h) {
        if (holes_[static_cast<size_t>(h)] == colour)
            return true;
    }
    return false;
}

int PegGame::firstEmptyInRow() const
{
    for (int h = rowFirstHole(); h <= rowLastHole(); ++h) {
        if (holes_[static_cast<size_t>(h)] == kEmpty)
            return h;
    }
    return kEmpty;
}

bool PegGame::placeFromPalette(int colour, int hole)
{
    if (gameOver_ || hole < rowFirstHole() || hole > rowLastHole() || colour < 0 || colour >= kColours)
        return false;
    // These flags change before the duplicate test, so a false result can still mean that the
    // buttons to show have changed.
    settingsShown_ = false;
    okShown_ = true;
    if (rowHolds(colour))
        return false;
    holes_[static_cast<size_t>(hole)] = colour;
    return true;
}

bool PegGame::movePeg(int source, int target)
{
    if (gameOver_ || target < rowFirstHole() || target > rowLastHole() || source < 0 || source >= holeCount())
        return false;
    const int s = holes_[static_cast<size_t>(source)];
    if (s == kEmpty)
        return false;
    // The source is skipped so that a peg can move within its own row. For a source in an earlier
    // row, a peg of that colour anywhere in the current row refuses the copy.
    for (int h = rowFirstHole(); h <= rowLastHole(); ++h) {
        if (h != source && holes_[static_cast<size_t>(h)] == s)
            return false;
    }
    if (source == target)
        return false;
    // With 4 positions and row 1 open, moving 5 to 6 empties hole 5, while moving 3 to 6 leaves
    // hole 3 filled.
    if (source >= rowFirstHole())
        holes_[static_cast<size_t>(source)] = kEmpty;
    holes_[static_cast<size_t>(target)] = s;
    return true;
}

bool PegGame::doubleClickPalette(int colour)
{
    if (gameOver_)
        return false;
    const int e = firstEmptyInRow();
    if (e == kEmpty || rowHolds(colour))
        return false;
    return placeFromPalette(colour, e);
}

bool PegGame::doubleClickHole(int h)
{
    if (gameOver_)
        return false;
    const int e = firstEmptyInRow();
    // An empty source is refused here too: the row has an empty hole at this point, so rowHolds
    // finds kEmpty in it. Pegs already in the row are likewise refused.
    if (e == kEmpty || rowHolds(hole(h)))
        return false;
    return movePeg(h, e);
}

ScoreOutcome PegGame::scoreRow()
{
    if (gameOver_)
        return ScoreOutcome::Ignored;
    if (firstEmptyInRow() != kEmpty)
        return ScoreOutcome::Incomplete;
    RowCounts rc;
    const int first = rowFirstHole();
    for (int h = first; h <= rowLastHole(); ++h) {
        const int colour = holes_[static_cast<size_t>(h)];
        // The code has distinct colours, so a hole adds at most one to rc.colours. A row holding
        // code colours 1 and 0 in holes 1 and 3 scores 2 colours and 1 position.
        for (int k = 0; k < positions_; ++k) {
            if (answer_[static_cast<size_t>(k)] == colour)
                ++rc.colours;
        }
        if (answer_[static_cast<size_t>(h - first)] == colour)
            ++rc.positions;
    }
    counts_.push_back(rc);
    feedback_ = FeedbackText(rc.colours, rc.positions, positions_);
    // Tested before the row number, so a correct tenth row wins.
    if (rc.positions == positions_) {
        endGame(true);
        return ScoreOutcome::Won;
    }
    if (currentRow_ != kLastRow) {
        ++currentRow_;
        // Appends one empty row and keeps the earlier pegs, which movePeg can still copy.
        holes_.resize(holes_.size() + static_cast<size_t>(positions_), kEmpty);
        return ScoreOutcome::NextRow;
    }
    endGame(false);
    return ScoreOutcome::Lost;
}

void PegGame::endGame(bool won)
{
    gameOver_ = true;
    codeShown_ = true;
    if (won) {
        wonShown_ = true;
    } else {
        okShown_ = false;
        failShown_ = true;
    }
}

bool PegGame::giveUp()
{
    if (gameOver_)
        return false;
    // A lost tenth row keeps its sentence; giving up drops the one from the row before.
    feedback_.clear();
    endGame(false);
    return true;
}

int hitRowHole(const PegGame& game, int firstLeft, int firstTop, int pegSize, int x, int y)
{
    const int top = firstTop + pegSize * game.currentRow();
    for (int h = game.rowFirstHole(); h <= game.rowLastHole(); ++h) {
        const int left = firstLeft + pegSize * (h - game.rowFirstHole());
        // With firstLeft 1860 and pegSize 360, x = 1875 hits hole 0, while x = 2220 lies on the
        // line shared with hole 1 and hits neither.
        if (left < x && x < left + pegSize && top < y && y < top + pegSize)
            return h;
    }
    return kEmpty;
}

} // namespace codepeg
