/*
 * Drives the game window: it turns clicks, keys and buttons into moves on board_, loads pictures
 * from list_, and shows solutions and similarity checks. solvingMode_ means a solution is on
 * display; replay_ and checking_ are held while a replay or a check runs. Both wait through
 * pacer_, which lets events in, so commands test such flags before they act. turnsTaken_ is -1
 * when no game is being counted, and then countMisplaced leaves misplaced_ alone.
 * LoadPuzzlePicture starts afresh with an unshuffled board, while savedBoard_ holds the position
 * that Reset restores.
 */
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

constexpr int kBoardLeft = SpinnelControls::kBoardLeft, kBoardTop = SpinnelControls::kBoardTop;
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

// numberText puts a space before the number, so the caption reads "picture 3 of 12".
QString pictureCaption(int n, int count)
{
    return qs("picture" + platform::numberText(n) + " of" + platform::numberText(count));
}

} // namespace

// list_ is handed a function instead of a number, so it reads the pause bar as it stands at the
// time of the call. startUp comes last because it writes into the labels, the buttons and the
// pause bar.
SpinnelWindow::SpinnelWindow(QWidget* parent)
    : QWidget(parent), list_(this, [this] { return controls_.pauseFactor()->value(); }), pacer_(this),
      controls_(*this, list_, controlHooks())
{
    setWindowTitle(QStringLiteral("Spinnel"));
    setFixedSize(kNarrow, kHeight);
    platform::makeWindowFixed(*this);
    // Without tracking, mouseMoveEvent would run just while a button is held down, and a plain
    // hover over the window would not clear the status text.
    setMouseTracking(true);
    for (int d = 0; d < 4; ++d)
        hands_[static_cast<size_t>(d)] = drawHand(d);
    connectControls();
    // findChildren returns the widgets that exist now, at any depth; a widget made later would not
    // pass its keys through eventFilter.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    startUp();
}

SpinnelWindow::~SpinnelWindow() { pacer_.stop(); }

// What the board, the target area and the thumbnail page ask of the window.
SpinnelControls::Hooks SpinnelWindow::controlHooks()
{
    return {
        .board = {.cellImage = [this](int k) { return cellImage(k); },
                  .pressed = [this](int k, Qt::MouseButton b, Qt::KeyboardModifiers m) { cellPressed(k, b, m); },
                  .moved = [this](int k) { cellMoved(k); },
                  .released = [this](int k, Qt::MouseButton b, Qt::KeyboardModifiers m) { cellReleased(k, b, m); }},
        .targetImage = [this]() -> const QImage& { return targetImage_; },
        .targetReleased =
            [this] {
                if (!solvingMode_ && !replay_.busy() && !checking_.busy())
                    openFullView();
            },
        .thumbnails = ThumbnailPage::Host{
            .busy = [this] { return replay_.busy() || checking_.busy(); },
            .tell = [this](const std::string& text) { message(this, text); },
            .leaveFullView =
                [this] {
                    // Unlike closeFullView, this swaps the panels without reloading the picture or
                    // narrowing the window, so the board stays as it is.
                    if (!controls_.fullPictureFrame()->isVisible())
                        return;
                    controls_.fullView()->hide();
                    controls_.targetArea()->show();
                    controls_.listFrame()->show();
                    controls_.pictureFrame()->show();
                    controls_.fullPictureFrame()->hide();
                },
            .showPage =
                [this](const QImage& page) {
                    // The page borrows targetImage_; the next LoadPuzzlePicture puts the cut
                    // picture back there.
                    targetImage_ = page;
                    controls_.targetArea()->update();
                },
            .pageLayout =
                [this](bool page) {
                    controls_.listFrame()->setVisible(!page);
                    setWide(page);
                },
            .showPointed =
                [this](int n) {
                    // n counts from 1, with 0 for nothing pointed at, which empties the title and
                    // the path.
                    controls_.pictureFrame()->setTitle(n == 0 ? QString() : pictureCaption(n, list_.count()));
                    showPath(controls_.pathLabel(),
                             n == 0 ? QString() : qs(list_.entries()[static_cast<size_t>(n - 1)].path));
                },
            .loadPicture = [this](int n) { LoadPuzzlePicture(n); },
            .targetArea = [this] { return controls_.targetArea(); },
        },
    };
}

