// Misere nim on up to nine piles: whoever takes the last disk loses. The
// position is plain integers owned by the window; the computer's move uses
// the nim-sum with the misere correction, and a random move where no winning
// move exists. Random draws come from the generator the caller passes.
#pragma once

#include "platform/random.h"

#include <array>
#include <string>

namespace nim {

inline constexpr int kMinPiles = 2;
inline constexpr int kMaxPiles = 9;
inline constexpr int kMaxPileSize = 16;
inline constexpr int kBits = 11; // sizes up to 2047

inline constexpr const char* kPlayerTookLast = " YOU TOOK THE LAST DISK - COMPUTER HAS WON ";
inline constexpr const char* kComputerWillTakeLast = " COMPUTER WILL TAKE THE LAST DISK - YOU HAVE WON ";
inline constexpr const char* kComputerRefuses = "COMPUTER WILL TAKE THE LAST DISK - YOU HAVE WON ";
inline constexpr const char* kPlayerWillTakeLast = " YOU WILL TAKE THE LAST DISK - COMPUTER HAS WON ";
inline constexpr const char* kHintAnyWins = "YOU WILL WIN WITH ANY MOVE, CLICK FOR NEW GAME";
inline constexpr const char* kHintAnyLoses = "COMPUTER WILL WIN WITH ANY MOVE, CLICK FOR NEW GAME";
inline constexpr const char* kHintThisWins = "YOU WILL WIN WITH THIS MOVE";

inline constexpr const char* kSoundWon = "clap1";
inline constexpr const char* kSoundLost = "lost";

// Piles are numbered from 1; index 0 and 10 are never used.
struct NimPosition {
    int pileCount = 3;
    std::array<int, 11> sizes{};
    std::array<int, 11> saved{};
    std::array<std::array<int, kBits>, 11> bits{};
    int lastPile = 0;
    int lastCount = -1; // -1: no computer move or suggestion to show

    int disksLeft() const;
};

enum class Outcome { Playing, Won, Lost }; // as seen by the player

struct NimEnd {
    Outcome outcome = Outcome::Playing;
    std::string message; // the window's message line
    std::string sound;   // "clap1" or "lost"; empty while the game goes on
    bool ended() const { return outcome != Outcome::Playing; }
};

// The computer's move on `pos`, applied to its sizes; fills lastPile and
// lastCount and says whether the game ended. Needs saved == sizes and at
// least two disks left.
NimEnd ComputeNimMove(NimPosition& pos, platform::Random& random);

// The end of a game after the player's move: the last disk taken, or one left.
NimEnd EndAfterPlayerMove(const NimPosition& pos);

// The Hint command with the player to move. A decided position (every
// non-empty pile holds one disk) gives its outcome and message; otherwise a
// pile and count to take, with kHintThisWins when that leaves one disk.
struct NimHint {
    bool decided = false;
    Outcome outcome = Outcome::Playing;
    std::string message;
    int pile = 0;
    int count = 0;
};
NimHint HintDecision(const NimPosition& pos, platform::Random& random);

// A new pile size from 3 to 16: the generator is seeded from the clock first.
int DrawPileSize(platform::Random& random);

} // namespace nim
