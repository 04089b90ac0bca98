/*
 * Puts a board game on screen and turns mouse and key input into calls on the Game object, whose
 * state is the one source for all that is shown. Most moves run inside command(), which holds
 * busy_ while the game works and then copies the state into the widgets with showState(). When the
 * game pauses in mid-move it calls wait(), which keeps handling events through pacer_ until an
 * input handler wakes it, the time limit passes or the window closes. The board paints itself from
 * the state and from painted_, a colourable copy of the loaded picture_. startUp() reads the files
 * and opens the options, from which a game is begun or loaded.
 */
#include "games/conquer/conquer/ConquerWindow.h"

#include "games/conquer/conquer/CardPictures.h"
#include "games/conquer/conquer/CustomListBox.h"
#include "games/conquer/conquer/OptionsWindow.h"
#include "games/conquer/conquer/Profile.h"
#include "games/conquer/conquer/SavedGame.h"

#include "games/conquer/map/MapLayoutFile.h"

#include "controls/cellpane/Cellpane.h"
#include "controls/common/HelpForm.h"

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/sound.h"
#include "platform/surface.h"
#include "platform/qt_text.h"
#include "platform/text.h"
#include "platform/units.h"
#include "platform/window_place.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <map>

namespace conquer {

using platform::qs;

namespace {

QColor qcolour(platform::Colour c) { return QColor(platform::redOf(c), platform::greenOf(c), platform::blueOf(c)); }

// Packs the modifiers into bits: Shift 1, Ctrl 2, Alt 4. Handlers that test for 1 therefore mean
// Shift alone; Ctrl with Shift gives 3 and does not match.
int shiftOf(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

// Right is 2, middle is 4, and whatever else was released, extra side buttons included, counts as
// 1.
int buttonOf(Qt::MouseButton b) { return b == Qt::RightButton ? 2 : (b == Qt::MiddleButton ? 4 : 1); }

// Replaces the label's whole style sheet, so both colours have to be given together; a call
// without fore puts the text back to black.
void setBack(QLabel* label, const QColor& back, const QColor& fore = Qt::black)
{
    label->setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: %2; }").arg(back.name(), fore.name()));
}

// A label that reports its clicks.
class ClickLabel : public QLabel {
public:
    using QLabel::QLabel;
    // May stay empty, in which case releases are dropped.
    std::function<void(int button, int shift)> onRelease;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (onRelease)
            onRelease(buttonOf(event->button()), shiftOf(event->modifiers()));
    }
};

// One row ties a button to its command and help topic, so buildButtons() and helpTopic() work from
// the same table. Since the caption is also the object name, changing one means changing the
// strings passed to button() as well.
struct CommandButton {
    BoardCommand command;
    const char* caption;  // also its object name
    int helpTopic;        // shown on a shift click; -1: none
};

// The four play buttons, then the commands, in their grid's order.
constexpr CommandButton kButtons[] = {
    {BoardCommand::Trade, "Trade", 8},      {BoardCommand::Attack, "Attack", 10},
    {BoardCommand::Fortify, "Fortify", 12}, {BoardCommand::EndTurn, "End Turn", 14},
    {BoardCommand::Save, "Save", 20},       {BoardCommand::Log, "Log", 14},
    {BoardCommand::Sound, "Sound", 14},     {BoardCommand::Restart, "Restart", 14},
    {BoardCommand::New, "New", 14},         {BoardCommand::Refresh, "Refresh", 14},
    {BoardCommand::Help, "Help", 2},        {BoardCommand::Counts, "Counts", 23},
    {BoardCommand::Exit, "Exit", -1},
};

// Returns -1 both for a command without a row and for one without help, so callers test for a
// topic of 0 or more.
int helpTopic(BoardCommand command)
{
    for (const CommandButton& b : kButtons)
        if (b.command == command)
            return b.helpTopic;
    return -1;
}

} // namespace

// ---- the board ----------------------------------------------------------------

BoardView::BoardView(const GameState& state, const QImage& picture, QWidget* parent)
    : QWidget(parent), state_(state), picture_(picture)
{
    // Without tracking, move events would arrive only while a button is held, and the name tag
    // could not follow a bare pointer.
    setMouseTracking(true);
    setMinimumSize(400, 240);
    // regionRect() measures names in this same font, which keeps the clickable box equal to the
    // drawn one.
    setFont(platform::screenFont(QStringLiteral("MS Sans Serif"), 8.25, true));
}

QRectF BoardView::pictureRect() const
{
    if (picture_.isNull())
        return QRectF(0, 0, width(), height());
    // Stretched across the whole board, as the map is laid out to the window.
    return QRectF(0, 0, width(), height());
}

// Maps a marker from picture pixels to board pixels; areas count from 1. Only the position is
// scaled, not the marker's size: a 640 pixel wide picture on a 1280 pixel wide board gives sx = 2,
// so a left of 100 lands at 200. With no picture the scale is 1, which avoids dividing by zero.
QRect BoardView::areaRect(int area) const
{
    const QRectF r = pictureRect();
    const double sx = picture_.isNull() ? 1 : r.width() / picture_.width();
    const double sy = picture_.isNull() ? 1 : r.height() / picture_.height();
    const auto i = static_cast<std::size_t>(area);
    return QRect(markerPixel(r.left() + state_.areaLeft[i] * sx), markerPixel(r.top() + state_.areaTop[i] * sy),
                 kMarkerWidth, kMarkerHeight);
}

// Places the box as areaRect() does, but takes the width from the name itself plus 6 pixels, so
// painting and hit testing agree for names of different length.
QRect BoardView::regionRect(int region) const
{
    const QRectF r = pictureRect();
    const double sx = picture_.isNull() ? 1 : r.width() / picture_.width();
    const double sy = picture_.isNull() ? 1 : r.height() / picture_.height();
    const auto i = static_cast<std::size_t>(region);
    const int w = QFontMetrics(font()).horizontalAdvance(qs(state_.regionNames[i])) + 6;
    return QRect(markerPixel(r.left() + state_.regionLeft[i] * sx), markerPixel(r.top() + state_.regionTop[i] * sy), w,
                 kMarkerHeight);
}

