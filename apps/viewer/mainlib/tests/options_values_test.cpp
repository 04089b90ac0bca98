// The Options window's tables and rules, and the private temporary folders.
#include "apps/viewer/mainlib/engine/options_values.h"
#include "apps/viewer/mainlib/engine/temp_folders.h"

#include "files/tests/fixtures.h"

#include <gtest/gtest.h>

namespace {

// A picture is two rows of eight boxes, each box 300 wide and 250 high; the second picture
// continues the count at 16. A box owns its left and top edge, so x = 299 is still box 0 and x =
// 300 is box 1.
TEST(OptionsValues, ColourBoxesUnderThePointer)
{
    struct Case {
        int picture;
        double x, y;
        int box;
    };
    // (2100, 250) in picture 0 is column 7 of row 1: 8 + 7 = 15. (2399, 499) in picture 1 is 16 +
    // 8 + 7 = 31. Points outside are pulled to the nearest box, so x = -5 gives 0 and (2700, 600)
    // gives 31.
    const Case cases[] = {{0, 0, 0, 0}, {0, 299, 249, 0}, {0, 300, 0, 1}, {0, 2100, 250, 15},
                          {1, 0, 0, 16}, {1, 2399, 499, 31}, {0, -5, 0, 0}, {1, 2700, 600, 31}};
    for (const auto& c : cases)
        EXPECT_EQ(viewer::colourBoxAt(c.picture, c.x, c.y), c.box) << c.x << "," << c.y;
    EXPECT_STREQ(viewer::kColourBoxNames[6], "ORANGE");
    EXPECT_STREQ(viewer::kColourBoxNames[28], "BUTTON_FACE");
    // Red is in the lowest byte and blue in the third, the Windows order, not that of web colours.
    EXPECT_EQ(viewer::colourBoxValue(4), 0x000080u);   // red 128
    EXPECT_EQ(viewer::colourBoxValue(9), 0xFF0000u);   // bright blue
    // The high bit marks a system colour, and the low byte is then its index, not a shade of red.
    EXPECT_EQ(viewer::colourBoxValue(19), 0x80000005u); // window background
}

TEST(OptionsValues, ColoursAndSizes)
{
    const auto rgb = viewer::splitColour(0x00336699);
    EXPECT_EQ(rgb.red, 0x99);
    EXPECT_EQ(rgb.green, 0x66);
    EXPECT_EQ(rgb.blue, 0x33);
    EXPECT_EQ(viewer::joinColour(rgb), 0x00336699u);
    // Pure black is replaced by the nearest shade above it; 5 shows that other values pass
    // unchanged.
    EXPECT_EQ(viewer::applicableColour(0), 0x010101u);
    EXPECT_EQ(viewer::applicableColour(5), 5u);

    // A step is 1.5: 8.25 becomes 9.75. The limits are tested on the size before the step, so
    // 47.25 does not grow and 1.5 does not shrink, but 2.5 may still go down to 1.0.
    EXPECT_DOUBLE_EQ(viewer::stepFontSize(47.25, true), 47.25);
    EXPECT_DOUBLE_EQ(viewer::stepFontSize(1.5, false), 1.5);
    EXPECT_DOUBLE_EQ(viewer::stepFontSize(8.25, true), 9.75);
    EXPECT_DOUBLE_EQ(viewer::stepFontSize(2.5, false), 1.0);
    // 8.25 at one decimal rounds up to 8.3. With no decimals left to show, the point stays, as in
    // "12." below.
    EXPECT_EQ(viewer::sizeCaption(8.25, 1), "Size 8.3");
    EXPECT_EQ(viewer::sizeCaption(9.75, 2), "Size 9.75");
    EXPECT_EQ(viewer::sizeCaption(12, 2), "Size 12.");

    // Blanks around the text do no harm, while a bare drive root of three characters is refused.
    EXPECT_EQ(viewer::checkTempFolderText(" c:\\x "), viewer::TempFolderCheck::Ok);
    EXPECT_EQ(viewer::checkTempFolderText("c:\\"), viewer::TempFolderCheck::TooShort);
}

TEST(TempFolders, APrivateFolderInsideTheChosenOneIsTheOnlyOneRemoved)
{
    fx::TempDir home;
    fx::writeFile(home.path / "keep.txt", "mine");
    // Not there yet: choose() has to create it, and the last check of this test finds it still in
    // place.
    const std::string chosen = home.str() + "work";
    {
        viewer::TempFolders temp;
        ASSERT_TRUE(temp.choose(chosen));
        EXPECT_EQ(temp.chosen(), chosen + "/");
        const std::string first = temp.path();
        // Searching backwards from position 0 can only match at the start, so this asks whether
        // the path begins with the chosen folder.
        ASSERT_EQ(first.rfind(chosen + "/", 0), 0u);
        EXPECT_EQ(first.back(), '/');
        // Gives removeAll() a folder with something in it, so removing only empty ones would not
        // be enough.
        fx::writeFile(first + "extracted.txt", "x");

        // Choosing the user's own folder never puts it up for deletion.
        ASSERT_TRUE(temp.choose(home.str()));
        const std::string second = temp.path();
        EXPECT_NE(second, home.str());
        EXPECT_TRUE(std::filesystem::exists(first)); // still in use until the end
        // Takes away the private folders of both choices, not just the current one.
        temp.removeAll();
        EXPECT_FALSE(std::filesystem::exists(first));
        EXPECT_FALSE(std::filesystem::exists(second));
    }
    // By now the TempFolders object has been destroyed as well, so neither removeAll() nor the
    // destructor may have touched the user's file or the chosen folder.
    EXPECT_TRUE(std::filesystem::exists(home.path / "keep.txt"));
    EXPECT_TRUE(std::filesystem::is_directory(chosen));
}

TEST(TempFolders, AFolderThatCannotBeMadeChangesNothing)
{
    fx::TempDir home;
    // An ordinary file, so that no folder can be created below it, whatever the user's rights.
    fx::writeFile(home.path / "file", "x");
    viewer::TempFolders temp;
    // A choice that succeeds first, to have a path and a chosen folder that the failed one could
    // spoil.
    ASSERT_TRUE(temp.choose(home.str()));
    const std::string before = temp.path();
    EXPECT_FALSE(temp.choose(home.str() + "file/sub"));
    EXPECT_EQ(temp.path(), before);
    EXPECT_EQ(temp.chosen(), home.str());
}

} // namespace
