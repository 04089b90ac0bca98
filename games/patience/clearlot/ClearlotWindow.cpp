/*
 * Turns presses, drops and clicks on the card pictures into moves of the EightOff model and lays
 * the pictures out to match. A drop is tested with checkDrop, while a double-click or right-click
 * asks the model for a target; an accepted move passes through moveCards and then afterMove, which
 * scans for the end of the game and may start the automatic moves. game_ knows which pile holds a
 * card and the homes say where its picture rests, so both have to change together. dealCards draws
 * only a starting position, so the model must be dealt or restarted before it runs.
 */
#include "games/patience/clearlot/ClearlotWindow.h"

#include "controls/score/Score.h"
#include "games/patience/table/CardTableWindow.h"
#include "platform/dialogs.h"
#include "platform/files.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <filesystem>

namespace clearlot {

using patience::GameState;
using patience::roundTwips;
using patience::toPixels;

namespace {

constexpr patience::SpeedBarShape kSpeedBar{false, kSpeedSlow, kSpeedFast, 5, 25, 75, &glideMsForSpeed};
const QString kTitle = QStringLiteral("CLEARLOT");
constexpr const char* kSettingsName = "Clearlot.pro";

patience::TableLook look()
{
    patience::TableLook l;
    l.title = kTitle;
    l.messageTitle = kTitle;
    l.speedBar = kSpeedBar;
    l.helpTitle = QStringLiteral("Clearlot Help");
    l.helpPage = QStringLiteral("Clearlot.htm");
    l.aboutName = QStringLiteral("CLEARLOT");
    l.aboutText = QStringLiteral("CLEARLOT\r\nThe eight off patience.\r\nWritten for this suite of games.");
    l.aboutCard = 27;
    return l;
}

} // namespace

// The order matters: buildMenu creates autoMove_ before its tick is set from the settings, and the
// score panel and the cards exist before the first deal, which positions them.
ClearlotWindow::ClearlotWindow(const QString& folder, QWidget* parent)
    : SlotTableWindow(look(), folder, parent)
{
    useSettings(&tset_);
    useTable(&game_);
    createCornerFrame();
    speedFrame()->setToolTip(QStringLiteral(" Incease/decrease Autosolve speed"));
    buildMenu();
    connectTable();
    reportMissingPictures();
    readSettings();

    createScorePanel(QStringLiteral("Clearlot"));

    applyBackground();
    applySpeed();
    autoMove_->setChecked(prog_.autoMove);

    createCards();
    shuffleAndDeal();
}

void ClearlotWindow::buildMenu()
{
    addGameMenu();
    gameMenu()->addAction(QStringLiteral("Undo Last Move"), this, [this] {
        if (!refused())
            undo();
    });
    addDealCommands();
    gameMenu()->addSeparator();
    addSizeCommands();
    gameMenu()->addSeparator();
    addShowScoresCommand();
    // The handler flips prog_.autoMove and then sets the tick from it, so the tick follows the
    // setting and not the toggle Qt makes on a click.
    autoMove_ = gameMenu()->addAction(QStringLiteral("AutoMove"), this, [this] {
        prog_.autoMove = !prog_.autoMove;
        autoMove_->setChecked(prog_.autoMove);
    });
    autoMove_->setCheckable(true);
    gameMenu()->addSeparator();
    addHelpAbout();
    gameMenu()->addSeparator();
    QAction* exit = gameMenu()->addAction(QStringLiteral("Exit"), this, [this] {
        if (!refused())
            exitCommand();
    });
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
}

// Fills prog_ first and then copies it into tset_, which the shared table works on. When the file
// is missing, the same default text is both parsed and written, so memory and disk start out
// equal.
void ClearlotWindow::readSettings()
{
    const auto found = settingsFile_.read([this](std::string_view bytes) { return parseSettings(bytes, prog_); }, this);
    if (found == patience::SettingsFileKeeper::Found::Missing) {
        platform::msgBox(QStringLiteral("Clearlot.pro not found, new file created"), platform::MsgButtons::Ok, kTitle,
                         platform::MsgIcon::None, 1, this);
        parseSettings(kDefaultSettingsFile, prog_);
        settingsFile_.write(kDefaultSettingsFile, this);
    } else if (found == patience::SettingsFileKeeper::Found::SetAside) {
        // Kept aside; the values it held in range stay, the others are the defaults.
        settingsFile_.write(formatSettings(prog_), this);
    }
    tset_.cardSizeFactor = prog_.cardSizeFactor;
    tset_.speed = prog_.speed;
    tset_.background = prog_.background;
    tset_.autoMove = prog_.autoMove;
}

// Brings back the values the table keeps in tset_. autoMove is not among them, because the menu
// changes it in prog_ directly and a copy from tset_ would bring back the value read at the start.
void ClearlotWindow::writeSettings()
{
    prog_.cardSizeFactor = tset_.cardSizeFactor;
    prog_.speed = std::clamp(tset_.speed, kSpeedFast, kSpeedSlow);
    prog_.background = tset_.background;
    settingsFile_.write(formatSettings(prog_), this);
}

// Gives pile p's slot picture its home, which is also where the first card of an empty pile comes
// to rest. Lowering the slot keeps it beneath the cards.
void ClearlotWindow::placeSlot(int p, double left, int top)
{
    const int k = slotOf(p);
    setHome(k, QPoint(roundTwips(left), top));
    picture(k)->moveTwips(home(k).x(), home(k).y());
    picture(k)->show();
    picture(k)->lower();
}

// Positions are computed in twips from the card size and turned into pixels only for the frame,
// speed bar and score panel. The slots are placed first, since each card takes its position from
// the home of its pile's slot.
void ClearlotWindow::dealCards()
{
    const int cw = strips().size().cardWidth, ch = strips().size().cardHeight;
    const double l0 = cw / 4.0, t0 = ch / 4.0;
    const double fan = tset_.cardSizeFactor * 0.22;
    dragList_.clear();

    // The cells, two rows of four from the anchor; the foundations half a
    // card lower at the right; each card of a cell lies on its slot.
    const int lowerRow = roundTwips(ch + ch / 8.0);
    for (int row = 0; row < 2; ++row) {
        // x starts one card width left of the anchor so that the first step lands on the first
        // cell. With cw = 1000, l0 is 250 and x is -750, giving cells at 350, 1450, 2550 and 3650.
        // Each step continues from the rounded home just stored.
        double x = l0 - cw;
        for (int i = 0; i < 4; ++i) {
            const int p = kFirstCell + 4 * row + i;
            placeSlot(p, x + 1.1 * cw, roundTwips(t0) + row * lowerRow);
            x = home(slotOf(p)).x();
        }
    }
    double x = l0 + 4 * cw;
    for (int p = kFirstFoundation; p <= kPiles; ++p) {
        placeSlot(p, x + 1.1 * cw, roundTwips(t0 + roundTwips(ch / 2.0)));
        x = home(slotOf(p)).x();
    }
    // The columns from 2.8 card heights down, fanned by the deal's own step.
    const int columnTop = roundTwips(2.8 * ch);
    x = l0 - cw;
    for (int p = 1; p < kFirstCell; ++p) {
        placeSlot(p, x + 1.2 * cw, columnTop);
        x = home(slotOf(p)).x();
    }
    for (int p = 1; p <= kPiles; ++p) {
        const QPoint base = home(slotOf(p));
        const std::vector<int>& cards = game_.pile(p);
        for (std::size_t j = 0; j < cards.size(); ++j) {
            const int c = cards[j];
            // The offset is counted from the slot and not from the card before, so rounding does
            // not add up down the column. With ch = 1500 and a size factor of 1, the fourth card
            // (j = 3) lies 3 * 1500 * 0.22 = 990 twips below the slot.
            const double step = isColumn(p) ? static_cast<double>(j) * ch * fan : 0.0;
            setHome(c, QPoint(base.x(), roundTwips(base.y() + step)));
            picture(c)->moveTwips(home(c).x(), home(c).y());
            picture(c)->show();
            picture(c)->raise();
        }
    }
    for (int s = 0; s < 4; ++s)
        picture(kFirstAceCopy + s)->hide();

    // The speed bar just above the first foundation, the frame round the foundations.
    speedFrame()->setLength(toPixels(4 * cw * 1.1));
    const QPoint f = home(slotOf(kFirstFoundation));
    const int frameH = patience::toTwips(speedFrame()->height());
    // The foundations are empty at this point, so topCardOf gives the slot itself. The lower bound
    // of 0 keeps the bar from starting above the table's upper edge.
    speedFrame()->move(toPixels(f.x()), std::max(0, toPixels(home(game_.topCardOf(kFirstFoundation)).y() - 1.3 * frameH)));
    speedFrame()->raise();
    cornerRect_->setGeometry(toPixels(f.x() - cw / 10.0), toPixels(f.y() - cw / 12.0),
                             toPixels(4 * cw * 1.1 + cw / 7.0), toPixels(ch + cw / 5.0));
    cornerRect_->lower();
    score_->move(toPixels(l0), toPixels(columnTop));

    sizeToTable(farPilesInSight());
}

// Has to run again after moves and undo, because column 8 may have grown. The size leaves half a
// card width to the right of the last foundation and two card heights below column 8's top card.
QSize ClearlotWindow::farPilesInSight()
{
    // The last foundation and column 8's top card, which grows down.
    const int cw = strips().size().cardWidth, ch = strips().size().cardHeight;
    const QSize least(toPixels(home(game_.topCardOf(kPiles)).x() + 1.5 * cw),
                      toPixels(home(game_.topCardOf(8)).y() + 3.0 * ch));
    keepTableAtLeast(least);
    return least;
}

void ClearlotWindow::startDeal(const std::array<int, 52>& deck)
{
    game_.deal(deck);
    dealCards();
    setSizeCommands(true);
}

void ClearlotWindow::shuffleAndDeal()
{
    // Once per shuffle: the clock is mixed in, so each run deals anew.
    platform::rng().seedFromClock();
    startDeal(EightOff::shuffledDeck(platform::rng()));
}

void ClearlotWindow::newDeal()
{
    // An abandoned deal counts as lost.
    score_->SetWon(false);
    shuffleAndDeal();
}

// Puts the model back to its starting position before drawing; unlike newDeal, it records no loss.
void ClearlotWindow::sameDeal()
{
    game_.restart();
    dealCards();
    setSizeCommands(true);
}

// The deal is restarted because dealCards lays out a starting position only, so moves already made
// are given up. stepY_ is the fan step for cards moved later: a height of 1500 gives 316 twips.
void ClearlotWindow::cardSizeChanged()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    paintPictures();
    stepY_ = roundTwips(strips().size().cardHeight / 4.75);
    game_.restart();
    dealCards();
    QApplication::restoreOverrideCursor();
}

