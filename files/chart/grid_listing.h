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

// The folder-tree node of the folder being listed: one of the special-folder
// branch (whose keys already end with "/", so the folder is shown without
// it), or any other.
enum class FolderNodeKind { Plain, SpecialFolder };

// Lists into the session's table grid; when it lists files, the grid's tag
// (the text before a row's name in the status panel) is the folder shown.
void ListFolderInGrid(Session& s, ViewWindowPort& v, const std::string& folder, FolderNodeKind opening);

} // namespace files
