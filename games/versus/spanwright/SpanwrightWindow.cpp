/*
 * Shows the board as a grid beside a move list and turns mouse drags into links. The event filter
 * stores the cell of the press, and the release passes its own cell to playerMove, which has
 * board_ check and record the link and then asks it for the reply. addMoveLine logs and colours a
 * link, and chainTests ends the game once a chain is complete. Grid row r stands for board row 14
 * - r throughout. The grid accepts drags only between newGame and endGame.
 */
#include "games/versus/spanwright/SpanwrightWindow.h"

#include "controls/combolist/ComboList.h"
#include "games/common/GameWindowServices.h"
#include "platform/dialogs.h"
#include "platform/fixed_window.h"
#include "platform/geometry.h"
#include "platform/grid.h"
#include "platform/units.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>

namespace {

using platform::twipsRect;

constexpr platform::Colour kPlayerColour = 0x008000;   // palette 2, dark green
// Red is in the low byte here, so 0x000080 is the QColor(128, 0, 0) that boardIcon uses.
constexpr platform::Colour kComputerColour = 0x000080; // palette 4, dark red
// Both sizes are in twips, as twipsRect and px expect.
constexpr int kCellWidth = 320, kCellHeight = 300;

using platform::px;

// Draws the two goals in the players' colours: a green bar from left to right, crossed by a red
// one from bottom to top.
QImage boardIcon()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(QRect(4, 13, 24, 6), QColor(0, 128, 0));
    p.fillRect(QRect(13, 4, 6, 24), QColor(128, 0, 0));
    p.setPen(Qt::black);
    p.drawRect(QRect(0, 0, 31, 31));
    return image;
}

} // namespace

const QString& SpanwrightWindow::rulesText()
{
    static const QString text = QStringLiteral(
        "Spanwright is 2-player game.  You play against the computer.  Game is played on a 13x13 grid.\r\n"
        "Alternative cells in the grid are filled with X's and O's.\r\n"
        "The object of the game is for the human player to connect O's and go from first column on left to "
        "last column on right.  Computer goes from top to bottom by connecting X's.\r\n"
        "O's and X's must be connected in a chain without crossing other player's chain.  Any two O's or any "
        "two X's may be connected anywhere on the board.\r\n"
        "\r\n"
        "First player to make a chain wins.");
    return text;
}

