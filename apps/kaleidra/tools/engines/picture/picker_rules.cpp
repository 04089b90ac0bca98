/*
 * Reduces a picked value to plain RGB and works out one lighter or darker step, with no state kept
 * between calls.
 */
#include "apps/kaleidra/tools/engines/picture/picker_rules.h"

#include "platform/colour.h"

namespace kaleidra {

std::uint32_t plainColour(std::uint32_t value)
{
    if (!platform::isSystemColour(value))
        return value & 0xFFFFFF;
    // Without the top bit the value is the index: 0x8000000F gives 15, and 25 or more gives black.
    if ((value & 0x7FFFFFFF) > 24)
        return 0;
    return platform::resolveColour(value) & 0xFFFFFF;
}

ChannelStep stepChannels(const std::array<int, 3>& values, const std::array<bool, 3>& ticked, bool lighter, int step)
{
    ChannelStep out;
    out.values = values;
    std::array<int, 3> candidate{};
    for (int i = 0; i < 3; ++i)
        candidate[i] = ticked[i] ? (lighter ? values[i] + step : values[i] - step) : values[i];
    // Unticked channels are tested too, so one at 0 stops a darker step.
    for (int c : candidate)
        if (lighter ? c >= 265 : c <= 1)
            return out;
    out.acts = true;
    // A channel at 250 stepped by 10 passes the test above as 260 but stays at 250.
    for (int i = 0; i < 3; ++i)
        if (candidate[i] >= 0 && candidate[i] <= 255)
            out.values[i] = candidate[i];
    return out;
}

} // namespace kaleidra
