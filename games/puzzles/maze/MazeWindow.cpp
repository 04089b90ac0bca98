/*
 * Runs the race between the player and the monster and draws it in a second window beside the
 * controls. The model builds the maze and gives its text form, drawing_ turns that into the view's
 * picture, and arrow keys caught by eventFilter reach keyDown. The first step or bump starts
 * runMonster inside keyDown, and later keys arrive while that loop waits, so handlers can run with
 * a walk still on the stack. They share outcome_ (0 while undecided), trail_ (the cells drawn as
 * visited) and resets_, whose change tells a running walk to end. After a walk the model must be
 * restored before it is walked again, because the walk leaves its marks in the wall codes.
 */
#include "games/puzzles/maze/MazeWindow.h"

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
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/units.h"
#include "platform/window_place.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

using platform::qs;

// An arrow for the size cross: 0 up, 1 right, 2 down, 3 left.
QImage arrowPicture(int direction)
{
    // The triangle is drawn pointing up about the centre (8, 8) and turned a quarter clockwise per
    // step: for direction 1 the tip at (0, -6) turns to (6, 0), which is pixel (14, 8).
    QImage img(16, 16, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(8, 8);
    p.rotate(90.0 * direction);
    p.setBrush(QColor(0, 0, 128));
    p.setPen(Qt::NoPen);
    const QPointF tri[3] = {QPointF(0, -6), QPointF(6, 4), QPointF(-6, 4)};
    p.drawPolygon(tri, 3);
    return img;
}

QImage iconPicture()
{
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(192, 192, 192));
    QPainter p(&img);
    p.setPen(QPen(QColor(255, 0, 0), 3));
    p.drawLine(2, 2, 30, 2);
    p.drawLine(2, 2, 2, 30);
    p.drawLine(2, 30, 20, 30);
    p.drawLine(30, 2, 30, 30);
    p.drawLine(10, 10, 24, 10);
    p.drawLine(10, 10, 10, 24);
    p.drawLine(18, 18, 30, 18);
    p.fillRect(22, 24, 6, 6, QColor(128, 0, 0));
    return img;
}

} // namespace

// The maze is a window of its own, kept with the control window.
MazeView::MazeView(MazeWindow* owner) : QWidget(owner, Qt::Window), owner_(owner)
{
    setObjectName(QStringLiteral("MazeView"));
    setWindowTitle(QStringLiteral("Maze"));
    // paintEvent covers the whole widget, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// A picture that already has the size keeps its contents. Otherwise the new one starts black and
// the old drawing is lost, so the maze has to be drawn again after a change of size.
void MazeView::resizePicture(const QSize& size)
{
    if (picture_.size() == size)
        return;
    QImage next(size, QImage::Format_RGB32);
    next.fill(Qt::black);
    picture_ = next;
}

void MazeView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The corner pixel's colour fills whatever part of the window the picture does not cover; a
    // null picture has no pixel to ask for, hence the black.
    p.fillRect(rect(), picture_.isNull() ? QColor(Qt::black) : QColor(picture_.pixel(0, 0)));
    p.drawImage(0, 0, picture_);
}

void MazeView::mousePressEvent(QMouseEvent* event)
{
    // A left press with Shift is a command to the owner, so it does not begin a drag. Every press
    // is passed on below, whether it drags or not.
    if (event->button() == Qt::LeftButton && !(event->modifiers() & Qt::ShiftModifier)) {
        dragging_ = true;
        pressAt_ = event->position().toPoint();
    }
    owner_->viewPressed(event->button(), event->modifiers());
}

void MazeView::mouseMoveEvent(QMouseEvent* event)
{
    // Positions are relative to the window, which moves along, so adding the offset from the press
    // point keeps that point under the cursor. Pressed at (10, 10) and now at (15, 12), the window
    // moves by (5, 2).
    if (dragging_)
        move(pos() + event->position().toPoint() - pressAt_);
}

void MazeView::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

void MazeView::mouseDoubleClickEvent(QMouseEvent*) { owner_->viewDoubleClicked(); }

