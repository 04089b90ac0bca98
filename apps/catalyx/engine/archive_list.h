// The entries of one archive as the rows of a listing: number, full name
// inside the archive (folders joined by "\"), date, size in the chosen unit
// and the share compression saved. The listing window and the result window
// both fill their grid from these rows. No widgets.
#pragma once

#include "files/archive/archive_entry.h"

#include <array>
#include <string>
#include <vector>

namespace catalyx {

using ArchiveRow = std::array<std::string, 5>;

struct ArchiveListing {
    std::vector<ArchiveRow> rows;
    // Every entry's full name, in the order met; kept across listings, as
    // the hidden name list of the listing window is.
    std::vector<std::string> names;
    int sizeUnit = 0;
    // Why the last listing is not whole (a damaged or cut archive); "" when it is.
    std::string problem;

    // Empties the rows for a new listing (the names stay).
    void reset(int unit)
    {
        rows.clear();
        problem.clear();
        sizeUnit = unit;
    }
    // One listed entry: a new row and a new name.
    void addEntry(const files::ArchiveEntry& e);
};

// The grid's format string and column widths (twips).
std::string ArchiveListingFormat(int sizeUnit);
inline constexpr int kArchiveListingWidths[5] = {400, 2900, 1600, 1200, 800};
// "05 Mar 04 13:07" of an entry's date.
std::string ArchiveEntryDate(double date);
// "75.0": the share of the size compression saved (0 when nothing was saved).
std::string SavingText(std::int64_t size, std::int64_t compSize);

// Reads the archive at `path` when its extension ("zip", "cab", "rar",
// "ace", any case) is one the lister knows; false for any other file.
bool ListArchive(const std::string& path, ArchiveListing& listing);

} // namespace catalyx
