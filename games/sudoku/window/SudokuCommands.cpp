// The sudoku window's puzzle selection, solving, editing and saving commands.
#include "games/sudoku/window/SudokuWindow.h"
#include "games/sudoku/window/SudokuWindowParts.h"

#include "controls/common/FNDialog.h"
#include "games/sudoku/window/SudokuForms.h"
#include "games/sudoku/window/SudokuTexts.h"
#include "games/sudoku/window/cTxtBox.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/text.h"

#include <QCheckBox>
#include <QLineEdit>

#include <cmath>
#include <utility>

using platform::Colour;
using platform::rgb;
using sudoku::Index;
using namespace sudokuwin;

// ---- puzzle selection and solving ---------------------------------------------------------------

namespace {
// Same digits and given marks in every cell.
bool sameCells(const sudoku::SudokuGrid& a, const sudoku::SudokuGrid& b)
{
    // Cells are numbered from 1, so 0 is no cell. Candidates are not compared: two grids that
    // differ only there count as the same puzzle.
    for (int cell = 1; cell <= 81; ++cell)
        if (a.value(cell) != b.value(cell) || a.given(cell) != b.given(cell)) return false;
    return true;
}
} // namespace

// Shared last step of the puzzle choosers: it loads puzzle `number` of the file named in FileNow,
// so a new file name has to be set before the call. It does not test busyNow() itself; each caller
// here does that first, and the guard then stays held until the window has been synced.
void SudokuWindow::loadFromFile(double number)
{
    auto hold = busy_.hold();
    // A full copy, because the load works on the engine's own grid. Loading the same puzzle again
    // leaves digits and givens equal, so the list of moves survives.
    const sudoku::SudokuGrid before = engine_.grid();
    resetOverlays();
    engine_.LoadPuzzle(engine_.controls().FileNow, number);
    // Moves belong to the puzzle they were made on.
    if (!sameCells(before, engine_.grid())) clearMoves();
    lastPuzNumNow_ = "\x01"; // the number box shows what the engine holds
    sync();
}

void SudokuWindow::loadPuzzleNumber(int number)
{
    if (busyNow()) return;
    engine_.CurrentPuzzle = number;
    puzNumNow_->setText(QString::number(number));
    loadFromFile(number);
}

void SudokuWindow::pickFile()
{
    if (busyNow()) return;
    gf1_->SetTitle(QStringLiteral("SuDoKu"));
    gf1_->SetFileTypes(QStringLiteral("*.sud"));
    gf1_->SetFileTypesName(QStringLiteral("SuDoKu Files"));
    gf1_->SetDefaultDir(qs(appFolder_));
    const QString path = gf1_->GetFileName(QStringLiteral("OPEN"));
    // An empty path means no file was chosen: the current file and puzzle stay as they are.
    if (path.isEmpty()) return;
    engine_.controls().FileNow = path.toStdString();
    loadFromFile(1);
}

void SudokuWindow::puzNumEnter()
{
    if (busyNow()) return;
    const double typed = platform::leadingNumber(puzNumNow_->text().toStdString());
    const platform::CheckedNumber<int> n = platform::numberInRange<int>(typed, 1, engine_.PuzzleCount);
    // Only whole numbers from 1 to PuzzleCount load. With 50 puzzles, 51 is refused by the range
    // and 2.5 because its floor is 2; the puzzle on the grid stays.
    if (!n || typed != std::floor(typed)) return;
    engine_.CurrentPuzzle = *n;
    loadFromFile(*n);
}

void SudokuWindow::navigate(int index, int button)
{
    if (busyNow()) return;
    const int count = engine_.PuzzleCount;
    if (count <= 0) return;
    // A number far beyond the file steps as one just beyond it does, and
    // stepping from it cannot overflow.
    const std::string typed = puzNumNow_->text().toStdString();
    // With 50 puzzles the range is -52 to 52, so a typed 900 counts as 52 and -900 as -52.
    const platform::CheckedNumber<int> inFile = platform::leadingNumberInRange<int>(typed, -count - 2, count + 2);
    const int n = inFile ? *inFile : platform::leadingNumber(typed) < 0 ? -count - 2 : count + 2;
    int chosen = 0;
    // Index 0 steps back, and button 2 jumps to puzzle 1. From 5 it gives 4; from 1 it would give
    // 0, which is no puzzle number, so -1 is passed on to LoadPuzzle instead.
    if (index == 0) chosen = button == 2 ? 1 : (n - 1 == 0 ? -1 : n - 1);
    else if (index == 1) chosen = button == 2 ? count : (n + 1 > count ? 1 : n + 1);
    else {
        // Every puzzle is equally likely.
        platform::rng().seedFromClock();
        chosen = sudoku::randomPuzzleNumber(platform::rng().next(), count);
    }
    // With 50 puzzles, stepping back from 52 gives 51 and stepping forward from -52 gives -51;
    // both become 50. A chosen -1 passes through untouched.
    if (chosen < -1 || chosen == 0 || chosen > count) chosen = count; // a number beyond the file: its last puzzle
    engine_.CurrentPuzzle = chosen;
    puzNumNow_->setText(QString::number(chosen));
    loadFromFile(chosen);
}

