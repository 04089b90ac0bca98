// Fuzz entry point of the puzzle file: the engine loads puzzle 1 from the
// bytes as the Load command does, the grid is checked against the file, the
// solver runs with a small placement limit, and the puzzle is appended to
// the file's bytes again as the Save command appends it and read back.
#include "games/sudoku/engine/SudokuEngine.h"
#include "games/sudoku/engine/SudokuPuzzleFile.h"
#include "imaging/picture/fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

using namespace sudoku;

namespace {

// Digits the check's own count may try.
constexpr std::uint64_t kCheckSteps = 200000;

struct CountingView : SudokuView {
    int messages = 0;
    void showMessage(std::string_view) override { ++messages; }
};

// Every value a digit or empty, and every candidate of an open cell free in
// its row, column and box.
void checkCandidates(const SudokuGrid& grid)
{
    // The digits are checked to be 1 to 9 before they are noted, so nine
    // bits an area hold them all.
    AreaDigits rowHas, colHas, boxHas;
    for (int cell = 1; cell <= 81; ++cell) {
        const int v = grid.value(cell);
        FUZZ_CHECK(v >= 0 && v <= 9);
        if (v == 0) continue;
        rowHas.add(rowOf(cell), bit(v));
        colHas.add(colOf(cell), bit(v));
        boxHas.add(boxOf(cell), bit(v));
    }
    for (int cell = 1; cell <= 81; ++cell) {
        const SudokuGrid::Cell& c = grid.cell(cell);
        if (c.value) continue;
        const Mask m = c.candidates;
        FUZZ_CHECK((m & ~kAllDigits) == 0);
        FUZZ_CHECK((m & (rowHas.of(rowOf(cell)) | colHas.of(colOf(cell)) | boxHas.of(boxOf(cell)))) == 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // The file's bytes go to the engine as loadPuzzle hands them on.
    const std::string file = "Puzzles.sud";

    CountingView view;
    SudokuEngine engine(&view);
    engine.draws().setClockReseeding(false);
    FUZZ_CHECK(engine.loadPuzzleBytes(bytes, file, 1));

    const SudokuPuzzleFile::Read read = SudokuPuzzleFile::read(bytes, 1);
    const SudokuGrid& grid = engine.grid();
    if (read.status != SudokuPuzzleFile::Status::Ok) {
        // A file without puzzle 1 is told and leaves the grid empty.
        FUZZ_CHECK(view.messages == 1);
        for (int cell = 1; cell <= 81; ++cell) FUZZ_CHECK(!grid.cell(cell).value && !grid.cell(cell).given);
        return 0;
    }
    FUZZ_CHECK(engine.puzzlePlace().count == read.count && engine.puzzlePlace().current == 1);
    std::string givens(81, '0');
    for (int cell = 1; cell <= 81; ++cell) {
        const char want = read.cells[static_cast<std::size_t>(cell - 1)];
        const SudokuGrid::Cell& c = grid.cell(cell);
        FUZZ_CHECK(c.given == (want != '0') && c.value == want - '0');
        if (c.given) givens[static_cast<std::size_t>(cell - 1)] = want;
    }
    const bool valid = grid.noClashes() == 1;
    if (valid) checkCandidates(grid);

    // The solve depends on the givens alone (a fresh engine, fixed settings,
    // no clock), and about a third of the inputs the fuzzer makes change only
    // bytes that leave them as they were: a grid solved once is not solved again.
    static std::unordered_set<std::string>& solved = *new std::unordered_set<std::string>;
    if (solved.size() > 100000) solved.clear();
    if (valid && solved.insert(givens).second) {
        const SudokuGrid loaded = grid;
        SolveSettings settings = engine.settings();
        settings.retryLimit = 12;
        engine.setSettings(settings);
        engine.setStepMode(StepLogOff);
        FUZZ_CHECK(engine.solve());
        const SolveOutcome outcome = engine.lastSolveOutcome();
        for (int cell = 1; cell <= 81; ++cell)
            if (grid.cell(cell).given) FUZZ_CHECK(grid.cell(cell).value == givens[static_cast<std::size_t>(cell - 1)] - '0');
        if (outcome == SolveOutcome::Solved) {
            FUZZ_CHECK(grid.noClashes() == 1);
            for (int cell = 1; cell <= 81; ++cell) FUZZ_CHECK(grid.hasValue(cell));
        } else {
            FUZZ_CHECK(outcome == SolveOutcome::GaveUp || outcome == SolveOutcome::NoSolution);
            // Backtracking tries every choice: no solution found means there is
            // none. The count that confirms it may take minutes on a sparse
            // grid, so it has a budget (some milliseconds) and says nothing past it.
            if (outcome == SolveOutcome::NoSolution) {
                const std::optional<int> count = countSolutionsWithin(loaded, 1, kCheckSteps);
                FUZZ_CHECK(!count || *count == 0);
            }
        }
    }

    // Saved to the same file as the next puzzle, it reads back as it was.
    std::string after = bytes;
    const int number = SudokuPuzzleFile::appendTo(after, engine.savedPuzzleText());
    if (number > SudokuPuzzleFile::kMaxPuzzles) return 0;
    FUZZ_CHECK(number == read.count + 1 && after.compare(0, bytes.size(), bytes) == 0);
    const SudokuPuzzleFile::Read back = SudokuPuzzleFile::read(after, number);
    FUZZ_CHECK(back.status == SudokuPuzzleFile::Status::Ok && back.count == number && back.cells == givens);
    return 0;
}
