// A patience table whose piles 1..N each have a slot picture 52 + p lying
// beneath their cards (the free cell patiences): the piles with their start
// position, the pile and top-card queries that see a slot when a pile is
// empty, group moves and the undo records they make. Positions are the
// window's business: this says which card goes where, never where it lies.
// Std-only; pile numbers outside 0..N throw std::out_of_range.
#pragma once

#include "games/patience/table/GameState.h"
#include "games/patience/table/Piles.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace patience {

inline constexpr int kFirstSlot = 53; // the slot of pile p is 52 + p
inline constexpr int slotOf(int pile) { return 52 + pile; }

// "@@@,": n right-aligned in three characters, then a comma.
std::string formatCardEntry(int n);
// The rank a rule reads from a picture: 1..13 for a card, the picture's own
// number for anything else (a slot), which no card rule matches.
int cardRank(int picture);
// The suit letter "CDHS" of a card, 'X' for anything else.
char cardSuit(int picture);

// One recorded move: `cards` (bottom first) went from pile `from` onto `to`.
// `filledCells` lists the piles a group spread over one card each, in the
// order filled; empty when the cards went onto `to` together.
struct MoveRecord {
    MoveRecord() = default;
    MoveRecord(int from, int to, std::vector<int> cards, std::vector<int> filledCells = {})
        : from(from), to(to), cards(std::move(cards)), filledCells(std::move(filledCells))
    {
    }
    int from = 0;
    int to = 0;
    std::vector<int> cards;
    std::vector<int> filledCells;
    bool operator==(const MoveRecord&) const = default;
};
// The three history lines of a record: `label`, then the count and the piles
// as entries, then the cards as entries.
std::array<std::string, 3> recordLines(const MoveRecord& record, const std::string& label = "# 1");

class SlotTable {
public:
    explicit SlotTable(int piles);

    int pileCount() const { return piles_.count() - 1; }
    const Piles& piles() const { return piles_; }
    const std::vector<int>& pile(int p) const { return piles_.pile(p); }
    int count(int p) const { return piles_.size(p); }
    bool isSlot(int picture) const { return picture >= kFirstSlot && picture <= slotOf(pileCount()); }
    // The pile a card lies on (-1 for none), or p for slot 52 + p.
    int pileOf(int picture) const;
    // The top card of a pile, or its slot when it is empty.
    int topCardOf(int p) const;

    // Piles 1..N back to the start position; the history is emptied.
    void restoreStart();
    // Replaces the table: it becomes the start position and the history is
    // emptied. Throws std::invalid_argument for another number of piles.
    void setTable(const Piles& piles);
    const Piles& startPiles() const { return start_; }

    // Moves `group` (lying on top of its pile, bottom first) onto `pile`
    // together, recording the move.
    void moveCards(const std::vector<int>& group, int pile);
    // Moves `group` one card to each pile of `targets` (empty piles, in
    // order), recording it as one move onto the first of them.
    void spreadCards(const std::vector<int>& group, const std::vector<int>& targets);

    // The history, oldest first.
    const std::vector<MoveRecord>& history() const { return history_; }
    void clearHistory() { history_.clear(); }
    // Takes back the newest move: its cards come off the pile (or the filled
    // piles) they went to and go back on top of `from` in their order.
    // Nothing when the history is empty.
    std::optional<MoveRecord> undo();

protected:
    // The scan after a move, with the game's own rule `takes(card, pile)`:
    // Complete when the last four piles (the foundations) hold all 52
    // cards; PlayOn while the top card of a pile before them (the slot of
    // an empty one) may go onto some other pile; else Stuck.
    template <class Takes>
    GameState scanPiles(Takes takes) const
    {
        const int firstFoundation = pileCount() - 3;
        int up = 0;
        for (int f = firstFoundation; f <= pileCount(); ++f)
            up += piles_.size(f);
        if (up == 52)
            return GameState::Complete;
        for (int p = 1; p < firstFoundation; ++p) {
            const int t = topCardOf(p);
            for (int q = 1; q <= pileCount(); ++q)
                if (q != p && takes(t, q))
                    return GameState::PlayOn;
        }
        return GameState::Stuck;
    }

    void record(MoveRecord record) { history_.push_back(std::move(record)); }
    // Takes `group` (the top of its pile) off its pile and returns the pile.
    int cut(const std::vector<int>& group);

    Piles piles_;
    Piles start_;
    std::vector<MoveRecord> history_;
};

} // namespace patience
