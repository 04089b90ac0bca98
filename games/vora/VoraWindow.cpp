/*
 * Draws the game in one Qt window and carries clicks, keys and menu choices to game_, which holds
 * the rules and the state. runLoop hands control to Game::playTurns, which calls back here for log
 * lines, sounds and pauses and returns when a human must act. An input handler then plays the move
 * and calls runLoop again. Window events also run during the pauses, so a handler may be entered
 * while the loop is active: it tests running() or humanCanAct(), or leaves a request for the loop.
 * selected_ and the two markers hold a human's half-made choice.
 */
#include "games/vora/VoraWindow.h"

#include "controls/cellpane/Cellpane.h"
#include "controls/combolist/ComboList.h"
#include "controls/common/AboutForm.h"
#include "controls/common/AskFileName.h"
#include "controls/common/HelpForm.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/qt_text.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/units.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollBar>

#include <optional>

namespace vora {

namespace {

const QString kTitle = QStringLiteral("VORA");
// Indexed by seat, 0 to 3. These colours fill squares, pieces and yard areas and tint the command
// line; kLogColour holds the darker shades used for the seat's lines in the log.
constexpr platform::Colour kSeatColour[kSeats] = {platform::rgb(0, 0, 155), platform::rgb(0, 155, 0),
                                                  platform::rgb(195, 195, 20), platform::rgb(200, 0, 0)};
constexpr platform::Colour kLogColour[kSeats] = {platform::rgb(0, 0, 128), platform::rgb(0, 128, 0),
                                                 platform::rgb(128, 128, 0), platform::rgb(128, 0, 0)};
// The back of squares for which squareSeat gives no seat.
constexpr platform::Colour kButtonFace = platform::rgb(212, 208, 200);

QColor qc(platform::Colour c) { return QColor(platform::redOf(c), platform::greenOf(c), platform::blueOf(c)); }
using platform::qs;

// A QImage made from a size alone starts with undefined pixels, so it is cleared to transparent
// before anything is drawn on it.
QImage canvas()
{
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QImage pieceImage(int seat)
{
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient starts up and left of the circle's centre at (16, 16), so the piece looks lit
    // from that corner.
    QRadialGradient g(12, 11, 16);
    g.setColorAt(0, qc(kSeatColour[seat]).lighter(170));
    g.setColorAt(1, qc(kSeatColour[seat]));
    p.setBrush(g);
    p.setPen(QPen(Qt::white, 2));
    p.drawEllipse(QRectF(4, 4, 24, 24));
    return img;
}

QImage targetImage()
{
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 3));
    p.drawEllipse(QRectF(6, 6, 20, 20));
    p.drawLine(16, 2, 16, 30);
    p.drawLine(2, 16, 30, 16);
    return img;
}

QImage homeImage()
{
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Ten points alternate between radius 14 and radius 6, 36 degrees apart, starting straight
        // up: point 0 is at (16, 2), and point 1 lies on the inner radius at 36 degrees clockwise
        // from it. Closing the path gives a five-pointed star.
        const double r = (i % 2) ? 6 : 14, a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt(16 + r * std::cos(a), 16 + r * std::sin(a));
        i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    p.setBrush(QColor(240, 200, 40));
    p.setPen(QPen(QColor(120, 80, 0), 1.5));
    p.drawPath(star);
    return img;
}

QImage playerImage(bool human)
{
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    if (human) {
        p.setBrush(QColor(250, 210, 170));
        p.drawEllipse(QRectF(10, 3, 12, 12));
        p.setBrush(QColor(60, 90, 200));
        p.drawRoundedRect(QRectF(6, 17, 20, 13), 5, 5);
    } else {
        p.setBrush(QColor(60, 60, 70));
        p.drawRect(QRectF(4, 4, 24, 17));
        p.setBrush(QColor(120, 220, 140));
        p.drawRect(QRectF(7, 7, 18, 11));
        p.setBrush(QColor(160, 160, 170));
        p.drawRect(QRectF(10, 23, 12, 5));
    }
    return img;
}

// A face outside 1..6, such as the 0 of an empty die, gives a fully transparent picture of the
// same size, so an unthrown die leaves its label blank. The 26 pixels match the fixed size of the
// labels made in buildSeatPanels.
QPixmap dieImage(int face)
{
    QImage img(26, 26, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    if (face < 1 || face > 6)
        return QPixmap::fromImage(img);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, 1.2));
    p.drawRoundedRect(QRectF(1, 1, 24, 24), 4, 4);
    // Pips are column and row on a 3 by 3 grid, indexed by face; row 0 is only there so that the
    // face can be the index. Grid steps 0, 1 and 2 become 6.5, 13 and 19.5 pixels, so {1, 1} is
    // the middle of the 26 pixel picture.
    static const int pips[7][6][2] = {{},
                                      {{1, 1}},
                                      {{0, 0}, {2, 2}},
                                      {{0, 0}, {1, 1}, {2, 2}},
                                      {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
                                      {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
                                      {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}}};
    p.setBrush(Qt::black);
    for (int i = 0; i < face; ++i)
        p.drawEllipse(QPointF(6.5 + 6.5 * pips[face][i][0], 6.5 + 6.5 * pips[face][i][1]), 2.2, 2.2);
    return QPixmap::fromImage(img);
}

using Command = VoraWindow::Command;

// The MENU box's rows in order; a row without a caption is a separator, one
// without a command closes the menu doing nothing.
struct MenuRow {
    const char* caption;
    std::optional<Command> command;
};
constexpr MenuRow kMenuRows[] = {
    {"Start game", Command::Start}, {"Sound on/off", Command::Sound}, {"Save Game", Command::SaveGame},
    {"Load saved game", Command::LoadGame}, {"Help", Command::Help}, {"About", Command::About},
    {nullptr, {}}, {"Cancel", {}}, {nullptr, {}}, {"Exit", Command::Exit}};

// The words the command line takes, upper-cased with the spaces taken out.
constexpr std::pair<const char*, Command> kTypedCommands[] = {
    {"SINGLEAUTO", Command::SingleAuto}, {"SOUND", Command::Sound},       {"START", Command::Start},
    {"SAVEGAME", Command::SaveGame},     {"LOADGAME", Command::LoadGame}, {"HELP", Command::Help},
    {"EXIT", Command::Exit},             {"A", Command::AutoMove}};

// The whole word must match, after enterCommand has upper-cased it and taken its spaces out: "save
// game" arrives as SAVEGAME and is found, while SAVE is not.
std::optional<Command> typedCommand(const QString& word)
{
    for (const auto& [text, command] : kTypedCommands)
        if (word == QLatin1String(text))
            return command;
    return std::nullopt;
}

QString frameTitle(int seat, const SeatCaption& caption)
{
    switch (caption.kind) {
    case SeatCaption::Kind::Numbered: return QStringLiteral("PLAYER %1").arg(seat + 1);
    case SeatCaption::Kind::Playing: return QStringLiteral("PLAYING");
    case SeatCaption::Kind::NotPlaying: return QStringLiteral("NOT PLAYING");
    case SeatCaption::Kind::Placed: return qs(placeText(caption.place)) + QStringLiteral(" = Player %1").arg(seat + 1);
    }
    return {};
}

QString diceHeadText(DiceHead head)
{
    switch (head) {
    case DiceHead::Blank: return {};
    case DiceHead::MoveBy: return QStringLiteral("move by");
    case DiceHead::NoMove: return QStringLiteral("no move");
    }
    return {};
}

// The chosen item's data; none for Cancel or no choice.
QVariant popup(QMenu& menu, const QPoint& at)
{
    // exec returns null when the menu is closed without a choice, and an item without data gives
    // an invalid QVariant. Callers must therefore test isValid() and not the number, because 0 is
    // a real choice in playerOptionsReleased.
    QAction* chosen = menu.exec(at);
    return chosen ? chosen->data() : QVariant();
}

// The command line between turns: white on dark grey.
void restoreCommandLine(QLineEdit& line)
{
    line.setStyleSheet(QStringLiteral("QLineEdit { color: white; background: #404040; }"));
}

// Asks the human at the command line for a move.
void prompt(QLineEdit& line)
{
    // The leading > marks the text as a prompt and not as input: eventFilter clears a line that
    // starts with it as soon as a character is typed.
    line.setText(QStringLiteral(">Take your turn (enter piece#=moveby)"));
    line.setFocus();
}

} // namespace

