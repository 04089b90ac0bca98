// Form1: the sudoku program's window. It lays out the grid, the candidate
// panel, the three tabs and their frames, and mirrors the engine's state (the
// engine owns cells, cell colours, captions and which commands are enabled).
// It implements the engine's SudokuView: the log, the Next Step wait and the
// yields of a long solve (both through the window's Pacer), messages,
// progress and the manual choices. While a command runs engine work (held in
// the window's BusyGuard) or the engine lets window events run, every command
// that would change the grid is disabled and refused; closing the window
// stops the solve.
//
// The grid and the candidate panel are painted from the engine's state by
// SudokuBoard, whose routine also draws the printed grids. The members are
// defined by concern: SudokuWindow.cpp (layout, start-up, mirroring, the
// view, tabs, closing), SudokuOptions.cpp (settings, schemes, rule order),
// SudokuCommands.cpp (choosing, solving, editing, saving), SudokuExplain.cpp,
// SudokuManual.cpp (placements, moves, hints), SudokuExport.cpp and
// SudokuPrinting.cpp.
#pragma once

#include "games/sudoku/engine/SudokuEngine.h"
#include "games/sudoku/window/SudokuBoard.h"
#include "platform/colour.h"
#include "platform/pace.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolButton;
class FNDialog;
#include "controls/common/HelpForm.h"
class SudokuEntryForm;
class Vprogbar;
class cTxtBox;
class ctlTabs;

class SudokuWindow : public QMainWindow, public sudoku::SudokuView {
    Q_OBJECT

public:
    static constexpr int SchemeCount = 18;
    struct Scheme { const char* caption; const char* file; };
    static const std::array<Scheme, SchemeCount> Schemes;

    explicit SudokuWindow(QWidget* parent = nullptr);
    ~SudokuWindow() override;

    sudoku::SudokuEngine& engine() { return engine_; }

    // --- operations other parts call ---------------------------------------
    void ClearLogAndHints();
    void SaveSettings();
    void LoadSettings();
    // Writes "Quadrix.cfg", telling once when it cannot be written.
    void writeSettings(const std::vector<std::string>& lines);
    void SaveGridSnapshot();
    void RestoreGridSnapshot();
    void ClearSolutionCells();
    int FindLogLine(const std::string& text, int first) const;
    int FindLogLineBackward(const std::string& text, int start) const;
    void ApplyColourScheme(const std::string& name);
    bool LoadSudokuColourScheme(const std::string& name);
    void PlaceManualValue(int cell, int value);
    void ShowManualChoices();
    void loadPuzzleNumber(int number);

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
    void showManualChoices() override { ShowManualChoices(); }
    void saveSettings() override { SaveSettings(); }
    void freezeGrid(bool frozen) override;
    void hideLogFrames() override;
    std::optional<std::string> askBlankPattern(const std::string& initial) override;

    // --- the controls, for tests and the explanation code ----------------------
    ctlTabs* ctlTabs1() const { return tabs_; }
    cTxtBox* EventLogx() const { return eventLog_; }
    Vprogbar* pb1() const { return pb1_; }
    // The grid boxes and the candidate labels with their box frames.
    sudokuboard::SudokuGridView* gridView() const { return gridView_; }
    sudokuboard::CandidatePanel* candidatePanel() const { return candidates_; }
    QLineEdit* FileNow() const { return fileNow_; }
    QLineEdit* PuzNumNow() const { return puzNumNow_; }
    QGroupBox* PuzNumber() const { return puzNumber_; }
    QToolButton* Command8(int i) const { return command8_[static_cast<std::size_t>(i)]; }
    QPushButton* StartCommand() const { return start_; }
    QPushButton* ClearCommand() const { return clear_; }
    QPushButton* EditCommand() const { return edit_; }
    QPushButton* NextStepCommand() const { return nextStep_; }
    QCheckBox* PauseCheck() const { return pause_; }
    QCheckBox* Check3() const { return check3_; }
    QLabel* MesLab() const { return mesLab_; }
    FNDialog* gf1() const { return gf1_; }
    QPushButton* SaveNewCommand() const { return saveNew_; }
    QPushButton* CreateCommand() const { return create_; }
    QRadioButton* Option1(int i) const { return option1_[static_cast<std::size_t>(i)]; }
    QLineEdit* TotBlanks() const { return totBlanks_; }
    QLineEdit* NumCreate() const { return numCreate_; }
    QPushButton* AutoSaveCommand() const { return autoSave_; }
    QLabel* CreateNote() const { return createNote_; }
    QPushButton* Solveit() const { return solveit_; }
    QPushButton* ClearManual() const { return clearManual_; }
    QPushButton* UndoManual() const { return undo_; }
    QPushButton* GetHint(int k) const { return getHint_[static_cast<std::size_t>(k)]; }
    QPushButton* CellHint() const { return cellHint_; }
    QListWidget* Hints() const { return hints_; }
    QListWidget* LogManual() const { return logManual_; }
    QLabel* CellChoice() const { return cellChoice_; }
    QLabel* PossibleInRow(int i) const { return possibleInRow_[static_cast<std::size_t>(i)]; }
    QLabel* PossibleInCol(int i) const { return possibleInCol_[static_cast<std::size_t>(i)]; }
    QMenu* mnuChoices() const { return mnuChoices_; }
    QAction* xc(int i) const { return xc_[static_cast<std::size_t>(i)]; }
    QAction* mnuColx(int i) const { return mnuColx_[static_cast<std::size_t>(i)]; }
    QAction* action(const QString& name) const; // menu commands by control name
    QGroupBox* frame(const QString& caption) const;
    SudokuEntryForm* Form2();
    SudokuEntryForm* Form3();
    HelpForm* helpForm() const { return help_; }

