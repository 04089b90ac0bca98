// Dictionary maintenance: adding a word to or removing one from the loaded
// level's word table, then saving the level file as a packed dictionary
// after a backup copy and reading it back to verify it. Every step is told
// through `Steps::message` before the next begins. The level file is
// replaced atomically; on any failure after the table changed, the table
// and the file are both put back as they were before the message is shown.
#pragma once

#include "games/wordlists/WordTable.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wordtiles {

// The most words a maintained table may hold, and a word's length limit
// (every prefix code of a packed file then stays above the line-end bytes).
constexpr int kMaintainedWordsMax = 200000;
constexpr int kMaintainedWordLengthMax = 64;

// The text box's word as maintenance takes it: blanks trimmed, upper case.
std::string maintenanceWord(std::string_view text);
// The table's words with `added` put in, or every copy of `removed` left out,
// sorted again as the add and remove commands sort them.
std::vector<std::string> maintainedWords(const std::vector<std::string>& words, const std::string* added,
                                         const std::string* removed);
// Why a word may not be added (empty when it may): letters A-Z, 1 to 64.
std::string wordRefusal(const std::string& word);

struct MaintenanceSteps {
    std::function<void(const std::string&)> message;  // an OK box
    std::function<void()> clearList;                  // the read-back list
    std::function<void(const std::string&)> listWord;
};

enum class MaintenanceResult { Refused, Done, Restored, Failed };

struct MaintenanceFiles {
    std::filesystem::path level;
    std::filesystem::path backup;
    std::string packedKey;
};

MaintenanceResult addWord(wordlists::WordTable& table, const std::string& word, const MaintenanceFiles& files,
                          const MaintenanceSteps& steps);
MaintenanceResult removeWord(wordlists::WordTable& table, const std::string& word, const MaintenanceFiles& files,
                             const MaintenanceSteps& steps);

} // namespace wordtiles
