// The filling search over one grid's word slots, without the grid's texts.
//
// Every open slot keeps the words of its length that still fit it as a bit
// set. Placing a word narrows the slots that cross it to the words with its
// letter in the shared cell (forward checking), takes the word out of every
// other slot (no word stands twice), and carries on: a slot that lost words
// may lose letters at its crossings, which narrows the slots crossing it in
// turn, until nothing changes. A slot left without a word refuses the
// placement at once. The next slot is the one with the fewest words left
// per time it was left without a word before, so the slots that keep
// failing go first (random order among equals); its words go in the order
// that leaves its crossings the most words, near-equals in random order.
// When every word of a slot fails the search goes back one slot; after a
// budget of such dead ends it starts again from the beginning with new
// random choices and a larger budget, and so it never ends by itself on a
// grid with no fill.
//
// step() does one placement at a time and says what it did, so the caller
// can show it, pace it and stop between any two. Costs: memory of about
// 26 x length bits per word for each length in use; a placement costs a few
// passes over the bit sets of the slots it narrows.
#pragma once

#include "games/crossword/WordTables.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace crossword {

class FillSearch {
public:
    // `slots` holds each slot's cells as numbers of the caller's choosing,
    // in slot order; `letters(cell)` gives the letter a cell holds before
    // the fill ('A'..'Z'), or any other character when it is empty. `draw`
    // gives numbers in [0, 1) for the random choices. `firstSlot` (or -1)
    // is filled first in the first run.
    FillSearch(const WordTables& words, const std::vector<std::vector<int>>& slots,
               const std::function<char(int)>& letters, std::function<double()> draw, int firstSlot);

    enum class Kind {
        Placed,    // `slot` took `word`; `options` words fitted it when chosen
        Refused,   // `word` left some slot without a word; `slot` stays open
        DeadEnd,   // no word of `slot` was left; `undone` lost its word
        Restarted, // the budget ran out: every placed word was taken back
        Exhausted, // every choice failed: no fill exists from these letters; started again
        Filled,    // every slot holds a word
    };
    struct Event {
        Kind kind = Kind::Filled;
        int slot = -1;
        int word = -1;    // 1-based index among the words of the slot's length
        int undone = -1;  // DeadEnd: the slot whose word was taken back, or -1
        int options = 0;  // Placed, Refused: words the slot had left before this one
        bool again = false; // Placed, Refused: not the slot's first word
    };
    Event step();

    int slotCount() const { return static_cast<int>(slots_.size()); }
    int length(int slot) const { return slots_[static_cast<std::size_t>(slot)].length; }
    // The word a slot holds now (1-based index), or -1.
    int placed(int slot) const { return state_.placed[static_cast<std::size_t>(slot)]; }
    // How many words still fit a slot.
    int fitting(int slot) const { return state_.count[static_cast<std::size_t>(slot)]; }
    // The words still fitting a slot, in table order.
    std::vector<int> fittingWords(int slot) const;
    // The letter in a slot's k-th cell from the words placed and the letters
    // given at the start, or 0 when it is empty.
    char letter(int slot, int k) const;
    long long deadEnds() const { return deadEnds_; }

private:
    struct Slot {
        int length = 0;
        int offset = 0;                  // first 64-bit word of its bit set in State::bits
        int blocks = 0;                  // 64-bit words of its bit set
        int maskOffset = 0;              // first of its per-cell letter sets in State::masks
        std::vector<std::pair<int, int>> cross; // per cell: crossing slot and its cell there, or -1
        std::vector<char> given;         // per cell: the letter given at the start, or 0
    };
    struct State {
        std::vector<std::uint64_t> bits;  // the words fitting each slot
        std::vector<int> count;           // how many
        std::vector<std::uint32_t> masks; // per slot cell: the letters its words can put there
        std::vector<int> placed;          // per slot: its word, or -1
    };
    struct Level {
        int slot = -1;
        std::vector<int> order; // the slot's words, in the order they are tried
        std::size_t next = 0;
        int tried = 0;
        int word = -1;          // the word it holds now, or -1
        bool dead = false;      // no word of it is left
        State before;           // the state before it took its word
    };

    // One letter's words at one position of a length: bit i for word i + 1.
    const std::uint64_t* letterBits(int length, int pos, int letter) const;
    void restartRun();
    bool settle(State& s, std::vector<int>& touched) const;
    bool recount(State& s, int slot, std::vector<int>& touched) const;
    bool assign(State& s, int slot, int word) const;
    bool refute(State& s, int slot, int word) const;
    int chooseSlot() const;
    std::vector<int> orderWords(int slot);
    Event backUp(int exhaustedSlot);

    const WordTables& words_;
    std::function<double()> draw_;
    std::vector<Slot> slots_;
    std::vector<std::vector<int>> sameLength_; // per slot: the other slots of its length
    // Per length: for each position and letter, the words with that letter there.
    std::vector<std::vector<std::uint64_t>> index_;
    std::vector<int> blocksOf_; // per length
    State root_;
    bool rootSound_ = true;
    State state_;
    std::vector<Level> levels_;
    std::vector<double> tieKey_; // per slot, drawn at each start
    int firstSlot_ = -1;
    long long deadEnds_ = 0;
    long long runDeadEnds_ = 0;
    long long budget_ = 0;
    mutable std::vector<int> queue_;
    mutable std::vector<long long> blame_; // per slot: 1 + the times it was left without a word
};

} // namespace crossword
