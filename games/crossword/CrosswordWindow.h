// Gridler1's main window: the GRID and BLACK SQUARES frames, the run's bar
// and the menus. Its parts own the rest, each with its own controls: the
// SOLUTION frame, the DICTIONARY frame, the puzzle view (picture, overview,
// printouts), the file commands, the grid clicks' editing and the developer
// frames; the window wires them.
// It turns clicks into engine calls and shows the engine's state; layouts,
// the check and the solve run inside one busy hold, during which only Halt
// can be used; they yield to the event loop through the window's pacer, and
// closing the window halts them.
#pragma once

#include "games/crossword/CrosswordEngine.h"
#include "games/crossword/DeveloperPanel.h"
#include "games/crossword/PuzzleView.h"
#include "games/crossword/SolutionFrame.h"
#include "games/crossword/WordListFrame.h"
#include "platform/pace.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>

class FNDialog;
class HelpForm;
class ProgBar;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QWidget;

namespace crossword {
class PuzzleFiles;
} // namespace crossword

class CrosswordWindow : public QMainWindow, private crossword::View {
    Q_OBJECT

public:
    explicit CrosswordWindow(QWidget* parent = nullptr);
    ~CrosswordWindow() override;

    crossword::Engine& engine() { return engine_; }
    bool busy() const { return busy_.busy(); }

    // Controls and parts, for tests.
    crossword::WordListFrame& wordList() { return *wordList_; }
    crossword::DeveloperPanel& developer() { return *developer_; }
    crossword::PuzzleView& puzzle() { return *puzzle_; }
    crossword::SolutionFrame& solution() { return *solution_; }
    QLineEdit* sizeBox() const { return sizeBox_; }
    QLineEdit* blackBox() const { return blackBox_; }
    QLabel* percentLabel() const { return percentLabel_; }
    QPushButton* drawButton() const { return drawButton_; }
    QPushButton* clearButton() const { return clearButton_; }
    QPushButton* printGridButton() const { return printGridButton_; }
    QPushButton* insertButton() const { return insertButton_; }
    QPushButton* checkButton() const { return checkButton_; }
    QMenu* blacksMenu() const { return blacksMenu_; }
    QMenu* solutionMenu() const { return solutionMenu_; }
    QMenu* mainMenu() const { return mainMenu_; }
    ProgBar* slotBar() const { return slotBar_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // crossword::View
    void cellPainted(int row, int col) override;
    void gridRedrawn() override;
    void progress(Bar bar, double value, double max, const std::string& caption) override;
    void countsChanged() override;
    void framesEnabled(bool on) override;
    void poll() override;
    bool repaintDue() override;
    void message(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    TryAnswer askTryLimit(const std::string& text) override;
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) override;
    void logLine(const std::string& text) override;

    void buildControls();
    void buildGridFrame(QWidget* central);
    void buildBlacksFrame(QWidget* central);
    void buildProgressBars(QWidget* central);
    void connectEntryBoxes();
    void connectCommands();
    void buildMenus();
    void refreshCounts();
    void setFramesEnabled(bool on);

    // commands
    void draw();
    void clearWords();
    void randomLayout();
    void patternLayout();
    // A layout command: the boxes' size and count, then the engine's placement.
    void layout(void (crossword::Engine::*place)());
    void check();
    void solve(crossword::SolveStart from);
    void halt();
    void showHelp();
    void showAbout();

    crossword::Engine engine_;
    platform::Pacer pacer_;
    platform::BusyGuard busy_;
    QElapsedTimer sinceYield_;
    bool yieldedThisRun_ = false;

    QGroupBox* gridFrame_ = nullptr;
    QGroupBox* blacksFrame_ = nullptr;
    QLineEdit* sizeBox_ = nullptr;     // Text3
    QLineEdit* blackBox_ = nullptr;    // Text2
    QLabel* percentLabel_ = nullptr;   // Label2
    QPushButton* insertButton_ = nullptr;        // Command1
    QPushButton* drawButton_ = nullptr;          // Command2
    QPushButton* printGridButton_ = nullptr;     // Command7
    QPushButton* checkButton_ = nullptr;         // Command19
    QPushButton* clearButton_ = nullptr;         // Command22
    ProgBar* slotBar_ = nullptr;     // ProgBar
    QMenu* mainMenu_ = nullptr;
    QMenu* blacksMenu_ = nullptr;
    QMenu* solutionMenu_ = nullptr;
    FNDialog* fileDialog_ = nullptr;
    crossword::WordListFrame* wordList_ = nullptr;
    crossword::DeveloperPanel* developer_ = nullptr;
    crossword::PuzzleView* puzzle_ = nullptr;
    crossword::SolutionFrame* solution_ = nullptr;
    crossword::PuzzleFiles* files_ = nullptr;
    QPointer<HelpForm> help_;
    // Last: the parts end before the members they reach into.
    platform::WindowParts parts_;
};
