// Reader of 256-colour IFF pictures (".LBM"): a FORM of type "PBM " (one
// palette index per byte, rows padded to an even byte count) with a BMHD
// header, a CMAP palette and a byte-run compressed BODY.
//
// The chunks are found by walking their lengths inside the FORM, never past
// its end or the file's. Refused with "Cannot read": no BMHD, CMAP or BODY; a
// plane count other than 8 or a compression other than 1; a planar "ILBM"
// form; a size of 0 or above kMaxReaderPixels; a body that ends before every
// pixel is painted. Decoding stops at width x height pixels.
//
// Byte-run: control n 0..128 is a literal of n + 1 indexes (128 included), n
// 129..255 repeats the next index 257 - n times on the current row only (what
// lies past the row is lost). A row's pad byte is skipped.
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
    int colours = 0;         // 2, 16 or 256 for 1, 4 or 8 planes, else 0
    QImage image;            // RGB32 width x height when Ok, else null
    std::string reason;      // why it was refused, for tests and logs
};

IlbmPicture ReadIlbmPicture(std::string_view bytes);

// The caller window's caption after the header was read: the path, two
// blanks, then width x height x colours ("pic.lbm  320x200x256").
std::string ilbmSummary(const IlbmPicture& picture, const std::string& path);
// The message a refusal shows: "This is no IFF Picture" or
// "Cannot read: " and the path; empty when the picture was read.
std::string ilbmMessage(const IlbmPicture& picture, const std::string& path);

} // namespace kaleidra
