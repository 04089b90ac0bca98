#include "games/sudoku/window/SudokuWindow.h"

#include "controls/common/AboutForm.h"
#include "controls/common/FNDialog.h"
#include "controls/common/FreezeWindow.h"
#include "controls/common/HelpForm.h"
#include "games/sudoku/window/ExcelFile.h"
#include "games/sudoku/window/SudokuForms.h"
#include "games/sudoku/window/SudokuTexts.h"
#include "games/sudoku/window/Vprogbar.h"
#include "games/sudoku/window/cTxtBox.h"
#include "games/sudoku/window/ctlTabs.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "platform/text.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTime>
#include <QToolButton>

#include <cmath>
#include <filesystem>

using platform::Colour;
using platform::rgb;
using sudoku::Index;

namespace {

constexpr double Tw = 15.0;
int px(double twips) { return static_cast<int>(std::lround(twips / Tw)); }
QRect twips(int left, int top, int width, int height) { return {px(left), px(top), px(width), px(height)}; }

std::string num(double n) { return platform::numberText(n); }

// Column offsets of the grid boxes: blocks are 45 twips apart.
int gap(int n) { return n <= 3 ? 0 : (n <= 6 ? 45 : 90); }

QString qs(const std::string& s) { return QString::fromStdString(s); }

QGroupBox* makeFrame(QWidget* parent, const QString& caption, QRect geometry)
{
    auto* f = new QGroupBox(caption, parent);
    f->setGeometry(geometry);
    return f;
}

QPushButton* makeButton(QWidget* parent, const QString& caption, QRect geometry, const QString& tip = {})
{
    auto* b = new QPushButton(caption, parent);
    b->setGeometry(geometry);
    if (!tip.isEmpty()) b->setToolTip(tip);
    return b;
}

int buttonNumber(const QMouseEvent* e) { return e->button() == Qt::RightButton ? 2 : 1; }

} // namespace

const std::array<SudokuWindow::Scheme, SudokuWindow::SchemeCount> SudokuWindow::Schemes = {{
    {"BlackandWhite", "bandw.sch"}, {"Brick", "brick.sch"},     {"Default", "Default.sch"}, {"Dessert", "dessert.sch"},
    {"Egg", "egg.sch"},             {"Lilac", "lilac.sch"},     {"Maple", "maple.sch"},     {"Marine", "marine.sch"},
    {"Plum", "plum.sch"},           {"Pumpkin", "pumpkin.sch"}, {"Rain", "rain.sch"},       {"Rose", "rose.sch"},
    {"Slate", "slate.sch"},         {"Spruce", "spruce.sch"},   {"Storm", "storm.sch"},     {"Teal", "teal.sch"},
    {"Wheat", "wheat.sch"},         {"WindowsClassic", "WinClass.sch"},
}};

SudokuWindow::SudokuWindow(QWidget* parent) : QMainWindow(parent), engine_(this), pacer_(this)
{
    busy_.onChange = [this](bool) { sync(); };
    setWindowTitle(QStringLiteral("SuDoKu2.1"));
    // Fixed border: a title, the system menu and a close box, nothing to minimise or maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(platform::screenFont(QStringLiteral("Arial"), 7.8));
    buildMenus();
    buildLayout();
    startUp();
}

SudokuWindow::~SudokuWindow()
{
    engine_.requestStop();
    engine_.setView(nullptr);
    if (help_) delete help_;
}

// ---- layout -------------------------------------------------------------------

void SudokuWindow::buildMenus()
{
    QMenu* top = menuBar()->addMenu(QStringLiteral("SuDoKu"));
    auto add = [&](QMenu* menu, const QString& caption, const QString& name, auto slot) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, slot);
        actions_.emplace_back(name, a);
        return a;
    };
    colorsMenu_ = top->addMenu(QStringLiteral("Colors"));
    colorsMenu_->menuAction()->setObjectName(QStringLiteral("mnucolors"));
    for (int i = 0; i < SchemeCount; ++i) {
        mnuColx_[static_cast<std::size_t>(i)] = add(colorsMenu_, QString::fromLatin1(Schemes[static_cast<std::size_t>(i)].caption),
                                                    QStringLiteral("mnuColx%1").arg(i), [this, i] {
                                                        if (busyNow()) return;
                                                        ApplyColourScheme(Schemes[static_cast<std::size_t>(i)].file);
                                                        SaveSettings();
                                                    });
    }
    add(top, QStringLiteral("Rules"), QStringLiteral("mnuRules"), [this] { rulesMenu(); });
    QMenu* save = top->addMenu(QStringLiteral("Save"));
    add(save, QStringLiteral("Into Puzzle File"), QStringLiteral("mnuSave2InFile"), [this] { saveIntoPuzzleFile(false); });
    add(save, QStringLiteral("as Text"), QStringLiteral("mnusavetxt"), [this] { exportGrid(0); });
    add(save, QStringLiteral("as CSV"), QStringLiteral("mnusavecsv"), [this] { exportGrid(1); });
    add(save, QStringLiteral("as XLS"), QStringLiteral("mnusavexls"), [this] { exportGrid(2); });
    top->addSeparator();
    QMenu* printer = top->addMenu(QStringLiteral("Print to Printer"));
    add(printer, QStringLiteral("Puzzle"), QStringLiteral("mnuPrint"), [this] { printPuzzle(false); });
    add(printer, QStringLiteral("Event Log"), QStringLiteral("mnuprintlog"), [this] { printPuzzle(true); });
    QMenu* file = top->addMenu(QStringLiteral("Print to File"));
    add(file, QStringLiteral("Puzzle"), QStringLiteral("mnuPrPuz2File"), [this] { printToTextFile(false); });
    add(file, QStringLiteral("Event Log"), QStringLiteral("mnuPrintEL2File"), [this] { printToTextFile(true); });
    top->addSeparator();
    add(top, QStringLiteral("Help"), QStringLiteral("mnuhelp"), [this] {
        if (!help_) help_ = new HelpForm(QStringLiteral("SuDoKu Help"), HelpForm::Variant::WithFind);
        help_->SetTag(qs(appFolder_) + QStringLiteral("SuDoKu.htm"));
        help_->show();
        help_->raise();
        help_->activateWindow();
    });
    add(top, QStringLiteral("About"), QStringLiteral("mnuabout"), [this] {
        AboutForm about(QStringLiteral("SuDoKu"),
                        QStringLiteral("SuDoKu solves, explains and makes number-place puzzles.\n"
                                       "Pick a puzzle, let the program solve it step by step with every "
                                       "reason in the event log, or solve it yourself with hints."),
                        QImage(), AboutForm::Closing::Standard, this);
        about.exec();
    });
    top->addSeparator();
    add(top, QStringLiteral("Exit"), QStringLiteral("mnuexit"), [this] { exitProgram(); });

    mnuChoices_ = new QMenu(QStringLiteral("Choices"), this);
    for (int i = 0; i < 9; ++i) {
        xc_[static_cast<std::size_t>(i)] = mnuChoices_->addAction(QString::number(i + 1));
        connect(xc_[static_cast<std::size_t>(i)], &QAction::triggered, this, [this, i] {
            if (busyNow() || currentCell_ < 1) return;
            PlaceManualValue(currentCell_, i + 1);
        });
    }
    xc_[9] = mnuChoices_->addSeparator();
    xc_[10] = mnuChoices_->addAction(QStringLiteral("Cancel"));
}

QAction* SudokuWindow::action(const QString& name) const
{
    for (const auto& [n, a] : actions_)
        if (n == name) return a;
    return nullptr;
}

QGroupBox* SudokuWindow::frame(const QString& caption) const
{
    for (QGroupBox* g : findChildren<QGroupBox*>())
        if (g->title() == caption) return g;
    return nullptr;
}

