// GoogleTest entry point for tests without widgets: a skip shows as one.
#include "tests/support/test_outcome.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return testsupport::testOutcome(RUN_ALL_TESTS());
}
