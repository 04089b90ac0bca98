/*
 * Runs the awari window: it builds the controls, turns mouse and key events into calls on the
 * board value, and redraws the pots from that value. A human move goes from potMouseUp through
 * PlayHumanPot to the board, then computerTurn plays the reply, reporting lines through LogMove,
 * and RefreshBoard or DeclareResult shows the outcome. The flags for busy, ended game and held
 * hint decide which events are accepted. Force and hint reuse the computer's play by swapping the
 * sides of the board, so the swap has to be undone before normal play goes on. Both bank totals
 * run on across games.
 */
#include "games/versus/awari/AwariWindow.h"

#include "controls/cellpane/Cellpane.h"
#include "controls/combolist/ComboList.h"
#include "controls/score/Score.h"
#include "games/versus/awari/AwariPictures.h"
#include "games/common/GameWindowServices.h"
#include "platform/colour.h"
#include "platform/fonts.h"
#include "platform/geometry.h"
#include "platform/qt_text.h"
#include "platform/units.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>

#include <algorithm>

using namespace awari;

namespace {

using platform::twipsRect;
using platform::px;

constexpr int kBottomLefts[6] = {1530, 2385, 3255, 4110, 4980, 5835};
// Listed from right to left because the computer's places are numbered in sowing order. Pot 8
// takes entry 8 - 7 = 1, which is 4965 twips or 331 pixels from the left, next to pot 7 at 5835.
constexpr int kTopLefts[6] = {5835, 4965, 4110, 3240, 2370, 1515}; // pots 7..12
constexpr int kPotSize = 555;

constexpr const char* kYourMove = "YOUR MOVE NOW";
constexpr const char* kUndoLine = "UNDO LAST HUMAN/COMPUTER MOVE";
// Given to the move log for lines that belong to neither side, such as the undo line and the game
// result.
constexpr qint32 kNoColour = -1;

using platform::qs;

// Changes one role in a copy of the label's own palette, so its other colours stay as they were.
void setLabelColour(QLabel* label, const QColor& colour)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

// The top is measured inside the given frame, which becomes the button's parent; disabling that
// frame therefore disables the button too. The button refuses the focus, so a click on it does not
// move the keyboard away from where it was.
Cellpane* commandButton(QWidget* frame, int top, const QString& caption, const QString& tip)
{
    auto* b = new Cellpane(frame);
    b->setGeometry(twipsRect(90, top, 1800, 345));
    b->SetCaption(caption);
    if (!tip.isEmpty())
        b->SetToolTipText(tip);
    b->setFocusPolicy(Qt::NoFocus);
    b->SetFontSize(8.0f);
    return b;
}

} // namespace

AwariWindow::AwariWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral("AWARI"));
    setWindowIcon(QIcon(QPixmap::fromImage(iconPicture())));
    setFixedSize(px(7890), px(7020));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    redPot_ = potPicture(false);
    greenPot_ = potPicture(true);

    // The score panel first: its record for this game is made and this run's
    // counters are zeroed.
    panels_ = std::make_unique<gamewindow::ScoreAndHelp>(this, twipsRect(3480, 3720, 3615, 1815), QStringLiteral("Awari"),
                                                     QStringLiteral("Awari Help"), QStringLiteral("awari.htm"));

    buildBoard();
    buildCommands();
    // Raised after the other controls exist, since widgets created later are stacked above earlier
    // ones.
    panels_->scorePanel()->raise();

    board_.setStartBeadCount(3);
    log_.setEntryCount(0);
    startBeads_->setValue(3);
    // The bar was already set to 3 while it was built, so setting it again emits no valueChanged
    // and the label has to be written here.
    startLabel_->setText(QStringLiteral("Start with 3 beads"));
    gamewindow::setCaption(mess_, QString::fromLatin1(kYourMove));
    undox_->setEnabled(false);
    // The start count cannot change while the computer moves.
    busy_.setOnChange([this](bool busy) {
        // The earlier state is remembered because the bar may already be locked by a game in
        // progress; the end of a computer turn must not unlock it then.
        if (busy)
            barWasEnabled_ = startBeads_->isEnabled();
        startBeads_->setEnabled(!busy && barWasEnabled_);
    });
    // The computer's pots stay enabled, pot 12 too, so each takes the
    // right-button preview from the first game on.

    BeginGame();
    // Needs the pots, the bank pictures and both total labels, so it can run only after
    // buildBoard.
    RefreshBoard();

    addTopLine(QStringLiteral("Computer is RED"), static_cast<qint32>(kComputerColour));
    addTopLine(QStringLiteral("Human is GREEN"), static_cast<qint32>(kHumanColour));

    // Key preview: a control with the focus (the move log takes it when the
    // window is activated) must not keep the keys from the window.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

