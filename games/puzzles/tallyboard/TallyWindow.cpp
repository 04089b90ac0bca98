/*
 * Shows the board as a fixed window of panes and runs both play and solver mode. A released mouse
 * button changes a caption in board_, mirror() copies changed captions to the panes, and in play
 * checkCorners() then compares the four corners with solution_. New grids come from
 * runMakePuzzle(), which searches on the window's own thread and lets events through between
 * attempts, so the handlers for play, solving, printing and help return at once while busy_ is
 * held. solverMode_ chooses what a click does, puzzleDone_ stops play on a finished board, and
 * presets_ carries the chosen corners into the search.
 */
#include "games/puzzles/tallyboard/TallyWindow.h"

#include "controls/cellpane/Cellpane.h"
#include "controls/common/AboutForm.h"
#include "controls/common/HelpForm.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fixed_window.h"
#include "platform/fonts.h"
#include "platform/printer.h"
#include "platform/qt_text.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/units.h"
#include "platform/window_place.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>

namespace {

using platform::rgb;
constexpr platform::Colour kBlack = rgb(0, 0, 0);
constexpr platform::Colour kGreen = rgb(0, 128, 0);
constexpr platform::Colour kRed = rgb(128, 0, 0);
constexpr platform::Colour kWhite = rgb(255, 255, 255);

using platform::px;

// Left edges of board columns 1 to 7, in the units px() converts. Steps are 450 or 420 while each
// pane is 450 wide, so columns 4 and 5 (1980 and 2400) overlap by 30. kRowTop works the same way.
constexpr std::array<int, 7> kColumnLeft = {630, 1080, 1530, 1980, 2400, 2850, 3300};
constexpr std::array<int, 7> kRowTop = {780, 1230, 1650, 2100, 2550, 3000, 3420};
// Same order as kCornerCells: entry k places both target pane 50 + k and the tick that replaces
// it, so the two arrays must be reordered together.
constexpr std::array<QPoint, 4> kTargetAt = {QPoint(180, 300), QPoint(3720, 360), QPoint(180, 3870),
                                             QPoint(3720, 3840)};

constexpr const char* kMenuSolveFirst = "Set a Puzzle for computer to solve";
// Differs from the first text only in the capital S; it is shown once solver mode has been left
// for the first time.
constexpr const char* kMenuSolveAgain = "Set a Puzzle for computer to Solve";
constexpr const char* kMenuSolveEnd = "End computer solution mode";

// A round green mark with a white tick: this corner is right.
QImage markPicture()
{
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 150, 0));
    p.setPen(QPen(QColor(0, 80, 0), 2));
    // The 2 pixel pen reaches half its width beyond the ellipse, so the ring spans 1 to 31 and is
    // not cut off by the 32 pixel image.
    p.drawEllipse(2, 2, 28, 28);
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(9, 16);
    tick.lineTo(14, 22);
    tick.lineTo(23, 10);
    p.drawPath(tick);
    return img;
}

// The program's icon: a small grid with green corners.
QImage iconPicture()
{
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            const bool corner = (r == 0 || r == 3) && (c == 0 || c == 3);
            // Squares of 6 on a pitch of 8 start at 1, so the last one covers pixels 25 to 30 and
            // leaves an even border of one.
            p.fillRect(1 + c * 8, 1 + r * 8, 6, 6, corner ? QColor(0, 128, 0) : QColor(200, 200, 200));
        }
    return img;
}

using platform::qs;

} // namespace

// The order matters: the busy callback uses the menu actions, so the menu is built first, and
// startUp() comes last because it already runs a search that needs the panes and the callback.
TallyWindow::TallyWindow(QWidget* parent) : QMainWindow(parent), pacer_(this)
{
    setWindowIcon(QIcon(QPixmap::fromImage(iconPicture())));
    buildMenu();
    buildBoard();
    busy_.setOnChange([this](bool busy) {
        // Exit is not in this list, so the window can still be closed during a search. When the
        // hold ends in solver mode, the two solution items stay disabled.
        for (QAction* a : {startSolx_, showSolx_, solveMx_, printX_, helpx_, aboutx_})
            a->setEnabled(!busy && !(solverMode_ && (a == startSolx_ || a == showSolx_)));
    });
    platform::makeWindowFixed(*this);
    startUp();
}

