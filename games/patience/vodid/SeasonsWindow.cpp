/*
 * Shows the patience engine's table in a window and turns mouse and menu input into engine calls.
 * The engine holds the position; after a change layoutPictures places the pictures from it and
 * showTurns refreshes the texts. A player's move goes from cardPressed or cardDropped through move
 * to playerMove, which calls back through the slide hook to glide the cards the program moves.
 * Geometry builds up in order: the card size, then paintPictures for the steps, then afterLayOut
 * for captions and frames. Table positions are kept in twips and converted with toPixels for plain
 * widgets.
 */
#include "games/patience/vodid/SeasonsWindow.h"

#include "platform/dialogs.h"
#include "platform/random.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

using namespace patience;
using vodid::kStock;
using vodid::kWaste;

namespace {

const QString kTitle = QStringLiteral("FOUR SEASONS");

// The speed frame's place in twips; the table starts just right of it.
constexpr int kSpeedLeft = 120;
constexpr int kSpeedTop = 600;

TableWindowLook look()
{
    return {kTitle,
            QStringLiteral("vodid-1"),
            QStringLiteral("Vodid.Sco"),
            {80, 91, 92, 93, 94, 95, 96, 102, 105, 105},
            QStringLiteral("FOUR SEASONS RECORD"),
            {QStringLiteral("Scores"), 2760, 1080, 2655, 3015, 360, 1950, false},
            kSpeedLeft,
            kSpeedTop,
            QStringLiteral("Four Seasons Help"),
            QStringLiteral("vodid.htm"),
            QStringLiteral("Four Seasons"),
            QStringLiteral("FOUR SEASONS\r\nSeptember 2002\r\nQuestions and ideas are welcome through the suite's "
                           "issue tracker."),
            11};
}

// The height a label needs for one line of text in its font.
int lineHeight(const QLabel* label)
{
    // The sample has a capital and a descender, so the height suits ordinary text, and the
    // rectangle is too large to constrain it.
    return label->fontMetrics().boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft, QStringLiteral("Xg")).height();
}

} // namespace

SeasonsWindow::SeasonsWindow(const QString& folder, QWidget* parent) : GameTableWindow(look(), folder, parent)
{
    turnCount_->setMinimumWidth(300);
    for (int f = 0; f < 4; ++f) {
        cornerRect_[static_cast<std::size_t>(f)] = new QFrame(table());
        cornerRect_[static_cast<std::size_t>(f)]->setFrameShape(QFrame::Box);
        cornerRect_[static_cast<std::size_t>(f)]->setStyleSheet(QStringLiteral("QFrame { border: 2px solid #303030; }"));
        QLabel* caption = new QLabel(table());
        caption->setAlignment(Qt::AlignCenter);
        // Opaque, so the frame's edge behind it does not strike the text through.
        caption->setAutoFillBackground(true);
        QPalette grey = caption->palette();
        grey.setColor(QPalette::Window, QColor(192, 192, 192));
        caption->setPalette(grey);
        cardFrame_[static_cast<std::size_t>(f)] = caption;
    }
    // Pictures 1 to 52 are the cards, and 53 to 63 are the markers of the eleven piles.
    createPictures(63);
    setUpTable();

    // paintPictures derives x0_ from tableLeft_ and the steps from the card size, so both must be
    // set before it. newDeal then needs those results to place the cards.
    tableLeft_ = roundTwips(kSpeedLeft + 1.1 * toTwips(speedFrame()->width()));
    setCardSize(cardSizeFor(keeper_.settings().cardSizeFactor));
    paintPictures();
    newDeal();
    // The stock column starts at 10.5 steps and a card is 1.5 steps wide, so 12.5 leaves half a
    // step to its right.
    resize(toPixels(x0_ + 12.5 * stepX_), toPixels(9000));
}

