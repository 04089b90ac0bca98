// Word making on nine letter tiles: every line of a word list that can be laid
// on distinct tiles (any tile may follow any other), through the centre tile 5,
// at least the minimum length long. Lines are compared in upper case; a line
// with a character no tile shows can never be formed. A word is listed when
// any of its full paths uses the centre tile. Std-only.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lexiforge {

inline constexpr int kTileCount = 9;
inline constexpr int kCentreTile = 5;

// Tile letters, slots 1..9 (slot 0 unused); a blank tile is ' '.
using TileLetters = std::array<char, kTileCount + 1>;

class WordMaker {
public:
    explicit WordMaker(const TileLetters& tiles);

    struct Match {
        int formed = 0;             // leading characters laid on distinct tiles
        bool throughCentre = false; // a full path uses tile 5 (formed == length)
    };
    Match MatchWord(std::string_view word) const;

private:
    // Tile masks (bit k for tile k) of each byte value.
    std::array<std::uint16_t, 256> tilesOf_{};
};

struct WordsMade {
    std::vector<std::string> words; // sorted, upper case, duplicates kept
    std::string longest;            // first of the greatest length
    std::string nineLetter;         // last of nine letters; "" when none
};

// The search over `lines`, with the minimum length `minLength` (the leading
// number of the box's text).
WordsMade MakeWords(const std::vector<std::string>& lines, const TileLetters& tiles, double minLength);

// The summary the window shows after a search.
std::string summaryText(const WordsMade& made);

// Nine different random letters (the pool of 26 shuffled by 100 swaps).
TileLetters RandomLetters();

struct ListRead {
    std::vector<std::string> lines;
    std::string error; // empty when read
};
// A plain list, every line as it stands; more than 250000 lines is an error.
ListRead ReadWordList(const std::filesystem::path& path);
// What ReadWordList makes of the file's bytes.
ListRead wordListOf(std::string_view bytes);
// A packed dictionary read through the shared packed reader.
ListRead LoadPackedDictionary(const std::filesystem::path& path, std::string_view key);

// The lines the print command writes (font changes are the caller's).
std::vector<std::string> printLines(const TileLetters& tiles, const std::vector<std::string>& words);

} // namespace lexiforge
