// Lexitrail's game window: the shared window with the clock, the red-tile
// tick (each second) and the column timer (each 64 seconds), and the game
// against the computer on a five-minute countdown. Timer actions wait while
// a fall, a drop or the computer's turn runs; the clock cannot take the
// focus, so only its countdown ends a game.
#pragma once

#include "games/wordtiles/common/window/TileGameWindow.h"
#include "games/wordtiles/lexitrail/LexitrailRules.h"

class QTimer;

namespace lexitrail {

class LexitrailWindow : public wordtiles::TileGameWindow, private ComputerTurnView {
    Q_OBJECT

public:
    explicit LexitrailWindow(QWidget* parent = nullptr);
    ~LexitrailWindow() override;

    // The timers' handlers.
    void redTick();
    void columnTimerTick();
    void clockTick();

    // The computer's turn (after the player's word or pass).
    void computerTurn();

    CountdownClock& clock() { return clock_; }
    QLabel* clockLabel() const { return clockLabel_; }
    QTimer* redTimer() const { return redTimer_; }
    QTimer* columnTimer() const { return columnTimer_; }
    QTimer* clockTimer() const { return clockTimer_; }
    // Stops all three timers (tests drive the handlers themselves).
    void stopTimers();

protected:
    void gameStarted() override;
    void playerMoved() override;
    QString levelCaption() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ComputerTurnView
    void turnStarts() override;
    bool waitForKey() override;
    void turnEnds() override;

    void redTileGameOver();
    void clockExpired();
    void showClock();

    CountdownClock clock_;
    ComputerChoice choice_;
    QLabel* clockLabel_ = nullptr;
    QTimer* redTimer_ = nullptr;
    QTimer* columnTimer_ = nullptr;
    QTimer* clockTimer_ = nullptr;
};

} // namespace lexitrail
