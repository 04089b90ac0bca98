// Folder operations of the folder tree: content state, removal of a whole
// folder, copies, new folder names and renames. Symbolic links are never
// followed: a removal or copy stays inside its folder, and a link inside it
// is removed as a link or left out of the copy.
#pragma once

#include "apps/catalyx/engine/work.h"

#include <optional>
#include <string>

namespace catalyx {

// 1 no subfolder and no file; -1 files but no subfolder (also when the folder
// cannot be listed); -2 at least one subfolder. Hidden entries are not seen.
int FolderContentState(const std::string& path);

// Removes the folder and everything in it; false (with `why`) on failure.
// Refuses the root folder and a path that is itself a link.
bool RemoveFolderTree(const std::string& path, std::string* why = nullptr);

// Copies src (a folder with its contents, or a file) to dest; returns the
// entries met plus 1 when it made dest. `pattern` "*.*" copies every file,
// else files whose last four characters equal it. A destination inside the
// source is not copied again. progress.keepGoing() after each file; a stop
// gives 0.
long CopyFolderOrFile(const std::string& src, const std::string& dest, const std::string& pattern,
                      Progress& progress);

// Appends "/" and makes every missing folder of the path; false on failure.
bool MakeFolderPath(std::string& path);

// "New_Folder1".."New_Folder99": the first name not taken in the folder.
std::optional<std::string> NewFolderName(const std::string& folder);

// Renames without replacing: false when the new name exists or the rename fails.
bool RenameFolder(const std::string& from, const std::string& to);

} // namespace catalyx
