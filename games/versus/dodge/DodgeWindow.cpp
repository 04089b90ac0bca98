/*
 * Shows the dodge game in a fixed-size window and turns mouse, keys and buttons into calls on the
 * game object, which the board widget shares by reference. The board reports drags and pointer
 * moves as cell numbers through signals; the window passes them to the game, repaints and shows
 * any end message that comes back, an empty one meaning that play goes on. After the game is set
 * up anew, newLayout must run, because the board's size and the texts depend on the number of
 * pieces. finishGame locks the board and the size button, and restart unlocks them.
 */
#include "games/versus/dodge/DodgeWindow.h"

#include "games/versus/common/VersusPictures.h"
#include "games/common/GameWindowServices.h"
#include "games/versus/dodge/DodgePictures.h"
#include "platform/colour.h"
#include "platform/dialogs.h"
#include "platform/fixed_window.h"
#include "platform/fonts.h"
#include "platform/geometry.h"
#include "platform/units.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <array>

using platform::twipsRect;

namespace dodge {

namespace {

// Painted once, on first use, and indexed by the enumerator's value. Another Face would need a
// larger array and loop here, otherwise at() throws for it.
const QImage& faceImage(Face face)
{
    static const std::array<QImage, 7> images = [] {
        std::array<QImage, 7> out;
        for (int f = 0; f < 7; ++f)
            out[static_cast<size_t>(f)] = facePicture(static_cast<Face>(f));
        return out;
    }();
    return images.at(static_cast<size_t>(face));
}

// Built on first use because a QPixmap needs the application object to exist. The hot spot 12, 0
// lies on the top edge, the end to which the finger points.
const QCursor& handCursor()
{
    static const QCursor cursor(QPixmap::fromImage(versus::handPicture(true, Qt::white, 28)), 12, 0);
    return cursor;
}

} // namespace

DodgeBoard::DodgeBoard(DodgeGame& game, QWidget* parent) : QWidget(parent), game_(game)
{
    setObjectName(QStringLiteral("Border"));
    // Without tracking, move events arrive only while a button is held, and hovered would not be
    // emitted for a pointer just passing over.
    setMouseTracking(true);
}

// Undoes the column-by-column numbering: the quotient gives x, the remainder y. At 7 pieces cell
// 17 is 17 / 9 = 1 across and 17 % 9 = 8 down.
QRect DodgeBoard::cellRect(int cell) const
{
    const int n1 = game_.boardSize() + 1;
    return twipsRect(kFirstTwips + (cell / n1) * kCellTwips, kFirstTwips + (cell % n1) * kCellTwips, kCellTwips,
                     kCellTwips);
}

// Searches the same rectangles that are painted, so pixel rounding cannot make a hit differ from
// the picture. The hidden corner and the margin give -1.
int DodgeBoard::cellAt(QPoint at) const
{
    for (int i = 0; i <= game_.lastCell(); ++i) {
        if (game_.cell(i).visible && cellRect(i).contains(at))
            return i;
    }
    return -1;
}

void DodgeBoard::fitToGrid()
{
    const QRect last = twipsRect(kFirstTwips + game_.boardSize() * kCellTwips,
                                 kFirstTwips + game_.boardSize() * kCellTwips, kCellTwips, kCellTwips);
    // Counted from the last cell's left and top edges, so about a fifth of a cell remains as
    // margin beyond it.
    const int extra = platform::twipsToPixelsRounded(1.2 * kCellTwips);
    resize(last.left() + extra, last.top() + extra);
    update();
}

void DodgeBoard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor face = platform::toQColor(platform::sys::ButtonFace, palette());
    const QColor light = platform::toQColor(platform::sys::ButtonHighlight, palette());
    const QColor shadow = platform::toQColor(platform::sys::ButtonShadow, palette());
    for (int i = 0; i <= game_.lastCell(); ++i) {
        const Cell& cell = game_.cell(i);
        if (!cell.visible)
            continue;
        const QRect r = cellRect(i);
        QColor back = face;
        if (cell.back == Back::Red)
            back = platform::toQColor(platform::paletteColour(12));
        else if (cell.back == Back::Green)
            back = platform::toQColor(platform::paletteColour(2));
        p.fillRect(r, back);
        p.setPen(light);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        // Drawn after the light lines, so black wins the two corners they share. The shadow lines
        // then run one pixel further in.
        p.setPen(Qt::black);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(shadow);
        p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
        p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
        const bool lifted = i == dragSource_;
        if (cell.face != Face::None && !lifted) {
            const QImage& img = faceImage(cell.face);
            // The - 1 makes up for QRect::center() rounding down: in a cell 40 pixels wide the
            // centre is 19, so a 32-pixel face covers 4 to 35 with 4 pixels free on either side.
            p.drawImage(r.center() - QPoint(img.width() / 2 - 1, img.height() / 2 - 1), img);
        }
    }
    // Painted after the loop, so that the lifted face lies on top of the cells it crosses.
    if (dragSource_ >= 0) {
        const QImage& img = faceImage(Face::GreenSelect);
        p.drawImage(dragPoint_ - QPoint(img.width() / 2, img.height() / 2), img);
    }
}

