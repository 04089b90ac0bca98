/*
 * Puts the game on screen and turns mouse and menu actions into calls on game_. After a change the
 * whole table is laid out again from the piles by showTable(), so the pictures hold no rules of
 * their own. A left press only starts a drag, and the game changes when cardDropped() finds a pile
 * that accepts the card; a right click plays at once. Both then go to afterMove(), which offers a
 * new game when the last one has ended. Settings are loaded before the first deal and written on
 * leaving.
 */
#include "games/patience/tarnwick/TarnwickWindow.h"

#include "games/patience/table/DropTarget.h"
#include "platform/dialogs.h"
#include "platform/files.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace tarnwick {

using patience::GameState;
using patience::toPixels;

namespace {

const QString kTitle = QStringLiteral("TARNWICK");
const QString kMessageTitle = QStringLiteral("Tarnwick-1");
constexpr const char* kSettingsFile = "Tarnwick.Sco";
// The faces of the stock show this back design; the bases design 1.
constexpr int kFaceDownDesign = 2;
// The least window counts the caption and frame as well; Qt sizes the
// window without them. These are their pixels on the look the sizes were set for.
constexpr int kFrameWidth = 8;
constexpr int kCaptionAndFrameHeight = 30;

patience::TableLook look()
{
    patience::TableLook l;
    l.title = kTitle;
    l.messageTitle = kMessageTitle;
    l.helpTitle = QStringLiteral("Tarnwick Help");
    l.helpPage = QStringLiteral("Tarnwick.htm");
    l.aboutName = QStringLiteral("Tarnwick");
    l.aboutText = QStringLiteral("Tarnwick\r\nSeptember 2002\r\nQuestions and ideas are welcome through the suite's "
                                 "issue tracker.");
    l.aboutCard = 13;
    return l;
}

} // namespace

// The order matters: the settings give the card size, the sized strips give geo_, and the pictures
// must exist and be painted before newDeal() places them.
TarnwickWindow::TarnwickWindow(const QString& folder, QWidget* parent) : TableWindow(look(), folder, parent)
{
    tset_.cardSizeFactor = patience::kStartCardFactor;
    tset_.background = 0;
    useSettings(&tset_);
    buildMenu();
    connectTable();
    reportMissingPictures();
    loadSettings();
    applyBackground();
    setCardSize(patience::cardSizeFor(tset_.cardSizeFactor));
    // Measured from the strips and not from the factor, so the layout agrees with the size the
    // pictures are really cut at.
    geo_ = Geometry::forCard(strips().size().cardWidth, strips().size().cardHeight);
    createPictures(kPictures);
    paintPictures();
    newDeal();
}

// The game commands added here ask refused() first and do nothing when it says yes; Help and About
// are connected directly.
void TarnwickWindow::buildMenu()
{
    addGameMenu();
    gameMenu()->addAction(QStringLiteral("Undo Last Move"), this, [this] {
        if (!refused())
            undo();
    });
    gameMenu()->addAction(QStringLiteral("Deal Again"), this, [this] {
        if (!refused())
            newDeal();
    });
    gameMenu()->addAction(QStringLiteral("Reset Cards"), this, [this] {
        if (!refused())
            sameDeal();
    });
    gameMenu()->addSeparator();
    addCardSizeCommands(QStringLiteral("Increase Card Size"), patience::CardSizeStep::Add);
    gameMenu()->addSeparator();
    gameMenu()->addAction(QStringLiteral("Exit"), this, [this] {
        if (!refused())
            exitCommand();
    });
    menuBar()->addAction(QStringLiteral("Help"), this, &TarnwickWindow::showHelp);
    menuBar()->addAction(QStringLiteral("About"), this, &TarnwickWindow::showAbout);
}

void TarnwickWindow::loadSettings()
{
    // Starts from the values now held, so whatever the file fails to supply keeps its default.
    Settings s{tset_.cardSizeFactor, tset_.background};
    const auto found = settingsFile_.read([&s](std::string_view bytes) { return parseSettings(bytes, s); }, this);
    // Values read before a fault stay.
    tset_.cardSizeFactor = s.cardSizeFactor;
    tset_.background = s.background;
    if (found == patience::SettingsFileKeeper::Found::Missing)
        platform::msgBox(QString::fromLatin1(kSettingsFile) + QStringLiteral(" incorrect, new file will be created"),
                         platform::MsgButtons::Ok, kMessageTitle, platform::MsgIcon::None, 1, this);
    // Any outcome but a clean read, a missing file included, writes the file anew from the values
    // now in use.
    if (found != patience::SettingsFileKeeper::Found::Read)
        writeSettings();
}

