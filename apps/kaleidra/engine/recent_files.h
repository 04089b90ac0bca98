// The recent-file list: at most five full paths, most recent first, kept in
// the text file kaleidra.cfg (one path a line, CR LF, an empty line ends the
// list) in the program folder. Paths are compared without regard to case; a
// path already listed moves to the top in its new spelling.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kaleidra {

class RecentFiles {
public:
    static constexpr std::size_t kMaxEntries = 5;
    static constexpr const char* kFileName = "kaleidra.cfg";

    explicit RecentFiles(std::filesystem::path file) : file_(std::move(file)) {}

    // Reads the list file; a missing or unreadable file gives no entries.
    // separatorShown(): the menu separator shows (false when an empty line
    // ended the list, even after entries).
    void load();
    // Puts `path` at the top and rewrites the file; nothing at all when it
    // already is entry 0. False when the rewrite failed (the list in memory
    // still changed, as the menu shows it).
    bool add(const std::string& path);

    const std::vector<std::string>& entries() const { return entries_; }
    bool separatorShown() const { return separator_; }
    const std::filesystem::path& file() const { return file_; }

    static bool samePath(const std::string& a, const std::string& b);

private:
    std::filesystem::path file_;
    std::vector<std::string> entries_;
    bool separator_ = false;
};

} // namespace kaleidra
