// Lexitrail's game window: the shared window with the clock, the red-tile
// tick (each second) and the column timer (each 64 seconds), and the game
// against the computer on a five-minute countdown. Timer actions wait while
// a fall, a drop or the computer's turn runs; the clock cannot take the
// focus, so only its countdown ends a game.
#pragma once

#include "games/wordtiles/common/window/TileGameWindow.h"
#include "games/wordtiles/lexitrail/ClockFace.h"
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

    ClockFace* clockFace() const { return clockFace_; }
    QTimer* redTimer() const { return redTimer_; }
    QTimer* columnTimer() const { return columnTimer_; }
    QTimer* clockTimer() const { return clockFace_->timer(); }
    // Stops all three timers (tests drive the handlers themselves).
    void stopTimers();

protected:
    void gameStarted() override;
    void playerMoved() override;
    QString levelCaption() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void clockToSettings(wordtiles::StoredSettings& s) const override;
    void clockFromSettings(const wordtiles::StoredSettings& s) override;
    void suspendClock() override { clockFace_->SuspendCountDown(); }
    void resumeClock() override { clockFace_->ResumeCountDown(); }

private:
    // ComputerTurnView
    void turnStarts() override;
    bool waitForKey() override;
    void turnEnds() override;

    void redTileGameOver();
    void clockExpired();

    ComputerChoice choice_;
    ClockFace* clockFace_ = nullptr;
    QTimer* redTimer_ = nullptr;
    QTimer* columnTimer_ = nullptr;
};

} // namespace lexitrail
