// Path, name and size helpers of the viewer and the file lister. Paths use
// "/"; sizes are 64-bit. Flag answers are 1 (yes) or 0 (no).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace files {

// Upper-case extension with its dot, searched over the whole text ("a.b/c"
// gives ".B/C"), or " " when there is no dot.
std::string GetExtension(std::string_view name);
// The text after the last "/"; the whole text when there is none.
std::string FileNameOf(std::string_view path);
// Length in bytes, 0 on any failure (missing, no access, a folder).
std::int64_t SafeFileLen(const std::string& path);
// The folder the main window's file tree shows, with a trailing "/", or empty:
// while a folder is being opened the path label's text (a leading CR LF
// dropped), else the root text of the folder the file tree lists (empty for
// the basket listing and an empty tree: see ListedFolderRoot).
std::string CurrentFolderPath(bool openingFolder, std::string_view pathLabel,
                              std::string_view listedFolderRoot);
// "0 bytes", "1.074 Kb", "1024 Kb", "1 Gb": three decimals, trailing zeros cut.
std::string FormatSize(double bytes);
// A view of a user's file (text, document text, a web page, a font sample)
// reads at most this much of it: its start, and a note (CutNote) saying how
// much of how much is shown, in FormatSize's sizes.
inline constexpr std::size_t kShownBytes = std::size_t(4) << 20;
std::string CutNote(std::uint64_t shownBytes, std::uint64_t fileBytes);
// Said after CutNote's words (or alone) when over-long lines were broken.
inline constexpr const char* kBrokenNote = "long lines are shown broken";
// "hh:mm:ss", each part at least two digits; hours are not limited.
std::string FormatDuration(int seconds);
// 0 only when the path or a folder on it does not exist; 1 otherwise (folders too).
int FileExists(const std::string& path);
// Deletes a file (never a folder) when it exists; failures are ignored.
void ForceDeleteFile(const std::string& path);
// Appends "/" to the caller's text when missing and makes every missing folder.
int EnsureFolderExists(std::string& path);

// The temporary folders one owner made, or adopted from an earlier run by
// their marker: the only folders it deletes. Each owner keeps its own list;
// a folder another owner made is not one of its own.
class OwnedFolders {
public:
    // A private temporary folder, with a trailing "/". `wanted` is used when
    // it does not exist yet (it is made) or holds the marker of an earlier
    // run of ours; an existing folder of someone else gets a private
    // subfolder instead, and an empty `wanted` one under the system's
    // temporary folder. Empty when nothing could be made.
    std::string create(const std::string& wanted);
    // Deletes the folder with everything in it, only when create() gave it;
    // any other folder is left alone and false returned.
    bool remove(const std::string& folder);

private:
    bool markAndOwn(const std::filesystem::path& folder);
    std::string privateFolderIn(const std::filesystem::path& parent);

    std::set<std::string> folders_;   // their canonical paths, without the trailing "/"
};

// The program the desktop opens the file with (its executable's full path),
// or empty. A missing file says "file missing", a missing folder "incorrect path".
std::string FindAssociatedProgram(const std::string& path);
// Test hook: the desktop's default application (a .desktop file name) for a
// MIME type; nullptr restores `xdg-mime query default`.
void setDefaultApplicationQuery(std::function<std::string(const std::string& mimeType)> query);

// Folder picker options (module state); the picker itself is
// BrowseForFolderPath below.
struct BrowseOptions {
    int BrowseForComputers = 0;   // 0x1000
    int BrowseForPrinters = 0;    // 0x2000
    int IncludeFiles = 0;         // 0x4000
    int DontGoBelowDomain = 1;    // 2
    int EditBox = 1;              // 0x10
    int ReturnFsAncestors = 1;    // 8
    int ReturnOnlyFsDirs = 1;     // 1
};
BrowseOptions& browseOptions();
void SetBrowseDefaults();
std::uint32_t BrowseOptionFlags();
// Asks for a folder through talk(): the folder chosen, or nullopt for a
// cancel. The caller keeps the answer where it is used.
std::optional<std::string> BrowseForFolderPath(const std::string& title);

// Used and total space of the file system holding `root`, as FormatSize texts;
// both "0 bytes" when it cannot be read.
void DriveSpaceTexts(const std::string& root, std::string& used, std::string& total);

} // namespace files
