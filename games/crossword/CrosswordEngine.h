// The crossword builder's engine, without widgets: the grid of an odd size
// N (5..51) with a black margin three cells wide, the word slots and their
// numbering, the symmetric black-square primitives and both layouts, the
// grid check, and the filling search (the slot with the fewest fitting words
// next, its words ranked by one step of look-ahead, going back on a dead end
// to the latest word that crosses the slot that failed).
//
// The working lists are typed containers kept in the orders the window's
// developer frames show them in; each entry gives its shown text. Long work
// calls View::poll() between steps; the window lets its events run there and
// may call requestHalt(), which ends the work at its next test. Colours are
// 0x00BBGGRR.
#pragma once

#include "games/crossword/BoxTexts.h"
#include "games/crossword/FillSearch.h"
#include "games/crossword/GridCheck.h"
#include "games/crossword/PuzzleGrid.h"
#include "games/crossword/WordTables.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace crossword {

constexpr int kMinGridSize = 5;
constexpr int kMaxGridSize = 51;
constexpr int kCellPitch = 420;
constexpr int kGridMargin = 32;
constexpr Colour kMarkGreen = colour(100, 200, 100);
constexpr Colour kMarkRed = colour(200, 100, 100);
constexpr Colour kChainColour = colour(128, 0, 0);
constexpr Colour kCyan = colour(0, 128, 128);
constexpr Colour kBadSlotBlue = colour(0, 0, 255);
// A phase that places no new square in this many passes has reached what the
// rules allow and ends.
constexpr int kPassesWithoutProgress = 100;
// The most pattern counts and word history entries a fill keeps.
constexpr std::size_t kCountsKept = 200000;
constexpr std::size_t kHistoryKept = 2000;
// The fill asks whether to go on after its count of dead ends only once it
// has run this many seconds, counted again from each answer: a grid that
// fills in a second is not asked about, and a Retry lets the fill work.
constexpr double kTryQuestionAfter = 5.0;

// What the engine asks of its window. Every method has a quiet default so
// tests implement only what they look at.
class View {
public:
    virtual ~View() = default;
    virtual void cellPainted(int /*row*/, int /*col*/) {}
    virtual void gridRedrawn() {}
    // The slot bar under the frames (ProgBar), the solution frame's bar (WordProg).
    enum class Bar { Slot, Solution };
    virtual void progress(Bar /*bar*/, double /*value*/, double /*max*/, const std::string& /*caption*/) {}
    virtual void countsChanged() {}
    virtual void framesEnabled(bool /*on*/) {}
    // Lets the window's events run; the window may call requestHalt().
    virtual void poll() {}
    // Whether the next poll() lets the window repaint: the fill then brings
    // what the window shows up to date first. A view that shows nothing
    // keeps the default, and the fill spends nothing on showing.
    virtual bool repaintDue() { return false; }
    virtual void message(const std::string& /*text*/) {}
    virtual bool askYesNo(const std::string& /*text*/) { return false; }
    enum class TryAnswer { Abort, Retry, Ignore };
    virtual TryAnswer askTryLimit(const std::string& /*text*/) { return TryAnswer::Abort; }
    virtual std::optional<std::string> input(const std::string& /*prompt*/, const std::string& /*title*/,
                                             const std::string& /*defaultText*/)
    {
        return std::nullopt;
    }
    virtual void logLine(const std::string& /*text*/) {}
};

// An entry of the slot list: a slot, with its pattern (letters and '?')
// once the list has looked at the letters.
struct SlotLine {
    Slot slot;
    std::optional<std::string> pattern;
    // Slot, then pattern, a slot without one first: the order of the texts.
    auto operator<=>(const SlotLine&) const = default;
    std::string text() const; // "LLd rr,cc", then "=" and the pattern
};

// A slot and how many words fit it. A slot line shows itself; the slot a
// new fill starts from shows its cells.
struct QueueEntry {
    long long count = 0;
    Slot slot;
    std::optional<std::string> pattern;
    bool startSlot = false;
    // Count, then slot, the start slot before a patterned one: the order of the texts.
    auto operator<=>(const QueueEntry&) const = default;
    // The count as at least five digits, then the slot line's text or the slot's cells.
    std::string text() const;
};

