// The files of one folder with their sizes in the view window's table grid
// ("#", "Name", "Size"), in the order the file system gives them; subfolders
// are left out. Escape (PollCancel) stops it with the rows so far, the grid
// left hidden. An empty or unreadable folder says "no files found" and
// leaves the grid hidden.
#pragma once

#include "files/view_window.h"
#include "platform/grid_model.h"

#include <string>

namespace files {

// Lists into the session's table grid. `openingFolderTag` is the tag of the
// folder-tree node being opened ("X" for the special folders, whose keys
// already end with "/").
void ListFolderInGrid(Session& s, ViewWindowPort& v, const std::string& folder, const std::string& openingFolderTag);

// Temporary, for the windows that do not pass their session yet.
platform::GridModel& tableGrid();
void ListFolderInGrid(ViewWindowPort& v, const std::string& folder, const std::string& openingFolderTag);

} // namespace files