void ClearlotWindow::cardPressed(int index, Qt::MouseButton button, QPoint grab)
{
    if (refused() || index < 1 || index > 52)
        return;
    const int p = game_.pileOf(index);
    if (p < 1 || isFoundation(p))
        return;
    // From here on the card is covered; a top card skips this block and may be dragged or sent to
    // a foundation.
    if (index != game_.topCardOf(p)) {
        // A covered ace shows whole until the button is released; other
        // covered cards are pressed as the group above them.
        if (cardRank(index) == 1) {
            showCoveredAce(index, kFirstAceCopy);
            return;
        }
        if (button == Qt::RightButton)
            return;
    }
    if (button == Qt::RightButton) {
        rightClick(index);
        return;
    }
    pickUp(game_.selectDragGroup(index), grab);
}

// Every refusal returns the dragged cards, so a drop ends either in a checked move or with the
// cards handed back.
void ClearlotWindow::cardDropped(int index, int left, int top)
{
    if (dragList_.empty() || dragList_.front() != index || refused()) {
        returnDragged();
        return;
    }
    const patience::DropHit hit = dropTarget(left, top);
    const int from = game_.pileOf(index);
    // No pile hit, the card's own picture and its own pile are ruled out before the rules are
    // asked.
    if (!hit.pile || hit.picture == index || hit.pile == from || !game_.checkDrop(dragList_, hit.pile)) {
        returnDragged();
        return;
    }
    // A copy is needed because dragList_ is emptied before the move is carried out.
    const std::vector<int> group = dragList_;
    dragList_.clear();
    moveCards(group, hit.pile);
    // A change of size restarts the deal and would lose this move.
    setSizeCommands(false);
    afterMove(true);
}