void SudokuWindow::buildLayout()
{
    central_ = new QWidget(this);
    setCentralWidget(central_);
    central_->setAutoFillBackground(true);

    tabs_ = new ctlTabs(central_);
    tabs_->setGeometry(twips(60, 60, 3636, 7770));
    connect(tabs_, &ctlTabs::TabClick, this, &SudokuWindow::onTabClick);
    // The strip holds the grid and the solve buttons, so it cannot simply be
    // disabled while the engine is busy: its clicks and keys are held back.
    tabs_->installEventFilter(this);

    gridFrame_ = makeFrame(tabs_, QStringLiteral("Puzzle Grid"), twips(75, 375, 3525, 3900));
    const QFont cellFont = platform::screenFont(QStringLiteral("Courier New"), 11.4, true);
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            const int cell = sudoku::getindex(r, c);
            auto* box = new QLabel(gridFrame_);
            box->setGeometry(twips(345 * c - 200 + gap(c), 315 * r - 100 + gap(r), 345, 315));
            box->setAlignment(Qt::AlignCenter);
            box->setFont(cellFont);
            box->setAutoFillBackground(true);
            box->setToolTip(QString::number(cell));
            box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            box->installEventFilter(this);
            grid_[static_cast<std::size_t>(cell - 1)] = box;
        }
    }

    solutionsFrame_ = makeFrame(tabs_, QStringLiteral("AutoSolve"), twips(75, 4300, 3072, 2055));
    start_ = makeButton(solutionsFrame_, QStringLiteral("Start"), twips(120, 260, 900, 375),
                        QStringLiteral("Start solving this puzzle, click interactive if solution is required in interactive mode"));
    clear_ = makeButton(solutionsFrame_, QStringLiteral("Clear"), twips(1080, 260, 900, 375),
                        QStringLiteral("Clear solution cells in the grid"));
    edit_ = makeButton(solutionsFrame_, QStringLiteral("Edit"), twips(2040, 260, 900, 375),
                       QStringLiteral("Change the numbers or blanks in the current puzzle"));
    nextStep_ = makeButton(solutionsFrame_, QStringLiteral("Next Step"), twips(120, 720, 1380, 375),
                           QStringLiteral("Left click for next step, right click to cancel pause"));
    pause_ = new QCheckBox(QStringLiteral("Pause"), solutionsFrame_);
    pause_->setGeometry(twips(1620, 760, 1300, 300));
    pause_->setToolTip(QStringLiteral("Tick for an interactive solution"));
    check3_ = new QCheckBox(QStringLiteral("Interactive mode"), solutionsFrame_);
    check3_->setGeometry(twips(120, 1180, 2800, 300));
    check3_->setToolTip(QStringLiteral("Tick for an interactive solution"));
    mesLab_ = new QLabel(solutionsFrame_);
    mesLab_->setGeometry(twips(120, 1540, 2832, 420));
    mesLab_->setAlignment(Qt::AlignCenter);
    mesLab_->setWordWrap(true);
    mesLab_->setAutoFillBackground(true);
    mesLab_->setFont(platform::screenFont(QStringLiteral("Arial"), 8.4, true));
    setBack(mesLab_, platform::sys::Highlight);
    nextStep_->installEventFilter(this);
    connect(start_, &QPushButton::clicked, this, &SudokuWindow::startClicked);
    connect(clear_, &QPushButton::clicked, this, &SudokuWindow::clearClicked);
    connect(edit_, &QPushButton::clicked, this, &SudokuWindow::editClicked);
    connect(check3_, &QCheckBox::clicked, this, &SudokuWindow::interactiveClicked);
    connect(pause_, &QCheckBox::clicked, this, &SudokuWindow::pauseClicked);

    createFrame_ = makeFrame(tabs_, QStringLiteral("AutoCreate"), twips(75, 4300, 3072, 2760));
    distributionFrame_ = makeFrame(createFrame_, QStringLiteral("Distribution of Blank Cells"), twips(90, 240, 2892, 900));
    static constexpr const char* optionCaptions[] = {"Mirror", "by Box", "Random", "Manual"};
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(QString::fromLatin1(optionCaptions[i]), distributionFrame_);
        o->setGeometry(twips(120 + 1400 * (i % 2), 260 + 300 * (i / 2), 1300, 280));
        connect(o, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) engine_.controls().Option1 = i;
        });
        option1_[static_cast<std::size_t>(i)] = o;
    }
    countLabel_ = new QLabel(QStringLiteral("Count"), createFrame_);
    countLabel_->setGeometry(twips(120, 1240, 700, 300));
    numCreate_ = new QLineEdit(createFrame_);
    numCreate_->setGeometry(twips(840, 1220, 600, 320));
    totalLabel_ = new QLabel(QStringLiteral("Total"), createFrame_);
    totalLabel_->setGeometry(twips(1560, 1240, 700, 300));
    totBlanks_ = new QLineEdit(createFrame_);
    totBlanks_->setGeometry(twips(2280, 1220, 600, 320));
    create_ = makeButton(createFrame_, QStringLiteral("Create"), twips(120, 1700, 900, 375));
    autoSave_ = makeButton(createFrame_, QStringLiteral("AutoSave"), twips(1080, 1700, 900, 375));
    saveNew_ = makeButton(createFrame_, QStringLiteral("Save"), twips(2040, 1700, 900, 375),
                          QStringLiteral("Save the newly created puzzle into the puzzle input file"));
    connect(numCreate_, &QLineEdit::textEdited, this, [this](const QString& t) { engine_.controls().NumCreate = t.toStdString(); });
    connect(totBlanks_, &QLineEdit::textEdited, this, [this](const QString& t) { engine_.controls().TotBlanks = t.toStdString(); });
    connect(create_, &QPushButton::clicked, this, [this] {
        if (busyNow()) return;
        auto hold = busy_.hold();
        engine_.CreateClicked();
        sync();
    });
    connect(autoSave_, &QPushButton::clicked, this, [this] {
        if (busyNow()) return;
        auto hold = busy_.hold();
        engine_.AutoSaveClicked();
        sync();
    });
    connect(saveNew_, &QPushButton::clicked, this, [this] { saveIntoPuzzleFile(true); });

    manualFrame1_ = makeFrame(tabs_, QStringLiteral("Row Choices"), twips(3650, 375, 1440, 3900));
    for (int i = 0; i < 9; ++i) {
        auto* l = new QLabel(manualFrame1_);
        l->setGeometry(twips(90, 300 + 390 * i, 1260, 330));
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        possibleInRow_[static_cast<std::size_t>(i)] = l;
    }
    manualFrame2_ = makeFrame(tabs_, QStringLiteral("Column Choices"), twips(75, 4300, 3525, 2085));
    for (int i = 0; i < 9; ++i) {
        auto* l = new QLabel(manualFrame2_);
        // Narrow enough that the digits stand one a line.
        l->setGeometry(twips(345 * (i + 1) - 110 + gap(i + 1), 240, 165, 1780));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setWordWrap(true);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        possibleInCol_[static_cast<std::size_t>(i)] = l;
    }
    manualFrame3_ = makeFrame(tabs_, QStringLiteral("Cell Choices"), twips(3650, 4300, 1440, 708));
    cellChoice_ = new QLabel(manualFrame3_);
    cellChoice_->setGeometry(twips(90, 260, 1260, 360));
    cellChoice_->setAlignment(Qt::AlignCenter);
    logManualFrame_ = makeFrame(tabs_, QStringLiteral("Moves"), twips(3660, 5100, 1395, 2625));
    logManual_ = new QListWidget(logManualFrame_);
    logManual_->setGeometry(twips(60, 240, 1275, 1900));
    logManual_->setFont(platform::screenFont(QStringLiteral("Courier New"), 8.4));
    logManual_->viewport()->installEventFilter(this);
    undo_ = makeButton(logManualFrame_, QStringLiteral("Undo"), twips(60, 2180, 1275, 375));
    connect(undo_, &QPushButton::clicked, this, &SudokuWindow::undoClicked);

    puzNumber_ = makeFrame(tabs_, QStringLiteral("Puzzle#"), twips(75, 6430, 3072, 612));
    static constexpr const char* navTips[] = {"Leftclick=previous puzzle, rightclick=1st puzzle",
                                              "Leftclick=next puzzle, rightclick=last puzzle", "Random puzzle"};
    static constexpr Qt::ArrowType arrows[] = {Qt::LeftArrow, Qt::RightArrow, Qt::NoArrow};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QToolButton(puzNumber_);
        b->setGeometry(twips(1500 + 480 * i, 220, 420, 330));
        b->setToolTip(QString::fromLatin1(navTips[i]));
        b->setArrowType(arrows[i]);
        if (i == 2) b->setText(QStringLiteral("?"));
        b->installEventFilter(this);
        command8_[static_cast<std::size_t>(i)] = b;
    }
    puzNumNow_ = new QLineEdit(puzNumber_);
    puzNumNow_->setGeometry(twips(120, 220, 1260, 330));
    puzNumNow_->installEventFilter(this);

    inFileFrame_ = makeFrame(tabs_, QStringLiteral("Input File Name"), twips(75, 7095, 3072, 636));
    fileNow_ = new QLineEdit(inFileFrame_);
    fileNow_->setGeometry(twips(120, 230, 2460, 330));
    gf1_ = new FNDialog(inFileFrame_, FNDialog::Build::SingleFilter);
    gf1_->setGeometry(twips(2640, 230, 330, 330));
    gf1_->SetCaption(QStringLiteral("..."));
    connect(gf1_, &FNDialog::MouseUp, this, [this](int&, int&, float&, float&) { pickFile(); });

    pb1_ = new Vprogbar(tabs_);
    pb1_->setGeometry(twips(3195, 4410, 345, 3300));
    pb1_->SetBarBack(platform::sys::ButtonFace);
    pb1_->number()->show();

    eventLogFrame_ = makeFrame(central_, QStringLiteral("Event Log"), twips(3700, 24, 8412, 3900));
    eventLog_ = new cTxtBox(eventLogFrame_);
    eventLog_->setGeometry(twips(90, 240, 8232, 3560));
    eventLog_->SetLinesPerPage(QStringLiteral("16"));
    eventLog_->SetScrollColor(platform::sys::ButtonFace);
    eventLog_->SetFONTSIZE(8.4);
    eventLog_->SetFontName(QStringLiteral("Arial"));

    choicesFrame_ = makeFrame(central_, QStringLiteral("Choices for a Cell"), twips(3700, 4030, 8412, 3795));
    const QFont labelFont = platform::screenFont(QStringLiteral("Courier New"), 8.4);
    static constexpr int frameCols[] = {90, 2844, 5592}, frameRows[] = {210, 1380, 2550};
    static constexpr int labelCols[] = {120, 960, 1800}, labelRows[] = {270, 525, 780};
    for (int b = 1; b <= 9; ++b) {
        QGroupBox* fr = makeFrame(choicesFrame_, QStringLiteral("Box#%1").arg(b),
                                  twips(frameCols[(b - 1) % 3], frameRows[(b - 1) / 3], 2745, 1155));
        fr->installEventFilter(this);
        framecells_[static_cast<std::size_t>(b - 1)] = fr;
        for (int k = 0; k < 9; ++k) {
            const int cell = Index.boxCell[static_cast<std::size_t>(b)][static_cast<std::size_t>(k)];
            auto* l = new QLabel(fr);
            l->setGeometry(twips(labelCols[k % 3], labelRows[k / 3], 840, 255));
            l->setFont(labelFont);
            l->setFrameStyle(QFrame::Box | QFrame::Plain);
            l->setAutoFillBackground(true);
            l->setToolTip(QString::number(cell));
            l->setMouseTracking(true);
            l->installEventFilter(this);
            posVals_[static_cast<std::size_t>(cell)] = l;
        }
    }

    workManualFrame_ = makeFrame(central_, QStringLiteral("Hints"), twips(5290, 24, 6765, 7815));
    for (int k = 0; k < 6; ++k) {
        QPushButton* b = makeButton(workManualFrame_, QStringLiteral("ApplyRule%1").arg(k + 1),
                                    twips(120 + 1080 * k, 260, 1020, 375),
                                    QStringLiteral("Apply Rule %1 and show results").arg(k + 1));
        connect(b, &QPushButton::clicked, this, [this, k] { ruleHint(k); });
        getHint_[static_cast<std::size_t>(k)] = b;
    }
    cellHint_ = makeButton(workManualFrame_, QStringLiteral("Hint"), twips(120, 720, 1020, 375),
                           QStringLiteral("Shows which cell has least number of choices"));
    connect(cellHint_, &QPushButton::clicked, this, &SudokuWindow::cellHintClicked);
    solveit_ = makeButton(workManualFrame_, QStringLiteral("Solve"), twips(1200, 720, 1020, 375),
                          QStringLiteral("Let computer solve this puzzle"));
    connect(solveit_, &QPushButton::clicked, this, &SudokuWindow::solveManual);
    clearManual_ = makeButton(workManualFrame_, QStringLiteral("Reset"), twips(2280, 720, 1020, 375),
                              QStringLiteral("Remove all manual placementments and restore the original puzzle"));
    connect(clearManual_, &QPushButton::clicked, this, &SudokuWindow::puzNumEnter);
    hints_ = new QListWidget(workManualFrame_);
    hints_->setGeometry(twips(120, 1200, 6525, 6480));
    hints_->setFont(platform::screenFont(QStringLiteral("Arial"), 8.4));
    hints_->viewport()->installEventFilter(this);
}

