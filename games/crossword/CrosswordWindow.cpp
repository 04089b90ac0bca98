#include "games/crossword/CrosswordWindow.h"

#include "controls/common/AboutForm.h"
#include "controls/common/FNDialog.h"
#include "controls/common/HelpForm.h"
#include "controls/common/OverwriteQuestion.h"
#include "controls/common/ProgBar.h"
#include "controls/common/ScrambleKeys.h"
#include "games/crossword/PuzzleDrawing.h"
#include "games/crossword/PuzzleFile.h"
#include "games/wordlists/DictionaryForm.h"
#include "platform/colour.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/printer.h"
#include "platform/program_ini.h"
#include "platform/qt_text.h"
#include "platform/surface.h"
#include "platform/text.h"
#include "platform/units.h"
#include "platform/window_place.h"

#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QKeyEvent>
#include <QTimer>

using namespace crossword;

namespace {

constexpr const char* kProgram = "Gridler1";
using platform::kTwipsPerPixel;
constexpr int kNormalWidth = 11350 / kTwipsPerPixel;
constexpr int kDeveloperWidth = 15075 / kTwipsPerPixel;
constexpr int kHeight = 10500 / kTwipsPerPixel;
// The frames stand in one column down the left side, the solution frame lowest.
constexpr int kFrameWidth = 2000 / kTwipsPerPixel;
constexpr int kSolutionTop = 6435 / kTwipsPerPixel;
// How long the work may run before the window gets its events again.
constexpr qint64 kYieldEveryMs = 30;

using platform::qs;
using platform::ss;

constexpr const char* kLevelLists[] = {"L1Ascii.txt", "L2Ascii.txt", "L3Ascii.txt"};

QPushButton* button(QWidget* parent, const char* caption, const char* tip, int x, int y, int w, int h = 24)
{
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    if (tip)
        b->setToolTip(QString::fromLatin1(tip));
    b->setGeometry(x, y, w, h);
    return b;
}

// Runs `act` when a mouse button is released over the button (any button),
// as the frames' commands do.
void onRelease(QPushButton* b, QObject* owner, std::function<void(Qt::MouseButton)> act)
{
    struct Filter : QObject {
        std::function<void(Qt::MouseButton)> act;
        using QObject::QObject;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::MouseButtonRelease) {
                auto* w = static_cast<QWidget*>(watched);
                auto* me = static_cast<QMouseEvent*>(event);
                if (w->isEnabled() && w->rect().contains(me->position().toPoint())) {
                    if (auto* pb = qobject_cast<QPushButton*>(w))
                        pb->setDown(false);
                    act(me->button());
                    return true;
                }
            }
            return false;
        }
    };
    auto* f = new Filter(owner);
    f->act = std::move(act);
    b->installEventFilter(f);
}

} // namespace

CrosswordWindow::CrosswordWindow(QWidget* parent) : QMainWindow(parent), pacer_(this)
{
    setWindowTitle(QString::fromLatin1(kProgram));
    developerCode_ = qs(platform::programSetting(kProgram, "DeveloperCode", "871kalpo"));
    siteBase_ = DictionaryForm::siteSetting(QString::fromLatin1(kProgram));
    siteName_ = qs(platform::programSetting(kProgram, "DictionarySiteName", "the dictionary site"));
    engine_.setView(this);
    busy_.onChange = [this](bool on) {
        setFramesEnabled(!on);
        if (on) {
            solutionFrame_->setEnabled(true);
            for (QWidget* w : solutionFrame_->findChildren<QWidget*>())
                w->setEnabled(w == command8_ || w == label1_ || w == wordProg_ || w == shape1_ || w == shape2_);
            QApplication::setOverrideCursor(Qt::BusyCursor);
        } else {
            for (QWidget* w : solutionFrame_->findChildren<QWidget*>())
                w->setEnabled(true);
            QApplication::restoreOverrideCursor();
        }
    };
    buildControls();
    buildMenus();
    resize(kNormalWidth, kHeight);

    engine_.sizeText = "15";
    text3_->setText(QStringLiteral("15"));
    text5_->setText(QStringLiteral("New Puzzle"));
    engine_.resetGrid();
    layoutGrid();
    redrawNow();
    solutionFrame_->setEnabled(false);
    dictOpt_[1]->setChecked(true);
    loadWordList(programPath(QString::fromLatin1(kLevelLists[1])), QString::fromLatin1(kLevelLists[1]), false);
    engine_.blackEdited("");
    refreshCounts();
}

CrosswordWindow::~CrosswordWindow()
{
    qApp->removeEventFilter(this);
    engine_.setView(nullptr);
    delete form2_;
    delete help_;
}

QString CrosswordWindow::programPath(const QString& name) const
{
    // The level lists are read by bare name from the current folder.
    return qs(platform::findFile(platform::currentFolder(), ss(name)).string());
}

// ---- building ----------------------------------------------------------------------------

