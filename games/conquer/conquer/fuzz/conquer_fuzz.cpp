// Fuzz entry point of the conquest game's map layout (.cma) and saved game
// (.gam) readers: every input is tried as both, as the options window reads
// them. What loads is played (computers only, stopped after a few waits),
// saved with the game's own writer and read back, and the saved game must
// hold the board, the hands and the map that were in play.
#include "games/conquer/conquer/Game.h"
#include "games/conquer/conquer/Profile.h"
#include "games/conquer/conquer/SavedGame.h"

#include "games/conquer/map/MapLayoutFile.h"

#include "platform/files.h"
#include "platform/random.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The target's own checks and set-up carry no coverage hooks, so only the
// game's code guides the fuzzer; the sanitizers still check all of it.
#if defined(__clang__)
#define TARGET_OWN __attribute__((no_sanitize("coverage")))
#else
#define TARGET_OWN
#endif

namespace {

using namespace conquer;

// Answers every wait at once, then stops the game: a few turns are enough
// to reach every rule a file's numbers feed.
class StoppingView : public GameView {
public:
    void logLine(const std::string&) override {}
    void clearLog() override {}
    void playSound(const std::string&) override {}
    TARGET_OWN void paintArea(platform::Colour, int area) override
    {
        if (area < 1 || area >= kTable)
            __builtin_trap();
    }
    void reloadMap() override {}
    void showState() override {}
    TARGET_OWN WaitResult wait(long) override { return ++waits_ > 60 ? WaitResult::Stopped : WaitResult::Answered; }
    void messageBox(const std::string&) override {}

private:
    int waits_ = 0;
};

// Owners are players of the game or none, armies never negative, and every
// card lies in the pack or in exactly the hand that holds it.
TARGET_OWN void checkBoard(const GameState& s)
{
    if (s.areaCount < 1 || s.areaCount > kTable - 3 || s.cardTotal != s.areaCount + 2)
        __builtin_trap();
    for (int a = 1; a <= s.areaCount; ++a) {
        const auto i = static_cast<std::size_t>(a);
        if (s.areaOwner[i] < -1 || s.areaOwner[i] >= kPlayers || s.areaArmies[i] < 0)
            __builtin_trap();
    }
    int held = 0, pack = 0;
    for (int c = 1; c <= s.cardTotal; ++c) {
        const int h = s.cardHolder[static_cast<std::size_t>(c)];
        if (h == -1)
            ++pack;
        else if (h < 0 || h >= kPlayers)
            __builtin_trap();
    }
    for (int p = 0; p < kPlayers; ++p) {
        const auto& hand = s.playerCards[static_cast<std::size_t>(p)];
        if (static_cast<int>(hand.size()) != s.cardCount[static_cast<std::size_t>(p)])
            __builtin_trap();
        for (int c : hand)
            if (c < 1 || c > s.cardTotal || s.cardHolder[static_cast<std::size_t>(c)] != p)
                __builtin_trap();
        held += static_cast<int>(hand.size());
    }
    if (held + pack != s.cardTotal)
        __builtin_trap();
}

// The game saved as the Save command writes it reads back whole: the map as
// it was loaded, and (once play has begun) the board and the hands.
TARGET_OWN void checkSaveReadsBack(const GameState& s, const MapModel& map)
{
    const std::vector<std::string> written = savedGameLines(s, "01-02-2030 03:04:05");
    const std::vector<std::string_view> lines = platform::lineViews(written);
    const auto head = readSavedGameHead(lines);
    if (!head || !sameContent(head.value->map.map, map) || head.value->types != s.settings.playerKinds ||
        head.value->names != s.settings.playerNames || head.value->colours != s.playerColour)
        __builtin_trap();
    if (inSetUp(s))
        return;
    const auto status = readGameStatus(lines, s.areaCount, head.value->playerCount);
    if (!status || status.value->playerOnMove != s.playerOnMove || status.value->armiesToAdd != s.armiesToAdd ||
        status.value->setsTraded != s.setsTraded)
        __builtin_trap();
    for (int a = 1; a <= s.areaCount; ++a) {
        const auto i = static_cast<std::size_t>(a);
        if (status.value->owner[i] != s.areaOwner[i] || (s.areaOwner[i] >= 0 && status.value->armies[i] != s.areaArmies[i]))
            __builtin_trap();
    }
    for (int p = 0; p < kPlayers; ++p)
        if (status.value->hands[static_cast<std::size_t>(p)] != s.playerCards[static_cast<std::size_t>(p)])
            __builtin_trap();
}

// The options window reads a map's lines once and parses those; the game
// keeps them as read.
TARGET_OWN void tryMap(std::span<const std::string_view> lines)
{
    const auto read = readMapLayoutLines(lines);
    if (!read) {
        if (read.error.empty())
            __builtin_trap();
        return;
    }
    if (read.value->map.areaCount < 6) // the window refuses it: too few areas to play on
        return;
    StoppingView view;
    platform::Random random(1234);
    Game game(view, random);
    game.loadMapLayout(*read.value);
    const GameState& s = game.state();
    GameFiles files = game.setup().files();
    files.mapLines.assign(lines.begin(), lines.end());
    game.setup().setFiles(std::move(files));
    Profile p = defaultProfile();
    p.playerCount = 3;
    p.types = {PlayerKind::Computer, PlayerKind::Computer, PlayerKind::Computer};
    p.pauses = {1, 1, 1, 1};
    game.setup().chooseProfile(p);
    game.startGame();
    checkBoard(s);
    checkSaveReadsBack(s, read.value->map);
}

TARGET_OWN void trySavedGame(std::span<const std::string_view> lines)
{
    const auto head = readSavedGameHead(lines);
    if (!head)
        return;
    const auto status = readGameStatus(lines, head.value->map.map.areaCount, head.value->playerCount);
    if (!status)
        return;
    StoppingView view;
    platform::Random random(1234);
    Game game(view, random);
    applySavedGameHead(game, *head.value);
    game.loadSavedGame(*status.value, "fuzz.gam");
    checkBoard(game.state());
    checkSaveReadsBack(game.state(), head.value->map.map);
}

} // namespace

extern "C" TARGET_OWN int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Both readers take the file's lines as the options window reads them.
    const platform::TextLines text(bytes);
    trySavedGame(text.lines());
    tryMap(text.lines());
    return 0;
}
