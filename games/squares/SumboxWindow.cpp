/*
 * Drives a window in which magic squares are built by the computer or by hand, checked, drawn,
 * coloured and printed. Two copies of the square exist: the engine's number table and the grid
 * model's texts. Hand edits change the texts and reach the engine through readInto, while engine
 * results come back through showSquare. checkSquare closes each hand edit by rewriting the border
 * totals, and its trivialMark_ tells the caller to put the old text back. gridReady_ opens the
 * grid to typing and editing, and the guard turns commands away during a solve, because yieldNow
 * lets events in while the engine works.
 */
#include "games/squares/SumboxWindow.h"

#include "games/squares/SumboxParts.h"

#include "controls/common/AboutForm.h"
#include "controls/common/FreezeWindow.h"
#include "platform/colour.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "platform/units.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <limits>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <cstdlib>

using squares::Value;
using sumbox::kCell;
using sumbox::kCellGrey;
using sumbox::number;
using sumbox::plain;

namespace {

// Background of a border total that misses the target sum, and of the whole border when the square
// is trivial.
constexpr platform::Colour kMarkRed = platform::rgb(128, 0, 0);
constexpr platform::Colour kMarkGreen = platform::rgb(0, 128, 0);
// Twips from the Solution frame's corner to the grid. The same pair goes into drawingOrder, so
// moving the grid means changing it here and nowhere else.
constexpr int kGridLeft = 90, kGridTop = 240;
const QString kTitle = QStringLiteral("Sumbox");

using platform::px;

// The size box's number rounded as a size is, held to the int range: a huge
// entry meets the "50x50 or smaller" answer instead of wrapping round.
int typedSize(const QString& text)
{
    // Halves go to the even neighbour: 4.5 gives 4 and 5.5 gives 6.
    return platform::numberHeldInRange<int>(number(text), std::numeric_limits<int>::min(),
                                            std::numeric_limits<int>::max(), platform::Rounding::HalfEven);
}
QString blankLed(double v) { return QString::fromStdString(platform::numberText(v)); }

// A colour near the picture's grey (the sliders start at white) would leave
// the drawing unseen: its lines and outlines are drawn in black then.
QColor visibleOn(const QColor& colour, const QColor& back)
{
    // The sum of the three channel differences, from 0 for equal colours to 765 for black against
    // white.
    const int distance = std::abs(colour.red() - back.red()) + std::abs(colour.green() - back.green()) +
                         std::abs(colour.blue() - back.blue());
    // Against the picture's grey of 240, white differs by 3 x 15 = 45 and is replaced by black,
    // while a grey of 200 differs by 3 x 40 = 120 and is kept.
    return distance < 96 ? QColor(Qt::black) : colour;
}

// One clock shared by all calls. It starts on first use, because elapsed() has no defined value on
// a timer that was never started.
QElapsedTimer& since()
{
    static QElapsedTimer t;
    if (!t.isValid())
        t.start();
    return t;
}

} // namespace

// ---- drawing surface ----

DrawingView::DrawingView(SumboxWindow* owner, QWidget* parent) : QWidget(parent), owner_(owner)
{
    // A plain child widget paints no background of its own, so without this the frame would show
    // through between the shapes.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, platform::toQColor(kCellGrey));
    setPalette(pal);
}

// Draws in twips: the painter is scaled so that one unit is one twip, which lets the points and
// cell sizes be used as they come. Pen widths are given in pixels and so are multiplied back by
// kTwipsPerPixel.
void DrawingView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = 1.0 / platform::kTwipsPerPixel;
    p.scale(s, s);
    const int W = cellWidth_, H = kCell;
    // The lattice starts one cell in, as row 0 and column 0 of the grid hold totals. For 4 cells
    // the lines run at 1 to 5 cell widths, five in each direction.
    if (cellLines_) {
        p.setPen(QPen(Qt::black, platform::kTwipsPerPixel));
        for (int j = 1; j <= cells_ + 1; ++j)
            p.drawLine(j * W, H, j * W, (cells_ + 1) * H);
        for (int i = 1; i <= cells_ + 1; ++i)
            p.drawLine(W, i * H, (cells_ + 1) * W, i * H);
    }
    // Before the first setPoints there is nothing to join, and the circle branch reads
    // points_.back(), which needs at least one point.
    if (points_.empty())
        return;
    if (tag_ == 'V') {
        // Shifts each point one cell right, past the totals column, and a third of a cell further:
        // with W = 400 that is 533.3 twips. The same shift on both ends keeps the joined lines
        // connected.
        const double w2 = W + W / 3.0;
        p.setPen(QPen(colour_, penWidth_ * platform::kTwipsPerPixel));
        for (std::size_t k = 1; k < points_.size(); ++k)
            p.drawLine(QPointF(points_[k - 1].x + w2, points_[k - 1].y + H), QPointF(points_[k].x + w2, points_[k].y + H));
    } else if (tag_ == 'C') {
        const double w2 = W + W / 4.0, h2 = H - H / 8.0;
        // The last point must carry the largest value, since all circles are scaled by it.
        // drawPicture passes circle points on only when that value is above zero, which keeps this
        // division defined.
        const double ratio = w2 / static_cast<double>(points_.back().value);
        p.setPen(QPen(colour_, penWidth_ * platform::kTwipsPerPixel));
        p.setBrush(fill_);
        for (const auto& pt : points_) {
            // The largest value gets a radius of 0.35 x w2. With W = 400, w2 is 500 and that
            // radius is 175, so the circle is 350 wide and fits its column; half the value gives
            // 87.5. Negative values shrink to radius 0.
            const double r = 0.35 * static_cast<double>(std::max<Value>(0, pt.value)) * ratio;
            p.drawEllipse(QPointF(pt.x + w2, pt.y + h2 - 10), r, r);
        }
    }
}

void DrawingView::mouseReleaseEvent(QMouseEvent*) { owner_->pictureClicked(); }

// Starts a drawing of the given kind with its lattice on. It draws nothing itself: drawPicture
// must follow to supply points and show the widget.
void DrawingView::choose(char tag)
{
    tag_ = tag;
    cellLines_ = true;
}

