/*
 * Joins the rules to the shared game window: two timers drive the red tile and column ticks, and
 * the clock face reports its expiry by a signal. The timer handlers and the computer's turn first
 * test guard() and then hold it, so that none of them starts inside another. During the computer's
 * turn the window is itself the view that computerMove calls back. Both ways of ending a game, a
 * red tile at the bottom of a column or the countdown running out, lead through the top ten offer
 * or a question to exitGame or startGame.
 */
#include "games/wordtiles/lexitrail/LexitrailWindow.h"

#include "platform/dialogs.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTime>
#include <QTimer>

namespace lexitrail {

using namespace wordtiles;

LexitrailWindow::LexitrailWindow(QWidget* parent) : TileGameWindow(Rules::Lexitrail(), parent)
{
    // Parented to the clock frame, which deletes it, so the window keeps a plain pointer.
    clockFace_ = new ClockFace(clockFrame());
    clockFace_->move(38, 3);
    clockFrame()->setFocusPolicy(Qt::NoFocus);
    clockFrame()->installEventFilter(this);
    clockFace_->installEventFilter(this);
    connect(clockFace_, &ClockFace::ClockExpired, this, [this] {
        // The computer's turn has stopped the clock; an expiry waits for it.
        if (!guard().busy())
            clockExpired();
    });
    clockFace_->SetClockColor(QStringLiteral("BLUE"));
    clockFace_->SetDigitWidth(3);
    clockFace_->SetClockStartValue(0);
    clockFace_->SetClockIncrement(-1);
    clockFace_->StartCountdown();
    // In this mode a tick never looks at the count, so the start value of 0 set above cannot
    // expire.
    clockFace_->SetShowTimeOnly(true);

    redTimer_ = new QTimer(this);
    redTimer_->setInterval(1000);
    connect(redTimer_, &QTimer::timeout, this, &LexitrailWindow::redTick);
    columnTimer_ = new QTimer(this);
    columnTimer_->setInterval(64000);
    connect(columnTimer_, &QTimer::timeout, this, &LexitrailWindow::columnTimerTick);
    redTimer_->start();
    columnTimer_->start();
}

LexitrailWindow::~LexitrailWindow() = default;

void LexitrailWindow::stopTimers()
{
    redTimer_->stop();
    columnTimer_->stop();
    clockFace_->setAutoTick(false);
}

QString LexitrailWindow::levelCaption() const
{
    return TileGameWindow::levelCaption();
}

void LexitrailWindow::gameStarted()
{
    game().setRedTileThreshold(redTileThresholdFor(options().level));
    if (game().settings().computerGame) {
        // The order must match the fields of ComputerChoice: highest, longest, any.
        choice_ = {options().strategy == Strategy::HighestScore, options().strategy == Strategy::LongestWord,
                   options().strategy == Strategy::Any};
        // Sets the count to 300 (05:00) before the clock leaves time-of-day mode; with the count
        // still at 0, the first tick would raise an expiry.
        clockFace_->SetClockStartValue(kComputerGameSeconds);
        clockFace_->SetShowTimeOnly(false);
        clockFace_->StartCountdown();
        scorePanel().showAgainstComputer(true);
        setCaptionText(levelCaption() + QStringLiteral(" [playing against computer]"));
    } else {
        clockFace_->SetShowTimeOnly(true);
        clockFace_->StartCountdown();
        scorePanel().showAgainstComputer(false);
        setCaptionText(levelCaption());
    }
}

void LexitrailWindow::playerMoved()
{
    if (game().settings().computerGame)
        computerTurn();
}

// The hold lasts through the wait for a key, so red and column ticks that come due meanwhile
// return at once.
void LexitrailWindow::computerTurn()
{
    if (guard().busy() || game().computerMoving())
        return;
    auto hold = guard().hold();
    computerMove(game(), choice_, *this);
    refresh();
}

// Pushes one override cursor and stops the clock; turnEnds has to undo each step, since
// computerMove calls the two as a pair.
void LexitrailWindow::turnStarts()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    clockFace_->SuspendCountDown();
    enterWord().button()->hide();
    QPalette pal = enterWord().wordLabel()->palette();
    pal.setColor(QPalette::Window, QColor(1, 1, 1));
    pal.setColor(QPalette::WindowText, QColor(240, 240, 240));
    enterWord().wordLabel()->setPalette(pal);
    enterWord().setEnabled(false);
    setBoardEnabled(false);
}

bool LexitrailWindow::waitForKey()
{
    // Qt stacks override cursors, so the wait cursor is popped for the wait and pushed again after
    // it. That leaves exactly one for turnEnds to pop, whether or not the turn came to a wait.
    QApplication::restoreOverrideCursor();
    enterWord().button()->show();
    statusLine().hideWarning();
    statusLine().show(QStringLiteral("Press any key to continue"));
    refresh();
    // The class name is needed here; without it the function would call itself without end.
    const bool ok = TileGameWindow::waitForKey();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    return ok;
}

void LexitrailWindow::turnEnds()
{
    QApplication::restoreOverrideCursor();
    enterWord().button()->show();
    QPalette pal = enterWord().wordLabel()->palette();
    pal.setColor(QPalette::Window, platform::toQColor(kBuiltInScheme[5]));
    pal.setColor(QPalette::WindowText, QColor(1, 1, 1));
    enterWord().wordLabel()->setPalette(pal);
    setBoardEnabled(true);
    clockFace_->ResumeCountDown();
    enterWord().setEnabled(true);
}

