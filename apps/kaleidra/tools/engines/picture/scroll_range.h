// The value rules of the tool windows' scroll bars, without a widget: a
// signed 16-bit range whose Min may be larger than its Max (a bar that counts
// down from its start end), a value that always lies between the two ends,
// and a report of whether a setting really changed the value, so a bar
// raises Change only then. Settings outside what a bar can hold are refused
// and change nothing.
#pragma once

#include <cstdint>

namespace kaleidra {

class ScrollRange {
public:
    static constexpr int kLowest = -32768;
    static constexpr int kHighest = 32767;

    ScrollRange() = default;
    // Any two ends in 16 bits, either the larger; the value starts at `min`.
    ScrollRange(int min, int max);

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Value() const { return value_; }
    // The smaller and the larger end, whichever property holds it.
    int low() const { return min_ < max_ ? min_ : max_; }
    int high() const { return min_ < max_ ? max_ : min_; }
    bool reversed() const { return min_ > max_; }

    // What a setting did: refused (outside 16 bits or outside the range),
    // accepted with the value kept, or accepted with the value moved.
    enum class Result { Refused, Kept, Changed };

    // The value must lie between the ends (either order).
    Result setValue(int value);
    // A new end moves the value inside the range when it falls outside it.
    Result setMin(int min);
    Result setMax(int max);
    // Both ends at once (never refused for the order).
    Result setRange(int min, int max);

    static bool fits16(int v) { return v >= kLowest && v <= kHighest; }

private:
    Result clampValue();

    int min_ = 0, max_ = 32767, value_ = 0;
};

} // namespace kaleidra