void DodgeBoard::mousePressEvent(QMouseEvent* event)
{
    const int i = cellAt(event->position().toPoint());
    // The autoDrag flag keeps empty cells, the computer's pieces and stuck pieces from being
    // lifted.
    if (event->button() == Qt::LeftButton && i >= 0 && game_.cell(i).autoDrag && !game_.gameOver()) {
        dragSource_ = i;
        dragPoint_ = event->position().toPoint();
        update();
    }
}

void DodgeBoard::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // No hover is reported in mid-drag, so the cursor and the faces stay as they are until the
    // piece is dropped.
    if (dragSource_ >= 0) {
        dragPoint_ = at;
        update();
        return;
    }
    const int i = cellAt(at);
    if (i >= 0)
        emit hovered(i);
}

void DodgeBoard::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || dragSource_ < 0)
        return;
    const int source = dragSource_;
    // Cleared before the signal goes out, so that whatever the handler does meets a board at rest.
    // After a drop that leads nowhere, the face reappears on its source cell.
    dragSource_ = -1;
    update();
    const int target = cellAt(event->position().toPoint());
    // Any other visible cell is reported; whether the move is legal is decided by playerMove.
    if (target >= 0 && target != source)
        emit dropped(source, target);
}

} // namespace dodge

namespace {

QFont arial()
{
    return platform::screenFont(QStringLiteral("Arial"), 8.25);
}

} // namespace

const QString& DodgeWindow::rulesText()
{
    static const QString text = QStringLiteral(
        "On a square board, 2 to 7 pieces are placed at the bottom and\r\n"
        "on the left column.  You play with the pieces at the bottom row and the\r\n"
        "computer plays with the pieces in the left column.\r\n"
        "\r\n"
        "The purpose of this game is to move all your pieces to the opposite side\r\n"
        "of the board.  The winner is the player whose pieces have all been moved\r\n"
        "to the opposite side.  The players go in turn moving one of its pieces\r\n"
        "to an adjacent empty position.  You can move Up, Right, or Left.  On\r\n"
        "your move press the left mouse button to drag the piece to the desired\r\n"
        "position.  You can also press TAB key to select a piece and use arrow\r\n"
        "keys to move up, right or left.\r\n"
        "\r\n"
        "Computer can move right, up, or down.  There are no diagonal moves, no\r\n"
        "jumps or captures.  If your pieces leave no place for computer to move,\r\n"
        "you loose.");
    return text;
}

