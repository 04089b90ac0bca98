/*
 * Builds the child widgets of the game window at fixed pixel positions and turns the pointer
 * events of the two painted areas into calls of the owner's hooks. The views hold no game state:
 * they ask the hooks for images whenever they paint. The build steps depend on each other, as the
 * frames must exist before the list buttons are put in them, and the thumbnail page before the
 * full view step asks for its end button. Most command buttons are kept in one vector and found
 * again by their caption, so a caption is also a key.
 */
#include "games/puzzles/spinnel/SpinnelControls.h"

#include "controls/cellpane/Cellpane.h"
#include "controls/common/HelpForm.h"
#include "games/puzzles/spinnel/SpinnelPictures.h"
#include "platform/fonts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

namespace spinnel {

// The 25 cells, painted from the board and the board picture; presses,
// moves and releases go to the window by cell (-1: off the board, on release).
class BoardView : public QWidget {
public:
    BoardView(QWidget* parent, SpinnelControls::BoardHooks hooks) : QWidget(parent), hooks_(std::move(hooks))
    {
        // Without tracking, Qt sends moves only while a button is held, and the moved hook would
        // miss a hovering pointer.
        setMouseTracking(true);
        setGeometry(SpinnelControls::kBoardLeft, SpinnelControls::kBoardTop, 5 * kCell, 5 * kCell);
    }
    static int cellAt(QPoint p)
    {
        // Negative values need their own test, because integer division rounds toward zero: a
        // point just left of the board would otherwise count as column 0. Inside, the third column
        // of the second row gives 5 * 1 + 2 = 7.
        if (p.x() < 0 || p.y() < 0 || p.x() >= 5 * kCell || p.y() >= 5 * kCell)
            return -1;
        return 5 * (p.y() / kCell) + p.x() / kCell;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        for (int k = 0; k < 25; ++k)
            p.drawImage((k % 5) * kCell, (k / 5) * kCell, hooks_.cellImage(k));
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        const int k = cellAt(e->position().toPoint());
        if (k >= 0)
            hooks_.pressed(k, e->button(), e->modifiers());
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        const int k = cellAt(e->position().toPoint());
        if (k >= 0)
            hooks_.moved(k);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        // Qt keeps sending the pointer to the pressed widget until the button is up, so a drag can
        // end outside the board. The -1 is passed on here, unlike in press and move, so that the
        // owner can end the drag.
        hooks_.released(cellAt(e->position().toPoint()), e->button(), e->modifiers());
    }

private:
    SpinnelControls::BoardHooks hooks_;
};

// The target picture on the right; also the thumbnail page. It shows the
// image it is given and hands the pointer's moves and releases on.
class TargetView : public QWidget {
public:
    struct Hooks {
        // Asked for at each paint, so after the picture changes the view needs an update() to show
        // it. The reference must stay valid while the image is drawn.
        std::function<const QImage&()> image;
        std::function<void(QPoint)> moved;
        std::function<void(QPoint)> released;
    };
    TargetView(QWidget* parent, Hooks hooks) : QWidget(parent), hooks_(std::move(hooks))
    {
        setMouseTracking(true);
        setGeometry(360, 2, 240, 192);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // Clears the area first, so that an image smaller than the view leaves nothing of the
        // former one around it.
        p.fillRect(rect(), palette().window());
        p.drawImage(0, 0, hooks_.image());
    }
    void mouseMoveEvent(QMouseEvent* e) override { hooks_.moved(e->position().toPoint()); }
    void mouseReleaseEvent(QMouseEvent* e) override { hooks_.released(e->position().toPoint()); }

private:
    Hooks hooks_;
};

// The hooks are taken by value and moved out piece by piece: buildViews takes the board and target
// hooks, the thumbnail page its own. None of them may be used here once its part has been moved.
SpinnelControls::SpinnelControls(QWidget& window, PictureList& list, Hooks hooks) : window_(window)
{
    // Creation order is the widgets' stacking and focus order: keep it.
    buildViews(hooks);
    buildArrows();
    buildFrames();
    buildListButtons();
    // The y below the last command button is handed on, so the add-files button follows the column
    // when a command is added or removed.
    const int belowButtons = buildCommandButtons();
    buildEntryButtons(belowButtons);
    // The thumbnail page borrows the target area and the picture frames while open.
    thumbnails_ = new ThumbnailPage(&window_, list, std::move(hooks.thumbnails));
    buildFullView();
    // Siblings made later lie above earlier ones, so without raising them the arrows would be
    // covered by the widgets built after them wherever they overlap.
    arrowDown_->raise();
    arrowRight_->raise();
}

// The help form is deleted here, which does nothing if it was never asked for. This object must go
// before the window deletes its children, or the pointer would already be stale.
SpinnelControls::~SpinnelControls() { delete helpForm_; }

// The board and the target picture; the thumbnail page, while open, takes
// the pointer over the target.
void SpinnelControls::buildViews(Hooks& hooks)
{
    boardView_ = new BoardView(&window_, std::move(hooks.board));
    // The thumbnail page does not exist yet. The lambdas reach it through this when an event
    // arrives, which is after the constructor has set it; calling them earlier would use a null
    // pointer.
    targetView_ = new TargetView(&window_, {.image = std::move(hooks.targetImage),
                                            .moved =
                                                [this](QPoint at) {
                                                    if (thumbnails_->open())
                                                        thumbnails_->hover(at);
                                                },
                                            .released =
                                                [this, released = std::move(hooks.targetReleased)](QPoint at) {
                                                    if (thumbnails_->open())
                                                        thumbnails_->release(at);
                                                    else
                                                        released();
                                                }});
}

// The arrows that point at a replayed turn.
void SpinnelControls::buildArrows()
{
    arrowDown_ = new QLabel(&window_);
    arrowDown_->setPixmap(QPixmap::fromImage(drawArrowDown()));
    arrowDown_->resize(13, 12);
    arrowDown_->hide();
    arrowRight_ = new QLabel(&window_);
    arrowRight_->setPixmap(QPixmap::fromImage(drawArrowRight()));
    arrowRight_->resize(13, 12);
    arrowRight_->hide();
    // The arrows lie over other widgets, so presses and moves on them must fall through to what is
    // beneath, such as a board cell.
    arrowDown_->setAttribute(Qt::WA_TransparentForMouseEvents);
    arrowRight_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The status line and the frames around the pause, turn count and picture name.
void SpinnelControls::buildFrames()
{
    statusFrame_ = new QGroupBox(&window_);
    statusFrame_->setGeometry(4, 246, 241, 50);
    statusLabel_ = new QLabel(QStringLiteral("Press Randomize to start"), statusFrame_);
    statusLabel_->setGeometry(6, 16, 229, 28);
    statusLabel_->setMouseTracking(true);

    pauseFrame_ = new QGroupBox(&window_);
    // Only made here; buildListButtons gives it its title, place and buttons and so has to run
    // after this step.
    listFrame_ = new QGroupBox(&window_);
    pictureFrame_ = new QGroupBox(&window_);
    turnsFrame_ = new QGroupBox(&window_);
    pauseFrame_->setTitle(QStringLiteral("Solve pause"));
    pauseFrame_->setGeometry(250, 246, 105, 50);
    pauseFactor_ = new QScrollBar(Qt::Horizontal, pauseFrame_);
    // The same range that parseSettings accepts for the stored pause; change the two together, or
    // a saved value could be refused on reading.
    pauseFactor_->setRange(0, 200);
    pauseFactor_->setValue(50);
    pauseFactor_->setGeometry(6, 22, 93, 17);
    pauseFrame_->hide();
    turnsFrame_->setTitle(QStringLiteral("Turns taken"));
    // Both frames take the same spot, so only one should be shown at a time. The pause frame
    // starts hidden and leaves the place to the turn count.
    turnsFrame_->setGeometry(pauseFrame_->geometry());
    turnsLabel_ = new QLabel(turnsFrame_);
    turnsLabel_->setGeometry(6, 18, 93, 26);
    turnsLabel_->setAlignment(Qt::AlignCenter);

    pictureFrame_->setTitle(QStringLiteral("Picture#"));
    pictureFrame_->setGeometry(360, 196, 239, 48);
    pathLabel_ = new QLabel(QStringLiteral("none"), pictureFrame_);
    pathLabel_->setGeometry(6, 17, 227, 26);
    pathLabel_->setMouseTracking(true);
}

// The picture list's row of icon buttons; slot 8 has never had one.
void SpinnelControls::buildListButtons()
{
    listFrame_->setTitle(QStringLiteral("Picture list"));
    listFrame_->setGeometry(360, 246, 239, 50);
    constexpr const char* kListTips[10] = {"select first picture", "select previous picture", "select next picture",
                                           "select last picture", "select a picture randomly",
                                           "remove existing picture from the list", "add a new picture to the list",
                                           "save pictures list as a file", nullptr, "open new picture list file"};
    // x moves on only for buttons that are made, so the row has no gap: index 7 sits at 187 and
    // index 9 at 213, ending at 238 in a frame 239 wide.
    int x = 5;
    for (int i = 0; i < 10; ++i) {
        if (!kListTips[i])
            continue;
        auto* b = new Cellpane(listFrame_);
        b->setGeometry(x, 18, 25, 26);
        x += 26;
        // With no caption and no place in buttons_, these are reached through listButton by index,
        // not through button().
        b->SetCaption(QString());
        b->SetPicture(drawListIcon(i));
        b->SetToolTipText(QString::fromLatin1(kListTips[i]));
        listButtons_[static_cast<size_t>(i)] = b;
    }
}

// The column of command buttons, found later by caption; returns the y below them.
int SpinnelControls::buildCommandButtons()
{
    struct ButtonDef {
        const char* caption;
        const char* tip;
    };
    // The order here is the order on screen from top to bottom. A changed caption must be changed
    // as well wherever button() is called with it.
    constexpr ButtonDef kButtons[] = {
        {"Randomize", "arrange tiles randomly"}, {"Reset", "rest tiles to original positions"},
        {"Auto solve", "solve picture"},        {"Undo", "undo last move"},
        {"Manual preset", "preset tiles manually"}, {"Check tiles", "check tiles for duplicates"},
        {"Help", "help"},                        {"About", "about Spinnel"},
        {"Exit", "exit this program"},       {"View thumbnails", "show all pictures in list"},
    };
    // Ten buttons 22 apart bring y from 2 to 222, and the add-files button ends at 242. One more
    // command would push it down over the frames that start at 246.
    int y = 2;
    for (const ButtonDef& d : kButtons) {
        auto* b = new Cellpane(&window_);
        b->setGeometry(250, y, 105, 20);
        y += 22;
        b->SetCaption(QString::fromLatin1(d.caption));
        b->SetToolTipText(QString::fromLatin1(d.tip));
        buttons_.push_back(b);
    }
    return y;
}

// The add-files button under the command column and the hidden swap entry.
void SpinnelControls::buildEntryButtons(int y)
{
    addFilesButton_ = new QPushButton(QStringLiteral("Add files"), &window_);
    addFilesButton_->setFont(platform::screenFont(QStringLiteral("Arial"), 8, false, false));
    addFilesButton_->setToolTip(QStringLiteral("Add bmp;jpg;dib;gif;wmf;enf diles from a folder"));
    addFilesButton_->setGeometry(250, y, 105, 20);
    // A click then leaves the keyboard focus where it was.
    addFilesButton_->setFocusPolicy(Qt::NoFocus);

    // The swap entry lies below the visible area, as it always has.
    swapText_ = new QLineEdit(&window_);
    swapText_->setGeometry(282, 310, 60, 20);
    swapButton_ = new QPushButton(QStringLiteral("Swap"), &window_);
    swapButton_->setGeometry(284, 340, 60, 24);
    swapButton_->hide(); // below the window's edge: no one can press it there
}

// The scrolled full-size view a new list entry is cut from, with its two buttons.
void SpinnelControls::buildFullView()
{
    fullView_ = new QWidget(&window_);
    fullView_->setGeometry(360, 2, 258, 210);
    // A child is clipped to its parent, so this port shows just a window of the larger picture.
    // The horizontal bar covers its last row, which leaves 240 x 192 visible, the size of the
    // target view.
    fullViewPort_ = new QWidget(fullView_);
    fullViewPort_->setGeometry(0, 0, 240, 193);
    fullViewPicture_ = new QLabel(fullViewPort_);
    fullViewH_ = new QScrollBar(Qt::Horizontal, fullView_);
    fullViewH_->setGeometry(0, 192, 240, 17);
    fullViewV_ = new QScrollBar(Qt::Vertical, fullView_);
    fullViewV_->setGeometry(240, 0, 17, 209);
    for (QScrollBar* bar : {fullViewH_, fullViewV_}) {
        bar->setSingleStep(1);
        bar->setPageStep(5);
        // One handler serves both bars by reading both values: 30 and 12 put the picture at (-30,
        // -12), so its pixel (30, 12) shows in the top left corner. With fullView_ as context, the
        // connection ends when that widget is destroyed.
        QObject::connect(bar, &QScrollBar::valueChanged, fullView_,
                         [picture = fullViewPicture_, h = fullViewH_, v = fullViewV_] {
                             picture->move(-h->value(), -v->value());
                         });
    }
    fullView_->hide();
    // Overlaps the picture name and list frames and lies above them, being made later; it stays
    // hidden until the full view is in use.
    fullPictureFrame_ = new QGroupBox(&window_);
    fullPictureFrame_->setGeometry(360, 214, 257, 82);
    auto* fullLabel = new QLabel(QStringLiteral("Use scroll bars to position picture and click Add to list"), fullPictureFrame_);
    fullLabel->setWordWrap(true);
    fullLabel->setGeometry(6, 16, 245, 30);
    auto* cancelFull = new Cellpane(fullPictureFrame_);
    cancelFull->setGeometry(10, 50, 100, 26);
    cancelFull->SetCaption(QStringLiteral("Cancel"));
    cancelFull->SetToolTipText(QStringLiteral("end full picture view"));
    auto* saveToList = new Cellpane(fullPictureFrame_);
    saveToList->setGeometry(140, 50, 100, 26);
    saveToList->SetCaption(QStringLiteral("Add to list"));
    saveToList->SetToolTipText(QStringLiteral("add picture to list"));
    // Added to the command buttons so that button() finds these three by caption too.
    buttons_.push_back(cancelFull);
    buttons_.push_back(saveToList);
    buttons_.push_back(thumbnails_->endButton());
    fullPictureFrame_->hide();
}

Cellpane* SpinnelControls::button(const QString& caption) const
{
    // The first match wins and the comparison is exact, including case, so two buttons in the
    // vector must not share a caption. The caption is read at the time of the call, so renaming a
    // button changes its key.
    for (Cellpane* b : buttons_)
        if (b->Caption() == caption)
            return b;
    return nullptr;
}

// Index 8 gives null, since no button was made for it. An index outside 0 to 9, a negative one
// included, makes at() throw std::out_of_range.
Cellpane* SpinnelControls::listButton(int index) const { return listButtons_.at(static_cast<size_t>(index)); }
QWidget* SpinnelControls::cellArea() const { return boardView_; }
QWidget* SpinnelControls::targetArea() const { return targetView_; }

HelpForm& SpinnelControls::help()
{
    if (!helpForm_)
        helpForm_ = new HelpForm(QStringLiteral("Spinnel"), HelpForm::Variant::Standard, &window_);
    return *helpForm_;
}

} // namespace spinnel
