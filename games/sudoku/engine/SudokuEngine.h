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

#include "games/sudoku/engine/SudokuCellLooks.h"
#include "games/sudoku/engine/SudokuDraws.h"
#include "games/sudoku/engine/SudokuGenerator.h"
#include "games/sudoku/engine/SudokuGuessSearch.h"
#include "games/sudoku/engine/SudokuGrid.h"
#include "games/sudoku/engine/SudokuRules.h"
#include "games/sudoku/engine/SudokuView.h"
#include "platform/colour.h"

#include <array>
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

// What the solves so far have counted.
struct SolveCounts {
    int unsolved = 81;   // UnsolvedCount: open cells the last computation left
    int givens = 0;      // GivenCount: givens of the loaded puzzle
    int placements = 0;  // PlacementCount
    int guesses = 0;     // GuessCount
    std::array<RuleCounters, 7> rules{}; // RuleStatistics, entries 2 to 6
    std::array<int, 10> missingInBox{};  // MissingInBox: digits each box lacks
};

// How solves go: the order of rules 2 to 6 (digits; empty for a fresh
// random order each pass) and the placements after which a solve gives up.
struct SolveSettings {
    std::string ruleOrder = "23456"; // RuleOrder, as the settings file keeps it
    int retryLimit = 250;            // RetryLimit
};

// Where the grid stands in the puzzle file.
struct PuzzlePlace {
    int count = 0;      // PuzzleCount: puzzles in the file
    int current = 0;    // CurrentPuzzle: the puzzle last chosen or loaded
    bool isNew = false; // NewPuzzle: the grid holds a generated puzzle not in the file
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
    SudokuColours& colours() { return colours_; }
    SudokuControls& controls() { return controls_; }
    const SudokuControls& controls() const { return controls_; }

    StepMode stepMode() const { return stepMode_; }     // StepState
    void setStepMode(StepMode mode) { stepMode_ = mode; }
    const SolveSettings& settings() const { return settings_; }
    void setSettings(SolveSettings settings) { settings_ = std::move(settings); }
    const SolveCounts& counts() const { return counts_; }
    // A fresh solve: no guesses kept from an earlier one, nothing counted yet.
    void beginFreshSolve(StepMode mode);
    // True once a puzzle was generated (CreateUsed): from then on a guess
    // takes its first candidate instead of warning and drawing one.
    bool createdPuzzle() const { return createdPuzzle_; }
    void setCreatedPuzzle(bool created) { createdPuzzle_ = created; }
    const PuzzlePlace& puzzlePlace() const { return place_; }
    // The default file was counted: `count` puzzles, none chosen yet.
    void countPuzzles(int count) { place_ = {count, 0, place_.isNew}; }
    // The user chose puzzle `number`; loading it follows.
    void choosePuzzle(int number) { place_.current = number; }
    const SudokuGuesses& guesses() const { return search_.guesses(); }
    // The colours each cell shows, with the step marks over them.
    const SudokuCellLooks& looks() const { return looks_; }
    // New colours: a restore after a highlight puts back the plain candidate back.
    void resetRestoreColours() { looks_.resetSavedBacks(colours_.candidateBack); }

    // The folder that receives "PuzTemp.sud" (the program folder by default,
    // looked up when the file is written: an engine made only to load and
    // solve never asks for it).
    void setProgramFolder(std::filesystem::path folder) { generator_.setProgramFolder(std::move(folder)); }
    // The random draws and orders of the generator, the guesses and the rules.
    SudokuDraws& draws() { return draws_; }

    // The singles the last rule 1 that placed any placed during the latest
    // command (a rule's own rule 1 included); nothing when none was placed.
    const std::optional<SinglesPlaced>& lastSinglesPlaced() const { return rules_.lastSingles(); }

    SolveOutcome lastSolveOutcome() const { return solveOutcome_; }

    // True while the engine runs a command and the window's events run.
    bool busy() const { return inView_ > 0; }
    bool waiting() const { return waiting_; }

