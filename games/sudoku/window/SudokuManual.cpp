// Manual solving on the ManualSolve tab: placements, moves, undo and hints.
#include "games/sudoku/window/SudokuWindow.h"
#include "games/sudoku/window/SudokuWindowParts.h"

#include "controls/common/FreezeWindow.h"
#include "games/sudoku/window/SudokuTexts.h"
#include "games/sudoku/window/cTxtBox.h"
#include "platform/files.h"
#include "platform/text.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

#include <algorithm>

using platform::Colour;
using platform::rgb;
using sudoku::Index;
using namespace sudokuwin;

// ---- manual solving ----------------------------------------------------------------------------------

void SudokuWindow::unmarkCell()
{
    // A number below 1 means that no cell is marked. The colours come off but markedCell_ keeps
    // its value, so a second call does no harm.
    if (markedCell_ < 1) return;
    Overlay& o = overlay_[static_cast<std::size_t>(markedCell_)];
    o.boxBack.reset();
    o.boxFore.reset();
}

void SudokuWindow::markCell(int cell)
{
    unmarkCell();
    Overlay& o = overlay_[static_cast<std::size_t>(cell)];
    o.boxBack = markedCellBack_;
    o.boxFore = markedCellText_;
    markedCell_ = cell;
}

void SudokuWindow::selectCell(int cell)
{
    if (!manualTabShowing() || busyNow()) return;
    currentCell_ = cell;
    // A given cell becomes the current one but is neither marked nor has its choices shown.
    if (engine_.grid().given(currentCell_)) return;
    cellChoice_->setText(qs(engine_.grid().candidateText(currentCell_)));
    markCell(currentCell_);
    sync();
}

void SudokuWindow::addMove(const sudoku::Placement& move)
{
    // moves_ and the rows of logManual_ must stay in step, since movesClicked() and removeMoveOf()
    // use one index for both.
    moves_.push_back(move);
    logManual_->addItem(qs(sudoku::movesEntry(move.cell, move.digit)));
}

// The first move, from the oldest, made in `cell`.
void SudokuWindow::removeMoveOf(int cell)
{
    const auto it = std::find_if(moves_.begin(), moves_.end(), [cell](const sudoku::Placement& m) { return m.cell == cell; });
    if (it == moves_.end()) return;
    // takeItem() hands the item over to the caller, hence the delete; the row is worked out before
    // erase() makes the iterator invalid.
    delete logManual_->takeItem(static_cast<int>(it - moves_.begin()));
    moves_.erase(it);
}

void SudokuWindow::clearMoves()
{
    moves_.clear();
    logManual_->clear();
}

// Places a digit from 1 to 9, or clears the cell when value is -2. A digit is tried on the grid
// first and enters the moves list only if no empty cell is left without a choice; otherwise it is
// taken off again after a message.
void SudokuWindow::PlaceManualValue(int cell, int value)
{
    sudoku::SudokuGrid* g = engine_.editGrid();
    if (!g || cell < 1 || cell > 81) return;
    // A given digit is never a move: the choices menu of a given cell offers
    // its own digit, and a moves entry for it would let Undo erase the given.
    if (engine_.grid().given(cell)) return;
    markCell(cell);
    if (value == -2) {
        g->setValue(cell, 0);
        removeMoveOf(cell);
        ShowManualChoices();
        sync();
        return;
    }
    // The refused digit was the cell's only choice: only undoing earlier moves helps.
    const bool only = engine_.grid().candidateCount(cell) == 1;
    // `only` has to be read before the digit is set, since ComputeCandidates() renews the counts.
    g->setValue(cell, value);
    int result = 0;
    engine_.ComputeCandidates(result, 1);
    // Finds the first empty cell without choices. If a cell could take just 7 and 7 is placed
    // elsewhere in its row, that cell is dead.
    int dead = 0;
    for (int n = 1; n <= 81 && !dead; ++n)
        if (!engine_.grid().hasValue(n) && engine_.grid().candidates(n) == 0) dead = n;
    if (!dead) {
        currentCell_ = cell;
        addMove({cell, value});
        ShowManualChoices();
        cellChoice_->setText(qs(engine_.grid().candidateText(cell)));
        sync();
        bool full = true;
        for (int n = 1; n <= 81; ++n) full = full && engine_.grid().hasValue(n);
        if (full) msg("Puzzle is solved");
        return;
    }
    overlay_[static_cast<std::size_t>(dead)].boxBack = rgb(128, 0, 0);
    sync();
    msg("placing " + std::to_string(value) + " in this cell will result in no choices for cell " + std::to_string(dead) +
        "\r\n" + (only ? "You must now undo previous placements" : "Select another choice for this cell"));
    overlay_[static_cast<std::size_t>(dead)].boxBack.reset();
    // The grid is asked for again after the message and may then be null, in which case nothing is
    // cleared.
    if (sudoku::SudokuGrid* again = engine_.editGrid()) again->setValue(cell, 0);
    unmarkCell();
    markedCell_ = cell;
    ShowManualChoices();
    sync();
}

