/*
 * Formats the echo values with leading zeros: 5 becomes "05", and a shift of 7 becomes "007".
 */
#include "apps/kaleidra/tools/engines/effect/echo_settings.h"

#include "platform/text.h"

namespace kaleidra {

std::string echoCountText(int count) { return platform::formatNumber(count, "00"); }
std::string echoReductionText(int reduction) { return platform::formatNumber(reduction, "00") + "%"; }
std::string echoCentreText(int shift) { return platform::formatNumber(shift, "000"); }

} // namespace kaleidra