void SeasonsWindow::buildMenu()
{
    addGameMenu();
    gameMenu()->addAction(QStringLiteral("Undo Move"), this, &SeasonsWindow::undo);
    addDealCommands();
    gameMenu()->addSeparator();
    addCardSizeCommands(QStringLiteral("Increase CardSize"));
    gameMenu()->addSeparator();
    // The actions are kept so that they can be switched off once the player has made a move of his
    // own, and on again with a new layout.
    autoSolve_ = addAutoSolveCommands();
    gameMenu()->addSeparator();
    addAutoMoveCommand(QStringLiteral("AutoMove"));
    gameMenu()->addSeparator();
    addScoresHelpAboutExit();
}

// Builds the callback that animates a card while the engine is in the middle of a move. It
// captures this window, so it must not outlive it.
vodid::Hooks SeasonsWindow::hooks()
{
    vodid::Hooks h;
    h.slide = [this](int card, int, int to) {
        // Cards placed earlier in the same engine call are in the piles but not yet on screen.
        // Laying out first shows them and brings the homes up to date for the glide.
        layoutPictures();
        showTurns();
        // The card has not been placed yet, so this is the card or marker it will come to lie on.
        const int target = topPicture(to);
        glide(picture(card), home(card), home(target));
    };
    return h;
}

void SeasonsWindow::paintPictures()
{
    // Each card's picture, face or back, is set where it is laid out, so
    // only the cards shown face up need their strip.
    for (int i = 1; i <= 52; ++i)
        picture(i)->setTag(QString::fromStdString(cardTag(i)));
    for (int i = 53; i <= 63; ++i) {
        picture(i)->setTag(QStringLiteral("400/") + QString::number(i).rightJustified(2, QLatin1Char(' ')));
        picture(i)->showBack(strips(), 1);
        picture(i)->setPressable(false);
    }
    const CardSize size = strips().size();
    // A card is 1.5 horizontal steps wide. With cards of 900 twips a step is 600, and columns 2.5
    // steps apart leave a gap of 600 between cards.
    stepX_ = roundTwips(size.cardWidth / 1.5);
    stepY_ = size.cardWidth;
    x0_ = roundTwips(tableLeft_ - stepX_ / 2.0);
    // Small cards leave too little room above the top row for the turn
    // display (a third of its height down) and the captions above the top
    // foundations: the rows move down by what is missing.
    const int turnHeight = toTwips(lineHeight(turnCount_));
    const int captionHeight = toTwips(lineHeight(cardFrame_[0]));
    // The first row lies one stepY_ below rowsTop_. With both text heights at 240 twips, 320 + 288
    // = 608 and a pixel are needed: cards 500 wide push the rows down by 108 and a pixel, cards
    // 1000 wide by nothing.
    rowsTop_ = std::max(0, roundTwips(turnHeight * 4.0 / 3 + 1.2 * captionHeight) + kTwipsPerPixel - stepY_);
}

// Piles 0 to 8 form a three by three grid with the foundations at its corners; the waste and the
// stock stand to the right of it.
QPoint SeasonsWindow::pilePlace(int pile) const
{
    static constexpr double kColumns[11] = {1, 3.5, 6, 1, 3.5, 6, 1, 3.5, 6, 8.5, 10.5};
    static constexpr int kRows[11] = {1, 1, 1, 3, 3, 3, 5, 5, 5, 3, 1};
    return {roundTwips(x0_ + kColumns[pile] * stepX_), rowsTop_ + kRows[pile] * stepY_};
}

// The marker stands in for an empty pile, so drops and glides have a picture whose home they can
// use.
int SeasonsWindow::topPicture(int pile) const
{
    const int t = game_.top(pile);
    return t != 0 ? t : markerOf(pile);
}