// Switches between the interactive layout, wide with log and candidate panel, and the narrow one,
// going by the state of check3_. Callers must therefore set the box before calling.
void SudokuWindow::interactiveClicked()
{
    auto& c = engine_.controls();
    if (check3_->isChecked()) {
        setWidthTwips(12240);
        eventLogFrame_->show();
        choicesFrame_->show();
        c.StartCommand = true;
        c.ClearCommand = true;
        c.NextStepCommand = false;
        c.PauseCheck = true;
        pause_->setEnabled(true);
        workManualFrame_->hide();
        // While a solve is under way its log must stay, so clearing and the heading line are left
        // out then.
        if (!busyNow()) {
            ClearLogAndHints();
            // The line shows even after a finished solve switched logging off.
            const int before = engine_.StepState;
            if (before == sudoku::StepLogOff) engine_.StepState = sudoku::StepRunOn;
            engine_.LogLine(sudoku::Black, "This is the log of interactive solution");
            engine_.StepState = before;
        }
    } else {
        setWidthTwips(3760);
        eventLogFrame_->hide();
        choicesFrame_->hide();
        c.ClearCommand = false;
        c.StartCommand = true;
        workManualFrame_->hide();
        pause_->setEnabled(false);
        // A solve waiting for Next Step runs on to its end.
        engine_.releaseSteps();
    }
    sync();
}

void SudokuWindow::pauseClicked()
{
    if (pause_->isChecked()) {
        // The box has to be checked before the call: interactiveClicked() reads it, and an
        // unchecked box would take the narrow branch, which disables the pause box and releases
        // waiting steps.
        check3_->setChecked(true);
        interactiveClicked();
        engine_.setPause(true);
        // Next Step only has something to step while a solve is under way.
        if (!engine_.busy()) engine_.controls().NextStepCommand = false;
    } else {
        engine_.setPause(false);
    }
    sync();
}

void SudokuWindow::startClicked()
{
    if (busyNow()) return;
    int filled = 0;
    for (int cell = 1; cell <= 81; ++cell) filled += engine_.grid().hasValue(cell) ? 1 : 0;
    // A full grid is turned away before the counters, the guess stack or the log are touched.
    if (filled == 81) {
        msg("There are no blanks in this puzzle");
        return;
    }
    auto hold = busy_.hold();
    engine_.clearGuessStack();
    engine_.PlacementCount = 0;
    engine_.GuessCount = 0;
    ClearLogAndHints();
    auto& c = engine_.controls();
    // Editing is off while the solver works on the grid; both branches turn it on again once their
    // solve returns.
    c.EditCommand = false;
    if (!check3_->isChecked()) {
        setBusy(true);
        // An earlier solve may have left the state at StepLogOff, so it is set anew for each run.
        engine_.StepState = sudoku::StepRunOn;
        // Shows the busy state before the solve starts, since this call does not return to the
        // event loop until SolveWithGuessing() is done.
        sync();
        engine_.SolveWithGuessing();
        c.ClearCommand = true;
        c.EditCommand = true;
        setBusy(false);
    } else {
        c.ClearCommand = false;
        c.StartCommand = false;
        // Takes over the pause box as it stands, so a pause chosen before Start applies from the
        // beginning.
        c.PauseCheck = pause_->isChecked();
        engine_.SolveInteractively();
        c.EditCommand = true;
    }
    sync();
}

// Has no busyNow() test, unlike the other commands: it must work while startClicked() is still
// inside SolveInteractively() and holding the guard.
void SudokuWindow::nextStepReleased(int button)
{
    engine_.NextStepClicked(button);
    sync();
}

void SudokuWindow::clearClicked()
{
    if (busyNow()) return;
    ClearSolutionCells();
    ClearLogAndHints();
    auto& c = engine_.controls();
    c.progress = -1;
    c.ClearCommand = false;
    c.StartCommand = true;
    c.MesLab.clear();
    sync();
}

// Opens the entry dialog on the current grid. The accepted handler writes the cells while exec()
// is still running; the tag then tells this method whether to drop the old moves and log and reset
// the commands.
void SudokuWindow::editClicked()
{
    if (busyNow()) return;
    SudokuEntryForm* f = Form2();
    f->setText(qs(sudoku::editText(engine_.grid())));
    f->setWindowTitle(QStringLiteral("New Puzzle"));
    // Emptied before each opening, so a "Y" left from an earlier one is not taken for a new
    // acceptance.
    f->SetTag(QString());
    f->onAccepted = [this](const std::array<int, 82>& cells) {
        sudoku::SudokuGrid* g = engine_.editGrid();
        if (!g) return;
        for (int cell = 1; cell <= 81; ++cell) {
            const int d = cells[static_cast<std::size_t>(cell)];
            g->setValue(cell, d);
            g->setGiven(cell, d != 0);
            // A digit keeps only its own bit as candidate; a blank, entered as 0, gets none.
            g->setCandidates(cell, d ? sudoku::bit(d) : 0);
        }
    };
    f->exec();
    if (f->Tag() == QLatin1String("Y")) {
        clearMoves();
        ClearLogAndHints();
        auto& c = engine_.controls();
        c.progress = -1;
        c.NextStepCommand = false;
        c.ClearCommand = false;
        c.StartCommand = true;
    }
    // Runs after a cancelled dialog too, so marks are taken away and the givens recoloured either
    // way.
    resetOverlays();
    engine_.ColourGivenCells();
    sync();
}

