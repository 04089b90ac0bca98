#include "games/squares/SumboxWindow.h"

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
#include <QFontMetrics>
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
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <cstdlib>

using squares::Value;

namespace {

constexpr platform::Colour kMarkRed = platform::rgb(128, 0, 0);
constexpr platform::Colour kMarkGreen = platform::rgb(0, 128, 0);
constexpr platform::Colour kCellGrey = platform::rgb(240, 240, 240);
constexpr platform::Colour kCellBlack = platform::rgb(0, 0, 0);
constexpr int kCell = 400;              // twips per row and column
constexpr int kGridLeft = 90, kGridTop = 240;
const QString kTitle = QStringLiteral("Sumbox");

using platform::px;

double number(const QString& text) { return platform::leadingNumber(text.toStdString()); }

// The size box's number rounded as a size is, held to the int range: a huge
// entry meets the "50x50 or smaller" answer instead of wrapping round.
int typedSize(const QString& text)
{
    return platform::numberHeldInRange<int>(number(text), std::numeric_limits<int>::min(),
                                            std::numeric_limits<int>::max(), platform::Rounding::HalfEven);
}
QString plain(double v) { return QString::fromStdString(platform::plainNumberText(v)); }
QString blankLed(double v) { return QString::fromStdString(platform::numberText(v)); }

// A colour near the picture's grey (the sliders start at white) would leave
// the drawing unseen: its lines and outlines are drawn in black then.
QColor visibleOn(const QColor& colour, const QColor& back)
{
    const int distance = std::abs(colour.red() - back.red()) + std::abs(colour.green() - back.green()) +
                         std::abs(colour.blue() - back.blue());
    return distance < 96 ? QColor(Qt::black) : colour;
}

// A frame of the window's left column: a group box listing its controls
// from the top.
QGroupBox* columnFrame(QWidget* central, QVBoxLayout* column, const QString& caption, const QString& tip)
{
    auto* g = new QGroupBox(caption, central);
    g->setToolTip(tip);
    g->setFixedWidth(px(1095) + 14);
    auto* l = new QVBoxLayout(g);
    l->setContentsMargins(4, 2, 4, 4);
    l->setSpacing(2);
    column->addWidget(g);
    return g;
}

QPushButton* frameButton(QGroupBox* g, const QString& caption, const QString& tip)
{
    auto* b = new QPushButton(caption, g);
    b->setToolTip(tip);
    g->layout()->addWidget(b);
    return b;
}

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
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, platform::toQColor(kCellGrey));
    setPalette(pal);
}

void DrawingView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = 1.0 / platform::kTwipsPerPixel;
    p.scale(s, s);
    const int W = cellWidth, H = kCell;
    if (cellLines) {
        p.setPen(QPen(Qt::black, platform::kTwipsPerPixel));
        for (int j = 1; j <= cells + 1; ++j)
            p.drawLine(j * W, H, j * W, (cells + 1) * H);
        for (int i = 1; i <= cells + 1; ++i)
            p.drawLine(W, i * H, (cells + 1) * W, i * H);
    }
    if (points.empty())
        return;
    if (tag == 'V') {
        const double w2 = W + W / 3.0;
        p.setPen(QPen(colour, penWidth * platform::kTwipsPerPixel));
        for (std::size_t k = 1; k < points.size(); ++k)
            p.drawLine(QPointF(points[k - 1].x + w2, points[k - 1].y + H), QPointF(points[k].x + w2, points[k].y + H));
    } else if (tag == 'C') {
        const double w2 = W + W / 4.0, h2 = H - H / 8.0;
        const double ratio = w2 / static_cast<double>(points.back().value);
        p.setPen(QPen(colour, penWidth * platform::kTwipsPerPixel));
        p.setBrush(fill);
        for (const auto& pt : points) {
            const double r = 0.35 * static_cast<double>(std::max<Value>(0, pt.value)) * ratio;
            p.drawEllipse(QPointF(pt.x + w2, pt.y + h2 - 10), r, r);
        }
    }
}

void DrawingView::mouseReleaseEvent(QMouseEvent*) { owner_->pictureClicked(); }

// ---- print window ----

PrintSolutionWindow::PrintSolutionWindow(const std::vector<std::string>& cells, int n, const QString& pdfOutput,
                                         QWidget* parent)
    : QDialog(parent), cells_(cells), n_(n), pdf_(pdfOutput)
{
    setObjectName(QStringLiteral("PrintSolution"));
    setWindowTitle(kTitle);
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
    preview_->setLineWrapMode(QPlainTextEdit::NoWrap);
    preview_->setReadOnly(true);
    layout->addWidget(preview_);
    resize(px(8505) + 20, px(7635) + 40);
}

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
    buildWindow();
    buildMenus();
    engine_.setYield([this] { return yieldNow(); });
    guard_.onChange = [](bool busy) {
        QApplication::restoreOverrideCursor();
        if (busy)
            QApplication::setOverrideCursor(Qt::BusyCursor);
    };
    // Load: normal mode, the colours shown, a random size and sum.
    engine_.setSize(typedSize(sizeBox_->text()));
    engine_.setBaseValue(squares::heldRounded(number(sumBox_->text())));
    setSquareMode(1);
    slidersChanged();
    randomSize();
    resize(px(10200), px(9600));
}