// Tests the boxes as they are currently scaled, so it stays right after a resize. Where markers
// overlap, the lowest number wins; 0 can stand for no area because numbering starts at 1.
int BoardView::areaAt(QPoint p) const
{
    for (int a = 1; a <= state_.areaCount; ++a)
        if (areaRect(a).contains(p))
            return a;
    return 0;
}

// Same contract as areaAt(): the first region whose name box holds the point, or 0.
int BoardView::regionAt(QPoint p) const
{
    for (int r = 1; r <= state_.regionCount; ++r)
        if (regionRect(r).contains(p))
            return r;
    return 0;
}

// Draws back to front: picture, region names, area markers, then the hover tag, so each layer
// covers the one before it where they meet.
void BoardView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (!picture_.isNull())
        p.drawImage(pictureRect(), picture_);
    p.setFont(font());
    for (int r = 1; r <= state_.regionCount; ++r) {
        const QRect box = regionRect(r);
        p.fillRect(box, Qt::black);
        p.setPen(qcolour(state_.regionColour[static_cast<std::size_t>(r)]));
        p.drawText(box, Qt::AlignCenter, qs(state_.regionNames[static_cast<std::size_t>(r)]));
    }
    for (int a = 1; a <= state_.areaCount; ++a) {
        const auto i = static_cast<std::size_t>(a);
        const QRect box = areaRect(a);
        // An unmarked area shows its region's colour on black. A marked one switches to black
        // text, as the region colour might not be readable on white or grey.
        QColor back = Qt::black, fore = qcolour(state_.regionColour[static_cast<std::size_t>(state_.areaRegion[i])]);
        if (state_.areaMark[i] == Mark::White) {
            back = Qt::white;
            fore = Qt::black;
        } else if (state_.areaMark[i] == Mark::Grey) {
            back = QColor(192, 192, 192);
            fore = Qt::black;
        }
        p.fillRect(box, back);
        p.setPen(Qt::gray);
        // A one pixel pen draws a rectangle one pixel wider and higher than its size, so the box
        // is shrunk by one to keep the border inside it.
        p.drawRect(box.adjusted(0, 0, -1, -1));
        p.setPen(fore);
        // An owner of -1 means nobody holds the area; it shows an empty marker rather than a
        // count.
        const QString text = state_.areaOwner[i] == -1 ? QString() : qs(platform::numberText(state_.areaArmies[i]));
        p.drawText(box, Qt::AlignCenter, text);
    }
    // The upper bound is checked again because hover_ may date from a map with more areas than the
    // one now loaded.
    if (hover_ > 0 && hover_ <= state_.areaCount) {
        const QRect box = areaRect(hover_);
        const QString name = qs(state_.areaNames[static_cast<std::size_t>(hover_)]);
        const int w = QFontMetrics(font()).horizontalAdvance(name) + 8;
        // The tag sits one marker height above its marker. If it would leave the board at the top,
        // it moves down by two heights and so ends up directly below: with top 10 and height 16 it
        // goes from -6 to 26, the marker's lower edge.
        QRect tag(box.left(), box.top() - box.height(), w, box.height());
        if (tag.top() < 1)
            tag.translate(0, 2 * box.height());
        p.fillRect(tag, QColor(255, 255, 225));
        p.setPen(Qt::black);
        p.drawRect(tag.adjusted(0, 0, -1, -1));
        p.drawText(tag, Qt::AlignCenter, name);
    }
}

void BoardView::mouseMoveEvent(QMouseEvent* event)
{
    const int a = areaAt(event->position().toPoint());
    // Repaints only when the pointer enters or leaves a marker, not on each mouse move.
    if (a != hover_) {
        hover_ = a;
        update();
    }
}

void BoardView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // Areas are tried before regions, so a marker lying over a region name takes the click. A
    // point on neither emits nothing.
    if (const int a = areaAt(p))
        emit areaReleased(a, buttonOf(event->button()), shiftOf(event->modifiers()));
    else if (const int r = regionAt(p))
        emit regionReleased(r);
}

// ---- the window -----------------------------------------------------------------

ConquerWindow::ConquerWindow(QWidget* parent)
    : QWidget(parent), pacer_(this), random_(platform::rng()), game_(std::make_unique<Game>(static_cast<GameView&>(*this), random_))
{
    setWindowTitle(QStringLiteral("CONQUER"));
    setFocusPolicy(Qt::StrongFocus);
    // Hands game_->state() to the board, so game_ has to exist by now; it is created in the
    // initialiser list.
    buildControls();
    resize(1280, 900);
}

// Covers a window that is destroyed without passing through closeEvent().
ConquerWindow::~ConquerWindow() { pacer_.stop(); }

// Searches by object name, which is the caption given at creation and is not altered by
// SetCaption(). The Counts button is thus still found as "Counts" while it reads "Players". An
// unknown name gives null, and callers use the result unchecked.
Cellpane* ConquerWindow::button(const QString& name) const { return findChild<Cellpane*>(name); }

// The page numbers follow the order in which buildSidePanel() adds the two frames: types first,
// counts second.
QWidget* ConquerWindow::countsFrame() const { return panels_->widget(1); }
QWidget* ConquerWindow::typesFrame() const { return panels_->widget(0); }

