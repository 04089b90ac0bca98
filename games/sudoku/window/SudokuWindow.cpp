// The sudoku window's frame: layout, start-up, mirroring the engine, the
// engine's view, tabs, events and closing.
#include "games/sudoku/window/SudokuWindow.h"
#include "games/sudoku/window/SudokuWindowParts.h"

#include "controls/common/AboutForm.h"
#include "controls/common/FNDialog.h"
#include "controls/common/FreezeWindow.h"
#include "controls/common/HelpForm.h"
#include "games/sudoku/window/SudokuBoard.h"
#include "games/sudoku/window/SudokuForms.h"
#include "games/sudoku/window/Vprogbar.h"
#include "games/sudoku/window/cTxtBox.h"
#include "games/sudoku/window/ctlTabs.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/text.h"
#include "platform/window_place.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <cmath>
#include <span>

using platform::Colour;
using platform::rgb;
using sudoku::Index;
using namespace sudokuwin;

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
        if (!help_) help_ = new HelpForm(QStringLiteral("SuDoKu Help"), HelpForm::Variant::WithFind, this);
        help_->SetTag(qs(appFolder_) + QStringLiteral("SuDoKu.htm"));
        platform::bringForward(*help_);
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

namespace {

// A command button of a frame's row: every button of one row shares its top
// and width, and its click runs a slot of the window.
struct FrameCommand {
    QPushButton* SudokuWindow::*kept;
    const char* caption;
    int left;
    const char* tip;
    void (SudokuWindow::*slot)();
};

void addFrameCommands(SudokuWindow* window, QWidget* frame, int top, int width, std::span<const FrameCommand> row)
{
    for (const FrameCommand& c : row) {
        QPushButton* b = makeButton(frame, QString::fromLatin1(c.caption), twips(c.left, top, width, 375),
                                    QString::fromLatin1(c.tip));
        QObject::connect(b, &QPushButton::clicked, window, c.slot);
        window->*c.kept = b;
    }
}

} // namespace

void SudokuWindow::buildLayout()
{
    buildTabStrip();
    buildPuzzleGrid();
    buildAutoSolveFrame();
    buildAutoCreateFrame();
    buildChoiceFrames();
    buildMovesFrame();
    buildPuzzleNumberFrame();
    buildInputFileFrame();
    buildProgressBar();
    buildEventLog();
    buildCandidatePanel();
    buildHintsFrame();
}

void SudokuWindow::buildTabStrip()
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
}

void SudokuWindow::buildPuzzleGrid()
{
    gridFrame_ = makeFrame(tabs_, QStringLiteral("Puzzle Grid"), twips(75, 375, 3525, 3900));
    // The box of row r, column c stands at 345 c - 200 + gap(c), 315 r - 100 + gap(r) twips.
    gridView_ = new sudokuboard::SudokuGridView(gridFrame_);
    gridView_->move(px(345 - 200), px(315 - 100));
    gridView_->setLook([this](int cell) { return gridLook(cell); });
    connect(gridView_, &sudokuboard::SudokuGridView::cellReleased, this, [this](int cell, int) { selectCell(cell); });
    connect(gridView_, &sudokuboard::SudokuGridView::cellDoubleClicked, this, &SudokuWindow::gridDoubleClicked);
}

void SudokuWindow::buildAutoSolveFrame()
{
    solutionsFrame_ = makeFrame(tabs_, QStringLiteral("AutoSolve"), twips(75, 4300, 3072, 2055));
    static constexpr FrameCommand kSolveCommands[] = {
        {&SudokuWindow::start_, "Start", 120,
         "Start solving this puzzle, click interactive if solution is required in interactive mode",
         &SudokuWindow::startClicked},
        {&SudokuWindow::clear_, "Clear", 1080, "Clear solution cells in the grid", &SudokuWindow::clearClicked},
        {&SudokuWindow::edit_, "Edit", 2040, "Change the numbers or blanks in the current puzzle",
         &SudokuWindow::editClicked},
    };
    addFrameCommands(this, solutionsFrame_, 260, 900, kSolveCommands);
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
    connect(check3_, &QCheckBox::clicked, this, &SudokuWindow::interactiveClicked);
    connect(pause_, &QCheckBox::clicked, this, &SudokuWindow::pauseClicked);
}