SumboxWindow::~SumboxWindow() = default;

void SumboxWindow::buildWindow()
{
    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(2, 4, 2, 2);
    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    row->addLayout(left);

    buildSolveFrame(central, left);
    buildSquareFrame(central, left);
    buildLimitFrame(central, left);
    buildCornerFrame(central, left);
    buildDrawFrame(central, left);
    buildColourFrame(central, left);
    left->addStretch(1);
    buildSolutionPane(central, row);
    setCentralWidget(central);
    connectCommands();
}

void SumboxWindow::buildSolveFrame(QWidget* central, QVBoxLayout* column)
{
    QGroupBox* solve = columnFrame(central, column, QStringLiteral("Solve"), {});
    normal_ = new QRadioButton(QStringLiteral("Normal"), solve);
    normal_->setToolTip(QStringLiteral("Generate Sumbox using sequential number 1 to n*n where n=Grid Size"));
    variable_ = new QRadioButton(QStringLiteral("Variable"), solve);
    variable_->setToolTip(QStringLiteral("Generate Sumbox using any numbers"));
    normal_->setChecked(true);
    solve->layout()->addWidget(normal_);
    solve->layout()->addWidget(variable_);
    auto_ = frameButton(solve, QStringLiteral("Auto"), QStringLiteral("Computer will generate Sumbox"));
    manual_ = frameButton(solve, QStringLiteral("Manual"), QStringLiteral("Show grid, user will create Sumbox"));
    iterations_ = new QLabel(solve);
    solve->layout()->addWidget(iterations_);
    solveAgain_ = frameButton(solve, QStringLiteral("Solve Again"), {});
    solveAgain_->setObjectName(QStringLiteral("SolveAgain"));
}

void SumboxWindow::buildSquareFrame(QWidget* central, QVBoxLayout* column)
{
    QGroupBox* square =
        columnFrame(central, column, QStringLiteral("Square"), QStringLiteral("Set the size of the grid"));
    set4x4_ = frameButton(square, QStringLiteral("4x4Set"),
                          QStringLiteral("Generate 4x4 square with user specified top row values"));
    random_ = frameButton(square, QStringLiteral("Random"), QStringLiteral("Generate random size and sum values"));
    square->layout()->addWidget(new QLabel(QStringLiteral("size"), square));
    sizeBox_ = new QLineEdit(QStringLiteral("3"), square);
    square->layout()->addWidget(sizeBox_);
    square->layout()->addWidget(new QLabel(QStringLiteral("sum"), square));
    sumBox_ = new QLineEdit(QStringLiteral("15"), square);
    square->layout()->addWidget(sumBox_);
}

void SumboxWindow::buildLimitFrame(QWidget* central, QVBoxLayout* column)
{
    limitFrame_ = columnFrame(central, column, QStringLiteral("Limit to 9"),
                              QStringLiteral("Limit the value in each cell of the grid to maximum 9"));
    limit_ = new QCheckBox(QStringLiteral("Yes"), limitFrame_);
    limitFrame_->layout()->addWidget(limit_);
}

void SumboxWindow::buildCornerFrame(QWidget* central, QVBoxLayout* column)
{
    cornerFrame_ = columnFrame(central, column, QStringLiteral("Corners"),
                               QStringLiteral("Preset corner values for a solution"));
    corners_ = new QComboBox(cornerFrame_);
    corners_->addItem(QStringLiteral("any"));
    cornerFrame_->layout()->addWidget(corners_);
}

void SumboxWindow::buildDrawFrame(QWidget* central, QVBoxLayout* column)
{
    QGroupBox* draw = columnFrame(central, column, QStringLiteral("Draw"), {});
    clear_ = frameButton(draw, QStringLiteral("Clear"), QStringLiteral("Clear Vectors or Circles"));
    circles_ = frameButton(draw, QStringLiteral("Cricles"), QStringLiteral("Draw circles in proportion to values"));
    vectors_ =
        frameButton(draw, QStringLiteral("Vectors"), QStringLiteral("Connect values by lines in acsending order"));
}

// A column per primary (its name, slider, value and swatch) over the mixed
// colour and Show.
void SumboxWindow::buildColourFrame(QWidget* central, QVBoxLayout* column)
{
    QGroupBox* colours = columnFrame(central, column, QStringLiteral("Colors"), {});
    auto* sliders = new QGridLayout;
    static const char* const kNames[3] = {"R", "G", "B"};
    for (int k = 0; k < 3; ++k) {
        sliders->addWidget(new QLabel(QString::fromLatin1(kNames[k]), colours), 0, k, Qt::AlignHCenter);
        sliders_[k] = new QScrollBar(Qt::Vertical, colours);
        sliders_[k]->setRange(0, 255);
        sliders_[k]->setValue(255);
        sliders_[k]->setInvertedAppearance(true);
        sliders_[k]->setMinimumHeight(px(900));
        sliders->addWidget(sliders_[k], 1, k, Qt::AlignHCenter);
        degrees_[k] = new QLabel(QStringLiteral("255"), colours);
        sliders->addWidget(degrees_[k], 2, k, Qt::AlignHCenter);
        parts_[k] = new QLabel(colours);
        parts_[k]->setFixedSize(14, 10);
        parts_[k]->setAutoFillBackground(true);
        sliders->addWidget(parts_[k], 3, k, Qt::AlignHCenter);
        connect(sliders_[k], &QScrollBar::valueChanged, this, [this] { slidersChanged(); });
    }
    static_cast<QVBoxLayout*>(colours->layout())->addLayout(sliders);
    mixed_ = new QLabel(colours);
    mixed_->setFixedHeight(14);
    mixed_->setAutoFillBackground(true);
    colours->layout()->addWidget(mixed_);
    show_ =
        frameButton(colours, QStringLiteral("Show"), QStringLiteral("Fill grid with colors in proportion to values"));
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
    grid_->installEventFilter(this);
    grid_->viewport()->installEventFilter(this);
    solution_->installEventFilter(this);
    picture_ = new DrawingView(this, solution_);
    picture_->hide();
}

