/*
 * Builds the Sumcraft window, turns clicks into calls on game_ and repaints the boxes from what
 * comes back. A row passes through pickBox, chooseOperator and okClicked, and the game ends in win
 * or loss. Every fresh start keeps one order: game_.ClearRows, clearRowsOnWindow, a deal or
 * restore, then paintStart. Box numbers are the engine's own, so the same index serves
 * game_.value, number and paintNumber. lossPending_ remembers that a game has begun, so that
 * leaving it for a new one reports a loss to the score panel.
 */
#include "games/puzzles/sumcraft/SumWindow.h"

#include "controls/cellpane/Cellpane.h"
#include "controls/common/AboutForm.h"
#include "controls/common/HelpForm.h"
#include "controls/score/Score.h"
#include "platform/colour.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/qt_text.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/units.h"
#include "platform/window_place.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {

using platform::rgb;
constexpr platform::Colour kRed = rgb(128, 0, 0);
constexpr platform::Colour kWhite = rgb(255, 255, 255);
constexpr platform::Colour kGreen = rgb(0, 128, 0);
constexpr platform::Colour kGrey = rgb(128, 128, 128);
constexpr platform::Colour kWindow = platform::sys::ButtonFace;

using platform::px;
QRect twipsRect(int x, int y, int w, int h) { return QRect(px(x), px(y), px(w), px(h)); }

// Tops of rows 1 to 5 in twips, with index 0 for row 1. The signs and OK buttons take their height
// from the boxes placed with these.
constexpr std::array<int, 5> kRowTop = {1170, 1650, 2145, 2625, 3120};
// Operator buttons by index (+, -, /, *) and where each sits in its frame.
constexpr std::array<char, 4> kOps = {'+', '-', '/', '*'};
// The order runs down the columns, + over - on the left and / over * on the right, and must match
// kOps index for index.
constexpr std::array<QPoint, 4> kOpAt = {QPoint(75, 150), QPoint(75, 540), QPoint(540, 150), QPoint(540, 540)};

// The program's icon: a red target box with a white plus over a minus.
QImage iconPicture()
{
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels; without the fill the corners outside the rounded box
    // would show them.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(128, 0, 0));
    p.setPen(QPen(QColor(60, 0, 0), 1));
    // The half-pixel edges keep the outline sharp under antialiasing: a pen one pixel wide centred
    // on 1.5 covers exactly 1 to 2.
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 4, 4);
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(QPointF(16, 6), QPointF(16, 16));
    p.drawLine(QPointF(11, 11), QPointF(21, 11));
    p.drawLine(QPointF(11, 23), QPointF(21, 23));
    return img;
}

// The hand beside the target: a pointing arrow.
QImage handPicture()
{
    QImage img(33, 19, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    // The outline mirrors about y = 9.5, the middle of the 19-pixel height: the shaft runs from 6
    // to 13, the head from 1 to 18, and the tip lies on the axis.
    arrow.moveTo(2, 6);
    arrow.lineTo(19, 6);
    arrow.lineTo(19, 1);
    arrow.lineTo(31, 9.5);
    arrow.lineTo(19, 18);
    arrow.lineTo(19, 13);
    arrow.lineTo(2, 13);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(60, 0, 0), 1));
    p.setBrush(QColor(128, 0, 0));
    p.drawPath(arrow);
    return img;
}

using platform::qs;

// The font of the OK boxes and the command buttons.
QFont commandFont() { return platform::screenFont(QStringLiteral("Arial"), 8.25); }

// The colour argument is a whole style sheet rule such as "color: black;", and null keeps the
// default look. The parent owns the label, so callers may drop the pointer.
QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& at, const QFont& font,
              const char* colour)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(at);
    l->setFont(font);
    l->setAlignment(Qt::AlignCenter);
    if (colour)
        l->setStyleSheet(QString::fromLatin1(colour));
    return l;
}

} // namespace

SumWindow::SumWindow(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Sumcraft"));
    setWindowIcon(QIcon(QPixmap::fromImage(iconPicture())));
    // CustomizeWindowHint turns off the default title bar buttons and only the title is asked for
    // again, so closing is left to the Exit button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(platform::screenFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    // Everything after this uses the score panel, the labels or the boxes, so they have to exist
    // first.
    buildControls();

    // The score panel's record for this game, and this run's counters zeroed.
    scorePanel_->SetGame(QStringLiteral("Sumcraft"));
    scorePanel_->SetAddgame(true);
    scorePanel_->SetReset(true);

    platform::rng().seedFromClock();
    // ClearRows sets boxes 1 to 6 to -1, so it must run before the deal; the other way round it
    // would wipe the new numbers.
    game_.ClearRows();
    clearRowsOnWindow();
    game_.DealPuzzle();
    paintStart();
    errorText_->hide();
}

