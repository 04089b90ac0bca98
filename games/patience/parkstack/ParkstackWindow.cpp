/*
 * Runs the table window of a four-cell patience game: it turns presses, drops, double-clicks and
 * menu commands into moves on game_, then places or glides the pictures to match. A drag goes from
 * cardPressed to cardDropped, which has game_ judge the target before a single card or run is
 * moved. Drops and double-clicks both end in afterMove, which scans for remaining moves and then
 * either ends the game or starts the automatic sweep. Picture positions live in the home() table,
 * so code that moves a card reads the target's home before it changes the piles. gameStarted_
 * decides whether leaving a game asks a question and counts as a loss.
 */
#include "games/patience/parkstack/ParkstackWindow.h"

#include "controls/score/Score.h"
#include "games/patience/table/CardTableWindow.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/sound.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <filesystem>

namespace parkstack {

using patience::GameState;
using patience::roundTwips;
using patience::toPixels;

// Whole-number division rounds down, so the fastest value of 5 steps gives 2 ms. Values outside
// the range are clamped first: 9000 counts as 6000 and gives 3000 ms.
int glideMsForSteps(int steps)
{
    // Half a millisecond a step: 250 ms at the 500 steps a first run starts
    // with, 3 s at the slow end; the fast end jumps.
    const int s = std::clamp(steps, kGlideStepsFast, kGlideStepsSlow);
    return s / 2;
}

namespace {

constexpr patience::SpeedBarShape kSpeedBar{true, kGlideStepsSlow, kGlideStepsFast, 20, 100, kGlideStepsFast,
                                          &glideMsForSteps};
const QString kTitle = QStringLiteral("PARKSTACK");

patience::TableLook look()
{
    patience::TableLook l;
    l.title = kTitle;
    l.messageTitle = kTitle;
    l.speedBar = kSpeedBar;
    l.helpTitle = QStringLiteral("Parkstack Help");
    l.helpPage = QStringLiteral("parkstack.htm");
    l.aboutName = QStringLiteral("PARKSTACK");
    l.aboutText = QStringLiteral("PARKSTACK\r\nThe free cell patience.\r\nWritten for this suite of games.");
    l.aboutCard = 40;
    return l;
}

// The drag pointer: a white hand with the index finger raised, outlined in black.
QCursor handCursor()
{
    QPixmap pix(32, 32);
    pix.fill(Qt::transparent);
    QPainter g(&pix);
    g.setRenderHint(QPainter::Antialiasing);
    QPainterPath hand;
    hand.addRoundedRect(QRectF(10, 2, 5, 16), 2.5, 2.5);   // the raised finger
    hand.addRoundedRect(QRectF(15, 11, 4.5, 9), 2, 2);     // folded fingers
    hand.addRoundedRect(QRectF(19.5, 12, 4.5, 8), 2, 2);
    hand.addRoundedRect(QRectF(24, 13, 4, 7), 2, 2);
    hand.addRoundedRect(QRectF(5, 14, 6, 5), 2.5, 2.5);    // the thumb
    hand.addRoundedRect(QRectF(8, 16, 20, 14), 4, 4);      // the palm
    g.setPen(QPen(Qt::black, 1.2));
    g.setBrush(Qt::white);
    // simplified() merges the overlapping shapes into one outline; drawn one by one, each finger
    // would show black lines across the palm.
    g.drawPath(hand.simplified());
    // Painting must end before the pixmap is handed to the cursor.
    g.end();
    // The hot spot (12, 2) sits at the tip of the raised finger, which spans x 10 to 15 and starts
    // at y 2.
    return QCursor(pix, 12, 2);
}

} // namespace

// The order matters. The menu actions must exist before their check marks are set, and the
// settings must be read before background, speed and check marks are taken from them. The deal
// comes last because its layout moves the card pictures, the speed frame, the corner frame and the
// score panel.
ParkstackWindow::ParkstackWindow(const QString& folder, QWidget* parent)
    : SlotTableWindow(look(), folder, parent)
{
    useSettings(&tset_);
    useTable(&game_);
    createCornerFrame();
    buildMenu();
    connectTable();
    reportMissingPictures();
    readSettings();

    createScorePanel(QStringLiteral("Parkstack"));

    applyBackground();
    applySpeed();
    autoMove_->setChecked(prog_.autoMove);
    animation_->setChecked(prog_.animation);
    speedBarCommand()->setEnabled(prog_.autoMove);
    speedFrame()->setVisible(prog_.animation);
    sound_->setChecked(prog_.soundOn);

    createCards();
    shuffleAndDeal();
}

void ParkstackWindow::buildMenu()
{
    addGameMenu();
    gameMenu()->addAction(QStringLiteral("Undo Last Move"), this, [this] {
        if (!refused())
            undo();
    });
    gameMenu()->addAction(QStringLiteral("Reset Positions"), this, [this] {
        if (!refused())
            sameDeal();
    });
    gameMenu()->addAction(QStringLiteral("Deal Again"), this, [this] {
        if (!refused())
            newDeal();
    });
    gameMenu()->addSeparator();
    sound_ = gameMenu()->addAction(QStringLiteral("Sound"), this, [this] {
        // The flag flips before play() tests it, so switching on is heard and switching off is
        // silent.
        prog_.soundOn = !prog_.soundOn;
        sound_->setChecked(prog_.soundOn);
        if (prog_.soundOn)
            play("Cnqsndon.wav");
    });
    sound_->setCheckable(true);
    gameMenu()->addSeparator();
    addSizeCommands();
    gameMenu()->addSeparator();
    autoMove_ = gameMenu()->addAction(QStringLiteral("AutoMove"), this, [this] {
        prog_.autoMove = !prog_.autoMove;
        // The setting is held in both prog_ and tset_. writeSettings does not copy this one back,
        // so both must change here.
        tset_.autoMove = prog_.autoMove;
        autoMove_->setChecked(prog_.autoMove);
        speedFrame()->setVisible(prog_.autoMove);
    });
    autoMove_->setCheckable(true);
    addSpeedBarCommand();
    animation_ = gameMenu()->addAction(QStringLiteral("Animation"), this, [this] {
        play("cnqmenu.wav");
        prog_.animation = !prog_.animation;
        animation_->setChecked(prog_.animation);
        speedFrame()->setVisible(prog_.animation);
    });
    animation_->setCheckable(true);
    gameMenu()->addSeparator();
    gameMenu()->addAction(QStringLiteral("Load a Saved Game"), this, [this] {
        if (!refused())
            loadGame();
    });
    gameMenu()->addSeparator();
    addShowScoresCommand();
    gameMenu()->addSeparator();
    addHelpAbout();
    gameMenu()->addSeparator();
    QAction* exit = gameMenu()->addAction(QStringLiteral("Exit"), this, [this] {
        if (!refused())
            exitCommand();
    });
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
}

void ParkstackWindow::readSettings()
{
    // Start from defaults, so that a value the file does not supply still has a usable setting.
    prog_ = Settings{};
    prog_.cardSizeFactor = patience::kStartCardFactor;
    // A damaged file is kept aside; the values read before its fault stay.
    settingsFile_.read([this](std::string_view bytes) { return parseSettings(bytes, prog_); }, this);
    // tset_ is the copy shared with the base class through useSettings; writeSettings carries
    // size, speed and background back into prog_ before saving.
    tset_.cardSizeFactor = prog_.cardSizeFactor;
    tset_.speed = prog_.glideSteps;
    tset_.background = prog_.background;
    tset_.autoMove = prog_.autoMove;
}

void ParkstackWindow::writeSettings()
{
    prog_.cardSizeFactor = tset_.cardSizeFactor;
    prog_.glideSteps = std::clamp(tset_.speed, kGlideStepsFast, kGlideStepsSlow);
    prog_.background = tset_.background;
    settingsFile_.write(formatSettings(prog_), this);
}

void ParkstackWindow::play(const char* name)
{
    if (!prog_.soundOn)
        return;
    platform::Sound::play(QString::fromStdString(platform::findFile(folder().toStdString(), name).string()));
}

// Works in twips and in multiples of the card width cw. Before rounding, the free cells start at
// 0.35, 1.45, 2.55 and 3.65 cw, the foundations at 5.75 to 8.75 cw, and the columns at 0.35 to
// 8.75 cw in steps of 1.2, so the last column lines up with the last foundation. Slots are placed
// first, because piles, frames and window size are all derived from their homes.
void ParkstackWindow::layoutTable()
{
    const int cw = strips().size().cardWidth, ch = strips().size().cardHeight;
    const QPoint anchor(roundTwips(cw / 4.0), roundTwips(ch / 4.0));
    auto setSlot = [this](int p, double left, int top) {
        const int k = slotOf(p);
        setHome(k, QPoint(roundTwips(left), top));
        picture(k)->moveTwips(home(k).x(), home(k).y());
        picture(k)->show();
        // Slot pictures go to the bottom so that the cards lie over them.
        picture(k)->lower();
        // Handing back the rounded position makes the next slot count from where this one really
        // landed.
        return home(k).x();
    };
    double x = anchor.x() - cw;
    for (int p = kFirstCell; p < kFirstFoundation; ++p)
        x = setSlot(p, x + 1.1 * cw, anchor.y());
    x = anchor.x() + 4.5 * cw;
    for (int p = kFirstFoundation; p <= kPiles; ++p)
        x = setSlot(p, x + cw, anchor.y());
    // Starts one step to the left, since the loop adds 1.2 cw before placing each column.
    x = home(slotOf(kFirstCell)).x() - 1.2 * cw;
    for (int p = 1; p < kFirstCell; ++p)
        x = setSlot(p, x + 1.2 * cw, 2 * ch);
    for (int p = 1; p <= kPiles; ++p)
        layoutPile(p);

    // The bar stands between the free cells and the foundations, above the columns.
    speedFrame()->setLength(toPixels(1.65 * ch));
    // topCardOf gives the slot itself for an empty pile. Cells and foundations are not fanned, so
    // card and slot share one place and either gives the right position.
    const QPoint a = home(game_.topCardOf(12)), b = home(game_.topCardOf(13));
    const int frameW = patience::toTwips(speedFrame()->width());
    speedFrame()->move(toPixels(a.x() + cw + (b.x() - a.x() - frameW) / 9.0), toPixels(0.8 * a.y()));
    speedFrame()->raise();
    const QPoint f = home(slotOf(kFirstFoundation));
    // The foundations stand exactly cw apart, so four of them span 4 cw; the frame adds a tenth of
    // cw on the left and on the right.
    cornerRect_->setGeometry(toPixels(f.x() - cw / 10.0), toPixels(f.y() - cw / 12.0), toPixels(4 * cw + cw / 5.0),
                             toPixels(ch + cw / 5.0));
    cornerRect_->lower();
    // The scores show over the columns, leaving the cells and foundations in sight.
    score_->move(toPixels(anchor.x()), toPixels(2 * ch));
    const double fan = tset_.cardSizeFactor * 0.22;
    // The least height leaves room for 22 fan steps below the column tops. With a size factor of
    // 0.72 the fan is 0.1584 of a card height, giving about 5.5 card heights in all.
    const QSize least(toPixels(home(slotOf(16)).x() + 1.5 * cw), toPixels(22 * fan * ch + 2 * ch));
    sizeToTable(least);
}

// Rebuilds homes and pictures of one pile from game_, whatever was on screen before. The pile's
// slot must already have its home.
void ParkstackWindow::layoutPile(int p)
{
    const int ch = strips().size().cardHeight;
    const double fan = p < kFirstFoundation ? tset_.cardSizeFactor * 0.22 : 0.0;
    const QPoint base = home(slotOf(p));
    const std::vector<int>& cards = game_.pile(p);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const int c = cards[i];
        setHome(c, QPoint(base.x(), roundTwips(base.y() + static_cast<double>(i) * ch * fan)));
        picture(c)->moveTwips(home(c).x(), home(c).y());
        picture(c)->show();
        // Raising from the bottom card upwards leaves the last card of the pile in front.
        picture(c)->raise();
    }
}

