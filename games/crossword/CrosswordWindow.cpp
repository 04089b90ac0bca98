/*
 * Joins the crossword engine to the screen: it builds the frames and menus, hands what the user
 * typed to the engine's boxes, starts its commands and shows what comes back through the View
 * callbacks. Long commands run on the GUI thread under a busy hold that disables the frames; the
 * engine calls poll() between steps, and there the window redraws, lets events run and passes on a
 * stop. Paint callbacks merely schedule a redraw, so many cell changes end in one repaint. The
 * engine's box texts are the settled values, and the edit boxes are copied from them after each
 * change.
 */
#include "games/crossword/CrosswordWindow.h"

#include "controls/common/AboutForm.h"
#include "controls/common/FNDialog.h"
#include "controls/common/HelpForm.h"
#include "controls/common/ProgBar.h"
#include "games/crossword/FrameControls.h"
#include "games/crossword/GridEditor.h"
#include "games/crossword/PuzzleFiles.h"
#include "platform/colour.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/qt_text.h"
#include "platform/text.h"
#include "platform/units.h"
#include "platform/window_place.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QKeyEvent>
#include <QPushButton>

using namespace crossword;

namespace {

constexpr const char* kProgram = "Gridler1";
// How long the work may run before the window gets its events again.
constexpr qint64 kYieldEveryMs = 30;

using platform::qs;
using platform::ss;

} // namespace

// The order matters: the controls come before the menus, which connect straight to files_, and
// before the first engine command, whose callbacks use puzzle_ and solution_.
CrosswordWindow::CrosswordWindow(QWidget* parent) : QMainWindow(parent), pacer_(this)
{
    setWindowTitle(QString::fromLatin1(kProgram));
    // From here the engine can call back into this window, so nothing that reports to the view may
    // run until buildControls() has made the widgets those callbacks touch.
    engine_.setView(this);
    // The lambda reads solution_ when it runs, not when it is set, so it may be registered this
    // early as long as no hold is taken before the frames exist. Qt stacks override cursors, so
    // each change to busy needs its matching change back.
    busy_.setOnChange([this](bool on) {
        setFramesEnabled(!on);
        solution_->setRunning(on);
        if (on)
            QApplication::setOverrideCursor(Qt::BusyCursor);
        else
            QApplication::restoreOverrideCursor();
    });
    buildControls();
    buildMenus();
    resize(kNormalWidth, kWindowHeight);

    // The engine is told the size separately because setText() does not raise textEdited, the
    // signal that otherwise carries typing to it.
    engine_.boxes().take("15", std::nullopt);
    sizeBox_->setText(QStringLiteral("15"));
    puzzle_->titleBox()->setText(QStringLiteral("New Puzzle"));
    engine_.resetGrid();
    puzzle_->layoutGrid();
    puzzle_->redrawNow();
    // The solution frame starts disabled; a loaded puzzle, the end of a busy hold or the engine's
    // framesEnabled(true) turns it on with the others.
    solution_->frame()->setEnabled(false);
    wordList_->loadStartList();
    engine_.boxes().blackEdited("");
    refreshCounts();
}

CrosswordWindow::~CrosswordWindow()
{
    // The filter sits on the whole application and uses developer_, so it goes before the child
    // widgets are destroyed.
    qApp->removeEventFilter(this);
    // Puts the engine back on its own quiet view, so that nothing it does later calls into a
    // window being destroyed.
    engine_.setView(nullptr);
    // Deleting null is harmless if help was never opened; otherwise the form leaves its parent's
    // child list here and is not deleted twice.
    delete help_;
}

// ---- building ----------------------------------------------------------------------------

