#include "files/tree/file_info.h"

#include "files/paths.h"
#include "files/view_kinds.h"
#include "platform/text.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMimeDatabase>

#include <cstdio>

namespace files {

std::array<std::string, 23> FilePropertyTexts;

namespace {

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
    return (month >= 1 && month <= 12) ? platform::kMonthShortNames[static_cast<std::size_t>(month - 1)] : "";
}

const char* flag(bool on) { return on ? "True" : "False"; }

} // namespace

FindData GetFindData(const std::string& path)
{
    FindData d;
    if (path.empty())
        return d;
    QFileInfo fi(QString::fromStdString(path));
    if (!fi.exists())
        return d;
    d.found = true;
    d.name = fi.fileName().toStdString();
    d.hidden = !d.name.empty() && d.name[0] == '.';
    d.directory = fi.isDir();
    // Read-only: nobody may write it (the permission bits, whoever asks).
    d.readOnly = !(fi.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
    d.size = fi.isFile() ? fi.size() : 0;
    d.lastWrite = fieldsOf(fi.lastModified());
    d.lastAccess = fieldsOf(fi.lastRead());
    const QDateTime birth = fi.birthTime();
    d.creation = birth.isValid() ? fieldsOf(birth) : d.lastWrite;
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

void GetFileProperties(const ViewerState& state, const std::string& path, int mode)
{
    const FindData d = GetFindData(path);
    const double len = static_cast<double>(SafeFileLen(path));
    FilePropertyTexts[8] = mode == 0 ? platform::formatNumberForUser(len, "###,###,###") : platform::numberText(len);
    FilePropertyTexts[1] = FullTimeText(d.creation);
    FilePropertyTexts[6] = FullTimeText(d.lastWrite);
    FilePropertyTexts[5] = DateText(d.lastAccess);
    FilePropertyTexts[14] = flag(false); // archive
    FilePropertyTexts[15] = flag(false); // compressed
    FilePropertyTexts[16].clear();
    FilePropertyTexts[17] = flag(d.hidden);
    FilePropertyTexts[18] = flag(false); // normal
    FilePropertyTexts[19] = flag(d.readOnly);
    FilePropertyTexts[20] = flag(false); // system
    FilePropertyTexts[21] = flag(false); // temporary
    FilePropertyTexts[12] = d.found ? FileTypeName(path) : std::string();
    FilePropertyTexts[13] = std::to_string(IconIndexOfExtension(state, GetExtension(FileNameOf(path))));
    for (int i : {0, 2, 3, 4, 7, 9, 10, 11})
        FilePropertyTexts[static_cast<std::size_t>(i)].clear();
}

std::string FileTimeText(const std::string& path, int selector)
{
    if (selector != 0 && selector != 1)
        return {};
    const FindData d = GetFindData(path);
    return ShortTimeText(selector == 0 ? d.creation : d.lastWrite);
}

std::string FileTypeName(const std::string& path)
{
    static const QMimeDatabase db;
    const QMimeType t = db.mimeTypeForFile(QString::fromStdString(path));
    if (!t.isValid())
        return "unknown";
    return t.comment().toStdString();
}

void ReadAttributeFlags(const std::string& path)
{
    const FindData d = GetFindData(path);
    FilePropertyTexts[17] = flag(d.hidden);
    FilePropertyTexts[18] = flag(false);
    FilePropertyTexts[19] = flag(d.readOnly);
    FilePropertyTexts[20] = flag(false);
}

std::string CreationStamp(const std::string& path) { return StampText(GetFindData(path).creation); }

} // namespace files
