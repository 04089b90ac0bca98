// Writes the seed corpus of Marblix's fuzzer with the game's own writers:
// saved games of computer play on two layouts, the default settings, and
// damaged copies. Built by hand against a build's libraries, run from this
// folder; the output is committed:
//   g++ -std=c++20 -I../../.. make_corpus.cpp ../../../build/lib/libmarblix_engine.a \
//       -L../../../build/lib -lplatform_core -o /tmp/make_corpus
//   LD_LIBRARY_PATH=../../../build/lib /tmp/make_corpus
#include "games/marblix/MarbleFiles.h"
#include "games/marblix/MarbleGame.h"

#include "platform/files.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace marblix;

void save(const std::string& name, const std::vector<std::string>& lines)
{
    std::filesystem::create_directories("corpus");
    if (!platform::writeLines(std::filesystem::path("corpus") / name, lines))
        std::fprintf(stderr, "cannot write %s\n", name.c_str());
}

std::vector<std::string> played(Layout layout, int moves)
{
    Game g;
    g.setLayout(layout);
    for (int i = 0; i < moves; ++i) {
        const auto plan = g.chooseAutomove(g.sideToMove());
        if (!plan)
            break;
        g.playAutomove(*plan);
        g.recordAutomove(*plan, g.sideToMove());
        g.swapTurn();
    }
    return gameLines(g.toSaved());
}

} // namespace

int main()
{
    const auto standard = played(Layout::Standard, 24);
    save("standard.mrq", standard);
    save("bowl.mrq", played(Layout::Bowl, 6));
    auto cut = standard;
    cut.resize(30);
    save("cut.mrq", cut);
    auto huge = standard;
    huge[35] = " 99999999999 ";
    save("huge_weight.mrq", huge);
    auto history = standard;
    if (history.size() > 50)
        history[50] = "Green>99999999999, from 99999999999, to 13, 20,";
    save("huge_history.mrq", history);
    save("marblix.cfg", settingsLines(Settings{}));
    save("huge.cfg", {" 99999999999  645 ", " 0  0 "});
    save("empty.cfg", {});
    return 0;
}
