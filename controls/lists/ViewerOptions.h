// The two program-wide values of the viewer that the tab strip reads when it
// draws: whether the filter tabs run vertically, and the screen's vertical
// twips per pixel. The viewer's main window owns and sets them.
#pragma once

#include "platform/units.h"

#include <cstdint>

namespace controls {

struct ViewerOptions {
    static constexpr int Yes = 1;
    static constexpr int No = 0;

    int verticalTabs = No;                                  // Yes: tabs down the right edge
    std::int16_t ScreenTwipsY = platform::kTwipsPerPixel;   // set from the screen at load
};

// The process's one instance.
ViewerOptions& viewerOptions();

} // namespace controls
