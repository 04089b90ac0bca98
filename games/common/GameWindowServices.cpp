/*
 * Makes the shared game panels and windows from plain calls: the score panel belongs to its parent
 * widget, the help form is kept for reuse, and the about form lives for one call. The panel is
 * placed hidden first, and showScorePanel() later fills and raises that same panel.
 */
#include "games/common/GameWindowServices.h"

#include "controls/cellpane/Cellpane.h"
#include "controls/common/AboutForm.h"
#include "controls/common/HelpForm.h"
#include "controls/score/Score.h"
#include "platform/files.h"
#include "platform/window_place.h"

#include <QApplication>
#include <QWidget>

namespace gamewindow {

void setCaption(Cellpane* button, const QString& caption)
{
    button->SetCaption(caption);
    button->DrawCellpane();
}

Score* placeScorePanel(QWidget* parent, const QRect& geometry, const QString& game)
{
    auto* score = new Score(parent);
    score->setGeometry(geometry);
    // A child left unhidden would appear together with its parent window.
    score->hide();
    score->SetGame(game);
    score->SetAddgame(true);
    score->SetReset(true);
    return score;
}

void showScorePanel(Score* score)
{
    score->SetShowScore(true);
    score->setVisible(true);
    score->raise();
}

HelpPage::HelpPage(const QString& caption, const QString& page, QWidget* owner)
    : caption_(caption), page_(page), owner_(owner)
{
}

// Defined here because unique_ptr needs the whole HelpForm type to delete it.
HelpPage::~HelpPage() = default;

void HelpPage::show()
{
    QString folder = QString::fromStdString(platform::programFolder().string());
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    // The form has two owners, form_ and its Qt parent, so a HelpPage must be destroyed before
    // that window deletes its children. owner_ turns null if its widget is gone.
    if (!form_)
        form_ = std::make_unique<HelpForm>(caption_, HelpForm::Variant::Standard, owner_ ? owner_->window() : nullptr);
    form_->SetTag(folder + page_);
    platform::bringForward(*form_);
}

ScoreAndHelp::ScoreAndHelp(QWidget* parent, const QRect& geometry, const QString& game, const QString& helpCaption,
                           const QString& helpPage)
    : score_(placeScorePanel(parent, geometry, game)), help_(helpCaption, helpPage, parent)
{
}

ScoreAndHelp::~ScoreAndHelp() = default;

void showAbout(QWidget* parent, const QString& programName, const QString& aboutText, const QImage& icon,
               const QString& objectName)
{
    AboutForm about(programName, aboutText, icon, AboutForm::Closing::Standard, parent);
    about.setObjectName(objectName);
    about.exec();
}

void closeOtherWindows(const QWidget* keep)
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (w != keep && w->isVisible())
            w->close();
    }
}

} // namespace gamewindow
