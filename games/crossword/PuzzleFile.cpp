#include "games/crossword/PuzzleFile.h"

#include "games/crossword/CrosswordEngine.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <span>

namespace crossword {

PuzzleRead parsePuzzle(std::string_view bytes)
{
    PuzzleRead out;
    // The lines are read in place, and only as many as the largest grid
    // needs are kept: the rest only count.
    std::array<std::string_view, kMaxGridSize + 1> kept;
    std::size_t count = 0;
    platform::forEachRawLine(bytes, [&](std::string_view line) {
        if (count < kept.size())
            kept[count] = line;
        ++count;
    });
    const std::span<const std::string_view> lines(kept.data(), std::min(count, kept.size()));
    if (count < 2) {
        out.fault = PuzzleRead::Fault::Damaged;
        return out;
    }
    const std::size_t n = lines[1].size();
    if (n % 2 == 0) {
        out.fault = PuzzleRead::Fault::EvenSize;
        return out;
    }
    if (n < static_cast<std::size_t>(kMinGridSize) || n > static_cast<std::size_t>(kMaxGridSize) ||
        count < n + 1) {
        out.fault = PuzzleRead::Fault::Damaged;
        return out;
    }
    out.title = platform::fromCp1252(lines[0]);
    out.rows.reserve(n);
    for (std::size_t r = 1; r <= n; ++r) {
        std::string row(n, kEmptyMark);
        const std::string_view line = lines[r];
        for (std::size_t c = 0; c < n && c < line.size(); ++c) {
            const char ch = line[c];
            if (ch == '#')
                row[c] = kBlackMark;
            else if (ch == '.' || static_cast<unsigned char>(ch) < 32)
                row[c] = kEmptyMark;
            else
                row[c] = ch;
        }
        out.rows.push_back(std::move(row));
    }
    return out;
}

std::string puzzleBytes(const std::string& title, const std::vector<std::string>& rows)
{
    // Sized once: a title converts to no more bytes than it has.
    std::size_t size = title.size() + 2;
    for (const std::string& row : rows)
        size += row.size() + 2;
    std::string out;
    out.reserve(size);
    platform::appendCp1252(out, title);
    out += "\r\n";
    for (const std::string& row : rows) {
        for (char ch : row) {
            if (ch == kBlackMark)
                out += '#';
            else if (ch == kEmptyMark || ch == '\0')
                out += '.';
            else
                out += ch;
        }
        out += "\r\n";
    }
    return out;
}

std::vector<std::string> gridRows(const Engine& engine)
{
    std::vector<std::string> rows;
    rows.reserve(static_cast<std::size_t>(engine.grid().size()));
    for (int r = 1; r <= engine.grid().size(); ++r)
        rows.push_back(engine.grid().rowText(r));
    return rows;
}

} // namespace crossword
