// The scramble keys of the suite, as named settings. The built-in
// defaults are the same in every program, because each key must match in every
// program that writes or reads the texts of its use; a program may override a
// key from its own settings (set()), and then passes the key it holds to the
// code that scrambles.
#pragma once

#include <string>
#include <string_view>

struct ScrambleKeys {
    // Score panel counters: five lower-case letters.
    static constexpr std::string_view kDefaultScoreKey = "vqmek";
    // Top-10 tables of the letter-tile word games: three digits, five capitals.
    static constexpr std::string_view kDefaultTopTenKey = "382ZKQWF";
    // Packed dictionary header line and the viewer's basket marker line.
    static constexpr std::string_view kDefaultMarkerKey = "JXQRB";
    // Top-ten tables with summed entries (patiences, peg puzzle): seven characters.
    static constexpr std::string_view kDefaultSummedKey = "m4t8q2z";

    // Setting names, as a program's settings spell them.
    static constexpr std::string_view kScoreKeyName = "ScoreKey";
    static constexpr std::string_view kTopTenKeyName = "TopTenKey";
    static constexpr std::string_view kMarkerKeyName = "MarkerKey";
    static constexpr std::string_view kSummedKeyName = "SummedKey";

    std::string score{kDefaultScoreKey};
    std::string topTen{kDefaultTopTenKey};
    std::string marker{kDefaultMarkerKey};
    std::string summed{kDefaultSummedKey};

    // Overrides one key by its setting name (compared without regard to case).
    // False, and nothing changed, for an unknown name or an empty value.
    bool set(std::string_view name, std::string_view value);
};