// The settings come first because the board's layout is taken from them. If they cannot be used,
// the constructor returns before build(), so no child widget is made and ready_ is not set.
VoraWindow::VoraWindow(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(kTitle);
    setFont(platform::screenFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    const platform::OwnFile file(platform::currentFolder(), "vora.cfg");
    const platform::OwnFileRead got = file.read();
    const auto& path = file.path();
    // A file that is missing, cut short or empty gets its own reason here; only bytes that were
    // read whole and are not empty go to readSettings.
    SettingsRead read;
    if (got.missing())
        read.error = "it is not there";
    else if (!got.whole())
        read.error = got.reason;
    else if (got.bytes.empty())
        read.error = "it is empty";
    else
        read = readSettings(got.bytes);
    // The file holds the board: the program stops and leaves it as it is.
    if (!read.settings) {
        platform::msgBox(QStringLiteral("The settings file %1 cannot be used: %2. Vora cannot start.")
                             .arg(QString::fromStdString(path.string()), qs(platform::printableText(read.error, 120))),
                         platform::MsgButtons::Ok, kTitle, platform::MsgIcon::Critical, 1, this);
        return;
    }
    // The full settings are kept, not just handed to the game: placeBoard and showOption need the
    // grid, and writeSettings needs the raw tail to write it back.
    settings_ = *read.settings;
    game_.applySettings(settings_);
    saveFolder_ = QString::fromStdString(platform::programFolder().string());
    build();
    ready_ = true;
    // Watching the whole application lets eventFilter see a key whichever child has the focus. It
    // is installed after build(), when the widgets the filter uses exist.
    qApp->installEventFilter(this);
    if (game_.speed() != 30)
        setSpeed(game_.speed());
    refresh();
    command_->setFocus();
}

VoraWindow::~VoraWindow()
{
    // The filter goes first, so application events no longer reach this object while it is being
    // taken down.
    qApp->removeEventFilter(this);
    pacer_.stop();
}

// Creates every widget before placing any, because the positions depend on one another. Sizes come
// from 85% of the free screen, with a floor of 760 by 480.
void VoraWindow::build()
{
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1280, 1024);
    const int h = std::max(480, static_cast<int>(screen.height() * 0.85));
    const int w = std::max(760, static_cast<int>(screen.width() * 0.85));
    // The board takes 15 cells and the sixteenth leaves room for the command line. With 1040
    // pixels free, h is 884, cell_ is 55 and the board ends at 825; the command line then runs
    // from 829 to 855.
    cell_ = h / 16;
    buildBoard();
    buildMenuBox();
    buildSeatPanels();
    buildSpeedFrame();
    buildMovesLog();
    buildCountsTable();
    buildCommandLine();

    // Layout: board on the left, the side column on the right.
    placeBoard();
    const int boardRight = 15 * cell_, boardBottom = 15 * cell_;
    const int sideLeft = boardRight + 4, sideWidth = std::max(220, w - sideLeft - 6);
    placeSidePanel(sideLeft, sideWidth);
    command_->setGeometry(4, boardBottom + 4, boardRight - 8, 26);
    // The board and the side panel are placed by hand: the window may not
    // shrink below them, or the board and the right panel are cut.
    setMinimumSize(std::max(w, sideLeft + sideWidth + 6),
                   std::max(boardBottom + 36, countsFrame_->geometry().bottom() + 1 + 6));
    resize(minimumSize());
    move(screen.center() - rect().center());
}

