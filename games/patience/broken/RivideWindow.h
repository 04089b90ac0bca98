// The Rivide window: four waste piles and the stock in the top row, the four
// foundations fanned below, the needed-rank labels and move markers, drag
// and drop, double-clicks, automatic moves, auto solve with its space-bar
// pause, the end-of-game questions and the top-ten table kept in
// "Rivide.Sco" with the settings. The rules live in Rivide; this window lays
// out its piles and turns events into its calls.
//
// While cards glide or auto solve replays, the table's guard is held: presses
// and commands that would change the table are refused and the menu "Game"
// is disabled; closing the window ends a glide or a pause at once and saves
// the settings.
#pragma once

#include "games/patience/broken/Rivide.h"
#include "games/patience/table/CardTableWindow.h"

#include <QPoint>
#include <array>

class QLabel;

class RivideWindow : public patience::GameTableWindow<broken::Rivide> {
    Q_OBJECT

public:
    // `folder`: where the card pictures, backgrounds and "Rivide.Sco" are read
    // (the current folder when empty).
    explicit RivideWindow(const QString& folder = {}, QWidget* parent = nullptr);

    // Constituents, for tests.
    QLabel* nextCard(int k) const { return nextCard_.at(static_cast<std::size_t>(k)); }
    QWidget* moveHere(int p) const { return moveHere_.at(static_cast<std::size_t>(p)); }
    int cardStepX() const { return stepX_; }
    int cardStepY() const { return stepY_; }
    // Lays out a given deal and its solve log (tests).
    void startDeal(const broken::Rivide& game);

private:
    void buildMenu() override;
    void newDeal() override;
    void sameDeal() override;
    void autoSolve(bool pause) override;
    void cardSizeChanged() override;

    void paintPictures();
    void layoutPictures();
    void layOut();
    void showTurns();
    broken::Hooks hooks();
    int topPicture(int pile) const;

    void cardPressed(int index, Qt::MouseButton button, QPoint grab) override;
    void cardDropped(int index, int left, int top) override;
    void cardDoubleClicked(int index) override;
    void afterMove(broken::Rivide::MoveResult result);
    void endOfGame();

    std::array<QLabel*, 4> nextCard_{};
    std::array<QWidget*, 9> moveHere_{};

    QPoint template_;
    int stepX_ = 0;
    int stepY_ = 0;
    bool pauseMode_ = false;
    QString pausePrompt_;
    // Held while auto solve replays: the needed ranks, markers and labels
    // then stay as the replay's start left them, and no card takes a press.
    platform::BusyGuard solving_;
};
