/*
 * Builds the controls of the square window and ties its grid to the engine: a left column of
 * framed controls, the menu bar and popup menu, and the grid that shows a square and reads it
 * back. The column's frames share one vertical layout, so the order in which they are built is
 * their order on screen. Popup commands made by addCommand() reach the window as a number through
 * runCommand(), and a recorded number lets the redo entry run a command again. The grid has to be
 * laid out for a size before a square of that size is shown; after that, numbers pass as text
 * between the engine's table and the cells.
 */
#include "games/squares/SumboxParts.h"

#include "games/squares/SumboxWindow.h"
#include "platform/text.h"
#include "platform/units.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace sumbox {

using platform::px;

double number(const QString& text) { return platform::leadingNumber(text.toStdString()); }
// Goes through double, which holds whole numbers exactly up to 2^53 (about 9.007e15), so a cell
// value within kLargest (1e15) loses nothing on the way to text.
QString plain(double v) { return QString::fromStdString(platform::plainNumberText(v)); }

namespace {

// A frame of the window's left column: a group box listing its controls
// from the top.
void setUpColumnFrame(QGroupBox* g, QVBoxLayout* column, const QString& tip)
{
    g->setToolTip(tip);
    g->setFixedWidth(px(1095) + 14);
    // Giving the group box as parent installs this as its layout. frameButton() and the frame
    // builders add through g->layout(), which is null until this has run.
    auto* l = new QVBoxLayout(g);
    l->setContentsMargins(4, 2, 4, 4);
    l->setSpacing(2);
    column->addWidget(g);
}

// For frames that need no class of their own; ColourFrame is a group box itself and calls
// setUpColumnFrame() directly. The central widget owns the result.
QGroupBox* columnFrame(QWidget* central, QVBoxLayout* column, const QString& caption, const QString& tip)
{
    auto* g = new QGroupBox(caption, central);
    setUpColumnFrame(g, column, tip);
    return g;
}

// The group must already have its layout from setUpColumnFrame(). Buttons come back unconnected,
// so whoever keeps the pointer has to wire the click.
QPushButton* frameButton(QGroupBox* g, const QString& caption, const QString& tip)
{
    auto* b = new QPushButton(caption, g);
    b->setToolTip(tip);
    g->layout()->addWidget(b);
    return b;
}

} // namespace

// ---- Colors frame ----

ColourFrame::ColourFrame(QWidget* central, QVBoxLayout* column) : QGroupBox(QStringLiteral("Colors"), central)
{
    // Has to come first: the sliders' grid, the mixed colour strip and the Show button all go into
    // the layout made here.
    setUpColumnFrame(this, column, {});
    auto* sliders = new QGridLayout;
    static const char* const kNames[3] = {"R", "G", "B"};
    for (int k = 0; k < 3; ++k) {
        sliders->addWidget(new QLabel(QString::fromLatin1(kNames[k]), this), 0, k, Qt::AlignHCenter);
        sliders_[k] = new QScrollBar(Qt::Vertical, this);
        sliders_[k]->setRange(0, 255);
        sliders_[k]->setValue(255);
        // A vertical scroll bar has its minimum at the top; the inversion asks for 255 at the top
        // instead, so that sliding up means more colour.
        sliders_[k]->setInvertedAppearance(true);
        sliders_[k]->setMinimumHeight(px(900));
        sliders->addWidget(sliders_[k], 1, k, Qt::AlignHCenter);
        degrees_[k] = new QLabel(QStringLiteral("255"), this);
        sliders->addWidget(degrees_[k], 2, k, Qt::AlignHCenter);
        parts_[k] = new QLabel(this);
        parts_[k]->setFixedSize(14, 10);
        // A label does not paint its palette's Window colour by itself; without this the swatches
        // would stay blank whatever slidersChanged() sets.
        parts_[k]->setAutoFillBackground(true);
        sliders->addWidget(parts_[k], 3, k, Qt::AlignHCenter);
        // Connected after setValue(255) above, so the starting value does not call
        // slidersChanged() while later sliders, their labels and mixed_ do not exist yet.
        connect(sliders_[k], &QScrollBar::valueChanged, this, [this] { slidersChanged(); });
    }
    // The cast holds because setUpColumnFrame() installs a QVBoxLayout; addLayout() then takes
    // ownership of the grid, which was created without a parent.
    static_cast<QVBoxLayout*>(layout())->addLayout(sliders);
    mixed_ = new QLabel(this);
    mixed_->setFixedHeight(14);
    mixed_->setAutoFillBackground(true);
    layout()->addWidget(mixed_);
    show_ = frameButton(this, QStringLiteral("Show"), QStringLiteral("Fill grid with colors in proportion to values"));
    // Paints the swatches for the starting 255, 255, 255, since no signal has done so during
    // construction.
    slidersChanged();
}