SpanwrightWindow::SpanwrightWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                              Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Spanwright"));

    auto* gamex = menuBar()->addMenu(QStringLiteral("Game"));
    startx_ = gamex->addAction(QStringLiteral("Start"), this, &SpanwrightWindow::newGame);
    helpx_ = gamex->addAction(QStringLiteral("Help"), this, &SpanwrightWindow::showRules);
    aboutx_ = gamex->addAction(QStringLiteral("About"), this, &SpanwrightWindow::showAbout);
    gamex->addSeparator();
    exitx_ = gamex->addAction(QStringLiteral("Exit"), this, &QWidget::close);

    auto* central = new QWidget(this);
    setCentralWidget(central);

    grid_ = new platform::Grid(central);
    grid_->setObjectName(QStringLiteral("Grid"));
    auto& m = grid_->model();
    // Row 0 and column 0 hold the headings, so the 13 x 13 board starts at cell (1, 1).
    m.setRows(14);
    m.setCols(14);
    for (int c = 0; c <= 13; ++c)
        m.setColWidth(c, kCellWidth);
    auto look = m.look();
    look.rowHeight = kCellHeight;
    look.centred = true;
    m.setLook(look);
    for (int c = 1; c <= 13; ++c)
        m.setText(0, c, QString::number(c));
    for (int r = 1; r <= 13; ++r) {
        m.setText(r, 0, QString(QChar('A' + r - 1)));
        // Grid rows count down from the top and board rows up from the bottom: r = 1, lettered A,
        // is y = 13, which agrees with RowLetter in the move list.
        const int y = 14 - r;
        for (int c = 1; c <= 13; ++c) {
            if (y % 2 == 1 && c % 2 == 0)
                m.setText(r, c, QStringLiteral("X"));
            else if (y % 2 == 0 && c % 2 == 1)
                m.setText(r, c, QStringLiteral("O"));
        }
    }
    m.setCurrent(1, 1);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setFrameStyle(QFrame::NoFrame);
    grid_->sync();
    grid_->setGeometry(twipsRect(60, 60, 14 * kCellWidth, 14 * kCellHeight));
    // Nothing can be dragged until Start, as newGame is what enables the grid.
    grid_->setEnabled(false);
    // Qt delivers the mouse events of a scroll area to its viewport, so the filter has to sit
    // there and not on the grid itself.
    grid_->viewport()->installEventFilter(this);
    connect(grid_, &platform::Grid::mouseReleased, this, [this](Qt::MouseButton button, int x, int y) {
        if (button != Qt::LeftButton)
            return;
        // The signal's coordinates go through px before cellAt, whereas the filter hands over Qt's
        // pixel position directly.
        playerMove(grid_->cellAt(QPoint(px(x), px(y))));
    });

    using LogBehaviour = controls::ComboList::Behaviour;
    movesList_ = new controls::ComboList(central, LogBehaviour{.menu = LogBehaviour::Menu::Never,
                                                          .topIndex = LogBehaviour::TopIndex::Absent,
                                                          .firstPictureIsOne = false,
                                                          .sortWhatSortsByData = false});
    movesList_->setObjectName(QStringLiteral("list1"));
    movesList_->setGeometry(twipsRect(60 + 14 * kCellWidth + 64, 60, 2700, 4300));
    movesList_->look().setFontSize(8);
    movesList_->look().setDropDownHeight(4300);
    movesList_->setMode(0);
    movesList_->Additem(QStringLiteral("Spanwright"));

    // The width adds up left margin, grid, gap, list and right margin; the height is the list's
    // 4300 plus 60 above and below, which also covers the grid's 14 * 300 = 4200.
    central->setFixedSize(px(60 + 14 * kCellWidth + 64 + 2700 + 60), px(4300 + 120));
    platform::makeWindowFixed(*this);
}

SpanwrightWindow::~SpanwrightWindow() = default;

void SpanwrightWindow::newGame()
{
    // Override cursors stack in Qt, so this call must be matched by the restore at the end; an
    // early return in between would leave the busy cursor on.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    moveCount_ = 0;
    gameOver_ = false;
    // Forgets a press from the game before, so that it cannot be paired with a release in this
    // one.
    pressCell_ = {-1, -1};
    movesList_->Clear();
    movesList_->Additem(QStringLiteral("Game Start"));
    auto& m = grid_->model();
    for (int r = 1; r <= 13; ++r)
        for (int c = 1; c <= 13; ++c)
            m.setCellBack(r, c, std::nullopt);
    // The reset must come before Opening, which writes its link straight into the board. The
    // computer therefore has the first move in each game.
    board_.ResetBoard();
    addMoveLine(board_.Opening(), true);
    chainTests();
    // Comes after chainTests and follows gameOver_, so that it would not re-enable a grid that
    // endGame had just disabled.
    grid_->setEnabled(!gameOver_);
    QApplication::restoreOverrideCursor();
}

bool SpanwrightWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() == Qt::LeftButton)
            pressCell_ = grid_->cellAt(me->position().toPoint());
    }
    // The press is only noted, not consumed, so the grid still handles it as usual.
    return QMainWindow::eventFilter(watched, event);
}

