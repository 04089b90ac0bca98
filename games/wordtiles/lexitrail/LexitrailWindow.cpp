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
    clockLabel_ = new QLabel(clockFrame());
    clockLabel_->setGeometry(40, 6, 106, 34);
    clockLabel_->setAlignment(Qt::AlignCenter);
    clockLabel_->setFont(platform::screenFont(QStringLiteral("Courier New"), 18, true));
    clockLabel_->setAutoFillBackground(true);
    clockLabel_->setFocusPolicy(Qt::NoFocus);
    clockFrame()->setFocusPolicy(Qt::NoFocus);
    clockFrame()->installEventFilter(this);
    clock_.clockColor = "BLUE";
    clock_.digitWidth = 3;
    clock_.setStartValue(0);
    clock_.increment = -1;
    clock_.startCountdown();
    clock_.showTimeOnly = true;

    redTimer_ = new QTimer(this);
    redTimer_->setInterval(1000);
    connect(redTimer_, &QTimer::timeout, this, &LexitrailWindow::redTick);
    columnTimer_ = new QTimer(this);
    columnTimer_->setInterval(64000);
    connect(columnTimer_, &QTimer::timeout, this, &LexitrailWindow::columnTimerTick);
    clockTimer_ = new QTimer(this);
    clockTimer_->setInterval(1000);
    connect(clockTimer_, &QTimer::timeout, this, &LexitrailWindow::clockTick);
    redTimer_->start();
    columnTimer_->start();
    clockTimer_->start();
    showClock();
}

LexitrailWindow::~LexitrailWindow() = default;

void LexitrailWindow::stopTimers()
{
    redTimer_->stop();
    columnTimer_->stop();
    clockTimer_->stop();
}

QString LexitrailWindow::levelCaption() const
{
    return TileGameWindow::levelCaption();
}

void LexitrailWindow::gameStarted()
{
    game_.redTileThreshold = redTileThresholdFor(options_.level);
    if (game_.computerGame) {
        choice_ = {options_.strategy == Strategy::HighestScore, options_.strategy == Strategy::LongestWord,
                   options_.strategy == Strategy::Any};
        clock_.setStartValue(kComputerGameSeconds);
        clock_.showTimeOnly = false;
        clock_.startCountdown();
        label3()->setText(QStringLiteral("YOU"));
        label5()->setText(QStringLiteral("COMPUTER"));
        compScoreLabel()->show();
        compScoreLabel()->raise();
        setCaptionText(levelCaption() + QStringLiteral(" [playing against computer]"));
    } else {
        clock_.showTimeOnly = true;
        clock_.startCountdown();
        label3()->setText(QStringLiteral("SCORE"));
        label5()->setText(QStringLiteral("TILES LEFT"));
        compScoreLabel()->hide();
        setCaptionText(levelCaption());
    }
    showClock();
}

void LexitrailWindow::playerMoved()
{
    if (game_.computerGame)
        computerTurn();
}

void LexitrailWindow::computerTurn()
{
    if (guard_.busy() || game_.computerMoving)
        return;
    auto hold = guard_.hold();
    computerMove(game_, choice_, *this);
    refresh();
}

void LexitrailWindow::turnStarts()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    clock_.suspendCountDown();
    enterButton()->hide();
    QPalette pal = wordTriedLabel()->palette();
    pal.setColor(QPalette::Window, QColor(1, 1, 1));
    pal.setColor(QPalette::WindowText, QColor(240, 240, 240));
    wordTriedLabel()->setPalette(pal);
    setEnterFrameEnabled(false);
    setBoardEnabled(false);
}

bool LexitrailWindow::waitForKey()
{
    QApplication::restoreOverrideCursor();
    enterButton()->show();
    warnPicture()->hide();
    statusLabel()->setText(QStringLiteral("Press any key to continue"));
    refresh();
    const bool ok = TileGameWindow::waitForKey();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    return ok;
}

void LexitrailWindow::turnEnds()
{
    QApplication::restoreOverrideCursor();
    enterButton()->show();
    QPalette pal = wordTriedLabel()->palette();
    pal.setColor(QPalette::Window, platform::toQColor(kBuiltInScheme[5]));
    pal.setColor(QPalette::WindowText, QColor(1, 1, 1));
    wordTriedLabel()->setPalette(pal);
    setBoardEnabled(true);
    clock_.resumeCountDown();
    setEnterFrameEnabled(true);
}