TallyWindow::~TallyWindow() = default;

void TallyWindow::buildMenu()
{
    QMenu* game = menuBar()->addMenu(QStringLiteral("Puzzle"));
    startSolx_ = game->addAction(QStringLiteral("Start a Solution"), this, [this] { startSolution(); });
    showSolx_ = game->addAction(QStringLiteral("Show Solution"), this, [this] { showSolution(); });
    game->addSeparator();
    solveMx_ = game->addAction(QString::fromLatin1(kMenuSolveFirst), this, [this] { toggleSolverMode(); });
    game->addSeparator();
    printX_ = game->addAction(QStringLiteral("Print"), this, [this] { printPuzzles(); });
    game->addSeparator();
    helpx_ = game->addAction(QStringLiteral("Help"), this, [this] { showHelp(); });
    aboutx_ = game->addAction(QStringLiteral("About"), this, [this] { showAbout(); });
    game->addSeparator();
    exitx_ = game->addAction(QStringLiteral("Exit"), this, [this] { close(); });
}

// Creates every pane once; later code only shows, hides, colours or enables them. Two pairs share
// one place, newPuz_ with solveit_ and rightMess_ with compMess_, so whoever shows one of a pair
// must hide the other.
void TallyWindow::buildBoard()
{
    auto* central = new QWidget(this);
    setCentralWidget(central);
    frame_ = new QFrame(central);
    frame_->setObjectName(QStringLiteral("BoardFrame"));
    frame_->setFrameShape(QFrame::Box);
    frame_->setGeometry(px(60), px(60), px(4395), px(4515));
    // The frame starts at 60, so adding 120 leaves the same margin of 60 on the far sides.
    central->setFixedSize(px(4395 + 120), px(4515 + 120));

    const QFont cellFont = platform::screenFont(QStringLiteral("Arial"), 14.4, true);
    for (int i = 0; i < tallyboard::kCellCount; ++i) {
        auto* c = new Cellpane(frame_);
        c->setObjectName(QStringLiteral("GridDisp%1").arg(i));
        c->setFont(cellFont);
        c->SetCaption(QString());
        c->SetForeColor(kBlack);
        if (i >= 1 && i <= 49) {
            // Zero-based row and column from the cell number: cell 19 gives 18 / 7 = 2 and 18 % 7
            // = 4, which is board row 3, column 5.
            const int r = (i - 1) / 7, col = (i - 1) % 7;
            c->setGeometry(px(kColumnLeft[static_cast<std::size_t>(col)]), px(kRowTop[static_cast<std::size_t>(r)]),
                           px(450), px(450));
        } else if (i >= 50) {
            const QPoint at = kTargetAt[static_cast<std::size_t>(i - 50)];
            c->setGeometry(px(at.x()), px(at.y()), px(450), px(450));
        } else {
            c->hide(); // cell 0 takes no part
        }
        // The release event is used because it tells which button it was; button 2 steps
        // backwards.
        connect(c, &Cellpane::MouseUp, this, [this, i](const BoxMouseEvent& e) { cellReleased(i, e.button == 2); });
        cells_[static_cast<std::size_t>(i)] = c;
    }
    const QImage tick = markPicture();
    for (int k = 0; k < 4; ++k) {
        auto* m = new QLabel(frame_);
        m->setObjectName(QStringLiteral("NPict%1").arg(k + 1));
        m->setPixmap(QPixmap::fromImage(tick));
        const QPoint at = kTargetAt[static_cast<std::size_t>(k)];
        m->setGeometry(px(at.x()) - 1, px(at.y()) - 1, 32, 32);
        m->hide();
        marks_[static_cast<std::size_t>(k)] = m;
    }

    newPuz_ = new Cellpane(frame_);
    newPuz_->setObjectName(QStringLiteral("NewPuz"));
    newPuz_->setGeometry(px(1110), px(4020), px(2085), px(315));
    newPuz_->SetCaption(QStringLiteral("New Puzzle"));
    connect(newPuz_, &Cellpane::Click, this, [this] { newPuzzle(); });
    solveit_ = new Cellpane(frame_);
    solveit_->setObjectName(QStringLiteral("Solveit"));
    solveit_->setGeometry(newPuz_->geometry());
    solveit_->SetCaption(QStringLiteral("Solve Puzzle"));
    solveit_->setAcceptDrops(true);
    solveit_->installEventFilter(this);
    connect(solveit_, &Cellpane::Click, this, [this] { solvePuzzle(); });
    for (Cellpane* b : {newPuz_, solveit_})
        b->DrawCellpane();

    rightMess_ = new QLabel(QStringLiteral("Get corner numbers right"), frame_);
    rightMess_->setObjectName(QStringLiteral("RightMess"));
    rightMess_->setGeometry(px(720), px(480), px(3000), px(270));
    rightMess_->setAlignment(Qt::AlignCenter);
    rightMess_->setStyleSheet(QStringLiteral("color: rgb(0,128,0);"));
    compMess_ = new QLabel(QStringLiteral("Click corners to set Puzzle"), frame_);
    compMess_->setObjectName(QStringLiteral("CompMess"));
    compMess_->setGeometry(rightMess_->geometry());
    compMess_->setAlignment(Qt::AlignCenter);
    compMess_->setStyleSheet(QStringLiteral("color: rgb(128,0,0);"));
}

