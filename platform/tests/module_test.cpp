/*
 * Checks that moduleSymbol loads a shared library when first asked and returns either a symbol's
 * address or a problem in words. The process's list of mapped libraries shows whether a load
 * really took place.
 */
#include "platform/module.h"

#include "tests/support/mapped_libraries.h"

#include <gtest/gtest.h>

namespace {

using testsupport::hasLibrary;
using testsupport::mappedLibraries;

TEST(Module, LoadsOnTheFirstAskAndFindsItsSymbols)
{
    // Holds only while nothing in this process has loaded the module yet. The next test asks for
    // the same module, so it has to run after this one.
    EXPECT_FALSE(hasLibrary(mappedLibraries(), "libplatform_test_module"));
    const auto found = platform::moduleSymbol("platform_test_module", "platform_test_module_answer", "test module");
    ASSERT_NE(found.address, nullptr) << found.problem;
    EXPECT_TRUE(found.problem.empty());
    // The address is untyped, so the cast must match the function's real signature: no arguments,
    // an int result.
    EXPECT_EQ(reinterpret_cast<int (*)()>(found.address)(), 42);
    EXPECT_TRUE(hasLibrary(mappedLibraries(), "libplatform_test_module"));
    // Asked again, the same module answers.
    EXPECT_EQ(platform::moduleSymbol("platform_test_module", "platform_test_module_answer", "test module").address,
              found.address);
}

TEST(Module, AMissingModuleOrSymbolIsSaidInWords)
{
    const auto missing = platform::moduleSymbol("platform_no_such_module", "anything", "picture reader");
    EXPECT_EQ(missing.address, nullptr);
    EXPECT_NE(missing.problem.find("The picture reader (libplatform_no_such_module.so) is missing"), std::string::npos)
        << missing.problem;
    EXPECT_FALSE(hasLibrary(mappedLibraries(), "libplatform_no_such_module"));

    // Here the library itself is found, so the message names the symbol instead of a missing file.
    const auto noSymbol = platform::moduleSymbol("platform_test_module", "no_such_symbol", "test module");
    EXPECT_EQ(noSymbol.address, nullptr);
    EXPECT_NE(noSymbol.problem.find("has no no_such_symbol"), std::string::npos) << noSymbol.problem;
}

} // namespace