// Card frames, with the event log over them when it is shown.
QWidget* ConquerWindow::buildCardArea()
{
    auto* cardArea = new QWidget(this);
    auto* cardStack = new QGridLayout(cardArea);
    cardStack->setContentsMargins(0, 0, 0, 0);
    auto* cardRow = new QHBoxLayout;
    const auto pictures = cardPictures();
    for (int p = 0; p < 3; ++p) {
        auto* frame = new QGroupBox(QStringLiteral("Player#%1 cards").arg(p + 1), cardArea);
        frame->setObjectName(QStringLiteral("Pcards%1").arg(p));
        auto* lay = new QVBoxLayout(frame);
        lay->setContentsMargins(4, 4, 4, 4);
        auto* list = new CustomListBox(frame);
        list->setObjectName(QStringLiteral("VendryCards%1").arg(p));
        // The order of these pictures is what showState() relies on when it gives each card an
        // image index.
        for (const QImage& pic : pictures)
            list->AddImage(pic);
        list->setMinimumSize(150, 120);
        lay->addWidget(list);
        // Shift alone opens topic 8, the same one as a Shift click on Trade; plain clicks are left
        // to the list itself.
        connect(list, &CustomListBox::MouseUp, this, [this](int, int shift, int) {
            if (shift == 1)
                showHelp(8);
        });
        cardFrames_[static_cast<std::size_t>(p)] = frame;
        cards_[static_cast<std::size_t>(p)] = list;
        cardRow->addWidget(frame);
    }
    cardStack->addLayout(cardRow, 0, 0);
    eventLog_ = new QListWidget(cardArea);
    eventLog_->setObjectName(QStringLiteral("EventLog"));
    eventLog_->hide();
    connect(eventLog_, &QListWidget::itemClicked, this, [this] { answerPrompt(); });
    // Shares grid cell 0, 0 with the row of card frames, so showing the log covers the cards
    // without moving the layout.
    cardStack->addWidget(eventLog_, 0, 0);
    return cardArea;
}

// Play and command buttons.
QLayout* ConquerWindow::buildButtons()
{
    auto* buttons = new QVBoxLayout;
    auto* play = new QGroupBox(QStringLiteral("Play"), this);
    auto* playLay = new QGridLayout(play);
    auto* commands = new QGroupBox(QStringLiteral("Commands"), this);
    auto* commandLay = new QGridLayout(commands);
    // The count has to match the rows of kButtons. The first four fill a grid two wide, the rest
    // one three wide: New, at index 8, goes to row (8 - 4) / 3 = 1 and column (8 - 4) % 3 = 1.
    for (int i = 0; i < 13; ++i) {
        const QString caption = QString::fromLatin1(kButtons[i].caption);
        const BoardCommand pressed = kButtons[i].command;
        auto* b = new Cellpane(i < 4 ? play : commands);
        b->setObjectName(caption);
        b->SetCaption(caption);
        b->setMinimumSize(i < 4 ? 76 : 64, 27);
        b->setMaximumHeight(30);
        // pressed is captured by value, so each button keeps its own command after the loop has
        // ended.
        connect(b, &Cellpane::MouseUp, this, [this, pressed](const BoxMouseEvent& e) {
            commandReleased(pressed, e.shift);
        });
        if (i < 4)
            playLay->addWidget(b, i / 2, i % 2);
        else
            commandLay->addWidget(b, (i - 4) / 3, (i - 4) % 3);
    }
    buttons->addWidget(play);
    buttons->addWidget(commands);
    return buttons;
}

// Player types and pauses, or the counts, in one place; the speed bar.
QLayout* ConquerWindow::buildSidePanel()
{
    auto* right = new QVBoxLayout;
    panels_ = new QStackedWidget(this);
    auto* types = new QGroupBox(QStringLiteral("Player Types and Pause"), panels_);
    types->setObjectName(QStringLiteral("PlayModeFrame"));
    auto* typeLay = new QGridLayout(types);
    const char* pauseNames[] = {"Place armies", "Trade cards", "Attack areas", "Move armies"};
    for (int p = 0; p < 3; ++p) {
        auto* label = new ClickLabel(types);
        label->setObjectName(QStringLiteral("Pltyp%1").arg(p));
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(70);
        label->setMaximumHeight(24);
        label->onRelease = [this, p](int, int) {
            // Goes through command(), so a player's type cannot be changed while a move is
            // running.
            command([this, p] { game_->typeLabelClick(p); });
        };
        types_[static_cast<std::size_t>(p)] = label;
        typeLay->addWidget(label, 0, p);
    }
    for (int i = 0; i < 4; ++i) {
        auto* box = new QCheckBox(QString::fromLatin1(pauseNames[i]), types);
        box->setObjectName(QStringLiteral("Check1_%1").arg(i));
        // Uses clicked and not toggled: showState() calls setChecked() on these boxes, and that
        // must not be written back as if the player had done it.
        connect(box, &QCheckBox::clicked, this, [this, i](bool on) {
            GameSettings settings = game_->setup().settings();
            if (settings.soundEnabled == 1)
                playSound("Cnqmenu.wav");
            // Must keep the order of pauseNames above and of the flags in showState(), since i
            // selects by position in all three.
            int* flags[] = {&settings.pausePlace, &settings.pauseTrade, &settings.pauseAttack, &settings.pauseMove};
            *flags[i] = on ? 1 : 0;
            game_->setup().adjustSettings(settings);
        });
        pauses_[static_cast<std::size_t>(i)] = box;
        // Two boxes to a row, each spanning two columns, below the row of type labels. Box 3 goes
        // to row 1 + 3 / 2 = 2, column 2.
        typeLay->addWidget(box, 1 + i / 2, (i % 2) * 2, 1, 2);
    }
    panels_->addWidget(types);
    auto* countsBox = new QGroupBox(QStringLiteral("Counts"), panels_);
    countsBox->setObjectName(QStringLiteral("CountsFrame"));
    auto* countLay = new QGridLayout(countsBox);
    countLay->setVerticalSpacing(1);
    const char* rows[] = {"ARMIES", "AREAS", "REGIONS", "ATTACKS", "LOST"};
    for (int r = 0; r < 5; ++r) {
        countLay->addWidget(new QLabel(QString::fromLatin1(rows[r]), countsBox), r, 0);
        for (int p = 0; p < 3; ++p) {
            auto* label = new QLabel(countsBox);
            // Cells are numbered from 1, row by row with three players to a row, the same
            // numbering showState() uses for countText. Row 2, player 1 is 3 * 2 + 1 + 1 = 8.
            label->setObjectName(QStringLiteral("StatusBarx%1").arg(3 * r + 1 + p));
            label->setAlignment(Qt::AlignCenter);
            label->setMinimumWidth(44);
            counts_[static_cast<std::size_t>(3 * r + 1 + p)] = label;
            countLay->addWidget(label, r, 1 + p);
        }
    }
    panels_->addWidget(countsBox);
    right->addWidget(panels_);
    speed_ = new QScrollBar(Qt::Horizontal, this);
    speed_->setObjectName(QStringLiteral("SpeedControl"));
    speed_->setRange(0, 10000);
    speed_->setSingleStep(100);
    speed_->setPageStep(500);
    // Set before the signal is connected, so this starting value moves the bar without changing
    // the game's pause.
    speed_->setValue(500);
    // The bar counts milliseconds, while the pause is kept in tenths of a millisecond: 500 on the
    // bar becomes 5000. The top of the bar, 10000, is ten seconds.
    connect(speed_, &QScrollBar::valueChanged, this, [this](int v) { game_->setup().setComputerPause(10L * v); });
    right->addWidget(speed_);
    return right;
}

