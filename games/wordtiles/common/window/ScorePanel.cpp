/*
 * Builds the score box, where the tiles-left count and the computer's score share one rectangle,
 * and switches between them by the kind of game. show() writes all three numbers whichever are
 * visible, and showAgainstComputer() changes only headings and visibility, so the two can be
 * called in either order.
 */
#include "games/wordtiles/common/window/ScorePanel.h"

#include "games/wordtiles/common/window/SideWindows.h"
#include "platform/fonts.h"

#include <QGroupBox>
#include <QLabel>

namespace wordtiles {

ScorePanel::ScorePanel(QWidget* parent, bool lexitrail)
{
    frame_ = new QGroupBox(parent);
    frame_->setGeometry(330, 0, 186, 64);
    leftHeading_ = placedLabel(frame_, QStringLiteral("SCORE"), QRect(4, 8, 88, 16));
    rightHeading_ = placedLabel(frame_, QStringLiteral("TILES LEFT"), QRect(94, 8, 88, 16));
    yourScore_ = placedLabel(frame_, QString(), QRect(4, 26, 88, 32));
    tilesLeft_ = placedLabel(frame_, QString(), QRect(94, 26, 88, 32));
    compScore_ = placedLabel(frame_, QString(), QRect(94, 26, 88, 32));
    for (QLabel* l : {yourScore_, tilesLeft_, compScore_})
        l->setFont(platform::screenFont(QStringLiteral("Arial"), 14, true));
    compScore_->hide();
    // The object name depends on the game, so a lookup by name has to use the matching one.
    yourScore_->setObjectName(lexitrail ? QStringLiteral("YourScore") : QStringLiteral("TotScore"));
}

void ScorePanel::show(const Game& game)
{
    // A blank score shows nothing, not 0.
    auto number = [](std::optional<long long> n) { return n ? QString::number(*n) : QString(); };
    yourScore_->setText(number(game.labels().score));
    tilesLeft_->setText(QString::fromStdString(game.labels().tilesLeft.text()));
    compScore_->setText(number(game.labels().computerScore));
}

void ScorePanel::showAgainstComputer(bool against)
{
    leftHeading_->setText(against ? QStringLiteral("YOU") : QStringLiteral("SCORE"));
    rightHeading_->setText(against ? QStringLiteral("COMPUTER") : QStringLiteral("TILES LEFT"));
    // tilesLeft_ is not hidden: the computer's score is raised above it, and hiding that score
    // leaves the count in view again.
    compScore_->setVisible(against);
    if (against)
        compScore_->raise();
}

} // namespace wordtiles