// The order matters: drawing_ needs the view, applyColours needs the samples that buildControls
// makes, and the maze can be built and drawn only once size and colours are set.
MazeWindow::MazeWindow(QWidget* parent) : QMainWindow(parent), pacer_(this)
{
    setWindowTitle(QStringLiteral("maze"));
    setWindowIcon(QIcon(QPixmap::fromImage(iconPicture())));
    folder_ = platform::currentFolder();
    view_ = new MazeView(this);
    drawing_.setView(view_);
    view_->setWindowIcon(windowIcon());
    buildControls();
    platform::makeWindowFixed(*this);
    qApp->installEventFilter(this);

    platform::rng().seedFromClock();
    const maze::SettingsRead read = maze::readSettings(folder_);
    // The program tells of no file error, but a damaged settings file is
    // still kept aside before Exit writes its own.
    if (!read.problem.empty())
        settingsWritable_ = platform::setDamagedFileAside(maze::settingsPath(folder_), qs(read.problem),
                                                          windowTitle(), this, false);
    const maze::Settings& s = read.settings;
    model_.setSize(s.cols, s.rows);
    soundOn_ = s.sound == 1;
    soundBox_->setChecked(soundOn_);
    speed_->setValue(s.speed);
    colours_ = s.colours;
    applyColours();
    // Set directly because valueChanged is not sent when the saved speed equals the bar's starting
    // value of 0. A speed of 27000 gives a delay of 3000.
    stepDelay_ = speed_->maximum() - speed_->value();

    model_.buildWithRetries();
    drawing_.fitView();
    drawing_.clear();
    renderPlain();
    sizeCaption();
    freshMaze_ = true;
    move(0, 0);
    adjustSize();
    // The width is final only after adjustSize, so the maze window is placed beside the controls
    // here.
    view_->move(width() + 1, 0);
    view_->show();
}

MazeWindow::~MazeWindow()
{
    // The filter comes off first, so events sent while the view is being deleted no longer pass
    // through eventFilter. Deleting the view here also takes it off this window's list of
    // children, so it is not deleted twice.
    qApp->removeEventFilter(this);
    delete view_;
}

void MazeWindow::buildControls()
{
    // The menus come first because the height of the filled menu bar is taken off the central
    // widget's height below.
    buildMenus();
    auto* central = new QWidget(this);
    setCentralWidget(central);
    central->setFixedSize(200, platform::pixelsTruncated(6400) - menuBar()->sizeHint().height());
    buildSpeedBar(central);
    buildSizeButtons(central);
    buildCommandButtons(central);
    buildPlayOptions(central);
    buildColourButtons(central);

    status_ = new QLabel(central);
    status_->setObjectName(QStringLiteral("Label2"));
    status_->setGeometry(4, 402, 192, 16);
}

void MazeWindow::buildMenus()
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("Maze"));
    // The help window is made on first use and then kept, so closeEvent has to close it if it
    // exists.
    helpx_ = menu->addAction(QStringLiteral("Help"), this, [this] {
        if (!help_)
            help_ = std::make_unique<HelpForm>(QStringLiteral("maze Help"), HelpForm::Variant::Standard, this);
        QString folder = qs(platform::programFolder().string());
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        help_->SetTag(folder + QStringLiteral("maze.htm"));
        help_->setWindowModality(Qt::ApplicationModal);
        help_->show();
    });
    aboutx_ = menu->addAction(QStringLiteral("About"), this, [this] {
        playsound(QStringLiteral("cnqmenu.wav"));
        AboutForm about(QStringLiteral("maze"),
                        QStringLiteral("maze: race the monster through the maze. You start at the exit at the "
                                       "bottom and must reach the entrance at the top before the monster, "
                                       "which walks from the entrance to the exit, gets out or gets you."),
                        iconPicture(), AboutForm::Closing::OkOnly, this);
        about.setObjectName(QString::fromLatin1(kAboutObjectName));
        about.exec();
    });
    exitx_ = menu->addAction(QStringLiteral("Exit"), this, [this] { close(); });
}

// The top of the bar is value 0 and the longest delay, the bottom is 30000 and no delay at all.
// runMonster reads stepDelay_ on every animated pass, so moving the bar changes the speed of a
// walk already under way.
void MazeWindow::buildSpeedBar(QWidget* central)
{
    speedFrame_ = new QGroupBox(QStringLiteral("Speed"), central);
    speedFrame_->setObjectName(QStringLiteral("SpeedFrame"));
    speedFrame_->setGeometry(4, 4, 52, 176);
    auto* s = new QLabel(QStringLiteral("S"), speedFrame_);
    s->setGeometry(20, 18, 12, 14);
    speed_ = new QScrollBar(Qt::Vertical, speedFrame_);
    speed_->setObjectName(QStringLiteral("Speedrange"));
    speed_->setGeometry(17, 34, 18, 120);
    speed_->setRange(0, maze::kSpeedMax);
    speed_->setSingleStep(100);
    speed_->setPageStep(500);
    auto* f = new QLabel(QStringLiteral("F"), speedFrame_);
    f->setGeometry(20, 156, 12, 14);
    connect(speed_, &QScrollBar::valueChanged, this, [this] { stepDelay_ = speed_->maximum() - speed_->value(); });
}

