// A picture refused for its size, said the same way by every program that
// reads pictures: its width and height, what its pixels would take and the
// limit. The size comes from the file's header, before anything is decoded,
// so a header that claims 65,000 x 65,000 pixels costs nothing to refuse.
#pragma once

#include <cstdint>
#include <string>

class QImageReader;

namespace picture {

// The bytes a decoded width x height picture takes at bitsPerPixel, rows
// padded to 32 bits as QImage pads them.
std::int64_t decodedBytes(std::int64_t width, std::int64_t height, int bitsPerPixel);

// "The picture is too large: 65000 × 65000 pixels take 16118 MB, more than
// the 1024 MB a picture may take." Megabytes of 2^20 bytes, its own rounded up.
std::string tooLargeReason(std::int64_t width, std::int64_t height, std::int64_t bytes, std::int64_t limitBytes);

// The reason, when the header the reader sees gives a size whose pixels
// would pass limitBytes at bitsPerPixel (0: at the depth of the format the
// reader says it decodes to, 32 when it says none); empty when they fit or
// the header gives no size. The reader is left ready to read.
std::string tooLargeForReader(QImageReader& reader, std::int64_t limitBytes, int bitsPerPixel = 0);

} // namespace picture
