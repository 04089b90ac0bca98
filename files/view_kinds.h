// Classification of files by extension: the view kind the view window
// dispatches on, the icon of a file node, and a filter tab's file pattern.
// The first two read the filter tab table and options of a viewer state.
#pragma once

#include "files/ViewerState.h"

#include <string>
#include <string_view>

namespace files {

// View kind codes; there is no -7.
enum ViewKind : int {
    kDocumentText = -1,
    kFontSample = -2,
    kSpreadsheet = -3,
    kVideo = -4,
    kTifPicture = -5,
    kBasketFile = -6,
    kOleDocument = -8,
    kUnknownKind = -9,
    // 0 to 5: the filter tab position (text, picture, web page, archive, sound, database)
};

// `extension` as GetExtension gives it: upper case with its dot, or " ".
int ViewTypeOfExtension(const ViewerState& state, std::string_view extension);
int IconIndexOfExtension(const ViewerState& state, std::string_view extension);
// The Picture tab's default list: the original kinds, then PNG, SVG and XPM,
// then every other kind the picture reader (QImageReader) reads here, as
// "bmp;dib;...;png;svg;xpm;...".
std::string PictureExtensions();
// Whether the picture reader reads files of `extension` (as GetExtension
// gives it). A kind that no tab names but that reads as a picture is shown
// as one, not as text.
bool ReadsAsPicture(std::string_view extension);
// "txt;rtf" gives "*.txt;*.rtf"; the Other tab's list is kept as it stands
// ("*" or empty gives "*.*"); an empty list elsewhere gives "*.*".
std::string ExtListToPattern(std::string_view extensionList, int tabPosition);

} // namespace files
