#include "apps/catalyx/engine/add_files.h"

#include "apps/catalyx/engine/table_texts.h"
#include "files/archive/cArchive.h"
#include "files/archive/entry_helpers.h"
#include "files/tree/file_info.h"
#include "files/paths.h"
#include "files/view_kinds.h"
#include "platform/text.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sys/stat.h>
#include <system_error>

namespace catalyx {

namespace fs = std::filesystem;

namespace {

bool walkOne(const std::string& folder, bool hidden, std::set<std::pair<dev_t, ino_t>>& seen,
             const std::function<bool(const WalkedFile&)>& onFile,
             const std::function<void(const std::string&)>& onFolder)
{
    struct stat st{};
    if (::stat(folder.c_str(), &st) != 0 || !seen.insert({st.st_dev, st.st_ino}).second)
        return true;
    std::vector<std::string> subfolders;
    std::error_code ec;
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    if (ec)
        return true;
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec)
            break;
        const fs::directory_entry& e = *it;
        const std::string name = e.path().filename().string();
        if (!hidden && !name.empty() && name[0] == '.')
            continue;
        std::error_code tec;
        if (e.is_symlink(tec)) {
            // A link is listed when it leads to a file; a link to a folder
            // is never entered.
            if (!e.is_regular_file(tec))
                continue;
        } else if (e.is_directory(tec)) {
            subfolders.push_back(folder + name + "/");
            continue;
        } else if (!e.is_regular_file(tec)) {
            continue; // devices, pipes and sockets are no files to list
        }
        std::error_code sec;
        const auto size = e.file_size(sec);
        if (!onFile(WalkedFile{folder, name, sec ? 0 : static_cast<std::int64_t>(size)}))
            return false;
    }
    for (const std::string& sub : subfolders) {
        if (onFolder)
            onFolder(sub);
        if (!walkOne(sub, hidden, seen, onFile, onFolder))
            return false;
    }
    return true;
}

std::string upperAscii(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

bool negated(const std::string& c) { return (!c.empty() && c[0] == '#') || (c.size() > 1 && c[0] == '*' && c[1] == '#'); }

std::string withoutHashes(std::string c)
{
    c.erase(std::remove(c.begin(), c.end(), '#'), c.end());
    return c;
}

// m of one attribute criterion: 1 met, 0 not met (also when it cannot be read).
int criterionMet(const Criterion& c, const std::string& text)
{
    const std::string value = platform::toUpper(text);
    const std::string& crit = c.criterion;
    if (c.columnName.find("TIME") != std::string::npos || c.columnName.find("SIZE") != std::string::npos) {
        if (crit.empty())
            return 0;
        const char op = crit[0];
        double d = 0;
        if (c.columnName.find("TIME") != std::string::npos) {
            const auto want = ParseDay(crit.substr(1));
            const auto have = ParseDay(value);
            if (!want || !have)
                return 0;
            d = static_cast<double>(DaysBetween(*want, *have));
        } else {
            d = static_cast<double>(platform::roundHalfEven(platform::leadingNumber(value))) -
                static_cast<double>(c.number);
        }
        switch (op) {
        case '=': return d == 0;
        case '#': return d != 0;
        case '<': return d < 0;
        case '>': return d > 0;
        default: return 0;
        }
    }
    if (negated(crit))
        return 1 - (platform::like(value, "*" + withoutHashes(crit) + "*") ? 1 : 0);
    return platform::like(value, "*" + crit + "*") ? 1 : 0;
}

template <typename Items, typename Met>
bool fold(const Items& items, Met met)
{
    long result = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int m = met(items[i]);
        if (i == 0) {
            result = m;
        } else if (items[i].join == "OR") {
            result += m;
        } else if (items[i].join == "AND") {
            if (result <= 0)
                return false;
            result *= m;
        }
    }
    return result != 0;
}

constexpr const char* kArchiveKinds[] = {"ace", "cab", "rar", "zip"};

} // namespace