AwariWindow::~AwariWindow() = default;

void AwariWindow::buildBoard()
{
    buildPots();
    buildBoardLabels();
    buildArrowsAndFrame();
    buildHand();
    buildStatusLine();
    buildStartBeadsBar();
    buildMoveLog();
}

// Pots 0..5 the human's row, left to right, 6 the human's bank; 7..12 the
// computer's row, right to left, 13 the computer's bank.
void AwariWindow::buildPots()
{
    for (int i = 0; i < 14; ++i) {
        auto* p = new Cellpane(this);
        p->setObjectName(QStringLiteral("Pots%1").arg(i));
        p->setFocusPolicy(Qt::NoFocus);
        p->SetCaption(QString());
        p->SetFontBold(true);
        p->SetFontSize(10.5f);
        p->SetForeColor(platform::rgb(255, 255, 255));
        int left = 0, top = 0;
        if (i <= 5) {
            left = kBottomLefts[i];
            top = 1785;
        } else if (i == kHumanBank) {
            left = 6525;
            top = 1050;
        } else if (i <= 12) {
            left = kTopLefts[i - 7];
            top = 285;
        } else {
            left = 840;
            top = 1050;
        }
        p->setGeometry(twipsRect(left, top, kPotSize, kPotSize));
        pots_[static_cast<std::size_t>(i)] = p;
        // The index is captured by value, so each pot's handlers keep their own place number after
        // the loop has moved on.
        connect(p, &Cellpane::MouseUp, this, [this, i](const BoxMouseEvent& e) { potMouseUp(i, e.button); });
        connect(p, &Cellpane::MouseDown, this,
                [this, i](const BoxMouseEvent& e) { potMouseDown(i, e.button); });
        connect(p, &Cellpane::MouseMove, this, [this, i](const BoxMouseEvent&) { potMouseMove(i); });
    }
    // These two pictures are also the source for empty pots: ShowPot and potMouseMove read them
    // back from the banks, so they must be set before the first redraw.
    pots_[kHumanBank]->SetPicture(emptyPotPicture(true));
    pots_[kComputerBank]->SetPicture(emptyPotPicture(false));
    // Qt delivers no mouse events to a disabled widget, so the banks can be neither played nor
    // previewed.
    pots_[kHumanBank]->setEnabled(false);
    pots_[kComputerBank]->setEnabled(false);
    // Bank counts stand on the pale empty-pot picture.
    pots_[kHumanBank]->SetForeColor(platform::rgb(0, 0, 0));
    pots_[kComputerBank]->SetForeColor(platform::rgb(0, 0, 0));
}

// The letters over the human's pots, the bank totals and the players' names.
void AwariWindow::buildBoardLabels()
{
    QFont letterFont = platform::defaultFont();
    letterFont.setBold(true);
    for (int c = 0; c < 6; ++c) {
        auto* l = new QLabel(QString(QChar('A' + c)), this);
        l->setFont(letterFont);
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(twipsRect(kBottomLefts[c], 1075, kPotSize, 255));
        potNames_[static_cast<std::size_t>(c)] = l;
    }

    struct SideLabel {
        // A pointer to member lets the table say which field receives the label; the loop at the
        // end stores the label through it.
        QLabel* AwariWindow::*kept; // null for a name the window never changes
        const char* text;
        int left, top, width;
        Qt::Alignment alignment;
        QRgb colour;
        const char* tip;
    };
    static constexpr SideLabel kSideLabels[] = {
        {&AwariWindow::totalComputer_, "TOTAL", 60, 1110, 720, Qt::AlignCenter, qRgb(255, 0, 0),
         "Total Beads accumulated by the Computer"},
        {&AwariWindow::totalHuman_, "TOTAL", 7170, 1110, 690, Qt::AlignCenter, qRgb(0, 160, 0),
         "Total Beads accumulated by the Human player"},
        // The alignment a label has by default.
        {nullptr, "COMPUTER", 60, 60, 1300, Qt::AlignLeft | Qt::AlignVCenter, qRgb(128, 0, 0),
         "Computer moves beades from RED pots, right to left"},
        {nullptr, "HUMAN", 6480, 2400, 1300, Qt::AlignRight | Qt::AlignVCenter, qRgb(0, 160, 0),
         "Human moves beades from GREEN pots, left to right"},
    };
    for (const SideLabel& s : kSideLabels) {
        auto* l = new QLabel(QString::fromLatin1(s.text), this);
        l->setGeometry(twipsRect(s.left, s.top, s.width, 255));
        l->setFont(letterFont);
        l->setAlignment(s.alignment);
        setLabelColour(l, QColor(s.colour));
        l->setToolTip(QString::fromLatin1(s.tip));
        if (s.kept)
            this->*s.kept = l;
    }
}

