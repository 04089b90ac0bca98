// Fuzz entry point of the database view: the bytes as a database file,
// read through the database reader over mdbtools as the view window reads
// it (the table and field tree, then each table's rows), without harm. A
// file that is no database gives the window's message; a table that reads
// has rows as wide as its fields and reads the same a second time.
#include "apps/viewer/view/engine/tables.h"
#include "imaging/picture/fuzz/fuzz_check.h"
#include "imaging/picture/fuzz/scratch_folder.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

extern "C" viewer::DatabaseSource* viewer_database_source();

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzzing::scratchFile("fuzz.mdb", bytes).string();
    const std::unique_ptr<viewer::DatabaseSource> source(viewer_database_source());
    std::string error;
    if (!source->open(path, error)) {
        FUZZ_CHECK(!error.empty());
        return 0;
    }
    platform::NodeTree tree;
    viewer::fillDatabaseTree(tree, "R", *source);
    FUZZ_CHECK(tree.count() >= 1);
    std::size_t cells = 0;
    for (const std::string& table : source->tableNames()) {
        std::vector<viewer::FieldInfo> fields;
        const bool described = source->fields(table, fields);
        viewer::TableData rows;
        if (!source->readTable(table, rows)) {
            FUZZ_CHECK(rows.fieldNames.empty() && rows.rows.empty());
            continue;
        }
        if (described)
            FUZZ_CHECK(rows.fieldNames.size() == fields.size());
        for (const auto& row : rows.rows) {
            FUZZ_CHECK(row.size() == rows.fieldNames.size());
            cells += row.size();
        }
        if (cells > 200000)
            break;
        platform::GridModel grid;
        viewer::fillTableGrid(grid, rows);
        viewer::TableData twice;
        FUZZ_CHECK(source->readTable(table, twice));
        FUZZ_CHECK(twice.fieldNames == rows.fieldNames && twice.rows == rows.rows);
    }
    return 0;
}
