// The Four Seasons window: the cross of piles on the card table, the menu
// "Game", drag and drop, glides of the cards the program moves, auto solve
// with its space-bar pause, undo, the end-of-game questions and the top-ten
// table kept in "Vodid.Sco" with the settings. The rules live in FourSeasons;
// this window lays out its piles and turns events into its calls.
//
// While cards glide or auto solve replays, the table's guard is held:
// commands that would change the table are refused and the menu "Game" is
// disabled; closing the window ends a glide or a pause at once and saves the
// settings.
#pragma once

#include "games/patience/table/CardTableWindow.h"
#include "games/patience/vodid/FourSeasons.h"

#include <QPoint>
#include <array>

class QFrame;
class QLabel;

class SeasonsWindow : public patience::GameTableWindow<vodid::FourSeasons> {
    Q_OBJECT

public:
    // `folder`: where the card pictures, backgrounds and "Vodid.Sco" are read
    // (the current folder when empty).
    explicit SeasonsWindow(const QString& folder = {}, QWidget* parent = nullptr);

    // Constituents, for tests.
    QLabel* cardFrame(int f) const { return cardFrame_.at(static_cast<std::size_t>(f)); }
    int tableLeft() const { return tableLeft_; }
    int cardStepY() const { return stepY_; }
    // Lays out a given deal (tests): 52 different cards, position 1 the corner.
    void startDeal(const std::array<int, 53>& order);

private:
    void buildMenu() override;
    void newDeal() override;
    void sameDeal() override;
    void autoSolve(bool pause) override;
    void cardSizeChanged() override;

    void paintPictures();
    void layoutPictures();
    void showTurns();
    void afterLayOut();
    QPoint pilePlace(int pile) const;
    int markerOf(int pile) const { return kMarkers[static_cast<std::size_t>(pile)]; }
    int topPicture(int pile) const;
    vodid::Hooks hooks();

    void cardPressed(int index, Qt::MouseButton button, QPoint grab) override;
    void cardDropped(int index, int left, int top) override;
    void move(int card, int to);
    void endOfGame();
    void undo();

    static constexpr std::array<int, 11> kMarkers{53, 57, 54, 58, 59, 60, 55, 61, 56, 62, 63};

    std::array<QLabel*, 4> cardFrame_{};
    std::array<QFrame*, 4> cornerRect_{};
    std::array<QAction*, 2> autoSolve_{};

    int tableLeft_ = 0;
    int stepX_ = 0;
    int stepY_ = 0;
    int x0_ = 0;
    int rowsTop_ = 0; // twips the rows stand lower than their steps, for small cards
    int shownTurns_ = -1;
    bool pauseMode_ = true;
    QString pausePrompt_;
};