void MazeWindow::buildSizeButtons(QWidget* central)
{
    sizeFrame_ = new QGroupBox(QStringLiteral("Maze Size"), central);
    sizeFrame_->setObjectName(QStringLiteral("PuSizeFrame"));
    sizeFrame_->setGeometry(62, 4, 134, 92);
    // The positions run up, right, down, left, the order in which arrowPicture turns and
    // sizeClicked reads its index.
    constexpr QPoint kCross[4] = {QPoint(55, 18), QPoint(85, 44), QPoint(55, 68), QPoint(25, 44)};
    constexpr int kArrow[4] = {0, 1, 2, 3};
    for (int i = 0; i < 4; ++i) {
        auto* b = new Cellpane(sizeFrame_);
        b->setObjectName(QStringLiteral("puzsize%1").arg(i));
        b->setGeometry(kCross[i].x(), kCross[i].y(), 24, 22);
        b->SetCaption(QString());
        b->SetPicture(arrowPicture(kArrow[i]));
        b->DrawCellpane();
        connect(b, &Cellpane::Click, this, [this, i] { sizeClicked(i); });
        sizeButtons_[static_cast<std::size_t>(i)] = b;
    }
}

void MazeWindow::buildCommandButtons(QWidget* central)
{
    commands_ = new QGroupBox(QStringLiteral("Options"), central);
    commands_->setObjectName(QStringLiteral("Comands"));
    commands_->setGeometry(62, 98, 134, 94);
    auto makeButton = [this](const QString& caption, const QString& name, int y) {
        auto* b = new Cellpane(commands_);
        b->setObjectName(name);
        b->setGeometry(8, y, 118, 22);
        b->SetCaption(caption);
        b->DrawCellpane();
        return b;
    };
    clear_ = makeButton(QStringLiteral("Clear"), QStringLiteral("ClearPuz"), 18);
    showSol_ = makeButton(QStringLiteral("Show solution"), QStringLiteral("ShowSolx"), 42);
    print_ = makeButton(QStringLiteral("Print"), QStringLiteral("PrintForm2"), 66);
    connect(clear_, &Cellpane::Click, this, [this] { restartMaze(); });
    // This button listens to MouseUp because showSolution needs to know which mouse button was
    // used: button 2 animates the walk and every other one counts as 1.
    connect(showSol_, &Cellpane::MouseUp, this, [this](const BoxMouseEvent& e) { showSolution(e.button == 2 ? 2 : 1); });
    connect(print_, &Cellpane::Click, this, [this] { printMaze(); });
}

void MazeWindow::buildPlayOptions(QWidget* central)
{
    options_ = new QGroupBox(QStringLiteral("Play"), central);
    options_->setObjectName(QStringLiteral("Options"));
    options_->setGeometry(4, 194, 192, 74);
    struct Option {
        QCheckBox* MazeWindow::*box;
        const char* caption;
        const char* tip;
        int top;
    };
    // Each row names the member that receives its box, so the boxes exist for the connections made
    // after the loop.
    static constexpr Option kOptions[] = {
        {&MazeWindow::soundBox_, "Sound", "Set sound on/off", 16},
        {&MazeWindow::gridBox_, "Show Grid", "Show full maze", 34},
        {&MazeWindow::traceBox_, "Trace moves", "Leave trace behind user moves", 52},
    };
    for (const Option& o : kOptions) {
        auto* box = new QCheckBox(QString::fromLatin1(o.caption), options_);
        box->setToolTip(QString::fromLatin1(o.tip));
        box->setGeometry(8, o.top, 170, 18);
        this->*o.box = box;
    }
    // `clicked` comes from the user and not from setChecked, so setting the box here does not call
    // this again. The flag changes before playsound, which is why switching on is heard.
    connect(soundBox_, &QCheckBox::clicked, this, [this] {
        soundOn_ = !soundOn_;
        if (soundOn_)
            playsound(QStringLiteral("cnqsndon.wav"));
        soundBox_->setChecked(soundOn_);
        speed_->setFocus();
    });
    // Switching the grid off leaves the border, its two openings and the player; inner walls then
    // appear cell by cell as keyDown uncovers them.
    connect(gridBox_, &QCheckBox::clicked, this, [this](bool on) {
        showFull_ = on;
        if (on) {
            drawing_.drawFromText(model_.plainLines(), false);
        } else {
            drawing_.clear();
            drawing_.drawOuterWalls();
            drawing_.fillCell(model_.rows(), model_.exitCol(), back_);
            drawing_.fillCell(1, model_.entryCol(), back_);
            drawing_.fillCell(playerRow_, playerCol_, player_);
        }
        speed_->setFocus();
    });
    connect(traceBox_, &QCheckBox::clicked, this, [this] { speed_->setFocus(); });
}

