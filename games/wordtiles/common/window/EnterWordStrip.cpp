/*
 * Lays out a button and two labels at fixed places in a group box and copies the tried word and
 * its score from the game into the labels. Nothing is connected to the button here; its owner
 * reaches it through button().
 */
#include "games/wordtiles/common/window/EnterWordStrip.h"

#include "games/wordtiles/common/window/SideWindows.h"
#include "platform/fonts.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace wordtiles {

EnterWordStrip::EnterWordStrip(QWidget* parent)
{
    frame_ = new QGroupBox(QStringLiteral("Enter Word"), parent);
    frame_->setGeometry(4, 388, 320, 50);
    yes_ = new QPushButton(QStringLiteral("YES"), frame_);
    yes_->setGeometry(8, 18, 48, 26);
    word_ = placedLabel(frame_, QString(), QRect(62, 18, 200, 26));
    word_->setAutoFillBackground(true);
    word_->setFont(platform::screenFont(QStringLiteral("Arial"), 10, true));
    score_ = placedLabel(frame_, QString(), QRect(266, 18, 48, 26));
    score_->setFont(platform::screenFont(QStringLiteral("Arial"), 10, true));
}

void EnterWordStrip::setEnabled(bool enabled) { frame_->setEnabled(enabled); }

void EnterWordStrip::show(const Game& game)
{
    word_->setText(QString::fromStdString(game.wordTried()));
    // An empty optional blanks the label, so a word without a score looks different from one that
    // scores 0.
    const std::optional<int> score = game.labels().wordScore;
    score_->setText(score ? QString::number(*score) : QString());
}

} // namespace wordtiles
