// The engine's log, step mode, highlighting, candidates, placement and
// solving loop, and its guess search. The rules are in SudokuRules.cpp,
// puzzle files in SudokuPuzzleFile.cpp, blanks and the generator in
// SudokuGenerator.cpp.
#include "games/sudoku/engine/SudokuEngine.h"
#include "games/sudoku/engine/SudokuGuessSearch.h"
#include "games/sudoku/engine/SudokuCommand.h"

#include "platform/files.h"
#include "platform/random.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdio>

namespace sudoku {

namespace {


// Three is the least width, not a limit: 7 becomes 007 and 1234 stays whole.
std::string threeDigits(int n)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03d", n);
    return buf;
}

} // namespace

// A null view is replaced by defaultView_, so the rest of the engine calls view_ without testing
// it.
SudokuEngine::SudokuEngine(SudokuView* view) : view_(view ? view : &defaultView_) {}

void SudokuEngine::setView(SudokuView* view)
{
    view_ = view ? view : &defaultView_;
}

// Zero placements also matter to the search: guessDigit gives its warning only at that count, and
// solveWithGuessing measures the retry limit from it.
void SudokuEngine::beginFreshSolve(StepMode mode)
{
    search_.guesses().forgetSaved();
    counts_.placements = 0;
    counts_.guesses = 0;
    stepMode_ = mode;
}

void SudokuEngine::letEventsRun()
{
    if (stopped_) return;
    // While this guard lives, inView_ is above zero and a command started from a window event is
    // refused, so the grid can't be changed by a second command halfway through the first.
    InView in(inView_);
    if (!view_->processEvents()) stopped_ = true;
}

void SudokuEngine::message(std::string_view text)
{
    if (stopped_) return;
    InView in(inView_);
    view_->showMessage(text);
}

void SudokuEngine::setProgress(int value)
{
    controls_.progress = value;
    view_->setProgress(value);
}

// ---- log and step mode ------------------------------------------------------

void SudokuEngine::logLine(int colour, std::string_view text, bool wait)
{
    if (stepMode_ == StepLogOff || stopped_) return;
    view_->addLogLine(colour, text);
    letEventsRun();
    // Tested again because the events just run may have asked for a stop or switched to run-on.
    if (stepMode_ >= StepRunOn || !wait || stopped_) return;
    stepMode_ = StepWaiting;
    waiting_ = true;
    // The wait ends when advanceStep, setPause, releaseSteps or requestStop changes the mode or
    // the stop flag. These don't open a Command, so they work although inView_ is raised here.
    // After a plain step the mode stays StepProceed, and the next line with wait set stops again.
    while (stepMode_ != StepProceed && stepMode_ != StepRunOn && !stopped_) {
        InView in(inView_);
        if (!view_->waitForNextStep()) stopped_ = true;
    }
    waiting_ = false;
}

void SudokuEngine::advanceStep(int button)
{
    looks_.unmarkStep();
    stepMode_ = StepProceed;
    // Button 2 turns stepping into run-on. The highlight and the cell's colours must be put back
    // while the mode is still StepProceed, because restoreStep does nothing once it is StepRunOn.
    if (button == 2) {
        looks_.putHighlightAway();
        restoreStep(looks_.stepCell());
        controls_.pauseTicked = false;
        stepMode_ = StepRunOn;
        controls_.nextStepEnabled = false;
    }
    if (waiting_) view_->endWait();
}

void SudokuEngine::setPause(bool ticked)
{
    controls_.pauseTicked = ticked;
    controls_.nextStepEnabled = ticked;
    // In run-on the restoreStep that belongs to a showing highlight is skipped, so the highlight
    // has to be ended here. Ticking instead sets StepProceed, which lets a waiting line go on and
    // makes the next one wait.
    if (!ticked) looks_.putHighlightAway();
    stepMode_ = ticked ? StepProceed : StepRunOn;
    if (waiting_) view_->endWait();
}

