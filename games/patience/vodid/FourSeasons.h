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

// Game state after a placement.
enum GameState { kStuck = -1, kPlayOn = 0, kComplete = 1 };

struct Hooks {
    // A card the program moves glides from its home towards the top of `to`
    // before it is placed there.
    std::function<void(int card, int from, int to)> slide;
    // Pending events get a turn between the generator's passes and the
    // automatic moves' passes.
    std::function<void()> yield;
};

class FourSeasons {
public:
    FourSeasons();

    // --- table ---
    const std::vector<int>& pile(int p) const { return piles_.at(static_cast<std::size_t>(p)); }
    // The top card of a pile, 0 when only its marker is there.
    int top(int p) const;
    int pileOf(int card) const; // -1 when the card lies on no pile
    int baseRank() const { return baseRank_; }

    // --- deal ---
    // Plays the finished game backwards to a deal; fills the deal order, the
    // saved copy, the base rank and the solve log.
    void generateDeal(platform::Random& random, const Hooks& hooks = {});
    const std::array<int, 53>& dealOrder() const { return dealOrder_; }   // 1..52 used
    const std::array<int, 53>& savedDealOrder() const { return savedDealOrder_; }
    const std::vector<std::string>& movesList() const { return movesList_; }
    int solveLogCount() const { return solveLogCount_; }
    // Lays out the current deal order: corner card on foundation 0, the rest
    // on the stock; empties the journal, zeroes the turns, re-reads the log.
    void layOut();
    // The same deal from its start (Reset Positions, Cancel at the end).
    void restartDeal();
    // Lays out a given order (tests, saved deals): 52 different cards.
    void setDealOrder(const std::array<int, 53>& order);
    // Puts a position on the table as it stands (tests): piles bottom first.
    void setTable(const std::array<std::vector<int>, kPiles>& piles, int baseRank);

    // --- rules ---
    const std::array<int, 9>& neededRank() const { return neededRank_; }
    const std::array<char, 9>& neededSuit() const { return neededSuit_; }
    int gameState() const { return gameState_; }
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
    const std::vector<std::string>& undoList() const { return undoList_; }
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
    void place(int pile, int card);
    int take(int pile);
    void countTurn();
    void recordMove(int card, int from, int to);
    void turnUpStock();
    MoveResult autoBaseCard(const Hooks& hooks);
    void resetTable();

    std::array<std::vector<int>, kPiles> piles_;
    std::array<int, 53> dealOrder_{};
    std::array<int, 53> savedDealOrder_{};
    std::vector<std::string> movesList_;
    std::vector<std::string> undoList_;
    std::array<int, 9> neededRank_{};
    std::array<char, 9> neededSuit_{};
    int baseRank_ = 1;
    int solveLogCount_ = 0;
    int solvePosition_ = 1;
    int turns_ = 0;
    int gameState_ = kPlayOn;
    bool autoMoveOn_ = true;
    bool autoSolveAvailable_ = true;
};

// Field readers of the two text logs.
struct LoggedMove {
    int card = 0;
    int from = 0;
    int to = 0;
};
LoggedMove readSolveLine(const std::string& line);   // card at 5, from at 21, to at 24
LoggedMove readUndoRecord(const std::string& record); // card 1-2, from 8-9, to 11-12

} // namespace vodid
