// The main window of the two building patiences, on the card table window
// (TableWindow): the turn display and the top-ten scores panel, the top-ten
// keeper with the settings it carries, and the commands these two share:
// deal again, reset, card size, auto solve, auto move, the speed bar, the
// scores, help, about and exit, and the space-bar pause.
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

#include "games/patience/table/TableWindow.h"
#include "games/patience/table/TopTenWindows.h"

#include <QPoint>
#include <QString>
#include <array>

class QAction;
class QLabel;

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
    QString aboutName, aboutText; // the about window adds "About " to the name
    int aboutCard; // the card pictured in the about window
};

class CardTableWindow : public TableWindow {
    Q_OBJECT

public:
    // Constituents, for tests.
    QLabel* turnCount() const { return turnCount_; }
    ScoresPanel* scoresPanel() const { return scores_; }
    TopTenKeeper& keeper() { return keeper_; }
    int backDesign() const { return keeper_.settings().backDesign; }
    bool exited() const { return exited_; }
    // Waiting in the space-bar pause of an auto solve.
    bool pausing() const { return pausing_; }

protected:
    // `folder`: where the card pictures, backgrounds and the score file are
    // read (the current folder when empty).
    CardTableWindow(const TableWindowLook& look, const QString& folder, QWidget* parent);

    // The scores panel, the menu, the strips and the saved settings.
    void setUpTable();

    // The program's part.
    virtual void buildMenu() = 0;
    virtual void autoSolve(bool pause) = 0;
    virtual void setGameAutoMove(bool on) = 0;
    virtual int turnsTaken() const = 0;

    // Menu commands shared by the two building patiences.
    void addCardSizeCommands(const QString& increaseCaption)
    {
        TableWindow::addCardSizeCommands(increaseCaption, CardSizeStep::Percent);
    }
    std::array<QAction*, 2> addAutoSolveCommands();
    QAction* addAutoMoveCommand(const QString& caption);
    void addScoresHelpAboutExit();

    // Keeps the table at least `pixels` large (the far piles in sight), and
    // large enough to show the scores panel whole.
    void keepTableAtLeast(QSize pixels);

    // Waits in the pause of an auto solve until the space bar; false when the
    // window closed instead, so the caller's loop ends.
    bool waitForSpaceBar();
    void exitProgram();

    // Once a turn is taken the size stays, so the game is not dealt anew.
    bool cardSizeAllowed() override { return turnsTaken() < 1; }
    // The top-ten file with the settings it carries; the close box writes
    // it too, so nothing changed since the last Exit is lost.
    void writeSettings() override;
    void keyPressEvent(QKeyEvent* event) override;

    TopTenKeeper keeper_;
    ScoresPanel* scores_ = nullptr;
    QLabel* turnCount_ = nullptr;
    QAction* autoMove_ = nullptr;

private:
    void toggleScores();

    TableWindowLook look_;
    bool pausing_ = false;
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