// Puts the pictures where the engine's piles say they belong, which also sends a refused or
// dragged card home. Homes are set together with the positions, because cardDropped and the glides
// measure from them.
void SeasonsWindow::layoutPictures()
{
    const CardSize size = strips().size();
    for (int p = 0; p < vodid::kPiles; ++p) {
        const QPoint place = pilePlace(p);
        CardPicture* marker = picture(markerOf(p));
        setHome(markerOf(p), place);
        marker->moveTwips(place.x(), place.y());
        // An empty stock shows nothing, while the other markers stay visible.
        marker->setVisible(p != kStock || !game_.pile(kStock).empty());
        marker->raise();
        const std::vector<int>& cards = game_.pile(p);
        for (std::size_t k = 0; k < cards.size(); ++k) {
            const int c = cards[k];
            CardPicture* pic = picture(c);
            QPoint at = place;
            const bool faceDown = p == kStock && k + 1 < cards.size();
            // The backs start one card height below the face-up top card and step down by 0.07 of
            // stepY_. With 51 stock cards the last back has k = 49 and lies 3.43 steps below the
            // first.
            if (faceDown)
                at = QPoint(place.x(), roundTwips(place.y() + size.cardHeight + k * 0.07 * stepY_));
            if (faceDown)
                pic->showBack(strips(), keeper_.settings().backDesign);
            else
                pic->showFace(strips(), c);
            setHome(c, at);
            pic->moveTwips(at.x(), at.y());
            pic->show();
        }
    }
    // Squared piles show their top card; the stock column shows its backs
    // from the highest down, and its face-up top card last.
    for (int p = 0; p < vodid::kPiles; ++p)
        for (int c : game_.pile(p))
            picture(c)->raise();
    scores_->raise();

    // The window may not hide the stock: width to the stock's reference card
    // and 1.5 cards beyond, height 1.8 cards below it.
    const int stockCount = static_cast<int>(game_.pile(kStock).size());
    // The second card from the top is the lowest back in the column. With fewer than two cards
    // there is no back, and the pile's own place serves.
    const QPoint ref = stockCount >= 2 ? home(game_.pile(kStock)[static_cast<std::size_t>(stockCount - 2)])
                                       : pilePlace(kStock);
    keepTableAtLeast(QSize(toPixels(ref.x() + 1.5 * size.cardWidth), toPixels(ref.y() + 1.8 * size.cardHeight)));
}

void SeasonsWindow::showTurns()
{
    // An unchanged count leaves the text alone, which lets NEW GAME and the solved message stand
    // until the next turn. The captions are skipped as well, so undo writes them itself.
    if (game_.turns() == shownTurns_)
        return;
    shownTurns_ = game_.turns();
    turnCount_->setText(QStringLiteral("Turns taken =") + numberQText(game_.turns()) + pausePrompt_);
    for (int f = 0; f < 4; ++f)
        cardFrame_[static_cast<std::size_t>(f)]->setText(QString::fromStdString(game_.foundationCaption(f)));
}