void CrosswordWindow::buildControls()
{
    // Each part is built after those it is handed: the progress bars need solution_, the grid
    // editor needs the puzzle, word list and solution, and files_ needs the file dialog and
    // sizeBox_.
    auto* central = new QWidget(this);
    setCentralWidget(central);
    buildGridFrame(central);
    buildBlacksFrame(central);
    // One file dialog for the word lists, the puzzle files and the bitmap.
    fileDialog_ = new FNDialog(central, FNDialog::Build::SingleFilter);
    fileDialog_->hide();
    wordList_ = new WordListFrame(parts_, central, engine_.words(), *this, busy_, *fileDialog_,
                                  QString::fromLatin1(kProgram));
    solution_ = new SolutionFrame(parts_, central, engine_);
    buildProgressBars(central);
    puzzle_ = new PuzzleView(parts_, this, central, engine_, *this, busy_);
    // Kept by parts_ alone: nothing else calls it.
    new GridEditor(parts_, engine_, *this, busy_, *puzzle_, *wordList_, *solution_);
    connectEntryBoxes();
    connectCommands();
    developer_ = new DeveloperPanel(parts_, central, engine_, *this, busy_, QString::fromLatin1(kProgram));
    connect(developer_, &DeveloperPanel::gridChanged, puzzle_, &PuzzleView::redrawNow);
    files_ = new PuzzleFiles(parts_, this, engine_, *this, busy_, *fileDialog_, *puzzle_, *solution_, sizeBox_);
    connect(files_, &PuzzleFiles::loaded, this, [this] { setFramesEnabled(true); });

    // F1 works wherever the focus is in this window: the window sees the key first.
    qApp->installEventFilter(this);
}

void CrosswordWindow::buildGridFrame(QWidget* central)
{
    gridFrame_ = new QGroupBox(QStringLiteral("GRID"), central);
    gridFrame_->setGeometry(2, 2, kFrameWidth, 112);
    auto* label5 = new QLabel(QStringLiteral("Size"), gridFrame_);
    label5->setGeometry(8, 22, 30, 20);
    sizeBox_ = new QLineEdit(gridFrame_);
    sizeBox_->setGeometry(42, 20, 40, 22);
    drawButton_ = frameButton(gridFrame_, "Draw", "Draw a grid", 8, 48, 56);
    clearButton_ = frameButton(gridFrame_, "Clear", "Clear all words, leave balck squares intact", 68, 48, 56);
    printGridButton_ = frameButton(gridFrame_, "Print", "Print the grid with black squares", 8, 78, 116);
}

void CrosswordWindow::buildBlacksFrame(QWidget* central)
{
    blacksFrame_ = new QGroupBox(QStringLiteral("BLACK SQUARES"), central);
    blacksFrame_->setGeometry(2, 118, kFrameWidth, 94);
    insertButton_ = frameButton(blacksFrame_, "Insert", "Insert black squares in grid", 8, 20, 56);
    checkButton_ = frameButton(blacksFrame_, "Check", "Check the validity of black square placements", 68, 20, 56);
    blackBox_ = new QLineEdit(blacksFrame_);
    blackBox_->setGeometry(8, 54, 50, 22);
    percentLabel_ = new QLabel(blacksFrame_);
    percentLabel_->setGeometry(62, 56, 62, 20);
}

// The whole run's bar under the frames; the word bar of the solution frame
// gets the same look.
void CrosswordWindow::buildProgressBars(QWidget* central)
{
    slotBar_ = new ProgBar(central, ProgBar::Build::DrawnBar);
    slotBar_->setGeometry(2, kSolutionTop + 190, kFrameWidth, 20);
    for (ProgBar* bar : {slotBar_, solution_->solutionBar()}) {
        bar->SetBarColor(platform::rgb(120, 170, 230));
        // The caption stays readable over the bar as it grows: it is drawn
        // on top, on a clear background, instead of behind the bar.
        bar->textLabel()->setAutoFillBackground(false);
        bar->textLabel()->raise();
    }
}

// The grid size and the black-square count are checked as they are typed.
void CrosswordWindow::connectEntryBoxes()
{
    // textEdited fires for typing and not for setText(), so writing the boxes from code does not
    // loop back here. A new size can change the engine's black-square text, hence the copy into
    // blackBox_.
    connect(sizeBox_, &QLineEdit::textEdited, this, [this](const QString& t) {
        engine_.boxes().sizeEdited(ss(t));
        blackBox_->setText(qs(engine_.boxes().blackText()));
        refreshCounts();
    });
    // The size box is rewritten once editing ends rather than at each key, so a half-typed number
    // is not replaced under the user.
    connect(sizeBox_, &QLineEdit::editingFinished, this, [this] {
        engine_.boxes().sizeLeft();
        sizeBox_->setText(qs(engine_.boxes().sizeText()));
    });
    connect(blackBox_, &QLineEdit::textEdited, this, [this](const QString& t) {
        engine_.boxes().blackEdited(ss(t));
        percentLabel_->setText(qs(engine_.boxes().percentText()));
    });
}