void SudokuWindow::setWidthTwips(int twipsWide)
{
    setFixedSize(px(twipsWide), px(8700) + menuBar()->sizeHint().height());
}

void SudokuWindow::setBack(QWidget* w, Colour c)
{
    QPalette p = w->palette();
    const QColor q = platform::toQColor(c, p);
    p.setColor(QPalette::Window, q);
    p.setColor(QPalette::Button, q);
    p.setColor(QPalette::Base, q);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// ---- start-up -----------------------------------------------------------------

void SudokuWindow::startUp()
{
    keyPreview_ = false;
    move(px(245), px(100));
    setWidthTwips(3760);
    tabs_->resize(px(3636), tabs_->height());
    tabs_->SetTabs(3);
    tabs_->SetCaption(1, QStringLiteral("AutoSolve"));
    tabs_->SetCaption(2, QStringLiteral("Create"));
    tabs_->SetCaption(3, QStringLiteral("ManualSolve"));
    tabs_->SetTabsWidth(static_cast<int>(platform::roundHalfEven(3760.0 / (3 * Tw) - 3)));
    createFrame_->hide();
    manualFrame1_->hide();
    manualFrame2_->hide();
    manualFrame3_->hide();
    logManualFrame_->hide();
    eventLogFrame_->hide();
    choicesFrame_->hide();
    workManualFrame_->hide();
    solutionsFrame_->show();

    std::string folder = platform::programFolder().string();
    if (folder.empty() || folder.back() != '/') folder += '/';
    appFolder_ = folder;
    // The engine writes its temporary puzzles into the program folder too.
    engine_.setProgramFolder(platform::programFolder());

    LoadSettings();
    ApplyColourScheme(schemeFileName_);

    for (int cell = 1; cell <= 81; ++cell) {
        grid_[static_cast<std::size_t>(cell - 1)]->setToolTip(QString::number(cell));
        posVals_[static_cast<std::size_t>(cell)]->setToolTip(QString::number(cell));
    }
    ClearLogAndHints();
    pb1_->Setmax(81);
    auto& c = engine_.controls();
    c.NextStepCommand = false;
    c.ClearCommand = false;
    c.StartCommand = true;
    c.EditCommand = false;
    option1_[static_cast<std::size_t>(c.Option1)]->setChecked(true);
    numCreate_->setText(qs(c.NumCreate));
    totBlanks_->setText(qs(c.TotBlanks));

    // The puzzle file is counted; no puzzle is loaded until the user picks one.
    const std::string path = fileNow_->text().toStdString();
    const auto bytes = platform::readBytes(path);
    if (!bytes || bytes->empty()) {
        msg("Default puzzle file not found: " + path);
    } else {
        int count = 0;
        for (const std::string& line : platform::splitLines(*bytes))
            if (!line.empty() && line[0] == '#') ++count;
        engine_.PuzzleCount = count;
        c.PuzNumber = "Total Puzzles" + num(count);
        engine_.CurrentPuzzle = 0;
    }
    fileNow_->setToolTip(fileNow_->text());
    tabs_->SetTag(QStringLiteral(" 1"));
    sync();
}

void SudokuWindow::LoadSettings()
{
    sudoku::SudokuSettings s;
    s.RetryLimit = engine_.RetryLimit;
    s.RuleOrder = engine_.RuleOrder;
    const std::filesystem::path file = platform::findFile(appFolder_, "Quadrix.cfg");
    const auto bytes = platform::readBytes(file);
    const bool ok = bytes && sudoku::readSettings(*bytes, s);
    engine_.RetryLimit = s.RetryLimit;
    engine_.RuleOrder = s.RuleOrder;
    if (!ok) {
        // A missing or damaged file is replaced by one with what was read.
        sudoku::SudokuSettings fresh;
        fresh.RetryLimit = s.RetryLimit;
        fresh.RuleOrder = s.RuleOrder;
        schemeFileName_.clear();
        platform::writeLines(file, sudoku::settingsLines(fresh));
        fileNow_->setText(qs(platform::findFile(appFolder_, "Puzzles.sud").string()));
        return;
    }
    schemeFileName_ = s.SchemeFileName;
    std::filesystem::path puzzles = platform::resolvePath(appFolder_, s.PuzzleFileName);
    std::error_code ec;
    if (s.PuzzleFileName.empty() || !platform::fileExists(puzzles) || std::filesystem::file_size(puzzles, ec) == 0)
        puzzles = platform::findFile(appFolder_, "Puzzles.sud");
    fileNow_->setText(qs(puzzles.string()));
}

void SudokuWindow::SaveSettings()
{
    sudoku::SudokuSettings s;
    s.RetryLimit = engine_.RetryLimit;
    s.RuleOrder = engine_.RuleOrder;
    s.SchemeFileName = schemeFileName_;
    s.PuzzleFileName = sudoku::baseName(fileNow_->text().toStdString());
    // A read-only program folder leaves the program running on its settings.
    platform::writeLines(platform::findFile(appFolder_, "Quadrix.cfg"), sudoku::settingsLines(s));
}

// ---- mirroring the engine --------------------------------------------------------

bool SudokuWindow::busyNow() const { return busy_.busy() || engine_.busy() || closing_; }

Colour SudokuWindow::gridBack(int cell) const
{
    const Overlay& o = overlay_[static_cast<std::size_t>(cell)];
    return o.boxBack ? *o.boxBack : engine_.look(cell).boxBack;
}
Colour SudokuWindow::gridFore(int cell) const
{
    const Overlay& o = overlay_[static_cast<std::size_t>(cell)];
    return o.boxFore ? *o.boxFore : engine_.look(cell).boxFore;
}
Colour SudokuWindow::labelBack(int cell) const
{
    const Overlay& o = overlay_[static_cast<std::size_t>(cell)];
    return o.labelBack ? *o.labelBack : engine_.look(cell).labelBack;
}
Colour SudokuWindow::labelFore(int cell) const
{
    const Overlay& o = overlay_[static_cast<std::size_t>(cell)];
    return o.labelFore ? *o.labelFore : engine_.look(cell).labelFore;
}
bool SudokuWindow::gridFlat(int cell) const { return overlay_[static_cast<std::size_t>(cell)].flat; }

void SudokuWindow::sync()
{
    const sudoku::SudokuGrid& g = engine_.grid();
    for (int cell = 1; cell <= 81; ++cell) {
        QLabel* box = grid_[static_cast<std::size_t>(cell - 1)];
        box->setText(g.hasValue(cell) ? QString::number(g.value(cell)) : QString());
        QPalette p = box->palette();
        p.setColor(QPalette::Window, platform::toQColor(gridBack(cell)));
        p.setColor(QPalette::WindowText, platform::toQColor(gridFore(cell)));
        box->setPalette(p);
        box->setFrameStyle(gridFlat(cell) ? (QFrame::Box | QFrame::Plain) : (QFrame::Panel | QFrame::Sunken));
        QLabel* label = posVals_[static_cast<std::size_t>(cell)];
        label->setText(qs(g.candidateText(cell)));
        QPalette lp = label->palette();
        lp.setColor(QPalette::Window, platform::toQColor(labelBack(cell)));
        lp.setColor(QPalette::WindowText, platform::toQColor(labelFore(cell)));
        label->setPalette(lp);
    }
    const sudoku::SudokuControls& c = engine_.controls();
    if (c.PuzNumNow != lastPuzNumNow_) {
        lastPuzNumNow_ = c.PuzNumNow;
        puzNumNow_->setText(qs(c.PuzNumNow));
    }
    puzNumber_->setTitle(qs(c.PuzNumber));
    mesLab_->setText(qs(c.MesLab));
    pause_->setChecked(c.PauseCheck);
    // The generator may correct the blank count and fall back to random blanks.
    if (c.Option1 >= 0 && c.Option1 < 4 && !option1_[static_cast<std::size_t>(c.Option1)]->isChecked())
        option1_[static_cast<std::size_t>(c.Option1)]->setChecked(true);
    if (totBlanks_->text() != qs(c.TotBlanks)) totBlanks_->setText(qs(c.TotBlanks));
    if (numCreate_->text() != qs(c.NumCreate)) numCreate_->setText(qs(c.NumCreate));
    if (c.progress < 0) pb1_->Setclear(0);
    else pb1_->SetValue(c.progress);

    // While the engine runs window events, nothing may change the grid.
    const bool busy = busyNow();
    start_->setEnabled(c.StartCommand && !busy);
    clear_->setEnabled(c.ClearCommand && !busy);
    edit_->setEnabled(c.EditCommand && !busy);
    nextStep_->setEnabled(c.NextStepCommand);
    solutionsFrame_->setEnabled(c.SolutionsFrame);
    for (QWidget* w : std::initializer_list<QWidget*>{gf1_, puzNumNow_, fileNow_, command8_[0], command8_[1],
                                                      command8_[2], create_, autoSave_, saveNew_, solveit_, clearManual_,
                                                      undo_, cellHint_, distributionFrame_})
        w->setEnabled(!busy);
    for (QPushButton* b : getHint_) b->setEnabled(!busy);
    for (const auto& [name, a] : actions_)
        if (name != QLatin1String("mnuhelp") && name != QLatin1String("mnuabout") && name != QLatin1String("mnuexit"))
            a->setEnabled(!busy);
}

// ---- SudokuView --------------------------------------------------------------------

void SudokuWindow::addLogLine(int colour, std::string_view text)
{
    eventLog_->AddItem(colour, QString::fromStdString(std::string(text)));
}

void SudokuWindow::clearLogAndHints()
{
    hints_->clear();
    eventLog_->Cls();
}

namespace {
// A long solve yields about once a screen frame, each time with a wait just
// long enough to let paints and clicks through; in between it runs on.
constexpr qint64 kYieldEveryMs = 15;
constexpr int kYieldMs = 1;
} // namespace

bool SudokuWindow::processEvents()
{
    if (closing_) return false;
    const qint64 now = platform::clock().nowMs();
    if (lastYield_ >= 0 && now >= lastYield_ && now - lastYield_ < kYieldEveryMs) return true;
    sync();
    const platform::WaitEnd end = pacer_.wait(kYieldMs);
    lastYield_ = platform::clock().nowMs();
    return end != platform::WaitEnd::Stopped && !closing_;
}

bool SudokuWindow::waitForNextStep()
{
    if (closing_) return false;
    sync();
    emit nextStepAwaited();
    return pacer_.wait() != platform::WaitEnd::Stopped && !closing_;
}

void SudokuWindow::endWait() { pacer_.finish(); }

void SudokuWindow::letPaint()
{
    sync();
    pacer_.wait(kYieldMs);
}

void SudokuWindow::msg(const std::string& text)
{
    platform::msgBox(qs(text), platform::MsgButtons::Ok, {}, platform::MsgIcon::None, 1, this);
}

void SudokuWindow::showMessage(std::string_view text)
{
    sync();
    msg(std::string(text));
}

void SudokuWindow::setProgress(int value)
{
    if (value < 0) pb1_->Setclear(0);
    else pb1_->SetValue(value);
}

void SudokuWindow::setBusy(bool busy)
{
    if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

bool SudokuWindow::manualTabShowing() const { return tabs_->Tag() == QLatin1String(" 3"); }

void SudokuWindow::freezeGrid(bool frozen)
{
    FreezeWindow(gridFrame_, frozen ? 1 : 0);
}

void SudokuWindow::hideLogFrames()
{
    eventLogFrame_->hide();
    choicesFrame_->hide();
}

SudokuEntryForm* SudokuWindow::Form2()
{
    if (!form2_) form2_ = new SudokuEntryForm(SudokuEntryForm::Kind::NewPuzzle, this);
    return form2_;
}

SudokuEntryForm* SudokuWindow::Form3()
{
    if (!form3_) form3_ = new SudokuEntryForm(SudokuEntryForm::Kind::Blanks, this);
    return form3_;
}

std::optional<std::string> SudokuWindow::askBlankPattern(const std::string& initial)
{
    SudokuEntryForm* f = Form3();
    f->setText(qs(initial));
    f->SetTag(QString());
    f->exec();
    if (f->Tag() != QLatin1String("Y")) return std::nullopt;
    return f->text().toStdString();
}

// ---- window-level operations ---------------------------------------------------------

void SudokuWindow::ClearLogAndHints()
{
    engine_.ClearLogAndHints();
}

void SudokuWindow::SaveGridSnapshot() { snapshot_ = engine_.grid(); }

void SudokuWindow::RestoreGridSnapshot()
{
    if (!snapshot_) return;
    if (sudoku::SudokuGrid* g = engine_.editGrid()) *g = *snapshot_;
}

void SudokuWindow::resetOverlays()
{
    // The window's own marks give way whenever the cells are recoloured.
    overlay_.fill(Overlay{});
}

void SudokuWindow::ClearSolutionCells()
{
    resetOverlays();
    sudoku::SudokuGrid* g = engine_.editGrid();
    if (!g) return;
    for (int cell = 1; cell <= 81; ++cell) {
        if (!g->given(cell)) {
            g->setValue(cell, 0);
            g->setCandidates(cell, 0);
        } else {
            g->setCandidates(cell, g->hasValue(cell) ? sudoku::bit(g->value(cell)) : 0);
        }
    }
    engine_.ColourGivenCells();
    auto& c = engine_.controls();
    c.StartCommand = true;
    c.EditCommand = true;
    c.NextStepCommand = false;
}

int SudokuWindow::FindLogLine(const std::string& text, int first) const
{
    for (int n = std::max(first, 1); n <= eventLog_->TotalLines(); ++n)
        if (eventLog_->Text(n).mid(2).startsWith(qs(text))) return n;
    return 0;
}

int SudokuWindow::FindLogLineBackward(const std::string& text, int start) const
{
    for (int n = std::min(start, eventLog_->TotalLines()); n >= 1; --n)
        if (eventLog_->Text(n).mid(2).startsWith(qs(text))) return n;
    return 0;
}

// ---- colour schemes --------------------------------------------------------------------

bool SudokuWindow::LoadSudokuColourScheme(const std::string& name)
{
    if (!name.empty()) {
        const auto bytes = platform::readBytes(platform::resolvePath(appFolder_, name));
        if (bytes && sudoku::readScheme(*bytes, colourTable_)) {
            schemeFileName_ = name;
            return true;
        }
        msg("Color Scheme File: " + name + " not found, defaults will be used");
    }
    schemeFileName_.clear();
    sudoku::SudokuColours& c = engine_.colours();
    const sudoku::SudokuColours defaults;
    c.CandidateBackColour = defaults.CandidateBackColour;
    c.CandidateForeColour = defaults.CandidateForeColour;
    c.GivenBackColour = defaults.GivenBackColour;
    c.GivenForeColour = defaults.GivenForeColour;
    c.AreaHighlightColour = defaults.AreaHighlightColour;
    c.DeadCellColour = defaults.DeadCellColour;
    lineHighlightBack_ = boxHighlightBack_ = defaults.AreaHighlightColour;
    return false;
}

void SudokuWindow::ApplyColourScheme(const std::string& name)
{
    if (LoadSudokuColourScheme(name)) {
        const Colour slot2 = colourTable_[2], slot5 = colourTable_[5], black = colourTable_[13];
        setBack(central_, slot2);
        for (QGroupBox* g : findChildren<QGroupBox*>()) setBack(g, slot2);
        for (QWidget* w : std::initializer_list<QWidget*>{numCreate_, totBlanks_, puzNumNow_, fileNow_, pause_, check3_,
                                                          mesLab_, countLabel_, totalLabel_, cellChoice_, logManual_,
                                                          hints_, undo_, clearManual_, solveit_})
            setBack(w, slot2);
        for (QRadioButton* o : option1_) setBack(o, slot2);
        for (QLabel* l : possibleInRow_) setBack(l, slot2);
        for (QLabel* l : possibleInCol_) setBack(l, slot2);
        for (QPushButton* b : getHint_) setBack(b, slot2);
        tabs_->SetTabColorActive(slot2);
        eventLog_->SetBackColor(slot2);
        eventLog_->SetScrollColor(slot2);
        pb1_->SetBarBack(slot2);
        tabs_->SetTabColor(slot5);
        for (QWidget* w : std::initializer_list<QWidget*>{start_, clear_, nextStep_, edit_, autoSave_, create_, saveNew_,
                                                          command8_[0], command8_[1], command8_[2]})
            setBack(w, slot5);
        eventLog_->Setbarcolor(slot5);
        gf1_->SetBackColor(slot5);
        pb1_->SetBarFore(slot5);
        QPalette mp = mesLab_->palette();
        mp.setColor(QPalette::WindowText, platform::toQColor(black));
        mesLab_->setPalette(mp);
        sudoku::SudokuColours& c = engine_.colours();
        c.CandidateBackColour = slot2;
        c.CandidateForeColour = black;
        c.GivenBackColour = colourTable_[4];
        c.GivenForeColour = black;
        c.AreaHighlightColour = slot5;
        c.DeadCellColour = colourTable_[3];
        lineHighlightBack_ = boxHighlightBack_ = slot5;
    }
    resetOverlays();
    sudoku::SudokuColours& c = engine_.colours();
    for (int cell = 1; cell <= 81; ++cell) engine_.SavedBackColours[static_cast<std::size_t>(cell)] = c.CandidateBackColour;
    c.PlacedValueColour = rgb(255, 0, 0);
    c.CurrentCellBackColour = markedCellBack_;
    c.CurrentCellForeColour = markedCellText_;
    engine_.ColourGivenCells();
    sync();
}

// ---- tabs ----------------------------------------------------------------------------------

void SudokuWindow::onTabClick(int& /*oldTab*/, int& newTab)
{
    tabs_->SetTag(qs(num(newTab)));
    if (busyNow()) return;
    auto& c = engine_.controls();
    switch (newTab) {
    case 1:
        keyPreview_ = false;
        c.MesLab.clear();
        if (!solutionsFrame_->isHidden()) break;
        setWidthTwips(3760);
        tabs_->resize(px(3636), tabs_->height());
        createFrame_->hide();
        manualFrame1_->hide();
        manualFrame2_->hide();
        manualFrame3_->hide();
        logManualFrame_->hide();
        solutionsFrame_->show();
        c.SolutionsFrame = true;
        puzNumber_->setEnabled(true);
        c.ClearCommand = true;
        workManualFrame_->hide();
        pb1_->show();
        solutionsFrame_->raise();
        break;
    case 2:
        if (!createFrame_->isHidden()) break;
        keyPreview_ = false;
        setWidthTwips(3760);
        tabs_->resize(px(3636), tabs_->height());
        createFrame_->show();
        for (QWidget* w : std::initializer_list<QWidget*>{manualFrame1_, manualFrame2_, manualFrame3_, logManualFrame_,
                                                          solutionsFrame_, eventLogFrame_, choicesFrame_, workManualFrame_})
            w->hide();
        c.NextStepCommand = false;
        engine_.setPause(false);
        check3_->setChecked(false);
        c.ClearCommand = false;
        c.StartCommand = true;
        puzNumber_->setEnabled(false);
        createFrame_->raise();
        pb1_->show();
        c.progress = -1;
        if (sudoku::SudokuGrid* g = engine_.editGrid()) g->clear();
        resetOverlays();
        engine_.ColourGivenCells();
        break;
    case 3:
        if (!manualFrame1_->isHidden()) break;
        keyPreview_ = true;
        setWidthTwips(12240);
        tabs_->resize(px(5175), tabs_->height());
        workManualFrame_->move(px(5290), eventLogFrame_->y());
        workManualFrame_->show();
        for (QWidget* w : std::initializer_list<QWidget*>{createFrame_, solutionsFrame_, eventLogFrame_, choicesFrame_})
            w->hide();
        manualFrame1_->show();
        manualFrame2_->show();
        manualFrame3_->show();
        logManualFrame_->show();
        puzNumber_->setEnabled(true);
        pb1_->hide();
        ClearSolutionCells();
        ClearLogAndHints();
        ShowManualChoices();
        logManual_->clear();
        hints_->clear();
        hints_->addItem(QStringLiteral("Place values in the grid manually:"));
        hints_->addItem(QStringLiteral("Left-click on a cell and enter a value, or"));
        hints_->addItem(QStringLiteral("Double-click on a cell and select a value from dropdown list"));
        break;
    default:
        break;
    }
    sync();
}

// ---- puzzle selection and solving ---------------------------------------------------------------

void SudokuWindow::loadPuzzleNumber(int number)
{
    if (busyNow()) return;
    auto hold = busy_.hold();
    engine_.CurrentPuzzle = number;
    puzNumNow_->setText(QString::number(number));
    resetOverlays();
    engine_.LoadPuzzle(fileNow_->text().toStdString(), number);
    lastPuzNumNow_ = "\x01"; // the number box shows what the engine holds
    sync();
}

void SudokuWindow::pickFile()
{
    if (busyNow()) return;
    gf1_->SetTitle(QStringLiteral("SuDoKu"));
    gf1_->SetFileTypes(QStringLiteral("*.sud"));
    gf1_->SetFileTypesName(QStringLiteral("SuDoKu Files"));
    gf1_->SetDefaultDir(qs(appFolder_));
    const QString path = gf1_->GetFileName(QStringLiteral("OPEN"));
    if (path.isEmpty()) return;
    auto hold = busy_.hold();
    fileNow_->setText(path);
    fileNow_->setToolTip(path);
    resetOverlays();
    engine_.LoadPuzzle(path.toStdString(), 1);
    lastPuzNumNow_ = "\x01"; // the number box shows what the engine holds
    sync();
}

void SudokuWindow::puzNumEnter()
{
    if (busyNow()) return;
    const double n = platform::leadingNumber(puzNumNow_->text().toStdString());
    if (n < 1 || n > engine_.PuzzleCount || n != std::floor(n)) return;
    auto hold = busy_.hold();
    engine_.CurrentPuzzle = static_cast<int>(n);
    resetOverlays();
    engine_.LoadPuzzle(fileNow_->text().toStdString(), n);
    lastPuzNumNow_ = "\x01"; // the number box shows what the engine holds
    sync();
}

void SudokuWindow::navigate(int index, int button)
{
    if (busyNow()) return;
    const int count = engine_.PuzzleCount;
    if (count <= 0) return;
    const int n = static_cast<int>(platform::leadingNumber(puzNumNow_->text().toStdString()));
    int chosen = 0;
    if (index == 0) chosen = button == 2 ? 1 : (n - 1 == 0 ? -1 : n - 1);
    else if (index == 1) chosen = button == 2 ? count : (n + 1 > count ? 1 : n + 1);
    else {
        // Every puzzle is equally likely.
        platform::rng().seedFromClock();
        chosen = sudoku::randomPuzzleNumber(platform::rng().next(), count);
    }
    if (chosen < -1 || chosen == 0 || chosen > count) chosen = count; // a number beyond the file: its last puzzle
    auto hold = busy_.hold();
    engine_.CurrentPuzzle = chosen;
    puzNumNow_->setText(QString::number(chosen));
    resetOverlays();
    engine_.LoadPuzzle(fileNow_->text().toStdString(), chosen);
    lastPuzNumNow_ = "\x01"; // the number box shows what the engine holds
    sync();
}

void SudokuWindow::interactiveClicked()
{
    auto& c = engine_.controls();
    if (check3_->isChecked()) {
        setWidthTwips(12240);
        eventLogFrame_->show();
        choicesFrame_->show();
        c.StartCommand = true;
        c.ClearCommand = true;
        c.NextStepCommand = false;
        c.PauseCheck = true;
        pause_->setEnabled(true);
        workManualFrame_->hide();
        if (!busyNow()) {
            ClearLogAndHints();
            // The line shows even after a finished solve switched logging off.
            const int before = engine_.StepState;
            if (before == sudoku::StepLogOff) engine_.StepState = sudoku::StepRunOn;
            engine_.LogLine(sudoku::Black, "This is the log of interactive solution");
            engine_.StepState = before;
        }
    } else {
        setWidthTwips(3760);
        eventLogFrame_->hide();
        choicesFrame_->hide();
        c.ClearCommand = false;
        c.StartCommand = true;
        workManualFrame_->hide();
        pause_->setEnabled(false);
        // A solve waiting for Next Step runs on to its end.
        engine_.releaseSteps();
    }
    sync();
}

void SudokuWindow::pauseClicked()
{
    if (pause_->isChecked()) {
        check3_->setChecked(true);
        interactiveClicked();
        engine_.setPause(true);
        // Next Step only has something to step while a solve is under way.
        if (!engine_.busy()) engine_.controls().NextStepCommand = false;
    } else {
        engine_.setPause(false);
    }
    sync();
}

void SudokuWindow::startClicked()
{
    if (busyNow()) return;
    int filled = 0;
    for (int cell = 1; cell <= 81; ++cell) filled += engine_.grid().hasValue(cell) ? 1 : 0;
    if (filled == 81) {
        msg("There are no blanks in this puzzle");
        return;
    }
    auto hold = busy_.hold();
    engine_.clearGuessStack();
    engine_.PlacementCount = 0;
    engine_.GuessCount = 0;
    ClearLogAndHints();
    auto& c = engine_.controls();
    c.EditCommand = false;
    if (!check3_->isChecked()) {
        setBusy(true);
        engine_.StepState = sudoku::StepRunOn;
        sync();
        engine_.SolveWithGuessing();
        c.ClearCommand = true;
        c.EditCommand = true;
        setBusy(false);
    } else {
        c.ClearCommand = false;
        c.StartCommand = false;
        c.PauseCheck = pause_->isChecked();
        engine_.SolveInteractively();
        c.EditCommand = true;
    }
    sync();
}

void SudokuWindow::nextStepReleased(int button)
{
    engine_.NextStepClicked(button);
    sync();
}

void SudokuWindow::clearClicked()
{
    if (busyNow()) return;
    ClearSolutionCells();
    ClearLogAndHints();
    auto& c = engine_.controls();
    c.progress = -1;
    c.ClearCommand = false;
    c.StartCommand = true;
    c.MesLab.clear();
    sync();
}

void SudokuWindow::editClicked()
{
    if (busyNow()) return;
    SudokuEntryForm* f = Form2();
    f->setText(qs(sudoku::editText(engine_.grid())));
    f->setWindowTitle(QStringLiteral("New Puzzle"));
    f->SetTag(QString());
    f->onAccepted = [this](const std::array<int, 82>& cells) {
        sudoku::SudokuGrid* g = engine_.editGrid();
        if (!g) return;
        for (int cell = 1; cell <= 81; ++cell) {
            const int d = cells[static_cast<std::size_t>(cell)];
            g->setValue(cell, d);
            g->setGiven(cell, d != 0);
            g->setCandidates(cell, d ? sudoku::bit(d) : 0);
        }
    };
    f->exec();
    if (f->Tag() == QLatin1String("Y")) {
        ClearLogAndHints();
        auto& c = engine_.controls();
        c.progress = -1;
        c.NextStepCommand = false;
        c.ClearCommand = false;
        c.StartCommand = true;
    }
    resetOverlays();
    engine_.ColourGivenCells();
    sync();
}

void SudokuWindow::solveManual()
{
    if (busyNow()) return;
    auto hold = busy_.hold();
    setBusy(true);
    eventLogFrame_->raise();
    choicesFrame_->raise();
    engine_.clearGuessStack();
    engine_.PlacementCount = 0;
    engine_.GuessCount = 0;
    engine_.StepState = sudoku::StepRunOn;
    if (sudoku::SudokuGrid* g = engine_.editGrid()) {
        // Every digit on the grid, placed by hand or not, now counts as given.
        for (int cell = 1; cell <= 81; ++cell) {
            const bool digit = g->hasValue(cell);
            g->setGiven(cell, digit);
            g->setCandidates(cell, digit ? sudoku::bit(g->value(cell)) : 0);
        }
    }
    int result = 0;
    engine_.ComputeCandidates(result, 1);
    engine_.SolveWithGuessing();
    std::vector<std::string> lines;
    for (int n = 1; n <= eventLog_->TotalLines(); ++n) lines.push_back(eventLog_->Text(n).mid(2).toStdString());
    platform::writeLines(platform::currentFolder() / "Eventlog.txt", lines);
    setBusy(false);
    sync();
    if (!closing_) msg("Done");
}

void SudokuWindow::saveIntoPuzzleFile(bool fromCreate)
{
    if (busyNow()) return;
    const sudoku::SudokuGrid& g = engine_.grid();
    int filled = 0;
    for (int cell = 1; cell <= 81; ++cell) filled += g.hasValue(cell) ? 1 : 0;
    if (!fromCreate && filled < 81) return msg("Solve this puzzle first before saving");
    if (fromCreate && filled == 0) return msg("Create a valid puzzle first");
    if (platform::msgBox(QStringLiteral("Save this puzzle?"), platform::MsgButtons::YesNo, {}, platform::MsgIcon::None, 1,
                         this) != platform::MsgResult::Yes)
        return;
    const std::string path = fileNow_->text().toStdString();
    const auto before = platform::readBytes(path);
    engine_.SavePuzzleToFile(path);
    const auto after = platform::readBytes(path);
    sync();
    // A file that did not grow: the engine has reported the failed append.
    if (!after || (before && after->size() <= before->size())) return;
    msg("Puzzle#" + num(engine_.PuzzleCount) + " added to file: " + path);
    if (!fromCreate) engine_.controls().MesLab.clear();
    sync();
}

void SudokuWindow::rulesMenu()
{
    if (busyNow()) return;
    for (;;) {
        const std::string current = engine_.RuleOrder.empty() ? "RANDOM" : engine_.RuleOrder;
        const QString answer = platform::inputBox(
            qs("Specify the order in which to apply the rules, default=23456\r\nEnter 0 for a random sequence\r\n\r\n"
               "Current setting=" + current),
            QStringLiteral("How to apply Rules"), QString(), this);
        const std::string a = answer.toStdString();
        if (a.empty()) return;
        if (a == "0") {
            engine_.RuleOrder.clear();
            return;
        }
        if (!sudoku::ruleOrderValid(a)) {
            msg("Rules are 2 to 6 only");
            continue;
        }
        engine_.RuleOrder = a;
        return;
    }
}

// ---- export --------------------------------------------------------------------------------

bool SudokuWindow::OverWrite(const std::string& path)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size == 0) return true;
    return platform::msgBox(qs("OverWrite file: " + path + " ?"), platform::MsgButtons::YesNo, {},
                            platform::MsgIcon::None, 1, this) == platform::MsgResult::Yes;
}