// Puts the panes into play state once, then makes the first puzzle. Disabled panes get no mouse
// events, so what is disabled here decides what a player can change.
void TallyWindow::startUp()
{
    compMess_->hide();
    solveit_->hide();
    board_.clear();
    board_.setCaption(0, "");
    for (int i = 50; i <= 53; ++i) {
        Cellpane* c = cell(i);
        c->hide();
        c->SetPicBack(kGreen);
        c->SetForeColor(kWhite);
        c->setEnabled(false);
    }
    for (int i : tallyboard::kBlockedCells) {
        cell(i)->SetPicBack(kBlack);
        cell(i)->setEnabled(false);
    }
    paintCorners(kGreen);
    // The corners and the result cells 21, 35, 45 and 47 are given or computed. That leaves eight
    // digits (3, 5, 15, 17, 19, 29, 31, 33) and the sixteen operators to the player.
    for (int i : {1, 7, 21, 35, 43, 45, 47, 49})
        cell(i)->setEnabled(false);
    for (int i : tallyboard::kEqualsCells)
        cell(i)->setEnabled(false);
    mirror();
    runMakePuzzle();
}

// Must follow any change to board_ that should be seen. Only panes whose text differs are redrawn,
// so a change of colour alone needs its own DrawCellpane().
void TallyWindow::mirror()
{
    for (int i = 0; i < tallyboard::kCellCount; ++i) {
        const QString text = qs(board_.caption(i));
        if (cell(i)->Caption() != text) {
            cell(i)->SetCaption(text);
            cell(i)->DrawCellpane();
        }
    }
}

void TallyWindow::paintCorners(platform::Colour back)
{
    for (int i : tallyboard::kCornerCells) {
        cell(i)->SetPicBack(back);
        cell(i)->SetForeColor(kWhite);
        cell(i)->DrawCellpane();
    }
}

void TallyWindow::setTargetsVisible(bool visible)
{
    for (int i = 50; i <= 53; ++i)
        cell(i)->setVisible(visible);
}

void TallyWindow::hideMarks()
{
    for (QLabel* m : marks_)
        m->hide();
}

// The search's yield hook: true lets the next attempt run, false abandons the search.
bool TallyWindow::yieldOnce()
{
    if (closing_)
        return false;
    // One short wait about every screen frame lets paints and clicks through.
    constexpr qint64 kEveryMs = 15;
    const qint64 now = platform::clock().nowMs();
    // With a last wait ending at 1000, calls from 1001 to 1014 go straight on and 1015 waits
    // again. A negative lastYield_ forces a wait, and so does a clock that has moved backwards.
    if (lastYield_ >= 0 && now >= lastYield_ && now - lastYield_ < kEveryMs)
        return true;
    const platform::WaitEnd end = pacer_.wait(1);
    lastYield_ = platform::clock().nowMs();
    // closing_ is tested again because closeEvent() can run during the wait.
    return end != platform::WaitEnd::Stopped && !closing_;
}

