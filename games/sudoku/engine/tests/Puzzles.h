// Puzzles used across the engine tests, row by row, "." for a blank.
#pragma once

#include <string_view>

namespace sudoku::test {

// Solved by rule 1 alone.
inline constexpr std::string_view kEasy =
    "8.9......" ".1..83..." "...51..2." "....3..58" "........." "2.5...943" "....7...." "48.....3." ".239.846.";
// Needs guessing.
inline constexpr std::string_view kHard =
    "..4..18.." "..7...5.." "...57.6.." "4...2..1." "..8.3...." "2.6......" ".5.2....." ".2.6...4." "......97.";
// A correct solution, every cell filled.
inline constexpr std::string_view kSolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// Guessing the first candidate meets a cell left without candidates.
inline constexpr std::string_view kDeadEnd =
    "080401000" "000000020" "000200010" "907060081" "000000050" "000900000" "040600500" "309020100" "500000000";

} // namespace sudoku::test
