/*
 * Runs the solving commands of the window and mirrors the engine's control flags in the frame's
 * widgets. A click handler changes the engine and its SudokuControls, then calls the session's
 * refresh(), so that the flags and not the widgets decide what is enabled. Start, Clear and Edit
 * do nothing while busyNow() holds; Next Step, Pause and Interactive mode still act then, because
 * they steer a running solve. Emptying or replacing the cells also emits movesVoided.
 */
#include "games/sudoku/window/SudokuSolvePane.h"

#include "games/sudoku/window/SudokuBoardPane.h"
#include "games/sudoku/window/SudokuEntryForm.h"
#include "games/sudoku/window/SudokuLayout.h"
#include "games/sudoku/window/SudokuSession.h"
#include "games/sudoku/window/SudokuTexts.h"
#include "platform/fonts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

using namespace sudokuwin;

SudokuSolvePane::SudokuSolvePane(SudokuSession& session, SudokuBoardPane& board)
    : QObject(&session.window()), session_(session), board_(board)
{
}

void SudokuSolvePane::build(QWidget* parent)
{
    frame_ = makeFrame(parent, QStringLiteral("AutoSolve"), twips(75, 4300, 3072, 2055));
    static constexpr FrameCommand<SudokuSolvePane> kSolveCommands[] = {
        {&SudokuSolvePane::start_, "Start", 120,
         "Start solving this puzzle, click interactive if solution is required in interactive mode",
         &SudokuSolvePane::startClicked},
        {&SudokuSolvePane::clear_, "Clear", 1080, "Clear solution cells in the grid", &SudokuSolvePane::clearClicked},
        {&SudokuSolvePane::edit_, "Edit", 2040, "Change the numbers or blanks in the current puzzle",
         &SudokuSolvePane::editClicked},
    };
    addFrameCommands<SudokuSolvePane>(this, frame_, 260, 900, kSolveCommands);
    nextStep_ = makeButton(frame_, QStringLiteral("Next Step"), twips(120, 720, 1380, 375),
                           QStringLiteral("Left click for next step, right click to cancel pause"));
    pause_ = new QCheckBox(QStringLiteral("Pause"), frame_);
    pause_->setGeometry(twips(1620, 760, 1300, 300));
    pause_->setToolTip(QStringLiteral("Tick for an interactive solution"));
    interactive_ = new QCheckBox(QStringLiteral("Interactive mode"), frame_);
    interactive_->setGeometry(twips(120, 1180, 2800, 300));
    interactive_->setToolTip(QStringLiteral("Tick for an interactive solution"));
    message_ = new QLabel(frame_);
    message_->setGeometry(twips(120, 1540, 2832, 420));
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    message_->setAutoFillBackground(true);
    message_->setFont(platform::screenFont(QStringLiteral("Arial"), 8.4, true));
    paintBack(message_, platform::sys::Highlight);
    // The filter is needed because a QPushButton emits clicked for the left button alone, while
    // this one also answers the right button.
    nextStep_->installEventFilter(this);
    // clicked, unlike toggled, stays silent on setChecked(), so the ticks set by sync() and
    // untickInteractive() do not start these handlers.
    connect(interactive_, &QCheckBox::clicked, this, &SudokuSolvePane::interactiveClicked);
    connect(pause_, &QCheckBox::clicked, this, &SudokuSolvePane::pauseClicked);
}

SudokuEntryForm* SudokuSolvePane::newPuzzleForm()
{
    // Built on first use and kept, so a later edit has to reset what the last one left in the
    // form.
    if (!newPuzzleForm_) newPuzzleForm_ = new SudokuEntryForm(SudokuEntryForm::Kind::NewPuzzle, &session_.window());
    return newPuzzleForm_;
}

void SudokuSolvePane::closeDialogs()
{
    if (newPuzzleForm_) newPuzzleForm_->hide();
}

void SudokuSolvePane::untickInteractive() { interactive_->setChecked(false); }

