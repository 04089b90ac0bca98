/*
 * Fills a file table from a folder tree and decides which files belong in it. AddFolderToTable
 * drives the work: WalkFolder hands it one file at a time, the column texts are written into a
 * reused buffer, the query filter is tested against those texts, the file's contents or an
 * archive's entries, and a file that passes becomes a row. The Progress object is asked between
 * files and between blocks of a contents search, and a refusal ends the walk with the rows added
 * so far kept. Folders that cannot be read are collected on the way and reported in the result.
 */
#include "apps/catalyx/engine/add_files.h"

#include "apps/catalyx/engine/table_texts.h"
#include "files/archive/list_archive.h"
#include "files/archive/entry_helpers.h"
#include "files/tree/file_info.h"
#include "files/paths.h"
#include "files/view_kinds.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <set>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace catalyx {

namespace fs = std::filesystem;

namespace {

// The viewer's default options and filter tabs, which the icon number of
// files/ reads; Catalyx keeps no viewer options of its own.
const files::ViewerState& viewerDefaults()
{
    // Built on the first call and shared by all later ones, so the defaults are not made again for
    // each file.
    static const files::ViewerState state = files::defaultViewerState();
    return state;
}

// Lists one folder through its descriptor: each entry's type comes from the
// listing where the file system gives it, and each file costs one stat by
// name relative to the folder, not a lookup of its whole path.
bool walkOne(const std::string& folder, bool hidden, std::set<std::pair<dev_t, ino_t>>& seen,
             const std::function<bool(const WalkedFile&)>& onFile,
             const std::function<void(const std::string&)>& onFolder, const UnreadableFolder& onUnreadable)
{
    const auto unreadable = [&](int err) {
        if (onUnreadable)
            onUnreadable(folder, platform::printableText(std::strerror(err), 120));
    };
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat st{};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        // errno is saved before close, which may change it.
        const int err = errno;
        if (fd >= 0)
            ::close(fd);
        unreadable(err);
        // True means "go on": an unreadable folder is reported but does not end the walk. False is
        // returned just when onFile asked to stop.
        return true;
    }
    // Device and inode identify a folder whatever path led to it. One reached a second time, as
    // through a bind mount, is skipped, so the recursion cannot go round for ever.
    if (!seen.insert({st.st_dev, st.st_ino}).second) {
        ::close(fd);
        return true;
    }
    // On success the stream owns the descriptor and closedir closes it, so fd stays usable for
    // fstatat until then. On failure it is still ours to close.
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        const int err = errno;
        ::close(fd);
        unreadable(err);
        return true;
    }
    // Subfolders are gathered here and entered after closedir, so a deep tree holds just one
    // folder open at a time. It also means that a folder's own files come before those of its
    // subfolders.
    std::vector<std::string> subfolders;
    std::string name;
    bool stopped = false;
    while (const dirent* e = ::readdir(dir)) {
        name.assign(e->d_name);
        if (name == "." || name == "..")
            continue;
        if (!hidden && name[0] == '.')
            continue;
        unsigned char type = e->d_type;
        struct stat info{};
        bool statted = false;
        // Some file systems leave the type out of the listing. The entry itself is then examined
        // without following links, so that a link is still recognised as one below.
        if (type == DT_UNKNOWN) {
            if (::fstatat(fd, e->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            type = S_ISLNK(info.st_mode)   ? DT_LNK
                   : S_ISDIR(info.st_mode) ? DT_DIR
                   : S_ISREG(info.st_mode) ? DT_REG
                                           : DT_UNKNOWN;
            // For a regular file this answer is already the full one, so the stat further down is
            // saved.
            statted = type == DT_REG;
        }
        if (type == DT_DIR) {
            subfolders.push_back(folder + name + "/");
            continue;
        }
        if (type == DT_LNK) {
            // A link is listed when it leads to a file; a link to a folder
            // is never entered.
            if (::fstatat(fd, e->d_name, &info, 0) != 0 || !S_ISREG(info.st_mode))
                continue;
            statted = true;
        } else if (type != DT_REG) {
            continue; // devices, pipes and sockets are no files to list
        }
        // A file that vanishes or cannot be examined at this point is still listed, with size 0
        // and a null info.
        if (!statted)
            statted = ::fstatat(fd, e->d_name, &info, 0) == 0;
        // The info pointer refers to a local of this pass of the loop, so onFile must not keep it
        // after returning.
        if (!onFile(WalkedFile{folder, name, statted ? static_cast<std::int64_t>(info.st_size) : 0,
                               statted ? &info : nullptr})) {
            stopped = true;
            break;
        }
    }
    ::closedir(dir);
    if (stopped)
        return false;
    for (const std::string& sub : subfolders) {
        if (onFolder)
            onFolder(sub);
        if (!walkOne(sub, hidden, seen, onFile, onFolder, onUnreadable))
            return false;
    }
    return true;
}

// Changes a to z and leaves all other bytes alone, so binary blocks keep their length and
// positions.
std::string upperAscii(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// A criterion is negative when it begins with "#" or "*#". A "#" further on does not negate it,
// though withoutHashes takes out every one.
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
    // The column name is searched, not compared, because a SIZE name carries its unit and TIME
    // ends several names.
    if (c.columnName.find("TIME") != std::string::npos || c.columnName.find("SIZE") != std::string::npos) {
        if (crit.empty())
            return 0;
        const char op = crit[0];
        double d = 0;
        if (c.columnName.find("TIME") != std::string::npos) {
            const auto want = ParseDay(crit.substr(1));
            const auto have = ParseDay(value);
            // When either date cannot be read the criterion is not met, whichever operator it has,
            // "#" included.
            if (!want || !have)
                return 0;
            d = static_cast<double>(DaysBetween(*want, *have));
        } else {
            // The shown number is rounded before it is compared: a cell of "10.4 Kb" counts as 10
            // and so meets "=" with the number 10.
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
    // For "#draft" the text is tested against "*draft*" and the answer turned round, so a text
    // without the word gives 1.
    if (negated(crit))
        return 1 - (platform::like(value, "*" + withoutHashes(crit) + "*") ? 1 : 0);
    return platform::like(value, "*" + crit + "*") ? 1 : 0;
}

// Joins the answers strictly from left to right, with no precedence of AND over OR: 1 OR 0 AND 0
// becomes 1, then 0, and so false. An AND that meets a result of 0 ends the whole test, even if an
// OR follows. An empty list gives false, so callers must test for emptiness before asking.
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

} // namespace

bool WalkFolder(const std::string& root, bool hidden, const std::function<bool(const WalkedFile&)>& onFile,
                const std::function<void(const std::string&)>& onFolder, const UnreadableFolder& onUnreadable)
{
    std::string folder = root;
    // walkOne builds paths by plain joining, so every folder name it gets must end in a slash.
    AddTrailingSlash(folder);
    std::set<std::pair<dev_t, ino_t>> seen;
    return walkOne(folder, hidden, seen, onFile, onFolder, onUnreadable);
}

bool QueryFilterMatches(const QueryFilter& f, const std::vector<std::string>& texts)
{
    return fold(f.attributes, [&](const Criterion& c) {
        // A criterion whose column lies outside the texts is tested against an empty text.
        const std::string text = (c.column >= 0 && c.column < static_cast<int>(texts.size()))
                                     ? texts[static_cast<std::size_t>(c.column)]
                                     : std::string();
        return criterionMet(c, text);
    });
}

// Searches the file in blocks of 1024 bytes, ignoring ASCII case. Returns 1 when found, 0 when not
// found or stopped, and -1 when the file cannot be opened.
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
        // The last read may be short, and blanking the block first keeps bytes of the previous
        // read out of the test.
        std::fill(block.begin(), block.end(), ' ');
        in.read(block.data(), 1024);
        const auto got = in.gcount();
        // A file of exactly 2048 bytes ends here, on a third read that brings nothing. An empty
        // file goes on and is tested once as a block of blanks.
        if (got <= 0 && !previous.empty())
            return 0;
        const std::string current = upperAscii(block);
        if (platform::like(current, pat))
            return 1;
        // Joining two neighbouring blocks finds a text that crosses their border, such as a word
        // from byte 1020 to 1030.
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
        // A file that cannot be opened meets neither a plain nor a negative criterion. Without
        // this test the -1 would turn into 2 under the negation.
        if (found < 0)
            return 0;
        return neg ? 1 - found : found;
    });
}

