/*
 * Runs the nim window: it turns mouse events on disk labels into moves, asks the engine for the
 * reply and shows both on the board. disks_ holds the pictures of the piles one after another
 * behind a hidden entry 0, and firstDisk_ and topDisk_ mark the part that a pile still has. Taking
 * disks hides pictures and lowers topDisk_, and pos_ has to change in step with it. gameOver_
 * stops play both after a game and while sizes are being set; newGameClicked ends either state.
 */
#include "games/versus/nim/NimWindow.h"

#include "controls/cellpane/Cellpane.h"
#include "controls/score/Score.h"
#include "games/common/GameWindowServices.h"
#include "games/versus/nim/NimPictures.h"
#include "platform/colour.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/geometry.h"
#include "platform/sound.h"
#include "platform/units.h"

#include <QBitmap>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

using namespace nim;

namespace {

using platform::twipsRect;

// In twips: the disks of a pile overlap, 120 apart, and piles 600 apart leave 120 between disks
// 480 wide.
constexpr int kDiskStep = 120;
constexpr int kPileStep = 600;
constexpr int kDiskSize = 480;

using platform::px;

int twipsOf(int pixels)
{
    return pixels * platform::kTwipsPerPixel;
}

// The size bar of the sizing mode: a yellow cross-hatched rounded rectangle.
class SizeBar : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(160, 140, 0), 1));
        p.setBrush(QBrush(QColor(255, 255, 0), Qt::DiagCrossPattern));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
};

void colourLabel(QLabel* label, const QColor& fore, const QColor& back)
{
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, fore);
    pal.setColor(QPalette::Window, back);
    label->setPalette(pal);
}

} // namespace

// The build steps depend on their order: the board is the parent of later widgets, and the
// template disk sets origin_ and templateTop_, which placing the piles reads. The sizes must be
// drawn before layoutPiles makes a picture for each disk.
NimWindow::NimWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral("NIM"));
    setWindowIcon(QIcon(QPixmap::fromImage(iconPicture())));
    diskUp_ = QPixmap::fromImage(diskPicture(true));
    diskDown_ = QPixmap::fromImage(diskPicture(false));

    buildMenus();
    buildBoard();
    buildNewGameButton();
    buildScorePanel();

    // Sounds come from the folder the program was started in.
    soundFolder_ = QDir::currentPath();
    if (!soundFolder_.endsWith(QLatin1Char('/')))
        soundFolder_ += QLatin1Char('/');
    pos_.lastCount = -1;
    pos_.pileCount = 3;
    selectedPile_ = -1;

    buildTemplateAndHand();
    buildPileSlots();

    // Centre the row of piles and draw their sizes.
    centrePiles();
    drawNewSizes();
    layoutPiles();
}

// The lambdas read panels_ when chosen, so the menus can be built before the score panel exists.
void NimWindow::buildMenus()
{
    auto* game = menuBar()->addMenu(QStringLiteral("Game"));
    sizex_ = game->addAction(QStringLiteral("Size"), this, &NimWindow::sizeCommand);
    hintx_ = game->addAction(QStringLiteral("Hint"), this, &NimWindow::hintCommand);
    soundx_ = game->addAction(QStringLiteral("Sound"), this, &NimWindow::soundCommand);
    soundx_->setCheckable(true);
    scorex_ = game->addAction(QStringLiteral("Score"), this, [this] { panels_->showScore(); });
    game->addSeparator();
    helpx_ = game->addAction(QStringLiteral("Help"), this, [this] { panels_->showHelp(); });
    aboutx_ = game->addAction(QStringLiteral("About"), this, &NimWindow::aboutCommand);
    game->addSeparator();
    exitx_ = game->addAction(QStringLiteral("Exit"), this, &NimWindow::exitCommand);
}

