// Draws that reseed from the clock before each draw, with the clock held
// still, once cycled through at most 256 generator states. These helpers tell
// a sequence that has fallen into such a cycle.
#pragma once

#include <cstddef>
#include <set>
#include <vector>

namespace support {

// The shortest period, up to `maxPeriod`, with which `draws` repeats over its
// whole length; 0 when it repeats with none.
template <class T>
int shortestPeriod(const std::vector<T>& draws, int maxPeriod = 256)
{
    for (int p = 1; p <= maxPeriod; ++p) {
        const auto step = static_cast<std::size_t>(p);
        if (draws.size() <= step)
            break;
        bool repeats = true;
        for (std::size_t i = 0; i + step < draws.size() && repeats; ++i)
            repeats = draws[i] == draws[i + step];
        if (repeats)
            return p;
    }
    return 0;
}

// How many different values `draws` holds.
template <class T>
std::size_t distinctCount(const std::vector<T>& draws)
{
    return std::set<T>(draws.begin(), draws.end()).size();
}

} // namespace support
