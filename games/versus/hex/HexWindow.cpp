/*
 * Shows the Hex board and turns clicks and menu choices into moves. The view keeps no game state:
 * it paints from the window's game, winning cells and side to move, and hands mouse releases to
 * boardClicked. There a green stone is placed and tested for a win, then red's reply is computed
 * in the same call and tested too. NextTurn flips the side and enables the view for green alone,
 * so each path must leave the side such that the flip ends on green. BuildBoard returns the flags,
 * menus and window size to those of a new game.
 */
#include "games/versus/hex/HexWindow.h"

#include "platform/dialogs.h"
#include "platform/fonts.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <functional>
#include <utility>

namespace {

// Palette colours 2 (green), 4 (red), 7 (light grey, the back colour).
const QColor kGreenStone(0, 128, 0);
const QColor kRedStone(128, 0, 0);
const QColor kBack(192, 192, 192);

// The corners run from 7 pixels above the position to 21 below it, so the shape extends beyond the
// rectangle that CellAt tests.
QPolygon hexagon(hex::CellPos p)
{
    QPolygon poly;
    for (const auto& c : hex::kHexCorners)
        poly << QPoint(p.x + c[0], p.y + c[1]);
    return poly;
}

QImage iconPicture()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(kGreenStone);
    // At (2, 9) the hexagon spans 2 to 29 across and 2 to 30 down, which leaves room in the
    // 32-pixel image for the 2-pixel outline.
    p.drawPolygon(hexagon({2, 9}));
    return image;
}

} // namespace

// The board drawn from the game: every cell, the stones, the winning chain
// cross-hatched in black, and the two turn markers.
class HexBoardView : public QWidget {
public:
    using Clicked = std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, QPoint)>;
    HexBoardView(HexWindow* window, Clicked clicked) : QWidget(window), window_(window), clicked_(std::move(clicked))
    {
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, kBack);
        setPalette(pal);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const hex::HexGame& g = window_->game();
        QPainter p(this);
        p.setPen(QPen(Qt::black, 2));
        for (int c = 1; c <= g.cellCount(); ++c) {
            // Everything is read anew at each paint, so a change in the window shows only after it
            // calls update or repaint.
            const int owner = g.owner(c);
            const QPolygon poly = hexagon(g.position(c));
            p.setBrush(owner == hex::kGreen ? kGreenStone : owner == hex::kRed ? kRedStone : kBack);
            p.drawPolygon(poly);
            if (window_->winningCells().count(c)) {
                // Drawn over the filled stone: the pattern's gaps are transparent and let the
                // side's colour show through.
                p.setBrush(QBrush(Qt::black, Qt::DiagCrossPattern));
                p.drawPolygon(poly);
            }
        }
        // Markers at 72,72 and 72,396 twips, 252 twips across.
        const QRect markers[2] = {QRect(5, 5, 17, 17), QRect(5, 26, 17, 17)};
        // The side is also the index into markers, so green's is the upper one. Only the side to
        // move has its marker filled.
        for (int side : {hex::kGreen, hex::kRed}) {
            p.setBrush(side == window_->sideToMove() ? (side == hex::kGreen ? kGreenStone : kRedStone) : kBack);
            p.setPen(QPen(Qt::black, 1));
            p.drawEllipse(markers[side]);
        }
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Every button is passed on, as boardClicked tells them apart. The view's coordinates are
        // the board's pixels, so no offset is needed. Qt delivers no mouse events to a disabled
        // widget, which is how clicks are held off during red's turn.
        clicked_(event->button(), event->modifiers(), event->position().toPoint());
    }

private:
    const HexWindow* window_;
    Clicked clicked_;
};