void CrosswordWindow::buildControls()
{
    auto* central = new QWidget(this);
    setCentralWidget(central);
    buildGridFrame(central);
    buildBlacksFrame(central);
    buildDictionaryFrame(central);
    buildSolutionFrame(central);
    buildProgressBars(central);
    buildPuzzleView(central);
    connectEntryBoxes();
    connectCommands();

    gf1_ = new FNDialog(central, FNDialog::Build::SingleFilter);
    gf1_->hide();
    buildOverview();

    // F1 works wherever the focus is in this window: the window sees the key first.
    qApp->installEventFilter(this);
}

void CrosswordWindow::buildGridFrame(QWidget* central)
{
    gridFrame_ = new QGroupBox(QStringLiteral("GRID"), central);
    gridFrame_->setGeometry(2, 2, kFrameWidth, 112);
    auto* label5 = new QLabel(QStringLiteral("Size"), gridFrame_);
    label5->setGeometry(8, 22, 30, 20);
    text3_ = new QLineEdit(gridFrame_);
    text3_->setGeometry(42, 20, 40, 22);
    command2_ = button(gridFrame_, "Draw", "Draw a grid", 8, 48, 56);
    command22_ = button(gridFrame_, "Clear", "Clear all words, leave balck squares intact", 68, 48, 56);
    command7_ = button(gridFrame_, "Print", "Print the grid with black squares", 8, 78, 116);
}

void CrosswordWindow::buildBlacksFrame(QWidget* central)
{
    blacksFrame_ = new QGroupBox(QStringLiteral("BLACK SQUARES"), central);
    blacksFrame_->setGeometry(2, 118, kFrameWidth, 94);
    command1_ = button(blacksFrame_, "Insert", "Insert black squares in grid", 8, 20, 56);
    command19_ = button(blacksFrame_, "Check", "Check the validity of black square placements", 68, 20, 56);
    text2_ = new QLineEdit(blacksFrame_);
    text2_->setGeometry(8, 54, 50, 22);
    label2_ = new QLabel(blacksFrame_);
    label2_->setGeometry(62, 56, 62, 20);
}

void CrosswordWindow::buildDictionaryFrame(QWidget* central)
{
    dictFrame_ = new QGroupBox(QStringLiteral("DICTIONARY"), central);
    dictFrame_->setGeometry(2, 216, kFrameWidth, 206);
    const char* options[] = {"Level1", "Level2", "Level3", "Custom"};
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(QString::fromLatin1(options[i]), dictFrame_);
        r->setGeometry(8 + (i % 2) * 62, 20 + (i / 2) * 22, 62, 20);
        dictOpt_[static_cast<std::size_t>(i)] = r;
        connect(r, &QRadioButton::clicked, this, [this, i] { chooseWordList(i); });
    }
    label3_ = new QLabel(dictFrame_);
    label3_->setGeometry(8, 66, 118, 18);
    label9_ = new QLabel(dictFrame_);
    label9_->setGeometry(8, 86, 118, 18);
    text4_ = new QLineEdit(dictFrame_);
    text4_->setGeometry(8, 110, 116, 22);
    command6_ = button(dictFrame_, "Find Word", "Find a word in the dictionary", 8, 138, 116);
    command4_ = button(dictFrame_, "Find Meaning", nullptr, 8, 170, 116);
    command4_->setToolTip(QStringLiteral("Find meaning of a word from ") + siteName_);
}

void CrosswordWindow::buildSolutionFrame(QWidget* central)
{
    solutionFrame_ = new QGroupBox(QStringLiteral("SOLUTION"), central);
    solutionFrame_->setGeometry(2, kSolutionTop, kFrameWidth, 186);
    command20_ = button(solutionFrame_, "Compile", "Find solution", 8, 20, 56);
    command18_ = button(solutionFrame_, "Print", "Print grid with black squares and letters", 68, 20, 56);
    command8_ = button(solutionFrame_, "Halt", "Halt the current solution", 8, 50, 116);
    wordProg_ = new ProgBar(solutionFrame_, ProgBar::Build::DrawnBar);
    wordProg_->setGeometry(8, 80, 116, 20);
    label1_ = new QLabel(solutionFrame_);
    label1_->setGeometry(8, 104, 116, 18);
    // The difficulty gauge: a red bar inside a box.
    shape1_ = new QFrame(solutionFrame_);
    static_cast<QFrame*>(shape1_)->setFrameShape(QFrame::Box);
    shape1_->setGeometry(8, 130, 1485 / kTwipsPerPixel, 14);
    shape2_ = new QWidget(shape1_);
    shape2_->setAutoFillBackground(true);
    QPalette red = shape2_->palette();
    red.setColor(QPalette::Window, Qt::red);
    shape2_->setPalette(red);
    shape2_->setGeometry(1, 1, 6, 12);
    auto* label6 = new QLabel(QStringLiteral("Easy        Impossible"), solutionFrame_);
    label6->setGeometry(8, 148, 116, 18);
}

// The whole run's bar under the frames; the word bar of the solution frame
// gets the same look.
void CrosswordWindow::buildProgressBars(QWidget* central)
{
    progBar_ = new ProgBar(central, ProgBar::Build::DrawnBar);
    progBar_->setGeometry(2, kSolutionTop + 190, kFrameWidth, 20);
    for (ProgBar* bar : {progBar_, wordProg_}) {
        bar->SetBarColor(platform::rgb(120, 170, 230));
        // The caption stays readable over the bar as it grows: it is drawn
        // on top, on a clear background, instead of behind the bar.
        bar->label1()->setAutoFillBackground(false);
        bar->label1()->raise();
    }
}