void SudokuSolvePane::sync(const sudoku::SudokuControls& c, bool busy)
{
    message_->setText(qs(c.solveMessage));
    // The tick comes from the controls: a handler that changes just the box loses the change at
    // the next sync unless pauseTicked agrees.
    pause_->setChecked(c.pauseTicked);
    start_->setEnabled(c.startEnabled && !busy);
    clear_->setEnabled(c.clearEnabled && !busy);
    edit_->setEnabled(c.editEnabled && !busy);
    // busy plays no part here: the step-by-step solve runs with the guard held, and that is when
    // this button has work.
    nextStep_->setEnabled(c.nextStepEnabled);
    frame_->setEnabled(c.solutionsEnabled);
}

void SudokuSolvePane::recolour(platform::Colour back, platform::Colour buttons, platform::Colour text)
{
    for (QWidget* w : std::initializer_list<QWidget*>{pause_, interactive_, message_}) paintBack(w, back);
    for (QWidget* w : std::initializer_list<QWidget*>{start_, clear_, nextStep_, edit_}) paintBack(w, buttons);
    QPalette mp = message_->palette();
    mp.setColor(QPalette::WindowText, platform::toQColor(text));
    message_->setPalette(mp);
}

bool SudokuSolvePane::eventFilter(QObject* watched, QEvent* event)
{
    // Acts on a release inside the button, as a click would; a press dragged off still delivers
    // its release here, and the rectangle test drops it. The event is then passed on for the
    // button's own handling.
    if (watched == nextStep_ && event->type() == QEvent::MouseButtonRelease) {
        const auto* me = static_cast<QMouseEvent*>(event);
        if (nextStep_->isEnabled() && nextStep_->rect().contains(me->position().toPoint())) {
            session_.engine().advanceStep(buttonNumber(me));
            session_.refresh();
        }
    }
    return QObject::eventFilter(watched, event);
}

void SudokuSolvePane::clearSolutionCells()
{
    sudoku::SudokuEngine& engine = session_.engine();
    board_.resetOverlays();
    sudoku::SudokuGrid* g = engine.editGrid();
    if (!g) return;
    emit movesVoided();
    for (int cell = 1; cell <= 81; ++cell) {
        // A cell that is not given loses its value and candidates. A given keeps its value, and
        // its candidates shrink to that digit: a given 5 is left with bit(5) alone.
        if (!g->given(cell)) {
            g->setValue(cell, 0);
            g->setCandidates(cell, 0);
        } else {
            g->setCandidates(cell, g->hasValue(cell) ? sudoku::bit(g->value(cell)) : 0);
        }
    }
    engine.colourGivens();
    auto& c = engine.controls();
    c.startEnabled = true;
    c.editEnabled = true;
    c.nextStepEnabled = false;
}

void SudokuSolvePane::interactiveClicked()
{
    sudoku::SudokuEngine& engine = session_.engine();
    auto& c = engine.controls();
    if (interactive_->isChecked()) {
        emit logShown(true);
        c.startEnabled = true;
        c.clearEnabled = true;
        c.nextStepEnabled = false;
        c.pauseTicked = true;
        pause_->setEnabled(true);
        // A running solve keeps its log when the box is ticked; the log is cleared and headed just
        // when nothing is busy.
        if (!session_.busyNow()) {
            engine.clearLog();
            // The line shows even after a finished solve switched logging off.
            const sudoku::StepMode before = engine.stepMode();
            if (before == sudoku::StepLogOff) engine.setStepMode(sudoku::StepRunOn);
            engine.logLine(sudoku::Black, "This is the log of interactive solution");
            engine.setStepMode(before);
        }
    } else {
        emit logShown(false);
        c.clearEnabled = false;
        c.startEnabled = true;
        pause_->setEnabled(false);
        // A solve waiting for Next Step runs on to its end.
        engine.releaseSteps();
    }
    session_.refresh();
}

