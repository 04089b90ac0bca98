/*
 * Lets the user fill the grid by hand and ask the engine for help, all on the one grid the
 * session's engine holds. Board clicks and the moves list set currentCell_; digits from the menu,
 * the keys and the hint lines end in placeValue(), which recomputes candidates and either records
 * a move or takes the digit back. Rule hints and the solver run on that same grid with its digits
 * marked as given, then restore from a copy. The build functions must run before anything uses the
 * frames, whose pointers start null. Handlers that change the grid first check that the session is
 * not busy.
 */
#include "games/sudoku/window/SudokuManualPane.h"

#include "games/sudoku/window/SudokuBoardPane.h"
#include "games/sudoku/window/SudokuLayout.h"
#include "games/sudoku/window/SudokuLogPane.h"
#include "games/sudoku/window/SudokuSession.h"
#include "games/sudoku/window/SudokuTexts.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/text.h"

#include <QAction>
#include <QCursor>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <utility>

using sudoku::kIndex;
using namespace sudokuwin;

namespace {
// A hint value line's placement, kept with the line shown.
constexpr int kHintCellRole = Qt::UserRole, kHintDigitRole = Qt::UserRole + 1;
} // namespace

// Builds just the choices menu and the board connections; the frames come later from the build
// functions. The session's window is the parent, so Qt deletes the pane with it, and the three
// references must stay valid until then.
SudokuManualPane::SudokuManualPane(SudokuSession& session, SudokuBoardPane& board, SudokuLogPane& log)
    : QObject(&session.window()), session_(session), board_(board), log_(log)
{
    choicesMenu_ = new QMenu(QStringLiteral("Choices"), &session.window());
    // The nine actions are made once and serve every cell; cellDoubleClicked() merely shows or
    // hides them.
    for (int i = 0; i < 9; ++i) {
        digitChoices_[static_cast<std::size_t>(i)] = choicesMenu_->addAction(QString::number(i + 1));
        connect(digitChoices_[static_cast<std::size_t>(i)], &QAction::triggered, this, [this, i] {
            // Checked when the row is chosen, since the menu does not block and the state may have
            // changed after it opened. A currentCell_ of 0 means no cell has been chosen yet.
            if (session_.busyNow() || currentCell_ < 1) return;
            placeValue(currentCell_, i + 1);
        });
    }
    choicesMenu_->addSeparator();
    // Has no handler here: choosing it just closes the menu.
    cancelChoice_ = choicesMenu_->addAction(QStringLiteral("Cancel"));
    connect(&board_, &SudokuBoardPane::cellReleased, this, &SudokuManualPane::selectCell);
    connect(&board_, &SudokuBoardPane::cellDoubleClicked, this, &SudokuManualPane::cellDoubleClicked);
}

// The candidates left in each row, each column and the current cell.
void SudokuManualPane::buildChoiceFrames(QWidget* parent)
{
    rowFrame_ = makeFrame(parent, QStringLiteral("Row Choices"), twips(3650, 375, 1440, 3900));
    for (int i = 0; i < 9; ++i) {
        auto* l = new QLabel(rowFrame_);
        // Rows stand 390 apart and are 330 high, so the last one (i = 8) runs from 3420 to 3750,
        // inside the frame's 3900.
        l->setGeometry(twips(90, 300 + 390 * i, 1260, 330));
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        rowChoices_[static_cast<std::size_t>(i)] = l;
    }
    columnFrame_ = makeFrame(parent, QStringLiteral("Column Choices"), twips(75, 4300, 3525, 2085));
    for (int i = 0; i < 9; ++i) {
        auto* l = new QLabel(columnFrame_);
        // Narrow enough that the digits stand one a line.
        l->setGeometry(twips(345 * (i + 1) - 110 + gap(i + 1), 240, 165, 1780));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setWordWrap(true);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        columnChoices_[static_cast<std::size_t>(i)] = l;
    }
    cellFrame_ = makeFrame(parent, QStringLiteral("Cell Choices"), twips(3650, 4300, 1440, 708));
    cellChoice_ = new QLabel(cellFrame_);
    cellChoice_->setGeometry(twips(90, 260, 1260, 360));
    cellChoice_->setAlignment(Qt::AlignCenter);
}

