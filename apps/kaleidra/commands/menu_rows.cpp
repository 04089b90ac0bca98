/*
 * Joins the per-menu tables into one list on first use and answers lookups over it by control and
 * index. From a found row, the last two functions reach the engine tables that hold its settings,
 * or give nullptr when the row is of another kind.
 */
#include "apps/kaleidra/commands/menu_rows.h"

#include <cstring>
#include <vector>

#include "apps/kaleidra/tools/engines/action/action_frames.h"
#include "apps/kaleidra/tools/engines/effect/outside_table.h"

namespace kaleidra {

std::span<const MenuRow> menuRows()
{
    // Built once and not changed afterwards, so the row pointers findMenuRow hands out stay valid
    // until the program ends.
    static const std::vector<MenuRow> rows = [] {
        std::vector<MenuRow> all;
        for (const auto menu : {imageRows(), colorsRows(), filtersRows(), specialFiltersRows(), effectsRows(),
                                intensityRows(), blendingRows(), deformationRows(), edgesRows()})
            all.insert(all.end(), menu.begin(), menu.end());
        return all;
    }();
    return rows;
}

const MenuRow* findMenuRow(std::string_view control, int index)
{
    for (const MenuRow& row : menuRows())
        if (row.control == control && row.index == index)
            return &row;
    return nullptr;
}

std::string actionName(const MenuRow& row)
{
    std::string name = row.control;
    // Index 0 is an array item too: mnuSoft with 0 gives mnuSoft0, and only a negative index
    // leaves the bare name.
    if (row.index >= 0)
        name += std::to_string(row.index);
    return name;
}

const ActionEffect* actionEffectFor(const MenuRow& row)
{
    if (row.kind != Kind::Options)
        return nullptr;
    for (const ActionEffect& effect : kActionEffects)
        if (std::strcmp(effect.menu, row.control) == 0 && effect.menuIndex == row.index)
            return &effect;
    return nullptr;
}

const OutsideEffect* outsideEffectFor(const MenuRow& row)
{
    return row.kind == Kind::Outside ? findOutsideEffect(row.value) : nullptr;
}

} // namespace kaleidra
