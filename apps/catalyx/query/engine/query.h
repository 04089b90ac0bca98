// The query window's rules without its widgets: the sixteen criterion rows
// turned into a criteria set with its descriptions, Apply Query over the main
// table (normal and archive-name mode), the duplicate finder and the texts
// of the add-files filter. Matching is the add-files evaluator's (one place):
// a criterion that cannot be evaluated counts as not met, so it never lets
// the criteria before it decide. Std-only.
#pragma once

#include "apps/catalyx/engine/FileTable.h"
#include "apps/catalyx/engine/add_files.h"
#include "apps/catalyx/engine/work.h"

#include <array>
#include <string>
#include <vector>

namespace catalyx {

// One criterion row as the query window shows it.
struct CriterionRow {
    std::string join;  // "OR", "AND" or "" (the hidden toggles of rows 0 and 8)
    std::string field; // attribute rows: the label's column name ("" none)
    int column = 0;    // attribute rows: the column the label stands for
    std::string text;  // the criterion box
};
inline constexpr int kRowsPerGroup = 8;
struct QueryRows {
    std::array<CriterionRow, kRowsPerGroup> attributes; // rows 0..7
    std::array<CriterionRow, kRowsPerGroup> contents;   // rows 8..15
    // Every box trimmed empty.
    bool empty() const;
};

// The designed rows: toggles "OR" but the first of each group, nothing else.
QueryRows DesignedRows();
// The Query command's layout of the attribute rows over a table: row k shows
// column k + 1 with "OR"; rows from min(columns, 7) on are blanked (label,
// column and criterion). Contents rows are not touched.
void LayOutAttributeRows(QueryRows& rows, const FileTable& table);
// "Clear settings" of each group.
void ClearAttributeRows(QueryRows& rows);
void ClearContentsRows(QueryRows& rows);
// A join toggle click: "" and other texts give "OR", "OR" gives "AND".
std::string NextJoin(const std::string& join);

struct QueryCriteria {
    QueryFilter filter; // attributes and contents, as the add-files filter holds them
    std::string attributeDescription;
    std::string contentsDescription;
    int attributeCount() const { return static_cast<int>(filter.attributes.size()); }
    int contentsCount() const { return static_cast<int>(filter.contents.size()); }
};

// "<>" at the start becomes "#" (the negation marker); the text is trimmed.
std::string MarkNegation(const std::string& text);
// A text criterion's pattern: upper case, wrapped in "*" unless it holds a
// "*" or both "[" and "]".
std::string TextPattern(const std::string& text);

// Rebuilds the attribute part from rows 0..7: each row's column becomes the
// table column whose name equals its label (the last of equal names); a
// label naming no column keeps its column. Date criteria for names holding
// "TIME", size criteria for "SIZE", text criteria otherwise.
void BuildAttributeCriteria(QueryRows& rows, const FileTable& table, QueryCriteria& out);
void BuildContentsCriteria(const QueryRows& rows, QueryCriteria& out);
QueryCriteria BuildCriteria(QueryRows& rows, const FileTable& table);

// Row `r` of the table against the attribute part (the kind of each
// criterion by the table's column name).
bool MatchAttributeCriteria(const QueryCriteria& c, const FileTable& table, int r);
bool MatchContentsCriteria(const QueryCriteria& c, const std::string& path, Progress& progress);

// Whether the archive (by its extension: ace, cab, rar, zip) holds an entry
// whose folder and name, upper case, is like `pattern` (used as it is).
bool ArchiveHasMatchingEntry(const std::string& path, const std::string& pattern);
// Whether the upper-cased, trimmed extension key occurs in the ";" list.
bool InTypeList(const std::string& extKey, const std::string& list);

// The archive option's tick: the pattern of the first row labelled NAME
// (prepared as a text criterion); "" when there is none or it is empty.
std::string ArchivePatternOfRows(const QueryRows& rows);
// The last NAME criterion's pattern, "" when there is none.
std::string LastNamePattern(const QueryCriteria& c);

enum class QueryOutcome { Found, NothingToQuery, FieldNotInTable, NoCriteria, Stopped, NotFound };
struct QueryResult {
    QueryOutcome outcome = QueryOutcome::NotFound;
    std::string field;   // FieldNotInTable: the label
    std::string caption; // Found: the result window's caption
    std::string archivePattern; // the archive mode's pattern after the run
    QueryCriteria criteria;
};
// The message of an outcome ("" for Found and Stopped).
std::string QueryMessage(const QueryResult& r);

// Apply Query: copies the main table's matching rows (all columns, in table
// order, unselected) into `result`, which takes the main table's columns.
// A non-empty `archivePattern` runs the archive mode: only rows whose
// extension is in `archiveTypes` and whose archive holds a matching entry,
// by the last NAME criterion's pattern when there is one.
QueryResult ApplyQuery(const FileTable& main, QueryRows& rows, const std::string& archivePattern,
                       const std::string& archiveTypes, FileTable& result, Progress& progress);

enum class DuplicateOutcome { Found, NothingToCheck, NoField, Stopped, NoneFound };
struct DuplicateResult {
    DuplicateOutcome outcome = DuplicateOutcome::NoneFound;
    long duplicates = 0; // rows beyond the first of each group
    int column = 0;
    std::string caption;
};
std::string DuplicateMessage(const DuplicateResult& r);
// The column of the first attribute row marked X whose label names a column
// (first equal name), 0 when none.
int DuplicateKeyColumn(const QueryRows& rows, const FileTable& table);
// Sorts the main table by the key column (numeric for a SIZE header, else
// text with case; stable, so selections follow their rows) and copies each
// run of equal keys into `result` in that order.
DuplicateResult FindDuplicates(FileTable& main, const QueryRows& rows, FileTable& result, Progress& progress);

// The filter indicator's tool tip of a criteria set.
std::string FilterTip(const QueryCriteria& c);
// The tool tip of an archive-name filter.
std::string ArchiveFilterTip(const std::string& pattern);

} // namespace catalyx
