/*
 * Keeps the editor's window in step with editor_, which holds the map, the selection and the
 * message line. Input handlers pass the event to editor_ and then call mirror(), which copies the
 * state back into the widgets with their signals blocked, so that the copy is not taken for
 * typing. mirrorMarkers() makes, updates and deletes the labels on picture_ to match the marker
 * tables, and a drag moves only an outline until the drop changes the map. Loading and saving run
 * their checks first and set layoutFile_ on the way, which also decides where the picture is
 * looked for.
 */
#include "games/conquer/cartoline/CartolineWindow.h"

#include "controls/common/AboutForm.h"
#include "controls/common/HelpForm.h"
#include "games/conquer/map/MapLayoutFile.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/geometry.h"
#include "platform/keys.h"
#include "platform/picture_file.h"
#include "platform/qt_text.h"
#include "platform/surface.h"
#include "platform/text.h"
#include "platform/units.h"
#include "platform/window_place.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include <map>

namespace cartoline {

using conquer::Look;
using conquer::MapEditor;
using conquer::Tone;
using platform::Colour;
using platform::twipsRect;

using platform::qs;
using platform::ss;

namespace {

constexpr Colour kFormBack = platform::rgb(192, 192, 192);
constexpr const char* kCreditLine = "CARTOLINE 1 - map layouts for the conquest game, by the suite's developers";

QColor qc(Colour c)
{
    return platform::toQColor(c);
}

// Sets both pairs of palette roles, since labels draw with Window and WindowText but line edits
// with Base and Text. Without the automatic fill a label would show its parent's colour behind the
// text.
void paint(QWidget* w, Colour back, Colour text)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, qc(back));
    pal.setColor(QPalette::WindowText, qc(text));
    pal.setColor(QPalette::Base, qc(back));
    pal.setColor(QPalette::Text, qc(text));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

Colour backOf(Look look)
{
    switch (look) {
    case Look::Selected: return conquer::kSelectedBack;
    case Look::Marked: return conquer::kMarkedBack;
    default: return conquer::kPlainBack;
    }
}

// A path shown whole or shortened in the middle to fit its button.
void setPathCaption(QPushButton* button, const QString& path)
{
    // Keeps 12 pixels free for the button's edges: a button 153 pixels wide gives the path 141.
    // The tooltip still holds the whole path.
    const int room = button->width() - 12;
    button->setText(button->fontMetrics().elidedText(path, Qt::ElideMiddle, room));
    button->setToolTip(path);
}

} // namespace

// A command button that reports the release of any mouse button pressed on
// it, with the Shift, Ctrl and Alt state, as the editor's mouse-up handlers
// take it.
class MouseUpButton : public QPushButton {
public:
    using QPushButton::QPushButton;
    // Called with the button, the shift mask and the place when a press ends over the button.
    using MouseUp = std::function<void(Qt::MouseButton, int, QPointF)>;
    void setOnMouseUp(MouseUp handler) { onMouseUp_ = std::move(handler); }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Only the latest press is remembered. If the right button goes down while the left is
        // held and the left is let go first, that release does not match and clears the field, so
        // neither button is reported.
        pressed_ = event->button();
        // QPushButton gets the left button for its pressed look and clicked(); the others are
        // accepted here so that they do not travel on to the parent widget.
        if (event->button() == Qt::LeftButton)
            QPushButton::mousePressEvent(event);
        else
            event->accept();
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Worked out before pressed_ is cleared. A release outside the button counts as a change
        // of mind and reports nothing.
        const bool mine = pressed_ == event->button() && rect().contains(event->position().toPoint());
        pressed_ = Qt::NoButton;
        if (event->button() == Qt::LeftButton)
            QPushButton::mouseReleaseEvent(event);
        else
            event->accept();
        // Runs last because a handler may open a dialog with its own event loop; by then the
        // button has already been drawn released.
        if (mine && onMouseUp_)
            onMouseUp_(event->button(), platform::shiftMask(event->modifiers()), event->position());
    }

private:
    Qt::MouseButton pressed_ = Qt::NoButton;
    MouseUp onMouseUp_;
};

// An area or region marker on the map picture; its mouse events go to the
// hooks it is given.
class MarkerLabel : public QLabel {
public:
    // The press gives its place inside the marker, which becomes the grab point of a drag. Moves
    // and releases give global places, since the pointer may then be far outside the marker.
    struct Hooks {
        std::function<void(MarkerLabel*, Qt::MouseButton, int shift, QPointF at)> pressed;
        std::function<void(MarkerLabel*, QPointF globalAt)> moved;
        std::function<void(MarkerLabel*, Qt::MouseButton, int shift, QPointF globalAt)> released;
    };
    // `index` is the area or region number, counted from 1, and becomes part of the object name:
    // area 3 is ArmyAt3, region 2 is Continent2.
    MarkerLabel(Hooks hooks, bool area, int index, QWidget* parent)
        : QLabel(parent), hooks_(std::move(hooks)), area_(area), index_(index)
    {
        setObjectName(QStringLiteral("%1%2").arg(area ? QStringLiteral("ArmyAt") : QStringLiteral("Continent")).arg(index));
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        setMargin(0);
        setIndent(1);
        setAlignment(area ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        // Hover texts need moves that arrive with no mouse button down.
        setMouseTracking(true);
    }

    bool isArea() const { return area_; }
    int index() const { return index_; }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        event->accept();
        hooks_.pressed(this, event->button(), platform::shiftMask(event->modifiers()), event->position());
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // An ignored move would go on to the picture and the window, and both would blank the
        // hover text that the hook has just set.
        event->accept();
        hooks_.moved(this, event->globalPosition());
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Accepted so that the release does not reach picture_, where a plain click reloads the
        // picture and clears the selection.
        event->accept();
        hooks_.released(this, event->button(), platform::shiftMask(event->modifiers()), event->globalPosition());
    }

private:
    Hooks hooks_;
    bool area_;
    int index_;
};

// ---- Layout -----------------------------------------------------------------

CartolineWindow::CartolineWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("CARTOLINE 1"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, qc(kFormBack));
    pal.setColor(QPalette::Button, qc(kFormBack));
    setPalette(pal);
    setAutoFillBackground(true);
    setMouseTracking(true);
    // Must come before mirror(), which uses the widgets made here without checking them for null.
    buildLayout();
    editor_.showMessage(kCreditLine, Tone::Ok);
    mirror();
    // Key preview: the window sees the arrow keys whichever control has the focus.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

CartolineWindow::~CartolineWindow()
{
    // Deletes the help form while this window's members still exist, since its sourceChanged
    // handler reads them. A deleted child leaves its parent's list, so QWidget does not delete it
    // again, and null is fine here.
    delete help_;
}

MouseUpButton* CartolineWindow::makeButton(const char* name, const QString& caption, double left, double top,
                                           double width, double height, QWidget* parent)
{
    auto* b = new MouseUpButton(caption, parent ? parent : this);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(twipsRect(left, top, width, height));
    // The buttons take the focus from the Tab key only, so a click leaves the cursor in the box
    // the user was typing in.
    b->setFocusPolicy(Qt::TabFocus);
    b->setMouseTracking(true);
    return b;
}