void SudokuWindow::buildAutoCreateFrame()
{
    createFrame_ = makeFrame(tabs_, QStringLiteral("AutoCreate"), twips(75, 4300, 3072, 2760));
    // Taller than "AutoSolve": on its tab it covers the "Puzzle#" frame, which has nothing to do there.
    createFrame_->setAutoFillBackground(true);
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
    // Says when one solution allowed fewer blanks than asked for.
    createNote_ = new QLabel(createFrame_);
    createNote_->setGeometry(twips(120, 2140, 2832, 560));
    createNote_->setAlignment(Qt::AlignCenter);
    createNote_->setWordWrap(true);
    connect(numCreate_, &QLineEdit::textEdited, this, [this](const QString& t) { engine_.controls().NumCreate = t.toStdString(); });
    connect(totBlanks_, &QLineEdit::textEdited, this, [this](const QString& t) { engine_.controls().TotBlanks = t.toStdString(); });
    // Both make new puzzles: the moves made on the old one go.
    auto makePuzzles = [this](bool (sudoku::SudokuEngine::*command)()) {
        return [this, command] {
            if (busyNow()) return;
            auto hold = busy_.hold();
            clearMoves();
            (engine_.*command)();
            sync();
        };
    };
    connect(create_, &QPushButton::clicked, this, makePuzzles(&sudoku::SudokuEngine::CreateClicked));
    connect(autoSave_, &QPushButton::clicked, this, makePuzzles(&sudoku::SudokuEngine::AutoSaveClicked));
    connect(saveNew_, &QPushButton::clicked, this, [this] { saveIntoPuzzleFile(true); });
}

// The candidates left in each row, each column and the current cell.
void SudokuWindow::buildChoiceFrames()
{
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
}

void SudokuWindow::buildMovesFrame()
{
    logManualFrame_ = makeFrame(tabs_, QStringLiteral("Moves"), twips(3660, 5100, 1395, 2625));
    logManual_ = new QListWidget(logManualFrame_);
    logManual_->setGeometry(twips(60, 240, 1275, 1900));
    logManual_->setFont(platform::screenFont(QStringLiteral("Courier New"), 8.4));
    logManual_->viewport()->installEventFilter(this);
    undo_ = makeButton(logManualFrame_, QStringLiteral("Undo"), twips(60, 2180, 1275, 375));
    connect(undo_, &QPushButton::clicked, this, &SudokuWindow::undoClicked);
}

void SudokuWindow::buildPuzzleNumberFrame()
{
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
}

void SudokuWindow::buildInputFileFrame()
{
    inFileFrame_ = makeFrame(tabs_, QStringLiteral("Input File Name"), twips(75, 7095, 3072, 636));
    fileNow_ = new QLineEdit(inFileFrame_);
    fileNow_->setGeometry(twips(120, 230, 2460, 330));
    // A typed path is the one the next load, save or AutoSave uses.
    connect(fileNow_, &QLineEdit::textChanged, this, [this](const QString& t) { engine_.controls().FileNow = t.toStdString(); });
    gf1_ = new FNDialog(inFileFrame_, FNDialog::Build::SingleFilter);
    gf1_->setGeometry(twips(2640, 230, 330, 330));
    gf1_->SetCaption(QStringLiteral("..."));
    connect(gf1_, &FNDialog::MouseUp, this, [this](const controls::MouseEvent&) { pickFile(); });
}

void SudokuWindow::buildProgressBar()
{
    pb1_ = new Vprogbar(tabs_);
    pb1_->setGeometry(twips(3195, 4410, 345, 3300));
    pb1_->SetBarBack(platform::sys::ButtonFace);
    pb1_->number()->show();
}

void SudokuWindow::buildEventLog()
{
    eventLogFrame_ = makeFrame(central_, QStringLiteral("Event Log"), twips(3700, 24, 8412, 3900));
    eventLog_ = new cTxtBox(eventLogFrame_);
    eventLog_->setGeometry(twips(90, 240, 8232, 3560));
    eventLog_->SetLinesPerPage(QStringLiteral("16"));
    eventLog_->SetScrollColor(platform::sys::ButtonFace);
    eventLog_->SetFONTSIZE(8.4);
    eventLog_->SetFontName(QStringLiteral("Arial"));
}

void SudokuWindow::buildCandidatePanel()
{
    choicesFrame_ = makeFrame(central_, QStringLiteral("Choices for a Cell"), twips(3700, 4030, 8412, 3795));
    candidates_ = new sudokuboard::CandidatePanel(choicesFrame_);
    candidates_->setGeometry(choicesFrame_->rect());
    candidates_->setLook([this](int cell) { return labelLook(cell); });
    connect(candidates_, &sudokuboard::CandidatePanel::cellReleased, this, &SudokuWindow::labelClicked);
    connect(candidates_, &sudokuboard::CandidatePanel::boxReleased, this, &SudokuWindow::boxFrameClicked);
}

