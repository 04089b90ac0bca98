/*
 * Checks the workbook and database readers and the functions that turn what they read into grids
 * and trees. A source is opened, a sheet or table is read into TableData, and a fill function puts
 * it in a GridModel; tree functions list sheets, tables and fields in a NodeTree. Workbook tests
 * use a fixture file, while the database tree is tested on FakeDatabase. The readers load their
 * libraries when first used, so the load test must run before another test in the same process
 * opens a file.
 */
#include "apps/viewer/view/engine/tables.h"

#include "platform/module.h"
#include "tests/support/mapped_libraries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include <unistd.h>

using namespace viewer;

namespace {

std::string dataFile(const char* name)
{
    // The variable names the folder that holds tests/data; without it the current folder is used.
    const char* root = std::getenv("SUITE_TEST_DATA");
    return std::string(root ? root : ".") + "/tests/data/" + name;
}

std::vector<std::string> row(const platform::GridModel& g, int r)
{
    std::vector<std::string> out;
    // Column 0 is included, so a row compared with this starts with its row number.
    for (int c = 0; c < g.cols(); ++c)
        out.push_back(g.text(r, c).toStdString());
    return out;
}

// A database held in maps that the test fills directly. Opening always succeeds and leaves the
// error text alone.
struct FakeDatabase : DatabaseSource {
    std::vector<std::string> tables;
    std::map<std::string, std::vector<FieldInfo>> fieldsOf;
    std::map<std::string, TableData> data;
    bool open(const std::string&, std::string&) override { return true; }
    std::vector<std::string> tableNames() override { return tables; }
    bool fields(const std::string& t, std::vector<FieldInfo>& out) override
    {
        auto it = fieldsOf.find(t);
        // A table without an entry acts as one whose fields cannot be read, which is how a test
        // makes a broken table.
        if (it == fieldsOf.end())
            return false;
        out = it->second;
        return true;
    }
    bool readTable(const std::string& t, TableData& out) override
    {
        // An unknown name gets an empty entry from the map, so it reads as an empty table and not
        // as a failure.
        out = data[t];
        return true;
    }
};

std::vector<std::string> childTexts(const platform::NodeTree& t, int node)
{
    std::vector<std::string> out;
    for (int c : t.childIndexes(node))
        out.push_back(t.node(c).text);
    return out;
}

} // namespace

// First in this file, so nothing has loaded the readers yet: each reader's
// module, and its library, comes with the first file of its kind.
TEST(Readers, EachLoadsWithTheFirstFileOfItsKind)
{
    using testsupport::hasLibrary;
    using testsupport::mappedLibraries;
    // Making the two sources must not load anything yet; the loop below checks the modules as well
    // as the libraries behind them.
    auto book = makeWorkbookSource();
    auto db = makeDatabaseSource();
    for (const char* late : {"libviewer_workbook", "libfreexl", "libviewer_database", "libmdb"})
        EXPECT_FALSE(hasLibrary(mappedLibraries(), late)) << late;

    ASSERT_TRUE(book->open(dataFile("sheets.xls")));
    EXPECT_TRUE(book->missingReader().empty());
    EXPECT_TRUE(hasLibrary(mappedLibraries(), "libviewer_workbook"));
    EXPECT_TRUE(hasLibrary(mappedLibraries(), "libfreexl"));
    // Opening a workbook must not bring in the database side.
    EXPECT_FALSE(hasLibrary(mappedLibraries(), "libmdb"));

    std::string error;
    // The file does not exist, but the attempt to open it is enough to load the module and its
    // library.
    EXPECT_FALSE(db->open("/no/such/file.mdb", error));
    EXPECT_TRUE(hasLibrary(mappedLibraries(), "libviewer_database"));
    EXPECT_TRUE(hasLibrary(mappedLibraries(), "libmdb"));
}

TEST(Sheets, ColumnLetters)
{
    // The letters have no zero digit, so Z at 25 is followed by AA at 26. Two letters end at 26 +
    // 676 - 1 = 701, and three at 702 + 17576 - 1 = 18277.
    const std::pair<int, const char*> cases[] = {{0, "A"}, {25, "Z"}, {26, "AA"}, {27, "AB"},
                                                 {51, "AZ"}, {52, "BA"}, {701, "ZZ"},
                                                 {702, "AAA"}, {728, "ABA"}, {18277, "ZZZ"}, {65535, "CRXP"}};
    for (const auto& [i, text] : cases)
        EXPECT_EQ(columnLetters(i), text) << i;
}

