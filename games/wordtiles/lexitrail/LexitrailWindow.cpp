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
    dc_ = new Dc(clockFrame());
    dc_->move(38, 3);
    clockFrame()->setFocusPolicy(Qt::NoFocus);
    clockFrame()->installEventFilter(this);
    dc_->installEventFilter(this);
    connect(dc_, &Dc::ClockExpired, this, [this] {
        // The computer's turn has stopped the clock; an expiry waits for it.
        if (!guard_.busy())
            clockExpired();
    });
    dc_->SetClockColor(QStringLiteral("BLUE"));
    dc_->SetDigitWidth(3);
    dc_->SetClockStartValue(0);
    dc_->SetClockIncrement(-1);
    dc_->StartCountdown();
    dc_->SetShowTimeOnly(true);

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
    dc_->setAutoTick(false);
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
        dc_->SetClockStartValue(kComputerGameSeconds);
        dc_->SetShowTimeOnly(false);
        dc_->StartCountdown();
        label3()->setText(QStringLiteral("YOU"));
        label5()->setText(QStringLiteral("COMPUTER"));
        compScoreLabel()->show();
        compScoreLabel()->raise();
        setCaptionText(levelCaption() + QStringLiteral(" [playing against computer]"));
    } else {
        dc_->SetShowTimeOnly(true);
        dc_->StartCountdown();
        label3()->setText(QStringLiteral("SCORE"));
        label5()->setText(QStringLiteral("TILES LEFT"));
        compScoreLabel()->hide();
        setCaptionText(levelCaption());
    }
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
    dc_->SuspendCountDown();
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
    dc_->ResumeCountDown();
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
    if (optionsForNextGame())
        startGame();
}

void LexitrailWindow::clockTick()
{
    dc_->tick();
}

void LexitrailWindow::clockExpired()
{
    dc_->SuspendCountDown();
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
    if (!optionsForNextGame())
        return;
    startGame();
    game_.presetLetters = "x";
}

void LexitrailWindow::clockToSettings(StoredSettings& s) const
{
    s.digitWidth = dc_->DigitWidth();
    s.clockColor = dc_->ClockColor().toStdString();
}

void LexitrailWindow::clockFromSettings(const StoredSettings& s)
{
    dc_->SetDigitWidth(s.digitWidth);
    dc_->SetClockColor(QString::fromStdString(s.clockColor));
    if (s.clockColor == "DEFAULT") {
        dc_->SetClockBackground(platform::fromQColor(centre()->palette().color(QPalette::Window)));
        dc_->SetDigitHighlight(platform::rgb(255, 255, 255));
    }
}

bool LexitrailWindow::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == clockFrame() || watched == dc_) && event->type() == QEvent::MouseButtonRelease) {
        const auto button = static_cast<QMouseEvent*>(event)->button();
        if (button == Qt::LeftButton) {
            dc_->SetDigitWidth(dc_->DigitWidth() + 1 > 6 ? 2 : dc_->DigitWidth() + 1);
        } else if (button == Qt::RightButton) {
            const QString c = dc_->ClockColor().toUpper();
            dc_->SetClockColor(c == QLatin1String("RED")     ? QStringLiteral("GREEN")
                               : c == QLatin1String("GREEN") ? QStringLiteral("BLUE")
                               : c == QLatin1String("BLUE")  ? QStringLiteral("RED")
                                                             : QStringLiteral("GREEN"));
        }
    }
    return TileGameWindow::eventFilter(watched, event);
}

} // namespace lexitrail