void SumboxWindow::connectCommands()
{
    connect(normal_, &QRadioButton::clicked, this, [this] { if (normal_->isChecked()) setSquareMode(1); });
    connect(variable_, &QRadioButton::clicked, this, [this] { if (variable_->isChecked()) setSquareMode(0); });
    connect(auto_, &QPushButton::clicked, this, &SumboxWindow::autoSolve);
    connect(manual_, &QPushButton::clicked, this, &SumboxWindow::manualStart);
    connect(solveAgain_, &QPushButton::clicked, this, &SumboxWindow::solveAgain);
    connect(random_, &QPushButton::clicked, this, &SumboxWindow::randomSize);
    connect(set4x4_, &QPushButton::clicked, this, &SumboxWindow::preset4x4);
    connect(circles_, &QPushButton::clicked, this, &SumboxWindow::drawCircles);
    connect(vectors_, &QPushButton::clicked, this, &SumboxWindow::drawVectors);
    connect(clear_, &QPushButton::clicked, this, &SumboxWindow::clearDrawing);
    connect(show_, &QPushButton::clicked, this, &SumboxWindow::colourFill);
    corners_->installEventFilter(this);
    connect(grid_, &platform::Grid::mouseReleased, this, &SumboxWindow::gridMouse);
    connect(grid_, &QTableWidget::currentCellChanged, this, [this] { cellEntered(); });
}

QAction* SumboxWindow::addCommand(QMenu* menu, const QString& name, const QString& caption, int number)
{
    QAction* a = menu->addAction(caption, this, [this, number] { runCommand(number); });
    a->setObjectName(name);
    return a;
}

void SumboxWindow::buildMenus()
{
    QMenu* sumbox = menuBar()->addMenu(QStringLiteral("Sumbox"));
    sumbox->addAction(QStringLiteral("Maximize"), this, [this] { move(0, 0); showMaximized(); })
        ->setObjectName(QStringLiteral("Maximx"));
    sumbox->addAction(QStringLiteral("Print Solution"), this, &SumboxWindow::printSolution)
        ->setObjectName(QStringLiteral("PrintSol"));
    sumbox->addAction(QStringLiteral("Help"), this, &SumboxWindow::showHelp)->setObjectName(QStringLiteral("Help"));
    sumbox->addAction(QStringLiteral("About"), this, &SumboxWindow::showAbout)->setObjectName(QStringLiteral("About"));
    sumbox->addSeparator();
    sumbox->addAction(QStringLiteral("Exit"), this, &QWidget::close)->setObjectName(QStringLiteral("Exitx"));

    popup_ = new QMenu(QStringLiteral("ManualMenu"), this);
    popup_->setObjectName(QStringLiteral("ManualMenux"));
    redo_ = popup_->addAction(QStringLiteral("Redo last command"), this, [this] {
        if (recordNumber_ != 0)
            runCommand(recordNumber_);
    });
    redo_->setObjectName(QStringLiteral("redox"));
    setValueMenu_ = popup_->addMenu(QStringLiteral("Set value to"));
    setValueMenu_->menuAction()->setObjectName(QStringLiteral("SetValuex"));
    setToBase_ = addCommand(setValueMenu_, QStringLiteral("Set2Cellvaluex"), QStringLiteral("to"), 8);
    addCommand(setValueMenu_, QStringLiteral("Set2Max"), QStringLiteral("maximum value in grid"), 1);
    addCommand(setValueMenu_, QStringLiteral("set2Min"), QStringLiteral("mimimum value in grid"), 2);
    addCommand(setValueMenu_, QStringLiteral("set2Ran"), QStringLiteral("a random value"), 3);
    addCommand(setValueMenu_, QStringLiteral("Set2allran"), QStringLiteral("entire grid to random values"), 4);
    setAllRem_ = setValueMenu_->addAction(QStringLiteral("all other values to"), this, [this] { setValueCommand(16); });
    setAllRem_->setObjectName(QStringLiteral("SetAllRem"));
    adjustMenu_ = popup_->addMenu(QStringLiteral("Adjust value to"));
    adjustMenu_->menuAction()->setObjectName(QStringLiteral("Adjustvaluex"));
    addCommand(adjustMenu_, QStringLiteral("correctrowx"), QStringLiteral("correct row total"), 5);
    addCommand(adjustMenu_, QStringLiteral("correctcolx"), QStringLiteral("correct column total"), 6);
    addCommand(adjustMenu_, QStringLiteral("correctdiagx"), QStringLiteral("correct diagnonal"), 7);
    popup_->addAction(QStringLiteral("Swap value"), this, &SumboxWindow::swapValue)
        ->setObjectName(QStringLiteral("swapvaluex"));
    popup_->addSeparator();
    QMenu* trans = popup_->addMenu(QStringLiteral("Transpose"));
    trans->menuAction()->setObjectName(QStringLiteral("transx"));
    addCommand(trans, QStringLiteral("flipvx"), QStringLiteral("Flip vertical"), 9);
    addCommand(trans, QStringLiteral("fliphx"), QStringLiteral("Flip horizontal"), 10);
    addCommand(trans, QStringLiteral("flipd1x"), QStringLiteral("Flip diagonal 1"), 11);
    addCommand(trans, QStringLiteral("flipd2x"), QStringLiteral("Flip diagonal 2"), 12);
    addCommand(trans, QStringLiteral("rot90x"), QStringLiteral("Rotate 90d"), 13);
    addCommand(trans, QStringLiteral("rot180x"), QStringLiteral("Rotate 180d"), 14);
    addCommand(trans, QStringLiteral("rot270x"), QStringLiteral("Rotate 270d"), 15);
    popup_->addSeparator();
    popup_->addAction(QStringLiteral("Cancel"))->setObjectName(QStringLiteral("Cancelx"));
}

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
    if (mode != 0 && mode != 1)
        return;
    sumBox_->setEnabled(!normal);
    limitFrame_->setEnabled(!normal);
    cornerFrame_->setEnabled(!normal);
    engine_.setMode(normal ? squares::Mode::Normal : squares::Mode::Variable);
    if (normal) {
        const double m = number(sizeBox_->text());
        sumBox_->setText(plain(m * (m * m + 1) / 2));
    }
    setValueMenu_->menuAction()->setEnabled(!normal);
    adjustMenu_->menuAction()->setEnabled(!normal);
    redo_->setEnabled(!normal);
    normal_->setChecked(normal);
    variable_->setChecked(!normal);
}

