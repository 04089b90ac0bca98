// Solving by hand on the ManualSolve tab: the row, column and cell choices,
// the moves list with Undo, the choices menu of a double-clicked cell and
// the frame "Hints" (a rule's singles, the cell with fewest choices, Solve
// and Reset). A move is a digit placed by hand; a given digit never is one,
// so Undo cannot erase a given. Reset asks the window to load the puzzle
// again (resetAsked). Keys 1 to 9 and Delete place and take away digits
// while the tab shows.
#pragma once

#include "games/sudoku/engine/SudokuEngine.h"
#include "games/sudoku/engine/SudokuGrid.h"
#include "platform/colour.h"

#include <QObject>

#include <array>
#include <optional>
#include <vector>

class QAction;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QWidget;
class SudokuBoardPane;
class SudokuLogPane;
class SudokuSession;

class SudokuManualPane : public QObject {
    Q_OBJECT

public:
    // What placeValue() puts in a cell to take its digit away.
    static constexpr int Erase = -2;

    SudokuManualPane(SudokuSession& session, SudokuBoardPane& board, SudokuLogPane& log);

    // "Row Choices", "Column Choices" and "Cell Choices"; "Moves"; "Hints".
    void buildChoiceFrames(QWidget* parent);
    void buildMovesFrame(QWidget* parent);
    void buildHintsFrame(QWidget* parent);

    QGroupBox* rowFrame() const { return rowFrame_; }
    QGroupBox* hintsFrame() const { return hintsFrame_; }
    QLabel* rowChoiceLabel(int i) const { return rowChoices_[static_cast<std::size_t>(i)]; }
    QLabel* columnChoiceLabel(int i) const { return columnChoices_[static_cast<std::size_t>(i)]; }
    QLabel* cellChoiceLabel() const { return cellChoice_; }
    QListWidget* movesList() const { return movesList_; }
    QPushButton* undoButton() const { return undo_; }
    QPushButton* ruleHintButton(int k) const { return ruleHints_[static_cast<std::size_t>(k)]; }
    QPushButton* cellHintButton() const { return cellHint_; }
    QPushButton* solveButton() const { return solve_; }
    QPushButton* resetButton() const { return reset_; }
    QListWidget* hintsList() const { return hints_; }
    QMenu* choicesMenu() const { return choicesMenu_; }
    // The menu's row for `digit` (1 to 9) and its Cancel row.
    QAction* digitChoice(int digit) const { return digitChoices_[static_cast<std::size_t>(digit - 1)]; }
    QAction* cancelChoice() const { return cancelChoice_; }
    int currentCell() const { return currentCell_; }

    // Places `value` (1 to 9, or Erase) in `cell` by hand, refusing a digit
    // that leaves another cell without choices.
    void placeValue(int cell, int value);
    // The choices left in every row and column, from fresh candidates.
    void showChoices();
    void clearMoves();
    void clearHints();
    // The frames of the tab (all but "Hints") shown or hidden together.
    void showTabFrames(bool shown);
    bool tabFramesShown() const;
    // The first lines of the hints list when the tab opens.
    void showIntroduction();
    // Keys go to the grid from when the tab is chosen until another one is.
    void takeKeys(bool taken) { keysTaken_ = taken; }
    // False when the key was not one for the grid.
    bool keyReleased(QKeyEvent* event);
    void setCommandsEnabled(bool enabled);
    void recolour(platform::Colour back);

signals:
    void resetAsked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool tabShowing() const;
    void selectCell(int cell);
    void cellDoubleClicked(int cell);
    void addMove(const sudoku::Placement& move);
    // The first move, from the oldest, made in `cell`.
    void removeMoveOf(int cell);
    void undoClicked();
    void movesClicked();
    // Every digit on the grid counts as given for a solve or a rule.
    void takeDigitsAsGiven();
    void ruleHint(int k);
    void cellHintClicked();
    void hintsReleased(int button);
    void solveClicked();

    SudokuSession& session_;
    SudokuBoardPane& board_;
    SudokuLogPane& log_;
    QGroupBox *rowFrame_ = nullptr, *columnFrame_ = nullptr, *cellFrame_ = nullptr, *movesFrame_ = nullptr,
              *hintsFrame_ = nullptr;
    std::array<QLabel*, 9> rowChoices_{}, columnChoices_{}; // PossibleInRow, PossibleInCol
    QLabel* cellChoice_ = nullptr;
    QListWidget* movesList_ = nullptr;                      // LogManual
    QPushButton* undo_ = nullptr;
    std::array<QPushButton*, 6> ruleHints_{};               // GetHint
    QPushButton *cellHint_ = nullptr, *solve_ = nullptr, *reset_ = nullptr;
    QListWidget* hints_ = nullptr;
    QMenu* choicesMenu_ = nullptr;
    std::array<QAction*, 9> digitChoices_{};                // xc
    QAction* cancelChoice_ = nullptr;

    std::vector<sudoku::Placement> moves_; // oldest first, as the moves list shows them
    int currentCell_ = 0;
    bool keysTaken_ = false;
    std::optional<sudoku::SudokuGrid> snapshot_; // the grid before a rule's hint
    bool eventLogNotWrittenTold_ = false;
};