// The table of resizing rules is filled at the end from the children that exist by then. A widget
// that should follow the window's size must therefore be made before that loop.
void CartolineWindow::buildLayout()
{
    buildEditLines();
    buildCommands();
    buildSizeFrame();
    buildColourFrames();

    outline_ = new QWidget(this);
    // The style sheet below selects by this name, so the two must change together.
    outline_->setObjectName(QStringLiteral("DragOutline"));
    // The outline follows the pointer during a drag and must not catch the mouse itself.
    outline_->setAttribute(Qt::WA_TransparentForMouseEvents);
    outline_->setStyleSheet(QStringLiteral("#DragOutline { border: 2px dotted black; background: transparent; }"));
    // Has a plain QWidget draw its background and border from the style sheet.
    outline_->setAttribute(Qt::WA_StyledBackground);
    outline_->hide();

    // textChanged also fires when code sets the text, which is why mirror() writes these boxes
    // through setTextQuietly().
    connect(titleBox_, &QLineEdit::textChanged, this, [this](const QString& t) { editor_.setTitle(ss(t)); });
    connect(editText_, &QLineEdit::textChanged, this, [this](const QString& t) {
        editor_.nameChanged(ss(t));
        mirror();
    });
    connect(symb_, &QLineEdit::textChanged, this, [this](const QString& t) {
        editor_.letterChanged(ss(t));
        mirror();
    });
    // textEdited comes from the user's typing only, not from setText().
    connect(armypc_, &QLineEdit::textEdited, this, [this](const QString& t) {
        editor_.armiesTyped(ss(t));
        mirror();
    });

    // The minimum size is the one that the fixed positions were laid out for, so grown() can take
    // anything above it as extra room.
    const int w = platform::twipsToPixelsRounded(9435 + 60);
    const int h = platform::twipsToPixelsRounded(6690 + 60);
    setMinimumSize(w, h);
    resize(w, h);

    // Both limits go through the same conversion as the widgets' own places, so a widget at left
    // 8220 or top 5580 compares as equal and counts as inside the column or row.
    const int rightColumn = twipsRect(8220, 0, 0, 0).x();
    const int bottomRows = twipsRect(0, 5580, 0, 0).y();
    // Direct children only: the labels, buttons and bars inside the group boxes move along with
    // their box.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child == outline_)
            continue;
        const QRect base = child->geometry();
        // The first match wins. The Size frame at left 8220 goes with the right edge, Add Area at
        // left 7110 and top 5580 goes with the bottom, and the name box near the top left stays
        // where it is.
        Follow follow = Follow::Stay;
        if (child == picture_)
            follow = Follow::Fill;
        else if (child == titleBox_ || child == helpbar_ || child == message_)
            follow = Follow::Widen;
        else if (base.x() >= rightColumn)
            follow = Follow::RightEdge;
        else if (base.y() >= bottomRows)
            follow = Follow::BottomEdge;
        // The starting geometry is kept for good, so each resize is worked out from it and
        // rounding or repeated resizing cannot add up.
        placed_.push_back({child, base, follow});
    }
}

// Gives a widget's place for the current window size. With the window 100 pixels wider and 40
// taller than its minimum, Fill grows by both, Widen by 100 in width, RightEdge moves 100 to the
// right and BottomEdge moves 40 down. Growth below zero counts as none.
QRect CartolineWindow::grown(const QRect& base, Follow follow) const
{
    const int dx = std::max(0, width() - minimumWidth());
    const int dy = std::max(0, height() - minimumHeight());
    switch (follow) {
    case Follow::Stay: return base;
    case Follow::Widen: return base.adjusted(0, 0, dx, 0);
    case Follow::Fill: return base.adjusted(0, 0, dx, dy);
    case Follow::RightEdge: return base.translated(dx, 0);
    case Follow::BottomEdge: return base.translated(0, dy);
    }
    return base;
}

void CartolineWindow::followSize()
{
    for (const Placed& p : placed_)
        p.widget->setGeometry(grown(p.base, p.follow));
    // The loop has just put the message line back to its one-line height; mirror() measures the
    // text at the new width and makes the line taller again if needed.
    mirror();
}

void CartolineWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    followSize();
}

// The title, name, card and armies boxes, the help and message lines and the map.
void CartolineWindow::buildEditLines()
{
    const QFont boxFont = platform::screenFont(QStringLiteral("Arial"), 8.25, true);
    auto makeBox = [&](const char* name, double left, double top, double width, int maxLength) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(twipsRect(left, top, width, 315));
        box->setFont(boxFont);
        box->setTextMargins(0, 0, 0, 0);
        // A maxLength of 0 leaves the box at QLineEdit's own limit, as for the title.
        if (maxLength > 0)
            box->setMaxLength(maxLength);
        box->setMouseTracking(true);
        return box;
    };
    titleBox_ = makeBox("Text1", 0, 0, 8175, 0);
    editText_ = makeBox("EditText", 0, 288, 2145, 16);
    symb_ = makeBox("Symb", 2145, 288, 300, 1);
    armypc_ = makeBox("Armypc", 2445, 288, 390, 2);
    // The text colour set here is only a start: mirror() sets it anew from the editor's nameText.
    paint(editText_, conquer::kPlainBack, conquer::kSelectedBack);

    helpbar_ = new QLabel(this);
    helpbar_->setObjectName(QStringLiteral("Helpbar"));
    helpbar_->setGeometry(twipsRect(2835, 300, 5340, 300));
    helpbar_->setFrameStyle(QFrame::Box | QFrame::Plain);
    helpbar_->setAlignment(Qt::AlignCenter);
    helpbar_->setMouseTracking(true);
    paint(helpbar_, kFormBack, 0);

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("Message"));
    message_->setGeometry(twipsRect(0, 600, 8175, 270));
    message_->setFrameStyle(QFrame::Box | QFrame::Plain);
    message_->setAlignment(Qt::AlignCenter);
    // Wrapping goes together with the height that mirror() works out for this line.
    message_->setWordWrap(true);
    message_->setMouseTracking(true);

    picture_ = new platform::Surface(this);
    picture_->setObjectName(QStringLiteral("Picture1"));
    picture_->setGeometry(twipsRect(0, 864, 8196, 4620));
    picture_->setScaleMode(platform::ScaleMode::Pixels);
    picture_->setBackColour(platform::rgb(255, 255, 255));
    picture_->setFillStyle(platform::FillStyle::Solid);
    picture_->setFillColour(platform::rgb(255, 0, 0));
    picture_->setMouseTracking(true);
    // picture_ was made later and would lie on top; raised, a message of several lines covers the
    // top of the picture instead of being hidden by it.
    message_->raise();
}

