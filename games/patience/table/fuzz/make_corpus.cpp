// Writes the seed corpus of the top-ten file's fuzz target with the file's
// own writer: default and played tables with their settings lines, and a few
// damaged files made from them. Run with this folder as its argument; the
// output is committed.
#include "games/patience/table/SummedScoreFile.h"
#include "games/patience/table/fuzz/fuzz_support.h"

#include <array>
#include <filesystem>
#include <string>

using namespace patience;
namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    const fs::path out = (argc > 1 ? fs::path(argv[1]) : fs::current_path()) / "corpus";
    const SummedScoreFile file("Vodid.Sco");
    const TopTenTable seasons({80, 91, 92, 93, 94, 95, 96, 102, 105, 105});
    const TopTenTable building({128, 129, 133, 136, 139, 140, 145, 146, 150, 168});
    const std::string defaults = file.format(seasons, {});
    patiencefuzz::saveSeed(out, "seasons_defaults.sco", defaults);
    patiencefuzz::saveSeed(out, "building_defaults.sco", file.format(building, {1.15, 75, 17, 8, false}));

    TopTenTable played = seasons;
    played.insert(61, "Zo\xeb Smit");
    played.insert(92, "alice");
    played.insert(7, "ABCDEFGH");
    const std::string playedBytes = file.format(played, {0.4, 1, 0, 1, true});
    patiencefuzz::saveSeed(out, "played.sco", playedBytes);
    std::string lf;
    for (char c : playedBytes)
        if (c != '\r')
            lf += c;
    patiencefuzz::saveSeed(out, "line_feeds.sco", lf);

    // Damaged: cut short, a flipped digit, another key, turns out of range,
    // settings numbers out of range, entries only, empty.
    patiencefuzz::saveSeed(out, "truncated.sco", playedBytes.substr(0, playedBytes.size() / 2));
    std::string flipped = defaults;
    flipped[3 * 34 + 5] = flipped[3 * 34 + 5] == 'A' ? 'B' : 'A';
    patiencefuzz::saveSeed(out, "flipped_digit.sco", flipped);
    patiencefuzz::saveSeed(out, "other_key.sco", SummedScoreFile("x", "abcdefg").format(seasons, {}));
    std::string forged = defaults;
    forged.replace(3 * 34, 32, scrambleSummedLine("9e9 Forged  ", file.key()));
    patiencefuzz::saveSeed(out, "turns_9e9.sco", forged);
    const std::string entries = defaults.substr(0, 10 * 34);
    patiencefuzz::saveSeed(out, "entries_only.sco", entries);
    patiencefuzz::saveSeed(out, "huge_settings.sco", entries + "1E+300\r\n 99999999999 \r\n 99999999999   -99999999999 \r\nY\r\n");
    patiencefuzz::saveSeed(out, "bad_settings.sco", entries + "abc\r\n 0 \r\n 99  1 \r\ny\r\n");
    patiencefuzz::saveSeed(out, "empty.sco", "");
    return 0;
}
