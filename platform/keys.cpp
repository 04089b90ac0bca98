/*
 * Translates Qt's key, modifier and button values into plain numbers, without any state. A key is
 * tried against the keypad, then letters and digits, then function keys, and last the general
 * table; the first match decides. The masks are built by setting one bit for each modifier or
 * button found.
 */
#include "platform/keys.h"

#include <array>

namespace platform {
namespace {

// Both tables are searched from the top for an equal key, so a key entered twice in one table
// would give its first code. Several keys may share a code, as Return and Enter share 13.
struct KeyCode {
    // Needs the full int: Qt numbers keys such as Escape from 0x01000000 up, far beyond a short.
    int key;
    short code;
};

// Keys whose code is not their letter or digit. Shifted punctuation keeps the
// code of the key it sits on.
constexpr std::array kKeys = {
    KeyCode{Qt::Key_Backspace, 8},     KeyCode{Qt::Key_Tab, 9},
    KeyCode{Qt::Key_Backtab, 9},       KeyCode{Qt::Key_Clear, 12},
    KeyCode{Qt::Key_Return, 13},       KeyCode{Qt::Key_Enter, 13},
    KeyCode{Qt::Key_Shift, 16},        KeyCode{Qt::Key_Control, 17},
    KeyCode{Qt::Key_Alt, 18},          KeyCode{Qt::Key_Pause, 19},
    KeyCode{Qt::Key_CapsLock, 20},     KeyCode{Qt::Key_Escape, 27},
    KeyCode{Qt::Key_Space, 32},        KeyCode{Qt::Key_PageUp, 33},
    KeyCode{Qt::Key_PageDown, 34},     KeyCode{Qt::Key_End, 35},
    KeyCode{Qt::Key_Home, 36},         KeyCode{Qt::Key_Left, 37},
    KeyCode{Qt::Key_Up, 38},           KeyCode{Qt::Key_Right, 39},
    KeyCode{Qt::Key_Down, 40},         KeyCode{Qt::Key_Select, 41},
    KeyCode{Qt::Key_Printer, 42},      KeyCode{Qt::Key_Execute, 43},
    KeyCode{Qt::Key_Print, 44},        KeyCode{Qt::Key_Insert, 45},
    KeyCode{Qt::Key_Delete, 46},       KeyCode{Qt::Key_Help, 47},
    KeyCode{Qt::Key_Meta, 91},         KeyCode{Qt::Key_Menu, 93},
    KeyCode{Qt::Key_NumLock, 144},     KeyCode{Qt::Key_ScrollLock, 145},
    KeyCode{Qt::Key_ParenRight, 48},   KeyCode{Qt::Key_Exclam, 49},
    KeyCode{Qt::Key_At, 50},           KeyCode{Qt::Key_NumberSign, 51},
    KeyCode{Qt::Key_Dollar, 52},       KeyCode{Qt::Key_Percent, 53},
    KeyCode{Qt::Key_AsciiCircum, 54},  KeyCode{Qt::Key_Ampersand, 55},
    KeyCode{Qt::Key_Asterisk, 56},     KeyCode{Qt::Key_ParenLeft, 57},
    KeyCode{Qt::Key_Semicolon, 186},   KeyCode{Qt::Key_Colon, 186},
    KeyCode{Qt::Key_Equal, 187},       KeyCode{Qt::Key_Plus, 187},
    KeyCode{Qt::Key_Comma, 188},       KeyCode{Qt::Key_Less, 188},
    KeyCode{Qt::Key_Minus, 189},       KeyCode{Qt::Key_Underscore, 189},
    KeyCode{Qt::Key_Period, 190},      KeyCode{Qt::Key_Greater, 190},
    KeyCode{Qt::Key_Slash, 191},       KeyCode{Qt::Key_Question, 191},
    KeyCode{Qt::Key_QuoteLeft, 192},   KeyCode{Qt::Key_AsciiTilde, 192},
    KeyCode{Qt::Key_BracketLeft, 219}, KeyCode{Qt::Key_BraceLeft, 219},
    KeyCode{Qt::Key_Backslash, 220},   KeyCode{Qt::Key_Bar, 220},
    KeyCode{Qt::Key_BracketRight, 221}, KeyCode{Qt::Key_BraceRight, 221},
    KeyCode{Qt::Key_Apostrophe, 222},  KeyCode{Qt::Key_QuoteDbl, 222},
};

// The keypad's own codes; its digits are 96..105.
constexpr std::array kKeypadKeys = {
    KeyCode{Qt::Key_Asterisk, 106}, KeyCode{Qt::Key_Plus, 107},
    KeyCode{Qt::Key_Minus, 109},    KeyCode{Qt::Key_Period, 110},
    KeyCode{Qt::Key_Comma, 110},    KeyCode{Qt::Key_Slash, 111},
};

} // namespace

short virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // Must come first, because Qt gives keypad keys the same key values as the main ones and only
    // the modifier tells them apart: Key_5 becomes 101 here but 53 below. Keypad keys not found
    // here, such as Enter, go on to the general tests.
    if (modifiers & Qt::KeypadModifier) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return static_cast<short>(96 + (qtKey - Qt::Key_0));
        for (const auto& k : kKeypadKeys)
            if (k.key == qtKey)
                return k.code;
    }
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<short>(qtKey); // Qt's values are the ASCII upper-case codes
    // Relies on Qt numbering the function keys in sequence: F1 gives 112, F5 gives 116 and F24
    // gives 135.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<short>(112 + (qtKey - Qt::Key_F1));
    for (const auto& k : kKeys)
        if (k.key == qtKey)
            return k.code;
    return 0;
}

// Shift and Ctrl together give 1 | 2 = 3. Other modifiers, such as Meta or the keypad flag, leave
// the mask alone.
short shiftMask(Qt::KeyboardModifiers modifiers)
{
    short mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= 1;
    if (modifiers & Qt::ControlModifier)
        mask |= 2;
    if (modifiers & Qt::AltModifier)
        mask |= 4;
    return mask;
}

short buttonCode(Qt::MouseButton button)
{
    // Each code is a separate bit, which lets buttonMask() combine them without one hiding
    // another.
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

short buttonMask(Qt::MouseButtons buttons)
{
    short mask = 0;
    // Left and middle held together give 1 | 4 = 5. Only the buttons listed here are looked at, so
    // a button given a code in buttonCode() must be added here too before it shows in the mask.
    for (auto b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (buttons & b)
            mask |= buttonCode(b);
    return mask;
}

} // namespace platform
