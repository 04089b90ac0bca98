/*
 * Runs the Marblix board window and its side windows: input from board, buttons and keys goes to
 * the Game object, and refresh redraws panel, board and trace views from that one state. A
 * finished move goes through afterMove, which tests for the end, turns the side and lets
 * playAutomove answer if that side's Auto box is ticked; autoMove loops while both are. Waits
 * between moves run pending events, so a new layout or a loaded game can arrive in mid-play, and
 * stopPlay_ tells the suspended code to give up. The widgets must be built before startUp, which
 * reads settings and draws.
 */
#include "games/marblix/MarblixWindow.h"

#include "controls/cellpane/Cellpane.h"
#include "controls/combolist/ComboList.h"
#include "controls/common/AboutForm.h"
#include "controls/common/AskFileName.h"
#include "controls/common/FreezeWindow.h"
#include "controls/common/HelpForm.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/qt_text.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/units.h"
#include "platform/window_place.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadialGradient>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <utility>

namespace marblix {

namespace {

constexpr int kCellPx = 32;   // cell and marble pictures: 480 twips
constexpr int kWindowW = 507; // 7608 twips
constexpr int kWindowH = 440;

using platform::px;
using platform::qs;
using platform::ss;
const QString kTitle = QStringLiteral("Marblix");
// A description and its pattern, each closed by a null character. The nulls are added as QChar(0)
// so that they become part of the string instead of ending a literal.
const QString kFilter = QStringLiteral("Marblix game Files (*.mrq)") + QChar(0) + "*.mrq" + QChar(0);

// Cell lefts and tops in twips, as the board is laid out at 15 twips a pixel.
struct CellPlace {
    // Indexed by cell number: 1 to 77 are the board grid, 78 to 83 green's slots for ejected
    // marbles and 84 to 89 red's. Entry 0 is not filled, and cellRect refuses it.
    std::array<QPoint, 90> at{};
    CellPlace()
    {
        // Brings the floating-point steps back to whole twips. Rounding matters because a bare
        // cast would cut a product such as 545.9999 down to 545, and the loss would add up along a
        // row.
        auto R = [](double v) { return static_cast<int>(platform::roundHalfEven(v)); };
        const double S = 260, DX = 2.1 * S, H = 0.95 * S, X0 = 900, Y0 = 300;
        // Starts one row too high because the loop steps down before it places anything: 300 - 494
        // = -194, and the first step brings row 1 to 300. x starts one column too far left in the
        // same way.
        int y = R(Y0 - 2 * H);
        int c = 0;
        for (int r = 1; r <= 9; ++r) {
            y = R(y + 2 * H);
            int x = R(X0 - DX);
            // Rows of nine and eight alternate, which gives 5 * 9 + 4 * 8 = 77 cells. Even rows
            // shift right by half a step, so row 1 begins at 900 twips and row 2 at 627 + 546 =
            // 1173, between its neighbours.
            const int n = r % 2 ? 9 : 8;
            if (r % 2 == 0)
                x = R(x + DX / 2);
            for (int i = 0; i < n; ++i) {
                x = R(x + DX);
                at[static_cast<std::size_t>(++c)] = QPoint(x, y);
            }
        }
        // Slots: green top left, red bottom left, two columns of three each.
        for (int i = 0; i < 6; ++i) {
            // Fills a column of three from the top before the second one: i = 4 gives column 1,
            // row 1, so green's slot 82 lies at (670, 794). Red's lowest slots end at 3264 + 2 *
            // 494 = 4252, level with the bottom row of the board.
            const int col = i / 3, row = i % 3;
            at[static_cast<std::size_t>(78 + i)] = QPoint(150 + col * 520, 300 + row * 494);
            at[static_cast<std::size_t>(84 + i)] = QPoint(150 + col * 520, 3264 + row * 494);
        }
    }
};
const CellPlace& places()
{
    // Built on the first call and shared from then on, so painting and hit testing work from the
    // same table without computing it again.
    static const CellPlace p;
    return p;
}

// Draws one marble on a transparent picture. The light comes from the top left: the gradient's
// centre is moved that way, and the raised form adds a whiter highlight, a darker rim and a
// shadow.
QImage marblePicture(QColor base, bool raised)
{
    QImage img(kCellPx, kCellPx, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(2, 2, kCellPx - 4, kCellPx - 4);
    if (raised) {
        p.setBrush(QColor(0, 0, 0, 90));
        p.setPen(Qt::NoPen);
        // The body covers 2 to 30, so the shadow moved by two pixels reaches 32 and just fits the
        // picture. A larger offset would be cut off at the edge.
        p.drawEllipse(r.translated(2, 2));
    }
    QRadialGradient g(r.center() - QPointF(raised ? 6 : 4, raised ? 6 : 4), r.width() * (raised ? 0.75 : 0.65));
    g.setColorAt(0, raised ? QColor(255, 255, 255) : base.lighter(150));
    g.setColorAt(0.35, raised ? base.lighter(140) : base);
    g.setColorAt(1, base.darker(raised ? 220 : 160));
    p.setBrush(g);
    p.setPen(QPen(base.darker(250), raised ? 1.5 : 1));
    // All four adjustments are -1, so the ellipse keeps its size and moves one pixel up and left,
    // away from its shadow.
    p.drawEllipse(raised ? r.adjusted(-1, -1, -1, -1) : r);
    return img;
}

QImage cellPicture(QColor face)
{
    QImage img(kCellPx, kCellPx, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The bright centre lies three pixels to the lower right of the middle, opposite to the
    // marbles' highlight, which makes the cell look like a hollow under the same light.
    QRadialGradient g(QPointF(kCellPx / 2.0 + 3, kCellPx / 2.0 + 3), kCellPx / 2.0);
    g.setColorAt(0, face);
    g.setColorAt(1, face.darker(130));
    p.setBrush(g);
    p.setPen(QPen(face.darker(170), 1));
    p.drawEllipse(QRectF(3, 3, kCellPx - 6, kCellPx - 6));
    return img;
}

QImage speakerPicture(bool on)
{
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(60, 60, 60));
    p.setPen(Qt::NoPen);
    QPolygonF body;
    body << QPointF(5, 12) << QPointF(11, 12) << QPointF(18, 6) << QPointF(18, 26) << QPointF(11, 20) << QPointF(5, 20);
    p.drawPolygon(body);
    p.setBrush(Qt::NoBrush);
    if (on) {
        p.setPen(QPen(QColor(20, 120, 20), 2));
        // Qt counts arc angles in sixteenths of a degree: a start of -60 and a span of 120 draw
        // the part that faces right, from 60 degrees below the horizontal to 60 above.
        p.drawArc(QRectF(14, 10, 8, 12), -60 * 16, 120 * 16);
        p.drawArc(QRectF(14, 6, 14, 20), -60 * 16, 120 * 16);
    } else {
        p.setPen(QPen(QColor(200, 20, 20), 2.5));
        p.drawLine(QPointF(21, 11), QPointF(29, 21));
        p.drawLine(QPointF(29, 11), QPointF(21, 21));
    }
    return img;
}

// The board's check messages, one box each.
void showChecks(QWidget* parent, const std::vector<std::string>& messages)
{
    // The boxes are modal and come one after the other in the order of the list; an empty list
    // shows nothing, so callers pass the result of a board check without testing it.
    for (const auto& m : messages)
        platform::msgBox(qs(m), platform::MsgButtons::Ok, kTitle, platform::MsgIcon::None, 1, parent);
}

qint32 rgbValue(std::uint32_t rrggbb)
{
    // Colours go to the list as RGB(r, g, b) values: red in the low byte.
    const int r = (rrggbb >> 16) & 0xFF, g = (rrggbb >> 8) & 0xFF, b = rrggbb & 0xFF;
    // For example 0xC81414 splits into r = 200, g = 20, b = 20 and comes out as 0x1414C8.
    return static_cast<qint32>(r | (g << 8) | (b << 16));
}

} // namespace

// --- the board view --------------------------------------------------------------------

BoardView::BoardView(MarblixWindow* window) : QWidget(window), window_(window)
{
    // Without tracking, Qt sends move events only while a button is held, and mouseMoveEvent could
    // not report the cell under a resting hand to hover.
    setMouseTracking(true);
    setGeometry(0, 0, 400, px(4800));
}

QRect BoardView::cellRect(int cell) const
{
    // Any number outside the table gives a null rectangle, so an unplaced cell number cannot index
    // past the array.
    if (cell < 1 || cell > 89)
        return {};
    const QPoint t = places().at[static_cast<std::size_t>(cell)];
    return QRect(px(t.x()), px(t.y()), kCellPx, kCellPx);
}

int BoardView::cellAt(const QPoint& p) const
{
    // Goes through board cells and slots alike but passes over grid positions that are not
    // playable; a click there returns 0 and counts as a free area.
    for (int c = 1; c <= 89; ++c) {
        if (c <= 77 && !isPlayable(c))
            continue;
        const QRect r = cellRect(c);
        const QPoint d = p - r.center();
        // Tests a circle of radius 16 around the centre, not the square, so the gaps between
        // marbles belong to no cell. Neighbours are about 36 pixels apart, so two circles do not
        // overlap and the first match is the sole one.
        if (d.x() * d.x() + d.y() * d.y() <= (kCellPx / 2) * (kCellPx / 2))
            return c;
    }
    return 0;
}

QPoint BoardView::outlinePoint(int i) const
{
    const int w = kCellPx / 2, h = kCellPx / 2;
    auto at = [&](int c) { return cellRect(c).topLeft(); };
    // The six corners of the frame, clockwise from the left, are tied to cells 35 and 43 of the
    // middle row, 3 and 7 of the top row and 75 and 71 of the bottom row. The remainder makes
    // point 6 equal to point 0, which closes the outline when paintEvent asks for i + 1.
    switch (i % 6) {
    case 0: return at(35) + QPoint(-w, h);
    case 1: return at(3) + QPoint(0, -h / 2);
    case 2: return at(7) + QPoint(2 * w, -h / 2);
    case 3: return at(43) + QPoint(3 * w, h);
    case 4: return at(75) + QPoint(2 * w, h * 5 / 2);
    default: return at(71) + QPoint(0, h * 5 / 2);
    }
}

void BoardView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Game& g = window_->game();
    p.setPen(QPen(palette().color(QPalette::Highlight), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (int i = 0; i < 6; ++i)
        p.drawLine(outlinePoint(i), outlinePoint(i + 1));

    QFont numbers = platform::screenFont(QStringLiteral("Arial"), 9, true);
    p.setFont(numbers);
    auto drawNumber = [&](const QRect& r, int n, QColor colour) {
        p.setPen(colour);
        // Text at (160, 98) twips, (112, 98) for two digits, inside the picture.
        const int x = r.left() + px(n > 9 ? 112 : 160);
        // drawText takes the baseline, so the font's ascent is added to the wanted top edge.
        // Two-digit numbers start further left to stay centred.
        p.drawText(QPoint(x, r.top() + px(98) + QFontMetrics(numbers).ascent()), QString::number(n));
    };
    // Empty cells and their numbers go first and the marbles are painted over them. In the other
    // order the cell pictures would hide the marbles.
    for (int c = 1; c <= 77; ++c) {
        if (!isPlayable(c))
            continue;
        const QRect r = cellRect(c);
        p.drawImage(r.topLeft(), window_->cellImage());
        drawNumber(r, posNumber(c), QColor(100, 100, 100));
    }
    for (int c = 78; c <= 89; ++c)
        p.drawImage(cellRect(c).topLeft(), window_->cellImage());

    const auto& hint = window_->hintPieces();
    const auto& paused = window_->pausePieces();
    auto in = [](const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); };
    for (int piece = 1; piece <= kPieces; ++piece) {
        const int c = g.board().cellOf(piece);
        // Leaves out a piece whose cell lies outside the drawn range.
        if (c < 1 || c > 89)
            continue;
        // Three reasons lift a marble: the player selected it, it belongs to the hint on show, or
        // the computer has just moved it and the pause is running. marbleImage then decides which
        // picture stands for lifted.
        const bool raised = g.isSelected(piece) || in(hint, piece) || in(paused, piece);
        const QRect r = cellRect(c);
        p.drawImage(r.topLeft(), window_->marbleImage(piece, raised));
        const QColor text = piece < 15 ? Qt::black : Qt::white;
        // The mark wins over the number. Otherwise a number appears on hinted marbles whatever the
        // setting, and on resting ones if piece numbers are switched on; marbles in the slots,
        // cells 78 and up, get none.
        if (g.markedCell() == c) {
            p.setPen(text);
            p.drawText(QPoint(r.left() + px(120), r.top() + px(98) + QFontMetrics(numbers).ascent()), QStringLiteral("X"));
        } else if (c <= 77 && (in(hint, piece) || (!raised && window_->settings().numbers == 1))) {
            drawNumber(r, posNumber(c), text);
        }
    }
    // The layout title, reading upwards from (100, 3100) twips.
    p.save();
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(platform::screenFont(QStringLiteral("Arial"), 7.5));
    // Moves the origin to the title's lower end and then turns the axes by 90 degrees, so drawing
    // at the new origin runs upwards. save and restore keep this turn from later painting.
    p.translate(px(100), px(3100));
    p.rotate(-90);
    p.drawText(QPoint(0, QFontMetrics(p.font()).ascent()), qs(g.layoutTitleText()));
    p.restore();
}

void BoardView::mouseReleaseEvent(QMouseEvent* event)
{
    // Button codes passed on to the window are 1 for left, 2 for right and 4 for the rest. The
    // press is accepted here by default, so the window's own mouseReleaseEvent does not see the
    // same release a second time.
    const int button = event->button() == Qt::LeftButton ? 1 : event->button() == Qt::RightButton ? 2 : 4;
    const int c = cellAt(event->position().toPoint());
    const Game& g = window_->game();
    if (c == 0) {
        window_->freeAreaClicked();
        return;
    }
    if (const int piece = g.board().at(c))
        window_->pieceReleased(piece, button);
    else
        window_->cellReleased(c, button);
}

void BoardView::mouseMoveEvent(QMouseEvent* event)
{
    if (const int c = cellAt(event->position().toPoint()))
        window_->hover(c);
}

// --- the options window ----------------------------------------------------------------------

OptionsForm::OptionsForm(MarblixWindow* window) : QDialog(window), window_(window)
{
    setWindowTitle(QStringLiteral("Options"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(platform::screenFont(QStringLiteral("MS Sans Serif"), 8.25));
    setFixedSize(430, 230);
    // Builds a box with two exclusive radio buttons and hands them back through the pointer
    // references. Both share the box as parent, and Qt makes radio buttons of one parent
    // exclusive, so the pairs do not disturb each other.
    auto pair = [this](const QString& title, const QRect& r, const QString& a, const QString& b, QRadioButton*& ra,
                       QRadioButton*& rb) {
        auto* box = new QGroupBox(title, this);
        box->setGeometry(r);
        ra = new QRadioButton(a, box);
        rb = new QRadioButton(b, box);
        ra->setGeometry(10, 20, r.width() - 14, 20);
        rb->setGeometry(10, 42, r.width() - 14, 20);
    };
    pair(QStringLiteral("Repeat Automoves"), QRect(10, 10, 200, 70), QStringLiteral("Allow Repeat moves"),
         QStringLiteral("Do not Allow Repeat Moves"), allowRepeat_, noRepeat_);
    pair(QStringLiteral("Pieces Raised"), QRect(220, 10, 95, 70), QStringLiteral("Yes"), QStringLiteral("No"), raisedYes_,
         raisedNo_);
    pair(QStringLiteral("Trace Logic"), QRect(325, 10, 95, 70), QStringLiteral("Yes"), QStringLiteral("No"), traceOn_,
         traceOff_);
    pair(QStringLiteral("Sound"), QRect(220, 90, 95, 70), QStringLiteral("Yes"), QStringLiteral("No"), soundOn_, soundOff_);
    auto* pause = new QGroupBox(QStringLiteral("Pause Interval"), this);
    pause->setGeometry(10, 90, 200, 70);
    pauseText_ = new QLineEdit(QStringLiteral("0"), pause);
    pauseText_->setGeometry(10, 20, 60, 22);
    auto* label = new QLabel(QStringLiteral("Duration of Pause after Automove"), pause);
    label->setGeometry(10, 44, 185, 20);
    okButton_ = new Cellpane(this);
    okButton_->SetCaption(QStringLiteral("OK"));
    okButton_->setGeometry(325, 100, 95, 30);
    deleteTraces_ = new Cellpane(this);
    deleteTraces_->SetCaption(QStringLiteral("Delete Game Trace Files"));
    deleteTraces_->setGeometry(10, 175, 200, 34);
    for (Cellpane* b : {okButton_, deleteTraces_})
        b->setFont(platform::screenFont(QStringLiteral("Arial"), 9, true));

    // The radio buttons are wired to clicked, not toggled. setChecked does not emit clicked, so
    // activateForm, showSound and showTraceOff can set the buttons without writing settings or
    // asking for the code again.
    connect(allowRepeat_, &QRadioButton::clicked, this, [this] { window_->game().setRepeatAllowed(true); window_->settings().repeat = 1; });
    connect(noRepeat_, &QRadioButton::clicked, this, [this] { window_->game().setRepeatAllowed(false); window_->settings().repeat = 0; });
    auto raised = [this](int value) {
        window_->settings().raised = value;
        window_->refresh();
    };
    connect(raisedYes_, &QRadioButton::clicked, this, [raised] { raised(1); });
    connect(raisedNo_, &QRadioButton::clicked, this, [raised] { raised(0); });
    connect(soundOn_, &QRadioButton::clicked, this, [this] { window_->setSoundFlag(1); });
    connect(soundOff_, &QRadioButton::clicked, this, [this] { window_->setSoundFlag(0); });
    connect(traceOn_, &QRadioButton::clicked, this, [this] { traceChosen(true); });
    connect(traceOff_, &QRadioButton::clicked, this, [this] { traceChosen(false); });
    // textChanged also fires for setText, hence the activating_ test while the form is being
    // filled. The typed value is rounded and held to 0..32767: 40000 is stored as 32767, and 2.5
    // as 2 because halves go to the even number.
    connect(pauseText_, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!activating_)
            window_->settings().pauseInterval = static_cast<int>(std::clamp<std::int64_t>(
                platform::roundHalfEven(platform::leadingNumber(ss(t))), 0, 32767));
    });
    connect(okButton_, &Cellpane::MouseUp, this, [this](const BoxMouseEvent&) { hide(); });
    connect(deleteTraces_, &Cellpane::MouseUp, this, [this](const BoxMouseEvent&) { deleteTraceFiles(); });
}

// Switching off takes effect at once, while switching on needs the code that the window holds. The
// click has already checked the Yes button when the question appears, so a mismatch has to move
// the mark back.
void OptionsForm::traceChosen(bool on)
{
    Settings& st = window_->settings();
    if (!on) {
        st.trace = 0;
        return;
    }
    const QString code = platform::inputBox(QStringLiteral("Enter Code"), kTitle, QString(), this);
    if (code == window_->traceAccessCode())
        st.trace = 1;
    else
        showTraceOff();
}

void OptionsForm::deleteTraceFiles()
{
    if (platform::msgBox(QStringLiteral("Game moves are saved in trace files:\r\nTraceOflastGame.*\r\nDo you wish to delete these files?"),
                         platform::MsgButtons::YesNo, kTitle, platform::MsgIcon::None, 1, this) == platform::MsgResult::Yes)
        deleteTraceGames(platform::programFolder());
}

// Copies the settings into the controls; showEvent calls it before the form appears, so changes
// made meanwhile by keys or buttons are shown.
void OptionsForm::activateForm()
{
    activating_ = true;
    const Settings& st = window_->settings();
    (st.trace == 1 ? traceOn_ : traceOff_)->setChecked(true);
    // Raised and sound are compared with both 1 and 0; another value leaves the pair as it stands.
    // Trace and repeat treat whatever is not 1 as off.
    if (st.raised == 1)
        raisedYes_->setChecked(true);
    else if (st.raised == 0)
        raisedNo_->setChecked(true);
    (st.repeat == 1 ? allowRepeat_ : noRepeat_)->setChecked(true);
    if (st.sound == 1)
        soundOn_->setChecked(true);
    else if (st.sound == 0)
        soundOff_->setChecked(true);
    pauseText_->setText(QString::number(st.pauseInterval));
    activating_ = false;
}

// Called by setSoundFlag. Since setChecked emits no clicked signal, the two do not call each other
// in a circle.
void OptionsForm::showSound(int value)
{
    soundOn_->setChecked(value == 1);
    soundOff_->setChecked(value == 0);
}

void OptionsForm::showTraceOff() { traceOff_->setChecked(true); }

void OptionsForm::showPause(int seconds)
{
    // The caller has already stored the interval. Blocking the signal keeps the textChanged
    // handler from writing it a second time.
    pauseText_->blockSignals(true);
    pauseText_->setText(QString::number(seconds));
    pauseText_->blockSignals(false);
}

void OptionsForm::showEvent(QShowEvent* event)
{
    activateForm();
    QDialog::showEvent(event);
}

// --- the window's parts ----------------------------------------------------------------------

Artwork::Artwork()
{
    flat[0] = marblePicture(QColor(10, 150, 10), false);
    flat[1] = marblePicture(QColor(200, 20, 20), false);
    up[0] = marblePicture(QColor(10, 150, 10), true);
    up[1] = marblePicture(QColor(200, 20, 20), true);
    cell = cellPicture(QColor(205, 190, 160));
    soundOn = speakerPicture(true);
    soundOff = speakerPicture(false);
}

void ControlPanel::buildButtons(QWidget* window)
{
    struct ButtonText {
        const char* caption;
        const char* tip;
    };
    // The captions are also the keys by which button() finds a button, and buildControls wires the
    // commands through them. A caption changed here must be changed there too, or the lookup
    // returns null.
    const ButtonText buttons[] = {
        {"Save Game", "Save this game situation to a file"}, {"Load Game", "Load a previously saved game"},
        {"Options", "Set game options"},                     {"Undo", "Undo last move"},
        {"Give Hint", "Give hint for the next move"},        {"Standard", "Start a new game with Standard layout"},
        {"Marguerite", "tart a new game with Marguerite layout"}, {"Bowl Layout", "Start a new game with Bowl layout"},
        {"Random", "Start a new game with random layout"},   {"Log on/off", "Show/Hide moves log"},
        {"Help", "Give help on how to move pieces"},         {"About", "Marblix by Corwel"},
        {"Exit", "Exit this game"},                          {"Auto Move", "Let computer make this move"},
    };
    // Fourteen buttons at steps of 23 pixels put the last one at 4 + 13 * 23 = 303, ending at 324,
    // just above the sound button at 330. One more button would run into it.
    int y = 4;
    for (const ButtonText& sp : buttons) {
        auto* b = new Cellpane(window);
        b->SetCaption(QString::fromUtf8(sp.caption));
        b->SetToolTipText(QString::fromUtf8(sp.tip));
        b->setToolTip(QString::fromUtf8(sp.tip));
        b->setFont(platform::screenFont(QStringLiteral("Arial"), 9, true));
        b->setGeometry(401, y, 104, 21);
        y += 23;
        buttons_.push_back(b);
    }
    takeMoveAuto_ = button(QStringLiteral("Auto Move"));
    takeMoveAuto_->SetPicBack(platform::Colour(0x00C000));
    soundBut_ = new Cellpane(window);
    soundBut_->SetCaption(QString());
    soundBut_->setGeometry(430, 330, 38, 36);
}

void ControlPanel::buildBoxes(QWidget* window)
{
    auto frame = [window](const QString& title, int x, int w, const QString& tip) {
        auto* box = new QGroupBox(title, window);
        box->setGeometry(x, 370, w, 62);
        box->setToolTip(tip);
        return box;
    };
    auto check = [](QGroupBox* box, const QString& caption, const QString& tip) {
        auto* c = new QCheckBox(caption, box);
        c->setGeometry(8, 26, box->width() - 12, 24);
        c->setToolTip(tip);
        return c;
    };
    greenAuto_ = check(frame(QStringLiteral("Green"), 4, 66, {}), QStringLiteral("Auto"),
                       QStringLiteral("If ticked, Green move will be played by computer"));
    redAuto_ = check(frame(QStringLiteral("Red"), 74, 66, {}), QStringLiteral("Auto"),
                     QStringLiteral("If ticked, Red move will be played by computer"));
    redStart_ = check(frame(QStringLiteral("Start"), 144, 66, QStringLiteral("Set Red to start first, if not ticked Green will start first")),
                      QStringLiteral("Red"), {});
    showPieceNums_ = check(frame(QStringLiteral("Piece#"), 214, 72, QStringLiteral("Show piece numbers on the board")),
                           QStringLiteral("Show"), {});
    auto* count = frame(QStringLiteral("Count"), 290, 90, QStringLiteral("Number of pieces remaining on board for each player"));
    for (int side = 0; side < 2; ++side) {
        moveMarker_[side] = new QLabel(count);
        moveMarker_[side]->setGeometry(8 + side * 42, 30, 12, 12);
        // A label paints its palette's window colour only when it fills its own background;
        // without this the marker would stay invisible.
        moveMarker_[side]->setAutoFillBackground(true);
        QPalette pal = moveMarker_[side]->palette();
        pal.setColor(QPalette::Window, side == 0 ? QColor(10, 150, 10) : QColor(200, 20, 20));
        moveMarker_[side]->setPalette(pal);
        pieceCount_[side] = new QLabel(QStringLiteral("14"), count);
        pieceCount_[side]->setGeometry(22 + side * 42, 26, 24, 20);
    }
    auto* status = frame(QStringLiteral("Status"), 384, 120, {});
    messLabel_ = new QLabel(status);
    messLabel_->setGeometry(6, 26, 110, 22);
}

// Compares the whole caption exactly and returns null when nothing matches.
Cellpane* ControlPanel::button(const QString& caption) const
{
    for (Cellpane* b : buttons_)
        if (b->Caption() == caption)
            return b;
    return nullptr;
}

// Brings the panel in line with the game; it changes nothing in the game itself. One of the two
// turn markers is visible at a time, and the Auto Move button takes the colour of the side to
// move.
void ControlPanel::show(const Game& game)
{
    messLabel_->setText(qs(game.status()));
    const bool green = game.sideToMove() == kGreen;
    moveMarker_[0]->setVisible(green);
    moveMarker_[1]->setVisible(!green);
    takeMoveAuto_->SetPicBack(green ? platform::Colour(0x0A960A) : platform::Colour(0x1414C8));
    redStart_->setChecked(!game.greenFirst());
    for (int side = 0; side < 2; ++side)
        pieceCount_[side]->setText(QString::number(game.counts()[static_cast<std::size_t>(side)]));
}

// Takes the ticks away without a clicked signal, so settings_ keeps the user's last choice of
// automatic sides. A running autoMove reads the boxes after its move and then leaves its loop.
void ControlPanel::stopAuto()
{
    greenAuto_->setChecked(false);
    redAuto_->setChecked(false);
}

void MovesLog::build(QWidget* owner)
{
    form_ = new QWidget(owner, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    form_->setWindowTitle(QStringLiteral("MovesLog"));
    form_->setFixedSize(px(7545), px(2340));
    using LogBehaviour = controls::ComboList::Behaviour;
    list_ = new controls::ComboList(form_, LogBehaviour{.menu = LogBehaviour::Menu::Never,
                                                             .topIndex = LogBehaviour::TopIndex::Absent,
                                                             .firstPictureIsOne = false,
                                                             .sortWhatSortsByData = false});
    list_->setGeometry(0, 0, px(7512), px(1428) + 40);
    list_->look().setDropDownHeight(2440);
    list_->setMode(0);
    list_->look().setBorderStyle(0);
    list_->look().setGridLines(true);
    list_->look().setToolTipFlag(true);
    list_->look().setFontname(QStringLiteral("Courier new"));
    list_->look().setFontSize(9);
    list_->setEnabledFlag(true);
}

void MovesLog::add(const LogLine& line)
{
    list_->Additem(qs(line.text), -1, -1, qs(line.font), rgbValue(line.colour));
}

void MovesLog::clear() { list_->Clear(); }

void MovesLog::showBeside(const QWidget& board)
{
    // Keeps the log where it was if it has been placed before and its whole frame lies in the work
    // area of one screen. A place on a screen that is gone, or half over an edge, fails the test
    // and the log is put beside the board instead.
    const QRect kept(form_->pos(), form_->frameGeometry().size());
    const QScreen* at = placed_ ? QGuiApplication::screenAt(kept.center()) : nullptr;
    if (!at || !at->availableGeometry().contains(kept)) {
        const QScreen* boardScreen = board.screen() ? board.screen() : QGuiApplication::primaryScreen();
        if (boardScreen)
            form_->move(platform::placeBeside(board.frameGeometry(), form_->frameGeometry().size(),
                                              boardScreen->availableGeometry()));
        placed_ = true;
    }
    form_->show();
}

void TraceView::buildPanel(QWidget* window, Files files)
{
    debugPanel_ = new QGroupBox(QStringLiteral("Debug"), window);
    // Lies directly to the right of the board's fixed width, outside the visible window, until
    // openTraceView shows it and widens the window.
    debugPanel_->setGeometry(kWindowW, 0, px(6555), px(5805));
    debugPanel_->hide();
    // The tooltips follow the index in debugLists_, and refreshPanel fills the lists by the same
    // index, so the order of names and fills must agree.
    const char* names[9] = {"MovesList", "Selected", "List1", "RowMove", "RowMoveslist",
                            "SameColRows(0)", "SameColRows(1)", "PushRows(0)", "PushRows(1)"};
    for (int i = 0; i < 9; ++i) {
        debugLists_[i] = new QListWidget(debugPanel_);
        debugLists_[i]->setToolTip(QString::fromUtf8(names[i]));
        debugLists_[i]->setFont(platform::screenFont(QStringLiteral("Courier New"), 8));
        debugLists_[i]->setGeometry(4 + (i % 3) * 144, 18 + (i / 3) * 86, 140, 82);
    }
    debugLists_[7]->addItem(QStringLiteral("PushRows"));
    greenStatus_ = new QLabel(debugPanel_);
    redStatus_ = new QLabel(debugPanel_);
    greenStatus_->setGeometry(4, 280, 100, 18);
    redStatus_->setGeometry(110, 280, 100, 18);
    for (auto [l, c] : {std::pair{greenStatus_, QColor(10, 150, 10)}, std::pair{redStatus_, QColor(200, 20, 20)}}) {
        l->setAutoFillBackground(true);
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, c);
        l->setPalette(pal);
    }
    addStepButtons(window, std::move(files));
}

void TraceView::addStepButtons(QWidget* window, Files files)
{
    struct Test {
        const char* caption;
        std::function<void()> action;
    };
    const Test tests[] = {
        {"RankAllRed - move Green first", [this] { game_.rankSide(kRed); }},
        {"RankAllGreen - move Red first", [this] { game_.rankSide(kGreen); }},
        {"RankAllRed", [this] {
             // The status scoring comes before the weights are chosen, because
             // Ranker::refreshStatus leaves Green's weights in force. The other way round the red
             // ranking could run on them.
             game_.refreshRankStatus();
             game_.reloadWeights(kRed);
             game_.rankSide(kRed);
         }},
        {"RankAllGreen", [this] {
             game_.refreshRankStatus();
             game_.reloadWeights(kGreen);
             game_.rankSide(kGreen);
         }},
        {"RankCurrentRed", [this] {
             game_.selectWeights(kRed);
             game_.rankCurrent(kRed, "NOW RED");
         }},
        {"RankCurrentGreen", [this] { game_.rankCurrent(kGreen, "NOW GREEN"); }},
        {"FindPushRows", [] {}},
        {"FindValidMoves", [this] {
             debugLists_[2]->clear();
             const Analysis a = analyse(game_.board());
             for (int p = 1; p <= kPieces; ++p)
                 debugLists_[2]->addItem(qs(twoDigits(p) + ">" + a.lists[static_cast<std::size_t>(p)].moves.text()));
         }},
        {"SameColRows", [] {}},
        {"Load g3.mrq", [load = files.load] { load(QStringLiteral("g3.mrq")); }},
        {"Save g3.mrq", [save = files.save] { save(QStringLiteral("g3.mrq")); }},
    };
    int i = 0;
    for (const Test& t : tests) {
        auto* b = new QPushButton(QString::fromUtf8(t.caption), debugPanel_);
        b->setGeometry(4 + (i % 2) * 216, 302 + (i / 2) * 26, 212, 24);
        // The table of tests is local to this function, so the lambda needs its own copy of the
        // action; a reference would dangle by the time the button is clicked.
        auto action = t.action;
        // This one button writes its own result into list 2. refreshPanel would replace it at once
        // with the mixed runs, so the refresh is left out for it.
        const bool fillsList1 = QString::fromUtf8(t.caption) == QStringLiteral("FindValidMoves");
        QObject::connect(b, &QPushButton::clicked, window, [this, action, fillsList1] {
            action();
            if (!fillsList1)
                refreshPanel();
            showWeights();
        });
        ++i;
    }
}

void TraceView::buildRankingWindow(QWidget* window)
{
    form4_ = new QWidget(window, Qt::Window);
    form4_->setWindowTitle(QStringLiteral("Form4"));
    form4_->resize(px(13110), px(6180));
    form4_->setFont(platform::screenFont(QStringLiteral("MS Sans Serif"), 8.25));
    ranks_ = new QTableWidget(16, 14, form4_);
    ranks_->setGeometry(0, 0, px(7008), px(1392));
    // Fourteen columns: the criterion's number, the weight now in force, and the twelve weights
    // for marble differences -5 to 5 and the opening column 6.
    ranks_->setHorizontalHeaderLabels(QString("#|N|-5|-4|-3|-2|-1|0|1|2|3|4|5|6").split('|'));
    ranks_->verticalHeader()->hide();
    for (int c = 0; c < 14; ++c)
        ranks_->setColumnWidth(c, px(450));
    for (int r = 1; r <= 15; ++r)
        ranks_->setItem(r - 1, 0, new QTableWidgetItem(qs(platform::numberText(r))));
    ranks_->setRowCount(15);
    rankValue_ = new QLineEdit(form4_);
    rankValue_->setGeometry(px(7008) + 8, 0, px(1065), px(315));
    // Also the target of the board's hover text, so this window has to exist from the start even
    // while it stays hidden.
    hoverLabel_ = new QLabel(QStringLiteral("remove check integrity and save to debug"), form4_);
    hoverLabel_->setGeometry(px(7008) + 8, px(315) + 6, px(5940), px(864));
    hoverLabel_->setFrameStyle(QFrame::Box);
    hoverLabel_->setWordWrap(true);
    moves_ = new QTableWidget(0, 17, form4_);
    moves_->setGeometry(0, px(1392) + 4, px(13008), px(4704));
    QStringList heads;
    for (const char* h : kCriteriaCaptions)
        heads << QString::fromUtf8(h);
    moves_->setHorizontalHeaderLabels(heads);
    moves_->setColumnWidth(0, px(3000));
    for (int c = 1; c < 17; ++c)
        moves_->setColumnWidth(c, px(600));
    QObject::connect(ranks_, &QTableWidget::currentCellChanged, window, [this](int r, int c) {
        if (auto* item = ranks_->item(r, c))
            rankValue_->setText(qs(platform::plainNumberText(platform::leadingNumber(ss(item->text())))));
    });
    // Return writes the typed number into the selected cell of the table and nowhere else: the
    // ranker's weights stay as they are, and the next showWeights overwrites the cell.
    QObject::connect(rankValue_, &QLineEdit::returnPressed, window, [this] {
        const int r = ranks_->currentRow(), c = ranks_->currentColumn();
        if (r >= 0 && c >= 0)
            ranks_->setItem(r, c, new QTableWidgetItem(qs(platform::plainNumberText(platform::leadingNumber(ss(rankValue_->text()))))));
    });
}

// Does the work for windows that are visible and skips the rest, since a board analysis and a
// table fill at each redraw would be wasted on hidden ones. Both panels must have been built
// before the first call.
void TraceView::refresh()
{
    if (debugPanel_->isVisible())
        refreshPanel();
    if (form4_->isVisible())
        showWeights();
}

void TraceView::refreshPanel()
{
    auto fill = [](QListWidget* l, const std::vector<std::string>& items) {
        l->clear();
        for (const auto& i : items)
            l->addItem(qs(i));
    };
    // One analysis of the current board serves the runs, row moves and pushes below, so the lists
    // show the same position.
    const Analysis a = analyse(game_.board());
    fill(debugLists_[0], game_.movesList());
    std::vector<std::string> sel;
    for (const auto& e : game_.selection())
        sel.push_back(twoDigits(e.cell) + "," + twoDigits(e.piece));
    fill(debugLists_[1], sel);
    fill(debugLists_[2], mixedRuns(game_.board(), a, 3));
    std::vector<std::string> rows, pushes[2], rowMoveTexts;
    for (const Move& m : rowMoves(game_.board(), a, game_.sideToMove()))
        rowMoveTexts.push_back(m.body());
    fill(debugLists_[4], rowMoveTexts);
    // Sides count from 1: green fills lists 5 and 7, red lists 6 and 8, while pushes is indexed
    // from 0.
    for (int side : {kGreen, kRed}) {
        fill(debugLists_[4 + side], sameColRowTexts(game_.board(), a, side));
        for (const Move& m : pushRows(game_.board(), a, side))
            pushes[side - 1].push_back(m.entryText());
        fill(debugLists_[6 + side], pushes[side - 1]);
    }
    greenStatus_->setText(QString::number(game_.ranker().greenStatus()));
    redStatus_->setText(QString::number(game_.ranker().redStatus()));
}

void TraceView::showWeights()
{
    // Criterion i stands in table row i - 1. weights() is indexed by the criterion itself because
    // its entry 0 holds the kind bonus, whereas kWeightTable starts at 0. setItem takes ownership
    // of the new item and deletes the one it replaces.
    for (int i = 1; i <= 15; ++i) {
        ranks_->setItem(i - 1, 1, new QTableWidgetItem(QString::number(game_.ranker().weights()[static_cast<std::size_t>(i)])));
        for (int j = 0; j < 12; ++j)
            ranks_->setItem(i - 1, 2 + j, new QTableWidgetItem(QString::number(kWeightTable[i - 1][j])));
    }
    const auto& rows = game_.ranker().rows();
    // The row count follows the ranking, so rows left from a longer earlier list disappear. Column
    // 0 holds the move text, 1 to 15 the criteria and 16 the total.
    moves_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < 17; ++c)
            moves_->setItem(r, c, new QTableWidgetItem(qs(rows[static_cast<std::size_t>(r)].cell(c))));
}

void TraceView::showRankingWindow()
{
    form4_->move(px(6090), px(7425));
    form4_->show();
    showWeights();
}

// --- the board window -----------------------------------------------------------------------

MarblixWindow::MarblixWindow(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(kTitle);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setFont(platform::screenFont(QStringLiteral("Arial"), 9, true));
    setFixedSize(kWindowW, kWindowH);
    appFolder_ = programFolder();
    // The order of construction matters: the hooks set below write into the log, and startUp reads
    // and moves widgets of each part, so it comes last.
    buildControls();
    trace_.buildPanel(this, {[this](const QString& name) { loadGame(name); }, [this](const QString& name) { saveGame(name); }});
    form2_ = new OptionsForm(this);
    form2_->hide();
    log_.build(this);
    trace_.buildRankingWindow(this);
    game_.setHooks({[this](const std::string& name) { playSound(name); }, [this](const LogLine& l) { log_.add(l); },
                    [this] { log_.clear(); }});
    // Qt keeps override cursors on a stack, so each change to busy must be matched by one back, or
    // the waiting cursor stays. The Auto Move button is disabled for the same span.
    busy_.setOnChange([this](bool busy) {
        controls_.autoMoveButton()->setEnabled(!busy);
        if (busy)
            QApplication::setOverrideCursor(Qt::BusyCursor);
        else
            QApplication::restoreOverrideCursor();
    });
    // Installed on the application, so the filter sees events of other windows and of the controls
    // as well; eventFilter picks out those that concern this window.
    qApp->installEventFilter(this);
    startUp();
}

MarblixWindow::~MarblixWindow()
{
    // The filter and both callbacks refer to this object. They are removed before the members go,
    // so nothing calls into a window that is half destroyed.
    qApp->removeEventFilter(this);
    busy_.setOnChange(nullptr);
    game_.setHooks({});
}

QString MarblixWindow::programFolder() const
{
    QString f = QString::fromStdString(platform::programFolder().string());
    // Callers append a bare file name to the result, so it must end with a slash, and with one
    // alone.
    if (!f.endsWith('/'))
        f += '/';
    return f;
}

const QImage& MarblixWindow::marbleImage(int piece, bool raised) const
{
    // Pieces 1 to 14 are green and use picture 0, those from 15 on are red and use picture 1.
    const int side = piece < 15 ? 0 : 1;
    // With the raised look, resting marbles look raised and selected ones flat.
    const bool up = settings_.raised == 1 ? !raised : raised;
    return up ? art_.up[side] : art_.flat[side];
}

// The board view, then each part's widgets in turn, wired to the commands.
void MarblixWindow::buildControls()
{
    board_ = new BoardView(this);
    controls_.buildButtons(this);
    // Hands the mouse button to the command. Help needs it to tell a left release from others; the
    // remaining commands ignore it and answer to any button.
    auto mouseUp = [this](const QString& caption, auto fn) {
        connect(button(caption), &Cellpane::MouseUp, this, [fn](const BoxMouseEvent& e) { fn(e.button); });
    };
    auto click = [this](const QString& caption, auto fn) { connect(button(caption), &Cellpane::Click, this, fn); };
    mouseUp(QStringLiteral("Save Game"), [this](int) { playSound("click"); saveGame(QString()); });
    mouseUp(QStringLiteral("Load Game"), [this](int) { playSound("click"); loadGame(QString()); });
    mouseUp(QStringLiteral("Options"), [this](int) { showOptions(); });
    mouseUp(QStringLiteral("Undo"), [this](int) { undo(); });
    mouseUp(QStringLiteral("Give Hint"), [this](int) { giveHint(); });
    mouseUp(QStringLiteral("Log on/off"), [this](int) { toggleLog(); });
    mouseUp(QStringLiteral("Help"), [this](int b) { helpReleased(b); });
    mouseUp(QStringLiteral("Auto Move"), [this](int) { autoMove(); });
    click(QStringLiteral("Standard"), [this] { layoutCommand(Layout::Standard); });
    click(QStringLiteral("Marguerite"), [this] { layoutCommand(Layout::Marguerite); });
    click(QStringLiteral("Bowl Layout"), [this] { layoutCommand(Layout::Bowl); });
    click(QStringLiteral("Random"), [this] { layoutCommand(Layout::Random); });
    click(QStringLiteral("About"), [this] { showAbout(); });
    click(QStringLiteral("Exit"), [this] { exitCommand(); });
    connect(soundButton(), &Cellpane::MouseUp, this, [this](const BoxMouseEvent&) {
        // Flips between 0 and 1; another stored value is left alone, as in showSoundState.
        if (settings_.sound == 1)
            setSoundFlag(0);
        else if (settings_.sound == 0)
            setSoundFlag(1);
    });

    controls_.buildBoxes(this);
    connect(greenAuto(), &QCheckBox::clicked, this, [this](bool on) { playSound("beep4"); settings_.greenAuto = on ? 1 : 0; });
    connect(redAuto(), &QCheckBox::clicked, this, [this](bool on) { playSound("beep4"); settings_.redAuto = on ? 1 : 0; });
    // Changes who begins and also who is to move at this moment, so a click in the middle of a
    // game passes the turn. The box is not set off by ControlPanel::show, which uses setChecked.
    connect(redStart(), &QCheckBox::clicked, this, [this](bool on) {
        playSound("beep4");
        settings_.greenFirst = on ? 0 : 1;
        game_.setGreenFirst(!on);
        game_.setSideToMove(on ? kRed : kGreen);
        refresh();
    });
    connect(showPieceNums(), &QCheckBox::clicked, this, [this](bool on) {
        playSound("beep4");
        settings_.numbers = on ? 1 : 0;
        refresh();
    });
}

void MarblixWindow::startUp()
{
    // Settings in the current folder; defaults for whatever cannot be read.
    const platform::OwnFile file(platform::currentFolder(), "marblix.cfg");
    const platform::OwnFileRead got = file.read();
    // Content is handed over only if the file was read whole. Otherwise readSettings gets no text,
    // so half a file is not taken for settings.
    const SettingsRead read = readSettings(got.whole() ? std::optional<std::string>(got.bytes) : std::nullopt);
    settings_ = read.settings;
    if (got.missing()) {
        platform::msgBox(QStringLiteral("Error reading configuration file:\r\nmarblix.cfg\r\ndefaults assumed"),
                         platform::MsgButtons::Ok, kTitle, platform::MsgIcon::None, 1, this);
    } else if (!read.ok) {
        // Kept aside before Exit writes the settings in its place.
        if (got.whole())
            file.damaged();
        const QString why = !got.whole()       ? QString::fromStdString(got.reason)
                            : got.bytes.empty() ? QStringLiteral("it is empty, defaults assumed")
                                                : QStringLiteral("its settings cannot be read, defaults assumed");
        // Stays true if the damaged file could not be put aside; saveSettings then does not write
        // over it.
        settingsLeftAlone_ = !platform::setDamagedFileAside(file.path(), why, kTitle, this);
    }
    if (settings_.boardPlaced)
        move(px(settings_.boardLeft), px(settings_.boardTop));
    else
        move(px(75), px(645));
    // Each run starts with tracing off whatever the file says; it takes the code in the options
    // window to turn it on.
    settings_.trace = 0;
    // newGameRemembered needs one of the four layout flags. With none set it would start no layout
    // at all, so Standard is taken.
    if (settings_.random + settings_.standard + settings_.bowl + settings_.marguerite == 0)
        settings_.standard = 1;
    greenAuto()->setChecked(settings_.greenAuto == 1);
    redAuto()->setChecked(settings_.redAuto == 1);
    game_.setRepeatAllowed(settings_.repeat == 1);
    game_.setGreenFirst(settings_.greenFirst == 1);
    showPieceNums()->setChecked(settings_.numbers == 1);

    traceAccessCode_ = qs(marblix::traceAccessCode());

    // The game begins before the remembered layout is set on it. Weights are loaded after that and
    // before the status is scored, so the status belongs to the position on the board.
    game_.beginGame();
    newGameRemembered();
    game_.reloadWeights();
    trace_.showWeights();
    refreshStatus();

    // Position and flag are restored first, because showBeside uses them to decide whether the old
    // place still fits on a screen.
    log_.setPlaced(read.settings.logPlaced);
    log_.window()->move(px(settings_.logLeft), px(settings_.logTop));
    if (settings_.log == 1)
        log_.showBeside(*this);
    showSoundState();
    refresh();
}

void MarblixWindow::newGameRemembered()
{
    // While this is true layoutCommand skips its question about a reset. It is cleared again at
    // once, so later clicks on a layout button do ask.
    startupMark_ = true;
    // The first flag that is 1 decides, in this order, if a settings file has several set.
    // layoutCommand then leaves exactly one.
    if (settings_.random == 1)
        layoutCommand(Layout::Random);
    else if (settings_.standard == 1)
        layoutCommand(Layout::Standard);
    else if (settings_.bowl == 1)
        layoutCommand(Layout::Bowl);
    else if (settings_.marguerite == 1)
        layoutCommand(Layout::Marguerite);
    startupMark_ = false;
}

// --- display ------------------------------------------------------------------------------------

void MarblixWindow::refresh()
{
    // The common last step of commands that change what is shown. update() merely schedules the
    // painting, so several refreshes in a row cost one repaint of the board.
    controls_.show(game_);
    board_->update();
    trace_.refresh();
}

void MarblixWindow::paintEvent(QPaintEvent*)
{
    // The board view paints everything; the window keeps its plain background.
}

void MarblixWindow::playSound(const std::string& name)
{
    if (settings_.sound != 1)
        return;
    const auto path = platform::findFile(platform::programFolder(), name + ".wav");
    platform::Sound::play(QString::fromStdString(path.string()));
}

void MarblixWindow::showSoundState()
{
    if (settings_.sound == 1) {
        soundButton()->SetPicture(art_.soundOn);
        playSound("cnqsndon");
    } else if (settings_.sound == 0) {
        soundButton()->SetPicture(art_.soundOff);
    }
}

void MarblixWindow::setSoundFlag(int value)
{
    // The flag is stored first because showSoundState and playSound read it: switching on is then
    // heard, and switching off is silent.
    settings_.sound = value;
    form2_->showSound(value);
    showSoundState();
}

// Other handlers run inside this wait and may reset or replace the game. A caller must look at
// stopPlay_ again before it touches the game.
void MarblixWindow::breath()
{
    // Lets pending clicks and keys run between computer moves.
    pacer_.wait(1);
}

void MarblixWindow::refreshStatus()
{
    game_.refreshRankStatus();
}

// --- board clicks -----------------------------------------------------------------------------

void MarblixWindow::pieceReleased(int piece, int button)
{
    // While the computer is at work, its pause included, a click on a cell gives an error sound
    // and changes nothing.
    if (busy_.busy()) {
        playSound("err3");
        return;
    }
    // A layout or load leaves stopPlay_ set, and afterMove would then drop the turn. A right click
    // on the opponent's marble lets play go on again; cellReleased does the same for a right click
    // with marbles selected.
    if (button == 2 && sideOfPiece(piece) != game_.sideToMove())
        stopPlay_ = false;
    const EntryResult r = game_.pieceReleased(piece, button);
    if (!r.sound.empty())
        playSound(r.sound);
    refresh();
    if (r.moved)
        afterMove(r.pieceList, r.moveText);
}

void MarblixWindow::cellReleased(int cell, int button)
{
    if (busy_.busy()) {
        playSound("err3");
        return;
    }
    if (!game_.selection().empty() && button == 2)
        stopPlay_ = false;
    const EntryResult r = game_.cellReleased(cell, button);
    if (!r.sound.empty())
        playSound(r.sound);
    refresh();
    if (r.moved)
        afterMove(r.pieceList, r.moveText);
}

void MarblixWindow::freeAreaClicked()
{
    // Works even while the computer is busy: besides dropping the selection it cuts short a
    // running pause, which a click on a cell does not do.
    game_.clearSelection();
    if (pausing_)
        pacer_.finish();
    refresh();
}

void MarblixWindow::mouseReleaseEvent(QMouseEvent* event)
{
    freeAreaClicked();
    QWidget::mouseReleaseEvent(event);
}

void MarblixWindow::hover(int cell)
{
    const int piece = game_.board().at(cell);
    // In trace mode the board's two views are compared: the piece found in a cell must name that
    // same cell as its place.
    if (settings_.trace == 1 && piece && game_.board().cellOf(piece) != cell)
        platform::msgBox(QStringLiteral("Whoat and Whereis do not match"), platform::MsgButtons::Ok, kTitle, platform::MsgIcon::None, 1, this);
    hoverLabel()->setText(qs(game_.hoverText(cell)));
}

// --- moves ---------------------------------------------------------------------------------------

void MarblixWindow::afterMove(const std::string& pieceList, const std::string& moveText)
{
    game_.clearSelection();
    // Set when a new layout or a loaded game took over. The move belongs to the game before that,
    // so it is neither recorded nor answered.
    if (stopPlay_) {
        refresh();
        return;
    }
    game_.setStatus({});
    // autoMove passes empty texts because its move is already in the record; a second entry would
    // count it twice.
    if (!moveText.empty())
        game_.recordHumanMove(pieceList, moveText);
    refresh();
    if (checkGameEnd())
        return;
    // Shows the move before the computer begins to think. The player may reset the game in this
    // gap, hence the second look at stopPlay_.
    breath();
    if (stopPlay_)
        return;
    // The turn has not changed yet, so the side to move is still the one that moved. If green
    // moved and Red's Auto is ticked, red becomes the side to move, plays, and the turn goes back
    // to green.
    const int mover = game_.sideToMove();
    const int next = otherSide(mover);
    game_.setStatus(next == kGreen ? "Green move" : "Red move");
    game_.setSideToMove(next);
    refresh();
    QCheckBox* nextAuto = next == kGreen ? greenAuto() : redAuto();
    if (nextAuto->isChecked()) {
        if (settings_.trace == 1)
            saveGame(QStringLiteral("debug.mrq"));
        refreshStatus();
        // False if the side has no move or play was stopped. Without a move the turn stays with
        // that side and its status text remains.
        const bool played = playAutomove(1, next);
        if (stopPlay_)
            return;
        if (played) {
            game_.setStatus(next == kGreen ? "Red move" : "Green move");
            if (checkGameEnd())
                return;
            game_.setSideToMove(mover);
        }
    }
    if (settings_.trace == 1)
        showChecks(this, game_.checkBoard());
    refresh();
}

bool MarblixWindow::playAutomove(int mode, int side)
{
    // Busy until the function returns, on each of its paths. autoMove holds it as well, so holds
    // can be nested.
    auto hold = busy_.hold();
    if (mode == 1) {
        game_.setStatus(side == kGreen ? "Automove Green" : "Automove Red");
        refresh();
        // Paints the label at once. The search that follows does not return to the event loop, so
        // a scheduled update would show the text only after the move was found.
        messLabel()->repaint();
    }
    auto plan = game_.chooseAutomove(side);
    if (!plan) {
        game_.setStatus(side == kGreen ? "No move for Green" : "No move for Red");
        refresh();
        return false;
    }
    if (mode == 1)
        game_.playAutomove(*plan);
    refresh();
    breath();
    // The wait above may have brought a new layout. Stopping here keeps the old move out of the
    // record of the new game.
    if (stopPlay_)
        return false;
    // Mode 0 keeps the plan without having played it on the board; mode 1 played it above and goes
    // on to record it.
    if (mode == 0) {
        hintMove_ = plan;
        return true;
    }
    game_.recordAutomove(*plan, side);
    // The moved marbles are shown lifted for the length of the pause, and refresh runs once to
    // lift them and once to set them down. An interval of 0 skips both.
    if (settings_.pauseInterval > 0) {
        pausePieces_.clear();
        for (int i = 0; i < plan->move.n; ++i)
            pausePieces_.push_back(plan->move.pieces[static_cast<std::size_t>(i)]);
        refresh();
        // Tells freeAreaClicked, layoutCommand and loadGame that there is a wait to cut short. The
        // interval is in seconds and the wait in milliseconds: 3 gives 3000, and the form's upper
        // limit of 32767 gives 32,767,000, which fits an int.
        pausing_ = true;
        // The pause: its interval on the clock, or a click on the board window.
        pacer_.wait(settings_.pauseInterval * 1000);
        pausing_ = false;
        pausePieces_.clear();
        refresh();
    }
    return true;
}

void MarblixWindow::autoMove()
{
    // Keeps a key press or a confirmed hint from starting a second run inside the first one's
    // waits.
    if (busy_.busy())
        return;
    auto hold = busy_.hold();
    stopPlay_ = false;
    for (;;) {
        if (settings_.trace == 1)
            saveGame(QStringLiteral("debug.mrq"));
        // Noted before the move, so the status text below names the other side.
        const bool greenMoved = game_.sideToMove() == kGreen;
        refreshStatus();
        if (!playAutomove(1, game_.sideToMove()) || pacer_.stopped())
            return;
        game_.setStatus(greenMoved ? "Red move" : "Green move");
        refresh();
        breath();
        if (stopPlay_ || pacer_.stopped())
            return;
        // With at most one side automatic, afterMove takes over: it tests for the end, passes the
        // turn and plays an answer if the next side has its Auto ticked. With both ticked the loop
        // goes on itself, so two computer sides do not call each other ever deeper.
        if (!(greenAuto()->isChecked() && redAuto()->isChecked())) {
            afterMove(std::string(), std::string());
            return;
        }
        game_.swapTurn();
        refresh();
        // checkGameEnd returns false after Cancel, so endCancelled_ has to be tested as well to
        // leave the loop.
        if (checkGameEnd() || endCancelled_)
            return;
    }
}

bool MarblixWindow::checkGameEnd()
{
    endCancelled_ = false;
    if (stopPlay_)
        return false;
    // The state of both Auto boxes goes into the decision, in the order green, red; 0 means that
    // play continues.
    const int loser = game_.loser({greenAuto()->isChecked(), redAuto()->isChecked()});
    if (loser == 0)
        return false;
    // Takes back the deciding move, so the trace file written below holds the game as it stood
    // before it.
    game_.undo();
    showChecks(this, game_.checkBoard());
    // One trace file a game: a game played on after Cancel rewrites its own.
    if (traceName_.isEmpty())
        traceName_ = qs(nextFreeTraceName(platform::programFolder()));
    const QString name = traceName_;
    saveGame(appFolder_ + name);
    refresh();
    const auto answer = platform::msgBox(QString(loser == kGreen ? "GREEN" : "RED") +
                                             " lost, play another game?\r\n\r\nNote:\r\nGame moves saved in file:\r\n" + name,
                                         platform::MsgButtons::YesNoCancel, kTitle, platform::MsgIcon::None, 1, this);
    if (answer == platform::MsgResult::Yes) {
        // Starts the same layout without asking about a reset. It returns true, as quitting does,
        // so that callers stop working on the finished game.
        newGameRemembered();
        if (settings_.trace == 1)
            showChecks(this, game_.checkBoard());
        refresh();
        return true;
    }
    if (answer == platform::MsgResult::No) {
        quitGame();
        return true;
    }
    // Cancel plays on from the position before the final move, but a run of
    // automatic moves stops here: it would only reach the same question again.
    endCancelled_ = true;
    return false;
}

// --- commands -------------------------------------------------------------------------------------

void MarblixWindow::layoutCommand(Layout layout)
{
    playSound("click");
    if (!startupMark_ &&
        platform::msgBox(QStringLiteral("Do you want to reset?"), platform::MsgButtons::YesNo, kTitle,
                         platform::MsgIcon::None, 1, this) != platform::MsgResult::Yes)
        return;
    // The ticks are remembered, cleared while the board is replaced, and put back below. That
    // happens before an interrupted automatic run wakes up, so it is stopPlay_, not the boxes,
    // that ends the run.
    const bool green = greenAuto()->isChecked(), red = redAuto()->isChecked();
    // Rows exist once a status or ranking has been made. On the very first layout at startup the
    // table can still be empty, and then there is no play to stop.
    if (!game_.ranker().rows().empty()) {
        controls_.stopAuto();
        stopPlay_ = true;
    }
    // Ends the pause now, so the suspended playAutomove returns as soon as this command is done.
    if (pausing_)
        pacer_.finish();
    hintPieces_.clear();
    FreezeWindow(this, 1);
    game_.setLayout(layout);
    FreezeWindow(this, 0);
    // A new game gets a trace file of its own: checkGameEnd picks the next free name when this is
    // empty.
    traceName_.clear();
    refreshStatus();
    // Exactly one of the four becomes 1, and that is the layout remembered for the next start.
    settings_.random = layout == Layout::Random;
    settings_.standard = layout == Layout::Standard;
    settings_.bowl = layout == Layout::Bowl;
    settings_.marguerite = layout == Layout::Marguerite;
    greenAuto()->setChecked(green);
    redAuto()->setChecked(red);
    if (settings_.trace == 1)
        showChecks(this, game_.checkBoard());
    refresh();
}

void MarblixWindow::giveHint()
{
    if (busy_.busy())
        return;
    stopPlay_ = false;
    std::optional<AutoPlan> plan;
    {
        // The inner block ends the hold before the question is asked. If it lasted longer,
        // autoMove would find the window busy and return without playing.
        auto hold = busy_.hold();
        plan = game_.hint();
    }
    if (!plan) {
        refresh();
        return;
    }
    hintPieces_.clear();
    for (int i = 0; i < plan->move.n; ++i)
        hintPieces_.push_back(plan->move.pieces[static_cast<std::size_t>(i)]);
    refresh();
    const auto answer = platform::msgBox(QStringLiteral("Move ") + qs(plan->logText) +
                                             "\r\n\r\nDo you wish to action this move?",
                                         platform::MsgButtons::YesNo, QStringLiteral("Hint"), platform::MsgIcon::None, 1, this);
    hintPieces_.clear();
    refresh();
    // The plan shown is not handed over: autoMove chooses a move afresh for the side to move.
    if (answer == platform::MsgResult::Yes)
        autoMove();
}

void MarblixWindow::undo()
{
    if (busy_.busy())
        return;
    // The board is checked only if there was a move to take back; the redraw happens either way.
    if (game_.undo())
        showChecks(this, game_.checkBoard());
    refresh();
}

void MarblixWindow::saveGame(const QString& name)
{
    // An empty name means that the user is to be asked, and an empty answer ends the command
    // without a message.
    QString path = name;
    if (path.isEmpty())
        path = AskFileName(this, 1, QStringLiteral("Select file to Save Marblix Game"), kFilter, QString(), appFolder_);
    if (path.isEmpty())
        return;
    // A bare name such as debug.mrq is taken from the current folder, not the program folder; a
    // name with a full path is used as it is.
    const std::filesystem::path target = QFileInfo(path).isAbsolute()
                                             ? std::filesystem::path(ss(path))
                                             : platform::currentFolder() / ss(path);
    const auto real = platform::findFile(target.parent_path(), target.filename().string());
    if (const platform::WriteResult written = platform::writeLines(real, gameLines(game_.toSaved())); !written) {
        platform::msgBox(QStringLiteral("Error reading: ") + path + QStringLiteral("\r\nthe file could not be written (") +
                             QString::fromStdString(written.reason()) + QStringLiteral(")"),
                         platform::MsgButtons::Ok, kTitle, platform::MsgIcon::None, 1, this);
        return;
    }
    // Names of this kind are written without a log line or a message. A failed write has already
    // been reported above, for these names too.
    if (isSilentSaveName(ss(path)))
        return;
    game_.log("Saved>" + ss(path), kBlack, "Courier new");
    platform::msgBox(QStringLiteral("Game saved to:\r\n") + path, platform::MsgButtons::Ok, kTitle, platform::MsgIcon::None, 1, this);
}

void MarblixWindow::loadGame(const QString& name)
{
    QString path = name;
    if (path.isEmpty())
        path = AskFileName(this, 0, QStringLiteral("Select file to Load Marblix Game"), kFilter, QString(), appFolder_);
    if (path.isEmpty())
        return;
    const std::filesystem::path target = QFileInfo(path).isAbsolute()
                                             ? std::filesystem::path(ss(path))
                                             : platform::currentFolder() / ss(path);
    const auto lines = platform::readLines(platform::findFile(target.parent_path(), target.filename().string()));
    std::string why = "the file cannot be read";
    const auto saved = lines ? parseGame(*lines, &why) : std::nullopt;
    if (!saved) {
        // Checked whole before anything changes: the game in play stays.
        platform::msgBox(QStringLiteral("Error reading: ") + path + QStringLiteral("\r\n") + qs(why),
                         platform::MsgButtons::Ok, kTitle, platform::MsgIcon::None, 1, this);
        return;
    }
    // From here on the file is known to be good. Automatic play is halted as in layoutCommand, so
    // a suspended run does not carry on with the loaded game.
    const bool green = greenAuto()->isChecked(), red = redAuto()->isChecked();
    if (!game_.ranker().rows().empty()) {
        controls_.stopAuto();
        stopPlay_ = true;
    }
    if (pausing_)
        pacer_.finish();
    hintPieces_.clear();
    FreezeWindow(this, 1);
    game_.loadSaved(*saved, ss(path));
    FreezeWindow(this, 0);
    traceName_.clear();
    // The file decides who begins, so the setting follows the game and is saved that way at exit.
    settings_.greenFirst = game_.greenFirst() ? 1 : 0;
    refresh();
    platform::msgBox(QStringLiteral("Saved game loaded from:\r\n") + path, platform::MsgButtons::Ok, kTitle,
                     platform::MsgIcon::None, 1, this);
    // Put back after the message has been closed.
    greenAuto()->setChecked(green);
    redAuto()->setChecked(red);
}

void MarblixWindow::showOptions()
{
    playSound("click");
    form2_->exec();
}

void MarblixWindow::saveSettings()
{
    // Places are stored in twips and turned back into pixels by startUp: at 15 twips a pixel, x =
    // 5 is written as 75.
    settings_.boardLeft = static_cast<int>(platform::pixelsToTwips(x()));
    settings_.boardTop = static_cast<int>(platform::pixelsToTwips(y()));
    settings_.logLeft = static_cast<int>(platform::pixelsToTwips(log_.window()->x()));
    settings_.logTop = static_cast<int>(platform::pixelsToTwips(log_.window()->y()));
    settings_.log = log_.window()->isVisible() ? 1 : 0;
    settings_.greenFirst = game_.greenFirst() ? 1 : 0;
    if (settingsLeftAlone_)
        return; // a damaged file that could not be moved aside: the user was told
    const platform::OwnFile file(platform::currentFolder(), "marblix.cfg");
    const platform::WriteResult written = file.write(platform::joinLines(settingsLines(settings_)));
    // The exchange is reached only after a failed write and returns the flag's old value. Exit
    // saves twice, in exitCommand and in quitGame: the first failure gives a message and the
    // second stays quiet.
    if (!written && !std::exchange(settingsNotWrittenTold_, true)) // told once, not at each write
        platform::msgBox(QStringLiteral("Error writing: marblix.cfg\r\n%1").arg(QString::fromStdString(written.reason())),
                         platform::MsgButtons::Ok, kTitle, platform::MsgIcon::None, 1, this);
}

void MarblixWindow::exitCommand()
{
    playSound("click");
    if (platform::msgBox(QStringLiteral("Exit this game?"), platform::MsgButtons::YesNo, kTitle, platform::MsgIcon::None, 1,
                         this) != platform::MsgResult::Yes)
        return;
    saveSettings();
    playSound("thanks");
    quitGame();
}

void MarblixWindow::quitGame()
{
    saveSettings();
    // exit() merely asks the event loop to end, while an automatic run may still be suspended in a
    // wait. Stopping the pacer lets autoMove see stopped() and return.
    pacer_.stop();
    if (helpForm_)
        helpForm_->hide();
    log_.window()->hide();
    trace_.rankingWindow()->hide();
    hide();
    QCoreApplication::exit(0);
}

void MarblixWindow::closeEvent(QCloseEvent* event)
{
    // As in quitGame, an automatic run must not go on behind a closed window.
    pacer_.stop();
    log_.window()->hide();
    trace_.rankingWindow()->hide();
    if (helpForm_)
        helpForm_->hide();
    QWidget::closeEvent(event);
}

void MarblixWindow::toggleLog()
{
    playSound("cnqvlog");
    // Read before the change, since the window's visibility itself is the state that is toggled.
    const bool show = !log_.window()->isVisible();
    if (show)
        log_.showBeside(*this);
    else
        log_.window()->hide();
    settings_.log = show ? 1 : 0;
}

void MarblixWindow::helpReleased(int button)
{
    playSound("click");
    // A left release opens the help, whose form is made on first use and then kept. Other buttons
    // open the trace view, provided that tracing is on.
    if (button == 1) {
        if (!helpForm_)
            helpForm_ = std::make_unique<HelpForm>(QStringLiteral("Marblix Help"), HelpForm::Variant::Standard, this);
        helpForm_->SetTag(appFolder_ + "marblix.htm");
        platform::bringForward(*helpForm_);
        return;
    }
    if (settings_.trace == 1)
        openTraceView();
}

void MarblixWindow::openTraceView()
{
    trace_.showRankingWindow();
    QWidget* debugPanel = trace_.panel();
    const QScreen* at = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect avail = at ? at->availableGeometry() : QRect(0, 0, kWindowW + debugPanel->width(), kWindowH);
    log_.window()->move(avail.left(), log_.window()->y());
    debugPanel->show();
    // Widened only as far as the work area reaches from where the window
    // stands, so it shows whole where the desktop ignores the move below.
    const int frameWidth = frameGeometry().width() - width();
    // The width left between the window's left edge and the end of the work area, without the
    // frame. QRect's right() is the last pixel inside, hence the + 1: an edge at 1919, a window at
    // 100 and a frame of 2 leave 1920 - 100 - 2 = 1818.
    const int reach = avail.right() + 1 - frameGeometry().left() - frameWidth;
    // Board and panel together need 507 + 437 = 944 pixels and get at least that. If the reach is
    // shorter, the window sticks out and is moved to the left edge below.
    setFixedSize(std::max(reach, kWindowW + debugPanel->width()), std::max(kWindowH, debugPanel->height()));
    if (frameGeometry().right() > avail.right())
        move(avail.left(), y());
    trace_.refreshPanel();
}

void MarblixWindow::showAbout()
{
    playSound("click");
    AboutForm about(kTitle,
                    QStringLiteral("Marblix: two sides of fourteen marbles push each other on a board of 61 cells. "
                                   "Push six of the other side's marbles off the board to win."),
                    art_.flat[0], AboutForm::Closing::Standard, this);
    about.exec();
}

// --- keys ------------------------------------------------------------------------------------------

bool MarblixWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        // The window sees its own keys before its controls do: those that
        // type a character (Escape and Enter among them). Tab and the keys
        // that type nothing go on to the control. Its other windows keep
        // their keys, but for Escape, which stops automatic play wherever
        // the focus is (the moves log, the ranking window).
        auto* w = qobject_cast<QWidget*>(watched);
        const QWidget* top = w ? w->window() : nullptr;
        auto* key = static_cast<QKeyEvent*>(event);
        // Tab and Backtab are excluded so that they still move the focus between the controls.
        const bool typed = !key->text().isEmpty() && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab;
        const bool own = top == this || (key->key() == Qt::Key_Escape && (top == log_.window() || top == trace_.rankingWindow()));
        // A key passed on to a control that leaves it goes on up to the
        // controls around it: it is a command once, not at each of them.
        const bool seen = key == passedOn_.key && key->timestamp() == passedOn_.time;
        // own can be true only if there is a top window, so the test order also guards the call on
        // top, which is null for watched objects that are not widgets.
        if (typed && own && !seen && top->isActiveWindow()) {
            if (handleKey(key))
                return true;
            // Remembers a key that handleKey declined. The address alone would not do, because a
            // later event may be created at the same place; the time stamp tells them apart.
            passedOn_ = {key, key->timestamp()};
            return false;
        }
        if (seen)
            return false;
    } else if (event->type() == QEvent::KeyRelease) {
        passedOn_ = {}; // the press is over
    }
    return QWidget::eventFilter(watched, event);
}