// The deal must precede layoutTable, which reads the piles. Clearing dragList_ makes cardDropped
// ignore a drag begun on the old table.
void ParkstackWindow::startDeal(const std::array<int, 52>& deck)
{
    game_.deal(deck);
    gameStarted_ = false;
    dragList_.clear();
    layoutTable();
    setSizeCommands(true);
}

void ParkstackWindow::shuffleAndDeal()
{
    play("shufl.wav");
    // Once per shuffle: the clock is mixed in, so each run deals anew.
    platform::rng().seedFromClock();
    startDeal(FreeCell::shuffledDeck(platform::rng()));
}

void ParkstackWindow::recordLoss()
{
    score_->SetWon(false);
}

void ParkstackWindow::newDeal()
{
    if (gameStarted_) {
        if (platform::msgBox(QStringLiteral("Abandon current game"), platform::MsgButtons::OkCancel, kTitle,
                             platform::MsgIcon::Question, 2, this) != platform::MsgResult::Ok)
            return;
        // Counted only once the player has agreed; a cancelled question leaves both score and
        // table alone. startDeal then clears gameStarted_.
        recordLoss();
    }
    shuffleAndDeal();
}

void ParkstackWindow::sameDeal()
{
    play("shsh-dot.wav");
    // This also empties the move history, so nothing can be undone past a reset. After a loaded
    // game the start is the loaded table, not the original deal.
    game_.restoreStart();
    dragList_.clear();
    for (int p = 1; p <= kPiles; ++p)
        layoutPile(p);
    setSizeCommands(true);
}

