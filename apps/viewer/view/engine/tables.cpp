#include "apps/viewer/view/engine/tables.h"

#include "files/paths.h"
#include "platform/qt_text.h"

#include <algorithm>

namespace viewer {

std::string columnLetters(int i)
{
    // Past ZZ a third letter, and so on (a damaged workbook may claim any
    // number of columns), so every column has its own heading.
    // Written from the last letter back (seven letters reach past any int).
    char letters[16];
    std::size_t first = sizeof letters;
    for (long long n = static_cast<long long>(i) + 1; n > 0; n = (n - 1) / 26)
        letters[--first] = static_cast<char>('A' + (n - 1) % 26);
    return std::string(letters + first, sizeof letters - first);
}

namespace {

// The first `count` column headings as the grid shows them (and maybe more).
// The headings of the widest sheet shown so far are kept, one list a thread:
// a sheet of thousands of columns would otherwise make every one of them
// anew, and the grid's cells share the kept texts.
// Letters are ASCII, which reads alike as Latin-1 and as UTF-8.
const std::vector<QString>& columnHeadings(int count)
{
    static thread_local std::vector<QString> made;
    for (int i = static_cast<int>(made.size()); i < count; ++i)
        made.push_back(QString::fromLatin1(columnLetters(i)));
    return made;
}

// Row r's number as the grid shows it, kept like the headings for the rows
// a workbook can hold (a damaged one may claim more, made as they come).
QString rowNumber(int r)
{
    constexpr int kKept = 65536;
    static thread_local std::vector<QString> made;
    if (r > kKept)
        return QString::number(r);
    while (static_cast<int>(made.size()) < r)
        made.push_back(QString::number(static_cast<int>(made.size()) + 1));
    return made[static_cast<std::size_t>(r) - 1];
}

} // namespace

void fillSheetGrid(platform::GridModel& grid, const TableData& sheet)
{
    const int n = static_cast<int>(sheet.fieldNames.size());
    // All rows at once (the headings, the field names, the records): a row
    // added at a time costs a new row's copy for each.
    grid = platform::GridModel(static_cast<int>(sheet.rows.size()) + 2, n + 1, 1, 1);
    const std::vector<QString>& headings = columnHeadings(n);
    for (int i = 0; i < n; ++i)
        grid.setText(0, i + 1, headings[static_cast<std::size_t>(i)]);
    // An empty cell's text, converted once: empty, yet not the null text of
    // a cell never set.
    const QString empty = platform::qs(std::string());
    auto fillRow = [&](int r, const std::vector<std::string>& values) {
        grid.setText(r, 0, rowNumber(r));
        const int shown = std::min(n, static_cast<int>(values.size()));
        for (int c = 0; c < shown; ++c) {
            const std::string& value = values[static_cast<std::size_t>(c)];
            grid.setText(r, c + 1, value.empty() ? empty : platform::qs(value));
        }
    };
    fillRow(1, sheet.fieldNames);
    int r = 1;
    for (const auto& row : sheet.rows)
        fillRow(++r, row);
    grid.setColWidth(0, 600);
    for (int c = 1; c <= n; ++c)
        grid.setColWidth(c, 2000);
}

void fillSheetTree(platform::NodeTree& tree, const std::string& rootText, const std::vector<std::string>& sheets)
{
    tree.clear();
    tree.add("", "R", rootText);
    for (const auto& s : sheets)
        tree.add("R", s, s);
    tree.node(1).expanded = true;
}

std::string FieldTypeName(int code)
{
    switch (code) {
    case 1: return "Boolean";
    case 2: return "Byte";
    case 3: return "Integer";
    case 4: return "Long";
    case 5: return "Currency";
    case 6: return "Single";
    case 7: return "Double";
    case 8: return "Date";
    case 10: return "Text";
    case 11: return "LongBinary";
    case 12: return "Memo";
    case 15: return "GUID";
    default: return "unknown";
    }
}

std::string fieldLine(const FieldInfo& f)
{
    const int pad = 26 - static_cast<int>(f.name.size());
    std::string line = f.name + (pad > 1 ? std::string(static_cast<std::size_t>(pad), ' ') : std::string());
    const std::string type = FieldTypeName(f.type);
    line += type;
    if (f.type == 1 || f.type == 12)
        return line;
    const int gap = 9 - static_cast<int>(type.size());
    if (gap > 0)
        line += std::string(static_cast<std::size_t>(gap), ' ');
    return line + std::to_string(f.size);
}

void fillDatabaseTree(platform::NodeTree& tree, const std::string& rootText, DatabaseSource& db)
{
    tree.clear();
    tree.add("", "R", rootText);
    tree.node(1).tag = rootText;
    for (const auto& t : db.tableNames()) {
        if (t.rfind("MSys", 0) == 0)
            continue;
        const int node = tree.add("R", "T" + t, t);
        if (node == 0)
            continue;
        tree.node(node).tag = t;
        std::vector<FieldInfo> fields;
        if (!db.fields(t, fields))
            continue;
        for (const auto& f : fields) {
            if (f.name == "ID")
                continue;
            const int child = tree.add("T" + t, "F" + t + "\x1F" + f.name, fieldLine(f));
            if (child)
                tree.node(child).tag = f.name;
        }
    }
    for (int i = 1; i <= tree.count(); ++i)
        tree.sortChildren(i);
    tree.node(1).expanded = true;
}

void fillTableGrid(platform::GridModel& grid, const TableData& table)
{
    const int n = static_cast<int>(table.fieldNames.size());
    grid = platform::GridModel(1, n + 1, 1, 1);
    for (int c = 0; c < n; ++c)
        grid.setText(0, c + 1, platform::qs(table.fieldNames[static_cast<std::size_t>(c)]));
    int i = 0;
    for (const auto& row : table.rows) {
        const int r = grid.rows();
        grid.setRows(r + 1);
        grid.setText(r, 0, QString::number(++i));
        for (int c = 0; c < n && c < static_cast<int>(row.size()); ++c)
            grid.setText(r, c + 1, platform::qs(row[static_cast<std::size_t>(c)]));
    }
    grid.setAlignment(0, 6);
}

std::string treeRootText(const std::string& folder, const std::string& name, const std::string& tempFolder)
{
    if ((!tempFolder.empty() && folder == tempFolder) || name.rfind('|', 0) == 0)
        return name;
    return folder + name;
}

std::string openedStatus(const std::string& path, const std::string& tempFolder, const std::string& name)
{
    std::string shown = path;
    if (!tempFolder.empty())
        for (std::size_t at; (at = shown.find(tempFolder)) != std::string::npos;)
            shown.erase(at, tempFolder.size());
    return shown + "[" + name + "]";
}

} // namespace viewer
