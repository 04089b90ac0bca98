// Writes the seed corpus of vora's fuzzer from the shipped settings and the
// game's own writers: the settings, saved games of computers a few turns in,
// and damaged copies. Built by hand against a build's libraries, run from
// this folder; the output is committed:
//   g++ -std=c++20 -I../../.. make_corpus.cpp ../../../build/lib/libvora_engine.a \
//       -L../../../build/lib -lplatform_core -o /tmp/make_corpus
//   LD_LIBRARY_PATH=../../../build/lib /tmp/make_corpus
#include "games/vora/VoraGame.h"

#include "platform/files.h"
#include "platform/random.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace vora;

struct StopAfter : TurnView {
    int changes = 0, limit = 0;
    bool letEventsRun() override { return changes < limit; }
    void changed() override { ++changes; }
};

void save(const std::string& name, const std::string& bytes)
{
    std::filesystem::create_directories("corpus");
    if (!platform::writeAtomic(std::filesystem::path("corpus") / name, bytes))
        std::fprintf(stderr, "cannot write %s\n", name.c_str());
}

std::string withLine(const std::string& bytes, std::size_t line, const std::string& text)
{
    auto lines = platform::splitLines(bytes);
    if (line < lines.size())
        lines[line] = text;
    return platform::joinLines(lines);
}

} // namespace

int main()
{
    const auto cfg = platform::readBytes("../data/vora.cfg");
    const SettingsRead read = readSettings(cfg.value_or(std::string()));
    if (!read.settings)
        return 1;
    save("vora.cfg", *cfg);
    save("cut.cfg", cfg->substr(0, cfg->size() / 2));
    save("huge_speed.cfg", withLine(*cfg, 0, "\"Speed Factor\",99999999999,1"));
    save("huge_cell.cfg", withLine(*cfg, 7, "  99999999999"));
    for (int limit : {20, 200}) {
        Game game;
        game.applySettings(*read.settings);
        using vora::PlayerKind;
        game.setKinds({PlayerKind::Computer, PlayerKind::Computer, PlayerKind::Computer, PlayerKind::Computer});
        platform::Random random(static_cast<std::uint32_t>(limit));
        game.setDieSource([&random] { return random.below(6) + 1; });
        StopAfter view;
        view.limit = limit;
        game.playTurns(view);
        const std::string bytes = game.savedGameBytes();
        Game back;
        back.applySettings(*read.settings);
        if (!back.loadSavedGame(bytes).empty()) {
            std::fprintf(stderr, "the saved game does not load back\n");
            return 1;
        }
        save("turn" + std::to_string(limit) + ".lud", bytes);
        if (limit == 200) {
            save("cut.lud", bytes.substr(0, bytes.size() * 2 / 3));
            save("huge_player.lud", withLine(bytes, 0, "99999999999"));
            save("huge_count.lud", withLine(bytes, 9, "5,1,99999999999,\" 1 1      \""));
        }
    }
    save("empty", "");
    return 0;
}
