// The directory size chart's data: entries "000000000000150 /a/" (bytes in
// 15 digits, a blank, the folder ending in "/"), gathered by one walk that
// follows no link and meets no folder twice; the narrowing to a folder and
// its subfolders; the drawn rows (twips) and which row a click names.
// No widgets.
#pragma once

#include "apps/catalyx/engine/work.h"

#include <cstdint>
#include <string>
#include <vector>

namespace catalyx {

std::string DirSizeEntry(std::int64_t bytes, const std::string& folder);
struct DirSize {
    std::int64_t bytes = 0;
    std::string folder;
};
DirSize SplitDirSizeEntry(const std::string& entry);

// An entry for `root` and every folder below it whose files (with all
// below) take more than 0 bytes; sorted ascending. Hidden entries count
// only with `hidden`.
std::vector<std::string> GatherFolderSizes(const std::string& root, bool hidden, Progress& progress);

// The entries of `full` for the folder of `entry` and the folders inside
// it (a sibling whose name only starts alike is not taken).
std::vector<std::string> NarrowToFolder(const std::vector<std::string>& full, const std::string& entry);

inline constexpr int kChartRows = 24;
struct ChartRow {
    std::string sizeText;  // 16 places, right-aligned, grouped ("" units: blanks)
    std::string folder;
    double top = 0;        // twips
    double barLength = 0;  // twips
};
// The rows drawn for `shown` (ascending entries): the largest 24, largest
// first, bars scaled so the largest ends 200 twips before `widthTwips`.
std::vector<ChartRow> ChartRows(const std::vector<std::string>& shown, int sizeUnit, double widthTwips);
// "Directory Sizes (bytes)", "Directory Sizes ( Kb)".
std::string ChartCaption(int sizeUnit);
// The position in `shown` of the drawn row at height y (twips); -1 for a
// click above the first row or below the last drawn row.
int ChartEntryAt(int shownCount, double yTwips);

} // namespace catalyx