void SudokuManualPane::buildMovesFrame(QWidget* parent)
{
    movesFrame_ = makeFrame(parent, QStringLiteral("Moves"), twips(3660, 5100, 1395, 2625));
    movesList_ = new QListWidget(movesFrame_);
    movesList_->setGeometry(twips(60, 240, 1275, 1900));
    movesList_->setFont(platform::screenFont(QStringLiteral("Courier New"), 8.4));
    // Item views get their mouse events on the viewport, so a filter on the list itself would miss
    // the clicks.
    movesList_->viewport()->installEventFilter(this);
    undo_ = makeButton(movesFrame_, QStringLiteral("Undo"), twips(60, 2180, 1275, 375));
    connect(undo_, &QPushButton::clicked, this, &SudokuManualPane::undoClicked);
}

void SudokuManualPane::buildHintsFrame(QWidget* parent)
{
    hintsFrame_ = makeFrame(parent, QStringLiteral("Hints"), twips(5290, 24, 6765, 7815));
    // Button k stands for rule k + 1. The last one starts at 120 + 1080 * 5 = 5520 and ends at
    // 6540, within the frame's 6765.
    for (int k = 0; k < 6; ++k) {
        QPushButton* b = makeButton(hintsFrame_, QStringLiteral("ApplyRule%1").arg(k + 1),
                                    twips(120 + 1080 * k, 260, 1020, 375),
                                    QStringLiteral("Apply Rule %1 and show results").arg(k + 1));
        connect(b, &QPushButton::clicked, this, [this, k] { ruleHint(k); });
        ruleHints_[static_cast<std::size_t>(k)] = b;
    }
    // Each row ties a button member to its caption, position, tip and handler. Reset's handler is
    // the resetAsked signal itself, so this pane restores nothing on Reset; whoever listens must
    // do it.
    static constexpr FrameCommand<SudokuManualPane> kHintCommands[] = {
        {&SudokuManualPane::cellHint_, "Hint", 120, "Shows which cell has least number of choices",
         &SudokuManualPane::cellHintClicked},
        {&SudokuManualPane::solve_, "Solve", 1200, "Let computer solve this puzzle", &SudokuManualPane::solveClicked},
        {&SudokuManualPane::reset_, "Reset", 2280,
         "Remove all manual placementments and restore the original puzzle", &SudokuManualPane::resetAsked},
    };
    addFrameCommands<SudokuManualPane>(this, hintsFrame_, 720, 1020, kHintCommands);
    hints_ = new QListWidget(hintsFrame_);
    hints_->setGeometry(twips(120, 1200, 6525, 6480));
    hints_->setFont(platform::screenFont(QStringLiteral("Arial"), 8.4));
    hints_->viewport()->installEventFilter(this);
}

// Acts on the release, then passes the event on so the lists still handle it themselves. A release
// in either list reads movesList_ first, so both lists must have been built by then.
bool SudokuManualPane::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == movesList_->viewport()) movesClicked();
        else if (watched == hints_->viewport()) hintsReleased(buttonNumber(static_cast<QMouseEvent*>(event)));
    }
    return QObject::eventFilter(watched, event);
}

bool SudokuManualPane::tabShowing() const { return session_.shownTab() == SudokuTab::ManualSolve; }

void SudokuManualPane::showTabFrames(bool shown)
{
    for (QWidget* w : std::initializer_list<QWidget*>{rowFrame_, columnFrame_, cellFrame_, movesFrame_}) w->setVisible(shown);
}

// One frame answers for all four, as showTabFrames() switches them together. isHidden() reflects
// that explicit switch, whereas isVisible() would also be false while the window itself is not
// shown.
bool SudokuManualPane::tabFramesShown() const { return !rowFrame_->isHidden(); }

void SudokuManualPane::showIntroduction()
{
    hints_->clear();
    hints_->addItem(QStringLiteral("Place values in the grid manually:"));
    hints_->addItem(QStringLiteral("Left-click on a cell and enter a value, or"));
    hints_->addItem(QStringLiteral("Double-click on a cell and select a value from dropdown list"));
}