SumWindow::~SumWindow() = default;

void SumWindow::closeEvent(QCloseEvent* event)
{
    // Leaving the game closes the program's other windows with it.
    if (help_)
        help_->close();
    QWidget::closeEvent(event);
}

// The order matters: the number boxes need topFrame_ as a parent, and the row signs read their
// height from the operand boxes.
void SumWindow::buildControls()
{
    setFixedSize(px(5190), px(4305));
    buildTargetFrame();
    buildNumberBoxes();
    buildRowSigns();
    buildCommandButtons();
    buildOperatorButtons();
    buildResultLines();

    // The panel last, so that it stands in front of the boxes once shown;
    // at its size it ends left of the command buttons and the operators
    // (which start at 4,020 twips), so every control stays whole beside it.
    scorePanel_ = new Score(this);
    scorePanel_->setGeometry(twipsRect(450, 1080, 3525, 1845));
    scorePanel_->hide();
}

void SumWindow::buildTargetFrame()
{
    topFrame_ = new QFrame(this);
    topFrame_->setObjectName(QStringLiteral("TopFrame"));
    topFrame_->setFrameShape(QFrame::Box);
    topFrame_->setFrameShadow(QFrame::Sunken);
    topFrame_->setGeometry(twipsRect(60, 0, 3945, 1035));
    // label centres its text, so the returned pointer is used to push this one to the right,
    // towards the hand.
    label(topFrame_, "Makelabel", QStringLiteral("Make this Number"), twipsRect(330, 200, 2175, 315),
          platform::screenFont(QStringLiteral("Arial"), 12, true), nullptr)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* hand = new Cellpane(topFrame_);
    hand->setObjectName(QStringLiteral("Hand"));
    hand->setGeometry(twipsRect(2610, 150, 555, 345));
    hand->SetCaption(QString());
    // Borders and background all take the window's colour, which leaves just the arrow to be seen.
    for (auto set : {&Cellpane::SetBorderTop, &Cellpane::SetBorderLeft, &Cellpane::SetBorderRight,
                     &Cellpane::SetBorderBottom})
        (hand->*set)(kWindow);
    hand->SetPicBack(kWindow);
    hand->SetPicture(handPicture());
    hand->DrawCellpane();
}

// Box 0 is the target and 1..6 the dealt numbers, in the top frame; 7..11
// are the rows' results and 12..21 their operands, two a row.
void SumWindow::buildNumberBoxes()
{
    const QFont numberFont = platform::screenFont(QStringLiteral("Arial"), 12, true);
    for (int i = 0; i < 22; ++i) {
        // Boxes 0 to 6 are placed relative to the top frame, the others relative to the window.
        QWidget* parent = i <= 6 ? static_cast<QWidget*>(topFrame_) : this;
        auto* c = new Cellpane(parent);
        c->setObjectName(QStringLiteral("Number%1").arg(i));
        c->setFont(numberFont);
        c->SetCaption(QString());
        // For the operands, the remainder picks the column and the quotient the row: box 15 is 3
        // past 12, so it goes to the second column (1260) at kRowTop[1], which is row 2.
        if (i == 0)
            c->setGeometry(twipsRect(3240, 150, 600, 345));
        else if (i <= 6)
            c->setGeometry(twipsRect(90 + 630 * (i - 1), 600, 600, 345));
        else if (i <= 11)
            c->setGeometry(twipsRect(2490, kRowTop[static_cast<std::size_t>(i - 7)], 600, 345));
        else
            c->setGeometry(twipsRect((i - 12) % 2 == 0 ? 120 : 1260,
                                     kRowTop[static_cast<std::size_t>((i - 12) / 2)], 600, 345));
        // The index is captured by value because the loop variable is gone by the time of a click.
        // Boxes of every kind are connected; game_.pick turns down those with nothing to give.
        connect(c, &Cellpane::MouseUp, this, [this, i](const BoxMouseEvent&) {
            errorText_->hide();
            pickBox(i);
        });
        numbers_[static_cast<std::size_t>(i)] = c;
    }
}

