/*
 * Builds the controls of a peg-guessing game as children of one fixed-size board, then turns mouse
 * and menu input into calls on a game object. The constructor creates the widgets, mostly hidden
 * and some without a place, and refresh() positions, shows and fills them from the game's state.
 * Setting buttons, OK, give up and the end buttons call the game and then refresh(). Pegs in the
 * palette and the guess rows are plain labels whose mouse events arrive through eventFilter(),
 * which hands them to paletteEvent() or holeEvent(). Those two share one drag state: startDrag(),
 * followPointer() and endDrag() must run in that order. Layout numbers are twips and are converted
 * to pixels when a widget is placed.
 */
#include "games/versus/codepeg/CodepegWindow.h"

#include "controls/common/HelpForm.h"
#include "games/versus/codepeg/Frame.h"
#include "games/versus/codepeg/PegPictures.h"
#include "games/common/GameWindowServices.h"
#include "platform/colour.h"
#include "platform/dialogs.h"
#include "platform/fixed_window.h"
#include "platform/fonts.h"
#include "platform/geometry.h"
#include "platform/keys.h"
#include "platform/units.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>

using codepeg::kEmpty;
using platform::twipsRect;

namespace codepeg {

// Hands only left presses to QPushButton, so other buttons never make it look pushed.
// QAbstractButton would ignore those presses and Qt would then offer them to the parent; accepting
// them keeps them here.
void ReleaseButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        QPushButton::mousePressEvent(event);
    else
        event->accept();
}

// The base class handles a left release first, so its own signals come before released(int). The
// position is not checked: a release counts even when the pointer has slid off the button.
void ReleaseButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        QPushButton::mouseReleaseEvent(event);
    else
        event->accept();
    emit released(platform::buttonCode(event->button()));
}

} // namespace codepeg

namespace {

constexpr int kPegPixels = CodepegWindow::kPeg / platform::kTwipsPerPixel;
// Tops of the ten count rows and, below, the eleven rules that enclose them. Row r lies between
// kLineYs[r] and kLineYs[r + 1], 60 twips under the upper rule: row 0 starts at 1950, is 270 high
// and so ends at 2220, before the rule at 2250. Two steps are 375 instead of 360 (2670 to 3045,
// 4485 to 4860), so the tops can't be computed from kPeg alone; change both tables together.
constexpr int kCountTops[10] = {1950, 2310, 2670, 3045, 3405, 3765, 4125, 4485, 4860, 5220};
constexpr int kLineYs[11] = {1890, 2250, 2610, 2985, 3345, 3705, 4065, 4425, 4800, 5160, 5520};

QFont sansSerif(bool bold)
{
    return platform::screenFont(QStringLiteral("MS Sans Serif"), 8.25, bold);
}

QPoint twipsOf(QPoint pixels)
{
    return pixels * platform::kTwipsPerPixel;
}

QLabel* makeLabel(const QString& text, const QRect& at, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(at);
    return label;
}

// A coloured end button whose caption wraps inside it.
QPushButton* makeEndButton(const QString& name, const QString& caption, const QColor& colour, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    // Both end buttons get this same rectangle, so they would cover each other if shown together;
    // refresh() sets the visibility of each from the game.
    button->setGeometry(twipsRect(90, 5730, 1485, 855));
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 2px outset %1; }")
                              .arg(colour.name()));
    auto* text = new QLabel(caption, button);
    text->setObjectName(name + QStringLiteral("Caption"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setGeometry(button->rect().adjusted(4, 4, -4, -4));
    // The caption covers nearly the whole button. Without this attribute the label would be the
    // target of clicks meant for the button.
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    button->hide();
    return button;
}

QImage aboutIcon()
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before painting. The three 16-pixel
    // pegs form a triangle, with the last one centred below and overlapping the upper two by four
    // rows.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.drawImage(0, 4, codepeg::pegPicture(5, 16));
    p.drawImage(16, 4, codepeg::pegPicture(1, 16));
    p.drawImage(8, 16, codepeg::pegPicture(4, 16));
    return image;
}

} // namespace