// A numbered slot and its rank: the words of its length over its crossings.
struct RankedSlot {
    long long rank = 0;
    Slot slot;
    // Rank, then slot, as their texts sort; a rank of six digits or more
    // runs into the slot's length in its text, so such ranks go by the text.
    bool operator<(const RankedSlot& o) const;
    bool operator==(const RankedSlot&) const = default;
    std::string text() const; // the rank as at least five digits, then the slot's cells
};

struct Candidate {
    long long score = 0;
    std::string word;
    bool operator<(const Candidate& o) const { return score != o.score ? score < o.score : word < o.word; }
    std::string text() const; // the score as at least six digits, then the word
};

struct StepRecord {
    std::string word;
    std::string pattern;
    int row = 0;
    int col = 0;
    Direction dir = Direction::Across;
    std::string text() const; // word;pattern; row; column;direction
};

struct HistoryEntry {
    enum class Change { Placed, TakenBack };
    std::string word;
    Change change = Change::Placed;
    // The developer list's column: 0 placed, 1 taken back.
    int code() const { return change == Change::TakenBack ? 1 : 0; }
};

// The worst fault the check found: dividing chains over walled-off regions
// over the rest.
enum class CheckFault { None, SlotLengths, OutsideAClue, Regions, Chains };

struct CheckOutcome {
    CheckFault result = CheckFault::None;
    std::vector<CellGroup> chains;  // dividing black chains
    std::vector<CellGroup> regions; // walled-off open regions
    std::vector<Cell> outside;      // cells outside an across or a down clue
    bool halted = false;
};

// The engine's working lists, in the orders the developer frames show them.
struct WorkingLists {
    std::vector<SlotLine> slotLines; // LIST2
    std::vector<Slot> allSlots;      // LIST12
    std::vector<RankedSlot> ranked;
    std::vector<Candidate> candidates, trials;
    std::vector<QueueEntry> queue;
    std::vector<std::pair<std::string, long long>> memo; // patterns in the order counted, and their counts
    std::deque<HistoryEntry> history;
    std::deque<StepRecord> steps;
    std::vector<std::string> log;
    std::vector<Cell> protectedCells; // cells a layout phase keeps open, in order
    std::vector<CellGroup> chains, regions;
};

enum class SolveEnd { Completed, Halted, Aborted, Refused };

// Where a fill begins: a new fill from a slot drawn among the tightest, a new
// fill from the clue the user types, or the fill in place carried on.
enum class SolveStart { RandomSlot, TypedSlot, Resume };

class Engine {
public:
    // ---- model ----
    const PuzzleGrid& grid() const { return grid_; }
    void setCell(int r, int c, char ch) { grid_.setCell(r, c, ch); }
    // The boxes' texts: what the user typed, and what the commands settled on.
    BoxTexts& boxes() { return boxes_; }
    const BoxTexts& boxes() const { return boxes_; }
    int blackCount() const { return blackCount_; }
    // Whether the generator is reseeded from the clock before each draw
    // (tests turn it off to repeat their draws).
    void setClockSeeding(bool on) { clockSeeding_ = on; }
    // Seconds on a steady clock; the fill asks about its tries only once
    // kTryQuestionAfter of them have passed since the start or the last
    // answer. Tests put in their own.
    void setClock(std::function<double()> seconds) { clockSeconds_ = std::move(seconds); }
    bool developerMode() const { return developerMode_; }
    void setDeveloperMode(bool on) { developerMode_ = on; }

    void setView(View* view) { view_ = view ? view : &quiet_; }
    WordTables& words() { return words_; }
    const WordTables& words() const { return words_; }

    void requestHalt() { halt_ = true; }
    bool haltRequested() const { return halt_; }

    // ---- grid and squares ----
    void resetGrid();
    void countBlackSquares();
    void paintCell(int r, int c, Colour colour);
    bool placeBlackPair(int r, int c);
    bool removeBlackPair(int r, int c);
    Cell splitMaxLine();
    // Shift-click toggle of a symmetric pair; refuses (false) to turn a
    // letter into a black square only when asked not to lose letters.
    void toggleBlackPair(int r, int c);
    // A whole puzzle from a file: size, title and cells (already checked).
    void setPuzzle(const std::string& title, const std::vector<std::string>& rows);