HexWindow::HexWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                              Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setFont(platform::screenFont(QStringLiteral("Times New Roman"), platform::kDefaultFontPoints));

    auto* hexx = menuBar()->addMenu(QStringLiteral("Hex"));
    restartx_ = hexx->addAction(QStringLiteral("End Current Game"), this, &HexWindow::endCurrentGame);
    presetx_ = hexx->addAction(QStringLiteral("Preset Board"), this, &HexWindow::presetBoard);
    startPreset_ = hexx->addAction(QStringLiteral("Start Preset Game"), this, &HexWindow::startPresetGame);
    sizex_ = menuBar()->addMenu(QStringLiteral("Size"));
    squarex_ = sizex_->addAction(QStringLiteral("Square"), this, &HexWindow::toggleSquare);
    squarex_->setCheckable(true);
    squarex_->setChecked(true);
    increasex_ = sizex_->addAction(QStringLiteral("Increase"), this, [this] { changeSize(1); });
    decreasex_ = sizex_->addAction(QStringLiteral("Decrease"), this, [this] { changeSize(-1); });
    helpx_ = menuBar()->addAction(QStringLiteral("Help"), this, [this] { help_.show(); });
    aboutx_ = menuBar()->addAction(QStringLiteral("About"), this, &HexWindow::showAbout);
    exitx_ = menuBar()->addAction(QStringLiteral("Exit"), this, &QWidget::close);

    // The view and the menu actions must exist before BuildBoard below, which resizes the one and
    // enables the others.
    view_ = new HexBoardView(this, [this](Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint pixel) {
        boardClicked(button, mods, pixel);
    });
    setCentralWidget(view_);

    game_.setSquare(true);
    BuildBoard();
    sideToMove_ = hex::kGreen;
    startPreset_->setEnabled(false);
}

HexWindow::~HexWindow() = default;

QWidget* HexWindow::boardView() const
{
    return view_;
}

QPoint HexWindow::cellCentre(int cell) const
{
    const hex::CellPos p = game_.position(cell);
    // Half of the 27 by 14 pixel rectangle that CellAt tests, rounded down, so a click at this
    // point hits the cell.
    return {p.x + 13, p.y + 7};
}

void HexWindow::setMenusForNewBoard(bool enabled)
{
    sizex_->menuAction()->setEnabled(enabled);
    presetx_->setEnabled(enabled);
}

// Starts a new game at the current size and shape. It leaves sideToMove_ alone, so callers set it
// themselves.
void HexWindow::BuildBoard()
{
    game_.BuildBoard(game_.size());
    // These are cell numbers of the finished game and would hatch cells on the new board.
    winning_.clear();
    setWindowTitle(QStringLiteral("HEX SIZE %1").arg(game_.size()));
    gameStarted_ = false;
    presetMode_ = false;
    setMenusForNewBoard(true);
    startPreset_->setEnabled(false);
    // Needs the new layout, so it comes after the game's BuildBoard. The fixed view size is what
    // adjustSize then fits the window to.
    view_->setFixedSize(game_.fitWidth(), game_.fitHeight());
    adjustSize();
    view_->update();
}

void HexWindow::NextTurn()
{
    sideToMove_ = sideToMove_ == hex::kGreen ? hex::kRed : hex::kGreen;
    view_->setEnabled(sideToMove_ == hex::kGreen);
    // Paints at once: the reply is computed before control returns to the event loop, so with
    // update() red's marker would not show in between.
    view_->repaint();
}

void HexWindow::PlaceStone(int cell, int side)
{
    game_.PlaceStone(cell, side);
    view_->update();
}

void HexWindow::AnnounceWin(int side, int group)
{
    // The group must be read before BuildBoard below, which empties the group tables.
    for (int c : game_.groupCells(side, group))
        winning_.insert(c);
    // Paints the hatched chain before the message box opens.
    view_->repaint();
    view_->setEnabled(false);
    platform::msgBox(QString::fromLatin1(side == hex::kGreen ? "GREEN" : "RED") +
                         QStringLiteral(" WON - click here to continue"),
                     platform::MsgButtons::Ok, QString(), platform::MsgIcon::None, 1, this);
    BuildBoard();
    // Set to red so that the flip in NextTurn gives green the first turn and enables the view
    // again.
    sideToMove_ = hex::kRed;
    NextTurn();
}

