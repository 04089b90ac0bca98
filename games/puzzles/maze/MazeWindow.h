// The maze race's two windows: the main window (size buttons, speed bar,
// play options, colours, Clear / Show solution / Print, menu) and the maze
// window beside it, which keeps its drawing in a picture and takes the mouse
// (drag to move, right click for a new maze, double click to refit the cells
// to its size, Shift + click for the standard cell size).
//
// The monster walks inside the handler of the race's first arrow key (or of
// Show solution), pausing between steps through the window's pacer: a pause
// of StepDelay event-loop passes becomes StepDelay / 10 milliseconds. Arrow
// keys are handled during its pauses. While it walks, the commands that would
// rebuild the maze under it are refused; Clear and closing stop it first.
#pragma once

#include "games/puzzles/maze/MazeDrawing.h"
#include "games/puzzles/maze/MazeModel.h"
#include "games/puzzles/maze/MazeSettings.h"
#include "platform/colour.h"
#include "platform/pace.h"

#include <QImage>
#include <QMainWindow>
#include <QString>
#include <array>
#include <memory>

class Cellpane;
class HelpForm;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QScrollBar;
class MazeWindow;

// The maze window: a persistent picture drawn in twips (15 per pixel).
class MazeView : public QWidget {
    Q_OBJECT
public:
    explicit MazeView(MazeWindow* owner);
    QImage& picture() { return picture_; }
    const QImage& picture() const { return picture_; }
    void resizePicture(const QSize& size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    MazeWindow* owner_;
    QImage picture_;
    bool dragging_ = false;
    QPoint pressAt_;
};

class MazeWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MazeWindow(QWidget* parent = nullptr);
    ~MazeWindow() override;

    // State and constituents, for tests.
    const maze::MazeModel& model() const { return model_; }
    MazeView* view() const { return view_; }
    int playerRow() const { return playerRow_; }
    int playerCol() const { return playerCol_; }
    int outcome() const { return outcome_; }
    bool raceStarted() const { return raceStarted_; }
    bool walking() const { return walking_.busy(); }
    int stepDelay() const { return stepDelay_; }
    int keyFloor() const { return keyFloor_; }
    const std::array<int, 5>& colours() const { return colours_; }
    bool trailMark(int row, int col) const { return trail_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]; }
    QScrollBar* speedBar() const { return speed_; }
    QGroupBox* sizeFrame() const { return sizeFrame_; }
    QWidget* sizeButton(int index) const { return sizeButtons_.at(static_cast<std::size_t>(index)); }
    Cellpane* clearButton() const { return clear_; }
    Cellpane* solutionButton() const { return showSol_; }
    Cellpane* printButton() const { return print_; }
    Cellpane* colourButton(int index) const { return colourButtons_.at(static_cast<std::size_t>(index)); }
    QCheckBox* soundBox() const { return soundBox_; }
    QCheckBox* gridBox() const { return gridBox_; }
    QCheckBox* traceBox() const { return traceBox_; }
    QLabel* statusLine() const { return status_; }
    QAction* helpAction() const { return helpx_; }
    QAction* aboutAction() const { return aboutx_; }
    QAction* exitAction() const { return exitx_; }
    HelpForm* helpForm() const { return help_.get(); }
    void setPdfOutputForTests(const QString& path) { pdfForTests_ = path; }

    // The arrow key codes 37..40 (left, up, right, down).
    void keyDown(int keyCode);
    // Mouse on the maze window (also called by MazeView).
    void viewPressed(Qt::MouseButton button, Qt::KeyboardModifiers mods);
    void viewDoubleClicked();
    // Show solution with the left (1) or right (2) button.
    void showSolution(int button);
    void sizeClicked(int index);
    void colourClicked(int index);
    void restartMaze();
    void printMaze();

    static constexpr const char* kAboutObjectName = "MazeAbout";

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void buildSpeedBar(QWidget* central);
    void buildSizeButtons(QWidget* central);
    void buildCommandButtons(QWidget* central);
    void buildPlayOptions(QWidget* central);
    void buildColourButtons(QWidget* central);
    void playsound(const QString& name);
    void lockPanels(bool locked);
    void sizeCaption();
    void applyColours();

    bool redrawMaze(bool fresh);
    void renderPlain();

    // The race.
    bool runMonster(bool animate); // false when stopped from outside
    void drawTrail(const std::vector<std::string>& lines);
    void announce();
    void stopWalk();
    bool yieldOnce();
    void repaintTrail();

    maze::MazeModel model_;
    MazeDrawing drawing_{model_};
    std::array<int, 5> colours_ = {7, 12, 4, 15, 6};
    platform::Colour back_ = 0, monster_ = 0, player_ = 0, trace_ = 0;
    bool soundOn_ = true;
    bool showFull_ = false;
    std::filesystem::path folder_;
    bool settingsWritable_ = true; // false while a damaged "maze.pro" could not be set aside

    int playerRow_ = 1, playerCol_ = 1;
    int monsterRow_ = -1, monsterCol_ = -1, headRow_ = -1, headCol_ = -1;
    std::array<std::array<bool, maze::kMaxCols + 1>, maze::kMaxRows + 1> trail_{};
    bool raceStarted_ = false;
    bool freshMaze_ = true;
    int outcome_ = 0;
    bool solutionShowing_ = false;
    bool solutionRun_ = false;
    int keyFloor_ = 37;
    int stepDelay_ = 3000;
    int resets_ = 0; // counts announcements and stops, so a walk knows it was ended
    bool closing_ = false;
    qint64 lastYield_ = -1;

    platform::BusyGuard walking_;
    platform::Pacer pacer_;

    MazeView* view_ = nullptr;
    QScrollBar* speed_ = nullptr;
    QGroupBox* speedFrame_ = nullptr;
    QGroupBox* sizeFrame_ = nullptr;
    QGroupBox* commands_ = nullptr;
    QGroupBox* options_ = nullptr;
    QGroupBox* colourFrame_ = nullptr;
    std::array<QWidget*, 4> sizeButtons_{};
    Cellpane* clear_ = nullptr;
    Cellpane* showSol_ = nullptr;
    Cellpane* print_ = nullptr;
    std::array<Cellpane*, 5> colourButtons_{};
    std::array<QFrame*, 5> samples_{};
    QCheckBox* soundBox_ = nullptr;
    QCheckBox* gridBox_ = nullptr;
    QCheckBox* traceBox_ = nullptr;
    QLabel* status_ = nullptr;
    QAction* helpx_ = nullptr;
    QAction* aboutx_ = nullptr;
    QAction* exitx_ = nullptr;
    std::unique_ptr<HelpForm> help_;
    QString pdfForTests_;
};