// The operator, equals sign and OK of each row stand at the top of the
// row's first operand box.
void SumWindow::buildRowSigns()
{
    const QFont signFont = platform::screenFont(QStringLiteral("Arial"), 15, true);
    for (int r = 1; r <= 5; ++r) {
        // Box 2r + 10 is the row's first operand: 12 for row 1, 20 for row 5.
        const int top = numbers_[static_cast<std::size_t>(2 * r + 10)]->y();
        // Index r holds the row's operator and r + 5 its equals sign, so row 3 owns opers_[3] and
        // opers_[8].
        opers_[static_cast<std::size_t>(r)] =
            label(this, "Oper", QString(), QRect(px(870), top, px(300), px(345)), signFont, "color: black;");
        opers_[static_cast<std::size_t>(r)]->setObjectName(QStringLiteral("Oper%1").arg(r));
        opers_[static_cast<std::size_t>(r + 5)] =
            label(this, "Oper", QStringLiteral("="), QRect(px(2100), top, px(300), px(345)), signFont, nullptr);
        opers_[static_cast<std::size_t>(r + 5)]->setObjectName(QStringLiteral("Oper%1").arg(r + 5));
        auto* ok = new Cellpane(this);
        ok->setObjectName(QStringLiteral("Equals%1").arg(r));
        ok->setFont(commandFont());
        ok->SetCaption(QStringLiteral("OK"));
        ok->setGeometry(QRect(px(3540), top, px(420), px(345)));
        ok->DrawCellpane();
        // The row number goes along so that the engine can tell an OK that isn't for the current
        // row.
        connect(ok, &Cellpane::Click, this, [this, r] { okClicked(r); });
        equals_[static_cast<std::size_t>(r)] = ok;
    }
}

