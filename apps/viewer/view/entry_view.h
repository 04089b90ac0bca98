// Showing one entry of a ZIP archive: it is extracted only as far as the
// view of its kind shows it (the text views their first kTextViewBytes; the
// status bar then says how much of how much is shown), and a view that needs
// the whole file gets it only when it fits in the temporary folder. The
// viewer's file tree and the view window's host both show entries this way.
#pragma once

#include <cstdint>
#include <string>

namespace files {
struct ViewerState;
}

namespace viewer {

class ViewWindow;

// The bytes of an entry a view of `kind` reads (files/view_kinds.h codes);
// 0 for the whole file.
std::uint64_t entryBytesForView(files::ViewKind kind, bool iconPages);

// Shows the entry in `v` and returns true; or shows nothing, says why in the
// view window's message (no room in the temporary folder, a damaged, missing
// or declined entry) and returns false.
bool viewZipEntry(ViewWindow& v, const std::string& zipFile, const std::string& entryName, int occurrence,
                  bool iconPages);

} // namespace viewer
