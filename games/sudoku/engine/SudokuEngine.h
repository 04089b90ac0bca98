// The sudoku engine: candidates, the six solving rules, guessing with
// backtracking, the solving loop, puzzle files and the generator, with every
// step explained in the event log and, in step mode, shown one at a time.
//
// One thread. The engine reaches its window only through SudokuView. While
// the view runs window events (processEvents, waitForNextStep, a message box,
// the blanks dialog) the engine counts as busy: every command below then
// refuses to run and returns false, so nothing changes the grid under a
// suspended solve. advanceStep, setPause, releaseSteps and requestStop are
// always allowed: they are how a waiting solve is resumed, run on or stopped.
// The window disables its commands that would change the grid (Load, Create,
// AutoSave, Solve, Start, Clear, Edit, the hints and the tab strip) while
// busy() is true; editGrid() gives nothing then.
// After requestStop (or a wait that reports the window closing) the running
// command unwinds at once without further log lines, waits or messages.
#pragma once

#include "games/sudoku/engine/SudokuDraws.h"
#include "games/sudoku/engine/SudokuGrid.h"
#include "games/sudoku/engine/SudokuView.h"
#include "platform/colour.h"

#include <array>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sudoku {

using platform::Colour;

// Log colour indexes of the 16-colour console palette.
inline constexpr int Black = 0, Blue = 1, Green = 2, Red = 4;

// How a solve goes through its steps: waiting for Next Step, going on to the
// next wait, running on to the end, or running without a log. Ordered: from
// StepRunOn on, no step waits.
enum StepMode : int { StepWaiting = 0, StepProceed = 1, StepRunOn = 99, StepLogOff = 100 };

// The window's colour settings the engine paints with.
struct SudokuColours {
    Colour CandidateBackColour = platform::rgb(240, 240, 240);
    Colour CandidateForeColour = platform::rgb(1, 1, 1);
    Colour GivenBackColour = platform::rgb(180, 180, 180);
    Colour GivenForeColour = platform::rgb(1, 1, 1);
    Colour AreaHighlightColour = platform::rgb(20, 160, 20);
    Colour DeadCellColour = platform::rgb(250, 1, 1);
    Colour CurrentCellBackColour = platform::rgb(10, 10, 10);
    Colour CurrentCellForeColour = platform::rgb(250, 250, 250);
    Colour PlacedValueColour = platform::rgb(255, 0, 0);
};

// The colours of one cell: its candidate label and its cell box.
struct CellLook {
    Colour labelBack = 0, labelFore = 0, boxBack = 0, boxFore = 0;
};

// How the generator spreads the blanks of a new puzzle.
enum class BlankSpread { Mirror, ByBox, Random, Manual };

// Window controls whose state the engine sets; the window mirrors them.
// Named by role; the trailing names are the controls they stand for.
struct SudokuControls {
    std::string puzzleFilePath;      // FileNow
    std::string puzzleNumberText;    // PuzNumNow: number of the puzzle on the grid, or "NEW"
    std::string puzzleNumberCaption = "Puzzle#"; // PuzNumber: the frame around the number
    std::string solveMessage;        // MesLab: message label of the solve frame
    // Note under the create buttons: set when one solution allowed fewer
    // blanks than asked for, empty otherwise.
    std::string createNote;
    std::string blanksWanted = "54"; // TotBlanks
    std::string createCount = "10";  // NumCreate: puzzles one auto save makes
    BlankSpread blankSpread = BlankSpread::Random; // the Option1 buttons
    bool solutionsEnabled = true;    // SolutionsFrame
    bool nextStepEnabled = false;    // NextStepCommand
    bool startEnabled = true;        // StartCommand
    bool clearEnabled = false;       // ClearCommand
    bool editEnabled = false;        // EditCommand
    bool pauseTicked = false;        // PauseCheck
    int progress = -1;               // the progress bar: 0 to 81, -1 empty
};

