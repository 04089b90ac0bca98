// The frames "Puzzle#" and "Input File Name": the puzzle file, the number of
// the puzzle on the grid, the previous, next and random buttons and the file
// button. Loading a puzzle takes the board's marks away first and, when the
// cells changed, drops the moves made on the old puzzle (movesVoided). It
// also appends the grid to the puzzle file on the save commands.
#pragma once

#include "games/sudoku/engine/SudokuEngine.h"
#include "platform/colour.h"

#include <QObject>
#include <QString>

#include <array>
#include <string>

class FNDialog;
class QGroupBox;
class QLineEdit;
class QToolButton;
class QWidget;
class SudokuBoardPane;
class SudokuSession;

class SudokuPuzzlePicker : public QObject {
    Q_OBJECT

public:
    // The buttons beside the number box.
    enum class Step { Previous, Next, Random };

    SudokuPuzzlePicker(SudokuSession& session, SudokuBoardPane& board);

    void buildNumberFrame(QWidget* parent);
    void buildFileFrame(QWidget* parent);

    QGroupBox* numberFrame() const { return numberFrame_; }
    QLineEdit* numberBox() const { return numberBox_; }
    QToolButton* stepButton(Step step) const { return steps_[static_cast<std::size_t>(step)]; }
    QLineEdit* fileBox() const { return fileBox_; }
    // The file button, also the save dialog of the exports.
    FNDialog* fileButton() const { return fileButton_; }
    // The number box's text and the frame's caption, as the printouts show them.
    QString numberText() const;
    QString caption() const;

    // Counts the puzzles of the file named at start; says why one cannot be used.
    void countStartFile();
    void loadNumber(int number);
    // Loads the number typed in the box when it names a puzzle of the file.
    void loadTypedNumber();
    // Appends the grid to the puzzle file: a solved puzzle from the menu, a
    // generated one (`fromCreate`) from the AutoCreate frame.
    void saveIntoFile(bool fromCreate);

    void sync(const sudoku::SudokuControls& c);
    void setCommandsEnabled(bool enabled);
    void recolour(platform::Colour back, platform::Colour buttons);

signals:
    void movesVoided();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Loads puzzle `number` of the current puzzle file (-1: the last one).
    void loadFromFile(double number);
    void pickFile();
    void step(Step step, int button);

    SudokuSession& session_;
    SudokuBoardPane& board_;
    QGroupBox* numberFrame_ = nullptr;               // PuzNumber
    QLineEdit* numberBox_ = nullptr;                 // PuzNumNow
    std::array<QToolButton*, 3> steps_{};            // Command8
    QGroupBox* fileFrame_ = nullptr;
    QLineEdit* fileBox_ = nullptr;                   // FileNow
    FNDialog* fileButton_ = nullptr;                 // gf1
    std::string lastNumberShown_;
};