void SudokuWindow::exportGrid(int kind)
{
    if (busyNow()) return;
    const sudoku::SudokuGrid& g = engine_.grid();
    for (int cell = 1; cell <= 81; ++cell)
        if (!g.hasValue(cell)) return msg("There is no solution to save");
    static constexpr const char* titles[] = {"Select a TXT file to save Puzzle", "Select a CSV file to save Puzzle",
                                             "Select an XLS file to save Puzzle"};
    static constexpr const char* types[] = {"*.txt", "*.csv", "*.xls"};
    static constexpr const char* names[] = {"Text Files", "CSV Files", "Excel Files"};
    gf1_->SetTitle(QString::fromLatin1(titles[kind]));
    gf1_->SetFileTypes(QString::fromLatin1(types[kind]));
    gf1_->SetFileTypesName(QString::fromLatin1(names[kind]));
    gf1_->SetDefaultDir(qs(appFolder_));
    const std::string path = gf1_->GetFileName(QStringLiteral("SAVE")).toStdString();
    if (path.empty() || !OverWrite(path)) return;
    bool ok = true;
    if (kind == 0) {
        ok = platform::writeLines(path, sudoku::exportTextLines(g));
    } else if (kind == 1) {
        ok = platform::writeLines(path, sudoku::exportCsvLines(g));
    } else {
        ExcelFile x;
        auto check = [&](std::int16_t status) { ok = ok && status == 0; };
        check(x.CreateFile(path));
        x.PrintGridLines(false);
        check(x.SetMargin(ExcelFile::xlsTopMargin, 1.5));
        check(x.SetMargin(ExcelFile::xlsLeftMargin, 1.5));
        check(x.SetMargin(ExcelFile::xlsRightMargin, 1.5));
        check(x.SetMargin(ExcelFile::xlsBottomMargin, 1.5));
        check(x.SetFont("Arial", 10, ExcelFile::xlsNoFormat));
        check(x.SetFont("Arial", 10, ExcelFile::xlsBold));
        check(x.SetColumnWidth(1, 10, 6));
        check(x.WriteValue(ExcelFile::xlsText, ExcelFile::xlsFont1, ExcelFile::xlsLeftAlign, 0, 1, 2, std::string("PUZZLE")));
        for (int r = 1; r <= 9; ++r)
            for (int c = 1; c <= 9; ++c) {
                const int cell = sudoku::getindex(r, c);
                if (g.given(cell))
                    check(x.WriteValue(ExcelFile::xlsInteger, ExcelFile::xlsFont0, ExcelFile::xlsCentreAlign, 0, r + 2,
                                       c + 1, static_cast<double>(g.value(cell))));
            }
        check(x.WriteValue(ExcelFile::xlsText, ExcelFile::xlsFont1, ExcelFile::xlsLeftAlign, 0, 13, 2, std::string("SOLUTION")));
        for (int r = 1; r <= 9; ++r)
            for (int c = 1; c <= 9; ++c)
                check(x.WriteValue(ExcelFile::xlsInteger, ExcelFile::xlsFont0, ExcelFile::xlsCentreAlign, 0, r + 14, c + 1,
                                   static_cast<double>(g.value(sudoku::getindex(r, c)))));
        check(x.CloseFile());
    }
    if (!ok) return msg("Puzzle and its solution could not be saved in file: " + path);
    msg("Puzzle and its solution saved in file: " + path);
}

