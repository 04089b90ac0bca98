#include "apps/catalyx/engine/summaries.h"

#include "apps/catalyx/engine/add_files.h"
#include "apps/catalyx/engine/table_texts.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace catalyx {

namespace {

std::int64_t unitsOf(std::int64_t bytes, int sizeUnit)
{
    if (bytes < 0)
        return 0;
    double v = static_cast<double>(bytes);
    for (int i = 0; i < sizeUnit && i < 3; ++i)
        v /= 1024.0;
    return static_cast<std::int64_t>(std::floor(v));
}

std::string totalText(std::int64_t total)
{
    return platform::formatNumber(static_cast<double>(total), total < 1 ? ".###" : "#########");
}

std::string share(double part, double whole)
{
    if (whole == 0)
        return {};
    return platform::formatNumber(part * 100.0 / whole, "###.#") + " ";
}

std::string lb(std::int64_t n) { return platform::numberText(static_cast<double>(n)); }

} // namespace

TypeSizes BuildFileTypeSizes(FileTable& table, int sizeUnit, const LengthOfFile& lengthOf, Progress& progress)
{
    TypeSizes out;
    progress.begin("getting sizes");
    if (table.rowCount() == 0)
        return out;
    table.sortRows(0, TextAsc);
    const int rows = table.rowCount();
    progress.status(rows, "counted");
    auto sizeOf = [&](int r) { return unitsOf(lengthOf(table.pathOf(r)), sizeUnit); };
    auto typeOf = [&](int r) { return " " + platform::toUpper(table.cell(r, 0)); };

    std::string type = typeOf(1);
    std::int64_t s = sizeOf(1);
    std::int64_t count = 1, minimum = s, maximum = s, typeTotal = s, grand = s, totalCount = 0;
    for (int i = 2; i <= rows; ++i) {
        if (!progress.keepGoing()) {
            out.stopped = true;
            return out;
        }
        progress.step(i);
        const std::string t = typeOf(i);
        s = sizeOf(i);
        grand += s;
        if (t != type) {
            out.rows.push_back({lb(count), type, lb(minimum), lb(maximum), totalText(typeTotal), "", ""});
            totalCount += count;
            count = 1;
            typeTotal = minimum = maximum = s;
            type = t;
        } else {
            maximum = std::max(maximum, s);
            minimum = std::min(minimum, s);
            typeTotal += s;
            ++count;
        }
    }
    out.rows.push_back({lb(count), type, lb(minimum), lb(maximum), lb(typeTotal), "", ""});
    totalCount += count;
    out.rows.push_back({lb(totalCount), ".all.", " ", " ", totalText(grand), "", ""});
    for (auto& row : out.rows) {
        row[5] = share(platform::leadingNumber(row[4]), static_cast<double>(grand));
        row[6] = share(platform::leadingNumber(row[0]), static_cast<double>(totalCount));
    }
    return out;
}

DirectorySizes BuildDirectorySizes(FileTable& table, const LengthOfFile& lengthOf, Progress& progress)
{
    DirectorySizes out;
    const int dir = table.directoryColumn();
    if (table.rowCount() == 0 || dir == 0)
        return out;
    table.sortRows(dir, TextAscNoCase);
    const int rows = table.rowCount();
    progress.begin("adding sizes");
    progress.status(rows + 1, "added");
    auto len = [&](int r) { return std::max<std::int64_t>(0, lengthOf(table.pathOf(r))); };
    std::string folder = table.cell(1, dir);
    std::int64_t sum = len(1);
    for (int i = 2; i <= rows; ++i) {
        if (!progress.keepGoing()) {
            out.stopped = true;
            return out;
        }
        progress.step(i + 1);
        const std::int64_t l = len(i);
        if (l == 0)
            continue;
        const std::string f = table.cell(i, dir);
        if (f != folder) {
            if (sum > 0)
                out.sums.push_back({sum, folder});
            folder = f;
            sum = l;
        } else {
            sum += l;
        }
    }
    if (sum > 0)
        out.sums.push_back({sum, folder});

    progress.begin("sorting sizes");
    progress.status(static_cast<long>(out.sums.size()) + 1, "sorted");
    for (std::size_t i = 0; i < out.sums.size(); ++i) {
        if (!progress.keepGoing()) {
            out.stopped = true;
            out.chart.clear();
            return out;
        }
        progress.step(static_cast<long>(i) + 2);
        std::int64_t total = out.sums[i].bytes;
        // Sorted by folder, a folder's subfolders follow it directly.
        for (std::size_t j = i + 1; j < out.sums.size(); ++j) {
            if (out.sums[j].folder.rfind(out.sums[i].folder, 0) != 0)
                break;
            total += out.sums[j].bytes;
        }
        if (total > 0) {
            char digits[32];
            std::snprintf(digits, sizeof digits, "%015lld", static_cast<long long>(total));
            out.chart.push_back(std::string(digits) + " " + out.sums[i].folder);
        }
    }
    std::sort(out.chart.begin(), out.chart.end());
    return out;
}

std::string DriveSpaceText(std::int64_t total, std::int64_t free)
{
    if (total <= 0)
        return "0";
    return platform::formatNumberForUser(static_cast<double>(total - free), "###,###,###,##0");
}

std::int64_t FolderSizeCache::size(const std::string& folder)
{
    std::string key = folder;
    AddTrailingSlash(key);
    if (const auto it = sizes_.find(key); it != sizes_.end())
        return it->second;
    std::error_code ec;
    if (!std::filesystem::is_directory(key, ec))
        return -1;
    ++walks_;
    std::int64_t sum = 0;
    WalkFolder(key, true, [&](const WalkedFile& f) {
        sum += std::max<std::int64_t>(0, f.size);
        return true;
    });
    sizes_[key] = sum;
    return sum;
}

} // namespace catalyx
