// The eight off window "CLEARLOT" on the shared card table: eight columns,
// two rows of four cells and four framed foundations laid out from the card
// size, drags of single cards and groups, the double-click and right-click
// moves, the automatic moves to the foundations, undo, the settings
// "Clearlot.pro" and the score panel. The rules live in clearlot::EightOff;
// this window places the pictures and paces the glides by the clock.
//
// While a card glides or the automatic moves run, the table's guard is held:
// the menu is disabled, presses and commands refuse; closing the window ends
// the glide, the move is finished without it and no further move starts.
// Settings are written at every game end, by Exit and when the window closes.
#pragma once

#include "games/patience/clearlot/EightOff.h"
#include "games/patience/table/SettingsFileKeeper.h"
#include "games/patience/table/SlotTableWindow.h"

#include <array>

namespace clearlot {

class ClearlotWindow : public patience::SlotTableWindow {
    Q_OBJECT

public:
    // `folder`: where the card pictures and backgrounds are read (the
    // current folder when empty). Settings and the scores live in the
    // current folder.
    explicit ClearlotWindow(const QString& folder = {}, QWidget* parent = nullptr);

    // For tests.
    const EightOff& game() const { return game_; }
    const Settings& programSettings() const { return prog_; }
    // Deals `deck` as a new game (no score, no question).
    void startDeal(const std::array<int, 52>& deck);

protected:
    void cardPressed(int index, Qt::MouseButton button, QPoint grab) override;
    void cardDoubleClicked(int index) override;
    void cardDropped(int index, int left, int top) override;
    void newDeal() override;
    void sameDeal() override;
    void cardSizeChanged() override;
    void writeSettings() override;

private:
    patience::SettingsFileKeeper settingsFile_{"Clearlot.pro", QStringLiteral("CLEARLOT")};
    void buildMenu();
    void readSettings();
    // Lays out the deal the game holds from its start.
    void dealCards();
    void placeSlot(int p, double left, int top);
    // Keeps the table large enough for the far piles; returns that size (pixels).
    QSize farPilesInSight();
    // Carries out a checked move and places its cards.
    void moveCards(const std::vector<int>& group, int pile);
    // A top card glides to `pile` and moves there; the guard is held.
    void glideAndMove(int card, int pile);
    // After a move: the scan, then the end of the game or (when `autoMoves`
    // and AutoMove is on) the automatic moves.
    void afterMove(bool autoMoves);
    // False when the game ended (or the window closed) meanwhile.
    bool automaticMoves();
    void rightClick(int card);
    void endOfGame(patience::GameState state);
    void shuffleAndDeal();
    void undo();
    void exitCommand();

    EightOff game_;
    patience::TableSettings tset_;
    Settings prog_;
    QAction* autoMove_ = nullptr;
};

} // namespace clearlot
