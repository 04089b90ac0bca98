#include "games/puzzles/spinnel/SpinnelWindow.h"

#include "controls/cellpane/Cellpane.h"
#include "controls/common/AboutForm.h"
#include "controls/common/AskFileName.h"
#include "controls/common/HelpForm.h"
#include "files/paths.h"
#include "games/puzzles/spinnel/SpinnelPictures.h"
#include "games/puzzles/spinnel/SpinnelSolver.h"
#include "games/puzzles/spinnel/ThumbnailPage.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fixed_window.h"
#include "platform/fonts.h"
#include "platform/qt_text.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/units.h"
#include "platform/window_place.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGroupBox>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <cerrno>
#include <cmath>

namespace spinnel {

namespace fs = std::filesystem;

namespace {

constexpr int kBoardLeft = 3, kBoardTop = 3;
constexpr int kNarrow = 608, kWide = 625; // 9120 and 9375 twips
constexpr int kHeight = 300;              // 4500 twips
const QColor kBlank = QColor::fromRgb(kBlankTileColour);
// The replay's pause grows as the cube of the bar's value; each unit of
// that cube is 4 microseconds, about one idle pass of the event loop, so the
// default 50 waits half a second a move and the top of the bar 32 s.
constexpr double kPauseUnitMs = 0.004;

using platform::qs;
using platform::ss;

void message(QWidget* window, const std::string& text, platform::MsgIcon icon = platform::MsgIcon::None)
{
    platform::msgBox(qs(text), platform::MsgButtons::Ok, {}, icon, 1, window);
}

// The picture's path in its label: cut in the middle when it does not fit,
// whole in the tooltip.
void showPath(QLabel* label, const QString& path)
{
    label->setToolTip(path);
    label->setText(label->fontMetrics().elidedText(path, Qt::ElideMiddle, label->width() - 4));
}

QString pictureCaption(int n, int count)
{
    return qs("picture" + platform::numberText(n) + " of" + platform::numberText(count));
}

} // namespace

// The 25 cells, painted from the board and the board picture; presses,
// moves and releases go to the window by cell (-1: off the board, on release).
class BoardView : public QWidget {
public:
    struct Hooks {
        std::function<QImage(int cell)> cellImage;
        std::function<void(int cell, Qt::MouseButton, Qt::KeyboardModifiers)> pressed;
        std::function<void(int cell)> moved;
        std::function<void(int cell, Qt::MouseButton, Qt::KeyboardModifiers)> released;
    };
    BoardView(QWidget* parent, Hooks hooks) : QWidget(parent), hooks_(std::move(hooks))
    {
        setMouseTracking(true);
        setGeometry(kBoardLeft, kBoardTop, 5 * kCell, 5 * kCell);
    }
    static int cellAt(QPoint p)
    {
        if (p.x() < 0 || p.y() < 0 || p.x() >= 5 * kCell || p.y() >= 5 * kCell)
            return -1;
        return 5 * (p.y() / kCell) + p.x() / kCell;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        for (int k = 0; k < 25; ++k)
            p.drawImage((k % 5) * kCell, (k / 5) * kCell, hooks_.cellImage(k));
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        const int k = cellAt(e->position().toPoint());
        if (k >= 0)
            hooks_.pressed(k, e->button(), e->modifiers());
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        const int k = cellAt(e->position().toPoint());
        if (k >= 0)
            hooks_.moved(k);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        hooks_.released(cellAt(e->position().toPoint()), e->button(), e->modifiers());
    }

private:
    Hooks hooks_;
};

// The target picture on the right; also the thumbnail page. It shows the
// image it is given and hands the pointer's moves and releases on.
class TargetView : public QWidget {
public:
    struct Hooks {
        std::function<const QImage&()> image;
        std::function<void(QPoint)> moved;
        std::function<void(QPoint)> released;
    };
    TargetView(QWidget* parent, Hooks hooks) : QWidget(parent), hooks_(std::move(hooks))
    {
        setMouseTracking(true);
        setGeometry(360, 2, 240, 192);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        p.drawImage(0, 0, hooks_.image());
    }
    void mouseMoveEvent(QMouseEvent* e) override { hooks_.moved(e->position().toPoint()); }
    void mouseReleaseEvent(QMouseEvent* e) override { hooks_.released(e->position().toPoint()); }

private:
    Hooks hooks_;
};

SpinnelWindow::SpinnelWindow(QWidget* parent) : QWidget(parent), list_(this, [this] { return ui_.pauseFactor->value(); }), pacer_(this)
{
    setWindowTitle(QStringLiteral("Spinnel"));
    setFixedSize(kNarrow, kHeight);
    platform::makeWindowFixed(*this);
    setMouseTracking(true);
    for (int d = 0; d < 4; ++d)
        hands_[static_cast<size_t>(d)] = drawHand(d);
    buildControls();
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    startUp();
}

SpinnelWindow::~SpinnelWindow()
{
    pacer_.stop();
    delete ui_.helpForm;
}

void SpinnelWindow::buildControls()
{
    // Creation order is the widgets' stacking and focus order: keep it.
    buildBoardViews();
    buildFrames();
    buildListButtons();
    const int belowButtons = buildCommandButtons();
    buildEntryButtons(belowButtons);
    buildThumbnails();
    buildFullView();
    ui_.arrowDown->raise();
    ui_.arrowRight->raise();
}

// The board, the target picture and the arrows that point at a replayed turn.
void SpinnelWindow::buildBoardViews()
{
    ui_.boardView = new BoardView(
        this, {.cellImage = [this](int k) { return cellImage(k); },
               .pressed = [this](int k, Qt::MouseButton b, Qt::KeyboardModifiers m) { cellPressed(k, b, m); },
               .moved = [this](int k) { cellMoved(k); },
               .released = [this](int k, Qt::MouseButton b, Qt::KeyboardModifiers m) { cellReleased(k, b, m); }});
    ui_.targetView = new TargetView(
        this, {.image = [this]() -> const QImage& { return targetImage_; },
               .moved =
                   [this](QPoint at) {
                       if (ui_.thumbnails->open())
                           ui_.thumbnails->hover(at);
                   },
               .released =
                   [this](QPoint at) {
                       if (ui_.thumbnails->open())
                           ui_.thumbnails->release(at);
                       else if (!solvingMode_ && !replay_.busy() && !checking_.busy())
                           openFullView();
                   }});

    ui_.arrowDown = new QLabel(this);
    ui_.arrowDown->setPixmap(QPixmap::fromImage(drawArrowDown()));
    ui_.arrowDown->resize(13, 12);
    ui_.arrowDown->hide();
    ui_.arrowRight = new QLabel(this);
    ui_.arrowRight->setPixmap(QPixmap::fromImage(drawArrowRight()));
    ui_.arrowRight->resize(13, 12);
    ui_.arrowRight->hide();
    ui_.arrowDown->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui_.arrowRight->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The status line and the frames around the pause, turn count and picture name.
void SpinnelWindow::buildFrames()
{
    ui_.statusFrame = new QGroupBox(this);
    ui_.statusFrame->setGeometry(4, 246, 241, 50);
    ui_.statusLabel = new QLabel(QStringLiteral("Press Randomize to start"), ui_.statusFrame);
    ui_.statusLabel->setGeometry(6, 16, 229, 28);
    ui_.statusLabel->setMouseTracking(true);

    ui_.pauseFrame = new QGroupBox(this);
    ui_.listFrame = new QGroupBox(this);
    ui_.pictureFrame = new QGroupBox(this);
    ui_.turnsFrame = new QGroupBox(this);
    ui_.pauseFrame->setTitle(QStringLiteral("Solve pause"));
    ui_.pauseFrame->setGeometry(250, 246, 105, 50);
    ui_.pauseFactor = new QScrollBar(Qt::Horizontal, ui_.pauseFrame);
    ui_.pauseFactor->setRange(0, 200);
    ui_.pauseFactor->setValue(50);
    ui_.pauseFactor->setGeometry(6, 22, 93, 17);
    connect(ui_.pauseFactor, &QScrollBar::valueChanged, this, [this] {
        if (replay_.busy() && pacer_.waiting())
            pacer_.finish(); // the running pause takes the new value at once
    });
    ui_.pauseFrame->hide();
    ui_.turnsFrame->setTitle(QStringLiteral("Turns taken"));
    ui_.turnsFrame->setGeometry(ui_.pauseFrame->geometry());
    ui_.turnsLabel = new QLabel(ui_.turnsFrame);
    ui_.turnsLabel->setGeometry(6, 18, 93, 26);
    ui_.turnsLabel->setAlignment(Qt::AlignCenter);

    ui_.pictureFrame->setTitle(QStringLiteral("Picture#"));
    ui_.pictureFrame->setGeometry(360, 196, 239, 48);
    ui_.pathLabel = new QLabel(QStringLiteral("none"), ui_.pictureFrame);
    ui_.pathLabel->setGeometry(6, 17, 227, 26);
    ui_.pathLabel->setMouseTracking(true);
}

// The picture list's row of icon buttons; slot 8 has never had one.
void SpinnelWindow::buildListButtons()
{
    ui_.listFrame->setTitle(QStringLiteral("Picture list"));
    ui_.listFrame->setGeometry(360, 246, 239, 50);
    constexpr const char* kListTips[10] = {"select first picture", "select previous picture", "select next picture",
                                           "select last picture", "select a picture randomly",
                                           "remove existing picture from the list", "add a new picture to the list",
                                           "save pictures list as a file", nullptr, "open new picture list file"};
    int x = 5;
    for (int i = 0; i < 10; ++i) {
        if (!kListTips[i])
            continue;
        auto* b = new Cellpane(ui_.listFrame);
        b->setGeometry(x, 18, 25, 26);
        x += 26;
        b->SetCaption(QString());
        b->SetPicture(drawListIcon(i));
        b->SetToolTipText(QString::fromLatin1(kListTips[i]));
        connect(b, &Cellpane::MouseUp, this, [this, i](const BoxMouseEvent&) { listCommand(i); });
        ui_.listButtons[static_cast<size_t>(i)] = b;
    }
}

// The column of command buttons, found later by caption; returns the y below them.
int SpinnelWindow::buildCommandButtons()
{
    struct ButtonDef {
        const char* caption;
        const char* tip;
    };
    constexpr ButtonDef kButtons[] = {
        {"Randomize", "arrange tiles randomly"}, {"Reset", "rest tiles to original positions"},
        {"Auto solve", "solve picture"},        {"Undo", "undo last move"},
        {"Manual preset", "preset tiles manually"}, {"Check tiles", "check tiles for duplicates"},
        {"Help", "help"},                        {"About", "about Spinnel"},
        {"Exit", "exit this program"},       {"View thumbnails", "show all pictures in list"},
    };
    int y = 2;
    for (const ButtonDef& d : kButtons) {
        auto* b = new Cellpane(this);
        b->setGeometry(250, y, 105, 20);
        y += 22;
        b->SetCaption(QString::fromLatin1(d.caption));
        b->SetToolTipText(QString::fromLatin1(d.tip));
        ui_.buttons.push_back(b);
    }
    connect(button("Randomize"), &Cellpane::MouseUp, this, [this](const BoxMouseEvent&) { shuffle(); });
    connect(button("Reset"), &Cellpane::MouseUp, this, [this](const BoxMouseEvent&) { resetBoard(); });
    connect(button("Auto solve"), &Cellpane::Click, this, [this] { autoSolve(); });
    connect(button("Undo"), &Cellpane::MouseUp, this, [this](const BoxMouseEvent&) { undo(); });
    connect(button("Manual preset"), &Cellpane::MouseUp, this, [this](const BoxMouseEvent&) { manualPreset(); });
    connect(button("Check tiles"), &Cellpane::MouseUp, this, [this](const BoxMouseEvent&) { checkTiles(); });
    connect(button("Help"), &Cellpane::MouseUp, this, [this](const BoxMouseEvent&) {
        if (!ui_.helpForm)
            ui_.helpForm = new HelpForm(QStringLiteral("Spinnel"), HelpForm::Variant::Standard, this);
        ui_.helpForm->SetTag(qs((platform::programFolder() / "spinnel.htm").string()));
        platform::bringForward(*ui_.helpForm);
    });
    connect(button("About"), &Cellpane::MouseUp, this, [this](const BoxMouseEvent&) {
        if (checking_.busy())
            return;
        auto* about = new AboutForm(QStringLiteral("Spinnel"),
                                    QStringLiteral("Spinnel, the rotating tile puzzle.\r\nTurn blocks of four tiles "
                                                   "until the picture is whole again."),
                                    drawDefaultPicture(32), AboutForm::Closing::Standard, this);
        about->setAttribute(Qt::WA_DeleteOnClose);
        about->open();
    });
    connect(button("Exit"), &Cellpane::MouseUp, this, [this](const BoxMouseEvent&) { close(); });
    connect(button("View thumbnails"), &Cellpane::MouseUp, this, [this](const BoxMouseEvent&) { ui_.thumbnails->show(); });
    return y;
}

// The add-files button under the command column and the hidden swap entry.
void SpinnelWindow::buildEntryButtons(int y)
{
    ui_.addFilesButton = new QPushButton(QStringLiteral("Add files"), this);
    ui_.addFilesButton->setFont(platform::screenFont(QStringLiteral("Arial"), 8, false, false));
    ui_.addFilesButton->setToolTip(QStringLiteral("Add bmp;jpg;dib;gif;wmf;enf diles from a folder"));
    ui_.addFilesButton->setGeometry(250, y, 105, 20);
    ui_.addFilesButton->setFocusPolicy(Qt::NoFocus);
    connect(ui_.addFilesButton, &QPushButton::released, this, [this] { addFiles(); });

    // The swap entry lies below the visible area, as it always has.
    ui_.swapText = new QLineEdit(this);
    ui_.swapText->setGeometry(282, 310, 60, 20);
    connect(ui_.swapText, &QLineEdit::returnPressed, this, [this] { swapEntry(false); });
    ui_.swapButton = new QPushButton(QStringLiteral("Swap"), this);
    ui_.swapButton->setGeometry(284, 340, 60, 24);
    connect(ui_.swapButton, &QPushButton::clicked, this, [this] { swapEntry(true); });
    ui_.swapButton->hide(); // below the window's edge: no one can press it there
}

// The thumbnail page borrows the target area and the picture frames while open.
void SpinnelWindow::buildThumbnails()
{
    ui_.thumbnails = new ThumbnailPage(this, list_, ThumbnailPage::Host{
        .busy = [this] { return replay_.busy() || checking_.busy(); },
        .tell = [this](const std::string& text) { message(this, text); },
        .leaveFullView =
            [this] {
                if (!ui_.fullPictureFrame->isVisible())
                    return;
                ui_.fullView->hide();
                ui_.targetView->show();
                ui_.listFrame->show();
                ui_.pictureFrame->show();
                ui_.fullPictureFrame->hide();
            },
        .showPage =
            [this](const QImage& page) {
                targetImage_ = page;
                ui_.targetView->update();
            },
        .pageLayout =
            [this](bool page) {
                ui_.listFrame->setVisible(!page);
                setWide(page);
            },
        .showPointed =
            [this](int n) {
                ui_.pictureFrame->setTitle(n == 0 ? QString() : pictureCaption(n, list_.count()));
                showPath(ui_.pathLabel, n == 0 ? QString() : qs(list_.entries()[static_cast<size_t>(n - 1)].path));
            },
        .loadPicture = [this](int n) { LoadPuzzlePicture(n); },
        .targetArea = [this] { return static_cast<QWidget*>(ui_.targetView); },
    });
}

// The scrolled full-size view a new list entry is cut from, with its two buttons.
void SpinnelWindow::buildFullView()
{
    ui_.fullView = new QWidget(this);
    ui_.fullView->setGeometry(360, 2, 258, 210);
    ui_.fullViewPort = new QWidget(ui_.fullView);
    ui_.fullViewPort->setGeometry(0, 0, 240, 193);
    ui_.fullViewPicture = new QLabel(ui_.fullViewPort);
    ui_.fullViewH = new QScrollBar(Qt::Horizontal, ui_.fullView);
    ui_.fullViewH->setGeometry(0, 192, 240, 17);
    ui_.fullViewV = new QScrollBar(Qt::Vertical, ui_.fullView);
    ui_.fullViewV->setGeometry(240, 0, 17, 209);
    for (QScrollBar* bar : {ui_.fullViewH, ui_.fullViewV}) {
        bar->setSingleStep(1);
        bar->setPageStep(5);
        connect(bar, &QScrollBar::valueChanged, this, [this] { ui_.fullViewPicture->move(-ui_.fullViewH->value(), -ui_.fullViewV->value()); });
    }
    ui_.fullView->hide();
    ui_.fullPictureFrame = new QGroupBox(this);
    ui_.fullPictureFrame->setGeometry(360, 214, 257, 82);
    auto* fullLabel = new QLabel(QStringLiteral("Use scroll bars to position picture and click Add to list"), ui_.fullPictureFrame);
    fullLabel->setWordWrap(true);
    fullLabel->setGeometry(6, 16, 245, 30);
    auto* cancelFull = new Cellpane(ui_.fullPictureFrame);
    cancelFull->setGeometry(10, 50, 100, 26);
    cancelFull->SetCaption(QStringLiteral("Cancel"));
    cancelFull->SetToolTipText(QStringLiteral("end full picture view"));
    connect(cancelFull, &Cellpane::MouseUp, this, [this](const BoxMouseEvent&) { closeFullView(); });
    auto* saveToList = new Cellpane(ui_.fullPictureFrame);
    saveToList->setGeometry(140, 50, 100, 26);
    saveToList->SetCaption(QStringLiteral("Add to list"));
    saveToList->SetToolTipText(QStringLiteral("add picture to list"));
    connect(saveToList, &Cellpane::MouseUp, this, [this](const BoxMouseEvent&) { addShownPart(); });
    ui_.buttons.push_back(cancelFull);
    ui_.buttons.push_back(saveToList);
    ui_.buttons.push_back(ui_.thumbnails->endButton());
    ui_.fullPictureFrame->hide();
}

Cellpane* SpinnelControls::button(const QString& caption) const
{
    for (Cellpane* b : ui_.buttons)
        if (b->Caption() == caption)
            return b;
    return nullptr;
}

Cellpane* SpinnelControls::listButton(int index) const { return ui_.listButtons.at(static_cast<size_t>(index)); }
QWidget* SpinnelControls::cellArea() const { return ui_.boardView; }
QWidget* SpinnelControls::targetArea() const { return ui_.targetView; }
QImage SpinnelWindow::targetImage() const { return targetImage_; }

QPoint SpinnelWindow::cellCentre(int cell) const
{
    return {(cell % 5) * kCell + kCell / 2, (cell / 5) * kCell + kCell / 2};
}

// ---- start-up and files ----

void SpinnelWindow::startUp()
{
    if (const auto pause = list_.readSettings(ui_.pauseFactor->value()))
        ui_.pauseFactor->setValue(*pause);
    list_.readAtStart();
    platform::rng().seedFromClock();
    const int count = list_.count();
    const int n = std::min(static_cast<int>(std::floor(platform::rng().next() * count)) + 1, count);
    LoadPuzzlePicture(n);
}

bool SpinnelWindow::exitQuestion()
{
    list_.writeSettings();
    if (list_.changed()) {
        const auto answer = platform::msgBox(QStringLiteral("save changes to picture list?"), platform::MsgButtons::YesNoCancel, {}, platform::MsgIcon::None, 1, this);
        if (answer == platform::MsgResult::Cancel)
            return false;
        // A list that could not be saved has been told of; closing still closes.
        if (answer == platform::MsgResult::Yes)
            list_.write();
    }
    return true;
}

void SpinnelWindow::closeEvent(QCloseEvent* event)
{
    // The close box asks what Exit asks.
    if (!exitQuestion()) {
        event->ignore();
        return;
    }
    pacer_.stop();
    if (ui_.helpForm)
        ui_.helpForm->hide();
    event->accept();
}

// ---- drawing ----

QImage SpinnelWindow::cellImage(int cell) const
{
    QImage img(kCell, kCell, QImage::Format_RGB32);
    const int p = board_.at(cell).piece;
    QPainter painter(&img);
    if (p > 19 || boardPicture_.isNull())
        img.fill(kBlank);
    else
        painter.drawImage(0, 0, boardPicture_, kCell * (p % 5), kCell * (p / 5), kCell, kCell);
    drawBevel(painter, 0, 0);
    if (marks_.count(cell)) {
        painter.setPen(QPen(QColor(128, 0, 0), 4));
        painter.drawLine(8, 8, kCell - 8, kCell - 8);
        painter.drawLine(kCell - 8, 8, 8, kCell - 8);
    }
    return img;
}

void SpinnelWindow::redrawBoard()
{
    ui_.boardView->update();
}

void SpinnelWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(Qt::black);
    p.drawRect(kBoardLeft - 1, kBoardTop - 1, 5 * kCell + 1, 5 * kCell + 1);
}

void SpinnelWindow::LoadPuzzlePicture(int n)
{
    const int count = list_.count();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    boardPicture_ = QImage(5 * kCell, 5 * kCell, QImage::Format_RGB32);
    boardPicture_.fill(kBlank);
    bool readable = false;
    if (n >= 1 && n <= count) {
        const PictureEntry& e = list_.entries()[static_cast<size_t>(n - 1)];
        list_.setCurrent(n);
        shownPicturePath_ = e.path;
        ui_.pictureFrame->setTitle(pictureCaption(n, count));
        loadedPicture_ = loadPicture(e.path);
        showPath(ui_.pathLabel, qs(e.path));
        readable = !loadedPicture_.isNull();
        if (readable) {
            QPainter p(&boardPicture_);
            if (e.scaled())
                p.drawImage(QRect(0, 0, 5 * kCell, 5 * kCell), loadedPicture_);
            else
                p.drawImage(QPoint(0, 0), loadedPicture_, QRect(e.x / platform::kTwipsPerPixel, e.y / platform::kTwipsPerPixel, 5 * kCell, 5 * kCell));
        }
    } else {
        // No picture to show: a blank board, never a read of entry 0.
        list_.setCurrent(std::min(std::max(n, 0), count));
        shownPicturePath_.clear();
        loadedPicture_ = QImage();
        ui_.pictureFrame->setTitle(pictureCaption(list_.current(), count));
        showPath(ui_.pathLabel, QStringLiteral("none"));
    }
    targetImage_ = boardPicture_.copy(0, 0, 5 * kCell, 4 * kCell);
    board_ = Board();
    marks_.clear();
    button("Reset")->setEnabled(false);
    resetBoardState();
    if (!readable)
        ui_.statusLabel->setText(count == 0 ? QStringLiteral("no pictures in the list") : QStringLiteral("picture cannot be read"));
    ui_.targetView->update();
    redrawBoard();
    QApplication::restoreOverrideCursor();
}

// ---- board state ----

void SpinnelWindow::countMisplaced()
{
    if (turnsTaken_ == -1)
        return;
    misplaced_ = board_.misplaced();
}

void SpinnelWindow::showCorrectPlaces() { ui_.statusLabel->setText(qs(correctPlacesCaption(misplaced_))); }

void SpinnelWindow::countTurn(bool reset)
{
    if (reset) {
        ui_.turnsLabel->setText(QString());
        return;
    }
    ++turnsTaken_;
    ui_.turnsLabel->setText(qs(platform::numberText(turnsTaken_)));
}

void SpinnelWindow::resetBoardState()
{
    solvingMode_ = false;
    solutionSteps_ = -1;
    ui_.arrowDown->hide();
    ui_.arrowRight->hide();
    board_.resetIdentities();
    undo_.clear();
    ui_.statusLabel->setText(QStringLiteral("press RANDOMIZE to start"));
    misplaced_ = 0;
    countTurn(true);
    turnsTaken_ = -1;
}

bool SpinnelWindow::busyForBoard() const
{
    return solvingMode_ || checking_.busy() || replay_.busy() || ui_.fullPictureFrame->isVisible() || ui_.thumbnails->open();
}

// ---- manual play ----

void SpinnelWindow::cellPressed(int k, Qt::MouseButton mouse, Qt::KeyboardModifiers mods)
{
    pressedCell_ = k;
    hoverCell_ = k;
    const bool plain = (mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
    auto hand = [this](int d) { setCursor(QCursor(QPixmap::fromImage(hands_[static_cast<size_t>(d)]), 16, 16)); };
    if (solvingMode_) {
        if (!replay_.busy() && k == stepCell_)
            hand(stepDirection_ == 1 ? 1 : 2);
        return;
    }
    if (mouse == Qt::LeftButton && plain) {
        if (k == 20) {
            pressedCell_ = -99;
            return;
        }
        hand(k % 5 == 0 ? 1 : 0);
    } else if (mouse == Qt::RightButton && plain) {
        if (k == 24) {
            pressedCell_ = -99;
            return;
        }
        hand(k % 5 == 4 ? 1 : 2);
    }
}

void SpinnelWindow::cellMoved(int k)
{
    unsetCursor();
    hoverCell_ = k;
    if (!solvingMode_) {
        const Tile& t = board_.at(k);
        const bool home = t.id >= 'A' && t.id <= 'T' && t.id - 'A' == k;
        ui_.statusLabel->setText(qs((home ? "CORRECT POSITION" : "Tile") + platform::numberText(k + 1)));
    }
}

void SpinnelWindow::cellReleased(int k, Qt::MouseButton mouse, Qt::KeyboardModifiers mods)
{
    unsetCursor();
    if (pressedCell_ == -99 || k < 0 || k != pressedCell_) {
        pressedCell_ = -1;
        return;
    }
    pressedCell_ = -1;
    if (solvingMode_) {
        // During a replay the board belongs to the replay.
        if (!replay_.busy() && k == stepCell_)
            performStep(true);
        return;
    }
    const bool plain = (mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
    if (mouse == Qt::LeftButton && plain) {
        if (k % 5 == 0 && k < 20) {
            int c = k;
            board_.moveDown(c);
            undo_.push_back({'R', k});
        } else if (k < 20) {
            int c = k - 1;
            board_.moveDown(c);
            undo_.push_back({'R', k - 1});
        } else if (k > 20) {
            board_.moveLeft(k);
            undo_.push_back({'L', k - 5});
        }
    } else if (mouse == Qt::RightButton && plain) {
        if (k % 5 == 4 && k < 20) {
            int c = k - 1;
            board_.moveRight(c);
            undo_.push_back({'L', k});
        } else if (k < 20) {
            int c = k;
            board_.moveRight(c);
            undo_.push_back({'L', k + 1});
        } else if (k < 24) {
            int c = k;
            board_.moveDown(c);
            undo_.push_back({'R', k - 5});
        }
    }
    marks_.clear();
    button("Auto solve")->setEnabled(true);
    button("Reset")->setEnabled(true);
    countMisplaced();
    redrawBoard();
    if (misplaced_ != 0 || turnsTaken_ == -1) {
        countTurn(turnsTaken_ == -1);
        showCorrectPlaces();
    } else {
        countTurn(false);
        platform::msgBox(QStringLiteral("SOLVED - well done!!"), platform::MsgButtons::Ok, {}, platform::MsgIcon::None, 1, this);
        countTurn(true);
        turnsTaken_ = -1;
    }
}

void SpinnelWindow::undo()
{
    if (checking_.busy() || solvingMode_ || replay_.busy() || misplaced_ == 0 || ui_.fullPictureFrame->isVisible() ||
        ui_.thumbnails->open())
        return;
    if (undo_.empty())
        return;
    const auto [code, cell] = undo_.back();
    undo_.pop_back();
    int c = cell;
    if (code == 'R')
        board_.moveRight(c);
    else
        board_.moveLeft(c);
    marks_.clear();
    countMisplaced();
    showCorrectPlaces();
    countTurn(turnsTaken_ == -1);
    redrawBoard();
}

void SpinnelWindow::shuffle()
{
    if (busyForBoard())
        return;
    board_.shuffle();
    marks_.clear();
    turnsTaken_ = 0;
    countTurn(true);
    undo_.clear();
    countMisplaced();
    showCorrectPlaces();
    button("Auto solve")->setEnabled(true);
    savedBoard_ = board_;
    button("Reset")->setEnabled(true);
    ui_.arrowDown->hide();
    ui_.arrowRight->hide();
    redrawBoard();
}

void SpinnelWindow::resetBoard()
{
    if (busyForBoard() || !savedBoard_)
        return;
    undo_.clear();
    board_ = *savedBoard_;
    marks_.clear();
    misplaced_ = board_.misplaced(); // the restore recounts, game or not
    countMisplaced();
    showCorrectPlaces();
    button("Auto solve")->setEnabled(true);
    redrawBoard();
}

void SpinnelWindow::manualPreset()
{
    if (busyForBoard())
        return;
    QString text = qs(lastPreset_.empty() ? "TSRQ1PON2MLK3JIH4GFE5DCBA" : lastPreset_);
    for (;;) {
        const QString answer = platform::inputBox(
            QStringLiteral("Enter a string of 20 characters, A to T\r\nalso add 5 blank boxes: numbers 1 to 5"),
            QStringLiteral("Spinnelet"), text, this);
        const PresetCheck check = checkPreset(ss(answer));
        if (check == PresetCheck::Empty)
            return;
        if (check == PresetCheck::WrongLength) {
            message(this, "there must be 25 letters, A to T and 5 blanks: numbers 1 to 5");
            text = answer;
            continue;
        }
        if (check == PresetCheck::Incorrect) {
            message(this, "incorrect entry, there must be 25 letters, A to T and 5 blanks: numbers 1 to 5");
            text = answer;
            continue;
        }
        const std::string upper = platform::toUpper(ss(answer));
        lastPreset_ = upper;
        solvingMode_ = false;
        countTurn(true);
        board_.applyPreset(upper);
        marks_.clear();
        undo_.clear();
        turnsTaken_ = 0;
        countMisplaced();
        savedBoard_ = board_;
        showCorrectPlaces();
        button("Auto solve")->setEnabled(true);
        ui_.arrowDown->hide();
        ui_.arrowRight->hide();
        redrawBoard();
        return;
    }
}

// ---- the solver and its display ----

void SpinnelWindow::autoSolve()
{
    if (checking_.busy() || ui_.fullPictureFrame->isVisible() || ui_.thumbnails->open() || solvingMode_ || replay_.busy())
        return;
    solvingMode_ = true;
    savedBoard_ = board_;
    Cellpane* solveButton = button("Auto solve");
    solveButton->setEnabled(false);
    const Solution found = solve(board_);
    solution_ = found.moves();
    // As after the passes: a game counts, and the count is the start board's.
    turnsTaken_ = 0;
    misplaced_ = board_.misplaced();
    const int best = static_cast<int>(solution_.size());
    if (best == 0) {
        platform::msgBox(QStringLiteral("appears to be solved already"), platform::MsgButtons::Ok, {}, platform::MsgIcon::None, 1, this);
        ui_.arrowDown->hide();
        ui_.arrowRight->hide();
        solvingMode_ = false;
        solutionSteps_ = -1;
        solveButton->setEnabled(true);
        return;
    }
    turnsTaken_ = -1;
    const auto answer = platform::msgBox(qs("Solved in" + platform::numberText(best) + " turns\r\nShow solution step-wise?"),
                                         platform::MsgButtons::YesNoCancel, {}, platform::MsgIcon::None, 1, this);
    if (answer == platform::MsgResult::Yes) {
        solutionSteps_ = best;
        solutionStep_ = -1;
        showSolutionStep();
    } else if (answer == platform::MsgResult::No) {
        solutionStep_ = 0;
        playSolution();
    } else {
        solvingMode_ = false;
        solutionSteps_ = -1;
        solveButton->setEnabled(true);
    }
}

void SpinnelWindow::placeArrow(int k, int direction, bool replay)
{
    const int row = k / 5, col = k - 5 * row;
    const int x = col * kCell + kBoardLeft, y = row * kCell + kBoardTop;
    if (direction == 1) {
        ui_.arrowRight->hide();
        ui_.statusLabel->setText(qs("Move tile" + platform::numberText(k + 1) + " DOWN"));
        ui_.arrowDown->move(replay ? x + 2 : x + 1, y + kCell - ui_.arrowDown->height() - (replay ? 2 : 1));
        ui_.arrowDown->raise();
        ui_.arrowDown->show();
    } else {
        ui_.arrowDown->hide();
        ui_.statusLabel->setText(qs("Move tile" + platform::numberText(k + 1) + " RIGHT"));
        ui_.arrowRight->move(x + kCell - ui_.arrowRight->width() - (replay ? 2 : 1), replay ? y + 1 : y + 1);
        ui_.arrowRight->raise();
        ui_.arrowRight->show();
    }
}

void SpinnelWindow::showSolutionStep()
{
    if (solutionSteps_ <= 0)
        return;
    ++solutionStep_;
    Move m{'D', 0};
    if (solutionStep_ < static_cast<int>(solution_.size()))
        m = solution_[static_cast<size_t>(solutionStep_)];
    stepDirection_ = m.code == 'R' ? 2 : 1;
    placeArrow(m.cell, stepDirection_, false);
    stepCell_ = m.cell;
    countMisplaced();
    ui_.turnsLabel->setText(qs(platform::numberText(solutionStep_ + 1) + " of" + platform::numberText(solutionSteps_)));
}

void SpinnelWindow::performStep(bool byMouse)
{
    int k = stepCell_;
    if (stepDirection_ == 1) {
        board_.moveDown(k);
        undo_.push_back({'R', stepCell_});
    } else {
        const int t = Board::blockOf(k);
        k = stepCell_;
        board_.moveRight(k);
        undo_.push_back({'L', t + 1});
    }
    marks_.clear();
    redrawBoard();
    countMisplaced();
    if (byMouse)
        showCorrectPlaces();
    showSolutionStep();
    if (solutionStep_ >= solutionSteps_) {
        ui_.turnsLabel->setText(qs(platform::numberText(solutionSteps_)));
        solutionSteps_ = -1;
        solvingMode_ = false;
        countMisplaced();
        ui_.statusLabel->setText(QStringLiteral("SOLVED"));
        turnsTaken_ = -1;
        ui_.arrowDown->hide();
        ui_.arrowRight->hide();
        button("Auto solve")->setEnabled(true);
        platform::msgBox(QStringLiteral("solved"), platform::MsgButtons::Ok, {}, platform::MsgIcon::None, 1, this);
    }
}

bool SpinnelWindow::solvePause()
{
    const qint64 start = platform::clock().nowMs();
    for (;;) {
        const double p = ui_.pauseFactor->value(); // read again while waiting: a change acts at once
        const double total = p * p * p * kPauseUnitMs;
        const double left = total - static_cast<double>(platform::clock().nowMs() - start);
        if (left <= 0)
            return true;
        const auto end = pacer_.wait(static_cast<int>(std::ceil(std::min(left, 50.0))));
        if (end == platform::WaitEnd::Stopped)
            return false;
        if (end == platform::WaitEnd::Finished && !solvingMode_)
            return true; // Escape: this pause ends now
        // Elapsed, or the bar moved: measure again against its new value.
    }
}

void SpinnelWindow::playSolution()
{
    auto hold = replay_.hold();
    solutionSteps_ = static_cast<int>(solution_.size());
    if (solutionSteps_ < 1)
        return;
    ui_.pauseFrame->show();
    ui_.turnsFrame->hide();
    bool closed = false;
    while (solutionStep_ < solutionSteps_) {
        const Move m = solution_[static_cast<size_t>(solutionStep_)];
        placeArrow(m.cell, m.code == 'R' ? 2 : 1, true);
        if (!solvePause()) {
            closed = true; // the window went: stop without another move
            solvingMode_ = false;
            break;
        }
        int k = m.cell;
        if (m.code == 'R') {
            const int t = Board::blockOf(k);
            k = m.cell;
            board_.moveRight(k);
            undo_.push_back({'L', t + 1});
        } else {
            board_.moveDown(k);
            undo_.push_back({'R', m.cell});
        }
        marks_.clear();
        redrawBoard();
        countMisplaced();
        showCorrectPlaces();
        ++solutionStep_;
    }
    if (!solvingMode_) {
        if (!closed)
            platform::msgBox(QStringLiteral("interrupted"), platform::MsgButtons::Ok, {}, platform::MsgIcon::None, 1, this);
        ui_.statusLabel->setText(QStringLiteral("INTERRUPTED"));
        turnsTaken_ = 0;
    } else {
        ui_.statusLabel->setText(QStringLiteral("SOLVED"));
        ui_.turnsLabel->setText(qs(platform::numberText(solutionSteps_)));
    }
    ui_.pauseFrame->hide();
    ui_.turnsFrame->show();
    ui_.arrowDown->hide();
    ui_.arrowRight->hide();
    solvingMode_ = false;
    solutionSteps_ = -1;
    button("Auto solve")->setEnabled(true);
}

void SpinnelWindow::escapeDisplay()
{
    if (!solvingMode_)
        return;
    ui_.arrowDown->hide();
    ui_.arrowRight->hide();
    solutionSteps_ = -1;
    solvingMode_ = false;
    ui_.statusLabel->setText(QStringLiteral("SOLUTION INTERRUPTED"));
    turnsTaken_ = 0;
    button("Auto solve")->setEnabled(true);
    if (replay_.busy())
        pacer_.finish(); // the pause ends now; its move is made, then the replay stops
}

void SpinnelWindow::swapEntry(bool fromButton)
{
    // Not while the board is on display for a solution or being checked.
    if (solvingMode_ || replay_.busy() || checking_.busy())
        return;
    const std::string text = platform::toUpper(ss(ui_.swapText->text()));
    std::string a, b;
    if (fromButton) {
        const auto cut = text.find('>');
        if (cut == std::string::npos)
            return;
        a = text.substr(0, cut);
        b = text.substr(cut + 1);
    } else {
        if (!text.empty()) {
            a = text.substr(0, 1);
            b = text.substr(text.size() - 1);
        }
        ui_.swapText->clear();
    }
    moveTileTo(board_, board_.find(a).cell, board_.find(b).cell);
    marks_.clear();
    redrawBoard();
}

void SpinnelWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && solvingMode_) {
        escapeDisplay();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Space && solvingMode_ && !replay_.busy()) {
        performStep(false);
        event->accept();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

bool SpinnelWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Key preview: the window sees Escape and Space before its controls.
    if (event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (solvingMode_ && (key->key() == Qt::Key_Escape || (key->key() == Qt::Key_Space && !replay_.busy()))) {
            keyReleaseEvent(key);
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && solvingMode_) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space)
            return true; // no button acts on the Space of a step
    }
    if (event->type() == QEvent::MouseMove) {
        if (watched == ui_.statusLabel)
            ui_.statusLabel->setToolTip(qs(correctPlacesHover(misplaced_)));
    }
    if (event->type() == QEvent::MouseButtonRelease && watched == ui_.fullViewPicture && ui_.fullPictureFrame->isVisible()) {
        closeFullView();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SpinnelWindow::mouseMoveEvent(QMouseEvent* event)
{
    ui_.statusLabel->setText(QString());
    QWidget::mouseMoveEvent(event);
}

// ---- similarity ----

SimilarityResult SpinnelWindow::checkTileSimilarity()
{
    auto hold = checking_.hold();
    ui_.arrowRight->show();
    ui_.arrowRight->raise();
    std::vector<TileImage> tiles;
    for (int i = 0; i < 20; ++i) {
        const QImage img = cellImage(i);
        TileImage t{kCell, std::vector<std::uint32_t>(static_cast<size_t>(kCell * kCell))};
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x) {
                const QRgb c = img.pixel(x, y);
                t.pixels[static_cast<size_t>(y * kCell + x)] =
                    static_cast<std::uint32_t>(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16));
            }
        tiles.push_back(std::move(t));
    }
    const SimilarityResult result = checkSimilarity(tiles, kCell, kThreshold, [this](int i) {
        ui_.arrowRight->move((i % 5) * kCell + kBoardLeft + kCell / 2, (i / 5) * kCell + kBoardTop + kCell / 2);
        ui_.statusLabel->setText(qs("checking tile" + platform::numberText(i + 1)));
        return pacer_.wait(1) != platform::WaitEnd::Stopped; // let the window paint between tiles
    });
    ui_.arrowRight->hide();
    ui_.statusLabel->setText(result.stopped ? QStringLiteral("stopped checking") : QStringLiteral("finished checking"));
    return result;
}

void SpinnelWindow::checkTiles()
{
    if (checking_.busy() || ui_.thumbnails->open() || replay_.busy())
        return;
    const SimilarityResult result = checkTileSimilarity();
    for (const auto& [a, b] : result.pairs) {
        marks_.insert(a);
        marks_.insert(b);
    }
    redrawBoard();
    message(this, similarityReport(result));
}

void SpinnelWindow::offerSimilarityCheck()
{
    if (platform::msgBox(QStringLiteral("do you want to check similarity of tiles?"), platform::MsgButtons::YesNo, {}, platform::MsgIcon::None, 1, this) !=
        platform::MsgResult::Yes)
        return;
    message(this, similarityReport(checkTileSimilarity()));
}

// ---- picture list commands ----

namespace {
QString pictureFilter() { return qs(std::string("Picture files (") + kPicturePattern + ")|" + kPicturePattern + "|"); }
QString listFilter() { return QStringLiteral("Picture files (*.rot)|*.rot|"); }
} // namespace

void SpinnelWindow::listCommand(int index)
{
    if (replay_.busy() || checking_.busy() || solvingMode_)
        return;
    const int count = list_.count();
    QString folder = qs(platform::programFolder().string());
    if (count == 0 && index != 6 && index != 9)
        return; // nothing to walk through, remove or save
    switch (index) {
    case 0:
        LoadPuzzlePicture(1);
        break;
    case 1:
        LoadPuzzlePicture(list_.current() - 1 < 1 ? count : list_.current() - 1);
        break;
    case 2:
        LoadPuzzlePicture(list_.current() + 1 > count ? 1 : list_.current() + 1);
        break;
    case 3:
        LoadPuzzlePicture(count);
        break;
    case 4: {
        platform::rng().seedFromClock();
        const int k = std::min(static_cast<int>(std::floor(platform::rng().next() * count)) + 1, count);
        LoadPuzzlePicture(k);
        break;
    }
    case 5:
        if (platform::msgBox(qs("remove picture#" + platform::numberText(list_.current()) + " ?"),
                             platform::MsgButtons::YesNo, {}, platform::MsgIcon::None, 1, this) != platform::MsgResult::Yes)
            return;
        list_.remove(list_.current());
        LoadPuzzlePicture(list_.current());
        break;
    case 6: {
        const QString path = AskFileName(this, 0, QStringLiteral("Select file to open"), pictureFilter(), QString(), folder);
        if (path.isEmpty())
            return;
        list_.add({ss(path), 0, 0});
        LoadPuzzlePicture(list_.count());
        offerSimilarityCheck();
        break;
    }
    case 7: {
        const QString path =
            AskFileName(this, 1, QStringLiteral("Select configuration file to save to"), listFilter(), QString(), folder);
        if (path.isEmpty())
            return;
        list_.saveAs(ss(path));
        break;
    }
    case 9: {
        const QString path = AskFileName(this, 0, QStringLiteral("Select file to open"), listFilter(), QString(), folder);
        if (path.isEmpty())
            return;
        list_.openFile(ss(path));
        const int n = list_.count();
        platform::rng().seedFromClock();
        LoadPuzzlePicture(n == 0 ? 0 : std::min(static_cast<int>(std::floor(platform::rng().next() * n)) + 1, n));
        break;
    }
    default:
        break;
    }
}

void SpinnelWindow::addFiles()
{
    if (solvingMode_ || replay_.busy() || checking_.busy())
        return;
    files::SetBrowseDefaults();
    const std::optional<std::string> chosen =
        files::BrowseForFolderPath("Select folder, files:bmp;jpg;dib;gif;wmf;enf will be selected");
    if (!chosen)
        return;
    std::string folder = *chosen;
    if (folder.empty())
        return;
    if (folder.back() != '/')
        folder += '/';
    const auto found = findDirFiles(folder, [this](const std::string& denied) {
        message(this, "access denied." + denied, platform::MsgIcon::Critical);
    });
    if (found.empty()) {
        message(this, "no picture files in directory:\r\n" + folder);
        return;
    }
    list_.markChanged();
    const int before = list_.count();
    int i = 0;
    for (const std::string& path : found) {
        ++i;
        if (platform::trim(path).empty())
            continue;
        list_.add({path, 0, 0});
        ui_.statusLabel->setText(qs("picture" + platform::numberText(i) + " added"));
    }
    if (ui_.fullPictureFrame->isVisible())
        closeFullView();
    LoadPuzzlePicture(list_.count());
    message(this, platform::numberText(list_.count() - before) + " pictures added to the list");
}

// ---- thumbnails and the full view ----

void SpinnelWindow::setWide(bool wide) { setFixedWidth(wide ? kWide : kNarrow); }

void SpinnelWindow::openFullView()
{
    if (loadedPicture_.isNull())
        return; // nothing to look at
    setWide(true);
    ui_.fullViewPicture->setPixmap(QPixmap::fromImage(loadedPicture_));
    ui_.fullViewPicture->resize(loadedPicture_.size());
    ui_.fullView->move(ui_.targetView->pos());
    ui_.fullView->show();
    ui_.fullView->raise();
    ui_.targetView->hide();
    ui_.fullViewH->setRange(0, std::max(0, loadedPicture_.width() - ui_.fullViewPort->width()));
    ui_.fullViewV->setRange(0, std::max(0, loadedPicture_.height() - ui_.fullViewPort->height()));
    ui_.fullViewPicture->move(-ui_.fullViewH->value(), -ui_.fullViewV->value());
    ui_.listFrame->hide();
    ui_.pictureFrame->hide();
    ui_.fullPictureFrame->setTitle(qs("full picture view of picture#" + platform::numberText(list_.current())));
    ui_.fullPictureFrame->show();
}

void SpinnelWindow::closeFullView()
{
    setWide(false);
    ui_.fullView->hide();
    ui_.targetView->show();
    LoadPuzzlePicture(list_.current());
    ui_.listFrame->show();
    ui_.pictureFrame->show();
    ui_.fullPictureFrame->hide();
}

void SpinnelWindow::addShownPart()
{
    setWide(false);
    ui_.fullView->hide();
    ui_.targetView->show();
    const int v = ui_.fullViewV->value(), h = ui_.fullViewH->value();
    const auto offset = [](int pixels) {
        return static_cast<std::int16_t>(std::clamp(pixels * platform::kTwipsPerPixel + 1, -32768, 32767));
    };
    list_.add({shownPicturePath_, offset(h), offset(v)});
    list_.setCurrent(list_.count());
    boardPicture_ = QImage(5 * kCell, 5 * kCell, QImage::Format_RGB32);
    boardPicture_.fill(kBlank);
    {
        QPainter p(&boardPicture_);
        p.drawImage(QPoint(0, 0), loadedPicture_, QRect(h, v, 5 * kCell, 5 * kCell));
    }
    targetImage_ = boardPicture_.copy(0, 0, 5 * kCell, 4 * kCell);
    board_ = Board();
    marks_.clear();
    button("Reset")->setEnabled(false);
    resetBoardState();
    ui_.pictureFrame->setTitle(pictureCaption(list_.current(), list_.count()));
    ui_.listFrame->show();
    ui_.pictureFrame->show();
    ui_.fullPictureFrame->hide();
    ui_.targetView->update();
    redrawBoard();
    offerSimilarityCheck();
}

} // namespace spinnel
