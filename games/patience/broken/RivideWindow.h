// The Rivide window: four waste piles and the stock in the top row, the four
// foundations fanned below, the needed-rank labels and move markers, drag
// and drop, double-clicks, automatic moves, auto solve with its space-bar
// pause, the end-of-game questions and the top-ten table kept in
// "Rivide.Sco" with the settings. The rules live in Rivide; this window lays
// out its piles and turns events into its calls.
//
// While cards glide or auto solve replays, presses and commands that would
// change the table are refused and the menu "Game" is disabled; closing the
// window ends a glide or a pause at once and saves the settings.
#pragma once

#include "games/patience/broken/Rivide.h"
#include "games/patience/table/CardStrips.h"
#include "games/patience/table/CardTableView.h"
#include "games/patience/table/TopTenWindows.h"

#include <QMainWindow>
#include <QPoint>
#include <array>

class HelpForm;
class QAction;
class QEventLoop;
class QLabel;
class QMenu;

class RivideWindow : public QMainWindow {
    Q_OBJECT

public:
    // `folder`: where the card pictures, backgrounds and "Rivide.Sco" are read
    // (the current folder when empty).
    explicit RivideWindow(const QString& folder = {}, QWidget* parent = nullptr);
    ~RivideWindow() override;

    // Constituents, for tests.
    const broken::Rivide& game() const { return game_; }
    patience::CardTableView* table() const { return table_; }
    patience::CardPicture* picture(int i) const { return pictures_.at(static_cast<std::size_t>(i)); }
    patience::SpeedFrame* speedFrame() const { return speed_; }
    QLabel* turnCount() const { return turnCount_; }
    QLabel* nextCard(int k) const { return nextCard_.at(static_cast<std::size_t>(k)); }
    QWidget* moveHere(int p) const { return moveHere_.at(static_cast<std::size_t>(p)); }
    patience::ScoresPanel* scoresPanel() const { return scores_; }
    patience::TopTenKeeper& keeper() { return keeper_; }
    QMenu* gameMenu() const { return gameMenu_; }
    QAction* action(const QString& caption) const;
    QPoint home(int i) const { return homes_.at(static_cast<std::size_t>(i)); }
    int backDesign() const { return keeper_.settings().backDesign; }
    int glideSteps() const { return glideSteps_; }
    bool exited() const { return exited_; }
    int cardStepX() const { return stepX_; }
    int cardStepY() const { return stepY_; }
    // Lays out a given deal and its solve log (tests).
    void startDeal(const broken::Rivide& game);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    void paintPictures();
    void layoutPictures();
    void layOut();
    void showTurns();
    void newDeal();
    void sameDeal();
    broken::Hooks hooks();
    bool refused() const;
    int topPicture(int pile) const;

    void pressed(int index, Qt::MouseButton button, QPoint grab);
    void dropped(int index, int left, int top);
    void doubleClicked(int index);
    void afterMove(broken::Rivide::MoveResult result);
    void endOfGame();
    void autoSolve(bool pause);
    void changeCardSize(int percent);
    void nextBackground();
    void toggleSpeedBar();
    void toggleScores();
    void showHelp();
    void showAbout();
    void exitProgram();

    QString folder_;
    broken::Rivide game_;
    patience::CardStrips strips_;
    patience::TopTenKeeper keeper_;
    patience::CardTableView* table_ = nullptr;
    patience::SpeedFrame* speed_ = nullptr;
    patience::ScoresPanel* scores_ = nullptr;
    std::array<patience::CardPicture*, 58> pictures_{};
    std::array<QPoint, 58> homes_{};
    std::array<QLabel*, 4> nextCard_{};
    std::array<QWidget*, 9> moveHere_{};
    QLabel* turnCount_ = nullptr;
    QMenu* gameMenu_ = nullptr;
    QAction* autoMove_ = nullptr;
    QAction* speedBar_ = nullptr;
    HelpForm* help_ = nullptr;
    QEventLoop* pauseLoop_ = nullptr;

    QPoint template_;
    int stepX_ = 0;
    int stepY_ = 0;
    int glideSteps_ = 25;
    bool pauseMode_ = false;
    bool spacePressed_ = false;
    QString pausePrompt_;
    bool moving_ = false;
    bool autoSolving_ = false;
    bool closing_ = false;
    bool saved_ = false;
    bool exited_ = false;
};
