/*
 * Implements the window helpers around a score panel created at once and a help window created on
 * first use. The panel stays hidden until showScore, while showHelp keeps reusing one window.
 */
#include "games/versus/common/VersusWindow.h"

#include "controls/cellpane/Cellpane.h"
#include "controls/common/AboutForm.h"
#include "controls/common/HelpForm.h"
#include "controls/score/Score.h"
#include "platform/files.h"

#include <QApplication>
#include <QWidget>

namespace versus {

void setCaption(Cellpane* button, const QString& caption)
{
    button->SetCaption(caption);
    button->DrawCellpane();
}

ScoreAndHelp::ScoreAndHelp(QWidget* parent, const QRect& geometry, const QString& game, const QString& helpCaption,
                           const QString& helpPage)
    : helpCaption_(helpCaption), helpPage_(helpPage)
{
    score_ = new Score(parent);
    score_->setGeometry(geometry);
    score_->hide();
    score_->SetGame(game);
    score_->SetAddgame(true);
    score_->SetReset(true);
}

// Defined here, where HelpForm is a complete type, as the unique_ptr needs to delete it.
ScoreAndHelp::~ScoreAndHelp() = default;

void ScoreAndHelp::showScore()
{
    score_->SetShowScore(true);
    score_->setVisible(true);
    score_->raise();
}

void ScoreAndHelp::showHelp()
{
    QString folder = QString::fromStdString(platform::programFolder().string());
    // Added only when missing, so the page name joins the folder with one slash.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    if (!help_)
        help_ = std::make_unique<HelpForm>(helpCaption_);
    // Set on every call, so a reused window gets the page again.
    help_->SetTag(folder + helpPage_);
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void showAbout(QWidget* parent, const QString& programName, const QString& aboutText, const QImage& icon,
               const QString& objectName)
{
    AboutForm about(programName, aboutText, icon, AboutForm::Closing::Standard, parent);
    about.setObjectName(objectName);
    // Blocks until the dialog closes, so the local object outlives its use.
    about.exec();
}

void closeOtherWindows(const QWidget* keep)
{
    // The list is a copy, so closing windows does not disturb the loop.
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (w != keep && w->isVisible())
            w->close();
    }
}

} // namespace versus