void VoraWindow::buildBoard()
{
    // A home square shows up to four piece numbers (" 1 2 3 4"): the squares'
    // caption font is made small enough for that on small screens.
    QFont squareFont = font();
    // Steps down half a point at a time until four numbers fit the cell with 8 pixels to spare.
    // The loop stops once the size is 5 points or less, so from 8.25 it goes no lower than 4.75
    // and ends even on a tiny cell.
    for (double points = platform::fontPoints(squareFont);
         points > 5 && QFontMetrics(squareFont).horizontalAdvance(QStringLiteral(" 4 4 4 4")) > cell_ - 8;
         points -= 0.5)
        squareFont = platform::withPoints(squareFont, points - 0.5);

    for (int i = 0; i < kSquares; ++i) {
        auto* b = new Cellpane(this);
        b->setObjectName(QStringLiteral("square%1").arg(i));
        b->setFont(squareFont);
        b->SetForeColor(platform::rgb(255, 255, 255));
        b->SetCaption({});
        const int seat = squareSeat(i);
        b->SetPicBack(seat >= 0 ? kSeatColour[seat] : kButtonFace);
        connect(b, &Cellpane::MouseUp, this, [this, i](const BoxMouseEvent& e) { squareReleased(i, e.button); });
        // The step marker covers the selected square and takes its mouse events, so a move seen by
        // a square means that the mouse has left the marker: the selection is dropped.
        connect(b, &Cellpane::MouseMove, this, [this](const BoxMouseEvent&) { cancelSelection(); });
        squares_[i] = b;
    }
    // One step marker serves the whole board: showOption lays it over the selected square, so the
    // next click lands here and goes to stepMarkerReleased instead of squareReleased.
    stepMarker_ = new Cellpane(this);
    stepMarker_->SetPicBack(platform::rgb(0, 0, 0));
    stepMarker_->SetForeColor(platform::rgb(255, 255, 255));
    stepMarker_->hide();
    connect(stepMarker_, &Cellpane::MouseUp, this, [this](const BoxMouseEvent& e) { stepMarkerReleased(e.button); });
    targetMarker_ = new Cellpane(this);
    targetMarker_->SetPicBack(platform::rgb(0, 0, 0));
    targetMarker_->SetPicture(targetImage());
    targetMarker_->SetCaption({});
    targetMarker_->hide();
    for (auto*& t : blackTiles_) {
        t = new Cellpane(this);
        t->SetCaption({});
        t->SetPicBack(platform::rgb(128, 128, 128));
        // Disabled tiles take no mouse input; they only fill the corners.
        t->setEnabled(false);
    }
}

void VoraWindow::buildMenuBox()
{
    start_ = new Cellpane(this);
    start_->SetCaption(QStringLiteral("MENU"));
    start_->SetToolTipText(QStringLiteral("Click for commands"));
    connect(start_, &Cellpane::Click, this, [this] { showMenu(); });
}

void VoraWindow::showMenu()
{
    sound("Shsh-dot.wav");
    QMenu menu(this);
    for (const MenuRow& row : kMenuRows) {
        // A row's command travels as a number in the item's data and is cast back below. Rows with
        // no command carry an invalid QVariant, which is how Cancel ends up doing nothing.
        if (!row.caption)
            menu.addSeparator();
        else
            menu.addAction(QString(row.caption))
                ->setData(row.command ? QVariant(static_cast<int>(*row.command)) : QVariant());
    }
    const QVariant chosen = popup(menu, start_->mapToGlobal(QPoint(0, start_->height())));
    if (chosen.isValid())
        runCommand(static_cast<Command>(chosen.toInt()));
}

void VoraWindow::buildSeatPanels()
{
    for (int s = 0; s < kSeats; ++s) {
        info_[s] = new QGroupBox(this);
        info_[s]->setObjectName(QStringLiteral("playerInfo%1").arg(s));
        info_[s]->setStyleSheet(QStringLiteral("QGroupBox { color: %1; background: white; } QGroupBox::title { color: %1; }")
                                    .arg(qc(kSeatColour[s]).name()));
        info_[s]->installEventFilter(this);
        diceHead_[s] = new QLabel(info_[s]);
        diceHead_[s]->setObjectName(QStringLiteral("diceHead%1").arg(s));
        diceHead_[s]->setAlignment(Qt::AlignCenter);
        diceHead_[s]->setStyleSheet(QStringLiteral("color: black;"));
        // Labels and group boxes have no click signal, so their mouse events are picked up in
        // eventFilter.
        diceHead_[s]->installEventFilter(this);
        for (int j = 0; j < 3; ++j) {
            // The dice of all seats share one flat array: seat s owns 3 * s to 3 * s + 2, so the
            // middle die of seat 2 is number 7.
            dieImage_[3 * s + j] = new QLabel(info_[s]);
            dieImage_[3 * s + j]->setFixedSize(26, 26);
        }
        options_[s] = new Cellpane(this);
        options_[s]->setObjectName(QStringLiteral("playerOptions%1").arg(s));
        options_[s]->SetCaption(QStringLiteral("Options"));
        options_[s]->SetToolTipText(QStringLiteral("Click for Player %1 options").arg(s + 1));
        // s is captured by value, so each box keeps its own seat number after the loop has moved
        // on.
        connect(options_[s], &Cellpane::MouseUp, this, [this, s](const BoxMouseEvent&) { playerOptionsReleased(s); });
        typePic_[s] = new Cellpane(this);
        typePic_[s]->SetCaption({});
    }
}

void VoraWindow::buildSpeedFrame()
{
    speedFrame_ = new QGroupBox(QStringLiteral("Pause between Auto moves"), this);
    speedBar_ = new QScrollBar(Qt::Horizontal, speedFrame_);
    speedBar_->setRange(1, 30);
    speedBar_->setPageStep(5);
    speedBar_->setValue(30);
    speedBar_->setToolTip(QStringLiteral("Adjust play speed"));
    speedLabel_ = new QLabel(speedFrame_);
    speedLabel_->setObjectName(QStringLiteral("pauseSeconds"));
    speedLabel_->setAlignment(Qt::AlignCenter);
    longLabel_ = new QLabel(QStringLiteral("LONG"), speedFrame_);
    shortLabel_ = new QLabel(QStringLiteral("SHORT"), speedFrame_);
    for (QLabel* l : {longLabel_, shortLabel_}) {
        l->setStyleSheet(QStringLiteral("color: white; background: black;"));
        l->setAlignment(Qt::AlignCenter);
    }
    // Connected last: setSpeed writes to speedLabel_, so the setValue(30) above must not reach it
    // before the label exists.
    connect(speedBar_, &QScrollBar::valueChanged, this, [this](int v) { setSpeed(v); });
}

void VoraWindow::buildMovesLog()
{
    movesFrame_ = new QGroupBox(QStringLiteral("Moves Log"), this);
    using B = controls::ComboList::Behaviour;
    log_ = new controls::ComboList(movesFrame_, B{.menu = B::Menu::Never,
                                                  .topIndex = B::TopIndex::ItemNumberOrLastPage,
                                                  .firstPictureIsOne = false,
                                                  .sortWhatSortsByData = false});
    log_->setMode(0);
    log_->look().setGridLines(true);
    log_->look().setFontSize(8); // the log's sizes cycle 8, 11, 14, 17 from here
    log_->setEnabledFlag(true);
    // The log starts hidden. Move lines are still added to it in that state; a status line or the
    // Start command brings it into view.
    log_->hide();
    connect(log_, &controls::ComboList::MouseUp, this, [this](const controls::MouseEvent& e) {
        if (e.button != 2)
            return;
        // Sizes go 8, 11, 14, 17; the next would be 20, which is above 18, so it falls back to 8.
        double size = log_->look().FontSize() + 3;
        if (size > 18)
            size = 8;
        log_->look().setFontSize(size);
        redrawLog();
    });
}