// The title line over the puzzle picture, which scrolls inside its pane.
void CrosswordWindow::buildPuzzleView(QWidget* central)
{
    constexpr int viewWidth = 9225 / kTwipsPerPixel, viewHeight = 9525 / kTwipsPerPixel;
    picture2_ = new QWidget(central);
    picture2_->setGeometry(kFrameWidth + 8, 2, viewWidth, viewHeight);
    text5_ = new QLineEdit(picture2_);
    text5_->setGeometry(2, 0, viewWidth - 22, 20);
    connect(text5_, &QLineEdit::textChanged, this, [this](const QString& t) { engine_.title = ss(t); });
    picture1_ = new platform::Surface(picture2_);
    picture1_->setBackColour(kPlainColour);
    picture1_->move(30 / kTwipsPerPixel, 330 / kTwipsPerPixel);
    picture1_->installEventFilter(this);
    picture1_->setFocusPolicy(Qt::ClickFocus);
    vScroll_ = new QScrollBar(Qt::Vertical, picture2_);
    vScroll_->setGeometry(viewWidth - 18, 22, 18, viewHeight - 40);
    hScroll_ = new QScrollBar(Qt::Horizontal, picture2_);
    hScroll_->setGeometry(0, viewHeight - 18, viewWidth - 18, 18);
    connect(vScroll_, &QScrollBar::valueChanged, this, [this](int v) {
        picture1_->move(picture1_->x(), 330 / kTwipsPerPixel - v);
        picture1_->setFocus();
    });
    connect(hScroll_, &QScrollBar::valueChanged, this, [this](int v) {
        picture1_->move(30 / kTwipsPerPixel - v, picture1_->y());
        picture1_->setFocus();
    });
    picture1_->lower();
}

// The grid size and the black-square count are checked as they are typed.
void CrosswordWindow::connectEntryBoxes()
{
    connect(text3_, &QLineEdit::textEdited, this, [this](const QString& t) {
        engine_.sizeEdited(ss(t));
        text2_->setText(qs(engine_.blackText));
        refreshCounts();
    });
    connect(text3_, &QLineEdit::editingFinished, this, [this] {
        engine_.sizeLeft();
        text3_->setText(qs(engine_.sizeText));
    });
    connect(text2_, &QLineEdit::textEdited, this, [this](const QString& t) {
        engine_.blackEdited(ss(t));
        label2_->setText(qs(engine_.percentText));
    });
}

void CrosswordWindow::connectCommands()
{
    auto askThenPrint = [this](const QString& question, bool solution) {
        if (platform::msgBox(question, platform::MsgButtons::YesNo, {}, platform::MsgIcon::None, 1, this) ==
            platform::MsgResult::Yes)
            printPuzzle(solution);
    };
    onRelease(command2_, this, [this](Qt::MouseButton) { draw(); });
    onRelease(command22_, this, [this](Qt::MouseButton) { clearWords(); });
    onRelease(command7_, this,
              [askThenPrint](Qt::MouseButton) { askThenPrint(QStringLiteral("Do you want to print grid?"), false); });
    onRelease(command1_, this, [this](Qt::MouseButton) { blacksx_->popup(QCursor::pos()); });
    onRelease(command19_, this, [this](Qt::MouseButton) { check(); });
    onRelease(command6_, this, [this](Qt::MouseButton) { findWord(); });
    onRelease(command4_, this, [this](Qt::MouseButton) { findMeaning(); });
    onRelease(command20_, this, [this](Qt::MouseButton) { solutionx_->popup(QCursor::pos()); });
    connect(command18_, &QPushButton::clicked, this,
            [askThenPrint] { askThenPrint(QStringLiteral("Do you want to print solution?"), true); });
    onRelease(command8_, this, [this](Qt::MouseButton) { halt(); });
}

// The separate window that shows the whole puzzle small.
void CrosswordWindow::buildOverview()
{
    form2_ = new QWidget(this, Qt::Window); // kept with the puzzle window
    form2_->setWindowTitle(QStringLiteral("Puzzle Overview"));
    form2_->resize(3015 / kTwipsPerPixel + 8, 3015 / kTwipsPerPixel + 8);
    picture3_ = new platform::Surface(form2_);
    picture3_->setBackColour(kPlainColour);
    picture3_->setGeometry(4, 4, 3015 / kTwipsPerPixel, 3015 / kTwipsPerPixel);
}