// The board fills the window under the menu bar; the piles stand in its frame.
void NimWindow::buildBoard()
{
    board_ = new QWidget(this);
    // Tracking delivers moves with no button held, which backgroundMoved needs to drop a
    // selection.
    board_->setMouseTracking(true);
    board_->installEventFilter(this);
    board_->setFixedSize(px(7335), px(4800));
    setCentralWidget(board_);
    setFixedSize(board_->width(), board_->height() + menuBar()->sizeHint().height());

    rect_ = new QFrame(board_);
    rect_->setGeometry(twipsRect(504, 324, 6024, 2676));
    rect_->setFrameStyle(QFrame::Box | QFrame::Plain);
    rect_->setLineWidth(3);
    rect_->setAutoFillBackground(true);
    QPalette rectPal = rect_->palette();
    rectPal.setColor(QPalette::Window, platform::toQColor(platform::sys::ButtonFace));
    rect_->setPalette(rectPal);
}

void NimWindow::buildNewGameButton()
{
    newgame_ = new Cellpane(board_);
    newgame_->setGeometry(twipsRect(630, 4260, 5985, 375));
    newgame_->setFont(platform::screenFont(QStringLiteral("Arial"), 8.25));
    gamewindow::setCaption(newgame_, QStringLiteral("New game"));
    newgame_->setFocusPolicy(Qt::NoFocus);
    connect(newgame_, &Cellpane::Click, this, &NimWindow::newGameClicked);
}

// The score panel's record for this game; this run's counters zeroed.
// The panel stands as low as the window lets it show whole: its place
// 3060 twips down would run it past the bottom edge.
void NimWindow::buildScorePanel()
{
    constexpr int kPanelHeight = 1875;
    // 3060 + 1875 is 4935, more than the board's 4800 twips, so the panel starts near 2925.
    const int panelTop = std::min(3060, twipsOf(board_->height()) - kPanelHeight);
    panels_ = std::make_unique<gamewindow::ScoreAndHelp>(board_, twipsRect(1770, panelTop, 3585, kPanelHeight),
                                                     QStringLiteral("nim"), QStringLiteral("Nim Help"),
                                                     QStringLiteral("nim.htm"));
}

// The hidden template disk, the hand and its label.
void NimWindow::buildTemplateAndHand()
{
    Disk tmpl;
    tmpl.image = new QLabel(board_);
    tmpl.image->setGeometry(twipsRect(930, 2445, kDiskSize, kDiskSize));
    tmpl.image->hide();
    // Entry 0 stays when disks are unloaded; loops over real disks start at 1, and lastHover_ can
    // use 0 for no disk.
    disks_.push_back(tmpl);
    origin_ = 930;
    templateLeft_ = origin_;
    templateTop_ = 2445;

    comhand_ = new QLabel(board_);
    comhand_->setPixmap(QPixmap::fromImage(handPicture()));
    comhand_->setGeometry(twipsRect(0, 0, 375, 495));
    comhand_->hide();
    computerLabel_ = new QLabel(QStringLiteral("taken by computer"), board_);
    computerLabel_->setGeometry(twipsRect(0, 0, 1335, 675));
    computerLabel_->setAlignment(Qt::AlignCenter);
    computerLabel_->setWordWrap(true);
    computerLabel_->setFont(platform::screenFont(QStringLiteral("Arial"), 8.25, true));
    computerLabel_->hide();
    rect_->lower();
}

// The nine label and bar slots.
void NimWindow::buildPileSlots()
{
    const QFont picked = platform::screenFont(QStringLiteral("Arial"), 9.75, true, true);
    for (int slot = 0; slot < kMaxPiles; ++slot) {
        auto* bar = new SizeBar(board_);
        bar->hide();
        setCount_[static_cast<std::size_t>(slot)] = bar;

        auto* size = new QLabel(QStringLiteral(" 0"), board_);
        size->setAlignment(Qt::AlignCenter);
        colourLabel(size, Qt::white, Qt::black);
        size->installEventFilter(this);
        size->hide();
        noOfDisks_[static_cast<std::size_t>(slot)] = size;

        auto* count = new QLabel(board_);
        count->setAlignment(Qt::AlignCenter);
        count->setFont(picked);
        colourLabel(count, Qt::white, QColor(255, 0, 0));
        count->hide();
        disksPicked_[static_cast<std::size_t>(slot)] = count;
    }
}