void LexitrailWindow::redTick()
{
    // redTileTick makes the last two tests as well; making them here saves a hold and a refresh
    // each second.
    if (guard().busy() || game().redTimersHeld() || game().settings().computerGame)
        return;
    auto hold = guard().hold();
    redTileTick(game());
    refresh();
}

void LexitrailWindow::columnTimerTick()
{
    if (guard().busy())
        return;
    ColumnTick result;
    {
        // The inner block releases the hold before redTileGameOver, which may start the next game.
        auto hold = guard().hold();
        result = columnTick(game());
    }
    refresh();
    if (result == ColumnTick::GameOver)
        redTileGameOver();
}

void LexitrailWindow::redTileGameOver()
{
    playsound("cnqmenu.wav");
    const bool offered = game().settings().presetLetters.empty();
    const QString reply = offerTopTen();
    if (reply == QLatin1String("NOMORE")) {
        game().setPresetLetters("x");
        exitGame();
        return;
    }
    // A reply other than NOMORE goes straight on to the next game. The question is asked when the
    // reply is empty or when letters were preset before the offer was made.
    if (!offered || reply.isEmpty()) {
        if (platform::msgBox(QStringLiteral("Another game?"), platform::MsgButtons::YesNo, programName(),
                             platform::MsgIcon::Question, 1, this) != platform::MsgResult::Yes) {
            game().setPresetLetters("x");
            exitGame();
            return;
        }
    }
    // Held before the board is cleared, so that redTileTick and columnTick do nothing while the
    // options are open. If the options are declined, the board stays empty and no game starts.
    game().setRedTimersHeld(true);
    game().setPresetLetters({});
    game().clearBoard();
    game().resetGameCounters();
    enterWord().setEnabled(false);
    refresh();
    if (optionsForNextGame())
        startGame();
}

void LexitrailWindow::clockTick()
{
    clockFace_->tick();
}

void LexitrailWindow::clockExpired()
{
    // Must come first: at a count of 0 every tick raises the expiry again, and more messages would
    // open on top of this one.
    clockFace_->SuspendCountDown();
    platform::msgBox(QStringLiteral("Game over\r\n5 minutes have elapsed"), platform::MsgButtons::Ok, programName(),
                     platform::MsgIcon::None, 1, this);
    auto another = [this] {
        return platform::msgBox(QStringLiteral("Do you want another game?"), platform::MsgButtons::YesNo,
                                programName(), platform::MsgIcon::Question, 1, this) == platform::MsgResult::Yes;
    };
    // With preset letters the top ten offer is left out and only the question is asked.
    if (!game().settings().presetLetters.empty()) {
        if (!another()) {
            game().setPresetLetters("x");
            exitGame();
            return;
        }
    } else {
        const QString reply = offerTopTen();
        // NOMORE is tested first, so the player is not asked again; any other non-empty reply
        // counts as wanting another game.
        if (reply == QLatin1String("NOMORE") || (reply.isEmpty() && !another())) {
            game().setPresetLetters("x");
            exitGame();
            return;
        }
    }
    game().setPresetLetters({});
    if (!optionsForNextGame())
        return;
    startGame();
    game().setPresetLetters("x");
}

void LexitrailWindow::clockToSettings(StoredSettings& s) const
{
    s.digitWidth = clockFace_->DigitWidth();
    s.clockColor = clockFace_->ClockColor().toStdString();
}

void LexitrailWindow::clockFromSettings(const StoredSettings& s)
{
    clockFace_->SetDigitWidth(s.digitWidth);
    clockFace_->SetClockColor(QString::fromStdString(s.clockColor));
    // The clock keeps its lit colour under this name, so the background is taken from the window
    // and the lit segments are set to white here.
    if (s.clockColor == "DEFAULT") {
        clockFace_->SetClockBackground(platform::fromQColor(centreBackground()));
        clockFace_->SetDigitHighlight(platform::rgb(255, 255, 255));
    }
}

bool LexitrailWindow::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == clockFrame() || watched == clockFace_) && event->type() == QEvent::MouseButtonRelease) {
        const auto button = static_cast<QMouseEvent*>(event)->button();
        if (button == Qt::LeftButton) {
            // Steps the width up and wraps after 6: 5 gives 6, and 6 gives 2.
            clockFace_->SetDigitWidth(clockFace_->DigitWidth() + 1 > 6 ? 2 : clockFace_->DigitWidth() + 1);
        } else if (button == Qt::RightButton) {
            // The clock returns the name in the case it was set with, hence toUpper. Red, green
            // and blue follow in a ring, and any other name, such as DEFAULT, goes to green.
            const QString c = clockFace_->ClockColor().toUpper();
            clockFace_->SetClockColor(c == QLatin1String("RED")     ? QStringLiteral("GREEN")
                               : c == QLatin1String("GREEN") ? QStringLiteral("BLUE")
                               : c == QLatin1String("BLUE")  ? QStringLiteral("RED")
                                                             : QStringLiteral("GREEN"));
        }
    }
    // The click is passed on to the shared window as well, not swallowed.
    return TileGameWindow::eventFilter(watched, event);
}

} // namespace lexitrail
