/*
 * Holds a bar's value between two ends given in either order. Setters check their input before
 * storing anything, and those that move an end finish in clampValue, which pulls the value back
 * inside.
 */
#include "apps/kaleidra/tools/engines/picture/scroll_range.h"

namespace kaleidra {

ScrollRange::ScrollRange(int min, int max)
{
    // If either end does not fit, both defaults stay, 0 and 32767.
    if (fits16(min) && fits16(max)) {
        min_ = min;
        max_ = max;
    }
    value_ = min_;
}

ScrollRange::Result ScrollRange::setValue(int value)
{
    if (!fits16(value) || value < low() || value > high())
        return Result::Refused;
    if (value == value_)
        return Result::Kept;
    value_ = value;
    return Result::Changed;
}

ScrollRange::Result ScrollRange::clampValue()
{
    const int before = value_;
    // low() and high() sort the ends: with 1024 down to 0 and a value of 1024, setMin(500) moves
    // the value to 500.
    if (value_ < low())
        value_ = low();
    if (value_ > high())
        value_ = high();
    return value_ == before ? Result::Kept : Result::Changed;
}

ScrollRange::Result ScrollRange::setMin(int min)
{
    if (!fits16(min))
        return Result::Refused;
    min_ = min;
    return clampValue();
}

ScrollRange::Result ScrollRange::setMax(int max)
{
    if (!fits16(max))
        return Result::Refused;
    max_ = max;
    return clampValue();
}

ScrollRange::Result ScrollRange::setRange(int min, int max)
{
    if (!fits16(min) || !fits16(max))
        return Result::Refused;
    min_ = min;
    max_ = max;
    return clampValue();
}

} // namespace kaleidra
