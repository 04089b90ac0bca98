// The main window every patience builds on: the card table with its speed
// bar, turn display and scores panel, the card pictures' strips, the top-ten
// keeper with the settings it carries, and the commands that work alike in
// every patience: deal again, reset, card size, auto solve, auto move, the
// speed bar, the scores, help, about and exit, and the space-bar pause.
//
// The program's window fills in its piles and rules through the virtual
// functions. It builds its own widgets first, then calls setUpTable(),
// which creates the scores panel, the menu, loads the strips and applies
// the saved settings in the order the start-up needs.
//
// Time is the clock's: a glide takes the time the speed bar gives and a pause
// waits in a nested loop, both through the window's Pacer. While a glide, an
// automatic move or an auto solve runs, the window's BusyGuard is held: the
// menu "Game" is disabled and commands that would change the table refuse.
// Closing the window (Exit or the close box) ends a glide or a pause at once
// and saves the table and the settings.
#pragma once

#include "games/patience/table/CardStrips.h"
#include "games/patience/table/CardTableView.h"
#include "games/patience/table/TopTenWindows.h"
#include "platform/pace.h"

#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <array>
#include <vector>

class HelpForm;
class QAction;
class QLabel;
class QMenu;

namespace patience {

// A position or length in twips, rounded half to even.
int roundTwips(double v);
// A number as the turn displays show it: a leading space for the sign.
QString numberQText(int n);

// What one patience's window says and where its fixed parts stand.
struct TableWindowLook {
    QString title;        // the window's caption
    QString messageTitle; // the caption of its messages
    QString scoreFile;    // the top-ten file, e.g. "Rivide.Sco"
    std::array<int, 10> defaultTurns;
    QString recordCaption; // the new-record window's caption
    ScoresPanelLook scores;
    int speedLeft, speedTop; // the speed frame, twips
    QString helpTitle, helpPage;
    QString aboutTitle, aboutText;
    int aboutCard; // the card pictured in the about window
};

class CardTableWindow : public QMainWindow {
    Q_OBJECT

public:
    ~CardTableWindow() override;

    // Constituents, for tests.
    CardTableView* table() const { return table_; }
    const CardStrips& strips() const { return strips_; }
    SpeedFrame* speedFrame() const { return speed_; }
    QLabel* turnCount() const { return turnCount_; }
    ScoresPanel* scoresPanel() const { return scores_; }
    TopTenKeeper& keeper() { return keeper_; }
    QMenu* gameMenu() const { return gameMenu_; }
    QAction* action(const QString& caption) const;
    CardPicture* picture(int i) const { return pictures_.at(static_cast<std::size_t>(i)); }
    // Where a picture belongs, in twips.
    QPoint home(int i) const { return homes_.at(static_cast<std::size_t>(i)); }
    int backDesign() const { return keeper_.settings().backDesign; }
    // How long a glide takes now, in milliseconds (glideMsFor the bar's value).
    int glideMs() const { return glideMs_; }
    bool exited() const { return exited_; }
    platform::Pacer& pacer() { return pacer_; }
    // Held while cards move by themselves or auto solve runs.
    bool busy() const { return guard_.busy(); }
    // Waiting in the space-bar pause of an auto solve.
    bool pausing() const { return pausing_; }

protected:
    // `folder`: where the card pictures, backgrounds and the score file are
    // read (the current folder when empty).
    CardTableWindow(const TableWindowLook& look, const QString& folder, QWidget* parent);

    // The scores panel, the menu, the strips and the saved settings.
    void setUpTable();

    // Card pictures 1 to `last`, lying on the table in this order.
    void createPictures(int last);

    // The program's part.
    virtual void buildMenu() = 0;
    virtual void cardPressed(int index, Qt::MouseButton button, QPoint grab) = 0;
    virtual void cardDoubleClicked(int /*index*/) {}
    // A dragged card let go: its Left and Top in twips.
    virtual void cardDropped(int index, int left, int top) = 0;
    virtual void newDeal() = 0;
    virtual void sameDeal() = 0;
    virtual void autoSolve(bool pause) = 0;
    virtual void setGameAutoMove(bool on) = 0;
    virtual int turnsTaken() const = 0;
    // The strips have the new card size: repaint and lay out.
    virtual void cardSizeChanged() = 0;

    // Menu commands shared by the patiences.
    void addDealCommands();
    void addCardSizeCommands(const QString& increaseCaption);
    std::array<QAction*, 2> addAutoSolveCommands();
    QAction* addAutoMoveCommand(const QString& caption);
    QAction* addSpeedBarCommand();
    void addScoresHelpAboutExit();

    // Keeps the table at least `pixels` large (the far piles in sight), and
    // large enough to show the scores panel whole.
    void keepTableAtLeast(QSize pixels);

    // Commands refused while busy or closing.
    bool refused() const { return guard_.busy() || closing_; }
    bool closing() const { return closing_; }
    // Glides a picture from one place to another (twips) in glideMs(), by the
    // clock; the caller then lays the card in its place. False when the
    // window closed meanwhile (the card stops where it was).
    bool glide(CardPicture* picture, QPoint from, QPoint to);
    // Waits in the pause of an auto solve until the space bar; false when the
    // window closed instead, so the caller's loop ends.
    bool waitForSpaceBar();
    void exitProgram();

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    const QString folder_;
    CardStrips strips_;
    TopTenKeeper keeper_;
    CardTableView* table_ = nullptr;
    SpeedFrame* speed_ = nullptr;
    ScoresPanel* scores_ = nullptr;
    QLabel* turnCount_ = nullptr;
    QMenu* gameMenu_ = nullptr;
    QAction* autoMove_ = nullptr;
    std::vector<CardPicture*> pictures_; // index 0 unused
    std::vector<QPoint> homes_;
    platform::BusyGuard guard_;

private:
    void changeCardSize(int percent);
    void nextBackground();
    void toggleSpeedBar();
    void toggleScores();
    void showHelp();
    void showAbout();

    TableWindowLook look_;
    QAction* speedBar_ = nullptr;
    HelpForm* help_ = nullptr;
    platform::Pacer pacer_;
    int glideMs_ = glideMsFor(kSpeedDesign);
    bool pausing_ = false;
    bool closing_ = false;
    bool saved_ = false;
    bool exited_ = false;
};

// The window of a patience whose rules live in `Game`, which offers
// setAutoMoveOn(bool) and turns().
template <class Game>
class GameTableWindow : public CardTableWindow {
public:
    const Game& game() const { return game_; }

protected:
    using CardTableWindow::CardTableWindow;
    void setGameAutoMove(bool on) override { game_.setAutoMoveOn(on); }
    int turnsTaken() const override { return game_.turns(); }

    Game game_;
};

} // namespace patience