void SudokuSolvePane::pauseClicked()
{
    sudoku::SudokuEngine& engine = session_.engine();
    if (pause_->isChecked()) {
        // setChecked() emits no clicked, so the handler is called by hand to show the log and set
        // the interactive flags.
        interactive_->setChecked(true);
        interactiveClicked();
        engine.setPause(true);
        // Next Step only has something to step while a solve is under way.
        if (!engine.busy()) engine.controls().nextStepEnabled = false;
    } else {
        engine.setPause(false);
    }
    session_.refresh();
}

void SudokuSolvePane::startClicked()
{
    // Has to come before the hold below, which would itself make busyNow() true.
    if (session_.busyNow()) return;
    sudoku::SudokuEngine& engine = session_.engine();
    int filled = 0;
    // Counts filled cells without judging them: 81 filled ends here even if digits clash, 80 goes
    // on to a solve.
    for (int cell = 1; cell <= 81; ++cell) filled += engine.grid().hasValue(cell) ? 1 : 0;
    if (filled == 81) {
        session_.tell("There are no blanks in this puzzle");
        return;
    }
    // Held until the function returns, so that Start, Clear and Edit clicks arriving during the
    // solve are turned away by busyNow().
    auto hold = session_.guard().hold();
    engine.beginFreshSolve(engine.stepMode()); // each branch below sets its own step mode
    engine.clearLog();
    auto& c = engine.controls();
    c.editEnabled = false;
    if (!interactive_->isChecked()) {
        SudokuSession::showBusyPointer(true);
        engine.setStepMode(sudoku::StepRunOn);
        session_.refresh();
        engine.solve();
        c.clearEnabled = true;
        c.editEnabled = true;
        SudokuSession::showBusyPointer(false);
    } else {
        c.clearEnabled = false;
        c.startEnabled = false;
        c.pauseTicked = pause_->isChecked();
        engine.solveStepByStep();
        c.editEnabled = true;
    }
    session_.refresh();
}

void SudokuSolvePane::clearClicked()
{
    if (session_.busyNow()) return;
    // Also voids the hand moves and switches Start and Edit on; the lines below add the log, the
    // message and Clear itself.
    clearSolutionCells();
    sudoku::SudokuEngine& engine = session_.engine();
    engine.clearLog();
    auto& c = engine.controls();
    c.progress = -1;
    c.clearEnabled = false;
    c.startEnabled = true;
    c.solveMessage.clear();
    session_.refresh();
}

void SudokuSolvePane::editClicked()
{
    if (session_.busyNow()) return;
    sudoku::SudokuEngine& engine = session_.engine();
    SudokuEntryForm* f = newPuzzleForm();
    f->setText(qs(sudoku::editText(engine.grid())));
    f->setWindowTitle(QStringLiteral("New Puzzle"));
    // The form is reused, so an Accepted from an earlier edit would pass the test below if this
    // one were cancelled.
    f->clearAnswer();
    // cells has 82 entries so that cell numbers 1 to 81 index it directly. A digit such as 7
    // becomes a given with bit(7) as its candidates; 0 becomes a blank that is not given and has
    // no candidates.
    f->setAcceptedHandler([&engine](const std::array<int, 82>& cells) {
        sudoku::SudokuGrid* g = engine.editGrid();
        if (!g) return;
        for (int cell = 1; cell <= 81; ++cell) {
            const int d = cells[static_cast<std::size_t>(cell)];
            g->setValue(cell, d);
            g->setGiven(cell, d != 0);
            g->setCandidates(cell, d ? sudoku::bit(d) : 0);
        }
    });
    f->exec();
    // A cancelled edit leaves the moves, the log and the flags alone; the overlay reset and the
    // recolouring below run either way.
    if (f->answer() == SudokuEntryForm::Answer::Accepted) {
        emit movesVoided();
        engine.clearLog();
        auto& c = engine.controls();
        c.progress = -1;
        c.nextStepEnabled = false;
        c.clearEnabled = false;
        c.startEnabled = true;
    }
    board_.resetOverlays();
    engine.colourGivens();
    session_.refresh();
}
