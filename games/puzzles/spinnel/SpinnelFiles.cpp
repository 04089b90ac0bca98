/*
 * Reads and writes the picture list and the settings as lines of text, and collects picture files
 * from a folder tree. Parsing and formatting work on strings and are kept apart from the few
 * functions that touch the disk. Refused text comes back as an empty optional or a filled problem
 * with a reason, while a missing or unreadable file counts as empty or zero.
 */
#include "games/puzzles/spinnel/SpinnelFiles.h"

#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <limits>
#include <system_error>

namespace spinnel {

namespace fs = std::filesystem;

namespace {

// An offset field as Val and CInt read it, held to the stored 16 bits.
std::optional<std::int16_t> offsetField(std::string_view text, std::string* reason)
{
    // Half-even rounding sends a tie to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    const auto n = platform::leadingNumberInRange<std::int16_t>(text, std::numeric_limits<std::int16_t>::min(),
                                                                std::numeric_limits<std::int16_t>::max(),
                                                                platform::Rounding::HalfEven);
    if (!n && reason)
        *reason = n.reason;
    return n.value;
}

} // namespace

std::optional<PictureEntry> parseListLine(std::string_view line, std::string* reason)
{
    const auto fields = platform::split(line, "\t");
    PictureEntry e;
    if (!fields.empty())
        e.path = fields[0];
    // Offsets may be missing, in which case the entry keeps its defaults, and fields after the
    // third are ignored. An offset that is there but cannot be read refuses the whole line.
    for (std::size_t k = 1; k < 3 && k < fields.size(); ++k) {
        const auto v = offsetField(fields[k], reason);
        if (!v)
            return std::nullopt;
        (k == 1 ? e.x : e.y) = *v;
    }
    return e;
}

std::string listLine(const PictureEntry& entry)
{
    return entry.path + "\t" + platform::numberText(entry.x) + "\t" + platform::numberText(entry.y);
}

ListRead readPictureList(const std::vector<std::string>& lines,
                         const std::function<bool(const std::string&)>& valid, int capacity)
{
    ListRead out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string why;
        // The line is parsed before its path is checked, so a bad offset refuses the list even
        // when the picture itself would have been skipped. Nothing read so far is kept then.
        std::optional<PictureEntry> read = parseListLine(lines[i], &why);
        if (!read) {
            out.entries.clear();
            out.full = false;
            out.problem = "line " + std::to_string(i + 1) + ": " + why;
            return out;
        }
        PictureEntry& e = *read;
        if (e.path.empty() || !valid(e.path))
            continue;
        // Full means that a further valid entry was found, not that the list is just filled: with
        // capacity 2, two valid lines leave it false and a third sets it. Lines after that one are
        // not read, so errors in them go unreported.
        if (static_cast<int>(out.entries.size()) == capacity) {
            out.full = true;
            break;
        }
        out.entries.push_back(std::move(e));
    }
    return out;
}

std::vector<std::string> listFileLines(const fs::path& file)
{
    // The caller cannot tell a file that failed to read from an empty one.
    return platform::readTextLines(file).value_or(std::vector<std::string>{});
}

std::string pictureListBytes(const std::vector<PictureEntry>& entries)
{
    std::vector<std::string> lines;
    lines.reserve(entries.size());
    for (const PictureEntry& e : entries)
        lines.push_back(listLine(e));
    return platform::joinTextLines(lines);
}

platform::WriteResult writePictureList(const fs::path& file, const std::vector<PictureEntry>& entries)
{
    return platform::OwnFile(file).write(pictureListBytes(entries));
}

std::uintmax_t fileSizeOrZero(const fs::path& path)
{
    // The error_code overloads report a failure here instead of throwing.
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(path, ec))
        return 0;
    const auto n = fs::file_size(path, ec);
    return ec ? 0 : n;
}