void CrosswordWindow::buildMenus()
{
    gdpx_ = menuBar()->addMenu(QString::fromLatin1(kProgram));
    gdpx_->addAction(QStringLiteral("Load"), this, [this] { load(); });
    gdpx_->addAction(QStringLiteral("Update"), this, [this] { update(); });
    gdpx_->addAction(QStringLiteral("Save As"), this, [this] { saveAs(); });
    gdpx_->addAction(QStringLiteral("Copy to Bitmap"), this, [this] { copyToBitmap(); });
    gdpx_->addAction(QStringLiteral("Overview"), this, [this] {
        redrawNow();
        platform::bringForward(*form2_);
    });
    gdpx_->addAction(QStringLiteral("Help"), this, [this] { showHelp(); });
    gdpx_->addAction(QStringLiteral("About"), this, [this] { showAbout(); });
    gdpx_->addSeparator();
    gdpx_->addAction(QStringLiteral("Exit"), this, [this] { close(); });

    blacksx_ = new QMenu(QStringLiteral("blacks"), this);
    blacksx_->addAction(QStringLiteral("Random"), this, [this] { randomLayout(); });
    blacksx_->addAction(QStringLiteral("2x2 Pattern"), this, [this] { patternLayout(); });
    blacksx_->addSeparator();
    blacksx_->addAction(QStringLiteral("Cancel"));

    solutionx_ = new QMenu(QStringLiteral("Solution"), this);
    solutionx_->addAction(QStringLiteral("Start Random Location"), this, [this] { solve(0); });
    solutionx_->addAction(QStringLiteral("Specify Start Location"), this, [this] { solve(1); });
    solutionx_->addAction(QStringLiteral("Resume"), this, [this] { solve(2); });
    solutionx_->addSeparator();
    solutionx_->addAction(QStringLiteral("Cancel"));
}

QWidget* CrosswordWindow::developerFrames()
{
    if (!devPanel_)
        buildDeveloperFrames();
    return devPanel_;
}

void CrosswordWindow::buildDeveloperFrames()
{
    devPanel_ = new QWidget(centralWidget());
    devPanel_->setEnabled(framesOn_);
    const int left = kNormalWidth - 4;
    const int width = kDeveloperWidth - kNormalWidth - 4;
    devPanel_->setGeometry(left, 2, width, kHeight - 30);
    auto* tools = new QGroupBox(QStringLiteral("Frame4"), devPanel_);
    tools->setGeometry(0, 0, width, 158);
    auto* split = button(tools, "SplitMaxLine", nullptr, 4, 18, width / 2 - 6, 22);
    auto* cross = button(tools, "FindIntersection", nullptr, width / 2, 18, width / 2 - 4, 22);
    auto* crit = button(tools, "FindCriticality", nullptr, 4, 44, width / 2 - 6, 22);
    auto* masks = button(tools, "CheckAllMasks", nullptr, width / 2, 44, width / 2 - 4, 22);
    // These three do nothing, as in the layout they come from.
    auto* fitA = button(tools, "FitAcross2End", nullptr, 4, 70, width / 2 - 6, 22);
    auto* fitD = button(tools, "FitDown2End", nullptr, width / 2, 70, width / 2 - 4, 22);
    auto* lengths = button(tools, "FindWordLengths", nullptr, 4, 96, width / 2 - 6, 22);
    Q_UNUSED(fitA);
    Q_UNUSED(fitD);
    Q_UNUSED(lengths);
    // Writes the box's text into the corner margin cell (0, 0), outside the
    // grid: a drawing check that leaves the puzzle as it is.
    fillCell_ = button(tools, "Fill Current Cell", nullptr, 4, 122, width / 2 - 6, 22);
    fillText_ = new QLineEdit(tools);
    fillText_->setGeometry(width / 2, 122, width / 2 - 4, 22);
    onRelease(fillCell_, this, [this](Qt::MouseButton) {
        if (busy())
            return;
        const QString text = fillText_->text().toUpper();
        engine_.setCell(0, 0, text.isEmpty() ? ' ' : text.at(0).toLatin1());
        redrawNow();
    });
    connect(split, &QPushButton::clicked, this, [this] {
        if (busy())
            return;
        engine_.listOpenSlots();
        const Cell at = engine_.splitMaxLine();
        message("Split Line placed at" + platform::numberText(at.row) + platform::numberText(at.col));
        engine_.countBlackSquares();
        redrawNow();
    });
    onRelease(cross, this, [this](Qt::MouseButton b) {
        if (busy())
            return;
        engine_.clearHighlights();
        engine_.listCrossingSlots(engine_.selectedRow, engine_.selectedCol, b == Qt::RightButton ? 'D' : 'A');
        refreshDeveloperLists();
    });
    connect(crit, &QPushButton::clicked, this, [this] {
        if (busy())
            return;
        engine_.rankSlots();
        refreshDeveloperLists();
    });
    connect(masks, &QPushButton::clicked, this, [this] {
        if (busy())
            return;
        const int failing = engine_.buildQueue();
        if (failing == -99)
            message("All masks can be filled");
        else
            message("cannot find match to mask:" + engine_.list2()[static_cast<std::size_t>(failing)]);
        refreshDeveloperLists();
    });

    const char* titles[] = {"LIST7 Masks Examined",  "Words Made",
                            "LIST2 List of Possible Words", "LIST3 Matching Words",
                            "LIST5 Count of Mask Matches", "LIST6 Last Solution Words from List4",
                            "LIST8 Solution Log"};
    const int each = (kHeight - 30 - 162 - 70) / 7;
    for (int i = 0; i < 7; ++i) {
        auto* frame = new QGroupBox(QString::fromLatin1(titles[i]), devPanel_);
        frame->setGeometry(0, 162 + i * each, width, each - 2);
        auto* list = new QListWidget(frame);
        list->setGeometry(4, 18, width - 8, each - 24);
        devLists_[static_cast<std::size_t>(i)] = list;
    }
    auto* extra = new QGroupBox(QStringLiteral("LIST9 / LIST10 Regions and Chains"), devPanel_);
    extra->setGeometry(0, 162 + 7 * each, width, 66);
    devLists_[7] = new QListWidget(extra);
    devLists_[7]->setGeometry(4, 18, width - 8, 44);
    devPanel_->hide();
}