void TarnwickWindow::writeSettings()
{
    settingsFile_.write(formatSettings(programSettings()), this);
}

void TarnwickWindow::paintPictures()
{
    for (int k = 1; k <= 52; ++k) {
        picture(k)->setTag(QString::fromStdString(patience::cardTag(k)));
        picture(k)->showFace(strips(), k);
        // Must agree with what the picture shows, because showTable() redraws a card only when its
        // side changes. After a change of card size, a wrong entry would leave a picture unturned.
        faceUp_[static_cast<std::size_t>(k)] = true;
    }
    for (int k = basePicture(1); k <= kPictures; ++k) {
        picture(k)->setTag(QStringLiteral("400"));
        picture(k)->showBack(strips(), k == kSpareBack ? kFaceDownDesign : 1);
        picture(k)->setPressable(false);
    }
    picture(kSpareBack)->hide();
}

// Bases are raised first, then each pile's cards from the bottom up, so the last one raised lies
// on top. Running it again on an unchanged game gives the same table.
void TarnwickWindow::showTable()
{
    for (int p = 1; p <= kPiles; ++p) {
        const int b = basePicture(p);
        const auto [left, top] = geo_.base(p);
        setHome(b, QPoint(left, top));
        picture(b)->moveTwips(left, top);
        // The bases of piles 1..4 lie under their clubs for the whole game.
        picture(b)->setVisible(p > 4);
        picture(b)->raise();
    }
    for (int k = 1; k <= 52; ++k)
        if (game_.pileOf(k) < 1)
            picture(k)->hide(); // out of play (a table set by a test)
    for (int p = 1; p <= kPiles; ++p) {
        const std::vector<int>& cards = game_.pile(p);
        const bool closed = game_.isFull(p);
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const int c = cards[i];
            const int index = static_cast<int>(i);
            const auto [left, top] = geo_.home(p, index);
            setHome(c, QPoint(left, top));
            // Only the shown place closes up; the home set above stays fanned. Cards that can be
            // dragged come from the waste or stock, which never close, so for them the two places
            // are equal.
            const auto shown = closed ? geo_.closedUp(p, index) : geo_.home(p, index);
            patience::CardPicture* pic = picture(c);
            pic->moveTwips(shown[0], shown[1]);
            // On the stock only the last card is face up; in other piles every card is.
            const bool up = p != kStock || i + 1 == cards.size();
            if (up != faceUp(c)) {
                if (up)
                    pic->showFace(strips(), c);
                else
                    pic->showBack(strips(), kFaceDownDesign);
                faceUp_[static_cast<std::size_t>(c)] = up;
            }
            pic->setPressable(game_.enabled(c));
            pic->show();
            pic->raise();
        }
    }
}

// windowSize() counts in twips and includes the frame, caption and menu, so these are taken off in
// pixels after the conversion. A width of 700 pixels leaves 692 for the window's inside.
void TarnwickWindow::fitWindow()
{
    const auto [w, h] = geo_.windowSize();
    const QSize least(toPixels(w) - kFrameWidth,
                      toPixels(h) - kCaptionAndFrameHeight - menuBar()->sizeHint().height());
    sizeToTable(least);
}

// The drag is cancelled before the table is shown, so that a card still held is placed by
// showTable() like the others.
void TarnwickWindow::startDeal(const std::array<int, 48>& stock)
{
    game_.deal(stock);
    dropDrag();
    showTable();
    fitWindow();
}

// Unlike a deal, this leaves the window size as it is; cards on no pile are hidden by showTable().
void TarnwickWindow::startTable(const patience::Piles& piles, int redeals)
{
    game_.setTable(piles, redeals);
    dropDrag();
    showTable();
}

void TarnwickWindow::newDeal()
{
    startDeal(shuffledStock(platform::rng()));
}

void TarnwickWindow::sameDeal()
{
    game_.restart();
    dropDrag();
    showTable();
    fitWindow();
}

