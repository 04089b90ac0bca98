// Writes the seed corpus of the conquest game's fuzzer from the shipped map
// and the game's own writers: the map, a saved game of three computers a few
// turns in, and damaged copies of both. Built by hand against a build's
// libraries, run from this folder; the output is committed:
//   g++ -std=c++20 -I../../../.. make_corpus.cpp ../../../../build/lib/libconquer_engine.a \
//       ../../../../build/lib/libconquer_map.a -L../../../../build/lib -lplatform_core -o /tmp/make_corpus
//   LD_LIBRARY_PATH=../../../../build/lib /tmp/make_corpus
#include "games/conquer/conquer/Game.h"
#include "games/conquer/conquer/Profile.h"
#include "games/conquer/conquer/SavedGame.h"

#include "platform/files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace conquer;

class QuietView : public GameView {
public:
    void logLine(const std::string&) override {}
    void clearLog() override {}
    void playSound(const std::string&) override {}
    void paintArea(platform::Colour, int) override {}
    void reloadMap() override {}
    void showState() override {}
    WaitResult wait(long) override { return ++waits > 40 ? WaitResult::Stopped : WaitResult::Answered; }
    void messageBox(const std::string&) override {}
    int waits = 0;
};

void save(const std::string& name, const std::string& bytes)
{
    std::filesystem::create_directories("corpus");
    if (!platform::writeAtomic(std::filesystem::path("corpus") / name, bytes))
        std::fprintf(stderr, "cannot write %s\n", name.c_str());
}

// The line after `heading` replaced by `record`.
std::vector<std::string> replaced(std::vector<std::string> lines, const std::string& heading, const std::string& record)
{
    const auto at = std::find(lines.begin(), lines.end(), heading);
    if (at != lines.end() && at + 1 != lines.end())
        *(at + 1) = record;
    return lines;
}

} // namespace

int main()
{
    const auto bytes = platform::readBytes("../../data/DEFAULT.cma");
    if (!bytes)
        return 1;
    const std::vector<std::string> map = platform::splitLines(*bytes);
    save("default.cma", *bytes);
    save("cut.cma", bytes->substr(0, bytes->size() / 2));
    save("huge_blitz.cma", platform::joinLines(replaced(map, "BLITZ", "1,\"02,99999999999,03\"")));
    save("huge_breaks.cma", platform::joinLines(replaced(map, "BREAKS", "1,\"01,-1e10,03\"")));
    save("empty.cma", "");
    std::vector<std::string> endTitle = map;
    endTitle[0] = "END OF MAP DEFINITION"; // a saved game must not take it for the map's end
    save("end_title.cma", platform::joinLines(endTitle));

    QuietView view;
    platform::Random random(1234);
    Game game(view, random);
    game.loadMapLayout(*readMapLayout(*bytes).value);
    const GameState& s = game.state();
    Profile p = defaultProfile();
    p.playerCount = 3;
    p.types = {PlayerKind::Computer, PlayerKind::Computer, PlayerKind::Computer};
    p.pauses = {1, 1, 1, 1};
    game.setup().chooseProfile(p);
    GameFiles files = game.setup().files();
    files.mapLines = map;
    files.profileLines = writeProfile(p);
    game.setup().setFiles(std::move(files));
    game.startGame();
    const std::vector<std::string> saved = savedGameLines(s, "01-02-2030 03:04:05");
    if (!readSavedGameHead(saved) || !readGameStatus(saved, s.areaCount, 3)) {
        std::fprintf(stderr, "the saved game does not read back\n");
        return 1;
    }
    save("saved.gam", platform::joinLines(saved));
    std::vector<std::string> cut = saved;
    cut.resize(cut.size() - 5);
    save("cut.gam", platform::joinLines(cut));
    save("huge_blitz.gam", platform::joinLines(replaced(saved, "BLITZ", "1,\"02,99999999999,03\"")));
    save("huge_armies.gam", platform::joinLines(replaced(saved, "NUMBER OF ARMIES", "1,0,99999999999")));
    return 0;
}
