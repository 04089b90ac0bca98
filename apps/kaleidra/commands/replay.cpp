// Redo Last: the names a menu command records, taken from the menu rows, and
// the replay of a record.
#include <algorithm>
#include <string>
#include <vector>

#include "apps/kaleidra/commands/menu_rows.h"
#include "apps/kaleidra/engine/action_record.h"

namespace kaleidra {
namespace {

// Every name the rows record for Redo Last, each once, in menu bar order.
std::vector<std::string_view> collectKeys()
{
    std::vector<std::string_view> keys;
    for (const MenuRow& row : menuRows()) {
        const std::string_view name = row.recorded;
        if (name.empty() || name == "?")
            continue;
        if (std::find(keys.begin(), keys.end(), name) == keys.end())
            keys.push_back(name);
    }
    return keys;
}

// The row that recorded `name` with `number`: an item of a control array by
// its index, a single item whatever the number.
const MenuRow* rowFor(std::string_view name, int number)
{
    const MenuRow* single = nullptr;
    for (const MenuRow& row : menuRows()) {
        if (name != row.recorded)
            continue;
        if (row.index >= 0 && row.index == number)
            return &row;
        if (row.index < 0 && single == nullptr)
            single = &row;
    }
    return single;
}

} // namespace

std::span<const std::string_view> replayKeys()
{
    static const std::vector<std::string_view> keys = collectKeys();
    return keys;
}

bool ReplayAction(MainHost& host, CommandEngines& engines, const RedoRecord& record)
{
    // "?" keeps the record and "" records nothing: neither names a command.
    if (record.name.empty() || record.name == "?")
        return false;
    // The number as a 16-bit integer, as the item index takes it.
    if (record.number < -32768 || record.number > 32767)
        return false;
    const MenuRow* row = rowFor(record.name, record.number);
    if (row == nullptr)
        return false;
    RunMenuCommand(host, engines, *row);
    return true;
}

} // namespace kaleidra
