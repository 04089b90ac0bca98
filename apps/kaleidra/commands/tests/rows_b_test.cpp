// The Effects, Edges, Deformation and Blending menus: the table values the
// rows borrow, and the edge cases of the graded edges, edge detection, the
// submenu items and Redo Last.
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "apps/kaleidra/commands/live_engines.h"
#include "apps/kaleidra/commands/menu_rows.h"
#include "apps/kaleidra/commands/tests/menu_bench.h"
#include "apps/kaleidra/tools/engines/action/action_frames.h"
#include "apps/kaleidra/tools/engines/effect/outside_table.h"
#include "apps/kaleidra/tools/windows/effect/echo_window.h"
#include "apps/kaleidra/tools/windows/picture/tool_scroll_bar.h"
#include "imaging/picture/filter.h"

namespace kaleidra {
namespace {

using testing::kEarlierRecord;
using testing::MenuBench;
using testing::rowByActionName;

std::vector<const MenuRow*> rowsB()
{
    return testing::rowsOf({effectsRows(), edgesRows(), deformationRows(), blendingRows()});
}

// The tool windows' items record through their openers; Redo Last opens the
// same window again, with the array index where the item has one.
TEST(MenuRowsB, RedoLastReopensTheToolWindows)
{
    struct Case {
        RedoRecord record;
        const char* handOff;
    };
    const Case cases[] = {
        {{"mnuBevel", -999}, "Tool Bevel -1"},
        {{"mnuray", -999}, "Tool Ray -1"},
        {{"mnuMix", 8}, "Tool MixPicture 8"},
        {{"mnuMix", 9}, "Tool MixPicture 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.text());
        MenuBench bench;
        ASSERT_TRUE(ReplayAction(bench.host, bench.engines, c.record));
        EXPECT_EQ(bench.engines.joined(), c.handOff);
    }
}

TEST(MenuRowsB, RecordedNamesAreRedoKeysWithTheirSpelling)
{
    const auto keys = replayKeys();
    for (const MenuRow* row : rowsB()) {
        if (row->kind == Kind::Separator || row->recorded[0] == '\0')
            continue;
        EXPECT_NE(std::find(keys.begin(), keys.end(), std::string_view(row->recorded)), keys.end()) << row->recorded;
    }
    // Letter case counts: the control's spelling is not a key of its own.
    EXPECT_EQ(std::find(keys.begin(), keys.end(), std::string_view("dnutwirl")), keys.end());
    EXPECT_NE(std::find(keys.begin(), keys.end(), std::string_view("dnuTwirl")), keys.end());
}

// The rows borrow title, number and range from the two effect tables: each
// finds its entry, and an outside row's number is the one the outside table
// binds to that very control.
TEST(MenuRowsB, OptionsAndOutsideRowsFindTheirTableEntries)
{
    int options = 0, outside = 0;
    for (const MenuRow* row : rowsB()) {
        SCOPED_TRACE(actionName(*row));
        if (row->kind == Kind::Options) {
            ++options;
            EXPECT_NE(actionEffectFor(*row), nullptr);
        } else {
            EXPECT_EQ(actionEffectFor(*row), nullptr);
        }
        if (row->kind == Kind::Outside) {
            ++outside;
            const OutsideEffect* effect = outsideEffectFor(*row);
            ASSERT_NE(effect, nullptr);
            EXPECT_EQ(effect->command, row->control);
        } else {
            EXPECT_EQ(outsideEffectFor(*row), nullptr);
        }
    }
    EXPECT_GT(options, 0);
    EXPECT_GT(outside, 0);
}

// The outside effects that work at the picture's own size (the deformations
// listed here, none else); the flag of one never reaches the next.
TEST(MenuRowsB, OnlyTheDeformingOutsideEffectsAskForThePictureSize)
{
    const std::set<std::string> pictureSize = {"dnutwirl", "mnuSwirle",     "dnu4Corners",  "dnuCaricature",
                                               "dnuRoll",  "dnuFishEyeEx", "mnuCylindrical", "dnuPolar"};
    MenuBench bench;
    for (const MenuRow* row : rowsB()) {
        if (row->kind != Kind::Outside)
            continue;
        RunMenuCommand(bench.host, bench.engines, *row);
        EXPECT_EQ(bench.host.Flags().PictureSizeOption, pictureSize.count(row->control) == 1) << row->control;
    }
}

// Opening the "Light" or "Partly Increase Edge" submenu leaves the earlier
// command's record, its undo picture and the picture itself alone.
TEST(MenuRowsB, OpeningASubmenuKeepsUndoAndRedo)
{
    for (const char* action : {"mnuFade", "mnuEdge2"}) {
        SCOPED_TRACE(action);
        MenuBench bench;
        const QImage before = bench.host.Pic1().Image.copy(); // the earlier command's undo picture
        bench.host.Pic1().setPicture(testing::filled(40, 30, qRgb(9, 8, 7))); // its result
        const QImage result = bench.host.Pic1().Image.copy();
        bench.host.SetPictureChanged(false);

        const MenuRow* row = rowByActionName(action);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->kind, Kind::Submenu);
        RunMenuCommand(bench.host, bench.engines, *row);

        EXPECT_TRUE(bench.engines.calls.empty());
        EXPECT_EQ(bench.host.LastAction(), kEarlierRecord);
        EXPECT_FALSE(bench.host.PictureChanged());
        EXPECT_EQ(bench.host.Pic1().Image, result);
        bench.host.RestoreUndoPicture();
        EXPECT_EQ(bench.host.Pic1().Image, before);
    }
}

// The separator lines keep their indexes in the array, run nothing and are
// never found by Redo Last.
TEST(MenuRowsB, PartlyIncreaseEdgeSeparatorsRunNothing)
{
    for (int index : {3, 7, 11, 15, 18}) {
        SCOPED_TRACE(index);
        const MenuRow* row = findMenuRow("mnuPEdge", index);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->kind, Kind::Separator);
        MenuBench bench;
        EXPECT_FALSE(ReplayAction(bench.host, bench.engines, RedoRecord{"mnuPEdge", index}));
        EXPECT_TRUE(bench.engines.calls.empty());
        EXPECT_EQ(bench.host.LastAction(), kEarlierRecord);
    }
}

// The graded edges and the kernel detection take the picture's size afresh,
// so an odd size shows a fixed or stale size.
TEST(MenuRowsB, GradedEdgesAndDetectionUseThePictureSize)
{
    struct Case {
        const char* action;
        const char* handOff;
    };
    const Case cases[] = {
        {"mnuEdge1", "BeginEffect | KillColEdge XGrad2 0 0 25 11 | KillColEdge XGradRev2 0 0 25 11 | "
                     "BeginEffect | KillColEdge YGrad2 0 0 25 11 | KillColEdge YGradRev2 0 0 25 11"},
        {"mnuPEdge17", "BeginEffect | KillColEdge XGrad2 0 0 25 11 | KillColEdge XGradRev2 0 0 25 11"},
        {"mnuPEdge14", "BeginEffect | KillColEdge YGradRev3 0 0 25 11"},
        {"mnuEdgeDetect2", "Kernel 15 \"Detect Edges 15\" 23"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        MenuBench bench(25, 11);
        RunMenuCommand(bench.host, bench.engines, *rowByActionName(c.action));
        EXPECT_EQ(bench.engines.joined(), c.handOff);
    }
}

// "Echo Picture" applied through its item and the real window keeps the
// earlier command's Redo record, while Undo Last still goes back to the
// picture from before the echo.
TEST(MenuRowsB, ApplyingEchoKeepsTheEarlierRedoRecord)
{
    MenuBench bench;
    // The earlier command's result, so its undo picture differs from it.
    bench.host.Pic1().setPicture(bench.host.Pic1().Image.mirrored(true, false));
    const QImage before = bench.host.Pic1().Image.copy();
    EchoWindow window(bench.host);
    bench.host.Tools().echo = &window;
    LiveCommandEngines engines(bench.host);
    QTimer::singleShot(0, [&] {
        window.bar(2)->setValue(4);
        window.showButton()->click();
        window.applyButton()->click();
    });
    RunMenuCommand(bench.host, engines, *rowByActionName("mnuEcho"));

    EXPECT_EQ(window.Result(), kaleidra::ToolResult::Applied);
    EXPECT_NE(bench.host.Pic1().Image, before);
    EXPECT_EQ(bench.host.LastAction(), kEarlierRecord);
    bench.host.RestoreUndoPicture();
    EXPECT_EQ(bench.host.Pic1().Image, before);
    bench.host.Tools().echo = nullptr;
}

// The Light items open the options window on frame 48, each handing over
// the fade or spotlight it runs, so the window need not read its caption.
TEST(MenuRowsB, LightItemsHandOverTheirOwnFade)
{
    struct Case {
        const char* action;
        const char* handOff;
    };
    const Case kCases[] = {
        {"mnuFadeRightDown", "Options \"Fade Right Down\" 48 50 1 fade=33 dummy"},
        {"mnuFadeBottomLeft", "Options \"Fade Bottom Left\" 48 50 1 fade=34 dummy"},
        {"mnuFadeBottomHalf", "Options \"Fade Bottom Half\" 48 50 1 fade=35 dummy"},
        {"mnuFadeRightHalf", "Options \"Fade Right Half\" 48 50 1 fade=36 dummy"},
        {"mnuFadeCentreOut", "Options \"Fade Centre Out\" 48 50 1 fade=37 dummy"},
        {"mnuFadeCentreDown", "Options \"Fade Centre Down\" 48 50 1 fade=38 dummy"},
        {"mnuSpotLightDown", "Options \"Spotlight Down\" 48 200 1 fade=39 dummy"},
        {"mnuSpotLightCircle", "Options \"Spotlight Circle\" 48 200 1 fade=40 dummy"},
        {"mnuFadeAll", "Options \"Fade Picture\" 72 200 -200 picx=9"}, // Intensity's Fade is no light
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.action);
        MenuBench bench;
        const MenuRow* row = rowByActionName(c.action);
        ASSERT_NE(row, nullptr);
        RunMenuCommand(bench.host, bench.engines, *row);
        EXPECT_EQ(bench.engines.joined(), c.handOff);
    }
}

// "Detect Normal" reads entry 3 of the saved kernel size and power.
TEST(MenuRowsB, DetectNormalTakesTheSavedEdgeSettings)
{
    MenuBench bench;
    bench.host.FilterFileSettings().KernelSteps = {0, 0, 0, 2};
    bench.host.FilterFileSettings().FilterPowers = {1, 1, 1, 3};
    RunMenuCommand(bench.host, bench.engines, *rowByActionName("mnuDetectEdges"));
    EXPECT_EQ(bench.engines.joined(), "PictureFilter 3 7 3 0");
}

// QAction names and (control, index) pairs are unique over the whole menu
// bar, so FMain and Redo Last reach each of these rows and no other.
TEST(MenuRowsB, EachItemIsFoundByItsControlAndIndex)
{
    std::map<std::string, int> names;
    for (const MenuRow& row : menuRows())
        ++names[actionName(row)];
    for (const MenuRow* row : rowsB()) {
        SCOPED_TRACE(actionName(*row));
        EXPECT_EQ(names[actionName(*row)], 1);
        // menuRows() holds copies: the same item shows by its menu and caption.
        const MenuRow* found = findMenuRow(row->control, row->index);
        ASSERT_NE(found, nullptr);
        EXPECT_STREQ(found->menu, row->menu);
        EXPECT_STREQ(found->submenu, row->submenu);
        EXPECT_STREQ(found->caption, row->caption);
    }
}

// Each row sits in its menu, and an item of a control array is under the
// submenu of that array in every row.
TEST(MenuRowsB, RowsNameTheirMenuAndSubmenu)
{
    const std::pair<std::span<const MenuRow>, const char*> menus[] = {
        {effectsRows(), "Effects"}, {edgesRows(), "Edges"}, {deformationRows(), "Deformation"},
        {blendingRows(), "Blending"}};
    for (const auto& [rows, menu] : menus)
        for (const MenuRow& row : rows)
            EXPECT_STREQ(row.menu, menu) << actionName(row);

    std::map<std::string, std::string> submenuOf;
    for (const MenuRow* row : rowsB()) {
        if (row->index < 0 || std::strcmp(row->control, "mnuEdge") == 0)
            continue;
        const auto [it, fresh] = submenuOf.emplace(row->control, row->submenu);
        EXPECT_EQ(it->second, row->submenu) << actionName(*row);
    }
    EXPECT_EQ(submenuOf["mnuEffBlinds"], "Blinds");
    EXPECT_EQ(submenuOf["mnuPEdge"], "Partly Increase Edge");
    EXPECT_EQ(submenuOf["mnuMix"], "");
    EXPECT_EQ(findMenuRow("mnuSpotLightCircle")->submenu, std::string("Light"));
    EXPECT_EQ(findMenuRow("mnuMix", 7), nullptr);
    // The item that asks for blend 36 is the one captioned so.
    const MenuRow* gradient = findMenuRow("mnuMix", 1);
    ASSERT_NE(gradient, nullptr);
    EXPECT_STREQ(gradient->caption, "Blend with gradient 1");
    ASSERT_NE(actionEffectFor(*gradient), nullptr);
    EXPECT_EQ(actionEffectFor(*gradient)->number, 36);
}

} // namespace
} // namespace kaleidra
