// Bytes that stand for a damaged file in tests: `count` bytes stepping
// through every byte value in a fixed order, the same in every run. Without
// NUL where a fixture must pass as a C string.
#pragma once

#include <cstddef>
#include <string>

namespace testsupport {

inline std::string garbageBytes(std::size_t count, bool withNul = true)
{
    const std::size_t values = withNul ? 256 : 255;
    std::string out;
    for (std::size_t i = 0; i < count; ++i)
        out += static_cast<char>((i * 73 + 11) % values + (withNul ? 0 : 1));
    return out;
}

} // namespace testsupport
