// The eight off patience's table and rules, without widgets: twenty piles
// (columns 1..8, cells 9..16, foundations 17..20) on the shared slot table,
// the card codes the rules read, picking up, drops of one card or a group,
// the double-click and foundation targets, the scan for moves left, the
// undo history (which a move onto a foundation empties), the shuffle and
// the deal; and the settings file "Clearlot.pro".
//
// Pictures 53..72 are the slots of piles 1..20 (52 + p); a rule that looks
// at the top of an empty pile sees its slot, which no card rule matches.
#pragma once

#include "games/patience/table/GameState.h"
#include "games/patience/table/SlotTable.h"
#include "platform/random.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace clearlot {

inline constexpr int kPiles = 20;
inline constexpr int kFirstCell = 9;
inline constexpr int kFirstFoundation = 17;
inline constexpr int kFirstAceCopy = 73; // 73..76: the aces of clubs, diamonds, hearts, spades
inline constexpr int kPictures = 76;

inline constexpr bool isColumn(int p) { return p >= 1 && p < kFirstCell; }
inline constexpr bool isCell(int p) { return p >= kFirstCell && p < kFirstFoundation; }
inline constexpr bool isFoundation(int p) { return p >= kFirstFoundation && p <= kPiles; }
using patience::cardRank;
using patience::cardSuit;
using patience::formatCardEntry;
using patience::slotOf;

// The code of picture 1..72: the rank entry (the slot's own number for a
// slot), then the suit letter ('X' for a slot). Empty for anything else.
std::string cardCode(int picture);

class EightOff : public patience::SlotTable {
public:
    EightOff();

    // The deal: `deck` (52 different cards) in order, the first four to the
    // upper cells 9..12, then six to each column 1..8, each column filled
    // before the next. It becomes the start position; the history is emptied.
    void deal(const std::array<int, 52>& deck);
    // A shuffled deck: ten passes of 52 exchanges of two positions 1..52
    // drawn from `random` (they may be the same).
    static std::array<int, 52> shuffledDeck(platform::Random& random);
    // Piles back to the deal; the history is emptied and the count reset.
    void restart();

    int emptyCells() const;
    // Ranks falling by one from the bottom card up, all of one suit: columns
    // build in suit, so only such a run can be moved one card at a time.
    static bool isRun(const std::vector<int>& cards);
    // The cards picked up by a press on `card`: it and those above it, when
    // they may move together; empty when nothing may be picked up (a card on
    // a foundation or no card; a group the empty cells could not hold that
    // is no run of one suit, too long, or has no column to go to).
    std::vector<int> selectDragGroup(int card) const;
    // Whether `group` (bottom first; one card or more) may go onto `pile`.
    bool checkDrop(const std::vector<int>& group, int pile) const;
    bool checkDrop(int card, int pile) const { return checkDrop(std::vector<int>{card}, pile); }
    // The first foundation that takes `card` (an ace the lowest empty one),
    // 0 for none or for anything that is not a card.
    int foundationFor(int card) const;
    // Where a double-click sends a top card of a column or cell: the first
    // foundation that takes it, else the first other column; 0 for none.
    int doubleClickTarget(int card) const;
    // Complete (52 cards up), PlayOn (some single top card of a column or cell
    // may go onto another pile) or Stuck.
    patience::GameState scanForMoves() const;

    // Carries out a checked move of `group` onto `pile` and records it; a
    // group into a cell spreads over that cell and the lowest empty cells.
    // A move onto a foundation empties the history instead. Returns the
    // piles the cards went to, one per card.
    std::vector<int> move(const std::vector<int>& group, int pile);
    // Moves recorded since the history was last emptied.
    int moveCount() const { return moveCount_; }
    // The newest record's three history lines ("#n", the count and piles,
    // the cards); empty texts when there is none.
    std::array<std::string, 3> newestLines() const;

private:
    int moveCount_ = 0;
};

// "Clearlot.pro": the card size factor, the speed bar's value, the table
// background and the AutoMove switch.
struct Settings {
    double cardSizeFactor = 0.92;
    int speed = 75;
    int background = 0;
    bool autoMove = true;
    bool operator==(const Settings&) const = default;
};
inline constexpr int kSpeedSlow = 100;
inline constexpr int kSpeedFast = 1;
// The file written when there is none.
inline constexpr std::string_view kDefaultSettingsFile = ".92\r\n75\r\n0\r\nY\r\n";
// Lines "00.000", " v ", " b ", "Y"/"N", CR LF.
std::string formatSettings(const Settings& s);
// The four lines read over the default file's values: a line that is
// missing or holds no number keeps the default, a number outside its range
// is brought into it (factor 0.4..2, speed 1..100, background 0..17);
// AutoMove is on only for a line starting with "Y". False when a line was
// missing or unreadable.
bool parseSettings(std::string_view bytes, Settings& s);
// A glide's duration at speed bar value `v`: v x v steps of 0.1 ms; the fast
// end jumps.
int glideMsForSpeed(int v);

} // namespace clearlot
