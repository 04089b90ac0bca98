// Tallyboard's window: the 7 by 7 board of box buttons with the four target
// copies of the corners, New Puzzle / Solve Puzzle, the corner marks, and the
// Puzzle menu (start a solution, show it, the computer-solver mode, print,
// help, about, exit). The grid rules, the search and the print page live in
// TallyEngine; this window mirrors the engine's board into its boxes.
//
// The search yields to the event loop once per attempt (through the pacer,
// about once a screen frame); while it runs every command and board click is
// refused, and closing the window abandons it.
#pragma once

#include "games/puzzles/tallyboard/TallyEngine.h"
#include "platform/colour.h"
#include "platform/pace.h"

#include <QMainWindow>
#include <array>
#include <memory>

class Cellpane;
class HelpForm;
class QAction;
class QLabel;
class QFrame;

class TallyWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit TallyWindow(QWidget* parent = nullptr);
    ~TallyWindow() override;

    // State and constituents, for tests.
    const tallyboard::Board& board() const { return board_; }
    const tallyboard::Solution& solution() const { return solution_; }
    const tallyboard::PrintPage& printPage() const { return page_; }
    const tallyboard::Presets& presets() const { return presets_; }
    int puzzleNumber() const { return puzzleNumber_; }
    bool puzzleDone() const { return puzzleDone_; }
    bool solverMode() const { return solverMode_; }
    bool searching() const { return busy_.busy(); }
    Cellpane* cell(int index) const { return cells_.at(static_cast<std::size_t>(index)); }
    Cellpane* newPuzzleButton() const { return newPuz_; }
    Cellpane* solveButton() const { return solveit_; }
    QLabel* rightMessage() const { return rightMess_; }
    QLabel* computerMessage() const { return compMess_; }
    QLabel* mark(int k) const { return marks_.at(static_cast<std::size_t>(k - 1)); }
    QAction* startAction() const { return startSolx_; }
    QAction* showAction() const { return showSolx_; }
    QAction* solverAction() const { return solveMx_; }
    QAction* printAction() const { return printX_; }
    QAction* helpAction() const { return helpx_; }
    QAction* aboutAction() const { return aboutx_; }
    QAction* exitAction() const { return exitx_; }
    HelpForm* helpForm() const { return help_.get(); }
    // Printing goes into this PDF file in place of the default printer.
    void setPdfOutputForTests(const QString& path) { pdfForTests_ = path; }

    static constexpr const char* kAboutObjectName = "TallyboardAbout";

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildBoard();
    void buildMenu();
    void startUp();
    void mirror();
    void paintCorners(platform::Colour back);
    void setTargetsVisible(bool visible);
    void hideMarks();

    // The search with its window duties; false when it gave up or was abandoned.
    bool runMakePuzzle();
    bool yieldOnce();

    void cellReleased(int index, bool rightButton);
    void playClick(int index, bool rightButton);
    void solverClick(int index, bool rightButton);
    void checkCorners();
    void revealSolution();

    void newPuzzle();
    void startSolution();
    void showSolution();
    void toggleSolverMode();
    void solvePuzzle();
    void printPuzzles();
    void showHelp();
    void showAbout();
    void message(const QString& text);

    tallyboard::Board board_;
    tallyboard::Solution solution_{};
    tallyboard::PrintPage page_;
    tallyboard::Presets presets_;
    int puzzleNumber_ = 0;
    bool puzzleDone_ = false;
    bool solverMode_ = false;
    bool closing_ = false;
    qint64 lastYield_ = -1;

    platform::BusyGuard busy_;
    platform::Pacer pacer_;

    QFrame* frame_ = nullptr;
    std::array<Cellpane*, tallyboard::kCellCount> cells_{};
    std::array<QLabel*, 4> marks_{};
    Cellpane* newPuz_ = nullptr;
    Cellpane* solveit_ = nullptr;
    QLabel* rightMess_ = nullptr;
    QLabel* compMess_ = nullptr;
    QAction* startSolx_ = nullptr;
    QAction* showSolx_ = nullptr;
    QAction* solveMx_ = nullptr;
    QAction* printX_ = nullptr;
    QAction* helpx_ = nullptr;
    QAction* aboutx_ = nullptr;
    QAction* exitx_ = nullptr;
    std::unique_ptr<HelpForm> help_;
    QString pdfForTests_;
};