void CrosswordWindow::connectCommands()
{
    onRelease(drawButton_, this, [this](Qt::MouseButton) { draw(); });
    onRelease(clearButton_, this, [this](Qt::MouseButton) { clearWords(); });
    onRelease(printGridButton_, this, [this](Qt::MouseButton) {
        puzzle_->askThenPrint(QStringLiteral("Do you want to print grid?"), false);
    });
    // popup() returns at once; the chosen layout runs later from the menu action, after this
    // handler has ended.
    onRelease(insertButton_, this, [this](Qt::MouseButton) { blacksMenu_->popup(QCursor::pos()); });
    onRelease(checkButton_, this, [this](Qt::MouseButton) { check(); });
    onRelease(solution_->compileButton(), this, [this](Qt::MouseButton) { solutionMenu_->popup(QCursor::pos()); });
    connect(solution_->printSolutionButton(), &QPushButton::clicked, this,
            [this] { puzzle_->askThenPrint(QStringLiteral("Do you want to print solution?"), true); });
    onRelease(solution_->haltButton(), this, [this](Qt::MouseButton) { halt(); });
}

void CrosswordWindow::buildMenus()
{
    mainMenu_ = menuBar()->addMenu(QString::fromLatin1(kProgram));
    mainMenu_->addAction(QStringLiteral("Load"), files_, &PuzzleFiles::load);
    mainMenu_->addAction(QStringLiteral("Update"), files_, &PuzzleFiles::update);
    mainMenu_->addAction(QStringLiteral("Save As"), files_, &PuzzleFiles::saveAs);
    mainMenu_->addAction(QStringLiteral("Copy to Bitmap"), files_, &PuzzleFiles::copyToBitmap);
    mainMenu_->addAction(QStringLiteral("Overview"), this, [this] { puzzle_->showOverview(); });
    mainMenu_->addAction(QStringLiteral("Help"), this, [this] { showHelp(); });
    mainMenu_->addAction(QStringLiteral("About"), this, [this] { showAbout(); });
    mainMenu_->addSeparator();
    mainMenu_->addAction(QStringLiteral("Exit"), this, [this] { close(); });

    blacksMenu_ = new QMenu(QStringLiteral("blacks"), this);
    blacksMenu_->addAction(QStringLiteral("Random"), this, [this] { randomLayout(); });
    blacksMenu_->addAction(QStringLiteral("2x2 Pattern"), this, [this] { patternLayout(); });
    blacksMenu_->addSeparator();
    // Has no handler: choosing it just closes the menu.
    blacksMenu_->addAction(QStringLiteral("Cancel"));

    solutionMenu_ = new QMenu(QStringLiteral("Solution"), this);
    solutionMenu_->addAction(QStringLiteral("Start Random Location"), this, [this] { solve(crossword::SolveStart::RandomSlot); });
    solutionMenu_->addAction(QStringLiteral("Specify Start Location"), this, [this] { solve(crossword::SolveStart::TypedSlot); });
    solutionMenu_->addAction(QStringLiteral("Resume"), this, [this] { solve(crossword::SolveStart::Resume); });
    solutionMenu_->addSeparator();
    solutionMenu_->addAction(QStringLiteral("Cancel"));
}

// ---- drawing -----------------------------------------------------------------------------

void CrosswordWindow::cellPainted(int, int) { puzzle_->scheduleRedraw(); }

void CrosswordWindow::gridRedrawn()
{
    puzzle_->scheduleRedraw();
    refreshCounts();
}

void CrosswordWindow::progress(Bar bar, double value, double max, const std::string& caption)
{
    ProgBar* p = bar == Bar::Slot ? slotBar_ : solution_->solutionBar();
    p->Setmax(max);
    p->SetValue(value);
    p->SetCaption(qs(caption));
}

