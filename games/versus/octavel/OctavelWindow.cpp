/*
 * Draws the star board, turns mouse drags into human moves, has the game object answer, and keeps
 * log and score in step. A press on a human stone starts a drag in eventFilter; the release hands
 * a legal move to playMove, which applies it, logs it and plays the computer's reply. The game
 * object alone holds the position: ShowBoard copies it to the slot pictures and draggable flags
 * after moves and resets. dragSource_ tells whether a drag is under way, -1 meaning none. EndGame
 * closes a game and puts up a fresh board.
 */
#include "games/versus/octavel/OctavelWindow.h"

#include "controls/combolist/ComboList.h"
#include "controls/score/Score.h"
#include "games/common/GameWindowServices.h"
#include "platform/colour.h"
#include "platform/dialogs.h"
#include "platform/fixed_window.h"
#include "platform/fonts.h"
#include "platform/geometry.h"
#include "platform/units.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {

using platform::twipsRect;
using platform::px;

// The 16-colour palette entries the window uses, as 0x00BBGGRR values.
constexpr platform::Colour kPaletteBlack = 0x000000;
constexpr platform::Colour kPaletteGreen = 0x008000; // colour 2
// Red is the lowest byte, so 0x000080 is dark red, not blue.
constexpr platform::Colour kPaletteRed = 0x000080;   // colour 4

platform::Colour paletteColour(int number)
{
    // Number 0, used for the result line, falls to the default and comes out black.
    switch (number) {
    case 2:
        return kPaletteGreen;
    case 4:
        return kPaletteRed;
    default:
        return kPaletteBlack;
    }
}

// Top left corners of the slots in twips, relative to the board frame and indexed by point. Entry
// 0 is the centre; 1 to 9 run round the ring, so neighbours in the table are neighbours in play,
// and 9 meets 1.
constexpr int kSlotLeft[10] = {2370, 780, 1740, 3180, 4020, 4170, 3570, 2340, 1050, 450};
constexpr int kSlotTop[10] = {2160, 1140, 420, 540, 1350, 2520, 3570, 4050, 3510, 2310};

// An invalid colour asks for the empty point, a grey disc 20 pixels wide; a valid one gives a
// shaded stone 28 pixels wide.
QImage pointPicture(const QColor& fill)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared first; the transparent corners let the
    // board show round the disc.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    if (fill.isValid()) {
        QRadialGradient shine(QPointF(12, 11), 16);
        shine.setColorAt(0, fill.lighter(170));
        shine.setColorAt(1, fill);
        p.setBrush(shine);
        p.drawEllipse(QRectF(2, 2, 28, 28));
    } else {
        p.setBrush(QColor(224, 224, 224));
        p.drawEllipse(QRectF(6, 6, 20, 20));
    }
    return image;
}

// The board's circle: button-shadow colour with a diagonal cross hatch.
class StarCircle : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor shadow = platform::toQColor(platform::sys::ButtonShadow, palette());
        // Half of the 2-pixel pen falls outside the ellipse's edge, so the inset of 1 keeps the
        // outline within the widget.
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(shadow);
        p.drawEllipse(r);
        // A pattern brush paints only its lines, so this second pass lays the hatch over the solid
        // disc drawn before it.
        p.setBrush(QBrush(shadow.darker(140), Qt::DiagCrossPattern));
        p.drawEllipse(r);
    }
};

} // namespace

const QString& OctavelWindow::rulesText()
{
    // Built once, on first use; the returned reference stays valid for the rest of the program.
    static const QString text = QStringLiteral(
        "This game is played on a nine star board.  There are ten circles on the board, one in the centre "
        "and nine around the centre circle."
        "  User player plays against the computer.  Each player has four stones each.  User has green and "
        "computer has red stones."
        "  Each player takes alternate turns, moving one stone at each move.  Rules for moving a stone are:"
        "\r\n\r\n"
        "1. Move sideways to an empty circle\r\n"
        "2. Move from centre to any empty circle\r\n"
        "3. Move to centre if centre is empty\r\n"
        "\r\n"
        "The game is won by the player if the opponent cannot move any of its stones.");
    return text;
}

