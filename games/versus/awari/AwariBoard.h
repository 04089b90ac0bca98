// The fourteen places of an awari board and its sowing rules; no widgets here.
// Places 0..5 are the human's pots (columns A..F, bottom row left to right),
// 6 the human's bank, 7..12 the computer's pots (top row, F..A right to left),
// 13 the computer's bank. Index order is sowing order. Counts stay below 1200
// (12 pots of at most 99 beads), so 16-bit values never overflow.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace awari {

inline constexpr int kHumanBank = 6;
inline constexpr int kComputerBank = 13;
inline constexpr int kPlaces = 14;
inline constexpr int kMinStartBeads = 2;
inline constexpr int kMaxStartBeads = 99;

inline constexpr const char* kExtraMoveLine = "Last entry into the bank; move again";

// What one sowing did, for the caller's log and its extra-move test.
struct SowReport {
    std::string moveLine;                  // "Move   4 from C", taken before the sowing
    std::optional<std::string> captureLine; // "Last pot B is empty: 5 taken"
    int lastPot = -1;
    int captured = 0;                      // beads taken from the opposite pot (0: no capture)
};

class AwariBoard {
public:
    // The beads of every place, in sowing order.
    const std::array<std::int16_t, kPlaces>& beads() const { return potBeads_; }
    int startBeadCount() const { return startBeadCount_; }
    int moverBank() const { return moverBank_; }   // the bank of the side that sowed last
    int currentPot() const { return currentPot_; } // where the last sowing stopped
    int lastPot() const { return lastPot_; }
    // Whether a pot of each row held beads after the last sowing.
    bool bothSidesLive() const { return bothSidesLive_; }
    // True while the two halves are exchanged; also mirrors the column letters.
    bool sidesSwapped() const { return sidesSwapped_; }

    // The beads each pot starts with, held to kMinStartBeads..kMaxStartBeads.
    void setStartBeadCount(int count);
    // Every pot gets the start bead count, both banks 0.
    void ResetBoard();
    // A new game: the start position, neither side counted live nor swapped
    // until the first move.
    void NewGame();
    // A position set up by hand; the sides are live when each row holds beads.
    void setPosition(const std::array<std::int16_t, kPlaces>& beads);

    // Plays one move from `pot` for the side whose bank is `bank` (6 or 13):
    // sows into every place in turn, both banks included, captures when the
    // last bead falls into an empty pot (either row) facing a non-empty one,
    // and works out bothSidesLive. The caller has checked the pot holds beads.
    SowReport SowPot(int pot, int bank);

    // True when a pot of each row holds beads.
    bool sidesLive() const;
    // A pot the human may sow: one of 0..5 that holds beads, on a board whose
    // sides are not swapped (a swapped board is a forced turn or a hint).
    bool humanMayPlay(int pot) const
    {
        return !sidesSwapped_ && pot >= 0 && pot <= 5 && potBeads_[static_cast<std::size_t>(pot)] != 0;
    }
    // The mover moves again exactly when its last bead fell into its own bank.
    bool extraMove(int bank) const { return lastPot_ == bank; }
    // Human's bank minus the computer's; leftover pot beads count for nobody.
    int margin() const { return potBeads_[kHumanBank] - potBeads_[kComputerBank]; }

    // Exchanges the two halves in place and turns sidesSwapped over; a second
    // swap restores the board.
    void SwapSides();

    // Column letter of a pot (never asked for a bank), mirrored while swapped.
    std::string PotLetter(int pot) const;
    // "Move " + count right-aligned in three + " from " + letter.
    std::string MoveLine(int pot) const;

private:
    std::array<std::int16_t, kPlaces> potBeads_{};
    int startBeadCount_ = 3;
    int moverBank_ = kHumanBank;
    int currentPot_ = 0;
    int lastPot_ = -1;
    bool bothSidesLive_ = false;
    bool sidesSwapped_ = false;
};

// The pot facing `pot` in the same column.
constexpr int opposite(int pot) { return 12 - pot; }

} // namespace awari