void SudokuManualPane::clearHints() { hints_->clear(); }

void SudokuManualPane::setCommandsEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{solve_, reset_, undo_, cellHint_}) w->setEnabled(enabled);
    for (QPushButton* b : ruleHints_) b->setEnabled(enabled);
}

void SudokuManualPane::recolour(platform::Colour back)
{
    for (QWidget* w : std::initializer_list<QWidget*>{cellChoice_, movesList_, hints_, undo_, reset_, solve_}) paintBack(w, back);
    for (QLabel* l : rowChoices_) paintBack(l, back);
    for (QLabel* l : columnChoices_) paintBack(l, back);
    for (QPushButton* b : ruleHints_) paintBack(b, back);
}

// ---- placing digits ------------------------------------------------------------------

void SudokuManualPane::selectCell(int cell)
{
    if (!tabShowing() || session_.busyNow()) return;
    // Set before the test for a given, so that keyReleased() sees the given cell and ignores the
    // digit instead of sending it to the cell chosen earlier. For a given, the mark and the cell's
    // choices stay as they were.
    currentCell_ = cell;
    const sudoku::SudokuGrid& g = session_.engine().grid();
    if (g.given(currentCell_)) return;
    cellChoice_->setText(qs(g.candidateText(currentCell_)));
    board_.markCell(currentCell_);
    session_.refresh();
}

void SudokuManualPane::cellDoubleClicked(int cell)
{
    if (!tabShowing() || session_.busyNow()) return;
    currentCell_ = cell;
    const std::string caption = session_.engine().grid().candidateText(currentCell_);
    cellChoice_->setText(qs(caption));
    // A row shows if its digit occurs in the candidate text: with 2, 5 and 7 left, those three
    // rows and Cancel remain. Rows hidden for an earlier cell come back here too.
    for (int k = 0; k < 9; ++k)
        digitChoices_[static_cast<std::size_t>(k)]->setVisible(caption.find(static_cast<char>('1' + k)) != std::string::npos);
    session_.letPaint();
    // popup() returns at once; the chosen digit arrives later through the action's handler, which
    // uses currentCell_.
    choicesMenu_->popup(QCursor::pos());
}

// moves_ and movesList_ grow and shrink together, so a list row is also an index into moves_.
// Change one without the other and movesClicked() picks the wrong cell.
void SudokuManualPane::addMove(const sudoku::Placement& move)
{
    moves_.push_back(move);
    movesList_->addItem(qs(sudoku::movesEntry(move.cell, move.digit)));
}

// Does nothing if the cell has no move, as when Delete is pressed on an empty cell. takeItem()
// hands the item to the caller, hence the delete, and the row is worked out before erase()
// invalidates the iterator.
void SudokuManualPane::removeMoveOf(int cell)
{
    const auto it = std::find_if(moves_.begin(), moves_.end(), [cell](const sudoku::Placement& m) { return m.cell == cell; });
    if (it == moves_.end()) return;
    delete movesList_->takeItem(static_cast<int>(it - moves_.begin()));
    moves_.erase(it);
}

// Forgets the moves but leaves their digits on the grid.
void SudokuManualPane::clearMoves()
{
    moves_.clear();
    movesList_->clear();
}