bool WalkFolder(const std::string& root, bool hidden, const std::function<bool(const WalkedFile&)>& onFile,
                const std::function<void(const std::string&)>& onFolder)
{
    std::string folder = root;
    AddTrailingSlash(folder);
    std::set<std::pair<dev_t, ino_t>> seen;
    return walkOne(folder, hidden, seen, onFile, onFolder);
}

bool QueryFilterMatches(const QueryFilter& f, const std::vector<std::string>& texts)
{
    return fold(f.attributes, [&](const Criterion& c) {
        const std::string text = (c.column >= 0 && c.column < static_cast<int>(texts.size()))
                                     ? texts[static_cast<std::size_t>(c.column)]
                                     : std::string();
        return criterionMet(c, text);
    });
}

int FileContainsText(const std::string& path, const std::string& pattern, Progress& progress)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return -1;
    const std::string pat = upperAscii(pattern);
    std::string previous;
    std::string block(1024, ' ');
    while (true) {
        if (!progress.keepGoing())
            return 0;
        std::fill(block.begin(), block.end(), ' ');
        in.read(block.data(), 1024);
        const auto got = in.gcount();
        if (got <= 0 && !previous.empty())
            return 0;
        const std::string current = upperAscii(block);
        if (platform::like(current, pat))
            return 1;
        if (!previous.empty() && platform::like(previous + current, pat))
            return 1;
        if (got < 1024)
            return 0;
        previous = current;
    }
}

bool ContentsFilterMatches(const QueryFilter& f, const std::string& path, Progress& progress)
{
    return fold(f.contents, [&](const ContentsCriterion& c) {
        const bool neg = negated(c.pattern);
        const int found = FileContainsText(path, neg ? withoutHashes(c.pattern) : c.pattern, progress);
        if (found < 0)
            return 0;
        return neg ? 1 - found : found;
    });
}

int FindArchiveEntry(const std::string& archivePath, const std::string& pattern)
{
    const std::string ext = files::GetExt(archivePath);
    if (std::find(std::begin(kArchiveKinds), std::end(kArchiveKinds), ext) == std::end(kArchiveKinds))
        return -1;
    std::vector<std::string> entries;
    files::cArchive archive;
    archive.ArchiveName = archivePath;
    archive.ArchiveExt = ext;
    archive.FileFound = [&](const files::ArchiveEntry& e) {
        std::string inner = e.path + e.FileName;
        std::replace(inner.begin(), inner.end(), '\\', '/');
        entries.push_back(inner);
    };
    archive.GetInfo();
    std::sort(entries.begin(), entries.end(), [](const std::string& a, const std::string& b) {
        return platform::compareNoCase(a, b) < 0;
    });
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (platform::like(platform::toUpper(entries[i]), pattern))
            return static_cast<int>(i);
    return -1;
}

void FillColumnTexts(const FileTable& table, const std::string& path, int first, int last, int sizeUnit,
                     std::vector<std::string>& texts, std::int64_t knownSize)
{
    if (texts.size() < static_cast<std::size_t>(table.columnCount() + 1))
        texts.resize(static_cast<std::size_t>(table.columnCount() + 1));
    std::optional<files::FindData> find;
    auto data = [&]() -> const files::FindData& {
        if (!find)
            find = files::GetFindData(path);
        return *find;
    };
    auto flag = [](bool on) { return std::string(on ? "True" : "False"); };
    auto date = [](const files::CalendarTime& t) { return DayText(Day{t.year, t.month, t.day}); };
    for (int i = std::max(1, first); i <= std::min(last, table.columnCount()); ++i) {
        const int code = table.column(i).code;
        if (code < 0)
            continue;
        std::string& t = texts[static_cast<std::size_t>(i)];
        t = " ";
        switch (code) {
        case ARCHIVE: case COMPRESS: case NORMAL: case SYSTEM: case TEMPORARY:
            t = flag(false); // no such attributes on this system
            break;
        case HIDDEN: t = flag(data().hidden); break;
        case READONLY: t = flag(data().readOnly); break;
        case CREATIONTIME: t = date(data().creation); break;
        case LASTACCESSTIME: t = date(data().lastAccess); break;
        case LASTWRITETIME: t = date(data().lastWrite); break;
        case SIZE: {
            std::int64_t len = knownSize;
            if (len < 0) {
                std::error_code ec;
                const auto s = fs::file_size(path, ec);
                len = ec ? 0 : static_cast<std::int64_t>(s);
            }
            t = FormatSizeInUnit(std::to_string(len), sizeUnit);
            break;
        }
        case TYPE: t = files::FileTypeName(path); break;
        case ICONINDEX:
            t = std::to_string(files::IconIndexOfExtension(files::GetExtension(files::FileNameOf(path))));
            break;
        default: break; // version strings: no source here
        }
    }
}