// ---- drawing -----------------------------------------------------------------------------

void CrosswordWindow::layoutGrid()
{
    const int n = engine_.grid().size();
    const int side = (n * kCellPitch + 100) / kTwipsPerPixel;
    picture1_->setPixelSize(side, side);
    const bool scroll = n >= 23;
    const int max = scroll ? (n - 21) * kCellPitch / kTwipsPerPixel : 0;
    for (QScrollBar* bar : {vScroll_, hScroll_}) {
        bar->setValue(0);
        bar->setRange(0, max);
        bar->setSingleStep(kCellPitch / kTwipsPerPixel);
        bar->setPageStep(5 * kCellPitch / kTwipsPerPixel);
        bar->setEnabled(scroll);
    }
    picture1_->move(30 / kTwipsPerPixel, 330 / kTwipsPerPixel);
}

void CrosswordWindow::redrawNow()
{
    redrawPending_ = false;
    const int side = (engine_.grid().size() * kCellPitch + 100) / kTwipsPerPixel;
    if (picture1_->width() != side)
        layoutGrid();
    picture1_->cls();
    drawGrid(*picture1_, engine_);
    picture1_->refresh();
    picture3_->cls();
    drawOverview(*picture3_, engine_);
    picture3_->refresh();
}

void CrosswordWindow::scheduleRedraw()
{
    if (redrawPending_)
        return;
    redrawPending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (redrawPending_)
            redrawNow();
    });
}

void CrosswordWindow::cellPainted(int, int) { scheduleRedraw(); }

void CrosswordWindow::gridRedrawn()
{
    scheduleRedraw();
    refreshCounts();
}

void CrosswordWindow::progress(int bar, double value, double max, const std::string& caption)
{
    ProgBar* p = bar == 0 ? progBar_ : wordProg_;
    p->Setmax(max);
    p->SetValue(value);
    p->SetCaption(qs(caption));
}

void CrosswordWindow::refreshCounts()
{
    if (text2_->text() != qs(engine_.blackText))
        text2_->setText(qs(engine_.blackText));
    label2_->setText(qs(engine_.percentText));
    label1_->setText(qs(engine_.clueCountText));
    if (text3_ && !text3_->hasFocus() && platform::leadingNumber(ss(text3_->text())) !=
                                             platform::leadingNumber(engine_.sizeText))
        text3_->setText(qs(engine_.sizeText));
}

void CrosswordWindow::countsChanged()
{
    refreshCounts();
    showDifficulty();
}

void CrosswordWindow::showDifficulty()
{
    const int level = engine_.difficultyLevel();
    shape2_->setGeometry(1, 1, 30 * level / kTwipsPerPixel, shape1_->height() - 2);
}

void CrosswordWindow::setFramesEnabled(bool on)
{
    for (QWidget* w : {static_cast<QWidget*>(solutionFrame_), static_cast<QWidget*>(gridFrame_),
                       static_cast<QWidget*>(dictFrame_), static_cast<QWidget*>(blacksFrame_), picture2_})
        w->setEnabled(on);
    gdpx_->setEnabled(on);
    framesOn_ = on;
    if (devPanel_)
        devPanel_->setEnabled(on);
}

void CrosswordWindow::framesEnabled(bool on)
{
    // While long work runs, the busy hold decides what can be used.
    if (!busy())
        setFramesEnabled(on);
}

bool CrosswordWindow::repaintDue() { return isVisible() && (!yieldedThisRun_ || sinceYield_.elapsed() >= kYieldEveryMs); }

void CrosswordWindow::poll()
{
    if (!yieldedThisRun_ || sinceYield_.elapsed() >= kYieldEveryMs) {
        yieldedThisRun_ = true;
        if (redrawPending_)
            redrawNow();
        refreshCounts();
        if (devPanel_ && devPanel_->isVisible())
            refreshDeveloperLists();
        pacer_.wait(1);
        sinceYield_.restart();
    }
    if (pacer_.stopped())
        engine_.requestHalt();
}

void CrosswordWindow::message(const std::string& text)
{
    redrawNow();
    platform::msgBox(qs(text), platform::MsgButtons::Ok, {}, platform::MsgIcon::None, 1, this);
}

bool CrosswordWindow::askYesNo(const std::string& text)
{
    redrawNow();
    return platform::msgBox(qs(text), platform::MsgButtons::YesNo, {}, platform::MsgIcon::None, 1, this) ==
           platform::MsgResult::Yes;
}