void SudokuWindow::buildHintsFrame()
{
    workManualFrame_ = makeFrame(central_, QStringLiteral("Hints"), twips(5290, 24, 6765, 7815));
    for (int k = 0; k < 6; ++k) {
        QPushButton* b = makeButton(workManualFrame_, QStringLiteral("ApplyRule%1").arg(k + 1),
                                    twips(120 + 1080 * k, 260, 1020, 375),
                                    QStringLiteral("Apply Rule %1 and show results").arg(k + 1));
        connect(b, &QPushButton::clicked, this, [this, k] { ruleHint(k); });
        getHint_[static_cast<std::size_t>(k)] = b;
    }
    static constexpr FrameCommand kHintCommands[] = {
        {&SudokuWindow::cellHint_, "Hint", 120, "Shows which cell has least number of choices",
         &SudokuWindow::cellHintClicked},
        {&SudokuWindow::solveit_, "Solve", 1200, "Let computer solve this puzzle", &SudokuWindow::solveManual},
        {&SudokuWindow::clearManual_, "Reset", 2280,
         "Remove all manual placementments and restore the original puzzle", &SudokuWindow::puzNumEnter},
    };
    addFrameCommands(this, workManualFrame_, 720, 1020, kHintCommands);
    hints_ = new QListWidget(workManualFrame_);
    hints_->setGeometry(twips(120, 1200, 6525, 6480));
    hints_->setFont(platform::screenFont(QStringLiteral("Arial"), 8.4));
    hints_->viewport()->installEventFilter(this);
}

void SudokuWindow::setWidthTwips(int twipsWide)
{
    const QSize content(px(twipsWide), px(8700));
    central_->setMinimumSize(content);
    const QSize whole = content + QSize(0, menuBar()->sizeHint().height());
    // Once the frames scroll (a work area smaller than the window), each
    // tab's width stays within the area too.
    const bool scrolled = centralWidget() != central_;
    setFixedSize(scrolled ? platform::sizeWithinWorkArea(*this, whole) : whole);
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
    // Three tabs and the frame of the last one within the strip.
    tabs_->SetTabsWidth((tabs_->width() - 1) / 3);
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
    const std::string path = c.FileNow;
    const platform::OwnFileRead read = platform::OwnFile(std::filesystem::path(path)).read();
    int count = 0;
    if (read.whole())
        for (const std::string& line : platform::splitLines(read.bytes))
            if (!line.empty() && line[0] == '#') ++count;
    if (read.missing()) {
        msg("Default puzzle file not found: " + platform::printableText(path, 200));
    } else if (count == 0) {
        // Say what is wrong with a file that is there.
        const std::string why = !read.whole()       ? read.reason
                                : read.bytes.empty() ? std::string("it is empty")
                                                     : std::string("it holds no puzzles");
        msg("Default puzzle file cannot be used: " + platform::printableText(path, 200) + "\r\n" + why);
    } else {
        engine_.PuzzleCount = count;
        c.PuzNumber = "Total Puzzles" + num(count);
        engine_.CurrentPuzzle = 0;
    }
    tabs_->SetTag(QStringLiteral(" 1"));
    sync();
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

sudokuboard::CellPaint SudokuWindow::gridLook(int cell) const
{
    const sudoku::SudokuGrid& g = engine_.grid();
    sudokuboard::CellPaint p;
    if (g.hasValue(cell)) p.text = QString::number(g.value(cell));
    p.back = platform::toQColor(gridBack(cell));
    p.fore = platform::toQColor(gridFore(cell));
    p.frame = gridFlat(cell) ? sudokuboard::CellPaint::Frame::Flat : sudokuboard::CellPaint::Frame::Sunken;
    return p;
}

sudokuboard::CellPaint SudokuWindow::labelLook(int cell) const
{
    sudokuboard::CellPaint p;
    p.text = qs(engine_.grid().candidateText(cell));
    p.back = platform::toQColor(labelBack(cell));
    p.fore = platform::toQColor(labelFore(cell));
    p.frame = sudokuboard::CellPaint::Frame::Flat;
    return p;
}

void SudokuWindow::sync()
{
    gridView_->update();
    candidates_->update();
    const sudoku::SudokuControls& c = engine_.controls();
    if (c.PuzNumNow != lastPuzNumNow_) {
        lastPuzNumNow_ = c.PuzNumNow;
        puzNumNow_->setText(qs(c.PuzNumNow));
    }
    puzNumber_->setTitle(qs(c.PuzNumber));
    if (fileNow_->text() != qs(c.FileNow)) fileNow_->setText(qs(c.FileNow));
    fileNow_->setToolTip(qs(c.FileNow));
    mesLab_->setText(qs(c.MesLab));
    createNote_->setText(qs(c.CreateNote));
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
    ++engineMessages_;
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
    clearMoves();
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
        clearMoves();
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
        clearMoves();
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