void LexitrailWindow::redTick()
{
    if (guard_.busy() || game_.redTimersHeld || game_.computerGame)
        return;
    auto hold = guard_.hold();
    redTileTick(game_);
    refresh();
}

void LexitrailWindow::columnTimerTick()
{
    if (guard_.busy())
        return;
    ColumnTick result;
    {
        auto hold = guard_.hold();
        result = columnTick(game_);
    }
    refresh();
    if (result == ColumnTick::GameOver)
        redTileGameOver();
}

void LexitrailWindow::redTileGameOver()
{
    playsound("cnqmenu.wav");
    const bool offered = game_.presetLetters.empty();
    const QString reply = offerTopTen();
    if (reply == QLatin1String("NOMORE")) {
        game_.presetLetters = "x";
        exitGame();
        return;
    }
    if (!offered || reply.isEmpty()) {
        if (platform::msgBox(QStringLiteral("Another game?"), platform::MsgButtons::YesNo, programName(),
                             platform::MsgIcon::Question, 1, this) != platform::MsgResult::Yes) {
            game_.presetLetters = "x";
            exitGame();
            return;
        }
    }
    game_.redTimersHeld = true;
    game_.presetLetters.clear();
    game_.board.clear();
    game_.resetGameCounters();
    setEnterFrameEnabled(false);
    refresh();
    startGame();
}

void LexitrailWindow::clockTick()
{
    switch (clock_.tick()) {
    case CountdownClock::Tick::Expired:
        // The computer's turn has stopped the clock; an expiry waits for it.
        if (!guard_.busy())
            clockExpired();
        break;
    default:
        showClock();
        break;
    }
}

void LexitrailWindow::clockExpired()
{
    clock_.suspendCountDown();
    platform::msgBox(QStringLiteral("Game over\r\n5 minutes have elapsed"), platform::MsgButtons::Ok, programName(),
                     platform::MsgIcon::None, 1, this);
    auto another = [this] {
        return platform::msgBox(QStringLiteral("Do you want another game?"), platform::MsgButtons::YesNo,
                                programName(), platform::MsgIcon::Question, 1, this) == platform::MsgResult::Yes;
    };
    if (!game_.presetLetters.empty()) {
        if (!another()) {
            game_.presetLetters = "x";
            exitGame();
            return;
        }
    } else {
        const QString reply = offerTopTen();
        if (reply == QLatin1String("NOMORE") || (reply.isEmpty() && !another())) {
            game_.presetLetters = "x";
            exitGame();
            return;
        }
    }
    game_.presetLetters.clear();
    startGame();
    game_.presetLetters = "x";
}

void LexitrailWindow::showClock()
{
    const QString colour = QString::fromStdString(clock_.clockColor).toUpper();
    QColor lit(0, 0, 244), back(0, 0, 50);
    if (colour == QLatin1String("GREEN")) {
        lit = QColor(0, 244, 0);
        back = QColor(0, 50, 0);
    } else if (colour == QLatin1String("RED")) {
        lit = QColor(244, 0, 0);
        back = QColor(50, 0, 0);
    }
    QPalette pal = clockLabel_->palette();
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::WindowText, lit);
    clockLabel_->setPalette(pal);
    clockLabel_->setText(clock_.showTimeOnly ? QTime::currentTime().toString(QStringLiteral("hh:mm"))
                                             : QString::fromStdString(clock_.countText()));
}

bool LexitrailWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == clockFrame() && event->type() == QEvent::MouseButtonRelease) {
        const auto button = static_cast<QMouseEvent*>(event)->button();
        if (button == Qt::LeftButton) {
            clock_.digitWidth = clock_.digitWidth + 1 > 6 ? 2 : clock_.digitWidth + 1;
        } else if (button == Qt::RightButton) {
            const std::string c = clock_.clockColor;
            clock_.clockColor = c == "RED" ? "GREEN" : c == "GREEN" ? "BLUE" : c == "BLUE" ? "RED" : "GREEN";
            showClock();
        }
    }
    return TileGameWindow::eventFilter(watched, event);
}

} // namespace lexitrail