// Changing the size goes through restoreStart in cardSizeChanged, which would throw away the moves
// of a game in progress.
bool ParkstackWindow::cardSizeAllowed()
{
    if (!gameStarted_)
        return true;
    platform::msgBox(QStringLiteral("Option available only at the start of a game"), platform::MsgButtons::Ok, kTitle,
                     platform::MsgIcon::None, 1, this);
    return false;
}

void ParkstackWindow::cardSizeChanged()
{
    paintPictures();
    // stepY_ is the fan distance for cards placed by drops and glides, so it has to follow the new
    // card height.
    stepY_ = roundTwips(strips().size().cardHeight / 4.75);
    game_.restoreStart();
    layoutTable();
}

void ParkstackWindow::cardPressed(int index, Qt::MouseButton, QPoint grab)
{
    // Indexes from kFirstSlot up are the empty-pile pictures, which are never lifted.
    if (refused() || index >= kFirstSlot)
        return;
    const int p = game_.pileOf(index);
    if (isFoundation(p))
        return;
    if (index != game_.topCardOf(p) && cardRank(index) == 1) {
        // A covered ace shows whole until the button is released.
        showCoveredAce(index, kFirstAceCopy);
        return;
    }
    // selectDragGroup gives an empty group when the card cannot lift, such as a black 7 lying
    // under a black 2. The hand appears only if pickUp reports a drag.
    if (pickUp(game_.selectDragGroup(index), grab))
        table()->setCursor(handCursor());
}