// ---- printing --------------------------------------------------------------------------------

namespace {

void drawGrid(platform::Canvas& c, const sudoku::SudokuGrid& g, double left, double top, double side, bool solution)
{
    c.setDrawWidth(1);
    for (int r = 1; r <= 9; ++r) {
        for (int col = 1; col <= 9; ++col) {
            const int cell = sudoku::getindex(r, col);
            const double x = left + side * (col - 1), y = top + side * (r - 1);
            if (solution && g.given(cell)) c.filledBox(x, y, x + side, y + side, rgb(192, 192, 192));
            else c.box(x, y, x + side, y + side, 0);
            if (g.hasValue(cell) && (solution || g.given(cell))) {
                c.setCurrentX(x + 150);
                c.setCurrentY(y + 150);
                c.printInline(QString::number(g.value(cell)));
            }
        }
    }
    c.setDrawWidth(6);
    for (int br = 0; br < 3; ++br)
        for (int bc = 0; bc < 3; ++bc)
            c.box(left + 3 * side * bc, top + 3 * side * br, left + 3 * side * (bc + 1), top + 3 * side * (br + 1), 0);
    c.setDrawWidth(1);
}

// A heading at (x, y) and, below it, the grid as given or as solved.
void titledGrid(platform::Canvas& c, const sudoku::SudokuGrid& g, const std::string& heading, double x, double y,
                double gridLeft, double gridTop, double side, bool solution)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.printInline(qs(heading));
    drawGrid(c, g, gridLeft, gridTop, side, solution);
}