// A button per colour that can be set, each with its sample beside it.
void MazeWindow::buildColourButtons(QWidget* central)
{
    colourFrame_ = new QGroupBox(QStringLiteral("Colors"), central);
    colourFrame_->setObjectName(QStringLiteral("Frame1"));
    colourFrame_->setGeometry(4, 270, 192, 130);
    const char* kNames[5] = {"Background", "Grid", "Monster", "Player", "Trace"};
    for (int i = 0; i < 5; ++i) {
        auto* b = new Cellpane(colourFrame_);
        b->setObjectName(QStringLiteral("SetColor%1").arg(i));
        b->setGeometry(8, 18 + 21 * i, 110, 19);
        b->SetCaption(QString::fromLatin1(kNames[i]));
        b->DrawCellpane();
        connect(b, &Cellpane::Click, this, [this, i] { colourClicked(i); });
        colourButtons_[static_cast<std::size_t>(i)] = b;
        auto* sample = new QFrame(colourFrame_);
        sample->setObjectName(QStringLiteral("ColSamp%1").arg(i));
        sample->setFrameShape(QFrame::Box);
        sample->setGeometry(126, 18 + 21 * i, 56, 19);
        // Without this the sample would not paint the Window colour that applyColours puts into
        // its palette.
        sample->setAutoFillBackground(true);
        samples_[static_cast<std::size_t>(i)] = sample;
    }
}

void MazeWindow::playsound(const QString& name)
{
    if (soundOn_)
        platform::Sound::play(qs((folder_ / name.toStdString()).string()));
}

// The colour buttons are not among the locked panels; colourClicked itself turns away clicks
// during a walk. Unlocking also enables commands_, so code that wants those buttons off must
// disable them after calling this.
void MazeWindow::lockPanels(bool locked)
{
    for (QWidget* w : {static_cast<QWidget*>(sizeFrame_), static_cast<QWidget*>(speedFrame_),
                       static_cast<QWidget*>(commands_), static_cast<QWidget*>(options_)})
        w->setEnabled(!locked);
}

void MazeWindow::sizeCaption()
{
    sizeFrame_->setTitle(QStringLiteral("SIZE") + qs(platform::numberText(model_.cols())) + QStringLiteral(",")
                         + qs(platform::numberText(model_.rows())));
}

// This sets the colours for later drawing and updates the samples, but does not redraw the maze;
// colourClicked decides what has to be redrawn.
void MazeWindow::applyColours()
{
    back_ = maze::paletteColour(colours_[0]);
    monster_ = maze::paletteColour(colours_[2]);
    player_ = maze::paletteColour(colours_[3]);
    trace_ = maze::paletteColour(colours_[4]);
    drawing_.setColours(back_, maze::paletteColour(colours_[1]), player_);
    for (int i = 0; i < 5; ++i) {
        QPalette pal = samples_[static_cast<std::size_t>(i)]->palette();
        pal.setColor(QPalette::Window, platform::toQColor(maze::paletteColour(colours_[static_cast<std::size_t>(i)])));
        samples_[static_cast<std::size_t>(i)]->setPalette(pal);
    }
}

// ---- drawing ----

void MazeWindow::renderPlain()
{
    // renderPlain in the model also fixes the exit column, so the player can be put on the exit
    // only after this call.
    drawing_.drawFromText(model_.renderPlain(), true);
    playerRow_ = model_.rows();
    playerCol_ = model_.exitCol();
}

// Draws a new maze (fresh) or the saved one again, with the player back at the exit and no race
// running. Restoring also clears the marks of the last walk from the wall codes. It leaves
// outcome_, keyFloor_ and the solution flags alone, so callers that need them reset do it
// themselves. The result can be false only for a restore.
bool MazeWindow::redrawMaze(bool fresh)
{
    for (auto& row : trail_)
        row.fill(false);
    drawing_.fitView();
    bool ok = true;
    if (fresh)
        model_.buildWithRetries();
    else
        ok = model_.BuildMaze(true);
    drawing_.fitView();
    drawing_.clear();
    renderPlain();
    if (!fresh)
        sizeCaption();
    freshMaze_ = true;
    raceStarted_ = false;
    headRow_ = headCol_ = -1;
    return ok;
}

// ---- the race ----

