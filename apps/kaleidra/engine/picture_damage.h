// Why a PNG, TIFF, GIF or JPEG file cannot be shown whole, in the words the other
// readers use ("the file ends before the picture's data"): the file's bytes
// are walked, never trusted, and nothing is allocated from their sizes.
#pragma once

#include <string>
#include <string_view>

namespace kaleidra {

// For a GIF file that ends before its first picture's last row: that it was
// cut and how many of its rows could be read; empty for a whole GIF, for one
// damaged in some other way (Qt's reader gets its chance) and for any other
// kind of file. Qt's reader would
// otherwise show the missing rows black without a word.
std::string gifShortReason(std::string_view bytes);

// For a JPEG file cut before its end: that it was cut and how many rows of
// its picture could be read ("the file was cut short: 648 of the picture's
// 1080 rows could be read"; a progressive file cut after its first pass
// says that only a coarse picture could be read). Empty for a whole JPEG,
// for one that lacks only its end marker, for one damaged in another way
// (Qt's reader gets its chance) and for any other kind of file. Qt's reader
// would otherwise show the missing rows grey without a word.
std::string jpegShortReason(std::string_view bytes);

// The reason for a file that Qt's readers refused: what is wrong with a PNG,
// TIFF or GIF by its content ("the file ends before the picture's data",
// "the picture's data is damaged"), else, when its name says PNG, TIFF, GIF,
// JPEG or bitmap and its bytes are not one, "the file is not a PNG picture"
// and so on; empty when there is nothing more to say.
std::string refusedPictureReason(std::string_view bytes, const std::string& path);

// A reader's reason as the program shows it: first letter small (unless the
// word is in capitals, as "TGA"), no closing full stop.
std::string reasonText(std::string reason);

} // namespace kaleidra