void footer(platform::Canvas& c, const QString& text)
{
    const auto* printer = dynamic_cast<const platform::PrinterObject*>(&c);
    const double pageHeight = printer ? printer->pageHeight() : 0;
    c.setFontName(QStringLiteral("Courier"));
    c.setFontSize(8);
    c.setCurrentX(400);
    // On paper shorter than the layout the footer stays on the last page.
    c.setCurrentY(pageHeight > 0 ? std::min(16000.0, pageHeight - c.textHeight(text)) : 16000.0);
    c.print(text);
}

} // namespace

void SudokuWindow::PrintPuzzleSheet(platform::Canvas& c, const std::string& first, const std::string& second)
{
    const sudoku::SudokuGrid& g = engine_.grid();
    c.setForeColour(0);
    c.setDrawWidth(1);
    c.setFontName(QStringLiteral("Courier"));
    c.setFontSize(20);
    titledGrid(c, g, first, 2400, 600, 1200, 1200, 600, false);
    titledGrid(c, g, second, 2400, 8000, 1200, 8600, 600, true);
    footer(c, QStringLiteral("Quadrix Puzzle and its solution created by Quadrix.exe"));
}

void SudokuWindow::PrintPuzzleWithLog(platform::Canvas& c, const std::string& first, const std::string& second)
{
    const sudoku::SudokuGrid& g = engine_.grid();
    c.setForeColour(0);
    c.setDrawWidth(1);
    c.setFontName(QStringLiteral("Courier"));
    c.setFontSize(12);
    titledGrid(c, g, first, 2400, 600, 1200, 1000, 400, false);
    titledGrid(c, g, second, 6400, 600, 5200, 1000, 400, true);
    c.setCurrentX(8800);
    c.setCurrentY(4600);
    c.print(QString());
    c.print(QString());
    c.setFontSize(10);
    c.tab(10);
    c.print(puzNumber_->title());
    c.tab(10);
    c.print(QStringLiteral("EVENT LOG"));
    for (int n = 1; n <= eventLog_->TotalLines(); ++n) {
        c.tab(10);
        c.print(eventLog_->Text(n).mid(2));
    }
    footer(c, QStringLiteral("Quadrix Puzzle Solution and Creation"));
}