void MazeWindow::keyDown(int k)
{
    // While a solution is shown keyFloor_ is 999, so every key stops here until restartMaze or a
    // change of the background or grid colour sets it back to 37.
    if (k < keyFloor_ || k > 40)
        return;
    if (!raceStarted_) {
        // Unless the full maze is wanted, the plan seen before the race is wiped and only the
        // border and the walls round the player are left.
        if (!showFull_) {
            drawing_.clear();
            drawing_.drawOuterWalls();
        }
        drawing_.showCellWalls(playerRow_, playerCol_);
        monsterRow_ = monsterCol_ = headRow_ = headCol_ = -1;
        outcome_ = 0;
        status_->clear();
        stepDelay_ = speed_->maximum() - speed_->value();
        lockPanels(false);
    }
    if (outcome_ != 0) {
        announce();
        return;
    }
    // Key 37 picks L, 38 T, 39 R and 40 B, the letters openSides uses for a cell's open sides.
    const char letter = "LTRB"[k - 37];
    const int dr = k == 38 ? -1 : k == 40 ? 1 : 0;
    const int dc = k == 37 ? -1 : k == 39 ? 1 : 0;
    if (model_.openSides(playerRow_, playerCol_).find(letter) == std::string::npos) {
        playsound(QStringLiteral("cnqerr3.wav"));
    } else {
        playsound(QStringLiteral("musrm.wav"));
        const int nr = playerRow_ + dr, nc = playerCol_ + dc;
        // The player starts at the exit, where the bottom side is open: with 20 rows, Down gives
        // row 21. Returning here also means that such a key does not start the race.
        if (nr < 1 || nr > model_.rows())
            return; // out through the entrance or the exit: the step is taken back
        drawing_.fillCell(playerRow_, playerCol_, traceBox_->isChecked() ? trace_ : back_);
        playerRow_ = nr;
        playerCol_ = nc;
        drawing_.fillCell(playerRow_, playerCol_, player_);
        drawing_.showCellWalls(playerRow_, playerCol_);
        // Meeting the monster is tested first, so stepping onto it in the entrance cell counts as
        // a hit and not as a win.
        if (playerRow_ == monsterRow_ && playerCol_ == monsterCol_)
            outcome_ = 4;
        else if (playerRow_ == 1 && playerCol_ == model_.entryCol())
            outcome_ = 3;
        if (outcome_ != 0) {
            announce();
            return;
        }
    }
    // A bump into a wall gets here as well as a real step, so either one sets the monster going.
    if (!raceStarted_) {
        raceStarted_ = true;
        // False means that the walk was cancelled by announce, stopWalk or closing. Whoever did
        // that has already set the state for what comes next, so nothing may be changed here.
        if (!runMonster(true))
            return;
        freshMaze_ = false;
        commands_->setEnabled(true);
        lockPanels(false);
        if (outcome_ != 0)
            announce();
    }
}

// Paints the view and lets waiting events in, at most once every 15 ms, so that a walk with little
// or no delay is not held up by painting at each step.
bool MazeWindow::yieldOnce()
{
    constexpr qint64 kEveryMs = 15;
    const qint64 now = platform::clock().nowMs();
    // A negative lastYield_ forces the first pass, and a clock that has gone backwards also leads
    // to a yield instead of a long silence.
    if (lastYield_ >= 0 && now >= lastYield_ && now - lastYield_ < kEveryMs)
        return true;
    view_->repaint();
    pacer_.wait(1);
    // The time is read again after the wait, so painting and event handling do not count towards
    // the next 15 ms.
    lastYield_ = platform::clock().nowMs();
    return true;
}

// Walks the monster from the entrance to the exit, with pauses when `animate` is set and otherwise
// in one go with a single drawing at the end. It returns true when the walk ended by itself,
// through the exit, an outcome or a dead monster, and false when it was cancelled. The model must
// be freshly built or restored beforehand.
bool MazeWindow::runMonster(bool animate)
{
    // walking_ counts as busy until this function returns; the other handlers test that before
    // they touch the maze.
    auto hold = walking_.hold();
    // A cancelling handler raises resets_, so comparing it with the value at the start shows,
    // after each wait or drawing, whether this walk is still wanted.
    const int myResets = resets_;
    auto ended = [&] { return resets_ != myResets || closing_; };
    model_.startWalk();
    lastYield_ = -1;
    while (!model_.walkDone()) {
        if (animate) {
            drawTrail(model_.renderMarked(model_.walkStart()));
            if (ended())
                return false;
            // In a race, an outcome ends the walk and is left for keyDown to announce. A solution
            // walk carries on, because there an outcome decides nothing.
            if (outcome_ != 0 && !solutionRun_)
                return true;
            // One pass of the original pause loop is 0.1 ms.
            if (stepDelay_ > 0)
                pacer_.wait(std::max(1, stepDelay_ / 10));
            // The pause above is skipped when the delay is 0, so this call is what still shows the
            // monster and lets the player's keys in at full speed.
            yieldOnce();
            if (ended())
                return false;
        }
        if (model_.walkStep() == maze::MazeModel::Step::Dead) {
            status_->setText(QStringLiteral("Moster is dead"));
            return true;
        }
    }
    // The loop draws before each step, so the last step, onto the exit, is still to be shown. In a
    // race this drawing is also what can set the outcome for the monster getting out.
    drawTrail(model_.renderMarked(model_.walkStart()));
    commands_->setEnabled(true);
    return !ended();
}

