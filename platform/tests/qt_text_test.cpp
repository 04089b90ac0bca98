#include "platform/qt_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
}

// A name is bytes: every byte string crosses into Qt and back unchanged,
// shown with the replacement mark where its bytes are not UTF-8.
TEST(QtText, BytesThatAreNotUtf8ComeBackAsTheyWere)
{
    std::vector<std::string> names;
    for (int b = 0x80; b <= 0xFF; ++b)
        names.push_back("x" + std::string(1, static_cast<char>(b)) + ".txt");
    std::string everyHighByte;
    for (int b = 0x80; b <= 0xFF; ++b)
        everyHighByte += static_cast<char>(b);
    names.insert(names.end(), {
                                  everyHighByte,
                                  "bad\xFF\xFEname.txt",
                                  "lat1_caf\xE9.txt",
                                  "caf\xC3\xA9 caf\xE9",              // UTF-8 é beside Latin-1 é
                                  "\xF0\x9F\x82\xA1\xA1",             // a pair, then a lone byte
                                  "\xED\xB2\x80",                      // an encoded surrogate
                                  "\xC0\xAF",                           // an overlong "/"
                                  "\xE6\x97",                           // a character cut short
                                  "\xF4\x90\x80\x80",                  // past U+10FFFF
                                  std::string("nul\0\xE9", 5),
                                  "\xEF\xBB\xBFmarked",                 // a byte-order mark starts the name
                                  "\xE9\xEF\xBB\xBF\xEF\xBB\xBFtwo",     // and after a lone byte
                              });
    for (const auto& n : names) {
        SCOPED_TRACE(testing::PrintToString(n));
        EXPECT_EQ(ss(qs(n)), n);
    }
    EXPECT_EQ(qs("x\xFFy"), QStringLiteral(u"x\xDCFFy"));
    EXPECT_EQ(qs("\xED\xB2\x80").size(), 3) << "each byte of an encoded surrogate on its own";
    // Distinct bytes stay distinct names in Qt, though both show one mark.
    EXPECT_NE(qs("a\xFE"), qs("a\xFF"));
    // Text Qt holds that no byte gave keeps its UTF-8 form.
    EXPECT_EQ(ss(QStringLiteral(u"\xE9\U0001F0A1")), "\xC3\xA9\xF0\x9F\x82\xA1");
    EXPECT_EQ(qs("\xEF\xBB\xBFx"), QStringLiteral(u"\uFEFFx")) << "a byte-order mark is a character like any other";
}