void SumboxWindow::fillCornerList()
{
    const squares::CornerList list = squares::cornerList(number(sumBox_->text()), number(sizeBox_->text()));
    corners_->clear();
    corners_->addItem(QStringLiteral("any"));
    if (list.changed) {
        engine_.setBaseValue(list.baseValue);
        sumBox_->setText(blankLed(static_cast<double>(list.sumBox)));
        for (Value v : list.corners)
            corners_->addItem(blankLed(static_cast<double>(v)));
    }
    corners_->setCurrentIndex(0);
}

std::optional<Value> SumboxWindow::cornerValue() const
{
    if (corners_->currentText().trimmed() == QStringLiteral("any"))
        return std::nullopt;
    return squares::heldRounded(number(corners_->currentText()));
}

void SumboxWindow::randomSize()
{
    if (guard_.busy())
        return;
    const squares::RandomSize r = squares::randomSize(platform::rng(), number(sizeBox_->text()),
                                                      number(sumBox_->text()), engine_.mode(), true);
    sizeBox_->setText(QString::number(r.size));
    sumBox_->setText(plain(static_cast<double>(r.sum)));
}

// ---- grid display ----

void SumboxWindow::syncGrid()
{
    const bool was = gridBusy_;
    gridBusy_ = true;
    fitColumns();
    grid_->sync();
    gridBusy_ = was;
}

void SumboxWindow::fitColumns()
{
    // Line totals outgrow the cells (five digits at size 30): every column
    // takes the width of the longest text, so none is cut.
    auto& m = grid_->model();
    const QFontMetrics metrics(grid_->font());
    const int margin = 2 * (grid_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid_) + 1) + 2;
    int widest = 0;
    for (int r = 0; r < m.rows(); ++r)
        for (int c = 0; c < m.cols(); ++c)
            widest = std::max(widest, metrics.horizontalAdvance(m.text(r, c)));
    const int twips = std::max(kCell, static_cast<int>(platform::pixelsToTwips(widest + margin)));
    for (int c = 0; c < m.cols(); ++c)
        m.setColWidth(c, twips);
}

void SumboxWindow::prepareGrid()
{
    const int n = engine_.size();
    markedRow_ = markedCol_ = -1;
    platform::GridModel m(n + 2, n + 2, 1, 1);
    m.rowHeight = kCell;
    m.centred = true;
    const platform::Colour back = platform::fromQColor(palette().color(QPalette::Window));
    m.fixedBackColour = back;
    m.backColour = back;
    for (int c = 0; c < n + 2; ++c)
        m.setColWidth(c, kCell);
    for (int r = 0; r < n + 2; ++r)
        for (int c = 0; c < n + 2; ++c) {
            const bool inner = r >= 1 && r <= n && c >= 1 && c <= n;
            m.setCellBack(r, c, inner ? kCellGrey : back);
            m.setCellFore(r, c, kCellBlack);
        }
    m.setCurrent(1, 1);
    grid_->model() = m;
    squareShown_ = true;
    syncGrid();
}