// Renews the candidates before it fills the row and column captions, so it belongs after a change
// to the grid. Cells with fewer than two choices are left out: "25", "257" and "9" in a row join
// to "25257".
void SudokuWindow::ShowManualChoices()
{
    int result = 0;
    engine_.ComputeCandidates(result, 1);
    const sudoku::SudokuGrid& g = engine_.grid();
    for (int r = 1; r <= 9; ++r) {
        std::string joined;
        for (int c : Index.rowCell[static_cast<std::size_t>(r)])
            if (g.candidateCount(c) >= 2) joined += g.candidateText(c);
        possibleInRow_[static_cast<std::size_t>(r - 1)]->setText(qs(sudoku::DigitsPresent(joined)));
    }
    for (int col = 1; col <= 9; ++col) {
        std::string joined;
        for (int c : Index.colCell[static_cast<std::size_t>(col)])
            if (g.candidateCount(c) >= 2) joined += g.candidateText(c);
        possibleInCol_[static_cast<std::size_t>(col - 1)]->setText(qs(sudoku::columnChoicesText(sudoku::DigitsPresent(joined))));
    }
}

void SudokuWindow::undoClicked()
{
    if (busyNow()) return;
    if (moves_.empty()) return msg("nothing to undo");
    const int cell = moves_.back().cell;
    PlaceManualValue(cell, -2);
    // PlaceManualValue() has marked the cell, so its colours are taken off here.
    unmarkCell();
    markedCell_ = cell;
    sync();
}

void SudokuWindow::movesClicked()
{
    QListWidgetItem* item = logManual_->currentItem();
    const int row = logManual_->currentRow();
    if (!item || !item->isSelected() || row < 0 || row >= static_cast<int>(moves_.size())) return;
    const int cell = moves_[static_cast<std::size_t>(row)].cell;
    markCell(cell);
    currentCell_ = cell;
    sync();
}

void SudokuWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (!keyPreview_ || !manualTabShowing() || busyNow()) return QMainWindow::keyReleaseEvent(event);
    if (currentCell_ < 1 || engine_.grid().given(currentCell_)) return;
    if (event->key() == Qt::Key_Delete) return PlaceManualValue(currentCell_, -2);
    if (event->key() >= Qt::Key_1 && event->key() <= Qt::Key_9) {
        const int digit = event->key() - Qt::Key_0;
        // A digit that is not among the cell's choices is ignored without a message.
        if (!(engine_.grid().candidates(currentCell_) & sudoku::bit(digit))) return;
        PlaceManualValue(currentCell_, digit);
    }
}

// ---- hints ---------------------------------------------------------------------------------------------

namespace {
// A hint value line's placement, kept with the line shown.
constexpr int kHintCellRole = Qt::UserRole, kHintDigitRole = Qt::UserRole + 1;
} // namespace

