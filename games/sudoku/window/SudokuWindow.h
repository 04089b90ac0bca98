// The sudoku program's window. It owns the engine and the parts that
// do the window's jobs, lays them out in the tab strip and wires them: the
// board (grid, candidate panel and their marks), the AutoSolve frame, the
// AutoCreate frame, manual solving with its hints, the puzzle file and
// number, the event log, the options (settings and colour schemes) and the
// printouts. It implements the engine's SudokuView: the log, the Next Step
// wait and the yields of a long solve (both through the session's pacer),
// messages, progress and the manual choices. While a command runs engine
// work (the session's guard held) or the engine lets window events run,
// every command that would change the grid is disabled and refused; closing
// the window stops the solve.
#pragma once

#include "games/sudoku/engine/SudokuEngine.h"
#include "games/sudoku/window/SudokuBoardPane.h"
#include "games/sudoku/window/SudokuCreatePane.h"
#include "games/sudoku/window/SudokuLogPane.h"
#include "games/sudoku/window/SudokuManualPane.h"
#include "games/sudoku/window/SudokuMenuCommand.h"
#include "games/sudoku/window/SudokuOptions.h"
#include "games/sudoku/window/SudokuPrintout.h"
#include "games/sudoku/window/SudokuPuzzlePicker.h"
#include "games/sudoku/window/SudokuSession.h"
#include "games/sudoku/window/SudokuSolvePane.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <optional>
#include <string>

class QAction;
class QGroupBox;
class HelpForm;
class SudokuLogBox;
class SudokuProgressBar;
class SudokuTabStrip;

class SudokuWindow : public QMainWindow, public sudoku::SudokuView { // Form1
    Q_OBJECT

public:
    explicit SudokuWindow(QWidget* parent = nullptr);
    ~SudokuWindow() override;

    sudoku::SudokuEngine& engine() { return engine_; }

    // --- the parts -----------------------------------------------------------
    SudokuBoardPane& board() { return board_; }
    SudokuSolvePane& solving() { return solving_; }
    SudokuCreatePane& generator() { return generator_; }
    SudokuManualPane& manual() { return manual_; }
    SudokuPuzzlePicker& puzzles() { return puzzles_; }
    SudokuOptions& options() { return options_; }
    SudokuPrintout& printout() { return printout_; }

    SudokuTabStrip* tabStrip() const { return tabs_; }
    SudokuTab shownTab() const { return session_.shownTab(); }
    SudokuLogBox* eventLog() const { return log_.box(); }
    QGroupBox* eventLogFrame() const { return log_.frame(); }
    SudokuProgressBar* progressBar() const { return progress_; }
    QAction* menuAction(SudokuMenuCommand command) const;
    QAction* schemeAction(int i) const { return schemeActions_[static_cast<std::size_t>(i)]; }
    HelpForm* helpForm() const;

    // --- SudokuView -----------------------------------------------------------
    void addLogLine(int colour, std::string_view text) override;
    void clearLogAndHints() override;
    bool processEvents() override;
    bool waitForNextStep() override;
    void endWait() override;
    void showMessage(std::string_view text) override;
    void setProgress(int value) override;
    void setBusy(bool busy) override;
    bool manualTabShowing() const override;
    void showManualChoices() override;
    void saveSettings() override;
    void freezeGrid(bool frozen) override;
    void hideLogFrames() override;
    std::optional<std::string> askBlankPattern(const std::string& initial) override;

    // Brings every control in line with the engine's state.
    void sync();

signals:
    // The engine has started to wait for Next Step (emitted as the wait begins).
    void nextStepAwaited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildLayout();
    void buildTabStrip();
    void buildProgressBar();
    void startUp();
    void run(SudokuMenuCommand command);
    // Loads one of the colour schemes of the program folder and recolours
    // every part; a scheme that cannot be read gives the default colours.
    void applyColourScheme(const std::string& name);
    void setWidthTwips(int twips);
    // The event log and candidate frames beside the strip (interactive mode).
    void showLog(bool shown);
    void onTabClick(int& oldTab, int& newTab);

    sudoku::SudokuEngine engine_;
    SudokuSession session_;
    qint64 lastYield_ = -1; // clock time of the last yield of a long solve

    SudokuBoardPane board_;
    SudokuLogPane log_;
    SudokuSolvePane solving_;
    SudokuCreatePane generator_;
    SudokuManualPane manual_;
    SudokuPuzzlePicker puzzles_;
    SudokuOptions options_;
    SudokuPrintout printout_;

    QWidget* central_ = nullptr;
    SudokuTabStrip* tabs_ = nullptr;          // ctlTabs1
    SudokuProgressBar* progress_ = nullptr;   // pb1
    std::array<QAction*, kSudokuMenuRows.size()> menuActions_{};
    std::array<QAction*, SudokuOptions::SchemeCount> schemeActions_{}; // mnuColx
    QPointer<HelpForm> help_;
};
