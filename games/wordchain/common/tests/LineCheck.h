// Test helpers for line layouts: a verifier of a finished puzzle, rebuilt
// from its placements alone, and an exhaustive filler that says whether a
// word list can fill the layout at all.
#pragma once

#include "games/wordchain/common/LineSearch.h"

#include <set>
#include <string>
#include <vector>

namespace linecheck {

// Empty when every line holds exactly one distinct dictionary word and the
// placements agree on every shared cell; else what is wrong.
inline std::string verify(const wordchain::LineLayout& layout, const std::vector<wordchain::Placement>& placements,
                          const std::set<std::string>& dictionary, bool startMayBeForeign = false)
{
    std::vector<char> cells(static_cast<std::size_t>(layout.cellCount), 0);
    std::vector<int> perLine(static_cast<std::size_t>(layout.lineCount), 0);
    std::set<std::string> words;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const auto& p = placements[i];
        const auto& slot = layout.entries[static_cast<std::size_t>(p.slot)];
        if (p.word.size() != slot.cells.size())
            return "wrong length: " + p.word;
        if (!(startMayBeForeign && i == 0) && !dictionary.count(p.word))
            return "not a word: " + p.word;
        if (!words.insert(p.word).second)
            return "used twice: " + p.word;
        ++perLine[static_cast<std::size_t>(slot.line)];
        for (std::size_t k = 0; k < slot.cells.size(); ++k) {
            char& c = cells[static_cast<std::size_t>(slot.cells[k])];
            if (c && c != p.word[k])
                return "crossing disagrees at " + p.word;
            c = p.word[k];
        }
    }
    for (int n : perLine)
        if (n != 1)
            return "a line holds " + std::to_string(n) + " words";
    return {};
}

// Backtracking over lines (most constrained first), both readings of each.
class Filler {
public:
    Filler(const wordchain::LineLayout& layout, std::vector<std::string> words) : layout_(layout), words_(std::move(words))
    {
        cells_.assign(static_cast<std::size_t>(layout.cellCount), 0);
        done_.assign(static_cast<std::size_t>(layout.lineCount), false);
    }
    bool solvable() { return fill(0); }

private:
    bool fits(const wordchain::LineSlot& s, const std::string& w) const
    {
        for (std::size_t k = 0; k < s.cells.size(); ++k) {
            char c = cells_[static_cast<std::size_t>(s.cells[k])];
            if (c && c != w[k])
                return false;
        }
        return true;
    }
    bool fill(int placed)
    {
        if (placed == layout_.lineCount)
            return true;
        // The unfilled line with the fewest fitting words over both readings.
        int bestLine = -1;
        std::size_t bestCount = SIZE_MAX;
        for (int line = 0; line < layout_.lineCount; ++line) {
            if (done_[static_cast<std::size_t>(line)])
                continue;
            std::size_t n = 0;
            for (const auto& slot : layout_.entries)
                if (slot.line == line)
                    for (const auto& w : words_)
                        n += !used_.count(w) && fits(slot, w);
            if (n < bestCount) {
                bestCount = n;
                bestLine = line;
            }
        }
        if (bestCount == 0)
            return false;
        // Both readings of the chosen line.
        const int line = bestLine;
        for (const auto& slot : layout_.entries) {
          if (slot.line != line)
            continue;
          for (const auto& w : words_) {
            if (used_.count(w) || !fits(slot, w))
                continue;
            std::vector<char> saved = cells_;
            for (std::size_t k = 0; k < slot.cells.size(); ++k)
                cells_[static_cast<std::size_t>(slot.cells[k])] = w[k];
            used_.insert(w);
            done_[static_cast<std::size_t>(line)] = true;
            if (fill(placed + 1))
                return true;
            done_[static_cast<std::size_t>(line)] = false;
            used_.erase(w);
            cells_ = saved;
          }
        }
        return false;
    }

    const wordchain::LineLayout& layout_;
    std::vector<std::string> words_;
    std::vector<char> cells_;
    std::vector<bool> done_;
    std::set<std::string> used_;
};

} // namespace linecheck