crossword::View::TryAnswer CrosswordWindow::askTryLimit(const std::string& text)
{
    redrawNow();
    // Enter goes on with the fill unless the user has asked it to stop.
    const int defaultButton = engine_.haltRequested() || pacer_.stopped() ? 1 : 2;
    switch (platform::msgBox(qs(text), platform::MsgButtons::AbortRetryIgnore, {}, platform::MsgIcon::None,
                             defaultButton, this)) {
    case platform::MsgResult::Retry:
        return TryAnswer::Retry;
    case platform::MsgResult::Ignore:
        return TryAnswer::Ignore;
    default:
        return TryAnswer::Abort;
    }
}

std::optional<std::string> CrosswordWindow::input(const std::string& prompt, const std::string& title,
                                                  const std::string& defaultText)
{
    const auto answer = platform::dialogs().input({qs(prompt), qs(title), qs(defaultText), false}, this);
    if (!answer)
        return std::nullopt;
    return ss(*answer);
}

void CrosswordWindow::logLine(const std::string& text) { developerList(6)->addItem(qs(text)); }

void CrosswordWindow::refreshDeveloperLists()
{
    developerFrames();
    auto fill = [](QListWidget* list, const QStringList& items) {
        list->clear();
        list->addItems(items);
    };
    QStringList memo, history, slotLines, matching, queue, steps, extra;
    for (const auto& [pattern, count] : engine_.maskMemo())
        memo << qs(pattern) + QStringLiteral("\t") + QString::number(count);
    for (const auto& s : engine_.list12())
        history << qs(s);
    for (const auto& h : engine_.wordHistory())
        history << qs(h.word) + QStringLiteral("\t") + QString::number(h.data);
    for (const auto& s : engine_.list2())
        slotLines << qs(s);
    for (const auto& c : engine_.trials())
        matching << qs(c.text());
    for (const auto& c : engine_.candidates())
        matching << qs(c.text());
    for (const auto& s : engine_.rankedList())
        matching << qs(s);
    for (const auto& s : engine_.chainList())
        queue << qs(s);
    for (const auto& q : engine_.workQueue())
        queue << qs(q.text());
    for (const auto& s : engine_.stepHistory())
        steps << qs(s.text());
    for (const auto& s : engine_.regionList())
        extra << qs(s);
    for (const auto& s : engine_.protectedCells())
        extra << qs(s);
    fill(devLists_[0], memo);
    fill(devLists_[1], history);
    fill(devLists_[2], slotLines);
    fill(devLists_[3], matching);
    fill(devLists_[4], queue);
    fill(devLists_[5], steps);
    fill(devLists_[7], extra);
}

// ---- commands ----------------------------------------------------------------------------

void CrosswordWindow::draw()
{
    if (busy())
        return;
    engine_.sizeText = ss(text3_->text());
    engine_.resetGrid();
    text3_->setText(qs(engine_.sizeText).trimmed());
    redrawNow();
}

void CrosswordWindow::clearWords()
{
    if (busy())
        return;
    engine_.clearSolution();
    redrawNow();
}

void CrosswordWindow::randomLayout() { layout(&Engine::placeRandomBlacks); }

void CrosswordWindow::patternLayout() { layout(&Engine::placePatternBlacks); }

void CrosswordWindow::layout(void (Engine::*place)())
{
    if (busy())
        return;
    auto hold = busy_.hold();
    yieldedThisRun_ = false;
    setWindowTitle(QStringLiteral("New Puzzle"));
    engine_.sizeText = ss(text3_->text());
    engine_.blackText = ss(text2_->text());
    (engine_.*place)();
    redrawNow();
    refreshDeveloperLists();
}

void CrosswordWindow::check()
{
    if (busy())
        return;
    auto hold = busy_.hold();
    yieldedThisRun_ = false;
    engine_.checkGrid(false);
    showDifficulty();
    redrawNow();
    refreshDeveloperLists();
}

void CrosswordWindow::solve(int item)
{
    if (busy())
        return;
    auto hold = busy_.hold();
    yieldedThisRun_ = false;
    engine_.solve(item);
    redrawNow();
    refreshDeveloperLists();
}

void CrosswordWindow::halt()
{
    engine_.requestHalt();
}

void CrosswordWindow::chooseWordList(int index)
{
    if (busy())
        return;
    QString path, shown;
    if (index < 3) {
        shown = QString::fromLatin1(kLevelLists[index]);
        path = programPath(shown);
    } else {
        gf1_->SetTitle(QStringLiteral("Select a Dictionary file"));
        gf1_->SetFileTypes(QStringLiteral("*.txt;*.dic;*.dat"));
        gf1_->SetFileTypesName(QStringLiteral("Dictionary Files"));
        gf1_->SetDefaultDir(qs(platform::programFolder().string()));
        path = gf1_->GetFileName(QStringLiteral("OPEN"));
        shown = path;
        if (path.isEmpty()) {
            dictOpt_[static_cast<std::size_t>(lastDictOption_)]->setChecked(true);
            return;
        }
    }
    if (loadWordList(path, shown, true))
        lastDictOption_ = index;
    else
        dictOpt_[static_cast<std::size_t>(lastDictOption_)]->setChecked(true);
}