// Decoration: the arrows of the sowing direction, the board's frame and the
// line between the rows.
void AwariWindow::buildArrowsAndFrame()
{
    auto* image1 = new QLabel(this);
    image1->setPixmap(QPixmap::fromImage(arrowPicture(false)));
    image1->setGeometry(twipsRect(900, 420, 480, 480));
    auto* image2 = new QLabel(this);
    image2->setPixmap(QPixmap::fromImage(arrowPicture(true)));
    image2->setGeometry(twipsRect(6480, 1680, 480, 480));

    auto* shape1 = new QFrame(this);
    shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    shape1->setGeometry(twipsRect(780, 225, 6360, 2175));
    // Created after the pots and labels, the frame would otherwise lie over them and take their
    // mouse events.
    shape1->lower();
}

void AwariWindow::buildHand()
{
    hand_ = new Cellpane(this);
    hand_->setGeometry(twipsRect(0, 0, 375, 555));
    hand_->SetCaption(QString());
    hand_->SetPicture(handPicture());
    hand_->setFocusPolicy(Qt::NoFocus);
    hand_->hide();
}

void AwariWindow::buildStatusLine()
{
    mess_ = new Cellpane(this);
    mess_->setGeometry(twipsRect(2160, 2760, 5670, 375));
    mess_->setFocusPolicy(Qt::NoFocus);
    // The default weight: in bold the longest status text ("Computer move>
    // Last entry into the bank; move again; click to continue") would run
    // from edge to edge over the button's bevel.
    mess_->setEnabled(false);
    connect(mess_, &Cellpane::Click, this, &AwariWindow::messClicked);
}

void AwariWindow::buildStartBeadsBar()
{
    startLabel_ = new QLabel(this);
    startLabel_->setGeometry(twipsRect(90, 2760, 1950, 255));
    startBeads_ = new QScrollBar(Qt::Horizontal, this);
    startBeads_->setGeometry(twipsRect(105, 3030, 1890, 240));
    startBeads_->setRange(kMinStartBeads, kMaxStartBeads);
    startBeads_->setPageStep(10);
    startBeads_->setFocusPolicy(Qt::NoFocus);
    // Set before the connection below, so that building the bar does not run startBeadsChanged and
    // reset the board.
    startBeads_->setValue(3);
    connect(startBeads_, &QScrollBar::valueChanged, this, &AwariWindow::startBeadsChanged);
}

// A plain move log: every button selects, no TopIndex, lines without pictures.
void AwariWindow::buildMoveLog()
{
    using LogBehaviour = controls::ComboList::Behaviour;
    movesList_ = new controls::ComboList(this, LogBehaviour{.menu = LogBehaviour::Menu::Never,
                                                            .topIndex = LogBehaviour::TopIndex::Absent,
                                                            .firstPictureIsOne = false,
                                                            .sortWhatSortsByData = false});
    movesList_->setGeometry(twipsRect(2145, 3180, 5685, 3750));
    movesList_->look().setDropDownHeight(3750);
    movesList_->setMode(0);
    movesList_->look().setBorderStyle(0);
    movesList_->look().setGridLines(true);
    movesList_->look().setToolTipFlag(true);
}

