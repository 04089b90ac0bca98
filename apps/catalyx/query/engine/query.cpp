/*
 * Turns the criteria rows of a query into a filter, runs it over a file table and copies the
 * matching rows into a result table. BuildCriteria makes the filter together with a readable
 * description, and ApplyQuery tests each row against it or, in archive mode, against the entries
 * inside archives. FindDuplicates works without a filter: it sorts the table by one column and
 * collects neighbours with equal values. Both report an outcome that QueryMessage or
 * DuplicateMessage turns into text, and both stop early when the Progress object says so. Table
 * rows and columns count from 1.
 */
#include "apps/catalyx/query/engine/query.h"

#include "apps/catalyx/engine/table_texts.h"
#include "platform/text.h"

#include <algorithm>
#include <limits>

namespace catalyx {

namespace {

bool has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The mark belongs to the table the row came from, so the copy starts unmarked and the source row
// is left as it is.
FileRow copyOf(const FileRow& row)
{
    FileRow out = row;
    out.selected = false;
    return out;
}

// The position of the column whose name equals `name`: the first or the
// last of equal names; 0 when none.
int columnNamed(const FileTable& table, const std::string& name, bool last)
{
    // With columns NAME, SIZE, NAME the search for NAME gives 3 when the last is wanted and 1
    // otherwise. The criteria use the last, the duplicate search the first.
    int found = 0;
    for (int i = 1; i <= table.columnCount(); ++i)
        if (table.column(i).name == name) {
            found = i;
            if (!last)
                break;
        }
    return found;
}

} // namespace

// Only the texts count, and spaces alone are blank. Labels and joins may be set while the rows
// still count as empty.
bool QueryRows::empty() const
{
    auto blank = [](const CriterionRow& r) { return platform::trim(r.text).empty(); };
    return std::all_of(attributes.begin(), attributes.end(), blank) &&
           std::all_of(contents.begin(), contents.end(), blank);
}

// The first row of each group has no join because nothing stands before it. The others start with
// OR.
QueryRows DesignedRows()
{
    QueryRows rows;
    for (int k = 0; k < kRowsPerGroup; ++k) {
        rows.attributes[static_cast<std::size_t>(k)].join = k == 0 ? "" : "OR";
        rows.attributes[static_cast<std::size_t>(k)].column = k + 1;
        rows.contents[static_cast<std::size_t>(k)].join = k == 0 ? "" : "OR";
    }
    return rows;
}

// Labels the rows with the table's columns in order and resets the joins to OR. Texts already
// typed stay in the rows that keep a column.
void LayOutAttributeRows(QueryRows& rows, const FileTable& table)
{
    for (int k = 0; k < kRowsPerGroup; ++k) {
        auto& row = rows.attributes[static_cast<std::size_t>(k)];
        row.column = k + 1;
        row.field = k + 1 <= table.columnCount() ? table.column(k + 1).name : std::string();
        if (k > 0)
            row.join = "OR";
    }
    // Rows beyond the table's columns, or beyond the seventh, are blanked. With 5 columns this
    // starts at index 5, the sixth row. The text must go too, since any text left there would
    // still become a criterion.
    for (int k = std::min(table.columnCount(), 7); k < kRowsPerGroup; ++k) {
        auto& row = rows.attributes[static_cast<std::size_t>(k)];
        row.field.clear();
        row.column = 0;
        row.text.clear();
    }
}

void ClearAttributeRows(QueryRows& rows)
{
    for (int k = 0; k < kRowsPerGroup; ++k) {
        auto& row = rows.attributes[static_cast<std::size_t>(k)];
        // Replaces the whole row, so the label goes as well as the text. The column number falls
        // back to the row's own position.
        row = CriterionRow{k == 0 ? "" : "OR", "", k + 1, ""};
    }
}

void ClearContentsRows(QueryRows& rows)
{
    for (int k = 0; k < kRowsPerGroup; ++k)
        rows.contents[static_cast<std::size_t>(k)] = CriterionRow{k == 0 ? "" : "OR", "", 0, ""};
}

// Switches between the two joins. Anything that is not OR, an empty join included, becomes OR.
std::string NextJoin(const std::string& join) { return join == "OR" ? "AND" : "OR"; }

// Trims the text and shortens a leading "<>" to "#", so each operator checked later is a single
// first character: "<>500" becomes "#500". A "<>" further inside is left alone.
std::string MarkNegation(const std::string& text)
{
    std::string c = platform::trim(text);
    if (c.starts_with("<>"))
        c = "#" + c.substr(2);
    return c;
}

// Upper-cases the text and lets a plain word match anywhere: "report" becomes "*REPORT*". A text
// with its own "*", or with both brackets, is taken as a finished pattern, so "*.txt" becomes just
// "*.TXT".
std::string TextPattern(const std::string& text)
{
    std::string p = platform::toUpper(text);
    if (!has(p, "*") && !(has(p, "[") && has(p, "]")))
        p = "*" + p + "*";
    return p;
}

// Rebuilds the attribute filter and its description from the rows, skipping blank ones. It also
// writes the column numbers it finds back into the rows, which is why they are not const.
void BuildAttributeCriteria(QueryRows& rows, const FileTable& table, QueryCriteria& out)
{
    out.filter.attributes.clear();
    out.attributeDescription.clear();
    for (auto& row : rows.attributes) {
        // The label is looked up again each time, as the table's columns may have changed since
        // the rows were laid out. If it is not found, the row keeps its earlier number.
        if (const int col = columnNamed(table, row.field, true))
            row.column = col;
        const std::string c = MarkNegation(row.text);
        if (c.empty())
            continue;
        Criterion cr;
        cr.column = row.column;
        cr.join = row.join;
        // The table's own name for the column decides the kind when it has
        // the column; the label otherwise.
        cr.columnName = row.column >= 1 && row.column <= table.columnCount() ? table.column(row.column).name : row.field;
        std::string separator;
        if (has(row.field, "TIME") || has(row.field, "SIZE")) {
            // An operand without an operator means equality: "1000" becomes "=1000", while ">1000"
            // stays. The number is then always read from the second character on.
            cr.criterion = std::string("=#<>").find(c[0]) == std::string::npos ? "=" + c : c;
            // The whole operand, not cut to 32 bits, so a large size still
            // compares right; one past a long's range is held to its end.
            const double operand = platform::leadingNumber(cr.criterion.substr(1));
            const auto n = platform::numberInRange<long>(operand, std::numeric_limits<long>::min(),
                                                         std::numeric_limits<long>::max(), platform::Rounding::HalfEven);
            cr.number = n ? *n : operand < 0 ? std::numeric_limits<long>::min() : std::numeric_limits<long>::max();
        } else {
            cr.criterion = TextPattern(c);
            // Only the description needs this sign. Numeric criteria already begin with their
            // operator.
            separator = "=";
        }
        out.attributeDescription += " ";
        // A join is written only between criteria, so the first one that is not blank shows none,
        // even if it comes from a later row. SIZE with ">1000" followed by NAME with "report"
        // gives " SIZE>1000 OR NAME=*REPORT*".
        if (!out.filter.attributes.empty())
            out.attributeDescription += row.join + " ";
        out.attributeDescription += row.field + separator + cr.criterion;
        // Moving must come last, because the description above still reads cr.criterion.
        out.filter.attributes.push_back(std::move(cr));
    }
}

// Works like the attribute rows but with text patterns only: there is no column to find and no
// number to read.
void BuildContentsCriteria(const QueryRows& rows, QueryCriteria& out)
{
    out.filter.contents.clear();
    out.contentsDescription.clear();
    for (const auto& row : rows.contents) {
        const std::string c = MarkNegation(row.text);
        if (c.empty())
            continue;
        const std::string separator = platform::toUpper(c).starts_with("=") ? "" : "=";
        ContentsCriterion cc{TextPattern(c), row.join};
        out.contentsDescription += " ";
        if (!out.filter.contents.empty())
            out.contentsDescription += row.join + " ";
        out.contentsDescription += separator + cc.pattern;
        out.filter.contents.push_back(std::move(cc));
    }
}

// Both builders clear their own part first, so neither depends on what the other has written.
QueryCriteria BuildCriteria(QueryRows& rows, const FileTable& table)
{
    QueryCriteria c;
    BuildAttributeCriteria(rows, table, c);
    BuildContentsCriteria(rows, c);
    return c;
}

bool MatchAttributeCriteria(const QueryCriteria& c, const FileTable& table, int r)
{
    // One entry more than there are columns, so that the index is the column number itself and
    // column 0 has its place.
    std::vector<std::string> texts(static_cast<std::size_t>(table.columnCount() + 1));
    for (int i = 0; i <= table.columnCount(); ++i)
        texts[static_cast<std::size_t>(i)] = table.cell(r, i);
    return QueryFilterMatches(c.filter, texts);
}

bool MatchContentsCriteria(const QueryCriteria& c, const std::string& path, Progress& progress)
{
    return ContentsFilterMatches(c.filter, path, progress);
}

bool ArchiveHasMatchingEntry(const std::string& path, const std::string& pattern)
{
    return FindArchiveEntry(path, pattern) != -1;
}

// Compares whole entries, ignoring case and surrounding spaces: "zip" is found in "JAR; ZIP", but
// "zi" is not. An empty extension is refused before the list is read, so it cannot match an empty
// entry.
bool InTypeList(const std::string& extKey, const std::string& list)
{
    const std::string ext = platform::toUpper(platform::trim(extKey));
    if (ext.empty())
        return false;
    for (const auto& entry : platform::split(platform::toUpper(list), ";"))
        if (platform::trim(entry) == ext)
            return true;
    return false;
}

// The first row labelled NAME decides alone. If its text is blank the result is empty, even when a
// later NAME row has text.
std::string ArchivePatternOfRows(const QueryRows& rows)
{
    for (const auto& row : rows.attributes)
        if (row.field == "NAME") {
            const std::string c = MarkNegation(row.text);
            return c.empty() ? std::string() : TextPattern(c);
        }
    return {};
}

// Here the last NAME criterion wins, as each one found overwrites the one before. The result is
// empty when there is none.
std::string LastNamePattern(const QueryCriteria& c)
{
    std::string p;
    for (const auto& cr : c.filter.attributes)
        if (cr.columnName == "NAME")
            p = cr.criterion;
    return p;
}

// Found and Stopped have no message and give an empty string.
std::string QueryMessage(const QueryResult& r)
{
    switch (r.outcome) {
    case QueryOutcome::NothingToQuery: return "Nothing to query";
    case QueryOutcome::FieldNotInTable:
        return std::string("Query field:") + kLineBreak + r.field + kLineBreak + "not in table";
    case QueryOutcome::NoCriteria: return "Enter criteria first";
    case QueryOutcome::NotFound: return "Match not found";
    default: return {};
    }
}

// Checks the input, builds the criteria and walks the main table once. The returns before the
// search begins leave the result table untouched, and the outcome says which check ended the run.
QueryResult ApplyQuery(const FileTable& main, QueryRows& rows, const std::string& archivePattern,
                       const std::string& archiveTypes, FileTable& result, Progress& progress)
{
    QueryResult out;
    if (main.rowCount() == 0) {
        out.outcome = QueryOutcome::NothingToQuery;
        return out;
    }
    std::string names;
    for (int i = 1; i <= main.columnCount(); ++i)
        names += main.column(i).name + " ";
    for (const auto& row : rows.attributes)
        if (!row.text.empty() && !has(names, row.field.c_str())) {
            out.outcome = QueryOutcome::FieldNotInTable;
            out.field = row.field;
            return out;
        }
    out.criteria = BuildCriteria(rows, main);
    const QueryCriteria& c = out.criteria;
    if (c.attributeCount() == 0 && c.contentsCount() == 0) {
        out.outcome = QueryOutcome::NoCriteria;
        return out;
    }
    progress.begin("searching");
    // The result takes over the main table's columns, so the cells of the copied rows stand under
    // the right names.
    result.setColumns(main.columns());
    out.archivePattern = archivePattern;
    // A pattern from the caller switches archive mode on, and a NAME criterion in the rows then
    // replaces it. Without the caller's pattern the mode stays off, whatever the rows say.
    if (!archivePattern.empty()) {
        const std::string name = LastNamePattern(c);
        if (!name.empty())
            out.archivePattern = name;
    }
    const int n = main.rowCount();
    progress.status(n + 1, "searched");
    for (int r = 1; r <= n; ++r) {
        // Rows taken before a stop remain in the result table, but no caption is set.
        if (!progress.keepGoing()) {
            out.outcome = QueryOutcome::Stopped;
            return out;
        }
        // Steps run from 2 to n + 1, so the last row reaches the total announced above.
        progress.step(r + 1);
        bool taken;
        if (!out.archivePattern.empty()) {
            // The type is tested first, so only files with a listed extension have their entries
            // searched. The attribute and contents criteria are not applied in this mode.
            taken = InTypeList(main.cell(r, 0), archiveTypes) &&
                    ArchiveHasMatchingEntry(main.pathOf(r), out.archivePattern);
        } else {
            // The cells are compared before any file is opened, and contents are read only for
            // rows that passed. With no attribute criteria each row passes this first test.
            taken = c.attributeCount() == 0 || MatchAttributeCriteria(c, main, r);
            if (taken && c.contentsCount() > 0)
                taken = MatchContentsCriteria(c, main.pathOf(r), progress);
        }
        if (taken)
            result.addRow(copyOf(main.row(r)));
    }
    if (result.rowCount() == 0) {
        out.outcome = QueryOutcome::NotFound;
        return out;
    }
    out.outcome = QueryOutcome::Found;
    // Both descriptions begin with a space of their own, so they can be joined without a
    // separator.
    out.caption = "Query result: " + c.attributeDescription + c.contentsDescription + " (" +
                  platform::numberText(result.rowCount()) + " files)";
    return out;
}

std::string DuplicateMessage(const DuplicateResult& r)
{
    switch (r.outcome) {
    case DuplicateOutcome::NothingToCheck: return "Nothing to check";
    case DuplicateOutcome::NoField: return "Select one field to search for duplicates";
    case DuplicateOutcome::NoneFound: return "No duplicates found";
    default: return {};
    }
}

// The key column is the one whose row holds just an "X", in either case. A marked row whose label
// is not in the table is passed over for the next, and 0 means none was found.
int DuplicateKeyColumn(const QueryRows& rows, const FileTable& table)
{
    for (const auto& row : rows.attributes) {
        if (platform::toUpper(platform::trim(row.text)) != "X")
            continue;
        if (const int col = columnNamed(table, row.field, false))
            return col;
    }
    return 0;
}

// Sorts the main table by the key column, so equal values become neighbours and one pass comparing
// each row with the value before it is enough. The main table keeps the new order afterwards, even
// if nothing is found or the run is stopped.
DuplicateResult FindDuplicates(FileTable& main, const QueryRows& rows, FileTable& result, Progress& progress)
{
    DuplicateResult out;
    if (main.rowCount() == 0) {
        out.outcome = DuplicateOutcome::NothingToCheck;
        return out;
    }
    const int col = DuplicateKeyColumn(rows, main);
    if (col == 0) {
        out.outcome = DuplicateOutcome::NoField;
        return out;
    }
    out.column = col;
    progress.begin("finding duplicate: " + main.column(col).name);
    result.setColumns(main.columns());
    // Sizes are sorted and compared as numbers, other columns as text. The sort and the comparison
    // must use the same kind, or equal values might not lie side by side.
    const bool numeric = main.column(col).name.starts_with("SIZE");
    // The rows move with their marks, so the main table's selection stays
    // on the files the user chose.
    main.sortRows(col, numeric ? NumAsc : TextAsc);
    main.markSorted(col, true);
    const int n = main.rowCount();
    progress.status(n + 1, "searched");
    std::string previous = main.cell(1, col);
    double previousNumber = numeric ? platform::leadingNumber(previous) : 0;
    long run = 0;
    for (int r = 2; r <= n; ++r) {
        progress.step(r);
        if (!progress.keepGoing()) {
            out.outcome = DuplicateOutcome::Stopped;
            return out;
        }
        const FileRow& row = main.row(r);
        // The cells vector starts at 0 with column 1, hence the minus one.
        const std::string& cur = row.cells[static_cast<std::size_t>(col - 1)];
        bool differs;
        double number = 0;
        if (numeric) {
            number = platform::leadingNumber(cur);
            differs = number != previousNumber;
        } else {
            differs = cur != previous;
        }
        if (differs) {
            // The value is copied and becomes the one the following rows are compared with.
            // Resetting run marks that no row of this group has been copied yet.
            previous = cur;
            previousNumber = number;
            run = 0;
            continue;
        }
        // The first row of a group is known to have a double only when the second is reached, so
        // it is added then. Keys A, A, A, B, C, C give rows 1, 2, 3, 5 and 6.
        if (run == 0)
            result.addRow(copyOf(main.row(r - 1)));
        result.addRow(copyOf(row));
        // Counts only the repeats, not the first row of each group: the example above gives 3
        // duplicates for 5 result rows, and the caption shows the 3.
        ++out.duplicates;
        ++run;
    }
    // A table with a single row also ends here, as the loop never starts.
    if (result.rowCount() == 0) {
        out.outcome = DuplicateOutcome::NoneFound;
        return out;
    }
    out.outcome = DuplicateOutcome::Found;
    out.caption = "Query result: " + platform::numberText(static_cast<double>(out.duplicates)) + " Duplicate Files";
    return out;
}

// Names only the parts that exist. The contents part gets a label of its own, because its
// description carries no column name.
std::string FilterTip(const QueryCriteria& c)
{
    if (c.contentsCount() == 0)
        return c.attributeDescription;
    if (c.attributeDescription.empty())
        return "<FILE CONTAINS:> " + c.contentsDescription;
    return c.attributeDescription + " <ALSO FILE CONTAINS:> " + c.contentsDescription;
}

std::string ArchiveFilterTip(const std::string& pattern) { return "ZIPPED files filter: NAME= " + pattern; }

} // namespace catalyx
