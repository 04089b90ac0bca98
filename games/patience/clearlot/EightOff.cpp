/*
 * Holds the rules of eight off: the deal, which cards may be dragged together, where they may go,
 * and the settings text. checkDrop is the central test, on which foundationFor, doubleClickTarget
 * and scanForMoves all rest. move carries out a move without testing it, so callers check first.
 * An empty pile is represented by its slot, a picture number above 52 with suit 'X', which lets
 * the top of a pile be asked for without a separate case.
 */
#include "games/patience/clearlot/EightOff.h"

#include "games/patience/table/CardGeometry.h"
#include "games/patience/table/Deal.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>

namespace clearlot {

using patience::GameState;

// Cards give rank and suit, slots their own number and an X; any other number gives an empty
// string.
std::string cardCode(int picture)
{
    if (picture >= 1 && picture <= 52)
        return formatCardEntry(cardRank(picture)) + cardSuit(picture);
    if (picture >= patience::kFirstSlot && picture <= slotOf(kPiles))
        return formatCardEntry(picture) + "X";
    return {};
}

EightOff::EightOff() : SlotTable(kPiles) {}

// The first four cards go to the first row of cells and leave the second row empty. The columns
// are then filled one after another: column 1 takes deck[4] to deck[9], column 2 deck[10] to
// deck[15]. With eight columns that uses 4 + 8 * 6 = 52 cards.
void EightOff::deal(const std::array<int, 52>& deck)
{
    patience::Piles piles(kPiles + 1);
    for (int i = 0; i < 4; ++i)
        piles.place(kFirstCell + i, deck[static_cast<std::size_t>(i)]);
    std::size_t next = 4;
    for (int p = 1; p < kFirstCell; ++p)
        for (int j = 0; j < 6; ++j)
            piles.place(p, deck[next++]);
    setTable(piles);
    moveCount_ = 0;
}

std::array<int, 52> EightOff::shuffledDeck(platform::Random& random)
{
    return patience::shuffledPack(10 * 52, random);
}

void EightOff::restart()
{
    restoreStart();
    moveCount_ = 0;
}

int EightOff::emptyCells() const
{
    int e = 0;
    for (int p = kFirstCell; p < kFirstFoundation; ++p)
        e += piles_.empty(p) ? 1 : 0;
    return e;
}

// A run goes down by one in a single suit, such as 9, 8, 7 of spades. A single card or an empty
// list counts as a run.
bool EightOff::isRun(const std::vector<int>& cards)
{
    for (std::size_t i = 1; i < cards.size(); ++i)
        if (cardRank(cards[i]) != cardRank(cards[i - 1]) - 1 || cardSuit(cards[i]) != cardSuit(cards[i - 1]))
            return false;
    return true;
}

namespace {

// Whether a run starting with `first` may go onto column top `t`.
bool columnTakesRun(int t, int first)
{
    // An empty column shows its slot, and only a king may start it.
    if (cardSuit(t) == 'X')
        return cardRank(first) == 13;
    return cardRank(t) == cardRank(first) + 1 && cardSuit(t) == cardSuit(first);
}

} // namespace

// Returns the card with everything lying on it, or nothing if that group may not be lifted. For 9,
// 8, 7 of spades, three empty cells are enough for any drag; two are enough only if some column
// takes the 9, since two cards can wait in cells while the last goes across; one is too few.
std::vector<int> EightOff::selectDragGroup(int card) const
{
    if (card < 1 || card > 52)
        return {};
    const int p = piles_.pileOf(card);
    if (p < 1 || isFoundation(p))
        return {};
    const std::vector<int>& cards = piles_.pile(p);
    std::vector<int> group(std::find(cards.begin(), cards.end(), card), cards.end());
    const int n = static_cast<int>(group.size());
    if (n == 1)
        return group;
    const int e = emptyCells();
    if (e >= n)
        return group; // it could go into the cells whatever its cards
    if (!isRun(group) || e < n - 1)
        return {};
    for (int q = 1; q < kFirstCell; ++q)
        if (columnTakesRun(topCardOf(q), card))
            return group;
    return {};
}

// A single card may go to any empty cell, to an empty column if a king, and to an empty foundation
// if an ace. For a group moved to a column the empty cells are not counted here; selectDragGroup
// does that when the group is lifted.
bool EightOff::checkDrop(const std::vector<int>& group, int pile) const
{
    if (group.empty() || pile < 1 || pile > kPiles)
        return false;
    const int card = group.front();
    if (card < 1 || card > 52)
        return false;
    const int t = topCardOf(pile);
    const bool empty = piles_.empty(pile);
    if (group.size() < 2) {
        if (empty)
            return isCell(pile) || (isColumn(pile) ? cardRank(card) == 13 : cardRank(card) == 1);
        if (isCell(pile) || cardSuit(t) != cardSuit(card))
            return false;
        if (isColumn(pile))
            return cardRank(t) == cardRank(card) + 1;
        return cardRank(card) == cardRank(t) + 1;
    }
    if (isFoundation(pile))
        return false;
    // The cell dropped on must itself be empty, and it is included in the count.
    if (isCell(pile))
        return empty && emptyCells() >= static_cast<int>(group.size());
    return isRun(group) && columnTakesRun(t, card);
}

// Slot numbers give 0, so callers may pass the top of an empty pile. An ace takes the first empty
// foundation; other cards need the one already showing the next lower rank of their suit.
int EightOff::foundationFor(int card) const
{
    if (card < 1 || card > 52)
        return 0;
    for (int f = kFirstFoundation; f <= kPiles; ++f)
        if (checkDrop(card, f))
            return f;
    return 0;
}

// Only a top card outside the foundations qualifies. Foundations are preferred, then the columns
// in order; cells are not tried.
int EightOff::doubleClickTarget(int card) const
{
    if (card < 1 || card > 52)
        return 0;
    const int p = piles_.pileOf(card);
    if (p < 1 || isFoundation(p) || piles_.top(p) != card)
        return 0;
    if (const int f = foundationFor(card))
        return f;
    for (int q = 1; q < kFirstCell; ++q)
        if (q != p && checkDrop(card, q))
            return q;
    return 0;
}

GameState EightOff::scanForMoves() const
{
    return scanPiles([this](int card, int pile) { return checkDrop(card, pile); });
}

// The result names the pile for each card, in the order of the group. A group dropped on a cell
// fills that cell first and then the other empty cells from the lowest number: dropped on the
// third cell with the first and fourth empty, three cards go to the third, first and fourth.
// Without the earlier check there could be fewer targets than cards.
std::vector<int> EightOff::move(const std::vector<int>& group, int pile)
{
    if (group.empty())
        return {};
    std::vector<int> targets;
    if (group.size() >= 2 && isCell(pile)) {
        targets.push_back(pile);
        for (int p = kFirstCell; p < kFirstFoundation && targets.size() < group.size(); ++p)
            if (p != pile && piles_.empty(p))
                targets.push_back(p);
        spreadCards(group, targets);
    } else {
        moveCards(group, pile);
        targets.assign(group.size(), pile);
    }
    if (isFoundation(pile)) {
        // Nothing before a move onto a foundation can be taken back.
        clearHistory();
        moveCount_ = 0;
    } else {
        ++moveCount_;
    }
    return targets;
}

std::array<std::string, 3> EightOff::newestLines() const
{
    if (history_.empty())
        return {};
    return patience::recordLines(history_.back(), "#" + std::to_string(moveCount_));
}

// The order of the four lines is the one parseSettings reads: size factor, speed, background,
// AutoMove.
std::string formatSettings(const Settings& s)
{
    std::string out = platform::formatNumber(std::fabs(s.cardSizeFactor), "00.000") + "\r\n";
    out += platform::numberText(s.speed) + " \r\n";
    out += platform::numberText(s.background) + " \r\n";
    out += std::string(s.autoMove ? "Y" : "N") + "\r\n";
    return out;
}

// Returns false when a line is missing or holds no number, but s is usable either way because it
// starts from the defaults. A number that is merely out of range is brought in and does not count
// as damage.
bool parseSettings(std::string_view bytes, Settings& s)
{
    s = Settings{}; // the default file's values
    const std::vector<std::string> lines = platform::splitLines(bytes);
    bool whole = lines.size() >= 4;
    if (!lines.empty()) {
        // A line that holds no number keeps the default; a number outside
        // the size commands' range (0 would give cards of no size) is brought in.
        const std::string line = platform::trim(lines[0]);
        const bool number = !line.empty() && line.find_first_of("0123456789") != std::string::npos &&
                            std::string_view("0123456789.+-").find(line[0]) != std::string_view::npos;
        if (number)
            s.cardSizeFactor = patience::clampCardFactor(platform::leadingNumber(line));
        else
            whole = false;
    }
    auto field = [&](std::size_t i, int low, int high, int& out) {
        if (i >= lines.size())
            return;
        const std::optional<long long> v = platform::wholeNumber(lines[i], 18);
        if (!v) {
            whole = false;
            return;
        }
        // Clamping before the narrowing to int makes a huge number end at the limit instead of
        // wrapping.
        out = static_cast<int>(std::clamp<long long>(*v, low, high));
    };
    field(1, kSpeedFast, kSpeedSlow, s.speed);
    field(2, 0, patience::kBackgroundCount, s.background);
    if (lines.size() >= 4)
        s.autoMove = !lines[3].empty() && lines[3][0] == 'Y';
    return whole;
}

// The time grows with the square of the speed value, so larger values are slower. Within the
// limits, 20 gives 400 / 10 = 40 ms, while 3 gives 9 / 10, which integer division makes 0.
int glideMsForSpeed(int v)
{
    const int s = std::clamp(v, kSpeedFast, kSpeedSlow);
    return s <= 1 ? 0 : s * s / 10;
}

} // namespace clearlot