// Tries the digit on the real grid, then keeps it or takes it back. The cell is range-checked here
// but the value is not, so callers must pass 1 to 9 or Erase.
void SudokuManualPane::placeValue(int cell, int value)
{
    sudoku::SudokuEngine& engine = session_.engine();
    sudoku::SudokuGrid* g = engine.editGrid();
    if (!g || cell < 1 || cell > 81) return;
    // A given digit is never a move: the choices menu of a given cell offers
    // its own digit, and a moves entry for it would let Undo erase the given.
    if (engine.grid().given(cell)) return;
    board_.markCell(cell);
    if (value == Erase) {
        g->setValue(cell, 0);
        removeMoveOf(cell);
        showChoices();
        session_.refresh();
        return;
    }
    // The refused digit was the cell's only choice: only undoing earlier moves helps.
    const bool only = engine.grid().candidateCount(cell) == 1;
    // The digit must be on the grid before findCandidates() runs, because the question is what it
    // leaves for the other cells. The count above had to be read before this.
    g->setValue(cell, value);
    int result = 0;
    engine.findCandidates(result, 1);
    int dead = 0;
    // Finds the lowest empty cell with no candidates; 0 means there is none. If 5 was the last
    // candidate of empty cell 12 and is placed in its row, cell 12's mask becomes 0 and dead
    // becomes 12.
    for (int n = 1; n <= 81 && !dead; ++n)
        if (!engine.grid().hasValue(n) && engine.grid().candidates(n) == 0) dead = n;
    if (!dead) {
        currentCell_ = cell;
        // Recorded after the check has passed, so a refused digit never reaches the moves list.
        addMove({cell, value});
        showChoices();
        cellChoice_->setText(qs(engine.grid().candidateText(cell)));
        session_.refresh();
        bool full = true;
        for (int n = 1; n <= 81; ++n) full = full && engine.grid().hasValue(n);
        if (full) session_.tell("Puzzle is solved");
        return;
    }
    // The trial digit stays on the grid while the dead cell is pointed out and the message given;
    // it is removed afterwards.
    board_.showDeadCell(dead, true);
    session_.refresh();
    session_.tell("placing " + std::to_string(value) + " in this cell will result in no choices for cell " +
                  std::to_string(dead) + "\r\n" +
                  (only ? "You must now undo previous placements" : "Select another choice for this cell"));
    board_.showDeadCell(dead, false);
    // No move was recorded, so there is just the digit to take back. showChoices() then recomputes
    // the candidates it had removed.
    if (sudoku::SudokuGrid* again = engine.editGrid()) again->setValue(cell, 0);
    board_.unmarkKeeping(cell);
    showChoices();
    session_.refresh();
}

// Also recomputes the engine's candidates, so callers use it after changing the grid and not
// merely to refresh labels. The label of the cell's own choices is left alone.
void SudokuManualPane::showChoices()
{
    sudoku::SudokuEngine& engine = session_.engine();
    int result = 0;
    engine.findCandidates(result, 1);
    const sudoku::SudokuGrid& g = engine.grid();
    for (int r = 1; r <= 9; ++r) {
        // Cells with a single candidate add nothing. Digits may repeat: cells with 25 and 57 give
        // "2557", which DigitsPresent() then reduces.
        std::string joined;
        for (int c : kIndex.rowCell[static_cast<std::size_t>(r)])
            if (g.candidateCount(c) >= 2) joined += g.candidateText(c);
        rowChoices_[static_cast<std::size_t>(r - 1)]->setText(qs(sudoku::DigitsPresent(joined)));
    }
    for (int col = 1; col <= 9; ++col) {
        std::string joined;
        for (int c : kIndex.colCell[static_cast<std::size_t>(col)])
            if (g.candidateCount(c) >= 2) joined += g.candidateText(c);
        columnChoices_[static_cast<std::size_t>(col - 1)]->setText(
            qs(sudoku::columnChoicesText(sudoku::DigitsPresent(joined))));
    }
}

// Takes back the newest move. The entry is not popped here, because placeValue() with Erase
// removes it along with the digit.
void SudokuManualPane::undoClicked()
{
    if (session_.busyNow()) return;
    if (moves_.empty()) return session_.tell("nothing to undo");
    const int cell = moves_.back().cell;
    placeValue(cell, Erase);
    board_.unmarkKeeping(cell);
    session_.refresh();
}

void SudokuManualPane::movesClicked()
{
    QListWidgetItem* item = movesList_->currentItem();
    const int row = movesList_->currentRow();
    if (!item || !item->isSelected() || row < 0 || row >= static_cast<int>(moves_.size())) return;
    const int cell = moves_[static_cast<std::size_t>(row)].cell;
    board_.markCell(cell);
    // Makes this the cell that the next digit key or Delete acts on.
    currentCell_ = cell;
    session_.refresh();
}

