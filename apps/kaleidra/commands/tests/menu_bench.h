// The headless main window for the command tests and, on it, the state
// every written-out menu expectation starts from (see MenuExpectation); the
// lookups of rows; the two checks the menu tests make of one expectation:
// choosing the item, and choosing it then Redo Last.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <QImage>

#include <gtest/gtest.h>

#include "apps/kaleidra/commands/menu_rows.h"
#include "apps/kaleidra/commands/tests/recording_engines.h"
#include "apps/kaleidra/host/headless_main_host.h"
#include "apps/kaleidra/tests/test_pictures.h"
#include "apps/kaleidra/tools/tests/tool_window_fixtures.h"
#include "imaging/picture/filter.h"
#include "platform/dialogs.h"
#include "tests/support/window_test_env.h"

namespace kaleidra::testing {

// An earlier command's record, so a test sees whether an item replaced it.
inline constexpr const char* kEarlierName = "mnuEarlier";
inline constexpr int kEarlierNumber = 5;
inline constexpr const char* kEarlierRecord = "mnuEarlier, 5";

// The row whose QAction is named so ("mnuSoft2"); nullptr for none.
inline const MenuRow* rowByActionName(std::string_view name)
{
    for (const MenuRow& row : menuRows())
        if (actionName(row) == name)
            return &row;
    return nullptr;
}

// The rows of the menus given, in that order.
inline std::vector<const MenuRow*> rowsOf(std::initializer_list<std::span<const MenuRow>> menus)
{
    std::vector<const MenuRow*> rows;
    for (const std::span<const MenuRow> menu : menus)
        for (const MenuRow& row : menu)
            rows.push_back(&row);
    return rows;
}

// The in-memory main window in a private program folder (also the current
// one), with scripted message boxes and a colour picker answering "255";
// no picture yet.
struct HostBench {
    HostBench()
    {
        picker.answer = "255";
        host.Tools().colourPicker = &picker;
    }

    platform::ScriptedDialogs dialogs;
    testsupport::WindowTestEnv env{dialogs};
    HeadlessMainHost host{std::filesystem::path(env.path().toStdString())};
    ScriptedPicker picker;
};

// The host as every written-out expectation finds it: a patterned working
// picture (40 x 30 unless asked otherwise), the earlier command recorded,
// ClickedColor 0, Dummy empty, TriggerPicx with its own caption and the
// default filter settings; the recording engines.
struct MenuBench : HostBench {
    explicit MenuBench(int width = 40, int height = 30)
    {
        host.loadPicture(patterned(width, height));
        host.clickedColor = 0;
        host.BeginAction(kEarlierName, kEarlierNumber);
        host.Dummy().clearPicture();
    }

    void run(const MenuRow& row) { RunMenuCommand(host, engines, row); }

    // Chooses the item and compares its record (the earlier one where the
    // item keeps it) and its hand-off with the written-out ones.
    void expectChosen(const MenuExpectation& e)
    {
        SCOPED_TRACE(e.action);
        const MenuRow* row = rowByActionName(e.action);
        ASSERT_NE(row, nullptr) << "no menu item " << e.action;
        dialogs.answerMessage(platform::MsgResult::Ok);
        run(*row);
        EXPECT_EQ(host.LastAction(), e.record != nullptr ? e.record : kEarlierRecord);
        EXPECT_EQ(engines.joined(), e.handOff);
    }

    // Chooses a recording item, takes back what it prepared on the host
    // (Dummy, TriggerPicx, the flags), then Redo Last: it must prepare and
    // hand over the written-out values again and keep the record.
    void expectRedoRepeats(const MenuExpectation& e)
    {
        SCOPED_TRACE(e.action);
        ASSERT_NE(e.record, nullptr) << "the item records nothing";
        const MenuRow* row = rowByActionName(e.action);
        ASSERT_NE(row, nullptr) << "no menu item " << e.action;
        dialogs.answerMessage(platform::MsgResult::Ok);
        dialogs.answerMessage(platform::MsgResult::Ok);
        run(*row);
        ASSERT_EQ(host.LastAction(), e.record);
        engines.calls.clear();
        host.Dummy().setPicture(QImage());
        host.SetTriggerCaption(Trigger::Picx, "TriggerPicx");
        host.Flags() = HostFlags{};
        ASSERT_TRUE(ReplayAction(host, engines, host.LastRecord().value()));
        EXPECT_EQ(engines.joined(), e.handOff);
        EXPECT_EQ(host.LastAction(), e.record);
    }

    RecordingEngines engines{&host};
};

} // namespace kaleidra::testing