void SudokuEngine::releaseSteps()
{
    controls_.pauseTicked = false;
    controls_.nextStepEnabled = false;
    // With no command running only the two controls change; the step mode is left as it was.
    if (!busy()) return;
    looks_.putHighlightAway();
    stepMode_ = StepRunOn;
    if (waiting_) view_->endWait();
}

void SudokuEngine::requestStop()
{
    // This only raises a flag, which running code finds at its next test of stopped_. It holds
    // until a new outermost Command clears it.
    stopped_ = true;
    if (waiting_) view_->endWait();
}

bool SudokuEngine::showIntroduction()
{
    // Called from solveStepByStep this is a nested command: depth_ is already above zero, so a
    // stop requested earlier is not cleared.
    Command cmd(*this);
    if (!cmd) return false;
    clearLogAndHints();
    static constexpr std::string_view lines[] = {
        "We will start the solution by examining the possible choices of numbers in a cell and in a box.",
        "",
        "There are 81 cells grouped into 9 boxes. Each cell is examined for possible choices of numbers "
        "1 to 9 given that a choice cannot be duplicated in the row, in the column or in the box the cell "
        "is in. The row, column, or the box a cell is in will be referred to as an 'area' of the cell.",
        "",
        "The program uses rules 1 to 6 for establishing choices:",
        "",
        "Cells that have only one choice will be placed first. In case of several cells having this "
        "property, cells in boxes with least number of choices will be filled first. In case there are "
        "no 'single choice' cells, the program, we will look for a cell that has least number of choices "
        "located in a box with least number of choices. For such cells we fill the first number in the "
        "choice.",
        "",
        "Once a cell has been filled, it is taken as if it were a fixed cell. We then repeat the process "
        "by applying rules 1 to 6 and placing another cell. Process is continued until all cells have "
        "been filled.",
        "",
        "Invariably we will come up with situations when placing the first number in a sequence of "
        "choices for a cell will not lead to a solution. How we know that there is no solution that "
        "after applying rules 1 to 6, a cell ends with no choices. In this dead-end situation we revert "
        "back to the previous choice and try the second number in the sequence of its choices and repeat "
        "the process. This a typical 'brute force' approach that is most suited to computer programs.",
        "The solution may eventually take longer as against some other sophisticated techniques. However, "
        "this program is meant to illustrate how one might go about solving the puzzle",
        "",
    };
    // No line asks to wait, so the text runs through without a pause. After a stop, logLine drops
    // the remaining lines.
    for (std::string_view line : lines) logLine(Black, line);
    return true;
}

bool SudokuEngine::clearLog()
{
    Command cmd(*this);
    if (!cmd) return false;
    clearLogAndHints();
    return true;
}

void SudokuEngine::clearLogAndHints()
{
    // These are the counts solveWithGuessing prints as statistics. Clearing them with the log
    // makes the printed totals cover what was done since the last clearing.
    for (int rule = 2; rule <= 6; ++rule) {
        counts_.rules[rule].applications = 0;
        counts_.rules[rule].total = 0;
    }
    if (!stopped_) view_->clearLogAndHints();
}

// ---- highlighting -------------------------------------------------------------

void SudokuEngine::highlightStep(int cell, int row, int col, int box)
{
    // Nothing is painted in run-on, and restoreStep tests the same mode. A switch to run-on
    // between the two calls would leave the areas painted, which is why the methods that switch
    // call putHighlightAway themselves.
    if (stepMode_ != StepRunOn) looks_.highlight(cell, row, col, box);
}

void SudokuEngine::restoreStep(int cell)
{
    if (stepMode_ != StepRunOn) looks_.restore(cell);
}

// ---- candidates and the guess list -------------------------------------------

bool SudokuEngine::findCandidates(int& result, int mode)
{
    // When the command is refused, result keeps the value the caller gave it.
    Command cmd(*this);
    if (!cmd) return false;
    computeCandidates(result, mode);
    return true;
}

