/*
 * Turns mouse drags on a 4 x 4 board of cells into LGame::drop() calls and button clicks into
 * computer moves, then repaints the cells from the game's display board. A press records the drag
 * source and the release finds the target, asks the game for a verdict and shows its effect. The
 * game object alone decides what is legal; the cells here carry only a colour and a raised or
 * lowered look, refreshed separately. A game runs from one of the two start buttons, through
 * repeated presses of the finish button, to an outcome that enables the button for another game.
 */
#include "games/versus/tiplo/TiploWindow.h"

#include "controls/cellpane/Cellpane.h"
#include "controls/score/Score.h"
#include "games/common/GameWindowServices.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/random.h"
#include "platform/units.h"
#include "platform/geometry.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace {

using platform::twipsRect;
using platform::px;

constexpr platform::Colour kEmptyColour = platform::sys::ButtonFace;
// Colour values hold red in the lowest byte and green in the next, the reverse of the usual RRGGBB
// order.
constexpr platform::Colour kGreen = 0x0000FF00;
constexpr platform::Colour kRed = 0x000000FF;
constexpr platform::Colour kBlack = 0x00000000;
// Board measures are in twips: four cells of 495 from 990 end at 2970, just above the message
// label at 2985.
constexpr int kCell = 495;
constexpr int kBoardLeft = 480;
constexpr int kBoardTop = 990;

QFont arial(double points, bool bold)
{
    return platform::screenFont(QStringLiteral("Arial"), points, bold);
}

// The about window's picture: the green L beside a black box.
QImage iconPicture()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it must be cleared before painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    // The bar is 8 x 24, three squares of 8, and the foot one more square level with its lower
    // end, which gives the L its four cells.
    p.fillRect(4, 4, 8, 24, QColor(0, 255, 0));
    p.fillRect(12, 20, 8, 8, QColor(0, 255, 0));
    p.fillRect(22, 4, 7, 7, Qt::black);
    return image;
}

} // namespace

platform::Colour TiploWindow::colourOf(char text)
{
    switch (text) {
    case tiplo::kShowPlayer:
        return kGreen;
    case tiplo::kShowComputer:
        return kRed;
    case tiplo::kShowBox:
        return kBlack;
    default:
        return kEmptyColour;
    }
}