// The commands behind the buttons, the bar and the entry.
void SpinnelWindow::connectControls()
{
    // The wait ends as Finished while solvingMode_ is still on, so solvePause loops and measures
    // the time passed against the new value: from 50 to 30 the pause drops from 500 to 108 ms.
    connect(controls_.pauseFactor(), &QScrollBar::valueChanged, this, [this] {
        if (replay_.busy() && pacer_.waiting())
            pacer_.finish(); // the running pause takes the new value at once
    });
    for (int i = 0; i < 10; ++i)
        if (Cellpane* b = controls_.listButton(i)) // slot 8 has no button
            connect(b, &Cellpane::MouseUp, this, [this, i](const BoxMouseEvent&) { listCommand(i); });
    const auto onUp = [this](const char* caption, auto act) {
        // The buttons are found by caption, so the strings below must match those the controls
        // were made with. act is copied into the connection because onUp's parameter is gone when
        // the signal arrives.
        connect(controls_.button(caption), &Cellpane::MouseUp, this, [act](const BoxMouseEvent&) { act(); });
    };
    onUp("Randomize", [this] { shuffle(); });
    onUp("Reset", [this] { resetBoard(); });
    connect(controls_.button("Auto solve"), &Cellpane::Click, this, [this] { autoSolve(); });
    onUp("Undo", [this] { undo(); });
    onUp("Manual preset", [this] { manualPreset(); });
    onUp("Check tiles", [this] { checkTiles(); });
    onUp("Help", [this] {
        HelpForm& help = controls_.help();
        help.SetTag(qs((platform::programFolder() / "spinnel.htm").string()));
        platform::bringForward(help);
    });
    onUp("About", [this] {
        if (checking_.busy())
            return;
        auto* about = new AboutForm(QStringLiteral("Spinnel"),
                                    QStringLiteral("Spinnel, the rotating tile puzzle.\r\nTurn blocks of four tiles "
                                                   "until the picture is whole again."),
                                    drawDefaultPicture(32), AboutForm::Closing::Standard, this);
        // open() returns at once and the form lives on, so it has to delete itself on closing.
        about->setAttribute(Qt::WA_DeleteOnClose);
        about->open();
    });
    onUp("Exit", [this] { close(); });
    onUp("View thumbnails", [this] { controls_.thumbnails().show(); });
    connect(controls_.addFilesButton(), &QPushButton::released, this, [this] { addFiles(); });
    connect(controls_.swapText(), &QLineEdit::returnPressed, this, [this] { swapEntry(false); });
    connect(controls_.swapButton(), &QPushButton::clicked, this, [this] { swapEntry(true); });
    onUp("Cancel", [this] { closeFullView(); });
    onUp("Add to list", [this] { addShownPart(); });
}

QImage SpinnelWindow::targetImage() const { return targetImage_; }

QPoint SpinnelWindow::cellCentre(int cell) const
{
    // Counted from the corner of the cell area, not of the window: cell 7 lies in column 2, row 1,
    // so its centre is (120, 72).
    return {(cell % 5) * kCell + kCell / 2, (cell / 5) * kCell + kCell / 2};
}

// ---- start-up and files ----

void SpinnelWindow::startUp()
{
    // The settings are read before the list because their second line names the list file. Without
    // a value from readSettings the bar keeps its position.
    if (const auto pause = list_.readSettings(controls_.pauseFactor()->value()))
        controls_.pauseFactor()->setValue(*pause);
    list_.readAtStart();
    platform::rng().seedFromClock();
    const int count = list_.count();
    // floor(u * count) + 1 picks from 1 up to count: 0.5 with 7 pictures gives number 4. The min
    // also turns an empty list into 0, which LoadPuzzlePicture shows as a blank board.
    const int n = std::min(static_cast<int>(std::floor(platform::rng().next() * count)) + 1, count);
    LoadPuzzlePicture(n);
}

bool SpinnelWindow::exitQuestion()
{
    // The settings are written before the question, so this happens even if the player then
    // cancels. Cancel alone returns false; No leaves the list file as it was.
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
    // A replay or a check may be waiting in pacer_.wait while this event is handled. Stopping ends
    // that wait as Stopped, and they quit without another move or tile.
    pacer_.stop();
    if (controls_.helpForm())
        controls_.helpForm()->hide();
    event->accept();
}

// ---- drawing ----

