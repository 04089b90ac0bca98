#include "games/crossword/PuzzleFile.h"

#include "games/crossword/CrosswordEngine.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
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

// Eight cells at a time: per byte of a word, 0xff where it holds v (or a
// byte below 32), else 0, and the word with the bytes mapped as the tables
// map them. Under the sanitizers a look at each byte in memory costs several
// tests, a word in a register none.
using eightcells::bytesEqual;
using eightcells::kLow7;
using eightcells::kOnes;
constexpr std::uint64_t bytesBelow32(std::uint64_t w) { return (~(((w & kLow7) + kOnes * 0x60) | w | kLow7) >> 7) * 0xff; }
constexpr std::uint64_t cellsOfBytes(std::uint64_t w)
{
    const std::uint64_t black = bytesEqual(w, '#'), empty = bytesEqual(w, '.') | bytesBelow32(w);
    return (w & ~(black | empty)) | (kOnes * static_cast<unsigned char>(kBlackMark) & black) |
           (kOnes * static_cast<unsigned char>(kEmptyMark) & empty);
}
constexpr std::uint64_t bytesOfCells(std::uint64_t w)
{
    const std::uint64_t black = bytesEqual(w, static_cast<unsigned char>(kBlackMark));
    const std::uint64_t empty = bytesEqual(w, static_cast<unsigned char>(kEmptyMark)) | bytesEqual(w, 0);
    return (w & ~(black | empty)) | (kOnes * '#' & black) | (kOnes * '.' & empty);
}
// Each byte, in every place of a word and whatever the bytes around it,
// maps as the tables map it.
constexpr bool wordsMapAsTables()
{
    for (const std::uint64_t around : {std::uint64_t{0x4142434445464748}, std::uint64_t{0}, ~std::uint64_t{0}, kOnes * '.', kOnes * ' ', kOnes * '#'})
    for (int b = 0; b < 256; ++b)
        for (int at = 0; at < 64; at += 8) {
            const std::uint64_t w = (std::uint64_t{static_cast<unsigned>(b)} << at) | (around & ~(std::uint64_t{0xff} << at));
            const auto byteAt = [at](std::uint64_t x) { return static_cast<unsigned char>(x >> at); };
            if (byteAt(cellsOfBytes(w)) != static_cast<unsigned char>(kCellOfByte[static_cast<std::size_t>(b)]) ||
                byteAt(bytesOfCells(w)) != static_cast<unsigned char>(kByteOfCell[static_cast<std::size_t>(b)]))
                return false;
        }
    return true;
}
static_assert(wordsMapAsTables());

// `count` bytes from `from` to `to`, each mapped by `word` eight at a time
// and by `table` one at a time for the last few.
template <typename WordMap>
void mapBytes(char* to, const char* from, std::size_t count, WordMap word, const char* table)
{
    std::size_t c = 0;
    for (; c + 8 <= count; c += 8) {
        std::uint64_t w;
        std::memcpy(&w, from + c, 8);
        w = word(w);
        std::memcpy(to + c, &w, 8);
    }
    for (; c < count; ++c)
        to[c] = table[static_cast<unsigned char>(from[c])];
}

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
        mapBytes(row.data(), line.data(), std::min(n, line.size()), [](std::uint64_t w) { return cellsOfBytes(w); },
                 kCellOfByte.data());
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
        mapBytes(out.data() + at, row.data(), row.size(), [](std::uint64_t w) { return bytesOfCells(w); }, kByteOfCell.data());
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
