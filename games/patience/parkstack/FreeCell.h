// The free cell patience's table and rules, without widgets: sixteen piles
// (columns 1..8, free cells 9..12, foundations 13..16) of cards 1..52, the
// card codes the rules read, picking up, single-card drops, run drops with
// their decomposition into single-card steps through the free cells and
// empty columns, double-click targets, the automatic moves' safety, the scan
// for moves left, the move records with undo, the shuffle and the deal.
//
// Pictures 53..68 are the slots of piles 1..16 (52 + p); a query on the top of
// an empty pile sees its slot, which no card rule matches. Positions are the
// window's business: the engine says which card goes where, never where it
// lies on screen.
#pragma once

#include "games/patience/table/GameState.h"
#include "games/patience/table/Piles.h"
#include "games/patience/table/SlotTable.h"
#include "platform/random.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parkstack {

inline constexpr int kPiles = 16;
inline constexpr int kFirstCell = 9;
inline constexpr int kFirstFoundation = 13;
using patience::kFirstSlot; // slot of pile p: 52 + p
inline constexpr int kFirstAceCopy = 69; // 69..72: the aces of clubs, diamonds, hearts, spades
inline constexpr int kPictures = 72;

inline constexpr bool isColumn(int p) { return p >= 1 && p < kFirstCell; }
inline constexpr bool isCell(int p) { return p >= kFirstCell && p < kFirstFoundation; }
inline constexpr bool isFoundation(int p) { return p >= kFirstFoundation && p <= kPiles; }
using patience::slotOf;

using patience::formatCardEntry;
// The code of picture 1..68: the rank entry (the slot's own number for a
// slot), the suit letter and the colour letter ("XX" for a slot). Empty
// for anything else.
std::string cardCode(int picture);
// The queries on a picture's code: rank 1..13 (53..68 for a slot), suit
// "CDHS" or 'X', colour 'B', 'R' or 'X'.
using patience::cardRank;
using patience::cardSuit;
char cardColour(int picture);

using patience::MoveRecord;
using patience::recordLines;

// One single-card step of a run move.
struct Step {
    int card = 0;
    int from = 0;
    int to = 0;
    bool operator==(const Step&) const = default;
};

// What a run drop comes to.
enum class RunDrop {
    TooLong,  // more cards than the free places can carry: back, silently
    Refused,  // the target's top card does not take the run: back, with the error sound
    Accepted,
};

class FreeCell : public patience::SlotTable {
public:
    FreeCell();

    // The deal: the columns take `deck` (52 different cards) in order, 7
    // cards each to columns 1..4 and 6 to columns 5..8; the rest is emptied.
    // The deal becomes the start position; the history is emptied.
    void deal(const std::array<int, 52>& deck);
    // A shuffled deck: five passes of 52 exchanges of two positions drawn
    // from `random`.
    static std::array<int, 52> shuffledDeck(platform::Random& random);
    // Replaces the table (a loaded game): it becomes the start position and
    // the history is emptied. The caller has checked it (isValidTable).
    using SlotTable::setTable;

    // The rules.
    // May `card` alone go onto `pile`.
    bool checkDrop(int card, int pile) const;
    // The cards picked up by a press on `card`: it and those above it, when
    // they may move together; empty when nothing may be picked up (a card on
    // a foundation, a slot, a group that is no run, too long or has no
    // column to go to).
    std::vector<int> selectDragGroup(int card) const;
    // Ranks falling by one and colours alternating (suits not compared).
    static bool isRun(const std::vector<int>& cards);
    // The run length the pick-up and the drop allow one card above (the
    // drop adds one more when the target's top card takes the run);
    // `exclude` is a column that does not count as empty, -1 none.
    int maxRun(int exclude) const;
    // How a drop of `group` (two or more cards, bottom first) on column `pile` ends.
    RunDrop judgeRun(const std::vector<int>& group, int pile) const;
    // Where a double-click sends a top card: the first foundation that takes
    // it, else the first column (an empty one only for a king); 0 for none.
    int doubleClickTarget(int card) const;
    // Whether the card may go up by itself: an ace or a 2 always, a higher
    // card only when no card of the other colour one rank lower is off the
    // foundations.
    bool autoMoveSafe(int card) const;
    // The foundation an automatic move sends `card` to, 0 for none (a slot,
    // an unsafe card or no foundation that takes it).
    int autoMoveTarget(int card) const;
    // Complete (52 cards up), PlayOn (some single-card move exists from a
    // column or free cell) or Stuck.
    patience::GameState scanForMoves() const;

    // Moves. moveCards (of the slot table) records one move and carries it
    // out at once.
    // A run move as single-card steps through the free cells and the empty
    // columns (on a copy; the table does not change): parts of the run are
    // parked in empty columns, the rest goes over, the parked parts follow.
    // Each part of n cards makes 2n - 1 steps.
    std::vector<Step> runSteps(const std::vector<int>& group, int pile) const;
    // Records a run move before its steps are carried out one by one.
    void recordRun(const std::vector<int>& group, int pile);
    // One step of a run move (no record): the top card of its pile onto `to`.
    void stepCard(const Step& step);

    // A complete table: piles 1..16 holding the 52 cards once, at most one
    // card on a free cell, each foundation an ace and its suit upwards.
    static bool isValidTable(const patience::Piles& piles);
};

// "parkstack.pkj": sixteen lines `p,"<pile entries>"`, CR LF.
std::string formatSavedGame(const patience::Piles& piles);
// All 16 lines read first: the numbers 1..16 in order, each pile's entries
// whole, the table valid (FreeCell::isValidTable); nullopt otherwise, with
// the first fault found in `why` (when given) as the user may read it.
std::optional<patience::Piles> parseSavedGame(std::string_view bytes, std::string* why = nullptr);

// "Parkstack.pro".
struct Settings {
    double cardSizeFactor = 0.72;
    bool soundOn = false;
    int glideSteps = 500;
    int background = 0;
    bool autoMove = false;
    bool animation = false;
    bool operator==(const Settings&) const = default;
};
inline constexpr int kGlideStepsFast = 5;
inline constexpr int kGlideStepsSlow = 6000;
std::string formatSettings(const Settings& s);
// Reads the lines in order over `s` (the defaults); each value is kept in
// its range (factor 0.4..2, speed 5..6000, background 0..17). Returns false
// when the file ends early or a background is no number: the lines read
// before stay set, the rest keep their defaults.
bool parseSettings(std::string_view bytes, Settings& s);

} // namespace parkstack