bool SudokuManualPane::keyReleased(QKeyEvent* event)
{
    if (!keysTaken_ || !tabShowing() || session_.busyNow()) return false;
    const sudoku::SudokuGrid& g = session_.engine().grid();
    // True means the key is used up, even when no cell is chosen or the cell is a given.
    if (currentCell_ < 1 || g.given(currentCell_)) return true;
    if (event->key() == Qt::Key_Delete) {
        placeValue(currentCell_, Erase);
    } else if (event->key() >= Qt::Key_1 && event->key() <= Qt::Key_9) {
        const int digit = event->key() - Qt::Key_0;
        // Key codes of the digits are consecutive, so Key_7 gives 7. A digit missing from the
        // candidates is ignored without a message.
        if (g.candidates(currentCell_) & sudoku::bit(digit)) placeValue(currentCell_, digit);
    }
    return true;
}

// ---- hints and the computer's solve ---------------------------------------------------------

void SudokuManualPane::takeDigitsAsGiven()
{
    // Overwrites the givens and candidates, so callers copy the grid first. Empty cells are left
    // with no candidates until findCandidates() fills them, which both callers run next.
    if (sudoku::SudokuGrid* g = session_.engine().editGrid()) {
        for (int cell = 1; cell <= 81; ++cell) {
            const bool digit = g->hasValue(cell);
            g->setGiven(cell, digit);
            g->setCandidates(cell, digit ? sudoku::bit(g->value(cell)) : 0);
        }
    }
}

void SudokuManualPane::ruleHint(int k)
{
    if (session_.busyNow()) return;
    sudoku::SudokuEngine& engine = session_.engine();
    // Named so that it lives until the function returns; a temporary would be gone at the end of
    // this line.
    auto hold = session_.guard().hold();
    board_.freezeGrid(true);
    // Copied before the engine touches anything, so restoring it also brings back which digits
    // were placed by hand.
    snapshot_ = engine.grid();
    engine.beginFreshSolve(sudoku::StepRunOn);
    takeDigitsAsGiven();
    int result = 0;
    engine.findCandidates(result, 1);
    // Cleared after the candidate search, so that the lines copied below come from the rule.
    engine.clearLog();
    const std::string heading = "APPLY RULE " + std::to_string(k + 1);
    engine.applyRule(k >= 0 && k < 5 ? k + 1 : 6); // the last button, rule 6, takes any other row
    const int n = log_.lineCount();
    hints_->addItem(qs(heading));
    auto restoreSnapshot = [&] {
        if (sudoku::SudokuGrid* g = engine.editGrid()) *g = *snapshot_;
    };
    // The singles come from the rule's own result, the reasoning from its log.
    const std::optional<sudoku::SinglesPlaced> singles = engine.lastSinglesPlaced();
    if (!singles) {
        hints_->addItem(QStringLiteral("This rule did not generate any single values"));
        showChoices();
        restoreSnapshot();
    } else {
        hints_->addItem(qs("This rule generated " + std::to_string(singles->count) + " single values:"));
        if (singles->solved) hints_->addItem(QStringLiteral("THE PUZZLE IS SOLVED"));
        for (const sudoku::Placement& placed : singles->placed) {
            auto* item = new QListWidgetItem(qs(sudoku::hintValueLine(
                sudoku::rowOf(placed.cell), sudoku::colOf(placed.cell), placed.cell, placed.digit)));
            // hintsReleased() reads the placement from here, not from the text. Lines without this
            // data read as 0 and so place nothing.
            item->setData(kHintCellRole, placed.cell);
            item->setData(kHintDigitRole, placed.digit);
            hints_->addItem(item);
        }
        hints_->addItem(QString());
        hints_->addItem(QStringLiteral("These single values were deduced based on the following logic:"));
        hints_->addItem(QString());
        for (int i = 2; i <= n; ++i) {
            const QString t = log_.line(i);
            hints_->addItem(t.startsWith(QLatin1String("Apply Rule 1"))
                                ? QStringLiteral("NOW REMOVE DUPLICATES AS A RESULT OF ANY SINGLES GENERATED ABOVE")
                                : t);
        }
        // Restored first, so that the choices shown belong to the user's position and not to the
        // rule's result.
        restoreSnapshot();
        showChoices();
    }
    session_.refresh();
    board_.freezeGrid(false);
}