// Turn, help and message lines.
void ConquerWindow::buildMessageLines(QVBoxLayout* outer)
{
    auto* turnRow = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("TurnName%1").arg(i));
        label->setFont(platform::screenFont(QStringLiteral("MS Sans Serif"), 9.75, true));
        label->setMinimumHeight(20);
        turnName_[static_cast<std::size_t>(i)] = label;
        turnRow->addWidget(label, 1);
    }
    outer->addLayout(turnRow);
    helpBar_ = new QLabel(this);
    helpBar_->setObjectName(QStringLiteral("HelpBar"));
    // Reserves a full line even while the text is empty, so the board below does not jump when
    // help appears.
    helpBar_->setMinimumHeight(QFontMetrics(helpBar_->font()).height() + 4);
    outer->addWidget(helpBar_);
    auto* message = new ClickLabel(this);
    message->setObjectName(QStringLiteral("Message"));
    message->setMinimumHeight(20);
    message->setFont(platform::screenFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    // Clicking the message line answers the open prompt, just as clicking an entry of the event
    // log does.
    message->onRelease = [this](int, int) { answerPrompt(); };
    message_ = message;
    outer->addWidget(message_);
}

void ConquerWindow::buildControls()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->setSpacing(2);
    auto* top = new QHBoxLayout;
    outer->addLayout(top);
    top->addWidget(buildCardArea(), 3);
    top->addLayout(buildButtons(), 2);
    top->addLayout(buildSidePanel(), 2);
    buildMessageLines(outer);

    board_ = new BoardView(game_->state(), painted_, this);
    board_->setObjectName(QStringLiteral("Picture1"));
    connect(board_, &BoardView::areaReleased, this, [this](int area, int b, int shift) {
        // Returns here in silence; without this test command() would refuse the click with the
        // error sound.
        if (game_->state().resumeFlag == 0 || busy_.busy())
            return; // a prompt is open: clicks wait for its answer
        // Reduces the modifiers to three cases: none is 0, Shift alone is 1, any other combination
        // is 2. Ctrl with Shift arrives as 3 and so becomes 2.
        const int flag = shift == 1 ? 1 : (shift == 0 ? 0 : 2);
        command([this, area, b, flag] { game_->areaClick(area, b, flag); });
    });
    // Called without command(), so a region's summary can be asked for while a move is waiting
    // too.
    connect(board_, &BoardView::regionReleased, this, [this](int r) { game_->regionSummary(r); });
    outer->addWidget(board_, 1);
}

template <typename F>
void ConquerWindow::command(F&& f)
{
    // A command that arrives while another runs is refused, not queued. The running one may be
    // deep inside wait(), and a second one would change the state underneath it.
    if (busy_.busy()) {
        if (game_->state().settings.soundEnabled == 1)
            playSound("Cnqerr2.wav");
        return;
    }
    {
        // The inner block exists for this hold: it has to be released before New is asked below,
        // as that calls command() again and would otherwise be refused.
        auto hold = busy_.hold();
        f();
        showState();
    }
    // New pressed while the finished game was announced: asked now that
    // the move that finished it has returned.
    if (newAfterGame_) {
        // Cleared before the call, because the nested command() tests the flag too and would ask
        // over and over.
        newAfterGame_ = false;
        commandReleased(BoardCommand::New, 0);
    }
}

// ---- start-up -------------------------------------------------------------------

