// The thirteen-pile patience window "TARNWICK" on the shared card table:
// the build piles, waste and stock laid out from the card size, drags and
// right-button placement of the stock's and the waste's top card, the
// stock's turn-over, undo of the last waste move, the end question and the
// settings "Tarnwick.Sco". The rules live in tarnwick::Game; after every
// move the window lays every picture out again from the game's piles.
//
// Settings are written on every way out: Exit, No at the end of a game and
// the close box.
#pragma once

#include "games/patience/tarnwick/Tarnwick.h"
#include "games/patience/table/SummedScoreFile.h"
#include "games/patience/table/SettingsFileKeeper.h"
#include "games/patience/table/TableWindow.h"

#include <QPoint>
#include <array>

namespace tarnwick {

class TarnwickWindow : public patience::TableWindow {
    Q_OBJECT

public:
    // `folder`: where the card pictures and backgrounds are read (the current
    // folder when empty). The settings live in the current folder.
    explicit TarnwickWindow(const QString& folder = {}, QWidget* parent = nullptr);

    // For tests.
    const Game& game() const { return game_; }
    Settings programSettings() const { return {tset_.cardSizeFactor, tset_.background}; }
    const Geometry& geometry() const { return geo_; }
    bool faceUp(int card) const { return faceUp_.at(static_cast<std::size_t>(card)); }
    int dragCard() const { return dragCard_; }
    // Deals `stock` (lowest first) as a new game.
    void startDeal(const std::array<int, 48>& stock);
    // Lays out a table set directly.
    void startTable(const patience::Piles& piles, int redeals);

protected:
    void cardPressed(int index, Qt::MouseButton button, QPoint grab) override;
    void cardDropped(int index, int left, int top) override;
    void cardDragAbandoned(int) override { returnDragged(); }
    void newDeal() override;
    void sameDeal() override;
    void cardSizeChanged() override;
    void writeSettings() override;

private:
    patience::SettingsFileKeeper settingsFile_{"Tarnwick.Sco", QStringLiteral("Tarnwick-1")};
    void buildMenu();
    void loadSettings();
    void paintPictures();
    void showTable();
    void fitWindow();
    void returnDragged();
    // Forgets a drag: the table is laid out anew.
    void dropDrag();
    // After a move: the end question when the game is over.
    void afterMove();
    void endOfGame(bool won);
    void undo();
    void exitCommand();

    Game game_;
    patience::TableSettings tset_;
    Geometry geo_;
    std::array<bool, kPictures + 1> faceUp_{};
    int dragCard_ = -1;
};

} // namespace tarnwick