// CustomizeWindowHint drops the default title bar buttons, so just the title and the close button
// asked for here remain. Child widgets belong to their Qt parent and are not deleted by hand.
TiploWindow::TiploWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setFixedSize(px(5310), px(3600));

    frame_ = new QGroupBox(QStringLiteral("Make L"), this);
    frame_->setFont(arial(8.25, true));
    frame_->setGeometry(twipsRect(60, 60, 3195, 3465));

    for (int i = 1; i <= 16; ++i) {
        auto* cell = new Cellpane(frame_);
        cell->setObjectName(QStringLiteral("Block%1").arg(i));
        cell->SetCaption(QString());
        blocks_[static_cast<size_t>(i)] = cell;
    }
    auto* spare = new Cellpane(frame_);
    spare->setObjectName(QStringLiteral("Block19"));
    spare->SetCaption(QString());
    spare->SetPicBack(kBlack);
    spare->setGeometry(twipsRect(1200, 420, kCell, kCell));
    spare->SetToolTipText(QStringLiteral("Drag and place black box after L has been placed"));
    spare->setToolTip(QStringLiteral("Drag and place black box after L has been placed"));
    blocks_[tiplo::kSpareBox] = spare;

    // Slots 0, 17 and 18 of the array stay null, so the indices are listed rather than counted.
    // Each handler captures its index by value, as the loop variable is gone when a signal
    // arrives.
    for (int index : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, tiplo::kSpareBox}) {
        Cellpane* b = blocks_[static_cast<size_t>(index)];
        connect(b, &Cellpane::MouseDown, this, [this, index](const BoxMouseEvent& e) {
            if (e.button == 1)
                blockDown(index);
        });
        // A quick second press on the same box (the spare box dragged twice)
        // comes as a double click; it starts a drag all the same.
        connect(b, &Cellpane::DblClick, this, [this, index] { blockDown(index); });
        connect(b, &Cellpane::MouseUp, this, [this, index](const BoxMouseEvent& e) {
            blockUp(index, e.x, e.y);
        });
    }

    // The messages stand under the board (which ends at 2970). "Game over -
    // no moves left for you" is wider than the frame: the label takes the
    // frame's width and the room down to its bottom edge, and wraps the text
    // onto a second line.
    errMsg_ = new QLabel(frame_);
    errMsg_->setGeometry(twipsRect(90, 2985, 3015, 450));
    errMsg_->setAlignment(Qt::AlignCenter);
    errMsg_->setWordWrap(true);
    errMsg_->setFont(arial(9, true));
    QPalette pal = errMsg_->palette();
    pal.setColor(QPalette::WindowText, QColor(64, 64, 64));
    errMsg_->setPalette(pal);

    // The command buttons are children of the window, not of the frame, so disabling the frame
    // blocks the board but leaves them usable.
    comStart_ = commandButton(0, QStringLiteral("Computer start"),
                              QStringLiteral("Click here if you want computer to start first"));
    comStart_->SetPicBack(kRed);
    youStart_ = commandButton(1, QStringLiteral("Human start"), QStringLiteral("Click here if you wish to start first"));
    youStart_->SetPicBack(kGreen);
    userPlaced_ = commandButton(2, QStringLiteral("Click when finished"),
                                QStringLiteral("Click here after L and the two black boxes have been placed"));
    userPlaced_->SetPicBack(kGreen);
    anotherGame_ = commandButton(3, QStringLiteral("Another game"), QStringLiteral("Click for another game"));
    giveHelp_ = commandButton(4, QStringLiteral("Help"), QString());
    aboutx_ = commandButton(5, QStringLiteral("About"), QString());
    exitTP_ = commandButton(6, QStringLiteral("Exit"), QStringLiteral("Quit Tiplo game"));
    scorex_ = commandButton(7, QStringLiteral("Show scores"), QStringLiteral("Show win/loss scores"));

    connect(youStart_, &Cellpane::Click, this, &TiploWindow::youStart);
    connect(comStart_, &Cellpane::Click, this, &TiploWindow::comStart);
    connect(userPlaced_, &Cellpane::Click, this, &TiploWindow::userPlaced);
    connect(anotherGame_, &Cellpane::Click, this, &TiploWindow::anotherGame);
    // These handlers use panels_, which is created only further down; that works because no click
    // is delivered while the constructor runs.
    connect(scorex_, &Cellpane::Click, this, [this] { panels_->showScore(); });
    connect(giveHelp_, &Cellpane::Click, this, [this] { panels_->showHelp(); });
    connect(aboutx_, &Cellpane::Click, this, &TiploWindow::showAbout);
    connect(exitTP_, &Cellpane::Click, this, &TiploWindow::exitProgram);

    panels_ = std::make_unique<gamewindow::ScoreAndHelp>(this, twipsRect(624, 816, 3564, 1836), QStringLiteral("Tiplo"),
                                                     QStringLiteral("Tiplo Help"), QStringLiteral("Tiplo.htm"));

    // Load.
    frame_->setEnabled(false);
    errMsg_->hide();
    anotherGame_->setEnabled(false);
    for (int i = 1; i <= 16; ++i) {
        Cellpane* cell = blocks_[static_cast<size_t>(i)];
        cell->SetPicBack(kEmptyColour);
        // Cell numbers start at 1, hence the i - 1. Cell 7 gives row 1, column 2, so its corner is
        // at 480 + 990 = 1470 across and 990 + 495 = 1485 down.
        const int row = (i - 1) / 4, col = (i - 1) % 4;
        cell->setGeometry(twipsRect(kBoardLeft + col * kCell, kBoardTop + row * kCell, kCell, kCell));
        cell->KeepDown();
    }

    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Defined here because the header only forward-declares ScoreAndHelp, and the unique_ptr needs the
// complete type to delete it.
TiploWindow::~TiploWindow() = default;

Score* TiploWindow::score() const
{
    return panels_->scorePanel();
}

HelpForm* TiploWindow::helpForm() const
{
    return panels_->helpForm();
}

Cellpane* TiploWindow::commandButton(int row, const QString& caption, const QString& tip)
{
    auto* b = new Cellpane(this);
    // Rows are 432 apart and 396 high, leaving a gap of 36; the last, row 7, ends at 3480 within
    // the window's 3600.
    b->setGeometry(twipsRect(3336, 60 + row * 432, 1908, 396));
    b->SetCaption(caption);
    if (!tip.isEmpty()) {
        b->SetToolTipText(tip);
        b->setToolTip(tip);
    }
    return b;
}

Cellpane* TiploWindow::block(int index) const
{
    // at() throws for an index above 19, while 0, 17 and 18 return null.
    return blocks_.at(static_cast<size_t>(index));
}

