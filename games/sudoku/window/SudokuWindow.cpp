/*
 * Puts the sudoku window together and ties the engine to its panes. The constructor builds the
 * menus, then the strip and frames, and startUp() sets the first state. After that control runs
 * two ways: menu, tab and button events act on the panes and the engine, while the engine calls
 * back to log, show messages and wait. engine_.controls() is the shared state, which sync() copies
 * to the widgets. A solve lets window events in through processEvents() and waitForNextStep(), so
 * a handler can run in the middle of it; session_.busyNow() and session_.closing() are what
 * handlers and callbacks test for that.
 */
#include "games/sudoku/window/SudokuWindow.h"

#include "controls/common/AboutForm.h"
#include "controls/common/FNDialog.h"
#include "controls/common/HelpForm.h"
#include "games/sudoku/window/SudokuLayout.h"
#include "games/sudoku/window/SudokuLogBox.h"
#include "games/sudoku/window/SudokuProgressBar.h"
#include "games/sudoku/window/SudokuTabStrip.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/text.h"
#include "platform/window_place.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

using platform::Colour;
using namespace sudokuwin;

namespace {
// buildMenus() finds a command's row by using the command's value as the index. With this check a
// row inserted out of order stops the build instead of giving a menu entry another command's
// caption.
constexpr bool rowsInCommandOrder()
{
    for (std::size_t i = 0; i < kSudokuMenuRows.size(); ++i)
        if (static_cast<std::size_t>(kSudokuMenuRows[i].command) != i) return false;
    return true;
}
static_assert(rowsInCommandOrder());
} // namespace

SudokuWindow::SudokuWindow(QWidget* parent)
    : QMainWindow(parent), engine_(this), session_(engine_, *this), board_(session_), solving_(session_, board_),
      generator_(session_), manual_(session_, board_, log_), puzzles_(session_, board_), options_(session_),
      printout_(session_, log_, puzzles_)
{
    // Both callbacks end in sync(), which uses the progress bar and the menu actions. These exist
    // only after buildMenus() and buildLayout(), so nothing before those calls may set off a
    // refresh.
    session_.guard().setOnChange([this](bool) { sync(); });
    session_.setRefresh([this] { sync(); });
    // Moves belong to the puzzle they were made on.
    connect(&solving_, &SudokuSolvePane::movesVoided, &manual_, &SudokuManualPane::clearMoves);
    connect(&generator_, &SudokuCreatePane::movesVoided, &manual_, &SudokuManualPane::clearMoves);
    connect(&puzzles_, &SudokuPuzzlePicker::movesVoided, &manual_, &SudokuManualPane::clearMoves);
    connect(&solving_, &SudokuSolvePane::logShown, this, &SudokuWindow::showLog);
    connect(&generator_, &SudokuCreatePane::saveAsked, this, [this] { puzzles_.saveIntoFile(true); });
    // The manual pane does not reach the puzzle picker itself; its reset comes through here and
    // loads the typed puzzle number again.
    connect(&manual_, &SudokuManualPane::resetAsked, this, [this] { puzzles_.loadTypedNumber(); });

    setWindowTitle(QStringLiteral("SuDoKu2.1"));
    // Fixed border: a title, the system menu and a close box, nothing to minimise or maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(platform::screenFont(QStringLiteral("Arial"), 7.8));
    // The order counts: the window's height includes the menu bar, and startUp() sizes the window
    // and works on the frames that buildLayout() makes.
    buildMenus();
    buildLayout();
    startUp();
}

SudokuWindow::~SudokuWindow()
{
    // The engine is told to stop and loses its view first, so that it does not call into a window
    // whose panes are being destroyed.
    engine_.requestStop();
    engine_.setView(nullptr);
    // The form was created with this window as parent. Qt takes a deleted object out of its
    // parent's children, so it is not deleted a second time.
    if (help_) delete help_;
}

// ---- layout -------------------------------------------------------------------