QImage SpinnelWindow::cellImage(int cell) const
{
    QImage img(kCell, kCell, QImage::Format_RGB32);
    // The piece number says where the tile was cut: piece 7 comes from column 2, row 1, at pixel
    // (96, 48). Pieces from 20 up are the blanks.
    const int p = board_.at(cell).piece;
    QPainter painter(&img);
    if (p > 19 || boardPicture_.isNull())
        img.fill(kBlank);
    else
        painter.drawImage(0, 0, boardPicture_, kCell * (p % 5), kCell * (p / 5), kCell, kCell);
    drawBevel(painter, 0, 0);
    // marks_ holds cells, not tiles, so the turning code clears it; otherwise a cross would stay
    // on a cell after its tile had gone.
    if (marks_.count(cell)) {
        painter.setPen(QPen(QColor(128, 0, 0), 4));
        painter.drawLine(8, 8, kCell - 8, kCell - 8);
        painter.drawLine(kCell - 8, 8, 8, kCell - 8);
    }
    return img;
}

void SpinnelWindow::redrawBoard()
{
    controls_.cellArea()->update();
}

void SpinnelWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(Qt::black);
    // drawRect covers one pixel more than its width, so the frame lies just outside the 240 pixels
    // of the cells.
    p.drawRect(kBoardLeft - 1, kBoardTop - 1, 5 * kCell + 1, 5 * kCell + 1);
}

// n counts from 1. The picture, the target image and the board are replaced together, and
// resetBoardState ends a game or step display and drops the undo list. A number out of range is
// allowed and gives a blank board.
void SpinnelWindow::LoadPuzzlePicture(int n)
{
    const int count = list_.count();
    // Qt keeps override cursors on a stack, so this needs the restore at the end; a return put in
    // between would leave the busy cursor on.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    boardPicture_ = QImage(5 * kCell, 5 * kCell, QImage::Format_RGB32);
    // Filled first, so that the area a part near the picture's edge does not cover, or an
    // unreadable picture, shows as blank.
    boardPicture_.fill(kBlank);
    bool readable = false;
    if (n >= 1 && n <= count) {
        const PictureEntry& e = list_.entries()[static_cast<size_t>(n - 1)];
        list_.setCurrent(n);
        shownPicturePath_ = e.path;
        controls_.pictureFrame()->setTitle(pictureCaption(n, count));
        loadedPicture_ = loadPicture(e.path);
        showPath(controls_.pathLabel(), qs(e.path));
        readable = !loadedPicture_.isNull();
        if (readable) {
            QPainter p(&boardPicture_);
            // A scaled entry is fitted to the whole 240 by 240 board. Otherwise the offsets, held
            // in twips, become pixels: x = 601 starts at pixel 40.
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
        controls_.pictureFrame()->setTitle(pictureCaption(list_.current(), count));
        showPath(controls_.pathLabel(), QStringLiteral("none"));
    }
    // The target shows the four picture rows, 240 by 192; the fifth row is where the blanks stand.
    targetImage_ = boardPicture_.copy(0, 0, 5 * kCell, 4 * kCell);
    board_ = Board();
    marks_.clear();
    controls_.button("Reset")->setEnabled(false);
    resetBoardState();
    // This must follow resetBoardState, which writes its own text into the same label.
    if (!readable)
        controls_.statusLabel()->setText(count == 0 ? QStringLiteral("no pictures in the list") : QStringLiteral("picture cannot be read"));
    controls_.targetArea()->update();
    redrawBoard();
    QApplication::restoreOverrideCursor();
}

// ---- board state ----

void SpinnelWindow::countMisplaced()
{
    // Outside a game misplaced_ keeps its last value, so code that starts a game sets turnsTaken_
    // to 0 before calling this.
    if (turnsTaken_ == -1)
        return;
    misplaced_ = board_.misplaced();
}

void SpinnelWindow::showCorrectPlaces() { controls_.statusLabel()->setText(qs(correctPlacesCaption(misplaced_))); }

void SpinnelWindow::countTurn(bool reset)
{
    // A reset empties the label and does not touch turnsTaken_; setting that to 0 for a new game
    // or -1 for none is left to the callers.
    if (reset) {
        controls_.turnsLabel()->setText(QString());
        return;
    }
    ++turnsTaken_;
    controls_.turnsLabel()->setText(qs(platform::numberText(turnsTaken_)));
}

void SpinnelWindow::resetBoardState()
{
    solvingMode_ = false;
    solutionSteps_ = -1;
    controls_.arrowDown()->hide();
    controls_.arrowRight()->hide();
    board_.resetIdentities();
    undo_.clear();
    controls_.statusLabel()->setText(QStringLiteral("press RANDOMIZE to start"));
    misplaced_ = 0;
    countTurn(true);
    turnsTaken_ = -1;
}

bool SpinnelWindow::busyForBoard() const
{
    // Shared by Randomize, Reset and Manual preset; the other commands spell out their own tests.
    return solvingMode_ || checking_.busy() || replay_.busy() || controls_.fullPictureFrame()->isVisible() || controls_.thumbnails().open();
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
        // A left click on cell 20 and a right click on cell 24 have no turn. The value -99 makes
        // cellReleased drop the click before it can count as one.
        if (k == 20) {
            pressedCell_ = -99;
            return;
        }
        // In the first column a left click sends the tile down, as there is no cell to its left,
        // and the hand shows it.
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
        // Letters stand for cells in reading order, so cell 2 is home when it holds C. The caption
        // counts from 1 and says 3 for it.
        const bool home = t.id >= 'A' && t.id <= 'T' && t.id - 'A' == k;
        controls_.statusLabel()->setText(qs((home ? "CORRECT POSITION" : "Tile") + platform::numberText(k + 1)));
    }
}

