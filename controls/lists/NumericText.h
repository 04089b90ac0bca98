// Whether a value given as text reads entirely as a number, as the runtime's
// conversion to a number accepts it: blanks around it, an optional sign,
// digits with one decimal point and an optional exponent, or "&H"/"&O" forms.
// Anything else (letters after the number, an empty text) is not a number.
#pragma once

#include <optional>
#include <string_view>

namespace controls {

std::optional<double> numberFromEntireText(std::string_view text);

} // namespace controls
