// Fuzz entry point of a colour scheme file: the bytes are read as the Colors
// menu reads a scheme; a scheme read whole is written out again in the
// file's own layout (13 lines of red;green;blue) and must read back to the
// same colours. A refused file leaves the entries after the failing line as
// they were.
#include "games/sudoku/window/SudokuTexts.h"

#include "imaging/picture/fuzz/fuzz_check.h"
#include "platform/files.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    constexpr platform::Colour kUntouched = 0x00ABCDEF;
    std::array<platform::Colour, 14> table;
    table.fill(kUntouched);
    std::string problem;
    const bool whole = sudoku::readScheme(bytes, table, &problem);
    FUZZ_CHECK(problem.empty() || !whole);
    // Entry 13 is never a scheme's.
    FUZZ_CHECK(table[13] == kUntouched);
    if (!whole) return 0;

    std::vector<std::string> lines;
    for (int k = 0; k < 13; ++k) {
        const platform::Colour c = table[static_cast<std::size_t>(k)];
        FUZZ_CHECK(!platform::isSystemColour(c) && c <= 0x00FFFFFFu);
        lines.push_back(std::to_string(platform::redOf(c)) + ";" + std::to_string(platform::greenOf(c)) + ";"
                        + std::to_string(platform::blueOf(c)));
    }
    std::array<platform::Colour, 14> back;
    back.fill(kUntouched);
    FUZZ_CHECK(sudoku::readScheme(platform::joinLines(lines), back));
    FUZZ_CHECK(back == table);
    return 0;
}
