/*
 * Shows the engine's grid as pixels and turns pixels back into cells, with the sizes kept in
 * twips. redrawNow() paints both the grid picture and the overview from the engine, and calls
 * layoutGrid() first when the grid size has changed. Requests to redraw share one flag,
 * redrawPending_, so the timer and redrawIfPending() can both come and only the first one draws.
 * Printing reads the same engine and reports through view_.
 */
#include "games/crossword/PuzzleView.h"

#include "games/crossword/CrosswordEngine.h"
#include "games/crossword/FrameControls.h"
#include "games/crossword/PuzzleDrawing.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/pace.h"
#include "platform/printer.h"
#include "platform/qt_text.h"
#include "platform/surface.h"
#include "platform/units.h"
#include "platform/window_place.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

namespace crossword {

namespace {

using platform::kTwipsPerPixel;
using platform::qs;
using platform::ss;

// Where the picture sits in its pane when not scrolled.
constexpr int kPictureLeft = 30 / kTwipsPerPixel;
constexpr int kPictureTop = 330 / kTwipsPerPixel;

// The whole side is divided once, so rounding loses less than a pixel however many cells there
// are. layoutGrid() sets this width and redrawNow() compares against it, so both must take it from
// here.
int pictureSide(int gridSize) { return (gridSize * kCellPitch + 100) / kTwipsPerPixel; }

} // namespace

PuzzleView::PuzzleView(platform::WindowParts& parts, QWidget* window, QWidget* central, Engine& engine, View& view,
                       const platform::BusyGuard& busy)
    : WindowPart(parts, central), window_(window), engine_(engine), view_(view), busy_(busy)
{
    constexpr int viewWidth = 9225 / kTwipsPerPixel, viewHeight = 9525 / kTwipsPerPixel;
    pane_ = new QWidget(central);
    pane_->setGeometry(kFrameWidth + 8, 2, viewWidth, viewHeight);
    titleBox_ = new QLineEdit(pane_);
    titleBox_->setGeometry(2, 0, viewWidth - 22, 20);
    // textChanged fires for text set by code as well as for typing, so the engine's title follows
    // both.
    connect(titleBox_, &QLineEdit::textChanged, this, [this](const QString& t) { engine_.boxes().setTitle(ss(t)); });
    gridPicture_ = new platform::Surface(pane_);
    gridPicture_->setBackColour(kPlainColour);
    gridPicture_->move(kPictureLeft, kPictureTop);
    gridPicture_->setFocusPolicy(Qt::ClickFocus);
    vScroll_ = new QScrollBar(Qt::Vertical, pane_);
    // The bar starts at 22, below the title line, and ends at viewHeight - 18, just where the
    // horizontal bar begins.
    vScroll_->setGeometry(viewWidth - 18, 22, 18, viewHeight - 40);
    hScroll_ = new QScrollBar(Qt::Horizontal, pane_);
    hScroll_->setGeometry(0, viewHeight - 18, viewWidth - 18, 18);
    connect(vScroll_, &QScrollBar::valueChanged, this, [this](int v) {
        // Each bar moves the picture along its own axis and keeps the other coordinate, so the two
        // scroll independently.
        gridPicture_->move(gridPicture_->x(), kPictureTop - v);
        gridPicture_->setFocus();
    });
    connect(hScroll_, &QScrollBar::valueChanged, this, [this](int v) {
        gridPicture_->move(kPictureLeft - v, gridPicture_->y());
        gridPicture_->setFocus();
    });
    // The picture was made after the title box and would cover it when scrolled up; at the bottom
    // of the stack it slides under the title and the bars.
    gridPicture_->lower();
    buildOverview();
}

// The overview is a child of the window, not of the pane, so it is deleted here. Qt then takes it
// off the window's list of children; this has to run before the window deletes them itself.
PuzzleView::~PuzzleView() { delete overview_; }

// The separate window that shows the whole puzzle small.
void PuzzleView::buildOverview()
{
    overview_ = new QWidget(window_, Qt::Window); // kept with the puzzle window
    overview_->setWindowTitle(QStringLiteral("Puzzle Overview"));
    overview_->resize(3015 / kTwipsPerPixel + 8, 3015 / kTwipsPerPixel + 8);
    overviewPicture_ = new platform::Surface(overview_);
    overviewPicture_->setBackColour(kPlainColour);
    overviewPicture_->setGeometry(4, 4, 3015 / kTwipsPerPixel, 3015 / kTwipsPerPixel);
}

void PuzzleView::layoutGrid()
{
    const int n = engine_.grid().size();
    const int side = pictureSide(n);
    gridPicture_->setPixelSize(side, side);
    const bool scroll = n >= 23;
    // The range is the cells beyond 21: a grid of 23 scrolls by two cells, one of 51 by thirty,
    // and one of 22 not at all.
    const int max = scroll ? (n - 21) * kCellPitch / kTwipsPerPixel : 0;
    for (QScrollBar* bar : {vScroll_, hScroll_}) {
        bar->setValue(0);
        bar->setRange(0, max);
        bar->setSingleStep(kCellPitch / kTwipsPerPixel);
        bar->setPageStep(5 * kCellPitch / kTwipsPerPixel);
        bar->setEnabled(scroll);
    }
    // A bar already at 0 sends no valueChanged, so the picture is put back here in any case.
    gridPicture_->move(kPictureLeft, kPictureTop);
}

void PuzzleView::redrawNow()
{
    // Cleared first, so a timer still queued from scheduleRedraw() finds nothing left to do.
    redrawPending_ = false;
    // The picture is square, so its width alone tells a new size. With the size unchanged
    // layoutGrid() is skipped and the scroll position stays.
    if (gridPicture_->width() != pictureSide(engine_.grid().size()))
        layoutGrid();
    gridPicture_->cls();
    drawGrid(*gridPicture_, engine_);
    gridPicture_->refresh();
    overviewPicture_->cls();
    drawOverview(*overviewPicture_, engine_);
    overviewPicture_->refresh();
}

void PuzzleView::scheduleRedraw()
{
    if (redrawPending_)
        return;
    redrawPending_ = true;
    // With this as context, the timer's call is dropped if the view is destroyed before it fires.
    QTimer::singleShot(0, this, [this] { redrawIfPending(); });
}

void PuzzleView::redrawIfPending()
{
    if (redrawPending_)
        redrawNow();
}

void PuzzleView::showOverview()
{
    redrawNow();
    platform::bringForward(*overview_);
}

std::pair<int, int> PuzzleView::cellAt(QPoint pixel) const
{
    // Twips inside the drawn grid, whose boxes start 32 twips in.
    const int x = pixel.x() * kTwipsPerPixel - kGridMargin;
    const int y = pixel.y() * kTwipsPerPixel - kGridMargin;
    // Tested before dividing, since integer division rounds toward zero and would put a point just
    // left of or above the grid in column or row 1.
    if (x < 0 || y < 0)
        return {0, 0};
    const int col = x / kCellPitch + 1, row = y / kCellPitch + 1;
    if (row > engine_.grid().size() || col > engine_.grid().size())
        return {0, 0};
    return {row, col};
}

QPoint PuzzleView::cellCentre(int row, int col) const
{
    // The way back from cellAt(): the column gives x and the row gives y, in pixels of the picture
    // itself, whatever the scroll position.
    return {((col - 1) * kCellPitch + kGridMargin + kCellPitch / 2) / kTwipsPerPixel,
            ((row - 1) * kCellPitch + kGridMargin + kCellPitch / 2) / kTwipsPerPixel};
}

void PuzzleView::askThenPrint(const QString& question, bool withSolution)
{
    if (platform::msgBox(question, platform::MsgButtons::YesNo, {}, platform::MsgIcon::None, 1, window_) ==
        platform::MsgResult::Yes)
        print(withSolution);
}

void PuzzleView::print(bool withSolution)
{
    if (busy_.busy())
        return;
    // Without a system printer the puzzle goes into a PDF file of the user's choice.
    const std::optional<QString> pdf = platform::choosePrintTarget(
        window_, qs(platform::currentFolder().string()), QStringLiteral("Gridler1.pdf"), pdfOutput_);
    // No value ends the print; an empty path leaves the printer's output as it is, and any other
    // path becomes its PDF file.
    if (!pdf)
        return;
    platform::PrinterObject printer;
    if (!pdf->isEmpty())
        printer.setPdfOutput(*pdf);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const bool ok = printPuzzle(printer, engine_, withSolution, [this](int done, int total) {
        view_.progress(View::Bar::Slot, done, total, "Printing...");
    });
    // Override cursors stack, so this must match the one set above; no return may come between
    // them.
    QApplication::restoreOverrideCursor();
    view_.progress(View::Bar::Slot, 0, 100, "");
    if (ok)
        view_.message("Printing completed");
    else
        view_.message("Printing failed: " + ss(printer.errorText()));
}

} // namespace crossword