// Grids of growing and shrinking width, as the headings are kept from one
// grid to the next: each column is headed by its letters (past ZZ and ZZZ),
// each row by its number, and the cells hold the values, a short record's
// last ones empty.
TEST(Sheets, GridHeadingsOfWideSheets)
{
    // Widths go up, down and up again, so headings kept from a wide grid must not leak into a
    // narrow one, and 20000 passes ZZZ at 18278 columns.
    for (const int width : {3, 800, 30, 20000}) {
        TableData sheet;
        sheet.fieldNames.assign(static_cast<std::size_t>(width), "");
        sheet.fieldNames.back() = "last";
        // The second record has one value where the grid has many columns, so the cells after it
        // must come out empty.
        sheet.rows = {std::vector<std::string>(static_cast<std::size_t>(width), ""), {"x"}};
        platform::GridModel g;
        fillSheetGrid(g, sheet);
        // One column more than the fields, for the row numbers.
        ASSERT_EQ(g.cols(), width + 1);
        // The rows are the letters, the field names and two records.
        ASSERT_EQ(g.rows(), 4);
        for (int c = 1; c <= width; ++c)
            ASSERT_EQ(g.text(0, c).toStdString(), columnLetters(c - 1)) << width << " columns, column " << c;
        EXPECT_EQ(row(g, 3)[0], "3");
        EXPECT_EQ(g.text(1, width), "last");
        EXPECT_EQ(g.text(2, width), "");
        EXPECT_EQ(g.text(3, 1), "x");
        EXPECT_EQ(g.text(3, width), "");
    }
}

// Row numbers, which are kept from one grid to the next for the rows a
// workbook holds, and made as they come past them.
TEST(Sheets, GridRowNumbersOfTallSheets)
{
    // 70000 passes the 65536 rows an .xls sheet can hold, and 10 afterwards checks a short grid
    // that follows a tall one.
    for (const int records : {2, 70000, 10}) {
        TableData sheet;
        sheet.fieldNames = {"f"};
        sheet.rows.assign(static_cast<std::size_t>(records), {"v"});
        platform::GridModel g;
        fillSheetGrid(g, sheet);
        // The letters and the names take two rows. The names row is numbered 1, so the first
        // record has number 2, as in a spreadsheet.
        ASSERT_EQ(g.rows(), records + 2);
        for (int r = 1; r < g.rows(); ++r)
            ASSERT_EQ(g.text(r, 0).toStdString(), std::to_string(r)) << records << " records, row " << r;
        EXPECT_EQ(g.text(records + 1, 1), "v");
    }
}

TEST(Sheets, WorkbookFixtureThroughTheLibrary)
{
    auto book = makeWorkbookSource();
    ASSERT_TRUE(book->open(dataFile("sheets.xls")));
    // The names carry a trailing "$", and readSheet wants them exactly as listed.
    EXPECT_EQ(book->sheetNames(), (std::vector<std::string>{"Wide$", "Names$", "Gaps$"}));

    TableData wide;
    ASSERT_TRUE(book->readSheet("Wide$", wide));
    platform::GridModel g;
    fillSheetGrid(g, wide);
    // 27 fields and the column of row numbers.
    ASSERT_EQ(g.cols(), 28);
    EXPECT_EQ(g.text(0, 0), "");
    EXPECT_EQ(g.text(0, 26), "Z");
    EXPECT_EQ(g.text(0, 27), "AA");
    EXPECT_EQ(g.text(1, 0), "1");
    EXPECT_EQ(g.text(1, 27), "F27");
    EXPECT_EQ(g.text(2, 0), "2");
    // The number in the cell arrives as text, like the other values in TableData.
    EXPECT_EQ(g.text(2, 27), "260");
    EXPECT_EQ(g.text(3, 27), "r3c27");
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(g.colWidth(0), 600);
    EXPECT_EQ(g.colWidth(27), 2000);

    TableData names;
    ASSERT_TRUE(book->readSheet("Names$", names));
    // The same grid is filled again, so it must shrink from 28 columns and 4 rows and keep nothing
    // of the wide sheet.
    fillSheetGrid(g, names);
    EXPECT_EQ(g.rows(), 2);   // letters and the names row, no data rows
    EXPECT_EQ(row(g, 1), (std::vector<std::string>{"1", "Name", "Town", "Age"}));

    TableData gaps;
    ASSERT_TRUE(book->readSheet("Gaps$", gaps));
    fillSheetGrid(g, gaps);
    // An empty cell keeps its place, so the values after it do not move to the left.
    EXPECT_EQ(row(g, 2), (std::vector<std::string>{"2", "a", "", "2.5"}));
    EXPECT_EQ(row(g, 3), (std::vector<std::string>{"3", "caf\xC3\xA9", "7", "z"}));

    EXPECT_FALSE(book->readSheet("Missing$", gaps));
    EXPECT_FALSE(book->readSheet("Wide", gaps));   // the name as listed, with its "$"
}