void DrawingView::setPoints(std::vector<squares::DrawPoint> points, int cells, int cellWidth, const QColor& mixed)
{
    points_ = std::move(points);
    cells_ = cells;
    cellWidth_ = cellWidth;
    // Lines and outlines take the corrected colour, whereas the circle fill below keeps the mixed
    // colour as it is, since the outline already makes it visible.
    colour_ = visibleOn(mixed, platform::toQColor(kCellGrey));
    // Width and fill are set only while the lattice is on. A click that switches the lattice off
    // redraws with the width and fill of the drawing already shown.
    if (cellLines_) {
        penWidth_ = tag_ == 'V' ? 2 : 1;
        fill_ = tag_ == 'V' ? QColor(0, 0, 0) : mixed;
    }
}

// Ends the drawing without bringing the grid back; that is left to the caller. With the tag at 0,
// pictureClicked ignores clicks until choose is called again.
void DrawingView::forget()
{
    hide();
    tag_ = 0;
}

void DrawingView::clear()
{
    cellLines_ = false;
    forget();
}

// ---- print window ----

PrintSolutionWindow::PrintSolutionWindow(const std::vector<std::string>& cells, int n, const QString& pdfOutput,
                                         QWidget* parent)
    : QDialog(parent), cells_(cells), n_(n), pdf_(pdfOutput)
{
    setObjectName(QStringLiteral("PrintSolution"));
    setWindowTitle(kTitle);
    // The window deletes itself when closed, so it must be created with new and its creator must
    // not delete it.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    QMenu* menu = bar->addMenu(QStringLiteral("Sumbox"));
    menu->addAction(QStringLiteral("Print solution"), this, [this] { printOut(squares::PrintKind::Solution); })
        ->setObjectName(QStringLiteral("PrintSolx"));
    menu->addAction(QStringLiteral("Print grid only"), this, [this] { printOut(squares::PrintKind::GridOnly); })
        ->setObjectName(QStringLiteral("PrintGridx"));
    menu->addAction(QStringLiteral("Close"), this, &QDialog::close)->setObjectName(QStringLiteral("Closex"));
    layout->setMenuBar(bar);
    preview_ = new QPlainTextEdit(this);
    preview_->setFont(platform::screenFont(QStringLiteral("Courier New"), 8.25));
    // Wrapped lines would break the columns of the square, which line up through the fixed-pitch
    // font.
    preview_->setLineWrapMode(QPlainTextEdit::NoWrap);
    preview_->setReadOnly(true);
    layout->addWidget(preview_);
    resize(px(8505) + 20, px(7635) + 40);
}

// The preview text is made when the window is shown, from the same printLines that the printing
// commands use with another kind.
void PrintSolutionWindow::showEvent(QShowEvent* e)
{
    QStringList lines;
    for (const std::string& l : squares::printLines(cells_, n_, squares::PrintKind::Preview))
        lines << QString::fromStdString(l);
    preview_->setPlainText(lines.join(QStringLiteral("\n")));
    QDialog::showEvent(e);
}

void PrintSolutionWindow::printOut(squares::PrintKind kind)
{
    // Without a system printer the square goes into a PDF file of the user's choice.
    const std::optional<QString> target = platform::choosePrintTarget(
        this, QString::fromStdString(platform::currentFolder().string()), QStringLiteral("Sumbox.pdf"), pdf_);
    // No value means the user backed out. An empty string is a different answer: it stands for the
    // system printer, so no PDF file is set.
    if (!target)
        return;
    platform::PrinterObject printer;
    if (!target->isEmpty())
        printer.setPdfOutput(*target);
    // 128 characters of 8-point fixed pitch need a landscape page.
    printer.setOrientation(platform::PrinterObject::Orientation::Landscape);
    printer.setFontName(QStringLiteral("courier new"));
    printer.setFontSize(8);
    for (const std::string& l : squares::printLines(cells_, n_, kind))
        printer.print(QString::fromStdString(l));
    // Printing can still fail when the document is finished, so the success message waits for this
    // result.
    if (!printer.endDoc()) {
        platform::msgBox(printer.errorText(), platform::MsgButtons::Ok, kTitle, platform::MsgIcon::None, 1, this);
        return;
    }
    platform::msgBox(kind == squares::PrintKind::Solution ? QStringLiteral("solution printed")
                                                          : QStringLiteral("grid printed"),
                     platform::MsgButtons::Ok, kTitle, platform::MsgIcon::None, 1, this);
}

// ---- main window ----

SumboxWindow::SumboxWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kTitle);
    // Must come first: it creates the controls and the grid that the rest of the constructor reads
    // and sets.
    buildWindow();
    // Has to exist before setSquareMode below, which enables and disables its menus. Number 16
    // goes straight to setValueCommand because runCommand has no case for it.
    menus_ = std::make_unique<sumbox::SumboxMenus>(*this, [this] { setValueCommand(16); });
    // The engine calls back from inside its long loops, and an answer of false makes it stop.
    engine_.setYield([this] { return yieldNow(); });
    guard_.setOnChange([](bool busy) {
        // The old override is taken off before a new one is set, so the cursor stack never grows
        // beyond one entry and going idle restores the normal cursor.
        QApplication::restoreOverrideCursor();
        if (busy)
            QApplication::setOverrideCursor(Qt::BusyCursor);
    });
    // Load: normal mode, the colours shown, a random size and sum.
    engine_.setSize(typedSize(controls_->sizeBox()->text()));
    engine_.setBaseValue(squares::heldRounded(number(controls_->sumBox()->text())));
    setSquareMode(1);
    // Runs after the mode is set, since the sum it proposes depends on engine_.mode(). It fills
    // the two boxes only; the engine takes the new size when a solve or a manual start reads them.
    randomSize();
    resize(px(10200), px(9600));
}

// Defined here because deleting the unique_ptr members needs the complete types from
// SumboxParts.h.
SumboxWindow::~SumboxWindow() = default;

void SumboxWindow::buildWindow()
{
    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(2, 4, 2, 2);
    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    row->addLayout(left);

    controls_ = std::make_unique<sumbox::ControlColumn>(central, left);
    left->addStretch(1);
    buildSolutionPane(central, row);
    setCentralWidget(central);
    // Comes last: the connections need the controls, the grid and the window parts built above.
    connectCommands();
}

