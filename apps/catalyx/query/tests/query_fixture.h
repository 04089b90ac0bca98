// Small tables for the query tests: rows of NAME, SIZE, LASTWRITETIME and
// DIRECTORY texts.
#pragma once

#include "apps/catalyx/engine/FileTable.h"
#include "apps/catalyx/engine/table_texts.h"
#include "apps/catalyx/query/engine/query.h"

#include <string>
#include <vector>

namespace catalyx::testing {

struct RowTexts {
    std::string name, size, time, folder = "/data/";
};

inline FileTable queryTable(const std::vector<RowTexts>& rows)
{
    FileTable t;
    t.setColumns({{"NAME", NAME, 2400}, {"SIZE", SIZE, 1000}, {"LASTWRITETIME", LASTWRITETIME, 1400},
                  {"DIRECTORY", DIRECTORY, 3000}});
    for (const auto& r : rows) {
        FileRow row;
        row.extKey = ExtensionKey(r.name);
        row.cells = {r.name, r.size, r.time, r.folder};
        t.addRow(std::move(row));
    }
    return t;
}

inline std::vector<std::string> names(const FileTable& t)
{
    std::vector<std::string> out;
    for (int r = 1; r <= t.rowCount(); ++r)
        out.push_back(t.cell(r, t.nameColumn()));
    return out;
}

// Rows laid out over the table as the Query command does, criteria set by row.
inline QueryRows rowsFor(const FileTable& t, const std::vector<std::pair<int, std::string>>& criteria,
                         const std::vector<std::string>& joins = {})
{
    QueryRows rows = DesignedRows();
    LayOutAttributeRows(rows, t);
    for (const auto& [k, text] : criteria)
        rows.attributes[static_cast<std::size_t>(k)].text = text;
    for (std::size_t k = 0; k < joins.size(); ++k)
        rows.attributes[k + 1].join = joins[k];
    return rows;
}

} // namespace catalyx::testing
