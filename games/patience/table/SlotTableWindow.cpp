/*
 * Keeps the card pictures on the table in step with the piles of a SlotTable. createCards sizes
 * and makes the pictures, and placeCards records a card's home before moving it there. Those homes
 * are what a refused drag, the drop search and undo work from. The piles are reached through
 * slots_, so useTable has to come before createCards, dropTarget or undoLastMove.
 */
#include "games/patience/table/SlotTableWindow.h"

#include "controls/score/Score.h"
#include "games/patience/table/CardTableWindow.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include <algorithm>

namespace patience {

void SlotTableWindow::createCornerFrame()
{
    cornerRect_ = new QFrame(table());
    cornerRect_->setFrameShape(QFrame::Box);
    cornerRect_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SlotTableWindow::createScorePanel(const QString& game)
{
    score_ = new Score(table());
    score_->hide();
    score_->SetGame(game);
    score_->SetAddgame(true);
    score_->SetReset(true);
}

QAction* SlotTableWindow::addShowScoresCommand()
{
    return gameMenu()->addAction(QStringLiteral("Show Scores"), this, [this] {
        if (!score_)
            return;
        score_->SetShowScore(true);
        score_->setVisible(true);
        score_->raise();
    });
}

void SlotTableWindow::createCards()
{
    setCardSize(cardSizeFor(settings().cardSizeFactor));
    stepY_ = roundTwips(strips().size().cardHeight / 5.0);
    // With 8 piles the slots are pictures 53 to 60 and the ace copies 61 to 64, so 64 is the last.
    createPictures(slotOf(slots_->pileCount()) + 4);
    paintPictures();
}

void SlotTableWindow::paintPictures()
{
    for (int k = 1; k <= 52; ++k)
        picture(k)->showFace(strips(), k);
    for (int p = 1; p <= slots_->pileCount(); ++p) {
        picture(slotOf(p))->showBack(strips(), 1);
        picture(slotOf(p))->setTag(QStringLiteral("13X"));
    }
    const int firstAceCopy = slotOf(slots_->pileCount()) + 1;
    for (int s = 0; s < 4; ++s) {
        // Faces run in suits of 13, so s = 0 to 3 gives the aces 1, 14, 27 and 40.
        picture(firstAceCopy + s)->showFace(strips(), 13 * s + 1);
        picture(firstAceCopy + s)->setPressable(false);
        picture(firstAceCopy + s)->hide();
    }
}

void SlotTableWindow::addSizeCommands()
{
    size_ = addCardSizeCommands(QStringLiteral("Increase Card Size"), CardSizeStep::Add);
    size_[0]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    size_[1]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
}

void SlotTableWindow::setSizeCommands(bool on)
{
    for (QAction* a : size_)
        if (a)
            a->setEnabled(on);
}

void SlotTableWindow::placeCards(const std::vector<int>& cards, QPoint under, int first, int step)
{
    int s = first;
    for (int c : cards) {
        setHome(c, QPoint(under.x(), under.y() + step * s));
        picture(c)->moveTwips(home(c).x(), home(c).y());
        picture(c)->show();
        // Raised bottom card first, so a later card lies over the one before it.
        picture(c)->raise();
        ++s;
    }
}

bool SlotTableWindow::pickUp(std::vector<int> group, QPoint grab)
{
    dragList_ = std::move(group);
    if (dragList_.empty())
        return false;
    std::vector<CardPicture*> pictures;
    for (int c : dragList_)
        pictures.push_back(picture(c));
    beginGroupDrag(pictures, grab, stepY_);
    return true;
}

void SlotTableWindow::showCoveredAce(int card, int firstAceCopy)
{
    showCoveredCard(picture(firstAceCopy + suitOf(card)), home(card));
}

void SlotTableWindow::returnDragged()
{
    for (int c : dragList_)
        picture(c)->moveTwips(home(c).x(), home(c).y());
    dragList_.clear();
}

DropHit SlotTableWindow::dropTarget(int left, int top) const
{
    std::vector<PileArea> areas;
    for (int p = 1; p <= slots_->pileCount(); ++p) {
        const QPoint slot = home(slotOf(p));
        PileArea a{p, {}, {slotOf(p), slot.x(), slot.y()}};
        // Picked-up cards still stand in their pile in the SlotTable; left in, a drop could find
        // the very cards being dragged.
        for (int c : slots_->pile(p))
            if (std::find(dragList_.begin(), dragList_.end(), c) == dragList_.end())
                a.cards.push_back({c, home(c).x(), home(c).y()});
        if (a.cards.empty() && !slots_->pile(p).empty())
            continue; // the dragged cards were all this pile held: it is their own
        areas.push_back(std::move(a));
    }
    return findDropTarget(areas, left, top, strips().size().cardWidth, strips().size().cardHeight);
}

bool SlotTableWindow::undoLastMove()
{
    if (slots_->history().empty())
        return false;
    // These are read before undo(), which changes the history and the pile they describe. On a
    // pile with cards the returned ones start one step below its top card; on an empty one they
    // start at step 0, right on the slot.
    const int from = slots_->history().back().from;
    const bool empty = slots_->pile(from).empty();
    const QPoint t = home(slots_->topCardOf(from));
    const std::optional<MoveRecord> r = slots_->undo();
    placeCards(r->cards, t, empty ? 0 : 1, stepY_);
    return true;
}

} // namespace patience
