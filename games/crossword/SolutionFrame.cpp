/*
 * Builds the frame with the solve, print and halt buttons, the progress bar and the difficulty
 * gauge, and keeps the last in step with the engine. showDifficulty() sets the gauge's width from
 * the engine's level, and setRunning() switches the controls between a run and rest.
 */
#include "games/crossword/SolutionFrame.h"

#include "controls/common/ProgBar.h"
#include "games/crossword/CrosswordEngine.h"
#include "games/crossword/FrameControls.h"
#include "platform/units.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace crossword {

using platform::kTwipsPerPixel;

SolutionFrame::SolutionFrame(platform::WindowParts& parts, QWidget* parent, const Engine& engine)
    : WindowPart(parts, parent), engine_(engine)
{
    frame_ = new QGroupBox(QStringLiteral("SOLUTION"), parent);
    frame_->setGeometry(2, kSolutionTop, kFrameWidth, 186);
    compileButton_ = frameButton(frame_, "Compile", "Find solution", 8, 20, 56);
    printSolutionButton_ = frameButton(frame_, "Print", "Print grid with black squares and letters", 68, 20, 56);
    haltButton_ = frameButton(frame_, "Halt", "Halt the current solution", 8, 50, 116);
    solutionBar_ = new ProgBar(frame_, ProgBar::Build::DrawnBar);
    solutionBar_->setGeometry(8, 80, 116, 20);
    clueLabel_ = new QLabel(frame_);
    clueLabel_->setGeometry(8, 104, 116, 18);
    auto* box = new QFrame(frame_);
    box->setFrameShape(QFrame::Box);
    gaugeBox_ = box;
    gaugeBox_->setGeometry(8, 130, 1485 / kTwipsPerPixel, 14);
    gauge_ = new QWidget(gaugeBox_);
    // A plain child widget shows its parent's background unless told to fill its own; without this
    // the red would not appear.
    gauge_->setAutoFillBackground(true);
    QPalette red = gauge_->palette();
    red.setColor(QPalette::Window, Qt::red);
    gauge_->setPalette(red);
    gauge_->setGeometry(1, 1, 6, 12);
    auto* ends = new QLabel(QStringLiteral("Easy        Impossible"), frame_);
    ends->setGeometry(8, 148, 116, 18);
}

void SolutionFrame::showDifficulty()
{
    const int level = engine_.difficultyLevel();
    // Each level adds 30 twips: level 10 gives 300, about a fifth of the box's 1485. The height
    // leaves a pixel for the box's line above and below.
    gauge_->setGeometry(1, 1, 30 * level / kTwipsPerPixel, gaugeBox_->height() - 2);
}

void SolutionFrame::setRunning(bool on)
{
    // A child cannot be used while its parent is disabled, so Halt needs the frame enabled first.
    if (on)
        frame_->setEnabled(true);
    // The search goes down through all levels, so it reaches gauge_ inside gaugeBox_ and both must
    // be named. At the end of a run every child is enabled, whatever its state before.
    for (QWidget* w : frame_->findChildren<QWidget*>())
        w->setEnabled(!on || w == haltButton_ || w == clueLabel_ || w == solutionBar_ || w == gaugeBox_ ||
                      w == gauge_);
}

} // namespace crossword