// Returns true if the key is used up here, and false if the focused control is to get it as well.
bool MarblixWindow::handleKey(QKeyEvent* event)
{
    const QString t = event->text();
    if (event->key() == Qt::Key_Escape) {
        controls_.stopAuto();
        return true;
    }
    // Plus adds a second, minus takes one away and the star sets 0. Minus counts only from 1
    // upwards, so the interval cannot fall below 0; at 0 the key is passed on.
    if (t == "*" || t == "+" || (t == "-" && settings_.pauseInterval >= 1)) {
        settings_.pauseInterval = t == "*" ? 0 : settings_.pauseInterval + (t == "+" ? 1 : -1);
        form2_->showPause(settings_.pauseInterval);
        return true;
    }
    if (t == "-")
        return false;
    // Plays a move for the side to move unless the computer plays that side already. autoMove
    // returns only when its run is over, so the key event stays open during the waits inside it.
    if (t == "a") {
        const bool sideAuto = game_.sideToMove() == kRed ? redAuto()->isChecked() : greenAuto()->isChecked();
        if (!sideAuto) {
            autoMove();
            return false;
        }
        return true;
    }
    if (t == "s") {
        const int v = settings_.sound == 1 ? 0 : 1;
        setSoundFlag(v);
        return true;
    }
    // Other typed characters end here. Space or Enter, for example, does not reach the control
    // that has the focus in this window.
    return true;
}

} // namespace marblix