void ParkstackWindow::cardDropped(int index, int left, int top)
{
    table()->unsetCursor();
    // Only the drag whose first card is this one may be dropped; a list emptied in the meantime
    // ends here.
    if (dragList_.empty() || dragList_.front() != index)
        return;
    const patience::DropHit hit = dropTarget(left, top);
    const int from = game_.pileOf(index);
    // Pile 0 means the drop hit no pile. This case and a drop back on the card's own pile return
    // it without the error sound.
    if (!hit.pile || hit.picture == index || hit.pile == from) {
        returnDragged();
        return;
    }
    auto hold = busyGuard().hold();
    // A copy, so that dragList_ can be cleared while the group is still in use.
    const std::vector<int> group = dragList_;
    if (group.size() >= 2) {
        // Runs go to columns only. With four free cells, no empty column and a fitting card to
        // land on, five cards are accepted and six are TooLong. TooLong goes back silently, while
        // Refused sounds the error.
        const RunDrop d = isColumn(hit.pile) ? game_.judgeRun(group, hit.pile) : RunDrop::Refused;
        if (d != RunDrop::Accepted) {
            if (d == RunDrop::Refused)
                play("err3.wav");
            returnDragged();
            return;
        }
        if (prog_.animation)
            animatedRun(group, hit.pile);
        else
            moveGroup(group, hit.pile);
        play("cnqmove.wav");
        gameStarted_ = true;
        dragList_.clear();
        // A group drop is followed by the scan too, so a table left without
        // moves is announced.
        afterMove();
        return;
    }
    if (!game_.checkDrop(index, hit.pile)) {
        play("err3.wav");
        returnDragged();
        return;
    }
    moveGroup(group, hit.pile);
    dragList_.clear();
    play(isFoundation(hit.pile) ? "YardOpen.wav" : "click.wav");
    setSizeCommands(false);
    afterMove();
}