// The grid and the drawing surface laid over it, in the Solution frame.
void SumboxWindow::buildSolutionPane(QWidget* central, QHBoxLayout* row)
{
    solution_ = new QGroupBox(QStringLiteral("Solution"), central);
    row->addWidget(solution_, 1);
    grid_ = new platform::Grid(solution_);
    grid_->setObjectName(QStringLiteral("grid"));
    grid_->move(px(kGridLeft), px(kGridTop));
    grid_->model() = platform::GridModel(2, 2, 1, 1);
    grid_->sync();
    square_ = std::make_unique<sumbox::SquareGrid>(grid_);
    // From here on eventFilter sees these widgets' events. It reads controls_ on its way through,
    // so the control column has to be built before any filter is installed.
    grid_->installEventFilter(this);
    grid_->viewport()->installEventFilter(this);
    solution_->installEventFilter(this);
    picture_ = new DrawingView(this, solution_);
    picture_->hide();
}

void SumboxWindow::connectCommands()
{
    // clicked is used rather than toggled: setSquareMode checks the buttons itself, which emits
    // toggled but not clicked, so the handler does not call itself again.
    connect(controls_->normalOption(), &QRadioButton::clicked, this, [this] { if (controls_->normalOption()->isChecked()) setSquareMode(1); });
    connect(controls_->variableOption(), &QRadioButton::clicked, this, [this] { if (controls_->variableOption()->isChecked()) setSquareMode(0); });
    connect(controls_->autoButton(), &QPushButton::clicked, this, &SumboxWindow::autoSolve);
    connect(controls_->manualButton(), &QPushButton::clicked, this, &SumboxWindow::manualStart);
    connect(controls_->solveAgainButton(), &QPushButton::clicked, this, &SumboxWindow::solveAgain);
    connect(controls_->randomButton(), &QPushButton::clicked, this, &SumboxWindow::randomSize);
    connect(controls_->set4x4Button(), &QPushButton::clicked, this, &SumboxWindow::preset4x4);
    connect(controls_->circlesButton(), &QPushButton::clicked, this, &SumboxWindow::drawCircles);
    connect(controls_->vectorsButton(), &QPushButton::clicked, this, &SumboxWindow::drawVectors);
    connect(controls_->clearButton(), &QPushButton::clicked, this, &SumboxWindow::clearDrawing);
    connect(controls_->colours().showButton(), &QPushButton::clicked, this, &SumboxWindow::colourFill);
    controls_->cornerList()->installEventFilter(this);
    connect(grid_, &platform::Grid::mouseReleased, this, &SumboxWindow::gridMouse);
    // This signal also fires when sync moves the current cell from code; cellEntered filters those
    // cases out with syncing().
    connect(grid_, &QTableWidget::currentCellChanged, this, [this] { cellEntered(); });
}

// Finds an action by object name anywhere below the window. The first match wins, and the result
// is null when there is none.
QAction* SumboxWindow::action(const QString& objectName) const
{
    for (QAction* a : findChildren<QAction*>())
        if (a->objectName() == objectName)
            return a;
    return nullptr;
}

void SumboxWindow::message(const QString& text)
{
    platform::msgBox(text, platform::MsgButtons::Ok, kTitle, platform::MsgIcon::None, 1, this);
}

// ---- modes, boxes, corner list ----

void SumboxWindow::setSquareMode(int mode)
{
    const bool normal = mode == 1;
    // 1 is normal mode and 0 is variable mode; other numbers leave everything as it was.
    if (mode != 0 && mode != 1)
        return;
    controls_->sumBox()->setEnabled(!normal);
    controls_->limitFrame()->setEnabled(!normal);
    controls_->cornerFrame()->setEnabled(!normal);
    engine_.setMode(normal ? squares::Mode::Normal : squares::Mode::Variable);
    if (normal) {
        // The sum of each line of a square of 1 to m²: for m = 4 it is 4 x 17 / 2 = 34. The box is
        // locked in this mode, so the sum has to be filled in here.
        const double m = number(controls_->sizeBox()->text());
        controls_->sumBox()->setText(plain(m * (m * m + 1) / 2));
    }
    menus_->enableEditing(!normal, !normal);
    controls_->normalOption()->setChecked(normal);
    controls_->variableOption()->setChecked(!normal);
}

void SumboxWindow::fillCornerList()
{
    const squares::CornerList list = squares::cornerList(number(controls_->sumBox()->text()), number(controls_->sizeBox()->text()));
    controls_->cornerList()->clear();
    controls_->cornerList()->addItem(QStringLiteral("any"));
    // Without a change the list offers "any" alone, and the sum box and the engine's base value
    // stay untouched. Otherwise both are brought into line with the corners offered.
    if (list.changed) {
        engine_.setBaseValue(list.baseValue);
        controls_->sumBox()->setText(blankLed(static_cast<double>(list.sumBox)));
        for (Value v : list.corners)
            controls_->cornerList()->addItem(blankLed(static_cast<double>(v)));
    }
    controls_->cornerList()->setCurrentIndex(0);
}

// No value means the solver may pick the corner itself. The text is trimmed before the comparison,
// so blanks around it do not matter.
std::optional<Value> SumboxWindow::cornerValue() const
{
    if (controls_->cornerList()->currentText().trimmed() == QStringLiteral("any"))
        return std::nullopt;
    return squares::heldRounded(number(controls_->cornerList()->currentText()));
}

void SumboxWindow::randomSize()
{
    // A running solve reads the boxes again on its later tries, so they must not be replaced under
    // it.
    if (guard_.busy())
        return;
    const squares::RandomSize r = squares::randomSize(platform::rng(), number(controls_->sizeBox()->text()),
                                                      number(controls_->sumBox()->text()), engine_.mode(), true);
    controls_->sizeBox()->setText(QString::number(r.size));
    controls_->sumBox()->setText(plain(static_cast<double>(r.sum)));
}

// ---- grid display ----

void SumboxWindow::prepareGrid()
{
    // The new grid carries no X marks, so the remembered row and column are dropped with the old
    // one.
    markedRow_ = markedCol_ = -1;
    square_->prepare(engine_.size(), platform::fromQColor(palette().color(QPalette::Window)));
}

