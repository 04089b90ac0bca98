// The viewer's profile "Viewer.pro": the options, layout and filter tabs of
// files::ViewerState plus what lives in window controls (the two trees'
// fonts, the live window and tree sizes, both histories), read into and
// written from plain data. Text lines are Windows-1252 with CR LF; numbers
// are " n " with each further number of a line at column 14k+1. The writer
// replaces the file atomically, so a failed write leaves the old profile.
#pragma once

#include "files/ViewerState.h"
#include "platform/files.h"

#include <string>
#include <vector>

namespace viewer {

struct TreeFont {
    std::string Name = "MS Sans Serif";
    float Size = 8.25f;
};

// A window or tree rectangle in twips; trees use only Width and Height.
struct TwipsRect {
    double Width = 0, Height = 0, Left = 0, Top = 0;
};

struct FolderHistoryEntry {
    std::string Path;
    int ItemData = 0; // 0 a visited folder, 1, 2, ... a drive entry
};

// What the profile holds beyond files::ViewerState. On load the sizes land in
// ViewerLayout; these fields carry what SaveProfile writes (the live sizes).
struct ProfileData {
    TreeFont DirTreeFont, FileTreeFont;
    TwipsRect Main, DirTree, FileTree, View;
    std::vector<std::string> FileHistory;          // as the list shows it, newest first
    std::vector<FolderHistoryEntry> FolderHistory; // as the list shows it
    // The temporary folder the user chose (TempFolders::chosen()), which the
    // profile keeps; Options.TempFolder is the private folder made inside it.
    // Load fills both with the line read; Save writes this one, or
    // Options.TempFolder when this is empty.
    std::string TempFolder;
};

constexpr const char* kProfileReadError = "error reading profile, defaults will be used";

struct ProfileLoad {
    int failed = 0;      // 0 read, -1 failed (show kProfileReadError)
    std::string reason;  // for logs and tests: the line or value that failed
};

// Reads `path` into `state` and `data`. Values read before a failure stay
// (as the original left them); the caller then applies the defaults
// (applyProfileDefaults). The file history comes back newest stored last
// first (every entry is put at the top), the folder history in stored order.
// The temporary folder line fills state.Options.TempFolder, which is only the
// folder wished for: the program works in a private folder inside it.
ProfileLoad LoadProfile(const std::string& path, files::ViewerState& state, ProfileData& data);
// The same from the profile's bytes, as the own-file layer read them.
ProfileLoad LoadProfileBytes(std::string_view bytes, files::ViewerState& state, ProfileData& data);

// The bytes SaveProfile writes.
std::string ProfileBytes(const files::ViewerState& state, const ProfileData& data);
// Writes the profile atomically; says why when it could not be written (the
// old file, if any, is then unchanged).
platform::WriteResult SaveProfile(const std::string& path, const files::ViewerState& state, const ProfileData& data);

// The defaults after a failed read: options, filter tabs (8) and tree fonts;
// ShowSystemHidden and HistoryLength keep what the read left, the histories
// are not cleared, the layout is the caller's (it measures its windows).
void applyProfileDefaults(files::ViewerState& state, ProfileData& data);

// One number line: " 16777215     0 ..." as the writer lays it out. Singles
// take at most 7 significant digits.
std::string profileNumberLine(const std::vector<double>& numbers);

} // namespace viewer
