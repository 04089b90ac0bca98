// The Four Seasons window: the cross of piles on the card table, the menu
// "Game", drag and drop, glides of the cards the program moves, auto solve
// with its space-bar pause, undo, the end-of-game questions and the top-ten
// table kept in "Vodid.Sco" with the settings. The rules live in FourSeasons;
// this window lays out its piles and turns events into its calls.
//
// While cards glide or auto solve replays, commands that would change the
// table are refused and the menu "Game" is disabled; closing the window
// ends a glide or a pause at once and saves the settings.
#pragma once

#include "games/patience/table/CardStrips.h"
#include "games/patience/table/CardTableView.h"
#include "games/patience/table/TopTenWindows.h"
#include "games/patience/vodid/FourSeasons.h"

#include <QMainWindow>
#include <QPoint>
#include <array>

class HelpForm;
class QAction;
class QEventLoop;
class QFrame;
class QLabel;
class QMenu;

class SeasonsWindow : public QMainWindow {
    Q_OBJECT

public:
    // `folder`: where the card pictures, backgrounds and "Vodid.Sco" are read
    // (the current folder when empty).
    explicit SeasonsWindow(const QString& folder = {}, QWidget* parent = nullptr);
    ~SeasonsWindow() override;

    // Constituents, for tests.
    const vodid::FourSeasons& game() const { return game_; }
    patience::CardTableView* table() const { return table_; }
    patience::CardPicture* picture(int i) const { return pictures_.at(static_cast<std::size_t>(i)); }
    patience::SpeedFrame* speedFrame() const { return speed_; }
    QLabel* turnCount() const { return turnCount_; }
    QLabel* cardFrame(int f) const { return cardFrame_.at(static_cast<std::size_t>(f)); }
    patience::ScoresPanel* scoresPanel() const { return scores_; }
    patience::TopTenKeeper& keeper() { return keeper_; }
    QMenu* gameMenu() const { return gameMenu_; }
    QAction* action(const QString& caption) const;
    int tableLeft() const { return tableLeft_; }
    int cardStepY() const { return stepY_; }
    QPoint home(int i) const { return homes_.at(static_cast<std::size_t>(i)); }
    int backDesign() const { return keeper_.settings().backDesign; }
    int glideSteps() const { return glideSteps_; }
    bool exited() const { return exited_; }
    // Lays out a given deal (tests): 52 different cards, position 1 the corner.
    void startDeal(const std::array<int, 53>& order);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    void applyCardSize();
    void paintPictures();
    void layoutPictures();
    void showTurns();
    void newDeal();
    void sameDeal();
    void afterLayOut();
    QPoint pilePlace(int pile) const;
    int markerOf(int pile) const { return kMarkers[static_cast<std::size_t>(pile)]; }
    int topPicture(int pile) const;
    vodid::Hooks hooks();
    bool refused() const; // a glide or an auto solve is running

    void pressed(int index, Qt::MouseButton button, QPoint grab);
    void dropped(int index, int left, int top);
    void move(int card, int to);
    void endOfGame();
    void autoSolve(bool pause);
    void undo();
    void changeCardSize(int percent);
    void nextBackground();
    void toggleScores();
    void showHelp();
    void showAbout();
    void exitProgram();

    static constexpr std::array<int, 11> kMarkers{53, 57, 54, 58, 59, 60, 55, 61, 56, 62, 63};

    QString folder_;
    vodid::FourSeasons game_;
    patience::CardStrips strips_;
    patience::TopTenKeeper keeper_;
    patience::CardTableView* table_ = nullptr;
    patience::SpeedFrame* speed_ = nullptr;
    patience::ScoresPanel* scores_ = nullptr;
    std::array<patience::CardPicture*, 64> pictures_{};
    std::array<QPoint, 64> homes_{};
    std::array<QLabel*, 4> cardFrame_{};
    std::array<QFrame*, 4> cornerRect_{};
    QLabel* turnCount_ = nullptr;
    QMenu* gameMenu_ = nullptr;
    QAction* autoMove_ = nullptr;
    std::array<QAction*, 2> autoSolve_{};
    HelpForm* help_ = nullptr;
    QEventLoop* pauseLoop_ = nullptr;

    int tableLeft_ = 0;
    int stepX_ = 0;
    int stepY_ = 0;
    int x0_ = 0;
    int glideSteps_ = 25;
    int shownTurns_ = -1;
    bool pauseMode_ = true;
    bool spacePressed_ = false;
    QString pausePrompt_;
    bool busy_ = false;
    bool closing_ = false;
    bool saved_ = false;
    bool exited_ = false;
};