AddResult AddFolderToTable(FileTable& table, const std::string& folder, const ListerOptions& options,
                           const QueryFilter& filter, Progress& progress)
{
    AddResult result;
    std::string root = folder;
    if (root.empty()) {
        result.refused = true;
        return result;
    }
    progress.begin(root);
    if (options.ClearTableOnAdd == 1) {
        table.clear();
    }
    const int before = table.rowCount();
    progress.status(0, "Folders");
    progress.middle("adding files, click here to stop");
    const int dirCol = table.directoryColumn(), nameCol = table.nameColumn();
    const bool hidden = (options.FileAttributeMask & 2) != 0 || (options.FolderAttributeMask & 2) != 0;
    const bool hiddenFiles = (options.FileAttributeMask & 2) != 0;
    const std::string zipped = platform::toUpper(options.FileTypeLists[2]);
    std::vector<std::string> texts(static_cast<std::size_t>(table.columnCount() + 1));
    long folders = 0;
    const bool completed = WalkFolder(
        root, hidden,
        [&](const WalkedFile& f) {
            if (!hiddenFiles && !f.name.empty() && f.name[0] == '.')
                return progress.keepGoing();
            const std::string path = f.folder + f.name;
            if (dirCol)
                texts[static_cast<std::size_t>(dirCol)] = f.folder;
            if (nameCol)
                texts[static_cast<std::size_t>(nameCol)] = f.name;
            FillColumnTexts(table, path, 1, table.columnCount(), options.SizeUnit, texts, f.size);
            bool taken = true;
            if (!filter.ArchiveNameFilter.empty()) {
                const std::string ext = platform::toUpper(platform::trim(files::GetExt(f.name)));
                taken = !ext.empty() && zipped.find(ext) != std::string::npos &&
                        FindArchiveEntry(path, filter.ArchiveNameFilter) != -1;
            } else {
                if (!filter.attributes.empty())
                    taken = QueryFilterMatches(filter, texts);
                if (taken && !filter.contents.empty())
                    taken = ContentsFilterMatches(filter, path, progress);
            }
            if (taken) {
                FileRow row;
                row.extKey = ExtensionKey(f.name);
                row.cells.assign(texts.begin() + 1, texts.end());
                table.addRow(std::move(row));
            }
            return progress.keepGoing();
        },
        [&](const std::string&) { progress.countLabel(++folders); });
    result.aborted = !completed;
    result.added = table.rowCount() - before;
    if (result.added == 0) {
        if (!filter.ArchiveNameFilter.empty())
            result.emptyMessage = "no ZIPPED files found containing files with NAME= " + filter.ArchiveNameFilter;
        else if (filter.any())
            result.emptyMessage = "no files found matching filter criteria";
        else
            result.emptyMessage = std::string("directory is empty.") + kLineBreak + root;
    }
    return result;
}

} // namespace catalyx

namespace catalyx {

std::array<std::string, 23> GetFileProperties(const std::string& path)
{
    files::GetFileProperties(path, 1);
    std::array<std::string, 23> out = files::FilePropertyTexts;
    const auto d = files::GetFindData(path);
    out[8] = d.size == 0 ? std::string() : platform::formatNumber(static_cast<double>(d.size), "###,###,###");
    return out;
}

} // namespace catalyx
