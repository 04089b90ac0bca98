// The view window's messages: its title, plain and yes/no messages through
// the file services' talk, and the message of a file a view cannot show.
#pragma once

#include "files/talk.h"

#include <string>

namespace viewer {

inline constexpr const char* kViewTitle = "Lookwise";

void tell(const std::string& text, const std::string& title = {});
// True when the user answers Yes.
bool yesNo(const std::string& text, const std::string& title, int defaultButton = 1,
           files::Icon icon = files::Icon::None);
// "<what>:" with the path and the reason on lines of their own.
std::string cannotShowMessage(const std::string& what, const std::string& path, const std::string& why);

} // namespace viewer
