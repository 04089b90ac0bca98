// What a test program hands back to CTest. GoogleTest counts a skipped test
// as passed, so a program whose tests all passed but some skipped returns
// the skip code instead, which the test rule names as SKIP_RETURN_CODE: CTest
// then shows it as skipped. A failure keeps GoogleTest's own code, so a skip
// never hides one (a rule matching the "[  SKIPPED ]" line would: CTest lets
// a matching line win over a failing exit).
#pragma once

#include <gtest/gtest.h>

namespace testsupport {

#ifndef SUITE_TEST_SKIP_CODE
#error "the test rule gives SUITE_TEST_SKIP_CODE, the exit code CTest shows as a skip"
#endif
inline constexpr int kSkippedExit = SUITE_TEST_SKIP_CODE;

// RUN_ALL_TESTS()'s result as the program's exit code.
inline int testOutcome(int result)
{
    return result == 0 && ::testing::UnitTest::GetInstance()->skipped_test_count() > 0 ? kSkippedExit : result;
}

} // namespace testsupport