// Takes the typed texts into the engine, adds up the lines and writes the totals into the border.
// On return gridReady_ and trivialMark_ are opposites, which the callers rely on to decide whether
// an edit stands.
void SumboxWindow::checkSquare()
{
    const int n = engine_.size();
    gridReady_ = false;
    FreezeWindow(grid_, 1);
    square_->readInto(engine_);
    const squares::CheckResult r =
        squares::checkSquare(engine_.table(), n, static_cast<double>(engine_.targetSum()), engine_.baseValue());
    auto& m = grid_->model();
    const double target = static_cast<double>(engine_.targetSum());
    // Green marks a total equal to the target, red one that misses it.
    auto put = [&](int row, int col, Value v) {
        m.setText(row, col, plain(static_cast<double>(v)));
        m.setCellFore(row, col, kCellGrey);
        m.setCellBack(row, col, static_cast<double>(v) == target ? kMarkGreen : kMarkRed);
    };
    for (int i = 1; i <= n; ++i) {
        // The results count from 0 but the grid's inner cells from 1. Row totals go into column 0
        // and column totals into row 0.
        put(i, 0, r.rows[static_cast<std::size_t>(i - 1)]);
        put(0, i, r.cols[static_cast<std::size_t>(i - 1)]);
    }
    // The anti-diagonal ends at two corners and its total is shown at both. The main diagonal's
    // total stands at 0,0, and the corner at n+1,n+1 gets none.
    put(0, n + 1, r.antiDiagonal);
    put(n + 1, 0, r.antiDiagonal);
    put(0, 0, r.mainDiagonal);
    gridReady_ = true;
    trivialMark_ = false;
    if (r.trivial) {
        // A trivial square locks the grid again. A caller that puts the old text back must
        // therefore call checkSquare once more, or keys and cell moves would stay dead.
        gridReady_ = false;
        // Paints all of row 0 and column 0 red whatever the totals say. For n = 4, k runs from 0
        // to 5 and covers both anti-diagonal corners; 0,0 is painted twice without harm.
        for (int k = 0; k <= n + 1; ++k) {
            for (auto [row, col] : {std::pair{k, 0}, std::pair{0, k}}) {
                m.setCellBack(row, col, kMarkRed);
                m.setCellFore(row, col, kCellGrey);
            }
        }
        trivialMark_ = true;
    }
    square_->sync();
    FreezeWindow(grid_, 0);
    // Held back until the grid is synced and unfrozen, so that the finished square is on view
    // behind the message.
    if (!r.trivial && r.allRight)
        message(QStringLiteral("WELL DONE, YOU GOT IT"));
}

// ---- solving ----

bool SumboxWindow::yieldNow()
{
    // Let the window breathe about every 40 ms of work; a closed window stops the run.
    const qint64 now = since().elapsed();
    // The engine may ask far more often than this; between pauses the call costs little more than
    // a clock reading. User events can arrive during the wait, which is why commands test
    // guard_.busy() first.
    if (now - lastYield_ >= 40) {
        lastYield_ = now;
        controls_->iterationLabel()->setText(QString::number(engine_.iterations()));
        pacer_.wait(1);
    }
    return !pacer_.stopped();
}

void SumboxWindow::autoSolve()
{
    if (guard_.busy())
        return;
    picture_->forget();
    if (engine_.mode() == squares::Mode::Normal) {
        const double m = number(controls_->sizeBox()->text());
        const auto n = platform::roundHalfEven(m);
        if (n < 3) {
            message(QStringLiteral("grid size should be 3x3 or bigger"));
            return;
        }
        if (m >= 51) {
            message(QStringLiteral("grid size should be 50x50 or smaller"));
            return;
        }
        // Held to the end of this branch and let go on return. The variable path below takes its
        // own hold inside runTries.
        auto hold = guard_.hold();
        FreezeWindow(grid_, 1);
        engine_.buildNormalSquare(static_cast<int>(n));
        controls_->sumBox()->setText(plain(static_cast<double>(engine_.targetSum())));
        // Sizes the grid from engine_.size(), so it has to follow the build, and it empties the
        // cells, so showSquare has to follow it.
        prepareGrid();
        square_->showSquare(engine_);
        FreezeWindow(grid_, 0);
        controls_->iterationLabel()->setText(QString::number(engine_.iterations()));
        return;
    }
    runTries(true);
}

void SumboxWindow::solveAgain()
{
    if (guard_.busy())
        return;
    // Normal mode builds a square of 1..n² again; variable mode reuses the last values.
    if (engine_.mode() == squares::Mode::Normal || !haveSetup_) {
        autoSolve();
        return;
    }
    runTries(false);
}

