// Fuzz entry point of the CSV import: the file read into records as Load
// reads it, its header turned into the table's columns and its records into
// rows (every named file taken as present), then the table exported with
// the CSV writer and read back, which must give the same columns and cells;
// the file's bytes and the export's are read in memory.
#include "apps/catalyx/engine/FileTable.h"
#include "apps/catalyx/engine/exports.h"
#include "apps/catalyx/engine/table_texts.h"
#include "imaging/picture/fuzz/fuzz_check.h"
#include "platform/files.h"
#include "platform/text.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace catalyx;

// The rows the load adds: records with fewer fields than the header stop
// it, longer ones are cut to the header's width.
void addRecords(FileTable& table, std::vector<std::vector<std::string>>& records)
{
    const auto n = static_cast<std::size_t>(table.columnCount());
    const auto nameAt = static_cast<std::size_t>(table.nameColumn() - 1);
    for (std::size_t i = 1; i < records.size(); ++i) {
        std::vector<std::string> fields = std::move(records[i]);
        if (fields.size() < n)
            break;
        fields.resize(n);
        FileRow row;
        row.extKey = ExtensionKey(fields[nameAt]);
        row.cells = std::move(fields);
        table.addRow(std::move(row));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The bytes as readCsvFile reads a whole file: decoded, then read as CSV.
    platform::CsvRecords csv =
        platform::readCsvRecords(platform::decodeTextFile(std::string_view(reinterpret_cast<const char*>(data), size)));
    if (csv.records.empty())
        return 0;
    CsvHeaderFault fault{};
    const auto header = ParseCsvHeader(csv.records[0], &fault);
    FUZZ_CHECK(header.has_value() == (fault == CsvHeaderFault::None));
    if (!header)
        return 0;
    FileTable table;
    table.setColumns(header->columns);
    FUZZ_CHECK(table.columnCount() >= 2 && table.columnCount() <= kMaxColumns);
    FUZZ_CHECK(table.nameColumn() > 0 && table.directoryColumn() > 0);
    addRecords(table, csv.records);

    // Exported as writeTextLines writes the lines, and read back the same way.
    const platform::CsvRecords again =
        platform::readCsvRecords(platform::decodeTextFile(platform::joinTextLines(CsvTableLines(table))));
    FUZZ_CHECK(again.whole() && again.records.size() == static_cast<std::size_t>(table.rowCount()) + 1);
    const auto header2 = ParseCsvHeader(again.records[0]);
    FUZZ_CHECK(header2.has_value() && header2->sizeUnit == header->sizeUnit &&
          header2->columns.size() == header->columns.size());
    for (std::size_t i = 0; i < header->columns.size(); ++i)
        FUZZ_CHECK(header2->columns[i].name == header->columns[i].name &&
              header2->columns[i].code == header->columns[i].code);
    for (int r = 1; r <= table.rowCount(); ++r) {
        const auto& fields = again.records[static_cast<std::size_t>(r)];
        FUZZ_CHECK(fields.size() == static_cast<std::size_t>(table.columnCount()));
        // The writer trims each cell; nothing else may change.
        for (int c = 1; c <= table.columnCount(); ++c)
            FUZZ_CHECK(fields[static_cast<std::size_t>(c - 1)] == platform::trim(table.cell(r, c)));
    }
    return 0;
}
