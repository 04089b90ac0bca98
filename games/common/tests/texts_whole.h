// The game window tests' check that a window shows every text whole, with
// the cut texts and the state they were cut in named in the failure.
#pragma once

#include "tests/support/text_fit.h"

#include <gtest/gtest.h>

namespace gamewindow_test {

// `panel`, when given, is a shared control shown on the window: what it cuts
// inside itself is its own library's to mend and test, so only what the
// window does to it (a panel run past the window's edge) counts here.
inline void expectTextsWhole(QWidget* window, const char* state, QWidget* panel = nullptr)
{
    QStringList cut = testsupport::cutTexts(window);
    if (panel) {
        for (const QString& own : testsupport::cutTexts(panel))
            cut.removeAll(own);
    }
    EXPECT_TRUE(cut.isEmpty()) << state << ":\n" << cut.join(QLatin1Char('\n')).toStdString();
}

} // namespace gamewindow_test