void CrosswordWindow::refreshCounts()
{
    // Written only when different, because setText() moves the cursor to the end and this runs
    // again and again during long work.
    if (blackBox_->text() != qs(engine_.boxes().blackText()))
        blackBox_->setText(qs(engine_.boxes().blackText()));
    percentLabel_->setText(qs(engine_.boxes().percentText()));
    solution_->clueLabel()->setText(qs(engine_.boxes().clueCountText()));
    // Left alone while the user is in the box, and compared by leading number, so a mere
    // difference in the text around the same number does not rewrite it.
    if (sizeBox_ && !sizeBox_->hasFocus() && platform::leadingNumber(ss(sizeBox_->text())) !=
                                             platform::leadingNumber(engine_.boxes().sizeText()))
        sizeBox_->setText(qs(engine_.boxes().sizeText()));
}

void CrosswordWindow::countsChanged()
{
    refreshCounts();
    solution_->showDifficulty();
}

// Besides the frames this covers the grid pane, the main menu and the developer frames, so during
// a hold they are shut off together.
void CrosswordWindow::setFramesEnabled(bool on)
{
    for (QWidget* w : {static_cast<QWidget*>(solution_->frame()), static_cast<QWidget*>(gridFrame_),
                       static_cast<QWidget*>(wordList_->frame()), static_cast<QWidget*>(blacksFrame_), puzzle_->pane()})
        w->setEnabled(on);
    mainMenu_->setEnabled(on);
    developer_->setFramesEnabled(on);
}

void CrosswordWindow::framesEnabled(bool on)
{
    // While long work runs, the busy hold decides what can be used.
    if (!busy())
        setFramesEnabled(on);
}

// Uses the same time test as poll(), so the fill brings its lists up to date just when the next
// poll will show them; a hidden window asks for nothing. The flag is tested first, so the timer is
// not read before its first restart.
bool CrosswordWindow::repaintDue() { return isVisible() && (!yieldedThisRun_ || sinceYield_.elapsed() >= kYieldEveryMs); }

void CrosswordWindow::poll()
{
    // The first poll of a run yields at once, later ones when 30 ms have passed: at 29 ms the
    // block is skipped, at 30 it runs. This keeps frequent polls cheap.
    if (!yieldedThisRun_ || sinceYield_.elapsed() >= kYieldEveryMs) {
        yieldedThisRun_ = true;
        puzzle_->redrawIfPending();
        refreshCounts();
        if (developer_->shown())
            developer_->refresh();
        // Clicks and a window close are handled inside this wait, so commands can be entered again
        // from here; their busy() tests turn them away.
        pacer_.wait(1);
        // Restarted after the wait, so time spent on events does not count towards the next
        // interval.
        sinceYield_.restart();
    }
    // Tested on every poll, even one that did not yield, so a stop reaches the engine without
    // waiting for the next interval.
    if (pacer_.stopped())
        engine_.requestHalt();
}

void CrosswordWindow::message(const std::string& text)
{
    // Drawn at once rather than scheduled, so the grid behind the box matches what the text speaks
    // of.
    puzzle_->redrawNow();
    platform::msgBox(qs(text), platform::MsgButtons::Ok, {}, platform::MsgIcon::None, 1, this);
}

bool CrosswordWindow::askYesNo(const std::string& text)
{
    puzzle_->redrawNow();
    return platform::msgBox(qs(text), platform::MsgButtons::YesNo, {}, platform::MsgIcon::None, 1, this) ==
           platform::MsgResult::Yes;
}

crossword::View::TryAnswer CrosswordWindow::askTryLimit(const std::string& text)
{
    puzzle_->redrawNow();
    // Enter goes on with the fill unless the user has asked it to stop.
    const int defaultButton = engine_.haltRequested() || pacer_.stopped() ? 1 : 2;
    switch (platform::msgBox(qs(text), platform::MsgButtons::AbortRetryIgnore, {}, platform::MsgIcon::None,
                             defaultButton, this)) {
    case platform::MsgResult::Retry:
        return TryAnswer::Retry;
    case platform::MsgResult::Ignore:
        return TryAnswer::Ignore;
    // Any result other than Retry or Ignore ends the fill as Abort.
    default:
        return TryAnswer::Abort;
    }
}

