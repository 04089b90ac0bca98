#include "apps/kaleidra/commands/menu_rows.h"

namespace kaleidra {

std::span<const MenuRow> deformationRows()
{
    return {};
}

std::span<const MenuRow> blendingRows()
{
    return {};
}

} // namespace kaleidra
