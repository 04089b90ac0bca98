// SpinnelWindow: Spinnel's only working window. It mirrors the engine's board
// in 25 cells painted from one board picture, runs the play, the shuffle and
// the solver's display; its picture list (PictureList) and its widgets
// (SpinnelControls, the thumbnail page among them) are parts it owns.
//
// Busy states: a solution shown or replayed (solvingMode), a similarity
// check running (checking guard), the thumbnail page and the full picture
// view. While a replay or a check runs, commands that would change the
// board are refused; during a replay only Escape and the pause bar act.
#pragma once

#include "games/puzzles/spinnel/PictureList.h"
#include "games/puzzles/spinnel/SpinnelBoard.h"
#include "games/puzzles/spinnel/SpinnelControls.h"
#include "games/puzzles/spinnel/SpinnelFiles.h"
#include "games/puzzles/spinnel/SpinnelSimilarity.h"
#include "games/puzzles/spinnel/ThumbnailPage.h"
#include "platform/pace.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace spinnel {

class SpinnelWindow : public QWidget { // Form1
    Q_OBJECT

public:
    explicit SpinnelWindow(QWidget* parent = nullptr);
    ~SpinnelWindow() override;

    // Engine state, for the tests and the status texts.
    const Board& board() const { return board_; }
    int turnsTaken() const { return turnsTaken_; }
    int misplacedCount() const { return misplaced_; }
    bool solvingMode() const { return solvingMode_; }
    bool checking() const { return checking_.busy(); }
    bool replaying() const { return replay_.busy(); }
    const PictureList& pictureList() const { return list_; }
    const MoveList& solution() const { return solution_; }
    int undoCount() const { return static_cast<int>(undo_.size()); }
    std::set<int> markedCells() const { return marks_; }
    const QImage& boardPicture() const { return boardPicture_; }
    QImage targetImage() const;

    // The window's widgets, as tests reach them.
    const SpinnelControls& controls() const { return controls_; }
    // A cell's centre, in controls().cellArea() coordinates.
    QPoint cellCentre(int cell) const;
    platform::Pacer& pacer() { return pacer_; }

    // Puts picture n of the list on the board in its home layout; a number
    // outside the list, or a file that cannot be read, gives a blank board.
    void LoadPuzzlePicture(int n);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    SpinnelControls::Hooks controlHooks();
    void connectControls();
    void startUp();

    // board drawing
    QImage cellImage(int cell) const;
    void redrawBoard();

    // board state (mirrors of the Part's window routines)
    void countMisplaced();
    void showCorrectPlaces();
    void countTurn(bool reset);
    void resetBoardState();
    bool busyForBoard() const; // solving, checking, full view or thumbnails

    // play
    void cellPressed(int cell, Qt::MouseButton button, Qt::KeyboardModifiers mods);
    void cellMoved(int cell);
    void cellReleased(int cell, Qt::MouseButton button, Qt::KeyboardModifiers mods);
    void undo();
    void shuffle();
    void resetBoard();
    void manualPreset();

    // solver and its display
    void autoSolve();
    void showSolutionStep();
    void performStep(bool byMouse);
    void playSolution();
    bool solvePause();
    void escapeDisplay();
    void placeArrow(int cell, int direction, bool replay);
    void swapEntry(bool fromButton);

    // similarity
    SimilarityResult checkTileSimilarity();
    void checkTiles();
    void offerSimilarityCheck();

    // picture list commands
    void listCommand(int index);
    void addFiles();
    bool exitQuestion();

    // the full view
    void openFullView();
    void closeFullView();
    void addShownPart();
    void setWide(bool wide);

    Board board_;
    std::optional<Board> savedBoard_;
    QImage boardPicture_;   // the prepared picture, 5 x 5 cells
    QImage loadedPicture_;       // the picture as loaded
    QImage targetImage_;    // what the target view shows (board picture or thumbnails)
    std::set<int> marks_;
    int turnsTaken_ = -1;
    int misplaced_ = 0;
    bool solvingMode_ = false;
    MoveList solution_;
    int solutionSteps_ = -1;
    int solutionStep_ = -1;
    int stepCell_ = 0;
    int stepDirection_ = 1;
    std::vector<std::pair<char, int>> undo_;
    int pressedCell_ = -1;
    int hoverCell_ = -1;
    std::string lastPreset_;
    bool exiting_ = false;

    PictureList list_;
    std::string shownPicturePath_;

    platform::Pacer pacer_;
    platform::BusyGuard checking_;
    platform::BusyGuard replay_;

    std::array<QImage, 4> hands_;

    // Last: its widgets are made after the window's other children.
    SpinnelControls controls_;
};

} // namespace spinnel
