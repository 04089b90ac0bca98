// Fuzz entry point of vora's settings file and saved game readers: each input
// is read as a settings file (rewritten and read back, then a game of
// computers played on it) and as a saved game on the shipped settings
// (played on, saved and loaded back). A broken board traps.
#include "games/vora/VoraGame.h"

#include "platform/files.h"
#include "platform/random.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace vora;

// Every piece on its track or its yard, no square shared by two seats, and
// each square's owner and count as the pieces say.
void checkBoard(const Board& b)
{
    std::array<int, kSquares> seat{}, pieces{};
    seat.fill(-1);
    for (int s = 0; s < kSeats; ++s)
        for (int k = 0; k < kPieces; ++k) {
            const int p = b.position(s, k);
            if (!((p >= 1 && p <= kHome) || p == yardSquare(s, k)))
                __builtin_trap();
            const int q = squareOfPosition(s, p);
            if (q < 0 || q >= kSquares || (seat[q] != -1 && seat[q] != s))
                __builtin_trap();
            seat[q] = s;
            ++pieces[q];
        }
    for (int q = 0; q < kSquares; ++q)
        if (b.owner(q) != seat[q] || b.count(q) != pieces[q])
            __builtin_trap();
}

// Checks the board at every change and stops the loop after a few turns.
struct CheckingView : TurnView {
    const Game* game = nullptr;
    int changes = 0;
    bool letEventsRun() override { return changes < 80; }
    void changed() override
    {
        ++changes;
        checkBoard(game->board());
    }
};

// A few turns of computers from where the game stands, then the game saved
// and loaded into a fresh game on the same settings, which saves the same.
void playSaveAndLoad(Game& game, const Settings& settings)
{
    using vora::PlayerKind;
    game.setKinds({PlayerKind::Computer, PlayerKind::Computer, PlayerKind::Computer, PlayerKind::Computer});
    game.setSpeed(30); // no pauses
    platform::Random random(77);
    game.setDieSource([&random] { return random.below(6) + 1; });
    CheckingView view;
    view.game = &game;
    game.playTurns(view);
    checkBoard(game.board());
    const std::string saved = game.savedGameBytes();
    Game back;
    back.applySettings(settings);
    if (!back.loadSavedGame(saved).empty() || back.savedGameBytes() != saved)
        __builtin_trap();
    checkBoard(back.board());
}

const Settings& shippedSettings()
{
    static const Settings settings = [] {
        const auto bytes = platform::readBytes(VORA_SHIPPED_CFG);
        const SettingsRead read = readSettings(bytes.value_or(std::string()));
        if (!read.settings)
            __builtin_trap();
        return *read.settings;
    }();
    return settings;
}

void trySettings(std::string_view bytes, const std::vector<std::string>& lines)
{
    const SettingsRead read = readSettings(bytes, lines);
    if (!read.settings) {
        if (read.error.empty())
            __builtin_trap();
        return;
    }
    const Settings& s = *read.settings;
    // Rewritten as the program writes it on exit, it reads back the same.
    const SettingsRead again = readSettings(settingsBytes(s));
    if (!again.settings || settingsBytes(*again.settings) != settingsBytes(s) || again.settings->column != s.column ||
        again.settings->row != s.row || again.settings->tags != s.tags || again.settings->tail != s.tail)
        __builtin_trap();
    Game game;
    game.applySettings(s);
    playSaveAndLoad(game, s);
}

// A fresh game on the shipped settings, and what it saves: the same for
// every input, so made once and copied.
const Game& freshGame()
{
    static const Game game = [] {
        Game g;
        g.applySettings(shippedSettings());
        return g;
    }();
    return game;
}

const std::string& freshGameBytes()
{
    static const std::string bytes = freshGame().savedGameBytes();
    return bytes;
}

void trySavedGame(const std::vector<std::string>& lines)
{
    Game game = freshGame();
    const std::string& before = freshGameBytes();
    const std::string error = game.loadSavedGame(lines);
    if (!error.empty()) {
        if (game.savedGameBytes() != before) // a refused file changes nothing
            __builtin_trap();
        return;
    }
    checkBoard(game.board());
    playSaveAndLoad(game, shippedSettings());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Both readers take the file's lines as splitLines gives them.
    const std::vector<std::string> lines = platform::splitLines(bytes);
    trySettings(bytes, lines);
    trySavedGame(lines);
    return 0;
}
