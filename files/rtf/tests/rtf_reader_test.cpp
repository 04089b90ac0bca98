#include "files/rtf/rtf_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using files::readRtf;

namespace {

const std::string kHead = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}"
                          "{\\colortbl;\\red255\\green0\\blue0;}";

} // namespace

TEST(RtfReader, ShownTextOfEscapesAndSkippedGroups)
{
    struct Case {
        const char* body;
        const char* shown;
    };
    const Case cases[] = {
        {"Hello\\par World\\par}", "Hello\nWorld\n"},
        {"caf\\'e9 \\'80\\par}", "caf\xC3\xA9 \xE2\x82\xAC\n"},             // cp1252 bytes
        {"\\u8364? x\\par}", "\xE2\x82\xAC x\n"},                               // fallback skipped
        {"\\uc2\\u1055\\'cf\\'cf!\\par}", "\xD0\x9F!\n"},                       // two fallback bytes
        {"\\u-3913 ?\\par}", "\xEF\x82\xB7\n"},                                 // negative code
        {"\\{a\\} b\\\\c\\tab d\\par}", "{a} b\\c\td\n"},
        {"a\\line b\\par}", "a\nb\n"},
        {"{\\*\\generator W;}{\\info{\\title T}}{\\pict 89ab}{\\*\\foo bar}x\\par}", "x\n"},
        {"{\\field{\\*\\fldinst HYPERLINK y}{\\fldrslt shown}}\\par}", "shown\n"},
        {"\\ldblquote q\\rdblquote  \\emdash\\par}", "\xE2\x80\x9Cq\xE2\x80\x9D \xE2\x80\x94\n"},
        {"line one\r\nline two}", "line oneline two\n"},                        // raw line ends are not text
    };
    for (const auto& c : cases) {
        const auto r = readRtf(kHead + c.body);
        ASSERT_TRUE(r.ok) << c.body;
        EXPECT_EQ(r.document.plainText(), c.shown) << c.body;
    }
}

TEST(RtfReader, FormatsFollowGroupsAndResets)
{
    const auto r = readRtf(kHead + "\\qc\\b\\fs32 Big{\\i\\cf1\\f1  red}\\b0  plain\\par}");
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.document.blocks.size(), 1u);
    const auto& p = r.document.blocks[0].paragraph;
    EXPECT_EQ(p.align, files::RtfAlign::Centre);
    ASSERT_EQ(p.runs.size(), 3u);
    EXPECT_EQ(p.runs[0].text, "Big");
    EXPECT_TRUE(p.runs[0].bold);
    EXPECT_EQ(p.runs[0].halfPoints, 32);
    EXPECT_EQ(p.runs[1].text, " red");
    EXPECT_TRUE(p.runs[1].italic);
    EXPECT_EQ(p.runs[1].colour, 0xFF0000u);
    EXPECT_EQ(p.runs[1].font, "Courier New");
    // The group's end restores italic off and the default colour.
    EXPECT_EQ(p.runs[2].text, " plain");
    EXPECT_FALSE(p.runs[2].bold);
    EXPECT_FALSE(p.runs[2].italic);
    EXPECT_FALSE(p.runs[2].colour.has_value());
}

TEST(RtfReader, RunsTakeTheFontTheTableNamesAtTheirCharacters)
{
    // Characters of one look join one run; a change of font starts another.
    // A font number the table has not named yet gives no font, and the name
    // once a later table entry gives it; two entries of one number: the first.
    struct Case {
        const char* rtf;
        std::vector<std::pair<std::string, std::string>> runs; // text, font
    };
    const Case cases[] = {
        {"{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}\\f0 ab\\f1 cd\\f0 ef\\par}",
         {{"ab", "Arial"}, {"cd", "Courier New"}, {"ef", "Arial"}}},
        {"{\\rtf1\\f2 x{\\fonttbl{\\f2 Late;}}\\f2 y\\par}", {{"x", ""}, {"y", "Late"}}},
        {"{\\rtf1{\\fonttbl{\\f3 First;}{\\f3 Second;}}\\f3 z\\f9 w\\par}", {{"z", "First"}, {"w", ""}}},
    };
    for (const auto& c : cases) {
        const auto r = readRtf(c.rtf);
        ASSERT_TRUE(r.ok) << c.rtf;
        ASSERT_EQ(r.document.blocks.size(), 1u) << c.rtf;
        const auto& runs = r.document.blocks[0].paragraph.runs;
        std::vector<std::pair<std::string, std::string>> got;
        for (const auto& run : runs)
            got.emplace_back(run.text, run.font);
        EXPECT_EQ(got, c.runs) << c.rtf;
    }
}

TEST(RtfReader, TablesBecomeRowsOfCells)
{
    const auto r = readRtf(kHead + "before\\par\\trowd\\cellx1000\\cellx2000\\intbl one\\cell two\\cell\\row"
                                   "\\trowd\\intbl three\\cell\\b four\\cell\\row\\pard after\\par}");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.document.plainText(), "before\none\ttwo\nthree\tfour\nafter\n");
    ASSERT_EQ(r.document.blocks.size(), 4u);
    EXPECT_TRUE(r.document.blocks[1].isRow);
    ASSERT_EQ(r.document.blocks[2].cells.size(), 2u);
    EXPECT_TRUE(r.document.blocks[2].cells[1].runs[0].bold);
}

TEST(RtfReader, BadInputFailsOrStopsCleanly)
{
    EXPECT_FALSE(readRtf("plain text").ok);
    EXPECT_FALSE(readRtf("").ok);
    // Nesting deeper than the limit is refused rather than followed.
    const std::string deep = "{\\rtf1" + std::string(files::kRtfMaxDepth + 5, '{') + "x}";
    const auto d = readRtf(deep);
    EXPECT_FALSE(d.ok);
    EXPECT_EQ(d.error, "groups nested too deep");
    // A file cut inside a group keeps what it read and says so.
    const auto cut = readRtf(kHead + "kept\\par trailing\\'4");
    EXPECT_TRUE(cut.ok);
    EXPECT_EQ(cut.document.plainText(), "kept\ntrailing\n");
    EXPECT_EQ(cut.error, "text ends inside a group");
    // Out-of-range numbers and unknown colours are harmless.
    const auto odd = readRtf("{\\rtf1\\fs-99999999999\\cf999\\b99999999999 x}");
    ASSERT_TRUE(odd.ok);
    EXPECT_EQ(odd.document.blocks.at(0).paragraph.runs.at(0).halfPoints, 24);
    EXPECT_FALSE(odd.document.blocks.at(0).paragraph.runs.at(0).colour.has_value());
}