// Resets the texts and places captions, frames and the turn display for a fresh layout. It relies
// on the steps from paintPictures and on the base rank the engine has just set.
void SeasonsWindow::afterLayOut()
{
    const CardSize size = strips().size();
    for (QAction* a : autoSolve_)
        a->setEnabled(true);
    layoutPictures();
    // This matches the engine's zero turns, so showTurns does not replace the text below.
    shownTurns_ = 0;
    turnCount_->setText(QStringLiteral("NEW GAME"));
    const QFontMetrics metrics(cardFrame_[0]->font());
    int widest = 0;
    // Measuring the captions for 0 to 13 cards now gives a width that lasts the whole game,
    // whatever the count becomes.
    for (int cards = 0; cards <= 13; ++cards)
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(
                                      vodid::foundationCaptionFor(cards, game_.baseRank())))
                                      + 2 * cardFrame_[0]->margin() + 2);
    for (int f = 0; f < 4; ++f) {
        const int pile = vodid::kFoundationPiles[static_cast<std::size_t>(f)];
        const QPoint at = pilePlace(pile);
        QLabel* caption = cardFrame_[static_cast<std::size_t>(f)];
        caption->setText(QString::fromStdString(game_.foundationCaption(f)));
        // The width of a card, or of the widest caption where small cards
        // would cut it, centred on the marker.
        const int width = std::max(toPixels(size.cardWidth), widest);
        caption->resize(width, caption->sizeHint().height());
        const int h = toTwips(caption->height());
        // The first two foundations are the top row and carry their caption above; the other two
        // carry it below. Either way a fifth of the caption's height separates it from the card.
        const double top = f < 2 ? at.y() - 1.2 * h : at.y() + size.cardHeight + 0.2 * h;
        caption->move(toPixels(at.x() + size.cardWidth / 2.0) - width / 2, toPixels(top));
        caption->raise();
        caption->show();
        QFrame* frame = cornerRect_[static_cast<std::size_t>(f)];
        // The frame reaches 0.1 card widths out on the left and 0.15 on the right. Vertically the
        // wider margin of 0.15 card heights is on the side of the caption.
        frame->setGeometry(toPixels(at.x() - 0.1 * size.cardWidth),
                           toPixels(at.y() - (f < 2 ? 0.15 : 0.1) * size.cardHeight), toPixels(1.25 * size.cardWidth),
                           toPixels(1.25 * size.cardHeight));
        frame->lower();
        frame->show();
    }
    turnCount_->resize(std::max(300, turnCount_->width()), lineHeight(turnCount_));
    // A third of its height from the top is the place paintPictures allowed for, and the first
    // caption must already be positioned to give the left edge.
    turnCount_->move(cardFrame_[0]->x(), turnCount_->height() / 3);
}

void SeasonsWindow::newDeal()
{
    platform::rng().seedFromClock();
    game_.generateDeal(platform::rng());
    // The generator leaves the piles as its reverse play ended, so the deal has to be laid out
    // before it is shown.
    game_.layOut();
    afterLayOut();
}

void SeasonsWindow::sameDeal()
{
    game_.restartDeal();
    afterLayOut();
}

// An order that is not a full pack makes setDealOrder throw before the table or the pictures
// change.
void SeasonsWindow::startDeal(const std::array<int, 53>& order)
{
    game_.setDealOrder(order);
    afterLayOut();
}

// Starts a drag or acts on a click. Markers are ignored, as are presses while pausePrompt_ is set,
// which is the case during an automatic solution.
void SeasonsWindow::cardPressed(int index, Qt::MouseButton button, QPoint grab)
{
    if (refused() || index > 52 || !pausePrompt_.isEmpty())
        return;
    const int p = game_.pileOf(index);
    if (p == kStock) {
        if (index == game_.top(kStock)) {
            if (button == Qt::RightButton)
                move(index, kWaste);
            else if (button == Qt::LeftButton)
                table()->beginDrag(picture(index), grab);
        } else if (button == Qt::RightButton) {
            // A right click on a face-down stock card changes the back design; a left click there
            // does nothing.
            keeper_.settings().backDesign = nextBackDesign(keeper_.settings().backDesign);
            picture(markerOf(kStock))->showBack(strips(), keeper_.settings().backDesign);
            layoutPictures();
        }
        return;
    }
    // Foundation cards stay put, and from the tableau and the waste only the top card can be
    // dragged.
    if (p < 0 || vodid::isFoundation(p) || game_.top(p) != index)
        return;
    table()->beginDrag(picture(index), grab);
}

// Finds the pile under the dropped card by its top left corner alone. Piles 0 to 9 are tried in
// order and the first hit wins; the stock is not a target.
void SeasonsWindow::cardDropped(int index, int left, int top)
{
    if (refused()) {
        layoutPictures();
        return;
    }
    const CardSize size = strips().size();
    int target = -1;
    if (left >= tableLeft_ && top >= stepY_ / 2) {
        for (int p = 0; p <= 9 && target < 0; ++p) {
            const QPoint t = home(topPicture(p));
            // The edges do not count: a pile card at x 1000 and 900 wide is hit from 1001 to 1899.
            // A card put back exactly on its home thus finds no target there.
            if (t.x() < left && left < t.x() + size.cardWidth && t.y() < top && top < t.y() + size.cardHeight)
                target = p;
        }
    }
    if (target < 0) {
        layoutPictures(); // back home
        return;
    }
    move(index, target);
}