void AwariWindow::buildCommands()
{
    // These commands act on the game and share a frame, so LogMove can disable them together while
    // a paused line waits. The score, help, about and exit buttons sit in the second frame and
    // stay usable during that wait.
    commandFrame_ = new QFrame(this);
    commandFrame_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    commandFrame_->setGeometry(twipsRect(60, 3300, 1980, 1740));
    undox_ = commandButton(commandFrame_, 180, QStringLiteral("Undo last move"), QStringLiteral("Undo last move"));
    pausex_ = commandButton(commandFrame_, 555, QStringLiteral("Do not pause"),
                            QStringLiteral("Pause at Computer move.  Click OK to continue"));
    takeComp_ = commandButton(commandFrame_, 930, QStringLiteral("Force Computer turn"),
                              QStringLiteral("Let computer play Human turn"));
    giveHint_ = commandButton(commandFrame_, 1305, QStringLiteral("Give hint"),
                              QStringLiteral("Click down to get a hint for the next move"));

    commandsFrame_ = new QFrame(this);
    commandsFrame_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    commandsFrame_->setGeometry(twipsRect(60, 5130, 1980, 1740));
    scorex_ = commandButton(commandsFrame_, 180, QStringLiteral("Show score"), QString());
    helpx_ = commandButton(commandsFrame_, 540, QStringLiteral("Help"), QString());
    aboutx_ = commandButton(commandsFrame_, 915, QStringLiteral("About"), QString());
    quitx_ = commandButton(commandsFrame_, 1305, QStringLiteral("Exit"), QString());

    connect(undox_, &Cellpane::Click, this, &AwariWindow::undoClicked);
    connect(pausex_, &Cellpane::Click, this, &AwariWindow::pauseClicked);
    connect(takeComp_, &Cellpane::Click, this, &AwariWindow::forceClicked);
    // The hint lasts as long as the button is held, which is why press and release are connected
    // separately instead of using Click.
    connect(giveHint_, &Cellpane::MouseDown, this, [this](const BoxMouseEvent&) { hintPressed(); });
    connect(giveHint_, &Cellpane::MouseUp, this, [this](const BoxMouseEvent&) { hintReleased(); });
    connect(scorex_, &Cellpane::MouseUp, this, [this](const BoxMouseEvent&) { panels_->showScore(); });
    connect(helpx_, &Cellpane::Click, this, [this] { panels_->showHelp(); });
    connect(aboutx_, &Cellpane::Click, this, &AwariWindow::showAbout);
    connect(quitx_, &Cellpane::Click, this, &AwariWindow::exitProgram);
}

// --- board display ---

void AwariWindow::ShowPot(int pot, QString& text)
{
    // Draws one place from a text, not from the board, so previews and hover restores can use it
    // too. The text is a reference because a count of 0 in a row pot is blanked for the caller as
    // well: "0" becomes an empty caption on a hollow pot, while a bank still shows "0". The final
    // text is kept in tags_, from which the hover code restores the pot.
    if (pot < 0 || pot >= kPlaces)
        return;
    Cellpane* p = pots_[static_cast<std::size_t>(pot)];
    if (pot <= 5 || (pot >= 7 && pot <= 12)) {
        const bool human = pot <= 5;
        if (text.toInt() != 0) {
            p->SetPicture(human ? greenPot_ : redPot_);
        } else {
            p->SetPicture(pots_[human ? kHumanBank : kComputerBank]->Picture());
            text.clear();
        }
    }
    gamewindow::setCaption(p, text);
    tags_[static_cast<std::size_t>(pot)] = text;
}

// Draws the board's count and, for the human's row, sets whether the pot reacts to the mouse. An
// empty pot is disabled except while a hint is held. Places above 5 keep the enabled state they
// had.
void AwariWindow::ShowPotCount(int pot)
{
    QString text = QString::number(board_.beads()[static_cast<std::size_t>(pot)]);
    ShowPot(pot, text);
    if (pot <= 5) {
        Cellpane* p = pots_[static_cast<std::size_t>(pot)];
        p->setEnabled(true);
        if (board_.beads()[static_cast<std::size_t>(pot)] == 0 && !hintActive_)
            p->setEnabled(false);
    }
}