// Runs one solving rule on the current position to show what it finds, with k counted from 0 for
// rule 1. The grid is put back from the snapshot afterwards, so the singles found are listed but
// not placed.
void SudokuWindow::ruleHint(int k)
{
    if (busyNow()) return;
    auto hold = busy_.hold();
    // The freeze is undone by the call with 0 at the end, so a return added in between would skip
    // it.
    FreezeWindow(gridFrame_, 1);
    SaveGridSnapshot();
    engine_.clearGuessStack();
    engine_.StepState = sudoku::StepRunOn;
    engine_.GuessCount = 0;
    engine_.PlacementCount = 0;
    // Digits placed by hand count as givens for the rule, with their own digit as sole candidate.
    // Empty cells start from 0 and get their candidates from ComputeCandidates() below.
    if (sudoku::SudokuGrid* g = engine_.editGrid()) {
        for (int cell = 1; cell <= 81; ++cell) {
            const bool digit = g->hasValue(cell);
            g->setGiven(cell, digit);
            g->setCandidates(cell, digit ? sudoku::bit(g->value(cell)) : 0);
        }
    }
    int result = 0;
    engine_.ComputeCandidates(result, 1);
    // The log is emptied before the rule runs, so the lines read back later are the rule's own.
    ClearLogAndHints();
    const std::string heading = "APPLY RULE " + std::to_string(k + 1);
    switch (k) {
    case 0: engine_.ApplyRule1(); break;
    case 1: engine_.ApplyRule2(); break;
    case 2: engine_.ApplyRule3(); break;
    case 3: engine_.ApplyRule4(); break;
    case 4: engine_.ApplyRule5(); break;
    default: engine_.ApplyRule6(); break;
    }
    const int n = eventLog_->TotalLines();
    hints_->addItem(qs(heading));
    // The singles come from the rule's own result, the reasoning from its log.
    const std::optional<sudoku::SinglesPlaced> singles = engine_.lastSinglesPlaced();
    if (!singles) {
        hints_->addItem(QStringLiteral("This rule did not generate any single values"));
        ShowManualChoices();
        RestoreGridSnapshot();
    } else {
        hints_->addItem(qs("This rule generated " + std::to_string(singles->count) + " single values:"));
        if (singles->solved) hints_->addItem(QStringLiteral("THE PUZZLE IS SOLVED"));
        for (const sudoku::Placement& placed : singles->placed) {
            auto* item = new QListWidgetItem(qs(sudoku::hintValueLine(
                sudoku::getrow(placed.cell), sudoku::getcol(placed.cell), placed.cell, placed.digit)));
            // hintsReleased() reads these two numbers; the other hint lines carry none.
            item->setData(kHintCellRole, placed.cell);
            item->setData(kHintDigitRole, placed.digit);
            hints_->addItem(item);
        }
        hints_->addItem(QString());
        hints_->addItem(QStringLiteral("These single values were deduced based on the following logic:"));
        hints_->addItem(QString());
        for (int i = 2; i <= n; ++i) {
            const QString t = eventLog_->Text(i).mid(2);
            hints_->addItem(t.startsWith(QLatin1String("Apply Rule 1"))
                                ? QStringLiteral("NOW REMOVE DUPLICATES AS A RESULT OF ANY SINGLES GENERATED ABOVE")
                                : t);
        }
        // The snapshot goes back first so that the captions are worked out from the restored grid.
        RestoreGridSnapshot();
        ShowManualChoices();
    }
    sync();
    FreezeWindow(gridFrame_, 0);
}

void SudokuWindow::cellHintClicked()
{
    if (busyNow()) return;
    // The fewest choices first, among equals the lowest cell; one choice is no hint.
    const sudoku::SudokuGrid& g = engine_.grid();
    int best = 0;
    for (int cell = 1; cell <= 81; ++cell) {
        const int count = g.candidateCount(cell);
        // Testing best == 0 first keeps candidateCount() from being asked about cell 0. Counts of
        // 4, 2, 3 and 2 in cells 1 to 4 choose cell 2.
        if (count >= 2 && (best == 0 || count < g.candidateCount(best))) best = cell;
    }
    if (best == 0) return msg("Sorry no hints");
    // Outside the manual tab this does nothing, but the message still names the cell and its
    // choices.
    selectCell(best);
    letPaint();
    msg(QStringLiteral("Cell %1 has choices: ").arg(best, 2, 10, QLatin1Char('0')).toStdString() +
        g.candidateText(best));
}

void SudokuWindow::hintsReleased(int button)
{
    QListWidgetItem* item = hints_->currentItem();
    if (!item || busyNow()) return;
    // Only a value line carries a placement.
    const int cell = item->data(kHintCellRole).toInt(), digit = item->data(kHintDigitRole).toInt();
    // A line without a placement gives 0 for both, as toInt() of an empty QVariant is 0, and is
    // ignored.
    if (cell < 1 || cell > 81 || digit < 1 || digit > 9) return;
    selectCell(cell);
    // Any button selects the cell; the right one also places the digit, under the checks of
    // PlaceManualValue().
    if (button == 2) PlaceManualValue(cell, digit);
}
