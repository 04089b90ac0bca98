#include "apps/viewer/view/engine/text_views.h"

#include <gtest/gtest.h>

using namespace viewer;
using files::ViewMode;

TEST(DocumentText, KeepsPrintablesAndTurnsCarriageReturnsIntoLineFeeds)
{
    EXPECT_EQ(documentText("one\r\ntwo\r\n"), "one\ntwo\n");
    EXPECT_EQ(documentText("caf\xE9 \t\x01\x7F\x80ok"), "caf ok");
    EXPECT_EQ(documentText(""), "");
    EXPECT_EQ(documentText(std::string(1024, 'a')).size(), 1024u);
}

TEST(TextFile, CutNoteCountsWholeMegabytesRoundedUp)
{
    EXPECT_EQ(cutNote(kTextViewBytes, 1ull << 30), "only the first 4 MB of this 1,024 MB file are shown");
    EXPECT_EQ(cutNote(kTextViewBytes, kTextViewBytes + 1), "only the first 4 MB of this 5 MB file are shown");
}

namespace {

platform::GridModel grid3()
{
    platform::GridModel g(4, 3, 1, 1);
    const char* cells[4][3] = {{"", "A", "B"}, {"1", "apple", "pear"}, {"2", "grape", "apple pie"}, {"3", "x", "y"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            g.setText(r, c, cells[r][c]);
    return g;
}

} // namespace

TEST(FindInGrid, WalksCellsRightThenDownIgnoringCase)
{
    auto g = grid3();
    int row = 1, col = 0;
    ASSERT_TRUE(findInGrid(g, "APPLE", row, col));
    EXPECT_EQ(std::make_pair(row, col), std::make_pair(1, 1));
    ASSERT_TRUE(findInGrid(g, "APPLE", row, col));
    EXPECT_EQ(std::make_pair(row, col), std::make_pair(2, 2));
    EXPECT_FALSE(findInGrid(g, "APPLE", row, col));
    EXPECT_EQ(std::make_pair(row, col), std::make_pair(1, 0));   // starts over
    ASSERT_TRUE(findInGrid(g, "", row, col));                      // empty text: first cell
    EXPECT_EQ(std::make_pair(row, col), std::make_pair(1, 1));
    row = 1, col = 0;
    EXPECT_FALSE(findInGrid(g, "1", row, col));                    // column 0 is never searched
    platform::GridModel narrow(3, 1, 1, 1);
    row = 1, col = 0;
    EXPECT_FALSE(findInGrid(narrow, "", row, col));
}

TEST(FindInText, CaseAndWholeWords)
{
    const std::u16string t = u"Cat scatter cat";
    EXPECT_EQ(findInText(t, u"cat", 0, {}), 0);
    EXPECT_EQ(findInText(t, u"cat", 1, {}), 5);
    EXPECT_EQ(findInText(t, u"cat", 0, {false, true}), 5);
    EXPECT_EQ(findInText(t, u"cat", 1, {true, false}), 12);
    EXPECT_EQ(findInText(t, u"cat", 13, {}), -1);
    EXPECT_EQ(findInText(t, u"cat", 99, {}), -1);
    EXPECT_EQ(findInText(t, u"", 0, {}), -1);
}

TEST(CopyTexts, BlocksFromEitherCornerAndTheBasket)
{
    const auto g = grid3();
    EXPECT_EQ(gridBlockText(g, 1, 1, 2, 2), "apple\tpear\r\ngrape\tapple pie\r\n");
    EXPECT_EQ(gridBlockText(g, 2, 2, 1, 1), gridBlockText(g, 1, 1, 2, 2));
    EXPECT_EQ(gridBlockText(g, 3, 2, 3, 2), "y\r\n");
    platform::GridModel basket(3, 4, 1, 2);
    basket.setText(1, 0, "/d/a");
    basket.setText(1, 2, "/d/a");
    basket.setText(1, 3, "12");
    basket.setText(2, 2, "/x|a.zip|b");
    basket.setText(2, 3, "0");
    EXPECT_EQ(wholeGridText(basket), "/d/a\t12\r\n/x|a.zip|b\t0\r\n");
    EXPECT_EQ(wholeGridText(platform::GridModel(1, 4, 1, 2)), "");
}

TEST(CopyTexts, FirstRuleThatAppliesWins)
{
    struct Case {
        CopyState state;
        CopyRule rule;
    };
    const Case cases[] = {
        {{ViewMode::Thumbnails, true, true, true, true}, CopyRule::ThumbHint},
        {{ViewMode::None, true, true, false, false}, CopyRule::ThumbPicture},
        {{ViewMode::Picture, false, true, true, true}, CopyRule::Picture},
        {{ViewMode::SystemInfo, false, true, false, true}, CopyRule::InfoTree},
        {{ViewMode::Sheets, false, true, true, true}, CopyRule::Grid},
        {{ViewMode::None, false, false, true, true}, CopyRule::Basket},
        {{ViewMode::Text, false, false, false, true}, CopyRule::Text},
        {{ViewMode::Sheets, false, false, false, false}, CopyRule::Nothing},
    };
    for (const auto& c : cases)
        EXPECT_EQ(copyRuleFor(c.state), c.rule) << static_cast<int>(c.state.viewMode);
}

TEST(SoundTexts, TimesAsThePlayerShowsThem)
{
    EXPECT_EQ(formatMilliseconds(65'000), "01:05");
    EXPECT_EQ(formatMilliseconds(3'725'000), "1:02:05");
    EXPECT_EQ(formatMilliseconds(0), "00:00");
    EXPECT_EQ(mp3Position(5), "0:05");
    EXPECT_EQ(mp3Position(65), "01:05");
    EXPECT_EQ(remainingText(10'000, 3'000), "00:00:07");
    EXPECT_EQ(remainingText(0, 0), "");       // nothing could be played
    EXPECT_EQ(remainingText(5'000, 9'000), "");
}

TEST(SystemInformation, TextsAndSixtyFourBitSizes)
{
    EXPECT_EQ(keyboardTypeText(4), "IBM enhanced (101/102-keys)");
    EXPECT_EQ(keyboardTypeText(8), "");
    EXPECT_EQ(driveTypeText(2), "Fixed drive");
    EXPECT_EQ(driveTypeText(9), "");
    EXPECT_EQ(drivePicture("CD-ROM drive", 5), 6);
    EXPECT_EQ(drivePicture("RAM-disk", 5), 5);   // keeps the drive before it
    std::uint64_t total = 0, free = 0;
    ASSERT_TRUE(parseMemInfo("MemTotal:       67108864000 kB\nMemFree: 1 kB\nMemAvailable:   5368709120 kB\n",
                             total, free));
    EXPECT_EQ(total, 67108864000u);   // past 32 bits
    EXPECT_EQ(free, 5368709120u);
    EXPECT_EQ(memoryLine("Total RAM            = ", total, " Kb"), "Total RAM            = 67108864000 Kb");
    EXPECT_FALSE(parseMemInfo("nothing", total, free));
}
