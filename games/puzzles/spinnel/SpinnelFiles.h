// The picture list file, the settings file and the folder scan.
//
// List file: one entry a line, "path TAB x TAB y", the offsets in the signed
// text form (" 0"); read with any line end, written CR LF and atomically.
// Settings file "Spinnel.cfg": line 1 the solve pause (0..200), line 2 the
// list file's bare name; a file that is not that is refused as damaged.
// Std-only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace spinnel {

constexpr int kMaxPictures = 1000;
constexpr const char* kListFileName = "SpinnelConfig.rot";
constexpr const char* kSettingsFileName = "Spinnel.cfg";
constexpr const char* kDefaultPicture = "alpha1.png";
// Files the picture commands and the folder scan take.
constexpr const char* kPicturePattern = "*.bmp;*.jpg;*.dib;*.gif;*.wmf;*.enf;*.png";

struct PictureEntry {
    std::string path;
    std::int16_t x = 0;
    std::int16_t y = 0;
    bool operator==(const PictureEntry&) const = default;
    // Whole picture scaled onto the board, or a board-sized part copied.
    bool scaled() const { return !(x > 0 || y != 0); }
};

// One line's entry; nullopt, with `reason` saying why, when an offset is out
// of the 16 bits it is stored in (the list is then damaged).
std::optional<PictureEntry> parseListLine(std::string_view line, std::string* reason = nullptr);
std::string listLine(const PictureEntry& entry);

struct ListRead {
    std::vector<PictureEntry> entries;
    bool full = false; // a valid line beyond the capacity stopped the reading
    std::string problem; // why the list is damaged ("line 3: ..."), no entries then
};
// Valid entries of the lines in order, up to `capacity`; `valid` says
// whether an entry's picture file exists and is not empty. A line that
// parseListLine refuses makes the whole list damaged.
ListRead readPictureList(const std::vector<std::string>& lines,
                         const std::function<bool(const std::string&)>& valid, int capacity = kMaxPictures);
// The file's lines, or none when it cannot be read.
std::vector<std::string> listFileLines(const std::filesystem::path& file);
// The list's bytes as they are written: one line per entry, CR LF.
std::string pictureListBytes(const std::vector<PictureEntry>& entries);
platform::WriteResult writePictureList(const std::filesystem::path& file, const std::vector<PictureEntry>& entries);

// The file's length in bytes; 0 when it is missing or cannot be measured.
std::uintmax_t fileSizeOrZero(const std::filesystem::path& path);

struct Settings {
    int pause = 50;
    std::string listName = kListFileName;
};
// The settings file's bytes as settingsLines writes them: at most two lines,
// the first a whole number 0..200, the second a name without control
// characters; a missing line keeps the value of `base`. Anything else is
// refused, with `reason` saying what is wrong, as a damaged file.
std::optional<Settings> parseSettings(std::string_view bytes, const Settings& base, std::string& reason);
std::vector<std::string> settingsLines(int pause, const std::string& listPath);

// Every picture file (matching kPicturePattern, without hidden files) of
// `folder` and its subfolders: a folder's own files in name order first,
// then its subfolders depth first. Links to folders are never followed.
// A folder that cannot be read is reported through `denied` and skipped.
std::vector<std::string> findDirFiles(const std::string& folder,
                                      const std::function<void(const std::string&)>& denied);
bool matchesPicturePattern(const std::string& name);

} // namespace spinnel