// A digit placed in a cell.
struct Placement {
    int cell = 0, digit = 0;
    bool operator==(const Placement&) const = default;
};

// What one application of rule 1 placed: the singles it found, in cell
// order, and whether they filled the grid (the log's "Place additional" line
// and the "Set row" lines after it, as values).
struct SinglesPlaced {
    int count = 0;
    bool solved = false;
    std::vector<Placement> placed;
};

// How the last solve ended.
enum class SolveOutcome {
    NotRun,
    Solved,     // every cell filled, no digit twice
    NoSolution, // a dead end with nothing left to retract, or givens that clash
    GaveUp,     // more placements than RetryLimit
    Stopped,    // the window closed
};

// Per-rule counters of rules 2 to 6: reductions of the last application,
// number of applications and total of reductions.
struct RuleCounters {
    int last = 0, applications = 0, total = 0;
};

class SudokuEngine {
public:
    explicit SudokuEngine(SudokuView* view = nullptr);
    SudokuEngine(const SudokuEngine&) = delete;
    SudokuEngine& operator=(const SudokuEngine&) = delete;
    void setView(SudokuView* view);

    // --- state the window shows and edits ---------------------------------
    const SudokuGrid& grid() const { return grid_; }
    // The grid for editing, or nullptr while the engine is busy.
    SudokuGrid* editGrid() { return busy() ? nullptr : &grid_; }
    const CellLook& look(int cell) const { return looks_[cell]; }
    SudokuColours& colours() { return colours_; }
    SudokuControls& controls() { return controls_; }
    const SudokuControls& controls() const { return controls_; }

    StepMode StepState = StepWaiting;
    std::string RuleOrder = "23456";
    int RetryLimit = 250;
    int PuzzleCount = 0;
    int CurrentPuzzle = 0;
    int UnsolvedCount = 81;
    int GivenCount = 0;
    int PlacementCount = 0;
    int GuessCount = 0;
    bool CreateUsed = false;
    // True while the grid holds a generated puzzle that is not in the puzzle
    // file (puzzleNumberText "NEW"); loading or saving a puzzle clears it.
    bool NewPuzzle = false;
    std::array<RuleCounters, 7> RuleStatistics{}; // entries 2 to 6
    std::array<int, 10> MissingInBox{};
    std::array<Colour, 82> SavedBackColours{};
    int StepCell = 0;
    int StepGridIndex = 0;

    // GuessList keys in ascending order; GuessStack with position 0 on top.
    const std::vector<std::string>& GuessList() const { return guessList_; }
    const std::deque<std::string>& GuessStack() const { return guessStack_; }
    void clearGuessStack() { guessStack_.clear(); }
    // The window's cell hint fills the same list with keys of its own; the
    // engine then no longer trusts it as a description of the grid.
    std::vector<std::string>& guessListForHints();

    // The folder that receives "PuzTemp.sud" (the program folder by default).
    void setProgramFolder(std::filesystem::path folder) { programFolder_ = std::move(folder); }
    // The random draws and orders of the generator, the guesses and the rules.
    SudokuDraws& draws() { return draws_; }
    void setClockReseeding(bool on) { draws_.setClockReseeding(on); }

    // The singles the last rule 1 that placed any placed during the latest
    // command (a rule's own rule 1 included); nothing when none was placed.
    const std::optional<SinglesPlaced>& lastSinglesPlaced() const { return lastSingles_; }

    SolveOutcome lastSolveOutcome() const { return solveOutcome_; }

    // True while the engine runs a command and the window's events run.
    bool busy() const { return inView_ > 0; }
    bool waiting() const { return waiting_; }

