// Fuzz entry point of "Quadrix.cfg": the bytes are read as the options read
// the file; what was read (or, for a file that cannot be read, the fresh
// settings the program writes in its place) is written back and must read
// back whole to the same values and the same bytes.
#include "games/sudoku/window/SudokuTexts.h"

#include "imaging/picture/fuzz/fuzz_check.h"
#include "platform/files.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    sudoku::SudokuSettings read;
    std::string problem;
    const bool whole = sudoku::readSettings(bytes, read, &problem);
    FUZZ_CHECK(problem.empty() || !whole);

    sudoku::SudokuSettings kept = read;
    if (!whole) {
        // The options write fresh settings with the retry limit and rule
        // order read so far.
        kept = sudoku::SudokuSettings{};
        kept.RetryLimit = read.RetryLimit;
        kept.RuleOrder = read.RuleOrder;
    }
    const std::string written = platform::joinTextLines(sudoku::settingsLines(kept));
    sudoku::SudokuSettings back;
    std::string again;
    FUZZ_CHECK(sudoku::readSettings(written, back, &again));
    FUZZ_CHECK(again.empty());
    FUZZ_CHECK(back.RetryLimit == kept.RetryLimit);
    // Every name and the rule order come back whole, quoted or not.
    FUZZ_CHECK(back.RuleOrder == kept.RuleOrder);
    FUZZ_CHECK(back.SchemeFileName == kept.SchemeFileName);
    FUZZ_CHECK(back.PuzzleFileName == kept.PuzzleFileName);
    FUZZ_CHECK(platform::joinTextLines(sudoku::settingsLines(back)) == written);
    return 0;
}