// The caller must have checked the move already. Model and pictures are updated here together, and
// the table is enlarged if a column has grown.
void ClearlotWindow::moveCards(const std::vector<int>& group, int pile)
{
    // Both values are read before the model moves, since afterwards the pile's top card is the one
    // just moved. On an occupied column the first card lies one step below the old top; on an
    // empty one it lies on the slot.
    const bool empty = game_.pile(pile).empty();
    const QPoint t = home(game_.topCardOf(pile));
    const std::vector<int> targets = game_.move(group, pile);
    if (group.size() >= 2 && isCell(pile)) {
        // Each card lies on the slot of the cell it filled.
        for (std::size_t i = 0; i < group.size(); ++i)
            placeCards({group[i]}, home(slotOf(targets[i])), 0, 0);
        return;
    }
    placeCards(group, t, empty ? 0 : 1, isColumn(pile) ? stepY_ : 0);
    farPilesInSight();
}

// The glide comes before the move because its end point is the pile's present top card. It stops
// exactly on that card, and moveCards then adds the fan step for a column.
void ClearlotWindow::glideAndMove(int card, int pile)
{
    auto hold = busyGuard().hold();
    glide(picture(card), home(card), home(game_.topCardOf(pile))); // after a close, the card lands at once
    moveCards({card}, pile);
}

