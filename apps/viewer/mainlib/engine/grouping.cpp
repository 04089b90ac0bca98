/*
 * Builds the file tree as plain data and then copies it into the tree control's nodes. For a
 * grouped tree each file becomes a text line with a sortable prefix, a group text, a tab and the
 * file's name; sorting these lines brings the files of a group together, and buildFileTree opens a
 * new group wherever the group text changes. The line writers and groupOfLine therefore share
 * fixed prefix widths and must be changed together. A name tree skips the lines and keeps the
 * order of the input. putIntoTree comes last and relies on the unique keys given during the build.
 */
#include "apps/viewer/mainlib/engine/grouping.h"

#include "files/ViewerState.h"
#include "files/paths.h"
#include "files/tree/file_nodes.h"
#include "files/view_kinds.h"
#include "platform/node_tree.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_set>

namespace viewer {

namespace {

// The width counts digits without the sign, so -1 at width 2 gives "-01". Longer values are not
// cut.
std::string digits(long long value, int width)
{
    char buf[32];
    if (value < 0)
        std::snprintf(buf, sizeof buf, "-%0*lld", width, -value);
    else
        std::snprintf(buf, sizeof buf, "%0*lld", width, value);
    return buf;
}

// Days since 1 January 1970 in the Gregorian calendar; AgeText uses only the difference of two
// results. Years are counted from March, so that a leap day falls at the end of its year and the
// month lengths fit one formula.
long long daysFromCivil(int y, int m, int d)
{
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted by 399 to land in the correct
    // 400-year era.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Unique keys: a second node with a taken key gets " (2)", " (3)", ...
class KeyBook {
public:
    std::string take(const std::string& key)
    {
        if (used_.insert(key).second)
            return key;
        for (int n = 2;; ++n) {
            std::string k = key + " (" + std::to_string(n) + ")";
            // Suffixed keys are recorded too, so a later file really named "a (2)" cannot collide
            // with one made here; it becomes "a (2) (2)".
            if (used_.insert(k).second)
                return k;
        }
    }

private:
    // The root's key is taken from the start, so no file or group can claim it.
    std::unordered_set<std::string> used_{"R"};
};

// Replaces every backslash, not just the leading one: "\docs\a.txt" becomes "|docs|a.txt". Items
// that do not begin with a backslash pass unchanged.
std::string barredIfBackslashed(const std::string& item)
{
    if (item.empty() || item.front() != '\\')
        return item;
    std::string t = item;
    std::replace(t.begin(), t.end(), '\\', '|');
    return t;
}

// Only the extension tree applies this test, so its file count can be lower than that of the other
// trees for the same input.
bool leftOutArchiveEntry(const std::string& ext, const std::string& item)
{
    return ext == ".ZIP" && !item.empty() && item.front() == '\\';
}

} // namespace

FileFacts diskFileFacts()
{
    FileFacts f;
    f.size = [](const std::string& p) { return files::SafeFileLen(p); };
    f.time = [](const std::string& p, int kind) {
        const files::FindData d = files::GetFindData(p);
        return kind == 0 ? d.creation : d.lastWrite;
    };
    f.typeName = [](const std::string& p) { return files::FileTypeName(p); };
    return f;
}

// Sizes up to and including 1024 bytes share the lowest class. Above that the unit is chosen by
// the byte count, and the rounded size is cut to a band: 250 Kb gives ".Kb 0200 to 0300", 25 Mb
// gives ".Mb 0020 to 0030". A band starting at 0 is written as starting at 1.
std::string SizeClassText(std::int64_t size)
{
    if (size <= 1024)
        return ".Kb 0001 and below";
    if (size >= 1073741824LL) {
        return ".Gb " + platform::formatNumber(static_cast<double>(size) / 1073741824.0, "0000.000");
    }
    if (size >= 1048576LL) {
        const long long m = platform::roundHalfEven(static_cast<double>(size) / 1048576.0);
        const long long g = ((m + 1) / 10) * 10;
        return ".Mb " + digits(g == 0 ? 1 : g, 4) + " to " + digits(g + 10, 4);
    }
    const long long k = platform::roundHalfEven(static_cast<double>(size) / 1024.0);
    const long long g = (k / 100) * 100;
    return ".Kb " + digits(g == 0 ? 1 : g, 4) + " to " + digits(g + 100, 4);
}

// Months and years are calendar differences that ignore the day: from 31 January to 1 February is
// already "01 month old", and from December 2002 to January 2004 is "02 years old". Days are
// counted only within the same month. Future dates give negative numbers.
std::string AgeText(const CalendarDate& date, const CalendarDate& today)
{
    const int months = 12 * (today.year - date.year) + (today.month - date.month);
    if (months == 0) {
        const long long days =
            daysFromCivil(today.year, today.month, today.day) - daysFromCivil(date.year, date.month, date.day);
        if (days == 0)
            return " today";
        return digits(days, 2) + (days == 1 ? " day old" : " days old");
    }
    if (months <= 11)
        return digits(months, 2) + (months == 1 ? " month old" : " months old");
    const int years = today.year - date.year;
    return digits(years, 2) + (years == 1 ? " year old" : " years old");
}

std::string GroupDateText(const files::CalendarTime& t)
{
    // Keeps the index inside the table of month names; a month of 0 is shown as the first one.
    const int m = std::clamp(t.month, 1, 12);
    return digits(t.day, 2) + " " + platform::kMonthShortNames[static_cast<std::size_t>(m - 1)] + " " + std::to_string(t.year);
}

// Zero padding makes the text order equal the date order, and the eight characters are the prefix
// that groupOfLine skips.
std::string DateKey(const files::CalendarTime& t)
{
    return digits(t.year, 4) + digits(t.month, 2) + digits(t.day, 2);
}

std::string rootTextOf(bool basket, const std::string& currentFolder)
{
    if (basket)
        return files::kBasketRootText;
    std::string root = currentFolder;
    if (root.size() > 1 && root.back() == '/')
        root.pop_back();
    return root;
}

namespace {

// The extension tree's lines "group<TAB>item": the group is the extension,
// or with type names the type name of the first file of each extension.
std::vector<std::string> extensionLines(const GroupingInput& in, const FileFacts& facts)
{
    std::vector<std::string> lines;
    if (in.extensionNames) {
        std::vector<std::string> byExtension;
        for (std::size_t i = 1; i < in.backup.lines.size(); ++i)
            byExtension.push_back(files::GetExtension(in.backup.lines[i]) + "\t" + in.backup.lines[i]);
        // Brings equal extensions together, so the type name is looked up once for each extension,
        // with its first file that is not left out.
        std::sort(byExtension.begin(), byExtension.end());
        std::string lastExt, group;
        bool first = true;
        for (const std::string& e : byExtension) {
            const auto tab = e.find('\t');
            const std::string ext = e.substr(0, tab), item = e.substr(tab + 1);
            if (leftOutArchiveEntry(ext, item))
                continue;
            // Files without an extension can come first with a text equal to the initial lastExt;
            // the flag makes sure they still get a group.
            if (first || ext != lastExt) {
                group = "." + (facts.typeName ? facts.typeName(in.currentFolder + item) : std::string());
                lastExt = ext;
                first = false;
            }
            lines.push_back(group + "\t" + barredIfBackslashed(item));
        }
        return lines;
    }
    for (std::size_t i = 1; i < in.backup.lines.size(); ++i) {
        const std::string& item = in.backup.lines[i];
        std::string ext = files::GetExtension(item);
        if (leftOutArchiveEntry(ext, item))
            continue;
        if (platform::trim(ext).empty())
            ext = ".   ";
        lines.push_back(ext + "\t" + barredIfBackslashed(item));
    }
    return lines;
}

// The size tree's lines: the size in 15 digits, its class, then the item.
std::vector<std::string> sizeLines(const GroupingInput& in, const FileFacts& facts)
{
    std::vector<std::string> lines;
    for (std::size_t i = 1; i < in.backup.lines.size(); ++i) {
        const std::string& item = in.backup.lines[i];
        // A negative size counts as 0, since a minus sign would lengthen the 15-digit prefix and
        // shift the group text.
        const std::int64_t size = facts.size ? std::max<std::int64_t>(0, facts.size(in.currentFolder + item)) : 0;
        lines.push_back(digits(size, 15) + "." + SizeClassText(size) + "\t" + barredIfBackslashed(item));
    }
    return lines;
}

// The date and age trees' lines: the date key, the day (for the age tree
// its age, "@" and the day), then the item.
std::vector<std::string> dateLines(const GroupingInput& in, const FileFacts& facts)
{
    std::vector<std::string> lines;
    for (std::size_t i = 1; i < in.backup.lines.size(); ++i) {
        const std::string& item = in.backup.lines[i];
        const files::CalendarTime t = facts.time ? facts.time(in.currentFolder + item, in.dateKind) : files::CalendarTime{};
        if (in.type == FileTreeType::Date)
            lines.push_back(DateKey(t) + "." + GroupDateText(t) + "\t" + barredIfBackslashed(item));
        else
            lines.push_back(DateKey(t) + ".." + AgeText({t.year, t.month, t.day}, in.today) + "@" + GroupDateText(t) +
                            "\t" + barredIfBackslashed(item));
    }
    return lines;
}

// The grouped tree's lines in their sorted order (the work list after its root).
std::vector<std::string> groupingLines(const GroupingInput& in, const FileFacts& facts)
{
    std::vector<std::string> lines;
    switch (in.type) {
    case FileTreeType::Extension: lines = extensionLines(in, facts); break;
    case FileTreeType::Size: lines = sizeLines(in, facts); break;
    case FileTreeType::Date:
    case FileTreeType::Age: lines = dateLines(in, facts); break;
    case FileTreeType::Name: break;
    }
    // Plain text order suffices because the numbers in front are zero-padded. Lines with equal
    // prefixes fall in order of their item text. Two extensions with the same type name also merge
    // into one group here.
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The group text of one line of the grouped tree of `type`.
std::string groupOfLine(FileTreeType type, const std::string& line)
{
    const auto tab = line.find('\t');
    switch (type) {
    case FileTreeType::Extension: return line.substr(0, tab);
    case FileTreeType::Size: return line.substr(16, tab - 16);
    case FileTreeType::Date: return line.substr(8, tab - 8);
    default: return line.substr(8, line.find('@') - 8);
    }
}

} // namespace

GroupedTree buildFileTree(const files::ViewerState& state, const GroupingInput& in, const FileFacts& facts)
{
    const auto iconOf = [&state](const std::string& text) {
        return files::IconIndexOfExtension(state, files::GetExtension(text));
    };
    GroupedTree out;
    // The result keeps an empty root text, which putIntoTree takes as nothing to add.
    if (in.backup.lines.empty())
        return out;
    const bool basket = in.backup.basket;
    out.rootText = rootTextOf(basket, in.currentFolder);
    out.basketRoot = basket;
    out.rootImage = basket ? 27 : 1;
    // The basket's items are full paths already, so their keys get no folder in front.
    const std::string prefix = basket ? std::string() : in.currentFolder;
    KeyBook keys;

    if (in.type == FileTreeType::Name) {
        for (std::size_t i = 1; i < in.backup.lines.size(); ++i) {
            const std::string& item = in.backup.lines[i];
            out.files.push_back({keys.take(prefix + item), item, iconOf(item)});
        }
        out.fileCount = static_cast<int>(out.files.size());
        out.sortToolTip = "Not sorted";
        return out;
    }

    const std::vector<std::string> list1 = groupingLines(in, facts);
    // Lines are sorted by date, oldest first, but ascending age means youngest first, so the age
    // tree walks the list backwards for Ascending. Walking backwards also reverses the files
    // inside each group.
    const bool reverse = in.type == FileTreeType::Age ? in.direction == SortDirection::Ascending
                                                     : in.direction == SortDirection::Descending;
    const int groupImage = in.type == FileTreeType::Size ? 24 : 22;
    std::string previous;
    for (std::size_t k = 0; k < list1.size(); ++k) {
        const std::string& item = list1[reverse ? list1.size() - 1 - k : k];
        const std::string group = groupOfLine(in.type, item);
        const std::string file = item.substr(item.find('\t') + 1);
        // The test for the first line guarantees that a group exists before a file is added to
        // groups.back(), whatever its text.
        if (k == 0 || group != previous) {
            const int image = in.type == FileTreeType::Extension ? iconOf(file) : groupImage;
            out.groups.push_back({keys.take(prefix + group), group, image, {}});
            previous = group;
        }
        out.groups.back().files.push_back({keys.take(prefix + file), file, iconOf(file)});
        ++out.fileCount;
    }

    const char* kind = in.type == FileTreeType::Extension ? "Extensions" : in.type == FileTreeType::Size ? "Size" : "Date";
    out.ascendingFace = in.direction == SortDirection::Ascending;
    out.sortToolTip = std::string("Sorted by ") + kind + (out.ascendingFace ? " - Ascending" : " - Descending");
    // The work list stays in ascending order even when the tree was built backwards.
    out.workList.push_back(in.backup.lines.front());
    out.workList.insert(out.workList.end(), list1.begin(), list1.end());
    return out;
}

int addRootNode(platform::NodeTree& tree, const GroupedTree& built)
{
    const std::string image = std::to_string(built.rootImage);
    return built.basketRoot ? files::AddBasketRoot(tree, image) : tree.add({}, "R", built.rootText, image);
}

int putIntoTree(platform::NodeTree& tree, const GroupedTree& built)
{
    tree.clear();
    tree.setStyle(7);
    if (built.rootText.empty())
        return 0;
    const int root = addRootNode(tree, built);
    int last = 0;
    // Index 0 stands for no node, so an empty list asks for nothing to be made visible.
    for (const auto& f : built.files)
        last = tree.add("R", f.key, f.text, std::to_string(f.image));
    if (last)
        tree.ensureVisible(last);
    for (const auto& g : built.groups) {
        // The group has to be added before its files, which name it as parent by key. Only the
        // group is made visible, not its files, so it stays closed.
        const int gi = tree.add("R", g.key, g.text, std::to_string(g.image));
        if (gi)
            tree.ensureVisible(gi);
        for (const auto& f : g.files)
            tree.add(g.key, f.key, f.text, std::to_string(f.image));
    }
    // Done last, so that the view ends at the root and not at the last group.
    tree.ensureVisible(root);
    return tree.count();
}

} // namespace viewer