// The load buttons with their captions and the command buttons.
void CartolineWindow::buildCommands()
{
    // The indexes continue the Label1 names: buildSizeFrame() uses 0 and 1, so new captions need
    // other numbers to keep the object names apart.
    auto caption = [&](int index, const QString& text, double left, double top) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QStringLiteral("Label1_%1").arg(index));
        l->setGeometry(twipsRect(left, top, 2295, 210));
        l->setAlignment(Qt::AlignCenter);
        paint(l, platform::rgb(0, 0, 0), platform::rgb(255, 255, 255));
    };
    caption(2, QStringLiteral("Map Layout"), 45, 5610);
    loadMpa_ = makeButton("LoadMpa", QStringLiteral("Load a Map Layout"), 48, 5820, 2295, 255);
    caption(5, QStringLiteral("Picture"), 45, 6225);
    loadMap_ = makeButton("LoadMap", QStringLiteral("Load A .WMF Picture"), 48, 6435, 2295, 255);

    // Each command with its help topic; Shift held at the release asks for the topic instead.
    struct Command {
        const char* name;
        const char* caption;
        double left, top;
        // 0 means there is no topic, and Shift then runs the command as usual, as with About.
        int topic;
        std::function<void(Qt::MouseButton, int, QPointF)> run;
    };
    const Command commands[] = {
        {"Cvalid", "Validate Map", 2430, 5580, 7, [this](auto, int, QPointF) { validateAndFill(); }},
        {"SaveCFG", "Save a Map Layout", 2430, 5865, 15, [this](auto, int, QPointF) { saveLayout(); }},
        {"DelAll", "Clear whole Map", 2430, 6150, 15, [this](auto, int, QPointF) { clearWholeMap(); }},
        {"DBPush1", "About", 2430, 6435, 0, [this](auto, int, QPointF) { showAbout(); }},
        {"RefMap", "Refresh map", 4770, 5580, 8, [this](auto, int, QPointF) { refreshMap(); }},
        {"SwapTer", "Swap Territories", 4770, 5865, 13, [this](auto, int, QPointF) { editor_.swapTerritories(); mirror(); }},
        {"ClearLink", "Clear all Links", 4770, 6150, 10, [this](auto, int, QPointF) { editor_.clearLinks(); mirror(); }},
        {"DelControl", "Delete", 4770, 6435, 9, [this](auto, int, QPointF) { deleteSelected(); }},
        {"AddTer", "Add Area", 7110, 5580, 9, [this](auto, int shift, QPointF at) { addArea(shift, at); }},
        {"AddCont", "Add Region", 7110, 5865, 11, [this](auto, int, QPointF) { editor_.addRegion(); mirror(); }},
        {"MakeNeibor", "Set Neighbours", 7110, 6150, 10, [this](auto, int, QPointF) { editor_.setNeighbours(); mirror(); }},
        {"SetCont", "Set Region", 7110, 6435, 11, [this](auto, int, QPointF) { editor_.setRegion(); mirror(); }},
    };
    for (const Command& c : commands) {
        MouseUpButton* b = makeButton(c.name, QLatin1String(c.caption), c.left, c.top, 2295, 255);
        // The topic and the function are copied because the table is local to this method, while
        // the handler lives as long as the button.
        const int topic = c.topic;
        auto run = c.run;
        // The mask must be exactly 1, Shift alone. Shift together with Ctrl or Alt gives another
        // value and runs the command.
        b->setOnMouseUp([this, topic, run](Qt::MouseButton button, int shift, QPointF at) {
            if (shift == 1 && topic > 0)
                showHelpTopic(topic);
            else
                run(button, shift, at);
        });
    }
    loadMpa_->setOnMouseUp([this](Qt::MouseButton, int shift, QPointF) {
        if (shift == 1)
            showHelpTopic(15);
        else
            loadLayout();
    });
    loadMap_->setOnMouseUp([this](Qt::MouseButton, int shift, QPointF) {
        if (shift == 1)
            showHelpTopic(15);
        else
            loadPicture();
    });

    auto* quit = makeButton("Quit", QStringLiteral("Exit"), 8220, 90, 1215, 255);
    // Exit listens to clicked(), which comes from the left mouse button or the keyboard, and has
    // no help topic on Shift.
    connect(quit, &QPushButton::clicked, this, &CartolineWindow::quit);
    auto* help = makeButton("CLHelp", QStringLiteral("Help"), 8220, 375, 1215, 255);
    help->setOnMouseUp([this](Qt::MouseButton, int, QPointF) { showHelpTopic(2); });
}

// The counts of areas and regions.
void CartolineWindow::buildSizeFrame()
{
    sizeFrame_ = new QGroupBox(QStringLiteral("Size"), this);
    sizeFrame_->setObjectName(QStringLiteral("SizeFrame"));
    sizeFrame_->setGeometry(twipsRect(8220, 660, 1215, 1335));
    QFont bold = platform::defaultFont();
    bold.setBold(true);
    // Places count from the frame's own corner, one pair each 480 twips: the names at 240 and 720,
    // the counts at 450 and 930.
    for (int k = 0; k < 2; ++k) {
        auto* name = new QLabel(k == 0 ? QStringLiteral("Areas") : QStringLiteral("Regions"), sizeFrame_);
        name->setObjectName(QStringLiteral("Label1_%1").arg(k));
        name->setGeometry(twipsRect(60, 240 + 480 * k, 1080, 210));
        name->setAlignment(Qt::AlignCenter);
        name->setFont(bold);
        paint(name, platform::rgb(0, 0, 0), platform::rgb(255, 255, 255));
        auto* count = new QLabel(sizeFrame_);
        count->setObjectName(QStringLiteral("Countx%1").arg(k));
        count->setGeometry(twipsRect(60, 450 + 480 * k, 1080, 210));
        count->setAlignment(Qt::AlignCenter);
        count->setFont(bold);
        paint(count, platform::rgb(128, 128, 128), platform::rgb(255, 255, 255));
        // Slot 0 is the area count and slot 1 the region count; mirror() relies on that order.
        countx_[static_cast<std::size_t>(k)] = count;
    }
}

