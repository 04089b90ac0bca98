// Classification of files by extension: the view kind the view window
// dispatches on, the icon of a file node, and a filter tab's file pattern.
// The first two read the filter tab table and options of a viewer state.
#pragma once

#include "files/ViewerState.h"

#include <string>
#include <string_view>

namespace files {

// `extension` as GetExtension gives it: upper case with its dot, or " ".
// A few extensions have a kind of their own; the rest take the kind of the
// first filter tab (of the first six) that lists them, Picture when the
// picture reader reads them, else Text or Unknown as the options say.
ViewKind ViewTypeOfExtension(const ViewerState& state, std::string_view extension);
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
