// GoogleTest's main with a GUI application for the painters on images.
#include "tests/support/test_outcome.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return testsupport::testOutcome(RUN_ALL_TESTS());
}
