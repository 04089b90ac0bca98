// The small modal windows of the letter-tile games: the top-10 table
// (ScoreForm), the statistics with their letter chart (Form4) and the
// dictionary maintenance window (Form6); and the meaning lookup, which opens
// the chosen web dictionary's page for a word in the user's browser.
#pragma once

#include "games/wordtiles/common/Game.h"
#include "games/wordtiles/common/Maintenance.h"
#include "games/wordtiles/common/Scheme.h"
#include "games/wordtiles/common/TopTen.h"

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QPalette>
#include <QString>
#include <QUrl>
#include <array>
#include <filesystem>

class QGroupBox;
class QLabel;
class QRect;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace platform {
class Grid;
}

namespace wordtiles {

// The text colour that reads on `back`: white on dark, black on light.
QColor textOn(const QColor& back);
// Sets the text roles of the enabled states; disabled text stays grey.
void setTextColour(QPalette& pal, const QColor& text);
// Gives `w` the back colour `c` (its window, button and text-box colours)
// with text that reads on it, and has it fill its background.
void paintBack(QWidget* w, platform::Colour c);
// The right-click sort of a word grid: by the column under xTwips, ascending
// and descending in turn from ascending; column 3 (the words) by text, the
// others by number. The current row keeps its place and takes that column.
class ColumnSorter {
public:
    void sort(platform::Grid& grid, int xTwips);

private:
    bool nextAscending_ = true;
};

// A label with `text` at `geometry` (pixels) on `parent`.
QLabel* placedLabel(QWidget* parent, const QString& text, const QRect& geometry,
                    Qt::Alignment align = Qt::AlignCenter);

// ---------------------------------------------------------------- meanings

// The four sources' sites as settings of the program's .ini (MeaningSource1..4),
// each defaulting to a real public dictionary page; 1..4.
QString meaningBase(const QString& program, int source);
// The page of `word` at `source` (1..4) for that site: a base takes the
// source's own path and query with the word percent-encoded (a path segment
// for source 2, the query value otherwise; source 4 adds action=Search).
QUrl meaningUrl(const QString& base, int source, const QString& word);
// Opens the page through the desktop; when no browser starts (or the site is
// no web address) tells the user so over `parent` and gives false.
bool openMeaning(const QString& program, int source, const QString& word, QWidget* parent);

// ---------------------------------------------------------------- top 10

class TopTenWindow : public QDialog {
    Q_OBJECT
public:
    TopTenWindow(const QString& program, const std::filesystem::path& file, QWidget* parent = nullptr);
    // Shows the table ("-1") or offers a score; returns the reply: "" (Close),
    // "NOGAME", "NOMORE", or the score text when it does not enter.
    QString run(const QString& tag);
    void paintScheme(const SchemeColours& colours);

    QListWidget* table() const { return table_; }
    QGroupBox* frame() const { return frame_; }
    QPushButton* closeButton() const { return close_; }
    QPushButton* newGameButton() const { return another_; }
    QPushButton* exitButton() const { return exit_; }

private:
    void showTable(const TopTenTable& t);
    QString program_;
    std::filesystem::path file_;
    QString tag_;
    QGroupBox* frame_ = nullptr;
    QListWidget* table_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* another_ = nullptr;
    QPushButton* exit_ = nullptr;
};

// The lowest score of the table, creating it with rows 19..10 when missing.
int lowestTopTenScore(const QString& program, const std::filesystem::path& file, QWidget* parent);

// ---------------------------------------------------------------- statistics

// The letter chart in pixels (3975 x 2565 twips): red bars the share of each
// letter among the letters used, black bars its share of the letters supplied.
QImage renderLetterChart(const std::array<long long, 27>& used, const Shares& supplied);

class StatsWindow : public QDialog {
    Q_OBJECT
public:
    StatsWindow(bool lexitrail, QWidget* parent = nullptr);
    void run(const Game& game);
    void paintScheme(const SchemeColours& colours);
    QLabel* value(int i) const { return sval_.at(static_cast<std::size_t>(i)); }
    QLabel* chart() const { return chart_; }
    QGroupBox* computerFrame() const { return computerFrame_; }
    QPushButton* exitButton() const { return exit_; }

private:
    bool lexitrail_;
    std::array<QLabel*, 17> sval_{};
    QGroupBox* playerFrame_ = nullptr;
    QGroupBox* computerFrame_ = nullptr;
    QPushButton* exit_ = nullptr;
    QLabel* chart_ = nullptr;
};

// ---------------------------------------------------------------- maintenance

class MaintenanceWindow : public QDialog {
    Q_OBJECT
public:
    MaintenanceWindow(QWidget* parent = nullptr);
    // Opens on `table` for `level` (0 none selected), the text box holding `word`.
    void run(wordlists::WordTable& table, int level, const QString& word);
    void paintScheme(const SchemeColours& colours);

    QLineEdit* text() const { return wordBox_; }
    QListWidget* list() const { return wordList_; }
    QPushButton* showButton() const { return show_; }
    QPushButton* spellButton() const { return spell_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* removeButton() const { return remove_; }
    QPushButton* exitButton() const { return exit_; }
    QRadioButton* levelOption(int level) const { return levels_.at(static_cast<std::size_t>(level - 1)); }

private:
    void message(const std::string& text);
    MaintenanceFiles files() const;
    void change(bool adding);

    wordlists::WordTable* table_ = nullptr;
    int level_ = 0;
    QLineEdit* wordBox_ = nullptr;
    QListWidget* wordList_ = nullptr;
    std::array<QRadioButton*, 3> levels_{};
    QPushButton* show_ = nullptr;
    QPushButton* spell_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* exit_ = nullptr;
};

} // namespace wordtiles
