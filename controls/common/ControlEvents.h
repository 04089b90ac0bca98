// The values the shared list, tab, button and bar controls' events carry, one
// value per event, so a host connects a lambda that takes only what it reads.
// Button and shift are the platform's masks (platform/keys.h): left 1, right
// 2, middle 4; shift 1, ctrl 2, alt 4. Mouse positions are in the unit the
// raising control states (twips or pixels). The box control (Cellpane) keeps
// records of its own, whose key values a host may change.
#pragma once

namespace controls {

struct MouseEvent {
    int button = 0;
    int shift = 0;
    float x = 0;
    float y = 0;
};

struct KeyEvent {
    int keyCode = 0;
    int shift = 0;
};

struct KeyPressEvent {
    int keyAscii = 0;
};

// The strip's selection moved from oldTab to newTab (numbers from 1).
struct TabClickEvent {
    int oldTab = 0;
    int newTab = 0;
};

} // namespace controls
