#include "apps/kaleidra/engine/recent_files.h"

#include <algorithm>
#include <cctype>

#include "platform/files.h"

namespace kaleidra {

bool RecentFiles::samePath(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

void RecentFiles::load()
{
    entries_.clear();
    separator_ = false;
    const auto lines = platform::readLines(file_);
    if (!lines)
        return;
    for (const auto& line : *lines) {
        if (line.empty())
            return; // an empty line ends the list and leaves the separator hidden
        entries_.push_back(line);
        if (entries_.size() == kMaxEntries)
            break;
    }
    separator_ = !entries_.empty();
}

bool RecentFiles::add(const std::string& path)
{
    if (!entries_.empty() && samePath(entries_.front(), path))
        return true;
    std::erase_if(entries_, [&](const std::string& e) { return samePath(e, path); });
    if (entries_.size() >= kMaxEntries)
        entries_.resize(kMaxEntries - 1);
    entries_.insert(entries_.begin(), path);
    separator_ = true;
    return platform::writeLines(file_, entries_);
}

} // namespace kaleidra
