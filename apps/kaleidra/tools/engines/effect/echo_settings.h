// The echo window's four values and check box, with the texts its labels
// show. Each value is a 16-bit whole number in its bar's range.
#pragma once

#include <string>

namespace kaleidra {

struct EchoSettings {
    int count = 5;        // copies, 1 to 50
    int reduction = 10;   // percent smaller each copy, 1 to 49
    int horizontal = 0;   // centre shift, -100 to 100
    int vertical = 0;
    bool phasingOff = false;  // the shift grows with each copy
};

// "05" (count), "10%" (reduction), "-007" (either centre shift).
std::string echoCountText(int count);
std::string echoReductionText(int reduction);
std::string echoCentreText(int shift);

} // namespace kaleidra
