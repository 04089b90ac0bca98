// Lexiforge's window: nine letter tiles, preset and random letters, the level
// or custom word list, Make Words with its list and summary, Meaning (the
// dictionary page in the browser), Print, Help, About and Exit.
#pragma once

#include "games/words/lexiforge/WordMaker.h"

#include <QMainWindow>

#include <filesystem>

class Cellpane;
class FNDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

// Every widget member is a plain pointer that starts null, and the accessors hand it out
// unchecked, so a caller gets a usable widget only once its member has been set.
class LexiforgeWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit LexiforgeWindow(QWidget* parent = nullptr);

    // k indexes the ten slots directly and is not checked, so it must lie within 0 to 9.
    Cellpane* tile(int k) const { return tiles_[static_cast<std::size_t>(k)]; }
    Cellpane* presetButton() const { return presetBoard_; }
    Cellpane* makeWordsButton() const { return hintx_; }
    Cellpane* randomButton() const { return randomx_; }
    Cellpane* meaningButton() const { return meaning_; }
    Cellpane* printButton() const { return printx_; }
    // Levels count from 1 and the array from 0: level 1 gives options_[0], level 3 gives
    // options_[2]. Level 0 would wrap to a huge index, so pass 1 to 3.
    QRadioButton* levelOption(int level) const { return options_[static_cast<std::size_t>(level - 1)]; }
    FNDialog* customList() const { return customList_; }
    QLabel* hintLabel() const { return hintLabel_; }
    QLineEdit* presetText() const { return presetText_; }
    QLineEdit* minimumText() const { return minimumText_; }
    QGroupBox* wordsFrame() const { return wordsFrame_; }
    QListWidget* wordList() const { return wordList_; }
    QAction* helpAction() const { return helpx_; }
    int dictLevel() const { return dictLevel_; }
    // Counts the lines held in memory, so it is 0 while no list is loaded.
    int dictCount() const { return static_cast<int>(dict_.size()); }
    // Returned by value, so the caller's letters do not follow later changes on the tiles.
    lexiforge::TileLetters tileLetters() const;
    void setPdfOutputForTests(const QString& path) { pdfForTests_ = path; }

    void presetLetters();
    void randomLetters();
    void makeWords();
    void chooseLevel(int level);
    void chooseCustomList();
    void showMeaning();
    void printWords();

protected:
    // The level list is read, and its message shown, once the window first
    // shows, so the window never waits for the list.
    void showEvent(QShowEvent* event) override;

private:
    QFrame* buildTiles(QWidget* central);
    QGroupBox* buildPresetFrame(QWidget* central);
    QGroupBox* buildDictionaryFrame(QWidget* central);
    QGroupBox* buildMinimumFrame(QWidget* central);
    void buildWordsFrame(QWidget* central);
    void layOutColumns(QWidget* central, QFrame* tiles, QGroupBox* preset, QGroupBox* dictionary, QGroupBox* minimum);
    void buildMenus();
    void connectCommands();
    bool readWordList();
    void message(const QString& text);

    std::filesystem::path folder_;
    int dictLevel_ = 2;
    // Qt sends a show event each time the window is shown again, so telling the first one apart
    // takes state that outlives the call.
    bool startListAsked_ = false;
    std::array<std::string, 4> dictFiles_;
    std::vector<std::string> dict_;
    // Ten slots, the size of TileLetters, so a tile number needs no shift. The braces start them
    // all as null.
    std::array<Cellpane*, 10> tiles_{};
    std::array<QRadioButton*, 3> options_{};
    Cellpane* presetBoard_ = nullptr;
    Cellpane* hintx_ = nullptr;
    Cellpane* randomx_ = nullptr;
    Cellpane* exity_ = nullptr;
    Cellpane* meaning_ = nullptr;
    Cellpane* printx_ = nullptr;
    FNDialog* customList_ = nullptr;
    QLabel* hintLabel_ = nullptr;
    QLineEdit* presetText_ = nullptr;
    QLineEdit* minimumText_ = nullptr;
    QGroupBox* wordsFrame_ = nullptr;
    QListWidget* wordList_ = nullptr;
    QAction* helpx_ = nullptr;
    QString pdfForTests_;
};
