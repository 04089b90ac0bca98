// What the crossword window's frames build alike: the window's measures in
// pixels, a captioned command button at its place, and the commands that run
// when a mouse button is released over their button.
#pragma once

#include "platform/units.h"

#include <Qt>

#include <functional>

class QObject;
class QPushButton;
class QWidget;

namespace crossword {

constexpr int kNormalWidth = 11350 / platform::kTwipsPerPixel;
constexpr int kDeveloperWidth = 15075 / platform::kTwipsPerPixel;
constexpr int kWindowHeight = 10500 / platform::kTwipsPerPixel;
// The frames stand in one column down the left side, the solution frame lowest.
constexpr int kFrameWidth = 2000 / platform::kTwipsPerPixel;
constexpr int kSolutionTop = 6435 / platform::kTwipsPerPixel;

// A button with its caption and tool tip (none when null), at x, y (pixels).
QPushButton* frameButton(QWidget* parent, const char* caption, const char* tip, int x, int y, int w, int h = 24);

// Runs `act` when a mouse button is released over the enabled button (any
// button: the act is told which), as the frames' commands do.
void onRelease(QPushButton* b, QObject* owner, std::function<void(Qt::MouseButton)> act);

} // namespace crossword
