// Writing a picture the programs read at every start as a PNG file stored
// without filters or compression: reading it back is little more than a copy,
// where a compressed file costs its inflating and unfiltering at each start.
// A picture with an alpha channel is written as RGBA (unpremultiplied), any
// other as RGB. The file is several times larger than a compressed one.
#pragma once

#include <QImage>
#include <QString>

namespace tools {

// Writes `picture` to `path` through a temporary file; false when the picture
// is null or the file cannot be written.
bool saveStoredPng(const QImage& picture, const QString& path);

} // namespace tools
