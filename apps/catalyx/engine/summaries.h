// Size summaries over a file table, as rows for the size and chart windows:
// the file-type summary (count, smallest, largest and total size a type, and
// the shares), the folder sums and the chart list built from them, the used
// space of a drive, and the folder sizes the tree shows under the mouse
// (walked once per folder and kept). No widgets: windows show the rows.
#pragma once

#include "apps/catalyx/engine/FileTable.h"
#include "apps/catalyx/engine/work.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace catalyx {

using LengthOfFile = std::function<std::int64_t(const std::string&)>; // -1: cannot be measured

// The seven cells of a summary row: COUNT, TYPE, MINIMUM, MAXIMUM, TOTAL,
// TOTAL%, COUNT%.
using TypeSizeRow = std::array<std::string, 7>;
inline constexpr const char* kTypeSizeFormat =
    ">COUNT |<TYPE |>MINIMUM SIZE |>MAXIMUM SIZE |>TOTAL SIZE |>TOTAL% |>COUNT% ";
inline constexpr int kTypeSizeWidths[7] = {600, 600, 1200, 1200, 1200, 900, 900};

struct TypeSizes {
    std::vector<TypeSizeRow> rows;  // one a type, then the ".all." row
    bool stopped = false;
};
// Sorts the table by its extension key (text with case, ascending) and sums
// each run of equal upper-cased keys, sizes in whole units of `sizeUnit`
// (each file's length cut to whole units before it is summed).
TypeSizes BuildFileTypeSizes(FileTable& table, int sizeUnit, const LengthOfFile& lengthOf, Progress& progress);

// One folder's own files: their byte sum and the folder (ending in "/").
struct FolderSum {
    std::int64_t bytes = 0;
    std::string folder;
};
struct DirectorySizes {
    std::vector<FolderSum> sums;        // by folder, in the sorted order
    std::vector<std::string> chart;     // "000000000000035 /a/": totals with subfolders, ascending
    bool stopped = false;
};
// Sorts the table by its DIRECTORY column (text without case) and sums the
// files of each folder; then each folder's total with the listed folders
// below it, for the chart.
DirectorySizes BuildDirectorySizes(FileTable& table, const LengthOfFile& lengthOf, Progress& progress);

// The used bytes of the drive holding `path`, grouped in thousands
// ("###,###,###,##0"); "0" when it cannot be read.
std::string DriveSpaceText(std::int64_t total, std::int64_t free);

// Total sizes of folders with all their subfolders, each walked once and
// then answered from the cache until cleared.
class FolderSizeCache {
public:
    // -1 when the folder cannot be read.
    std::int64_t size(const std::string& folder);
    void clear() { sizes_.clear(); }
    int walks() const { return walks_; }

private:
    std::map<std::string, std::int64_t> sizes_;
    int walks_ = 0;
};

} // namespace catalyx
