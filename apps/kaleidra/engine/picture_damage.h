// Why a PNG, TIFF or GIF file cannot be shown whole, in the words the other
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