bool ConquerWindow::loadFiles()
{
    namespace fs = std::filesystem;
    const fs::path cur = platform::currentFolder();
    // These defaults stand unless the start file supplies usable names.
    std::string profileName = kDefaultProfile, mapName = kDefaultMap;
    const platform::OwnFile startFile(cur, kStartFileName);
    const platform::OwnFileRead start = startFile.read();
    std::vector<std::string> startLines;
    // Holds the reason for either kind of trouble: the file could not be read whole, or it was
    // read but its lines do not make a valid start file.
    std::string problem = start.reason;
    if (start.whole()) {
        startLines = platform::splitTextLines(start.bytes);
        problem = startFileProblem(startLines);
        if (!problem.empty())
            startFile.damaged();
    }
    if (!start.whole() || !problem.empty()) {
        // A damaged start file is kept aside before a new one takes its place;
        // "new one created" is said only when one was.
        const bool clear = start.missing() || platform::setDamagedFileAside(startFile.path(), qs(problem), {}, this);
        // A new file is written only if none was there or the damaged one has been moved away;
        // otherwise the existing file is left in place.
        if (clear) {
            const platform::WriteResult written =
                startFile.write(platform::joinTextLines(startFileLines(dateLineNow(), kDefaultProfile, kDefaultMap)));
            if (start.missing() && written)
                tell(QStringLiteral("File CNQSTART.DAT not found - new one created"));
            else if (start.missing())
                tell(QStringLiteral("File CNQSTART.DAT not found - a new one could not be created (%1)")
                                     .arg(qs(written.reason())));
            else
                platform::tellNotWritten(startFile.path(), written, {}, this);
        }
    } else {
        const StartNames names = parseStartFile(startLines);
        if (!names.map.empty())
            mapName = names.map;
        // Only a name with nothing behind it is "not found"; anything else
        // there (a folder, a file that cannot be read) is reported below.
        std::error_code missing;
        // The error_code form keeps exists() from throwing; a path that cannot be checked then
        // counts as not found.
        if (names.profile.empty() || !fs::exists(platform::findFile(cur, names.profile), missing)) {
            tell(QStringLiteral("Profile file %1 not found - using DEFAULT.cpr")
                                 .arg(qs(platform::printableText(names.profile))));
            // Copies the default profile under the missing name, so the next start can find it.
            // This run keeps kDefaultProfile in profileName either way, and nothing is copied if
            // the start file named no profile.
            const fs::path source = platform::findFile(cur, "default.cpr");
            if (!names.profile.empty() && platform::fileExists(source)) {
                if (const auto bytes = platform::readBytes(source))
                    platform::writeAtomic(cur / names.profile, *bytes);
            }
        } else {
            profileName = names.profile;
        }
    }
    // The profile: from the current folder, else the program's shipped one,
    // else the built-in default.
    Profile profile = defaultProfile();
    fs::path profilePath = platform::findFile(cur, profileName);
    std::error_code absent;
    if (!fs::exists(profilePath, absent))
        profilePath = platform::findFile(platform::programFolder(), profileName);
    // Kept in step with profile: it holds the built-in text until a file has been read and
    // accepted, and only then do both change together.
    std::vector<std::string> profileLines = writeProfile(profile);
    if (const auto lines = platform::readLines(profilePath)) {
        const ProfileRead read = readProfile(*lines);
        if (read.profile) {
            profile = *read.profile;
            profileLines = *lines;
        }
        else
            tell(QStringLiteral("Profile file %1 cannot be used (%2) - the built-in default profile is used")
                                 .arg(qs(platform::printableText(profileName)), qs(platform::printableText(read.error, 80))));
    } else {
        std::error_code notFolder;
        tell(QStringLiteral("Profile file %1 cannot be read (%2) - the built-in default profile is used")
                             .arg(qs(platform::printableText(profileName)), fs::is_directory(profilePath, notFolder)
                                                      ? QStringLiteral("it is a folder")
                                                      : QStringLiteral("the file cannot be read")));
    }
    GameSetup& setup = game_->setup();
    setup.chooseProfile(profile);
    // Works on a copy of the file record and sets it back whole, so entries not touched here keep
    // their values.
    GameFiles files = setup.files();
    files.profileLines = profileLines;
    files.profileFile = profileName;
    files.mapFile = mapName;
    setup.setFiles(std::move(files));
    setup.setManualSetUp(false);
    return true;
}

// Reads and checks layout and picture completely before changing anything, so a map that fails
// leaves the current one, its picture and the game state as they were. The given path is tried
// first, then the program folder.
bool ConquerWindow::loadMap(const std::string& mapName)
{
    namespace fs = std::filesystem;
    const fs::path cur = platform::currentFolder();
    // The map layout and its picture.
    fs::path mapPath = platform::resolvePath(cur, mapName);
    if (!platform::fileExists(mapPath))
        mapPath = platform::findFile(platform::programFolder(), mapName);
    const MapRead read = readWholeMap(mapPath, mapName);
    if (!read.problem.isEmpty()) {
        tell(read.problem);
        return false;
    }
    picture_ = read.picture.convertToFormat(QImage::Format_RGB32);
    // QImage copies share their pixels until one is written to, so colouring painted_ later leaves
    // picture_ as loaded for reloadMap() to return to.
    painted_ = picture_;
    game_->loadMapLayout(*read.layout, platform::twipsToPixels(read.layout->twipsX),
                         platform::twipsToPixels(read.layout->twipsY));
    GameFiles files = game_->setup().files();
    files.mapLines = read.lines;
    game_->setup().setFiles(std::move(files));
    return true;
}

// options_ is set only while runOptions() has the dialog open, so at other times this does no more
// than the base class.
void ConquerWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // A board shown just before the options opened may be placed by the
    // window system only afterwards: the options follow its corner.
    if (options_ && screen())
        options_->move(platform::fitInside(QRect(mapToGlobal(QPoint(0, 0)), options_->frameGeometry().size()),
                                           screen()->availableGeometry())
                           .topLeft());
}

// The files come first because the options need the profile and the map name. The options run as a
// command, so buttons and board clicks are held off while they are open and while a game begun
// from them makes its first moves.
void ConquerWindow::startUp()
{
    loadFiles();
    command([this] { runOptions(); });
}

void ConquerWindow::runOptions()
{
    OptionsWindow::Host host;
    host.loadMap = [this](const std::string& map) { return loadMap(map); };
    // Loads only the head of a saved game: its map and picture. The picture is checked before the
    // game is touched, so a failure changes nothing. The rest is read by loadSavedGameFile() once
    // the dialog has closed with LoadSaved.
    host.loadSavedHead = [this](const SavedGameHead& head) {
        const MapPicture picture = readMapPicture(platform::currentFolder(), head.map.head.picture);
        if (picture.image.isNull()) {
            tell(mapPictureMessage(head.map.head.picture, QStringLiteral("the saved game"), picture));
            return false;
        }
        picture_ = picture.image.convertToFormat(QImage::Format_RGB32);
        painted_ = picture_;
        applySavedGameHead(*game_, head, platform::twipsToPixels(head.map.twipsX),
                           platform::twipsToPixels(head.map.twipsY));
        return true;
    };
    host.help = [this](int context) { showHelp(context); };
    host.sound = [this](const std::string& file) {
        if (game_->state().settings.soundEnabled == 1)
            playSound(file);
    };
    OptionsWindow options(*game_, std::move(host), this);
    // The options open over the board's corner, within the work area;
    // moveEvent keeps them there while the window system is still placing
    // the board.
    platform::openWithinWorkArea(options, mapToGlobal(QPoint(0, 0)));
    options_ = &options;
    options.exec();
    // The dialog lives on this function's stack, so the pointer is cleared before anything else
    // runs; moveEvent() would otherwise follow a dialog that is gone.
    options_ = nullptr;
    const GameState& s = game_->state();
    switch (options.outcome()) {
    case OptionsWindow::Begin:
    case OptionsWindow::BeginManually:
        // Brings the bar in line with the chosen pause before the game starts: 5000 gives 500. The
        // cap comes before the cast, so a very large limit ends at the top of the bar. If the
        // value changes, the bar's own handler passes ten times it back to the setup.
        speed_->setValue(static_cast<int>(std::min<long>(s.pauseLimit / 10, 10000)));
        game_->startGame();
        break;
    case OptionsWindow::LoadSaved:
        loadSavedGameFile(s.files.savedGameFile);
        break;
    case OptionsWindow::Exit:
        close();
        break;
    case OptionsWindow::None:
        break;
    }
}