// Searches with the current presets_ and returns true only when solution_ holds a new grid. After
// a failed or abandoned search solution_ still holds the previous one.
bool TallyWindow::runMakePuzzle()
{
    // Released on every return path, so the hold also covers the failure message.
    auto hold = busy_.hold();
    // Taken before the search for the title and given back if no grid results, so print blocks
    // fill without gaps: if puzzle 3 fails, the next try is 3 again and fills block 2.
    ++puzzleNumber_;
    setWindowTitle(QStringLiteral("Puzzle Number ") + qs(platform::numberText(puzzleNumber_)));
    hideMarks();
    platform::rng().seedFromClock();
    lastYield_ = -1;
    const tallyboard::MakeResult r = tallyboard::MakePuzzle(presets_, solution_, [this] { return yieldOnce(); });
    // This happens when the window is closing, so the board is left alone and no message is shown.
    if (r.abandoned) {
        --puzzleNumber_;
        return false;
    }
    if (!r.succeeded) {
        board_.clearAfterFailure();
        mirror();
        message(QStringLiteral("Cannot Solve This Time !"));
        --puzzleNumber_;
        return false;
    }
    board_.showCorners(solution_);
    mirror();
    setTargetsVisible(false);
    // Stays disabled until the next click on a board cell in solver mode, so the same corners are
    // not solved twice by repeated clicks.
    solveit_->setEnabled(false);
    page_.StorePrintBlock(puzzleNumber_, solution_);
    return true;
}

void TallyWindow::cellReleased(int index, bool rightButton)
{
    // Clicks can arrive here while yieldOnce() waits; changing captions then would interfere with
    // the running search's board.
    if (busy_.busy() || index > 49)
        return;
    if (solverMode_)
        solverClick(index, rightButton);
    else
        playClick(index, rightButton);
}

void TallyWindow::playClick(int index, bool rightButton)
{
    if (puzzleDone_)
        return;
    // Cell 50 is hidden before play begins, and again whenever corner 1 is right, so this block
    // can also run on later clicks. checkCorners() afterwards settles which targets stay visible.
    if (cell(50)->isHidden()) {
        setTargetsVisible(true);
        // The tags of these four cells together name rows 1, 3 and 5 and columns 1, 3 and 5. The
        // corner total depends on their results and so comes after them.
        for (int c : {3, 5, 15, 29})
            board_.RecalcLines(tallyboard::cellTag(c));
        board_.RecalcCornerTotal();
        rightMess_->show();
    }
    board_.step(index, rightButton);
    // Comes before the check because checkCorners() may open the winning message, and the last
    // step should be on screen by then.
    mirror();
    checkCorners();
}

// Starts from black corners and visible targets, then turns each right corner green and puts a
// tick in place of its target. Corner k pairs with target 49 + k: k = 3 is cell 43 and target 52.
void TallyWindow::checkCorners()
{
    puzzleDone_ = false;
    setTargetsVisible(true);
    paintCorners(kBlack);
    bool all = true;
    for (int k = 1; k <= 4; ++k) {
        if (board_.cornerRight(k, solution_)) {
            cell(49 + k)->hide();
            Cellpane* corner = cell(tallyboard::kCornerCells[static_cast<std::size_t>(k - 1)]);
            corner->SetPicBack(kGreen);
            corner->DrawCellpane();
            mark(k)->show();
            mark(k)->raise();
        } else {
            mark(k)->hide();
            all = false;
        }
    }
    if (all) {
        rightMess_->hide();
        puzzleDone_ = true;
        message(QStringLiteral("You got it !"));
    }
}

void TallyWindow::revealSolution()
{
    paintCorners(kGreen);
    setTargetsVisible(false);
    board_.reveal(solution_);
    mirror();
}

