// The small pictures of the file lister, drawn by code: the folder tree's
// image list (by key, or by its 1-based number as text), the status and drag
// icons IconImage 0..4, and the tree grid's Plus, Minus, Branch and
// MinusPart glyphs.
#pragma once

#include <QPixmap>
#include <QString>

namespace catalyx {

// Keys in the image list's order.
inline constexpr const char* kTreeImageKeys[] = {"desk", "hard", "cdrom", "net", "floppy",
                                                 "type", "closed", "open", "cup", "lt"};
QPixmap treeImage(const QString& keyOrNumber);
// 0 filter in force, 1 no filter, 2 tree drag, 3 table drag, 4 tree drag with a filter.
QPixmap iconImage(int index);
enum class Glyph { Plus, Minus, Branch, MinusPart };
// A glyph `height` pixels high (the row's height).
QPixmap glyph(Glyph g, int height);

} // namespace catalyx
