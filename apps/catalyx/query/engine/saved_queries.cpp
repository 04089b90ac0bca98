#include "apps/catalyx/query/engine/saved_queries.h"

#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace catalyx {

namespace {

std::string num(double v) { return platform::numberText(v) + " "; }

bool isHeader(const std::string& line) { return !line.empty() && line[0] == '#'; }

std::vector<std::string> linesOf(const std::string& path)
{
    auto lines = platform::readLines(path);
    return lines ? std::move(*lines) : std::vector<std::string>{};
}

// The index of record `number`'s header, or npos.
std::size_t headerIndex(const std::vector<std::string>& lines, int number)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (isHeader(lines[i]) && platform::leadingNumber(std::string_view(lines[i]).substr(1)) == number)
            return i;
    return std::string::npos;
}

std::string takeItem(std::vector<std::string>& items, std::size_t i)
{
    return i < items.size() ? std::move(items[i]) : std::string();
}

// One layout line "NAME,-1 , 1 , 2400 ": the name as it stands, the code
// and the position checked against what a stored layout may hold (a wider
// width is bounded, as the table bounds it); nothing, and why, when a number
// is out of its range.
std::optional<LayoutColumn> layoutColumnOf(std::string_view line, std::string& reason)
{
    // The first four comma-separated parts (empty when missing), left in the
    // line: every column line is read several times a load.
    std::array<std::string_view, 4> parts{};
    for (std::size_t k = 0, start = 0; k < parts.size(); ++k) {
        const std::size_t at = line.find(',', start);
        parts[k] = line.substr(start, at == std::string_view::npos ? at : at - start);
        if (at == std::string_view::npos)
            break;
        start = at + 1;
    }
    const auto code = platform::leadingNumberInRange<int>(parts[1], kLowestStoredCode, kHighestStoredCode);
    const auto position = platform::leadingNumberInRange<int>(parts[2], 0, kMaxColumns);
    if (!code || !position) {
        reason = code ? position.reason : code.reason;
        return std::nullopt;
    }
    LayoutColumn c;
    c.name = std::string(parts[0]);
    c.code = *code;
    c.position = *position;
    c.width = static_cast<int>(std::clamp(platform::leadingNumber(parts[3]), 0.0, 32767.0));
    return c;
}

// A column name as a layout line can hold it: commas and line ends (a CSV
// header may hold both) would split the line, other control characters but
// the tab are no text, and a line starting with "#" is a header, so those
// become blanks and a "#" first gets a blank before it.
std::string layoutName(std::string name)
{
    for (char& c : name)
        if (c == ',' || (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F)
            c = ' ';
    if (name.starts_with('#'))
        name.insert(0, " ");
    return name;
}

} // namespace

std::vector<LayoutColumn> LayoutOfTable(const FileTable& table)
{
    std::vector<LayoutColumn> out;
    for (int i = 1; i <= table.columnCount(); ++i) {
        const auto& c = table.column(i);
        out.push_back({c.name, c.code, table.columnOfCode(c.code), c.width});
    }
    return out;
}

std::vector<TableColumn> ColumnsOfLayout(const std::vector<LayoutColumn>& layout)
{
    std::vector<TableColumn> out;
    for (const auto& c : layout) {
        if (static_cast<int>(out.size()) == kMaxColumns)
            break;
        out.push_back({c.name, c.code, std::clamp(c.width, 0, 32767)});
    }
    return out;
}

std::vector<std::string> RecordLines(int number, const SavedQuery& q)
{
    std::vector<std::string> lines;
    lines.reserve(2 + q.layout.size() + q.rows.attributes.size() + q.rows.contents.size());
    lines.push_back("#" + platform::numberText(number));
    lines.push_back(num(static_cast<double>(q.layout.size())));
    for (const auto& c : q.layout)
        lines.push_back(layoutName(c.name) + "," + num(c.code) + "," + num(c.position) + "," + num(c.width));
    using platform::Item;
    // The items are moved in: a list in braces would copy every text.
    std::vector<Item> items;
    for (const auto& r : q.rows.attributes) {
        items.clear();
        items.push_back(Item::string(r.join));
        items.push_back(Item::string(platform::trim(r.field)));
        items.push_back(Item::string(platform::trim(r.text)));
        lines.push_back(platform::writeItems(items));
    }
    for (const auto& r : q.rows.contents) {
        items.clear();
        items.push_back(Item::string(r.join));
        items.push_back(Item::string(platform::trim(r.text)));
        lines.push_back(platform::writeItems(items));
    }
    return lines;
}

int SavedQueryCount(const std::vector<std::string>& lines)
{
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), isHeader));
}

std::optional<SavedQuery> LoadSavedQuery(const std::vector<std::string>& lines, int number)
{
    std::size_t i = headerIndex(lines, number);
    if (i == std::string::npos)
        return std::nullopt;
    ++i;
    // Lines of this record only: a short or damaged record never reads into
    // the next one.
    auto next = [&]() -> std::string_view {
        if (i >= lines.size() || isHeader(lines[i]))
            return {};
        return lines[i++];
    };
    SavedQuery q;
    const double count = platform::leadingNumber(next());
    q.layout.reserve(count > 0 ? static_cast<std::size_t>(std::min(count, static_cast<double>(kMaxColumns))) : 0);
    for (int k = 0; k < count && i < lines.size() && !isHeader(lines[i]); ++k) {
        const std::string_view line = next();
        if (static_cast<int>(q.layout.size()) >= kMaxColumns)
            continue;
        std::string reason;
        auto c = layoutColumnOf(line, reason);
        if (!c)
            return std::nullopt; // damaged: CheckSavedQueries says where
        q.layout.push_back(std::move(*c));
    }
    for (int k = 0; k < kRowsPerGroup; ++k) {
        auto items = platform::readItems(next());
        auto& r = q.rows.attributes[static_cast<std::size_t>(k)];
        r.join = takeItem(items, 0);
        r.field = takeItem(items, 1);
        r.text = takeItem(items, 2);
        r.column = k + 1;
    }
    for (int k = 0; k < kRowsPerGroup; ++k) {
        auto items = platform::readItems(next());
        auto& r = q.rows.contents[static_cast<std::size_t>(k)];
        r.join = takeItem(items, 0);
        r.text = takeItem(items, 1);
    }
    return q;
}

