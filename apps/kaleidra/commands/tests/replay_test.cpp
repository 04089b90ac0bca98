// Redo Last: the names it knows against the menus' rows, and records
// replayed through the dispatcher with their index, case and number rules.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <set>
#include <span>
#include <string>
#include <vector>

#include "apps/kaleidra/commands/menu_rows.h"
#include "apps/kaleidra/commands/tests/menu_bench.h"

namespace kaleidra {
namespace {

struct ReplayFixture : ::testing::Test, testing::MenuBench {
    // Chooses the item, then Redo Last: both must hand over the same.
    void chooseThenRedo(const char* control, int index, const char* record, const char* handOff)
    {
        SCOPED_TRACE(std::string(control) + " " + std::to_string(index));
        const MenuRow* row = findMenuRow(control, index);
        ASSERT_NE(row, nullptr);
        RunMenuCommand(host, engines, *row);
        EXPECT_EQ(host.LastAction(), record);
        EXPECT_EQ(engines.last(), handOff);
        engines.calls.clear();
        EXPECT_TRUE(ReplayAction(host, engines, host.LastRecord().value()));
        EXPECT_EQ(engines.last(), handOff);
        EXPECT_EQ(host.LastAction(), record);
    }
};

TEST(ReplayKeys, AreDistinctAndCoverEveryRecordedName)
{
    const auto keys = replayKeys();
    const std::set<std::string_view> distinct(keys.begin(), keys.end());
    EXPECT_EQ(keys.size(), 175u);
    EXPECT_EQ(distinct.size(), keys.size());
    for (const MenuRow& row : menuRows()) {
        const std::string_view name = row.recorded;
        if (name.empty() || name == "?")
            continue;
        EXPECT_TRUE(distinct.count(name)) << actionName(row) << " records " << name;
    }
}

TEST(ReplayKeys, EveryKeyHasARow)
{
    std::set<std::string_view> recorded;
    for (const MenuRow& row : menuRows())
        recorded.insert(row.recorded);
    for (const std::string_view key : replayKeys())
        EXPECT_TRUE(recorded.count(key)) << key;
}

TEST_F(ReplayFixture, IndexedItemsReplayWithTheirIndex)
{
    chooseThenRedo("mnuSoft", 2, "mnuSoft, 2", "Procedure ColorEffect 0 0 39 29 10");
    chooseThenRedo("mnuKill", 1, "mnuKill, 1", "Procedure KillComponent 0 0 39 29 1");
    chooseThenRedo("mnuEmbossDirectional", 6, "mnuEmbossDirectional, 6", "Kernel 11 \"Emboss 11\" 38");
    chooseThenRedo("mnuSoften2", 2, "mnuSoften2, 2", "Kernel 19 \"Soften 2\" 38");
    chooseThenRedo("mnuLighten", -1, "mnulighten,-999", "Options \"Darken/Lighten\" 75 200 -200");
}

TEST_F(ReplayFixture, RecordsAreReadByNameThenNumber)
{
    struct Case {
        RedoRecord record;
        bool runs;
        const char* handOff; // the last hand-off when it runs
    };
    const Case cases[] = {
        {{"mnuSoft", 2}, true, "Procedure ColorEffect 0 0 39 29 10"},
        {{"mnuSoft", 4}, true, "Procedure ColorEffect 0 0 39 29 2"},
        {{"mnulighten", -999}, true, "Options \"Darken/Lighten\" 75 200 -200"},
        {{"mnuStretch", -999}, true, "FilterAction 5"},
        {{"mnuStretch", 3}, true, "FilterAction 5"},     // a single item whatever the number
        {{"mnuMix", 9}, true, "Tool MixPicture 9"},      // the opener records for itself
        {{"mnuBlackWhite", -999}, true, "Tool BlackWhite -1"},
        {{"", -999}, false, ""},
        {{"", 2}, false, ""},
        {{"mnuLighten", -999}, false, ""},               // the control's spelling is not the key
        {{"MNUSOFT", 2}, false, ""},
        {{"mnusoft", 2}, false, ""},
        {{"mnuSoft", 9}, false, ""},                     // no such item
        {{"mnuSoft", -999}, false, ""},                  // an array item needs its index
        {{"mnuSoft", 70000}, false, ""},                 // beyond an item index
        {{"mnuStretch", 70000}, false, ""},              // even for a single item
        {{"mnuskew", -999}, true, "Image Skew -1"},      // the skew window again
        {{"?", -999}, false, ""},
        {{"mnuNothing", -999}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.text());
        host.BeginAction("before", 3);
        engines.calls.clear();
        EXPECT_EQ(ReplayAction(host, engines, c.record), c.runs);
        if (c.runs) {
            EXPECT_EQ(engines.last(), c.handOff);
        } else {
            EXPECT_TRUE(engines.calls.empty());
            EXPECT_EQ(host.LastAction(), "before, 3");
        }
    }
}

TEST_F(ReplayFixture, RedoAfterAKeepRecordCommandRepeatsTheCommandBefore)
{
    const MenuRow* soft = findMenuRow("mnuSoft", 2);
    ASSERT_NE(soft, nullptr);
    RunMenuCommand(host, engines, *soft);
    // A command that records "?" (a rotation) leaves the record alone.
    const MenuRow rotate{"Image", "Rotate", "Right", "mnuRotate", 1, "?", Kind::Image, Op::Rotate};
    RunMenuCommand(host, engines, rotate);
    EXPECT_EQ(host.LastAction(), "mnuSoft, 2");
    engines.calls.clear();
    EXPECT_TRUE(ReplayAction(host, engines, host.LastRecord().value()));
    EXPECT_THAT(engines.calls, ::testing::ElementsAre("Procedure ColorEffect 0 0 39 29 10"));
}

// Every item that records, on a fresh picture each: Redo Last, after what
// the item prepared on the host is taken back, prepares it again and hands
// over exactly what the item did, index included, and keeps the record.
TEST(RedoLast, RepeatsWhatEveryRecordingItemHandedOver)
{
    for (const MenuRow& row : menuRows()) {
        const std::string name = actionName(row);
        SCOPED_TRACE(name);
        testing::MenuBench bench;
        bench.dialogs.answerMessage(platform::MsgResult::Ok);
        bench.dialogs.answerMessage(platform::MsgResult::Ok);
        bench.run(row);
        const std::string record = bench.host.LastAction();
        if (record == testing::kEarlierRecord)
            continue; // the item keeps the record before it
        const std::vector<std::string> first = bench.engines.calls;
        EXPECT_FALSE(first.empty());
        bench.engines.calls.clear();
        bench.host.Dummy().setPicture(QImage());
        bench.host.SetTriggerCaption(Trigger::Picx, "TriggerPicx");
        bench.host.Flags() = HostFlags{};
        ASSERT_TRUE(ReplayAction(bench.host, bench.engines, bench.host.LastRecord().value()));
        EXPECT_EQ(bench.engines.calls, first);
        EXPECT_EQ(bench.host.LastAction(), record);
    }
}

// The items that leave the record before them: the submenus and separators,
// the rotations and Resize, and the tool windows, whose openers record for
// themselves.
TEST(RedoLast, OnlyTheseItemsKeepTheRecordBeforeThem)
{
    std::set<std::string> keeping;
    for (const MenuRow& row : menuRows()) {
        testing::MenuBench bench;
        bench.dialogs.answerMessage(platform::MsgResult::Ok);
        bench.run(row);
        if (bench.host.LastAction() == testing::kEarlierRecord && row.kind != Kind::Separator)
            keeping.insert(actionName(row));
    }
    EXPECT_EQ(keeping, (std::set<std::string>{
                           "mnuRotate0", "mnuRotate1", "mnuresize", "mnutxt", "mnuSSSave", "mnuBlackWhite",
                           "mnuColEffects", "mnuBevel", "mnuEcho", "mnuray", "mnuMix8", "mnuMix9", "mnuFade",
                           "mnuEdge2"}));
}

} // namespace
} // namespace kaleidra