// Shows the board with the human's beads on places 0 to 5 even while the sides are swapped: it
// swaps back, draws, and restores the swap so the running turn does not notice. The totals are
// computed afresh from the start of the game, so repeated calls do not count beads twice: with 20
// carried over and 7 in the bank, the total is 27 each time.
void AwariWindow::RefreshBoard()
{
    const bool swapped = board_.sidesSwapped();
    if (swapped)
        board_.SwapSides();
    for (int pot = 12; pot >= 7; --pot)
        ShowPotCount(pot);
    ShowPotCount(kComputerBank);
    ShowPotCount(kHumanBank);
    for (int pot = 0; pot <= 5; ++pot)
        ShowPotCount(pot);
    bankTotals_[0] = static_cast<std::int16_t>(bankTotalsAtStart_[0] + board_.beads()[kComputerBank]);
    bankTotals_[1] = static_cast<std::int16_t>(bankTotalsAtStart_[1] + board_.beads()[kHumanBank]);
    totalComputer_->setText(QString::number(bankTotals_[0]));
    totalHuman_->setText(QString::number(bankTotals_[1]));
    if (swapped)
        board_.SwapSides();
}

// Takes the totals reached so far as the new base, so it must run before the RefreshBoard that
// follows a new game. It draws no pots itself; its callers refresh afterwards.
void AwariWindow::BeginGame()
{
    board_.NewGame();
    bankTotalsAtStart_ = bankTotals_;
    hintActive_ = false;
    previewActive_ = false;
    gameEnded_ = false;
    keyPot_ = -1;
    hand_->hide();
}

// Expects a board with the sides not swapped, as the margin is read from the human's view: 4 means
// the human wins by 4, -4 the computer by 4. The refresh comes first because it enables the
// human's filled pots again, and the loop below must have the last word. The status line becomes
// the restart button.
void AwariWindow::DeclareResult()
{
    RefreshBoard();
    const int margin = board_.margin();
    QString text;
    if (margin > 0) {
        text = QStringLiteral("YOU WIN BY  %1 POINTS").arg(margin);
        panels_->scorePanel()->SetWon(true);
    } else if (margin < 0) {
        text = QStringLiteral("COMPUTER WINS BY  %1 POINTS").arg(-margin);
        panels_->scorePanel()->SetWon(false);
    } else {
        text = QStringLiteral("GAME DRAWN");
        panels_->scorePanel()->SetDraw(true);
    }
    addTopLine(text, kNoColour);
    gameEnded_ = true;
    for (Cellpane* p : pots_)
        p->setEnabled(false);
    gamewindow::setCaption(mess_, text + QStringLiteral(" - click here to restart"));
    mess_->setEnabled(true);
    mess_->show();
    log_.endGame();
}

// --- moves ---

void AwariWindow::potMouseUp(int pot, int button)
{
    // While a hint is held the board value is the swapped suggestion.
    if (busy_.busy() || gameEnded_ || hintActive_)
        return;
    // The computer's pots accept the right button alone, so that releasing it can end a preview.
    if (pot >= 7 && pot <= 12 && button != 2)
        return;
    hand_->hide();
    // The bar stays locked from here until messClicked starts the next game, because moving it
    // resets the board.
    startBeads_->setEnabled(false);
    if (button == 2 && previewActive_) {
        // The preview changed captions and pictures but not the board, so redrawing each place
        // from the board removes it.
        for (int i = 0; i < kPlaces; ++i)
            ShowPotCount(i);
        previewActive_ = false;
        return;
    }
    if (!board_.humanMayPlay(pot))
        return;
    const int result = PlayHumanPot(pot);
    RefreshBoard();
    if (!board_.bothSidesLive()) {
        DeclareResult();
    } else if (result != -1 && board_.lastPot() == kHumanBank) {
        // The last bead fell into the human's bank, so no reply is started and the next click is
        // again the human's.
        gamewindow::setCaption(mess_, QString::fromLatin1(kExtraMoveLine));
        LogMove(kKindHuman, kExtraMoveLine);
    } else if (result != -1) {
        // A false result means the window was closed during the turn, so nothing more is drawn or
        // declared.
        if (!computerTurn(TurnMode::Normal))
            return;
        RefreshBoard();
        if (board_.bothSidesLive())
            gamewindow::setCaption(mess_, QString::fromLatin1(kYourMove));
        else
            DeclareResult();
    }
}

