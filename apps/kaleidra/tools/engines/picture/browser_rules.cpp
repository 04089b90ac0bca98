/*
 * Finds the picture files of a folder by wildcard, steps from a folder text to its parent or root,
 * and ties a point in the thumbnail grid to a file index and its tip text. The functions keep no
 * state: page, file count and folder come from the caller. Indexes count from 0 and pages from 1.
 */
#include "apps/kaleidra/tools/engines/picture/browser_rules.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/text.h"

namespace kaleidra {

namespace {

std::string lower(const std::string& s) { return platform::asciiLower(s); }

// Empty pieces are dropped and the rest lowered for wildMatch: "*.BMP;;*.jpg" gives "*.bmp" and
// "*.jpg".
std::vector<std::string> splitPatterns(const std::string& pattern)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= pattern.size()) {
        // Without a further semicolon find gives npos, which min turns into the text's end; start
        // then passes the size and the loop stops.
        const std::size_t end = std::min(pattern.find(';', start), pattern.size());
        if (end > start)
            out.push_back(lower(pattern.substr(start, end - start)));
        start = end + 1;
    }
    return out;
}

// "*" and "?" wildcards, on lower-case texts.
bool wildMatch(const char* p, const char* s)
{
    for (; *p; ++p, ++s) {
        if (*p == '*') {
            // Tries the rest of the pattern at every tail of the text; the call after the loop
            // covers the empty tail, so a closing "*" also matches nothing.
            for (; *s; ++s)
                if (wildMatch(p + 1, s))
                    return true;
            return wildMatch(p + 1, s);
        }
        if (!*s || (*p != '?' && *p != *s))
            return false;
    }
    return *s == 0;
}

} // namespace

bool listPictureFiles(const std::string& folder, const std::string& pattern, std::vector<std::string>& names)
{
    names.clear();
    if (folder.empty())
        return false;
    const auto patterns = splitPatterns(pattern);
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec)
        return false;
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec)
            return false;
        // A separate error code, so an entry whose type cannot be read is skipped without ending
        // the listing.
        std::error_code kind;
        if (!it->is_regular_file(kind))
            continue;
        const std::string name = it->path().filename().string();
        const std::string low = lower(name);
        if (std::any_of(patterns.begin(), patterns.end(),
                        [&](const std::string& p) { return wildMatch(p.c_str(), low.c_str()); }))
            names.push_back(name);
    }
    // Names differing only in case fall back to plain order, which keeps the result independent of
    // the directory's own order.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = lower(a), lb = lower(b);
        return la != lb ? la < lb : a < b;
    });
    return true;
}

std::string parentFolderOf(const std::string& text)
{
    if (text.size() <= 3)
        return {};
    // Drops the closing slash first, so that rfind meets the one before it: "/home/pics/" becomes
    // "/home/".
    std::string cut = text.substr(0, text.size() - 1);
    const auto slash = cut.rfind('/');
    if (slash == std::string::npos)
        return {};
    return cut.substr(0, slash + 1);
}

std::string driveRootOf(const std::string& text)
{
    return text.size() > 3 ? "/" : std::string();
}

int thumbnailIndexAt(int page, int x, int y, int files)
{
    // Division truncates towards zero, so a slightly negative point would otherwise land in the
    // first column or row.
    if (x < 0 || y < 0)
        return -1;
    const int column = x / kCellSize, row = y / kCellSize;
    // A point right of the eighth column, or below the fourth row, would
    // otherwise name a cell of the next row or page.
    if (column >= kCellColumns || row >= kCellRows)
        return -1;
    const int index = (page - 1) * kPerPage + column + kCellColumns * row;
    return index >= 0 && index < files ? index : -1;
}

std::string thumbnailTip(int index, int files, const std::string& folder, const std::string& name)
{
    return "File" + platform::numberText(index + 1) + " of" + platform::numberText(files) + "=" + folder + name;
}

} // namespace kaleidra