void TallyWindow::newPuzzle()
{
    if (busy_.busy())
        return;
    if (solverMode_)
        toggleSolverMode();
    // Set after the toggle, because leaving solver mode marks the board as done and would block
    // play on the new puzzle.
    puzzleDone_ = false;
    paintCorners(kGreen);
    board_.clear();
    mirror();
    rightMess_->show();
    runMakePuzzle();
}

// Fills the grid with random digits and plus signs as a starting point for the current puzzle,
// keeping solution_ unchanged.
void TallyWindow::startSolution()
{
    if (busy_.busy() || solverMode_)
        return;
    platform::rng().seedFromClock();
    for (int r : {1, 3, 5, 7})
        for (int c : {1, 3, 5, 7})
            board_.setCaption(7 * (r - 1) + c, std::to_string(tallyboard::DrawDigit()));
    for (int i : {2, 4, 16, 18, 30, 32, 44, 46, 8, 10, 12, 14, 22, 24, 26, 28})
        board_.setCaption(i, "+");
    board_.setCaption(1, std::to_string(solution_.values[1]));
    // Overwrites the random digits in the result cells, so it must follow the filling above.
    // Digits 2, 3, 4 give 9, while 5, 6, 7 give 18, which shows "?".
    for (int c : {1, 3, 5, 15, 29})
        board_.RecalcLines(tallyboard::cellTag(c));
    board_.RecalcCornerTotal();
    mirror();
    // Also clears puzzleDone_, so play can resume after a solution has been shown.
    checkCorners();
}

void TallyWindow::showSolution()
{
    if (busy_.busy() || solverMode_)
        return;
    rightMess_->hide();
    revealSolution();
    puzzleDone_ = true;
    // No comparison is needed: the board now holds solution_ itself, and the targets under the
    // ticks are hidden.
    for (QLabel* m : marks_) {
        m->show();
        m->raise();
    }
}

// Enters or leaves solver mode. The menu items are set directly here because the busy callback
// runs only when busy_ changes.
void TallyWindow::toggleSolverMode()
{
    if (busy_.busy())
        return;
    if (!solverMode_) {
        puzzleDone_ = false;
        for (int i : tallyboard::kCornerCells) {
            cell(i)->setEnabled(true);
            // The "?" marks a corner as not chosen yet; solvePuzzle() refuses to search while one
            // is left.
            board_.setCaption(i, "?");
        }
        paintCorners(kRed);
        setTargetsVisible(false);
        for (int i = 2; i <= 48; ++i)
            if (board_.caption(i) != "=" && !tallyboard::isCorner(i))
                board_.setCaption(i, "");
        mirror();
        solverMode_ = true;
        solveMx_->setText(QString::fromLatin1(kMenuSolveEnd));
        rightMess_->hide();
        compMess_->show();
        solveit_->show();
        presets_ = {0, 0, 0, 0};
        startSolx_->setEnabled(false);
        showSolx_->setEnabled(false);
        newPuz_->hide();
        hideMarks();
        return;
    }
    for (int i : tallyboard::kCornerCells)
        cell(i)->setEnabled(false);
    solverMode_ = false;
    solveMx_->setText(QString::fromLatin1(kMenuSolveAgain));
    compMess_->hide();
    // The board left behind is no puzzle in play, so clicks do nothing until a new puzzle or a
    // started solution resets this.
    puzzleDone_ = true;
    solveit_->hide();
    startSolx_->setEnabled(true);
    showSolx_->setEnabled(true);
    newPuz_->show();
    // Back to unset corners, so the next new puzzle is not tied to the solver's choices.
    presets_ = {};
    paintCorners(kGreen);
}

void TallyWindow::solverClick(int index, bool rightButton)
{
    if (!solveit_->isEnabled())
        solveit_->setEnabled(true);
    if (!tallyboard::isCorner(index))
        return;
    // A "?" reads as 0, so the first left click gives 1 and the first right click gives 9. After
    // that the digit wraps from 9 to 1 or from 1 to 9.
    int v = board_.value(index);
    if (rightButton) {
        if (--v < 1)
            v = 9;
    } else if (++v >= 10) {
        v = 1;
    }
    board_.setCaption(index, std::to_string(v));
    mirror();
    switch (index) {
    case 1: presets_.topLeft = v; break;
    case 7: presets_.topRight = v; break;
    case 43: presets_.bottomLeft = v; break;
    // Only 49 can reach this, since other cells returned above.
    default: presets_.bottomRight = v; break;
    }
}

