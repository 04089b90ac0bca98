// Every program of the suite and each file it reads from its program folder
// at start-up and close: its own data files (settings, scores, records,
// top-ten lists, profiles, pointer files, lists) and the data shipped beside
// it (dictionaries, puzzle and shape files, pictures, sounds). The sweep
// damages each of them and fails a program that opens a folder file this
// table does not name, so a new file cannot be left out. Names are relative
// to the program folder, separated by "|"; a program with no files has "".
// `scratch` names files a program makes and removes again itself (lock
// files): they are damaged too, and may be gone afterwards.
#pragma once

#include <string_view>

namespace sweep {

struct ProgramFiles {
    std::string_view program;
    std::string_view files;
    std::string_view scratch = {};
};

inline constexpr ProgramFiles kPrograms[] = {
    {"Blankfill", "Blankfill.DIC|scores.sco", "scores.sco.lock"},
    {"Cartoline", ""},
    {"Catalyx", "Catalyx.cfg|Catalyx.pro"},
    {"Clearlot", "Clearlot.pro|scores.sco|backs.png|clubs2.png|diamond2.png|hearts2.png|spades2.png", "scores.sco.lock"},
    {"Codepeg", ""},
    {"Diamonds", "L1Ascii.txt"},
    {"Facelot", "Facelot.dat|People.png|Profile.CSV"},
    {"Gridler1", "L2Ascii.txt"},
    {"Huntlet2", "Huntlet.puz"},
    {"Kaleidra", "kaleidra.cfg"},
    {"Lettrix", "L1Ascii.txt"},
    {"Lettrove", "Lettrove.cfg|Default.sch|Lettrove.htm|L2Ascii.txt|LettroveScores.txt"},
    {"Lexiforge", "L2Ascii.txt"},
    {"Lexitrail", "Lexitrail.cfg|Default.sch|Lexitrail.htm|L2Ascii.txt|LexitrailScores.txt"},
    {"Linkweave", "L2Ascii.txt"},
    {"Marblix", "marblix.cfg"},
    {"Octavel", "scores.sco", "scores.sco.lock"},
    {"Parkstack", "Parkstack.pro|scores.sco|backs.png|clubs2.png|diamond2.png|hearts2.png|spades2.png", "scores.sco.lock"},
    {"Sixlock", "L1Ascii.txt"},
    {"Solotap", "Solotap.sco"},
    {"Spanwright", ""},
    {"Spinnel", "Spinnel.cfg|SpinnelConfig.rot|alpha1.png"},
    {"Sudoku", "Quadrix.cfg|Puzzles.sud"},
    {"Sumbox", ""},
    {"Sumcraft", "scores.sco", "scores.sco.lock"},
    {"Tallyboard", ""},
    {"Tangrams", "Tangrams.cfg|TANGRAM.tan"},
    {"Tarnwick", "Tarnwick.Sco|backs.png|clubs2.png|diamond2.png|hearts2.png|spades2.png"},
    {"Tiplo", "scores.sco", "scores.sco.lock"},
    {"Topic", "Oddities.tpc"},
    {"Versewright", "words.txt"},
    {"awari", "scores.sco", "scores.sco.lock"},
    {"broken", "Rivide.Sco|backs.png|clubs2.png|diamond2.png|hearts2.png|spades2.png", "Rivide.Sco.lock"},
    {"conquer", "cnqstart.dat|Zodivud.txt|DEFAULT.cma|DEFAULT.cpr|DEFAULT.png"},
    {"dodge", ""},
    {"hex", ""},
    {"maze", "maze.pro"},
    {"nim", "scores.sco", "scores.sco.lock"},
    {"viewer", "Viewer.pro"},
    {"vodid", "Vodid.Sco|backs.png|clubs2.png|diamond2.png|hearts2.png|spades2.png", "Vodid.Sco.lock"},
    {"vora", "vora.cfg"},
};

} // namespace sweep