// Expects the right map to be loaded already, since the file's status is checked against the
// current area and player counts. The log and the game are touched only after that check has
// passed.
bool ConquerWindow::loadSavedGameFile(const std::string& path)
{
    const GameState& s = game_->state();
    const auto bytes = platform::readBytes(platform::resolvePath(platform::currentFolder(), path));
    const platform::TextLines lines(bytes ? std::string_view(*bytes) : std::string_view());
    // An unreadable file yields an empty result instead of a parsed one, so one branch below
    // reports both kinds of failure.
    const auto status = bytes ? readGameStatus(lines.lines(), s.areaCount, s.settings.playerCount) : Checked<GameStatus>{};
    if (!status) {
        if (s.settings.soundEnabled == 1)
            playSound("Cnqerr2.wav");
        tell(qs(" Error reading Game File " + path + "\n(" +
                           (bytes ? status.error : std::string("the file cannot be read")) + ")"));
        return false;
    }
    clearLog();
    game_->loadSavedGame(*status.value, path);
    return true;
}

// Runs without command(), so a game can be saved while a move is paused. A failed write is
// reported and leaves the running game unaffected.
void ConquerWindow::saveGame()
{
    const GameState& s = game_->state();
    if (s.settings.soundEnabled == 1)
        playSound("Cnqsave.wav");
    if (s.areaCount == 0 || s.unplayable) {
        tell(QStringLiteral("There is no game to save"));
        return;
    }
    if (inSetUp(s)) {
        tell(QStringLiteral("The game can be saved once play has begun"));
        return;
    }
    const std::string path = chooseFile("*.gam", "save", this);
    // An empty path means no file was chosen, so nothing is written or reported.
    if (path.empty())
        return;
    if (const platform::WriteResult written =
            platform::writeLines(platform::resolvePath(platform::currentFolder(), path), savedGameLines(s, dateLineNow()));
        !written) {
        if (s.settings.soundEnabled == 1)
            playSound("Cnqerr2.wav");
        tell(qs("The game could not be saved to " + path + " (" + written.reason() + "); the game goes on"));
    }
}

// ---- the view ---------------------------------------------------------------------

void ConquerWindow::logLine(const std::string& line) { eventLog_->addItem(qs(line)); eventLog_->scrollToBottom(); }

void ConquerWindow::clearLog()
{
    eventLog_->clear();
    eventLog_->hide();
}

// Plays without looking at the sound setting; the calls in this class test soundEnabled first.
void ConquerWindow::playSound(const std::string& file)
{
    platform::Sound::play(qs(platform::findFile(platform::currentFolder(), file).string()));
}

void ConquerWindow::paintArea(platform::Colour colour, int area)
{
    // The fill works on the picture at its own size; the board shows it
    // scaled, so no scaling ever opens a gap in an outline.
    const GameState& s = game_->state();
    // The fill starts from a corner of the area's marker. Bit 1 of areaFillCorner moves it to the
    // right edge and bit 2 to the lower edge, so 0 is the top left corner and 3 the bottom right.
    // Nothing is repainted here; the colour appears with the next board update.
    const auto i = static_cast<std::size_t>(area);
    const double x = s.areaLeft[i] + ((s.areaFillCorner[i] & 1) ? kMarkerWidth : 0);
    const double y = s.areaTop[i] + ((s.areaFillCorner[i] & 2) ? kMarkerHeight : 0);
    if (!painted_.isNull())
        platform::borderFill(painted_, markerPixel(x, PixelRounding::HalfEven), markerPixel(y, PixelRounding::HalfEven),
                             colour);
}

// Drops the fill colours of all areas at once, so whoever calls it has to paint the owned areas
// again, as Refresh does.
void ConquerWindow::reloadMap() { painted_ = picture_; }

// Copies the state into the widgets and changes nothing in the game, so it can be called at any
// time and as often as needed. command() ends with it and wait() begins with it, which is how
// changes made in mid-move reach the screen.
void ConquerWindow::showState()
{
    const GameState& s = game_->state();
    const QColor turn = qcolour(s.turnColour);
    turnName_[0]->setText(qs(s.turnName[0]));
    setBack(turnName_[0], turn);
    turnName_[1]->setText(qs(s.turnName[1]));
    helpBar_->setText(qs(s.helpBar));
    message_->setText(qs(s.message));
    // With no name on turn the message line falls back to grey, as the turn colour then says
    // nothing.
    setBack(message_, s.turnName[0].empty() ? QColor(192, 192, 192) : turn);
    button(QStringLiteral("Trade"))->setEnabled(s.tradeEnabled);
    button(QStringLiteral("Attack"))->setEnabled(s.attackEnabled);
    button(QStringLiteral("Fortify"))->setEnabled(s.fortifyEnabled);
    // In manual set-up the button has to work even though the normal end of turn is not enabled.
    button(QStringLiteral("End Turn"))->setEnabled(s.endTurnEnabled || s.manualSetUp == 1);
    for (int p = 0; p < 3; ++p) {
        const auto i = static_cast<std::size_t>(p);
        QGroupBox* frame = cardFrames_[i];
        const QString caption = qs(s.panelCaption[i]);
        const QString name = qs(s.settings.playerNames[i]);
        frame->setTitle(QStringLiteral("%1: %2").arg(name.isEmpty() ? QStringLiteral("Player#%1").arg(p + 1) : name, caption));
        frame->setEnabled(s.panelEnabled[i]);
        frame->setStyleSheet(QStringLiteral("QGroupBox { color: %1; font-weight: bold; }")
                                 .arg(qcolour(s.playerPanelColour[i]).darker(130).name()));
        // The list is rebuilt only when the hand has changed. showState() runs often, and emptying
        // the list each time would disturb a player who is marking cards for a trade.
        if (shownHands_[i] != s.playerCards[i]) {
            shownHands_[i] = s.playerCards[i];
            cards_[i]->Clear();
            for (int c : s.playerCards[i]) {
                const CardKind kind = cardKindOf(game_->state(), c);
                cards_[i]->AddItem(qs(s.cardName[static_cast<std::size_t>(c)]),
                                   kind == CardKind::Wild ? 3 : static_cast<int>(kind) - 1);
            }
        }
        QLabel* type = types_[i];
        type->setText(qs(s.typeCaption[i]));
        type->setEnabled(s.typeEnabled[i]);
        QFont f = type->font();
        f.setItalic(s.typeItalic[i]);
        type->setFont(f);
        setBack(type, qcolour(s.playerPanelColour[i]));
    }
    for (int k = 1; k <= 15; ++k) {
        counts_[static_cast<std::size_t>(k)]->setText(qs(s.countText[static_cast<std::size_t>(k)]));
        setBack(counts_[static_cast<std::size_t>(k)], qcolour(s.playerPanelColour[static_cast<std::size_t>((k - 1) % 3)]));
        // (k - 1) % 3 is the player's column. For k = 9 it is 2, the third player, whose cells are
        // hidden unless three are playing.
        counts_[static_cast<std::size_t>(k)]->setVisible((k - 1) % 3 != 2 || s.settings.playerCount == 3);
    }
    const int flags[] = {s.settings.pausePlace, s.settings.pauseTrade, s.settings.pauseAttack, s.settings.pauseMove};
    for (int i = 0; i < 4; ++i)
        pauses_[static_cast<std::size_t>(i)]->setChecked(flags[i] == 1);
    board_->update();
}

