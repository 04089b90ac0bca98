// Key and mouse values as the controls' events report them to hosts: virtual
// key codes (US layout) for KeyDown/KeyUp, and the Button and Shift bit masks
// of the mouse and key events (left 1, right 2, middle 4; shift 1, ctrl 2, alt 4).
#pragma once

#include <Qt>

namespace platform {

// The virtual key code of a Qt key on a US layout; keys on the keypad (with
// Qt::KeypadModifier) get their keypad codes. 0 for keys with no code.
short virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

// Shift argument: 1 shift, 2 ctrl, 4 alt, added together.
short shiftMask(Qt::KeyboardModifiers modifiers);

// Button argument of MouseDown/MouseUp for one button; 0 for other buttons.
short buttonCode(Qt::MouseButton button);
// Button argument of MouseMove: the buttons held, added together.
short buttonMask(Qt::MouseButtons buttons);

} // namespace platform