    // --- commands (false when refused because the engine is busy) ----------
    bool loadPuzzle(const std::string& path, double number); // LoadPuzzle
    // What loadPuzzle does with the bytes it read from the file at `path`.
    bool loadPuzzleBytes(std::string_view bytes, const std::string& path, double number);
    // The 81-character text savePuzzle appends: the given digits, '.' elsewhere.
    std::string savedPuzzleText() const;
    // Also false when the file could not be written; the engine has then
    // shown its own message and changed no counter or caption.
    bool savePuzzle(const std::string& path); // SavePuzzleToFile
    // Mode 1: the candidates of every open cell only. Otherwise also rule 1
    // and the rule sequence; `result` then gives a dead cell, 999 when only
    // singles are left, -1 else.
    bool findCandidates(int& result, int mode); // ComputeCandidates
    bool solve(); // SolveWithGuessing: the rules, then guesses until solved or given up
    // Start in interactive mode: the introduction, a wait before the start
    // when Pause is ticked, then the solve with waits at every step.
    bool solveStepByStep(); // SolveInteractively
    // Applies rule 1 to 6 once (ApplyRule1 to ApplyRule6); false also for
    // a number that names no rule.
    bool applyRule(int rule);
    bool applyRuleSequence();
    bool guessAndRetract(); // GuessAndBacktrack
    // A guess when `untried` holds other choices for the cell than `value`:
    // it is saved with the grid before it, to be retried with them.
    bool placeDigit(int cell, int value, Mask untried = 0); // SetCellValue
    // Takes `digit` from the candidates of the cell's row, column and box.
    bool removePeerCandidates(int cell, int digit, int& count); // RemoveDuplicates
    bool colourGivens(); // ColourGivenCells
    bool showIntroduction(); // ShowSolvingIntroduction
    bool clearLog(); // ClearLogAndHints: the log, the hints and the rule totals
    // Blanks the solved grid by the chosen distribution, a cell (a mirror
    // pair) only while the puzzle keeps exactly one solution.
    bool blankSolvedGrid(); // PlaceBlanks
    bool placeSeedDigits(); // PlaceBaseDigits: digit d in a random cell of box d
    // Makes one puzzle on the grid (the Create button).
    bool createPuzzle();
    // Makes createCount puzzles, each appended to the puzzle file (Auto Save).
    bool createAndSavePuzzles();

    // Writes one log line; with `wait` in step mode it returns only after
    // Next Step (or when the steps are released or the solve is stopped).
    void logLine(int colour, std::string_view text, bool wait = false); // LogLine
    // Both do nothing at run-on.
    void highlightStep(int cell, int row, int col, int box); // HighlightStep
    void restoreStep(int cell);                             // RestoreStep

    // --- always allowed -----------------------------------------------------
    // Next Step: 1 (left click) goes on to the next wait, 2 (right) runs on.
    void advanceStep(int button);
    void setPause(bool ticked);        // the Pause box
    void releaseSteps();               // interactive mode switched off: run on
    void requestStop();                // the window is closing

private:
    class Command;
    friend class Command;
    // The engine's parts: they work on the grid, the log and the counters
    // the engine keeps for all of them.
    friend class SudokuRules;
    friend class SudokuGuessSearch;
    friend class SudokuGenerator;

    bool logging() const { return stepMode_ != StepLogOff && !stopped_; }
    void letEventsRun();
    void message(std::string_view text);
    void setProgress(int value);

    void computeCandidates(int& result, int mode);
    void setCellValue(int cell, int value, Mask untried);
    void colourGivenCells();
    void clearLogAndHints();
    void solveWithGuessing();
    void readPuzzle(const std::string& path, double number);
    void takePuzzle(std::string_view bytes, const std::string& path, double number);
    bool savePuzzleToFile(const std::string& path);

    SudokuView defaultView_;
    SudokuView* view_;
    SudokuGrid grid_;
    SudokuColours colours_;
    SudokuCellLooks looks_{colours_};
    SudokuControls controls_;
    SudokuDraws draws_;
    SudokuGuessSearch search_{*this};
    SudokuGenerator generator_{*this};
    SudokuRules rules_{*this};
    StepMode stepMode_ = StepWaiting;
    SolveSettings settings_;
    SolveCounts counts_;
    bool createdPuzzle_ = false;
    PuzzlePlace place_;
    int inView_ = 0;
    int depth_ = 0;
    bool waiting_ = false;
    bool stopped_ = false;
    SolveOutcome solveOutcome_ = SolveOutcome::NotRun;
};

} // namespace sudoku