void SudokuWindow::buildMenus()
{
    QMenu* top = menuBar()->addMenu(QStringLiteral("SuDoKu"));
    auto add = [&](QMenu* menu, SudokuMenuCommand command) {
        const SudokuMenuRow& row = kSudokuMenuRows[static_cast<std::size_t>(command)];
        QAction* a = menu->addAction(QString::fromLatin1(row.caption));
        a->setObjectName(QString::fromLatin1(row.objectName));
        // `command` is captured by value because the connection outlives this call. The action is
        // also stored under its command, where sync() looks it up for the rows it enables, so a
        // new row needs an add() below as well.
        connect(a, &QAction::triggered, this, [this, command] { run(command); });
        menuActions_[static_cast<std::size_t>(command)] = a;
    };
    QMenu* colours = top->addMenu(QStringLiteral("Colors"));
    colours->menuAction()->setObjectName(QStringLiteral("mnucolors"));
    for (int i = 0; i < SudokuOptions::SchemeCount; ++i) {
        const SudokuOptions::Scheme& scheme = SudokuOptions::Schemes[static_cast<std::size_t>(i)];
        QAction* a = colours->addAction(QString::fromLatin1(scheme.caption));
        a->setObjectName(QStringLiteral("mnuColx%1").arg(i));
        // Scheme entries are not rows of kSudokuMenuRows, so they have their own handler and their
        // own array for sync() to disable.
        connect(a, &QAction::triggered, this, [this, file = scheme.file] {
            if (session_.busyNow()) return;
            applyColourScheme(file);
            options_.save();
        });
        schemeActions_[static_cast<std::size_t>(i)] = a;
    }
    add(top, SudokuMenuCommand::Rules);
    QMenu* save = top->addMenu(QStringLiteral("Save"));
    add(save, SudokuMenuCommand::SaveIntoPuzzleFile);
    add(save, SudokuMenuCommand::SaveAsText);
    add(save, SudokuMenuCommand::SaveAsCsv);
    add(save, SudokuMenuCommand::SaveAsXls);
    top->addSeparator();
    QMenu* printer = top->addMenu(QStringLiteral("Print to Printer"));
    add(printer, SudokuMenuCommand::PrintPuzzle);
    add(printer, SudokuMenuCommand::PrintEventLog);
    QMenu* file = top->addMenu(QStringLiteral("Print to File"));
    add(file, SudokuMenuCommand::PrintPuzzleToFile);
    add(file, SudokuMenuCommand::PrintEventLogToFile);
    top->addSeparator();
    add(top, SudokuMenuCommand::Help);
    add(top, SudokuMenuCommand::About);
    top->addSeparator();
    add(top, SudokuMenuCommand::Exit);
}

QAction* SudokuWindow::menuAction(SudokuMenuCommand command) const
{
    return menuActions_[static_cast<std::size_t>(command)];
}

HelpForm* SudokuWindow::helpForm() const { return help_; }

void SudokuWindow::run(SudokuMenuCommand command)
{
    using C = SudokuMenuCommand;
    using Content = SudokuPrintout::Content;
    // sync() disables the commands while a solve runs, except Help, About and Exit; those three
    // cases must cope with an engine in mid-solve.
    switch (command) {
    case C::Rules: options_.askRuleOrder(); break;
    case C::SaveIntoPuzzleFile: puzzles_.saveIntoFile(false); break;
    case C::SaveAsText: printout_.exportGrid(SudokuPrintout::Format::Text, *puzzles_.fileButton()); break;
    case C::SaveAsCsv: printout_.exportGrid(SudokuPrintout::Format::Csv, *puzzles_.fileButton()); break;
    case C::SaveAsXls: printout_.exportGrid(SudokuPrintout::Format::Xls, *puzzles_.fileButton()); break;
    case C::PrintPuzzle: printout_.print(Content::Puzzle); break;
    case C::PrintEventLog: printout_.print(Content::PuzzleAndLog); break;
    case C::PrintPuzzleToFile: printout_.printToTextFile(Content::Puzzle); break;
    case C::PrintEventLogToFile: printout_.printToTextFile(Content::PuzzleAndLog); break;
    case C::Help:
        // Made on first use and then kept, so a later call brings the same form forward. The page
        // path is a plain join, as startUp() makes sure the folder ends in a slash.
        if (!help_) help_ = new HelpForm(QStringLiteral("SuDoKu Help"), HelpForm::Variant::WithFind, this);
        help_->SetTag(qs(session_.appFolder()) + QStringLiteral("SuDoKu.htm"));
        platform::bringForward(*help_);
        break;
    case C::About: {
        AboutForm about(QStringLiteral("SuDoKu"),
                        QStringLiteral("SuDoKu solves, explains and makes number-place puzzles.\n"
                                       "Pick a puzzle, let the program solve it step by step with every "
                                       "reason in the event log, or solve it yourself with hints."),
                        QImage(), AboutForm::Closing::Standard, this);
        about.exec();
        break;
    }
    case C::Exit:
        // Settings are saved here because closeEvent() does not call save(): closing by the title
        // bar skips this step.
        options_.save();
        close();
        break;
    }
}