// The preview shows where the pot's beads would go, in sowing order, both
// banks included, without the capture.
void AwariWindow::potMouseDown(int pot, int button)
{
    if (button != 2 || busy_.busy() || gameEnded_ || hintActive_)
        return;
    previewActive_ = true;
    // Works on a copy, so the board keeps its beads. With 4 beads in pot 4, places 5, 6, 7 and 8
    // gain one each and pot 4 shows empty.
    auto shown = board_.beads();
    const int count = shown[static_cast<std::size_t>(pot)];
    shown[static_cast<std::size_t>(pot)] = 0;
    for (int k = 1; k <= count; ++k)
        ++shown[static_cast<std::size_t>((pot + k) % kPlaces)];
    // Each place is redrawn once at most. With 15 beads in pot 2 the sowing passes all 14 places
    // and reaches pots 2 and 3, but the redraw stops after 13 steps, having covered the whole
    // ring.
    for (int k = 0; k <= std::min(count, kPlaces - 1); ++k) {
        const int j = (pot + k) % kPlaces;
        QString text = QString::number(shown[static_cast<std::size_t>(j)]);
        ShowPot(j, text);
    }
}

// Marks the playable pot under the mouse by giving it the hollow picture while keeping its count.
// The pot marked before is first restored from its tag. The early return for the same pot spares a
// redraw on each small movement.
void AwariWindow::potMouseMove(int pot)
{
    if (pot > 5 || pot == hoverPot_)
        return;
    if (hoverPot_ >= 0) {
        QString text = tags_[static_cast<std::size_t>(hoverPot_)];
        ShowPot(hoverPot_, text);
    }
    if (board_.humanMayPlay(pot)) {
        Cellpane* p = pots_[static_cast<std::size_t>(pot)];
        p->SetPicture(pots_[kHumanBank]->Picture());
        gamewindow::setCaption(p, tags_[static_cast<std::size_t>(pot)]);
    }
    hoverPot_ = pot;
}

void AwariWindow::mouseMoveEvent(QMouseEvent* event)
{
    // The first mouse movement over the window after a hint drops the keyboard selection, so the
    // next key starts again at pot 0.
    if (hintGiven_) {
        keyPot_ = -1;
        hintGiven_ = false;
    }
    // The mouse has left the pots for the bare window, so the marked pot gets its normal picture
    // back. This relies on the mouse tracking set in the constructor, without which moves arrive
    // only with a button down.
    if (hoverPot_ >= 0) {
        QString text = tags_[static_cast<std::size_t>(hoverPot_)];
        ShowPot(hoverPot_, text);
        hoverPot_ = -1;
    }
    QWidget::mouseMoveEvent(event);
}

// Keys pressed in a control reach the game first; the control still gets them.
bool AwariWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        handleKey(static_cast<QKeyEvent*>(event));
        // Set so that keyPressEvent skips this key if the control ignores it and Qt passes it up
        // to the window. If the control keeps the key, the release clears the flag instead.
        previewedKey_ = true;
    } else if (event->type() == QEvent::KeyRelease) {
        previewedKey_ = false;
    }
    return QWidget::eventFilter(watched, event);
}

void AwariWindow::keyPressEvent(QKeyEvent* event)
{
    // A key that a control passed up to the window was handled on its way in.
    if (!previewedKey_)
        handleKey(event);
    previewedKey_ = false;
    event->accept();
}

void AwariWindow::handleKey(const QKeyEvent* event)
{
    // While a hint is held the board shows the suggestion, swapped: a key
    // must not play on it.
    if (gameEnded_ || busy_.busy() || hintActive_)
        return;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter plays the selected pot through the same path as a left click. On a pot that may not be
    // played, Enter moves the selection on like other keys.
    if (keyPot_ >= 0 && board_.humanMayPlay(keyPot_) && enter) {
        potMouseUp(keyPot_, 1);
    } else if (keyPot_ < 0) {
        keyPot_ = 0;
    } else {
        // Steps to the next pot with beads, going round the row: from 4, with 5 and 0 empty and
        // beads in 1, it stops at 1. Six steps are one full round, so the loop also ends when the
        // row is empty, back where it began.
        for (int step = 0; step < 6; ++step) {
            keyPot_ = (keyPot_ + 1) % 6;
            if (board_.beads()[static_cast<std::size_t>(keyPot_)] != 0)
                break;
        }
    }
}

// Returns -1 when the move is refused and 0 when it was made. The log line and the undo snapshot
// are both taken before SowPot changes the board, since they describe the position the move starts
// from. A capture adds a second log line.
int AwariWindow::PlayHumanPot(int pot)
{
    if (!board_.humanMayPlay(pot))
        return -1;
    const std::string moveLine = board_.MoveLine(pot);
    takeUndoSnapshot();
    LogMove(kKindHuman, moveLine);
    const SowReport report = board_.SowPot(pot, kHumanBank);
    if (report.captureLine)
        LogMove(kKindHuman, *report.captureLine);
    return 0;
}