// The colour buttons and the red, green and blue bars.
void CartolineWindow::buildColourFrames()
{
    frame3D1_ = new QGroupBox(QStringLiteral("Colours"), this);
    frame3D1_->setObjectName(QStringLiteral("Frame3D1"));
    frame3D1_->setGeometry(twipsRect(8220, 2070, 1215, 1605));
    // The order matters: the index goes to editor_.colourButton(), and mirror() colours buttons 0
    // to 3 from playerColours and treats button 4 as the continent button.
    const char* colourNames[] = {"Player1", "Player2", "Player3", "Neutral", "Continent"};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(QLatin1String(colourNames[i]), frame3D1_);
        b->setObjectName(QStringLiteral("PlColor%1").arg(i));
        b->setGeometry(twipsRect(60, 240 + 255 * i, 1100, 255));
        b->setFocusPolicy(Qt::TabFocus);
        b->setMouseTracking(true);
        connect(b, &QPushButton::clicked, this, [this, i] {
            editor_.colourButton(i);
            mirror();
        });
        plColor_[static_cast<std::size_t>(i)] = b;
    }

    rgbFrame_ = new QGroupBox(QStringLiteral("RGB"), this);
    rgbFrame_->setObjectName(QStringLiteral("RGBFrame"));
    rgbFrame_->setGeometry(twipsRect(8220, 3750, 1215, 1695));
    const double barLeft[] = {120, 510, 840};
    const double barWidth[] = {204, 200, 200};
    for (int i = 0; i < 3; ++i) {
        auto* bar = new QScrollBar(Qt::Vertical, rgbFrame_);
        bar->setObjectName(QStringLiteral("ColBar%1").arg(i));
        bar->setGeometry(twipsRect(barLeft[i], 240, barWidth[i], 1284));
        bar->setRange(0, 256);
        bar->setSingleStep(1);
        bar->setPageStep(16);
        // valueChanged also fires when code moves the bar, so mirror() blocks the signal while it
        // sets a value; otherwise the shown colour would come back as the user's change.
        connect(bar, &QScrollBar::valueChanged, this, [this, i](int v) {
            editor_.colourBar(i, v);
            mirror();
        });
        colBar_[static_cast<std::size_t>(i)] = bar;
    }
}


QPushButton* CartolineWindow::button(const QString& objectName) const
{
    // Finds the MouseUpButtons as well, since they derive from QPushButton; an unknown name gives
    // null.
    return findChild<QPushButton*>(objectName);
}

// Returns null for a number outside 1 to kTableSize - 1 and for an area that has no marker now. Do
// not keep the pointer: mirrorMarkers() deletes the label once the editor drops the marker.
QLabel* CartolineWindow::areaMarker(int a) const
{
    return a >= 1 && a < conquer::kTableSize ? areaMarkers_[static_cast<std::size_t>(a)] : nullptr;
}

QLabel* CartolineWindow::regionMarker(int r) const
{
    return r >= 1 && r < conquer::kTableSize ? regionMarkers_[static_cast<std::size_t>(r)] : nullptr;
}

// ---- Showing the editor's state -----------------------------------------------

namespace {

// Leaves equal text alone because setText() puts the cursor at the end, which would disturb typing
// in the middle of a word. The blocked signal keeps a copy from the editor from going back to it
// as a change and starting another mirror().
void setTextQuietly(QLineEdit* box, const QString& text)
{
    if (box->text() == text)
        return;
    const QSignalBlocker quiet(box);
    box->setText(text);
}

} // namespace

void CartolineWindow::showMessage(const QString& text, Tone tone)
{
    // Goes through the editor because mirror() always fills the line from editor_.message(); a
    // text set on the label alone would be lost at the next call.
    editor_.showMessage(ss(text), tone);
    mirror();
}

// Copies the whole state each time, so handlers need not know which widgets their change touches.
// It reads the map and never changes it, and it may be called as often as needed.
void CartolineWindow::mirror()
{
    const MapEditor& e = editor_;
    setTextQuietly(titleBox_, qs(e.map().title));
    const conquer::Boxes& boxes = e.boxes();
    // The 16-character limit is for typing; a longer name from a file shows whole.
    editText_->setMaxLength(std::max(16, static_cast<int>(qs(boxes.name).size())));
    // Comes after the limit is raised: with the limit still at 16, QLineEdit would cut a name of
    // 20 characters.
    setTextQuietly(editText_, qs(boxes.name));
    paint(editText_, conquer::kPlainBack, boxes.nameText);
    setTextQuietly(symb_, qs(boxes.letter));
    symb_->setEnabled(boxes.letterEnabled);
    setTextQuietly(armypc_, qs(boxes.armies));
    armypc_->setEnabled(boxes.armiesEnabled);

    // The message line: white on red for errors; a text too long for one
    // line makes the line taller over the top of the picture.
    const conquer::MessageLine& m = e.message();
    const bool error = m.tone == Tone::Error;
    paint(message_, error ? conquer::kErrorBack : conquer::kOkBack,
          error ? conquer::kSelectedBack : conquer::kPlainBack);
    // A list of area numbers has no blanks: it may break after any comma.
    QString shown = qs(m.text);
    // The added character has no width, so the line looks the same, but message_->text() now
    // differs from the editor's message wherever there is a comma.
    shown.replace(QLatin1Char(','), QStringLiteral(",\u200B"));
    message_->setText(shown);
    // Starts from the one-line rectangle, not from the present height, so that the line shrinks
    // again after a long message. The numbers must match those in buildEditLines().
    const QRect base = grown(twipsRect(0, 600, 8175, 270), Follow::Widen);
    // Measures the wrapped text with 4 pixels kept back for the frame in each direction; 10000 is
    // just ample height. Three lines that measure 42 pixels need 46, and if the one-line height is
    // 18 the label becomes 46 tall.
    const int need = message_->fontMetrics()
                         .boundingRect(QRect(0, 0, base.width() - 4, 10000), Qt::TextWordWrap | Qt::AlignCenter,
                                       message_->text())
                         .height()
                     + 4;
    message_->setGeometry(base.x(), base.y(), base.width(), std::max(base.height(), need));

    for (int k = 0; k < 2; ++k) {
        const int count = k == 0 ? e.map().areaCount : e.map().regionCount;
        countx_[static_cast<std::size_t>(k)]->setText(qs(platform::numberText(count)));
    }

    // The four player buttons only; the fifth has its own enabled state and colour below.
    for (int p = 0; p < 4; ++p) {
        const Colour c = conquer::colourOf(e.map().playerColours[static_cast<std::size_t>(p)]);
        plColor_[static_cast<std::size_t>(p)]->setStyleSheet(
            QStringLiteral("QPushButton { background-color: %1; color: black; border: 1px solid #404040; }")
                .arg(qc(c).name()));
    }
    // While it is disabled the button takes the form's own grey, so no colour seems to be on
    // offer.
    plColor_[4]->setEnabled(e.continentButtonEnabled());
    plColor_[4]->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: black; border: 1px solid #404040; }"
                       "QPushButton:disabled { color: #707070; }")
            .arg(e.continentButtonEnabled() ? qc(e.continentButtonColour()).name() : qc(kFormBack).name()));
    rgbFrame_->setEnabled(e.rgbEnabled());
    for (int i = 0; i < 3; ++i) {
        QScrollBar* bar = colBar_[static_cast<std::size_t>(i)];
        // Signals are blocked so that showing a colour does not call editor_.colourBar() as if the
        // user had moved the bar.
        if (bar->value() != e.colourBars()[static_cast<std::size_t>(i)]) {
            const QSignalBlocker quiet(bar);
            bar->setValue(e.colourBars()[static_cast<std::size_t>(i)]);
        }
    }
    // mirror() only takes a picture away. Reading one from its file is left to reloadPicture() and
    // loadPicture().
    if (!e.pictureShown() && !picture_->picture().isNull())
        picture_->setPicture(QImage());
    mirrorMarkers();
}