void SudokuWindow::buildLayout()
{
    // Comes first, as it creates central_ and tabs_, the parents of the frames built after it.
    buildTabStrip();
    board_.buildGrid(tabs_);
    solving_.build(tabs_);
    generator_.build(tabs_);
    manual_.buildChoiceFrames(tabs_);
    manual_.buildMovesFrame(tabs_);
    puzzles_.buildNumberFrame(tabs_);
    puzzles_.buildFileFrame(tabs_);
    buildProgressBar();
    log_.build(central_);
    board_.buildPanel(central_);
    manual_.buildHintsFrame(central_);
}

void SudokuWindow::buildTabStrip()
{
    central_ = new QWidget(this);
    setCentralWidget(central_);
    central_->setAutoFillBackground(true);

    tabs_ = new SudokuTabStrip(central_);
    tabs_->setGeometry(twips(60, 60, 3636, 7770));
    connect(tabs_, &SudokuTabStrip::TabClick, this, &SudokuWindow::onTabClick);
    // The strip holds the grid and the solve buttons, so it cannot simply be
    // disabled while the engine is busy: its clicks and keys are held back.
    tabs_->installEventFilter(this);
}

void SudokuWindow::buildProgressBar()
{
    progress_ = new SudokuProgressBar(tabs_);
    progress_->setGeometry(twips(3195, 4410, 345, 3300));
    progress_->SetBarBack(platform::sys::ButtonFace);
    progress_->number()->show();
}

void SudokuWindow::setWidthTwips(int twipsWide)
{
    const QSize content(px(twipsWide), px(8700));
    central_->setMinimumSize(content);
    // The frames fill the area below the menu bar, so its height is added on top; without it the
    // bottom of the frames would be cut off.
    const QSize whole = content + QSize(0, menuBar()->sizeHint().height());
    // Once the frames scroll (a work area smaller than the window), each
    // tab's width stays within the area too.
    const bool scrolled = centralWidget() != central_;
    setFixedSize(scrolled ? platform::sizeWithinWorkArea(*this, whole) : whole);
}

void SudokuWindow::showLog(bool shown)
{
    // The wide window makes room for the log and the choices beside the strip. The hints frame is
    // hidden either way, since it takes the log's place on the ManualSolve tab.
    setWidthTwips(shown ? 12240 : 3760);
    log_.frame()->setVisible(shown);
    board_.choicesFrame()->setVisible(shown);
    manual_.hintsFrame()->hide();
}

// ---- start-up -----------------------------------------------------------------

