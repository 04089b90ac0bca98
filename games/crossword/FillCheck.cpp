/*
 * Narrows the words of each slot that still has gaps against its crossings until the letters
 * settle, and reports the first slot that runs dry. The slots are first copied into `open` with
 * their patterns, fitting words and letter masks, while `at` ties each cell to the slots through
 * it. `partner` is then read off `at`, and the passes work from `partner` and the masks. Slots
 * affect each other through the masks alone, so a pass that changes no mask ends the work.
 */
#include "games/crossword/FillCheck.h"

#include <cstdint>
#include <unordered_map>
#include <utility>

#include "platform/text.h"

namespace crossword {

std::optional<std::string> unfillableReason(const PuzzleGrid& grid, const WordTables& words,
                                            const std::vector<SlotStart>& slots)
{
    // Each open slot's fitting words, and per position the letters they can
    // put there (bit k for 'A' + k); a full slot keeps its own letters.
    struct Open {
        // Points into the caller's `slots`, which must stay unchanged during the call.
        const SlotStart* ref;
        std::string pattern;
        bool full;
        std::vector<int> words;           // indices among the words of its length
        std::vector<std::uint32_t> masks; // per position
    };
    // 'A' gives 1 and 'C' gives 4. Anything but a letter gives 0, which the passes below read as
    // no limit.
    auto bit = [](char ch) -> std::uint32_t {
        const char up = platform::asciiUpper(ch);
        return up >= 'A' && up <= 'Z' ? 1u << (up - 'A') : 0u;
    };
    std::vector<Open> open;
    std::unordered_map<int, std::vector<std::pair<std::size_t, std::size_t>>> at; // cell -> (slot, position)
    for (const SlotStart& sl : slots) {
        const auto& cells = grid.slotCells(sl.r, sl.c, sl.d);
        if (cells.empty())
            continue;
        Open o{&sl, grid.readSlotPattern(sl.r, sl.c, directionOf(sl.d)).first, false, {}, {}};
        // Pattern, cells and masks are indexed by the same position, so a slot whose lengths
        // differ is left out.
        if (o.pattern.size() != cells.size())
            continue;
        o.full = o.pattern.find('?') == std::string::npos;
        const int length = static_cast<int>(o.pattern.size());
        o.masks.assign(o.pattern.size(), 0);
        if (o.full) {
            for (std::size_t k = 0; k < o.pattern.size(); ++k)
                o.masks[k] = bit(o.pattern[k]);
        } else {
            // Words are numbered from 1. For the pattern C?T, CAT and COT are kept and CAR is not.
            const int count = words.count(length);
            for (int i = 1; i <= count; ++i) {
                const std::string& w = words.word(length, i);
                bool fits = true;
                for (std::size_t k = 0; k < w.size() && fits; ++k)
                    fits = o.pattern[k] == '?' || bit(o.pattern[k]) == bit(w[k]);
                if (fits)
                    o.words.push_back(i);
            }
        }
        // Must run before the push_back below: open.size() is still the index this slot is about
        // to get.
        for (std::size_t k = 0; k < cells.size(); ++k)
            at[PuzzleGrid::index(cells[k].row, cells[k].col)].push_back({open.size(), k});
        open.push_back(std::move(o));
    }
    auto describe = [&](const Open& o) {
        return "The layout cannot be filled from this word list: no word fits " + grid.clueNumber(o.ref->r, o.ref->c) +
               (o.ref->d == 1 ? "A" : "D") + " (" + o.pattern + ").";
    };
    // The crossing partner of each position of each slot.
    std::vector<std::vector<std::pair<std::size_t, std::size_t>>> partner(open.size());
    for (std::size_t s = 0; s < open.size(); ++s) {
        const auto& cells = grid.slotCells(open[s].ref->r, open[s].ref->c, open[s].ref->d);
        // The index open.size() belongs to no slot and marks a position without a crossing.
        partner[s].assign(cells.size(), {open.size(), 0});
        for (std::size_t k = 0; k < cells.size(); ++k)
            for (const auto& [other, pos] : at[PuzzleGrid::index(cells[k].row, cells[k].col)])
                if (other != s)
                    partner[s][k] = {other, pos};
    }
    // Words whose letters a crossing slot cannot meet go, until nothing
    // changes (a few passes; each is one look at every fitting word).
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t s = 0; s < open.size(); ++s) {
            Open& o = open[s];
            if (o.full)
                continue;
            const int length = static_cast<int>(o.pattern.size());
            std::vector<int> kept;
            std::vector<std::uint32_t> masks(o.masks.size(), 0);
            for (int i : o.words) {
                const std::string& w = words.word(length, i);
                bool meets = true;
                for (std::size_t k = 0; k < w.size() && meets; ++k) {
                    const auto [other, pos] = partner[s][k];
                    // A mask of 0 sets no limit: in the first pass, slots not yet visited still
                    // have empty masks.
                    meets = other == open.size() || (open[other].masks[pos] & bit(w[k])) != 0 ||
                            open[other].masks[pos] == 0;
                }
                if (!meets)
                    continue;
                kept.push_back(i);
                // With CAT and COT kept, the middle mask holds A and O, bits 0 and 14, which is
                // 0x4001.
                for (std::size_t k = 0; k < w.size(); ++k)
                    masks[k] |= bit(w[k]);
            }
            if (kept.empty())
                return describe(o);
            if (kept.size() != o.words.size() || masks != o.masks) {
                // Losing words without losing a letter cannot affect a crossing slot, so only a
                // changed mask asks for another pass.
                changed = changed || masks != o.masks;
                o.words = std::move(kept);
                o.masks = std::move(masks);
            }
        }
    }
    return std::nullopt;
}

} // namespace crossword