// Compares the stars in the marked text with trail_ and draws just the cells that changed. It does
// nothing outside a race or solution, or once an outcome is set.
void MazeWindow::drawTrail(const std::vector<std::string>& lines)
{
    if (outcome_ != 0 || (!raceStarted_ && !solutionRun_))
        return;
    // The player's cell is tested before the exit because the player starts on the exit: a monster
    // arriving there gives 1 while the player has not moved away, and 2 otherwise.
    auto hits = [&](int r, int c) {
        if (r == playerRow_ && c == playerCol_)
            outcome_ = 1;
        else if (r == model_.rows() && c == model_.exitCol())
            outcome_ = 2;
        return outcome_ != 0;
    };
    for (int r = 1; r <= model_.rows(); ++r) {
        const std::string& line = lines[static_cast<std::size_t>(2 * r)];
        for (int c = 1; c <= model_.cols(); ++c) {
            const bool star = maze::charAt(line, 3 * c - 1) == '*';
            auto& mark = trail_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            // A solution keeps every cell of the path painted and clears those the monster backs
            // out of, so what remains at the end is the way through.
            if (solutionShowing_) {
                if (star && !mark) {
                    playsound(QStringLiteral("beep4.wav"));
                    drawing_.fillCell(r, c, monster_);
                    mark = true;
                    headRow_ = r;
                    headCol_ = c;
                    if (hits(r, c))
                        return;
                } else if (!star && mark) {
                    playsound(QStringLiteral("beep6.wav"));
                    drawing_.fillCell(r, c, back_);
                    mark = false;
                }
                continue;
            }
            if (star && !mark) {
                playsound(QStringLiteral("beep4.wav"));
                drawing_.fillCell(r, c, monster_);
                mark = true;
                monsterRow_ = r;
                monsterCol_ = c;
                // In a race only the monster's head is shown, so the cell it came from is painted
                // over.
                if (headRow_ != -1)
                    drawing_.fillCell(headRow_, headCol_, back_);
                headRow_ = r;
                headCol_ = c;
                if (hits(r, c))
                    return;
            } else if (!star && mark) {
                // A cell that lost its star is one the monster has just backed out of. It is
                // painted as the new head before the old head is wiped; when both are the same
                // cell, the wipe comes last and the cell ends up blank.
                playsound(QStringLiteral("beep4.wav"));
                drawing_.fillCell(r, c, monster_);
                if (hits(r, c))
                    return;
                drawing_.fillCell(headRow_, headCol_, back_);
                mark = false;
                headRow_ = r;
                headCol_ = c;
            }
        }
    }
}

// Tells the result and sets up the same maze for another race. Callers must return straight
// afterwards, because the player's place and the outcome have been reset by then.
void MazeWindow::announce()
{
    struct Result { const char* text; const char* sound; };
    constexpr Result kResults[5] = {{"Computer", nullptr},
                                    {"Monster got YOU", "ludcap.wav"},
                                    {"Monster got out first", "shsh-dot.wav"},
                                    {"Congratulations - YOU got out first", "cnqwon.wav"},
                                    {"YOU hit the monster", "cnqocc1.wav"}};
    // Outcomes 1 to 4 pick their own row and everything else falls back to row 0.
    const Result& r = kResults[outcome_ >= 1 && outcome_ <= 4 ? outcome_ : 0];
    // The walk that may be running ends now, whatever the message box lets in.
    ++resets_;
    pacer_.finish();
    // Both windows stay disabled while the message box runs its own event loop, so clicks cannot
    // change the maze behind it.
    setEnabled(false);
    view_->setEnabled(false);
    if (r.sound)
        playsound(QString::fromLatin1(r.sound));
    platform::msgBox(QString::fromLatin1(r.text), platform::MsgButtons::Ok, QStringLiteral("maze"),
                     platform::MsgIcon::None, 1, this);
    setEnabled(true);
    view_->setEnabled(true);
    lockPanels(true);
    // This restores the maze just raced and does not build a new one, so the player can try it
    // again.
    redrawMaze(false);
    lockPanels(false);
    speed_->setFocus();
    outcome_ = 0;
    freshMaze_ = true;
    monsterRow_ = monsterCol_ = headRow_ = headCol_ = -1;
    playerRow_ = model_.rows();
    playerCol_ = model_.exitCol();
}

