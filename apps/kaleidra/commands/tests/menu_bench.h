// The headless main window for the command tests and, on it, the state the
// menu tests start from; the lookups of rows.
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

// The host as every menu test finds it: a patterned working
// picture (40 x 30 unless asked otherwise), the earlier command recorded,
// ClickedColor 0, Dummy empty, TriggerPicx with its own caption and the
// default filter settings; the recording engines.
struct MenuBench : HostBench {
    explicit MenuBench(int width = 40, int height = 30)
    {
        host.loadPicture(patterned(width, height));
        host.setClickedColor(0);
        host.BeginAction(kEarlierName, kEarlierNumber);
        host.Dummy().clearPicture();
    }

    void run(const MenuRow& row) { RunMenuCommand(host, engines, row); }

    RecordingEngines engines{&host};
};

} // namespace kaleidra::testing
