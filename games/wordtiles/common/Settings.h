// The settings file of a letter-tile game ("Lexitrail.cfg", "Lettrove.cfg"):
// CR LF lines in the print conventions (texts as they are, whole numbers as
// " 250 ", yes/no as "True"/"False"). Lexitrail writes 23 lines: date, scheme
// name, the clock's digit width and colour name, the user dictionary, three
// level paths, the drop delay and fourteen option lines; Lettrove the same
// without the two clock lines. The options window's choices are kept per
// frame as the number of the selected option, 0 when none is selected.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace wordtiles {

struct StoredSettings {
    std::string schemeName;
    int digitWidth = 3;              // Lexitrail's clock
    std::string clockColor = "BLUE"; // Lexitrail's clock
    std::array<std::string, 4> dictionaryPaths{"UsrDict.txt", "SysDict1.txt", "SysDict2.txt", "SysDict3.txt"};
    int dropDelay = 250;
    // Per frame, the selected option (0 = none).
    int level = 3;          // 1 Custom, 2 Level 1, 3 Level 2, 4 Level 3
    bool customEnabled = false; // the user dictionary box and its button
    int meaning = 2;        // 1..4
    int drop = 2;           // 1 Animation, 2 No Animation
    int sound = 1;          // 1 On, 2 Off
    int arrangement = 1;    // 1 Staggered, 2 Square

    // The game level the level frame stands for: 0 Custom, 1..3, -1 none.
    int gameLevel() const { return level == 0 ? -1 : level - 1; }
};

// Puts the options of a failed read in place (paths, level 2, the second
// meaning source, No Animation, Staggered); sound and delay stay.
void applyFailedReadDefaults(StoredSettings& s);

// Reads the lines over `s`. False when a line is missing, a number does not
// convert or is too large for 16 bits, a yes/no line is neither, or a text
// line (scheme, clock colour, paths) holds characters that are not text; the
// values taken before the failing line stay in `s`, and `problem`, when
// given, names the line and what is wrong with it.
bool readSettingsLines(const std::vector<std::string>& lines, bool lexitrail, StoredSettings& s,
                       std::string* problem = nullptr);

// The lines to write; `stamp` is line 1.
std::vector<std::string> settingsLines(const StoredSettings& s, bool lexitrail, const std::string& stamp);

// "MM-DD-YYYY HH:MM:SS" of now.
std::string settingsStamp();

} // namespace wordtiles