// Rebuilds the candidates from the values in the grid, applies the rules and then lists the cells
// for the guess search. Mode 1 stops after the plain elimination and leaves result alone.
// Otherwise result is the number of a dead cell, 999 when no cell has two or more candidates left,
// or -1 in the remaining cases, which include a full grid and a stop. The rules can log, so
// stopped_ is tested after them.
void SudokuEngine::computeCandidates(int& result, int mode)
{
    counts_.unsolved = 81;
    // Only digits 1 to 9 are taken from a cell's candidates or counted
    // missing from a box, so the areas keep those alone.
    AreaDigits rowHas, colHas, boxHas;
    for (int cell = 1; cell <= 81; ++cell) {
        if (const int v = grid_.value(cell)) {
            rowHas.add(rowOf(cell), bit(v));
            colHas.add(colOf(cell), bit(v));
            boxHas.add(boxOf(cell), bit(v));
        }
    }
    // Givens keep their candidates; open cells are counted as they are set.
    int singles = 0, filled = 0;
    for (int cell = 1; cell <= 81; ++cell) {
        const SudokuGrid::Cell c = grid_.cell(cell);
        if (c.value) {
            ++filled;
            // A placed digit leaves no candidates behind, so later counts of single candidates
            // don't take in placed cells.
            if (!c.given) grid_.setCandidates(cell, 0);
            continue;
        }
        Mask m = c.candidates;
        if (!c.given) {
            // Digits seen in any of the three areas are ruled out: with 1, 2, 3 in the row, 4, 5
            // in the column and 6, 7, 8 in the box, 9 alone remains and the cell counts as a
            // single.
            const Mask taken = rowHas.of(rowOf(cell)) | colHas.of(colOf(cell)) | boxHas.of(boxOf(cell));
            m = kAllDigits & ~taken;
            grid_.setCandidates(cell, m);
        }
        if (countOf(m) == 1) ++singles;
    }
    // Distinct digits are counted, not filled cells: a box holding 2, 5, 5 and 8 has three digits
    // and misses 6.
    for (int box = 1; box <= 9; ++box) counts_.missingInBox[box] = 9 - countOf(boxHas.of(box));
    counts_.unsolved = 81 - filled;
    if (mode == 1) return;

    rules_.rule1();
    result = -1;
    if (stopped_) return;
    // The first open cell without candidates is a dead end. Its number becomes the result, on
    // which recomputeAfterGuess retracts, and the guess list is marked stale because it no longer
    // leads anywhere.
    for (int cell = 1; cell <= 81; ++cell) {
        const SudokuGrid::Cell& c = grid_.cell(cell);
        if (!c.value && c.candidates == 0) {
            result = cell;
            search_.guesses().markStale();
            return;
        }
    }
    // A full grid is reported with result -1 and no test for clashes; recomputeAfterGuess and
    // solveWithGuessing make that test themselves.
    if (filled == 81) {
        search_.guesses().settle();
        logLine(Black, "The puzzle is solved");
        return;
    }
    // With 78 cells filled and 3 singles, no open cell has a choice left to narrow, so the rule
    // sequence is skipped.
    if (filled + singles == 81) {
        if (logging())
            logLine(Black, "The puzzle is solved, will place remaining" + numberText(singles) + " known values in grid");
    } else {
        rules_.ruleSequence();
        if (stopped_) return;
        int openSingles = 0, singleTexts = 0, empty = 0, givens = 0;
        for (int cell = 1; cell <= 81; ++cell) {
            const SudokuGrid::Cell& c = grid_.cell(cell);
            const bool single = countOf(c.candidates) == 1;
            if (single) ++singleTexts;
            if (!c.value) {
                ++empty;
                if (single) ++openSingles;
            }
            if (c.given) ++givens;
        }
        if (empty == 0) {
            search_.guesses().settle();
            return;
        }
        if (openSingles == empty) {
            counts_.unsolved = 0;
            if (logging())
                logLine(Black, "All rules applied, the puzzle is solved, will place remaining" + numberText(empty) +
                                   " known values in grid");
        } else {
            // Givens keep their candidates and are counted among the single ones, so they are
            // taken off again: 34 cells with one candidate and 30 givens make 4 new singles. This
            // relies on each given holding exactly one candidate.
            if (singleTexts == givens)
                logLine(Red, "All rules applied, no new singular choices were found, must resort to guesswork now");
            else if (logging())
                logLine(Black, "All rules applied," + numberText(singleTexts - givens) + " new singular choices found");
            setProgress(81 - empty);
        }
    }
    // The list is built anew from the candidates the rules left, so its keys fit the grid as it
    // stands now.
    search_.guesses().clearList();
    int counted = 0;
    for (int cell = 1; cell <= 81; ++cell) {
        const SudokuGrid::Cell& c = grid_.cell(cell);
        if (countOf(c.candidates) < 2) ++counted;
        if (c.candidates != 0 && !c.given)
            search_.guesses().listCell(grid_, cell, counts_.missingInBox[static_cast<std::size_t>(boxOf(cell))]);
    }
    search_.guesses().finishList();
    // Placed cells have no candidates and singles have one, so 81 such cells mean there is nothing
    // left to choose. 999 can't be mistaken for a cell number, as those end at 81.
    if (counted == 81) result = 999;
}

