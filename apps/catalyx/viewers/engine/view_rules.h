// The viewers' rules without widgets: which view View opens for a row, the
// quick viewer's own kind test, the thumbnails' picture list and frame
// fitting, and the full picture view's scroll ranges and layout (pixels).
#pragma once

#include "apps/catalyx/engine/FileTable.h"
#include "apps/catalyx/engine/profile.h"
#include "apps/catalyx/engine/row_tools.h"

#include <string>
#include <vector>

namespace catalyx {

// Whether `ext` (upper case, no dot) is one of the ";" entries of `list`
// (compared without regard to case).
bool ListHasEntry(const std::string& list, const std::string& ext);

enum class ViewKind { Archive, Help, Sound, Text, Picture, Page, Nothing };

// View's rule for a row: Archive (Zipped list), Help ("HLP"), Sound, then
// Text, Picture (Graphic list), Page (Explorer list), else Nothing. The
// extension cell is trimmed and upper-cased; an empty one gives Nothing.
ViewKind ViewRule(const std::string& extKey, const ListerOptions& o);

// The quick viewer's own test on its path: the text after the last ".",
// upper-cased, looked for anywhere in each list's text (a later list wins:
// Text, then Graphic, then Explorer).
struct QuickKind {
    enum Kind { None = -1, Text = 0, Picture = 1, Page = 2 };
    bool hasDot = false; // false: the window keeps what it showed
    std::string ext;
    Kind kind = None;
};
QuickKind QuickViewKind(const std::string& path, const ListerOptions& o);

// The paths of `table`'s file rows, in table order, whose extension (after
// the path's last ".") is an entry of the Graphic list.
std::vector<std::string> PictureThumbPaths(const FileTable& table, const ListerOptions& o);

// A picture scaled into a frame of `max` pixels as the page's setSize does:
// the longer side becomes `max` when it is over, the other in proportion
// (at least 1); a picture within `max` keeps its size.
struct Size2 {
    int w = 0, h = 0;
    bool operator==(const Size2&) const = default;
};
Size2 FitThumb(Size2 picture, int max);

// One scroll bar of the full picture view: minimum 0, maximum the picture's
// excess over the viewport, which is below 0 for a smaller picture (the bar
// then runs from 0 down to it and moving it shifts the picture right or down).
int ScrollMaximum(int pictureSide, int viewportSide);

// The full picture view's layout in client pixels for a client size and the
// bars' thickness: viewport at 0,0, vertical bar at its right (one bar
// thickness shorter than the viewport), horizontal bar along the bottom.
struct FullPicLayout {
    int viewW = 0, viewH = 0;
    int vBarX = 0, vBarH = 0;
    int hBarY = 0, hBarW = 0;
};
FullPicLayout LayoutFullPic(int clientW, int clientH, int vBarW, int hBarH);

} // namespace catalyx
