// Huntlet2's window: up to thirty words and a title, laid out at random in a
// square letter grid (Gridx), kept in the puzzle file of the program folder,
// printed with the solution and exported as text. The placement, the puzzle
// file and the sheets are the engine's (WordSearch.h).
#pragma once

#include "games/words/huntlet2/WordSearch.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <filesystem>

class Cellpane;
class Gridx;
class HelpForm;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;

// The getters hand out the widget pointers as they stand, so a caller can change a box directly
// and the window's own members do not follow by that alone. Those members (the puzzle list, the
// layout, the grid size, the current puzzle) are plain state shared by the private methods.
class HuntletWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit HuntletWindow(QWidget* parent = nullptr);
    ~HuntletWindow() override;

    // Sizes both the name table and comBut_, so it has to equal the number of Command members: 14,
    // from ShowWordsInGrid at 0 to NextPuzzle at 13.
    static constexpr int kCommands = 14;
    // The command bar's commands, by member number.
    enum class Command {
        // The order is part of the contract: PrintPuzzle is 6 because six members precede it, and
        // a member inserted earlier shifts each later number away from its name.
        ShowWordsInGrid, NewPuzzle, AddPuzzle, RemovePuzzle, IncreaseGridSize, DecreaseGridSize, PrintPuzzle,
        SetGridSize, Help, About, Exit, SavePuzzle, PreviousPuzzle, NextPuzzle
    };
    // Their names (the buttons' tips), by member number.
    static const std::array<const char*, kCommands> kCommandNames;

    Gridx* grid() const { return grid1_; }
    Cellpane* command(const QString& name) const;
    // k runs from 0 to kMaxWords - 1 and is not checked here.
    QLineEdit* wordBox(int k) const { return words_[static_cast<std::size_t>(k)]; }
    QComboBox* titleBox() const { return topicList_; }
    QComboBox* fontBox() const { return fonts_; }
    QComboBox* fontSizeBox() const { return fsize_; }
    QGroupBox* puzzleFrame() const { return puzConfig_; }
    QLabel* wordCountLabel() const { return grdSize_; }
    QLineEdit* gridSizeBox() const { return gridSizeNew_; }
    int gridSize() const { return gridSize_; }
    int currentPuzzle() const { return currentPuzzle_; }
    int puzzleCount() const { return static_cast<int>(puzzles_.size()); }
    bool gridShown() const { return gridShown_; }
    // Refers to the window's own member, so what it shows changes with the next layout; copy it to
    // keep an older one.
    const huntlet::Layout& layout() const { return layout_; }
    std::filesystem::path puzzlePath() const;
    void setPdfOutputForTests(const QString& path) { pdfForTests_ = path; }

    void runCommand(Command command);
    void ChangeGridSize(int i);
    void ShowSelected(int m);

protected:
    // Qt calls this before the watched object sees the event; returning true stops the event
    // there, false lets it through.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHBoxLayout* buildCommandBar(QWidget* central);
    void buildGrid(QWidget* central);
    int typedGridSize() const;
    void buildWordBoxes(QWidget* central);
    void buildTitleBox(QWidget* central);
    void buildGridSizeBoxes(QWidget* central);
    void buildFontBoxes(QWidget* central);
    void layOut(QWidget* central, QHBoxLayout* bar);
    void showFirstPuzzle();
    void LoadTitles();
    void GetPuzzle(int n, const QString& title);
    void MakeGrid();
    void clearGrid();
    void ResetGrid();
    void SetGridHeightWidth();
    void addPuzzle();
    void removePuzzle();
    void printPuzzle();
    void savePuzzleText();
    void stepPuzzle(int delta);
    void fillDots();
    void message(const QString& text);
    bool ask(const QString& text, const QString& title, bool exclamationNoDefault = false);
    bool gridBuilt() const;

    std::filesystem::path folder_;
    std::vector<huntlet::Puzzle> puzzles_;
    bool fileDamaged_ = false;
    huntlet::Layout layout_;
    int gridSize_ = 12;
    int wordCount_ = 0;
    QString puzzleTitle_;
    int currentPuzzle_ = 0;
    bool gridShown_ = false;
    int selectedWord_ = -1;
    QString restoreText_;
    QString pdfForTests_;

    Gridx* grid1_ = nullptr;
    std::array<Cellpane*, kCommands> comBut_{};
    // One box for each word a puzzle may hold. The file parser refuses more than kMaxWords, so a
    // puzzle read from the file has a box for each word.
    std::array<QLineEdit*, huntlet::kMaxWords> words_{};
    QGroupBox* puzConfig_ = nullptr;
    QComboBox* topicList_ = nullptr;
    QLabel* grdSize_ = nullptr;
    QLineEdit* gridSizeNew_ = nullptr;
    QComboBox* fonts_ = nullptr;
    QComboBox* fsize_ = nullptr;
    // Turns null by itself when the form is deleted, so it must be tested before use.
    QPointer<HelpForm> help_;
};