void TarnwickWindow::cardSizeChanged()
{
    // Faces and backs are cut again at the new size; the deal starts again.
    geo_ = Geometry::forCard(strips().size().cardWidth, strips().size().cardHeight);
    // Turns all 52 cards face up at the new size; sameDeal() then lays the stock's backs again
    // through showTable().
    paintPictures();
    sameDeal();
}

// Bases and the spare back, numbered above 52, are ignored here. A right click that moves nothing
// leaves the screen untouched and skips the check for the end of the game.
void TarnwickWindow::cardPressed(int index, Qt::MouseButton button, QPoint grab)
{
    if (refused() || index < 1 || index > 52)
        return;
    if (button == Qt::LeftButton) {
        if (!game_.canPickUp(index))
            return; // a waste card that fits nowhere stays
        // Names the card in hand: cardDropped() ignores a drop of any other, and -1 means none.
        dragCard_ = index;
        table()->beginDrag(picture(index), grab);
    } else if (button == Qt::RightButton) {
        if (!game_.rightClick(index))
            return;
        showTable();
        afterMove();
    }
}

// The game has not changed during the drag, so the home noted by the last showTable() is still the
// card's right place.
void TarnwickWindow::returnDragged()
{
    if (dragCard_ > 0)
        picture(dragCard_)->moveTwips(home(dragCard_).x(), home(dragCard_).y());
    dragCard_ = -1;
}

// Does not move the picture back; each caller runs showTable() next, which does.
void TarnwickWindow::dropDrag()
{
    table()->cancelDrag();
    dragCard_ = -1;
}

void TarnwickWindow::cardDropped(int index, int left, int top)
{
    if (dragCard_ != index)
        return;
    // The first pile whose top card (its base when empty) lies under the
    // dropped card's top-left corner; a closed pile's top card takes nothing.
    std::vector<patience::PileArea> areas;
    // The stock is left out, since no card may be dropped on it. Each open pile offers its base
    // and its top card, not the cards between.
    for (int p = 1; p <= kWaste; ++p) {
        if (game_.isFull(p))
            continue;
        const int b = basePicture(p);
        patience::PileArea a{p, {}, {b, home(b).x(), home(b).y()}};
        if (const int t = game_.topCardOf(p))
            a.cards.push_back({t, home(t).x(), home(t).y()});
        areas.push_back(std::move(a));
    }
    const patience::DropHit hit =
        patience::findDropTarget(areas, left, top, strips().size().cardWidth, strips().size().cardHeight);
    // game_.drop() stands last because it changes the game: the tests before it sort out a miss,
    // the dragged card itself and its own pile. The waste's top card is among the areas, so
    // letting it go where it lay hits itself and it simply returns.
    if (!hit.pile || hit.picture == index || hit.pile == game_.pileOf(index) || !game_.drop(index, hit.pile)) {
        returnDragged();
        return;
    }
    dragCard_ = -1;
    showTable();
    afterMove();
}

// Called after a move has been drawn, so the player sees the final table behind the message.
void TarnwickWindow::afterMove()
{
    if (closing())
        return;
    const GameState state = game_.state();
    if (state == GameState::Complete)
        endOfGame(true);
    else if (state != GameState::PlayOn)
        endOfGame(false);
}

void TarnwickWindow::endOfGame(bool won)
{
    const platform::MsgResult r =
        won ? platform::msgBox(QStringLiteral("game completed, another game ?"), platform::MsgButtons::YesNo,
                               QStringLiteral("CONGRATULATIONS !"), platform::MsgIcon::None, 1, this)
            : platform::msgBox(QStringLiteral("no more moves possible, another game ?"), platform::MsgButtons::YesNo,
                               QStringLiteral("BAD LUCK !"), platform::MsgIcon::None, 1, this);
    // Any answer but Yes leaves the program.
    if (r == platform::MsgResult::Yes) {
        newDeal();
        return;
    }
    // No ends the program; the settings changed during the run are kept.
    writeSettingsOnLeaving();
    close();
}

// No check for the end of the game is needed, as a card taken back can be played again. A closed
// pile drops from four cards to three, so showTable() fans it out and its top card reacts again.
void TarnwickWindow::undo()
{
    if (game_.undo())
        showTable();
}

void TarnwickWindow::exitCommand()
{
    writeSettingsOnLeaving();
    close();
}

} // namespace tarnwick