std::optional<std::string> CrosswordWindow::input(const std::string& prompt, const std::string& title,
                                                  const std::string& defaultText)
{
    const auto answer = platform::dialogs().input({qs(prompt), qs(title), qs(defaultText), false}, this);
    // No answer stays distinct from an empty one: the first gives nullopt, the second an empty
    // string.
    if (!answer)
        return std::nullopt;
    return ss(*answer);
}

void CrosswordWindow::logLine(const std::string& text) { developer_->list(6)->addItem(qs(text)); }

// ---- commands ----------------------------------------------------------------------------

void CrosswordWindow::draw()
{
    if (busy())
        return;
    // Passes no black-square count, as a fresh grid needs just the size; layout() passes both
    // boxes.
    engine_.boxes().take(ss(sizeBox_->text()), std::nullopt);
    engine_.resetGrid();
    // The engine may settle on another size than was typed, so the box shows its text.
    sizeBox_->setText(qs(engine_.boxes().sizeText()).trimmed());
    puzzle_->redrawNow();
}

void CrosswordWindow::clearWords()
{
    if (busy())
        return;
    engine_.clearSolution();
    puzzle_->redrawNow();
}

void CrosswordWindow::randomLayout() { layout(&Engine::placeRandomBlacks); }

void CrosswordWindow::patternLayout() { layout(&Engine::placePatternBlacks); }

// Shared by both layouts, which differ only in the engine method passed in.
void CrosswordWindow::layout(void (Engine::*place)())
{
    if (busy())
        return;
    // The hold lasts until the function returns, so the last redraw and refresh still run with the
    // frames disabled.
    auto hold = busy_.hold();
    // Makes the first poll() of this run yield at once instead of going by the timer of an earlier
    // run.
    yieldedThisRun_ = false;
    setWindowTitle(QStringLiteral("New Puzzle"));
    engine_.boxes().take(ss(sizeBox_->text()), ss(blackBox_->text()));
    (engine_.*place)();
    puzzle_->redrawNow();
    developer_->refresh();
}

void CrosswordWindow::check()
{
    if (busy())
        return;
    auto hold = busy_.hold();
    yieldedThisRun_ = false;
    engine_.checkGrid(false);
    solution_->showDifficulty();
    puzzle_->redrawNow();
    developer_->refresh();
}

void CrosswordWindow::solve(crossword::SolveStart from)
{
    if (busy())
        return;
    auto hold = busy_.hold();
    yieldedThisRun_ = false;
    engine_.solve(from);
    puzzle_->redrawNow();
    developer_->refresh();
}

// Has no busy() test, since it is meant to run during work, from inside the wait in poll(). The
// engine stops at its next test, not here.
void CrosswordWindow::halt()
{
    engine_.requestHalt();
}

bool CrosswordWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        auto* w = qobject_cast<QWidget*>(watched);
        // The filter sees keys for every window of the application; F1 in a dialog or the help
        // form passes through, as does an event for an object that is not a widget.
        if (w && w->window() == this) {
            developer_->developerKey();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void CrosswordWindow::showHelp()
{
    // Made on first use and kept, so later calls bring the same form forward.
    if (!help_)
        help_ = new HelpForm(QStringLiteral("Gridler Help"), HelpForm::Variant::Standard, this);
    help_->SetTag(qs((platform::programFolder() / "gdpuzzle.htm").string()));
    platform::bringForward(*help_);
}

void CrosswordWindow::showAbout()
{
    AboutForm about(QStringLiteral("Gridler"),
                    QStringLiteral("\n\nPurpose of this program is to\nassist in making CrossWord Puzzles. \n"
                                   "For further help see the help page."),
                    QImage(), AboutForm::Closing::Standard, this);
    about.exec();
}

void CrosswordWindow::closeEvent(QCloseEvent* event)
{
    // A running layout, check or solve ends at its next step.
    engine_.requestHalt();
    // While the pacer reports a stop, poll() keeps asking the engine to halt and askTryLimit()
    // offers Abort as its default.
    pacer_.stop();
    // The overview and help are windows of their own and are hidden here so they do not outlast
    // the main window on screen.
    puzzle_->overviewWindow()->hide();
    if (help_)
        help_->hide();
    QMainWindow::closeEvent(event);
}
