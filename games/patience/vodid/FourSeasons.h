// The Four Seasons patience without widgets: eleven piles, the solvable deal
// generator with its solve log, the move rules, the automatic moves, the
// replay of the solution, the undo journal and the end-of-game test.
//
// Piles 0, 2, 6, 8 are foundations (built up in suit from the corner card's
// rank, king to ace wrapping), 1, 3, 4, 5, 7 tableau piles (built down
// regardless of suit, ace to king wrapping, any card on an empty one), 9 the
// waste, 10 the stock. Each pile is a list of cards 1..52, bottom first; its
// marker is implied. Every card that moves by itself passes through
// Hooks::slide first, so a window can glide it; the engine never waits.
#pragma once

#include "games/patience/table/Deal.h"
#include "games/patience/table/GameState.h"
#include "games/patience/table/MoveJournal.h"
#include "games/patience/table/Piles.h"
#include "platform/random.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace vodid {

inline constexpr int kPiles = 11;
inline constexpr int kWaste = 9;
inline constexpr int kStock = 10;
inline constexpr std::array<int, 4> kFoundationPiles{0, 2, 6, 8};
inline constexpr std::array<int, 7> kSourcePiles{1, 3, 4, 5, 7, 9, 10};
inline constexpr std::array<int, 11> kPileOrder{0, 2, 6, 8, 1, 3, 4, 5, 7, 9, 10};

bool isFoundation(int pile);
bool isTableau(int pile);

using patience::GameState;
inline constexpr GameState kStuck = GameState::Stuck;
inline constexpr GameState kPlayOn = GameState::PlayOn;
inline constexpr GameState kComplete = GameState::Complete;

struct Hooks {
    // A card the program moves glides from its home towards the top of `to`
    // before it is placed there.
    std::function<void(int card, int from, int to)> slide;
};

// One reverse move of the deal generator: `card` went from `from` to `to`,
// uncovering `uncovered` on `from` (0 for its marker).
struct SolveStep {
    int card = 0;
    int uncovered = 0;
    int from = 0;
    int to = 0;
    bool operator==(const SolveStep&) const = default;
};

// The texts of the logs, as the solve log and the undo journal list them:
// the 25-character line of reverse move `number` and the 12-character
// journal record of a move.
std::string solveLine(int number, const SolveStep& step);
std::string journalRecord(const patience::Move& move);

// The caption of a foundation holding `cards` cards (0..13) in a game whose
// corner card has rank `baseRank`: " 1 card", " 2 cards", "K here".
std::string foundationCaptionFor(int cards, int baseRank);

class FourSeasons {
public:
    FourSeasons();

    // --- table ---
    const std::vector<int>& pile(int p) const { return piles_.pile(p); }
    const patience::Piles& piles() const { return piles_; }
    // The top card of a pile, 0 when only its marker is there.
    int top(int p) const { return piles_.top(p); }
    int pileOf(int card) const { return piles_.pileOf(card); } // -1 when the card lies on no pile
    int baseRank() const { return baseRank_; }

    // --- deal ---
    using DealOrder = patience::Deal<52>::Order; // positions 1..52, 1 the corner card
    // Plays the finished game backwards to a deal; fills the deal order, the
    // saved copy, the base rank and the solve log.
    void generateDeal(platform::Random& random);
    const DealOrder& dealOrder() const { return deal_.order(); }
    const DealOrder& savedDealOrder() const { return deal_.saved(); }
    // The reverse moves, oldest first; replayed newest first they solve the deal.
    const std::vector<SolveStep>& solveLog() const { return solveLog_; }
    int solveLogCount() const { return static_cast<int>(solveLog_.size()); }
    // The solve log's text: "corner= " and the base rank, then a line per
    // reverse move.
    std::vector<std::string> movesList() const;
    // Lays out the current deal order: corner card on foundation 0, the rest
    // on the stock; empties the journal, zeroes the turns, re-reads the log.
    void layOut();
    // The same deal from its start (Reset Positions, Cancel at the end).
    void restartDeal();
    // Lays out a given order (tests, saved deals): 52 different cards.
    void setDealOrder(const DealOrder& order);
    // Puts a position on the table as it stands (tests): piles bottom first.
    void setTable(const std::array<std::vector<int>, kPiles>& piles, int baseRank);

    // --- rules ---
    const std::array<int, 9>& neededRank() const { return neededRank_; }
    const std::array<char, 9>& neededSuit() const { return neededSuit_; }
    GameState gameState() const { return gameState_; }
    bool checkDrop(int card, int to) const;
    void updateNeededRanks();
    // The caption of foundation f (0..3): " 1 card", " 2 cards", "K here".
    std::string foundationCaption(int f) const;

    // --- moves ---
    enum class MoveResult { Refused, Done, GameOver };
    // The player's move of `card` from its pile to `to`: checks it, places it,
    // counts the turn, writes the journal, moves the base card and runs the
    // automatic moves. GameOver when a placement ended the game.
    MoveResult playerMove(int card, int to, const Hooks& hooks = {});
    // Automatic moves to the foundations until a pass moves nothing.
    MoveResult runAutoMoves(const Hooks& hooks);
    bool autoMoveOn() const { return autoMoveOn_; }
    void setAutoMoveOn(bool on) { autoMoveOn_ = on; }

    int turns() const { return turns_; }
    bool autoSolveAvailable() const { return autoSolveAvailable_; }
    void setAutoSolveAvailable(bool on) { autoSolveAvailable_ = on; }

    // --- undo ---
    const patience::MoveJournal& journal() const { return journal_; }
    // The journal as text records, oldest first.
    std::vector<std::string> undoList() const;
    // Takes back the newest journal record; false when the journal is empty.
    bool undo();

    // --- auto solve ---
    // One forward move of the recorded solution; false when the solution is
    // complete (nothing moved).
    bool autoSolveStep(const Hooks& hooks = {});
    int solvePosition() const { return solvePosition_; }

    // Whole pile counts as the original tables count them (marker included).
    int pileCount(int p) const { return static_cast<int>(pile(p).size()) + 1; }

private:
    void countTurn();
    void recordMove(int card, int from, int to);
    void turnUpStock();
    MoveResult autoBaseCard(const Hooks& hooks);
    void resetTable();

    patience::Piles piles_{kPiles};
    patience::Deal<52> deal_;
    std::vector<SolveStep> solveLog_;
    int logCorner_ = 1; // the base rank the solve log was made for
    patience::MoveJournal journal_;
    std::array<int, 9> neededRank_{};
    std::array<char, 9> neededSuit_{};
    int baseRank_ = 1;
    int solvePosition_ = 1;
    int turns_ = 0;
    GameState gameState_ = kPlayOn;
    bool autoMoveOn_ = true;
    bool autoSolveAvailable_ = true;
};

} // namespace vodid