void SpinnelWindow::cellReleased(int k, Qt::MouseButton mouse, Qt::KeyboardModifiers mods)
{
    unsetCursor();
    // The turn is made on release over the pressed cell. A press dragged to another cell, or to a
    // k below 0, ends here.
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
        // The opposite of a turn goes into undo_ as 'R' or 'L' with the cell for moveRight or
        // moveLeft. A left click on cell 7 turns the block of 6, 7, 11 and 12 by moveDown(6), so
        // its undo is moveRight(6).
        if (k % 5 == 0 && k < 20) {
            int c = k;
            board_.moveDown(c);
            undo_.push_back({'R', k});
        } else if (k < 20) {
            int c = k - 1;
            board_.moveDown(c);
            undo_.push_back({'R', k - 1});
        } else if (k > 20) {
            // The bottom row has no row below it, so the block reaches up: a left click on 22 is
            // undone by moveLeft(17).
            board_.moveLeft(k);
            undo_.push_back({'L', k - 5});
        }
    } else if (mouse == Qt::RightButton && plain) {
        // The right button turns the other way. In the last column the block starts one cell to
        // the left: cell 9 goes by moveRight(8), undone by moveLeft(9).
        if (k % 5 == 4 && k < 20) {
            int c = k - 1;
            board_.moveRight(c);
            undo_.push_back({'L', k});
        } else if (k < 20) {
            int c = k;
            board_.moveRight(c);
            undo_.push_back({'L', k + 1});
        } else if (k < 24) {
            // In the bottom row moveDown sends the tile right; for cell 21 the opposite is
            // moveRight(16).
            int c = k;
            board_.moveDown(c);
            undo_.push_back({'R', k - 5});
        }
    }
    marks_.clear();
    controls_.button("Auto solve")->setEnabled(true);
    controls_.button("Reset")->setEnabled(true);
    countMisplaced();
    redrawBoard();
    // With turnsTaken_ at -1 the player turns blocks without a game: the turns label is emptied
    // and no win is announced, even though misplaced_ may be 0.
    if (misplaced_ != 0 || turnsTaken_ == -1) {
        countTurn(turnsTaken_ == -1);
        showCorrectPlaces();
    } else {
        // The winning turn is counted before the message opens, so the label holds the full total
        // while the box is up. The label is then cleared and the game ends.
        countTurn(false);
        platform::msgBox(QStringLiteral("SOLVED - well done!!"), platform::MsgButtons::Ok, {}, platform::MsgIcon::None, 1, this);
        countTurn(true);
        turnsTaken_ = -1;
    }
}

void SpinnelWindow::undo()
{
    // misplaced_ is 0 on a solved board and after a picture is loaded, so neither takes an undo.
    if (checking_.busy() || solvingMode_ || replay_.busy() || misplaced_ == 0 || controls_.fullPictureFrame()->isVisible() ||
        controls_.thumbnails().open())
        return;
    if (undo_.empty())
        return;
    // auto copies the entry, so code and cell stay valid after pop_back.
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
    // In a game an undo counts as a further turn; it does not take one back.
    countTurn(turnsTaken_ == -1);
    redrawBoard();
}

