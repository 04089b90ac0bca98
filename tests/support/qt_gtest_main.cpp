// GoogleTest entry point for tests that need widgets or painting. The platform
// plugin defaults to offscreen so the tests run without a display. A skip
// shows as one (tests/support/test_outcome.h).
#include "platform/widget_style.h"
#include "tests/support/test_outcome.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installLook();
    ::testing::InitGoogleTest(&argc, argv);
    return testsupport::testOutcome(RUN_ALL_TESTS());
}
