// What the picture list's members throw when a host misuses them: the
// runtime's error number with its text (ComboList.h lists the numbers).
#pragma once

#include <stdexcept>

namespace controls {

struct ComboListError : std::runtime_error {
    ComboListError(int code, const char* what) : std::runtime_error(what), code(code) {}
    int code;
};

} // namespace controls
