// The search that Diamonds and Linkweave share: fill every line of a fixed
// layout of straight slots with words of one length, in tries. A try puts a
// start word into a random slot, then always fills the open slot with the
// fewest candidates (ties to the earlier slot), keeping the candidate whose
// trial leaves the most candidates for the tightest slot left; a dead end
// drops the try. Counts of a mask are cached from one slot to the next as
// the window's lists kept them.
//
// Beyond that procedure: a line whose cells are all filled by crossing words
// before it is chosen ranks like a slot whose only candidates are its unused
// dictionary readings (it is then recorded as placed); with none the try is
// dead. A try completes only with one verified placement per line.
//
// A run is a step machine: start(), then step() until it stops returning
// Running. Each step does one small piece (a try's start, one candidate's
// trial, a placement), so a window can yield between steps.
#pragma once

#include "games/wordchain/common/ChainDictionary.h"
#include "games/wordchain/common/SearchView.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace wordchain {

struct LineSlot {
    std::vector<int> cells; // cell numbers in reading order
    int line = 0;           // 0-based line, shared by the two slots of a line
};

struct LineLayout {
    int cellCount = 0;
    int lineCount = 0;
    int wordLength = 0;
    std::vector<LineSlot> entries; // in the order of their sorted keys
};

struct Placement {
    int slot = 0;
    std::string word;
};

struct LineSearchTexts {
    std::string prompt;       // "Enter 5-Letter Word"
    std::string title;        // "Set Starting Word"
    std::string lengthError;  // "Word must be 5-Letter long"
    std::string letterError;  // "Letters must be A-z"
    int triesQuestionAt = 50; // the tries question comes when the counter reaches this
};

class LineSearch {
public:
    LineSearch(const LineLayout& layout, const WordIndex& index, Picker& picker, LineSearchTexts texts);

    // Menu item 0 (random start words) or 1 (one typed start word per run).
    void start(bool randomWord);
    Status step(SearchView& view);
    Status run(SearchView& view);
    bool running() const { return phase_ != Phase::Idle; }

    // The state of the last try; letters are 0 in empty cells.
    const std::vector<char>& letters() const { return letters_; }
    const std::vector<Placement>& placements() const { return placements_; }
    std::vector<std::string> usedWordsSorted() const;
    std::string mask(int slot) const;
    std::int64_t tries() const { return tries_; }
    std::int64_t triesTotal() const { return triesTotal_; }
    // Puts the placements back as the state of a try (a kept puzzle, tests).
    void loadPlacements(const std::vector<Placement>& placements);
    // Whether the placements are a complete, verified puzzle.
    bool complete() const;

    // One ranking item: open (or filled, unplaced) slot and its count.
    struct Rank {
        std::int32_t count;
        int slot;
    };
    // The ranking of the current letters (ordered by count, then slot).
    std::vector<Rank> rankSlots();

private:
    enum class Phase { Idle, Begin, TryStart, Next, Trial, Place };

    std::int32_t countCandidates(const std::string& mask);
    std::vector<std::int32_t> findCandidates(const std::string& mask) const;
    void placeWord(int slot, const std::string& word);
    void addUsed(const std::string& word);
    bool lineFilled(int line) const;
    Status endRun(Status s);
    // The step of each phase.
    Status beginRun(SearchView& view);
    Status startTry(SearchView& view);
    std::optional<std::string> startWord(SearchView& view);
    Status nextSlot(SearchView& view);
    Status tryCandidate(SearchView& view);
    Status placeBest(SearchView& view);

    const LineLayout& layout_;
    const WordIndex& index_;
    Picker& picker_;
    LineSearchTexts texts_;

    Phase phase_ = Phase::Idle;
    bool randomWord_ = true;
    std::string givenWord_;
    std::int64_t tries_ = 0;
    std::int64_t triesTotal_ = 0;
    int lastStart_ = -1;
    std::vector<char> letters_;
    std::vector<Placement> placements_;
    std::vector<bool> linePlaced_;
    std::set<std::string> used_;
    WordBits usedBits_;
    std::map<std::string, std::int32_t> cache_;
    std::vector<std::vector<int>> lineSlots_;

    int stepSlot_ = 0;
    std::vector<std::int32_t> candidates_;
    std::size_t trial_ = 0;
    std::int32_t best_ = -1;
    std::size_t bestAt_ = 0;
};

} // namespace wordchain