NimWindow::~NimWindow() = default;

// --- layout ---

void NimWindow::placeSlot(int slot)
{
    const int left = templateLeft_ + kPileStep * slot;
    noOfDisks_[static_cast<std::size_t>(slot)]->setGeometry(twipsRect(left, templateTop_ + 600, kDiskSize, 255));
}

// The bar ends 120 twips above its size label; it grows upwards.
void NimWindow::placeBar(int slot, int disks)
{
    QWidget* bar = setCount_[static_cast<std::size_t>(slot)];
    const QLabel* size = noOfDisks_[static_cast<std::size_t>(slot)];
    // The bar is placed from the label, so placeSlot must have run first. With the label at 3045
    // the bottom is 2925, the foot of the lowest disk, and 5 disks make a bar 600 high.
    const int bottom = twipsOf(size->y()) - kDiskStep;
    const int height = kDiskStep * disks;
    bar->setGeometry(twipsRect(twipsOf(size->x()), bottom - height, kDiskSize, height));
}

// Shifts the first pile right by whole steps so the row stands around the fifth of nine places.
// Three piles shift 3 steps, from 930 to 2730, and fill places 4 to 6; an even number stands half
// a step left of the middle. Labels are moved and hidden here, and layoutPiles shows those of
// non-empty piles.
void NimWindow::centrePiles()
{
    const int n = pos_.pileCount;
    const int steps = n <= 1 ? 4 : n <= 3 ? 3 : n <= 5 ? 2 : n <= 7 ? 1 : 0;
    templateLeft_ = origin_ + kPileStep * steps;
    for (int slot = 0; slot < kMaxPiles; ++slot) {
        placeSlot(slot);
        noOfDisks_[static_cast<std::size_t>(slot)]->hide();
        disksPicked_[static_cast<std::size_t>(slot)]->hide();
    }
}

// Keeps the pile count; saved is set too because the engine finds a move from the difference.
void NimWindow::drawNewSizes()
{
    for (int d = 1; d <= pos_.pileCount; ++d)
        pos_.sizes[static_cast<std::size_t>(d)] = DrawPileSize(platform::rng());
    pos_.saved = pos_.sizes;
}

// Appends to disks_, so the old disks must be unloaded first. Sizes 3, 5 and 4 give pile 1 the
// entries 1 to 3, pile 2 the entries 4 to 8 and pile 3 the entries 9 to 12, lowest disk first. An
// empty pile gets a top one below its first, which loops read as no disks.
void NimWindow::layoutPiles()
{
    for (int d = 1; d <= pos_.pileCount; ++d) {
        const int size = pos_.sizes[static_cast<std::size_t>(d)];
        firstDisk_[static_cast<std::size_t>(d)] = static_cast<int>(disks_.size());
        for (int i = 1; i <= size; ++i) {
            Disk disk;
            disk.pile = d;
            disk.image = new QLabel(board_);
            disk.image->setPixmap(diskDown_);
            // The mask cuts the label to the disk's shape, so the mouse reaches what lies behind
            // its transparent part.
            disk.image->setMask(QRegion(diskDown_.mask()).united(QRegion(diskUp_.mask())));
            disk.image->setProperty("pile", QString::number(d)); // the image's tag
            disk.image->setGeometry(
                twipsRect(templateLeft_ + (d - 1) * kPileStep, templateTop_ - (i - 1) * kDiskStep, kDiskSize, kDiskSize));
            disk.image->setMouseTracking(true);
            disk.image->installEventFilter(this);
            disk.image->raise();
            disk.image->show();
            disks_.push_back(disk);
        }
        topDisk_[static_cast<std::size_t>(d)] = static_cast<int>(disks_.size()) - 1;

        QLabel* label = noOfDisks_[static_cast<std::size_t>(d - 1)];
        label->setText(QString::number(size));
        label->setVisible(size > 0);
        placeBar(d - 1, size);
    }
    comhand_->raise();
    computerLabel_->raise();
    for (QLabel* l : disksPicked_)
        l->raise();
}