void HexWindow::boardClicked(Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint pixel)
{
    const int cell = game_.CellAt(pixel.x() * hex::kTwipsPerPixel, pixel.y() * hex::kTwipsPerPixel);
    // Stored even when it is 0; ComputerMove later takes it as the stone to answer.
    lastClicked_ = cell;
    if (cell == 0)
        return;

    if (presetMode_) {
        // While presetting, the right button sets red and any other button green. The marker
        // follows the last colour used, stones are not tested for a win, and the game does not
        // count as started.
        const int side = button == Qt::RightButton ? hex::kRed : hex::kGreen;
        sideToMove_ = side;
        if (!game_.isEmpty(cell))
            return;
        PlaceStone(cell, side);
        if (side == hex::kRed)
            game_.setInfluence(cell, 0);
        game_.SpreadInfluence(cell, -100);
        return;
    }

    // Before the first move, a plain right click on any cell lets the computer open; which cell
    // was hit does not matter. Once the game has started, or with Shift, Ctrl or Alt held, a right
    // click places a green stone like the other buttons.
    const bool plainRight = button == Qt::RightButton &&
                            !(mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    if (plainRight && !gameStarted_) {
        // The smaller board's replies come from pairs and need a green stone to answer. Returning
        // here leaves the state unchanged, so green can still begin.
        if (!game_.square()) {
            platform::msgBox(QStringLiteral("Computer cannot start first in non-square Board"),
                             platform::MsgButtons::Ok, QString(), platform::MsgIcon::None, 1, this);
            return;
        }
        gameStarted_ = true;
        // Red is set first, so that NextTurn after the opening stone hands the turn to green.
        sideToMove_ = hex::kRed;
        setMenusForNewBoard(false);
        startPreset_->setEnabled(false);
        presetMode_ = false;
        game_.ComputerOpening();
        NextTurn();
        return;
    }

    if (!game_.isEmpty(cell) || sideToMove_ == hex::kRed)
        return;
    PlaceStone(cell, hex::kGreen);
    if (const auto win = game_.FindWinningGroup(hex::kGreen)) {
        // A new board stands after this call, so the return is needed: going on would have the
        // computer play on it.
        AnnounceWin(hex::kGreen, *win);
        return;
    }
    // Raises the cells around green's stone so that red is drawn to them; on the square board
    // ComputerMove takes this back once it has chosen.
    game_.SpreadInfluence(cell, 100);
    if (!gameStarted_) {
        gameStarted_ = true;
        setMenusForNewBoard(false);
        startPreset_->setEnabled(false);
        presetMode_ = false;
    }
    // Gives the turn to red and disables the view; the second call at the end reverses both.
    NextTurn();
    game_.ComputerMove(lastClicked_);
    view_->update();
    if (const auto win = game_.FindWinningGroup(hex::kRed)) {
        AnnounceWin(hex::kRed, *win);
        return;
    }
    NextTurn();
}

void HexWindow::endCurrentGame()
{
    sideToMove_ = hex::kGreen;
    BuildBoard();
}

void HexWindow::toggleSquare()
{
    // Only the flag changes here. Cells, edges and pairs keep the old shape until endCurrentGame
    // rebuilds the board.
    game_.setSquare(!game_.square());
    // Ties the tick to the game's flag, whether or not the call came from the menu item.
    squarex_->setChecked(game_.square());
    endCurrentGame();
}

void HexWindow::changeSize(int delta)
{
    // The new size must be in the game before endCurrentGame, which rebuilds at whatever size the
    // game holds.
    game_.BuildBoard(std::clamp(game_.size() + delta, hex::kMinSize, hex::kMaxSize));
    // Both are enabled first so that leaving a limit frees the item again: going from 20 to 21
    // disables Increase, and going back to 20 enables it.
    increasex_->setEnabled(true);
    decreasex_->setEnabled(true);
    endCurrentGame();
    if (delta > 0 && game_.size() >= hex::kMaxSize)
        increasex_->setEnabled(false);
    if (delta < 0 && game_.size() <= hex::kMinSize)
        decreasex_->setEnabled(false);
}

void HexWindow::presetBoard()
{
    presetMode_ = true;
    platform::msgBox(QStringLiteral("left-click to set GREEN, right-click for RED"), platform::MsgButtons::Ok,
                     QString(), platform::MsgIcon::None, 1, this);
    // Size and shape are locked from here on, since changing them would discard the preset stones.
    setMenusForNewBoard(false);
    startPreset_->setEnabled(true);
}

void HexWindow::startPresetGame()
{
    platform::msgBox(QStringLiteral("Place GREEN to start the game"), platform::MsgButtons::Ok, QString(),
                     platform::MsgIcon::None, 1, this);
    setMenusForNewBoard(false);
    startPreset_->setEnabled(false);
    sideToMove_ = hex::kGreen;
    // gameStarted_ stays false, so the next click on an empty cell starts the game, and a plain
    // right click can still let the computer open on the square board.
    presetMode_ = false;
    view_->update();
}

void HexWindow::showAbout()
{
    gamewindow::showAbout(this, QStringLiteral("HEX"),
                      QStringLiteral("Hex - December 2026\n\nJoin the left and right edges with green stones "
                                     "before the computer joins the top and bottom with red ones."),
                      iconPicture(), QString::fromLatin1(kAboutObjectName));
}

// Exit and the close box end the program with every other window of it,
// whatever its caption.
void HexWindow::closeEvent(QCloseEvent* event)
{
    gamewindow::closeOtherWindows(this);
    event->accept();
}