void AppendSavedQuery(std::vector<std::string>& lines, const SavedQuery& q)
{
    for (auto& l : RecordLines(SavedQueryCount(lines) + 1, q))
        lines.push_back(std::move(l));
}

int SavedQueriesFile::count() const { return SavedQueryCount(linesOf(path_)); }

std::optional<SavedQuery> SavedQueriesFile::load(int number) const { return LoadSavedQuery(linesOf(path_), number); }

platform::WriteResult SavedQueriesFile::append(const SavedQuery& q)
{
    auto lines = linesOf(path_);
    AppendSavedQuery(lines, q);
    return platform::writeFileAtomic(path_, platform::joinLines(lines));
}

platform::WriteResult SavedQueriesFile::remove(int number)
{
    const auto lines = linesOf(path_);
    if (number < 1 || headerIndex(lines, number) == std::string::npos)
        return {platform::WriteError::Failed, 0};
    std::vector<std::string> kept;
    int running = 0;
    bool skipping = false, removed = false;
    for (const auto& line : lines) {
        if (isHeader(line)) {
            skipping = !removed && platform::leadingNumber(std::string_view(line).substr(1)) == number;
            if (skipping) {
                removed = true;
                continue;
            }
            kept.push_back("#" + platform::numberText(++running));
            continue;
        }
        if (!skipping)
            kept.push_back(line);
    }
    if (running == 0) {
        if (!platform::userMayWrite(path_))
            return {platform::WriteError::ReadOnlyFile, 0};
        if (!platform::userMayWrite(platform::OwnFile(path_).path().parent_path()))
            return {platform::WriteError::FolderNotWritable, 0};
        std::error_code ec;
        if (!std::filesystem::remove(path_, ec) || ec)
            return {platform::WriteError::Failed, ec.value()};
        return {};
    }
    return platform::writeFileAtomic(path_, platform::joinLines(kept));
}

SavedQueriesCheck CheckSavedQueries(const std::vector<std::string>& lines)
{
    SavedQueriesCheck out;
    if (lines.empty()) {
        out.problem = "it is empty";
        return out;
    }
    auto isText = [](const std::string& l) {
        return std::none_of(l.begin(), l.end(), [](char c) {
            const auto b = static_cast<unsigned char>(c);
            return (b < 0x20 && c != '\t') || b == 0x7F;
        });
    };
    // Past the last line that is not blank there are only blank lines.
    std::size_t filled = lines.size();
    while (filled > 0 && platform::trim(lines[filled - 1]).empty())
        --filled;
    std::size_t i = 0;
    while (i < lines.size()) {
        if (i >= filled)
            return out; // blank lines at the end
        const int number = out.records + 1;
        if (!isHeader(lines[i]) || platform::wholeNumber(std::string_view(lines[i]).substr(1)) != number) {
            out.problem = "record " + std::to_string(number) + " does not start where it should";
            return out;
        }
        std::size_t at = i + 1;
        const std::optional<long long> columns =
            at < lines.size() ? platform::wholeNumber(lines[at]) : std::optional<long long>{};
        if (!columns || *columns < 0 || *columns > kMaxColumns) {
            out.problem = "record " + std::to_string(number) + " has no column count";
            return out;
        }
        // The reader takes a record cut short (its missing rows are empty),
        // but never more lines than a record holds, nor lines that are no text.
        const std::size_t first = at + 1;
        const std::size_t most = first + static_cast<std::size_t>(*columns) + 2 * kRowsPerGroup;
        for (++at; at < lines.size() && !isHeader(lines[at]); ++at) {
            if (!isText(lines[at]) || (at >= most && !platform::trim(lines[at]).empty())) {
                out.problem = "record " + std::to_string(number) + " holds lines of no query";
                return out;
            }
            std::string reason;
            if (at < first + static_cast<std::size_t>(*columns) && !layoutColumnOf(lines[at], reason)) {
                out.problem = "record " + std::to_string(number) + ", line " + std::to_string(at + 1) + ": " + reason;
                return out;
            }
        }
        ++out.records;
        out.wholeLines = at;
        i = at;
    }
    return out;
}

QueryRows PackedRows(const QueryRows& stored)
{
    QueryRows rows = DesignedRows();
    ClearAttributeRows(rows);
    ClearContentsRows(rows);
    std::size_t a = 0, c = 0;
    for (const auto& r : stored.attributes)
        if (!r.field.empty() && !r.text.empty()) {
            auto& to = rows.attributes[a];
            to.join = r.join;
            to.field = r.field;
            to.text = r.text;
            to.column = static_cast<int>(a) + 1;
            ++a;
        }
    for (const auto& r : stored.contents)
        if (!r.text.empty()) {
            rows.contents[c].join = r.join;
            rows.contents[c].text = r.text;
            ++c;
        }
    return rows;
}

} // namespace catalyx
