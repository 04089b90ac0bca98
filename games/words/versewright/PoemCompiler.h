// Poem compilation: a profile text becomes a set of poems. Each pass picks one
// word per keyword (a "*" word stays for later passes, any other is used up);
// a keyword named first in a rhyme pair takes the word whose reversed-word
// sound code is nearest to its partner's. Passes end when a keyword runs out
// of words, or after kMaxPasses; then as many poems again are drawn from the
// verse lines already written. Std-only; the random draws come from `rng`.
#pragma once

#include "platform/random.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace versewright {

struct ParsedProfile {
    std::string title;
    std::vector<std::string> keywordLines; // non-blank, at most 25
    std::vector<std::string> verseLines;   // blank ones kept, at most 15
    std::vector<std::string> rhymeLines;   // non-blank, at most 15
};

enum class ParseStatus { Ok, BadFormat, ReadError };
ParseStatus ParseProfile(std::string_view profileText, ParsedProfile& out);

struct CompileResult {
    enum class Kind { Ok, BadFormat, ReadError, NoWords, CompileError } kind = Kind::Ok;
    int keyword = 0;     // NoWords: the keyword without words
    std::string output;  // Ok: the poems text (CR LF lines)
    int poems = 0;
    // The message a user sees for a failure ("" for Ok).
    std::string message() const;
};

inline constexpr int kMaxPasses = 100;

// 1..n, biased as the runtime's rounding makes it; the generator is reseeded
// from the clock first.
int RandomIndex(int n, platform::Random& rng);
// The six-digit code of the word's ending; nullopt for a word with no letters.
std::optional<std::string> RhymeKey(std::string_view word);
// 1-based position in `group` of the word sounding most like `word`.
std::optional<int> ClosestRhyme(const std::vector<std::string>& group, std::string_view word);
// "02,01/" for each pair of the rhyme lines.
std::string rhymePairs(const std::vector<std::string>& rhymeLines);

CompileResult CompilePoems(std::string_view profileText, std::string_view profileNumber, platform::Random& rng);

} // namespace versewright
