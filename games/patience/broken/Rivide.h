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

#include "games/patience/table/Deal.h"
#include "games/patience/table/GameState.h"
#include "games/patience/table/Piles.h"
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

using patience::GameState;
inline constexpr GameState kComplete = GameState::Complete;
inline constexpr GameState kStuckOneLeft = GameState::StuckOneLeft;
inline constexpr GameState kStuck = GameState::Stuck;
inline constexpr GameState kPlayOn = GameState::PlayOn;

// A needed rank of a complete foundation: no card is needed there.
inline constexpr int kFoundationFull = 99;

struct Hooks {
    std::function<void(int card, int from, int to)> slide;
};

// The 9-character tag of a card picture once it lies on `pile` (-1: none yet):
// suit digit, rank - 1 in two, "/", rank in two, suit letter, a space, the pile digit.
std::string cardPictureTag(int card, int pile);

// One backward move of the deal generator: the top rank of `from`, which
// then held `count` cards, went to `to`. Replayed newest first, each record
// reversed (from `to` back to `from`), the log wins the deal.
struct SolveRecord {
    int count = 0;
    int from = 0;
    int to = 0;
    bool operator==(const SolveRecord&) const = default;
};
// The record's 15-character text: the three numbers right-aligned in three
// characters, separated by a space, then four spaces.
std::string solveRecordText(const SolveRecord& record);

class Rivide {
public:
    Rivide();

    // --- table ---
    const std::vector<int>& pile(int p) const { return piles_.pile(p); }
    const patience::Piles& piles() const { return piles_; }
    int top(int p) const { return piles_.top(p); } // 0 for an empty pile
    int pileOf(int card) const { return piles_.pileOf(card); }
    // Counts as the original tables count them: a waste pile counts its base.
    int pileCount(int p) const { return static_cast<int>(pile(p).size()) + (isWaste(p) ? 1 : 0); }

    // --- deal ---
    // Builds a new solvable deal; a run whose random phases did not finish is
    // thrown away and made again, so the deal is always whole.
    void generateDeal(platform::Random& random);
    // The same with any source of values in [0, 1).
    void generateDeal(const std::function<double()>& next);
    using DealOrder = patience::Deal<56>::Order; // 1..48 stock bottom first, 53..56 bases
    const DealOrder& dealOrder() const { return deal_.order(); }
    const DealOrder& savedDealOrder() const { return deal_.saved(); }
    const std::vector<SolveRecord>& solveLog() const { return solveLog_; } // entry k-1 is record k
    int solveLogCount() const { return static_cast<int>(solveLog_.size()); }
    void layOut();
    void restartDeal();

    // --- rules ---
    // The rank each foundation 5..8 needs next, kFoundationFull when complete.
    std::array<int, 4> neededRanks() const;
    // The first foundation after `after` (5..8) that needs `rank`; 0 when none does.
    int foundationNeeding(int rank, int after = kStock) const;
    // The label under foundation f: the rank it needs next as plain digits, or
    // empty when it is complete.
    std::string nextCardLabel(int f) const;
    bool checkDrop(int card, int to) const;
    // Whether a press may pick the card up (the game itself not ended).
    bool canPickUp(int card) const;
    // Piles whose top card can go home now and the foundations that take it.
    std::array<bool, kPiles> moveMarkers() const;

    GameState checkGameState();
    GameState gameState() const { return gameState_; }
    // Whether the top card of one of piles 0..last can go to a foundation.
    bool anyPlayable(int last) const;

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
    void setDealOrder(const DealOrder& order);
    // Puts a position on the table as it stands (tests): piles bottom first,
    // waste piles without their bases.
    void setTable(const std::array<std::vector<int>, kPiles>& piles);

private:
    void countTurn(int card);
    MoveResult afterMove(const Hooks& hooks);
    bool tryGenerate(const std::function<double()>& next);

    patience::Piles piles_{kPiles};
    patience::Deal<56> deal_;
    std::vector<SolveRecord> solveLog_;
    int turns_ = 0;
    int lastMovedCard_ = -1;
    GameState gameState_ = kPlayOn;
    bool autoMoveOn_ = true;
};

} // namespace broken
