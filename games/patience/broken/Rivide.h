// The Rivide building patience without widgets. Four foundations (piles 5..8)
// start from an ace, a two, a three and a four and build by steps of one,
// two, three and four ranks (wrapping past the king) up to thirteen cards;
// four waste piles (0..3) take the stock's top card whatever its rank; the
// stock (4) is dealt face down with its top card face up. Only the stock's top
// and the waste piles' tops may go to a foundation.
//
// Every deal is made by playing the finished game backwards; the backward
// moves form the solve log, which replayed from its end wins the deal.
// Cards that the program moves itself pass through Hooks::slide first, so a
// window can glide them; the engine never waits. Std-only.
#pragma once

#include "platform/random.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace broken {

inline constexpr int kPiles = 9;
inline constexpr int kStock = 4;
inline constexpr int kFirstFoundation = 5;
inline constexpr int kBase = 53; // pictures 53..56 are the bases of waste piles 0..3

inline bool isWaste(int p) { return p >= 0 && p <= 3; }
inline bool isFoundation(int p) { return p >= 5 && p <= 8; }

enum GameState { kComplete = -99, kStuckOneLeft = -2, kStuck = -1, kPlayOn = 0 };

struct Hooks {
    std::function<void(int card, int from, int to)> slide;
};

// The 9-character tag of a card picture once it lies on `pile` (-1: none yet):
// suit digit, rank - 1 in two, "/", rank in two, suit letter, a space, the pile digit.
std::string cardPictureTag(int card, int pile);

class Rivide {
public:
    Rivide();

    // --- table ---
    const std::vector<int>& pile(int p) const { return piles_.at(static_cast<std::size_t>(p)); }
    int top(int p) const; // 0 for an empty pile
    int pileOf(int card) const;
    // Counts as the original tables count them: a waste pile counts its base.
    int pileCount(int p) const { return static_cast<int>(pile(p).size()) + (isWaste(p) ? 1 : 0); }

    // --- deal ---
    // Builds a new solvable deal; a run whose random phases did not finish is
    // thrown away and made again, so the deal is always whole.
    void generateDeal(platform::Random& random);
    // The same with any source of values in [0, 1).
    void generateDeal(const std::function<double()>& next);
    const std::array<int, 57>& dealOrder() const { return dealOrder_; } // 1..48 stock, 53..56 bases
    const std::array<int, 57>& savedDealOrder() const { return savedDealOrder_; }
    const std::vector<std::string>& solveLog() const { return solveLog_; } // entry k-1 is record k
    int solveLogCount() const { return static_cast<int>(solveLog_.size()); }
    void layOut();
    void restartDeal();

    // --- rules ---
    // Two characters per foundation 5..8: the rank it needs next, "99" when full.
    std::string neededRanks() const;
    // Position 1, 3, 5 or 7 of the first entry at or after `start` that needs
    // `rank`; 0 when none does.
    int findNeededRank(int start, int rank) const;
    int foundationFor(int position) const { return (position + 1) / 2 + 4; }
    // The label under foundation f: the rank it needs next as plain digits, or
    // empty when it is complete.
    std::string nextCardLabel(int f) const;
    bool checkDrop(int card, int to) const;
    // Whether a press may pick the card up (the game itself not ended).
    bool canPickUp(int card) const;
    // Piles whose top card can go home now and the foundations that take it.
    std::array<bool, kPiles> moveMarkers() const;

    int checkGameState();
    int gameState() const { return gameState_; }
    int firstPlayablePile(int last) const;

    // --- moves ---
    enum class MoveResult { Refused, Done, GameOver };
    // A drop of `card` on pile `to`; then the automatic moves while on.
    MoveResult playerDrop(int card, int to, const Hooks& hooks = {});
    // A double-click: the card goes to the one foundation that needs it.
    MoveResult doubleClick(int card, const Hooks& hooks = {});
    // One pass of automatic moves; the number of cards moved, 0 when the game
    // ended or nothing moved.
    int autoMoveStep(const Hooks& hooks = {});
    bool autoMoveOn() const { return autoMoveOn_; }
    void setAutoMoveOn(bool on) { autoMoveOn_ = on; }

    int turns() const { return turns_; }
    int lastMovedCard() const { return lastMovedCard_; }

    // --- auto solve ---
    // Restarts the deal; then replay(k) for k = count down to 1 plays the
    // forward move of record k (every move counts a turn).
    void startAutoSolve();
    bool replay(int record, const Hooks& hooks = {});

    // Replaces the table by a given deal order (tests): 48 stock cards and
    // four bases, 52 different cards.
    void setDealOrder(const std::array<int, 57>& order);
    // Puts a position on the table as it stands (tests): piles bottom first,
    // waste piles without their bases.
    void setTable(const std::array<std::vector<int>, kPiles>& piles);

private:
    void place(int p, int card);
    int take(int p);
    void countTurn(int card);
    MoveResult afterMove(const Hooks& hooks);
    bool tryGenerate(const std::function<double()>& next);

    std::array<std::vector<int>, kPiles> piles_;
    std::array<int, 57> dealOrder_{};
    std::array<int, 57> savedDealOrder_{};
    std::vector<std::string> solveLog_;
    int turns_ = 0;
    int lastMovedCard_ = -1;
    int gameState_ = kPlayOn;
    bool autoMoveOn_ = true;
};

// Fields of a solve record: pile of the backward move's source (5-7) and
// destination (9-11).
struct Record {
    int from = 0;
    int to = 0;
};
Record readRecord(const std::string& record);

} // namespace broken
