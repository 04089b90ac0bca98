#include "apps/kaleidra/commands/menu_rows.h"

namespace kaleidra {

std::span<const MenuRow> effectsRows()
{
    return {};
}

} // namespace kaleidra