void SpinnelWindow::shuffle()
{
    if (busyForBoard())
        return;
    board_.shuffle();
    marks_.clear();
    // Set before countMisplaced, which does nothing at -1. countTurn(true) then just empties the
    // label until the first turn.
    turnsTaken_ = 0;
    countTurn(true);
    undo_.clear();
    countMisplaced();
    showCorrectPlaces();
    controls_.button("Auto solve")->setEnabled(true);
    // manualPreset and autoSolve set savedBoard_ too, so Reset goes back to the latest of these
    // positions.
    savedBoard_ = board_;
    controls_.button("Reset")->setEnabled(true);
    controls_.arrowDown()->hide();
    controls_.arrowRight()->hide();
    redrawBoard();
}

void SpinnelWindow::resetBoard()
{
    if (busyForBoard() || !savedBoard_)
        return;
    // The board goes back and the undo list and marks are cleared, but turnsTaken_ runs on, so
    // turns made before a Reset still count.
    undo_.clear();
    board_ = *savedBoard_;
    marks_.clear();
    misplaced_ = board_.misplaced(); // the restore recounts, game or not
    countMisplaced();
    showCorrectPlaces();
    controls_.button("Auto solve")->setEnabled(true);
    redrawBoard();
}

void SpinnelWindow::manualPreset()
{
    if (busyForBoard())
        return;
    // The prompt starts with the last accepted preset, or with a sample at first. After a refused
    // entry the loop offers the player's own text again for correction, and an empty answer leaves
    // the board as it is.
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
        controls_.button("Auto solve")->setEnabled(true);
        controls_.arrowDown()->hide();
        controls_.arrowRight()->hide();
        redrawBoard();
        return;
    }
}

// ---- the solver and its display ----

