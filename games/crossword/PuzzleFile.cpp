#include "games/crossword/PuzzleFile.h"

#include "games/crossword/CrosswordEngine.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <span>

namespace crossword {

namespace {

// What each byte of a file's row reads as, and what each cell is written as:
// looked up, as a choice per byte costs several times as much.
constexpr std::array<char, 256> kCellOfByte = [] {
    std::array<char, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[static_cast<std::size_t>(b)] = b == '#' ? kBlackMark : (b == '.' || b < 32) ? kEmptyMark : static_cast<char>(b);
    return t;
}();
constexpr std::array<char, 256> kByteOfCell = [] {
    std::array<char, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[static_cast<std::size_t>(b)] =
            b == static_cast<unsigned char>(kBlackMark) ? '#' : (b == static_cast<unsigned char>(kEmptyMark) || b == 0) ? '.' : static_cast<char>(b);
    return t;
}();

} // namespace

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
        const std::size_t cells = std::min(n, line.size());
        char* const to = row.data();
        const char* const from = line.data();
        const char* const cellOf = kCellOfByte.data();
        for (std::size_t c = 0; c < cells; ++c)
            to[c] = cellOf[static_cast<unsigned char>(from[c])];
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
        const std::size_t at = out.size();
        out.resize(at + row.size());
        char* const to = out.data() + at;
        const char* const from = row.data();
        const char* const byteOf = kByteOfCell.data();
        for (std::size_t c = 0, size = row.size(); c < size; ++c)
            to[c] = byteOf[static_cast<unsigned char>(from[c])];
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
