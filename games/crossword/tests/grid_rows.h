// Sets a puzzle from rows in the file's notation ("#" black, "." empty,
// letters), through the file reader, for the engine tests.
#pragma once

#include "games/crossword/CrosswordEngine.h"
#include "games/crossword/PuzzleFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace crossword::testrows {

inline void setRows(Engine& e, const std::vector<std::string>& rows)
{
    std::string bytes = "Fixture\r\n";
    for (const auto& r : rows)
        bytes += r + "\r\n";
    const PuzzleRead read = parsePuzzle(bytes);
    ASSERT_TRUE(read.ok());
    e.setPuzzle(read.title, read.rows);
}

} // namespace crossword::testrows