    void placeRandomBlacks();
    void placePatternBlacks();

    // ---- slots ----
    void listAllSlots();
    void listOpenSlots();
    void refreshOpenSlots();
    void numberClues();
    void listCrossingSlots(int r, int c, Direction dir);
    int rankSlots(); // 0 done, -1 grid error
    int markBadSlotLengths();
    void clearHighlights();

    // ---- solver ----
    void writeSlotWord(int r, int c, const std::string& text, Direction dir, int length);
    void findCandidates(int length, const std::string& pattern);
    int buildQueue();
    // Ranks the words that fit the slot by one step of look-ahead (trials()
    // in order) and writes the first, or sets deadEnd() when none is left.
    void fillSlot(int r, int c, Direction dir);
    SolveEnd solve(SolveStart from);
    void clearSolution();
    int difficultyLevel() const;

    // ---- check ----
    CheckOutcome checkGrid(bool quiet);

    // ---- working lists, for the developer frames and tests ----
    const WorkingLists& lists() const { return lists_; }
    bool deadEnd() const { return deadEnd_; }
    // The cell the user clicked last, or the first of the slot the fill took last.
    Cell selectedCell() const { return selected_; }
    void selectCell(int row, int col) { selected_ = {row, col}; }

private:
    int randomInt(double max);
    void drawAll();
    void layoutOpening();
    void layoutClosing(bool showDifficulty);
    void slotList(int threshold);
    // Every run of two cells or more (or the grid's width), sorted.
    const std::vector<Slot>& layoutSlots();
    void logStep(const std::string& text);
    void addToQueue(QueueEntry e);
    void addHistory(const std::string& word, HistoryEntry::Change change);
    void clearSolverLists();
    bool pollHalt();
    void rememberCount(const std::string& pattern, long long count);
    void collectWordsOnGrid();
    bool gridWordsDistinct() const;
    void placeWord(int r, int c, Direction dir, const std::string& pattern, const std::string& word);
    double now() const;

    using SlotRef = SlotStart;
    // The steps of solve(): nullopt goes on, a value ends the solve.
    struct FillRun;
    std::optional<SolveEnd> checkReadyToSolve();
    std::optional<SolveEnd> startAfresh(SolveStart from, std::optional<SlotRef>& start);
    SolveEnd runFill(const std::optional<SlotRef>& start);
    void showPlaced(FillRun& run, const FillSearch::Event& e);
    void takeBackSlot(FillRun& run, int slot, int word);
    void takeBackRun(FillRun& run);
    std::optional<SolveEnd> askAfterTries(FillRun& run);
    void showFillFrame(const FillRun& run);
    void showSolutionProgress();
    SolveEnd finishFill();

    View quiet_;
    View* view_ = &quiet_;
    WordTables words_;
    PuzzleGrid grid_;
    int blackCount_ = 0;
    int blackTarget_ = 0;
    bool halt_ = false;
    bool deadEnd_ = false;
    BoxTexts boxes_;
    bool clockSeeding_ = true;
    std::function<double()> clockSeconds_;
    bool developerMode_ = false;
    Cell selected_{};

    WorkingLists lists_;
    std::unordered_map<std::string, long long> memoIndex_; // lists_.memo by pattern
    std::vector<SlotRef> slots_;
    std::unordered_set<std::string> onGrid_; // the complete words standing in the grid
    // Answers kept with the grid stamp they were worked out for.
    std::vector<Slot> layoutSlots_;
    std::vector<Slot> layoutFound_; // layoutSlots()'s runs before they are placed
    std::uint64_t layoutSlotsStamp_ = 0;
    std::vector<SlotLine> openSlots_;
    std::uint64_t openSlotsStamp_ = 0;
    // The slots numberClues() numbers and the grid check's lists, kept for
    // their room.
    std::vector<Slot> numbering_;
    GridCheck::Room checkRoom_;
    // The layout lists_.chains and lists_.regions were found for, and the
    // one outside_ (the open cells outside a clue) was.
    std::uint64_t checkedStamp_ = 0;
    std::uint64_t outsideStamp_ = 0;
    std::vector<Cell> outside_;
    int blacksCounted_ = 0;
    std::uint64_t blacksStamp_ = 0;
};

} // namespace crossword
