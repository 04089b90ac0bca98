// The hexagon chain puzzle: eleven numbered hexagons on a honeycomb, each
// ringed by a six-letter word written clockwise from one of its six slots;
// hexagon k+1 shares two cells with hexagon k, so each word after the first
// holds, as two consecutive letters, the two letters the previous word put
// there. The search fills the chain with random words, starting a whole new
// pass whenever the chain cannot be continued. No widgets here.
//
// Slots of a hexagon, clockwise on the screen: 1 upper left, 2 top, 3 upper
// right, 4 lower right, 5 bottom, 6 lower left; 0 is the numbered cell.
#pragma once

#include "platform/random.h"
#include "platform/units.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lettrix {

constexpr int kHexagons = 11;
constexpr int kPositions = 15; // 12..15 are the black filler cells

// Row k (2..11): the two slots of hexagon k-1 whose letters hexagon k takes
// over, first and second, and the slots of hexagon k in which they land.
struct LinkRow {
    int from1, from2, to1, to2;
};
constexpr std::array<LinkRow, kHexagons + 1> kLinkTable{{
    {0, 0, 0, 0}, {0, 0, 0, 0},
    {1, 6, 3, 4}, {1, 6, 3, 4}, {6, 5, 2, 3}, {5, 4, 1, 2}, {4, 3, 6, 1},
    {4, 3, 6, 1}, {5, 4, 1, 2}, {6, 5, 2, 3}, {1, 6, 3, 4}, {1, 6, 3, 4},
}};

// The board's geometry in whole screen pixels at 15 twips per pixel: S is half
// a cell's width, H half its height.
struct HexGeometry {
    static constexpr int kTwipsPerPixel = platform::kTwipsPerPixel;
    static constexpr double S = 20;
    static constexpr double H = 17;
    // Reference point (the numbered cell's left corner) of positions 1..15.
    std::array<int, kPositions + 1> x{}, y{};
    HexGeometry();

    // Offset of slot 0..6 from its hexagon's reference point, in pixels.
    static std::pair<double, double> slotOffset(int slot);
    // Left corner of the cell of `slot` around position `pos`.
    std::pair<int, int> cellOrigin(int pos, int slot) const;
    // The six corners of that cell, each rounded to a whole pixel; corner 1
    // (index 1) is its upper left corner.
    std::array<std::pair<int, int>, 6> cellCorners(int pos, int slot) const;
};

// The six letters of `word` placed from `startSlot`, in slot order 1..6:
// slot j holds letter ((j - f + 6) mod 6) + 1.
std::string slotText(int startSlot, std::string_view word);

// One filled hexagon: its start slot (1..6) and its word as read.
struct HexEntry {
    int startSlot = 0;
    std::string word;
    bool empty() const { return word.empty(); }
    // "3PLANET"; empty when the hexagon is empty.
    std::string text() const;
};

enum class StartCheck { Empty, WrongLength, NotLetters, Ok };
// A typed start word: trimmed, upper-cased, then six letters A..Z.
StartCheck checkStartWord(std::string_view answer, std::string* word);

// The word table with an index from each letter pair to the words in which
// that pair first occurs, and the state of the search.
class ChainSearch {
public:
    static constexpr int kMaxWords = 250000;
    // Passes a search may take before it gives up.
    static constexpr int kDefaultPassLimit = 20000;

    // Uses `random` for every draw; with `reseed` each draw first mixes the
    // clock into it, as the window does.
    explicit ChainSearch(platform::Random& random, bool reseed = false) : rng_(random), reseed_(reseed) {}

    // Replaces the table (six-character lines as they stand, at most
    // kMaxWords of them are kept).
    void setWords(std::vector<std::string> words);
    int wordCount() const { return static_cast<int>(words_.size()); }
    // Word number i, 1..wordCount().
    const std::string& word(int i) const { return words_[static_cast<std::size_t>(i - 1)]; }

    // 1..n uniformly, 0 when n is 0.
    int randomIndex(int n);

    struct Link {
        int wordNumber = 0;
        int position = 0; // 1..5
    };
    // A word holding `pair` (first occurrence, never across the wrap) and not
    // yet in this attempt's solution list (compared without case), each with
    // equal chance; nullopt when there is none.
    std::optional<Link> findLinkWord(std::string_view pair);
    // How many words FindLinkWord would choose among.
    int candidateCount(std::string_view pair) const;

    // Starts a pass: clears the board and places the start word (typed, or a
    // new random draw) in hexagon 1. False when random and the table is empty.
    bool startPass(const std::optional<std::string>& typed);
    // One link step for the next hexagon; false when no word links (the pass
    // has failed). The placed hexagon is lastPlaced().
    bool placeNext();
    int lastPlaced() const { return placed_; }
    bool complete() const { return placed_ == kHexagons; }

    // StartUnlinked: no word holds the typed start word's link pair (its
    // first and last letters), found on the first pass.
    enum class Outcome { Complete, NoWords, PassLimit, Stopped, StartUnlinked };
    struct Result {
        Outcome outcome = Outcome::Stopped;
        int passes = 0;
    };
    // Passes until a puzzle is complete, `passLimit` passes have failed, a
    // typed start word proves unlinkable, or `keepGoing` (called after each
    // placement, may be empty) returns false.
    // After anything but Complete the board holds no finished puzzle.
    Result build(const std::optional<std::string>& typed, int passLimit = kDefaultPassLimit,
                 const std::function<bool()>& keepGoing = {});

    const HexEntry& hexagon(int k) const { return hexes_[static_cast<std::size_t>(k)]; }
    // Words placed in this attempt in hexagon order, as they stand in the table.
    const std::vector<std::string>& solution() const { return solution_; }
    // The slot text of the hexagon placed last.
    const std::string& currentWord() const { return current_; }
    // Empties the board and the solution list.
    void clearBoard();

private:
    void place(int k, int startSlot, const std::string& word);
    bool used(int wordNumber) const;
    // The word's bytes with a..z taken as A..Z, packed, so the used-word test
    // compares one number per candidate.
    static std::uint64_t foldedKey(std::string_view word);

    platform::Random& rng_;
    bool reseed_;
    std::vector<std::string> words_;
    std::vector<std::uint64_t> keys_;
    std::vector<std::uint64_t> usedKeys_;
    // Pair (two bytes) -> [start, end) into pairWords_, entries word number
    // and position.
    std::vector<int> pairStart_;
    std::vector<Link> pairWords_;
    std::array<HexEntry, kHexagons + 1> hexes_{};
    std::vector<std::string> solution_;
    std::string current_;
    int placed_ = 0;
};

// The clue list: the solution words in the order of a sorted list box
// (without regard to case).
std::vector<std::string> clueWords(const std::vector<std::string>& solution);
// Line i (1..11) of the solution list: i right-aligned in two, a blank, the word.
std::string solutionLine(int i, const std::string& word);
// The puzzle number after a completed search: the number in `text` plus 1,
// with its leading blank.
std::string nextPuzzleNumber(const std::string& text);

} // namespace lettrix
