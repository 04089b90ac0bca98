/*
 * Draws the patience on a Qt table and turns presses, drops and double-clicks into calls on the
 * engine in game_. The engine plays a move and reports back through hooks, which glide the moved
 * cards; layoutPictures then redraws the table from the piles. Picture numbers 1 to 52 are the
 * cards and 53 to 56 the waste bases. paintPictures sets the steps that layoutPictures measures
 * with, so it has to run first, and again after a change of card size. Positions are kept in twips
 * and turned into pixels at the widgets.
 */
#include "games/patience/broken/RivideWindow.h"

#include "platform/dialogs.h"
#include "platform/random.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

using namespace patience;
using broken::kStock;

namespace {

const QString kTitle = QStringLiteral("RIVIDE");

constexpr int kSpeedLeft = 120;
constexpr int kTurnTop = 60;
constexpr int kMarkerSize = 150; // twips

TableWindowLook look()
{
    return {kTitle,
            kTitle,
            QStringLiteral("Rivide.Sco"),
            {128, 129, 133, 136, 139, 140, 145, 146, 150, 168},
            QStringLiteral("RIVIDE RECORD"),
            {QStringLiteral("Top Scores"), 2760, 570, 2415, 2895, 120, 1710, true},
            kSpeedLeft,
            900,
            QStringLiteral("Rivide Help"),
            QStringLiteral("broken.htm"),
            QStringLiteral("Rivide"),
            QStringLiteral("RIVIDE\r\nA building patience.\r\nQuestions and ideas are welcome through the suite's "
                           "issue tracker."),
            1};
}

// A move marker: a small round spot.
class MoveMarker : public QLabel {
public:
    // Mouse events pass through the spot, so it never keeps a press from the card under it. It
    // stays hidden until layoutPictures shows it.
    explicit MoveMarker(QWidget* parent) : QLabel(parent)
    {
        resize(toPixels(kMarkerSize), toPixels(kMarkerSize));
        setStyleSheet(QStringLiteral("background: #f0c000; border: 1px solid #604000; border-radius: 5px;"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
};

} // namespace

RivideWindow::RivideWindow(const QString& folder, QWidget* parent) : GameTableWindow(look(), folder, parent)
{
    turnCount_->setGeometry(toPixels(kSpeedLeft), toPixels(kTurnTop), 360, toPixels(225));
    createPictures(57);
    for (int p = 0; p < broken::kPiles; ++p)
        moveHere_[static_cast<std::size_t>(p)] = new MoveMarker(table());
    for (int k = 0; k < 4; ++k) {
        nextCard_[static_cast<std::size_t>(k)] = new QLabel(table());
        nextCard_[static_cast<std::size_t>(k)]->setAlignment(Qt::AlignCenter);
        nextCard_[static_cast<std::size_t>(k)]->setStyleSheet(QStringLiteral("background: white; color: black;"));
    }
    setUpTable();

    template_ = QPoint(roundTwips(kSpeedLeft + 1.25 * toTwips(speedFrame()->width())), kTurnTop + 2 * 225);
    // The order counts: the card size comes first, paintPictures works out stepX_ and stepY_ from
    // it, and newDeal places the pictures with them.
    setCardSize(cardSizeFor(keeper_.settings().cardSizeFactor));
    paintPictures();
    newDeal();
    resize(toPixels(template_.x() + 5.6 * (stepX_ + strips().size().cardWidth)), toPixels(9000));
}

void RivideWindow::buildMenu()
{
    addGameMenu();
    addDealCommands();
    gameMenu()->addSeparator();
    addCardSizeCommands(QStringLiteral("Increase Card Size"));
    gameMenu()->addSeparator();
    addAutoSolveCommands();
    gameMenu()->addSeparator();
    addAutoMoveCommand(QStringLiteral("Auto Move"));
    addSpeedBarCommand();
    addScoresHelpAboutExit();
}

// An empty waste pile answers with its base picture, 54 for pile 1; 0 is left for an empty stock
// or foundation.
int RivideWindow::topPicture(int pile) const
{
    const int t = game_.top(pile);
    if (t != 0)
        return t;
    return broken::isWaste(pile) ? broken::kBase + pile : 0;
}

broken::Hooks RivideWindow::hooks()
{
    broken::Hooks h;
    // The engine calls this before it moves the card. The layout first draws what earlier moves of
    // the same run changed and renews the home positions, so the glide starts where the card lies
    // now. With no target picture, start and end are the same and the card stays put.
    h.slide = [this](int card, int, int to) {
        layoutPictures();
        const int target = topPicture(to);
        glide(picture(card), home(card), target ? home(target) : home(card));
    };
    return h;
}

void RivideWindow::paintPictures()
{
    for (int i = 1; i <= 52; ++i)
        picture(i)->setTag(QString::fromStdString(broken::cardPictureTag(i, game_.pileOf(i))));
    for (int b = 53; b <= 56; ++b) {
        picture(b)->setTag(QStringLiteral("400/") + QString::number(b) + QStringLiteral("X  "));
        picture(b)->showBack(strips(), 1);
    }
    picture(57)->showBack(strips(), keeper_.settings().backDesign);
    const CardSize size = strips().size();
    // A card 1500 twips wide and 2000 high gives a stepX_ of 200 and a stepY_ of 800.
    stepX_ = roundTwips(size.cardWidth / 7.5);
    stepY_ = roundTwips(size.cardHeight / 2.5);
}

void RivideWindow::layoutPictures()
{
    const CardSize size = strips().size();
    const int pitch = stepX_ + size.cardWidth;
    const int x0 = template_.x();
    for (int p = 0; p < broken::kPiles; ++p) {
        const std::vector<int>& cards = game_.pile(p);
        for (std::size_t k = 0; k < cards.size(); ++k) {
            const int c = cards[k];
            QPoint at;
            bool faceUp = true;
            if (broken::isWaste(p)) {
                at = QPoint(x0 + p * pitch, stepY_);
            } else if (p == kStock) {
                // The buried stock cards fan out below the top card by a fifth of stepY_ each.
                // With a stepY_ of 800 and a card height of 2000, the first lies at 2400 and the
                // next at 2560.
                faceUp = k + 1 == cards.size();
                at = faceUp ? QPoint(x0 + 4 * pitch, stepY_)
                            : QPoint(x0 + 4 * pitch, roundTwips(stepY_ / 2.0 + size.cardHeight + k * 0.2 * stepY_));
            } else {
                // Foundations have their row under the waste piles, so pile 5 shares the column of
                // pile 0. With the same sizes the row starts at 3600 and the thirteenth card lies
                // at 8400.
                at = QPoint(x0 + (p - 5) * pitch, roundTwips(2 * stepY_ + size.cardHeight + k * (stepY_ / 2.0)));
            }
            CardPicture* pic = picture(c);
            pic->setTag(QString::fromStdString(broken::cardPictureTag(c, p)));
            if (faceUp)
                pic->showTagged(strips(), pic->tag().toStdString());
            else
                pic->showBack(strips(), keeper_.settings().backDesign);
            // Buried stock cards stay pressable too, because a right click on one changes the back
            // design.
            pic->setPressable(!broken::isFoundation(p) && !solving_.busy());
            setHome(c, at);
            pic->moveTwips(at.x(), at.y());
            pic->show();
        }
    }
    for (int b = 0; b < 4; ++b) {
        CardPicture* base = picture(broken::kBase + b);
        setHome(broken::kBase + b, QPoint(x0 + b * pitch, stepY_));
        base->moveTwips(x0 + b * pitch, stepY_);
        base->setPressable(!solving_.busy());
        base->show();
        base->lower();
    }
    // Raising from the bottom card up makes the stacking order follow the pile. Markers, labels
    // and scores are raised after this, or the cards would cover them.
    for (int p = 0; p < broken::kPiles; ++p)
        for (int c : game_.pile(p))
            picture(c)->raise();

    // The markers: above the stock's top card, below each waste pile, and
    // under those for the foundations.
    const int mw = kMarkerSize, mh = kMarkerSize;
    const int stockTop = game_.top(kStock);
    const QPoint t = stockTop ? home(stockTop) : QPoint(x0 + 4 * pitch, stepY_);
    std::array<QPoint, 9> places;
    places[4] = QPoint(roundTwips(t.x() + size.cardWidth / 2.0 - mw / 2.0), t.y() - mh);
    for (int j = 0; j < 4; ++j) {
        places[static_cast<std::size_t>(j)] =
            QPoint(roundTwips(x0 + j * pitch + size.cardWidth / 2.0 - mw / 2.0), stepY_ + size.cardHeight);
        // With a stepY_ of 800 the gap between the rows is 800 high; the waste marker fills its
        // first 150 twips and the foundation marker lies from 533 to 683, clear of both rows.
        places[static_cast<std::size_t>(j + 5)] =
            places[static_cast<std::size_t>(j)] + QPoint(0, roundTwips(stepY_ / 1.5));
    }
    const std::array<bool, broken::kPiles> shown = game_.moveMarkers();
    for (int p = 0; p < broken::kPiles; ++p) {
        QWidget* m = moveHere_[static_cast<std::size_t>(p)];
        m->move(toPixels(places[static_cast<std::size_t>(p)].x()), toPixels(places[static_cast<std::size_t>(p)].y()));
        m->setVisible(!solving_.busy() && shown[static_cast<std::size_t>(p)]);
        m->raise();
    }
    if (!solving_.busy())
        for (int k = 0; k < 4; ++k) {
            QLabel* label = nextCard_[static_cast<std::size_t>(k)];
            const std::string text = game_.nextCardLabel(k + 5);
            // In a dealt game a foundation keeps at least its base, so there is a home to measure
            // from; the label moves down as the pile grows.
            const QPoint top = home(game_.top(k + 5));
            label->setText(QString::fromStdString(text));
            // A third of a card wide, or wide enough for "13" where small
            // cards would cut it; centred under the foundation.
            const int width =
                std::max(toPixels(size.cardWidth / 3.0), label->fontMetrics().horizontalAdvance(QStringLiteral("13")) + 4);
            label->resize(width, label->sizeHint().height());
            label->move(toPixels(x0 + k * pitch + size.cardWidth / 2.0) - width / 2,
                        toPixels(top.y() + size.cardHeight + toTwips(label->height()) / 4.0));
            label->setVisible(!text.empty());
            label->raise();
        }
    scores_->raise();

    // The window keeps the stock in sight: the card under its top, 1.5 cards
    // right of it and 2 below (the template while one card is left).
    const std::vector<int>& stock = game_.pile(kStock);
    if (!stock.empty()) {
        // The fan grows downwards, so the card just under the top lies lowest.
        const QPoint ref = stock.size() >= 2 ? home(stock[stock.size() - 2]) : template_;
        keepTableAtLeast(QSize(toPixels(ref.x() + 1.5 * size.cardWidth), toPixels(ref.y() + 2.0 * size.cardHeight)));
    }
}

void RivideWindow::showTurns()
{
    turnCount_->setText(QStringLiteral(" Turns taken =") + numberQText(game_.turns()) + pausePrompt_);
}

void RivideWindow::layOut()
{
    layoutPictures();
    turnCount_->setText(QStringLiteral(" NEW GAME "));
}

void RivideWindow::newDeal()
{
    platform::rng().seedFromClock();
    game_.generateDeal(platform::rng());
    // generateDeal only stores the new order; without the engine's layOut the window would draw
    // the old table.
    game_.layOut();
    layOut();
}

void RivideWindow::sameDeal()
{
    game_.restartDeal();
    layOut();
}

void RivideWindow::startDeal(const broken::Rivide& game)
{
    // The copy brings the other game's switch along, so the player's own setting is put back.
    // restartDeal then drops the position that came with it and starts the deal from its
    // beginning.
    const bool autoMove = game_.autoMoveOn();
    game_ = game;
    game_.setAutoMoveOn(autoMove);
    game_.restartDeal();
    layOut();
}

void RivideWindow::cardPressed(int index, Qt::MouseButton button, QPoint grab)
{
    if (refused())
        return;
    const int p = game_.pileOf(index);
    if (p == kStock && index != game_.top(kStock) && button == Qt::RightButton) {
        int& design = keeper_.settings().backDesign;
        design = nextBackDesign(design);
        layoutPictures();
        return;
    }
    if (patience::gameOver(game_.checkGameState())) {
        endOfGame();
        return;
    }
    if (index >= broken::kBase || !game_.canPickUp(index))
        return;
    table()->beginDrag(picture(index), grab);
}

void RivideWindow::cardDropped(int index, int left, int top)
{
    if (refused() || left < stepX_ || top < stepY_) {
        layoutPictures(); // back home
        return;
    }
    const CardSize size = strips().size();
    int target = 0;
    // The target is a picture that holds the top left corner of the dropped card. Cards are tried
    // before the bases, so a base counts only where no card matches; which card of a pile matches
    // makes no difference, since only its pile is used.
    for (int j = 1; j <= 56 && target == 0; ++j) {
        const CardPicture* pic = picture(j);
        if (pic->isHidden())
            continue;
        const int l = pic->leftTwips(), t = pic->topTwips();
        if (l < left && left < l + size.cardWidth && t < top && top < t + size.cardHeight)
            target = j;
    }
    if (target == 0 || target == index) {
        layoutPictures();
        return;
    }
    const int pile = target >= broken::kBase ? target - broken::kBase : game_.pileOf(target);
    broken::Rivide::MoveResult result;
    {
        // The hold covers the move and its glides and ends with this block, before afterMove may
        // open the question about another game.
        const auto hold = busyGuard().hold();
        result = game_.playerDrop(index, pile, hooks());
    }
    afterMove(result);
}

void RivideWindow::cardDoubleClicked(int index)
{
    if (refused() || index >= broken::kBase)
        return;
    broken::Rivide::MoveResult result;
    {
        const auto hold = busyGuard().hold();
        result = game_.doubleClick(index, hooks());
    }
    afterMove(result);
}

void RivideWindow::afterMove(broken::Rivide::MoveResult result)
{
    // Also done for a refused drop, where it brings the card back to its pile.
    layoutPictures();
    if (result == broken::Rivide::MoveResult::Refused)
        return;
    showTurns();
    if (result == broken::Rivide::MoveResult::GameOver && !closing())
        endOfGame();
}

void RivideWindow::endOfGame()
{
    using platform::MsgButtons;
    using platform::MsgResult;
    const int turns = game_.turns();
    QString question;
    QString title = kTitle;
    // gameState() only gives the stored result, so the caller must have run the check after the
    // last move.
    if (game_.gameState() != broken::kComplete) {
        question = QStringLiteral("No more valid moves left, another game ?");
    } else {
        platform::msgBox(QStringLiteral("done"), MsgButtons::Ok, kTitle, platform::MsgIcon::None, 1, this);
        const bool entered = keeper_.insertTopTenResult(turns);
        question = entered ? QStringLiteral("another game ?")
                           : QStringLiteral("game completed in") + numberQText(turns) + QStringLiteral(" turns, another game ?");
        title = QStringLiteral("CONGRATULATIONS !");
    }
    const MsgResult r = platform::msgBox(question, MsgButtons::YesNoCancel, title, platform::MsgIcon::None, 1, this);
    if (r == MsgResult::Yes) {
        newDeal();
    } else if (r == MsgResult::No) {
        exitProgram();
    } else {
        sameDeal();
        turnCount_->clear();
    }
}

void RivideWindow::autoSolve(bool pause)
{
    if (refused())
        return;
    pauseMode_ = pause;
    pausePrompt_ = pause ? QStringLiteral(" : press spacebar ") : QString();
    {
        const auto hold = busyGuard().hold();
        // layoutPictures looks at solving_: while it is held, cards and bases cannot be pressed
        // and the markers stay hidden.
        const auto solving = solving_.hold();
        for (QLabel* l : nextCard_)
            l->hide();
        for (QWidget* m : moveHere_)
            m->hide();
        game_.startAutoSolve();
        layoutPictures();
        for (int k = 0; k < 4; ++k)
            nextCard_[static_cast<std::size_t>(k)]->setVisible(!game_.nextCardLabel(k + 5).empty());
        const broken::Hooks h = hooks();
        // From the newest record down to 1, since the log was written by playing backwards;
        // another order would meet the wrong cards on top. closing() is asked on each round so
        // that a closing window ends the run.
        for (int k = game_.solveLogCount(); k >= 1 && !closing(); --k) {
            if (!game_.replay(k, h))
                break;
            layoutPictures();
            turnCount_->setText(QStringLiteral(" Autosolve turn =") + numberQText(game_.turns()) + pausePrompt_);
            if (pauseMode_ && !waitForSpaceBar())
                break;
        }
        if (closing())
            return;
        turnCount_->setText(QStringLiteral(" Autosolved in") + numberQText(game_.turns()) + QStringLiteral(" turns "));
        platform::msgBox(QStringLiteral("End of AutoSolve"), platform::MsgButtons::Ok, kTitle, platform::MsgIcon::None, 1,
                         this);
    }
    // Both holds are gone by now, so this layout makes the cards pressable again and brings back
    // markers and labels. The restart drops the solved table and its turn count.
    game_.restartDeal();
    layOut();
    turnCount_->clear();
}

void RivideWindow::cardSizeChanged()
{
    // The new steps must be there before anything is placed. The game in progress is given up for
    // a new deal.
    paintPictures();
    newDeal();
}