void SudokuWindow::startUp()
{
    manual_.takeKeys(false);
    move(px(245), px(100));
    setWidthTwips(3760);
    tabs_->resize(px(3636), tabs_->height());
    // The strip starts with two tabs, so the count is raised before the third gets its caption.
    tabs_->SetTabs(3);
    tabs_->SetCaption(1, QStringLiteral("AutoSolve"));
    tabs_->SetCaption(2, QStringLiteral("Create"));
    tabs_->SetCaption(3, QStringLiteral("ManualSolve"));
    // Three tabs and the frame of the last one within the strip.
    tabs_->SetTabsWidth((tabs_->width() - 1) / 3);
    // Qt shows child widgets along with their parent unless they were hidden explicitly, so the
    // frames of the other tabs are hidden one by one. onTabClick() later reads these hidden flags
    // to tell which tab is up.
    generator_.frame()->hide();
    manual_.showTabFrames(false);
    log_.frame()->hide();
    board_.choicesFrame()->hide();
    manual_.hintsFrame()->hide();
    solving_.frame()->show();

    // File names are appended to this folder directly, hence the slash at its end, also when the
    // folder is empty.
    std::string folder = platform::programFolder().string();
    if (folder.empty() || folder.back() != '/') folder += '/';
    session_.setAppFolder(folder);
    // The engine writes its temporary puzzles into the program folder too.
    engine_.setProgramFolder(platform::programFolder());

    // The options must be loaded before the colours, as they name the scheme file to apply.
    options_.load();
    applyColourScheme(options_.schemeFileName());

    engine_.clearLog();
    // One step for each cell of the 9 x 9 grid.
    progress_->Setmax(81);
    auto& c = engine_.controls();
    c.nextStepEnabled = false;
    c.clearEnabled = false;
    c.startEnabled = true;
    c.editEnabled = false;
    generator_.sync(c);
    puzzles_.countStartFile();
    // Raising the tab count does not move the selection, so no TabClick has recorded the first
    // tab; it is set by hand before the final sync().
    session_.setShownTab(SudokuTab::AutoSolve);
    sync();
}

// ---- colour schemes --------------------------------------------------------------------

void SudokuWindow::applyColourScheme(const std::string& name)
{
    // When loadScheme() returns false the widgets keep their present colours, but the highlight
    // and engine colours below are set up all the same.
    if (options_.loadScheme(name)) {
        const std::array<Colour, 14>& table = options_.colourTable();
        // Entry 13 lies beyond the 13 lines of a scheme file, which fill entries 0 to 12.
        const Colour back = table[2], buttons = table[5], text = table[13];
        paintBack(central_, back);
        // Finds group boxes at any depth, so a new frame built on one gets the background without
        // being listed here.
        for (QGroupBox* g : findChildren<QGroupBox*>()) paintBack(g, back);
        board_.setPanelBack(back);
        solving_.recolour(back, buttons, text);
        generator_.recolour(back, buttons);
        manual_.recolour(back);
        puzzles_.recolour(back, buttons);
        log_.recolour(back, buttons);
        tabs_->SetTabColorActive(back);
        tabs_->SetTabColor(buttons);
        progress_->SetBarBack(back);
        progress_->SetBarFore(buttons);
    }
    sudoku::SudokuColours& c = engine_.colours();
    // The board gets its new highlight before the marked colours are read back from it, so the
    // engine marks the current cell in the same colours as the board. The givens are coloured
    // last, once those colours are in place.
    board_.setHighlight(c.areaHighlight);
    board_.resetOverlays();
    engine_.resetRestoreColours();
    c.placedValue = platform::rgb(255, 0, 0);
    c.currentCellBack = board_.markedBack();
    c.currentCellFore = board_.markedText();
    engine_.colourGivens();
    sync();
}

// ---- mirroring the engine --------------------------------------------------------

void SudokuWindow::sync()
{
    // Copies one way, from the engine's controls to the widgets. It runs from the busy guard, from
    // the session's refresh and before waits, often in mid-solve, so it should stay cheap and
    // start no engine work.
    board_.update();
    const sudoku::SudokuControls& c = engine_.controls();
    const bool busy = session_.busyNow();
    puzzles_.sync(c);
    generator_.sync(c);
    // A negative progress means an empty bar, as the Create tab sets it with -1.
    if (c.progress < 0) progress_->Setclear(0);
    else progress_->SetValue(c.progress);
    // While the engine runs window events, nothing may change the grid.
    solving_.sync(c, busy);
    puzzles_.setCommandsEnabled(!busy);
    generator_.setCommandsEnabled(!busy);
    manual_.setCommandsEnabled(!busy);
    // Help, About and Exit stay enabled, so a long solve can still be left from the menu.
    for (const SudokuMenuRow& row : kSudokuMenuRows)
        if (row.command != SudokuMenuCommand::Help && row.command != SudokuMenuCommand::About &&
            row.command != SudokuMenuCommand::Exit)
            menuAction(row.command)->setEnabled(!busy);
    for (QAction* a : schemeActions_) a->setEnabled(!busy);
}