bool CrosswordWindow::loadWordList(const QString& path, const QString& shownName, bool announce)
{
    progress(0, 0, 20000, "Reading Dictionary");
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const std::string error = engine_.words().load(ss(path), ScrambleKeys{}.marker);
    QApplication::restoreOverrideCursor();
    progress(0, 0, 100, "");
    progress(1, 0, 100, "");
    if (!error.empty()) {
        message("Cannot read the word list " + ss(shownName) + ": " + error +
                "\r\nThe words loaded before stay in use.");
        return false;
    }
    label3_->setText(shownName);
    label3_->setToolTip(shownName);
    label9_->setText(qs(wordTotalText(engine_.words().total())));
    if (announce)
        message(ss(shownName) + " Read\r\n" + std::to_string(engine_.words().total()) + " words");
    return true;
}

void CrosswordWindow::findWord()
{
    const std::string word = platform::toUpper(ss(text4_->text()));
    const int n = static_cast<int>(word.size());
    const int idx = engine_.words().findWordIndex(n, word);
    if (idx != -1)
        message(word + " is word#" + std::to_string(idx) + " of " + std::to_string(engine_.words().count(n)) + " " +
                std::to_string(n) + "-letter words");
    else
        message(word + " not found");
}

void CrosswordWindow::findMeaning()
{
    DictionaryForm form(siteBase_);
    form.SetTag(text4_->text());
    if (!form.Show())
        message(ss(DictionaryForm::failureText(form.address(), QString::fromLatin1(kProgram))));
}

void CrosswordWindow::load()
{
    if (busy())
        return;
    gf1_->SetTitle(QStringLiteral("Select a saved solution file"));
    gf1_->SetFileTypes(QStringLiteral("*.gdp"));
    gf1_->SetFileTypesName(QStringLiteral("Crossword Files"));
    gf1_->SetDefaultDir(qs(platform::programFolder().string()));
    const QString path = gf1_->GetFileName(QStringLiteral("OPEN"));
    if (path.isEmpty())
        return;
    const auto bytes = platform::readBytes(ss(path));
    const PuzzleRead read = bytes ? parsePuzzle(*bytes) : PuzzleRead{PuzzleRead::Fault::Damaged, {}, {}};
    if (read.fault == PuzzleRead::Fault::EvenSize)
        return message("Grid size must be an odd number");
    if (!read.ok())
        return message("error loading: " + ss(path));
    engine_.setPuzzle(read.title, read.rows);
    text3_->setText(qs(engine_.sizeText));
    text5_->setText(qs(read.title));
    progress(0, 0, 100, "");
    progress(1, 0, 100, "");
    layoutGrid();
    redrawNow();
    setWindowTitle(QStringLiteral("Puzzle File: ") + path);
    puzzleFileName_ = path;
    showDifficulty();
    message(ss(path) + " loaded");
    setFramesEnabled(true);
}

void CrosswordWindow::saveAs()
{
    if (busy())
        return;
    gf1_->SetTitle(QStringLiteral("Select a file to save solution"));
    gf1_->SetFileTypes(QStringLiteral("*.gdp"));
    gf1_->SetFileTypesName(QStringLiteral("Crossword Files"));
    gf1_->SetDefaultDir(qs(platform::programFolder().string()));
    const QString path = gf1_->GetFileName(QStringLiteral("SAVE"));
    if (path.isEmpty() || !OverwriteQuestion(path, this))
        return;
    if (const auto written = platform::writeFileAtomic(ss(path), puzzleBytes(ss(text5_->text()), gridRows(engine_)));
        !written)
        return message("error saving: " + ss(path) + "\r\n" + written.reason() + "; the file was not changed.");
    setWindowTitle(QStringLiteral("Puzzle File: ") + path);
    puzzleFileName_ = path;
    message("Saved to: " + ss(path));
}

void CrosswordWindow::update()
{
    if (busy())
        return;
    if (puzzleFileName_.isEmpty())
        return message("No file name to save");
    if (platform::msgBox(QStringLiteral("Update ") + puzzleFileName_ + QStringLiteral(" ?"),
                         platform::MsgButtons::YesNo, {}, platform::MsgIcon::None, 1,
                         this) != platform::MsgResult::Yes)
        return;
    if (const auto written =
            platform::writeFileAtomic(ss(puzzleFileName_), puzzleBytes(ss(text5_->text()), gridRows(engine_)));
        !written)
        message("error saving: " + ss(puzzleFileName_) + "\r\n" + written.reason() + "; the file was not changed.");
}

void CrosswordWindow::copyToBitmap()
{
    if (busy())
        return;
    gf1_->SetTitle(QStringLiteral("Select destination file for a bitmap copy of this puzzle"));
    gf1_->SetFileTypes(QStringLiteral("*.bmp"));
    gf1_->SetFileTypesName(QStringLiteral("Puzzle Bitmap Files"));
    gf1_->SetDefaultDir(qs(platform::programFolder().string()));
    const QString path = gf1_->GetFileName(QStringLiteral("SAVE"));
    if (path.isEmpty() || !OverwriteQuestion(path, this))
        return;
    redrawNow();
    // The picture is written straight to the file; the clipboard is left alone.
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    const bool encoded = picture1_->image().save(&buffer, "BMP");
    if (!encoded || !platform::writeAtomic(ss(path), std::string_view(data.constData(), static_cast<std::size_t>(data.size()))))
        return message("error saving: " + ss(path) + "\r\nThe file was not changed.");
    message("Puzzle copied to:\r\n" + ss(path) + "\r\n" + platform::numberText(static_cast<double>(data.size())) +
            " bytes");
}