// Raises every occupied cell, the computer's included, and lowers the empty ones. It leaves
// colours alone, so a change of position needs refreshColours() as well.
void TiploWindow::refreshLooks()
{
    for (int i = 1; i <= 16; ++i) {
        if (game_.display(i) != tiplo::kShowEmpty)
            blocks_[static_cast<size_t>(i)]->KeepUp();
        else
            blocks_[static_cast<size_t>(i)]->KeepDown();
    }
}

void TiploWindow::refreshColours()
{
    for (int i = 1; i <= 16; ++i)
        blocks_[static_cast<size_t>(i)]->SetPicBack(colourOf(game_.display(i)));
}

void TiploWindow::showMessage(const QString& text)
{
    errMsg_->setText(text);
    errMsg_->show();
}

void TiploWindow::blockDown(int index)
{
    if (!gameOn_)
        return;
    // The spare box has no entry on the display board, which ends at 16, so its index must not
    // reach display().
    const char shown = index == tiplo::kSpareBox ? tiplo::kShowBox : game_.display(index);
    // Only the player's cells and boxes can be dragged. A press on a computer cell matches neither
    // branch and leaves dragSource_ as it was.
    if (shown == tiplo::kShowPlayer || shown == tiplo::kShowBox)
        dragSource_ = index;
    else if (shown == tiplo::kShowEmpty)
        blocks_[static_cast<size_t>(index)]->KeepDown();
}

// Takes window coordinates. The cells are children of the frame, so each one is mapped to the
// window before the comparison; 0 means that nothing was hit.
int TiploWindow::cellAt(QPoint windowPos) const
{
    for (int i = 1; i <= 16; ++i) {
        const Cellpane* cell = blocks_[static_cast<size_t>(i)];
        const QRect r(cell->mapTo(this, QPoint(0, 0)), cell->size());
        if (r.contains(windowPos))
            return i;
    }
    const Cellpane* spare = blocks_[tiplo::kSpareBox];
    if (QRect(spare->mapTo(this, QPoint(0, 0)), spare->size()).contains(windowPos))
        return tiplo::kSpareBox;
    return 0;
}

void TiploWindow::blockUp(int index, float x, float y)
{
    if (!gameOn_)
        return;
    Cellpane* source = blocks_[static_cast<size_t>(index)];
    // A release counts as a drop only if the same cell started the drag. The source is cleared
    // first, so one press leads to at most one drop.
    if (dragSource_ == index) {
        dragSource_ = 0;
        // The release position comes in twips relative to the source cell, even when the mouse is
        // over another one, so it is converted to pixels and then mapped to the window.
        const QPoint local(static_cast<int>(x / platform::kTwipsPerPixel), static_cast<int>(y / platform::kTwipsPerPixel));
        int target = cellAt(source->mapTo(this, local));
        // The spare box is no place to drop on: a board cell released there gets target 0, off the
        // board. The spare box released on itself keeps its own index.
        if (target == tiplo::kSpareBox)
            target = target == index ? index : 0;
        dropOn(index, target);
    }
    // This runs after the drop, so a cell just vacated is already empty: after moving 14 to 8,
    // cell 14 goes down. The spare box goes down whatever the drop did. Testing it first also
    // keeps index 19 away from display().
    if (index == tiplo::kSpareBox || game_.display(index) == tiplo::kShowEmpty)
        source->KeepDown();
}

void TiploWindow::dropOn(int source, int target)
{
    errMsg_->hide();
    // The target is raised before the game has judged the drop; the range test skips 0 and the
    // spare box.
    if (target >= 1 && target <= 16)
        blocks_[static_cast<size_t>(target)]->KeepUp();
    Cellpane* from = blocks_[static_cast<size_t>(source)];
    switch (game_.drop(source, target)) {
    case tiplo::DropEffect::Restore:
        from->KeepUp();
        break;
    case tiplo::DropEffect::Refused:
        showMessage(QString::fromLatin1(tiplo::kPlaceLFirst));
        // The refused drop left the board unchanged, so this lowers an empty target that was
        // raised above.
        refreshLooks();
        break;
    case tiplo::DropEffect::TooMany:
        showMessage(QString::fromLatin1(tiplo::kTooManyBoxes));
        refreshLooks();
        break;
    case tiplo::DropEffect::BoxDropped:
    case tiplo::DropEffect::Moved:
        // The whole board is repainted because one drop can change more than two cells: the first
        // box after a legal L also empties both old box cells.
        refreshColours();
        refreshLooks();
        break;
    case tiplo::DropEffect::Nothing:
        break;
    }
}

