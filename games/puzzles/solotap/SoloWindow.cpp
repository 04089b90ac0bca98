/*
 * Turns mouse releases on a board into peg moves and keeps a table of results in step with a file
 * on disk. PegView maps a release to a cell index; cellReleased() hands it to the board, repaints,
 * and passes a finished game to endOfGame(), which either takes a name for the table or asks
 * whether to go on. PegView paints from the same PegBoard object that SoloWindow changes, so a
 * change to the board needs an update() of the view. Each path that writes the table reads the
 * file first, and a damaged file must be set aside before the write.
 */
#include "games/puzzles/solotap/SoloWindow.h"

#include "controls/common/AboutForm.h"
#include "controls/common/HelpForm.h"
#include "controls/common/ScrambleKeys.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fixed_window.h"
#include "platform/fonts.h"
#include "platform/qt_text.h"
#include "platform/text.h"
#include "platform/units.h"
#include "platform/window_place.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadialGradient>

namespace {

// Laid out with whole pixels cut toward zero: px() would move several controls by a pixel.
using platform::pixelsTruncated;
using platform::qs;

// Position and size are cut one by one, so a right edge is not the cut of x + w. At 15 twips a
// pixel, x 24 and width 3276 give 1 and 218, an edge at 219, while 3300 twips would give 220.
QRect twipsRect(int x, int y, int w, int h)
{
    return QRect(pixelsTruncated(x), pixelsTruncated(y), pixelsTruncated(w), pixelsTruncated(h));
}

// A peg seen from above: a shaded ball, wooden brown, or amber when selected.
QImage pegPicture(bool selected, int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before anything is painted with
    // transparency.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // At size 34 the ball is inset 4.76 pixels. The ring round a selected peg lies 2 pixels
    // further out, at 2.76, so its 2-pixel pen still fits inside the picture.
    const QRectF ball(size * 0.14, size * 0.14, size * 0.72, size * 0.72);
    QRadialGradient shade(ball.center() - QPointF(size * 0.12, size * 0.12), size * 0.45);
    shade.setColorAt(0, selected ? QColor(255, 236, 150) : QColor(236, 196, 140));
    shade.setColorAt(0.6, selected ? QColor(230, 150, 20) : QColor(150, 90, 40));
    shade.setColorAt(1, selected ? QColor(150, 70, 0) : QColor(80, 45, 20));
    p.setPen(QPen(QColor(40, 25, 10), 1));
    p.setBrush(shade);
    p.drawEllipse(ball);
    if (selected) {
        p.setPen(QPen(QColor(200, 0, 0), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(ball.adjusted(-2, -2, 2, 2));
    }
    return img;
}

} // namespace

// --- the board ---

PegView::PegView(const solotap::PegBoard& board, QWidget* parent)
    : QWidget(parent), board_(board), peg_(pegPicture(false, kCell)), selectedPeg_(pegPicture(true, kCell))
{
    setObjectName(QStringLiteral("Piece"));
    setFixedSize(8 * kCell, 8 * kCell);
}

QRect PegView::cellRect(int i)
{
    // Cells are numbered down the columns from 0, while columns and rows count from 1. Cell 18 is
    // column 3, row 3, so its corner is at (68, 68).
    return QRect((solotap::PieceColumn(i) - 1) * kCell, (solotap::PieceRow(i) - 1) * kCell, kCell, kCell);
}

int PegView::cellAt(const QPoint& at)
{
    // The test for negatives must come before the division: -1 / 34 is 0 in C++, which would count
    // a point just outside the board as column 1.
    if (at.x() < 0 || at.y() < 0 || at.x() >= 8 * kCell || at.y() >= 8 * kCell)
        return -1;
    // The inverse of cellRect(): the point (70, 100) gives 70 / 34 = 2 and 100 / 34 = 2, hence
    // column 3, row 3, cell 18.
    return solotap::PieceIndex(at.x() / kCell + 1, at.y() / kCell + 1);
}

void PegView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    for (int i = 0; i < solotap::kCells; ++i) {
        const QRect r = cellRect(i);
        if (board_.peg(i))
            p.drawImage(r, board_.selected() == i ? selectedPeg_ : peg_);
        p.setPen(QColor(0, 0, 0));
        p.setBrush(Qt::NoBrush);
        // drawRect() with a one-pixel pen reaches one pixel beyond the width and height, so the
        // rectangle is shrunk to keep the outline inside its own cell.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void PegView::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the widget that took the press, even when the pointer has left it.
    // Such a release gives -1 here and is dropped.
    const int i = cellAt(event->position().toPoint());
    if (i >= 0)
        emit released(i);
}

// --- the record window ---

RecordForm::RecordForm(const QString& removedText, QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::fromLatin1(kObjectName));
    setWindowTitle(QStringLiteral("Solotap RECORD"));
    // CustomizeWindowHint with the title alone leaves out the close button. Together with the
    // empty reject() and closeEvent() this makes OK the only way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(pixelsTruncated(3300), pixelsTruncated(1860)); // room for the OK button below the name
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    setFont(platform::screenFont(QStringLiteral("MS Sans Serif"), 8.25, true));

    auto* label2 = new QLabel(QStringLiteral("NO MORE MOVES LEFT"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setAlignment(Qt::AlignCenter);
    label2->setStyleSheet(QStringLiteral("color: black; background: red;"));
    // The label must be fitted to its text first, because the geometry below is built from the
    // fitted width and height.
    label2->adjustSize();
    label2->setGeometry(pixelsTruncated(480), pixelsTruncated(48), label2->width() + 8, label2->height() + 2);

    // No blank follows REMOVING because removedText brings its own: " 38" gives "REMOVING 38
    // PIECES".
    message_ = new QLabel(QStringLiteral("THIS IS A NEW RECORD OF REMOVING") + removedText
                             + QStringLiteral(" PIECES, ENTER YOUR NAME BELOW AND CLICK OK"),
                         this);
    message_->setObjectName(QStringLiteral("Label1"));
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    message_->setStyleSheet(QStringLiteral("color: white; background: black;"));
    message_->setGeometry(twipsRect(24, 336, 3276, 684));

    // The eight dots are selected below, so typing replaces them. They are not blank, so pressing
    // OK at once records the dots as the name.
    nameBox_ = new QLineEdit(QStringLiteral("........"), this);
    nameBox_->setObjectName(QStringLiteral("Text1"));
    nameBox_->setMaxLength(8);
    nameBox_->setFrame(false);
    nameBox_->setFont(platform::screenFont(QStringLiteral("Courier New"), 13.5, true));
    nameBox_->setStyleSheet(QStringLiteral("background: white; color: black;"));
    nameBox_->setGeometry(twipsRect(888, 1080, 1404, 324));
    nameBox_->selectAll();

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("Command1"));
    ok_->setGeometry(twipsRect(888, 1464, 1428, 348));
    // As the default button it also answers Enter in the name box.
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, [this] { okClicked(); });
}

void RecordForm::okClicked()
{
    const QString text = nameBox_->text();
    // Trimming serves only this test; the name is passed on as typed, with any leading blanks.
    if (text.trimmed().isEmpty())
        return;
    name_ = text;
    accept();
}

void RecordForm::closeEvent(QCloseEvent* event)
{
    // result() becomes Accepted only through accept() in okClicked(), so until a name has been
    // taken a close request is refused.
    if (result() != QDialog::Accepted)
        event->ignore();
}

// --- the high scores window ---

HighScoresForm::HighScoresForm(const solotap::RecordTable::Entries& entries, QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::fromLatin1(kObjectName));
    setWindowTitle(QStringLiteral(" HIGH SCORES"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(pixelsTruncated(2610), pixelsTruncated(2985));
    sheet_ = new QPlainTextEdit(this);
    sheet_->setObjectName(QStringLiteral("Scoresheet"));
    sheet_->setFont(platform::screenFont(QStringLiteral("Courier New"), 12, true));
    sheet_->setGeometry(pixelsTruncated(60), pixelsTruncated(30), pixelsTruncated(2505), height() - pixelsTruncated(60));
    sheet_->setLineWrapMode(QPlainTextEdit::NoWrap);
    sheet_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sheet_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QString text;
    // An empty entry still gives a line holding one blank, so the entries after it stay on the
    // lines of their own slots.
    for (const std::string& e : entries)
        text += QLatin1Char(' ') + qs(platform::fromCp1252(e)) + QLatin1Char('\n');
    sheet_->setPlainText(text);
    // Disabled so that nothing can be typed, yet read in black, not greyed.
    QPalette pal = sheet_->palette();
    pal.setColor(QPalette::Disabled, QPalette::Text, pal.color(QPalette::Active, QPalette::Text));
    pal.setColor(QPalette::Disabled, QPalette::Base, pal.color(QPalette::Active, QPalette::Base));
    sheet_->setPalette(pal);
    sheet_->setEnabled(false);
}

// --- the main window ---

SoloWindow::SoloWindow(QWidget* parent) : QMainWindow(parent), key_(ScrambleKeys::kDefaultSummedKey)
{
    setWindowTitle(QStringLiteral("Solotap"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(platform::screenFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    const QImage icon = pegPicture(true, 32);
    setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    // The label and the board view are made here and restart() uses both, so this must come first.
    // The key that loadTable() needs is already set by the initialiser.
    buildWindow();
    platform::makeWindowFixed(*this);
    loadTable();
    restart();
}

// Defined here because destroying the unique_ptr needs the complete HelpForm, which the header
// only declares.
SoloWindow::~SoloWindow() = default;

void SoloWindow::closeEvent(QCloseEvent* event)
{
    // The help window is modeless: Exit closes it with the game.
    if (help_)
        help_->close();
    QMainWindow::closeEvent(event);
}

void SoloWindow::buildWindow()
{
    QMenu* game = menuBar()->addMenu(QStringLiteral("Game"));
    restartx_ = game->addAction(QStringLiteral("Restart"), this, [this] { restart(); });
    scoresx_ = game->addAction(QStringLiteral("Scores"), this, [this] { showScores(); });
    helpx_ = game->addAction(QStringLiteral("Help"), this, [this] { showHelp(); });
    aboutx_ = game->addAction(QStringLiteral("About"), this, [this] { showAbout(); });
    game->addSeparator();
    exitx_ = game->addAction(QStringLiteral("Exit"), this, [this] { close(); });

    auto* central = new QWidget(this);
    setCentralWidget(central);
    // The board from 30, 390 twips, eight cells of 510 each way, with the
    // same margin on the right and below.
    central->setFixedSize(pixelsTruncated(30 + 8 * 510 + 30), pixelsTruncated(390 + 8 * 510 + 60));

    // Two lines one pixel high, grey above white, look like a groove under the menu. The offset k
    // is added after the conversion, so they always touch.
    for (int k = 0; k < 2; ++k) {
        auto* line = new QFrame(central);
        line->setGeometry(pixelsTruncated(30), pixelsTruncated(30) + k, pixelsTruncated(4140 - 30), 1);
        line->setStyleSheet(k == 0 ? QStringLiteral("background: rgb(128,128,128);")
                                   : QStringLiteral("background: white;"));
    }
    totRemoved_ = new QLabel(central);
    totRemoved_->setObjectName(QStringLiteral("TotRemoved"));
    totRemoved_->setAlignment(Qt::AlignCenter);
    totRemoved_->setFont(platform::screenFont(QStringLiteral("Arial"), 7.5, true));
    totRemoved_->setStyleSheet(QStringLiteral("color: white; background: black;"));
    totRemoved_->setGeometry(pixelsTruncated(40), pixelsTruncated(90), central->width() - 2 * pixelsTruncated(40),
                             pixelsTruncated(240));

    // PegView sizes itself from kCell, not from twips. The 510 twips per cell used for the central
    // widget make 34 pixels at 15 twips a pixel, so the two must be changed together.
    view_ = new PegView(board_, central);
    view_->move(pixelsTruncated(30), pixelsTruncated(390));
    connect(view_, &PegView::released, this, [this](int i) { cellReleased(i); });
}

std::filesystem::path SoloWindow::scoreFile() const
{
    return platform::findFile(platform::currentFolder(), kScoreFile);
}

// When mayWrite is false an empty WriteResult is passed on; tellNotWritten() tests mayWrite first
// and never looks into it.
bool SoloWindow::writeTable(bool mayWrite)
{
    // A damaged file that could not be set aside is not written (and not tried).
    return tellNotWritten(mayWrite, mayWrite ? table_.write(scoreFile(), key_) : platform::WriteResult{});
}

bool SoloWindow::tellNotWritten(bool mayWrite, const platform::WriteResult& written)
{
    if (mayWrite && written)
        return true;
    // A reason is given only after a write was tried; without one there is no result to quote.
    const QString why = mayWrite ? QStringLiteral(" (%1)").arg(qs(written.reason())) : QString();
    platform::msgBox(QStringLiteral("Solotap.sco could not be written%1; the records stay for this run only.").arg(why),
                     platform::MsgButtons::Ok, QStringLiteral("Solotap"), platform::MsgIcon::Exclamation, 1, this);
    return false;
}

bool SoloWindow::setAside(const solotap::RecordTable::ReadResult& found, bool tell)
{
    QString problem = qs(found.problem);
    // With 7 slots taken the text goes on "; the records of its 7 good lines are kept". With none
    // taken, only the problem is named.
    if (found.taken > 0)
        problem += QStringLiteral("; the records of its %1 good lines are kept").arg(found.taken);
    return platform::setDamagedFileAside(scoreFile(), problem, QStringLiteral("Solotap"), this, tell);
}

void SoloWindow::loadTable()
{
    // Good lines of a damaged file go over the defaults; the rest stay default.
    table_.putDefaults();
    const solotap::RecordTable::ReadResult found = table_.read(scoreFile(), key_);
    // A whole file is left untouched; only the two cases below write.
    if (found.whole())
        return;
    if (found.missing) {
        platform::msgBox(QStringLiteral("Solotap.SCO incorrect, new file will be created"), platform::MsgButtons::Ok,
                         QStringLiteral("Solotap"), platform::MsgIcon::None, 1, this);
        writeTable();
        return;
    }
    // When the damaged file could not be moved, nothing is written over it and the table lives in
    // memory for this run.
    if (setAside(found, true))
        writeTable();
}

void SoloWindow::restart()
{
    board_.SetupBoard();
    // The bar stays empty, not at zero, until the first jump calls showRemoved().
    totRemoved_->setText(QString());
    totRemoved_->show();
    view_->update();
}

// The end of the game is not tested here, even if the position has no moves; only a jump made
// through cellReleased() leads to endOfGame().
void SoloWindow::setPositionForTests(const std::array<bool, solotap::kCells>& pegs, int removed)
{
    board_.setPegs(pegs, removed);
    showRemoved();
    view_->update();
}

void SoloWindow::showRemoved()
{
    totRemoved_->setText(qs(platform::numberText(board_.removed())) + QStringLiteral(" REMOVED"));
}

void SoloWindow::cellReleased(int i)
{
    // Nothing means no visible change, Selected moves the ring, and Jumped also changes the count.
    const solotap::Step step = board_.click(i);
    if (step == solotap::Step::Nothing)
        return;
    if (step == solotap::Step::Jumped)
        showRemoved();
    view_->update();
    // Only a jump changes the pegs, so only then can the moves run out. update() merely schedules
    // the paint, and the last jump is drawn while the window opened by endOfGame() runs its event
    // loop.
    if (step == solotap::Step::Jumped && board_.gameOver())
        endOfGame();
}

void SoloWindow::endOfGame()
{
    // 38 is the first result that has a slot, so enter() cannot refuse what passes here. With 37
    // removed the player is only asked whether to restart.
    if (board_.removed() >= solotap::kFewestForRecord) {
        recordEntry(board_.removed());
        restart();
        return;
    }
    const auto answer = platform::msgBox(QStringLiteral("No moves left, restart ?"), platform::MsgButtons::YesNo,
                                         QStringLiteral("Solotap"), platform::MsgIcon::Critical, 1, this);
    if (answer == platform::MsgResult::No) {
        close();
        return;
    }
    restart();
}

void SoloWindow::recordEntry(int removed)
{
    RecordForm form(qs(platform::numberText(removed)), this);
    // The name is asked before the lock is taken, so another run is not held up while the player
    // types.
    form.exec();
    // Another run may have written the file since: its good lines are taken,
    // the others keep what the table held. A damaged file is not reported
    // here, but it is still kept aside before the table is written.
    bool mayWrite = false;
    // Declared outside the block so that the message about a failed write appears after the lock
    // is released.
    platform::WriteResult written;
    {
        // No other run writes between this read and the write.
        platform::FileLock lock(scoreFile());
        // The read must come before enter(): done the other way round, a good line in the file
        // would replace the new entry in its slot.
        const solotap::RecordTable::ReadResult found = table_.read(scoreFile(), key_);
        table_.enter(platform::toCp1252(form.name().toStdString()), removed);
        // The order of the tests matters: setAside() runs only for a damaged file, and before the
        // write that would replace it.
        mayWrite = found.missing || found.whole() || setAside(found, false);
        if (mayWrite)
            written = table_.write(scoreFile(), key_);
    }
    tellNotWritten(mayWrite, written);
}

void SoloWindow::showScores()
{
    // Viewing does not touch table_, so the sheet may show records from another run that the table
    // takes in only at the next record.
    const auto shown = solotap::RecordTable::viewFile(scoreFile(), key_);
    HighScoresForm form(shown ? *shown : table_.entries(), this);
    form.exec();
}

void SoloWindow::showHelp()
{
    // Made once and reused. The window is also its Qt parent, but help_ is destroyed first and
    // takes itself off the parent's list, so it is deleted once.
    if (!help_)
        help_ = std::make_unique<HelpForm>(QStringLiteral("Solotap Help"), HelpForm::Variant::Standard, this);
    QString folder = qs(platform::programFolder().string());
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    help_->SetTag(folder + QStringLiteral("Solotap.htm"));
    platform::bringForward(*help_);
}

void SoloWindow::showAbout()
{
    // The text spells out the limit held in kFewestForRecord; a change to one needs the other.
    AboutForm about(QStringLiteral("Solotap"),
                    QStringLiteral("Solotap: jump pegs diagonally over their neighbours and remove as many as "
                                   "you can. Thirty-eight or more make a record."),
                    pegPicture(true, 32), AboutForm::Closing::OkOrText, this);
    about.setObjectName(QString::fromLatin1(kAboutObjectName));
    about.exec();
}
