// A picture read from a file: PCX by our own reader, the rest by Qt's,
// whatever the file's extension says. A picture that cannot be read is a
// null image, with the reason in `why` when given; one whose header gives a
// size beyond Qt's allocation limit is refused before decoding, saying so.
#pragma once

#include <QImage>

#include <string>

namespace viewer {

QImage loadPicture(const std::string& path, std::string* why = nullptr);

} // namespace viewer
