/*
 * Expands each effect row of gpx.h into an OutsideLibrary member that passes its arguments, in row
 * order, to the free function.
 */
#include "apps/kaleidra/outside/outside_effects.h"

namespace kaleidra {

// Without outside:: the name would find the member itself and recurse.
#define KALEIDRA_OUTSIDE_FORWARD(name, params, args) \
    KALEIDRA_GPX_SIGNATURE(OutsideLibrary::name, params) { outside::name(dest, src, KALEIDRA_GPX_LEAD args status); }
#define KALEIDRA_OUTSIDE_FORWARD_BLEND(name, params, args) \
    KALEIDRA_GPX_BLEND_SIGNATURE(OutsideLibrary::name, params) { outside::name(dest, blend, src, KALEIDRA_GPX_LEAD args status); }
KALEIDRA_GPX_EFFECTS(KALEIDRA_OUTSIDE_FORWARD)
KALEIDRA_GPX_BLEND_EFFECTS(KALEIDRA_OUTSIDE_FORWARD_BLEND)
#undef KALEIDRA_OUTSIDE_FORWARD
#undef KALEIDRA_OUTSIDE_FORWARD_BLEND

} // namespace kaleidra
