// The free cell window "PARKSTACK" on the shared card table: the eight
// columns, four free cells and four foundations laid out from the card size,
// drags of single cards and runs, run moves glided card by card through the
// free cells and empty columns, double-clicks, the automatic sweep to the
// foundations, undo, the saved game "parkstack.pkj", the settings
// "Parkstack.pro" and the score panel. The rules live in parkstack::FreeCell;
// this window places the pictures and paces the glides by the clock.
//
// While cards glide the table's guard is held: the menu is disabled and
// commands refuse; closing the window ends the glide and the move is
// finished without it. Settings are written on every way out.
#pragma once

#include "games/patience/parkstack/FreeCell.h"
#include "games/patience/table/SettingsFileKeeper.h"
#include "games/patience/table/SlotTableWindow.h"

#include <array>

namespace parkstack {

// The glide time of a speed bar value (5 fast .. 6000 slow steps), ms.
int glideMsForSteps(int steps);

class ParkstackWindow : public patience::SlotTableWindow {
    Q_OBJECT

public:
    // `folder`: where the card pictures, backgrounds and sounds are read (the
    // current folder when empty). Settings, the saved game and the scores
    // live in the current folder.
    explicit ParkstackWindow(const QString& folder = {}, QWidget* parent = nullptr);

    // For tests.
    const FreeCell& game() const { return game_; }
    bool gameStarted() const { return gameStarted_; }
    const Settings& programSettings() const { return prog_; }
    // Deals `deck` as a new game (no sound, no question).
    void startDeal(const std::array<int, 52>& deck);

protected:
    void cardPressed(int index, Qt::MouseButton button, QPoint grab) override;
    void cardDoubleClicked(int index) override;
    void cardDropped(int index, int left, int top) override;
    void cardDragAbandoned(int index) override;
    void newDeal() override;
    void sameDeal() override;
    void cardSizeChanged() override;
    bool cardSizeAllowed() override;
    void menuSound() override { play("cnqmenu.wav"); }
    void backgroundSound() override { play("ZezMenu.wav"); }
    void writeSettings() override;

private:
    patience::SettingsFileKeeper settingsFile_{"Parkstack.pro", QStringLiteral("PARKSTACK")};
    void buildMenu();
    void readSettings();
    void play(const char* name);
    void layoutTable();
    void layoutPile(int p);
    void moveGroup(const std::vector<int>& group, int pile);
    void moveOne(int card, int pile, bool glideFirst);
    void animatedRun(const std::vector<int>& group, int pile);
    // After a move: the scan, the end of the game, the sweep. False when the
    // game ended.
    bool afterMove();
    bool sweep();
    void endOfGame(patience::GameState state);
    void shuffleAndDeal();
    void undo();
    void loadGame();
    void exitCommand();
    void recordLoss();

    FreeCell game_;
    patience::TableSettings tset_;
    Settings prog_;
    QAction* sound_ = nullptr;
    QAction* autoMove_ = nullptr;
    QAction* animation_ = nullptr;
    bool gameStarted_ = false;
};

} // namespace parkstack
