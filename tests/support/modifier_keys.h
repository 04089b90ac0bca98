// Modifier keys as a user presses them: alone, or held for a capital.
#pragma once

#include <QKeySequence>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>
#include <functional>
#include <utility>

namespace testsupport {

// Presses and releases Shift, Ctrl and Alt alone on `widget`, one after the
// other, running `check` after each (under a trace naming the key).
inline void pressEachModifierAlone(QWidget* widget, const std::function<void()>& check)
{
    for (const auto& [key, modifier] : {std::pair{Qt::Key_Shift, Qt::ShiftModifier},
                                        std::pair{Qt::Key_Control, Qt::ControlModifier},
                                        std::pair{Qt::Key_Alt, Qt::AltModifier}}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        QTest::keyPress(widget, key, modifier);
        QTest::keyRelease(widget, key);
        check();
    }
}

// Types a capital letter with Shift held: the Shift press first, alone.
inline void typeShifted(QWidget* widget, char capital)
{
    QTest::keyPress(widget, Qt::Key_Shift, Qt::ShiftModifier);
    QTest::keyClick(widget, capital, Qt::ShiftModifier);
    QTest::keyRelease(widget, Qt::Key_Shift);
}

} // namespace testsupport