void CartolineWindow::mirrorMarkers()
{
    // Region markers first, so that area markers made with them lie in front.
    for (int kind = 0; kind < 2; ++kind) {
        const bool area = kind == 1;
        auto& labels = area ? areaMarkers_ : regionMarkers_;
        // Marker numbers start at 1; slot 0 of the tables never gets a label.
        for (int n = 1; n < conquer::kTableSize; ++n) {
            const conquer::Marker& m = area ? editor_.areaMarker(n) : editor_.regionMarker(n);
            // A reference to the table slot, so that the new and delete below update the table
            // itself.
            MarkerLabel*& label = labels[static_cast<std::size_t>(n)];
            if (!m.exists) {
                if (label) {
                    // A drag on a marker that is about to go ends here, or dragging_ would point
                    // at a deleted label and the outline would stay on the screen.
                    if (dragging_ == label) {
                        dragging_ = nullptr;
                        outline_->hide();
                    }
                    delete label;
                    label = nullptr;
                }
                continue;
            }
            if (!label) {
                label = new MarkerLabel(
                    {.pressed = [this](MarkerLabel* m, Qt::MouseButton b, int shift,
                                       QPointF at) { markerPressed(m, b, shift, at); },
                     .moved = [this](MarkerLabel* m, QPointF at) { markerMoved(m, at); },
                     .released = [this](MarkerLabel* m, Qt::MouseButton b, int shift,
                                        QPointF at) { markerReleased(m, b, shift, at); }},
                    area, n, picture_);
                // The constructor gave its filter only to the widgets that existed then, so a
                // marker made later needs it set here.
                label->installEventFilter(this);
                // Puts the new label on top, so a region marker made later also lies over older
                // area markers. loadLayout() raises the area markers again for that reason.
                label->raise();
            }
            label->setText(qs(m.caption));
            paint(label, backOf(m.look), m.text);
            const double left = area ? editor_.map().areas[static_cast<std::size_t>(n)].left
                                     : editor_.map().regions[static_cast<std::size_t>(n)].left;
            const double top = area ? editor_.map().areas[static_cast<std::size_t>(n)].top
                                    : editor_.map().regions[static_cast<std::size_t>(n)].top;
            // Area markers have one fixed width, which validateAndFill() relies on to find their
            // right-hand corners. Region markers fit their caption: a text 40 pixels wide gives a
            // label of 48.
            const int width = area ? conquer::kMarkerWidth : label->fontMetrics().horizontalAdvance(label->text()) + 8;
            // The map keeps left and top as doubles; only the label's place is rounded, so showing
            // a marker does not alter its stored position.
            label->setGeometry(conquer::markerPixel(left, conquer::PixelRounding::HalfEven),
                               conquer::markerPixel(top, conquer::PixelRounding::HalfEven), width, conquer::kMarkerHeight);
            // A marker can exist and still be hidden, so the label is kept and only its visibility
            // changes.
            label->setVisible(m.visible);
        }
    }
}

// ---- Events -------------------------------------------------------------------

