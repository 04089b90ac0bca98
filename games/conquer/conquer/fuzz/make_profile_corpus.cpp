// Writes the seed corpora of the profile and start file fuzzers with the
// program's own writers: the built-in default profile as the Options window
// saves it, the start file the program makes, and damaged copies of both.
// Built by hand against a build's libraries, run from this folder; the output
// is committed:
//   g++ -std=c++20 -I../../../.. make_profile_corpus.cpp ../Profile.cpp \
//       -L../../../../build/lib -lplatform_core -o /tmp/make_profile_corpus
//   LD_LIBRARY_PATH=../../../../build/lib /tmp/make_profile_corpus
#include "games/conquer/conquer/Profile.h"

#include "platform/files.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

void save(const char* folder, const std::string& name, const std::string& bytes)
{
    std::filesystem::create_directories(folder);
    if (!platform::writeAtomic(std::filesystem::path(folder) / name, bytes))
        std::exit(1);
}

} // namespace

int main()
{
    using conquer::writeProfile;
    const std::vector<std::string> shipped = writeProfile(conquer::defaultProfile());
    save("corpus_profile", "DEFAULT.cpr", platform::joinLines(shipped));
    conquer::Profile humans = conquer::defaultProfile();
    humans.lines[6] = "Ann, the \"first\"";
    humans.lines[28] = "H";
    save("corpus_profile", "quoted_name.cpr", platform::joinLines(writeProfile(humans)));
    std::vector<std::string> cut(shipped.begin(), shipped.begin() + 20);
    save("corpus_profile", "cut_short.cpr", platform::joinLines(cut));
    std::vector<std::string> wide = shipped;
    wide[4] = "99, \"players\"";
    save("corpus_profile", "out_of_range.cpr", platform::joinLines(wide));
    std::vector<std::string> word = shipped;
    word[8] = "many, \"armies\"";
    save("corpus_profile", "not_a_number.cpr", platform::joinLines(word));
    std::vector<std::string> kind = shipped;
    kind[27] = "X";
    save("corpus_profile", "bad_player_kind.cpr", platform::joinLines(kind));

    const std::string date = "01-01-2030 00:00:00";
    save("corpus_start", "made.dat", platform::joinTextLines(conquer::startFileLines(date, "DEFAULT.cpr", "DEFAULT.cma")));
    save("corpus_start", "paths.dat", platform::joinTextLines({date, "C:\\games\\Mine.cpr", "maps/Europe.cma"}));
    save("corpus_start", "utf8_names.dat",
         platform::joinTextLines(conquer::startFileLines(date, "\xC3\xA9quipe.cpr", "\xE2\x82\xAC.cma")));
    save("corpus_start", "cut_short.dat", date + "\r\nDEFAULT.cpr\r\n");
    save("corpus_start", "dot_dot.dat", date + "\r\n..\r\nDEFAULT.cma\r\n");
    save("corpus_start", "control_byte.dat", date + "\r\nDEF\x01.cpr\r\nDEFAULT.cma\r\n");
    save("corpus_start", "empty.dat", "");
    return 0;
}
