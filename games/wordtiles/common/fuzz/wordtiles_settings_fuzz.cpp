// Fuzz entry point of the letter-tile games' settings file (".cfg"): its
// lines read as both games read them, a game started with what they give
// and a word played, the settings written with the games' writer and read
// back whole.
#include "games/wordtiles/common/Game.h"
#include "games/wordtiles/common/Settings.h"
#include "platform/files.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using wordtiles::StoredSettings;

bool inFrame(int option, int options) { return option >= 0 && option <= options; }

bool wellFormed(const StoredSettings& s)
{
    return inFrame(s.level, 4) && inFrame(s.meaning, 4) && inFrame(s.drop, 2) && inFrame(s.sound, 2)
           && inFrame(s.arrangement, 2) && s.dropDelay >= INT16_MIN && s.dropDelay <= INT16_MAX
           && s.digitWidth >= INT16_MIN && s.digitWidth <= INT16_MAX;
}

// What the file holds, as the writer puts it: the user dictionary box opens
// with Custom, No Animation reads as no delay, and Lettrove keeps no clock.
bool sameStored(const StoredSettings& a, const StoredSettings& b, bool lexitrail)
{
    return a.schemeName == b.schemeName && a.dictionaryPaths == b.dictionaryPaths
           && b.dropDelay == (b.drop == 2 ? 0 : a.dropDelay)
           && a.level == b.level && a.meaning == b.meaning && a.drop == b.drop && a.sound == b.sound
           && a.arrangement == b.arrangement && b.customEnabled == (a.level == 1)
           && (!lexitrail || (a.digitWidth == b.digitWidth && a.clockColor == b.clockColor));
}

// A game with the options the settings stand for, and one word of three
// chained tiles played on it.
void playOneWord(const StoredSettings& s, bool lexitrail)
{
    wordtiles::Game game(lexitrail ? wordtiles::Rules::Lexitrail() : wordtiles::Rules::Lettrove());
    int drawn = 0;
    game.setDraw([&drawn](int n) { return n > 0 ? 1 + drawn++ % n : 1; });
    wordtiles::GameOptions options;
    if (s.gameLevel() >= 0)
        options.level = s.gameLevel();
    options.square = s.arrangement == 2;
    options.animation = s.drop == 1;
    options.soundOn = s.sound == 1;
    options.meaningSource = s.meaning;
    game.startGame(options);
    game.setDropDelay(s.dropDelay);
    const int shown = game.board().shownTileCount();
    if (shown != (options.square ? 64 : 60))
        __builtin_trap();
    int tile = 1;
    for (int k = 0; k < 3; ++k) {
        game.pick(tile, wordtiles::kLeftButton, false);
        for (const int next : game.board().live(tile).entries)
            if (!game.board().tile(next).marked) {
                tile = next;
                break;
            }
    }
    if (game.path().count() != 3 || game.wordTried().size() != 3)
        __builtin_trap();
    wordtiles::PlaySettings settings = game.settings();
    settings.testMode = true; // any word is in the dictionary
    game.setSettings(settings);
    if (game.enterWord() != wordtiles::Game::Entry::Made || game.scoreValue() <= 0 || game.wordsMade().size() != 1)
        __builtin_trap();
    // Lexitrail refills the board; Lettrove leaves the three places empty.
    if (game.board().shownTileCount() != (lexitrail ? shown : shown - 3))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> lines =
        platform::splitLines(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const bool lexitrail : {true, false}) {
        StoredSettings s;
        s.dropDelay = lexitrail ? 250 : 0; // the start values the game window sets
        std::string problem;
        const bool whole = wordtiles::readSettingsLines(lines, lexitrail, s, &problem);
        if (whole != problem.empty() || platform::printableText(problem, problem.size()) != problem)
            __builtin_trap();
        if (whole && s.drop == 2 && s.dropDelay != 0)
            __builtin_trap();
        if (!whole)
            wordtiles::applyFailedReadDefaults(s);
        if (!wellFormed(s))
            __builtin_trap();
        playOneWord(s, lexitrail);

        const std::string written = platform::joinLines(wordtiles::settingsLines(s, lexitrail, "01-02-2024 10:11:12"));
        StoredSettings back;
        if (!wordtiles::readSettingsLines(platform::splitLines(written), lexitrail, back, &problem)
            || !sameStored(s, back, lexitrail))
            __builtin_trap();
    }
    return 0;
}
