// The recent-file list: at most five full paths, most recent first, kept in
// the text file kaleidra.cfg (one path a line, CR LF, an empty line ends the
// list; written and read as platform::joinTextLines / splitTextLines, so a
// path of any letters comes back whole) in the program folder. Paths are
// compared without regard to ASCII case; a path already listed moves to the
// top in its new spelling.
#pragma once

#include "platform/files.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kaleidra {

class RecentFiles {
public:
    static constexpr std::size_t kMaxEntries = 5;
    static constexpr const char* kFileName = "kaleidra.cfg";

    explicit RecentFiles(std::filesystem::path file) : file_(std::move(file)) {}

    // Reads the list file; a missing file gives no entries.
    // separatorShown(): the menu separator shows (false when an empty line
    // ended the list, even after entries). Gives what is wrong when a file is
    // there but cannot be read whole: it cannot be opened, a line the list
    // takes is not the full path of a picture free of control characters,
    // or the last one is cut off before its line end. The entries then hold
    // the good paths (still at most five), and the file is not touched.
    std::string load();
    // The same for the file's bytes: what load() makes of them.
    std::string parse(std::string_view bytes);
    // Puts `path` at the top and rewrites the file; nothing at all when it
    // already is entry 0. Says why when the rewrite failed (the list in
    // memory still changed, as the menu shows it) or the file is left alone.
    platform::WriteResult add(const std::string& path);
    // Writes the entries as they are (the good paths of a damaged file once
    // it is kept aside); says why when it could not, or the file is left alone.
    platform::WriteResult save() const;
    // The bytes save() writes.
    std::string fileBytes() const;
    // From now on the file is never written: something there that could not
    // be moved aside is left as it is.
    void leaveFileAlone() { leftAlone_ = true; }

    const std::vector<std::string>& entries() const { return entries_; }
    bool separatorShown() const { return separator_; }
    const std::filesystem::path& file() const { return file_; }

    static bool samePath(const std::string& a, const std::string& b);

private:
    std::filesystem::path file_;
    std::vector<std::string> entries_;
    bool separator_ = false;
    bool leftAlone_ = false;
};

} // namespace kaleidra