const QImage& CodepegWindow::pegImage(int colour)
{
    // Built once, on the first call, and shared by every window. References to the images stay
    // valid until the program ends.
    static const std::array<QImage, codepeg::kColours> images = [] {
        std::array<QImage, codepeg::kColours> out;
        for (int c = 0; c < codepeg::kColours; ++c)
            out[static_cast<size_t>(c)] = codepeg::pegPicture(c, kPegPixels);
        return out;
    }();
    // The mask keeps the low four bits, so 17 gives image 1. at() still throws when the masked
    // value is not below kColours.
    return images.at(static_cast<size_t>(colour & 15));
}

const QImage& CodepegWindow::holeImage()
{
    static const QImage image = codepeg::holePicture(kPegPixels);
    return image;
}

// buildBoard() has to run before the later build steps, because they parent their widgets to
// central_. Its frames come first so that later siblings stack above them, and the drag picture
// comes last so that it starts on top. refresh() touches nearly every widget and therefore must
// wait until all of them exist.
CodepegWindow::CodepegWindow(codepeg::PegGame::Reseed reseed, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                              Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      game_(platform::rng(), std::move(reseed))
{
    setWindowTitle(QStringLiteral("Codepeg v1.0"));
    setFont(sansSerif(true));
    helpPage_ = std::make_unique<gamewindow::HelpPage>(QStringLiteral("Codepeg Help"), QStringLiteral("Codepeg.htm"), this);

    buildMenus();
    buildBoard();
    buildSettingButtons();
    buildCaptions();
    buildCountColumns();
    buildPalette();
    buildAnswerHoles();
    buildCommandButtons();
    buildDragPicture();
    platform::makeWindowFixed(*this);
    refresh();
}

void CodepegWindow::buildMenus()
{
    auto* gamex = menuBar()->addMenu(QStringLiteral("Game"));
    giveUp_ = gamex->addAction(QStringLiteral("Giveup"), this, &CodepegWindow::giveUp);
    about_ = gamex->addAction(QStringLiteral("About"), this, &CodepegWindow::showAbout);
    help_ = gamex->addAction(QStringLiteral("Help"), this, &CodepegWindow::showHelp);
    gamex->addSeparator();
    exit_ = gamex->addAction(QStringLiteral("Exit"), this, &CodepegWindow::exitCommand);
}

// The board and its four frames: palette, guess rows, answer, counts.
void CodepegWindow::buildBoard()
{
    central_ = new QWidget(this);
    central_->setFixedSize(platform::twipsToPixelsRounded(7875), platform::twipsToPixelsRounded(6630));
    setCentralWidget(central_);

    constexpr int kFrames[4][4] = {
        {1680, 90, 6135, 1005}, {1710, 1710, 3555, 3945}, {1710, 5730, 3555, 825}, {30, 1710, 1545, 3945}};
    for (int i = 0; i < 4; ++i) {
        auto* f = new Frame(central_);
        // Names count from 1 while frames_ counts from 0, so frame(1) returns frames_[0], the one
        // named Frame1.
        f->setObjectName(QStringLiteral("Frame%1").arg(i + 1));
        f->setGeometry(twipsRect(kFrames[i][0], kFrames[i][1], kFrames[i][2], kFrames[i][3]));
        frames_[static_cast<size_t>(i)] = f;
    }
}

// The buttons that set the number of colours and of positions, with their labels.
void CodepegWindow::buildSettingButtons()
{
    maxColors_ = new codepeg::ReleaseButton(central_);
    maxColors_->setObjectName(QStringLiteral("MaxColors"));
    maxColors_->setGeometry(twipsRect(90, 240, 400, 320));
    coloursLabel_ = makeLabel(QStringLiteral("COLORS"), twipsRect(540, 270, 915, 255), central_);
    maxPositions_ = new codepeg::ReleaseButton(central_);
    maxPositions_->setObjectName(QStringLiteral("Maxpositions"));
    maxPositions_->setGeometry(twipsRect(90, 600, 400, 320));
    positionsLabel_ = makeLabel(QStringLiteral("POSITIONS"), twipsRect(540, 640, 1095, 255), central_);
    // ReleaseButton::released(int) hides the signal of the same name without arguments in
    // QAbstractButton, so this connection receives the button code. The game decides what each
    // mouse button does to the setting and returns whether the window needs redrawing.
    connect(maxColors_, &codepeg::ReleaseButton::released, this, [this](int b) {
        if (game_.colourButton(b))
            refresh();
    });
    connect(maxPositions_, &codepeg::ReleaseButton::released, this, [this](int b) {
        if (game_.positionButton(b))
            refresh();
    });
}

void CodepegWindow::buildCaptions()
{
    struct Caption {
        const char* text;
        int left, top, width, height;
    };
    static constexpr Caption kCaptions[] = {
        {"PICK COLORS FROM HERE", 1890, 240, 2925, 255}, {"PLACE YOUR GUESS HERE", 1890, 1380, 2925, 255},
        {"CORRECT", 270, 1170, 1155, 225},               {"colors  positions", 120, 1440, 1395, 225},
        {"ANSWER", 3000, 5790, 1005, 255},
    };
    // The captions never change, so no pointers are kept; central_ owns the labels and deletes
    // them.
    for (const Caption& c : kCaptions)
        makeLabel(QString::fromLatin1(c.text), twipsRect(c.left, c.top, c.width, c.height), central_);
}

// Each guess row's two counts, white on black, and the rules between the rows.
void CodepegWindow::buildCountColumns()
{
    const QFont countFont = platform::screenFont(QStringLiteral("Arial"), 9.75, true);
    for (int r = 0; r < 10; ++r) {
        for (int column = 0; column < 2; ++column) {
            auto* count = new QLabel(central_);
            count->setObjectName(QStringLiteral("%1%2").arg(column == 0 ? "NoCorCol" : "NoCorpos").arg(r));
            count->setGeometry(twipsRect(column == 0 ? 180 : 930, kCountTops[r], 405, 270));
            count->setFont(countFont);
            count->setAlignment(Qt::AlignCenter);
            // A QLabel does not paint its palette's Window colour by itself; without this the
            // white digits would lose their black ground.
            count->setAutoFillBackground(true);
            QPalette pal = count->palette();
            pal.setColor(QPalette::Window, Qt::black);
            pal.setColor(QPalette::WindowText, Qt::white);
            count->setPalette(pal);
            count->hide();
            (column == 0 ? noCorCol_ : noCorPos_)[static_cast<size_t>(r)] = count;
        }
    }
    for (int y : kLineYs) {
        auto* line = new QWidget(central_);
        line->setGeometry(twipsRect(120, y, 1320, 15));
        line->setAutoFillBackground(true);
        QPalette pal = line->palette();
        pal.setColor(QPalette::Window, platform::toQColor(platform::sys::ButtonShadow, pal));
        line->setPalette(pal);
    }
}

void CodepegWindow::buildPalette()
{
    // palette_ is indexed by colour, not by place on the screen. The pegs get no position here
    // because refresh() lays them out in the game's palette order.
    for (int c = 0; c < codepeg::kColours; ++c) {
        auto* peg = new QLabel(central_);
        peg->setObjectName(QStringLiteral("Picture1_%1").arg(c));
        peg->setPixmap(QPixmap::fromImage(pegImage(c)));
        peg->resize(kPegPixels, kPegPixels);
        peg->installEventFilter(this);
        peg->hide();
        palette_[static_cast<size_t>(c)] = peg;
    }
}

void CodepegWindow::buildAnswerHoles()
{
    for (int k = 0; k < codepeg::kAnswerHoles; ++k) {
        auto* a = new QLabel(central_);
        a->setObjectName(QStringLiteral("answer%1").arg(k));
        a->setGeometry(twipsRect(1830 + kPeg * k, 6060, kPeg, kPeg));
        a->hide();
        answer_[static_cast<size_t>(k)] = a;
    }
    // Matches labels that have no pixmap yet, so refresh() sets a picture only once a hole has a
    // real colour.
    answerShows_.fill(kEmpty);
}

// OK under the current row, and the end buttons that start the next game.
void CodepegWindow::buildCommandButtons()
{
    // Its place depends on the current row and the number of positions, so only the size is set
    // here and refresh() moves it.
    guessComplete_ = new QPushButton(QStringLiteral("OK"), central_);
    guessComplete_->setObjectName(QStringLiteral("GuessComplete"));
    guessComplete_->setFont(sansSerif(false));
    guessComplete_->resize(platform::twipsToPixelsRounded(495), platform::twipsToPixelsRounded(315));
    guessComplete_->hide();
    connect(guessComplete_, &QPushButton::clicked, this, &CodepegWindow::scoreRow);

    congText_ = makeEndButton(QStringLiteral("CongText"), QStringLiteral("  WELL DONE    click here for another go"),
                              QColor(0, 192, 0), central_);
    failText_ = makeEndButton(QStringLiteral("FailText"), QStringLiteral("click here to try again"),
                              QColor(255, 64, 64), central_);
    connect(congText_, &QPushButton::clicked, this, &CodepegWindow::newGame);
    connect(failText_, &QPushButton::clicked, this, &CodepegWindow::newGame);
}

// The floating copy of a dragged peg; the pointer's events pass through it.
void CodepegWindow::buildDragPicture()
{
    dragColor_ = new QLabel(central_);
    dragColor_->setObjectName(QStringLiteral("DragColor"));
    dragColor_->resize(kPegPixels, kPegPixels);
    dragColor_->setAttribute(Qt::WA_TransparentForMouseEvents);
    dragColor_->hide();
}

// Defined here and not in the header, which only declares HelpPage: unique_ptr needs the complete
// type to delete the page.
CodepegWindow::~CodepegWindow() = default;

HelpForm* CodepegWindow::helpForm() const
{
    return helpPage_->form();
}

void CodepegWindow::newGame()
{
    game_.newGame();
    refresh();
}

// Redraws a hole only when its colour differs from the one recorded in holeShows_, which spares
// making a pixmap for every hole on each refresh(). A label without a pixmap is drawn in any case.
void CodepegWindow::setHoleLook(int h, int colour)
{
    QLabel* label = holes_.at(static_cast<size_t>(h));
    int& shows = holeShows_.at(static_cast<size_t>(h));
    if (shows == colour && !label->pixmap().isNull())
        return;
    shows = colour;
    label->setPixmap(QPixmap::fromImage(colour == kEmpty ? holeImage() : pegImage(colour)));
}

// Brings every widget in line with the game and can be called at any time after construction, even
// during a drag. It changes nothing in the game.
void CodepegWindow::refresh()
{
    const int n = game_.colourCount();
    const int p = game_.positionCount();
    maxColors_->setText(QString::number(n));
    maxPositions_->setText(QString::number(p));
    for (QWidget* w : {static_cast<QWidget*>(maxColors_), static_cast<QWidget*>(maxPositions_),
                       static_cast<QWidget*>(coloursLabel_), static_cast<QWidget*>(positionsLabel_)})
        w->setVisible(game_.settingsShown());

    for (int k = 0; k < codepeg::kColours; ++k) {
        // paletteOrder()[k] is the colour that stands in place k. All the pegs are moved, but only
        // the first n places are shown.
        QLabel* peg = palette_[static_cast<size_t>(game_.paletteOrder()[static_cast<size_t>(k)])];
        peg->move(twipsRect(kFirstHoleLeft + kPeg * k, kPaletteTop, kPeg, kPeg).topLeft());
        peg->setVisible(k < n);
    }

    // The holes of the rows begun so far, made or removed to match.
    const int count = game_.holeCount();
    // Labels are added and removed at the end only, so a label's index in holes_ stays its hole
    // number, and holeShows_ keeps the same length.
    while (static_cast<int>(holes_.size()) > count) {
        delete holes_.back();
        holes_.pop_back();
        holeShows_.pop_back();
    }
    while (static_cast<int>(holes_.size()) < count) {
        auto* h = new QLabel(central_);
        h->setObjectName(QStringLiteral("Guessed%1").arg(holes_.size()));
        h->resize(kPegPixels, kPegPixels);
        h->installEventFilter(this);
        holes_.push_back(h);
        // A value meant to match no colour, so the first setHoleLook() draws the label.
        holeShows_.push_back(-2);
    }
    for (int h = 0; h < count; ++h) {
        QLabel* label = holes_[static_cast<size_t>(h)];
        // Holes are numbered row by row. With 4 positions, hole 9 is column 1 of row 2: left 1860
        // + 360 = 2220, top 1920 + 720 = 2640. All holes are placed anew each time because a
        // changed p moves them.
        label->move(twipsRect(kFirstHoleLeft + kPeg * (h % p), kFirstHoleTop + kPeg * (h / p), kPeg, kPeg).topLeft());
        // While a peg is being dragged its hole must stay empty in the picture, although the game
        // still holds its colour.
        setHoleLook(h, h == liftedHole_ ? kEmpty : game_.hole(h));
        label->show();
    }

    for (int r = 0; r < 10; ++r) {
        const bool scored = r < game_.scoredRows();
        QLabel* col = noCorCol_[static_cast<size_t>(r)];
        QLabel* pos = noCorPos_[static_cast<size_t>(r)];
        if (scored) {
            col->setText(QString::number(game_.counts(r).colours));
            pos->setText(QString::number(game_.counts(r).positions));
        }
        col->setVisible(scored);
        pos->setVisible(scored);
    }

    // Puts OK half a peg to the right of the row's last hole. With 4 positions that hole starts at
    // 1860 + 1080 = 2940 and ends at 3300, and OK starts at 3480.
    guessComplete_->move(twipsRect(kFirstHoleLeft + kPeg * (p - 1) + kPeg * 3 / 2,
                                   kFirstHoleTop + kPeg * game_.currentRow(), 495, 315)
                             .topLeft());
    guessComplete_->setToolTip(QString::fromStdString(game_.feedback()));
    guessComplete_->setVisible(game_.okShown());
    congText_->setVisible(game_.wonShown());
    failText_->setVisible(game_.failShown());

    const std::vector<int> code = game_.code();
    for (int k = 0; k < codepeg::kAnswerHoles; ++k) {
        QLabel* a = answer_[static_cast<size_t>(k)];
        const bool inCode = k < p;
        // Relies on code() having at least p entries. The picture is set even while the code is
        // hidden; only setVisible() below keeps it from being seen.
        const int colour = inCode ? code[static_cast<size_t>(k)] : kEmpty;
        if (answerShows_[static_cast<size_t>(k)] != colour) {
            answerShows_[static_cast<size_t>(k)] = colour;
            a->setPixmap(colour == kEmpty ? QPixmap() : QPixmap::fromImage(pegImage(colour)));
        }
        a->setVisible(inCode && game_.codeShown());
    }
    // Hole labels made above are newer than the drag picture and would otherwise cover it.
    dragColor_->raise();
}

void CodepegWindow::scoreRow()
{
    if (game_.scoreRow() != codepeg::ScoreOutcome::Ignored)
        refresh();
}

void CodepegWindow::giveUp()
{
    if (game_.giveUp())
        refresh();
}

// Begins a drag with a copy of the source's picture laid exactly over it. source must be a child
// of central_, as the drag picture is, so that both use the same coordinates, and must be a QLabel
// for the cast to hold.
void CodepegWindow::startDrag(QWidget* source, QPoint inside)
{
    dragColor_->setPixmap(static_cast<QLabel*>(source)->pixmap());
    floatAt_ = twipsOf(source->pos());
    grabOffset_ = twipsOf(inside);
    dragColor_->move(source->pos());
    dragColor_->show();
    dragColor_->raise();
    dragging_ = true;
}

void CodepegWindow::followPointer(QWidget* source, QPoint inside)
{
    // Mouse positions are relative to the source, which does not move, so its board position is
    // added. Subtracting the grab point keeps the same spot of the peg under the pointer. For a
    // source at x = 100 pixels grabbed at 5, a pointer at 40 puts the copy at 135.
    floatAt_ = twipsOf(source->pos()) + twipsOf(inside) - grabOffset_;
    dragColor_->move(floatAt_ / platform::kTwipsPerPixel);
}

int CodepegWindow::endDrag(QWidget* source, QPoint inside)
{
    followPointer(source, inside);
    // Adding the grab point back gives the pointer's own position, 140 in pixels for that example,
    // so the drop is judged by the pointer and not by the picture's corner. It has to be read
    // before grabOffset_ is cleared.
    const QPoint drop = floatAt_ + grabOffset_;
    dragColor_->hide();
    grabOffset_ = QPoint();
    dragging_ = false;
    return codepeg::hitRowHole(game_, kFirstHoleLeft, kFirstHoleTop, kPeg, drop.x(), drop.y());
}

bool CodepegWindow::paletteEvent(int colour, QEvent* event)
{
    // The cast depends on eventFilter() passing on nothing but the four mouse event types.
    auto* me = static_cast<QMouseEvent*>(event);
    QWidget* peg = palette_[static_cast<size_t>(colour)];
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (me->button() == Qt::LeftButton && !dragging_)
            startDrag(peg, me->position().toPoint());
        return true;
    case QEvent::MouseMove:
        if ((me->buttons() & Qt::LeftButton) && dragging_)
            followPointer(peg, me->position().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        if (me->button() == Qt::LeftButton && dragging_) {
            const int target = endDrag(peg, me->position().toPoint());
            // A drop outside the target holes changes nothing. The palette peg was never blanked,
            // so no redraw is needed either.
            if (target != kEmpty) {
                game_.placeFromPalette(colour, target);
                refresh();
            }
        }
        return true;
    // Qt sends press, release, double-click and a second release. The first pair has already run
    // as a short drag, and the last release is ignored because dragging_ is false by then.
    case QEvent::MouseButtonDblClick:
        if (me->button() == Qt::LeftButton && game_.doubleClickPalette(colour))
            refresh();
        return true;
    default:
        return false;
    }
}

bool CodepegWindow::holeEvent(int h, QEvent* event)
{
    auto* me = static_cast<QMouseEvent*>(event);
    QLabel* hole = holes_[static_cast<size_t>(h)];
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (me->button() == Qt::LeftButton && !dragging_ && game_.hole(h) != kEmpty) {
            // The drag picture must be copied before the hole is blanked, otherwise the empty hole
            // would float under the pointer.
            startDrag(hole, me->position().toPoint());
            liftedHole_ = h;
            setHoleLook(h, kEmpty); // the peg seems lifted; its colour stays recorded
        }
        return true;
    case QEvent::MouseMove:
        if ((me->buttons() & Qt::LeftButton) && dragging_ && liftedHole_ == h)
            followPointer(hole, me->position().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        if (me->button() == Qt::LeftButton && dragging_ && liftedHole_ == h) {
            const int target = endDrag(hole, me->position().toPoint());
            // Cleared before refresh(), which would otherwise go on drawing this hole as empty.
            // The refresh also runs after a missed drop, and that is what makes the peg reappear
            // in its hole.
            liftedHole_ = -1;
            if (target != kEmpty)
                game_.movePeg(h, target);
            refresh();
        }
        return true;
    case QEvent::MouseButtonDblClick:
        if (me->button() == Qt::LeftButton && game_.doubleClickHole(h))
            refresh();
        return true;
    default:
        return false;
    }
}

// Sends the mouse events of palette pegs and guess holes to their handlers, which return true, so
// the labels themselves never see them. Other events, such as painting, go on as usual.
bool CodepegWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease ||
        type == QEvent::MouseButtonDblClick) {
        for (int c = 0; c < codepeg::kColours; ++c) {
            if (watched == palette_[static_cast<size_t>(c)])
                return paletteEvent(c, event);
        }
        for (size_t h = 0; h < holes_.size(); ++h) {
            if (watched == holes_[h])
                return holeEvent(static_cast<int>(h), event);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void CodepegWindow::showHelp()
{
    helpPage_->show();
    // Qt applies a new modality only when a window is shown again, hence the hide and show. Once
    // the form is application-modal, later calls skip this step.
    if (HelpForm* form = helpPage_->form(); form && form->windowModality() != Qt::ApplicationModal) {
        form->hide();
        form->setWindowModality(Qt::ApplicationModal);
        form->show();
    }
}

void CodepegWindow::showAbout()
{
    gamewindow::showAbout(this, QStringLiteral("Codepeg"),
                      QStringLiteral("Codepeg - July 2004\n\nFind the computer's code of coloured pegs in ten "
                                     "tries or fewer."),
                      aboutIcon(), QString::fromLatin1(kAboutObjectName));
}

// The question belongs to this menu command alone: closing the window by its title bar goes
// straight to closeEvent() without asking.
void CodepegWindow::exitCommand()
{
    platform::MessageRequest request;
    request.text = QStringLiteral("Do you want to Exit ?");
    request.title = QStringLiteral("Codepeg");
    request.buttons = platform::MsgButtons::YesNo;
    if (platform::dialogs().message(request, this) == platform::MsgResult::Yes)
        close();
}

void CodepegWindow::closeEvent(QCloseEvent* event)
{
    gamewindow::closeOtherWindows(this);
    event->accept();
}
