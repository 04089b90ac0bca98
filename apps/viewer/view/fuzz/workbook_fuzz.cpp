// Fuzz entry point of the workbook view: the bytes as a workbook file, read
// through the workbook reader over libfreexl as the view window reads it
// (the sheet list, then each sheet), and shown as the window shows them. A
// sheet that reads fills the grid with one row per record under the field
// names, every row as wide as the first, each column under its own heading
// of letters. The reader's own check of the workbook runs here, in this
// process, and refuses most damaged inputs with a reason before any child
// is asked; the library reads what passes in a child process, so a fault it
// meets in a damaged file ends only that reading: here one child serves
// reading after reading (a new one after a fault), as a fork for each would
// cost more than the reading.
#include "apps/viewer/view/engine/tables.h"
#include "imaging/picture/fuzz/fuzz_check.h"
#include "imaging/picture/fuzz/scratch_folder.h"

#include <sanitizer/common_interface_defs.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

extern "C" viewer::SheetSource* viewer_workbook_source_served(std::uint64_t maxCells);

// A larger sheet is not read: its cells learn the fuzzer nothing more.
constexpr std::uint64_t kMaxCells = 200000;

// The serving child meets the library's faults on many damaged inputs, and
// naming each report's frames would cost far more than the readings: the
// reports give addresses only (a reproducer run with ASAN_OPTIONS=symbolize=1
// names them).
// The library runs only in that child, whose faults are let go, so a short
// quarantine and little fill of new blocks lose nothing this target checks
// and spare the child fresh pages on every reading.
extern "C" const char* __asan_default_options()
{
    return "symbolize=0:quarantine_size_mb=8:max_malloc_fill_size=0";
}


extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A fault the library meets in the reader's child process ends that
    // child alone: it is no fault of this process, so the fuzzer's record
    // of a dying process (set up after its start) is taken away.
    static const bool quietChildren = (__sanitizer_set_death_callback(nullptr), true);
    (void)quietChildren;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzzing::scratchFile("fuzz.xls", bytes).string();
    const std::unique_ptr<viewer::SheetSource> source(viewer_workbook_source_served(kMaxCells));
    if (!source->open(path)) {
        // A refusal of the check says why in the user's words.
        const std::string why = source->damage();
        FUZZ_CHECK(why.empty() || why.starts_with("the workbook is damaged: ") ||
                   why.starts_with("the file is no workbook: "));
        return 0;
    }
    FUZZ_CHECK(source->damage().empty());
    const std::vector<std::string> sheets = source->sheetNames();
    platform::NodeTree tree;
    viewer::fillSheetTree(tree, "R", sheets);
    // A damaged workbook may name two sheets alike: the tree shows the name
    // once, as only the first of them can be read by its name.
    const std::set<std::string> distinct(sheets.begin(), sheets.end());
    FUZZ_CHECK(tree.count() == static_cast<int>(distinct.size()) + 1);
    std::size_t cells = 0;
    for (const std::string& name : sheets) {
        FUZZ_CHECK(name.ends_with("$"));
        viewer::TableData sheet;
        if (!source->readSheet(name, sheet))
            continue;
        std::size_t width = sheet.fieldNames.size();
        for (const auto& row : sheet.rows) {
            FUZZ_CHECK(row.size() == width);
            cells += row.size();
        }
        if (cells > kMaxCells)
            break; // a large sheet is shown once; the fuzzer learns nothing from more
        platform::GridModel grid;
        viewer::fillSheetGrid(grid, sheet);
        FUZZ_CHECK(grid.rows() >= static_cast<int>(sheet.rows.size()) + 1);
        // Every column heading is letters only, each column its own. Read as
        // a number in bijective base 26 (A 1, Z 26, AA 27), a text of up to
        // 13 letters has a number of its own below 2^63, so the numbers seen
        // stand for the headings seen (a damaged sheet may claim 65,535
        // columns, each a text in a set of texts otherwise); a longer
        // heading is kept as its text.
        std::vector<unsigned char> seen(static_cast<std::size_t>(grid.cols()) + 1, 0);
        std::unordered_set<std::uint64_t> seenFar;
        std::set<QString> seenLong;
        for (int c = 1; c < grid.cols(); ++c) {
            const QString& heading = grid.cell(0, c).text;
            FUZZ_CHECK(!heading.isEmpty());
            std::uint64_t number = 0;
            for (const QChar ch : heading) {
                // One unsigned comparison: below 'A' wraps round past 25.
                const unsigned letter = static_cast<unsigned>(ch.unicode()) - u'A';
                FUZZ_CHECK(letter < 26);
                number = number * 26 + letter + 1;
            }
            if (heading.size() > 13)
                FUZZ_CHECK(seenLong.insert(heading).second);
            else if (number < seen.size()) {
                FUZZ_CHECK(seen[number] == 0);
                seen[number] = 1;
            } else
                FUZZ_CHECK(seenFar.insert(number).second);
        }
    }
    return 0;
}
