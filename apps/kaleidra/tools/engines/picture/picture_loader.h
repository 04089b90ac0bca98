// The loader every picture file of the image program goes through, chosen by
// the name's last four characters in upper case: ".PCX" and ".TGA" through
// the picture engine's readers, ".TIF", ".GIF" and ".PNG" through Qt's image
// readers, ".lbm", ".iff" and ".ilbm" (any case) through the IFF reader,
// anything else (".jpeg", ".bbm", a name under four characters) through
// Qt's image readers by content.
// ".WMF" and ".EMF" have no decoder here and fail like a damaged file.
//
// A file that fails gives a null picture and the reason, never a picture
// loaded earlier; loading into a work box clears the box first.
#pragma once

#include <string>

#include <QImage>

#include "imaging/picture/picture_box.h"

namespace kaleidra {

enum class PictureDecoder { Pcx, Tga, Reader, Iff, Platform };

// The decoder the name's last four characters choose.
PictureDecoder decoderFor(const std::string& path);

struct LoadedPicture {
    QImage picture;          // RGB32; null when the file failed
    std::string reason;      // why it failed
    std::string infoLine;    // IFF: "path  WxHxColours" once its header was read
    std::string readerMessage; // IFF: the reader's own message for a refused file
    bool ok() const { return !picture.isNull(); }
};

LoadedPicture LoadAnyPicture(const std::string& path);

// Loads into the work box (Picture4): emptied first, so after a failure it
// holds no picture. True when the file was read.
bool LoadAnyPicture(const std::string& path, picture::PictureBox& picture4, LoadedPicture* details = nullptr);

} // namespace kaleidra
