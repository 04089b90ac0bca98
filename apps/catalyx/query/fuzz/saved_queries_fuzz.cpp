// Fuzz entry point of the saved queries file: checked and cut back to its
// good records as the query window does at activation, each record loaded,
// its criteria applied to a small table, then all written again with the
// file's own writer and read back, all on the bytes in memory.
#include "imaging/picture/fuzz/fuzz_check.h"
#include "apps/catalyx/query/engine/query.h"
#include "apps/catalyx/query/engine/saved_queries.h"
#include "platform/files.h"
#include "platform/text.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace catalyx;

// A main table with the saved layout's columns (the standard four without
// one) and two rows of sample cells.
FileTable tableFor(const SavedQuery& q)
{
    FileTable t;
    auto columns = ColumnsOfLayout(q.layout);
    if (columns.empty())
        columns = {{"NAME", NAME, 2400}, {"SIZE", SIZE, 1000}, {"LASTWRITETIME", LASTWRITETIME, 1400},
                   {"DIRECTORY", DIRECTORY, 3000}};
    t.setColumns(columns);
    const char* samples[] = {"a.txt", " 1200", "03-Mar-2004 10:00:00", "/nonexistent/", "NOTE.DOC", " 7"};
    for (int r = 0; r < 2; ++r) {
        FileRow row;
        for (int i = 0; i < t.columnCount(); ++i)
            row.cells.push_back(samples[(static_cast<std::size_t>(i + r * 3)) % std::size(samples)]);
        t.addRow(std::move(row));
    }
    return t;
}

bool sameRecord(const SavedQuery& a, const SavedQuery& b)
{
    if (a.layout.size() != b.layout.size())
        return false;
    for (std::size_t i = 0; i < a.layout.size(); ++i) {
        const auto &x = a.layout[i], &y = b.layout[i];
        if (x.name != y.name || x.code != y.code || x.position != y.position || x.width != y.width)
            return false;
    }
    // The writer trims the field and criterion texts, never the join.
    auto sameRow = [](const CriterionRow& x, const CriterionRow& y) {
        return x.join == y.join && platform::trim(x.field) == y.field && platform::trim(x.text) == y.text;
    };
    for (std::size_t k = 0; k < a.rows.attributes.size(); ++k)
        if (!sameRow(a.rows.attributes[k], b.rows.attributes[k]) || !sameRow(a.rows.contents[k], b.rows.contents[k]))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The file's bytes in memory, read and written as its methods read and
    // write them (the lines of what stands there, the atomic write of the
    // joined lines).
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines = platform::splitLines(input);
    const SavedQueriesCheck found = CheckSavedQueries(lines);
    FUZZ_CHECK(found.wholeLines <= lines.size() && (found.problem.empty() || found.records == 0 || found.wholeLines > 0));
    if (found.records == 0)
        return 0;
    if (!found.problem.empty()) {
        // The good records stay; what follows them goes.
        lines.resize(found.wholeLines);
        lines = platform::splitLines(platform::joinLines(lines));
        const SavedQueriesCheck kept = CheckSavedQueries(lines);
        FUZZ_CHECK(kept.problem.empty() && kept.records == found.records);
    } // else the lines are the ones just checked, found good

    FUZZ_CHECK(SavedQueryCount(lines) == found.records);
    std::vector<SavedQuery> loaded;
    loaded.reserve(static_cast<std::size_t>(found.records));
    for (int n = 1; n <= found.records; ++n) {
        auto q = LoadSavedQuery(lines, n);
        FUZZ_CHECK(q.has_value() && q->layout.size() <= static_cast<std::size_t>(kMaxColumns));
        QueryRows rows = PackedRows(q->rows);
        const FileTable main = tableFor(*q);
        FileTable result;
        const QueryResult r = ApplyQuery(main, rows, "", "ZIP", result, quietProgress());
        FUZZ_CHECK(r.criteria.attributeCount() <= kRowsPerGroup && r.criteria.contentsCount() <= kRowsPerGroup);
        if (r.outcome == QueryOutcome::Found || r.outcome == QueryOutcome::NotFound) {
            FUZZ_CHECK(result.rowCount() <= main.rowCount());
            for (int i = 1; i <= result.rowCount(); ++i)
                FUZZ_CHECK(r.criteria.attributeCount() == 0 || MatchAttributeCriteria(r.criteria, result, i));
        }
        loaded.push_back(std::move(*q));
    }

    std::vector<std::string> appended;
    for (const auto& q : loaded)
        AppendSavedQuery(appended, q);
    const std::vector<std::string> written = platform::splitLines(platform::joinLines(appended));
    const SavedQueriesCheck whole = CheckSavedQueries(written);
    FUZZ_CHECK(whole.problem.empty() && whole.records == found.records);
    for (int n = 1; n <= found.records; ++n) {
        const auto q = LoadSavedQuery(written, n);
        FUZZ_CHECK(q.has_value() && sameRecord(loaded[static_cast<std::size_t>(n - 1)], *q));
    }
    return 0;
}
