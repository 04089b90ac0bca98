// SpinnelWindow: Spinnel's only working window. It mirrors the engine's board
// in 25 cells painted from one board picture, runs the play, the shuffle and
// the solver's display; its picture list (PictureList) and thumbnail page
// (ThumbnailPage) are parts it owns.
//
// Busy states: a solution shown or replayed (solvingMode), a similarity
// check running (checking guard), the thumbnail page and the full picture
// view. While a replay or a check runs, commands that would change the
// board are refused; during a replay only Escape and the pause bar act.
#pragma once

#include "games/puzzles/spinnel/PictureList.h"
#include "games/puzzles/spinnel/SpinnelBoard.h"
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

class Cellpane;
class HelpForm;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;
class QAction;

namespace spinnel {

class BoardView;
class TargetView;

// The window's widgets, made by its builders.
struct SpinnelWidgets {
    BoardView* boardView = nullptr;
    TargetView* targetView = nullptr;
    QLabel* arrowDown = nullptr;
    QLabel* arrowRight = nullptr;
    QGroupBox* statusFrame = nullptr;
    QLabel* statusLabel = nullptr;
    QGroupBox* pauseFrame = nullptr;
    QGroupBox* listFrame = nullptr;
    QGroupBox* pictureFrame = nullptr;
    QGroupBox* turnsFrame = nullptr;
    QLabel* turnsLabel = nullptr;
    QLabel* pathLabel = nullptr;
    QScrollBar* pauseFactor = nullptr;
    std::vector<Cellpane*> buttons;
    std::array<Cellpane*, 10> listButtons{};
    QPushButton* addFilesButton = nullptr;
    QLineEdit* swapText = nullptr;
    QPushButton* swapButton = nullptr;
    ThumbnailPage* thumbnails = nullptr;
    QWidget* fullView = nullptr;
    QWidget* fullViewPort = nullptr;
    QLabel* fullViewPicture = nullptr;
    QScrollBar* fullViewH = nullptr;
    QScrollBar* fullViewV = nullptr;
    QGroupBox* fullPictureFrame = nullptr;
    HelpForm* helpForm = nullptr;
};

// The window's controls as tests and the window itself reach them; the
// window builds them into ui_ and drives them.
class SpinnelControls {
public:
    const ThumbnailPage& thumbnails() const { return *ui_.thumbnails; }
    QWidget* cellArea() const;
    QWidget* targetArea() const;
    Cellpane* button(const QString& caption) const;
    Cellpane* listButton(int index) const; // 0..7 and 9
    QPushButton* addFilesButton() const { return ui_.addFilesButton; }
    QLabel* statusLabel() const { return ui_.statusLabel; }
    QLabel* turnsLabel() const { return ui_.turnsLabel; }
    QLabel* pathLabel() const { return ui_.pathLabel; }
    QGroupBox* pictureFrame() const { return ui_.pictureFrame; }
    QGroupBox* pauseFrame() const { return ui_.pauseFrame; }
    QGroupBox* turnsFrame() const { return ui_.turnsFrame; }
    QGroupBox* listFrame() const { return ui_.listFrame; }
    QGroupBox* fullPictureFrame() const { return ui_.fullPictureFrame; }
    QScrollBar* pauseFactor() const { return ui_.pauseFactor; }
    QScrollBar* fullViewH() const { return ui_.fullViewH; }
    QScrollBar* fullViewV() const { return ui_.fullViewV; }
    QWidget* fullView() const { return ui_.fullView; }
    QLabel* arrowDown() const { return ui_.arrowDown; }
    QLabel* arrowRight() const { return ui_.arrowRight; }
    QLineEdit* swapText() const { return ui_.swapText; }
    QPushButton* swapButton() const { return ui_.swapButton; }
    HelpForm* helpForm() const { return ui_.helpForm; }

protected:
    SpinnelWidgets ui_;
};

class SpinnelWindow : public QWidget, public SpinnelControls { // Form1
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

    // A cell's centre; the controls are SpinnelControls'.
    QPoint cellCentre(int cell) const; // in cellArea() coordinates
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
    void buildControls();
    void buildBoardViews();
    void buildFrames();
    void buildListButtons();
    int buildCommandButtons();
    void buildEntryButtons(int y);
    void buildThumbnails();
    void buildFullView();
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
};

} // namespace spinnel
