// Sheets and database tables as the view window shows them: the sheet list
// and the sheet grid of a workbook, the table and field tree of a database
// and its table grid. Workbooks are read through libfreexl and databases
// through mdbtools (libmdb), in modules loaded on the first open, behind
// source interfaces that tests replace with fakes. Names from a file are only
// looked up, never put into a query.
#pragma once

#include "platform/grid_model.h"
#include "platform/node_tree.h"

#include <memory>
#include <string>
#include <vector>

namespace viewer {

struct TableData {
    std::vector<std::string> fieldNames;
    std::vector<std::vector<std::string>> rows;
};

// A workbook. Sheet names carry the "$" a worksheet's table name has.
class SheetSource {
public:
    virtual ~SheetSource() = default;
    virtual bool open(const std::string& path) = 0;
    virtual std::vector<std::string> sheetNames() = 0;
    // The first row gives the field names, the others the records.
    virtual bool readSheet(const std::string& name, TableData& out) = 0;
    // Why no workbook opens at all (its reader is missing); empty otherwise.
    virtual std::string missingReader() const { return {}; }
    // Why the last open refused its workbook as damaged; empty otherwise.
    virtual std::string damage() const { return {}; }
};
std::unique_ptr<SheetSource> makeWorkbookSource();

struct FieldInfo {
    std::string name;
    int type = 0;   // the type codes of FieldTypeName
    int size = 0;
};
class DatabaseSource {
public:
    virtual ~DatabaseSource() = default;
    // False with a message for a file that is no database, or when the
    // database reader is missing.
    virtual bool open(const std::string& path, std::string& error) = 0;
    virtual std::vector<std::string> tableNames() = 0;   // in the file's order, system tables too
    virtual bool fields(const std::string& table, std::vector<FieldInfo>& out) = 0;
    virtual bool readTable(const std::string& table, TableData& out) = 0;
};
std::unique_ptr<DatabaseSource> makeDatabaseSource();

// Column headings: A..Z, AA..AZ, BA.. (i from 0).
std::string columnLetters(int i);
// The sheet grid: header row of letters, row 1 the field names, rows 2.. the
// records, column 0 the row numbers; widths 600 and 2000 twips.
void fillSheetGrid(platform::GridModel& grid, const TableData& sheet);
// The sheet list tree: root "R" (`rootText`), one child per sheet.
void fillSheetTree(platform::NodeTree& tree, const std::string& rootText, const std::vector<std::string>& sheets);

std::string FieldTypeName(int code);
std::string fieldLine(const FieldInfo& f);
// The database tree: root "R", tables (not "MSys...") and their fields (not
// "ID"), children sorted by text. Tags, the status text of a node under the
// pointer: the root its text, tables and fields their names.
void fillDatabaseTree(platform::NodeTree& tree, const std::string& rootText, DatabaseSource& db);
// A table in the grid: header row of field names, column 0 row numbers.
void fillTableGrid(platform::GridModel& grid, const TableData& table);

// The root text of both trees: the path, or the name alone for a file in the
// temporary folder (or an archive locator beginning with "|").
std::string treeRootText(const std::string& folder, const std::string& name, const std::string& tempFolder);
// Status panel 1 after a sheet or table opened: the path without the
// temporary folder, then "[name]".
std::string openedStatus(const std::string& path, const std::string& tempFolder, const std::string& name);

} // namespace viewer
