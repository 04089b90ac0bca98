// The window part the free cell patiences share, on the card table window:
// their piles lie on slot pictures 52 + p (a SlotTable the program owns),
// picked-up cards are held in dragList_ and fanned cardStepY() twips apart,
// placed cards take their place as their home, a refused drop puts the
// cards back home, a drop finds the pile under the dropped card's top-left
// corner, and undo lays the taken-back cards fanned on their pile again.
#pragma once

#include "games/patience/table/DropTarget.h"
#include "games/patience/table/SlotTable.h"
#include "games/patience/table/TableWindow.h"

#include <QFrame>
#include <QPoint>
#include <array>
#include <vector>

class Score;

namespace patience {

class SlotTableWindow : public TableWindow {
    Q_OBJECT

public:
    int cardStepY() const { return stepY_; }
    Score* score() const { return score_; }
    QFrame* cornerRect() const { return cornerRect_; }

protected:
    using TableWindow::TableWindow;
    // The program's piles; set before any of the calls below.
    void useTable(SlotTable* table) { slots_ = table; }

    // The frame round the foundations (laid out by the program), under the
    // cards and letting the mouse through.
    void createCornerFrame();
    // The score panel of `game`: it adds games and offers Reset; hidden
    // until "Show Scores" (addShowScoresCommand).
    void createScorePanel(const QString& game);
    QAction* addShowScoresCommand();
    // The pictures at the settings' card size, the group step a fifth of a card.
    void createCards();
    // Card faces 1..52, the slots as back design 1 tagged "13X", and the
    // copies of the four aces (the pictures after the last slot) hidden.
    void paintPictures();
    // "Increase Card Size" (Ctrl+I) and "Decrease Card Size" (Ctrl+D), by 0.02.
    void addSizeCommands();
    // Enables both size commands (a deal) or disables them (the first move).
    void setSizeCommands(bool on);

    // Places `cards` (bottom first) fanned over the picture at `under`
    // (twips): the first `first` steps below it, each further one step
    // lower, the steps `step` twips apart. Each takes its place as its home
    // and comes to the front.
    void placeCards(const std::vector<int>& cards, QPoint under, int first, int step);
    // Picks up `group` (bottom first, the pressed card first; empty: nothing
    // may move), held at `grab` pixels inside its first card, the others
    // fanned cardStepY() below. False when nothing was picked up.
    bool pickUp(std::vector<int> group, QPoint grab);
    // Shows the copy of covered ace `card` whole at its place until the
    // button is released; the copies of the aces of clubs, diamonds, hearts
    // and spades are pictures `firstAceCopy` to `firstAceCopy` + 3.
    void showCoveredAce(int card, int firstAceCopy);
    // Puts the picked-up cards back at their homes and forgets them.
    void returnDragged();
    void cardDragAbandoned(int) override { returnDragged(); }
    // The pile under a dropped card's top-left corner (twips), the
    // picked-up cards not counted; a pile whose every card is picked up is
    // their own and not searched.
    DropHit dropTarget(int left, int top) const;
    // Takes back the newest move and lays its cards on their pile again,
    // fanned cardStepY() apart below its top card (the first on the slot of
    // an empty pile). False when there is nothing to take back.
    bool undoLastMove();

    std::vector<int> dragList_;
    int stepY_ = 0;
    Score* score_ = nullptr;
    QFrame* cornerRect_ = nullptr;

private:
    SlotTable* slots_ = nullptr;
    std::array<QAction*, 2> size_{};
};

} // namespace patience
