// The rows of the effect sweeps: each names an effect, the picture it writes
// and the pixels it may change, and runs it with variant 0 (ordinary
// settings) or 1 to kVariants - 1 (wild ones), read from tables such as
// kColours.
#pragma once

#include <cstdint>
#include <functional>

#include "imaging/effects/tests/effects_test_support.h"

namespace effects::test {

// Pic1 itself, or TempMem, which the options window shows.
enum class Target { Pic1, TempMem };

// Which pixels an effect may change, by position on a w x h picture.
using Reach = bool (*)(int x, int y, int w, int h);
namespace reach {
inline bool whole(int, int, int, int) { return true; }
// All but the last column and row.
inline bool inner(int x, int y, int w, int h) { return x < w - 1 && y < h - 1; }
inline bool innerFrom1(int x, int y, int w, int h) { return x >= 1 && y >= 1 && inner(x, y, w, h); }
inline bool innerFrom2(int x, int y, int w, int h) { return x >= 2 && y >= 2 && inner(x, y, w, h); }
inline bool aboveLastRow(int, int y, int, int h) { return y < h - 1; }
} // namespace reach

struct SweepEntry {
    const char* name;
    Target target;
    Reach reach;
    std::function<void(Rig&, int)> run; // the variant
};

inline constexpr int kVariants = 6;
inline constexpr std::uint32_t kColours[kVariants] = {rgb(0, 0, 192), 0, 0xFFFFFFFF, rgb(255, 255, 255), rgb(1, 2, 3),
                                                      0x80000005};

} // namespace effects::test

// The arguments of an effect over the work region, or over the whole picture,
// of the Rig `r`.
#define REGION r.frame, 0, 0, r.x2(), r.y2()
#define WHOLE r.frame, 0, 0, r.w(), r.h()