    const std::string& AppFolder() const { return appFolder_; }
    const std::string& SchemeFileName() const { return schemeFileName_; }
    const std::array<platform::Colour, 14>& colourTable() const { return colourTable_; }
    int CurrentCell() const { return currentCell_; }
    int MarkedCell() const { return markedCell_; }
    // The colour a grid box or label shows now (overlays included).
    platform::Colour gridBack(int cell) const;
    platform::Colour gridFore(int cell) const;
    platform::Colour labelBack(int cell) const;
    platform::Colour labelFore(int cell) const;
    bool gridFlat(int cell) const;
    // How a grid box and a candidate label look now.
    sudokuboard::CellPaint gridLook(int cell) const;
    sudokuboard::CellPaint labelLook(int cell) const;
    // The printer's PDF file when no system printer is installed or tests ask.
    void setPdfOutputForTests(const QString& path) { pdfForTests_ = path; }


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
    struct Overlay {
        std::optional<platform::Colour> boxBack, boxFore, labelBack, labelFore;
        bool flat = false;
    };

    void buildLayout();
    void buildTabStrip();
    void buildPuzzleGrid();
    void buildAutoSolveFrame();
    void buildAutoCreateFrame();
    void buildChoiceFrames();
    void buildMovesFrame();
    void buildPuzzleNumberFrame();
    void buildInputFileFrame();
    void buildProgressBar();
    void buildEventLog();
    void buildCandidatePanel();
    void buildHintsFrame();
    void buildMenus();
    void startUp();
    void setWidthTwips(int twips);
    void setBack(QWidget* w, platform::Colour c);
    bool busyNow() const;
    // Lets pending paints and clicks run before a pop-up or message.
    void letPaint();
    void msg(const std::string& text);

    void onTabClick(int& oldTab, int& newTab);
    void pickFile();
    // Loads puzzle `number` of the current puzzle file (-1: the last one).
    void loadFromFile(double number);
    void navigate(int index, int button);
    void puzNumEnter();
    void interactiveClicked();
    void pauseClicked();
    void startClicked();
    void clearClicked();
    void editClicked();
    void nextStepReleased(int button);
    void solveManual();
    void saveIntoPuzzleFile(bool fromCreate);
    void rulesMenu();
    void exportGrid(int kind);
    bool OverWrite(const std::string& path);
    void printPuzzle(bool withLog);
    void printToTextFile(bool withLog);
    bool printOnPrinter(bool withLog, const std::string& first, const std::string& second);
    // The printed pages; the grids go through the board's paint routine.
    class SheetPrinter;
    void PrintPuzzleSheet(SheetPrinter& c, const std::string& first, const std::string& second);
    void PrintPuzzleWithLog(SheetPrinter& c, const std::string& first, const std::string& second);
    void exitProgram();