// ---- SudokuView --------------------------------------------------------------------

void SudokuWindow::addLogLine(int colour, std::string_view text) { log_.add(colour, text); }

void SudokuWindow::clearLogAndHints()
{
    manual_.clearHints();
    log_.clear();
}

namespace {
// A long solve yields about once a screen frame, each time with a wait just
// long enough to let paints and clicks through; in between it runs on.
constexpr qint64 kYieldEveryMs = 15;
constexpr int kYieldMs = 1;
} // namespace

bool SudokuWindow::processEvents()
{
    // False tells the engine to give up the solve, true to carry on.
    if (session_.closing()) return false;
    const qint64 now = platform::clock().nowMs();
    // With the last yield at 100 ms, a call at 110 returns at once and one at 115 yields. A
    // negative lastYield_ or a clock that has gone back also yields; otherwise a backward step
    // could hold events off for a long time.
    if (lastYield_ >= 0 && now >= lastYield_ && now - lastYield_ < kYieldEveryMs) return true;
    sync();
    const platform::WaitEnd end = session_.pacer().wait(kYieldMs);
    // Read again after the wait, so time spent on paints and clicks does not count towards the
    // next 15 ms. With the earlier reading, a slow paint would make the very next call yield
    // again.
    lastYield_ = platform::clock().nowMs();
    // The window may have been closed during the wait, so closing() is asked a second time.
    return end != platform::WaitEnd::Stopped && !session_.closing();
}

bool SudokuWindow::waitForNextStep()
{
    if (session_.closing()) return false;
    sync();
    // Sent after sync(), so a listener finds the widgets already up to date, and before the wait,
    // which has no time limit and lasts until endWait() or closeEvent() ends it.
    emit nextStepAwaited();
    return session_.pacer().wait() != platform::WaitEnd::Stopped && !session_.closing();
}

void SudokuWindow::endWait() { session_.pacer().finish(); }

void SudokuWindow::showMessage(std::string_view text)
{
    session_.countEngineMessage();
    // Brings the window up to date first, so it already shows the state the message is about.
    sync();
    session_.tell(std::string(text));
}

void SudokuWindow::setProgress(int value)
{
    if (value < 0) progress_->Setclear(0);
    else progress_->SetValue(value);
}

// Changes the pointer only; whether commands are enabled follows from session_.busyNow() in
// sync().
void SudokuWindow::setBusy(bool busy) { SudokuSession::showBusyPointer(busy); }

bool SudokuWindow::manualTabShowing() const { return session_.shownTab() == SudokuTab::ManualSolve; }

void SudokuWindow::showManualChoices() { manual_.showChoices(); }

void SudokuWindow::saveSettings() { options_.save(); }

void SudokuWindow::freezeGrid(bool frozen) { board_.freezeGrid(frozen); }

void SudokuWindow::hideLogFrames()
{
    // Unlike showLog(false), this leaves the window's width and the hints frame as they are.
    log_.frame()->hide();
    board_.choicesFrame()->hide();
}

std::optional<std::string> SudokuWindow::askBlankPattern(const std::string& initial)
{
    return generator_.askBlankPattern(initial);
}

// ---- tabs ----------------------------------------------------------------------------------