void SpinnelWindow::autoSolve()
{
    if (checking_.busy() || controls_.fullPictureFrame()->isVisible() || controls_.thumbnails().open() || solvingMode_ || replay_.busy())
        return;
    solvingMode_ = true;
    savedBoard_ = board_;
    Cellpane* solveButton = controls_.button("Auto solve");
    solveButton->setEnabled(false);
    const Solution found = solve(board_);
    solution_ = found.moves();
    // As after the passes: a game counts, and the count is the start board's.
    turnsTaken_ = 0;
    misplaced_ = board_.misplaced();
    const int best = static_cast<int>(solution_.size());
    if (best == 0) {
        platform::msgBox(QStringLiteral("appears to be solved already"), platform::MsgButtons::Ok, {}, platform::MsgIcon::None, 1, this);
        controls_.arrowDown()->hide();
        controls_.arrowRight()->hide();
        solvingMode_ = false;
        solutionSteps_ = -1;
        solveButton->setEnabled(true);
        return;
    }
    // The display now turns the board, so no game is counted. escapeDisplay and an interrupted
    // replay set this to 0, and counting starts again.
    turnsTaken_ = -1;
    const auto answer = platform::msgBox(qs("Solved in" + platform::numberText(best) + " turns\r\nShow solution step-wise?"),
                                         platform::MsgButtons::YesNoCancel, {}, platform::MsgIcon::None, 1, this);
    if (answer == platform::MsgResult::Yes) {
        solutionSteps_ = best;
        // The two displays start differently: showSolutionStep adds one before it reads the step,
        // so it begins from -1, while playSolution reads first and begins from 0.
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

// direction 1 is down and the other value right; one arrow is hidden before the other is shown.
// The down mark sits in the cell's lower left corner, the right mark in its upper right, and
// replay shifts them a pixel inward.
void SpinnelWindow::placeArrow(int k, int direction, bool replay)
{
    const int row = k / 5, col = k - 5 * row;
    const int x = col * kCell + kBoardLeft, y = row * kCell + kBoardTop;
    if (direction == 1) {
        controls_.arrowRight()->hide();
        controls_.statusLabel()->setText(qs("Move tile" + platform::numberText(k + 1) + " DOWN"));
        controls_.arrowDown()->move(replay ? x + 2 : x + 1, y + kCell - controls_.arrowDown()->height() - (replay ? 2 : 1));
        controls_.arrowDown()->raise();
        controls_.arrowDown()->show();
    } else {
        controls_.arrowDown()->hide();
        controls_.statusLabel()->setText(qs("Move tile" + platform::numberText(k + 1) + " RIGHT"));
        controls_.arrowRight()->move(x + kCell - controls_.arrowRight()->width() - (replay ? 2 : 1), replay ? y + 1 : y + 1);
        controls_.arrowRight()->raise();
        controls_.arrowRight()->show();
    }
}

void SpinnelWindow::showSolutionStep()
{
    if (solutionSteps_ <= 0)
        return;
    ++solutionStep_;
    // Past the last move this filler stands in for an entry. solutionStep_ then equals
    // solutionSteps_, which performStep takes as the end, hiding the arrow again.
    Move m{'D', 0};
    if (solutionStep_ < static_cast<int>(solution_.size()))
        m = solution_[static_cast<size_t>(solutionStep_)];
    stepDirection_ = m.code == 'R' ? 2 : 1;
    placeArrow(m.cell, stepDirection_, false);
    stepCell_ = m.cell;
    countMisplaced();
    controls_.turnsLabel()->setText(qs(platform::numberText(solutionStep_ + 1) + " of" + platform::numberText(solutionSteps_)));
}

// The order matters: the move on show is made and stored for undo, then showSolutionStep goes on
// to the next, and the end is tested after that. With three moves the third call leaves
// solutionStep_ at 3 and finishes.
void SpinnelWindow::performStep(bool byMouse)
{
    int k = stepCell_;
    if (stepDirection_ == 1) {
        board_.moveDown(k);
        undo_.push_back({'R', stepCell_});
    } else {
        // t is the first cell of the block and t + 1 the cell to its right, from which moveLeft
        // turns the block back. k is set again so that the move starts at the step's own cell.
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
        controls_.turnsLabel()->setText(qs(platform::numberText(solutionSteps_)));
        solutionSteps_ = -1;
        solvingMode_ = false;
        countMisplaced();
        controls_.statusLabel()->setText(QStringLiteral("SOLVED"));
        turnsTaken_ = -1;
        controls_.arrowDown()->hide();
        controls_.arrowRight()->hide();
        controls_.button("Auto solve")->setEnabled(true);
        platform::msgBox(QStringLiteral("solved"), platform::MsgButtons::Ok, {}, platform::MsgIcon::None, 1, this);
    }
}

// True means go on with the move, false that the wait was stopped. With the bar at 0 the pause is
// over at once, without a wait.
bool SpinnelWindow::solvePause()
{
    const qint64 start = platform::clock().nowMs();
    for (;;) {
        const double p = controls_.pauseFactor()->value(); // read again while waiting: a change acts at once
        const double total = p * p * p * kPauseUnitMs;
        const double left = total - static_cast<double>(platform::clock().nowMs() - start);
        if (left <= 0)
            return true;
        // Slices of at most 50 ms let the bar and the clock be read again. Rounding up keeps a
        // rest under one millisecond from becoming a wait of 0.
        const auto end = pacer_.wait(static_cast<int>(std::ceil(std::min(left, 50.0))));
        if (end == platform::WaitEnd::Stopped)
            return false;
        // escapeDisplay clears solvingMode_ before it ends the wait, while a moved bar ends it
        // with the mode still on; that tells the two apart.
        if (end == platform::WaitEnd::Finished && !solvingMode_)
            return true; // Escape: this pause ends now
        // Elapsed, or the bar moved: measure again against its new value.
    }
}

void SpinnelWindow::playSolution()
{
    // replay_.busy() holds until this object goes out of scope, on the early return as well.
    auto hold = replay_.hold();
    solutionSteps_ = static_cast<int>(solution_.size());
    if (solutionSteps_ < 1)
        return;
    controls_.pauseFrame()->show();
    controls_.turnsFrame()->hide();
    bool closed = false;
    // escapeDisplay sets solutionSteps_ to -1, so the test fails after the move in hand: following
    // step 4 it reads 5 < -1.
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
    // solvingMode_ is off here after Escape or a stopped wait. Setting turnsTaken_ to 0 lets the
    // player go on with a counted game from this position; after a full replay it stays at -1.
    if (!solvingMode_) {
        if (!closed)
            platform::msgBox(QStringLiteral("interrupted"), platform::MsgButtons::Ok, {}, platform::MsgIcon::None, 1, this);
        controls_.statusLabel()->setText(QStringLiteral("INTERRUPTED"));
        turnsTaken_ = 0;
    } else {
        controls_.statusLabel()->setText(QStringLiteral("SOLVED"));
        controls_.turnsLabel()->setText(qs(platform::numberText(solutionSteps_)));
    }
    controls_.pauseFrame()->hide();
    controls_.turnsFrame()->show();
    controls_.arrowDown()->hide();
    controls_.arrowRight()->hide();
    solvingMode_ = false;
    solutionSteps_ = -1;
    controls_.button("Auto solve")->setEnabled(true);
}

void SpinnelWindow::escapeDisplay()
{
    if (!solvingMode_)
        return;
    controls_.arrowDown()->hide();
    controls_.arrowRight()->hide();
    // For a step display this is the whole end. For a replay the loop in playSolution is still
    // waiting, so both fields must be changed before finish() wakes it.
    solutionSteps_ = -1;
    solvingMode_ = false;
    controls_.statusLabel()->setText(QStringLiteral("SOLUTION INTERRUPTED"));
    turnsTaken_ = 0;
    controls_.button("Auto solve")->setEnabled(true);
    if (replay_.busy())
        pacer_.finish(); // the pause ends now; its move is made, then the replay stops
}

void SpinnelWindow::swapEntry(bool fromButton)
{
    // Not while the board is on display for a solution or being checked.
    if (solvingMode_ || replay_.busy() || checking_.busy())
        return;
    const std::string text = platform::toUpper(ss(controls_.swapText()->text()));
    std::string a, b;
    // The button wants the form "A>K" and takes what stands on either side of the first '>'. Enter
    // takes the first and last characters, so "AK" means the same there, and clears the field.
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
        controls_.swapText()->clear();
    }
    // The limits of moveTileTo hold: the first tile goes to the second one's cell if both are in
    // one row or it lies one row below; otherwise nothing moves.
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
    // Space makes the next move in the step-wise display. During a replay the loop in playSolution
    // makes the moves, so the key is left to the base class.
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
        // The release is handled and stopped here, so the control with the focus does not act on
        // it too. Other keys pass on untouched.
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
        // The tooltip is renewed as the pointer moves over the label, so it follows misplaced_.
        if (watched == controls_.statusLabel())
            controls_.statusLabel()->setToolTip(qs(correctPlacesHover(misplaced_)));
    }
    if (event->type() == QEvent::MouseButtonRelease && watched == controls_.fullViewPicture() && controls_.fullPictureFrame()->isVisible()) {
        closeFullView();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SpinnelWindow::mouseMoveEvent(QMouseEvent* event)
{
    controls_.statusLabel()->setText(QString());
    QWidget::mouseMoveEvent(event);
}

// ---- similarity ----

SimilarityResult SpinnelWindow::checkTileSimilarity()
{
    // The wait between tiles lets events in; this hold makes checking_.busy() true meanwhile, and
    // the commands that test it stay out.
    auto hold = checking_.hold();
    controls_.arrowRight()->show();
    controls_.arrowRight()->raise();
    std::vector<TileImage> tiles;
    // The images are taken by cell as the board stands, so the pairs found are cell numbers that
    // checkTiles can mark. The bevel is the same on each image and cancels out in the
    // exclusive-or.
    for (int i = 0; i < 20; ++i) {
        const QImage img = cellImage(i);
        TileImage t{kCell, std::vector<std::uint32_t>(static_cast<size_t>(kCell * kCell))};
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x) {
                const QRgb c = img.pixel(x, y);
                // QRgb has red in its high colour byte and TileImage in the low one, so pure red
                // 0xFFFF0000 becomes 0x000000FF.
                t.pixels[static_cast<size_t>(y * kCell + x)] =
                    static_cast<std::uint32_t>(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16));
            }
        tiles.push_back(std::move(t));
    }
    // A wait that ends as Stopped answers false, and checkSimilarity then returns at once with the
    // pairs it has.
    const SimilarityResult result = checkSimilarity(tiles, kCell, kThreshold, [this](int i) {
        controls_.arrowRight()->move((i % 5) * kCell + kBoardLeft + kCell / 2, (i / 5) * kCell + kBoardTop + kCell / 2);
        controls_.statusLabel()->setText(qs("checking tile" + platform::numberText(i + 1)));
        return pacer_.wait(1) != platform::WaitEnd::Stopped; // let the window paint between tiles
    });
    controls_.arrowRight()->hide();
    controls_.statusLabel()->setText(result.stopped ? QStringLiteral("stopped checking") : QStringLiteral("finished checking"));
    return result;
}

