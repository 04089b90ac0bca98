// What the picture list's members throw when a host misuses them: the
// runtime's error number with its text (ComboList.h lists the numbers).
#pragma once

#include <stdexcept>

class QVariant;

namespace controls {

struct ComboListError : std::runtime_error {
    ComboListError(int code, const char* what) : std::runtime_error(what), code(code) {}
    int code;
};

// A value that must become number text: a number, or a text that reads
// entirely as a number; anything else throws 13 (type mismatch).
double numberValue(const QVariant& v);

} // namespace controls