// Builds the controls, connects them and calls newLayout last, since that touches the size button,
// the message line and the board and needs all three to exist.
DodgeWindow::DodgeWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("DODGE"));
    setWindowIcon(QIcon(QPixmap::fromImage(dodge::iconPicture())));
    setFont(platform::screenFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    setFixedSize(platform::twipsToPixelsRounded(5220), platform::twipsToPixelsRounded(6630));
    setFocusPolicy(Qt::StrongFocus);

    sizeFrame_ = new QGroupBox(QStringLiteral("Size"), this);
    sizeFrame_->setFont(arial());
    sizeFrame_->setGeometry(twipsRect(30, 30, 705, 1035));
    sizeButton_ = new QPushButton(QStringLiteral("7"), sizeFrame_);
    sizeButton_->setObjectName(QStringLiteral("Label1"));
    sizeButton_->setFont(font());
    sizeButton_->setGeometry(twipsRect(120, 360, 465, 405));
    // A push button's clicked signal answers to the left button alone; the filter lets the right
    // one count too.
    sizeButton_->installEventFilter(this);

    commandsFrame_ = new QGroupBox(QStringLiteral("Commands"), this);
    commandsFrame_->setFont(arial());
    commandsFrame_->setGeometry(twipsRect(780, 30, 4395, 1035));
    const auto command = [this](const char* name, const QString& caption, QRect at) {
        auto* b = new QPushButton(caption, commandsFrame_);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(arial());
        b->setGeometry(at);
        return b;
    };
    restart_ = command("Restart", QStringLiteral("Restart"), twipsRect(90, 240, 2000, 350));
    computerStartButton_ = command("Command2", QStringLiteral("Computer to start"), twipsRect(90, 585, 2000, 350));
    help_ = command("Help", QStringLiteral("Help"), twipsRect(2100, 240, 1100, 350));
    about_ = command("About", QStringLiteral("About"), twipsRect(2100, 585, 1100, 350));
    quit_ = command("Quit", QStringLiteral("Exit"), twipsRect(3210, 240, 1065, 690));
    connect(restart_, &QPushButton::clicked, this, &DodgeWindow::restart);
    connect(computerStartButton_, &QPushButton::clicked, this, &DodgeWindow::computerStart);
    connect(help_, &QPushButton::clicked, this, &DodgeWindow::showRules);
    connect(about_, &QPushButton::clicked, this, &DodgeWindow::showAbout);
    connect(quit_, &QPushButton::clicked, this, &QWidget::close);

    statusStrip_ = new QWidget(this);
    statusStrip_->setGeometry(twipsRect(30, 1080, 5145, 375));
    gameend_ = new QLabel(statusStrip_);
    gameend_->setObjectName(QStringLiteral("Gameend"));
    gameend_->setGeometry(twipsRect(30, 30, 5025, 255));
    gameend_->setAlignment(Qt::AlignCenter);
    // Without this the label would not fill its background and the black set in the palette below
    // would not show.
    gameend_->setAutoFillBackground(true);
    QPalette pal = gameend_->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    gameend_->setPalette(pal);

    border_ = new dodge::DodgeBoard(game_, this);
    // Sets the position alone; the size comes from fitToGrid.
    border_->move(twipsRect(30, 1500, 0, 0).topLeft());
    connect(border_, &dodge::DodgeBoard::dropped, this, &DodgeWindow::playerDrop);
    connect(border_, &dodge::DodgeBoard::hovered, this, &DodgeWindow::hover);

    // Every key comes to the window: the buttons take no focus.
    for (QPushButton* b : {sizeButton_, restart_, computerStartButton_, help_, about_, quit_})
        b->setFocusPolicy(Qt::NoFocus);

    platform::makeWindowFixed(*this);
    newLayout();
}

DodgeWindow::~DodgeWindow() = default;

void DodgeWindow::newLayout()
{
    sizeButton_->setText(QString::number(game_.piecesPerSide()));
    gameend_->clear();
    border_->fitToGrid();
    border_->unsetCursor();
}

// The button number is 1 for left, which takes a piece away from each side, and 2 for right, which
// adds one. Any other number keeps the size and so just starts a new game.
void DodgeWindow::sizeReleased(int mouseButton)
{
    int n = game_.boardSize();
    if (mouseButton == 2)
        ++n;
    else if (mouseButton == 1)
        --n;
    // Board sizes 3 to 8 stand for 2 to 7 pieces. Beyond them the running game is left untouched:
    // a right click at 7 pieces gives 9 and returns here.
    if (n < 3 || n > 8)
        return;
    game_.setUpGame(n - 1);
    newLayout();
}

// Enables again what finishGame, computerStart and after have disabled, then starts over at the
// current size.
void DodgeWindow::restart()
{
    sizeButton_->setEnabled(true);
    computerStartButton_->setEnabled(true);
    border_->setEnabled(true);
    game_.setUpGame();
    newLayout();
}

void DodgeWindow::computerStart()
{
    // Disabled before the move, so that the computer cannot be told to start twice in one game.
    computerStartButton_->setEnabled(false);
    const std::string message = game_.computerStarts();
    border_->update();
    if (!message.empty())
        finishGame(QString::fromStdString(message));
}

// Common end of a player's move, whether dragged or made by key. Once such a move is made the
// computer can no longer start, so its button is disabled while play goes on.
void DodgeWindow::after(const std::string& message)
{
    border_->update();
    if (!message.empty())
        finishGame(QString::fromStdString(message));
    else
        computerStartButton_->setEnabled(false);
}