    // --- commands (false when refused because the engine is busy) ----------
    bool LoadPuzzle(const std::string& path, double number);
    // Also false when the file could not be written; the engine has then
    // shown its own message and changed no counter or caption.
    bool SavePuzzleToFile(const std::string& path);
    bool ComputeCandidates(int& result, int mode);
    bool SolveWithGuessing();
    // Start in interactive mode: the introduction, a wait before the start
    // when Pause is ticked, then the solve with waits at every step.
    bool SolveInteractively();
    bool ApplyRule1();
    bool ApplyRule2();
    bool ApplyRule3();
    bool ApplyRule4();
    bool ApplyRule5();
    bool ApplyRule6();
    bool ApplyRuleSequence();
    bool GuessAndBacktrack();
    bool SetCellValue(int cell, int value, const std::string& choices);
    bool RemoveDuplicates(int cell, int digit, int& count);
    bool ColourGivenCells();
    bool ShowSolvingIntroduction();
    bool ClearLogAndHints();
    // Blanks the solved grid by the chosen distribution, a cell (a mirror
    // pair) only while the puzzle keeps exactly one solution.
    bool PlaceBlanks();
    bool PlaceBaseDigits();
    // Makes one puzzle on the grid (the Create button).
    bool createPuzzle();
    // Makes createCount puzzles, each appended to the puzzle file (Auto Save).
    bool createAndSavePuzzles();
    // Appends `puzzle` (81 characters) to the file; `number` receives its
    // number. False when the file could not be written.
    static bool AppendPuzzle(const std::string& path, const std::string& puzzle, int& number);

    // Writes one log line; with `wait` in step mode it returns only after
    // Next Step (or when the steps are released or the solve is stopped).
    void LogLine(int colour, std::string_view text, bool wait = false);
    void HighlightStep(int cell, int row, int col, int box);
    void RestoreStep(int cell);

    // --- always allowed -----------------------------------------------------
    // Next Step: 1 (left click) goes on to the next wait, 2 (right) runs on.
    void advanceStep(int button);
    void setPause(bool ticked);        // the Pause box
    void releaseSteps();               // interactive mode switched off: run on
    void requestStop();                // the window is closing

private:
    class Command;
    friend class Command;

    bool logging() const { return StepState != StepLogOff && !stopped_; }
    void letEventsRun();
    void putHighlightAway();
    void message(std::string_view text);
    void setProgress(int value);

    void computeCandidates(int& result, int mode);
    void rule1();
    void rule2();
    void rule3();
    void rule4();
    void rule5();
    void rule6();
    void ruleSequence();
    void guessAndBacktrack();
    void setCellValue(int cell, int value, const std::string& choices);
    int removeDuplicates(int cell, int digit);
    void colourGivenCells();
    void clearLogAndHints();
    void placeBlanks();
    void placeBaseDigits();
    bool generatePuzzle(); // true when a puzzle was made
    void solveWithGuessing();
    void loadPuzzle(const std::string& path, double number);
    bool savePuzzleToFile(const std::string& path);

    // The frame and the removal step shared by rules 2, 3 and 4.
    template <class Scan> void ruleFrame(int rule, Scan scan);
    struct Area { int row = -1, col = -1, box = -1; };
    template <class Reason>
    void removalStep(int rule, int target, int digit, Area area, Reason reason);
    void addGuessKey(int cell);
    void setPuzzleCaption(double number, int count, int blanks);

    SudokuView defaultView_;
    SudokuView* view_;
    SudokuGrid grid_;
    std::array<CellLook, 82> looks_{};
    SudokuColours colours_;
    SudokuControls controls_;
    SudokuDraws draws_;
    std::vector<std::string> guessList_;
    bool guessListCurrent_ = false;
    std::deque<std::string> guessStack_;
    std::filesystem::path programFolder_;
    bool scratchNotWrittenTold_ = false;
    int inView_ = 0;
    int depth_ = 0;
    bool waiting_ = false;
    bool stopped_ = false;
    int highlightCell_ = 0; // the cell of a highlight not yet restored
    std::optional<SinglesPlaced> lastSingles_;
    SolveOutcome solveOutcome_ = SolveOutcome::NotRun;
};

} // namespace sudoku