// Solves for a chosen sum in rounds of ten tries, asking after each failed round whether to go on.
// With readBoxes false the first try reuses the engine's last setup; later tries derive a new one
// from the boxes.
void SumboxWindow::runTries(bool readBoxes)
{
    // Released on each of the many returns below. The Auto button is not: each exit has to enable
    // it again by hand.
    auto hold = guard_.hold();
    // Disabled, not hidden: the buttons below it keep their places.
    controls_->autoButton()->setEnabled(false);
    for (;;) {
        int tries = 1;
        while (tries <= 10) {
            controls_->iterationLabel()->clear();
            if (readBoxes || tries > 1 || !haveSetup_) {
                const double m = number(controls_->sizeBox()->text());
                const auto n = platform::roundHalfEven(m);
                // Tests the rounded size: 2.5 becomes 2 and is refused, 2.6 becomes 3 and passes;
                // 50.5 becomes 50 and passes, 50.6 becomes 51 and is refused.
                if (n < 3) {
                    message(QStringLiteral("grid size should be 3x3 or bigger"));
                    controls_->autoButton()->setEnabled(true);
                    return;
                }
                if (n >= 51) {
                    message(QStringLiteral("grid size should be 50x50 or smaller"));
                    controls_->autoButton()->setEnabled(true);
                    return;
                }
                const std::optional<Value> corner = cornerValue();
                // A fixed corner in a square larger than 4x4 switches the limit off. This has to
                // happen before deriveVariable reads the check box on the next line.
                if (corner && n > 4)
                    controls_->limitBox()->setChecked(false);
                const squares::VariableSetup v =
                    squares::deriveVariable(number(controls_->sumBox()->text()), m, corner, controls_->limitBox()->isChecked());
                // The derived sum can differ from the typed one. Writing it back means that later
                // tries start from the adjusted number.
                if (v.newSumBox)
                    controls_->sumBox()->setText(plain(*v.newSumBox));
                // Asked once per round, on its first try, for sizes from 21 up. It comes before
                // useSetup, so answering No leaves the engine's previous setup in place.
                if (n > 20 && tries == 1 &&
                    platform::msgBox(QStringLiteral("solution may take some time - continue?"), platform::MsgButtons::YesNo,
                                     kTitle, platform::MsgIcon::None, 1, this) != platform::MsgResult::Yes) {
                    controls_->autoButton()->setEnabled(true);
                    return;
                }
                engine_.useSetup(v);
                haveSetup_ = true;
            }
            gridReady_ = false;
            FreezeWindow(grid_, 1);
            const squares::TryReport r = engine_.buildAnySquare(tries, cornerValue());
            FreezeWindow(grid_, 0);
            // The run was stopped through yieldNow, as happens when the window closes, so it ends
            // without a message.
            if (r.result == squares::TryResult::Stopped) {
                controls_->autoButton()->setEnabled(true);
                return;
            }
            if (r.result == squares::TryResult::GaveUp) {
                message(QStringLiteral("Cell value too small"));
                // Counted before leaving the loop because the question below shows tries - 1:
                // giving up on try 3 makes this 4 and the text says 3. Ten plain failures leave 11
                // and show 10.
                tries += 1;
                break;
            }
            if (r.result == squares::TryResult::Success) {
                prepareGrid();
                square_->showSquare(engine_);
                controls_->iterationLabel()->setText(QString::number(engine_.iterations()));
                if (r.cannotCreate)
                    message(QStringLiteral("cannot create matrix"));
                if (r.tooSmall)
                    message(QStringLiteral("total sum for this grid is too small\nresult may not look good"));
                // A 3x3 magic square's sum is three times its centre cell: 33 works with 11 in the
                // middle, 34 cannot. A box that differs from the engine's target shows that the
                // sum had to be moved.
                if (engine_.size() == 3 && number(controls_->sumBox()->text()) != static_cast<double>(engine_.targetSum()))
                    message(QStringLiteral("Size 3 grid can be solved only for sums divisible by 3"));
                controls_->autoButton()->setEnabled(true);
                // Disabling the button cost it the keyboard focus, and a disabled widget does not
                // accept focus, so it is enabled first.
                controls_->autoButton()->setFocus();
                return;
            }
            tries += 1;
        }
        // The old square no longer matches the boxes. After a No the grid stays hidden, which
        // printSolution takes as having no square to print.
        grid_->hide();
        const auto answer = platform::msgBox(QStringLiteral("Could not solve in ") + QString::number(tries - 1) +
                                                 QStringLiteral(" tries\ngive another 10 tries?"),
                                             platform::MsgButtons::YesNo, kTitle, platform::MsgIcon::None, 1, this);
        if (answer != platform::MsgResult::Yes)
            break;
        // Another round starts from the boxes even if this run began with the previous setup.
        readBoxes = true;
    }
    controls_->autoButton()->setEnabled(true);
    controls_->autoButton()->setFocus();
}

void SumboxWindow::manualStart()
{
    if (guard_.busy())
        return;
    picture_->forget();
    controls_->iterationLabel()->clear();
    const int n = typedSize(controls_->sizeBox()->text());
    double target = number(controls_->sumBox()->text());
    // The base value is the target shared out over a line's n cells. A size of zero or less skips
    // the division and is refused further down.
    Value base = n > 0 ? squares::heldWhole(target / n) : 0;
    // Cells need room to vary, so the base is raised to 2 and the sum to twice the size: size 4
    // with sum 5 becomes sum 8.
    if (base < 2) {
        base = 2;
        controls_->sumBox()->setText(blankLed(2 * number(controls_->sizeBox()->text())));
        target = number(controls_->sumBox()->text());
    }
    if (n < 3) {
        message(QStringLiteral("grid size should be 3x3 or bigger"));
        return;
    }
    if (n > 50) {
        message(QStringLiteral("grid size should be 50x50 or smaller"));
        return;
    }
    // A warning only; unlike the two size limits above it does not end the command.
    if (n > 20)
        message(QStringLiteral("solution may be too complex to solve"));
    engine_.setSize(n);
    engine_.setTargetSum(squares::heldRounded(target));
    engine_.setBaseValue(base);
    FreezeWindow(grid_, 1);
    gridReady_ = false;
    engine_.fillTable(base + 1);
    prepareGrid();
    square_->showSquare(engine_);
    checkSquare();
    square_->showSquare(engine_);
    // Typing is opened only if the check did not find the starting square trivial.
    gridReady_ = !trivialMark_;
    markedRow_ = markedCol_ = -1;
    // Makes the first digit typed replace the cell's number instead of extending it.
    freshCell_ = true;
    FreezeWindow(grid_, 0);
    grid_->setFocus();
}

void SumboxWindow::preset4x4()
{
    if (guard_.busy())
        return;
    std::optional<std::array<Value, 4>> top;
    QString answer;
    for (;;) {
        answer = platform::inputBox(QStringLiteral("Enter 4 numbers, eg 12,1,19,79"),
                                    QStringLiteral("Preset top row of 4x4 Grid"), presetTopRow_, this);
        // An empty entry ends the command with the boxes, the mode and the grid unchanged. An
        // entry that cannot be read asks again.
        if (answer.trimmed().isEmpty())
            return;
        top = squares::parseTopRow(answer.toStdString());
        if (top)
            break;
        message(QStringLiteral("incorrect entry"));
    }
    // Taken only after the entry is accepted, so the cursor does not turn busy while the user is
    // typing.
    auto hold = guard_.hold();
    presetTopRow_ = answer;
    // The target is the sum of the given row: 12, 1, 19 and 79 make 111.
    controls_->sumBox()->setText(plain(static_cast<double>((*top)[0] + (*top)[1] + (*top)[2] + (*top)[3])));
    controls_->sizeBox()->setText(QStringLiteral("4"));
    // Variable mode leaves the sum box alone. Normal mode would overwrite that 111 with 34, the
    // sum for size 4.
    setSquareMode(0);
    gridReady_ = false;
    FreezeWindow(grid_, 1);
    const bool complete = engine_.presetTopRow(*top, cornerValue());
    FreezeWindow(grid_, 0);
    // Stopped from outside, so the half-finished table is not shown.
    if (engine_.stopped())
        return;
    // Lets solveAgain reuse these values instead of starting from the boxes.
    haveSetup_ = true;
    picture_->clear();
    prepareGrid();
    square_->showSquare(engine_);
    if (!complete)
        message(QStringLiteral("This top row could not be completed: some cells stay below 1"));
}

// ---- manual solving ----