void SumboxWindow::showSquare()
{
    const int n = engine_.size();
    engine_.lineSums();
    auto& m = grid_->model();
    for (int i = 0; i <= n + 1; ++i)
        for (int j = 0; j <= n + 1; ++j) {
            const bool total = (i == 0 || j == 0) && !(i == n + 1 && j != 0) && !(j == n + 1 && i != 0);
            if ((i >= 1 && i <= n && j >= 1 && j <= n) || total || (i == 0 && j == n + 1) || (i == n + 1 && j == 0))
                m.setText(i, j, plain(static_cast<double>(engine_.table()(i, j))));
        }
    syncGrid();
    grid_->show();
}

Value SumboxWindow::cellNumber(int r, int c) const
{
    return squares::heldRounded(number(grid_->model().text(r, c)));
}

void SumboxWindow::setCell(int r, int c, Value v) { grid_->model().setText(r, c, plain(static_cast<double>(v))); }

void SumboxWindow::readGridIntoTable()
{
    for (int r = 1; r <= engine_.size(); ++r)
        for (int c = 1; c <= engine_.size(); ++c)
            engine_.setCell(r, c, cellNumber(r, c));
}

void SumboxWindow::checkSquare()
{
    const int n = engine_.size();
    gridReady_ = false;
    FreezeWindow(grid_, 1);
    readGridIntoTable();
    const squares::CheckResult r =
        squares::checkSquare(engine_.table(), n, static_cast<double>(engine_.targetSum()), engine_.baseValue());
    auto& m = grid_->model();
    const double target = static_cast<double>(engine_.targetSum());
    auto put = [&](int row, int col, Value v) {
        m.setText(row, col, plain(static_cast<double>(v)));
        m.setCellFore(row, col, kCellGrey);
        m.setCellBack(row, col, static_cast<double>(v) == target ? kMarkGreen : kMarkRed);
    };
    for (int i = 1; i <= n; ++i) {
        put(i, 0, r.rows[static_cast<std::size_t>(i - 1)]);
        put(0, i, r.cols[static_cast<std::size_t>(i - 1)]);
    }
    put(0, n + 1, r.antiDiagonal);
    put(n + 1, 0, r.antiDiagonal);
    put(0, 0, r.mainDiagonal);
    gridReady_ = true;
    trivialMark_ = false;
    if (r.trivial) {
        gridReady_ = false;
        for (int k = 0; k <= n + 1; ++k) {
            for (auto [row, col] : {std::pair{k, 0}, std::pair{0, k}}) {
                m.setCellBack(row, col, kMarkRed);
                m.setCellFore(row, col, kCellGrey);
            }
        }
        trivialMark_ = true;
    }
    syncGrid();
    FreezeWindow(grid_, 0);
    if (!r.trivial && r.allRight)
        message(QStringLiteral("WELL DONE, YOU GOT IT"));
}

// ---- solving ----

bool SumboxWindow::yieldNow()
{
    // Let the window breathe about every 40 ms of work; a closed window stops the run.
    const qint64 now = since().elapsed();
    if (now - lastYield_ >= 40) {
        lastYield_ = now;
        iterations_->setText(QString::number(engine_.iterations()));
        pacer_.wait(1);
    }
    return !pacer_.stopped();
}