void ParkstackWindow::cardDragAbandoned(int index)
{
    table()->unsetCursor();
    SlotTableWindow::cardDragAbandoned(index);
}

void ParkstackWindow::moveGroup(const std::vector<int>& group, int pile)
{
    const bool empty = game_.pile(pile).empty();
    // Must be read before moveCards; afterwards the pile's top card is one of the moved cards.
    const QPoint t = home(game_.topCardOf(pile));
    game_.moveCards(group, pile);
    gameStarted_ = true;
    // On an empty pile the first card covers the slot (offset 0), otherwise it lies one step below
    // the old top card. Away from the columns the step is 0, so cards stack squarely.
    placeCards(group, t, empty ? 0 : 1, isColumn(pile) ? stepY_ : 0);
}

void ParkstackWindow::moveOne(int card, int pile, bool glideFirst)
{
    const QPoint t = home(game_.topCardOf(pile));
    // The glide runs while game_ still has the card on its old pile, and ends on the target's top
    // card; placeCards then adds the fan offset.
    if (glideFirst)
        glide(picture(card), home(card), t);
    const bool fan = isColumn(pile) && !game_.pile(pile).empty();
    game_.moveCards({card}, pile);
    gameStarted_ = true;
    placeCards({card}, t, fan ? 1 : 0, stepY_);
}

// Moving 8, 7, 6 with free cells 11 and 12 empty takes five steps: 6 to cell 12, 7 to cell 11, 8
// to the target, then 7 and 6 after it. The steps are planned before anything moves, since they
// depend on the current table.
void ParkstackWindow::animatedRun(const std::vector<int>& group, int pile)
{
    const std::vector<Step> steps = game_.runSteps(group, pile);
    // The glides start where the player let go.
    for (int c : group)
        setHome(c, QPoint(picture(c)->leftTwips(), picture(c)->topTwips()));
    // The whole run is one history entry, so one undo takes it back; stepCard adds no entries of
    // its own.
    game_.recordRun(group, pile);
    gameStarted_ = true;
    for (const Step& s : steps) {
        // Looked up afresh for each step, because earlier steps change which card is on top.
        const QPoint t = home(game_.topCardOf(s.to));
        const bool onCard = !game_.pile(s.to).empty();
        glide(picture(s.card), home(s.card), t); // after a close, the rest lands at once
        game_.stepCard(s);
        placeCards({s.card}, t, onCard ? 1 : 0, stepY_);
    }
}

bool ParkstackWindow::afterMove()
{
    // No scan while closing, so that no end-of-game question appears over a window on its way out.
    if (closing())
        return false;
    const GameState state = game_.scanForMoves();
    if (state != GameState::PlayOn) {
        endOfGame(state);
        return false;
    }
    if (prog_.autoMove)
        return sweep();
    return true;
}

bool ParkstackWindow::sweep()
{
    auto hold = busyGuard().hold();
    // A card sent up can free one on a pile already passed, so passes repeat until one moves
    // nothing. The starting 1 only lets the first pass run.
    for (int moved = 1; moved && !closing();) {
        moved = 0;
        for (int p = 1; p < kFirstFoundation && !closing(); ++p) {
            const int card = game_.topCardOf(p);
            // Gives 0 for an empty pile's slot and for a card that should wait: a black 5 stays
            // until both red 4s are on their foundations.
            const int target = game_.autoMoveTarget(card);
            if (!target)
                continue;
            moveOne(card, target, true);
            play("click.wav");
            ++moved;
            const GameState state = game_.scanForMoves();
            if (state != GameState::PlayOn) {
                endOfGame(state);
                // Leave at once: after a Yes in endOfGame the table already holds a new deal,
                // which this loop must not go on playing.
                return false;
            }
        }
    }
    return true;
}

void ParkstackWindow::cardDoubleClicked(int index)
{
    if (refused() || index >= kFirstSlot)
        return;
    const int p = game_.pileOf(index);
    if (isFoundation(p) || game_.topCardOf(p) != index)
        return;
    // A foundation is preferred, then a column that takes the card. An empty column is offered to
    // kings only, so a queen gets 0 there.
    const int target = game_.doubleClickTarget(index);
    if (!target)
        return; // nothing moved: the deal stays untouched
    {
        // The guard covers just the glide and is released at the end of this block; sweep takes
        // its own.
        auto hold = busyGuard().hold();
        moveOne(index, target, true);
    }
    play("click.wav");
    play(isFoundation(target) ? "YardOpen.wav" : "click.wav");
    setSizeCommands(false);
    afterMove();
}