void SpinnelWindow::checkTiles()
{
    if (checking_.busy() || controls_.thumbnails().open() || replay_.busy())
        return;
    const SimilarityResult result = checkTileSimilarity();
    // Both cells of a pair get a cross. offerSimilarityCheck runs the same check but shows the
    // report alone.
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
        // Previous and next wrap round: before picture 1 comes the last one, and after the last
        // comes 1.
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
        // The current number is read again after the removal. When the list has become empty,
        // LoadPuzzlePicture takes its blank board branch.
        list_.remove(list_.current());
        LoadPuzzlePicture(list_.current());
        break;
    case 6: {
        const QString path = AskFileName(this, 0, QStringLiteral("Select file to open"), pictureFilter(), QString(), folder);
        if (path.isEmpty())
            return;
        // Offsets 0, 0 mean the whole picture scaled onto the board. addShownPart stores other
        // offsets for a part.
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
        // An empty list asks for picture 0, the blank board; otherwise the draw works as in
        // startUp.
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
    // The search and the message get the folder with a closing slash, whether or not the dialog
    // gave one.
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
    // The last message reports how much the list grew, not how many files were found, so a path
    // that was passed over is not counted.
    const int before = list_.count();
    int i = 0;
    for (const std::string& path : found) {
        ++i;
        if (platform::trim(path).empty())
            continue;
        list_.add({path, 0, 0});
        controls_.statusLabel()->setText(qs("picture" + platform::numberText(i) + " added"));
    }
    // closeFullView reloads the current picture, so it has to come before the load of the last one
    // in the list.
    if (controls_.fullPictureFrame()->isVisible())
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
    controls_.fullViewPicture()->setPixmap(QPixmap::fromImage(loadedPicture_));
    controls_.fullViewPicture()->resize(loadedPicture_.size());
    controls_.fullView()->move(controls_.targetArea()->pos());
    controls_.fullView()->show();
    controls_.fullView()->raise();
    controls_.targetArea()->hide();
    // The range is the part that does not fit: 600 pixels in a port of 200 scroll from 0 to 400,
    // and a smaller picture does not scroll.
    controls_.fullViewH()->setRange(0, std::max(0, loadedPicture_.width() - controls_.fullViewPort()->width()));
    controls_.fullViewV()->setRange(0, std::max(0, loadedPicture_.height() - controls_.fullViewPort()->height()));
    // The picture slides left and up as the bars go right and down, hence the negated values.
    controls_.fullViewPicture()->move(-controls_.fullViewH()->value(), -controls_.fullViewV()->value());
    controls_.listFrame()->hide();
    controls_.pictureFrame()->hide();
    controls_.fullPictureFrame()->setTitle(qs("full picture view of picture#" + platform::numberText(list_.current())));
    controls_.fullPictureFrame()->show();
}

void SpinnelWindow::closeFullView()
{
    setWide(false);
    controls_.fullView()->hide();
    controls_.targetArea()->show();
    // This also resets the board, so a game begun before the full view ends here.
    LoadPuzzlePicture(list_.current());
    controls_.listFrame()->show();
    controls_.pictureFrame()->show();
    controls_.fullPictureFrame()->hide();
}

void SpinnelWindow::addShownPart()
{
    setWide(false);
    controls_.fullView()->hide();
    controls_.targetArea()->show();
    const int v = controls_.fullViewV()->value(), h = controls_.fullViewH()->value();
    // The added 1 keeps the top left corner apart from 0, 0, which would mean scaling, and the
    // division by 15 drops it again: pixel 40 is stored as 601 and read back as 40. The clamp
    // keeps the value in 16 bits, so 2185 is stored as 32767 and read back as 2184.
    const auto offset = [](int pixels) {
        return static_cast<std::int16_t>(std::clamp(pixels * platform::kTwipsPerPixel + 1, -32768, 32767));
    };
    list_.add({shownPicturePath_, offset(h), offset(v)});
    list_.setCurrent(list_.count());
    // The board picture is cut straight from loadedPicture_ at the scroll position, so the file is
    // not read again as it would be through LoadPuzzlePicture.
    boardPicture_ = QImage(5 * kCell, 5 * kCell, QImage::Format_RGB32);
    boardPicture_.fill(kBlank);
    {
        // The braces end the painter before boardPicture_ is copied below.
        QPainter p(&boardPicture_);
        p.drawImage(QPoint(0, 0), loadedPicture_, QRect(h, v, 5 * kCell, 5 * kCell));
    }
    targetImage_ = boardPicture_.copy(0, 0, 5 * kCell, 4 * kCell);
    board_ = Board();
    marks_.clear();
    controls_.button("Reset")->setEnabled(false);
    resetBoardState();
    controls_.pictureFrame()->setTitle(pictureCaption(list_.current(), list_.count()));
    controls_.listFrame()->show();
    controls_.pictureFrame()->show();
    controls_.fullPictureFrame()->hide();
    controls_.targetArea()->update();
    redrawBoard();
    offerSimilarityCheck();
}

} // namespace spinnel
