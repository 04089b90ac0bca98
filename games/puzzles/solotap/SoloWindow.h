// Solotap's windows: the main window with the 8 by 8 board, the count of
// removed pegs and the Game menu; the record window that asks a record
// holder's name; the high scores window that shows "Solotap.sco".
//
// The record table is read at start and held for the whole run: a missing
// or empty file is replaced by the defaults, with a message; a damaged one is
// moved aside ("Solotap.sco.damaged"), the user told why, and its good lines
// kept with defaults in the damaged slots. A record re-reads the file first,
// so a table written by another run is kept: its good lines are taken, the
// other slots keep what the table held, a damaged file is moved aside without
// a word, and the table with the new entry is written whole.
#pragma once

#include "games/puzzles/solotap/PegBoard.h"
#include "games/puzzles/solotap/RecordTable.h"

#include <QDialog>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>

class HelpForm;
class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The board, painted from the engine's state; a mouse release over a cell
// reaches the host by the cell's index.
class PegView : public QWidget {
    Q_OBJECT

public:
    PegView(const solotap::PegBoard& board, QWidget* parent);

    // Pixels per cell side; the board is 8 cells wide and high.
    static constexpr int kCell = 34;
    static QRect cellRect(int i);
    // The cell under a point, or -1.
    static int cellAt(const QPoint& at);

signals:
    void released(int cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const solotap::PegBoard& board_;
    QImage peg_, selectedPeg_;
};

// The record window: a name of at most eight characters; OK takes it unless
// it is empty or blank. The window has no other way out.
class RecordForm : public QDialog {
    Q_OBJECT

public:
    // `removedText`: the count with its leading blank, as the label shows it.
    RecordForm(const QString& removedText, QWidget* parent = nullptr);

    QString name() const { return name_; }
    QLabel* message() const { return message_; }
    QLineEdit* nameBox() const { return nameBox_; }
    QPushButton* okButton() const { return ok_; }

    static constexpr const char* kObjectName = "SolotapRecord";

public slots:
    void reject() override {} // no close box and no Escape: OK is the way out

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void okClicked();

    QString name_;
    QLabel* message_ = nullptr;
    QLineEdit* nameBox_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// The high scores window: the file's ten entries, read afresh at each showing
// without their sums checked; the table held in memory when the file cannot be
// read.
class HighScoresForm : public QDialog {
    Q_OBJECT

public:
    HighScoresForm(const solotap::RecordTable::Entries& entries, QWidget* parent = nullptr);
    QPlainTextEdit* sheet() const { return sheet_; }

    static constexpr const char* kObjectName = "SolotapScores";

private:
    QPlainTextEdit* sheet_ = nullptr;
};

class SoloWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit SoloWindow(QWidget* parent = nullptr);
    ~SoloWindow() override;

    const solotap::PegBoard& board() const { return board_; }
    const solotap::RecordTable& table() const { return table_; }
    QLabel* removedLabel() const { return totRemoved_; }
    PegView* boardView() const { return view_; }
    QAction* restartAction() const { return restartx_; }
    QAction* scoresAction() const { return scoresx_; }
    QAction* helpAction() const { return helpx_; }
    QAction* aboutAction() const { return aboutx_; }
    QAction* exitAction() const { return exitx_; }
    HelpForm* helpForm() const { return help_.get(); }

    // For tests: a chosen position, shown as after a jump.
    void setPositionForTests(const std::array<bool, solotap::kCells>& pegs, int removed);

    static constexpr const char* kAboutObjectName = "SolotapAbout";
    static constexpr const char* kScoreFile = "Solotap.sco";

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void loadTable();
    void restart();
    void showRemoved();
    void cellReleased(int i);
    void endOfGame();
    void recordEntry(int removed);
    // Writes the table; when it may not, or the write fails, tells the user
    // the records stay for this run only.
    bool writeTable(bool mayWrite = true);
    // Says the table was not written and why; true when it was.
    bool tellNotWritten(bool mayWrite, const platform::WriteResult& written);
    // Moves a damaged record file aside (telling the user when `tell`);
    // false when it is still there and must be left alone.
    bool setAside(const solotap::RecordTable::ReadResult& found, bool tell);
    void showScores();
    void showHelp();
    void showAbout();

    std::filesystem::path scoreFile() const;

    solotap::PegBoard board_;
    solotap::RecordTable table_;
    std::string key_;

    QLabel* totRemoved_ = nullptr;
    PegView* view_ = nullptr;
    QAction* restartx_ = nullptr;
    QAction* scoresx_ = nullptr;
    QAction* helpx_ = nullptr;
    QAction* aboutx_ = nullptr;
    QAction* exitx_ = nullptr;
    std::unique_ptr<HelpForm> help_;
};
