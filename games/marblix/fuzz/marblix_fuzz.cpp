// Fuzz entry point of Marblix's saved game and settings readers: each input
// is read as both, as the window reads them. A game that loads must agree
// with itself, take a computer move and have it taken back, and save and
// read back as the same game; settings that read whole read back the same.
#include "games/marblix/MarbleFiles.h"
#include "games/marblix/MarbleGame.h"

#include "platform/files.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace marblix;

void checkWhole(const Game& g)
{
    if (!g.checkBoard().empty() || g.counts()[0] < 0 || g.counts()[0] > 14 || g.counts()[1] < 0 || g.counts()[1] > 14)
        __builtin_trap();
}

// Saved with the game's writer and read back, the game writes the same lines.
void checkSaveReadsBack(const Game& g)
{
    const std::vector<std::string> lines = gameLines(g.toSaved());
    std::string why;
    const auto back = parseGame(lines, &why);
    if (!back || gameLines(*back) != lines)
        __builtin_trap();
}

void tryGame(std::string_view bytes)
{
    std::string why;
    const auto saved = parseGame(platform::splitLines(bytes), &why);
    if (!saved) {
        if (why.empty())
            __builtin_trap();
        return;
    }
    Game g;
    g.loadSaved(*saved, "fuzz.mrq");
    checkWhole(g);
    checkSaveReadsBack(g);
    // The file's own history first: what undo takes back must leave a whole board.
    Game undone = g;
    if (undone.undo())
        checkWhole(undone);
    if (const auto plan = g.chooseAutomove(g.sideToMove())) {
        g.playAutomove(*plan);
        g.recordAutomove(*plan, g.sideToMove());
        g.swapTurn();
        checkWhole(g);
        checkSaveReadsBack(g);
        if (!g.undo())
            __builtin_trap(); // a move just made can always be taken back
        checkWhole(g);
    }
}

void trySettings(std::string_view bytes)
{
    const SettingsRead read = readSettings(std::string(bytes));
    if (!read.ok)
        return;
    const std::vector<std::string> lines = settingsLines(read.settings);
    const SettingsRead back = readSettings(platform::joinLines(lines));
    if (!back.ok || settingsLines(back.settings) != lines)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tryGame(bytes);
    trySettings(bytes);
    return 0;
}