// Solves from the position the user has reached by hand, writes the log to a file and then settles
// the grid by the outcome: a solution stays, anything else is rolled back.
void SudokuWindow::solveManual()
{
    if (busyNow()) return;
    auto hold = busy_.hold();
    setBusy(true);
    eventLogFrame_->raise();
    choicesFrame_->raise();
    engine_.clearGuessStack();
    engine_.PlacementCount = 0;
    engine_.GuessCount = 0;
    engine_.StepState = sudoku::StepRunOn;
    // This copy serves both endings: after a solution it supplies the original given marks,
    // otherwise the whole position.
    const sudoku::SudokuGrid before = engine_.grid();
    if (sudoku::SudokuGrid* g = engine_.editGrid()) {
        // Every digit on the grid, placed by hand or not, counts as given for the solve.
        for (int cell = 1; cell <= 81; ++cell) {
            const bool digit = g->hasValue(cell);
            g->setGiven(cell, digit);
            g->setCandidates(cell, digit ? sudoku::bit(g->value(cell)) : 0);
        }
    }
    // Compared again at the end, so the general "no possible solution" message appears only if the
    // engine gave none of its own during the solve.
    const int messagesBefore = engineMessages_;
    int result = 0;
    // Must come before the solve: the loop above left each blank with no candidates.
    engine_.ComputeCandidates(result, 1);
    engine_.SolveWithGuessing();
    std::vector<std::string> lines;
    // Log lines count from 1, and the first two characters of each are left out of the file.
    for (int n = 1; n <= eventLog_->TotalLines(); ++n) lines.push_back(eventLog_->Text(n).mid(2).toStdString());
    const std::filesystem::path logFile = platform::findFile(platform::currentFolder(), "Eventlog.txt");
    const platform::WriteResult logged = platform::writeFileAtomic(logFile, platform::joinLines(lines));
    if (!logged && !std::exchange(eventLogNotWrittenTold_, true)) // a read-only log is told of once
        platform::tellNotWritten(logFile, logged, {}, this);
    const sudoku::SolveOutcome outcome = engine_.lastSolveOutcome();
    if (sudoku::SudokuGrid* g = engine_.editGrid()) {
        if (outcome == sudoku::SolveOutcome::Solved) {
            // The puzzle's own givens stay the givens: a hand-placed digit can still be undone and placed again.
            for (int cell = 1; cell <= 81; ++cell) g->setGiven(cell, before.given(cell));
        } else {
            // No half-filled grid: the position goes back to where the user left it.
            *g = before;
            resetOverlays();
            engine_.ColourGivenCells();
            ShowManualChoices();
        }
    }
    setBusy(false);
    sync();
    // When the window is closing, no message box is opened; the grid has been settled and the busy
    // state ended by now.
    if (closing_) return;
    if (outcome == sudoku::SolveOutcome::Solved) msg("Done");
    else if (outcome == sudoku::SolveOutcome::NoSolution && engineMessages_ == messagesBefore)
        msg("There appears to be no possible solution to this puzzle.\r\nPlease check you number placements.");
}

// The two callers' cases have different conditions: with `fromCreate` one digit is enough, as a
// created puzzle has blanks, while otherwise all 81 cells must be filled. Both ask for a Yes
// before anything is written.
void SudokuWindow::saveIntoPuzzleFile(bool fromCreate)
{
    if (busyNow()) return;
    const sudoku::SudokuGrid& g = engine_.grid();
    int filled = 0;
    for (int cell = 1; cell <= 81; ++cell) filled += g.hasValue(cell) ? 1 : 0;
    if (!fromCreate && filled < 81) return msg("Solve this puzzle first before saving");
    if (fromCreate && filled == 0) return msg("Create a valid puzzle first");
    if (platform::msgBox(QStringLiteral("Save this puzzle?"), platform::MsgButtons::YesNo, {}, platform::MsgIcon::None, 1,
                         this) != platform::MsgResult::Yes)
        return;
    const std::string path = engine_.controls().FileNow;
    const bool saved = engine_.SavePuzzleToFile(path);
    sync();
    // A failed append: the engine has reported it.
    if (!saved) return;
    // PuzzleCount is read after the save, so it is meant to name the puzzle just appended.
    msg("Puzzle#" + num(engine_.PuzzleCount) + " added to file: " + path);
    if (!fromCreate) engine_.controls().MesLab.clear();
    sync();
}