// Called by the game to pause in mid-move. Each return from the pacer starts the loop again, so
// the answer flag and the limit are judged afresh after every wake-up; finish() on its own does
// not end the wait.
WaitResult ConquerWindow::wait(long passes)
{
    // Taken on top of the hold command() may already have, so input is refused during a wait
    // however the wait was reached.
    auto hold = busy_.hold();
    // Shows the prompt and the latest moves before the window settles down to wait.
    showState();
    waitStart_ = platform::clock().nowMs();
    for (;;) {
        // Tested before any waiting, so a prompt that is already answered returns at once.
        if (game_->state().resumeFlag == 1)
            return WaitResult::Answered;
        // Only the sign of passes counts: below zero means no time limit, otherwise pauseLimit
        // applies. It is read anew on each turn of the loop, so the arrow keys can change a wait
        // that is under way.
        long limit = passes < 0 ? -1 : game_->state().pauseLimit;
        if (limit >= kPauseForever)
            limit = -1;
        // Turned from milliseconds into the tenths that pauseLimit is kept in.
        const long elapsed = static_cast<long>(platform::clock().nowMs() - waitStart_) * 10;
        if (limit >= 0 && elapsed >= limit)
            return WaitResult::Elapsed;
        // Rounds up to whole milliseconds. With limit 5005 and elapsed 5000, (5 + 9) / 10 gives 1;
        // rounding down would give 0 and the loop would spin until the clock moved on.
        const int ms = limit < 0 ? -1 : static_cast<int>((limit - elapsed + 9) / 10);
        if (pacer_.wait(ms) == platform::WaitEnd::Stopped)
            return WaitResult::Stopped;
    }
}

void ConquerWindow::messageBox(const std::string& text) { tell(qs(text)); }

void ConquerWindow::tell(const QString& text)
{
    platform::msgBox(text, platform::MsgButtons::Ok, {}, platform::MsgIcon::None, 1, this);
}

// ---- input --------------------------------------------------------------------------

void ConquerWindow::answerPrompt()
{
    // The click is recorded before finish() wakes the wait, because wait() then looks at
    // resumeFlag and would go back to waiting if it were not yet set.
    game_->display().messageClicked();
    eventLog_->hide();
    pacer_.finish();
    showState();
}

// Keys act on release. The press is accepted here so that it does not travel on to a parent
// widget.
void ConquerWindow::keyPressEvent(QKeyEvent* event) { event->accept(); }

void ConquerWindow::keyReleaseEvent(QKeyEvent* event)
{
    // A held key can produce repeated releases; skipping them gives one step for each real press.
    if (event->isAutoRepeat())
        return;
    const GameState& s = game_->state();
    GameSetup& setup = game_->setup();
    const int key = event->key();
    // Gives the arrow keys a finite number to start from when the pause is endless: the time
    // already waited, or 0 if nothing is waiting. After 3 seconds that is 30000, so Up makes it
    // 38000 and the wait lasts 0.8 seconds more, while Down makes it 22000, already past, and the
    // wait ends.
    auto fromCount = [&] {
        if (s.pauseLimit >= kPauseForever)
            setup.setComputerPause(pacer_.waiting() ? static_cast<long>(platform::clock().nowMs() - waitStart_) * 10 : 0);
    };
    switch (key) {
    case Qt::Key_Escape:
        if (s.pauseEveryMove == 1) {
            tell(QStringLiteral("Pause after a Computer Turn is now removed"));
            setup.setPauseEveryMove(false);
        } else {
            tell(QStringLiteral(
                "Computer will pause after every Computer Turn. Hit Up/Down Arrow to increase/decrease pause "
                "interval. Press Space-Bar to continue after a pause"));
            setup.setPauseEveryMove(true);
        }
        return;
    case Qt::Key_Up:
        fromCount();
        setup.setComputerPause(s.pauseLimit + 8000);
        // Wakes the wait so that it works out its remaining time from the new limit; it does not
        // by itself let the game go on.
        pacer_.finish();
        return;
    case Qt::Key_Down:
        fromCount();
        // Stops at 0, because wait() takes a negative limit as no limit at all.
        setup.setComputerPause(std::max(0L, s.pauseLimit - 8000));
        pacer_.finish();
        return;
    case Qt::Key_Home:
        // Needs no finish(): when the running timeout ends, wait() reads the limit again and
        // carries on without one.
        setup.setComputerPause(kPauseForever);
        return;
    default:
        break;
    }
    const QString text = event->text();
    // Keys without text, and characters outside Latin-1, give 0 and are ignored below.
    const char c = key == Qt::Key_Space ? ' ' : (text.isEmpty() ? 0 : text.at(0).toLatin1());
    if (c != 0) {
        game_->display().keyReleased(c);
        // A key that did not answer the prompt leaves the wait undisturbed.
        if (s.resumeFlag == 1)
            pacer_.finish();
        showState();
    }
}

