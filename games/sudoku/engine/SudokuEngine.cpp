// The engine's log, step mode, highlighting, candidates, placement, guessing
// and solving loop. The rules are in SudokuRules.cpp, puzzle files in
// SudokuPuzzleFile.cpp, blanks and the generator in SudokuGenerator.cpp.
#include "games/sudoku/engine/SudokuEngine.h"
#include "games/sudoku/engine/SudokuCommand.h"

#include "platform/files.h"
#include "platform/random.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdio>

namespace sudoku {

namespace {


std::string twoDigits(int n)
{
    return {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

std::string threeDigits(int n)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03d", n);
    return buf;
}

// The two-digit number after `tag` in a guess key, or 0 when there is none.
int keyNumber(const std::string& key, std::string_view tag)
{
    const auto at = key.find(tag);
    if (at == std::string::npos || at + 4 > key.size()) return 0;
    const char a = key[at + 2], b = key[at + 3];
    if (a < '0' || a > '9' || b < '0' || b > '9') return 0;
    return (a - '0') * 10 + (b - '0');
}

std::string keyChoices(const std::string& key)
{
    const auto at = key.find("VL");
    return at == std::string::npos ? std::string() : key.substr(at + 2);
}

} // namespace

SudokuEngine::SudokuEngine(SudokuView* view) : view_(view ? view : &defaultView_)
{
    for (int cell = 1; cell <= 81; ++cell) {
        looks_[cell] = {colours_.CandidateBackColour, colours_.CandidateForeColour,
                        colours_.CandidateBackColour, colours_.CandidateForeColour};
        SavedBackColours[cell] = colours_.CandidateBackColour;
    }
    programFolder_ = platform::programFolder();
}

void SudokuEngine::setView(SudokuView* view)
{
    view_ = view ? view : &defaultView_;
}

std::vector<std::string>& SudokuEngine::guessListForHints()
{
    guessListCurrent_ = false;
    return guessList_;
}

void SudokuEngine::letEventsRun()
{
    if (stopped_) return;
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

void SudokuEngine::LogLine(int colour, std::string_view text, bool wait)
{
    if (StepState == StepLogOff || stopped_) return;
    view_->addLogLine(colour, text);
    letEventsRun();
    if (StepState >= StepRunOn || !wait || stopped_) return;
    StepState = StepWaiting;
    waiting_ = true;
    while (StepState != StepProceed && StepState != StepRunOn && !stopped_) {
        InView in(inView_);
        if (!view_->waitForNextStep()) stopped_ = true;
    }
    waiting_ = false;
}

void SudokuEngine::advanceStep(int button)
{
    if (StepCell >= 1 && StepCell <= 81) {
        looks_[StepCell].labelBack = colours_.CandidateBackColour;
        looks_[StepCell].labelFore = colours_.CandidateForeColour;
    }
    const int boxCell = StepGridIndex + 1;
    if (boxCell >= 1 && boxCell <= 81) looks_[boxCell].boxBack = SavedBackColours[boxCell];
    StepState = StepProceed;
    if (button == 2) {
        putHighlightAway();
        RestoreStep(StepCell);
        controls_.pauseTicked = false;
        StepState = StepRunOn;
        controls_.nextStepEnabled = false;
    }
    if (waiting_) view_->endWait();
}

void SudokuEngine::setPause(bool ticked)
{
    controls_.pauseTicked = ticked;
    controls_.nextStepEnabled = ticked;
    if (!ticked) putHighlightAway();
    StepState = ticked ? StepProceed : StepRunOn;
    if (waiting_) view_->endWait();
}

void SudokuEngine::releaseSteps()
{
    controls_.pauseTicked = false;
    controls_.nextStepEnabled = false;
    if (!busy()) return;
    putHighlightAway();
    StepState = StepRunOn;
    if (waiting_) view_->endWait();
}

void SudokuEngine::requestStop()
{
    stopped_ = true;
    if (waiting_) view_->endWait();
}

bool SudokuEngine::ShowSolvingIntroduction()
{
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
    for (std::string_view line : lines) LogLine(Black, line);
    return true;
}

bool SudokuEngine::ClearLogAndHints()
{
    Command cmd(*this);
    if (!cmd) return false;
    clearLogAndHints();
    return true;
}

void SudokuEngine::clearLogAndHints()
{
    for (int rule = 2; rule <= 6; ++rule) {
        RuleStatistics[rule].applications = 0;
        RuleStatistics[rule].total = 0;
    }
    if (!stopped_) view_->clearLogAndHints();
}

// ---- highlighting -------------------------------------------------------------

void SudokuEngine::HighlightStep(int cell, int row, int col, int box)
{
    if (StepState == StepRunOn) return;
    highlightCell_ = cell;
    for (int c = 1; c <= 81; ++c) SavedBackColours[c] = looks_[c].labelBack;
    const Colour hl = colours_.AreaHighlightColour;
    if (col != -1) for (int c : Index.colCell[col]) looks_[c].labelBack = hl;
    if (row != -1) for (int c : Index.rowCell[row]) looks_[c].labelBack = hl;
    if (box != -1) for (int c : Index.boxCell[box]) looks_[c].labelBack = hl;
    looks_[cell].labelBack = colours_.CurrentCellBackColour;
    looks_[cell].labelFore = colours_.CurrentCellForeColour;
}

void SudokuEngine::RestoreStep(int cell)
{
    if (StepState == StepRunOn) return;
    highlightCell_ = 0;
    for (int c = 1; c <= 81; ++c) looks_[c].labelBack = SavedBackColours[c];
    if (cell > 0 && cell <= 81) looks_[cell].labelFore = colours_.CandidateForeColour;
}

// Switching to run-on while a rule step waits turns that step's own
// RestoreStep into a no-op; without this its areas would stay painted and its
// cell's digits near-white on a light label.
void SudokuEngine::putHighlightAway()
{
    if (highlightCell_ < 1 || highlightCell_ > 81) return;
    for (int c = 1; c <= 81; ++c) looks_[c].labelBack = SavedBackColours[c];
    looks_[highlightCell_].labelFore = colours_.CandidateForeColour;
    highlightCell_ = 0;
}

// ---- candidates and the guess list -------------------------------------------

bool SudokuEngine::ComputeCandidates(int& result, int mode)
{
    Command cmd(*this);
    if (!cmd) return false;
    computeCandidates(result, mode);
    return true;
}

// Appends the cell's key; the caller sorts the list once it is complete.
void SudokuEngine::addGuessKey(int cell)
{
    const int box = Index.BoxOfCell[cell];
    std::string key = twoDigits(grid_.candidateCount(cell));
    key.reserve(24);
    key += twoDigits(MissingInBox[box]);
    key += "SQ";
    key += twoDigits(cell);
    key += "BX";
    key += twoDigits(box);
    key += "VL";
    key += grid_.candidateText(cell);
    guessList_.push_back(std::move(key));
}

void SudokuEngine::computeCandidates(int& result, int mode)
{
    UnsolvedCount = 81;
    std::array<Mask, 10> rowHas{}, colHas{}, boxHas{};
    for (int cell = 1; cell <= 81; ++cell) {
        if (const int v = grid_.value(cell)) {
            rowHas[Index.RowOfCell[cell]] |= bit(v);
            colHas[Index.ColOfCell[cell]] |= bit(v);
            boxHas[Index.BoxOfCell[cell]] |= bit(v);
        }
    }
    for (int cell = 1; cell <= 81; ++cell) {
        if (grid_.given(cell)) continue;
        if (grid_.hasValue(cell)) {
            grid_.setCandidates(cell, 0);
        } else {
            const Mask taken = rowHas[Index.RowOfCell[cell]] | colHas[Index.ColOfCell[cell]] |
                               boxHas[Index.BoxOfCell[cell]];
            grid_.setCandidates(cell, AllDigits & ~taken);
        }
    }
    for (int box = 1; box <= 9; ++box) MissingInBox[box] = 9 - countOf(boxHas[box]);
    int singles = 0, filled = 0;
    for (int cell = 1; cell <= 81; ++cell) {
        if (grid_.hasValue(cell)) ++filled;
        else if (grid_.candidateCount(cell) == 1) ++singles;
    }
    UnsolvedCount = 81 - filled;
    if (mode == 1) return;

    rule1();
    result = -1;
    if (stopped_) return;
    for (int cell = 1; cell <= 81; ++cell) {
        if (!grid_.hasValue(cell) && grid_.candidates(cell) == 0) {
            result = cell;
            guessListCurrent_ = false;
            return;
        }
    }
    if (filled == 81) {
        guessList_.clear();
        guessListCurrent_ = true;
        LogLine(Black, "The puzzle is solved");
        return;
    }
    if (filled + singles == 81) {
        if (logging())
            LogLine(Black, "The puzzle is solved, will place remaining" + numberText(singles) + " known values in grid");
    } else {
        ruleSequence();
        if (stopped_) return;
        int openSingles = 0, singleTexts = 0, empty = 0, givens = 0;
        for (int cell = 1; cell <= 81; ++cell) {
            const bool single = grid_.candidateCount(cell) == 1;
            if (single) ++singleTexts;
            if (!grid_.hasValue(cell)) {
                ++empty;
                if (single) ++openSingles;
            }
            if (grid_.given(cell)) ++givens;
        }
        if (empty == 0) {
            guessList_.clear();
            guessListCurrent_ = true;
            return;
        }
        if (openSingles == empty) {
            UnsolvedCount = 0;
            if (logging())
                LogLine(Black, "All rules applied, the puzzle is solved, will place remaining" + numberText(empty) +
                                   " known values in grid");
        } else {
            if (singleTexts == givens)
                LogLine(Red, "All rules applied, no new singular choices were found, must resort to guesswork now");
            else if (logging())
                LogLine(Black, "All rules applied," + numberText(singleTexts - givens) + " new singular choices found");
            setProgress(81 - empty);
        }
    }
    guessList_.clear();
    int counted = 0;
    for (int cell = 1; cell <= 81; ++cell) {
        if (grid_.candidateCount(cell) < 2) ++counted;
        if (grid_.candidates(cell) != 0 && !grid_.given(cell)) addGuessKey(cell);
    }
    std::sort(guessList_.begin(), guessList_.end()); // keys differ in their cell numbers
    guessListCurrent_ = true;
    if (counted == 81) result = 999;
}

// ---- placement ----------------------------------------------------------------

bool SudokuEngine::SetCellValue(int cell, int value, const std::string& choices)
{
    Command cmd(*this);
    if (!cmd) return false;
    if (cell < 1 || cell > 81 || value < 1 || value > 9) return false;
    setCellValue(cell, value, choices);
    return true;
}

void SudokuEngine::setCellValue(int cell, int value, const std::string& choices)
{
    StepGridIndex = cell - 1;
    looks_[cell].boxFore = colours_.PlacedValueColour;
    if (StepState < StepRunOn) {
        StepCell = cell;
        looks_[cell].labelFore = colours_.CurrentCellForeColour;
        looks_[cell].labelBack = colours_.CurrentCellBackColour;
        looks_[cell].boxBack = colours_.CurrentCellBackColour;
    }
    const bool guess = choices.size() > 1;
    if (guess) {
        std::string snapshot = grid_.snapshot();
        guessStack_.push_front(std::move(snapshot));
        guessStack_.push_front("0000SQ" + twoDigits(cell) + "BX" + twoDigits(Index.BoxOfCell[cell]) + "VL" +
                               choices.substr(1));
        ++GuessCount;
    }
    grid_.setValue(cell, value);
    ++PlacementCount;
    if (logging()) {
        std::string line = "Set row" + numberText(Index.RowOfCell[cell]) + ", col" + numberText(Index.ColOfCell[cell]) +
                           ", cell" + numberText(cell) + " to value" + numberText(value);
        if (guess) line += ", multiple choice=" + choices;
        LogLine(guess ? Red : Green, line, true);
        if (guess) LogLine(Red, "Current solution saved in case we revert back to other choices");
    }
}

// ---- guessing and backtracking -------------------------------------------------

bool SudokuEngine::GuessAndBacktrack()
{
    Command cmd(*this);
    if (!cmd) return false;
    guessAndBacktrack();
    return true;
}

void SudokuEngine::guessAndBacktrack()
{
    static constexpr std::string_view notValid =
        "Solution not valid, must retract and redo the last guess with a different choice";
    static constexpr std::string_view noSolution =
        "There appears to be no possible solution to this puzzle.\r\nPlease check you number placements.";
    enum class Phase { Place, Recompute, Retract };
    Phase phase = Phase::Place;
    int lastPlaced = 0;
    int resetCell = 0;
    for (;;) {
        if (stopped_) return;
        switch (phase) {
        case Phase::Place: {
            // Only a key that describes the grid as it stands may be placed: a
            // list left from an earlier solve, a hint or a dead end is dropped
            // and the recomputation finds what to do.
            const std::string key = guessList_.empty() ? std::string() : guessList_.front();
            const int cell = keyNumber(key, "SQ");
            std::string choices = keyChoices(key);
            const bool usable = guessListCurrent_ && cell >= 1 && cell <= 81 && !choices.empty() &&
                                choices.find_first_not_of("123456789") == std::string::npos;
            if (!usable) {
                guessList_.clear();
                phase = Phase::Recompute;
                break;
            }
            if (choices.size() > 1 && PlacementCount == 0 && !CreateUsed) {
                PlacementCount = 2;
                LogLine(Red, "This puzzle might have multiple solutions", true);
                message("This puzzle might have multiple solutions");
                const int n = static_cast<int>(choices.size());
                const int k = std::min(n, static_cast<int>(n * draws_.draw() + 1));
                const char picked = choices[k - 1];
                choices.erase(k - 1, 1);
                choices.insert(choices.begin(), picked);
            }
            setCellValue(cell, choices[0] - '0', choices);
            lastPlaced = cell;
            if (!grid_.CheckGridValid()) {
                LogLine(Red, notValid);
                resetCell = lastPlaced;
                if (guessStack_.empty()) {
                    LogLine(Red, noSolution);
                    guessList_.clear();
                    return;
                }
                phase = Phase::Retract;
                break;
            }
            if (guessList_.size() >= 2) {
                const std::string& second = guessList_[1];
                if (platform::leadingNumber(second.substr(0, 2)) == 1 && second.size() >= 15) {
                    guessList_.erase(guessList_.begin());
                    break; // place the next single at once
                }
            }
            phase = Phase::Recompute;
            break;
        }
        case Phase::Recompute: {
            int result = -1;
            computeCandidates(result, 0);
            if (stopped_) return;
            if (guessList_.empty() && !grid_.CheckGridValid()) {
                LogLine(Red, notValid);
                resetCell = lastPlaced;
                phase = Phase::Retract;
                break;
            }
            if (result == 999 || result == -1) return;
            const int dead = result;
            looks_[dead].boxBack = colours_.DeadCellColour;
            looks_[dead].labelBack = colours_.DeadCellColour;
            if (logging())
                LogLine(Red, "OOPs, this placement will leave cell" + numberText(dead) + " in box" +
                                 numberText(Index.BoxOfCell[dead]) + " with no valid options, must retract",
                        true);
            resetCell = dead;
            phase = Phase::Retract;
            break;
        }
        case Phase::Retract: {
            if (guessStack_.empty()) {
                message(noSolution);
                guessList_.clear();
                return;
            }
            const std::string snapshot = guessStack_.size() > 1 ? guessStack_[1] : std::string();
            for (int cell = 1; cell <= 81; ++cell) {
                const char c = cell <= static_cast<int>(snapshot.size()) ? snapshot[cell - 1] : '0';
                grid_.setValue(cell, c >= '1' && c <= '9' ? c - '0' : 0);
            }
            const std::string record = guessStack_.front();
            const int cell = keyNumber(record, "SQ");
            const std::string next = keyChoices(record);
            guessList_.assign(1, record);
            guessListCurrent_ = true;
            guessStack_.pop_front();
            if (!guessStack_.empty()) guessStack_.pop_front();
            if (logging() && cell >= 1 && cell <= 81)
                LogLine(Red, "Retry row" + numberText(Index.RowOfCell[cell]) + ", col" + numberText(Index.ColOfCell[cell]) +
                                 ", cell" + numberText(cell) + " with value" + numberText(next.empty() ? 0 : next[0] - '0') +
                                 " instead",
                        true);
            if (resetCell >= 1 && resetCell <= 81) {
                looks_[resetCell].boxBack = colours_.CandidateBackColour;
                looks_[resetCell].labelBack = colours_.CandidateBackColour;
            }
            phase = Phase::Place;
            break;
        }
        }
    }
}

// ---- the solving loop ------------------------------------------------------------

bool SudokuEngine::ApplyRuleSequence()
{
    Command cmd(*this);
    if (!cmd) return false;
    ruleSequence();
    return true;
}

void SudokuEngine::ruleSequence()
{
    if (UnsolvedCount == 0) return;
    std::string order = RuleOrder;
    if (order.empty()) {
        draws_.shuffleRules();
        for (int k = 1; k <= 5; ++k) order += static_cast<char>('0' + draws_.ruleOrder()[static_cast<std::size_t>(k)]);
    }
    letEventsRun();
    for (char c : order) {
        if (UnsolvedCount == 0 || stopped_) return;
        switch (c) {
        case '2': rule2(); break;
        case '3': rule3(); break;
        case '4': rule4(); break;
        case '5': rule5(); break;
        case '6': rule6(); break;
        default: break;
        }
    }
}

bool SudokuEngine::SolveWithGuessing()
{
    Command cmd(*this);
    if (!cmd) return false;
    solveWithGuessing();
    return true;
}

void SudokuEngine::solveWithGuessing()
{
    solveOutcome_ = SolveOutcome::Stopped;
    guessListCurrent_ = false; // whatever the list holds predates this solve
    rule1();
    int result = -1;
    if (!stopped_) computeCandidates(result, 0);
    if (stopped_) return;
    const bool guessing = UnsolvedCount != 0;
    if (guessing) {
        for (int cell = 1; cell <= 81; ++cell) {
            const bool given = grid_.given(cell);
            looks_[cell].labelBack = given ? colours_.GivenBackColour : colours_.CandidateBackColour;
            looks_[cell].labelFore = given ? colours_.GivenForeColour : colours_.CandidateForeColour;
        }
        do {
            guessAndBacktrack();
            if (stopped_) return;
            if (PlacementCount > RetryLimit) {
                solveOutcome_ = SolveOutcome::GaveUp;
                const std::string text = "Tried" + numberText(RetryLimit) + " times, solution aborted";
                message(text);
                controls_.solveMessage = text;
                StepState = StepProceed;
                return;
            }
        } while (!guessList_.empty());
    }
    bool full = true;
    for (int cell = 1; cell <= 81; ++cell) full = full && grid_.hasValue(cell);
    solveOutcome_ = full && grid_.CheckGridValid() ? SolveOutcome::Solved : SolveOutcome::NoSolution;
    if (guessing && StepState == StepLogOff) return;
    // Checked also when the rules alone filled the grid: givens that repeat a
    // digit can still leave every other cell a single, and such a grid is no
    // solution.
    if (!grid_.CheckGridValid()) {
        bool manual;
        {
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
    StepState = StepProceed;
    LogLine(Black, "");
    const std::string resultLine =
        GuessCount <= 0 ? std::string("Solved with no re-tries") : "Solved with" + numberText(GuessCount) + " retries";
    LogLine(Black, resultLine);
    controls_.solveMessage = resultLine;
    LogLine(Black, "");
    LogLine(Black, " Rules statistics");
    LogLine(Black, "   Rule    No of Times Applied   Total Reductions");
    for (int rule = 2; rule <= 6; ++rule) {
        LogLine(Black, "   Rule " + std::to_string(rule) + " " + threeDigits(RuleStatistics[rule].applications) +
                           std::string(29, ' ') + threeDigits(RuleStatistics[rule].total));
    }
    letEventsRun();
    StepState = StepLogOff;
    controls_.nextStepEnabled = false;
    controls_.startEnabled = false;
    controls_.clearEnabled = true;
    controls_.editEnabled = true;
    setProgress(81);
    for (int cell = 1; cell <= 81; ++cell) {
        grid_.setCandidates(cell, 0);
        looks_[cell].labelBack = colours_.CandidateBackColour;
    }
}

bool SudokuEngine::SolveInteractively()
{
    Command cmd(*this);
    if (!cmd) return false;
    const bool pause = controls_.pauseTicked;
    for (int cell = 1; cell <= 81; ++cell) SavedBackColours[cell] = looks_[cell].labelBack;
    // Set before the introduction so that it is written even when the log
    // was left off by an earlier solve.
    StepState = pause ? StepWaiting : StepRunOn;
    controls_.nextStepEnabled = pause;
    ShowSolvingIntroduction();
    const std::string sequence = "Sequence of Rules: 1" + RuleOrder;
    LogLine(Green, sequence);
    LogLine(Green, "Ready to start the solution, click Next", true);
    if (stopped_) return true;
    clearLogAndHints();
    LogLine(Green, "Commence solution");
    LogLine(Green, sequence);
    StepState = controls_.pauseTicked ? StepProceed : StepRunOn;
    solveWithGuessing();
    return true;
}

} // namespace sudoku