QColor ColourFrame::mixed() const { return QColor(sliders_[0]->value(), sliders_[1]->value(), sliders_[2]->value()); }

// Reads the number back from the label under slider k (0 red, 1 green, 2 blue), so it depends on
// slidersChanged() keeping the labels in step and on their text staying a bare number.
int ColourFrame::degree(int k) const { return degrees_[k]->text().toInt(); }

// Refreshes everything from all three sliders whichever one moved. With 200, 100, 50 the strip
// shows the mix, while the small swatches show (200, 0, 0), (0, 100, 0) and (0, 0, 50).
void ColourFrame::slidersChanged()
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

// ---- left column ----

ControlColumn::ControlColumn(QWidget* central, QVBoxLayout* column)
{
    // Each call appends its frame to the end of the column, so reordering these lines reorders the
    // window.
    buildSolveFrame(central, column);
    buildSquareFrame(central, column);
    buildLimitFrame(central, column);
    buildCornerFrame(central, column);
    buildDrawFrame(central, column);
    colours_ = new ColourFrame(central, column);
}

void ControlColumn::buildSolveFrame(QWidget* central, QVBoxLayout* column)
{
    QGroupBox* solve = columnFrame(central, column, QStringLiteral("Solve"), {});
    normal_ = new QRadioButton(QStringLiteral("Normal"), solve);
    normal_->setToolTip(QStringLiteral("Generate Sumbox using sequential number 1 to n*n where n=Grid Size"));
    variable_ = new QRadioButton(QStringLiteral("Variable"), solve);
    variable_->setToolTip(QStringLiteral("Generate Sumbox using any numbers"));
    // Radio buttons with the same parent exclude each other, so checking this one is enough to
    // leave Variable off. It also agrees with the engine's starting mode.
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

void ControlColumn::buildSquareFrame(QWidget* central, QVBoxLayout* column)
{
    QGroupBox* square =
        columnFrame(central, column, QStringLiteral("Square"), QStringLiteral("Set the size of the grid"));
    set4x4_ = frameButton(square, QStringLiteral("4x4Set"),
                          QStringLiteral("Generate 4x4 square with user specified top row values"));
    random_ = frameButton(square, QStringLiteral("Random"), QStringLiteral("Generate random size and sum values"));
    square->layout()->addWidget(new QLabel(QStringLiteral("size"), square));
    // The starting size and sum belong together: for 1..n² the line total is n(n² + 1) / 2, which
    // at size 3 is 3 * 10 / 2 = 15.
    sizeBox_ = new QLineEdit(QStringLiteral("3"), square);
    square->layout()->addWidget(sizeBox_);
    square->layout()->addWidget(new QLabel(QStringLiteral("sum"), square));
    sumBox_ = new QLineEdit(QStringLiteral("15"), square);
    square->layout()->addWidget(sumBox_);
}

void ControlColumn::buildLimitFrame(QWidget* central, QVBoxLayout* column)
{
    limitFrame_ = columnFrame(central, column, QStringLiteral("Limit to 9"),
                              QStringLiteral("Limit the value in each cell of the grid to maximum 9"));
    limit_ = new QCheckBox(QStringLiteral("Yes"), limitFrame_);
    limitFrame_->layout()->addWidget(limit_);
}

void ControlColumn::buildCornerFrame(QWidget* central, QVBoxLayout* column)
{
    cornerFrame_ = columnFrame(central, column, QStringLiteral("Corners"),
                               QStringLiteral("Preset corner values for a solution"));
    corners_ = new QComboBox(cornerFrame_);
    // The entry for no preset corner, which deriveVariable() takes as nullopt.
    corners_->addItem(QStringLiteral("any"));
    cornerFrame_->layout()->addWidget(corners_);
}

void ControlColumn::buildDrawFrame(QWidget* central, QVBoxLayout* column)
{
    QGroupBox* draw = columnFrame(central, column, QStringLiteral("Draw"), {});
    clear_ = frameButton(draw, QStringLiteral("Clear"), QStringLiteral("Clear Vectors or Circles"));
    circles_ = frameButton(draw, QStringLiteral("Cricles"), QStringLiteral("Draw circles in proportion to values"));
    vectors_ =
        frameButton(draw, QStringLiteral("Vectors"), QStringLiteral("Connect values by lines in acsending order"));
}

// ---- menus ----

SumboxMenus::SumboxMenus(SumboxWindow& window, std::function<void()> setAllOthers) : window_(window)
{
    // The actions use the window as context, so their connections end with it. The lambdas that
    // capture this also need the SumboxMenus object to live as long as those actions can fire.
    SumboxWindow* w = &window;
    QMenu* sumbox = window.menuBar()->addMenu(QStringLiteral("Sumbox"));
    sumbox->addAction(QStringLiteral("Maximize"), w, [w] { w->move(0, 0); w->showMaximized(); })
        ->setObjectName(QStringLiteral("Maximx"));
    sumbox->addAction(QStringLiteral("Print Solution"), w, &SumboxWindow::printSolution)
        ->setObjectName(QStringLiteral("PrintSol"));
    sumbox->addAction(QStringLiteral("Help"), w, &SumboxWindow::showHelp)->setObjectName(QStringLiteral("Help"));
    sumbox->addAction(QStringLiteral("About"), w, &SumboxWindow::showAbout)->setObjectName(QStringLiteral("About"));
    sumbox->addSeparator();
    sumbox->addAction(QStringLiteral("Exit"), w, &QWidget::close)->setObjectName(QStringLiteral("Exitx"));

    popup_ = new QMenu(QStringLiteral("ManualMenu"), w);
    popup_->setObjectName(QStringLiteral("ManualMenux"));
    // Zero means nothing has been recorded yet, which is why the command numbers below start at 1.
    // The number is read when the entry is chosen, so it is the latest one recorded.
    redo_ = popup_->addAction(QStringLiteral("Redo last command"), w, [this] {
        if (recordNumber_ != 0)
            window_.runCommand(recordNumber_);
    });
    redo_->setObjectName(QStringLiteral("redox"));
    setValueMenu_ = popup_->addMenu(QStringLiteral("Set value to"));
    setValueMenu_->menuAction()->setObjectName(QStringLiteral("SetValuex"));
    // The numbers are the identities runCommand() receives, not menu positions: this entry is
    // first in its submenu yet carries 8. Renumbering one here means changing runCommand() to
    // match.
    setToBase_ = addCommand(setValueMenu_, QStringLiteral("Set2Cellvaluex"), QStringLiteral("to"), 8);
    addCommand(setValueMenu_, QStringLiteral("Set2Max"), QStringLiteral("maximum value in grid"), 1);
    addCommand(setValueMenu_, QStringLiteral("set2Min"), QStringLiteral("mimimum value in grid"), 2);
    addCommand(setValueMenu_, QStringLiteral("set2Ran"), QStringLiteral("a random value"), 3);
    addCommand(setValueMenu_, QStringLiteral("Set2allran"), QStringLiteral("entire grid to random values"), 4);
    // Runs the caller's function instead of a numbered command, so choosing it does not pass
    // through runCommand() here. The function must not be empty, as calling an empty std::function
    // throws.
    setAllRem_ = setValueMenu_->addAction(QStringLiteral("all other values to"), w, std::move(setAllOthers));
    setAllRem_->setObjectName(QStringLiteral("SetAllRem"));
    adjustMenu_ = popup_->addMenu(QStringLiteral("Adjust value to"));
    adjustMenu_->menuAction()->setObjectName(QStringLiteral("Adjustvaluex"));
    addCommand(adjustMenu_, QStringLiteral("correctrowx"), QStringLiteral("correct row total"), 5);
    addCommand(adjustMenu_, QStringLiteral("correctcolx"), QStringLiteral("correct column total"), 6);
    addCommand(adjustMenu_, QStringLiteral("correctdiagx"), QStringLiteral("correct diagnonal"), 7);
    popup_->addAction(QStringLiteral("Swap value"), w, &SumboxWindow::swapValue)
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

QAction* SumboxMenus::addCommand(QMenu* menu, const QString& name, const QString& caption, int number)
{
    QAction* a = menu->addAction(caption, &window_, [this, number] { window_.runCommand(number); });
    // The object name stays fixed while captions such as those of setToBase_ and redo_ change at
    // run time, so look actions up by name and not by text.
    a->setObjectName(name);
    return a;
}

// Stores what the redo entry will run and shows the command's caption on it. It does not enable
// the entry; that is left to enableEditing().
void SumboxMenus::record(int number, const QString& caption)
{
    recordNumber_ = number;
    redo_->setText(caption);
}

void SumboxMenus::enableEditing(bool editing, bool redo)
{
    // Disabling a submenu's own action greys out the whole submenu, so its entries need no
    // handling one by one. Swap and Transpose are not touched here.
    setValueMenu_->menuAction()->setEnabled(editing);
    adjustMenu_->menuAction()->setEnabled(editing);
    redo_->setEnabled(redo);
}

// Both captions are built afresh from the fixed words, so repeated calls do not pile up old
// values.
void SumboxMenus::showBaseValue(const QString& value)
{
    setToBase_->setText(value);
    setAllRem_->setText(QStringLiteral("all other values to") + value);
}

// Takes screen coordinates, not widget ones. popup() returns at once without waiting for a choice;
// the result arrives later through the actions.
void SumboxMenus::popupAt(const QPoint& global) { popup_->popup(global); }

// ---- the grid ----

void SquareGrid::sync()
{
    // The earlier state is put back rather than cleared, so a call made while syncing_ is already
    // set does not end that outer stretch too soon.
    const bool was = syncing_;
    syncing_ = true;
    // Widths go into the model before the widget is synced, so that the sync already meets the new
    // ones.
    fitColumns();
    grid_->sync();
    syncing_ = was;
}

void SquareGrid::fitColumns()
{
    // Line totals outgrow the cells (five digits at size 30): every column
    // takes the width of the longest text, so none is cut.
    auto& m = grid_->model();
    const QFontMetrics metrics(grid_->font());
    // Room for the style's text margin on both sides plus two spare pixels: a style margin of 2
    // gives 2 * (2 + 1) + 2 = 8.
    const int margin = 2 * (grid_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid_) + 1) + 2;
    int widest = 0;
    for (int r = 0; r < m.rows(); ++r)
        for (int c = 0; c < m.cols(); ++c)
            widest = std::max(widest, metrics.horizontalAdvance(m.text(r, c)));
    // Text is measured in pixels while the model's widths are in twips. kCell is the lower bound,
    // so short numbers keep the width prepare() gives, and columns shrink back when long texts go.
    const int twips = std::max(kCell, static_cast<int>(platform::pixelsToTwips(widest + margin)));
    for (int c = 0; c < m.cols(); ++c)
        m.setColWidth(c, twips);
}

// Starts a new, empty grid for size n, dropping the old texts, colours and widths. The extra two
// rows and columns are the rim for line totals: size 3 gives 5 by 5, with the square in 1..3.
void SquareGrid::prepare(int n, platform::Colour back)
{
    platform::GridModel m(n + 2, n + 2, 1, 1);
    // A copy, so the changes below take effect only through setLook().
    auto look = m.look();
    look.rowHeight = kCell;
    look.centred = true;
    look.fixedBackColour = back;
    look.backColour = back;
    m.setLook(look);
    for (int c = 0; c < n + 2; ++c)
        m.setColWidth(c, kCell);
    for (int r = 0; r < n + 2; ++r)
        for (int c = 0; c < n + 2; ++c) {
            // The square's own cells are grey; the rim takes the given back colour and so stands
            // apart from them.
            const bool inner = r >= 1 && r <= n && c >= 1 && c <= n;
            m.setCellBack(r, c, inner ? kCellGrey : back);
            m.setCellFore(r, c, platform::rgb(0, 0, 0));
        }
    m.setCurrent(1, 1);
    grid_->model() = m;
    shown_ = true;
    sync();
}

void SquareGrid::showSquare(squares::SquareEngine& engine)
{
    const int n = engine.size();
    // Totals must be fresh before the copy below, because setting a cell in the engine does not
    // update them.
    engine.lineSums();
    auto& m = grid_->model();
    for (int i = 0; i <= n + 1; ++i)
        for (int j = 0; j <= n + 1; ++j) {
            // Covers row 0 and column 0, corners included. The far rim, row n + 1 and column n + 1
            // apart from their ends in column 0 and row 0, is not written: at size 3, 18 of the 25
            // cells get a text. The grid must have been prepared for this same n, as indexes run
            // to n + 1.
            const bool total = (i == 0 || j == 0) && !(i == n + 1 && j != 0) && !(j == n + 1 && i != 0);
            if ((i >= 1 && i <= n && j >= 1 && j <= n) || total || (i == 0 && j == n + 1) || (i == n + 1 && j == 0))
                m.setText(i, j, plain(static_cast<double>(engine.table()(i, j))));
        }
    sync();
    grid_->show();
}

squares::Value SquareGrid::cellNumber(int r, int c) const
{
    // Halves go to the even neighbour, so 2.5 is read as 2 and 3.5 as 4, and results beyond
    // ±kLargest are held there.
    return squares::heldRounded(number(grid_->model().text(r, c)));
}

// Changes the model's text alone; the column widths and the widget follow at the next sync().
void SquareGrid::setCell(int r, int c, squares::Value v) { grid_->model().setText(r, c, plain(static_cast<double>(v))); }

void SquareGrid::readInto(squares::SquareEngine& engine) const
{
    // Reads just the square, not the rim, so the engine's line totals are stale afterwards until
    // lineSums() runs. The engine's size sets the range and must match the size the grid was
    // prepared for.
    for (int r = 1; r <= engine.size(); ++r)
        for (int c = 1; c <= engine.size(); ++c)
            engine.setCell(r, c, cellNumber(r, c));
}

} // namespace sumbox