// ---- placement ----------------------------------------------------------------

bool SudokuEngine::placeDigit(int cell, int value, Mask untried)
{
    Command cmd(*this);
    if (!cmd) return false;
    if (cell < 1 || cell > 81 || value < 1 || value > 9) return false;
    // Placing 4 with 4 and 7 untried leaves 7, and the placement is saved as a guess; with 4 alone
    // nothing is left and it is a plain placement.
    setCellValue(cell, value, untried & kAllDigits & ~bit(value)); // the digit placed is no alternative
    return true;
}

// Shared by placeDigit and the guess search. An untried mask that isn't empty makes the placement
// a guess that can be retracted. Callers check the ranges of cell and value, as this method does
// not.
void SudokuEngine::setCellValue(int cell, int value, Mask untried)
{
    looks_.markPlaced(cell, stepMode_ < StepRunOn);
    const bool guess = untried != 0;
    if (guess) {
        // The grid is saved before the digit goes in, because retractLatestGuess writes these
        // values back and must get the cell without it.
        search_.guesses().save(cell, untried, grid_);
        ++counts_.guesses;
    }
    grid_.setValue(cell, value);
    ++counts_.placements;
    if (logging()) {
        std::string line = "Set row" + numberText(kIndex.rowOfCell[cell]) + ", col" + numberText(kIndex.colOfCell[cell]) +
                           ", cell" + numberText(cell) + " to value" + numberText(value);
        // The digit placed, then the ones left to try.
        if (guess) line += ", multiple choice=" + std::string(1, static_cast<char>('0' + value)) + maskText(untried);
        // This line waits in step mode, so the cell marked above stays visible until advanceStep
        // removes the marks.
        logLine(guess ? Red : Green, line, true);
        if (guess) logLine(Red, "Current solution saved in case we revert back to other choices");
    }
}

// ---- guessing and backtracking -------------------------------------------------

bool SudokuEngine::guessAndRetract()
{
    Command cmd(*this);
    if (!cmd) return false;
    search_.run();
    return true;
}

namespace {
constexpr std::string_view kNotValid = "Solution not valid, must retract and redo the last guess with a different choice";
constexpr std::string_view kNoSolution =
    "There appears to be no possible solution to this puzzle.\r\nPlease check you number placements.";
} // namespace

