// The saved queries file "Catalyx.txt": numbered records, each a column
// layout and the sixteen criterion rows, lines ending CR LF. Row texts are
// comma-and-quote items with quotes doubled, so any criterion comes back as
// typed. Every change rewrites the whole file atomically in its own folder;
// a failed write leaves the old file whole. Std-only.
#pragma once

#include "apps/catalyx/engine/FileTable.h"
#include "apps/catalyx/query/engine/query.h"
#include "platform/files.h"

#include <optional>
#include <string>
#include <vector>

namespace catalyx {

// One column of a stored layout: name, code, the position recorded for the
// code and the width in twips.
struct LayoutColumn {
    std::string name;
    int code = NAME;
    int position = 0;
    int width = 0;
};

struct SavedQuery {
    std::vector<LayoutColumn> layout;
    QueryRows rows; // as stored: rows in their places, empty ones included
};

// The layout of a table's present columns.
std::vector<LayoutColumn> LayoutOfTable(const FileTable& table);
// The table columns of a stored layout (at most kMaxColumns).
std::vector<TableColumn> ColumnsOfLayout(const std::vector<LayoutColumn>& layout);

// The lines of one record numbered `number`.
std::vector<std::string> RecordLines(int number, const SavedQuery& q);

// The same reads and the append on the file's lines, as the file's methods
// make them.
int SavedQueryCount(const std::vector<std::string>& lines);
std::optional<SavedQuery> LoadSavedQuery(const std::vector<std::string>& lines, int number);
void AppendSavedQuery(std::vector<std::string>& lines, const SavedQuery& q);

class SavedQueriesFile {
public:
    explicit SavedQueriesFile(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }
    // The number of header lines ("#" first); 0 for a missing file.
    int count() const;
    // Record `number`, or nothing when the file holds no such record or its
    // layout holds a number out of range (CheckSavedQueries says which).
    std::optional<SavedQuery> load(int number) const;
    // Appends a record numbered count + 1; says why when the file could not
    // be written (it is then unchanged).
    platform::WriteResult append(const SavedQuery& q);
    // Removes record `number` and numbers the rest 1, 2, 3 ...; the file is
    // deleted when no record is left (not when the user made it read-only).
    // A number that names no record changes nothing and gives Failed.
    platform::WriteResult remove(int number);

private:
    std::string path_;
};

// How much of a saved queries file is records the reader takes (headers #1,
// #2, ... in order, each with a column count of 0..10 and then at most that
// many column lines and the sixteen row lines, fewer when cut short, all
// text, codes and positions of the column lines in their ranges): the number
// of leading good records and the lines they take.
// `problem` says what is wrong with the rest, empty when the whole file is
// good; an empty file is not one the writer leaves.
struct SavedQueriesCheck {
    int records = 0;
    std::size_t wholeLines = 0;
    std::string problem;
};
SavedQueriesCheck CheckSavedQueries(const std::vector<std::string>& lines);

// Loading packs the filled rows upwards: attribute rows with a field and a
// criterion, contents rows with a criterion, in their order; the others are
// the cleared rows.
QueryRows PackedRows(const QueryRows& stored);

} // namespace catalyx
