// Small pieces every part of the view window uses: the window's message
// title, plain and yes/no messages through the file services' talk, a
// picture read from a file (PCX by our own
// reader, the rest by Qt's) and the message of a file a view cannot show.
// A picture that cannot be read is a null image, with the reason in `why`
// when given.
#pragma once

#include "files/talk.h"

#include <QImage>

#include <string>

namespace viewer {

inline constexpr const char* kViewTitle = "Lookwise";

void tell(const std::string& text, const std::string& title = {});
// True when the user answers Yes.
bool yesNo(const std::string& text, const std::string& title, int defaultButton = 1,
           files::Icon icon = files::Icon::None);
QImage loadPicture(const std::string& path, std::string* why = nullptr);
// "<what>:" with the path and the reason on lines of their own.
std::string cannotShowMessage(const std::string& what, const std::string& path, const std::string& why);

} // namespace viewer