// Leaves firstDisk_ and topDisk_ pointing at entries that are gone, so layoutPiles has to follow
// before the mouse or a hint uses them.
void NimWindow::unloadDisks()
{
    for (std::size_t i = 1; i < disks_.size(); ++i)
        delete disks_[i].image;
    disks_.resize(1);
}

std::vector<QLabel*> NimWindow::pileDisks(int pile) const
{
    std::vector<QLabel*> out;
    if (pile < 1 || pile > pos_.pileCount)
        return out;
    for (int i = firstDisk_[static_cast<std::size_t>(pile)]; i <= topDisk_[static_cast<std::size_t>(pile)]; ++i)
        out.push_back(disks_[static_cast<std::size_t>(i)].image);
    return out;
}

bool NimWindow::diskRaised(const QLabel* disk) const
{
    for (const Disk& d : disks_)
        if (d.image == disk)
            return d.raised;
    return false;
}

void NimWindow::setRaised(int index, bool raised)
{
    Disk& d = disks_[static_cast<std::size_t>(index)];
    d.raised = raised;
    d.image->setPixmap(raised ? diskUp_ : diskDown_);
}

void NimWindow::lowerPile(int pile)
{
    for (int i = firstDisk_[static_cast<std::size_t>(pile)]; i <= topDisk_[static_cast<std::size_t>(pile)]; ++i)
        setRaised(i, false);
}

// The count label sits 120 twips above the pile's top disk.
void NimWindow::showPicked(int pile, int count)
{
    QLabel* label = disksPicked_[static_cast<std::size_t>(pile - 1)];
    const int top = topDisk_[static_cast<std::size_t>(pile)];
    // An emptied pile has no top disk; the value then puts the label where its lowest disk stood.
    const int diskTop = top >= firstDisk_[static_cast<std::size_t>(pile)]
                            ? twipsOf(disks_[static_cast<std::size_t>(top)].image->y())
                            : templateTop_ + kDiskStep;
    label->setGeometry(twipsRect(templateLeft_ + (pile - 1) * kPileStep, diskTop - kDiskStep, kDiskSize, 250));
    label->setText(QString::number(count));
    label->show();
    label->raise();
}

// --- sounds ---

void NimWindow::playsound(const QString& name)
{
    // endSound_ is empty while a game goes on, and diskReleased passes it here after a move.
    if (!soundOn_ || name.isEmpty())
        return;
    platform::Sound::play(soundFolder_ + name + QStringLiteral(".wav"));
}

// --- mouse ---