// Keeps a single step: each call overwrites the last one. After an extra move, undo therefore
// returns to the position before the latest pot, not to the start of the whole turn.
void AwariWindow::takeUndoSnapshot()
{
    undox_->setEnabled(true);
    undo_ = {board_, bankTotals_};
}

// Plays one computer turn on the board as it stands, swapped or not. The busy hold lives until the
// function returns, so events arriving during a paused line find the window busy. The hooks
// capture this window and are used within the call.
bool AwariWindow::computerTurn(TurnMode mode)
{
    const auto hold = busy_.hold();
    TurnHooks hooks;
    hooks.log = [this](int kind, const std::string& line) { LogMove(kind, line); };
    hooks.hintMoved = [this](int chosen) {
        RefreshBoard();
        if (hand_->isHidden()) {
            // The sides are swapped during a hint, so a chosen place 7 to 12 stands for a human
            // pot 0 to 5: place 9 gives column 2, the letter C. The hand is placed only while
            // hidden, so if the hint plays several moves it keeps pointing at the first.
            const QLabel* name = potNames_[static_cast<std::size_t>(chosen - 7)];
            static_cast<QWidget*>(hand_)->move(name->pos());
            hand_->show();
            hand_->raise();
        }
    };
    hooks.stopped = [this] { return pacer_.stopped(); };
    return PlayComputerTurn(board_, mode, hooks);
}

// Adds a line to the log if the move log accepts it. A computer line may first hold up the turn:
// it is shown in the status line and reaches the list only after the click, so the human reads it
// before the move appears.
void AwariWindow::LogMove(int kind, const std::string& line)
{
    const auto entry = log_.accept(kind, line);
    if (!entry)
        return;
    if (kind == kKindComputer) {
        platform::WaitEnd end = platform::WaitEnd::Finished;
        if (pauseMoves_ && !pacer_.stopped()) {
            gamewindow::setCaption(mess_,
                               QStringLiteral("Computer move> ") + qs(line) + QStringLiteral("; click to continue"));
            continueWait_ = 1;
            // The status line must be enabled before the wait, or the click that ends it could not
            // arrive. The game commands are shut meanwhile, so undo or force cannot change the
            // board in the middle of the turn.
            mess_->setEnabled(true);
            commandFrame_->setEnabled(false);
            // Until the click on Mess; closing the window ends it, and the
            // turn with it, before this line's move is made.
            end = pacer_.wait();
            continueWait_ = 0;
        }
        mess_->setEnabled(false);
        commandFrame_->setEnabled(true);
        if (end == platform::WaitEnd::Stopped)
            return;
    }
    addTopLine(qs(entry->text), static_cast<qint32>(entry->colour));
}

void AwariWindow::addTopLine(const QString& text, qint32 colour)
{
    movesList_->Additem(text, -1, -1, QString(), colour);
}

// --- commands ---

void AwariWindow::messClicked()
{
    // The status line has two uses: a click lets a paused turn go on, and after a finished game it
    // also starts the next one.
    continueWait_ = 0;
    pacer_.finish();
    if (!gameEnded_)
        return;
    // DeclareResult disabled all the pots, and ShowPotCount enables only the human's, so the
    // computer's pots are enabled again here. The refresh further down then disables any human pot
    // that is empty.
    for (Cellpane* p : pots_)
        p->setEnabled(true);
    pots_[kHumanBank]->setEnabled(false);
    pots_[kComputerBank]->setEnabled(false);
    // Bank counts stand on the pale empty-pot picture.
    pots_[kHumanBank]->SetForeColor(platform::rgb(0, 0, 0));
    pots_[kComputerBank]->SetForeColor(platform::rgb(0, 0, 0));
    gameEnded_ = false;
    gamewindow::setCaption(mess_, QString::fromLatin1(kYourMove));
    movesList_->Clear();
    BeginGame();
    startBeads_->setEnabled(true);
    undox_->setEnabled(false);
    RefreshBoard();
    mess_->setEnabled(false);
}