// The result is scored before the question, so it counts whatever the player answers.
void ParkstackWindow::endOfGame(GameState state)
{
    QString title;
    if (state == GameState::Complete) {
        title = QStringLiteral("CONGRATULATIONS - GAME COMPLETED");
        play("cnqwon.wav");
        score_->SetWon(true);
    } else {
        title = QStringLiteral("SORRY, NO MORE MOVES LEFT !");
        score_->SetWon(false);
    }
    const platform::MsgResult r = platform::msgBox(QStringLiteral("another game ?"), platform::MsgButtons::YesNoCancel,
                                                   title, platform::MsgIcon::Question, 3, this);
    if (r == platform::MsgResult::Yes) {
        shuffleAndDeal();
    } else if (r == platform::MsgResult::No) {
        play("cnqexit.wav");
        writeSettingsOnLeaving();
        close();
    } else {
        // Cancel leaves the finished table in view. With the flag cleared, a later new deal or
        // exit neither asks nor counts a second loss, unless another move is made.
        gameStarted_ = false;
    }
}

void ParkstackWindow::undo()
{
    play("cnqmenu.wav");
    undoLastMove();
}

void ParkstackWindow::loadGame()
{
    play("cnqmenu.wav");
    if (gameStarted_) {
        if (platform::msgBox(QStringLiteral("Abandon current game"), platform::MsgButtons::OkCancel, kTitle,
                             platform::MsgIcon::Question, 2, this) != platform::MsgResult::Ok)
            return;
        recordLoss();
    }
    const auto path = platform::findFile(platform::currentFolder(), "parkstack.pkj");
    std::error_code ec;
    // Separates a missing file from an unreadable one after a failed load. The error code overload
    // reports failure as false instead of throwing.
    const bool present = std::filesystem::exists(path, ec);
    const auto bytes = platform::readBytes(path);
    // Stays as the reason when no bytes were read; parseSavedGame replaces it when it refuses the
    // content.
    std::string why = "it cannot be read";
    const std::optional<patience::Piles> piles = bytes ? parseSavedGame(*bytes, &why) : std::nullopt;
    if (!piles) {
        // The table stays as it was; a damaged file is kept for the user, out
        // of the way of the next save.
        play("err3.wav");
        if (present)
            platform::setDamagedFileAside(path, QString::fromStdString(why), kTitle, this);
        else
            platform::msgBox(QStringLiteral("saved game file <parkstack.pkj> not found"), platform::MsgButtons::Ok,
                             kTitle, platform::MsgIcon::None, 1, this);
        return;
    }
    play("shufl.wav");
    // The loaded table also becomes the new start position, and the old history is dropped.
    game_.setTable(*piles);
    dragList_.clear();
    for (int p = 1; p <= kPiles; ++p)
        layoutPile(p);
    // A saved table may already be complete or stuck, so it is scanned before the player makes a
    // move.
    const GameState state = game_.scanForMoves();
    if (state != GameState::PlayOn)
        endOfGame(state);
}

void ParkstackWindow::exitCommand()
{
    if (gameStarted_) {
        const platform::MsgResult r = platform::msgBox(QStringLiteral("Save current game"),
                                                       platform::MsgButtons::YesNoCancel, kTitle,
                                                       platform::MsgIcon::Question, 3, this);
        if (r == platform::MsgResult::Cancel)
            return;
        if (r == platform::MsgResult::No) {
            recordLoss();
        } else if (const platform::WriteResult written = platform::writeAtomic(
                       platform::findFile(platform::currentFolder(), "parkstack.pkj"), formatSavedGame(game_.piles()));
                   !written) {
            platform::msgBox(QStringLiteral("parkstack.pkj could not be written: ") + QString::fromStdString(written.reason()),
                             platform::MsgButtons::Ok, kTitle,
                             platform::MsgIcon::Exclamation, 1, this);
            // A failed save keeps the window open, so the game is not lost and the player can try
            // again or answer No.
            return;
        }
    }
    // Settings are kept on every answer (No too), so changes of the run stay.
    writeSettingsOnLeaving();
    play("cnqexit.wav");
    close();
}

} // namespace parkstack