    void labelClicked(int cell);
    void boxFrameClicked(int box);
    void gridDoubleClicked(int cell);
    void selectCell(int cell);
    void HighlightBox(int box);
    void UnhighlightBox(int box);
    void HighlightCellAreas(int cell, std::string& rowDigits, std::string& colDigits, std::string& boxDigits);
    void resetOverlays();
    void saveCellBacks();
    void restoreCellBacks();
    void markCell(int cell);
    void unmarkCell();

    // The moves list: what was placed by hand, oldest first, shown in LogManual.
    void addMove(const sudoku::Placement& move);
    void removeMoveOf(int cell);
    void clearMoves();
    void undoClicked();
    void movesClicked();
    void ruleHint(int k);
    void cellHintClicked();
    void hintsReleased(int button);

    sudoku::SudokuEngine engine_;
    std::string appFolder_;
    std::string schemeFileName_;
    bool settingsLeftAlone_ = false;      // a damaged "Quadrix.cfg" that could not be moved aside
    bool settingsNotWrittenTold_ = false; // the user knows the settings cannot be saved
    bool eventLogNotWrittenTold_ = false;
    std::array<platform::Colour, 14> colourTable_{};
    platform::Colour markedCellBack_ = platform::rgb(10, 10, 10), markedCellText_ = platform::rgb(250, 250, 250);
    platform::Colour lineHighlightBack_ = platform::rgb(20, 160, 20), boxHighlightBack_ = platform::rgb(20, 160, 20);
    std::array<Overlay, 82> overlay_{};
    std::array<std::optional<platform::Colour>, 82> savedCellBacks_{};
    std::optional<sudoku::SudokuGrid> snapshot_;
    int currentCell_ = 0;
    int markedCell_ = -1;
    bool keyPreview_ = false;
    bool closing_ = false;
    std::string lastPuzNumNow_;
    std::vector<sudoku::Placement> moves_;
    int engineMessages_ = 0; // messages the engine has shown
    platform::Pacer pacer_;
    platform::BusyGuard busy_;
    qint64 lastYield_ = -1; // clock time of the last yield of a long solve
    QString pdfForTests_;

    ctlTabs* tabs_ = nullptr;
    QWidget* central_ = nullptr;
    QGroupBox *gridFrame_ = nullptr, *solutionsFrame_ = nullptr, *createFrame_ = nullptr, *manualFrame1_ = nullptr,
              *manualFrame2_ = nullptr, *manualFrame3_ = nullptr, *logManualFrame_ = nullptr, *puzNumber_ = nullptr,
              *inFileFrame_ = nullptr, *eventLogFrame_ = nullptr, *choicesFrame_ = nullptr, *workManualFrame_ = nullptr,
              *distributionFrame_ = nullptr;
    Vprogbar* pb1_ = nullptr;
    cTxtBox* eventLog_ = nullptr;
    sudokuboard::SudokuGridView* gridView_ = nullptr;
    sudokuboard::CandidatePanel* candidates_ = nullptr;
    QLineEdit *fileNow_ = nullptr, *puzNumNow_ = nullptr, *numCreate_ = nullptr, *totBlanks_ = nullptr;
    FNDialog* gf1_ = nullptr;
    std::array<QToolButton*, 3> command8_{};
    QPushButton *start_ = nullptr, *clear_ = nullptr, *edit_ = nullptr, *nextStep_ = nullptr, *create_ = nullptr,
                *autoSave_ = nullptr, *saveNew_ = nullptr, *solveit_ = nullptr, *clearManual_ = nullptr,
                *undo_ = nullptr, *cellHint_ = nullptr;
    std::array<QPushButton*, 6> getHint_{};
    std::array<QRadioButton*, 4> option1_{};
    QCheckBox *pause_ = nullptr, *check3_ = nullptr;
    QLabel *mesLab_ = nullptr, *cellChoice_ = nullptr, *countLabel_ = nullptr, *totalLabel_ = nullptr,
           *createNote_ = nullptr;
    std::array<QLabel*, 9> possibleInRow_{}, possibleInCol_{};
    QListWidget *hints_ = nullptr, *logManual_ = nullptr;
    QMenu* mnuChoices_ = nullptr;
    std::array<QAction*, 11> xc_{};
    std::array<QAction*, SchemeCount> mnuColx_{};
    std::vector<std::pair<QString, QAction*>> actions_;
    QMenu* colorsMenu_ = nullptr;
    SudokuEntryForm* form2_ = nullptr;
    SudokuEntryForm* form3_ = nullptr;
    QPointer<HelpForm> help_;
};