void DodgeWindow::playerDrop(int source, int target)
{
    // An empty message can mean a refused move as well as a normal one; the move counter tells
    // them apart, so a refused drop changes nothing.
    const int before = game_.playerMoves();
    const std::string message = game_.playerMove(source, target);
    if (game_.playerMoves() != before)
        after(message);
}

void DodgeWindow::hover(int cell)
{
    const dodge::Hover h = game_.hover(cell);
    // Cells without a player's piece leave the cursor and the message line as they are.
    if (game_.cell(cell).occupant != dodge::kPlayer)
        return;
    if (h.hand)
        border_->setCursor(dodge::handCursor());
    else
        border_->unsetCursor();
    if (h.stuck) {
        // Stays on show until another text or a new layout replaces it.
        gameend_->setText(QString::fromStdString(h.status));
        border_->update();
    }
}

void DodgeWindow::keyDown(int key)
{
    using Key = dodge::DodgeGame::Key;
    // finishGame disables the board, and this test extends the lock to the keyboard, whose events
    // come to the window and not to the board.
    if (!border_->isEnabled())
        return;
    Key k = Key::Other;
    switch (key) {
    case Qt::Key_Tab:
    // Shift+Tab arrives as Backtab; like Space, it steps forward to the next piece just as Tab
    // does.
    case Qt::Key_Backtab:
    case Qt::Key_Space:
        k = Key::Tab;
        break;
    case Qt::Key_Up:
        k = Key::Up;
        break;
    case Qt::Key_Left:
        k = Key::Left;
        break;
    case Qt::Key_Right:
        k = Key::Right;
        break;
    default:
        return;
    }
    const int before = game_.playerMoves();
    const std::string message = game_.key(k);
    // Tab and a refused arrow leave the counter alone. They need a repaint for the highlight, but
    // must not disable the computer's start button.
    if (game_.playerMoves() != before)
        after(message);
    else
        border_->update();
}

// Leaves the Restart button enabled, as that is what unlocks the board and the size button again.
void DodgeWindow::finishGame(const QString& message)
{
    gameend_->setText(message);
    sizeButton_->setEnabled(false);
    border_->setEnabled(false);
    border_->unsetCursor();
}

void DodgeWindow::showRules()
{
    platform::MessageRequest request;
    request.text = rulesText();
    request.title = QStringLiteral("Dodge");
    request.buttons = platform::MsgButtons::Ok;
    platform::dialogs().message(request, this);
}

void DodgeWindow::showAbout()
{
    gamewindow::showAbout(this, QStringLiteral("Dodge"), QStringLiteral("\n\nDodge - February 2004"),
                      dodge::iconPicture(), QString::fromLatin1(kAboutObjectName));
}

bool DodgeWindow::event(QEvent* event)
{
    // The window sees every key first and keeps it from everything else,
    // Tab included.
    if (event->type() == QEvent::KeyPress) {
        // Handled ahead of QWidget::event, which would use Tab to move the focus and so keep it
        // from choosing a piece.
        keyDown(static_cast<QKeyEvent*>(event)->key());
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyRelease)
        return true;
    return QWidget::event(event);
}

void DodgeWindow::closeEvent(QCloseEvent* event)
{
    gamewindow::closeOtherWindows(this);
    event->accept();
}

// Watches the size button: the release, not the press, changes the size, so a double click counts
// as two steps.
bool DodgeWindow::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (watched == sizeButton_ && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                               type == QEvent::MouseButtonRelease)) {
        // Only now is the event known to be a mouse event.
        auto* me = static_cast<QMouseEvent*>(event);
        // Other buttons than the left are taken here, so the release comes
        // back to the size button.
        if (type != QEvent::MouseButtonRelease && me->button() != Qt::LeftButton)
            return true;
        if (type == QEvent::MouseButtonRelease) {
            // These are the numbers sizeReleased tests for.
            const int number = me->button() == Qt::LeftButton    ? 1
                               : me->button() == Qt::RightButton ? 2
                               : me->button() == Qt::MiddleButton ? 4
                                                                   : 0;
            if (me->button() == Qt::LeftButton)
                sizeButton_->setDown(false);
            sizeReleased(number);
            // A left release goes on to the button, which took the press and has to finish it;
            // releases of other buttons end here.
            return me->button() != Qt::LeftButton;
        }
    }
    return QWidget::eventFilter(watched, event);
}
