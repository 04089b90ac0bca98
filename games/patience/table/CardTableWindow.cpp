#include "games/patience/table/CardTableWindow.h"

#include "controls/common/AboutForm.h"
#include "controls/common/HelpForm.h"
#include "platform/dialogs.h"
#include "platform/text.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

namespace patience {

int roundTwips(double v)
{
    return static_cast<int>(platform::roundHalfEven(v));
}

QString numberQText(int n)
{
    return QString::fromStdString(platform::numberText(n));
}

CardTableWindow::CardTableWindow(const TableWindowLook& look, const QString& folder, QWidget* parent)
    : QMainWindow(parent), folder_(folder.isEmpty() ? QDir::currentPath() : folder),
      keeper_(look.scoreFile, look.defaultTurns, look.messageTitle, look.recordCaption), look_(look), pacer_(this)
{
    guard_.onChange = [this](bool busy) {
        if (gameMenu_)
            gameMenu_->setEnabled(!busy);
    };
    setWindowTitle(look_.title);
    setFocusPolicy(Qt::StrongFocus);
    table_ = new CardTableView(this);
    setCentralWidget(table_);
    speed_ = new SpeedFrame(table_);
    speed_->move(toPixels(look_.speedLeft), toPixels(look_.speedTop));
    turnCount_ = new QLabel(table_);
    // The strips decode on worker threads while the window builds itself.
    strips_.startLoading(folder_);
    connect(table_, &CardTableView::dropped, this, [this](int index, int left, int top) { cardDropped(index, left, top); });
}

CardTableWindow::~CardTableWindow()
{
    delete help_;
}

void CardTableWindow::createPictures(int last)
{
    pictures_.assign(static_cast<std::size_t>(last) + 1, nullptr);
    homes_.assign(static_cast<std::size_t>(last) + 1, QPoint());
    for (int i = 1; i <= last; ++i) {
        auto* p = new CardPicture(i, table_);
        connect(p, &CardPicture::pressed, this,
                [this](int index, Qt::MouseButton button, QPoint grab) { cardPressed(index, button, grab); });
        connect(p, &CardPicture::doubleClicked, this, [this](int index) { cardDoubleClicked(index); });
        pictures_[static_cast<std::size_t>(i)] = p;
    }
}

void CardTableWindow::setUpTable()
{
    // The panel lies above the program's own pictures.
    scores_ = new ScoresPanel(look_.scores, table_);
    keeper_.setPanel(scores_);
    keeper_.setParentWindow(this);
    keeper_.setFolder(folder_);
    buildMenu();
    connect(table_, &CardTableView::tableRightClicked, this, &CardTableWindow::nextBackground);
    connect(speed_->bar(), &QScrollBar::valueChanged, this, [this](int v) {
        glideMs_ = glideMsFor(v);
        keeper_.settings().speed = v;
    });

    if (const QStringList missing = strips_.missing(); !missing.isEmpty())
        platform::msgBox(QStringLiteral("Error loading file: ") + missing.join(QStringLiteral(", ")),
                         platform::MsgButtons::Ok, look_.messageTitle, platform::MsgIcon::None, 1, this);

    // The start-up values, then what the score file's settings lines say.
    keeper_.settings() = TableSettings{kStartCardFactor, kSpeedDesign, 0, 2, true};
    keeper_.rebuildDefaultScores(true);
    const TableSettings s = keeper_.settings();
    setGameAutoMove(s.autoMove);
    if (autoMove_)
        autoMove_->setChecked(s.autoMove);
    speed_->bar()->setValue(s.speed);
    glideMs_ = glideMsFor(s.speed);
    table_->setBackgroundPicture(backgroundPicture(folder_, s.background));
    scores_->hide();
}

QAction* CardTableWindow::action(const QString& caption) const
{
    for (QAction* a : gameMenu_->actions())
        if (a->text() == caption)
            return a;
    return nullptr;
}

void CardTableWindow::addDealCommands()
{
    gameMenu_->addAction(QStringLiteral("Deal Again"), this, [this] {
        if (!refused())
            newDeal();
    });
    gameMenu_->addAction(QStringLiteral("Reset Positions"), this, [this] {
        if (!refused())
            sameDeal();
    });
}

void CardTableWindow::addCardSizeCommands(const QString& increaseCaption)
{
    gameMenu_->addAction(increaseCaption, this, [this] { changeCardSize(105); });
    gameMenu_->addAction(QStringLiteral("Decrease Card Size"), this, [this] { changeCardSize(95); });
}

std::array<QAction*, 2> CardTableWindow::addAutoSolveCommands()
{
    return {gameMenu_->addAction(QStringLiteral("Auto Solve with Pause"), this, [this] { autoSolve(true); }),
            gameMenu_->addAction(QStringLiteral("AutoSolve without Pause"), this, [this] { autoSolve(false); })};
}

QAction* CardTableWindow::addAutoMoveCommand(const QString& caption)
{
    autoMove_ = gameMenu_->addAction(caption);
    autoMove_->setCheckable(true);
    connect(autoMove_, &QAction::triggered, this, [this](bool on) {
        setGameAutoMove(on);
        keeper_.settings().autoMove = on;
    });
    return autoMove_;
}

QAction* CardTableWindow::addSpeedBarCommand()
{
    speedBar_ = gameMenu_->addAction(QStringLiteral("Hide Speed Bar"), this, &CardTableWindow::toggleSpeedBar);
    return speedBar_;
}

void CardTableWindow::addScoresHelpAboutExit()
{
    gameMenu_->addAction(QStringLiteral("Show Top Scores"), this, &CardTableWindow::toggleScores);
    gameMenu_->addSeparator();
    gameMenu_->addAction(QStringLiteral("Help"), this, &CardTableWindow::showHelp);
    gameMenu_->addAction(QStringLiteral("About"), this, &CardTableWindow::showAbout);
    gameMenu_->addSeparator();
    gameMenu_->addAction(QStringLiteral("Exit"), this, &CardTableWindow::exitProgram);
}

void CardTableWindow::keepTableAtLeast(QSize pixels)
{
    const QRect panel = scores_ ? scores_->geometry() : QRect();
    table_->setMinimumSize(pixels.expandedTo(QSize(panel.right() + 1, panel.bottom() + 1)));
}

void CardTableWindow::changeCardSize(int percent)
{
    // Once a turn is taken the size stays, so the game is not dealt anew.
    if (refused() || turnsTaken() >= 1)
        return;
    keeper_.settings().cardSizeFactor = scaledCardFactor(keeper_.settings().cardSizeFactor, percent);
    strips_.setSize(cardSizeFor(keeper_.settings().cardSizeFactor));
    cardSizeChanged();
}

void CardTableWindow::nextBackground()
{
    int& b = keeper_.settings().background;
    b = patience::nextBackground(b);
    table_->setBackgroundPicture(backgroundPicture(folder_, b));
}

void CardTableWindow::toggleSpeedBar()
{
    if (speedBar_->text() == QStringLiteral("Show Speed Bar")) {
        speedBar_->setText(QStringLiteral("Hide Speed Bar"));
        speed_->show();
    } else if (speedBar_->text() == QStringLiteral("Hide Speed Bar")) {
        speedBar_->setText(QStringLiteral("Show Speed Bar"));
        speed_->hide();
    }
}

void CardTableWindow::toggleScores()
{
    if (scores_->isVisible()) {
        scores_->hide();
        return;
    }
    keeper_.rebuildDefaultScores();
    scores_->showInFront();
}

void CardTableWindow::showHelp()
{
    if (!help_)
        help_ = new HelpForm(look_.helpTitle);
    help_->SetTag(helpPagePath(look_.helpPage));
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void CardTableWindow::showAbout()
{
    AboutForm about(look_.aboutTitle, look_.aboutText, QImage(), AboutForm::Closing::Standard, this);
    // The whole card, scaled into the picture's box.
    QLabel* box = about.picture();
    box->setPixmap(QPixmap::fromImage(fitPicture(strips_.face(look_.aboutCard).toImage(), box->size())));
    about.exec();
}

bool CardTableWindow::glide(CardPicture* picture, QPoint from, QPoint to)
{
    picture->raise();
    if (closing_)
        return false;
    const QPointF a(from), way(to - from);
    return pacer_.animate(glideMs_, [&](double t) {
        const QPointF at = a + t * way;
        picture->moveTwips(at.x(), at.y());
    });
}

bool CardTableWindow::waitForSpaceBar()
{
    if (closing_)
        return false;
    pausing_ = true;
    const platform::WaitEnd end = pacer_.wait();
    pausing_ = false;
    return end != platform::WaitEnd::Stopped && !closing_;
}

void CardTableWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        // The space bar ends a pause; at any other time it goes no further.
        if (pausing_)
            pacer_.finish();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void CardTableWindow::exitProgram()
{
    keeper_.writeFile();
    saved_ = true;
    exited_ = true;
    if (help_)
        help_->close();
    close();
}

void CardTableWindow::closeEvent(QCloseEvent* event)
{
    closing_ = true;
    pacer_.stop(); // a glide or a pause ends at once
    if (!saved_) {
        // The close box keeps the settings too: nothing changed since the
        // last Exit is lost.
        keeper_.writeFile();
        saved_ = true;
    }
    if (help_)
        help_->close();
    event->accept();
}

} // namespace patience
