// Gridler1's main window: the GRID, BLACK SQUARES, DICTIONARY and SOLUTION
// frames, the grid picture with its scroll bars and title box, the overview
// window, and the developer frames that show the engine's working lists.
// It turns clicks into engine calls and shows the engine's state; layouts,
// the check and the solve run inside one busy hold, during which only Halt
// can be used; they yield to the event loop through the window's pacer, and
// closing the window halts them.
#pragma once

#include "games/crossword/CrosswordEngine.h"
#include "platform/pace.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>

class FNDialog;
class HelpForm;
class ProgBar;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

namespace platform {
class Surface;
}

class CrosswordWindow : public QMainWindow, private crossword::View {
    Q_OBJECT

public:
    explicit CrosswordWindow(QWidget* parent = nullptr);
    ~CrosswordWindow() override;

    crossword::Engine& engine() { return engine_; }
    bool busy() const { return busy_.busy(); }

    // Printouts go to this PDF file instead of the printer (tests).
    void setPdfOutput(const QString& path) { pdfOutput_ = path; }

    // Controls, for tests.
    QLineEdit* sizeBox() const { return text3_; }
    QPushButton* fillCellButton()
    {
        developerFrames();
        return fillCell_;
    }
    QLineEdit* fillCellText()
    {
        developerFrames();
        return fillText_;
    }
    QLineEdit* blackBox() const { return text2_; }
    QLabel* percentLabel() const { return label2_; }
    QLabel* clueLabel() const { return label1_; }
    QLineEdit* wordBox() const { return text4_; }
    QLineEdit* titleBox() const { return text5_; }
    QLabel* listLabel() const { return label3_; }
    QLabel* totalLabel() const { return label9_; }
    QPushButton* drawButton() const { return command2_; }
    QPushButton* clearButton() const { return command22_; }
    QPushButton* printGridButton() const { return command7_; }
    QPushButton* insertButton() const { return command1_; }
    QPushButton* checkButton() const { return command19_; }
    QPushButton* findWordButton() const { return command6_; }
    QPushButton* findMeaningButton() const { return command4_; }
    QPushButton* compileButton() const { return command20_; }
    QPushButton* printSolutionButton() const { return command18_; }
    QPushButton* haltButton() const { return command8_; }
    QRadioButton* dictOption(int i) const { return dictOpt_[static_cast<std::size_t>(i)]; }
    QMenu* blacksMenu() const { return blacksx_; }
    QMenu* solutionMenu() const { return solutionx_; }
    QMenu* mainMenu() const { return gdpx_; }
    platform::Surface* gridPicture() const { return picture1_; }
    QScrollBar* vScroll() const { return vScroll_; }
    QScrollBar* hScroll() const { return hScroll_; }
    QWidget* gauge() const { return shape2_; }
    // The developer frames are built the first time they are wanted (shown,
    // filled or logged to), not at start, where they are hidden.
    QWidget* developerPanel() { return developerFrames(); }
    QListWidget* developerList(int index)
    {
        developerFrames();
        return devLists_[static_cast<std::size_t>(index)];
    }
    bool developerFramesBuilt() const { return devPanel_ != nullptr; }
    ProgBar* slotBar() const { return progBar_; }
    ProgBar* solutionBar() const { return wordProg_; }
    QWidget* overviewWindow() const { return form2_; }

    // Grid cell under a point of the grid picture (pixels); 0 outside.
    std::pair<int, int> cellAt(QPoint pixel) const;
    QPoint cellCentre(int row, int col) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // crossword::View
    void cellPainted(int row, int col) override;
    void gridRedrawn() override;
    void progress(int bar, double value, double max, const std::string& caption) override;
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
    void buildDictionaryFrame(QWidget* central);
    void buildSolutionFrame(QWidget* central);
    void buildProgressBars(QWidget* central);
    void buildPuzzleView(QWidget* central);
    void connectEntryBoxes();
    void connectCommands();
    void buildOverview();
    void buildMenus();
    void buildDeveloperFrames();
    void layoutGrid();
    void redrawNow();
    void scheduleRedraw();
    void refreshCounts();
    void refreshDeveloperLists();
    void setFramesEnabled(bool on);
    void showDifficulty();

    // commands
    void draw();
    void clearWords();
    void randomLayout();
    void patternLayout();
    // A layout command: the boxes' size and count, then the engine's placement.
    void layout(void (crossword::Engine::*place)());
    void check();
    void solve(int item);
    void halt();
    void chooseWordList(int index);
    bool loadWordList(const QString& path, const QString& shownName, bool announce);
    void findWord();
    void findMeaning();
    void load();
    void saveAs();
    void update();
    void copyToBitmap();
    void printPuzzle(bool withSolution);
    void developerKey();
    QWidget* developerFrames();
    void gridReleased(QMouseEvent* event);
    void showHelp();
    void showAbout();
    QString programPath(const QString& name) const;

    crossword::Engine engine_;
    platform::Pacer pacer_;
    platform::BusyGuard busy_;
    QElapsedTimer sinceYield_;
    bool yieldedThisRun_ = false;
    bool redrawPending_ = false;
    QString puzzleFileName_;
    QString pdfOutput_;
    QString developerCode_;
    QString siteBase_;
    QString siteName_;
    int lastDictOption_ = 1;

    QGroupBox* gridFrame_ = nullptr;
    QGroupBox* blacksFrame_ = nullptr;
    QGroupBox* dictFrame_ = nullptr;
    QGroupBox* solutionFrame_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QPushButton* fillCell_ = nullptr;
    QLineEdit* fillText_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLineEdit* text4_ = nullptr;
    QLineEdit* text5_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* label9_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command4_ = nullptr;
    QPushButton* command6_ = nullptr;
    QPushButton* command7_ = nullptr;
    QPushButton* command8_ = nullptr;
    QPushButton* command18_ = nullptr;
    QPushButton* command19_ = nullptr;
    QPushButton* command20_ = nullptr;
    QPushButton* command22_ = nullptr;
    std::array<QRadioButton*, 4> dictOpt_{};
    ProgBar* progBar_ = nullptr;
    ProgBar* wordProg_ = nullptr;
    QWidget* shape1_ = nullptr;
    QWidget* shape2_ = nullptr;
    QWidget* picture2_ = nullptr;
    platform::Surface* picture1_ = nullptr;
    QScrollBar* vScroll_ = nullptr;
    QScrollBar* hScroll_ = nullptr;
    QMenu* gdpx_ = nullptr;
    QMenu* blacksx_ = nullptr;
    QMenu* solutionx_ = nullptr;
    FNDialog* gf1_ = nullptr;
    QWidget* devPanel_ = nullptr;
    bool framesOn_ = true;
    std::array<QListWidget*, 10> devLists_{};
    QWidget* form2_ = nullptr;
    platform::Surface* picture3_ = nullptr;
    QPointer<HelpForm> help_;
};