OctavelWindow::OctavelWindow(octavel::StarGame::RandomUpTo random, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                              Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      game_(std::move(random))
{
    setWindowTitle(QStringLiteral("Octavel"));
    // The pictures come before the build steps: buildCommands puts green_ on the drag stone, and
    // startLog draws the first board with all three.
    blank_ = pointPicture(QColor());
    red_ = pointPicture(QColor(200, 0, 0));
    green_ = pointPicture(QColor(0, 170, 0));

    buildMenu();
    // Makes central_, the parent of what the next two steps add. startLog writes to the slots and
    // the list, so it has to come after all of them.
    buildBoard();
    buildMovesLog();
    buildCommands();
    startLog();

    platform::makeWindowFixed(*this);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// The Game menu.
void OctavelWindow::buildMenu()
{
    auto* gamex = menuBar()->addMenu(QStringLiteral("Game"));
    // The lambda reads score1_ when the item is chosen; at this moment the pointer is still null,
    // because buildBoard has not run.
    scoresx_ = gamex->addAction(QStringLiteral("Scores"), this, [this] { gamewindow::showScorePanel(score1_); });
    helpx_ = gamex->addAction(QStringLiteral("Help"), this, &OctavelWindow::showRules);
    aboutx_ = gamex->addAction(QStringLiteral("About"), this, &OctavelWindow::showAbout);
    gamex->addSeparator();
    // Exit goes through close(), so closeEvent runs for it just as for the title bar's button.
    exitx_ = gamex->addAction(QStringLiteral("Exit"), this, &QWidget::close);
}

// The board frame: the star, the ten slots with their numbers, the score panel.
void OctavelWindow::buildBoard()
{
    central_ = new QWidget(this);
    central_->setFixedSize(px(8970), px(5670));
    setCentralWidget(central_);
    central_->installEventFilter(this);

    boardFrame_ = new QFrame(central_);
    boardFrame_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    boardFrame_->setGeometry(twipsRect(30, 30, 5145, 4995));
    boardFrame_->installEventFilter(this);

    // Siblings made later lie on top, so the circle comes before the slots and numbers, and the
    // score panel, placed last, covers the stones.
    auto* shape1 = new StarCircle(boardFrame_);
    shape1->setGeometry(twipsRect(420, 540, 4275, 3765));
    shape1->setAttribute(Qt::WA_TransparentForMouseEvents);

    const QFont numFont = platform::screenFont(QStringLiteral("Arial"), 9.75, true);
    for (int p = 0; p <= 9; ++p) {
        auto* s = new QLabel(boardFrame_);
        s->setObjectName(QStringLiteral("Slot%1").arg(p));
        // At 15 twips a pixel, 480 twips make 32 pixels, the side of the pointPicture images, so a
        // picture fills its slot.
        s->setGeometry(twipsRect(kSlotLeft[p], kSlotTop[p], 480, 480));
        s->setAlignment(Qt::AlignCenter);
        s->installEventFilter(this);
        slots_[static_cast<size_t>(p)] = s;

        // The point's number beside its slot; 0 under the centre.
        auto* num = new QLabel(p == 0 ? QStringLiteral("0") : QString::number(p), boardFrame_);
        num->setFont(numFont);
        num->setAlignment(Qt::AlignCenter);
        // The filled background keeps the circle's hatch from running through the digit.
        num->setAutoFillBackground(true);
        QPalette pal = num->palette();
        pal.setColor(QPalette::Window, platform::toQColor(platform::sys::ButtonShadow, pal));
        num->setPalette(pal);
        // Slots left of the centre's 2370 carry their number on the left, the others on the right,
        // with a gap of 15 twips. Slot 7 at 2340 puts its 285-wide label at 2040; slot 3 at 3180
        // puts it at 3180 + 495 = 3675.
        const int left = p == 0 ? kSlotLeft[p] + 98 : (kSlotLeft[p] < 2370 ? kSlotLeft[p] - 300 : kSlotLeft[p] + 495);
        // Beside a slot the label is centred on its height: (480 - 255) / 2 is about 112. The
        // centre's number goes 15 twips below its slot instead.
        const int top = p == 0 ? kSlotTop[p] + 495 : kSlotTop[p] + 112;
        num->setGeometry(twipsRect(left, top, 285, 255));
    }

    score1_ = gamewindow::placeScorePanel(boardFrame_, twipsRect(1380, 1980, 3825, 2175), QStringLiteral("Octavel"));
}

// The moves log frame and its list.
void OctavelWindow::buildMovesLog()
{
    movesFrame_ = new QGroupBox(QStringLiteral("Moves Log"), central_);
    movesFrame_->setFont(platform::screenFont(QStringLiteral("Arial"), 8.25));
    movesFrame_->setGeometry(twipsRect(5220, 30, 3705, 5595));
    movesFrame_->installEventFilter(this);
    // A plain move log: every button selects, no TopIndex, lines without pictures.
    using LogBehaviour = controls::ComboList::Behaviour;
    movesList_ = new controls::ComboList(movesFrame_, LogBehaviour{.menu = LogBehaviour::Menu::Never,
                                                               .topIndex = LogBehaviour::TopIndex::Absent,
                                                               .firstPictureIsOne = false,
                                                               .sortWhatSortsByData = false});
    movesList_->setGeometry(twipsRect(60, 240, 3585, 5235));
    movesList_->installEventFilter(this);
}

// The start button and the drag icon.
void OctavelWindow::buildCommands()
{
    computerStartButton_ = new QPushButton(QStringLiteral("Computer Start"), central_);
    computerStartButton_->setFont(platform::screenFont(QStringLiteral("Arial"), 8.25));
    computerStartButton_->setGeometry(twipsRect(1890, 5190, 1395, 345));
    computerStartButton_->installEventFilter(this);
    connect(computerStartButton_, &QPushButton::clicked, this, &OctavelWindow::computerStart);

    // The drag icon: the green stone, above everything, never in the way of
    // the drop.
    dragStone_ = new QLabel(central_);
    dragStone_->setObjectName(QStringLiteral("DragStone"));
    dragStone_->setPixmap(QPixmap::fromImage(green_));
    dragStone_->setAlignment(Qt::AlignCenter);
    dragStone_->resize(px(480), px(480));
    dragStone_->setAttribute(Qt::WA_TransparentForMouseEvents);
    dragStone_->hide();
}

// The log's look and its opening lines, then the first board.
void OctavelWindow::startLog()
{
    dragSource_ = -1;
    movesList_->look().setDropDownHeight(5360);
    movesList_->setMode(0);
    movesList_->look().setBorderStyle(0);
    movesList_->look().setGridLines(true);
    movesList_->look().setToolTipFlag(true);
    movesList_->look().setFontSize(9);
    movesList_->look().setFontname(QStringLiteral("courier new"));
    // New lines go on top, so the green line, added second, ends up above this one.
    addLine(QStringLiteral("Computer is RED"), 4, QStringLiteral("courier new"));
    addLine(QStringLiteral("Human is GREEN"), 2);
    game_.ResetBoard();
    ShowBoard();
}

OctavelWindow::~OctavelWindow() = default;

// Records the look as well as setting the picture, so look() can answer without comparing images.
void OctavelWindow::setLook(int point, Look look)
{
    looks_[static_cast<size_t>(point)] = look;
    const QImage& image = look == Look::Green ? green_ : look == Look::Red ? red_ : blank_;
    slots_[static_cast<size_t>(point)]->setPixmap(QPixmap::fromImage(image));
}

// Also redraws the point of a lifted stone, so callers end a drag before they come here.
void OctavelWindow::ShowBoard()
{
    for (int p = 0; p <= 9; ++p) {
        const int v = game_.board()[static_cast<size_t>(p)];
        setLook(p, v == octavel::kHuman ? Look::Green : v == octavel::kComputer ? Look::Red : Look::Blank);
        // Only the human's stones can be picked up.
        draggable_[static_cast<size_t>(p)] = v == octavel::kHuman;
    }
}

// Puts a lifted stone back by redrawing its point from the board, which a drag leaves unchanged
// until its drop is accepted. With no drag open no slot is redrawn.
void OctavelWindow::restoreSource()
{
    if (dragSource_ >= 0) {
        const int v = game_.board()[static_cast<size_t>(dragSource_)];
        setLook(dragSource_, v == octavel::kHuman ? Look::Green : v == octavel::kComputer ? Look::Red : Look::Blank);
    }
    dragSource_ = -1;
    dragStone_->hide();
}

void OctavelWindow::moveDragPicture(QPoint windowPos)
{
    // The stone is placed within central_, which the menu bar pushes below the window's top edge,
    // so window coordinates must be converted first.
    const QPoint at = central_->mapFrom(this, windowPos);
    dragStone_->move(at - dragStone_->rect().center());
    dragStone_->raise();
    dragStone_->show();
}

void OctavelWindow::addLine(const QString& text, int colourNumber, const QString& font)
{
    movesList_->Additem(text, -1, -1, font, static_cast<qint32>(paletteColour(colourNumber)));
}

void OctavelWindow::EndGame(const QString& message)
{
    // The result line goes in before the box, so the box stands over the final board and a
    // complete log; the reset waits until it is answered.
    addLine(message, 0);
    // computerStart passes an empty message: no box appears, and the blank line just added goes
    // with the Clear below.
    if (!message.isEmpty())
        platform::msgBox(message, platform::MsgButtons::Ok, QStringLiteral("Octavel"), platform::MsgIcon::None, 1,
                         this);
    game_.ResetBoard();
    ShowBoard();
    movesList_->Clear();
}

int OctavelWindow::slotAt(QPoint windowPos) const
{
    // Compares in window coordinates, because the widget that receives a release is often not the
    // one under the pointer. A slot counts with its whole square, not just its disc.
    for (int p = 0; p <= 9; ++p) {
        const QLabel* s = slots_[static_cast<size_t>(p)];
        if (QRect(s->mapTo(this, QPoint(0, 0)), s->size()).contains(windowPos))
            return p;
    }
    return -1;
}

bool OctavelWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    const auto it = std::find(slots_.begin(), slots_.end(), widget);
    // -1 marks a watched widget that is not a slot, such as the log or the start button.
    const int point = it == slots_.end() ? -1 : static_cast<int>(it - slots_.begin());
    if (event->type() == QEvent::MouseButtonPress && point >= 0) {
        auto* me = static_cast<QMouseEvent*>(event);
        // The dragSource_ test keeps a second press from replacing a drag under way. Other
        // buttons, and points without a human stone, start nothing, though the press is still
        // consumed.
        if (me->button() == Qt::LeftButton && draggable_[static_cast<size_t>(point)] && dragSource_ == -1) {
            dragSource_ = point;
            setLook(point, Look::Blank); // the stone seems lifted
            moveDragPicture(widget->mapTo(this, me->position().toPoint()));
        }
        return true;
    }
    // The slot that took the press keeps the mouse until the release.
    if (event->type() == QEvent::MouseMove && widget && dragSource_ >= 0) {
        auto* me = static_cast<QMouseEvent*>(event);
        if (me->buttons() & Qt::LeftButton)
            moveDragPicture(widget->mapTo(this, me->position().toPoint()));
        return point >= 0;
    }
    if (event->type() == QEvent::MouseButtonRelease && widget && dragSource_ >= 0) {
        auto* me = static_cast<QMouseEvent*>(event);
        dragStone_->hide();
        const int to = slotAt(widget->mapTo(this, me->position().toPoint()));
        const int from = dragSource_;
        if (to >= 0 && game_.IsLegalHumanMove(from, to)) {
            // Cleared before playMove, which may put up a message box: mouse events arriving
            // meanwhile must not be taken for part of this drag.
            dragSource_ = -1;
            playMove(from, to);
        } else {
            // A drop off the slots, on an occupied point or too far round the ring puts the stone
            // back, and no move is counted.
            restoreSource();
        }
        return point >= 0;
    }
    return QMainWindow::eventFilter(watched, event);
}

void OctavelWindow::playMove(int from, int to)
{
    using namespace octavel;
    game_.ApplyMove(from, to, kHuman);
    ShowBoard();
    // Logged after ApplyMove, so the count already includes this move and a game's first line
    // reads 1.
    addLine(QString::fromStdString(LogLine(game_.moveCount(), true, {from, to})), 2);
    // Has to be settled before a reply is chosen: with no computer move left, ChooseReply would
    // reach ringSearch, whose loop ends only by finding a move.
    if (game_.GameResult(kComputer) == -1) {
        score1_->SetWon(true);
        EndGame(QStringLiteral("you win"));
        return;
    }
    // ChooseReply works from the stored empty points, which the human's move has just put out of
    // date.
    game_.FindEmptyPoints();
    const Move reply = game_.ChooseReply();
    game_.ApplyMove(reply.from, reply.to, kComputer);
    addLine(QString::fromStdString(LogLine(game_.moveCount(), false, reply)), 4);
    ShowBoard();
    // The human is next to move, so now the human is the side that may be shut in.
    if (game_.GameResult(kHuman) == 1) {
        score1_->SetWon(false);
        EndGame(QStringLiteral("computer wins"));
        return;
    }
    game_.FindEmptyPoints();
    ShowBoard();
}

void OctavelWindow::computerStart()
{
    using namespace octavel;
    // Ends an open drag first, so that its release cannot play a move on the new board.
    restoreSource();
    // Once moves have been made, the old game is dropped without box or score and its log is
    // cleared. On an untouched board the log stays, opening lines included.
    if (game_.moveCount() > 0)
        EndGame(QString());
    game_.ResetBoard();
    game_.FindEmptyPoints();
    const Move opening = game_.ChooseOpening();
    game_.ApplyMove(opening.from, opening.to, kComputer);
    addLine(QString::fromStdString(LogLine(game_.moveCount(), false, opening)), 4);
    ShowBoard();
    game_.GameResult(kHuman); // the opening never ends a game
    game_.FindEmptyPoints();
    ShowBoard();
}

void OctavelWindow::showRules()
{
    platform::msgBox(rulesText(), platform::MsgButtons::Ok, QString(), platform::MsgIcon::None, 1, this);
}

void OctavelWindow::showAbout()
{
    gamewindow::showAbout(this, QStringLiteral("Octavel"),
                      QStringLiteral("Octavel - the nine-point star game\nMay 2004\n\n"
                                     "Leave the computer's red stones no move to make."),
                      green_, QString::fromLatin1(kAboutObjectName));
}

// Exit ends the program at once, with every other window of it.
void OctavelWindow::closeEvent(QCloseEvent* event)
{
    gamewindow::closeOtherWindows(this);
    event->accept();
}
