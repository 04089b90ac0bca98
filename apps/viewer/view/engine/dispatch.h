// The view window's dispatch: which view shows a file of a given view kind,
// what view mode a view leaves, and the file history (newest first, one entry
// per path, files under the temporary folder kept out). No widgets.
#pragma once

#include "files/ViewerState.h"

#include <string>
#include <vector>

namespace viewer {

using files::ViewKind;

// The view that shows a file of `kind` (ViewTypeOfExtension): None for an
// archive, a TIF picture or an unknown kind. `fromHistory` is the history
// re-show, which shows no video.
ViewKind viewForKind(ViewKind kind, bool fromHistory);

// The view mode a view sets itself, None for those that leave it alone
// (a basket file, a video, a sound). Sheets and databases carry their
// source (the path, the working copy).
files::ShownView viewModeOf(ViewKind view, const std::string& path, const std::string& workingCopy = {});

// What the status bar and the history get after a view request.
struct ShownFile {
    bool toHistory = false;
    std::string status1;  // panel 1: the path, or the name alone for a temporary file
};
// `folder` with its trailing "/"; `tempFolder` the program's temporary folder.
ShownFile shownFile(const std::string& folder, const std::string& name, const std::string& tempFolder);

// The history combo's entries, newest first.
class FileHistory {
public:
    // Puts the path on top and drops the first older equal entry.
    void record(const std::string& path);
    const std::vector<std::string>& entries() const { return entries_; }
    // The newest `keep` entries, as the profile stores them (keep >= 1).
    std::vector<std::string> saved(int keep) const;
    void clear() { entries_.clear(); }

private:
    std::vector<std::string> entries_;
};

// "file not found:" CR LF path, for a history entry that is missing or empty;
// "" when the file can be shown.
std::string historyProblem(const std::string& path);

} // namespace viewer
