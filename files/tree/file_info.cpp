/*
 * Reads what the file system records about one path and turns it into the values and texts the
 * properties window shows. GetFindData makes the system call and the other readers start from its
 * result; ReadFileProperties adds length, type and icon, and PropertyTextsOf and AttributeBoxesOf
 * lay that out without touching the disk. A path that cannot be read raises no error but travels
 * through as default values. Nothing is cached between calls except the MIME database.
 */
#include "files/tree/file_info.h"

#include "files/paths.h"
#include "files/view_kinds.h"
#include "platform/qt_files.h"
#include "platform/qt_text.h"
#include "platform/text.h"

#include <QDateTime>
#include <QMimeDatabase>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace files {

namespace {

// An invalid time leaves the default fields in place, so callers need no error path. The result
// depends on the time zone of the machine.
CalendarTime fieldsOf(const QDateTime& when)
{
    CalendarTime t;
    if (!when.isValid())
        return t;
    const QDateTime local = when.toLocalTime();
    t.year = local.date().year();
    t.month = local.date().month();
    t.day = local.date().day();
    t.hour = local.time().hour();
    t.minute = local.time().minute();
    t.second = local.time().second();
    return t;
}

const char* monthName(int month)
{
    // Months count from 1 and the table from 0, so March (3) reads element 2. Outside 1 to 12 the
    // name is empty, which avoids reading past the table.
    return (month >= 1 && month <= 12) ? platform::kMonthShortNames[static_cast<std::size_t>(month - 1)] : "";
}

const char* flag(bool on) { return on ? "True" : "False"; }

} // namespace

FindData GetFindData(const std::string& path)
{
    FindData d;
    if (path.empty())
        return d;
    // Asked of the path's own bytes: Qt's file names cannot spell a name
    // that is not UTF-8.
    struct statx st {};
    // With flags at 0 symbolic links are followed: a link shows its target's times, size and mode,
    // but its own name. A link whose target is gone counts as not found.
    if (::statx(AT_FDCWD, path.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &st) != 0)
        return d;
    d.found = true;
    const auto slash = path.find_last_of('/');
    // A path ending in a slash gives an empty name, which is why the next line checks for that
    // before looking at the first character.
    d.name = slash == std::string::npos ? path : path.substr(slash + 1);
    d.hidden = !d.name.empty() && d.name[0] == '.';
    d.directory = S_ISDIR(st.stx_mode);
    // Read-only: nobody may write it (the permission bits, whoever asks).
    d.readOnly = (st.stx_mode & 0222) == 0;
    // Folders and devices report 0 whatever the system says, and FileTypeName relies on this to
    // look for content in regular files only.
    d.size = S_ISREG(st.stx_mode) ? static_cast<std::int64_t>(st.stx_size) : 0;
    // A time of 0 is none kept, and reads as the zero time.
    auto at = [](const struct statx_timestamp& t) {
        // Only whole seconds are passed on; the nanoseconds serve just to tell a kept time from
        // none.
        return t.tv_sec == 0 && t.tv_nsec == 0 ? CalendarTime{} : fieldsOf(QDateTime::fromSecsSinceEpoch(t.tv_sec));
    };
    d.lastWrite = at(st.stx_mtime);
    d.lastAccess = at(st.stx_atime);
    // Asking for the birth time does not mean getting it: the returned mask says whether the file
    // system filled it in, so the field may be read only after that test.
    const bool born = (st.stx_mask & STATX_BTIME) && (st.stx_btime.tv_sec != 0 || st.stx_btime.tv_nsec != 0);
    d.creation = born ? at(st.stx_btime) : d.lastWrite;
    return d;
}

std::string FullTimeText(const CalendarTime& t)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d/%d/%d %d:%d:%d", t.day, t.month, t.year, t.hour, t.minute, t.second);
    return buf;
}

std::string DateText(const CalendarTime& t)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%d/%d/%d", t.day, t.month, t.year);
    return buf;
}

std::string ShortTimeText(const CalendarTime& t)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d %s %d - %d:%d:%d", t.day, monthName(t.month), t.year, t.hour, t.minute,
                  t.second);
    return buf;
}

std::string StampText(const CalendarTime& t)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02d%s%d^%02d_%02d_%02d", t.day, monthName(t.month), t.year, t.hour, t.minute,
                  t.second);
    return buf;
}

FileProperties ReadFileProperties(const ViewerState& state, const std::string& path)
{
    const FindData d = GetFindData(path);
    FileProperties p;
    p.creation = d.creation;
    p.lastAccess = d.lastAccess;
    p.lastWrite = d.lastWrite;
    p.length = SafeFileLen(path);
    // FileTypeName does not check that the path exists, so this condition is what keeps the type
    // of a missing file empty.
    p.typeName = d.found ? FileTypeName(path) : std::string();
    p.iconIndex = IconIndexOfExtension(state, GetExtension(FileNameOf(path)));
    p.hidden = d.hidden;
    p.readOnly = d.readOnly;
    return p;
}

FileAttributes ReadFileAttributes(const std::string& path)
{
    const FindData d = GetFindData(path);
    // Filled by position, hidden first. Both are bool, so a wrong order would compile without a
    // word.
    return {d.hidden, d.readOnly};
}

PropertyTexts PropertyTextsOf(const FileProperties& p, LengthText length)
{
    PropertyTexts t;
    // A double holds whole numbers exactly up to 2^53, far beyond real file lengths.
    const double len = static_cast<double>(p.length);
    t[8] = length == LengthText::Grouped ? platform::formatNumberForUser(len, "###,###,###") : platform::numberText(len);
    t[1] = FullTimeText(p.creation);
    t[6] = FullTimeText(p.lastWrite);
    t[5] = DateText(p.lastAccess);
    t[14] = flag(false); // archive
    t[15] = flag(false); // compressed
    t[17] = flag(p.hidden);
    t[18] = flag(false); // normal
    t[19] = flag(p.readOnly);
    t[20] = flag(false); // system
    t[21] = flag(false); // temporary
    t[12] = p.typeName;
    t[13] = std::to_string(p.iconIndex);
    return t;
}

AttributeBoxes AttributeBoxesOf(const FileProperties& p)
{
    // Positions count from 0, so hidden is box 3 and read-only box 5.
    return {false, false, false, p.hidden, false, p.readOnly, false, false};
}

std::string FileTimeText(const std::string& path, int selector)
{
    // Other selectors return before the disk is touched. A missing file with a valid selector
    // still gives a text, "1 Jan 1601 - 0:0:0".
    if (selector != 0 && selector != 1)
        return {};
    const FindData d = GetFindData(path);
    return ShortTimeText(selector == 0 ? d.creation : d.lastWrite);
}

std::string FileTypeName(const std::string& path)
{
    // Built on the first call and kept, so later calls do not set it up again.
    static const QMimeDatabase db;
    const auto file = platform::openForReading(path);
    // The content is consulted only if the file opens and has bytes; otherwise the database
    // decides from the path. The opened file must live until the lookup is done.
    const QMimeType t = file && GetFindData(path).size > 0 ? db.mimeTypeForFileNameAndData(platform::qs(path), file.get())
                                                           : db.mimeTypeForFile(platform::qs(path));
    if (!t.isValid())
        return "unknown";
    return platform::ss(t.comment());
}

// For a missing path this is "01Jan1601^00_00_00", not an empty text.
std::string CreationStamp(const std::string& path) { return StampText(GetFindData(path).creation); }

} // namespace files
