#include "apps/catalyx/engine/archive_list.h"

#include "apps/catalyx/engine/table_texts.h"
#include "files/archive/list_archive.h"
#include "files/archive/entry_helpers.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdio>

namespace catalyx {

std::string ArchiveListingFormat(int sizeUnit)
{
    return "># |<FILE |<DATE|>SIZE" + SizeUnitSuffix(sizeUnit) + "|>%COMP ";
}

std::string ArchiveEntryDate(double date)
{
    const files::DateParts p = files::dateToParts(date);
    char b[48];
    const char* month = platform::kMonthShortNames[static_cast<std::size_t>((p.month + 11) % 12)];
    std::snprintf(b, sizeof b, "%02d %s %02d %02d:%02d", p.day, month, p.year % 100, p.hour, p.minute);
    return b;
}

std::string SavingText(std::int64_t size, std::int64_t compSize)
{
    float saved = 0;
    if (size != 0)
        saved = std::max(0.0f, 1.0f - static_cast<float>(compSize) / static_cast<float>(size));
    return platform::formatNumber(static_cast<double>(saved) * 100.0, "00.0");
}

void ArchiveListing::addEntry(const files::ArchiveEntry& e)
{
    std::string name = e.folder + e.name;
    std::replace(name.begin(), name.end(), '/', '\\');
    rows.push_back({platform::numberText(static_cast<double>(rows.size() + 1)), name, ArchiveEntryDate(e.modified),
                    FormatSizeInUnit(std::to_string(e.size), sizeUnit), SavingText(e.size, e.packedSize)});
    names.push_back(name);
}

bool ListArchive(const std::string& path, ArchiveListing& listing)
{
    const auto kind = files::archiveKindOf(files::GetExt(path));
    if (!kind)
        return false;
    const files::ArchiveContents listed = files::listArchive(path, *kind);
    for (const files::ArchiveEntry& e : listed.entries())
        listing.addEntry(e);
    listing.problem = listed.reason();
    return true;
}

} // namespace catalyx
