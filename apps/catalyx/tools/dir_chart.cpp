/*
 * Turns a folder tree into text entries of size and path, then into chart rows, and maps a click
 * back to an entry. GatherFolderSizes builds the list in ascending order, and NarrowToFolder
 * filters it without changing that order. ChartRows and ChartEntryAt both count from the end of
 * the list, so they agree on which entry a row shows only if they are given the same list.
 */
#include "apps/catalyx/tools/dir_chart.h"

#include "apps/catalyx/engine/add_files.h"
#include "apps/catalyx/engine/table_texts.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>

namespace catalyx {

std::string DirSizeEntry(std::int64_t bytes, const std::string& folder)
{
    char digits[32];
    // Zero padding to a fixed width makes text order equal size order: 150 sorts before 1000
    // because both take 15 digits.
    std::snprintf(digits, sizeof digits, "%015lld", static_cast<long long>(bytes));
    return std::string(digits) + " " + folder;
}

namespace {

// The byte count of an entry; one past the 64-bit range (the largest sum
// reads back a little above it through a double) is held to its end.
std::int64_t entryBytes(std::string_view digits)
{
    const double v = platform::leadingNumber(digits);
    const auto n = platform::numberInRange<std::int64_t>(v);
    return n ? *n : v < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

} // namespace

DirSize SplitDirSizeEntry(const std::string& entry)
{
    // Only the first blank splits, so a folder name with blanks of its own stays whole. An entry
    // without a blank is read as a size with an empty folder.
    const std::size_t blank = entry.find(' ');
    if (blank == std::string::npos)
        return {entryBytes(entry), {}};
    return {entryBytes(std::string_view(entry).substr(0, blank)), entry.substr(blank + 1)};
}

std::vector<std::string> GatherFolderSizes(const std::string& root, bool hidden, Progress& progress)
{
    std::string top = root;
    AddTrailingSlash(top);
    std::map<std::string, std::int64_t> sizes;
    std::vector<std::string> order = {top};
    sizes[top] = 0;
    WalkFolder(
        top, hidden,
        [&](const WalkedFile& f) {
            // The file counts for its folder and every folder up to the root.
            const std::int64_t b = std::max<std::int64_t>(0, f.size);
            std::string folder = f.folder;
            while (folder.size() >= top.size()) {
                sizes[folder] += b;
                if (folder == top)
                    break;
                // The search starts before the trailing slash: "/a/b/" finds the slash at index 2
                // and is cut to "/a/".
                const std::size_t up = folder.rfind('/', folder.size() - 2);
                if (up == std::string::npos)
                    break;
                folder.erase(up + 1);
            }
            return progress.keepGoing();
        },
        [&](const std::string& folder) {
            std::string f = folder;
            AddTrailingSlash(f);
            // A folder must be reported here before a file is counted under it. The sum above
            // would otherwise create the key, the emplace would fail and the folder would be
            // missing from the list.
            if (sizes.emplace(f, 0).second)
                order.push_back(f);
        });
    std::vector<std::string> out;
    for (const auto& f : order)
        if (sizes[f] > 0)
            out.push_back(DirSizeEntry(sizes[f], f));
    std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
        return platform::compareNoCase(a, b) < 0;
    });
    return out;
}

std::vector<std::string> NarrowToFolder(const std::vector<std::string>& full, const std::string& entry)
{
    std::string folder = SplitDirSizeEntry(entry).folder;
    AddTrailingSlash(folder);
    std::vector<std::string> out;
    for (const auto& e : full)
        if (SplitDirSizeEntry(e).folder.rfind(folder, 0) == 0)
            out.push_back(e);
    return out;
}

std::vector<ChartRow> ChartRows(const std::vector<std::string>& shown, int sizeUnit, double widthTwips)
{
    std::vector<ChartRow> rows;
    const int n = static_cast<int>(shown.size());
    if (n == 0)
        return rows;
    const int m = std::min(kChartRows, n);
    const double divisor = std::pow(1024.0, std::clamp(sizeUnit, 0, 3));
    auto units = [&](std::int64_t bytes) { return std::floor(static_cast<double>(bytes) / divisor); };
    const double largest = units(SplitDirSizeEntry(shown.back()).bytes);
    // With a width of 10000 and a largest size of 400 units, each unit is 20 twips long. A largest
    // size of 0 units gives bars of no length instead of a division by zero.
    const double scale = largest > 0 ? (widthTwips - 2000) / largest : 0;
    for (int i = 0; i < m; ++i) {
        const DirSize d = SplitDirSizeEntry(shown[static_cast<std::size_t>(n - 1 - i)]);
        const double v = units(d.bytes);
        std::string text = platform::trim(platform::formatNumberForUser(v, "###,###,###,###"));
        if (text.size() < 16)
            text = std::string(16 - text.size(), ' ') + text;
        rows.push_back({text, d.folder, 50.0 + 300.0 * i, v * scale});
    }
    return rows;
}

std::string ChartCaption(int sizeUnit)
{
    return sizeUnit == 0 ? std::string("Directory Sizes (bytes)") : "Directory Sizes (" + SizeUnitSuffix(sizeUnit) + ")";
}

int ChartEntryAt(int shownCount, double yTwips)
{
    // Without this test a y just above the first row would truncate to row 0.
    if (yTwips < 20)
        return -1;
    // Bands of 300 twips start 30 above each row's top. With 10 entries, y = 700 gives row 2 and
    // position 7.
    const int row = static_cast<int>((yTwips - 20) / 300);
    // Only the drawn rows name an entry.
    if (row >= std::min(kChartRows, shownCount))
        return -1;
    const int pos = shownCount - row - 1;
    return pos >= 0 && pos < shownCount ? pos : -1;
}

} // namespace catalyx