void CrosswordWindow::printPuzzle(bool withSolution)
{
    if (busy())
        return;
    // Without a system printer the puzzle goes into a PDF file of the user's choice.
    const std::optional<QString> pdf = platform::choosePrintTarget(
        this, qs(platform::currentFolder().string()), QStringLiteral("Gridler1.pdf"), pdfOutput_);
    if (!pdf)
        return;
    platform::PrinterObject printer;
    if (!pdf->isEmpty())
        printer.setPdfOutput(*pdf);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const bool ok = crossword::printPuzzle(printer, engine_, withSolution, [this](int done, int total) {
        progress(0, done, total, "Printing...");
    });
    QApplication::restoreOverrideCursor();
    progress(0, 0, 100, "");
    if (ok)
        message("Printing completed");
    else
        message("Printing failed: " + ss(printer.errorText()));
}

void CrosswordWindow::developerKey()
{
    if (engine_.developerMode) {
        developerFrames()->hide();
        resize(kNormalWidth, height());
        return;
    }
    const auto answer = platform::dialogs().input({QStringLiteral("enter code"), QString::fromLatin1(kProgram), {}, false}, this);
    if (!answer || *answer != developerCode_)
        return;
    refreshDeveloperLists();
    developerFrames()->show();
    resize(kDeveloperWidth, height());
    engine_.developerMode = true;
}

std::pair<int, int> CrosswordWindow::cellAt(QPoint pixel) const
{
    // Twips inside the drawn grid, whose boxes start 32 twips in.
    const int x = pixel.x() * kTwipsPerPixel - kGridMargin;
    const int y = pixel.y() * kTwipsPerPixel - kGridMargin;
    if (x < 0 || y < 0)
        return {0, 0};
    const int col = x / kCellPitch + 1, row = y / kCellPitch + 1;
    if (row > engine_.grid().size() || col > engine_.grid().size())
        return {0, 0};
    return {row, col};
}

QPoint CrosswordWindow::cellCentre(int row, int col) const
{
    return {((col - 1) * kCellPitch + kGridMargin + kCellPitch / 2) / kTwipsPerPixel,
            ((row - 1) * kCellPitch + kGridMargin + kCellPitch / 2) / kTwipsPerPixel};
}

bool CrosswordWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == this) {
            developerKey();
            return true;
        }
    }
    if (watched == picture1_ && event->type() == QEvent::MouseButtonRelease) {
        gridReleased(static_cast<QMouseEvent*>(event));
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void CrosswordWindow::gridReleased(QMouseEvent* event)
{
    if (busy())
        return;
    const auto [row, col] = cellAt(event->position().toPoint());
    if (row == 0)
        return;
    engine_.selectedRow = row;
    engine_.selectedCol = col;
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const int dir = event->button() == Qt::LeftButton ? 1 : 0;
    if (mods == Qt::ShiftModifier) {
        engine_.toggleBlackPair(row, col);
        showDifficulty();
        redrawNow();
    } else if (mods == Qt::ControlModifier) {
        const std::string current = engine_.grid().slotWord(row, col, dir);
        const std::string prompt = "Enter Word " + engine_.grid().clueNumber(row, col) + (dir == 1 ? "A" : "D");
        for (;;) {
            const auto answer = input(prompt, "Edit grid word", current);
            const std::string typed = platform::toUpper(platform::trim(answer.value_or("")));
            if (typed.empty())
                return;
            const bool letters = std::all_of(typed.begin(), typed.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; });
            if (typed.size() != current.size() || !letters)
                continue;
            engine_.writeSlotWord(row, col, typed, dir == 1 ? 'A' : 'D', static_cast<int>(typed.size()));
            for (const Cell& x : engine_.grid().slotCells(row, col, dir))
                engine_.paintCell(x.row, x.col, kPlainColour);
            redrawNow();
            return;
        }
    } else if (mods == Qt::NoModifier) {
        const QString word = qs(engine_.grid().slotWord(row, col, dir));
        text4_->setText(word);
        text4_->setToolTip(word);
    }
}

void CrosswordWindow::showHelp()
{
    if (!help_)
        help_ = new HelpForm(QStringLiteral("Gridler Help"), HelpForm::Variant::Standard, this);
    help_->SetTag(qs((platform::programFolder() / "gdpuzzle.htm").string()));
    platform::bringForward(*help_);
}

void CrosswordWindow::showAbout()
{
    AboutForm about(QStringLiteral("Gridler"),
                    QStringLiteral("\n\nPurpose of this program is to\nassist in making CrossWord Puzzles. \n"
                                   "For further help see the help page."),
                    QImage(), AboutForm::Closing::Standard, this);
    about.exec();
}

void CrosswordWindow::closeEvent(QCloseEvent* event)
{
    // A running layout, check or solve ends at its next step.
    engine_.requestHalt();
    pacer_.stop();
    form2_->hide();
    if (help_)
        help_->hide();
    QMainWindow::closeEvent(event);
}
