// Writes the seed corpus of Parkstack's fuzz targets with the program's own
// writers: saved games of dealt and played tables, settings files, and a few
// damaged ones made from them. Run from anywhere with this folder as its
// argument; the output is committed.
#include "games/patience/parkstack/FreeCell.h"

#include "games/patience/table/fuzz/fuzz_support.h"
#include "platform/random.h"

#include <filesystem>
#include <string>
#include <vector>

using namespace parkstack;
namespace fs = std::filesystem;

namespace {

// Plays the first moves the rules allow: automatic moves, then a drop of a
// top card onto a column or a free cell, `moves` times.
void play(FreeCell& game, int moves)
{
    for (int m = 0; m < moves; ++m) {
        for (int p = 1; p < kFirstFoundation; ++p)
            if (const int f = game.autoMoveTarget(game.topCardOf(p)))
                game.moveCards({game.topCardOf(p)}, f);
        bool moved = false;
        for (int p = 1; p < kFirstFoundation && !moved; ++p)
            for (int q = 1; q < kFirstFoundation && !moved; ++q)
                if (q != p && game.checkDrop(game.topCardOf(p), q) && (isColumn(q) || isColumn(p))) {
                    game.moveCards({game.topCardOf(p)}, q);
                    moved = true;
                }
    }
}

} // namespace

int main(int argc, char** argv)
{
    const fs::path here = argc > 1 ? fs::path(argv[1]) : fs::current_path();
    const fs::path pkj = here / "corpus" / "pkj";
    const fs::path pro = here / "corpus" / "parkstack_settings";

    platform::Random random;
    FreeCell game;
    game.deal(FreeCell::shuffledDeck(random));
    const std::string dealt = formatSavedGame(game.piles());
    patiencefuzz::saveSeed(pkj, "dealt.pkj", dealt);
    play(game, 12);
    patiencefuzz::saveSeed(pkj, "played.pkj", formatSavedGame(game.piles()));
    play(game, 40);
    patiencefuzz::saveSeed(pkj, "played_long.pkj", formatSavedGame(game.piles()));

    // Two long runs beside four empty columns and four free cells, so that
    // runs move through parked parts.
    const std::vector<int> spadesRun{52, 38, 11, 23, 48, 34, 7, 19, 44, 30, 3, 15, 40};
    const std::vector<int> heartsRun{39, 51, 24, 10, 35, 47, 20, 6, 31, 43, 16, 2, 27};
    patience::Piles runs(kPiles + 1);
    runs.set(1, spadesRun);
    runs.set(2, heartsRun);
    for (int k = 1; k <= 52; ++k)
        if (runs.pileOf(k) < 0)
            runs.place(3 + k % 2, k);
    patiencefuzz::saveSeed(pkj, "runs.pkj", formatSavedGame(runs));

    // Damaged: cut short, a card out of range, a number too large, a card twice, empty.
    patiencefuzz::saveSeed(pkj, "truncated.pkj", dealt.substr(0, dealt.size() / 2));
    std::string bad = dealt;
    bad.replace(bad.find("\"") + 1, 3, " 99");
    patiencefuzz::saveSeed(pkj, "card_99.pkj", bad);
    bad = dealt;
    bad.replace(0, 1, "99999999999");
    patiencefuzz::saveSeed(pkj, "huge_pile.pkj", bad);
    bad = dealt;
    bad.replace(bad.find("\"") + 5, 3, bad.substr(bad.find("\"") + 1, 3));
    patiencefuzz::saveSeed(pkj, "card_twice.pkj", bad);
    patiencefuzz::saveSeed(pkj, "empty.pkj", "");

    patiencefuzz::saveSeed(pro, "defaults.pro", formatSettings(Settings{}));
    patiencefuzz::saveSeed(pro, "sound_off.pro", formatSettings(Settings{1.2, false, 5, 0, false, true}));
    patiencefuzz::saveSeed(pro, "slow.pro", formatSettings(Settings{2.0, true, kGlideStepsSlow, 17, true, true}));
    patiencefuzz::saveSeed(pro, "huge.pro", "1E+300\r\n99999999999\r\n 99999999999 \r\nY\r\nY\r\n");
    patiencefuzz::saveSeed(pro, "negative.pro", "-1E+300\r\n-99999999999\r\n-4\r\nN\r\nN\r\n");
    patiencefuzz::saveSeed(pro, "cut.pro", "-01.200\r\n300\r\n");
    patiencefuzz::saveSeed(pro, "not_numbers.pro", "abc\r\n&HFFFF&\r\nsky\r\nY\r\n");
    return 0;
}
