// The puzzle grid and the panel "Choices for a Cell", with the window's own
// marks over the engine's colours: the marked cell, the areas an explanation
// highlights and a dead cell. A mark wins over the engine's look of its cell
// until it is taken away; resetOverlays() takes every mark away and runs
// whenever the cells are recoloured. Clicking a candidate label or a box
// frame explains it in a message while its areas show highlighted.
#pragma once

#include "games/sudoku/window/SudokuBoard.h"
#include "platform/colour.h"

#include <QObject>

#include <array>
#include <optional>
#include <string>

class QGroupBox;
class QWidget;
class SudokuSession;

class SudokuBoardPane : public QObject {
    Q_OBJECT

public:
    explicit SudokuBoardPane(SudokuSession& session);

    // The frame "Puzzle Grid" in the tab strip and the candidate panel's frame
    // in the window; built in the window's layout order.
    void buildGrid(QWidget* parent);
    void buildPanel(QWidget* parent);

    QGroupBox* gridFrame() const { return gridFrame_; }
    QGroupBox* choicesFrame() const { return choicesFrame_; }
    sudokuboard::SudokuGridView* gridView() const { return gridView_; }
    sudokuboard::CandidatePanel* candidatePanel() const { return candidates_; }

    // The colour a grid box or label shows now (marks included).
    platform::Colour gridBack(int cell) const;
    platform::Colour gridFore(int cell) const;
    platform::Colour labelBack(int cell) const;
    platform::Colour labelFore(int cell) const;
    bool gridFlat(int cell) const;
    // How a grid box and a candidate label look now.
    sudokuboard::CellPaint gridLook(int cell) const;
    sudokuboard::CellPaint labelLook(int cell) const;

    // Repaints both from the engine's state and the marks.
    void update();
    void resetOverlays();

    // The marked cell shows in the marked colours; one cell at a time.
    int markedCell() const { return markedCell_; }
    void markCell(int cell);
    void unmarkCell();
    // Takes the mark's colours away and leaves `cell` as the one marked, so
    // the next mark or unmark starts from it.
    void unmarkKeeping(int cell);
    // A cell left without choices shows dark red while its message is up.
    void showDeadCell(int cell, bool shown);

    platform::Colour markedBack() const { return markedCellBack_; }
    platform::Colour markedText() const { return markedCellText_; }
    // The scheme's colour of highlighted rows, columns and boxes.
    void setHighlight(platform::Colour back);
    void setPanelBack(platform::Colour back);
    // Stops or resumes drawing of the grid frame.
    void freezeGrid(bool frozen);

signals:
    void cellReleased(int cell);
    void cellDoubleClicked(int cell);

private:
    struct Overlay {
        std::optional<platform::Colour> boxBack, boxFore, labelBack, labelFore;
        bool flat = false;
    };
    Overlay& overlay(int cell) { return overlay_[static_cast<std::size_t>(cell)]; }
    const Overlay& overlay(int cell) const { return overlay_[static_cast<std::size_t>(cell)]; }
    // The cell itself in the marked colours, box and label, flat.
    void markForExplanation(int cell);

    void explainLabel(int cell);
    void explainBox(int box);
    void saveCellBacks();
    void restoreCellBacks();
    void highlightBox(int box);
    void unhighlightBox(int box);
    // Highlights the cell's row, column and box and gathers the digits each holds.
    void highlightCellAreas(int cell, std::string& rowDigits, std::string& colDigits, std::string& boxDigits);

    SudokuSession& session_;
    QGroupBox* gridFrame_ = nullptr;
    QGroupBox* choicesFrame_ = nullptr;
    sudokuboard::SudokuGridView* gridView_ = nullptr;
    sudokuboard::CandidatePanel* candidates_ = nullptr;
    std::array<Overlay, 82> overlay_{};
    std::array<std::optional<platform::Colour>, 82> savedCellBacks_{};
    int markedCell_ = -1;
    platform::Colour markedCellBack_ = platform::rgb(10, 10, 10), markedCellText_ = platform::rgb(250, 250, 250);
    platform::Colour highlightBack_ = platform::rgb(20, 160, 20);
};