// This only asks the walk to end. The loop is still on the stack when stopWalk returns and leaves
// once control gets back to it, so walking_ stays busy until then.
void MazeWindow::stopWalk()
{
    if (!walking_.busy())
        return;
    ++resets_;
    pacer_.finish();
}

// Paints every cell from trail_, which covers the player and the player's trace as well.
void MazeWindow::repaintTrail()
{
    for (int r = 1; r <= model_.rows(); ++r)
        for (int c = 1; c <= model_.cols(); ++c)
            drawing_.fillCell(r, c, trail_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] ? monster_ : back_);
}

// Button 1 shows the whole path at once, button 2 plays the walk. Afterwards the arrow keys stay
// off and the view stays disabled until restartMaze.
void MazeWindow::showSolution(int button)
{
    if (walking_.busy())
        return;
    // The walk has already been made, so its path is taken from trail_; restoring the model just
    // removes the marks from the wall codes.
    if (button == 1 && !freshMaze_) {
        lockPanels(true);
        model_.BuildMaze(true);
        repaintTrail();
        lockPanels(false);
        return;
    }
    // solutionShowing_ makes drawTrail keep the path on view, while solutionRun_ lets it draw
    // without a race and keeps an outcome from stopping the walk.
    solutionShowing_ = true;
    outcome_ = 0;
    keyFloor_ = 999;
    view_->setEnabled(false);
    commands_->setEnabled(false);
    solutionRun_ = true;
    status_->setText(QStringLiteral("reset puzzle to start"));
    bool done = true;
    if (freshMaze_) {
        done = runMonster(button == 2);
    } else if (button == 2) {
        // An earlier walk has left its marks in the codes, so they are restored before the monster
        // starts again.
        model_.BuildMaze(true);
        drawing_.fillCell(1, model_.entryCol(), monster_);
        done = runMonster(true);
    } else {
        repaintTrail();
    }
    // A cancelled walk skips this. After a full one the outcome is cleared, since drawTrail sets
    // it when the path reaches the player or the exit.
    if (done) {
        freshMaze_ = false;
        commands_->setEnabled(true);
        solutionShowing_ = false;
        outcome_ = 0;
        solutionRun_ = false;
    }
}

// Brings the same maze back to its start from a race or a shown solution. It can be called from
// inside a running walk, so the walk is told to end first and finds the new state when control
// returns to it.
void MazeWindow::restartMaze()
{
    stopWalk();
    playsound(QStringLiteral("cnqmenu.wav"));
    solutionShowing_ = false;
    drawing_.clear();
    redrawMaze(false);
    lockPanels(false);
    commands_->setEnabled(true);
    speed_->setFocus();
    freshMaze_ = true;
    outcome_ = 0;
    playerRow_ = model_.rows();
    playerCol_ = model_.exitCol();
    // Gives the arrow keys back after a solution had set the floor to 999.
    keyFloor_ = 37;
    view_->setEnabled(true);
    solutionRun_ = false;
    status_->clear();
}

void MazeWindow::sizeClicked(int index)
{
    if (walking_.busy())
        return;
    int rows = model_.rows(), cols = model_.cols();
    if (index == 0) --rows;
    if (index == 2) ++rows;
    if (index == 1) ++cols;
    if (index == 3) --cols;
    // setSize holds the limits, so a click beyond them keeps the size but still leads to a new
    // maze: 32 columns plus one stays 32.
    model_.setSize(cols, rows);
    lockPanels(true);
    drawing_.fitView();
    model_.buildWithRetries();
    drawing_.fitView();
    drawing_.clear();
    renderPlain();
    sizeCaption();
    freshMaze_ = true;
    raceStarted_ = false;
    // The trail belongs to the old maze; marks left in it would make drawTrail take cells of the
    // new one as already drawn.
    for (auto& row : trail_)
        row.fill(false);
    lockPanels(false);
    speed_->setFocus();
}