void SumboxWindow::autoSolve()
{
    if (guard_.busy())
        return;
    picture_->hide();
    picture_->tag = 0;
    if (engine_.mode() == squares::Mode::Normal) {
        const double m = number(sizeBox_->text());
        const auto n = platform::roundHalfEven(m);
        if (n < 3) {
            message(QStringLiteral("grid size should be 3x3 or bigger"));
            return;
        }
        if (m >= 51) {
            message(QStringLiteral("grid size should be 50x50 or smaller"));
            return;
        }
        auto hold = guard_.hold();
        FreezeWindow(grid_, 1);
        engine_.buildNormalSquare(static_cast<int>(n));
        sumBox_->setText(plain(static_cast<double>(engine_.targetSum())));
        prepareGrid();
        showSquare();
        FreezeWindow(grid_, 0);
        iterations_->setText(QString::number(engine_.iterations()));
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

void SumboxWindow::runTries(bool readBoxes)
{
    auto hold = guard_.hold();
    // Disabled, not hidden: the buttons below it keep their places.
    auto_->setEnabled(false);
    for (;;) {
        int tries = 1;
        while (tries <= 10) {
            iterations_->clear();
            if (readBoxes || tries > 1 || !haveSetup_) {
                const double m = number(sizeBox_->text());
                const auto n = platform::roundHalfEven(m);
                if (n < 3) {
                    message(QStringLiteral("grid size should be 3x3 or bigger"));
                    auto_->setEnabled(true);
                    return;
                }
                if (n >= 51) {
                    message(QStringLiteral("grid size should be 50x50 or smaller"));
                    auto_->setEnabled(true);
                    return;
                }
                const std::optional<Value> corner = cornerValue();
                if (corner && n > 4)
                    limit_->setChecked(false);
                const squares::VariableSetup v =
                    squares::deriveVariable(number(sumBox_->text()), m, corner, limit_->isChecked());
                if (v.newSumBox)
                    sumBox_->setText(plain(*v.newSumBox));
                if (n > 20 && tries == 1 &&
                    platform::msgBox(QStringLiteral("solution may take some time - continue?"), platform::MsgButtons::YesNo,
                                     kTitle, platform::MsgIcon::None, 1, this) != platform::MsgResult::Yes) {
                    auto_->setEnabled(true);
                    return;
                }
                engine_.useSetup(v);
                haveSetup_ = true;
            }
            gridReady_ = false;
            FreezeWindow(grid_, 1);
            const squares::TryReport r = engine_.buildAnySquare(tries, cornerValue());
            FreezeWindow(grid_, 0);
            if (r.result == squares::TryResult::Stopped) {
                auto_->setEnabled(true);
                return;
            }
            if (r.result == squares::TryResult::GaveUp) {
                message(QStringLiteral("Cell value too small"));
                tries += 1;
                break;
            }
            if (r.result == squares::TryResult::Success) {
                prepareGrid();
                showSquare();
                iterations_->setText(QString::number(engine_.iterations()));
                if (r.cannotCreate)
                    message(QStringLiteral("cannot create matrix"));
                if (r.tooSmall)
                    message(QStringLiteral("total sum for this grid is too small\nresult may not look good"));
                if (engine_.size() == 3 && number(sumBox_->text()) != static_cast<double>(engine_.targetSum()))
                    message(QStringLiteral("Size 3 grid can be solved only for sums divisible by 3"));
                auto_->setEnabled(true);
                auto_->setFocus();
                return;
            }
            tries += 1;
        }
        grid_->hide();
        const auto answer = platform::msgBox(QStringLiteral("Could not solve in ") + QString::number(tries - 1) +
                                                 QStringLiteral(" tries\ngive another 10 tries?"),
                                             platform::MsgButtons::YesNo, kTitle, platform::MsgIcon::None, 1, this);
        if (answer != platform::MsgResult::Yes)
            break;
        readBoxes = true;
    }
    auto_->setEnabled(true);
    auto_->setFocus();
}

void SumboxWindow::manualStart()
{
    if (guard_.busy())
        return;
    picture_->hide();
    picture_->tag = 0;
    iterations_->clear();
    const int n = typedSize(sizeBox_->text());
    double target = number(sumBox_->text());
    Value base = n > 0 ? squares::heldWhole(target / n) : 0;
    if (base < 2) {
        base = 2;
        sumBox_->setText(blankLed(2 * number(sizeBox_->text())));
        target = number(sumBox_->text());
    }
    if (n < 3) {
        message(QStringLiteral("grid size should be 3x3 or bigger"));
        return;
    }
    if (n > 50) {
        message(QStringLiteral("grid size should be 50x50 or smaller"));
        return;
    }
    if (n > 20)
        message(QStringLiteral("solution may be too complex to solve"));
    engine_.setSize(n);
    engine_.setTargetSum(squares::heldRounded(target));
    engine_.setBaseValue(base);
    FreezeWindow(grid_, 1);
    gridReady_ = false;
    engine_.fillTable(base + 1);
    prepareGrid();
    showSquare();
    checkSquare();
    showSquare();
    gridReady_ = !trivialMark_;
    markedRow_ = markedCol_ = -1;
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
        if (answer.trimmed().isEmpty())
            return;
        top = squares::parseTopRow(answer.toStdString());
        if (top)
            break;
        message(QStringLiteral("incorrect entry"));
    }
    auto hold = guard_.hold();
    presetTopRow_ = answer;
    sumBox_->setText(plain(static_cast<double>((*top)[0] + (*top)[1] + (*top)[2] + (*top)[3])));
    sizeBox_->setText(QStringLiteral("4"));
    setSquareMode(0);
    gridReady_ = false;
    FreezeWindow(grid_, 1);
    const bool complete = engine_.presetTopRow(*top, cornerValue());
    FreezeWindow(grid_, 0);
    if (engine_.stopped())
        return;
    haveSetup_ = true;
    picture_->hide();
    picture_->tag = 0;
    picture_->cellLines = false;
    prepareGrid();
    showSquare();
    if (!complete)
        message(QStringLiteral("This top row could not be completed: some cells stay below 1"));
}

// ---- manual solving ----

void SumboxWindow::cellEntered()
{
    if (gridBusy_)
        return;
    const int n = engine_.size();
    auto& m = grid_->model();
    // A digit typed into the cell just left: check before moving on.
    if (!freshCell_ && gridReady_) {
        const int r = m.row(), c = m.col();
        checkSquare();
        m.setCurrent(r, c);
        syncGrid();
    }
    if (!gridReady_)
        return;
    int r = m.row(), c = m.col();
    if (r == 0) r = n;
    if (c == 0) c = n;
    if (r == n + 1) r = 1;
    if (c == n + 1) c = 1;
    if (r != m.row() || c != m.col()) {
        m.setCurrent(r, c);
        syncGrid();
    }
    freshCell_ = true;
}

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
        m.setCurrent(r + 1 > engine_.size() ? 1 : r + 1, c);
        syncGrid();
        return true;
    }
    if (keypad && (key->key() == Qt::Key_Plus || key->key() == Qt::Key_Minus)) {
        if (engine_.mode() == squares::Mode::Normal)
            return true;
        const QString old = m.text(r, c);
        Value v = cellNumber(r, c) + (key->key() == Qt::Key_Plus ? 1 : -1);
        if (v == 0)
            v = 1;
        setCell(r, c, v);
        checkSquare();
        if (trivialMark_) {
            m.setText(r, c, old);
            checkSquare();
        }
        m.setCurrent(r, c);
        syncGrid();
        return true;
    }
    if (key->key() == Qt::Key_Backspace) {
        const QString t = m.text(r, c).trimmed();
        if (!t.isEmpty()) {
            m.setText(r, c, t.left(t.size() - 1));
            syncGrid();
        }
        return true;
    }
    const QString text = key->text();
    if (text.size() == 1 && text[0].isDigit()) {
        if (freshCell_) {
            m.setText(r, c, text);
            freshCell_ = false;
        } else {
            m.setText(r, c, m.text(r, c).trimmed() + text);
        }
        syncGrid();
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
    if (row < 0 || col < 0 || !squareShown_)
        return;
    const QPoint global = grid_->viewport()->mapToGlobal(QPoint(px(xTwips), px(yTwips)));
    auto& m = grid_->model();
    if (!gridReady_) {
        setValueMenu_->menuAction()->setEnabled(false);
        adjustMenu_->menuAction()->setEnabled(false);
        redo_->setEnabled(true);
        popup_->popup(global);
        return;
    }
    setValueMenu_->menuAction()->setEnabled(true);
    adjustMenu_->menuAction()->setEnabled(true);
    redo_->setEnabled(true);
    auto eraseMarks = [&] {
        if (markedRow_ != -1)
            m.setText(markedRow_, n + 1, {});
        if (markedCol_ != -1)
            m.setText(n + 1, markedCol_, {});
    };
    const bool inner = row >= 1 && row <= n && col >= 1 && col <= n;
    if (button == Qt::LeftButton) {
        if (inner) {
            markedRow_ = row;
            markedCol_ = col;
        } else if (row == n + 1 && col == n + 1) {
        } else if (col == n + 1) {
            eraseMarks();
            markedRow_ = row;
            m.setText(row, n + 1, QStringLiteral("X"));
            syncGrid();
        } else if (row == n + 1) {
            eraseMarks();
            markedCol_ = col;
            m.setText(n + 1, col, QStringLiteral("X"));
            syncGrid();
        }
    } else if (button == Qt::RightButton) {
        if (col == n + 1) {
            if (markedRow_ != -1) {
                swapLines(true, row, markedRow_);
                m.setText(markedRow_, n + 1, {});
                markedRow_ = -1;
                syncGrid();
            }
        } else if (row == n + 1) {
            if (markedCol_ != -1) {
                swapLines(false, col, markedCol_);
                m.setText(n + 1, markedCol_, {});
                markedCol_ = -1;
                syncGrid();
            }
        } else if (inner) {
            setToBase_->setText(blankLed(static_cast<double>(engine_.baseValue())));
            setAllRem_->setText(QStringLiteral("all other values to") + blankLed(static_cast<double>(engine_.baseValue())));
            m.setCurrent(row, col);
            syncGrid();
            popup_->popup(global);
        }
    }
}