// Needs all four corners set. If the search fails, the corner digits stay on the board and in
// presets_, so they can be changed and tried again.
void TallyWindow::solvePuzzle()
{
    if (busy_.busy() || !solverMode_)
        return;
    for (int i : tallyboard::kCornerCells)
        if (board_.caption(i) == "?") {
            message(QStringLiteral("set corner numbers first"));
            return;
        }
    const bool found = runMakePuzzle();
    if (closing_)
        return;
    if (found) {
        puzzleDone_ = true;
        revealSolution();
    }
    // revealSolution() paints the corners green, so red, the colour of solver mode, is restored
    // after it.
    paintCorners(kRed);
}

void TallyWindow::printPuzzles()
{
    if (busy_.busy())
        return;
    const QString list = qs(page_.puzzleList());
    if (platform::msgBox(QStringLiteral("Print Puzzle No(s): ") + list, platform::MsgButtons::YesNo, {},
                         platform::MsgIcon::None, 1, this) != platform::MsgResult::Yes)
        return;
    const std::optional<QString> pdf = platform::choosePrintTarget(
        this, qs(platform::currentFolder().string()), QStringLiteral("Tallyboard.pdf"), pdfForTests_);
    // No value means do not print, an empty one means the printer, and any other text is the PDF
    // file to write.
    if (!pdf)
        return;
    platform::PrinterObject printer;
    if (!pdf->isEmpty())
        printer.setPdfOutput(*pdf);
    // The page is drawn with characters, so it needs a fixed-pitch font to keep its columns
    // aligned. Four blank lines and five spaces form the margin, making 59 lines of up to 75
    // characters.
    printer.setFontName(QStringLiteral("Courier"));
    printer.setFontSize(12);
    for (int i = 0; i < 4; ++i)
        printer.print(QString());
    for (const std::string& line : page_.lines())
        printer.print(QStringLiteral("     ") + qs(line));
    if (!printer.endDoc())
        message(QStringLiteral("The page could not be printed: ") + printer.errorText());
}

void TallyWindow::showHelp()
{
    if (busy_.busy())
        return;
    // Created on first use and then kept, so closeEvent() must allow for a null help_.
    if (!help_)
        help_ = std::make_unique<HelpForm>(QStringLiteral("Tallyboard Help"), HelpForm::Variant::Standard, this);
    QString folder = qs(platform::programFolder().string());
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    help_->SetTag(folder + QStringLiteral("Tallyboard.htm"));
    platform::bringForward(*help_);
}

void TallyWindow::showAbout()
{
    if (busy_.busy())
        return;
    AboutForm about(QStringLiteral("Tallyboard"),
                    QStringLiteral("Tallyboard: fill in the digits and operators of the grid so that every "
                                   "row and column gives its result and the four corners come out right."),
                    iconPicture(), AboutForm::Closing::OkOrText, this);
    about.setObjectName(QString::fromLatin1(kAboutObjectName));
    about.exec();
}

void TallyWindow::message(const QString& text)
{
    platform::msgBox(text, platform::MsgButtons::Ok, QStringLiteral("Tallyboard"), platform::MsgIcon::None, 1, this);
}

// Handles drags onto solveit_. The enter event has to be accepted or Qt sends no drop; returning
// true keeps both events from the pane itself.
bool TallyWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == solveit_) {
        if (event->type() == QEvent::DragEnter) {
            static_cast<QDragEnterEvent*>(event)->acceptProposedAction();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            message(QStringLiteral("Help Here"));
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TallyWindow::closeEvent(QCloseEvent* event)
{
    // A running search ends at its next yield; the program then ends.
    closing_ = true;
    // Ends a wait in progress, so yieldOnce() returns false and the search unwinds without
    // touching the board.
    pacer_.stop();
    if (help_)
        help_->close();
    event->accept();
}
