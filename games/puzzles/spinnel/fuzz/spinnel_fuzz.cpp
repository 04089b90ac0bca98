// Fuzz entry point of Spinnel's picture list and settings file: the bytes
// are read as each (the window reads both from their bytes), what was read is
// written back and read again, and a board is set up and moved.
#include "games/puzzles/spinnel/SpinnelBoard.h"
#include "games/puzzles/spinnel/SpinnelFiles.h"

#include "platform/files.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

bool always(const std::string&) { return true; }

void settings(std::string_view bytes)
{
    const spinnel::Settings base;
    std::string reason;
    const auto read = spinnel::parseSettings(bytes, base, reason);
    if (!read) {
        if (reason.empty())
            __builtin_trap();
        return;
    }
    if (read->pause < 0 || read->pause > 200 || read->listName.empty())
        __builtin_trap();
    const std::string written = platform::joinTextLines(spinnel::settingsLines(read->pause, read->listName));
    std::string again;
    const auto back = spinnel::parseSettings(written, spinnel::Settings{7, "other"}, again);
    if (!back || back->pause != read->pause || back->listName != platform::nameOf(read->listName))
        __builtin_trap();
}

void list(std::string_view bytes)
{
    const spinnel::ListRead read = spinnel::readPictureList(platform::splitTextLines(bytes), always, 50);
    if (read.entries.size() > 50 || (!read.problem.empty() && !read.entries.empty()))
        __builtin_trap();
    const auto back = spinnel::readPictureList(platform::splitTextLines(spinnel::pictureListBytes(read.entries)), always);
    if (!back.problem.empty() || back.full || back.entries != read.entries)
        __builtin_trap();
}

bool isTileSet(const spinnel::Board& board)
{
    std::string ids;
    for (const spinnel::Tile& t : board.cells())
        ids += t.id;
    std::sort(ids.begin(), ids.end());
    return ids == "12345ABCDEFGHIJKLMNOPQRST";
}

void board(std::string_view bytes)
{
    // A turn and its reverse at any cell give the board back.
    spinnel::Board b;
    int cell = static_cast<int>(bytes.size() % spinnel::Board::kCells);
    int same = cell;
    b.moveDown(cell);
    if (b == spinnel::Board::home() || !isTileSet(b))
        __builtin_trap();
    b.moveRight(same);
    if (!(b == spinnel::Board::home()))
        __builtin_trap();
    // A move list of any text stays on the board.
    b.playMoveList(static_cast<int>(bytes.size() % 7), bytes.substr(0, 4096));
    if (!isTileSet(b))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    settings(bytes);
    list(bytes);
    board(bytes);
    return 0;
}
