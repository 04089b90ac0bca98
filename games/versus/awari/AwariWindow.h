// The awari game window: the board as box buttons, the human's moves by mouse
// and keyboard, the computer's reply, the move log, the status line, the
// command buttons and the score panel. The rules live in AwariBoard and
// AwariComputer; this window only turns events into their calls and shows
// the board. Positions are laid out in twips (15 per pixel).
//
// While the computer's turn runs (and so while a paused line waits for the
// continue click), pot clicks, keys and the start-beads bar are refused, so a
// human move can never start inside the computer's turn. The continue wait is
// the window's pacer: it ends on the click on the status line, and closing the
// window ends it and the turn cleanly. Keys reach the window before its
// controls, whichever control has the focus. Moves are judged on the board
// value; the pot captions only mirror it.
#pragma once

#include "games/versus/awari/AwariBoard.h"
#include "games/versus/awari/AwariComputer.h"
#include "games/versus/awari/AwariMoveLog.h"
#include "platform/pace.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <memory>

class Cellpane;
class QFrame;
class QLabel;
class QScrollBar;

namespace controls {
class ComboList;
}

namespace gamewindow {
class ScoreAndHelp;
}

class AwariWindow : public QWidget {
    Q_OBJECT

public:
    explicit AwariWindow(QWidget* parent = nullptr);
    ~AwariWindow() override;

    // Constituents, for tests.
    Cellpane* pot(int index) const { return pots_.at(static_cast<std::size_t>(index)); }
    QLabel* potName(int column) const { return potNames_.at(static_cast<std::size_t>(column)); }
    QLabel* total(int side) const { return side == 1 ? totalComputer_ : totalHuman_; } // 1 computer, 2 human
    Cellpane* mess() const { return mess_; }
    Cellpane* hand() const { return hand_; }
    QLabel* startLabel() const { return startLabel_; }
    QScrollBar* startBeads() const { return startBeads_; }
    controls::ComboList* movesList() const { return movesList_; }
    QFrame* commandFrame() const { return commandFrame_; }
    Cellpane* undoButton() const { return undox_; }
    Cellpane* pauseButton() const { return pausex_; }
    Cellpane* forceButton() const { return takeComp_; }
    Cellpane* hintButton() const { return giveHint_; }
    Cellpane* scoreButton() const { return scorex_; }
    Cellpane* helpButton() const { return helpx_; }
    Cellpane* aboutButton() const { return aboutx_; }
    Cellpane* exitButton() const { return quitx_; }
    const gamewindow::ScoreAndHelp& panels() const { return *panels_; }
    QString potTag(int index) const { return tags_.at(static_cast<std::size_t>(index)); }
    const awari::AwariBoard& board() const { return board_; }
    bool gameEnded() const { return gameEnded_; }
    bool waitingForContinue() const { return continueWait_ != 0; }
    // Held while the computer's turn runs.
    const platform::BusyGuard& busy() const { return busy_; }
    int keyPot() const { return keyPot_; }

    // The About command's window; tests close it while it is shown.
    static constexpr const char* kAboutObjectName = "AwariAbout";

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildBoard();
    void buildPots();
    void buildBoardLabels();
    void buildArrowsAndFrame();
    void buildHand();
    void buildStatusLine();
    void buildStartBeadsBar();
    void buildMoveLog();
    void buildCommands();

    // Board display.
    void ShowPot(int pot, QString& text);
    void ShowPotCount(int pot);
    void RefreshBoard();
    void BeginGame();
    void DeclareResult();

    // Moves.
    void potMouseUp(int pot, int button);
    void potMouseDown(int pot, int button);
    void potMouseMove(int pot);
    void handleKey(const QKeyEvent* event);
    int PlayHumanPot(int pot);
    // False when the window closed during the turn.
    bool computerTurn(awari::TurnMode mode);
    void LogMove(int kind, const std::string& line);
    void addTopLine(const QString& text, qint32 colour);

    // Commands.
    void messClicked();
    void startBeadsChanged(int value);
    void undoClicked();
    void pauseClicked();
    void forceClicked();
    void hintPressed();
    void hintReleased();
    void showAbout();
    void exitProgram();
    void takeUndoSnapshot();

    awari::AwariBoard board_;
    awari::AwariMoveLog log_;

    std::array<std::int16_t, 2> bankTotals_{};        // [0] computer, [1] human
    std::array<std::int16_t, 2> bankTotalsAtStart_{};
    // The position before the human's last move, with both totals.
    struct UndoPoint {
        awari::AwariBoard board;
        std::array<std::int16_t, 2> bankTotals{};
    };
    UndoPoint undo_;
    awari::AwariBoard hintBoard_;
    bool savedPause_ = false;

    bool gameEnded_ = false;
    bool hintActive_ = false;
    bool previewActive_ = false;
    bool pauseMoves_ = false;
    bool hintGiven_ = false;
    bool barWasEnabled_ = true; // the start-beads bar before the computer's turn
    bool previewedKey_ = false; // the key being pressed was handled by the filter
    int continueWait_ = 0;
    int keyPot_ = -1;
    int hoverPot_ = -1;
    platform::Pacer pacer_{this};
    platform::BusyGuard busy_;

    QImage redPot_, greenPot_;
    std::array<Cellpane*, 14> pots_{};
    std::array<QString, 14> tags_;
    std::array<QLabel*, 6> potNames_{};
    QLabel* totalComputer_ = nullptr;
    QLabel* totalHuman_ = nullptr;
    Cellpane* mess_ = nullptr;
    Cellpane* hand_ = nullptr;
    QLabel* startLabel_ = nullptr;
    QScrollBar* startBeads_ = nullptr;
    controls::ComboList* movesList_ = nullptr;
    QFrame* commandFrame_ = nullptr;
    QFrame* commandsFrame_ = nullptr;
    Cellpane* undox_ = nullptr;
    Cellpane* pausex_ = nullptr;
    Cellpane* takeComp_ = nullptr;
    Cellpane* giveHint_ = nullptr;
    Cellpane* scorex_ = nullptr;
    Cellpane* helpx_ = nullptr;
    Cellpane* aboutx_ = nullptr;
    Cellpane* quitx_ = nullptr;
    std::unique_ptr<gamewindow::ScoreAndHelp> panels_; // the score panel Score1 and the help window
};