void SumboxWindow::cellEntered()
{
    // sync moves the current cell itself; reacting to that would run this handler again from
    // within its own calls.
    if (square_->syncing())
        return;
    const int n = engine_.size();
    auto& m = grid_->model();
    // A digit typed into the cell just left: check before moving on.
    if (!freshCell_ && gridReady_) {
        // The position is remembered and set again after the check, so checking does not cost the
        // user their place.
        const int r = m.row(), c = m.col();
        checkSquare();
        m.setCurrent(r, c);
        square_->sync();
    }
    // Tested afresh because the check just made may have found the square trivial and locked the
    // grid.
    if (!gridReady_)
        return;
    int r = m.row(), c = m.col();
    // Wraps around the edges so that the current cell never rests on a total: with n = 4, row 0
    // becomes 4 and row 5 becomes 1, and columns likewise.
    if (r == 0) r = n;
    if (c == 0) c = n;
    if (r == n + 1) r = 1;
    if (c == n + 1) c = 1;
    if (r != m.row() || c != m.col()) {
        m.setCurrent(r, c);
        square_->sync();
    }
    freshCell_ = true;
}

// Handles typing in the grid. True swallows the key and false passes it on to the grid widget,
// which is how the arrow keys still move the current cell.
bool SumboxWindow::gridKey(QKeyEvent* key)
{
    if (!gridReady_ || guard_.busy())
        return false;
    auto& m = grid_->model();
    const int r = m.row(), c = m.col();
    const bool keypad = key->modifiers() & Qt::KeypadModifier;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        freshCell_ = true;
        checkSquare();
        // Moves down one row and from the last row back to the first, in the same column.
        m.setCurrent(r + 1 > engine_.size() ? 1 : r + 1, c);
        square_->sync();
        return true;
    }
    if (keypad && (key->key() == Qt::Key_Plus || key->key() == Qt::Key_Minus)) {
        // A normal square's numbers are fixed, so the key is swallowed without effect. Plus and
        // minus on the main keyboard skip this branch and are swallowed at the end as printable
        // characters.
        if (engine_.mode() == squares::Mode::Normal)
            return true;
        const QString old = m.text(r, c);
        Value v = square_->cellNumber(r, c) + (key->key() == Qt::Key_Plus ? 1 : -1);
        // Steps over zero: lowering a 1 gives 0 and is set back to 1.
        if (v == 0)
            v = 1;
        square_->setCell(r, c, v);
        checkSquare();
        // The second check does more than refresh the totals: it clears trivialMark_ and opens the
        // grid again after the old number is back.
        if (trivialMark_) {
            m.setText(r, c, old);
            checkSquare();
        }
        m.setCurrent(r, c);
        square_->sync();
        return true;
    }
    // Shortens the text by one character. The border totals keep their old values until the next
    // checkSquare.
    if (key->key() == Qt::Key_Backspace) {
        const QString t = m.text(r, c).trimmed();
        if (!t.isEmpty()) {
            m.setText(r, c, t.left(t.size() - 1));
            square_->sync();
        }
        return true;
    }
    const QString text = key->text();
    if (text.size() == 1 && text[0].isDigit()) {
        // Typing 1 and then 2 over a cell showing 57 gives first 1, then 12. Clearing freshCell_
        // also tells cellEntered that this cell has to be checked when it is left.
        if (freshCell_) {
            m.setText(r, c, text);
            freshCell_ = false;
        } else {
            m.setText(r, c, m.text(r, c).trimmed() + text);
        }
        square_->sync();
        return true;
    }
    // Other characters are swallowed; moving keys go through.
    return text.size() == 1 && text[0].isPrint();
}

void SumboxWindow::gridMouse(Qt::MouseButton button, int xTwips, int yTwips)
{
    if (guard_.busy())
        return;
    const int n = engine_.size();
    // The grid's own lookup, so a scrolled grid maps the pointer to the cell under it.
    const auto [row, col] = grid_->cellAt(QPoint(px(xTwips), px(yTwips)));
    if (row < 0 || col < 0 || !square_->shown())
        return;
    const QPoint global = grid_->viewport()->mapToGlobal(QPoint(px(xTwips), px(yTwips)));
    auto& m = grid_->model();
    // A square that is not open for editing still gets the pop-up, on either button, with the
    // value menus disabled and Redo enabled.
    if (!gridReady_) {
        menus_->enableEditing(false, true);
        menus_->popupAt(global);
        return;
    }
    menus_->enableEditing(true, true);
    // Clears the X texts but not the remembered numbers; the branches below set or reset those
    // themselves.
    auto eraseMarks = [&] {
        if (markedRow_ != -1)
            m.setText(markedRow_, n + 1, {});
        if (markedCol_ != -1)
            m.setText(n + 1, markedCol_, {});
    };
    const bool inner = row >= 1 && row <= n && col >= 1 && col <= n;
    if (button == Qt::LeftButton) {
        if (inner) {
            // Marks an inner cell for swapValue and shows no X. The edge branches below mark a
            // whole row or column for swapLines instead. The corner at n+1,n+1 belongs to no
            // single line and is ignored.
            markedRow_ = row;
            markedCol_ = col;
        } else if (row == n + 1 && col == n + 1) {
        } else if (col == n + 1) {
            eraseMarks();
            markedRow_ = row;
            m.setText(row, n + 1, QStringLiteral("X"));
            square_->sync();
        } else if (row == n + 1) {
            eraseMarks();
            markedCol_ = col;
            m.setText(n + 1, col, QStringLiteral("X"));
            square_->sync();
        }
    } else if (button == Qt::RightButton) {
        if (col == n + 1) {
            // A right click on the right edge swaps that row with the one marked by an earlier
            // left click, then drops the mark. The bottom edge does the same for columns.
            if (markedRow_ != -1) {
                swapLines(true, row, markedRow_);
                m.setText(markedRow_, n + 1, {});
                markedRow_ = -1;
                square_->sync();
            }
        } else if (row == n + 1) {
            if (markedCol_ != -1) {
                swapLines(false, col, markedCol_);
                m.setText(n + 1, markedCol_, {});
                markedCol_ = -1;
                square_->sync();
            }
        } else if (inner) {
            menus_->showBaseValue(blankLed(static_cast<double>(engine_.baseValue())));
            // The menu commands work on the model's current cell, so the clicked cell has to
            // become current before the pop-up opens.
            m.setCurrent(row, col);
            square_->sync();
            menus_->popupAt(global);
        }
    }
}