// Returns the place of the first matching entry, counted from 0 in the listing sorted without
// regard to case, not in the archive's own order. The result is -1 when nothing matches or the
// file is of no known archive kind.
int FindArchiveEntry(const std::string& archivePath, const std::string& pattern)
{
    const auto kind = files::archiveKindOf(files::GetExt(archivePath));
    if (!kind)
        return -1;
    std::vector<std::string> entries;
    const files::ArchiveContents listed = files::listArchive(archivePath, *kind);
    for (const files::ArchiveEntry& e : listed.entries()) {
        std::string inner = e.folder + e.name;
        std::replace(inner.begin(), inner.end(), '\\', '/');
        entries.push_back(inner);
    }
    std::sort(entries.begin(), entries.end(), [](const std::string& a, const std::string& b) {
        return platform::compareNoCase(a, b) < 0;
    });
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (platform::like(platform::toUpper(entries[i]), pattern))
            return static_cast<int>(i);
    return -1;
}

namespace {

// The local day of a file time as the file-information reader gives it: a
// time of 0 milliseconds is no time and reads as its zero day.
Day dayOf(const struct timespec& ts)
{
    const Day zero{1601, 1, 1};
    if (static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000 == 0)
        return zero;
    std::tm tm{};
    const std::time_t t = ts.tv_sec;
    if (!::localtime_r(&t, &tm))
        return zero;
    // tm counts years from 1900 and months from 0, so 124 and 0 stand for January 2024.
    return Day{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

// The birth day where the file system keeps one, else the last write day.
Day creationDayOf(const std::string& path, const struct stat& info)
{
    struct statx sx{};
    // statx can succeed without supplying a birth time, so the returned mask has to be checked as
    // well.
    if (::statx(AT_FDCWD, path.c_str(), AT_NO_AUTOMOUNT, STATX_BTIME, &sx) == 0 && (sx.stx_mask & STATX_BTIME)) {
        const struct timespec birth{static_cast<std::time_t>(sx.stx_btime.tv_sec),
                                    static_cast<long>(sx.stx_btime.tv_nsec)};
        if (static_cast<long long>(birth.tv_sec) * 1000 + birth.tv_nsec / 1000000 != 0)
            return dayOf(birth);
    }
    return dayOf(info.st_mtim);
}

// Writes the texts of columns first to last, where slot i belongs to column i and slot 0 is left
// alone. A null info means that the file could not be examined: its dates show the zero day and
// its flags "False".
void fillTexts(const FileTable& table, const std::string& folder, const std::string& name, const struct stat* info,
               std::int64_t size, int first, int last, int sizeUnit, std::vector<std::string>& texts)
{
    if (texts.size() < static_cast<std::size_t>(table.columnCount() + 1))
        texts.resize(static_cast<std::size_t>(table.columnCount() + 1));
    auto flag = [](bool on) { return std::string(on ? "True" : "False"); };
    // `when` is read only if info is set, which is why the callers below may pass null without it.
    auto date = [&](const struct timespec* when) { return DayText(info ? dayOf(*when) : Day{1601, 1, 1}); };
    for (int i = std::max(1, first); i <= std::min(last, table.columnCount()); ++i) {
        const int code = table.column(i).code;
        // DIRECTORY and NAME have negative codes. Their texts are left for the caller to set.
        if (code < 0)
            continue;
        std::string& t = texts[static_cast<std::size_t>(i)];
        switch (code) {
        case ARCHIVE: case COMPRESS: case NORMAL: case SYSTEM: case TEMPORARY:
            t = flag(false); // no such attributes on this system
            break;
        case HIDDEN: t = flag(info && !name.empty() && name[0] == '.'); break;
        // Read-only: nobody may write it (the permission bits, whoever asks).
        case READONLY: t = flag(info && !(info->st_mode & (S_IWUSR | S_IWGRP | S_IWOTH))); break;
        case CREATIONTIME:
            t = DayText(info ? creationDayOf(folder + name, *info) : Day{1601, 1, 1});
            break;
        case LASTACCESSTIME: t = date(info ? &info->st_atim : nullptr); break;
        case LASTWRITETIME: t = date(info ? &info->st_mtim : nullptr); break;
        case SIZE: t = FormatSizeInUnit(std::to_string(size), sizeUnit); break;
        case TYPE: t = files::FileTypeName(folder + name); break;
        case ICONINDEX:
            t = std::to_string(files::IconIndexOfExtension(viewerDefaults(), files::GetExtension(name)));
            break;
        default: t = " "; break; // version strings: no source here
        }
    }
}

} // namespace

void FillColumnTexts(const FileTable& table, const std::string& path, int first, int last, int sizeUnit,
                     std::vector<std::string>& texts, std::int64_t knownSize)
{
    ::tzset();
    struct stat info{};
    const bool found = !path.empty() && ::stat(path.c_str(), &info) == 0;
    // A negative knownSize asks for the size on disk. Any other value is shown as given, even when
    // the file is not found.
    if (knownSize < 0)
        knownSize = found && S_ISREG(info.st_mode) ? static_cast<std::int64_t>(info.st_size) : 0;
    const std::string name = files::FileNameOf(path);
    // Cuts the name off the end, so "/a/b.txt" gives the folder "/a/" with its slash, ready to be
    // joined again.
    const std::string folder = path.substr(0, path.size() - name.size());
    fillTexts(table, folder, name, found ? &info : nullptr, knownSize, first, last, sizeUnit, texts);
}

// The form for a walk that already holds the file's stat, so no second lookup is made. It does not
// call tzset, which the caller does once before the walk.
void FillColumnTexts(const FileTable& table, const std::string& folder, const std::string& name,
                     const struct stat* info, int first, int last, int sizeUnit, std::vector<std::string>& texts)
{
    const std::int64_t size = info && S_ISREG(info->st_mode) ? static_cast<std::int64_t>(info->st_size) : 0;
    fillTexts(table, folder, name, info, size, first, last, sizeUnit, texts);
}

AddResult AddFolderToTable(FileTable& table, const std::string& folder, const ListerOptions& options,
                           const QueryFilter& filter, Progress& progress)
{
    AddResult result;
    std::string root = folder;
    // Refused before the table is cleared or progress begins, so an empty folder name leaves
    // everything as it was.
    if (root.empty()) {
        result.refused = true;
        return result;
    }
    progress.begin(root);
    if (options.ClearTableOnAdd == 1) {
        table.clear();
    }
    // Taken after the clearing, so the difference at the end counts just the new rows in either
    // mode.
    const int before = table.rowCount();
    progress.status(0, "Folders");
    progress.middle("adding files, click here to stop");
    const int dirCol = table.directoryColumn(), nameCol = table.nameColumn();
    // The walk has one switch for hidden files and folders, so bit 2 in either mask turns it on.
    // With the folder mask alone, hidden folders are entered and the hidden files are dropped in
    // the callback below.
    const bool hidden = (options.FileAttributeMask & 2) != 0 || (options.FolderAttributeMask & 2) != 0;
    const bool hiddenFiles = (options.FileAttributeMask & 2) != 0;
    const std::string zipped = platform::toUpper(options.FileTypeLists[2]);
    const int columns = table.columnCount();
    std::vector<std::string> texts(static_cast<std::size_t>(columns + 1));
    ::tzset(); // local days follow the zone as it stands now
    long folders = 0;
    std::vector<std::pair<std::string, std::string>> unreadable; // folder, why
    const bool completed = WalkFolder(
        root, hidden,
        [&](const WalkedFile& f) {
            // A skipped file still asks keepGoing, so a stop click works through a long run of
            // hidden files.
            if (!hiddenFiles && !f.name.empty() && f.name[0] == '.')
                return progress.keepGoing();
            // Set before the filter runs, since attribute criteria may test the folder and name
            // columns too.
            if (dirCol)
                texts[static_cast<std::size_t>(dirCol)] = f.folder;
            if (nameCol)
                texts[static_cast<std::size_t>(nameCol)] = f.name;
            FillColumnTexts(table, f.folder, f.name, f.info, 1, columns, options.SizeUnit, texts);
            bool taken = true;
            // An archive name filter decides alone: attribute and contents criteria are not
            // consulted when it is set.
            if (!filter.ArchiveNameFilter.empty()) {
                const std::string ext = platform::toUpper(platform::trim(files::GetExt(f.name)));
                taken = !ext.empty() && zipped.find(ext) != std::string::npos &&
                        FindArchiveEntry(f.folder + f.name, filter.ArchiveNameFilter) != -1;
            } else {
                // The attribute test needs only the texts at hand, so it comes first and spares
                // reading the contents of files it rejects.
                if (!filter.attributes.empty())
                    taken = QueryFilterMatches(filter, texts);
                if (taken && !filter.contents.empty())
                    taken = ContentsFilterMatches(filter, f.folder + f.name, progress);
            }
            if (taken) {
                // Every cell is written afresh for the next file (or stays
                // empty, for columns of no known code), so the texts move.
                FileRow row;
                row.extKey = ExtensionKey(f.name);
                row.cells.reserve(static_cast<std::size_t>(columns));
                for (std::size_t i = 1; i < texts.size(); ++i) {
                    row.cells.push_back(std::move(texts[i]));
                    // A moved-from string has no guaranteed value, so it is emptied explicitly.
                    texts[i].clear();
                }
                table.addRow(std::move(row));
            }
            return progress.keepGoing();
        },
        [&](const std::string&) { progress.countLabel(++folders); },
        [&](const std::string& folder, const std::string& why) { unreadable.emplace_back(folder, why); });
    result.aborted = !completed;
    result.added = table.rowCount() - before;
    // A folder that cannot be read is never passed off as empty.
    std::string top = root;
    AddTrailingSlash(top);
    // The root is the first folder opened, so if it failed it is the first entry. Nothing below it
    // was walked, and this one message replaces all the others.
    if (!unreadable.empty() && unreadable.front().first == top) {
        result.emptyMessage = "this folder cannot be read:" + std::string(kLineBreak) + top + kLineBreak +
                              unreadable.front().second;
        return result;
    }
    if (!unreadable.empty()) {
        // Only the first folder is named: with three unreadable ones the text begins "3 folders",
        // shows the first with its reason and ends "and 2 more".
        const std::size_t more = unreadable.size() - 1;
        result.unreadableMessage =
            (more == 0 ? std::string("a folder could not be read, and its files are not listed:")
                       : std::to_string(unreadable.size()) + " folders could not be read, and their files are not listed:") +
            kLineBreak + unreadable.front().first + kLineBreak + unreadable.front().second +
            (more == 0 ? std::string() : kLineBreak + std::string("and ") + std::to_string(more) + " more");
    }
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

InfoProperties ReadInfoProperties(const std::string& path)
{
    InfoProperties out;
    out.properties = files::ReadFileProperties(viewerDefaults(), path);
    out.texts = files::PropertyTextsOf(out.properties, files::LengthText::Plain);
    const auto d = files::GetFindData(path);
    // Replaces the plain text in slot 8 with the size grouped by thousands. A size of 0 is shown
    // as an empty text.
    out.texts[8] = d.size == 0 ? std::string() : platform::formatNumberForUser(static_cast<double>(d.size), "###,###,###");
    return out;
}

std::array<std::string, 23> GetFileProperties(const std::string& path) { return ReadInfoProperties(path).texts; }

} // namespace catalyx