void ClearlotWindow::cardDoubleClicked(int index)
{
    if (refused())
        return;
    const int target = game_.doubleClickTarget(index);
    if (!target)
        return;
    glideAndMove(index, target);
    afterMove(true);
}

// Sends the card to a foundation or does nothing. Passing false to afterMove means that a
// right-click does not set off the automatic moves, while a double-click or a drop can.
void ClearlotWindow::rightClick(int card)
{
    const int f = game_.foundationFor(card);
    if (!f)
        return;
    glideAndMove(card, f);
    afterMove(false);
}

// The scan comes first, so automatic moves start only while the game is still open. After a close
// nothing is scanned, recorded or asked.
void ClearlotWindow::afterMove(bool autoMoves)
{
    if (closing())
        return;
    const GameState state = game_.scanForMoves();
    if (state != GameState::PlayOn) {
        endOfGame(state);
        return;
    }
    if (autoMoves && prog_.autoMove)
        automaticMoves();
}

// The inner block ends before endOfGame is called, so this hold on the guard is released before
// the question appears and a new deal can begin.
bool ClearlotWindow::automaticMoves()
{
    GameState state = GameState::PlayOn;
    {
        // The guard stays held between the glides, so no drop or command
        // comes between two automatic moves.
        auto hold = busyGuard().hold();
        // Passes repeat until one moves nothing, because a later pile can free a card in an
        // earlier one. If pile 1 shows a two and pile 3 the ace of its suit, the first pass moves
        // the ace and the second the two. An empty pile yields its slot, for which foundationFor
        // returns 0.
        for (int moved = 1; moved && !closing() && state == GameState::PlayOn;) {
            moved = 0;
            for (int p = 1; p < kFirstFoundation && !closing() && state == GameState::PlayOn; ++p) {
                const int card = game_.topCardOf(p);
                const int f = game_.foundationFor(card);
                if (!f)
                    continue;
                glideAndMove(card, f);
                ++moved;
                state = game_.scanForMoves();
            }
        }
    }
    if (closing())
        return false;
    if (state != GameState::PlayOn) {
        endOfGame(state);
        return false;
    }
    return true;
}

// Must not be called with PlayOn, since any state but Complete is scored as lost. The score and
// settings are stored before the question, so they are kept whichever answer is given.
void ClearlotWindow::endOfGame(GameState state)
{
    const bool won = state == GameState::Complete;
    score_->SetWon(won);
    writeSettings();
    const QString title = won ? QStringLiteral("CONGRATULATIONS - GAME COMPLETED")
                              : QStringLiteral("SORRY, NO MORE MOVES LEFT !");
    if (platform::msgBox(QStringLiteral("another game ?"), platform::MsgButtons::YesNo, title, platform::MsgIcon::None,
                         1, this) == platform::MsgResult::Yes) {
        shuffleAndDeal();
        return;
    }
    close();
}

void ClearlotWindow::undo()
{
    // Taking a move back can lengthen a column again, so the table size is checked once more.
    if (undoLastMove())
        farPilesInSight();
}

void ClearlotWindow::exitCommand()
{
    close();
}

} // namespace clearlot