// Changing the count deals the board anew at once. The refusal while busy keeps a change of the
// bar from replacing the board under a running computer turn.
void AwariWindow::startBeadsChanged(int value)
{
    if (busy_.busy())
        return;
    startLabel_->setText(QStringLiteral("Start with %1 beads").arg(value));
    board_.setStartBeadCount(value);
    board_.ResetBoard();
    for (int i = 0; i < kPlaces; ++i)
        ShowPotCount(i);
    // A reset board has no move to take back.
    undox_->setEnabled(false);
}

// Refused once the game has ended, because its result has already gone to the score panel. The
// totals are restored with the board and written directly. The snapshot is used up, so the button
// stays off until the next human or forced turn.
void AwariWindow::undoClicked()
{
    if (gameEnded_)
        return;
    board_ = undo_.board;
    for (int i = 0; i < kPlaces; ++i)
        ShowPotCount(i);
    bankTotals_ = undo_.bankTotals;
    totalComputer_->setText(QString::number(bankTotals_[0]));
    totalHuman_->setText(QString::number(bankTotals_[1]));
    addTopLine(QString::fromLatin1(kUndoLine), kNoColour);
    undox_->setEnabled(false);
}

void AwariWindow::pauseClicked()
{
    pauseMoves_ = !pauseMoves_;
    // The caption names the mode now in force, not what the next click will do.
    gamewindow::setCaption(pausex_, pauseMoves_ ? QStringLiteral("Pause at moves") : QStringLiteral("Do not pause"));
}

void AwariWindow::forceClicked()
{
    if (gameEnded_ || busy_.busy())
        return;
    // The forced turn is the human's turn: undo takes back exactly it (and
    // the reply to it), not the human's earlier move as well.
    takeUndoSnapshot();
    // With the sides swapped, the computer's player finds the human's beads on its own places and
    // moves them. The sides are swapped back before the end of the game is tested and before the
    // computer's own reply is played.
    board_.SwapSides();
    computerTurn(TurnMode::Forced);
    RefreshBoard();
    board_.SwapSides();
    if (!board_.bothSidesLive()) {
        DeclareResult();
        return;
    }
    if (!computerTurn(TurnMode::Normal))
        return;
    RefreshBoard();
    if (board_.bothSidesLive())
        gamewindow::setCaption(mess_, QStringLiteral("AGAIN YOUR MOVE NOW"));
    else
        DeclareResult();
}

// Lets the computer play the human's side on the real board value while a copy is kept, so the
// window shows the position after the suggested move until the button is released.
void AwariWindow::hintPressed()
{
    if (gameEnded_ || busy_.busy() || hintActive_)
        return;
    hintBoard_ = board_;
    savedPause_ = pauseMoves_;
    // A paused line would wait for a click while the mouse is still holding the hint button, so
    // pausing is off for this turn.
    pauseMoves_ = false;
    board_.SwapSides();
    // Set before the turn runs, because the redraws made during it use the flag to leave empty
    // human pots enabled.
    hintActive_ = true;
    computerTurn(TurnMode::Hint);
    hand_->show();
    hand_->raise();
    hintGiven_ = true;
    pauseMoves_ = savedPause_;
}

// Does nothing if the press was refused, since hintBoard_ would then hold an older position. The
// flag is cleared before the refresh so that empty pots are disabled again, and the copied board
// also takes back the swap of sides.
void AwariWindow::hintReleased()
{
    if (gameEnded_ || !hintActive_)
        return;
    hintActive_ = false;
    board_ = hintBoard_;
    RefreshBoard();
    pauseMoves_ = savedPause_;
    hand_->hide();
}

void AwariWindow::showAbout()
{
    gamewindow::showAbout(this, QStringLiteral("AWARI"),
                      QStringLiteral("Awari - December 2026\n\nSow the beads of your green pots to the right, "
                                     "capture from empty pots, and bank more beads than the computer."),
                      iconPicture(), QString::fromLatin1(kAboutObjectName));
}

void AwariWindow::exitProgram()
{
    close();
}

// Closing ends the program: every other window of the program is closed,
// whatever its caption, and a pending continue wait ends with the turn.
void AwariWindow::closeEvent(QCloseEvent* event)
{
    // Ends a pending wait first: LogMove then returns without adding its line, and the callers of
    // computerTurn that test its result leave the window as it is.
    pacer_.stop();
    continueWait_ = 0;
    gamewindow::closeOtherWindows(this);
    event->accept();
}
