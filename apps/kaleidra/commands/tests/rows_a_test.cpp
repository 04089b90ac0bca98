// The Image, Colors, Intensity, Filters and SpecialFilters menus: the table
// entries the rows read, the menus' shape and captions, and the values that
// depend on the picture, the saved settings and the picker.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "apps/kaleidra/commands/menu_rows.h"
#include "apps/kaleidra/commands/tests/menu_bench.h"
#include "apps/kaleidra/tools/engines/action/action_frames.h"
#include "apps/kaleidra/tools/engines/effect/outside_table.h"
#include "imaging/picture/filter.h"
#include "platform/dialogs.h"

namespace kaleidra {
namespace {

using testing::MenuBench;
using testing::rowByActionName;

// The rows of the five menus, in menu bar order.
std::vector<const MenuRow*> rowsA()
{
    return testing::rowsOf({imageRows(), colorsRows(), intensityRows(), filtersRows(), specialFiltersRows()});
}

TEST(MenuRowsA, OptionsAndOutsideRowsFindTheirOwnTableEntries)
{
    // Both directions are checked: a row of the right kind must find its entry, and a row of
    // another kind must find none, so a lookup that matches too freely fails as well.
    for (const MenuRow* row : rowsA()) {
        SCOPED_TRACE(actionName(*row));
        // The options window's values live in its own table only.
        if (row->kind == Kind::Options)
            EXPECT_NE(actionEffectFor(*row), nullptr);
        else
            EXPECT_EQ(actionEffectFor(*row), nullptr);
        if (row->kind == Kind::Outside) {
            const OutsideEffect* effect = outsideEffectFor(*row);
            // Stops the test at a missing entry, since the lines below read through the pointer.
            ASSERT_NE(effect, nullptr);
            EXPECT_EQ(effect->number, row->value);
            // The number is the one the table binds to this very command.
            EXPECT_EQ(effect->command, row->control);
        } else {
            EXPECT_EQ(outsideEffectFor(*row), nullptr);
        }
    }
}

TEST(MenuRowsA, ActionNamesAreUniqueAcrossAllMenus)
{
    // Counts the rows for each action name over the whole menu bar, not just these five menus,
    // because a clash with a row of another menu matters just as much.
    std::map<std::string, int> seen;
    for (const MenuRow& row : menuRows())
        if (row.kind != Kind::Separator)
            ++seen[actionName(row)];
    for (const auto& [name, times] : seen)
        EXPECT_EQ(times, 1) << name;
    for (const MenuRow* row : rowsA()) {
        // Looks each row up by its own control and index. If an earlier row shared that pair, the
        // lookup would return that one, and its menu or caption would give it away.
        const MenuRow* found = findMenuRow(row->control, row->index);
        ASSERT_NE(found, nullptr) << actionName(*row);
        // Menu and caption are compared as text, not the row pointers, because menuRows() holds
        // copies of the rows.
        EXPECT_STREQ(found->menu, row->menu) << actionName(*row);
        EXPECT_STREQ(found->caption, row->caption) << actionName(*row);
    }
}

// What the menu bar shows of each menu: its top entries (single items and
// submenus, in order) and each submenu's captions.
struct MenuShape {
    std::vector<std::string> top;
    std::map<std::string, std::vector<std::string>> submenus;
};

// Walks the rows once, in order. A row without a submenu adds its caption to the top entries; the
// first row of a submenu adds the submenu's name with " >", and each of its rows adds a caption
// under that name. Flip X and Flip Y so give one top entry, "Flip >", and two captions. A failed
// check inside does not stop the walk, so the caller still gets a shape.
MenuShape shapeOf(std::span<const MenuRow> rows, const char* menu)
{
    MenuShape shape;
    // The submenu of the row before, empty at the start and after a single item.
    std::string open;
    for (const MenuRow& row : rows) {
        EXPECT_STREQ(row.menu, menu) << actionName(row);
        const std::string sub = row.submenu;
        if (sub.empty()) {
            shape.top.push_back(row.caption);
        } else {
            // A submenu's items stand together, so it is built once.
            if (sub != open) {
                // On entering a submenu, its name must be new. Rows in the order Flip, Mirror,
                // Flip would fail at the third, where the submenu is already in the map.
                EXPECT_FALSE(shape.submenus.count(sub)) << sub << " split by " << row.caption;
            }
            // Must come before the push below, whose operator[] creates the entry: in the other
            // order the name would always be found and the submenu would never reach the top
            // entries.
            if (!shape.submenus.count(sub))
                shape.top.push_back(sub + " >");
            shape.submenus[sub].push_back(row.caption);
        }
        // Set for single items too, so a submenu that resumes after a single item also counts as
        // split.
        open = sub;
    }
    return shape;
}

TEST(MenuRowsA, MenusShowTheirEntriesAndSubmenusInOrder)
{
    const MenuShape image = shapeOf(imageRows(), "Image");
    EXPECT_EQ(image.top, (std::vector<std::string>{"Flip >", "Mirror >", "Rotate >", "Resize", "Skew", "Add Text",
                                                   "Convert Color Depth >", "Quick Fix and Save"}));
    // at() throws when the submenu is missing, which GoogleTest reports as a failure of this test.
    EXPECT_EQ(image.submenus.at("Mirror"), (std::vector<std::string>{"Mirror X", "Mirror X Reversed", "Mirror Y",
                                                                     "Mirror Y Reversed"}));
    EXPECT_EQ(image.submenus.at("Convert Color Depth"),
              (std::vector<std::string>{"1 bit", "4 bit", "8 bit", "15 bit", "16 bit", "24 bit 32k colors",
                                        "24 bit 64k colors"}));
    ASSERT_NE(findMenuRow("mnuskew"), nullptr);
    // Redo keys are matched with their letter case, so the recorded name has to keep exactly this
    // spelling.
    EXPECT_STREQ(findMenuRow("mnuskew")->recorded, "mnuskew");

    // 18 commands and seven submenus.
    const MenuShape colors = shapeOf(colorsRows(), "Colors");
    EXPECT_EQ(colors.top.size(), 25u);
    EXPECT_EQ(colors.submenus.at("Tones"),
              (std::vector<std::string>{"Gray Tones", "Sepia Effect", "Ambient Light", "Tone Adjust"}));
    EXPECT_EQ(colors.submenus.at("Soft Colors"),
              (std::vector<std::string>{"Red", "Green", "Orange", "Yellow", "Purple"}));
    EXPECT_EQ(colors.submenus.at("Swap Component"), (std::vector<std::string>{"RGB -> BGR", "RGB -> BRG",
                                                                              "RGB -> GBR", "RGB -> GRB",
                                                                              "RGB -> RBG"}));
    // Only their presence is checked here; their captions are written out in the next test.
    for (const char* sub : {"Filter Color", "Hard colors", "Invert Component", "Kill Component"})
        EXPECT_TRUE(colors.submenus.count(sub)) << sub;

    // Twelve commands, Blur with eight and Soften with three.
    const MenuShape intensity = shapeOf(intensityRows(), "Intensity");
    // A submenu counts as one top entry whatever it holds: 12 commands and 2 submenus make 14.
    EXPECT_EQ(intensity.top.size(), 14u);
    EXPECT_EQ(intensity.submenus.at("Blur").size(), 8u);
    EXPECT_EQ(intensity.submenus.at("Soften"), (std::vector<std::string>{"Heavy", "Medium", "Light"}));

    // Eleven single items, the three Enhance items and three submenus.
    const MenuShape filters = shapeOf(filtersRows(), "Filters");
    // The Enhance items form a control array but name no submenu, so each takes a top entry of its
    // own: 11 + 3 + 3 = 17.
    EXPECT_EQ(filters.top.size(), 17u);
    EXPECT_EQ(filters.submenus.at("Emboss Special Directional"),
              (std::vector<std::string>{"North", "NorthEast", "East", "SouthEast", "South", "SouthWest", "West",
                                        "NorthWest"}));
    EXPECT_EQ(filters.submenus.at("Rank"), (std::vector<std::string>{"Medium", "Min", "Max"}));

    const MenuShape special = shapeOf(specialFiltersRows(), "SpecialFilters");
    EXPECT_EQ(special.top.size(), 23u);
    EXPECT_TRUE(special.submenus.empty());
}

// Every caption the five menus show, written out: the rows alone carry the
// captions, so a misspelt or moved item shows only here.
TEST(MenuRowsA, EveryEntryShowsItsOwnCaption)
{
    using Names = std::vector<std::string>;
    const MenuShape colors = shapeOf(colorsRows(), "Colors");
    // The whole vector is compared, so the order counts as well as the spelling.
    EXPECT_EQ(colors.top, (Names{"Adjust Color", "Auto Balance", "Backdrop Removal", "Black and White",
                                 "Color Balance", "Color Effects", "Colorise", "Darken/Lighten",
                                 "Find/Replace Color", "Gamma Adjust", "Grayscale", "Invertion Adjust",
                                 "Medium Tones", "Reduce Colors", "Shift Effect", "Stretch", "Stretch Histogram",
                                 "Tones >", "WebColors Mode", "Filter Color >", "Hard colors >",
                                 "Invert Component >", "Kill Component >", "Soft Colors >", "Swap Component >"}));
    const MenuShape intensity = shapeOf(intensityRows(), "Intensity");
    EXPECT_EQ(intensity.top, (Names{"AntiAlias", "Blur >", "Brightness", "Contrast", "Diffuse", "Dilate", "Erode",
                                    "Fade", "Hue Adjust", "Saturation", "Sharpening", "Smooth", "Soften >",
                                    "Unsharp Mask"}));
    const MenuShape filters = shapeOf(filtersRows(), "Filters");
    EXPECT_EQ(filters.top, (Names{"Charcoal", "Emboss Special Color >", "Emboss Special Directional >",
                                  "Enhance Details", "Enhance Edge", "Enhance Focus", "Heat", "Purple Rain",
                                  "Rank >", "Reduce Noise", "Relief", "Spooky", "Spotted", "Total Eclipse", "Unreal",
                                  "Water Color", "X-Noise"}));
    const MenuShape special = shapeOf(specialFiltersRows(), "SpecialFilters");
    // A caption need not be unique across menus: "Erode" stands here and under Intensity, so each
    // menu is compared by itself.
    EXPECT_EQ(special.top, (Names{"Aqua Lines", "Aqua Negative", "Aquarel", "Blow", "Brown", "Burn", "Emboss",
                                  "Engrave", "Erode", "Flame", "Flash", "Freeze", "H2O", "Liquid", "MoonLight",
                                  "Mosaic Smooth", "Neon", "Photo Negative", "Retro", "Sketch", "Solarize",
                                  "Wet Paper", "Yellow"}));

    const MenuShape image = shapeOf(imageRows(), "Image");
    // The submenus whose captions the test above does not write out. Together the two tests cover
    // every submenu of the five menus.
    const struct {
        // Points at one of the shapes built above, which therefore have to be declared before this
        // table.
        const MenuShape* shape;
        const char* submenu;
        Names items;
    } submenus[] = {
        {&image, "Flip", {"Flip X", "Flip Y"}},
        {&image, "Rotate", {"Rotate Left", "Rotate Right"}},
        {&colors, "Filter Color", {"Red", "Green", "Blue", "Yellow", "Cyan", "Magenta", "Any Color"}},
        {&colors, "Hard colors", {"Red", "Green", "Blue", "Yellow"}},
        {&colors, "Invert Component", {"Red", "Green", "Blue"}},
        {&colors, "Kill Component", {"Red", "Green", "Blue"}},
        {&intensity, "Blur", {"Blur Normal", "SmartBlur", "More Blur", "Softner Blur", "Motion Blur", "Far Blur",
                              "Radial Blur", "Zoom Blur"}},
        {&filters, "Emboss Special Color", {"Hold red", "Hold green", "Hold blue"}},
    };
    for (const auto& [shape, submenu, items] : submenus) {
        // Checked before at(), so a missing submenu is reported by name instead of by an
        // exception.
        ASSERT_TRUE(shape->submenus.count(submenu)) << submenu;
        EXPECT_EQ(shape->submenus.at(submenu), items) << submenu;
    }
}

TEST(MenuRowsA, ControlArraysCountFromZeroAndShareOneRecordedName)
{
    // Groups the rows by control while keeping their order within the menus. Single items have a
    // negative index and are left out.
    std::map<std::string, std::vector<const MenuRow*>> arrays;
    for (const MenuRow* row : rowsA())
        if (row->index >= 0)
            arrays[row->control].push_back(row);
    for (const auto& [control, items] : arrays) {
        SCOPED_TRACE(control);
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Position and index must agree, so the third row of an array has index 2. A gap, a
            // repeated index or two swapped rows fails here.
            EXPECT_EQ(items[i]->index, static_cast<int>(i));
            // The name is shared because the index tells the items apart in a record: "mnuSoft, 2"
            // is the array's name and then the item.
            EXPECT_STREQ(items[i]->recorded, items[0]->recorded);
        }
    }
    std::set<std::string> controls;
    for (const auto& entry : arrays)
        controls.insert(entry.first);
    // The full set is compared, so an array that appears, disappears or changes the case of its
    // name shows up here.
    EXPECT_EQ(controls, (std::set<std::string>{"mnuColDepth", "mnuEmbossDirectional", "mnuEmbossSpecial",
                                               "mnuFilterColor", "mnuHard", "mnuInv", "mnuKill", "mnuRank",
                                               "mnuRotate", "mnuSoft", "mnuSoften2", "mnuSwap", "mnuenhanced"}));
}

// The rows that keep the record leave Redo repeating the command before them.
TEST(MenuRowsA, RotationsAndResizeKeepWhatRedoRepeats)
{
    // Puts a known record in place first, the one that the three items below must leave alone.
    MenuBench f;
    f.run(*findMenuRow("mnuSoft", 2));
    // The first element spells out the pair type that the others take. An index of -1 stands for a
    // single item outside any array.
    for (const auto& [control, index] : {std::pair{"mnuRotate", 0}, {"mnuRotate", 1}, {"mnuresize", -1}}) {
        f.run(*findMenuRow(control, index));
        EXPECT_EQ(f.host.LastAction(), "mnuSoft, 2") << control << index;
    }
    // Clears what the commands above handed over, so the comparison below sees the replay alone.
    f.engines.calls.clear();
    ASSERT_TRUE(ReplayAction(f.host, f.engines, f.host.LastRecord().value()));
    EXPECT_EQ(f.engines.joined(), "Procedure ColorEffect 0 0 39 29 10");
}

TEST(MenuRowsA, RegionAndProgressCountFollowThePictureSize)
{
    // Width and height differ widely, so swapped sides or a fixed size would show. The region ends
    // at the last column and row, 101 - 1 = 100 and 7 - 1 = 6; the kernels' count is the width
    // less two, 101 - 2 = 99.
    MenuBench f(101, 7);
    f.run(*findMenuRow("mnuKill", 2));
    f.run(*findMenuRow("mnuEmbossDirectional", 6));
    f.run(*findMenuRow("mnuSoften2", 0));
    f.run(*findMenuRow("mnuSpooky"));
    EXPECT_EQ(f.engines.calls, (std::vector<std::string>{"Procedure KillComponent 0 0 100 6 2",
                                                         "Kernel 11 \"Emboss 11\" 99", "Kernel 1 \"Soften 0\" 99",
                                                         "Procedure SpookyPicture 0 0 100 6 -1"}));
}

TEST(MenuRowsA, RankAndEnhanceReadTheSavedSettingsOfTheirOwnIndex)
{
    MenuBench f;
    // A reference into the host, so the values set here are the ones the commands read.
    picture::FilterSettings& saved = f.host.FilterFileSettings();
    // Out of order on purpose of the check: a step n gives the size 2n + 3, so 1, 2, 0 become 5,
    // 7, 3, and an item that read another's entry would show the wrong size.
    saved.RankSteps = {1, 2, 0};
    // Taken as sizes directly, with no step to convert: 3, 5 and 7 appear unchanged below.
    saved.EnhanceSizes = {3, 5, 7};
    saved.KernelSteps = {4, 4, 4, 4}; // the custom filter's, not these items'
    for (int i = 0; i < 3; ++i)
        f.run(*findMenuRow("mnuRank", i));
    for (int i = 0; i < 3; ++i)
        f.run(*findMenuRow("mnuenhanced", i));
    // Each line reads type, size, power, deviation: "PictureFilter 8 5 2 1" is type 8 at size 5
    // with power 2 and deviation 1.
    EXPECT_EQ(f.engines.calls,
              (std::vector<std::string>{"PictureFilter 4 5 0 0", "PictureFilter 5 7 0 0", "PictureFilter 6 3 0 0",
                                        "PictureFilter 7 3 1 1", "PictureFilter 8 5 2 1",
                                        "PictureFilter 9 7 3 1"}));
}

TEST(MenuRowsA, AnyColourAndFindReplaceAskThePickerAndStopOnCancel)
{
    {
        SCOPED_TRACE("Any Color, cancelled");
        MenuBench f;
        f.picker.answer = std::nullopt; // Cancel
        // A marker that makes it visible whether the command overwrites the tag before it shows
        // the picker.
        f.picker.tagIn = "untouched";
        f.run(*findMenuRow("mnuFilterColor", 6));
        EXPECT_EQ(f.picker.shows, 1);
        EXPECT_EQ(f.picker.tagIn, ""); // the picker starts afresh
        // The record is made even though the picker was cancelled and nothing was handed over.
        EXPECT_EQ(f.host.LastAction(), "mnuFilterColor, 6");
        EXPECT_EQ(f.engines.joined(), "");
    }
    {
        SCOPED_TRACE("Any Color, a colour with a fraction");
        MenuBench f;
        // Halfway between two whole numbers, so the rule shows: the even neighbour is 65280, while
        // rounding half up would give 65281.
        f.picker.answer = "65280.5"; // rounds half to even
        f.run(*findMenuRow("mnuFilterColor", 6));
        EXPECT_EQ(f.engines.joined(), "MainFilter AnyColour 65280 0");
    }
    // The last two lie just outside the range of a 32-bit int, one above its maximum and one below
    // its minimum. Converting such a floating-point value to int is undefined in C++, so the range
    // has to be settled before the conversion.
    for (const char* answer : {"1E+300", "2147483648", "-2147483649"}) {
        SCOPED_TRACE(std::string("Any Color, a number past any colour: ") + answer);
        MenuBench f;
        f.picker.answer = answer;
        f.run(*findMenuRow("mnuFilterColor", 6));
        // The picker is shown once; a number out of range does not bring it up again.
        EXPECT_EQ(f.picker.shows, 1);
        EXPECT_EQ(f.engines.joined(), ""); // as a cancel
    }
    {
        SCOPED_TRACE("Find/Replace: the clicked colour is replaced");
        MenuBench f;
        // Queues the answer to the message box that comes before the picker.
        f.dialogs.answerMessage(platform::MsgResult::Ok);
        f.host.setClickedColor(0x123456);
        f.picker.tagIn = "untouched";
        f.run(*findMenuRow("mnuFind_Replace"));
        // Stops here if no message was asked, since the next check reads the first one.
        ASSERT_EQ(f.dialogs.asked().size(), 1u);
        EXPECT_EQ(f.dialogs.asked()[0].text,
                  QStringLiteral("Color to be replaced was selected with mouse click on image\r\n"
                                 "Now select the new color"));
        EXPECT_EQ(f.picker.tagIn, "untouched"); // keeps the picker's last colour
        // The clicked colour comes first, 0x123456 being 1193046 in decimal, and the picker's
        // answer second.
        EXPECT_EQ(f.engines.joined(), "MainFilter FindReplace 1193046 255");
    }
    {
        SCOPED_TRACE("Find/Replace, cancelled");
        MenuBench f;
        f.dialogs.answerMessage(platform::MsgResult::Ok);
        f.picker.answer = std::nullopt; // Cancel
        f.run(*findMenuRow("mnuFind_Replace"));
        // A single item's record ends in ",-999" without a space, while an array item's has a
        // space and its index, as in "mnuFilterColor, 6".
        EXPECT_EQ(f.host.LastAction(), "mnuFind_Replace,-999");
        EXPECT_EQ(f.engines.joined(), "");
    }
}

// The colour option of one outside effect never reaches the next; the
// TriggerPicx caption of Fade stays for the options window to read.
TEST(MenuRowsA, PreparationsBelongToTheirOwnItem)
{
    // One bench serves all the items, so whatever an item leaves on the host is there when the
    // next one runs.
    MenuBench f;
    f.run(*findMenuRow("dnuAmbient"));
    f.run(*findMenuRow("dnuGamma"));
    f.run(*findMenuRow("mnuBackDropRemoval"));
    f.run(*findMenuRow("dnuSepia"));
    // Items with and without the colour option alternate, so the flag has to be set and taken back
    // each time; a flag left standing would add " colour" to the Gamma or Sepia line.
    EXPECT_EQ(f.engines.calls, (std::vector<std::string>{"Outside \"Ambient Light\" 15 0 255 255 colour",
                                                         "Outside \"Gamma\" 5 0 255 25",
                                                         "Outside \"Backdrop Removal\" 13 0 255 0 colour",
                                                         "Outside \"Sepia\" 11 -1 0 0"}));
    f.run(*findMenuRow("mnuFadeAll"));
    EXPECT_EQ(f.host.TriggerCaption(Trigger::Picx), "9");
    f.run(*findMenuRow("mnuColourise"));
    // The next item that sets a caption replaces the one before it, so the 9 left by Fade does not
    // linger.
    EXPECT_EQ(f.host.TriggerCaption(Trigger::Picx), "5");
    // Sketch keeps the picture in Dummy for the window's cancel.
    f.run(*findMenuRow("mnuSketch"));
    // QImage compares the pixels, not the object. The engines here only record, so the picture is
    // still the one that was copied.
    EXPECT_EQ(f.host.Dummy().Picture, f.host.Pic1().Image);
}

} // namespace
} // namespace kaleidra