void ConquerWindow::closeEvent(QCloseEvent* event)
{
    // A move may be suspended inside wait() while the window closes; stopping the pacer makes that
    // wait return Stopped, so the move can end.
    pacer_.stop();
    if (help_)
        help_->close();
    event->accept();
}

void ConquerWindow::showHelp(int topic)
{
    // Takes the help file's base name without its extension and looks for that page as .htm in the
    // program folder: RULES.HLP leads to RULES.htm. An empty stem falls back to CONQUER.htm.
    const std::string stem = [&] {
        std::string base = safeBaseName(game_->state().files.helpFile);
        const auto dot = base.rfind('.');
        return dot == std::string::npos ? base : base.substr(0, dot);
    }();
    const auto page = platform::findFile(platform::programFolder(), (stem.empty() ? "CONQUER" : stem) + ".htm");
    if (!platform::fileExists(page)) {
        tell(
            QStringLiteral("The help page %1 is not in the program folder").arg(qs(page.filename().string())));
        return;
    }
    // Created on first use and kept, so later topics open in the same help window.
    if (!help_)
        help_ = std::make_unique<HelpForm>(QStringLiteral("CONQUER Help"), HelpForm::Variant::Standard, this);
    help_->SetTag(qs(page.string()));
    platform::bringForward(*help_);
    // Comes after the page has been set, since the anchor is looked up in the page the browser is
    // showing.
    help_->browser()->scrollToAnchor(QStringLiteral("topic%1").arg(topic));
}

void ConquerWindow::toggleLog()
{
    if (eventLog_->isVisible()) {
        eventLog_->hide();
        return;
    }
    eventLog_->show();
    eventLog_->raise();
    eventLog_->scrollToBottom();
    // With the game idle, a prompt without time limit is opened, and answering it hides the log
    // again. If a move is running, the log is only shown, as a second command would be refused.
    if (!busy_.busy())
        command([this] { game_->display().promptAndWait(-1, 1, " click here to continue "); });
}

void ConquerWindow::commandReleased(BoardCommand pressed, int shift)
{
    // Only Shift by itself asks for help. Exit has topic -1, so a Shift click on it still acts as
    // a normal press.
    if (pressed == BoardCommand::Help || (shift == 1 && helpTopic(pressed) >= 0)) {
        showHelp(helpTopic(pressed));
        return;
    }
    const GameState& s = game_->state();
    if (pressed == BoardCommand::Trade) {
        const int p = s.playerOnMove;
        // The marks are read and copied before the command starts, as showState() may refill the
        // list during it. A player number below 0 means nobody is on move and gives an empty
        // selection.
        const std::vector<int> marked = p >= 0 ? cards_[static_cast<std::size_t>(p)]->marked() : std::vector<int>{};
        command([this, marked] { game_->tradePress(marked); });
    } else if (pressed == BoardCommand::Attack) {
        command([this] { game_->attackPress(); });
    } else if (pressed == BoardCommand::Fortify) {
        command([this] { game_->fortifyPress(); });
    } else if (pressed == BoardCommand::EndTurn) {
        command([this] { game_->endTurnPress(); });
    } else if (pressed == BoardCommand::Log) {
        toggleLog();
    } else if (pressed == BoardCommand::Sound) {
        GameSettings settings = s.settings;
        // Done without command(), so sound can be switched while the computer is moving or
        // pausing.
        settings.soundEnabled = settings.soundEnabled == 1 ? 0 : 1;
        game_->setup().adjustSettings(settings);
        showState();
    } else if (pressed == BoardCommand::Save) {
        saveGame();
    } else if (pressed == BoardCommand::Restart) {
        command([this] {
            // A picture without width means no map has been loaded, so there is nothing to
            // restart.
            if (!game_->display().askYesNo("Restart the game (Y/N) ?") || picture_.width() <= 0)
                return;
            // A loaded game starts again from its file.
            const std::string saved = game_->state().files.savedGameFile;
            if (saved.empty())
                game_->restartGame();
            else
                loadSavedGameFile(saved);
        });
    } else if (pressed == BoardCommand::New) {
        // While the end of a game is being announced, the move that finished it is still waiting
        // inside command(), so a new command would be refused. The flag leaves the question for
        // command() to ask once that move has returned.
        if (busy_.busy() && game_->endingGame()) {
            // The game is over: New ends its announcement and asks next.
            newAfterGame_ = true;
            game_->endWithoutNextGame();
            pacer_.finish();
            return;
        }
        command([this] {
            if (game_->display().askYesNo("Start a new game (Y/N) ?")) {
                clearLog();
                runOptions();
            }
        });
    } else if (pressed == BoardCommand::Refresh) {
        // Starts from the uncoloured picture and fills in each owned area again. Areas without an
        // owner are skipped and keep the picture's own look.
        reloadMap();
        for (int a = 1; a <= s.areaCount; ++a) {
            const int owner = s.areaOwner[static_cast<std::size_t>(a)];
            if (owner >= 0)
                paintArea(s.playerColour[static_cast<std::size_t>(owner)], a);
        }
        showState();
    } else if (pressed == BoardCommand::Counts) {
        const bool showCounts = panels_->currentIndex() == 0;
        panels_->setCurrentIndex(showCounts ? 1 : 0);
        // The caption names the panel the next press will bring up, not the one now showing.
        button(QStringLiteral("Counts"))->SetCaption(showCounts ? QStringLiteral("Players") : QStringLiteral("Counts"));
        eventLog_->hide();
    } else if (pressed == BoardCommand::Exit) {
        // Asked through command(), so it is refused while a move is running, unlike closing the
        // window itself.
        command([this] {
            if (game_->display().askYesNo("Do you want to quit (Y/N) ?")) {
                if (game_->state().settings.soundEnabled == 1)
                    playSound("Cnqexit.wav");
                close();
            }
        });
    }
}

} // namespace conquer