// Runs the computer's turn and shows its result. Apart from a computer win, only colours are
// refreshed here, so callers must call refreshLooks() afterwards.
void TiploWindow::computerMove(tiplo::LMoveCall call)
{
    const tiplo::LOutcome outcome = game_.ComputeLMove(call, platform::rng());
    // The computer had no move and left the display board as the player laid it out, so there is
    // nothing to recolour before returning.
    if (outcome == tiplo::LOutcome::PlayerWon) {
        panels_->scorePanel()->SetWon(true);
        anotherGame_->setEnabled(true);
        userPlaced_->setEnabled(false);
        platform::msgBox(QString::fromLatin1(tiplo::kPlayerWon), platform::MsgButtons::Ok, QString(),
                         platform::MsgIcon::None, 1, this);
        return;
    }
    refreshColours();
    if (outcome == tiplo::LOutcome::ComputerWon) {
        panels_->scorePanel()->SetWon(false);
        anotherGame_->setEnabled(true);
        refreshLooks();
        showMessage(QString::fromLatin1(tiplo::kComputerWon));
        comStart_->setEnabled(false);
        youStart_->setEnabled(false);
        userPlaced_->setEnabled(false);
        frame_->setEnabled(false);
    }
}

void TiploWindow::youStart()
{
    errMsg_->setText(QString());
    frame_->setEnabled(true);
    computerMove(tiplo::LMoveCall::YouStart);
    refreshLooks();
    refreshColours();
    gameOn_ = true;
    game_.newTurn();
    userPlaced_->setEnabled(true);
    for (Cellpane* b : {comStart_, youStart_}) {
        b->setEnabled(false);
        b->hide();
    }
}

void TiploWindow::comStart()
{
    gameOn_ = true;
    errMsg_->setText(QString());
    computerMove(tiplo::LMoveCall::ComStart);
    game_.newTurn();
    refreshLooks();
    userPlaced_->setEnabled(true);
    for (Cellpane* b : {comStart_, youStart_}) {
        b->setEnabled(false);
        b->hide();
    }
    frame_->setEnabled(true);
}

void TiploWindow::userPlaced()
{
    // This test has to come first. Until the new L is accepted the previous two boxes still show,
    // so counting box cells alone would find 2 before the player had dropped anything.
    if (game_.boxesDropped() < 2) {
        showMessage(QString::fromLatin1(tiplo::kPlaceBoxesFirst));
        return;
    }
    if (game_.countShowing(tiplo::kShowBox) < 2) {
        showMessage(QString::fromLatin1(tiplo::kPlaceBothBoxes));
        return;
    }
    computerMove(tiplo::LMoveCall::UserPlaced);
    // Resets the drop count so that the next turn needs two new drops. Left at 2, it would let the
    // next click pass both tests above, since the computer's own two boxes are showing.
    game_.newTurn();
    refreshLooks();
}

void TiploWindow::anotherGame()
{
    // Only the cells are blanked; the game keeps its last position until a start button is
    // pressed. With gameOn_ false, presses on the re-enabled board are ignored until then.
    gameOn_ = false;
    dragSource_ = 0;
    game_.newTurn();
    for (int i = 1; i <= 16; ++i)
        blocks_[static_cast<size_t>(i)]->SetPicBack(kEmptyColour);
    anotherGame_->setEnabled(false);
    userPlaced_->setEnabled(false);
    for (Cellpane* b : {comStart_, youStart_}) {
        b->show();
        b->setEnabled(true);
    }
    for (int i = 1; i <= 16; ++i)
        blocks_[static_cast<size_t>(i)]->KeepDown();
    frame_->setEnabled(true);
}

void TiploWindow::showAbout()
{
    gamewindow::showAbout(this, QStringLiteral("Tiplo"),
                      QStringLiteral("Tiplo - the L game - December 2026\n\nMove your green L to a new place, "
                                     "then set the two black boxes. Leave the computer's red L no room to move."),
                      iconPicture(), QString::fromLatin1(kAboutObjectName));
}

void TiploWindow::exitProgram()
{
    // Goes through closeEvent(), so this button and the title bar's close button end the program
    // in the same way.
    close();
}

// Closing ends the program: every other window is closed, whatever its
// caption (this window has none, so a caption test could never finish).
void TiploWindow::closeEvent(QCloseEvent* event)
{
    gamewindow::closeOtherWindows(this);
    event->accept();
}