bool SudokuWindow::printOnPrinter(bool withLog, const std::string& first, const std::string& second)
{
    platform::PrinterObject printer;
    QString pdf = pdfForTests_;
    if (pdf.isEmpty() && platform::PrinterObject::defaultPrinterName().isEmpty()) {
        // Without a system printer the page goes into a PDF file of the user's choice.
        platform::FileRequest request;
        request.title = QStringLiteral("Print to PDF file");
        request.filter = QStringLiteral("PDF Files (*.pdf)|*.pdf");
        request.initialFolder = qs(appFolder_);
        request.overwritePrompt = true;
        const platform::FileAnswer answer = platform::dialogs().saveFile(request, this);
        if (answer.cancelled()) return false;
        pdf = answer.path;
        if (!pdf.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) pdf += QStringLiteral(".pdf");
    }
    if (!pdf.isEmpty()) printer.setPdfOutput(pdf);
    if (withLog) PrintPuzzleWithLog(printer, first, second);
    else PrintPuzzleSheet(printer, first, second);
    if (!printer.endDoc()) {
        msg("The page could not be printed: " + printer.errorText().toStdString());
        return false;
    }
    return true;
}

void SudokuWindow::printPuzzle(bool withLog)
{
    if (busyNow()) return;
    const std::string t = puzNumNow_->text().toStdString();
    // Nothing is printed until a puzzle from the file is on the grid.
    if (platform::leadingNumber(t) == 0) return msg("Select a puzzle first");
    const auto [first, second] = sudoku::printTitles(engine_.grid(), t);
    const QString question = withLog ? QStringLiteral("Do you wish to print the puzzle, its solution and event log?")
                                     : QStringLiteral("Do you wish to print the puzzle and its solution?");
    if (platform::msgBox(question, platform::MsgButtons::YesNo, {}, platform::MsgIcon::None, 1, this) !=
        platform::MsgResult::Yes)
        return;
    printOnPrinter(withLog, first, second);
}

void SudokuWindow::printToTextFile(bool withLog)
{
    if (busyNow()) return;
    const QTime now = QTime::currentTime();
    const std::string name = sudoku::printoutFileName(engine_.CurrentPuzzle, now.hour(), now.minute(), now.second());
    std::vector<std::string> log;
    for (int n = 1; n <= eventLog_->TotalLines(); ++n) log.push_back(eventLog_->Text(n).toStdString());
    const std::vector<std::string> lines = sudoku::printoutLines(engine_.grid(), engine_.CurrentPuzzle, withLog ? &log : nullptr);
    if (!platform::writeLines(platform::currentFolder() / name, lines)) return msg("Could not print to: " + name);
    msg("Printed to: " + name);
}

// ---- explanations and highlighting ----------------------------------------------------------------

void SudokuWindow::saveCellBacks()
{
    for (int cell = 1; cell <= 81; ++cell) savedCellBacks_[static_cast<std::size_t>(cell)] = overlay_[static_cast<std::size_t>(cell)].boxBack;
}

void SudokuWindow::restoreCellBacks()
{
    for (int cell = 1; cell <= 81; ++cell) {
        overlay_[static_cast<std::size_t>(cell)].boxBack = savedCellBacks_[static_cast<std::size_t>(cell)];
        overlay_[static_cast<std::size_t>(cell)].flat = false;
    }
}

void SudokuWindow::HighlightBox(int box)
{
    for (int cell : Index.boxCell[static_cast<std::size_t>(box)]) {
        overlay_[static_cast<std::size_t>(cell)].boxBack = boxHighlightBack_;
        overlay_[static_cast<std::size_t>(cell)].flat = true;
    }
}

void SudokuWindow::UnhighlightBox(int box)
{
    for (int cell : Index.boxCell[static_cast<std::size_t>(box)]) {
        Overlay& o = overlay_[static_cast<std::size_t>(cell)];
        o.flat = false;
        o.boxBack.reset(); // the engine's look: normal or given
    }
}

void SudokuWindow::HighlightCellAreas(int cell, std::string& rowDigits, std::string& colDigits, std::string& boxDigits)
{
    const sudoku::SudokuGrid& g = engine_.grid();
    saveCellBacks();
    auto collect = [&](const std::array<int, 9>& cells, std::string& digits, bool colour) {
        for (int c : cells) {
            if (colour) {
                overlay_[static_cast<std::size_t>(c)].boxBack = lineHighlightBack_;
                overlay_[static_cast<std::size_t>(c)].flat = true;
            }
            if (c == cell || !g.hasValue(c)) continue;
            const char d = static_cast<char>('0' + g.value(c));
            if (digits.find(d) == std::string::npos) digits += d;
        }
    };
    collect(Index.colCell[static_cast<std::size_t>(sudoku::getcol(cell))], colDigits, true);
    collect(Index.rowCell[static_cast<std::size_t>(sudoku::getrow(cell))], rowDigits, true);
    collect(Index.boxCell[static_cast<std::size_t>(sudoku::getbox(cell))], boxDigits, false);
    HighlightBox(sudoku::getbox(cell));
    Overlay& o = overlay_[static_cast<std::size_t>(cell)];
    o.boxBack = markedCellBack_;
    o.boxFore = markedCellText_;
    o.flat = true;
    o.labelBack = markedCellBack_;
    o.labelFore = markedCellText_;
}

void SudokuWindow::labelClicked(int cell)
{
    const sudoku::SudokuGrid& g = engine_.grid();
    const std::string caption = g.candidateText(cell);
    Overlay& o = overlay_[static_cast<std::size_t>(cell)];
    if (g.given(cell)) {
        const Overlay before = o;
        o.boxBack = markedCellBack_;
        o.boxFore = markedCellText_;
        o.flat = true;
        o.labelBack = markedCellBack_;
        o.labelFore = markedCellText_;
        sync();
        msg("Cell number" + num(cell) + " has a given value of " + caption);
        o = before;
        sync();
        return;
    }
    if (platform::leadingNumber(caption) == 0) return;
    std::string rowDigits, colDigits, boxDigits;
    const int r = sudoku::getrow(cell), c = sudoku::getcol(cell), b = sudoku::getbox(cell);
    HighlightCellAreas(cell, rowDigits, colDigits, boxDigits);
    sync();
    msg(sudoku::explanationText(r, c, b, caption, rowDigits, colDigits, boxDigits));
    restoreCellBacks();
    o.boxFore.reset();
    o.labelBack.reset();
    o.labelFore.reset();
    UnhighlightBox(b);
    sync();
}

void SudokuWindow::boxFrameClicked(int box)
{
    saveCellBacks();
    HighlightBox(box);
    sync();
    msg("This is box number" + num(box));
    restoreCellBacks();
    UnhighlightBox(box);
    sync();
}

void SudokuWindow::gridDoubleClicked(int index)
{
    if (!manualTabShowing() || busyNow()) return;
    currentCell_ = index + 1;
    const std::string caption = engine_.grid().candidateText(currentCell_);
    cellChoice_->setText(qs(caption));
    for (int k = 0; k < 9; ++k)
        xc_[static_cast<std::size_t>(k)]->setVisible(caption.find(static_cast<char>('1' + k)) != std::string::npos);
    letPaint();
    mnuChoices_->popup(QCursor::pos());
}

// ---- manual solving ----------------------------------------------------------------------------------

void SudokuWindow::unmarkCell()
{
    if (markedCell_ < 1) return;
    Overlay& o = overlay_[static_cast<std::size_t>(markedCell_)];
    o.boxBack.reset();
    o.boxFore.reset();
}

void SudokuWindow::markCell(int cell)
{
    unmarkCell();
    Overlay& o = overlay_[static_cast<std::size_t>(cell)];
    o.boxBack = markedCellBack_;
    o.boxFore = markedCellText_;
    markedCell_ = cell;
}

void SudokuWindow::selectCell(int index)
{
    if (!manualTabShowing() || busyNow()) return;
    currentCell_ = index + 1;
    if (engine_.grid().given(currentCell_)) return;
    cellChoice_->setText(qs(engine_.grid().candidateText(currentCell_)));
    markCell(currentCell_);
    sync();
}

void SudokuWindow::PlaceManualValue(int cell, int value)
{
    sudoku::SudokuGrid* g = engine_.editGrid();
    if (!g || cell < 1 || cell > 81) return;
    // A given digit is never a move: the choices menu of a given cell offers
    // its own digit, and a moves entry for it would let Undo erase the given.
    if (value != -2 && engine_.grid().given(cell)) return;
    markCell(cell);
    if (value == -2) {
        g->setValue(cell, 0);
        const QString prefix = QStringLiteral("C%1").arg(cell, 2, 10, QLatin1Char('0'));
        for (int i = 0; i < logManual_->count(); ++i)
            if (logManual_->item(i)->text().startsWith(prefix)) {
                delete logManual_->takeItem(i);
                break;
            }
        ShowManualChoices();
        sync();
        return;
    }
    g->setValue(cell, value);
    int result = 0;
    engine_.ComputeCandidates(result, 1);
    int dead = 0;
    for (int n = 1; n <= 81 && !dead; ++n)
        if (!engine_.grid().hasValue(n) && engine_.grid().candidates(n) == 0) dead = n;
    if (!dead) {
        currentCell_ = cell;
        logManual_->addItem(qs(sudoku::movesEntry(cell, value)));
        ShowManualChoices();
        cellChoice_->setText(qs(engine_.grid().candidateText(cell)));
        sync();
        bool full = true;
        for (int n = 1; n <= 81; ++n) full = full && engine_.grid().hasValue(n);
        if (full) msg("Puzzle is solved");
        return;
    }
    overlay_[static_cast<std::size_t>(dead)].boxBack = rgb(128, 0, 0);
    sync();
    const bool only = cellChoice_->text().size() == 1;
    msg("placing " + std::to_string(value) + " in this cell will result in no choices for cell " + std::to_string(dead) +
        "\r\n" + (only ? "You must now undo previous placements" : "Select another choice for this cell"));
    overlay_[static_cast<std::size_t>(dead)].boxBack.reset();
    if (sudoku::SudokuGrid* again = engine_.editGrid()) again->setValue(cell, 0);
    unmarkCell();
    markedCell_ = cell;
    ShowManualChoices();
    sync();
}