void MazeWindow::colourClicked(int index)
{
    if (walking_.busy())
        return;
    playsound(QStringLiteral("cnqmenu.wav"));
    maze::NextColour(colours_, index);
    applyColours();
    // Background and grid colours are in the whole picture, so the maze is restored and redrawn,
    // which also ends a shown solution. A new monster or trace colour is used from the next
    // drawing on.
    if (index == 0 || index == 1) {
        drawing_.clear();
        redrawMaze(false);
        lockPanels(false);
        outcome_ = 0;
        freshMaze_ = true;
        solutionRun_ = false;
        playerRow_ = model_.rows();
        playerCol_ = model_.exitCol();
        keyFloor_ = 37;
        status_->clear();
    } else if (index == 3) {
        drawing_.fillCell(model_.rows(), model_.exitCol(), player_);
        drawing_.fillCell(1, model_.entryCol(), player_);
    }
}

// Shift with the left button redraws the same maze with standard cells, and the right button
// builds a new one of the same size. Both are ignored during a walk, and the right button also
// while solutionRun_ is set.
void MazeWindow::viewPressed(Qt::MouseButton button, Qt::KeyboardModifiers mods)
{
    if (button == Qt::LeftButton && (mods & Qt::ShiftModifier)) {
        if (walking_.busy())
            return;
        playsound(QStringLiteral("cnqmenu.wav"));
        lockPanels(true);
        drawing_.useStandardCells();
        redrawMaze(false);
        lockPanels(false);
        speed_->setFocus();
        return;
    }
    if (button == Qt::RightButton && !solutionRun_) {
        if (walking_.busy())
            return;
        playsound(QStringLiteral("cnqmenu.wav"));
        lockPanels(true);
        drawing_.clear();
        redrawMaze(true);
        lockPanels(false);
        speed_->setFocus();
        outcome_ = 0;
        freshMaze_ = true;
        playerRow_ = model_.rows();
        playerCol_ = model_.exitCol();
    }
}

// Fits the cells to the window as large as it is now and draws the same maze again from its start.
void MazeWindow::viewDoubleClicked()
{
    if (walking_.busy())
        return;
    commands_->setEnabled(false);
    playsound(QStringLiteral("cnqmenu.wav"));
    const QSize outer = view_->size();
    drawing_.fitCellsTo(outer.width(), outer.height());
    lockPanels(true);
    redrawMaze(false);
    lockPanels(false);
    commands_->setEnabled(true);
    speed_->setFocus();
    outcome_ = 0;
}

// Prints the view's picture as it stands, with any trail or trace on it.
void MazeWindow::printMaze()
{
    playsound(QStringLiteral("cnqmenu.wav"));
    const std::optional<QString> pdf =
        platform::choosePrintTarget(this, qs(folder_.string()), QStringLiteral("maze.pdf"), pdfForTests_);
    // No value ends the printing, an empty path goes to the printer and any other path becomes the
    // PDF to write.
    if (!pdf)
        return;
    platform::PrinterObject printer;
    if (!pdf->isEmpty())
        printer.setPdfOutput(*pdf);
    const QImage& pic = view_->picture();
    printer.paintPicture(pic, 0, 0, platform::pixelsToTwips(pic.width()), platform::pixelsToTwips(pic.height()));
    if (!printer.endDoc())
        platform::msgBox(QStringLiteral("The maze could not be printed: ") + printer.errorText(),
                         platform::MsgButtons::Ok, QStringLiteral("maze"), platform::MsgIcon::None, 1, this);
}

bool MazeWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The main window sees every arrow key first, whichever of its controls
    // or the maze window has the focus.
    if (event->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Qt also sends the key to the QWindow behind the widget, where the cast gives null, so a
        // press is counted once. Arrow keys in other windows, such as Help, pass through
        // untouched.
        if (w && (w->window() == this || w->window() == view_) && key >= Qt::Key_Left && key <= Qt::Key_Down) {
            // Qt numbers Left, Up, Right and Down in sequence, so the offset gives 37 to 40.
            // Returning true keeps the arrows from moving the speed bar.
            keyDown(37 + (key - Qt::Key_Left));
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MazeWindow::closeEvent(QCloseEvent* event)
{
    // Set before anything else, so a walk waiting further up the stack sees that the window is
    // closing and returns without touching the controls.
    closing_ = true;
    stopWalk();
    pacer_.stop();
    maze::Settings s;
    s.cols = model_.cols();
    s.rows = model_.rows();
    s.sound = soundOn_ ? 1 : 0;
    s.speed = speed_->value();
    s.colours = colours_;
    // A damaged file that could not be kept aside has been left alone; a
    // read-only file or folder is told of, never failed silently.
    if (settingsWritable_)
        platform::tellNotWritten(maze::settingsPath(folder_), maze::writeSettings(folder_, s), QStringLiteral("maze"),
                                 this);
    if (help_)
        help_->close();
    // The maze window is a top-level window, so closing the control window does not close it.
    view_->close();
    playsound(QStringLiteral("cnqexit.wav"));
    event->accept();
}