namespace {

// The children of this process, from the kernel's list of each thread's.
std::vector<pid_t> childProcesses()
{
    std::vector<pid_t> out;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream in(task.path() / "children");
        // Process ids are separated by spaces; the loop ends when no further number can be read.
        for (pid_t pid = 0; in >> pid;)
            out.push_back(pid);
    }
    return out;
}

} // namespace

// The reader with one child serving every reading reads as the viewer's
// (a child for each reading) does, goes on after a file that is no
// workbook and after its child is killed, and reads no sheet beyond its
// cell limit.
TEST(Sheets, OneServingChildReadsAsAChildForEachReading)
{
    // This reader also gives the expected names and rows that the served one is compared with.
    auto loading = makeWorkbookSource();
    ASSERT_TRUE(loading->open(dataFile("sheets.xls"))); // loads the module
    const platform::ModuleSymbol served =
        platform::moduleSymbol("viewer_workbook", "viewer_workbook_source_served", "workbook reader");
    ASSERT_NE(served.address, nullptr) << served.problem;
    // The symbol is a bare address, so this type must match the function in the module exactly: it
    // takes the cell limit and returns a reader that the caller owns. A wrong type would not be
    // noticed by the compiler.
    const auto make = reinterpret_cast<SheetSource* (*)(std::uint64_t)>(served.address);

    // Children that exist before the served reader is made are noted, so they can be left out of
    // the count below.
    const std::vector<pid_t> before = childProcesses();
    // A limit of 0 sets no bound here: the sheets of the fixture are read in full.
    std::unique_ptr<SheetSource> book(make(0));
    ASSERT_TRUE(book->open(dataFile("sheets.xls")));
    EXPECT_EQ(book->sheetNames(), loading->sheetNames());
    for (const std::string& name : loading->sheetNames()) {
        TableData want, got;
        ASSERT_TRUE(loading->readSheet(name, want)) << name;
        ASSERT_TRUE(book->readSheet(name, got)) << name;
        EXPECT_EQ(got.fieldNames, want.fieldNames) << name;
        EXPECT_EQ(got.rows, want.rows) << name;
    }
    std::vector<pid_t> server;
    for (const pid_t pid : childProcesses())
        if (std::find(before.begin(), before.end(), pid) == before.end())
            server.push_back(pid);
    // Opening, listing and several readings are behind us by now, so a child started for each of
    // them and kept would make the count larger than 1.
    ASSERT_EQ(server.size(), 1u) << "one child serves every reading";

    const auto notBook = (std::filesystem::temp_directory_path() / "viewer_served_not_a_book.xls").string();
    std::ofstream(notBook) << "not a workbook at all";
    EXPECT_FALSE(book->open(notBook));
    std::filesystem::remove(notBook);
    // Opening a good file straight after the refused one shows that the failure did not stop the
    // reader, and it gives the reader its workbook back for the reading after the kill.
    ASSERT_TRUE(book->open(dataFile("sheets.xls")));

    ::kill(server[0], SIGKILL);
    // Waits at most 500 x 2 ms, about a second, for the child to be gone. Reading on at once could
    // still find it alive and prove nothing.
    for (int i = 0; i < 500 && std::filesystem::exists("/proc/" + std::to_string(server[0]) + "/stat"); ++i) {
        std::ifstream stat("/proc/" + std::to_string(server[0]) + "/stat");
        std::string pid, name, state;
        stat >> pid >> name >> state;
        // A killed process keeps its /proc entry until its parent waits for it, so checking for
        // the file alone could use up the whole wait.
        if (state == "Z")
            break; // ended, not yet waited for
        ::usleep(2000);
    }
    TableData gaps;
    EXPECT_TRUE(book->readSheet("Gaps$", gaps)) << "a new child serves after one is killed";
    EXPECT_EQ(gaps.rows.size(), 2u);

    // Wide has 3 rows of 27 cells; Names one row of 3.
    std::unique_ptr<SheetSource> limited(make(10));
    ASSERT_TRUE(limited->open(dataFile("sheets.xls")));
    TableData sheet;
    // The sheet is over the limit of 10 cells and is refused whole, while Names$ with its 3 cells
    // still reads afterwards.
    EXPECT_FALSE(limited->readSheet("Wide$", sheet));
    EXPECT_TRUE(limited->readSheet("Names$", sheet));
    EXPECT_EQ(sheet.fieldNames, (std::vector<std::string>{"Name", "Town", "Age"}));
}

