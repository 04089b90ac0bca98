/*
 * Runs the start-up, menu commands, scores panel and space-bar pause that the building patiences
 * share on top of the base table window. The score keeper owns the one settings object, and the
 * base window is given its address, so speed, background and auto-move changes all land in what
 * the keeper writes out. A program's window calls setUpTable() once; that calls back into its
 * buildMenu(), then pushes the loaded settings into the game and the menu. The pause ties two
 * methods together: waitForSpaceBar() blocks in the pacer until keyPressEvent() finishes it or the
 * window closes.
 */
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
    // An exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(platform::roundHalfEven(v));
}

QString numberQText(int n)
{
    return QString::fromStdString(platform::numberText(n));
}

namespace {

TableLook tableLookOf(const TableWindowLook& look)
{
    TableLook t;
    t.title = look.title;
    t.messageTitle = look.messageTitle;
    t.speedBar = kBuildingSpeedBar;
    t.speedLeft = look.speedLeft;
    t.speedTop = look.speedTop;
    t.helpTitle = look.helpTitle;
    t.helpPage = look.helpPage;
    t.aboutName = look.aboutName;
    t.aboutText = look.aboutText;
    t.aboutCard = look.aboutCard;
    return t;
}

} // namespace

CardTableWindow::CardTableWindow(const TableWindowLook& look, const QString& folder, QWidget* parent)
    : TableWindow(tableLookOf(look), folder, parent),
      keeper_(look.scoreFile, look.defaultTurns, look.messageTitle, look.recordCaption), look_(look)
{
    // The base is constructed before keeper_ exists, so the address can only be handed over here
    // in the body.
    useSettings(&keeper_.settings());
    turnCount_ = new QLabel(table());
}

void CardTableWindow::setUpTable()
{
    // The panel lies above the program's own pictures.
    scores_ = new ScoresPanel(look_.scores, table());
    // The keeper gets its panel, parent and folder before rebuildDefaultScores() below is called
    // on it.
    keeper_.setPanel(scores_);
    keeper_.setParentWindow(this);
    keeper_.setFolder(folder());
    buildMenu();
    connectTable();

    reportMissingPictures();

    // The start-up values, then what the score file's settings lines say.
    keeper_.settings() = TableSettings{kStartCardFactor, kSpeedDesign, 0, 2, true};
    keeper_.rebuildDefaultScores(true);
    // Copied only after the rebuild, which may have replaced the start-up values.
    const TableSettings s = keeper_.settings();
    // Called directly because setChecked() does not emit triggered, so the menu's handler will not
    // pass the value on. The action is null when buildMenu() added no auto-move command.
    setGameAutoMove(s.autoMove);
    if (autoMove_)
        autoMove_->setChecked(s.autoMove);
    applySpeed();
    applyBackground();
    scores_->hide();
}

std::array<QAction*, 2> CardTableWindow::addAutoSolveCommands()
{
    return {gameMenu()->addAction(QStringLiteral("Auto Solve with Pause"), this, [this] { autoSolve(true); }),
            gameMenu()->addAction(QStringLiteral("AutoSolve without Pause"), this, [this] { autoSolve(false); })};
}

QAction* CardTableWindow::addAutoMoveCommand(const QString& caption)
{
    autoMove_ = gameMenu()->addAction(caption);
    autoMove_->setCheckable(true);
    connect(autoMove_, &QAction::triggered, this, [this](bool on) {
        setGameAutoMove(on);
        keeper_.settings().autoMove = on;
    });
    return autoMove_;
}

void CardTableWindow::addScoresHelpAboutExit()
{
    gameMenu()->addAction(QStringLiteral("Show Top Scores"), this, &CardTableWindow::toggleScores);
    gameMenu()->addSeparator();
    addHelpAbout();
    gameMenu()->addSeparator();
    gameMenu()->addAction(QStringLiteral("Exit"), this, &CardTableWindow::exitProgram);
}

void CardTableWindow::keepTableAtLeast(QSize pixels)
{
    // An empty QRect has right and bottom of -1, so without a panel the added 1 gives 0 and
    // `pixels` stands. A panel at left 10, 200 wide, has right 209 and needs 210.
    const QRect panel = scores_ ? scores_->geometry() : QRect();
    TableWindow::keepTableAtLeast(pixels.expandedTo(QSize(panel.right() + 1, panel.bottom() + 1)));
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

bool CardTableWindow::waitForSpaceBar()
{
    if (closing())
        return false;
    // Set only around the nested wait, so keyPressEvent() ends this wait and not a glide running
    // on the same pacer.
    pausing_ = true;
    const platform::WaitEnd end = pacer().wait();
    pausing_ = false;
    // The window can start closing while the wait runs, so closing() is asked again even if the
    // wait ended normally.
    return end != platform::WaitEnd::Stopped && !closing();
}

void CardTableWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        // The space bar ends a pause; at any other time it goes no further.
        if (pausing_)
            pacer().finish();
        event->accept();
        return;
    }
    TableWindow::keyPressEvent(event);
}

void CardTableWindow::exitProgram()
{
    writeSettingsOnLeaving();
    exited_ = true;
    close();
}

void CardTableWindow::writeSettings()
{
    keeper_.writeFile();
}

} // namespace patience
