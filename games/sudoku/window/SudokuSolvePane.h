// The frame "AutoSolve": Start, Clear, Edit, Next Step, the Pause and
// Interactive mode boxes and the message label. It runs the automatic and
// the interactive solve and owns the "New Puzzle" dialog that Edit opens.
// The window answers its signals: showing or hiding the log frames
// (logShown) and dropping the moves made by hand (movesVoided).
#pragma once

#include "games/sudoku/engine/SudokuEngine.h"
#include "platform/colour.h"

#include <QObject>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;
class SudokuBoardPane;
class SudokuEntryForm;
class SudokuSession;

class SudokuSolvePane : public QObject {
    Q_OBJECT

public:
    SudokuSolvePane(SudokuSession& session, SudokuBoardPane& board);

    void build(QWidget* parent);

    QGroupBox* frame() const { return frame_; }
    QPushButton* startButton() const { return start_; }
    QPushButton* clearButton() const { return clear_; }
    QPushButton* editButton() const { return edit_; }
    QPushButton* nextStepButton() const { return nextStep_; }
    QCheckBox* pauseBox() const { return pause_; }
    QCheckBox* interactiveBox() const { return interactive_; }
    QLabel* messageLabel() const { return message_; }
    SudokuEntryForm* newPuzzleForm();

    // Empties the cells that are not given and lets the puzzle be solved again.
    void clearSolutionCells();
    // Unticks Interactive mode without running its change.
    void untickInteractive();
    void sync(const sudoku::SudokuControls& c, bool busy);
    void recolour(platform::Colour back, platform::Colour buttons, platform::Colour text);
    void closeDialogs();

signals:
    void logShown(bool shown);
    void movesVoided();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startClicked();
    void clearClicked();
    void editClicked();
    void interactiveClicked();
    void pauseClicked();

    SudokuSession& session_;
    SudokuBoardPane& board_;
    QGroupBox* frame_ = nullptr;
    QPushButton *start_ = nullptr, *clear_ = nullptr, *edit_ = nullptr, *nextStep_ = nullptr;
    QCheckBox *pause_ = nullptr, *interactive_ = nullptr; // interactive_: Check3
    QLabel* message_ = nullptr;                           // MesLab
    SudokuEntryForm* newPuzzleForm_ = nullptr;            // Form2
};