void SumboxWindow::swapLines(bool rows, int a, int b)
{
    // Equal lines need no swap, and the totals in row or column 0 and the marks at n + 1 must not
    // be moved as if they were part of the square.
    if (a == b || a < 1 || b < 1 || a > engine_.size() || b > engine_.size())
        return;
    auto& m = grid_->model();
    // Swaps the inner cells only. checkSquare then works out the totals from the new order instead
    // of moving them along.
    for (int k = 1; k <= engine_.size(); ++k) {
        if (rows) {
            const QString t = m.text(a, k);
            m.setText(a, k, m.text(b, k));
            m.setText(b, k, t);
        } else {
            const QString t = m.text(k, a);
            m.setText(k, a, m.text(k, b));
            m.setText(k, b, t);
        }
    }
    checkSquare();
}

// Exchanges the current cell with the one marked by a left click. Both a marked row and a marked
// column are needed to name that cell.
void SumboxWindow::swapValue()
{
    if (guard_.busy() || markedRow_ == -1 || markedCol_ == -1)
        return;
    auto& m = grid_->model();
    const int r = m.row(), c = m.col();
    const QString t = m.text(markedRow_, markedCol_);
    m.setText(markedRow_, markedCol_, m.text(r, c));
    m.setText(r, c, t);
    checkSquare();
    m.setCurrent(r, c);
    square_->sync();
}

// ---- recorded commands ----

void SumboxWindow::runCommand(int number)
{
    // All numbered commands pass here, so the busy and empty-grid tests need not be repeated in
    // the methods called below. A number without a case does nothing.
    if (guard_.busy() || !square_->shown())
        return;
    switch (number) {
    case 1: case 2: case 3: case 4: case 8: setValueCommand(number); break;
    case 5: correct(squares::LineKind::Row, 5, QStringLiteral("correct row total")); break;
    case 6: correct(squares::LineKind::Column, 6, QStringLiteral("correct column total")); break;
    case 7: correct(squares::LineKind::Diagonal, 7, QStringLiteral("correct diagnonal")); break;
    case 9: case 10: case 11: case 12: case 13: case 14: case 15: transform(number); break;
    default: break;
    }
}

void SumboxWindow::setValueCommand(int number)
{
    const int n = engine_.size();
    auto& m = grid_->model();
    const int r = m.row(), c = m.col();
    // Brings the hand-typed numbers into the table first, since the largest and smallest values
    // below are looked up there.
    square_->readInto(engine_);
    auto& random = platform::rng();
    // 4 gives each cell its own random value. 16 gives all cells the base value and then a random
    // one to the current cell.
    if (number == 4 || number == 16) {
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                square_->setCell(i, j, number == 4 ? squares::randomCellValue(random, engine_.baseValue()) : engine_.baseValue());
        if (number == 16)
            square_->setCell(r, c, squares::randomCellValue(random, engine_.baseValue()));
        checkSquare();
        menus_->record(4, QStringLiteral("entire grid to random values"));
        m.setCurrent(r, c);
        square_->sync();
        grid_->setFocus();
        return;
    }
    Value v = 0;
    QString caption;
    switch (number) {
    case 8: v = engine_.baseValue(); caption = QStringLiteral("set value to") + blankLed(static_cast<double>(v)); break;
    case 1: v = squares::largestCell(engine_.table(), n); caption = QStringLiteral("maximum value in grid"); break;
    case 2: v = squares::smallestCell(engine_.table(), n); caption = QStringLiteral("mimimum value in grid"); break;
    default: v = squares::randomCellValue(random, engine_.baseValue()); caption = QStringLiteral("a random value"); break;
    }
    // Kept as text so that the cell can be put back exactly as it was if the new value makes the
    // square trivial.
    const QString old = m.text(r, c);
    square_->setCell(r, c, v);
    checkSquare();
    if (trivialMark_) {
        m.setText(r, c, old);
        checkSquare();
    }
    m.setCurrent(r, c);
    square_->sync();
    // Recorded even if the value was put back, so Redo can apply the same command to another cell.
    menus_->record(number, caption);
}

void SumboxWindow::correct(squares::LineKind kind, int number, const QString& caption)
{
    auto& m = grid_->model();
    const int r = m.row(), c = m.col();
    // The correction is worked out from the engine's table, so the texts have to be read in first.
    square_->readInto(engine_);
    const squares::Correction fix =
        squares::correction(engine_.table(), engine_.size(), static_cast<double>(engine_.targetSum()), r, c, kind);
    // Both refusals return before anything is written or recorded, so the grid and Redo stay as
    // they were.
    if (fix.error == squares::CorrectionError::NotOnDiagonal) {
        message(QStringLiteral("cell is not on a diagonal"));
        return;
    }
    if (fix.error == squares::CorrectionError::Negative) {
        message(QStringLiteral("cannot adjust, value will be <0"));
        return;
    }
    const QString old = m.text(r, c);
    square_->setCell(r, c, fix.value);
    checkSquare();
    if (trivialMark_) {
        m.setText(r, c, old);
        checkSquare();
    }
    menus_->record(number, caption);
    m.setCurrent(r, c);
    square_->sync();
    grid_->setFocus();
}

// Turns or mirrors the engine's table and shows the result. The number must lie between 9 and 15,
// as runCommand ensures, because it also picks the caption at number - 9.
void SumboxWindow::transform(int number)
{
    static const char* const kCaptions[] = {"Flip vertical", "Flip horizontal", "Flip diagonal 1", "Flip diagonal 2",
                                            "Rotate 90d", "Rotate 180d", "Rotate 270d"};
    switch (number) {
    case 9: engine_.flipVertical(); break;
    case 10: engine_.flipHorizontal(); break;
    case 11: engine_.flipDiagonal1(); break;
    case 12: engine_.flipDiagonal2(); break;
    default:
        // Rotations are repeated quarter turns: 13 turns once, 14 twice and 15 three times.
        for (int k = 13; k <= number; ++k)
            engine_.rotate();
        break;
    }
    square_->showSquare(engine_);
    menus_->record(number, QString::fromLatin1(kCaptions[number - 9]));
}

// ---- colours and drawings ----