void SudokuWindow::ShowManualChoices()
{
    int result = 0;
    engine_.ComputeCandidates(result, 1);
    const sudoku::SudokuGrid& g = engine_.grid();
    for (int r = 1; r <= 9; ++r) {
        std::string joined;
        for (int c : Index.rowCell[static_cast<std::size_t>(r)])
            if (g.candidateCount(c) >= 2) joined += g.candidateText(c);
        possibleInRow_[static_cast<std::size_t>(r - 1)]->setText(qs(sudoku::DigitsPresent(joined)));
    }
    for (int col = 1; col <= 9; ++col) {
        std::string joined;
        for (int c : Index.colCell[static_cast<std::size_t>(col)])
            if (g.candidateCount(c) >= 2) joined += g.candidateText(c);
        possibleInCol_[static_cast<std::size_t>(col - 1)]->setText(qs(sudoku::columnChoicesText(sudoku::DigitsPresent(joined))));
    }
}

void SudokuWindow::undoClicked()
{
    if (busyNow()) return;
    if (logManual_->count() == 0) return msg("nothing to undo");
    const QString last = logManual_->item(logManual_->count() - 1)->text();
    const int cell = last.mid(1, 2).toInt();
    PlaceManualValue(cell, -2);
    unmarkCell();
    markedCell_ = cell;
    sync();
}

void SudokuWindow::movesClicked()
{
    QListWidgetItem* item = logManual_->currentItem();
    if (!item || !item->isSelected()) return;
    const int cell = item->text().mid(1, 2).toInt();
    if (cell < 1 || cell > 81) return;
    markCell(cell);
    currentCell_ = cell;
    sync();
}

void SudokuWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (!keyPreview_ || !manualTabShowing() || busyNow()) return QMainWindow::keyReleaseEvent(event);
    if (currentCell_ < 1 || engine_.grid().given(currentCell_)) return;
    if (event->key() == Qt::Key_Delete) return PlaceManualValue(currentCell_, -2);
    if (event->key() >= Qt::Key_1 && event->key() <= Qt::Key_9) {
        const char digit = static_cast<char>('1' + (event->key() - Qt::Key_1));
        if (!cellChoice_->text().contains(QLatin1Char(digit))) return;
        PlaceManualValue(currentCell_, digit - '0');
    }
}

// ---- hints ---------------------------------------------------------------------------------------------

void SudokuWindow::ruleHint(int k)
{
    if (busyNow()) return;
    auto hold = busy_.hold();
    FreezeWindow(gridFrame_, 1);
    SaveGridSnapshot();
    engine_.clearGuessStack();
    engine_.StepState = sudoku::StepRunOn;
    engine_.GuessCount = 0;
    engine_.PlacementCount = 0;
    if (sudoku::SudokuGrid* g = engine_.editGrid()) {
        for (int cell = 1; cell <= 81; ++cell) {
            const bool digit = g->hasValue(cell);
            g->setGiven(cell, digit);
            g->setCandidates(cell, digit ? sudoku::bit(g->value(cell)) : 0);
        }
    }
    int result = 0;
    engine_.ComputeCandidates(result, 1);
    ClearLogAndHints();
    const std::string heading = "APPLY RULE " + std::to_string(k + 1);
    switch (k) {
    case 0: engine_.ApplyRule1(); break;
    case 1: engine_.ApplyRule2(); break;
    case 2: engine_.ApplyRule3(); break;
    case 3: engine_.ApplyRule4(); break;
    case 4: engine_.ApplyRule5(); break;
    default: engine_.ApplyRule6(); break;
    }
    const int n = eventLog_->TotalLines();
    hints_->addItem(qs(heading));
    const int line = FindLogLineBackward("Place additional ", n);
    if (line < 1) {
        hints_->addItem(QStringLiteral("This rule did not generate any single values"));
        ShowManualChoices();
        RestoreGridSnapshot();
    } else {
        const std::string text = eventLog_->Text(line).mid(2).toStdString();
        const std::vector<std::string> pieces = platform::split(text, " ");
        hints_->addItem(qs("This rule generated " + (pieces.size() > 2 ? pieces[2] : std::string()) + " single values:"));
        if (text.find("solved") != std::string::npos) hints_->addItem(QStringLiteral("THE PUZZLE IS SOLVED"));
        const int s = FindLogLine("Set row", line + 1);
        for (int i = s; s > 0 && i <= n; ++i) {
            const std::string logged = eventLog_->Text(i).mid(2).toStdString();
            const std::vector<std::string> p = platform::split(logged, " ");
            if (logged.rfind("Set row", 0) != 0 || p.size() < 10) continue;
            auto v = [&](std::size_t at) { return static_cast<int>(platform::leadingNumber(p[at])); };
            hints_->addItem(qs(sudoku::hintValueLine(v(2), v(4), v(6), v(9))));
        }
        hints_->addItem(QString());
        hints_->addItem(QStringLiteral("These single values were deduced based on the following logic:"));
        hints_->addItem(QString());
        for (int i = 2; i <= n; ++i) {
            const QString t = eventLog_->Text(i).mid(2);
            hints_->addItem(t.startsWith(QLatin1String("Apply Rule 1"))
                                ? QStringLiteral("NOW REMOVE DUPLICATES AS A RESULT OF ANY SINGLES GENERATED ABOVE")
                                : t);
        }
        RestoreGridSnapshot();
        ShowManualChoices();
    }
    sync();
    FreezeWindow(gridFrame_, 0);
}

void SudokuWindow::cellHintClicked()
{
    if (busyNow()) return;
    std::vector<std::string> list;
    const sudoku::SudokuGrid& g = engine_.grid();
    for (int cell = 1; cell <= 81; ++cell) {
        const std::string choices = g.candidateText(cell);
        if (choices.size() < 2) continue;
        char key[8];
        std::snprintf(key, sizeof key, "%02d%02d", static_cast<int>(choices.size()), cell);
        list.push_back(key + choices);
    }
    if (list.empty()) return msg("Sorry no hints");
    std::sort(list.begin(), list.end());
    const int cell = std::stoi(list.front().substr(2, 2));
    selectCell(cell - 1);
    letPaint();
    msg("Cell " + list.front().substr(2, 2) + " has choices: " + list.front().substr(4));
}

void SudokuWindow::hintsReleased(int button)
{
    QListWidgetItem* item = hints_->currentItem();
    if (!item || busyNow()) return;
    const auto hint = sudoku::parseHintLine(item->text().toStdString());
    if (!hint) return;
    selectCell(hint->first - 1);
    if (button == 2) PlaceManualValue(hint->first, hint->second);
}

// ---- events and closing ----------------------------------------------------------------------------------------

bool SudokuWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == tabs_ && busyNow() &&
        (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::KeyPress))
        return true;
    if (type == QEvent::MouseButtonRelease) {
        const auto* me = static_cast<QMouseEvent*>(event);
        const int button = buttonNumber(me);
        for (int i = 0; i < 3; ++i)
            if (watched == command8_[static_cast<std::size_t>(i)]) {
                navigate(i, button);
                return false;
            }
        if (watched == nextStep_) {
            if (nextStep_->isEnabled() && nextStep_->rect().contains(me->position().toPoint())) nextStepReleased(button);
            return false;
        }
        if (watched == logManual_->viewport()) { movesClicked(); return false; }
        if (watched == hints_->viewport()) { hintsReleased(button); return false; }
        for (int i = 0; i < 81; ++i)
            if (watched == grid_[static_cast<std::size_t>(i)]) { selectCell(i); return false; }
        for (int cell = 1; cell <= 81; ++cell)
            if (watched == posVals_[static_cast<std::size_t>(cell)]) { labelClicked(cell); return true; }
        for (int b = 0; b < 9; ++b)
            if (watched == framecells_[static_cast<std::size_t>(b)]) { boxFrameClicked(b + 1); return true; }
    } else if (type == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < 81; ++i)
            if (watched == grid_[static_cast<std::size_t>(i)]) { gridDoubleClicked(i); return true; }
    } else if (type == QEvent::MouseMove || type == QEvent::Enter) {
        for (int cell = 1; cell <= 81; ++cell)
            if (watched == posVals_[static_cast<std::size_t>(cell)]) {
                posVals_[static_cast<std::size_t>(cell)]->setToolTip(
                    qs("Cell" + num(cell) + ", Choices=" + engine_.grid().candidateText(cell)));
                break;
            }
    } else if (type == QEvent::KeyRelease && watched == puzNumNow_) {
        const auto* ke = static_cast<QKeyEvent*>(event);
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) puzNumEnter();
    }
    return QMainWindow::eventFilter(watched, event);
}

void SudokuWindow::exitProgram()
{
    SaveSettings();
    close();
}

void SudokuWindow::closeEvent(QCloseEvent* event)
{
    closing_ = true;
    // A solve under way (waiting for Next Step or yielding) unwinds at once.
    engine_.requestStop();
    pacer_.stop();
    if (help_) help_->close();
    if (form2_) form2_->hide();
    if (form3_) form3_->hide();
    event->accept();
}