bool CartolineWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Events of the child widgets pass here before the widgets see them. Returning true ends an
    // event here; the others go on to their widget through the call at the end.
    switch (event->type()) {
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        // A held key sends repeated releases marked as auto-repeat. These are skipped, so only
        // letting the key go reaches editor_.arrowKey().
        if (!key->isAutoRepeat() && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            editor_.arrowKey(key->key() == Qt::Key_Up);
            mirror();
        }
        break;
    }
    case QEvent::MouseMove: {
        // With a button down the pointer may be dragging, so the help line keeps its text.
        if (static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton)
            break;
        // The keys are object names, so renaming a box in buildEditLines() without changing them
        // here would lose its hint.
        static const std::map<QString, QString> kTags = {
            {QStringLiteral("Text1"), QStringLiteral("Enter identification header for the Map Layout file")},
            {QStringLiteral("EditText"), QStringLiteral("Edit window for Area or Region name")},
            {QStringLiteral("Symb"), QStringLiteral("Set the Area Card Symbol (H=Horse,G=Cannon,S=Soldier)")},
            {QStringLiteral("Armypc"), QStringLiteral("Set the number of Armies for a Region")},
        };
        auto* w = qobject_cast<QWidget*>(watched);
        // Markers write their own hover text in markerMoved(), which an empty text from here would
        // wipe out.
        if (!w || dynamic_cast<MarkerLabel*>(w))
            break;
        const auto tag = kTags.find(w->objectName());
        // A widget without a hint gives an empty text, which clears the hint of the box the
        // pointer has just left.
        const QString text = tag != kTags.end() ? tag->second : QString();
        if (helpbar_->text() != text)
            helpbar_->setText(text);
        break;
    }
    case QEvent::MouseButtonPress:
        // The picture takes its own clicks, so their release comes back to it.
        if (watched == picture_) {
            event->accept();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const int shift = platform::shiftMask(mouse->modifiers());
        if (watched == picture_) {
            pictureReleased(mouse->button(), shift, mouse->position());
            return true;
        }
        // Also keyed by object name. These widgets have no mouse-up handler of their own that
        // could open the topic.
        static const std::map<QString, int> kTopics = {
            {QStringLiteral("Text1"), 15},    {QStringLiteral("Symb"), 12},     {QStringLiteral("Armypc"), 16},
            {QStringLiteral("Frame3D1"), 14}, {QStringLiteral("RGBFrame"), 14}, {QStringLiteral("PlColor0"), 14},
            {QStringLiteral("PlColor1"), 14}, {QStringLiteral("PlColor2"), 14}, {QStringLiteral("PlColor3"), 14},
            {QStringLiteral("PlColor4"), 14},
        };
        const auto topic = kTopics.find(watched->objectName());
        // The release is not consumed here and still goes on to its widget.
        if (shift == 1 && topic != kTopics.end())
            showHelpTopic(topic->second);
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void CartolineWindow::mouseMoveEvent(QMouseEvent* event)
{
    // Clears the hint once the pointer is over the bare window, where no child widget supplies a
    // text.
    if (!helpbar_->text().isEmpty())
        helpbar_->clear();
    QWidget::mouseMoveEvent(event);
}

void CartolineWindow::keyReleaseEvent(QKeyEvent* event)
{
    // Arrow keys on the bare window; those on a control went through eventFilter.
    if (!event->isAutoRepeat() && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        editor_.arrowKey(event->key() == Qt::Key_Up);
        mirror();
    }
    QWidget::keyReleaseEvent(event);
}

void CartolineWindow::closeEvent(QCloseEvent* event)
{
    // The close box asks the Exit question when the map changed since the
    // last save or load; Exit itself has asked already.
    if (!exiting_ && editor_.changedSinceSaved()
        && platform::msgBox(QStringLiteral("Exit Cartoline"), platform::MsgButtons::YesNo, QStringLiteral("Cartoline"),
                            platform::MsgIcon::Question, 1, this)
               != platform::MsgResult::Yes) {
        // An ignored close event keeps the window open with the map as it was.
        event->ignore();
        return;
    }
    // The help form is a separate window and is hidden along with this one; the destructor deletes
    // it.
    if (help_)
        help_->hide();
    event->accept();
}

// Asks whether or not the map has changed, unlike the close box, which asks only about unsaved
// changes.
void CartolineWindow::quit()
{
    if (platform::msgBox(QStringLiteral("Exit Cartoline"), platform::MsgButtons::YesNo, QStringLiteral("Cartoline"),
                         platform::MsgIcon::Question, 1, this)
        != platform::MsgResult::Yes)
        return;
    // Must be set before close(), whose closeEvent() would otherwise ask the same question a
    // second time for a changed map.
    exiting_ = true;
    close();
}

// ---- Markers ------------------------------------------------------------------

void CartolineWindow::markerPressed(MarkerLabel* marker, Qt::MouseButton button, int shift, QPointF at)
{
    // The right button turns an area's fill corner at the press and starts no drag;
    // markerReleased() then leaves that button alone. On a region marker the right button drags
    // like the others.
    if (marker->isArea() && button == Qt::RightButton) {
        editor_.rotateCorner(marker->index());
        mirror();
        return;
    }
    if (shift == 1)
        return; // the release selects or toggles
    // Every other press starts as a drag. Whether it was only a click is decided at the release,
    // from how far the pointer has moved.
    dragging_ = marker;
    // The point inside the marker where it was taken hold of. Taking it off later keeps the marker
    // under the pointer as it was, instead of jumping its corner there.
    grabX_ = static_cast<int>(platform::roundHalfEven(at.x()));
    grabY_ = static_cast<int>(platform::roundHalfEven(at.y()));
    // The outline belongs to the window and the marker to the picture, so the place is converted.
    // As a child of the window the outline can also leave the picture.
    outline_->setGeometry(QRect(marker->mapTo(this, QPoint(0, 0)), marker->size()));
    outline_->raise();
    outline_->show();
}

void CartolineWindow::markerMoved(MarkerLabel* marker, QPointF globalAt)
{
    // Only the outline moves; label and map stay until the drop. Taken hold of at (5, 3) with the
    // pointer now at (105, 63) in the window, the outline goes to (100, 60).
    if (dragging_ == marker) {
        const QPoint at = mapFromGlobal(globalAt).toPoint();
        outline_->move(at.x() - grabX_, at.y() - grabY_);
        return;
    }
    const QString text = qs(marker->isArea() ? editor_.areaHoverText(marker->index())
                                             : editor_.regionHoverText(marker->index()));
    if (helpbar_->text() != text)
        helpbar_->setText(text);
}

void CartolineWindow::markerReleased(MarkerLabel* marker, Qt::MouseButton button, int shift, QPointF globalAt)
{
    // No drag is running for this marker, as after a press with Shift or a right press on an area.
    // An area gets the shift mask so that the editor can tell the kinds of selection apart.
    if (dragging_ != marker) {
        if (marker->isArea() && button != Qt::RightButton)
            editor_.selectArea(marker->index(), shift);
        else if (!marker->isArea())
            editor_.selectRegion(marker->index());
        mirror();
        return;
    }
    dragging_ = nullptr;
    // Hidden before childAt(), which passes over hidden widgets, so the target is what really lies
    // under the pointer.
    outline_->hide();
    const QPoint inWindow = mapFromGlobal(globalAt).toPoint();
    // Gives the innermost widget, so a marker is found before the picture it lies on. Outside the
    // window the result is null, neither branch below applies, and the marker stays.
    QWidget* target = childAt(inWindow);
    auto moveTo = [&](double left, double top) {
        if (marker->isArea())
            editor_.moveAreaMarker(marker->index(), left, top);
        else
            editor_.moveRegionMarker(marker->index(), left, top);
    };
    if (auto* onMarker = dynamic_cast<MarkerLabel*>(target)) {
        if (onMarker != marker)
            return; // dropped on another marker: both stay
        // The label is still at its old place, so the pointer's place inside it minus the grab
        // point is the distance moved. Grabbed at (5, 3) and released at (9, 3) gives dx 4 and dy
        // 0, a short move.
        const QPointF inside = globalAt - QPointF(marker->mapToGlobal(QPoint(0, 0)));
        const auto dx = platform::roundHalfEven(inside.x() - grabX_);
        const auto dy = platform::roundHalfEven(inside.y() - grabY_);
        // No whole pixel of movement means a click, which selects the marker without a modifier.
        if (dx == 0 && dy == 0) {
            if (marker->isArea())
                editor_.selectArea(marker->index(), 0);
            else
                editor_.selectRegion(marker->index());
        } else {
            // Adds the distance to the stored position and not to the label's rounded one, so a
            // fraction in the map is kept: 20.4 moved by 4 becomes 24.4.
            const auto& m = editor_.map();
            const double left = marker->isArea() ? m.areas[static_cast<std::size_t>(marker->index())].left
                                                 : m.regions[static_cast<std::size_t>(marker->index())].left;
            const double top = marker->isArea() ? m.areas[static_cast<std::size_t>(marker->index())].top
                                                : m.regions[static_cast<std::size_t>(marker->index())].top;
            moveTo(left + static_cast<double>(dx), top + static_cast<double>(dy));
        }
    } else if (target == picture_) {
        // On the open picture the new corner is the pointer's place less the grab point: released
        // at (105, 60) after a grab at (5, 3), the marker goes to (100, 57). A drop on any other
        // widget moves nothing.
        const QPointF onPicture = globalAt - QPointF(picture_->mapToGlobal(QPoint(0, 0)));
        moveTo(static_cast<double>(platform::roundHalfEven(onPicture.x())) - grabX_,
               static_cast<double>(platform::roundHalfEven(onPicture.y())) - grabY_);
    }
    mirror();
}

// ---- Commands -----------------------------------------------------------------

void CartolineWindow::addArea(int shift, QPointF at)
{
    // Mask 2 becomes the editor's flag. The point is rounded to whole pixels, halves to the even
    // number: 10.5 gives 10 and 11.5 gives 12.
    editor_.addArea(shift == 2, static_cast<double>(platform::roundHalfEven(at.x())),
                    static_cast<double>(platform::roundHalfEven(at.y())));
    mirror();
}

void CartolineWindow::pictureReleased(Qt::MouseButton, int shift, QPointF at)
{
    // Which mouse button was used does not matter here. Masks other than 2 and 0, such as Shift
    // alone, do nothing.
    if (shift == 2) {
        // The new marker's bottom-left corner, its fill corner, on the clicked point.
        addArea(2, QPointF(at.x(), at.y() - conquer::kMarkerHeight));
    } else if (shift == 0) {
        refreshMap();
        editor_.clearSelection();
        // Needed although refreshMap() has called mirror() already, because the selection was
        // cleared only after that.
        mirror();
    }
}

// The folder of the current layout comes first, so that a layout and its picture can be moved
// together; with no layout yet it is the program folder.
QString CartolineWindow::pictureFolder() const
{
    if (!layoutFile_.isEmpty())
        return QFileInfo(layoutFile_).absolutePath();
    return QString::fromStdString(platform::programFolder().string());
}

QString CartolineWindow::resolvePicture(const QString& path, const QString& folder)
{
    // A blank path means that the map names no picture. Callers take the empty result as not
    // found.
    if (path.trimmed().isEmpty())
        return {};
    QString written = path;
    // Layouts may hold paths with backslashes, which QFileInfo does not split into folder and name
    // on every platform.
    written.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QFileInfo info(written);
    // A .wmf picture is looked for as a .png of the same name: maps\World.WMF becomes World.png,
    // and only the last ending is replaced, so old.map.wmf becomes old.map.png.
    const bool wmf = info.suffix().compare(QStringLiteral("wmf"), Qt::CaseInsensitive) == 0;
    const QString baseName = wmf ? info.completeBaseName() + QStringLiteral(".png") : info.fileName();
    auto readable = [](const QString& p) {
        const QFileInfo f(p);
        return f.isFile() && f.isReadable();
    };
    // The order decides which copy wins: the folder written in an absolute path, then the given
    // folder, then the program folder.
    QStringList candidates;
    if (info.isAbsolute())
        candidates << info.absolutePath();
    candidates << folder << QString::fromStdString(platform::programFolder().string());
    for (const QString& place : candidates) {
        if (place.isEmpty())
            continue;
        const QString found =
            QString::fromStdString(platform::findFile(ss(place), ss(baseName)).string());
        // The found path is checked for being a readable file, so a folder of that name or a
        // missing file leads on to the next place.
        if (readable(found))
            return found;
    }
    return {};
}

// Reads the map's picture again from its file. If it is missing or unreadable, the surface is
// emptied and the editor is told that no picture is shown, but no message appears; callers that
// want one must use the result.
bool CartolineWindow::reloadPicture()
{
    const QString file = resolvePicture(qs(editor_.map().picture), pictureFolder());
    QImage image;
    if (!file.isEmpty())
        image = platform::readPictureFile(file);
    picture_->setPicture(image);
    editor_.setPictureShown(!image.isNull());
    return !image.isNull();
}

// Brings the picture and the markers back in line with the map. The focus goes to the name box, so
// the user can go on typing a name.
void CartolineWindow::refreshMap()
{
    reloadPicture();
    editor_.refreshMarkers();
    editText_->setFocus();
    mirror();
}

QString CartolineWindow::selectAFile(const QString& pattern, bool save)
{
    platform::FileRequest request;
    // The filter is a label and a pattern joined by a bar, here the same text twice: *.cma|*.cma.
    request.filter = pattern + QLatin1Char('|') + pattern;
    request.initialFolder = QDir::currentPath();
    // Opening needs an existing file, while saving may name a new one.
    request.fileMustExist = !save;
    const platform::FileAnswer answer =
        save ? platform::dialogs().saveFile(request, this) : platform::dialogs().openFile(request, this);
    // Callers take an empty path as a cancelled dialog and change nothing.
    return answer.path;
}

void CartolineWindow::loadPicture()
{
    const QString path = selectAFile(QStringLiteral("*.wmf;*.bmp;*.png"), false);
    if (path.isEmpty())
        return;
    // The map keeps the path as chosen, even if reading fails below. resolvePicture() later swaps
    // a .wmf name for its .png each time the picture is read.
    editor_.setPicture(ss(path));
    const QString file = resolvePicture(path, QFileInfo(path).absolutePath());
    QImage image;
    if (!file.isEmpty())
        image = platform::readPictureFile(file);
    picture_->setPicture(image);
    editor_.setPictureShown(!image.isNull());
    pictureCaption_ = path;
    setPathCaption(loadMap_, path);
    // The path stays in the map and on the button even then; the error line tells the user why the
    // picture is empty.
    if (image.isNull())
        editor_.showMessage("Picture " + ss(path) + " could not be loaded", Tone::Error);
    mirror();
}

void CartolineWindow::validateAndFill()
{
    const conquer::Validation v = conquer::validateMap(editor_.map());
    // Code 0 means the map passed. On any other code the picture is left unfilled.
    if (v.code != 0) {
        showMessage(qs(v.message), Tone::Error);
        return;
    }
    showMessage(qs(v.message), Tone::Ok);
    const auto& map = editor_.map();
    for (int a = 1; a <= map.areaCount; ++a) {
        const conquer::Area& area = map.areas[static_cast<std::size_t>(a)];
        picture_->setFillColour(platform::rgb(128, 0, 0));
        // The fill starts at one corner of the marker: 0 top left, 1 top right, 2 bottom left, 3
        // bottom right. A marker at (100, 50) with corner 1 starts at x 100 + kMarkerWidth and y
        // 50, with corner 2 at x 100 and y 50 + kMarkerHeight.
        const double x = area.left + ((area.fillCorner == 1 || area.fillCorner == 3) ? conquer::kMarkerWidth : 0);
        const double y = area.top + ((area.fillCorner == 2 || area.fillCorner == 3) ? conquer::kMarkerHeight : 0);
        picture_->floodFill(static_cast<double>(platform::roundHalfEven(x)),
                             static_cast<double>(platform::roundHalfEven(y)));
    }
    // Shows the fills together once all areas are done.
    picture_->refresh();
}

void CartolineWindow::saveLayout()
{
    const conquer::Validation v = conquer::validateMap(editor_.map());
    if (v.code != 0) {
        showMessage(qs(v.message), Tone::Error);
        return;
    }
    showMessage(qs(v.message), Tone::Ok);
    // A map the writer cannot finish is refused before any file is chosen.
    const conquer::DerivedRecords derived = conquer::deriveRecords(editor_.map());
    if (!derived.ok) {
        showMessage(qs(derived.error), Tone::Error);
        return;
    }
    QString path = selectAFile(QStringLiteral("*.cma"), true);
    if (path.isEmpty())
        return;
    // Only a name without an ending gets one: world becomes world.cma, while world.txt stays as
    // typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".cma");
    refreshMap();
    // Must come before writeMapLayout(), which writes the map as the editor holds it at that
    // moment.
    editor_.prepareWrite();
    conquer::WriteOptions options;
    // The scale is written with the map, so loadLayout() can convert the positions if its own
    // scale differs.
    options.twipsX = platform::kTwipsPerPixel;
    options.twipsY = platform::kTwipsPerPixel;
    const conquer::LayoutText text = conquer::writeMapLayout(editor_.map(), options);
    // The file is touched only if the text could be made; a map that fails there leaves the chosen
    // file alone.
    const platform::WriteResult written =
        text.ok ? platform::writeFileAtomic(ss(path), conquer::layoutBytes(text.lines)) : platform::WriteResult{};
    if (!text.ok || !written) {
        editor_.showMessage(text.ok ? "Map Layout File " + ss(path) + " could not be written: " + written.reason()
                                    : text.error,
                            Tone::Error);
        mirror();
        return;
    }
    // Reached only after a successful write, so after a failed one closeEvent() still asks about
    // the unsaved changes.
    editor_.markSaved();
    layoutFile_ = path;
    setPathCaption(loadMpa_, path);
    mirror();
}

void CartolineWindow::loadLayout()
{
    const QString path = selectAFile(QStringLiteral("*.cma"), false);
    if (path.isEmpty())
        return;
    const QString readError = QStringLiteral("Error reading Map Layout File ") + path;
    const auto bytes = platform::readBytes(ss(path));
    // An unreadable file leaves an empty result, so it takes the same way out as one with a
    // damaged head.
    const auto head = bytes ? conquer::readLayoutHead(*bytes) : conquer::ReadResult<conquer::LayoutHead>{};
    if (!head) {
        // A damaged file changes nothing: the map and the program stay.
        platform::msgBox(readError, platform::MsgButtons::Ok, QStringLiteral("Cartoline"), platform::MsgIcon::None, 1,
                         this);
        return;
    }
    const QString folder = QFileInfo(path).absolutePath();
    const QString picture = qs(head.value->picture);
    // The picture is checked from the head alone, before the rest of the file is read, and in the
    // layout's own folder, since layoutFile_ still names the earlier layout.
    if (resolvePicture(picture, folder).isEmpty()) {
        platform::msgBox(QStringLiteral("MAP File ") + qs(platform::printableText(head.value->picture)) + QStringLiteral(" not found"), platform::MsgButtons::Ok,
                         QStringLiteral("Cartoline"), platform::MsgIcon::None, 1, this);
        // The load ends here: the title, the counts and hidden markers stay.
        conquer::MapModel partial;
        partial.clear();
        partial.title = head.value->title;
        partial.picture = head.value->picture;
        partial.areaCount = head.value->areaCount;
        partial.regionCount = head.value->regionCount;
        // clear() emptied the new model, so slot 0 of both tables and the player colours are
        // carried over from the present map.
        partial.areas[0] = editor_.map().areas[0];
        partial.regions[0] = editor_.map().regions[0];
        partial.playerColours = editor_.map().playerColours;
        editor_.loadMap(partial, false);
        layoutFile_ = path;
        setPathCaption(loadMpa_, path);
        // Comes after layoutFile_ is set, because pictureFolder() looks beside that file.
        reloadPicture();
        mirror();
        return;
    }
    const auto read = conquer::readMapLayout(*bytes);
    if (!read) {
        platform::msgBox(readError, platform::MsgButtons::Ok, QStringLiteral("Cartoline"), platform::MsgIcon::None, 1,
                         this);
        // The current map, captions and layoutFile_ have not been touched up to this point.
        return;
    }
    conquer::MapModel map = read.value->map;
    // Brings the positions from the file's scale to this program's. A file with the same twips per
    // pixel, such as one written by saveLayout(), gives a factor of 1 and keeps its positions.
    conquer::scalePositions(map, read.value->twipsX / platform::kTwipsPerPixel,
                            read.value->twipsY / platform::kTwipsPerPixel);
    editor_.loadMap(map, true);
    // The labels for the new map are made here, so the loop below has something to raise.
    mirror();
    for (MarkerLabel* label : areaMarkers_)
        if (label)
            label->raise();
    layoutFile_ = path;
    setPathCaption(loadMpa_, path);
    pictureCaption_ = picture;
    setPathCaption(loadMap_, picture);
    // Must follow the change of layoutFile_, and the mirror() after it shows the state that the
    // reading left behind.
    reloadPicture();
    mirror();
}

void CartolineWindow::deleteSelected()
{
    // Deleting takes two steps: the editor either settles the request itself or returns a
    // question. mirror() runs first, so its message shows in both cases, and deleteConfirmed() is
    // called only after a Yes.
    const conquer::DeleteStep step = editor_.deleteRequest();
    mirror();
    if (step.kind != conquer::DeleteStep::Kind::Ask)
        return;
    if (platform::msgBox(qs(step.question), platform::MsgButtons::YesNo, QStringLiteral("Cartoline"),
                         platform::MsgIcon::Question, 1, this)
        != platform::MsgResult::Yes)
        return;
    editor_.deleteConfirmed();
    mirror();
}

void CartolineWindow::clearWholeMap()
{
    if (platform::msgBox(QStringLiteral("Clear whole map?"), platform::MsgButtons::YesNo, QStringLiteral("Cartoline"),
                         platform::MsgIcon::Question, 1, this)
        != platform::MsgResult::Yes)
        return;
    editor_.clearWholeMap();
    mirror();
}

void CartolineWindow::showAbout()
{
    QImage icon(32, 32, QImage::Format_RGB32);
    icon.fill(QColor(168, 204, 234));
    {
        // The braces end the painter before the icon is used; an image should not be copied while
        // a painter is still active on it.
        QPainter p(&icon);
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(QColor(198, 222, 160));
        p.drawEllipse(QRect(4, 5, 24, 22));
        p.drawLine(16, 5, 14, 27);
        p.drawLine(5, 15, 27, 17);
    }
    AboutForm about(QStringLiteral("Cartoline"),
                    QStringLiteral("CARTOLINE 1\n\nThe map layout editor of the conquest game: place areas and "
                                   "regions on a map picture, link them, check the map and save it as a map "
                                   "layout file.\n\nWritten by the developers of this suite."),
                    icon, AboutForm::Closing::Standard, this);
    about.setObjectName(QStringLiteral("CartolineAbout"));
    about.exec();
}

void CartolineWindow::showHelpTopic(int topic)
{
    // Stored before the form comes up, because the sourceChanged handler reads it while the page
    // loads.
    helpTopic_ = topic;
    // The help page has the name of the help file with the ending .htm, and the topics are anchors
    // in it called topic2, topic7 and so on.
    const QString base = QFileInfo(QLatin1String(kHelpFileName)).completeBaseName() + QStringLiteral(".htm");
    const QString page = QString::fromStdString(platform::findFile(platform::programFolder(), ss(base)).string());
    if (!help_) {
        help_ = new HelpForm(QStringLiteral("Cartoline Help"), HelpForm::Variant::Standard, this);
        // The form shows its page from the top whenever it comes up; the
        // topic asked for is then sought again.
        connect(help_->browser(), &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
            // Acts only on an address without an anchor, which is how the page arrives when the
            // form loads it from the top. The address set at the end of this method has an anchor
            // and needs no extra scroll.
            if (url.fragment().isEmpty() && helpTopic_ > 0)
                help_->browser()->scrollToAnchor(QStringLiteral("topic%1").arg(helpTopic_));
        });
    }
    // The order matters: the form gets its page, comes to the front, which shows the page from the
    // top, and only then is sent to the topic's anchor.
    help_->SetTag(page);
    platform::bringForward(*help_);
    QUrl url = QUrl::fromLocalFile(page);
    url.setFragment(QStringLiteral("topic%1").arg(topic));
    help_->browser()->setSource(url);
}

} // namespace cartoline