void SudokuManualPane::cellHintClicked()
{
    if (session_.busyNow()) return;
    // The fewest choices first, among equals the lowest cell; one choice is no hint.
    const sudoku::SudokuGrid& g = session_.engine().grid();
    int best = 0;
    for (int cell = 1; cell <= 81; ++cell) {
        const int count = g.candidateCount(cell);
        // The strict comparison keeps the earlier cell on a tie: counts of 3, 2 and 2 in cells 4,
        // 9 and 30 give cell 9.
        if (count >= 2 && (best == 0 || count < g.candidateCount(best))) best = cell;
    }
    if (best == 0) return session_.tell("Sorry no hints");
    selectCell(best);
    session_.letPaint();
    // Pads the cell number to two digits, so cell 7 reads "07".
    session_.tell(QStringLiteral("Cell %1 has choices: ").arg(best, 2, 10, QLatin1Char('0')).toStdString() +
                  g.candidateText(best));
}

void SudokuManualPane::hintsReleased(int button)
{
    QListWidgetItem* item = hints_->currentItem();
    if (!item || session_.busyNow()) return;
    // Only a value line carries a placement.
    const int cell = item->data(kHintCellRole).toInt(), digit = item->data(kHintDigitRole).toInt();
    if (cell < 1 || cell > 81 || digit < 1 || digit > 9) return;
    selectCell(cell);
    // Any button selects the cell, but just number 2 places the digit, and placeValue() may still
    // refuse it.
    if (button == 2) placeValue(cell, digit);
}

void SudokuManualPane::solveClicked()
{
    if (session_.busyNow()) return;
    sudoku::SudokuEngine& engine = session_.engine();
    auto hold = session_.guard().hold();
    SudokuSession::showBusyPointer(true);
    log_.frame()->raise();
    board_.choicesFrame()->raise();
    engine.beginFreshSolve(sudoku::StepRunOn);
    // Must be copied before takeDigitsAsGiven(); afterwards, hand-placed digits could no longer be
    // told from the puzzle's givens.
    const sudoku::SudokuGrid before = engine.grid();
    takeDigitsAsGiven();
    // Compared after the solve to learn whether the engine has already told the user something.
    const int messagesBefore = session_.engineMessages();
    int result = 0;
    engine.findCandidates(result, 1);
    engine.solve();
    const std::filesystem::path logFile = platform::findFile(platform::currentFolder(), "Eventlog.txt");
    const platform::WriteResult logged = platform::writeFileAtomic(logFile, platform::joinLines(log_.shownLines()));
    if (!logged && !std::exchange(eventLogNotWrittenTold_, true)) // a read-only log is told of once
        platform::tellNotWritten(logFile, logged, {}, &session_.window());
    const sudoku::SolveOutcome outcome = engine.lastSolveOutcome();
    if (sudoku::SudokuGrid* g = engine.editGrid()) {
        // The solver's digits stay on the grid but are not added to moves_, so Undo still steps
        // back through the hand-placed ones alone.
        if (outcome == sudoku::SolveOutcome::Solved) {
            // The puzzle's own givens stay the givens: a hand-placed digit can still be undone and placed again.
            for (int cell = 1; cell <= 81; ++cell) g->setGiven(cell, before.given(cell));
        } else {
            // No half-filled grid: the position goes back to where the user left it.
            *g = before;
            board_.resetOverlays();
            engine.colourGivens();
            showChoices();
        }
    }
    SudokuSession::showBusyPointer(false);
    session_.refresh();
    if (session_.closing()) return;
    // The general message is for a failure the engine said nothing about: if its count went from 3
    // to 4, none is added. Outcomes other than these two pass without a message.
    if (outcome == sudoku::SolveOutcome::Solved) session_.tell("Done");
    else if (outcome == sudoku::SolveOutcome::NoSolution && session_.engineMessages() == messagesBefore)
        session_.tell("There appears to be no possible solution to this puzzle.\r\nPlease check you number placements.");
}
