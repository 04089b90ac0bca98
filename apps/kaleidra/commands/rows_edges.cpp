#include "apps/kaleidra/commands/menu_rows.h"

namespace kaleidra {

std::span<const MenuRow> edgesRows()
{
    return {};
}

} // namespace kaleidra