void SumboxWindow::drawPicture()
{
    // Cell 0,0 holds the main diagonal's total; zero there is taken as having no square to draw.
    if (!square_->shown() || square_->cellNumber(0, 0) == 0)
        return;
    // Draws what the grid shows now, including numbers changed by hand since the last solve.
    square_->readInto(engine_);
    std::vector<squares::DrawPoint> points =
        squares::drawingOrder(engine_.table(), engine_.size(), kGridLeft, kGridTop, grid_->model().colWidth(1), kCell);
    // Circles are sized by the largest value: none without a positive one.
    if (picture_->tag() == 'C' && (points.empty() || points.back().value <= 0))
        return;
    // The picture's origin is the grid's corner; with the grid's place in the
    // frame added, each point falls inside its cell of the lattice.
    picture_->setPoints(std::move(points), engine_.size(), grid_->model().colWidth(1), controls_->colours().mixed());
    // Takes the grid's exact place before the grid is hidden, so the lattice falls where the cells
    // were.
    picture_->setGeometry(grid_->geometry());
    grid_->hide();
    picture_->show();
    picture_->raise();
    // Showing a widget that is already visible does not repaint it, so a redraw after a click
    // needs this.
    picture_->update();
}

void SumboxWindow::drawCircles()
{
    if (guard_.busy())
        return;
    // The kind must be set first: drawPicture tests it for circles, and setPoints picks the pen
    // and fill by it.
    picture_->choose('C');
    drawPicture();
}

void SumboxWindow::drawVectors()
{
    if (guard_.busy())
        return;
    picture_->choose('V');
    drawPicture();
}

void SumboxWindow::pictureClicked()
{
    if (picture_->tag() == 0 || guard_.busy())
        return;
    // Each click switches the lattice on or off and then draws the whole picture again from the
    // current numbers and sliders.
    picture_->toggleCellLines();
    drawPicture();
}

void SumboxWindow::clearDrawing()
{
    if (guard_.busy() || !square_->shown() || square_->cellNumber(1, 1) == 0)
        return;
    picture_->clear();
    grid_->show();
}

void SumboxWindow::colourFill()
{
    if (guard_.busy() || !square_->shown() || square_->cellNumber(1, 1) == 0)
        return;
    // The colours are cell backgrounds, so a drawing lying over the grid has to make way first.
    grid_->show();
    picture_->hide();
    square_->readInto(engine_);
    const auto colours = squares::fillColours(engine_.table(), engine_.size(), controls_->colours().degree(0),
                                              controls_->colours().degree(1), controls_->colours().degree(2));
    if (colours.empty())
        return;
    FreezeWindow(grid_, 1);
    // Walks the colours row by row, so there must be one for each inner cell in that order: for n
    // = 4, cell 2,1 takes entry 4.
    std::size_t k = 0;
    for (int r = 1; r <= engine_.size(); ++r)
        for (int c = 1; c <= engine_.size(); ++c)
            grid_->model().setCellBack(r, c, colours[k++]);
    square_->sync();
    FreezeWindow(grid_, 0);
}

// ---- print, help, about ----

void SumboxWindow::printSolution()
{
    if (guard_.busy())
        return;
    if (engine_.size() >= 31) {
        message(QStringLiteral("cannot print larger than 30x30 grid"));
        return;
    }
    // A drawing hides the grid, so it has to be cleared before the square can be printed.
    if (!square_->shown() || grid_->isHidden()) {
        message(QStringLiteral("nothing to print"));
        return;
    }
    // Collected row by row without the border totals, as the texts on view: for n = 4, entry 4 is
    // cell 2,1.
    std::vector<std::string> cells;
    for (int r = 1; r <= engine_.size(); ++r)
        for (int c = 1; c <= engine_.size(); ++c)
            cells.push_back(grid_->model().text(r, c).toStdString());
    auto* w = new PrintSolutionWindow(cells, engine_.size(), pdfOutput_, this);
    w->setWindowModality(Qt::ApplicationModal);
    printWindow_ = w;
    // show returns at once and the window lives on after this method, so it is made on the heap
    // and deletes itself when closed.
    w->show();
}

void SumboxWindow::showHelp()
{
    auto* w = new QDialog(this);
    w->setObjectName(QStringLiteral("HelpForm"));
    w->setWindowTitle(QStringLiteral("Sumbox Help"));
    w->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(px(30), 0, px(90), 0);
    auto* browser = new QTextBrowser(w);
    browser->setObjectName(QStringLiteral("wb1"));
    // The help page is looked up in the program's own folder, independent of the current folder.
    const QString page = QDir(QString::fromStdString(platform::programFolder().string()))
                             .filePath(QStringLiteral("sbhelp.htm"));
    browser->setSource(QUrl::fromLocalFile(page));
    layout->addWidget(browser);
    w->resize(px(9165), px(7695));
    w->setWindowModality(Qt::ApplicationModal);
    helpWindow_ = w;
    w->show();
}

void SumboxWindow::showAbout()
{
    auto* about = new AboutForm(QStringLiteral("Sumbox"),
                                QStringLiteral("Sumbox builds magic squares of order 3 to 50: from the numbers 1 to n², "
                                               "or from any numbers for a sum you choose, by the computer or by hand."),
                                QImage(), AboutForm::Closing::Standard, this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->setWindowModality(Qt::ApplicationModal);
    about->show();
}

// ---- events ----

bool SumboxWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid_ && event->type() == QEvent::KeyPress)
        return gridKey(static_cast<QKeyEvent*>(event));
    // Refilled on focus so that the corners fit the numbers now in the boxes. Not during a solve,
    // as refilling resets the choice to "any" while later tries still read it. The event itself
    // goes on to the combo box.
    if (watched == controls_->cornerList() && event->type() == QEvent::FocusIn && !guard_.busy())
        fillCornerList();
    if (watched == solution_ && event->type() == QEvent::Resize) {
        const QSize s = solution_->size();
        // Fills the frame from the grid's offset, less an 8 pixel margin. The lower bound of 1
        // keeps the size positive in a very small window.
        grid_->resize(std::max(1, s.width() - px(kGridLeft) - 8), std::max(1, s.height() - px(kGridTop) - 8));
        // A visible drawing has to follow the grid's new size, or it would no longer cover the
        // same area.
        if (picture_->isVisible())
            picture_->setGeometry(grid_->geometry());
    }
    return QMainWindow::eventFilter(watched, event);
}

void SumboxWindow::closeEvent(QCloseEvent* event)
{
    // A solve may be running further up the call stack. After this, yieldNow answers false and the
    // engine's loop ends instead of working on for a closed window.
    pacer_.stop();
    QMainWindow::closeEvent(event);
}
