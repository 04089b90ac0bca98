// Sixlock's patch of 19 hexagons and its search. Each hexagon holds a
// six-letter word along its sides, clockwise from the upper left side; a
// side shared by two hexagons carries one letter of both words.
//
// The search starts each try with the start word on hexagon 10 (first letter
// on side 1), then always fills the open hexagon whose mask occurs in the
// fewest dictionary words, keeping the candidate whose trial leaves the
// largest count at the head of the ranking. Beyond that procedure: a mask
// covers every known letter of its hexagon (unknown sides inside it are
// wildcards), so a candidate agrees with every letter already there; a
// hexagon filled by its neighbours ranks with its unused dictionary
// readings as its only candidates; and a try completes only with 19
// verified words.
#pragma once

#include "games/wordchain/common/ChainDictionary.h"
#include "games/wordchain/common/SearchView.h"

#include <array>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace sixlock {

inline constexpr int kHexagons = 19;
inline constexpr int kWordLength = 6;

// HexSides: per hexagon "nn,ss" for sides 1..6 (neighbour, its side).
extern const std::array<const char*, 20> kHexSides; // [0] unused
struct Across {
    int hexagon = 0; // 0: the edge of the patch
    int side = 0;
};
Across across(int hexagon, int side);

// Geometry in pixels and twips for the screen's twips per pixel.
struct Geometry {
    float a = 0, b = 0;                 // half height, half width (pixels)
    std::array<std::array<int, 2>, 7> shape{};
    std::array<int, 20> hexX{}, hexY{}; // anchors, pixels
    std::array<std::array<int, 7>, 20> letterX{}, letterY{}; // twips
    std::array<int, 20> labelLeft{}, labelTop{};              // twips
    // The six corners of hexagon h in pixels.
    std::array<std::array<int, 2>, 6> corners(int h) const;
};
Geometry geometry(int twipsX = 15, int twipsY = 15);

// The letters of sides 1..6 of each hexagon ('?' for none).
struct Patch {
    std::array<std::array<char, 7>, 20> side{};
    std::array<int, 20> ringStart{};
    Patch() { clear(); }
    void clear();
    std::string ring(int h) const;
};

// The mask of a ring: the known letters from `side` on, '?' where a side
// inside it is unknown. Empty for an untouched ring.
struct Mask {
    std::string text;
    int side = 0;
};
Mask maskOf(const std::string& ring);

struct HexLine {
    int hexagon;
    std::string word;
};

class HexSearch {
public:
    HexSearch(const wordchain::WordIndex& index, wordchain::Picker& picker);

    // Menu item 0 takes random start words; other items ask at every try.
    void start(bool randomWord);
    wordchain::Status step(wordchain::SearchView& view);
    wordchain::Status run(wordchain::SearchView& view);
    bool running() const { return phase_ != Phase::Idle; }

    const Patch& patch() const { return patch_; }
    // PlacedHexList in hexagon order ("07 WORD").
    std::vector<std::string> placedLines() const;
    const std::vector<HexLine>& placed() const { return placed_; }
    const std::vector<std::string>& usedWords() const { return used_; }
    int placedCount() const { return static_cast<int>(placed_.size()); }
    std::int64_t tries() const { return tries_; }
    bool complete() const;

    struct Rank {
        std::int32_t count;
        int hexagon;
        std::string mask;
    };
    std::vector<Rank> rankHexagons() const;

private:
    enum class Phase { Idle, TryStart, Step, Trial, Place };
    // A candidate's list entry is its score, word, number and position as
    // text (entryOf); the list sorts by it without building it.
    struct Candidate {
        std::int32_t number;
        int position;
        int start; // RingStart that puts it on the hexagon
    };
    // A dictionary word that fits a mask or ring: for a mask the 1-based place
    // of its first occurrence in the word, for a whole ring the RingStart.
    struct Fit {
        std::int32_t word;
        int place;
    };
    // Per hexagon the sides whose mask was last worked out, that mask, and
    // for a mask short of the whole ring its count (the dictionary's alone).
    struct Seen {
        std::array<char, 7> side{};
        Mask mask;
        std::int32_t count = 0;
    };
    std::vector<Candidate> findCandidates(int h) const;
    std::string entryOf(const Candidate& c) const;
    bool entryLess(const Candidate& a, const Candidate& b) const;
    // The words that fit a mask (at any place) or a whole ring (in any
    // rotation), in word order; they depend on the dictionary alone, so each
    // text is looked up once per run.
    const std::vector<Fit>& fitsOf(const std::string& text, bool wholeRing) const;
    // The ranking's count for a hexagon whose ring gives the mask.
    std::int32_t countOf(const std::string& ring, const Mask& m) const;
    // The head of rankHexagons() without building and sorting the rest.
    bool headRank(Rank& head) const;
    const Seen& seenAt(int h) const;
    const std::string& numberText(std::size_t n) const;
    void placeWord(int h, const std::string& word, int start);
    void propagate(int h);
    bool isUsed(const std::string& w) const;
    wordchain::Status reset(wordchain::SearchView& view, wordchain::Status s);
    // The step of each phase.
    wordchain::Status startTry(wordchain::SearchView& view);
    wordchain::Status nextHexagon(wordchain::SearchView& view);
    wordchain::Status tryCandidate(wordchain::SearchView& view);
    wordchain::Status placeChosen(wordchain::SearchView& view);
    std::size_t chosenCandidate() const;

    const wordchain::WordIndex& index_;
    wordchain::Picker& picker_;
    Phase phase_ = Phase::Idle;
    bool randomWord_ = true;
    std::int64_t tries_ = 0;
    Patch patch_;
    std::array<bool, 20> filled_{};
    std::vector<HexLine> placed_;
    std::vector<std::string> used_;

    int stepHex_ = 0;
    std::vector<Candidate> candidates_;
    std::size_t trial_ = 0;
    // What a trial left at the head of the ranking; the record's sort text
    // is only built when counts tie.
    struct Record {
        bool hasHead;
        std::int32_t count;
        int hexagon;
        std::string mask;
        std::size_t position;
    };
    std::vector<Record> records_;

    mutable std::unordered_map<std::uint64_t, std::vector<Fit>> fits_;
    mutable std::vector<std::string> scoreTexts_; // per word, built with the first candidate list
    mutable std::unordered_map<std::uint64_t, std::vector<std::int32_t>> byText_; // word numbers by packed text
    mutable std::deque<std::string> numberTexts_; // numberText(n), built on first use; kept in place
    mutable std::array<Seen, 20> seen_{};
};

} // namespace sixlock