// The reader refuses a damaged workbook before the library sees it, saying
// why; a workbook that opens, or a missing file, leaves no such reason.
TEST(Sheets, DamagedWorkbookRefusedWithItsReason)
{
    std::ifstream in(dataFile("sheets.xls"), std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The byte changed below is found by a fixed position, so a fixture of another size must stop
    // the test here.
    ASSERT_EQ(bytes.size(), 5632u);
    // The name now claims more characters than its record holds; the rest of the file is as
    // before.
    bytes[1423 + 4 + 6] = char(200); // the first sheet's name, now past its record
    const auto path = (std::filesystem::temp_directory_path() / "viewer_damaged_book.xls").string();
    std::ofstream(path, std::ios::binary) << bytes;
    auto book = makeWorkbookSource();
    EXPECT_FALSE(book->open(path));
    EXPECT_EQ(book->damage(), "the workbook is damaged: a string runs past its record");
    EXPECT_TRUE(book->sheetNames().empty());
    // The same reader is used again: a successful open must clear the reason left by the refused
    // one.
    ASSERT_TRUE(book->open(dataFile("sheets.xls")));
    EXPECT_EQ(book->damage(), "");
    EXPECT_EQ(book->sheetNames().size(), 3u);
    std::filesystem::remove(path);
}

TEST(Sheets, FilesThatAreNoWorkbook)
{
    auto book = makeWorkbookSource();
    const auto path = (std::filesystem::temp_directory_path() / "viewer_not_a_book.xls").string();
    std::ofstream(path) << "not a workbook at all";
    EXPECT_FALSE(book->open(path));
    // A failed open leaves no sheets to list.
    EXPECT_TRUE(book->sheetNames().empty());
    EXPECT_FALSE(book->open("/no/such/file.xls"));
    std::filesystem::remove(path);
}

TEST(Sheets, TreeRootAndStatus)
{
    platform::NodeTree t;
    // The file's folder is the temporary folder, so the root shows the bare name; for another
    // folder it shows the full path. openedStatus follows the same rule and adds the sheet in
    // brackets.
    fillSheetTree(t, treeRootText("/tmp/v/", "b.xls", "/tmp/v/"), {"A$", "B$"});
    EXPECT_EQ(t.node(1).text, "b.xls");
    EXPECT_EQ(childTexts(t, 1), (std::vector<std::string>{"A$", "B$"}));
    EXPECT_EQ(treeRootText("/home/u/", "b.xls", "/tmp/v/"), "/home/u/b.xls");
    EXPECT_EQ(openedStatus("/tmp/v/b.xls", "/tmp/v/", "A$"), "b.xls[A$]");
    EXPECT_EQ(openedStatus("/home/u/b.xls", "/tmp/v/", "A$"), "/home/u/b.xls[A$]");
}

TEST(Database, FieldLinesAndTypeNames)
{
    // A field is given as name, type code and size. Short names are padded to 26 places and the
    // type to 9: "Name" gets 22 spaces and "Text" gets 5 before the size.
    EXPECT_EQ(fieldLine({"Name", 10, 50}), "Name" + std::string(22, ' ') + "Text" + std::string(5, ' ') + "50");
    EXPECT_EQ(fieldLine({"Notes", 12, 0}), "Notes" + std::string(21, ' ') + "Memo");
    // Whether the size is written depends on the type and not on its value: Boolean leaves out its
    // 1, while LongBinary below writes its 0.
    EXPECT_EQ(fieldLine({"Done", 1, 1}), "Done" + std::string(22, ' ') + "Boolean");
    // LongBinary is 10 characters long and already fills its 9 places, so the size follows without
    // a gap.
    EXPECT_EQ(fieldLine({"Pic", 11, 0}), "Pic" + std::string(23, ' ') + "LongBinary0");
    // A name of 25 characters gets no padding, so the type follows it directly.
    EXPECT_EQ(fieldLine({std::string(25, 'n'), 4, 4}), std::string(25, 'n') + "Long" + std::string(5, ' ') + "4");
    const std::pair<int, const char*> types[] = {{1, "Boolean"}, {2, "Byte"}, {3, "Integer"}, {4, "Long"},
                                                 {5, "Currency"}, {6, "Single"}, {7, "Double"}, {8, "Date"},
                                                 {9, "unknown"}, {10, "Text"}, {11, "LongBinary"},
                                                 {12, "Memo"}, {15, "GUID"}, {16, "unknown"}};
    for (const auto& [code, name] : types)
        EXPECT_EQ(FieldTypeName(code), name) << code;
}

TEST(Database, TreeLeavesOutSystemTablesAndIdSortsTheRest)
{
    FakeDatabase db;
    // The prefix is matched by case: MSysObjects is left out, but msysNotes is an ordinary table.
    // Broken has no entry in fieldsOf, so reading its fields fails.
    db.tables = {"Orders", "MSysObjects", "msysNotes", "Customers", "Broken"};
    db.fieldsOf["Orders"] = {{"ID", 4, 4}, {"Total", 5, 8}, {"id", 4, 4}, {"Date", 8, 8}};
    db.fieldsOf["msysNotes"] = {{"Text", 12, 0}};
    db.fieldsOf["Customers"] = {{"Name", 10, 50}};
    platform::NodeTree t;
    fillDatabaseTree(t, "db.mdb", db);
    EXPECT_EQ(t.node(1).text, "db.mdb");
    EXPECT_FALSE(t.node(1).tag.empty());
    // The order ignores case; sorted by bytes, msysNotes would come after Orders.
    EXPECT_EQ(childTexts(t, 1), (std::vector<std::string>{"Broken", "Customers", "msysNotes", "Orders"}));
    const int orders = t.childIndexes(1)[3];
    EXPECT_EQ(t.node(orders).tag, "Orders");
    const auto fields = childTexts(t, orders);
    ASSERT_EQ(fields.size(), 3u);   // "ID" left out, "id" kept
    EXPECT_EQ(fields[0].substr(0, 4), "Date");
    // The space after "id" makes sure that the whole name is compared and not the start of a
    // longer one.
    EXPECT_EQ(fields[1].substr(0, 3), "id ");
    EXPECT_EQ(fields[2].substr(0, 5), "Total");
    EXPECT_EQ(t.childCount(t.childIndexes(1)[0]), 0);   // unreadable table: no fields, still listed
}

TEST(Database, TableGridNumbersRows)
{
    TableData d;
    d.fieldNames = {"Name", "Age"};
    d.rows = {{"Ann", "30"}, {"Bo", ""}};
    platform::GridModel g;
    fillTableGrid(g, d);
    // There is no row of letters here, unlike a sheet: the names are row 0, so the first record is
    // numbered 1.
    EXPECT_EQ(row(g, 0), (std::vector<std::string>{"", "Name", "Age"}));
    EXPECT_EQ(row(g, 1), (std::vector<std::string>{"1", "Ann", "30"}));
    EXPECT_EQ(row(g, 2), (std::vector<std::string>{"2", "Bo", ""}));
}

TEST(Database, LibraryRefusesAFileThatIsNoDatabase)
{
    const auto path = (std::filesystem::temp_directory_path() / "viewer_not_a_db.mdb").string();
    std::ofstream(path) << std::string(5000, 'z');
    auto db = makeDatabaseSource();
    std::string error;
    EXPECT_FALSE(db->open(path, error));
    // The library's own message is handed on in the error text, not replaced by a general one.
    EXPECT_NE(error.find("Unrecognized database format"), std::string::npos);
    EXPECT_TRUE(db->tableNames().empty());
    std::vector<FieldInfo> f;
    // After a failed open the other calls must give empty results or false, although no database
    // is there to ask.
    EXPECT_FALSE(db->fields("x", f));
    // Cleared so that the text found after the next open must come from that open.
    error.clear();
    EXPECT_FALSE(db->open("/no/such/file.mdb", error));
    EXPECT_FALSE(error.empty());
    std::filesystem::remove(path);
}
