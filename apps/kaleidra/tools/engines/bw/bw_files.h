// The black and white window's two files, both by our own writers and both
// written atomically (temporary file, then rename; an old file is replaced
// whole or left as it was):
// - the two-colour BMP: 62-byte header with the colour table's two entries,
//   one bit a pixel (first pixel in the highest bit, rows padded to 4 bytes,
//   bottom row first); a pixel is colour 1 when its result blue byte is 20 or
//   more. The bits come from the result buffer, the colours from the table.
// - the 32-bit BMP of the shown picture: 54-byte header, positive height,
//   blue, green, red and a reserved 0 a pixel, bottom row first.
#pragma once

#include <string>

#include <QImage>

#include "apps/kaleidra/tools/engines/bw/bw_engine.h"
#include "platform/files.h"

namespace kaleidra {

// The file's bytes; progress "Saving" by row. Empty buffers give an empty text.
std::string twoColourBmpBytes(const BwBuffers& buffers, const BwColourTable& table, const BwProgress& progress = {});
// Fails when there is nothing to write or the write fails, saying why.
platform::WriteResult SaveTwoColourBmp(const std::string& path, const BwBuffers& buffers, const BwColourTable& table,
                      const BwProgress& progress = {});

// Empty for a null picture.
std::string bmp32Bytes(const QImage& picture);
platform::WriteResult Save32BitBmp(const std::string& path, const QImage& picture);

} // namespace kaleidra
