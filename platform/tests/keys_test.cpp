/*
 * Checks the translation of Qt's keys, modifiers and mouse buttons into the numeric codes the
 * program works with. A key code depends on the modifiers as well, since the keypad has codes of
 * its own. Modifiers and buttons become bit values that add up, and whatever has no number gives
 * 0.
 */
#include "platform/keys.h"

#include <gtest/gtest.h>

namespace {

using platform::virtualKeyCode;

TEST(KeyCodes, QtKeysMapToVirtualKeyCodes)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        short code;
    };
    // Letters and digits give the code of their character. The keypad flag turns 5 from 53 into
    // 101 and plus from 187 into 107. Shift with the exclamation mark gives 49, the code of the 1
    // key that types it, and not that of the character.
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, 65},
        {Qt::Key_Z, Qt::ShiftModifier, 90},
        {Qt::Key_0, Qt::NoModifier, 48},
        {Qt::Key_9, Qt::NoModifier, 57},
        {Qt::Key_5, Qt::KeypadModifier, 101},
        {Qt::Key_Plus, Qt::KeypadModifier, 107},
        {Qt::Key_Plus, Qt::ShiftModifier, 187},
        {Qt::Key_Exclam, Qt::ShiftModifier, 49},
        {Qt::Key_Return, Qt::NoModifier, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Escape, Qt::NoModifier, 27},
        {Qt::Key_Space, Qt::NoModifier, 32},
        {Qt::Key_Left, Qt::NoModifier, 37},
        {Qt::Key_Down, Qt::NoModifier, 40},
        {Qt::Key_Delete, Qt::NoModifier, 46},
        {Qt::Key_F1, Qt::NoModifier, 112},
        {Qt::Key_F12, Qt::NoModifier, 123},
        {Qt::Key_Shift, Qt::ShiftModifier, 16},
        {Qt::Key_unknown, Qt::NoModifier, 0},
        {Qt::Key_VolumeUp, Qt::NoModifier, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(virtualKeyCode(c.key, c.modifiers), c.code) << "key 0x" << std::hex << c.key;
}

TEST(KeyCodes, ShiftAndButtonMasksUseTheRuntimeNumbers)
{
    EXPECT_EQ(platform::shiftMask(Qt::NoModifier), 0);
    EXPECT_EQ(platform::shiftMask(Qt::ShiftModifier), 1);
    EXPECT_EQ(platform::shiftMask(Qt::ControlModifier), 2);
    EXPECT_EQ(platform::shiftMask(Qt::AltModifier), 4);
    // 1 + 2 + 4 = 7; the keypad flag adds nothing.
    EXPECT_EQ(platform::shiftMask(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier), 7);

    EXPECT_EQ(platform::buttonCode(Qt::LeftButton), 1);
    EXPECT_EQ(platform::buttonCode(Qt::RightButton), 2);
    EXPECT_EQ(platform::buttonCode(Qt::MiddleButton), 4);
    EXPECT_EQ(platform::buttonCode(Qt::BackButton), 0);
    // Held buttons add up: left 1 and middle 4 make 5.
    EXPECT_EQ(platform::buttonMask(Qt::LeftButton | Qt::MiddleButton), 5);
    EXPECT_EQ(platform::buttonMask(Qt::NoButton), 0);
}

} // namespace