// Runs the phases until one of them returns Done or a stop is requested. One call may place many
// digits and retract several guesses, but it ends at the first recomputation that finds no dead
// end or clash. solveWithGuessing therefore calls it again and again while keys remain in the
// list. lastPlaced_ and resetCell_ belong to one run and start at 0, meaning no cell.
void SudokuGuessSearch::run()
{
    lastPlaced_ = 0;
    resetCell_ = 0;
    Phase phase = Phase::Place;
    while (phase != Phase::Done && !e_.stopped_) {
        switch (phase) {
        case Phase::Place: phase = placeFirstGuess(); break;
        case Phase::Recompute: phase = recomputeAfterGuess(); break;
        case Phase::Retract: phase = retractLatestGuess(); break;
        case Phase::Done: break;
        }
    }
}

int SudokuGuessSearch::guessDigit(const GuessKey& key)
{
    // The lowest digit is taken for a single choice, after an earlier placement and for a created
    // puzzle. Retries depend on this, since retractLatestGuess announces the lowest remaining
    // digit before it is placed.
    if (countOf(key.choices) <= 1 || e_.counts_.placements != 0 || e_.createdPuzzle_) return lowestDigit(key.choices);
    // A first guess on a puzzle typed in: warn, and draw the digit.
    e_.counts_.placements = 2;
    e_.logLine(Red, "This puzzle might have multiple solutions", true);
    e_.message("This puzzle might have multiple solutions");
    const int n = countOf(key.choices);
    // With three choices and a draw of 0.5, 3 * 0.5 + 1 is 2.5, cut to 2, so the second choice is
    // taken. The minimum guards the upper end against rounding.
    const int k = std::min(n, static_cast<int>(n * e_.draws_.draw() + 1));
    return kthDigit(key.choices, k);
}

SudokuGuessSearch::Phase SudokuGuessSearch::placeFirstGuess()
{
    // Only a key that describes the grid as it stands may be placed: a
    // list left from an earlier solve, a hint or a dead end is dropped
    // and the recomputation finds what to do.
    const GuessKey key = guesses_.list().empty() ? GuessKey{} : guesses_.list().front();
    const int cell = key.cell;
    const bool usable = guesses_.current() && cell >= 1 && cell <= 81 && key.choices != 0;
    if (!usable) {
        guesses_.clearList();
        return Phase::Recompute;
    }
    const int digit = guessDigit(key);
    // The other choices go along as untried: 2 taken from 2, 5 and 8 passes on 5 and 8. A single
    // choice passes an empty mask, so no guess is saved.
    e_.setCellValue(cell, digit, key.choices & ~bit(digit));
    lastPlaced_ = cell;
    // Singles can be placed one after another without a recomputation, so two keys from the same
    // list may put the same digit into one row. The clash shows here at the second of them.
    if (!e_.grid_.noClashes()) {
        e_.logLine(Red, kNotValid);
        resetCell_ = lastPlaced_;
        if (guesses_.saved().empty()) {
            e_.logLine(Red, kNoSolution);
            // Emptying the list is what ends the loop in solveWithGuessing; with keys left it
            // would run the search again.
            guesses_.clearList();
            return Phase::Done;
        }
        return Phase::Retract;
    }
    if (guesses_.list().size() >= 2) {
        const GuessKey& second = guesses_.list()[1];
        if (second.choiceCount == 1 && second.choices != 0) {
            // The first key has just been placed and must go, or the next phase would place it
            // again. Going straight to the single saves a recomputation.
            guesses_.dropFirst();
            return Phase::Place; // place the next single at once
        }
    }
    return Phase::Recompute;
}

SudokuGuessSearch::Phase SudokuGuessSearch::recomputeAfterGuess()
{
    int result = -1;
    e_.computeCandidates(result, 0);
    if (e_.stopped_) return Phase::Done;
    // This must come before the test for -1 below: a full grid also gives -1, and one with clashes
    // would otherwise end the run instead of being retracted.
    if (guesses_.list().empty() && !e_.grid_.noClashes()) {
        e_.logLine(Red, kNotValid);
        resetCell_ = lastPlaced_;
        return Phase::Retract;
    }
    // Done ends this run, not always the solve: keys still in the list bring the search back
    // through solveWithGuessing.
    if (result == 999 || result == -1) return Phase::Done;
    const int dead = result;
    e_.looks_.at(dead).boxBack = e_.colours_.deadCell;
    e_.looks_.at(dead).labelBack = e_.colours_.deadCell;
    if (e_.logging())
        e_.logLine(Red, "OOPs, this placement will leave cell" + numberText(dead) + " in box" +
                         numberText(kIndex.boxOfCell[dead]) + " with no valid options, must retract",
                true);
    // Kept so that retractLatestGuess can take the dead-cell colour off again.
    resetCell_ = dead;
    return Phase::Retract;
}

