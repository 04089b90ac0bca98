#include "apps/kaleidra/engine/recent_files.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/text.h"

namespace kaleidra {

bool RecentFiles::samePath(const std::string& a, const std::string& b)
{
    return platform::equalsAsciiNoCase(a, b);
}

namespace {

// A full path as the list keeps one: no control characters (a name's bytes
// that are not UTF-8 are its own), rooted ("/x", "\\x" or "C:\x"), and
// naming a file rather than ending in a folder separator.
bool fullPicturePath(const std::string& line)
{
    if (std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
        return false;
    const bool rooted = line.front() == '/' || line.front() == '\\'
                        || (line.size() > 2 && platform::isAsciiLetter(line[0]) && line[1] == ':'
                            && (line[2] == '\\' || line[2] == '/'));
    return rooted && line.back() != '/' && line.back() != '\\';
}

} // namespace

std::string RecentFiles::load()
{
    entries_.clear();
    separator_ = false;
    const auto bytes = platform::readBytes(file_);
    if (!bytes) {
        std::error_code ec;
        return std::filesystem::exists(file_, ec) ? "it cannot be opened" : "";
    }
    return parse(*bytes);
}

std::string RecentFiles::parse(std::string_view bytes)
{
    entries_.clear();
    separator_ = false;
    const auto lines = platform::splitTextLines(bytes);
    // The writer ends every line, so a last line without its end was cut off.
    const bool lastCut = !bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r';
    std::string problem;
    bool ended = false;
    for (std::size_t i = 0; i < lines.size() && entries_.size() < kMaxEntries; ++i) {
        if (lines[i].empty()) {
            ended = true; // an empty line ends the list and leaves the separator hidden
            break;
        }
        const bool cut = lastCut && i + 1 == lines.size();
        if (!cut && fullPicturePath(lines[i]))
            entries_.push_back(lines[i]);
        else if (problem.empty())
            problem = "line " + std::to_string(i + 1) + (cut ? " is cut off" : " is not the full path of a picture");
    }
    separator_ = !ended && !entries_.empty();
    return problem;
}

platform::WriteResult RecentFiles::save() const
{
    if (leftAlone_)
        return {platform::WriteError::DamagedNotSetAside, 0};
    return platform::writeFileAtomic(file_, fileBytes());
}

std::string RecentFiles::fileBytes() const { return platform::joinTextLines(entries_); }

platform::WriteResult RecentFiles::add(const std::string& path)
{
    if (!entries_.empty() && samePath(entries_.front(), path))
        return {};
    std::erase_if(entries_, [&](const std::string& e) { return samePath(e, path); });
    if (entries_.size() >= kMaxEntries)
        entries_.resize(kMaxEntries - 1);
    entries_.insert(entries_.begin(), path);
    separator_ = true;
    return save();
}

} // namespace kaleidra