void SumWindow::buildCommandButtons()
{
    // Callers step y by 345 twips, the height of a button, so the column has no gaps.
    auto command = [this](const char* name, const QString& caption, int y) {
        auto* b = new Cellpane(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(commandFont());
        b->SetCaption(caption);
        b->setGeometry(twipsRect(4050, y, 1050, 345));
        b->DrawCellpane();
        return b;
    };
    recomm_[0] = command("Recomm0", QStringLiteral("Restart"), 30);
    recomm_[1] = command("Recomm1", QStringLiteral("New"), 375);
    recomm_[2] = command("Recomm2", QStringLiteral("Rearrange"), 720);
    // These three act on the game and so clear an old error message first; the four buttons below
    // leave it standing.
    for (int i = 0; i < 3; ++i)
        connect(recomm_[static_cast<std::size_t>(i)], &Cellpane::MouseUp, this, [this, i](const BoxMouseEvent&) {
            errorText_->hide();
            if (i == 0)
                restartGame();
            else if (i == 1)
                newGame();
            else
                rearrange();
        });
    scoreButton_ = command("Score", QStringLiteral("Score"), 1065);
    helpx_ = command("Helpx", QStringLiteral("Help"), 1410);
    aboutx_ = command("Aboutx", QStringLiteral("About"), 1755);
    exitx_ = command("Exitx", QStringLiteral("Exit"), 2100);
    connect(scoreButton_, &Cellpane::Click, this, [this] { showScore(); });
    connect(helpx_, &Cellpane::Click, this, [this] { showHelp(); });
    connect(aboutx_, &Cellpane::Click, this, [this] { showAbout(); });
    connect(exitx_, &Cellpane::Click, this, [this] { close(); });
}

void SumWindow::buildOperatorButtons()
{
    auto* opFrame = new QFrame(this);
    opFrame->setObjectName(QStringLiteral("OperatorFrame"));
    opFrame->setFrameShape(QFrame::Box);
    opFrame->setFrameShadow(QFrame::Sunken);
    opFrame->setGeometry(twipsRect(4020, 2520, 1095, 975));
    const QFont opFont = platform::screenFont(QStringLiteral("Arial"), 14.25, true);
    for (int i = 0; i < 4; ++i) {
        auto* b = new Cellpane(opFrame);
        b->setObjectName(QStringLiteral("ClickOp%1").arg(i));
        b->setFont(opFont);
        b->SetCaption(QString(QLatin1Char(kOps[static_cast<std::size_t>(i)])));
        const QPoint at = kOpAt[static_cast<std::size_t>(i)];
        b->setGeometry(twipsRect(at.x(), at.y(), 465, 375));
        b->DrawCellpane();
        // What is passed is the index into kOps, not the character.
        connect(b, &Cellpane::Click, this, [this, i] { chooseOperator(i); });
        clickOps_[static_cast<std::size_t>(i)] = b;
    }
}

// The sunken rule across the window and the result and error lines below it.
void SumWindow::buildResultLines()
{
    // A grey line directly above a white one looks sunken; 15 twips are one pixel at 96 dots per
    // inch.
    for (int k = 0; k < 2; ++k) {
        auto* line = new QFrame(this);
        line->setGeometry(px(120), px(3600 + 15 * k), px(5130 - 120), 1);
        line->setStyleSheet(k == 0 ? QStringLiteral("background: rgb(128,128,128);")
                                   : QStringLiteral("background: white;"));
    }
    const QFont resultFont = platform::screenFont(QStringLiteral("Arial"), 9, true);
    // The two result lines overlap, which works because a game ends in only one of them and
    // clearRowsOnWindow hides both.
    lostLabel_ = label(this, "LostLabel", QStringLiteral("NO MORE TRIES, PRESS NEW TO CONTINUE"),
                       twipsRect(120, 3690, 4980, 255), resultFont, "color: rgb(255,0,0);");
    wonLabel_ = label(this, "WonLabel", QStringLiteral("YOU GOT IT - PRESS NEW TO CONTINUE"),
                      twipsRect(120, 3720, 4980, 255), resultFont, "color: rgb(0,192,0);");
    errorText_ = label(this, "ErrorText", QString(), twipsRect(120, 3960, 4980, 285),
                       platform::screenFont(QStringLiteral("Arial"), 12, true), "color: rgb(255,0,0);");
}

// The caption argument is the text colour. Giving text and background the same colour hides a
// number from view, but it stays in the box's caption, where disableSpentBoxes still reads it.
void SumWindow::paintNumber(int box, int value, unsigned caption, unsigned back)
{
    Cellpane* c = number(box);
    c->SetCaption(QString::number(value));
    c->SetPicBack(back);
    c->SetForeColor(caption);
    c->DrawCellpane();
}

void SumWindow::paintStart()
{
    paintNumber(0, game_.value(0), kWhite, kRed);
    for (int i = 1; i <= 6; ++i)
        paintNumber(i, game_.value(i), kWhite, kGreen);
    // Boxes switched off by disableSpentBoxes in the game before would otherwise stay dead.
    for (Cellpane* c : numbers_)
        c->setEnabled(true);
}

// Result boxes are hidden, but operand boxes stay visible as blank cells for the coming picks.
void SumWindow::clearRowsOnWindow()
{
    lostLabel_->hide();
    wonLabel_->hide();
    for (int r = 1; r <= 5; ++r)
        equals_[static_cast<std::size_t>(r)]->hide();
    for (int i = 1; i <= 10; ++i)
        opers_[static_cast<std::size_t>(i)]->hide();
    for (int i = 7; i <= 11; ++i)
        number(i)->hide();
    for (int i = 12; i <= 21; ++i) {
        Cellpane* c = number(i);
        c->SetCaption(QString());
        c->SetPicBack(kWindow);
        c->SetForeColor(kWindow);
        c->DrawCellpane();
    }
    // Only win turns this on again, and only if the target was used.
    recomm_[2]->setEnabled(false);
}

// Judges a box by its caption, so it must run after the spent boxes are repainted: a blank, "-1"
// or "0" switches the box off.
void SumWindow::disableSpentBoxes()
{
    // Box 0 is left out because okClicked paints it with -1 when the target is used, yet it must
    // stay clickable for the new target.
    for (int i = 1; i <= 21; ++i) {
        const std::string text = platform::trim(number(i)->Caption().toStdString());
        if (text.empty() || platform::leadingNumber(text) <= 0)
            number(i)->setEnabled(false);
    }
}

void SumWindow::pickBox(int box)
{
    // Slot and value are read before the pick, which moves the slot on.
    const int slot = game_.slot();
    const int value = game_.value(box);
    bool won = false;
    // Operand boxes hold -1 in the engine throughout, so clicking a filled one ends here and
    // changes nothing.
    if (!game_.pick(box, won))
        return;
    paintNumber(box, value, kWhite, kGreen);
    // Slot 1 is shown in box 12 and slot 10 in box 21. A grey background means the operand came
    // from an earlier row's result.
    paintNumber(slot + 11, value, kWindow, box >= 7 ? kGrey : kGreen);
    if (won)
        win();
}

void SumWindow::chooseOperator(int index)
{
    if (game_.gameOver())
        return;
    errorText_->hide();
    const char op = kOps[static_cast<std::size_t>(index)];
    game_.chooseOperator(op);
    // The row is 1 to 5 here: it reaches 6 only with a loss, and the check above has returned by
    // then. A 6 would land on an equals sign.
    const auto row = static_cast<std::size_t>(game_.row());
    opers_[row]->setText(QString(QLatin1Char(op)));
    opers_[row]->show();
    // OK appears only once the row has an operator, which can still be changed until OK is
    // clicked.
    equals_[row]->show();
}

void SumWindow::okClicked(int k)
{
    // A finished game takes no more rows, and its result is already told.
    if (game_.gameOver())
        return;
    // win and loss switch Restart off; the first OK of the next game switches it on again.
    recomm_[0]->setEnabled(true);
    // This is set even if the row is then refused, so one OK click is enough for newGame to count
    // the game as lost.
    lossPending_ = true;
    // The operands' values before the row spends them, for their grey paint.
    const int target = game_.target();
    // An empty slot gives box -1, which value() would reject with an exception, so it is answered
    // with -1 here.
    auto pickedValue = [this](int slot) {
        const int box = slot >= 1 && slot <= 10 ? game_.picked(slot) : -1;
        return box >= 0 ? game_.value(box) : -1;
    };
    const int x = pickedValue(2 * k - 1), y = pickedValue(2 * k);
    // Read before evaluate, which sets the flag on the first use and would make this false.
    const bool firstUse = !game_.targetUsed();
    const sumcraft::RowOutcome out = game_.evaluate(k);
    // Accepted, Won and Lost carry on to the painting below. Ignored, a result above 999, leaves
    // the row as it was and shows no message.
    switch (out.status) {
    case sumcraft::RowStatus::NotThisRow:
    case sumcraft::RowStatus::Ignored:
        return;
    case sumcraft::RowStatus::Refused:
        showStepError(out.error);
        return;
    default:
        break;
    }
    Cellpane* result = number(k + 6);
    paintNumber(k + 6, out.result, kWhite, kGreen);
    // A result box left blank by an earlier row was disabled with the spent
    // boxes; its number is now there to be used (a 0 is disabled below).
    result->setEnabled(true);
    result->show();
    opers_[static_cast<std::size_t>(k + 5)]->show();
    equals_[static_cast<std::size_t>(k)]->hide();
    const std::array<std::pair<int, int>, 2> used = {std::pair{out.first, x}, std::pair{out.second, y}};
    for (const auto& [box, value] : used) {
        // A dealt number or the target fades into the frame, while an earlier row's result stays
        // readable on grey.
        if (box <= 6)
            paintNumber(box, -1, kWindow, kWindow);
        else
            paintNumber(box, value, kWindow, kGrey);
    }
    disableSpentBoxes();
    if (out.status == sumcraft::RowStatus::Won) {
        win();
        // Comes after the green painting above, so the winning result ends up red like the target.
        paintNumber(k + 6, out.result, kWhite, kRed);
        return;
    }
    if (out.usedTarget) {
        // The loop above blanked box 0 as a spent operand, so the new target is written into it
        // here.
        paintNumber(0, game_.target(), kWhite, kRed);
        if (firstUse) {
            // Only the first use shows the dealt target, so just that operand turns red: in row 2,
            // box 14 if it came first, box 15 if second.
            const int box = out.first == 0 ? 2 * k + 10 : 2 * k + 11;
            paintNumber(box, target, kWindow, kRed);
        }
        // The result has moved to box 0 and the engine holds -1 for this box, so grey shows that
        // it can't be picked.
        paintNumber(k + 6, out.result, kWindow, kGrey);
    }
    if (out.status == sumcraft::RowStatus::Lost)
        loss();
}

// lossPending_ is left alone: the same deal goes on, and dropping it later still counts as a loss.
void SumWindow::restartGame()
{
    game_.ClearRows();
    clearRowsOnWindow();
    game_.restore();
    paintStart();
}

void SumWindow::newGame()
{
    game_.ClearRows();
    clearRowsOnWindow();
    platform::rng().seedFromClock();
    game_.DealPuzzle();
    game_.restore();
    paintStart();
    // An abandoned game counts as lost, once; the new one counts from its
    // first OK click.
    if (lossPending_) {
        lossPending_ = false;
        scorePanel_->SetWon(false);
    }
}

// Unlike newGame this neither seeds the generator nor reports to the score panel.
void SumWindow::setDealForTests(int target, const std::array<int, 6>& numbers)
{
    game_.ClearRows();
    clearRowsOnWindow();
    game_.setDeal(target, numbers);
    paintStart();
}

// Overwrites the played rows on the window with the forward solution; the engine's own rows stay
// as they were.
void SumWindow::rearrange()
{
    const std::vector<sumcraft::DisplayRow> rows = game_.RearrangeSteps();
    if (rows.empty())
        return;
    recomm_[2]->setEnabled(false);
    int last = -1;
    // RearrangeSteps pads a solution to five rows, so indexes 0 to 4 all exist.
    for (int d = 0; d < 5; ++d) {
        const sumcraft::DisplayRow& r = rows[static_cast<std::size_t>(d)];
        const int firstBox = 12 + 2 * d, secondBox = 13 + 2 * d;
        QLabel* op = opers_[static_cast<std::size_t>(d + 1)];
        if (!r.played) {
            for (int box : {firstBox, secondBox}) {
                Cellpane* c = number(box);
                c->SetCaption(QString());
                c->SetPicBack(kWindow);
                c->SetForeColor(kWindow);
                c->DrawCellpane();
            }
            op->setText(QString());
            continue;
        }
        // Given numbers are white on green and results of earlier rows are on grey, the same
        // backgrounds as during play.
        paintNumber(firstBox, r.first, r.firstGiven ? kWhite : kWindow, r.firstGiven ? kGreen : kGrey);
        paintNumber(secondBox, r.second, r.secondGiven ? kWhite : kWindow, r.secondGiven ? kGreen : kGrey);
        number(7 + d)->SetCaption(qs(r.resultText));
        number(7 + d)->DrawCellpane();
        op->setText(qs(r.op));
        op->show();
        last = d;
    }
    // Box 0 still shows the last working target, so the dealt one is put back; the last played row
    // ends in that same number.
    paintNumber(0, game_.startTarget(), kWhite, kRed);
    if (last >= 0)
        paintNumber(7 + last, game_.startTarget(), kWhite, kRed);
}

void SumWindow::showScore()
{
    scorePanel_->SetShowScore(true);
    scorePanel_->setVisible(true);
    scorePanel_->raise();
}

void SumWindow::showHelp()
{
    // The form is built on first use and kept. Having a parent as well is no double delete: a
    // member is destroyed before the QWidget base deletes its children, and a deleted child leaves
    // its parent's list.
    if (!help_)
        help_ = std::make_unique<HelpForm>(QStringLiteral("Sumcraft Help"), HelpForm::Variant::Standard, this);
    QString folder = qs(platform::programFolder().string());
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    help_->SetTag(folder + QStringLiteral("Sumcraft.htm"));
    help_->setWindowModality(Qt::ApplicationModal);
    platform::bringForward(*help_);
}

void SumWindow::showAbout()
{
    AboutForm about(QStringLiteral("Sumcraft"),
                    QStringLiteral("Sumcraft: make the number in the red box from the six green numbers, "
                                   "in at most five rows of sums."),
                    iconPicture(), AboutForm::Closing::Standard, this);
    about.setObjectName(QString::fromLatin1(kAboutObjectName));
    // exec blocks until the box is closed, so the form can live on the stack.
    about.exec();
}

// The message stays until a box, an operator, Restart, New or Rearrange is clicked.
void SumWindow::showStepError(const std::string& text)
{
    errorText_->setText(qs(text));
    errorText_->show();
}

void SumWindow::win()
{
    wonLabel_->show();
    // The row's OK has nothing left to do.
    equals_[static_cast<std::size_t>(game_.row())]->hide();
    // Without a target row the steps already read forward and RearrangeSteps returns nothing, so
    // the button stays off.
    if (game_.targetUsed())
        recomm_[2]->setEnabled(true);
    // Cleared so that pressing New after a win doesn't also report a loss.
    lossPending_ = false;
    scorePanel_->SetWon(true);
    recomm_[0]->setEnabled(false);
}

// No OK button needs hiding here: okClicked has already hidden row 5's, and the engine's row is
// now 6, which has none.
void SumWindow::loss()
{
    lostLabel_->show();
    recomm_[0]->setEnabled(false);
    lossPending_ = false;
    scorePanel_->SetWon(false);
}