void SeasonsWindow::move(int card, int to)
{
    vodid::FourSeasons::MoveResult result;
    {
        // The hold covers the engine call with its glides and ends with the block, so the
        // end-of-game dialog and a new deal run after it is released.
        const auto hold = busyGuard().hold();
        result = game_.playerMove(card, to, hooks());
    }
    for (QAction* a : autoSolve_)
        a->setEnabled(game_.autoSolveAvailable());
    // A refused move also comes through here, and the layout returns the card to its pile.
    layoutPictures();
    showTurns();
    if (result == vodid::FourSeasons::MoveResult::GameOver && !closing())
        endOfGame();
}

void SeasonsWindow::endOfGame()
{
    using platform::MsgButtons;
    using platform::MsgResult;
    // A stuck game offers three ways on: Yes deals anew, No leaves the program, and the remaining
    // answer restarts the same deal.
    if (game_.gameState() == vodid::kStuck) {
        const MsgResult r = platform::msgBox(QStringLiteral("no more valid moves, another game ?"), MsgButtons::YesNoCancel,
                                             kTitle, platform::MsgIcon::None, 1, this);
        if (r == MsgResult::Yes)
            newDeal();
        else if (r == MsgResult::No)
            exitProgram();
        else
            sameDeal();
        return;
    }
    const int turns = game_.turns();
    // The turn count is named in the question only when the result did not enter the record list.
    const bool entered = keeper_.insertTopTenResult(turns);
    const QString question = entered ? QStringLiteral("another game ?")
                                     : QStringLiteral("game completed in") + numberQText(turns) + QStringLiteral(" turns, another game ?");
    const MsgResult r = platform::msgBox(question, MsgButtons::YesNo, QStringLiteral("CONGRATULATIONS !"),
                                         platform::MsgIcon::None, 1, this);
    if (r == MsgResult::Yes) {
        newDeal();
        scores_->hide();
    } else {
        exitProgram();
    }
}

// Replays the logged solution until the engine has no further step, the window closes or the wait
// for the space bar fails. With pause set it waits after each step.
void SeasonsWindow::autoSolve(bool pause)
{
    if (refused())
        return;
    pauseMode_ = pause;
    // Besides being shown after the turn count, a non-empty prompt makes cardPressed ignore the
    // mouse, so it must be cleared when the loop ends.
    pausePrompt_ = QStringLiteral(" : Press Spacebar");
    {
        const auto hold = busyGuard().hold();
        const vodid::Hooks h = hooks();
        while (!closing() && game_.autoSolveStep(h)) {
            layoutPictures();
            showTurns();
            if (pauseMode_ && !waitForSpaceBar())
                break;
        }
    }
    pausePrompt_.clear();
    if (closing())
        return;
    layoutPictures();
    turnCount_->setText(QStringLiteral("Solved in") + numberQText(game_.turns()) + QStringLiteral(" turns"));
    // Marks the count as shown, so a later showTurns keeps the message until another turn is
    // taken.
    shownTurns_ = game_.turns();
    for (QAction* a : autoSolve_)
        a->setEnabled(true);
}

void SeasonsWindow::undo()
{
    if (refused())
        return;
    game_.undo();
    layoutPictures();
    // Undo leaves the turn count as it is, so showTurns would return early and the captions are
    // written here.
    for (int f = 0; f < 4; ++f)
        cardFrame_[static_cast<std::size_t>(f)]->setText(QString::fromStdString(game_.foundationCaption(f)));
}

// The steps and row positions must be recomputed before the layout uses them. The current deal
// then starts again from its beginning with zero turns.
void SeasonsWindow::cardSizeChanged()
{
    paintPictures();
    sameDeal();
}