// Goes back to the grid before the latest guess and queues that cell with its remaining digits.
// Say 2, 5 and 8 were possible and 2 failed: 5 is placed next with 8 saved, and if that fails 8 is
// placed with nothing saved. A failure after that falls back on the guess made before this cell,
// or ends the search when there is none.
SudokuGuessSearch::Phase SudokuGuessSearch::retractLatestGuess()
{
    if (guesses_.saved().empty()) {
        e_.message(kNoSolution);
        guesses_.clearList();
        return Phase::Done;
    }
    const SavedGuess latest = guesses_.takeLatest();
    // Only the values are put back. The candidates still belong to the failed attempt until
    // computeCandidates works them out again.
    for (int c = 1; c <= 81; ++c) e_.grid_.setValue(c, latest.before.value(c));
    const int cell = latest.retry.cell;
    const int next = lowestDigit(latest.retry.choices);
    guesses_.retry(latest.retry);
    if (e_.logging() && cell >= 1 && cell <= 81)
        e_.logLine(Red, "Retry row" + numberText(kIndex.rowOfCell[cell]) + ", col" + numberText(kIndex.colOfCell[cell]) +
                         ", cell" + numberText(cell) + " with value" + numberText(next) + " instead",
                true);
    if (resetCell_ >= 1 && resetCell_ <= 81) {
        e_.looks_.at(resetCell_).boxBack = e_.colours_.candidateBack;
        e_.looks_.at(resetCell_).labelBack = e_.colours_.candidateBack;
    }
    return Phase::Place;
}

// ---- the solving loop ------------------------------------------------------------

bool SudokuEngine::applyRuleSequence()
{
    Command cmd(*this);
    if (!cmd) return false;
    rules_.ruleSequence();
    return true;
}

bool SudokuEngine::solve()
{
    Command cmd(*this);
    if (!cmd) return false;
    solveWithGuessing();
    return true;
}

