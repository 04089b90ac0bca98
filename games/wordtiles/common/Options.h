// The options a game starts from. Until the options window and the settings
// file take them over, each start reads this value, which holds what a new
// settings file would give: level 2, the second meaning source, Staggered
// tiles, no animation (so a drop delay of 0), sound on, no computer game.
#pragma once

#include <string>

namespace wordtiles {

enum class Strategy { HighestScore, LongestWord, Any };

struct GameOptions {
    int level = 2;                 // 1..3, 0 for the user dictionary
    bool square = false;           // false: Staggered
    bool animation = false;        // "Animation" rather than "No Animation"
    bool soundOn = true;
    int meaningSource = 2;         // 1..4
    bool computerGame = false;     // Lexitrail only
    Strategy strategy = Strategy::HighestScore;
    std::string userDictionary;    // the program's default name when empty
    std::string schemeName;        // "" stands for "Default.sch"
};

} // namespace wordtiles
