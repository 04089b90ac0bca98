// Reader of IFF pictures (".lbm", ".iff", ".ilbm"): a FORM with a BMHD
// header, a CMAP colour map and a BODY, in one of two layouts.
//
// "ILBM", planar: 1 to 8 bit-planes indexing the colour map (hold-and-modify
// and extra-half-brite as the CAMG display mode says) or 24 planes of red,
// green and blue; uncompressed or byte-run 1 (n 0..127 copies n + 1 bytes,
// n 129..255 repeats the next byte 257 - n times, 128 is nothing; runs may
// cross rows); each plane row padded to 16 pixels; a mask plane skipped.
//
// "PBM ", chunky: one palette index per byte, rows padded to an even byte
// count, byte-run compressed: control n 0..128 is a literal of n + 1 indexes
// (128 included), n 129..255 repeats the next index 257 - n times on the
// current row only (what lies past the row is lost). Only 8 planes.
//
// The chunks are found by walking their lengths inside the FORM, never past
// its end or the file's. A picture is refused with "Cannot read" and a
// reason: no BMHD, CMAP (indexed pictures) or BODY; a plane count,
// compression or mask kind not listed above; a size of 0 or above
// kMaxReaderPixels; a body that ends before every pixel is painted.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <QImage>

namespace kaleidra {

struct IlbmPicture {
    enum class Status { Ok, NotIff, CannotRead };
    Status status = Status::NotIff;
    bool haveHeader = false; // the BMHD was read: the summary caption applies
    int width = 0, height = 0;
    int colours = 0;         // 2 to the planes for 1 to 8 or 24 planes, else 0
    QImage image;            // RGB32 width x height when Ok, else null
    std::string reason;      // why it was refused, in words a user reads
};

IlbmPicture ReadIlbmPicture(std::string_view bytes);

// True for a name ending in ".lbm", ".iff" or ".ilbm", in any letter case.
bool isIffName(std::string_view path);

// The caller window's caption after the header was read: the path, two
// blanks, then width x height x colours ("pic.lbm  320x200x256").
std::string ilbmSummary(const IlbmPicture& picture, const std::string& path);
// The message a refusal shows: "This is no IFF Picture" or
// "Cannot read: " and the path; empty when the picture was read.
std::string ilbmMessage(const IlbmPicture& picture, const std::string& path);

} // namespace kaleidra