void SumboxWindow::swapLines(bool rows, int a, int b)
{
    if (a == b || a < 1 || b < 1 || a > engine_.size() || b > engine_.size())
        return;
    auto& m = grid_->model();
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
    syncGrid();
}

// ---- recorded commands ----

void SumboxWindow::record(int number, const QString& caption)
{
    recordNumber_ = number;
    redo_->setText(caption);
}

void SumboxWindow::runCommand(int number)
{
    if (guard_.busy() || !squareShown_)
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
    readGridIntoTable();
    auto& random = platform::rng();
    if (number == 4 || number == 16) {
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                setCell(i, j, number == 4 ? squares::randomCellValue(random, engine_.baseValue()) : engine_.baseValue());
        if (number == 16)
            setCell(r, c, squares::randomCellValue(random, engine_.baseValue()));
        checkSquare();
        record(4, QStringLiteral("entire grid to random values"));
        m.setCurrent(r, c);
        syncGrid();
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
    const QString old = m.text(r, c);
    setCell(r, c, v);
    checkSquare();
    if (trivialMark_) {
        m.setText(r, c, old);
        checkSquare();
    }
    m.setCurrent(r, c);
    syncGrid();
    record(number, caption);
}

void SumboxWindow::correct(squares::LineKind kind, int number, const QString& caption)
{
    auto& m = grid_->model();
    const int r = m.row(), c = m.col();
    readGridIntoTable();
    const squares::Correction fix =
        squares::correction(engine_.table(), engine_.size(), static_cast<double>(engine_.targetSum()), r, c, kind);
    if (fix.error == squares::CorrectionError::NotOnDiagonal) {
        message(QStringLiteral("cell is not on a diagonal"));
        return;
    }
    if (fix.error == squares::CorrectionError::Negative) {
        message(QStringLiteral("cannot adjust, value will be <0"));
        return;
    }
    const QString old = m.text(r, c);
    setCell(r, c, fix.value);
    checkSquare();
    if (trivialMark_) {
        m.setText(r, c, old);
        checkSquare();
    }
    record(number, caption);
    m.setCurrent(r, c);
    syncGrid();
    grid_->setFocus();
}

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
        for (int k = 13; k <= number; ++k)
            engine_.rotate();
        break;
    }
    showSquare();
    record(number, QString::fromLatin1(kCaptions[number - 9]));
}