void VoraWindow::buildCountsTable()
{
    countsFrame_ = new QGroupBox(QStringLiteral("Throw Counts"), this);
    for (int r = 0; r < 7; ++r) {
        counts_[r] = new QLabel(countsFrame_);
        counts_[r]->setObjectName(QStringLiteral("throwCount%1").arg(r));
        counts_[r]->setFont(platform::screenFont(QStringLiteral("Courier New"), 9));
        counts_[r]->setAlignment(Qt::AlignCenter);
    }
}

void VoraWindow::buildCommandLine()
{
    command_ = new QLineEdit(QStringLiteral("Command Line"), this);
    command_->setStyleSheet(QStringLiteral("QLineEdit { color: white; background: #404040; }"));
    command_->installEventFilter(this);
    connect(command_, &QLineEdit::returnPressed, this, [this] { enterCommand(command_->text()); });
}

// Turns the settings' columns and rows, which count from 1, into pixels. The squares must be
// placed first, since the tiles, the menu box and the seat panels all read their positions from
// them.
void VoraWindow::placeBoard()
{
    for (int i = 0; i < kSquares; ++i) {
        const double shift[4][2] = {{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};
        double x = cell_ * (settings_.column[i] - 1), y = cell_ * (settings_.row[i] - 1);
        // Each yard square is pushed half a cell off its grid place, the four of a yard going
        // up-left, up-right, down-right and down-left in turn. With cell_ 55, column 2 gives x =
        // 55, and a shift of -0.5 makes it 27.5, cut to 27.
        if (i >= kFirstYard) {
            x += shift[(i - kFirstYard) % 4][0] * cell_;
            y += shift[(i - kFirstYard) % 4][1] * cell_;
        }
        squares_[i]->setGeometry(static_cast<int>(x), static_cast<int>(y), cell_, cell_);
    }
    auto at = [&](int sq) { return squares_[sq]->geometry(); };
    blackTiles_[0]->setGeometry(at(6).left(), at(5).top(), cell_, cell_);
    blackTiles_[1]->setGeometry(at(18).left(), at(5).top(), cell_, cell_);
    blackTiles_[2]->setGeometry(at(6).left(), at(45).top(), cell_, cell_);
    blackTiles_[3]->setGeometry(at(18).left(), at(45).top(), cell_, cell_);
    start_->setGeometry(at(63).left(), at(57).top(), cell_, cell_);
    // Each seat's info frame, options box and player picture beside its yard.
    const int fw = static_cast<int>((at(77).left() - at(76).left()) / 1.3);
    const int fh = static_cast<int>((at(79).top() - at(76).top()) / 1.3 - cell_ * 0.4);
    for (int s = 0; s < kSeats; ++s) {
        // A seat's whole panel hangs on the first square of its yard: the info frame is placed
        // from it, the options box from the frame, and the player picture from the options box, so
        // this order has to stay.
        const QRect y0 = at(yardSquare(s, 0));
        info_[s]->setGeometry(y0.left() + cell_, y0.top() + static_cast<int>(1.3 * cell_), fw, fh);
        diceHead_[s]->setGeometry(4, 16, fw - 8, 16);
        // Three dice of 26 pixels with gaps of 5 take 88 pixels, so starting 45 left of the middle
        // about centres them: in a frame 160 wide they start at 35, 66 and 97.
        for (int j = 0; j < 3; ++j)
            dieImage_[3 * s + j]->move(fw / 2 - 45 + 31 * j, 34);
        options_[s]->setGeometry(info_[s]->x() + fw / 8, info_[s]->geometry().bottom() + 4, fw / 2, cell_ * 2 / 3);
        typePic_[s]->setGeometry(options_[s]->geometry().right() + 6, info_[s]->geometry().bottom() + 4,
                                 cell_ * 2 / 3, cell_ * 2 / 3);
    }
}

void VoraWindow::placeSidePanel(int sideLeft, int sideWidth)
{
    const int boardBottom = 15 * cell_;
    speedFrame_->setGeometry(sideLeft, 0, sideWidth, 90);
    speedBar_->setGeometry(sideWidth / 20, 40, sideWidth * 85 / 100, 18);
    speedLabel_->setGeometry(0, 18, sideWidth, 18);
    longLabel_->setGeometry(sideWidth / 20, 62, 50, 18);
    // Lines the label's right edge up with the bar's: with sideWidth 400 the bar runs from 20 to
    // 360 and this label from 310 to 360.
    shortLabel_->setGeometry(sideWidth / 20 + sideWidth * 85 / 100 - 50, 62, 50, 18);
    const int countsHeight = 7 * 18 + 30;
    // The frame reaches below the board, beside the command line. With the board ending at 825 and
    // countsHeight 156, it starts at 699 and is 186 high.
    countsFrame_->setGeometry(sideLeft, boardBottom - countsHeight + 30, sideWidth, countsHeight + 30);
    for (int r = 0; r < 7; ++r)
        counts_[r]->setGeometry(4, 22 + 18 * r, sideWidth - 8, 18);
    // The log gets the height left between the speed frame and the counts frame, so the counts
    // frame must have its place by now.
    movesFrame_->setGeometry(sideLeft, 94, sideWidth, countsFrame_->y() - 94 - 4);
    log_->setGeometry(3, 18, movesFrame_->width() * 98 / 100, (movesFrame_->height() - 22));
    log_->look().setDropDownHeight(static_cast<int>(platform::pixelsToTwips(movesFrame_->height() - 22)));
}

// Called both by the scroll bar and by code that changes the pace. Moving the bar from here makes
// its signal call this method again; the second call finds the values equal and leaves the bar
// alone, which ends the round.
void VoraWindow::setSpeed(int value)
{
    game_.setSpeed(value);
    if (speedBar_->value() != value)
        speedBar_->setValue(value);
    // autoPause counts half-seconds: speed 25 gives 5, shown as 2.5 secs, and speed 30 gives no
    // pause.
    const double secs = game_.autoPause() / 2.0;
    speedLabel_->setText(QStringLiteral(" %1 secs").arg(secs));
}

// Brings every square, seat panel and count row into line with game_. It keeps no state of its own
// and may be called at any time; before the squares exist it does nothing.
void VoraWindow::refresh()
{
    if (!ready_ && !squares_[0])
        return;
    // The pictures are painted once, on the first call, and reused, since refresh runs for every
    // log line.
    static const QImage piece[kSeats] = {pieceImage(0), pieceImage(1), pieceImage(2), pieceImage(3)};
    static const QImage home = homeImage();
    static const QImage human = playerImage(true), computer = playerImage(false);
    const Board& b = game_.board();
    for (int i = 0; i < kSquares; ++i) {
        Cellpane* sq = squares_[i];
        const int o = b.owner(i);
        // The four home squares show the star until a piece stands on them, and they are disabled
        // below so that they take no clicks.
        const bool isHome = i == 57 || i == 63 || i == 69 || i == 75;
        const QImage pic = o >= 0 ? piece[o] : (isHome ? home : QImage());
        // A new caption is centred by the box's next redraw.
        const QString cap = qs(b.caption(i));
        const bool newCaption = sq->Caption() != cap;
        if (newCaption)
            sq->SetCaption(cap);
        // Squares whose picture and caption are unchanged are left alone. The caption is set
        // before the picture so that the picture's redraw covers both; a caption that changes
        // alone needs the explicit redraw.
        if (sq->Picture() != pic)
            sq->SetPicture(pic);
        else if (newCaption)
            sq->DrawCellpane();
        sq->setEnabled(!isHome);
        // The yard of a seat that is out of the game is hidden along with its info frame and
        // player picture.
        if (i >= kFirstYard)
            sq->setVisible(game_.enabled(squareSeat(i)));
    }
    for (int s = 0; s < kSeats; ++s) {
        info_[s]->setTitle(frameTitle(s, game_.caption(s)));
        info_[s]->setVisible(game_.enabled(s));
        typePic_[s]->setVisible(game_.enabled(s));
        const bool isHuman = game_.kind(s) == vora::PlayerKind::Human;
        typePic_[s]->SetPicture(isHuman ? human : computer);
        typePic_[s]->SetToolTipText(isHuman ? QStringLiteral("Human to play for this Player")
                                            : QStringLiteral("Computer to play for this Player"));
        diceHead_[s]->setText(diceHeadText(game_.diceHead(s)));
        diceHead_[s]->setVisible(game_.diceHeadVisible(s));
        for (int j = 0; j < 3; ++j) {
            dieImage_[3 * s + j]->setPixmap(dieImage(game_.shownDice(s)[j]));
            // The pixmap does not tell which face it shows, so the number is kept on the label as
            // well.
            dieImage_[3 * s + j]->setProperty("face", game_.shownDice(s)[j]);
        }
    }
    for (int r = 0; r < 7; ++r)
        counts_[r]->setText(qs(game_.countRow(r)));
    update();
}

// Paints the seats' coloured areas behind the child widgets, clockwise from the top left. The
// corners are read from the squares, so the areas follow the layout.
void VoraWindow::paintEvent(QPaintEvent*)
{
    if (!squares_[0])
        return;
    QPainter p(this);
    auto at = [&](int sq) { return squares_[sq]->geometry(); };
    const QRect areas[kSeats] = {
        QRect(QPoint(0, 0), QPoint(at(6).left(), at(5).top())),
        QRect(QPoint(at(19).left(), 0), QPoint(at(24).right(), at(24).top())),
        QRect(QPoint(at(19).left(), at(32).top()), QPoint(at(24).right(), at(37).bottom())),
        QRect(QPoint(0, at(44).top()), QPoint(at(6).left(), at(37).bottom())),
    };
    for (int s = 0; s < kSeats; ++s) {
        p.setPen(Qt::white);
        p.setBrush(qc(kSeatColour[s]));
        p.drawRect(areas[s]);
    }
}

// The one place that enters the turn loop. Events handled during the loop's own pauses can lead
// back here, and the running() test keeps a second loop from starting inside the first. On most
// endings control simply returns to Qt until a handler calls again; EndProgram saves the settings
// and closes the window.
void VoraWindow::runLoop()
{
    if (game_.running() || ending_)
        return;
    cancelSelection();
    const LoopEnd end = game_.playTurns(*this);
    if (end == LoopEnd::EndProgram) {
        sound("Thanks.Wav");
        writeSettings();
        ending_ = true;
        close();
    }
}

// Waits one millisecond so that queued events are handled. Once ending_ is set the answer is false
// without any wait; a window that is merely hidden does not stop the loop.
bool VoraWindow::letEventsRun()
{
    if (ending_ || !isVisible())
        return !ending_ && pacer_.wait(1) != platform::WaitEnd::Stopped;
    return pacer_.wait(1) != platform::WaitEnd::Stopped;
}

void VoraWindow::moveLine(int seat, const std::string& text)
{
    // The board is brought up to date before the line appears, so that a move and its text show
    // together during the pause that may follow.
    refresh();
    const platform::Colour c = seat < 0 ? platform::rgb(0, 0, 0) : kLogColour[seat];
    // This copy is what redrawLog fills the list from again, so a line added to log_ alone would
    // vanish at the next change of size.
    logLines_.emplace_back(qs(text), static_cast<qint32>(c));
    log_->Additem(qs(text), 0, -1, QString(), static_cast<qint32>(c));
    // -1 is no item number, so it asks for the last page, as chosen by ItemNumberOrLastPage in
    // buildMovesLog, and keeps the newest line in view.
    log_->setTopIndex(-1);
}

void VoraWindow::statusLine(int seat, const std::string& text)
{
    log_->show();
    moveLine(seat, text);
}

void VoraWindow::sound(const std::string& name)
{
    if (!game_.soundOn())
        return;
    const auto path = platform::findFile(platform::programFolder(), name);
    platform::Sound::play(QString::fromStdString(path.string()));
}

// Half-seconds become milliseconds: speed 28 gives a pause of 2, which is 1000. For a paused seat
// the command line shows the seat's colour and a notice, and is emptied afterwards along with
// anything typed meanwhile. Space ends either wait through pacer_.finish() in eventFilter.
void VoraWindow::wait(int halfSeconds, int seatPaused)
{
    if (seatPaused >= 0) {
        command_->setStyleSheet(QStringLiteral("QLineEdit { color: white; background: %1; }")
                                    .arg(qc(kSeatColour[seatPaused]).name()));
        command_->setText(QStringLiteral(">player paused, hit space bar to continue"));
        pacer_.wait(500 * halfSeconds);
        restoreCommandLine(*command_);
        command_->clear();
        return;
    }
    if (halfSeconds > 0)
        pacer_.wait(500 * halfSeconds);
}

bool VoraWindow::askRestart()
{
    return platform::msgBox(QStringLiteral("Game finished, restart?"), platform::MsgButtons::YesNo, kTitle,
                            platform::MsgIcon::Question, 1, this) == platform::MsgResult::Yes;
}

// Called by the loop when it reaches a save request, not by the command itself. Cancelling the
// dialog is silent, a failed write is reported, and the log names the file only after the write
// has succeeded.
void VoraWindow::saveNow()
{
    // The dialog works on a copy, so saveFolder_ keeps its value and the next dialog starts from
    // the same folder.
    QString folder = saveFolder_;
    const QString path = AskFileName(this, 1, QStringLiteral("Select file to Save Vora Game"),
                                     QStringLiteral("Vora game Files (*.lud)|*.lud|"), QString(), folder);
    if (path.isEmpty())
        return;
    if (const platform::WriteResult written = platform::writeFileAtomic(path.toStdString(), game_.savedGameBytes());
        !written) {
        platform::msgBox(QStringLiteral("The game could not be saved to %1: %2").arg(path, qs(written.reason())),
                         platform::MsgButtons::Ok,
                         kTitle, platform::MsgIcon::Exclamation, 1, this);
        return;
    }
    statusLine(-1, "GAME SAVED TO " + path.toStdString());
}

// Returns true only when a saved game has been taken over. loadCommand then starts the loop;
// loadNow ignores the result because the loop that called it is still running.
bool VoraWindow::loadFromDialog()
{
    QString folder = saveFolder_;
    const QString path = AskFileName(this, 0, QStringLiteral("Select file to Load Vora Game"),
                                     QStringLiteral("Vora game Files (*.lud)|*.lud|"), QString(), folder);
    sound("Shsh-dot.wav");
    if (path.isEmpty())
        return false;
    const auto bytes = platform::readBytes(path.toStdString());
    const std::string error = bytes ? game_.loadSavedGame(*bytes) : std::string("it cannot be read");
    if (!error.empty()) {
        platform::msgBox(QStringLiteral("The saved game %1 cannot be loaded: %2").arg(path, qs(error)),
                         platform::MsgButtons::Ok, kTitle, platform::MsgIcon::Exclamation, 1, this);
        return false;
    }
    // A selection made before the load refers to a piece and options of the game just replaced, so
    // it is dropped. The scroll bar and its label are then set from the game's speed.
    cancelSelection();
    setSpeed(game_.speed());
    restoreCommandLine(*command_);
    command_->clear();
    statusLine(-1, "GAME LOADED FROM " + path.toStdString());
    refresh();
    platform::msgBox(QStringLiteral("Start loaded game ?"), platform::MsgButtons::Ok, kTitle,
                     platform::MsgIcon::None, 1, this);
    return true;
}

void VoraWindow::loadNow() { loadFromDialog(); }

void VoraWindow::newGameLog()
{
    logLines_.clear();
    startLog();
}

// Empties the list but not logLines_: redrawLog still needs the stored lines, and newGameLog
// clears them itself.
void VoraWindow::startLog()
{
    log_->Clear();
    // The log takes its font size when its first line is added, but keeps its
    // row height: rows are made tall enough for the size chosen by right clicks.
    const QFontMetrics metrics(platform::withPoints(log_->font(), log_->look().FontSize()));
    log_->look().setRowHeight(static_cast<int>(std::lround(platform::pixelsToTwips(metrics.height()) * 1.2)));
}

void VoraWindow::redrawLog()
{
    // The log draws in the size it had at its first line: it is filled again
    // from the window's copy of its lines to show a new size at once.
    startLog();
    for (const auto& [text, colour] : logLines_)
        log_->Additem(text, 0, -1, QString(), colour);
    log_->setTopIndex(-1);
}

// The loop calls this before it stops for a human. It only sets the seat's colour and the prompt;
// the move comes later, through the command line, the board or the dice heading.
void VoraWindow::humanTurn(int seat)
{
    command_->setStyleSheet(
        QStringLiteral("QLineEdit { color: white; background: %1; }").arg(qc(kSeatColour[seat]).name()));
    prompt(*command_);
}

// selected_ is -1 when nothing is selected. selectedPiece_ and optionCursor_ keep their old values
// and mean something only while selected_ is 0 or more. The early return keeps this cheap, as it
// runs on every mouse move over a square.
void VoraWindow::cancelSelection()
{
    if (selected_ < 0 && !stepMarker_->isVisible())
        return;
    stepMarker_->hide();
    targetMarker_->hide();
    selected_ = -1;
}

void VoraWindow::showOption(int sq, const PieceOption& option)
{
    // Hidden first, so that an option without a square to show does not leave the previous
    // option's target on the board.
    targetMarker_->hide();
    stepMarker_->setGeometry(squares_[sq]->geometry());
    stepMarker_->SetCaption(QStringLiteral("+") + qs(twoDigits(option.steps)));
    stepMarker_->DrawCellpane();
    stepMarker_->show();
    stepMarker_->raise();
    // option.to is a position on the current seat's own way, not a square number; the same
    // position can mean different squares for different seats.
    const int target = squareOfPosition(game_.currentPlayer(), option.to);
    if (target >= 0) {
        targetMarker_->setGeometry(cell_ * (settings_.column[target] - 1), cell_ * (settings_.row[target] - 1), cell_,
                                   cell_);
        targetMarker_->show();
        targetMarker_->raise();
    }
}

// First step of a move by mouse: selects the current seat's piece on the clicked square and shows
// its first option. Any button will do. The click is ignored when the square has no piece of that
// seat or the piece has no option for this throw.
void VoraWindow::squareReleased(int index, int)
{
    // Input counts only while the loop waits for this seat's human.
    if (!game_.humanCanAct() || selected_ >= 0)
        return;
    const Capture on = game_.board().pieceOnSquare(index);
    if (on.seat < 0 || on.seat != game_.currentPlayer())
        return;
    const auto& opts = game_.options(on.piece);
    if (opts.empty())
        return;
    selectedPiece_ = on.piece;
    optionCursor_ = 0;
    selected_ = index;
    showOption(index, opts[0]);
    sound("cnqmove.wav");
}

// Second step of a move by mouse: the right button plays the option on show, any other button goes
// on to the next one. With three options the cursor runs 0, 1, 2 and back to 0. squareReleased
// selects only pieces that have options, so the list it cycles through starts out with at least
// one.
void VoraWindow::stepMarkerReleased(int button)
{
    if (selected_ < 0 || !game_.humanCanAct())
        return;
    const auto& opts = game_.options(selectedPiece_);
    if (button == 2) {
        const int piece = selectedPiece_, option = optionCursor_;
        cancelSelection();
        // playOption may change the piece's options, so opts is not used after this call.
        afterHumanMove(game_.playOption(piece, option, *this));
        return;
    }
    optionCursor_ = (optionCursor_ + 1) % static_cast<int>(opts.size());
    showOption(selected_, opts[optionCursor_]);
}

// Common end of a move by mouse or by typed number. When part of the throw is left, the same human
// is prompted again; when it is used up, the loop goes on with the game.
void VoraWindow::afterHumanMove(bool turnDone)
{
    cancelSelection();
    refresh();
    if (turnDone) {
        restoreCommandLine(*command_);
        runLoop();
    } else {
        prompt(*command_);
    }
}

// Lets the game's own choice play the rest of the human's throw, for the typed command A and for a
// right click on the dice heading. Outside a human's turn it does nothing.
void VoraWindow::playChosenForHuman()
{
    if (!game_.humanCanAct())
        return;
    cancelSelection();
    const int seat = game_.currentPlayer();
    restoreCommandLine(*command_);
    command_->clear();
    // The choice covers the rest of the throw; it runs as a move of the loop.
    game_.playChosenMove(seat, *this);
    refresh();
    runLoop();
}

void VoraWindow::enterCommand(const QString& text)
{
    QString cmd = text.trimmed().toUpper();
    cmd.remove(QLatin1Char(' '));
    if (cmd.isEmpty())
        return;
    command_->clear();
    // Command words are tried before piece numbers, so they work with no game running and during a
    // computer's turn.
    if (const auto command = typedCommand(cmd)) {
        runCommand(*command);
        return;
    }
    if (!game_.gameRunning())
        return;
    // "2=5" and "2,5" both mean piece 2 by 5 steps. When both signs are present the comma is the
    // separator.
    const QChar sep = cmd.contains(',') ? QLatin1Char(',') : QLatin1Char('=');
    const QStringList parts = cmd.split(sep);
    bool ok = false;
    // Players count pieces from 1 and the game from 0: "4" becomes 3, while "5", "0" and text that
    // is no number get the error sound.
    const int piece = parts[0].toInt(&ok) - 1;
    if (!ok || piece < 0 || piece > 3) {
        sound("cnqerr2.wav");
        return;
    }
    if (!game_.humanCanAct())
        return; // typed during a computer's turn: refused
    const bool any = parts.size() < 2;
    const auto steps = platform::leadingNumberInRange<int>(any ? std::string() : parts[1].toStdString());
    if (!steps) { // a count beyond any option is refused as a piece that is not there
        sound("cnqerr2.wav");
        return;
    }
    const int wanted = *steps;
    const auto& opts = game_.options(piece);
    for (int i = 0; i < static_cast<int>(opts.size()); ++i) {
        // An option of zero steps ends the search, so nothing from there on can be played by
        // typing.
        if (opts[i].steps == 0)
            break;
        if (any || opts[i].steps == wanted) {
            afterHumanMove(game_.playOption(piece, i, *this));
            return;
        }
    }
}

// Carries out a command from the MENU box or from the command line; both come through here.
void VoraWindow::runCommand(Command command)
{
    switch (command) {
    case Command::Start:
        log_->show();
        startCommand();
        break;
    case Command::Sound: game_.setSound(!game_.soundOn()); break;
    case Command::SaveGame: saveCommand(); break;
    case Command::LoadGame: loadCommand(); break;
    case Command::Help: {
        // The help window is made on first use and then kept. As a window of its own, its keys do
        // not count as this window's in eventFilter.
        if (!help_)
            help_ = new HelpForm(QStringLiteral("Vora Help"), HelpForm::Variant::Standard, this);
        QString folder = QString::fromStdString(platform::programFolder().string());
        if (!folder.endsWith('/'))
            folder += '/';
        help_->SetTag(folder + "vora.htm");
        help_->setWindowFlag(Qt::Window);
        help_->setWindowModality(Qt::ApplicationModal);
        // show() returns at once, so the turn loop is not held up as it would be by a dialog with
        // its own event loop.
        help_->show();
        break;
    }
    case Command::About: {
        auto* about = new AboutForm(QStringLiteral("Vora"),
                                    QStringLiteral("Vora: the dice race game for four players, each a human or "
                                                   "the computer."),
                                    pieceImage(0), AboutForm::Closing::Standard, this);
        // Unlike the help window, the about window is made anew each time and deletes itself when
        // closed.
        about->setAttribute(Qt::WA_DeleteOnClose);
        about->open();
        break;
    }
    case Command::Exit: exitProgram(); break;
    case Command::SingleAuto:
        game_.setAutoSingleMove(!game_.autoSingleMove());
        platform::msgBox(game_.autoSingleMove() ? QStringLiteral("Single moves will be automatic")
                                                : QStringLiteral("Single moves will not be automatic"),
                         platform::MsgButtons::Ok, kTitle, platform::MsgIcon::None, 1, this);
        break;
    case Command::AutoMove: playChosenForHuman(); break;
    }
}

// Start means one of three things: resume a game just loaded, begin a new one when none is
// running, or restart the present one after asking.
void VoraWindow::startCommand()
{
    if (game_.takeLoadedGame()) {
        runLoop();
        return;
    }
    if (!game_.gameRunning()) {
        command_->clear();
        runLoop();
        return;
    }
    if (platform::msgBox(QStringLiteral("Restart ?"), platform::MsgButtons::YesNo, kTitle,
                         platform::MsgIcon::Question, 1, this) != platform::MsgResult::Yes)
        return;
    game_.request(Request::Restart);
    command_->clear();
    restoreCommandLine(*command_);
    // A running loop meets the request at its next pass. A loop stopped for a human has no next
    // pass until it is called, so it is started here to carry the restart out.
    if (!game_.running())
        runLoop();
}

void VoraWindow::saveCommand()
{
    if (!game_.gameRunning())
        return;
    sound("Shsh-dot.wav");
    platform::msgBox(QStringLiteral("Game will be saved at the completion of this turn"), platform::MsgButtons::Ok,
                     kTitle, platform::MsgIcon::None, 1, this);
    // The loop is not started here: when it has stopped for a human, the save waits until that
    // human's move sets it going again, so the game is written between turns.
    game_.request(Request::Save);
}

void VoraWindow::loadCommand()
{
    // A load asked for while the loop runs waits for its next pass.
    if (game_.running()) {
        game_.request(Request::Load);
        return;
    }
    if (loadFromDialog())
        runLoop();
}

void VoraWindow::exitProgram()
{
    if (platform::msgBox(QStringLiteral("Quit current game?"), platform::MsgButtons::YesNo, kTitle,
                         platform::MsgIcon::Question, 1, this) != platform::MsgResult::Yes)
        return;
    sound("Thanks.Wav");
    // The settings are written while the window still stands, so that a failure can be shown.
    // ending_ and pacer_.stop() then make a loop that is still waiting give up, and close() comes
    // last.
    writeSettings();
    ending_ = true;
    pacer_.stop();
    close();
}

// Only the player settings are replaced in settings_; the grid and the raw tail are still those
// read at the start and go back as they were. A failed write is reported and does not keep the
// window from closing.
void VoraWindow::writeSettings()
{
    game_.storeSettings(settings_);
    const auto path = platform::findFile(platform::currentFolder(), "vora.cfg");
    if (const platform::WriteResult written = writeSettingsFile(path, settings_); !written)
        platform::msgBox(QStringLiteral("The settings file %1 could not be written: %2.")
                             .arg(QString::fromStdString(path.string()), qs(written.reason())),
                         platform::MsgButtons::Ok, kTitle, platform::MsgIcon::Exclamation, 1, this);
}

// Each item's caption shows the present state, and choosing it switches to the other one: "Human"
// makes the seat a computer, "Paused" takes the pause off. Pausing is offered for computers only,
// the same rule setPaused keeps.
void VoraWindow::playerOptionsReleased(int s)
{
    QMenu menu(this);
    const bool isHuman = game_.kind(s) == vora::PlayerKind::Human;
    // What each item changes.
    enum Choice { Kind, Playing, Pause };
    menu.addAction(isHuman ? QStringLiteral("Human") : QStringLiteral("Computer"))->setData(Kind);
    menu.addAction(game_.enabled(s) ? QStringLiteral("Playing") : QStringLiteral("Not playing"))->setData(Playing);
    QAction* pause = menu.addAction(game_.paused(s) ? QStringLiteral("Paused") : QStringLiteral("Not paused"));
    pause->setData(Pause);
    pause->setEnabled(!isHuman);
    menu.addAction(QStringLiteral("Cancel"));
    const QVariant chosen = popup(menu, options_[s]->mapToGlobal(QPoint(0, options_[s]->height())));
    // Kind has the value 0, so "no choice" needs a number of its own; Cancel and a dismissed menu
    // both give -1.
    const int choice = chosen.isValid() ? chosen.toInt() : -1;
    if (choice == Kind) {
        if (isHuman) {
            // Asked before setKind, because humanCanAct() holds only while the loop waits for a
            // human, and the seat is about to stop being one.
            const bool myTurn = game_.humanCanAct() && game_.currentPlayer() == s;
            game_.setKind(s, vora::PlayerKind::Computer);
            statusLine(s, "set to COMPUTER");
            refresh();
            if (myTurn) {
                // The computer takes over the rest of this throw at once.
                restoreCommandLine(*command_);
                command_->clear();
                cancelSelection();
                game_.playChosenMove(s, *this);
                runLoop();
            }
        } else {
            game_.setKind(s, vora::PlayerKind::Human);
            statusLine(s, "set to HUMAN");
            refresh();
        }
    } else if (choice == Playing) {
        togglePlayer(s);
    } else if (choice == Pause && !isHuman) {
        if (game_.paused(s)) {
            game_.setPaused(s, false);
            statusLine(s, "NO PAUSE");
            game_.clearDiceHead(s);
        } else {
            game_.setPaused(s, true);
            statusLine(s, "PAUSE ON");
        }
        refresh();
    }
}

// Removing a seat can be refused: at least two must stay, so with three playing one can go and
// with two none can, and during a game a seat that has finished keeps its place. Bringing a seat
// back has no such tests and asks nothing.
void VoraWindow::togglePlayer(int s)
{
    if (game_.enabled(s)) {
        if (game_.playersInGame() <= 2) {
            sound("cnqerr2.wav");
            return;
        }
        if (game_.gameRunning() && game_.finishPlace(s)) {
            platform::msgBox(QStringLiteral("Player has finished already"), platform::MsgButtons::Ok, kTitle,
                             platform::MsgIcon::None, 1, this);
            return;
        }
        if (platform::msgBox(QStringLiteral("Remove Player %1 ?").arg(s + 1), platform::MsgButtons::YesNo, kTitle,
                             platform::MsgIcon::Question, 1, this) != platform::MsgResult::Yes)
            return;
        sound("ludcap.wav");
        // During a game the pieces leave at the seat's own turn, so they may stay on the board for
        // a while after this line.
        game_.removeSeat(s);
        statusLine(s, "DISABLED");
    } else {
        game_.bringBack(s);
        statusLine(s, "ENABLED");
    }
    refresh();
}

// Sees events of the whole application before their widgets do. Returning true keeps an event from
// its widget; everything else passes on, so typed characters still reach the command line.
bool VoraWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Keys typed anywhere in this window (not in the help or about window).
    const auto* target = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::KeyPress && target && target->window() == this) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space) {
            game_.clearDiceHead(0);
            diceHead_[0]->clear();
            // finish() only cuts the present wait short; stop() is kept for the window going away.
            // Space is swallowed here, so it never gets into the command line.
            pacer_.finish();
            return true;
        }
        // The first character typed over a prompt replaces it: the line is cleared here, then
        // receives the key, so typing 2 leaves "2". Keys without text, such as Shift or the
        // arrows, leave the prompt standing, and Return is excluded by name because it carries
        // text too.
        if (watched == command_ && command_->text().startsWith('>') && !key->text().isEmpty() &&
            key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            command_->clear();
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int s = 0; s < kSeats; ++s)
            if (watched == diceHead_[s]) {
                auto* m = static_cast<QMouseEvent*>(event);
                // On a human's heading a right click plays the chosen move, if it is that seat's
                // turn. On a computer's heading any button blanks the label until the next refresh
                // sets it again.
                if (game_.kind(s) == vora::PlayerKind::Human) {
                    if (m->button() == Qt::RightButton && s == game_.currentPlayer())
                        playChosenForHuman();
                } else {
                    diceHead_[s]->clear();
                }
                return true;
            }
    }
    if (event->type() == QEvent::MouseMove) {
        for (auto* f : info_)
            if (watched == f)
                cancelSelection();
    }
    return QWidget::eventFilter(watched, event);
}

// Reached on every way of closing. The turn loop may still be active further down the stack, so
// ending_ and the stopped pacer tell it to return instead of playing on. The settings are not
// written here but before close() is called, by exitProgram or runLoop.
void VoraWindow::closeEvent(QCloseEvent* event)
{
    ending_ = true;
    pacer_.stop();
    if (help_)
        help_->close();
    QWidget::closeEvent(event);
}

} // namespace vora