std::optional<Settings> parseSettings(std::string_view bytes, const Settings& base, std::string& reason)
{
    const std::vector<std::string> lines = platform::splitTextLines(bytes);
    // Works on a copy, so a line that is absent keeps the value from base and a refusal changes
    // nothing but reason.
    Settings out = base;
    if (!lines.empty()) {
        const std::optional<long long> pause = platform::wholeNumber(lines[0], 3);
        if (!pause || *pause < 0 || *pause > 200) {
            reason = "its first line is not a solve pause from 0 to 200";
            return std::nullopt;
        }
        out.pause = static_cast<int>(*pause);
    }
    if (lines.size() > 2) {
        reason = "it holds more than the two lines of the settings";
        return std::nullopt;
    }
    if (lines.size() > 1) {
        const std::string& name = lines[1];
        // The cast matters where char is signed: the bytes of accented letters in UTF-8 would be
        // negative there, hence below 0x20, and would pass for control characters.
        const bool control = std::any_of(name.begin(), name.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
        });
        // A name that ends in a folder separator names no list: written back
        // as its bare name it would leave an empty line.
        if (platform::trim(platform::nameOf(name)).empty() || control) {
            reason = "its second line is not the name of a picture list";
            return std::nullopt;
        }
        out.listName = name;
    }
    return out;
}

std::vector<std::string> settingsLines(int pause, const std::string& listPath)
{
    // The order must match parseSettings, pause first. The folder of the list is dropped, so
    // reading the settings back gives the bare name.
    return {platform::numberText(pause), platform::nameOf(listPath)};
}

bool matchesPicturePattern(const std::string& name)
{
    for (const std::string& pattern : platform::split(kPicturePattern, ";"))
        if (platform::like(name, pattern, true))
            return true;
    return false;
}

namespace {

// Adds the matching files of one folder to found, then those of its subfolders in turn. The folder
// must end in a separator, because names are simply appended to it.
void scan(const std::string& folder, std::vector<std::string>& found,
          const std::function<void(const std::string&)>& denied)
{
    std::vector<std::string> files, subfolders;
    std::error_code ec;
    fs::directory_iterator it(fs::path(folder), ec);
    if (ec) {
        if (denied)
            denied(folder);
        return;
    }
    // A failed increment sets ec and moves the iterator to the end, so the error is dealt with
    // after the loop. That folder is reported and its gathered names are dropped, while files
    // found in other folders stay.
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec)
            break;
        const fs::directory_entry& entry = *it;
        const std::string name = entry.path().filename().string();
        std::error_code e2;
        if (entry.is_symlink(e2) && entry.is_directory(e2))
            continue; // a link to a folder: never followed, it may lead back up the tree
        if (entry.is_directory(e2) && !entry.is_symlink(e2)) {
            if (!name.empty() && name.front() != '.')
                subfolders.push_back(folder + name + "/");
        } else if (entry.is_regular_file(e2) && !name.empty() && name.front() != '.' && matchesPicturePattern(name)) {
            files.push_back(name);
        }
    }
    if (ec) {
        if (denied)
            denied(folder);
        return;
    }
    // Directory order is unspecified, so sorting makes the result repeatable. With matching files
    // b and A and a subfolder c holding d, the order is A, b, c/d.
    std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
        return platform::compareNoCase(a, b) < 0;
    });
    std::sort(subfolders.begin(), subfolders.end(), [](const std::string& a, const std::string& b) {
        return platform::compareNoCase(a, b) < 0;
    });
    for (const std::string& f : files)
        found.push_back(folder + f);
    for (const std::string& sub : subfolders)
        scan(sub, found, denied);
}

} // namespace

std::vector<std::string> findDirFiles(const std::string& folder,
                                      const std::function<void(const std::string&)>& denied)
{
    std::string root = folder;
    // Supplies the separator that scan relies on. An empty folder becomes "/", the root of the
    // file system.
    if (root.empty() || (root.back() != '/' && root.back() != '\\'))
        root += '/';
    std::vector<std::string> found;
    scan(root, found, denied);
    return found;
}

} // namespace spinnel