// ---- colours and drawings ----

void SumboxWindow::slidersChanged()
{
    const int r = sliders_[0]->value(), g = sliders_[1]->value(), b = sliders_[2]->value();
    auto paint = [](QLabel* l, const QColor& c) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, c);
        l->setPalette(pal);
    };
    paint(mixed_, QColor(r, g, b));
    paint(parts_[0], QColor(r, 0, 0));
    paint(parts_[1], QColor(0, g, 0));
    paint(parts_[2], QColor(0, 0, b));
    degrees_[0]->setText(QString::number(r));
    degrees_[1]->setText(QString::number(g));
    degrees_[2]->setText(QString::number(b));
}

void SumboxWindow::drawPicture()
{
    if (!squareShown_ || cellNumber(0, 0) == 0)
        return;
    readGridIntoTable();
    std::vector<squares::DrawPoint> points =
        squares::drawingOrder(engine_.table(), engine_.size(), kGridLeft, kGridTop, grid_->model().colWidth(1), kCell);
    // Circles are sized by the largest value: none without a positive one.
    if (picture_->tag == 'C' && (points.empty() || points.back().value <= 0))
        return;
    // The picture's origin is the grid's corner; with the grid's place in the
    // frame added, each point falls inside its cell of the lattice.
    picture_->points = std::move(points);
    picture_->cells = engine_.size();
    picture_->cellWidth = grid_->model().colWidth(1);
    const QColor mixed(sliders_[0]->value(), sliders_[1]->value(), sliders_[2]->value());
    picture_->colour = visibleOn(mixed, platform::toQColor(kCellGrey));
    if (picture_->cellLines) {
        picture_->penWidth = picture_->tag == 'V' ? 2 : 1;
        picture_->fill = picture_->tag == 'V' ? QColor(0, 0, 0) : mixed;
    }
    picture_->setGeometry(grid_->geometry());
    grid_->hide();
    picture_->show();
    picture_->raise();
    picture_->update();
}

void SumboxWindow::drawCircles()
{
    if (guard_.busy())
        return;
    picture_->cellLines = true;
    picture_->tag = 'C';
    drawPicture();
}

void SumboxWindow::drawVectors()
{
    if (guard_.busy())
        return;
    picture_->tag = 'V';
    picture_->cellLines = true;
    drawPicture();
}

void SumboxWindow::pictureClicked()
{
    if (picture_->tag == 0 || guard_.busy())
        return;
    picture_->cellLines = !picture_->cellLines;
    drawPicture();
}

void SumboxWindow::clearDrawing()
{
    if (guard_.busy() || !squareShown_ || cellNumber(1, 1) == 0)
        return;
    picture_->cellLines = false;
    picture_->hide();
    picture_->tag = 0;
    grid_->show();
}

void SumboxWindow::colourFill()
{
    if (guard_.busy() || !squareShown_ || cellNumber(1, 1) == 0)
        return;
    grid_->show();
    picture_->hide();
    readGridIntoTable();
    const auto colours = squares::fillColours(engine_.table(), engine_.size(), degrees_[0]->text().toInt(),
                                              degrees_[1]->text().toInt(), degrees_[2]->text().toInt());
    if (colours.empty())
        return;
    FreezeWindow(grid_, 1);
    std::size_t k = 0;
    for (int r = 1; r <= engine_.size(); ++r)
        for (int c = 1; c <= engine_.size(); ++c)
            grid_->model().setCellBack(r, c, colours[k++]);
    syncGrid();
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
    if (!squareShown_ || grid_->isHidden()) {
        message(QStringLiteral("nothing to print"));
        return;
    }
    std::vector<std::string> cells;
    for (int r = 1; r <= engine_.size(); ++r)
        for (int c = 1; c <= engine_.size(); ++c)
            cells.push_back(grid_->model().text(r, c).toStdString());
    auto* w = new PrintSolutionWindow(cells, engine_.size(), pdfOutput_, this);
    w->setWindowModality(Qt::ApplicationModal);
    printWindow_ = w;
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
    if (watched == corners_ && event->type() == QEvent::FocusIn && !guard_.busy())
        fillCornerList();
    if (watched == solution_ && event->type() == QEvent::Resize) {
        const QSize s = solution_->size();
        grid_->resize(std::max(1, s.width() - px(kGridLeft) - 8), std::max(1, s.height() - px(kGridTop) - 8));
        if (picture_->isVisible())
            picture_->setGeometry(grid_->geometry());
    }
    return QMainWindow::eventFilter(watched, event);
}

void SumboxWindow::closeEvent(QCloseEvent* event)
{
    pacer_.stop();
    QMainWindow::closeEvent(event);
}
