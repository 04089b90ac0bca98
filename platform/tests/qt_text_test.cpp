#include "platform/qt_text.h"

#include <gtest/gtest.h>

#include <string>

using platform::qs;
using platform::ss;

TEST(QtText, Utf8TextsCrossBothWaysUnchanged)
{
    const std::string kTexts[] = {"", "plain", "caf\xC3\xA9 \xE2\x82\xAC", "line\r\nbreak", "\xF0\x9F\x82\xA1"};
    for (const auto& t : kTexts)
        EXPECT_EQ(ss(qs(t)), t) << t;
    EXPECT_EQ(qs("caf\xC3\xA9"), QStringLiteral(u"caf\u00E9"));
    EXPECT_EQ(qs("\xF0\x9F\x82\xA1").size(), 2); // one character outside the basic plane
}

TEST(QtText, TakesTheWholeViewNulsIncludedAndMarksInvalidBytes)
{
    const std::string withNul("a\0b", 3);
    EXPECT_EQ(qs(withNul).size(), 3);
    EXPECT_EQ(qs(std::string_view("abcdef").substr(1, 3)), QStringLiteral("bcd"));
    EXPECT_EQ(qs("x\xFFy"), QStringLiteral(u"x\uFFFDy"));
}