// Computes the candidates, lets the search run until its list is empty or the limit is passed,
// then judges the grid and writes the result. solveOutcome_ tells how it ended. It starts as
// Stopped, so the early returns on a stop need not set it.
void SudokuEngine::solveWithGuessing()
{
    solveOutcome_ = SolveOutcome::Stopped;
    search_.guesses().markStale(); // whatever the list holds predates this solve
    rules_.rule1();
    int result = -1;
    if (!stopped_) computeCandidates(result, 0);
    if (stopped_) return;
    const bool guessing = counts_.unsolved != 0;
    if (guessing) {
        for (int cell = 1; cell <= 81; ++cell) {
            const bool given = grid_.given(cell);
            looks_.at(cell).labelBack = given ? colours_.givenBack : colours_.candidateBack;
            looks_.at(cell).labelFore = given ? colours_.givenFore : colours_.candidateFore;
        }
        do {
            search_.run();
            if (stopped_) return;
            // The limit is compared with all placements, singles included, and only between runs
            // of the search. With a limit of 500, a count of 500 goes on and 501 gives up.
            if (counts_.placements > settings_.retryLimit) {
                solveOutcome_ = SolveOutcome::GaveUp;
                const std::string text = "Tried" + numberText(settings_.retryLimit) + " times, solution aborted";
                message(text);
                controls_.solveMessage = text;
                stepMode_ = StepProceed;
                return;
            }
        } while (!search_.guesses().list().empty());
    }
    bool full = true;
    for (int cell = 1; cell <= 81; ++cell) full = full && grid_.hasValue(cell);
    solveOutcome_ = full && grid_.noClashes() ? SolveOutcome::Solved : SolveOutcome::NoSolution;
    // A solve that guessed with the log off ends here: the outcome is set, but the result message,
    // the statistics and the control changes below are left out.
    if (guessing && stepMode_ == StepLogOff) return;
    // Checked also when the rules alone filled the grid: givens that repeat a
    // digit can still leave every other cell a single, and such a grid is no
    // solution.
    if (!grid_.noClashes()) {
        bool manual;
        {
            // Asking the window runs its code, so commands are refused during the call as they are
            // during events.
            InView in(inView_);
            manual = view_->manualTabShowing();
        }
        if (!manual)
            message("This Puzzle appears to have a problem, please check fixed values for duplicates and solve again");
        return;
    }
    for (int cell = 1; cell <= 81; ++cell) {
        if (!grid_.hasValue(cell)) return;
    }
    // With the log off, logLine would drop the result lines, so the mode is changed first. None of
    // them asks to wait, so they don't pause.
    stepMode_ = StepProceed;
    logLine(Black, "");
    // The count rises for each placement that left alternatives: trying 2, 5 and then 8 in a cell
    // with those three choices counts 2, because 8 left none.
    const std::string resultLine =
        counts_.guesses <= 0 ? std::string("Solved with no re-tries") : "Solved with" + numberText(counts_.guesses) + " retries";
    logLine(Black, resultLine);
    controls_.solveMessage = resultLine;
    logLine(Black, "");
    logLine(Black, " Rules statistics");
    logLine(Black, "   Rule    No of Times Applied   Total Reductions");
    for (int rule = 2; rule <= 6; ++rule) {
        logLine(Black, "   Rule " + std::to_string(rule) + " " + threeDigits(counts_.rules[rule].applications) +
                           std::string(29, ' ') + threeDigits(counts_.rules[rule].total));
    }
    letEventsRun();
    // The log is switched off only after the last line. A later solve stays silent until something
    // sets the step mode again.
    stepMode_ = StepLogOff;
    controls_.nextStepEnabled = false;
    controls_.startEnabled = false;
    controls_.clearEnabled = true;
    controls_.editEnabled = true;
    setProgress(81);
    for (int cell = 1; cell <= 81; ++cell) {
        // Givens lose their candidates here too, unlike in computeCandidates, which leaves them
        // alone.
        grid_.setCandidates(cell, 0);
        looks_.at(cell).labelBack = colours_.candidateBack;
    }
}

bool SudokuEngine::solveStepByStep()
{
    Command cmd(*this);
    if (!cmd) return false;
    const bool pause = controls_.pauseTicked;
    // Saves the label backs as they are now, so that a restore has current colours to put back.
    looks_.saveBacks();
    // Set before the introduction so that it is written even when the log
    // was left off by an earlier solve.
    stepMode_ = pause ? StepWaiting : StepRunOn;
    controls_.nextStepEnabled = pause;
    showIntroduction();
    const std::string sequence = "Sequence of Rules: 1" + settings_.ruleOrder;
    logLine(Green, sequence);
    // The first line that waits: with pause ticked the introduction stays on view until Next is
    // pressed, while in run-on the solve goes straight on.
    logLine(Green, "Ready to start the solution, click Next", true);
    // True means the command was accepted, even when it was stopped; false is kept for a refused
    // one.
    if (stopped_) return true;
    // Removes the introduction, so that the log of the solution starts empty.
    clearLogAndHints();
    logLine(Green, "Commence solution");
    logLine(Green, sequence);
    // The tick is read again and not taken from pause, because the wait above may have ended
    // through a button or an untick that switched to run-on.
    stepMode_ = controls_.pauseTicked ? StepProceed : StepRunOn;
    solveWithGuessing();
    return true;
}

} // namespace sudoku