void SpanwrightWindow::playerMove(std::pair<int, int> releaseCell)
{
    if (gameOver_ || !grid_->isEnabled())
        return;
    const auto [r1, c1] = releaseCell;
    const auto [r2, c2] = pressCell_;
    // Each press serves one release. A later release without a new press finds row -1 and counts
    // as invalid.
    pressCell_ = {-1, -1};
    // The release becomes end a and the press end b, so the move list names the release cell
    // first. Cells are (row, column) but dots are (x, y), hence the swap: release cell (10, 3)
    // becomes dot (3, 4).
    const spanwright::Link move{{c1, 14 - r1}, {c2, 14 - r2}};
    // The row tests catch a missing cell before the board is asked. A heading cell gives x = 0 or
    // y = 14, which CheckPlayerMove refuses, and so is a click without a drag, as both ends are
    // then equal. A valid link is already recorded when the call returns.
    if (r1 < 0 || r2 < 0 || !board_.CheckPlayerMove(move)) {
        platform::msgBox(QStringLiteral("Invalid move\r\nleft click and drag 'from' to 'to' cell"),
                         platform::MsgButtons::Ok, QString(), platform::MsgIcon::None, 1, this);
        return;
    }
    addMoveLine(move, false);
    // Without a reply the computer passes and the player may draw another link.
    if (const auto reply = board_.ComputerReply(move))
        addMoveLine(*reply, true);
    chainTests();
}

void SpanwrightWindow::addMoveLine(const spanwright::Link& link, bool computer)
{
    // Both sides share one count, so the opening is 001 and the player's first link 002.
    ++moveCount_;
    const platform::Colour colour = computer ? kComputerColour : kPlayerColour;
    movesList_->look().setForecolor(colour);
    movesList_->Additem(QString::fromStdString(spanwright::MoveLine(moveCount_, link, computer)), -1, -1,
                    QStringLiteral("courier"), static_cast<qint32>(colour));
    auto& m = grid_->model();
    // Colours both dots and the cell between them: for (2, 1) to (2, 3) that is column 2 in grid
    // rows 13, 12 and 11.
    if (link.a.x == link.b.x) {
        for (int y = std::min(link.a.y, link.b.y); y <= std::max(link.a.y, link.b.y); ++y)
            m.setCellBack(14 - y, link.a.x, colour);
    } else if (link.a.y == link.b.y) {
        for (int x = std::min(link.a.x, link.b.x); x <= std::max(link.a.x, link.b.x); ++x)
            m.setCellBack(14 - link.a.y, x, colour);
    }
    grid_->sync();
}

void SpanwrightWindow::chainTests()
{
    // The order of the two tests does not affect the winner: a cell carries one link, so a
    // bottom-to-top chain and a left-to-right chain cannot both exist.
    if (board_.ComputerChain())
        endGame(true);
    else if (board_.PlayerChain())
        endGame(false);
}

void SpanwrightWindow::endGame(bool computerWon)
{
    movesList_->Additem(computerWon ? QStringLiteral("Computer won") : QStringLiteral("User won"), 0);
    grid_->setEnabled(false);
    // Set before the message box opens, so that playerMove already refuses moves while the box is
    // up.
    gameOver_ = true;
    platform::msgBox(computerWon ? QStringLiteral("Computer won") : QStringLiteral("Well done - you won"),
                     platform::MsgButtons::Ok, QString(), platform::MsgIcon::None, 1, this);
}

void SpanwrightWindow::showRules()
{
    platform::msgBox(rulesText(), platform::MsgButtons::Ok, QString(), platform::MsgIcon::None, 1, this);
}

void SpanwrightWindow::showAbout()
{
    gamewindow::showAbout(this, QStringLiteral("Spanwright"),
                      QStringLiteral("Spanwright - the connection game\nSep 2003\n\n"
                                     "Join your O's from the left edge to the right edge."),
                      boardIcon(), QString::fromLatin1(kAboutObjectName));
}

// Exit ends the program at once, with every other window of it.
void SpanwrightWindow::closeEvent(QCloseEvent* event)
{
    // The Exit action calls close(), which arrives here as well, so the menu and the title bar
    // button end the program in the same way.
    gamewindow::closeOtherWindows(this);
    event->accept();
}