void SudokuWindow::onTabClick(int& /*oldTab*/, int& newTab)
{
    // The tab is recorded even while the engine is busy, so manualTabShowing() follows the strip;
    // frames and controls are left alone until it is idle.
    session_.setShownTab(newTab == 3 ? SudokuTab::ManualSolve : newTab == 2 ? SudokuTab::Create : SudokuTab::AutoSolve);
    if (session_.busyNow()) return;
    auto& c = engine_.controls();
    switch (newTab) {
    case 1:
        manual_.takeKeys(false);
        c.solveMessage.clear();
        // TabClick also comes for a tab that is already selected, so each case leaves early when
        // its frames are up. isHidden() reads the frame's own flag, which isVisible() would not:
        // that is false as long as the window itself is not shown.
        if (!solving_.frame()->isHidden()) break;
        setWidthTwips(3760);
        tabs_->resize(px(3636), tabs_->height());
        generator_.frame()->hide();
        manual_.showTabFrames(false);
        solving_.frame()->show();
        c.solutionsEnabled = true;
        puzzles_.numberFrame()->setEnabled(true);
        c.clearEnabled = true;
        manual_.hintsFrame()->hide();
        progress_->show();
        solving_.frame()->raise();
        break;
    case 2:
        // This check also protects the grid: without it a second click on Create would clear a
        // puzzle just made there.
        if (!generator_.frame()->isHidden()) break;
        manual_.takeKeys(false);
        setWidthTwips(3760);
        tabs_->resize(px(3636), tabs_->height());
        generator_.frame()->show();
        manual_.showTabFrames(false);
        for (QWidget* w : std::initializer_list<QWidget*>{solving_.frame(), log_.frame(), board_.choicesFrame(),
                                                          manual_.hintsFrame()})
            w->hide();
        // Create starts from an empty grid, so stepping, pausing and clearing left over from a
        // solve are switched off and only Start is offered.
        c.nextStepEnabled = false;
        engine_.setPause(false);
        solving_.untickInteractive();
        c.clearEnabled = false;
        c.startEnabled = true;
        puzzles_.numberFrame()->setEnabled(false);
        generator_.frame()->raise();
        progress_->show();
        c.progress = -1;
        // editGrid() can return null, and the grid then stays as it is. The moves and overlays
        // below belong to the old contents, so they go after it.
        if (sudoku::SudokuGrid* g = engine_.editGrid()) g->clear();
        manual_.clearMoves();
        board_.resetOverlays();
        engine_.colourGivens();
        break;
    case 3:
        if (manual_.tabFramesShown()) break;
        manual_.takeKeys(true);
        setWidthTwips(12240);
        tabs_->resize(px(5175), tabs_->height());
        // The strip starts at 60 and is now 5175 twips wide, so it ends at 5235; the hints begin
        // at 5290, just right of it, level with the log's top.
        manual_.hintsFrame()->move(px(5290), log_.frame()->y());
        manual_.hintsFrame()->show();
        for (QWidget* w : std::initializer_list<QWidget*>{generator_.frame(), solving_.frame(), log_.frame(),
                                                          board_.choicesFrame()})
            w->hide();
        manual_.showTabFrames(true);
        puzzles_.numberFrame()->setEnabled(true);
        progress_->hide();
        solving_.clearSolutionCells();
        engine_.clearLog();
        manual_.showChoices();
        manual_.clearMoves();
        manual_.showIntroduction();
        break;
    default:
        break;
    }
    sync();
}

// ---- events and closing ----------------------------------------------------------------------------------------

bool SudokuWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only presses, double clicks and keys are swallowed; paints and the rest pass. The filter
    // sits on the strip alone, so buttons inside it still get their own clicks, which a solve
    // waiting for its next step depends on.
    const QEvent::Type type = event->type();
    if (watched == tabs_ && session_.busyNow() &&
        (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::KeyPress))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void SudokuWindow::keyReleaseEvent(QKeyEvent* event)
{
    // The manual pane has first refusal; a key it does not take goes on to the usual handling.
    if (!manual_.keyReleased(event)) QMainWindow::keyReleaseEvent(event);
}

void SudokuWindow::closeEvent(QCloseEvent* event)
{
    // Set before anything is woken, so a wait that ends because of the calls below already finds
    // closing() true and returns false to the engine.
    session_.setClosing();
    // A solve under way (waiting for Next Step or yielding) unwinds at once.
    engine_.requestStop();
    // Ends a wait in progress with WaitEnd::Stopped. That wait may lie further up the call stack,
    // so the solve unwinds only after this handler has returned.
    session_.pacer().stop();
    if (help_) help_->close();
    solving_.closeDialogs();
    generator_.closeDialogs();
    event->accept();
}
