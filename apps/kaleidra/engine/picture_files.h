// Picture files of the image program: the save format chosen by the target's
// extension, the writers (bitmap and TIFF through Qt's image writers, PNG
// through libpng, GIF through giflib with the picture's own palette), and the loader by
// extension that the browser stand-in and the work files use. Every write
// goes to a temporary file beside the target and is renamed into place, so a
// failed save leaves any earlier file whole.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QImage>

namespace kaleidra {

// Pixels beyond this many megabytes are refused before decoding.
inline constexpr int kDecodeLimitMegabytes = 1024;

enum class SaveFormat { Jpeg, Gif, Tiff, Png, Bmp, Unknown };

// The last four characters of the name in upper case: ".JPG", ".GIF",
// ".TIF", ".PNG", ".BMP"; anything else (".jpeg", ".tiff") is Unknown.
SaveFormat saveFormatOf(const std::string& path);

// Writes `image` in `format` (not Jpeg or Unknown, which fail). False with
// the reason in *error when nothing could be written.
bool writePictureFile(const QImage& image, const std::string& path, SaveFormat format, std::string* error = nullptr);

// The bytes writePictureFile writes, or nullopt with the reason in *error.
std::optional<QByteArray> pictureFileBytes(const QImage& image, SaveFormat format, std::string* error = nullptr);

// The GIF file's bytes: the picture's colours exactly when it has 256 or
// fewer, else a palette made for it with error diffusion (indexForGif),
// LZW-compressed by giflib. Empty when the encoder fails.
std::string encodeGif(const QImage& image);

// The PNG file's bytes through libpng: 8-bit RGB, every row through the one
// "sub" filter (no trial of all five filters on every row) and zlib level 2;
// on grainy photographs that is several times faster than libpng's defaults
// and the files come out no larger. Empty when the encoder fails.
std::string encodePng(const QImage& image);

// Reads a picture file by its extension: ".PCX" and ".TGA" through the
// picture engine's readers, ".lbm", ".iff" and ".ilbm" through the IFF reader
// (its reason in *error), anything else through Qt's readers, turned upright
// as its orientation tag says. A picture whose header gives a size beyond
// 1024 MB of pixels is refused before it is decoded, and a bitmap, GIF or
// JPEG cut short is refused, never shown with made-up rows. Null with the
// reason in *error when it cannot.
QImage loadPictureFile(const std::string& path, std::string* error = nullptr);
// The same for a file's bytes already read; `name` gives the extension.
// `limitMegabytes` lowers the size refused before decoding (fuzzing).
QImage loadPictureBytes(std::string_view bytes, const std::string& name, std::string* error = nullptr,
                        int limitMegabytes = kDecodeLimitMegabytes);

// For a bitmap file ("BM"): why its pixel data is not all there (it ends
// before the last row the header promises, or its header is cut or
// impossible); empty for a whole bitmap and for any other kind of file.
// Qt's bitmap reader would otherwise show the missing rows as whatever
// memory held.
std::string bitmapShortReason(std::string_view bytes);

} // namespace kaleidra