bool NimWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == board_) {
        if (type == QEvent::MouseMove)
            backgroundMoved();
        return QMainWindow::eventFilter(watched, event);
    }
    for (int slot = 0; slot < kMaxPiles; ++slot) {
        if (watched == noOfDisks_[static_cast<std::size_t>(slot)]) {
            if (type == QEvent::MouseButtonRelease)
                sizeLabelReleased(slot, static_cast<QMouseEvent*>(event)->button());
            return type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonPress;
        }
    }
    if (type == QEvent::MouseMove || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonPress) {
        for (std::size_t i = 1; i < disks_.size(); ++i) {
            if (disks_[i].image != watched)
                continue;
            if (type == QEvent::MouseMove)
                diskMoved(static_cast<int>(i));
            else if (type == QEvent::MouseButtonRelease)
                diskReleased(static_cast<int>(i));
            // Ending the event here keeps a move over a disk from also reaching the board, where
            // backgroundMoved would drop the selection.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Selects the disk under the mouse and those above it, as they would be taken together. In a pile
// with entries 4 to 8, pointing at 6 raises 6 to 8 and shows 3; moving up to 8 finds it raised,
// lowers 4 to 7 and shows 1.
void NimWindow::diskMoved(int index)
{
    if (gameOver_)
        return;
    // After a new game or a take, the first move over a disk selects nothing; 0 matches no real
    // disk, so the next one does.
    if (lastHover_ == -1) {
        lastHover_ = 0;
        return;
    }
    const int pile = disks_[static_cast<std::size_t>(index)].pile;
    // Without this test each small movement on the same disk would play the slide sound again.
    if (index == lastHover_ && pile == selectedPile_)
        return;
    if (selectedPile_ != -1 && selectedPile_ != pile)
        lowerPile(selectedPile_);
    const int top = topDisk_[static_cast<std::size_t>(pile)];
    if (!disks_[static_cast<std::size_t>(index)].raised) {
        for (int i = index; i <= top; ++i)
            setRaised(i, true);
    } else {
        for (int i = firstDisk_[static_cast<std::size_t>(pile)]; i < index; ++i)
            setRaised(i, false);
    }
    if (selectedPile_ != -1)
        disksPicked_[static_cast<std::size_t>(selectedPile_ - 1)]->hide();
    selectedPile_ = pile;
    lastHover_ = index;
    showPicked(pile, top - index + 1);
    board_->setCursor(Qt::UpArrowCursor);
    playsound(QStringLiteral("slide"));
}

// lastHover_ may stay as it is: with no pile selected, diskMoved does not take the same disk for
// unchanged.
void NimWindow::backgroundMoved()
{
    if (selectedPile_ == -1)
        return;
    lowerPile(selectedPile_);
    disksPicked_[static_cast<std::size_t>(selectedPile_ - 1)]->hide();
    selectedPile_ = -1;
    board_->unsetCursor();
}

// Plays a whole round: the player's take, the end test, the computer's reply and its display.
// Releasing on entry 6 of a pile that reaches 8 takes 3 and leaves 5 as the top.
void NimWindow::diskReleased(int index)
{
    if (gameOver_)
        return;
    const int pile = disks_[static_cast<std::size_t>(index)].pile;
    auto& top = topDisk_[static_cast<std::size_t>(pile)];
    const int taken = top - index + 1;
    if (taken < 1)
        return; // a disk already taken
    // The pictures are hidden and not deleted, so the entry numbers of the other disks stay valid
    // until the next game.
    for (int i = index; i <= top; ++i)
        disks_[static_cast<std::size_t>(i)].image->hide();
    top = index - 1;
    disksPicked_[static_cast<std::size_t>(pile - 1)]->hide();
    lowerPile(pile);
    lastHover_ = -1;
    selectedPile_ = -1;
    board_->unsetCursor();
    // Removes the count left by a hint, whose pile was stored in lastPile.
    if (pos_.lastCount != -1 && pos_.lastPile >= 1)
        disksPicked_[static_cast<std::size_t>(pos_.lastPile - 1)]->hide();

    pos_.saved = pos_.sizes;
    auto& size = pos_.sizes[static_cast<std::size_t>(pile)];
    size -= taken;
    QLabel* label = noOfDisks_[static_cast<std::size_t>(pile - 1)];
    label->setText(QString::number(size));
    if (size == 0)
        label->hide();

    const NimEnd afterPlayer = EndAfterPlayerMove(pos_);
    if (afterPlayer.ended()) {
        endGame(afterPlayer);
    } else {
        playsound(QStringLiteral("click"));
        // ComputeNimMove finds its own move from the difference to saved, so the player's take
        // must not be in it.
        pos_.saved = pos_.sizes;
        const NimEnd end = ComputeNimMove(pos_, platform::rng());
        // Count 0 means the computer gave up without touching a pile, so there is nothing to show.
        if (pos_.lastCount >= 1) {
            const int p = pos_.lastPile;
            // The lowest disk's label keeps its position when hidden, so it still marks an emptied
            // pile. 960 twips below its top is past the size label, which spans 600 to 855.
            const QLabel* bottom = disks_[static_cast<std::size_t>(firstDisk_[static_cast<std::size_t>(p)])].image;
            comhand_->move(bottom->x(), bottom->y() + px(8 * kDiskStep));
            comhand_->show();
            computerLabel_->move(comhand_->x() + static_cast<int>(comhand_->width() * 1.1), comhand_->y());
            computerLabel_->setText(QStringLiteral("%1 disks removed by computer").arg(pos_.lastCount));
            computerLabel_->show();
            auto& ptop = topDisk_[static_cast<std::size_t>(p)];
            // With ptop 8 and a count of 3 this hides 8, 7 and 6; ptop then becomes 5.
            for (int k = 0; k < pos_.lastCount; ++k)
                disks_[static_cast<std::size_t>(ptop - k)].image->hide();
            ptop -= pos_.lastCount;
            QLabel* plabel = noOfDisks_[static_cast<std::size_t>(p - 1)];
            plabel->setText(QString::number(pos_.sizes[static_cast<std::size_t>(p)]));
            if (pos_.sizes[static_cast<std::size_t>(p)] == 0)
                plabel->hide();
        }
        if (end.ended())
            endGame(end);
    }
    playsound(endSound_);
    if (gameOver_) {
        newgame_->setVisible(true);
        gamewindow::setCaption(newgame_, endMessage_);
        comhand_->hide();
        computerLabel_->hide();
    }
}

// Keeps the message and sound for diskReleased, which shows and plays them at the end of the
// round. gameOver_ then blocks further moves, so SetWon gets one call for a finished game.
void NimWindow::endGame(const NimEnd& end)
{
    gameOver_ = true;
    endMessage_ = QString::fromStdString(end.message);
    endSound_ = QString::fromStdString(end.sound);
    panels_->scorePanel()->SetWon(end.outcome == Outcome::Won);
}

// --- sizing mode ---

void NimWindow::sizeLabelReleased(int slot, Qt::MouseButton button)
{
    if (!sizing_)
        return;
    QLabel* label = noOfDisks_[static_cast<std::size_t>(slot)];
    QWidget* bar = setCount_[static_cast<std::size_t>(slot)];
    // The label's text is the stored size while sizing; newGameClicked reads it back. The right
    // button counts down to 0 and other buttons count up to 16.
    int n = label->text().trimmed().toInt();
    if (button == Qt::RightButton) {
        if (n <= 0)
            return;
        --n;
    } else {
        if (n >= kMaxPileSize)
            return;
        ++n;
    }
    if (n == 0) {
        label->setText(QStringLiteral("0"));
        bar->hide();
        placeBar(slot, 0);
        return;
    }
    label->setText(QString::number(n));
    placeBar(slot, n);
    bar->show();
    playsound(QStringLiteral("click"));
}

// Sets gameOver_ to lock the board and sizing_ to make the labels react to clicks. All nine slots
// are shown from the leftmost place, with the current sizes and 0 for unused ones, so piles can be
// added; pos_ stays unchanged until newGameClicked reads the labels.
void NimWindow::sizeCommand()
{
    if (gameOver_ || sizing_)
        return;
    gameOver_ = true;
    sizing_ = true;
    templateLeft_ = origin_;
    gamewindow::setCaption(newgame_, QStringLiteral("CLICK HERE WHEN FINISHED SIZES"));
    for (std::size_t i = 1; i < disks_.size(); ++i)
        disks_[i].image->hide();
    rect_->hide();
    comhand_->hide();
    computerLabel_->hide();
    for (int slot = 0; slot < kMaxPiles; ++slot) {
        disksPicked_[static_cast<std::size_t>(slot)]->hide();
        placeSlot(slot);
        noOfDisks_[static_cast<std::size_t>(slot)]->show();
        const int size = slot < pos_.pileCount ? pos_.sizes[static_cast<std::size_t>(slot + 1)] : 0;
        if (slot >= pos_.pileCount)
            noOfDisks_[static_cast<std::size_t>(slot)]->setText(QStringLiteral(" 0"));
        placeBar(slot, size);
        setCount_[static_cast<std::size_t>(slot)]->setVisible(size > 0);
    }
}

// Starts a game with random sizes, or ends sizing mode with the sizes set there. A click in
// mid-game abandons that game without a result.
void NimWindow::newGameClicked()
{
    playsound(QStringLiteral("click"));
    // Otherwise the next game's first move would play the last game's ending again.
    endSound_.clear();
    if (sizing_) {
        std::vector<int> sizes;
        // Empty slots are dropped and the rest close up: labels 4, 0 and 7 become piles 1 and 2
        // with 4 and 7 disks.
        for (QLabel* label : noOfDisks_) {
            const int n = label->text().trimmed().toInt();
            if (n > 0)
                sizes.push_back(n);
        }
        if (sizes.size() < 2) {
            platform::msgBox(QStringLiteral("Must have at least two piles remaining"), platform::MsgButtons::Ok,
                             QString(), platform::MsgIcon::None, 1, this);
            // pos_ is untouched and sizing_ stays set, so the player can go on changing sizes.
            return;
        }
        pos_.pileCount = static_cast<int>(sizes.size());
        pos_.sizes.fill(0);
        for (std::size_t i = 0; i < sizes.size(); ++i)
            pos_.sizes[i + 1] = sizes[i];
        pos_.saved = pos_.sizes;
        for (std::size_t slot = sizes.size(); slot < noOfDisks_.size(); ++slot)
            noOfDisks_[slot]->setText(QStringLiteral(" 0"));
        // sizeCommand moved templateLeft_ back to origin_, so the row needs centring for its new
        // count.
        centrePiles();
    }
    gamewindow::setCaption(newgame_, QStringLiteral("NEW GAME"));
    gameOver_ = false;
    unloadDisks();
    comhand_->hide();
    computerLabel_->hide();
    pos_.lastCount = -1;
    // Both refer to disks of the old game and must be reset before the mouse acts on new ones.
    selectedPile_ = -1;
    lastHover_ = -1;
    for (int slot = 0; slot < kMaxPiles; ++slot) {
        noOfDisks_[static_cast<std::size_t>(slot)]->hide();
        disksPicked_[static_cast<std::size_t>(slot)]->hide();
        setCount_[static_cast<std::size_t>(slot)]->hide();
    }
    if (!sizing_)
        drawNewSizes();
    layoutPiles();
    sizing_ = false;
    rect_->show();
    rect_->lower();
}

// --- commands ---

void NimWindow::hintCommand()
{
    if (gameOver_)
        return;
    const NimHint hint = HintDecision(pos_, platform::rng());
    if (hint.decided) {
        // The outcome is shown; the game goes on and records its result
        // only when it ends.
        gamewindow::setCaption(newgame_, QString::fromStdString(hint.message));
        return;
    }
    // Past this point some pile has two or more disks, so the hint names a real pile and a count
    // of at least 1.
    computerLabel_->hide();
    comhand_->hide();
    if (pos_.lastCount != -1 && pos_.lastPile >= 1)
        disksPicked_[static_cast<std::size_t>(pos_.lastPile - 1)]->hide();
    showPicked(hint.pile, hint.count);
    // Stored so that the next take or hint hides this count.
    pos_.lastPile = hint.pile;
    pos_.lastCount = hint.count;
    if (!hint.message.empty())
        gamewindow::setCaption(newgame_, QString::fromStdString(hint.message));
}

void NimWindow::soundCommand()
{
    // The check mark is set from the flag, so the menu item and soundOn_ agree.
    soundOn_ = !soundOn_;
    soundx_->setChecked(soundOn_);
}

void NimWindow::aboutCommand()
{
    gamewindow::showAbout(this, QStringLiteral("NIM"),
                      QStringLiteral("Nim - December 2026\n\nTake one or more disks from one pile at a time. "
                                     "Whoever takes the last disk loses."),
                      iconPicture(), QString::fromLatin1(kAboutObjectName));
}

void NimWindow::exitCommand()
{
    playsound(QStringLiteral("thanks"));
    // This leads to closeEvent, so Exit and closing the window end in the same way.
    close();
}

// Closing ends the program: every other window is closed, whatever its caption.
void NimWindow::closeEvent(QCloseEvent* event)
{
    gamewindow::closeOtherWindows(this);
    event->accept();
}
