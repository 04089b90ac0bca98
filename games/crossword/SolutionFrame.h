// The SOLUTION frame of the crossword window: Compile, Print and Halt, the
// word bar, the clue count and the difficulty gauge (a red bar inside a
// box). While long work runs only Halt, the bar, the count and the gauge
// stay usable.
#pragma once

#include "platform/window_parts.h"

class ProgBar;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace crossword {

class Engine;

class SolutionFrame : public platform::WindowPart {
public:
    // Built on `parent` at the frame's place. Ends with the window's `parts`.
    SolutionFrame(platform::WindowParts& parts, QWidget* parent, const Engine& engine);

    QGroupBox* frame() const { return frame_; }
    QPushButton* compileButton() const { return compileButton_; }
    QPushButton* printSolutionButton() const { return printSolutionButton_; }
    QPushButton* haltButton() const { return haltButton_; }
    ProgBar* solutionBar() const { return solutionBar_; }
    QLabel* clueLabel() const { return clueLabel_; }
    QWidget* gauge() const { return gauge_; }

    // The gauge's bar at the engine's difficulty level.
    void showDifficulty();
    // On: the frame enabled with only Halt and what shows the work usable;
    // off: all of it usable again.
    void setRunning(bool on);

private:
    const Engine& engine_;
    QGroupBox* frame_ = nullptr;
    QPushButton* compileButton_ = nullptr;       // Command20
    QPushButton* printSolutionButton_ = nullptr; // Command18
    QPushButton* haltButton_ = nullptr;          // Command8
    ProgBar* solutionBar_ = nullptr;             // WordProg
    QLabel* clueLabel_ = nullptr;                // Label1
    QWidget* gaugeBox_ = nullptr;                // Shape1
    QWidget* gauge_ = nullptr;                   // Shape2
};

} // namespace crossword
