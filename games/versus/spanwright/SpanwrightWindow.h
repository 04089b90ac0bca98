// The connection game's window: the 13 x 13 board as a flex grid with its
// X and O dots, the move list beside it (newest line first) and the Game
// menu. The player drags with the left button from one O dot to another;
// the computer answers at once.
#pragma once

#include "games/versus/spanwright/SpanBoard.h"

#include <QMainWindow>

class QAction;

namespace controls {
class ComboList;
}
namespace platform {
class Grid;
}

class SpanwrightWindow : public QMainWindow {
    Q_OBJECT

public:
    static constexpr const char* kAboutObjectName = "SpanwrightAbout";
    static const QString& rulesText();

    explicit SpanwrightWindow(QWidget* parent = nullptr);
    ~SpanwrightWindow() override;

    platform::Grid* grid() const { return grid_; }
    controls::ComboList* movesList() const { return movesList_; }
    QAction* startAction() const { return startx_; }
    QAction* helpAction() const { return helpx_; }
    QAction* aboutAction() const { return aboutx_; }
    QAction* exitAction() const { return exitx_; }
    const spanwright::SpanBoard& board() const { return board_; }
    bool gameOver() const { return gameOver_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void newGame();
    void playerMove(std::pair<int, int> releaseCell);
    void addMoveLine(const spanwright::Link& link, bool computer);
    void chainTests();
    void endGame(bool computerWon);
    void showRules();
    void showAbout();

    spanwright::SpanBoard board_;
    int moveCount_ = 0;
    bool gameOver_ = false;
    std::pair<int, int> pressCell_{-1, -1};

    platform::Grid* grid_ = nullptr;
    controls::ComboList* movesList_ = nullptr;
    QAction* startx_ = nullptr;
    QAction* helpx_ = nullptr;
    QAction* aboutx_ = nullptr;
    QAction* exitx_ = nullptr;
};
