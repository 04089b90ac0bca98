/*
 * Searches for a fill by placing one word at a time, carrying its effects through the crossings
 * and starting again at random when stuck. The candidates of the slots are bit sets in one shared
 * array, summed up by letter masks per position; recount() keeps the masks in step and settle()
 * passes lost letters on. Each step() reports one event, working on the slot on top of `levels_`
 * or letting backUp() undo a word. The constructor narrows `root_` once and each run starts from a
 * copy, while `blame_` carries over. Word numbers start at 1, so word w is bit w - 1.
 */
#include "games/crossword/FillSearch.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <utility>

namespace crossword {

namespace {

// Dead ends a run may meet before the search starts again, and how the
// allowance grows from one run to the next.
constexpr long long kFirstBudget = 25;
// The product is cut to a whole number, so the allowance runs 25, 27, 29, 31. A first allowance
// below 10 would never grow: 9 times 1.1 is 9.9, cut back to 9.
constexpr double kBudgetGrowth = 1.1;
// Keeps the grown allowance well inside the range of long long when it is cast back.
constexpr double kLargestBudget = 1e12;
// Words whose crossing room differs by less than this factor count as equal
// and are tried in random order.
constexpr double kNearEqual = 2.0;

constexpr std::uint32_t kAllLetters = (1u << 26) - 1;

// Anything but a capital gives -1, so a lower-case letter counts as no letter.
int letterOf(char ch) { return ch >= 'A' && ch <= 'Z' ? ch - 'A' : -1; }

} // namespace

// The index must stand before the root is narrowed, and the root before restartRun() copies it.
// `draw` is already called in here, once per slot for the tie keys.
FillSearch::FillSearch(const WordTables& words, const std::vector<std::vector<int>>& slots,
                       const std::function<char(int)>& letters, std::function<double()> draw, int firstSlot)
    : words_(words), draw_(std::move(draw)), firstSlot_(firstSlot)
{
    std::map<int, std::vector<std::pair<int, int>>> holders; // cell -> (slot, position)
    for (std::size_t s = 0; s < slots.size(); ++s)
        for (std::size_t k = 0; k < slots[s].size(); ++k)
            holders[slots[s][k]].emplace_back(static_cast<int>(s), static_cast<int>(k));

    index_.resize(kLongestWordLength + 1);
    blocksOf_.assign(kLongestWordLength + 1, 0);
    int offset = 0, maskOffset = 0;
    for (std::size_t s = 0; s < slots.size(); ++s) {
        Slot sl;
        sl.length = static_cast<int>(slots[s].size());
        // A slot of an unlisted length gets no blocks and so no words, which makes the root
        // unsound and the whole search exhausted.
        const bool listed = sl.length >= 3 && sl.length <= kLongestWordLength;
        const int count = listed ? words_.count(sl.length) : 0;
        // Rounds up to whole 64-bit blocks: 130 words take 3, and word 130 is bit 1 of block 2.
        sl.blocks = (count + 63) / 64;
        sl.offset = offset;
        sl.maskOffset = maskOffset;
        offset += sl.blocks;
        maskOffset += sl.length;
        for (std::size_t k = 0; k < slots[s].size(); ++k) {
            // Stays {-1, -1} where no other slot shares the cell.
            std::pair<int, int> other{-1, -1};
            for (const auto& h : holders[slots[s][k]])
                if (h.first != static_cast<int>(s))
                    other = h;
            sl.cross.push_back(other);
            const char given = letters(slots[s][k]);
            sl.given.push_back(letterOf(given) >= 0 ? given : '\0');
        }
        // Built at the first slot of a length and shared by the later ones, whose word numbers are
        // the same.
        if (listed && index_[static_cast<std::size_t>(sl.length)].empty() && count > 0) {
            // The words of this length by position and letter.
            const auto L = static_cast<std::size_t>(sl.length), blocks = static_cast<std::size_t>(sl.blocks);
            auto& bits = index_[L];
            // One row of blocks per position and letter. With 3 blocks, the row for 'C' at
            // position 2 starts at (2 * 26 + 2) * 3 = 162.
            bits.assign(L * 26 * blocks, 0);
            for (int i = 1; i <= count; ++i) {
                const std::string& w = words_.word(sl.length, i);
                for (std::size_t k = 0; k < L; ++k) {
                    const int l = letterOf(w[k]);
                    if (l >= 0)
                        bits[(k * 26 + static_cast<std::size_t>(l)) * blocks + static_cast<std::size_t>(i - 1) / 64] |=
                            std::uint64_t{1} << ((i - 1) % 64);
                }
            }
            blocksOf_[L] = sl.blocks;
        }
        slots_.push_back(std::move(sl));
    }
    sameLength_.resize(slots_.size());
    for (std::size_t s = 0; s < slots_.size(); ++s)
        for (std::size_t t = 0; t < slots_.size(); ++t)
            if (s != t && slots_[s].length == slots_[t].length)
                sameLength_[s].push_back(static_cast<int>(t));

    // Starts at 1 because chooseSlot() divides by it.
    blame_.assign(slots_.size(), 1);
    // The start: every word of its length, narrowed by the letters given.
    root_.bits.assign(static_cast<std::size_t>(offset), 0);
    root_.count.assign(slots_.size(), 0);
    // Has to start full: recount() only takes letters out of a mask and never puts one back.
    root_.masks.assign(static_cast<std::size_t>(maskOffset), kAllLetters);
    root_.placed.assign(slots_.size(), -1);
    std::vector<int> touched;
    for (std::size_t s = 0; s < slots_.size(); ++s) {
        const Slot& sl = slots_[s];
        const int count = sl.blocks > 0 ? words_.count(sl.length) : 0;
        std::uint64_t* bits = root_.bits.data() + sl.offset;
        // Bits past the last word stay 0, so counting bits counts words.
        for (int i = 0; i < count; ++i)
            bits[i / 64] |= std::uint64_t{1} << (i % 64);
        for (int k = 0; k < sl.length && count > 0; ++k) {
            const int l = letterOf(sl.given[static_cast<std::size_t>(k)]);
            if (l < 0)
                continue;
            const std::uint64_t* with = letterBits(sl.length, k, l);
            for (int b = 0; b < sl.blocks; ++b)
                bits[b] &= with[b];
        }
        // recount() stands first so that it runs for every slot, even after one has failed.
        rootSound_ = recount(root_, static_cast<int>(s), touched) && rootSound_;
    }
    rootSound_ = rootSound_ && settle(root_, touched);
    restartRun();
    budget_ = kFirstBudget;
}

// Gives the words of this length with this letter at this position, as blocksOf_[length] blocks.
// The length must have been indexed, so callers ask only for slots that have words.
const std::uint64_t* FillSearch::letterBits(int length, int pos, int letter) const
{
    const auto L = static_cast<std::size_t>(length);
    const auto blocks = static_cast<std::size_t>(blocksOf_[L]);
    return index_[L].data() + (static_cast<std::size_t>(pos) * 26 + static_cast<std::size_t>(letter)) * blocks;
}

std::vector<int> FillSearch::fittingWords(int slot) const
{
    std::vector<int> out;
    const Slot& sl = slots_[static_cast<std::size_t>(slot)];
    const std::uint64_t* bits = state_.bits.data() + sl.offset;
    // x &= x - 1 clears the lowest set bit, so the words come out in rising order; bit 0 of block
    // 1 is word 65.
    for (int b = 0; b < sl.blocks; ++b)
        for (std::uint64_t x = bits[b]; x; x &= x - 1)
            out.push_back(b * 64 + std::countr_zero(x) + 1);
    return out;
}

char FillSearch::letter(int slot, int k) const
{
    const Slot& sl = slots_[static_cast<std::size_t>(slot)];
    const int own = state_.placed[static_cast<std::size_t>(slot)];
    // The slot's own word comes first, then a word placed across this cell, then the given letter,
    // which is '\0' where there is none.
    if (own > 0)
        return words_.word(sl.length, own)[static_cast<std::size_t>(k)];
    const auto [other, pos] = sl.cross[static_cast<std::size_t>(k)];
    if (other >= 0) {
        const int theirs = state_.placed[static_cast<std::size_t>(other)];
        if (theirs > 0)
            return words_.word(slots_[static_cast<std::size_t>(other)].length, theirs)[static_cast<std::size_t>(pos)];
    }
    return sl.given[static_cast<std::size_t>(k)];
}

// Drops the placed words and draws new tie keys, so the next run can take another path. The blame
// counts and the budget are left alone.
void FillSearch::restartRun()
{
    levels_.clear();
    state_ = root_;
    runDeadEnds_ = 0;
    tieKey_.resize(slots_.size());
    for (double& key : tieKey_)
        key = draw_();
}

// Counts a slot's words and the letters they put in each cell; a slot
// whose letters changed goes on `touched`. False when no word is left.
bool FillSearch::recount(State& s, int slot, std::vector<int>& touched) const
{
    const Slot& sl = slots_[static_cast<std::size_t>(slot)];
    const std::uint64_t* bits = s.bits.data() + sl.offset;
    int count = 0;
    for (int b = 0; b < sl.blocks; ++b)
        count += std::popcount(bits[b]);
    s.count[static_cast<std::size_t>(slot)] = count;
    if (count == 0) {
        ++blame_[static_cast<std::size_t>(slot)];
        return false;
    }
    bool changed = false;
    for (int k = 0; k < sl.length; ++k) {
        std::uint32_t& mask = s.masks[static_cast<std::size_t>(sl.maskOffset + k)];
        std::uint32_t now = 0;
        // Only letters still in the mask are tested, and one remaining word is enough to keep a
        // letter.
        for (std::uint32_t rest = mask; rest; rest &= rest - 1) {
            const int l = std::countr_zero(rest);
            const std::uint64_t* with = letterBits(sl.length, k, l);
            for (int b = 0; b < sl.blocks; ++b)
                if (bits[b] & with[b]) {
                    now |= 1u << l;
                    break;
                }
        }
        if (now != mask) {
            mask = now;
            changed = true;
        }
    }
    // Crossing slots see only the masks, so a slot that lost words but no letters has nothing to
    // pass on.
    if (changed)
        touched.push_back(slot);
    return true;
}

// Carries the letters of the touched slots across their crossings until
// nothing changes. False when some slot is left without a word.
bool FillSearch::settle(State& s, std::vector<int>& touched) const
{
    while (!touched.empty()) {
        const int x = touched.back();
        touched.pop_back();
        const Slot& sx = slots_[static_cast<std::size_t>(x)];
        for (int k = 0; k < sx.length; ++k) {
            const auto [t, q] = sx.cross[static_cast<std::size_t>(k)];
            if (t < 0)
                continue;
            const Slot& st = slots_[static_cast<std::size_t>(t)];
            const std::uint32_t theirs = s.masks[static_cast<std::size_t>(st.maskOffset + q)];
            // The letters the crossing slot still allows in the shared cell but this slot no
            // longer does; all its words with one of them go.
            const std::uint32_t gone = theirs & ~s.masks[static_cast<std::size_t>(sx.maskOffset + k)];
            if (!gone)
                continue;
            std::uint64_t* bits = s.bits.data() + st.offset;
            for (std::uint32_t rest = gone; rest; rest &= rest - 1) {
                const std::uint64_t* with = letterBits(st.length, q, std::countr_zero(rest));
                for (int b = 0; b < st.blocks; ++b)
                    bits[b] &= ~with[b];
            }
            // Stops with the state half narrowed. It must not be searched further: step() drops
            // the trial copy, or marks the level dead so that backUp() replaces the state.
            if (!recount(s, t, touched))
                return false;
        }
    }
    return true;
}

// Leaves the slot this one word, takes the word from the other slots of its length and settles the
// crossings. On false the state is spoilt, so step() passes a copy.
bool FillSearch::assign(State& s, int slot, int word) const
{
    const Slot& sl = slots_[static_cast<std::size_t>(slot)];
    std::uint64_t* bits = s.bits.data() + sl.offset;
    std::fill(bits, bits + sl.blocks, 0);
    bits[(word - 1) / 64] = std::uint64_t{1} << ((word - 1) % 64);
    s.placed[static_cast<std::size_t>(slot)] = word;
    std::vector<int> touched;
    recount(s, slot, touched);
    const std::uint64_t bit = std::uint64_t{1} << ((word - 1) % 64);
    // Keeps a word from being used twice. Slots of one length share the numbering, so the same
    // block and bit mean the same word; a slot that had only this word left makes the placement
    // fail.
    for (int other : sameLength_[static_cast<std::size_t>(slot)]) {
        std::uint64_t& block = s.bits[static_cast<std::size_t>(slots_[static_cast<std::size_t>(other)].offset + (word - 1) / 64)];
        if (!(block & bit))
            continue;
        block &= ~bit;
        if (!recount(s, other, touched))
            return false;
    }
    return settle(s, touched);
}

// Takes out a word shown not to work and carries on what follows from that. False means the slot
// has no way left under the words placed so far.
bool FillSearch::refute(State& s, int slot, int word) const
{
    const Slot& sl = slots_[static_cast<std::size_t>(slot)];
    s.bits[static_cast<std::size_t>(sl.offset + (word - 1) / 64)] &= ~(std::uint64_t{1} << ((word - 1) % 64));
    std::vector<int> touched;
    return recount(s, slot, touched) && settle(s, touched);
}

// The open slot with the fewest words left for each time a slot was left
// without a word: slots that keep failing come early, in this run and the
// next ones (random order among equals).
int FillSearch::chooseSlot() const
{
    int best = -1;
    double bestKey = 0;
    for (std::size_t s = 0; s < slots_.size(); ++s) {
        if (state_.placed[s] > 0)
            continue;
        // 20 words with a blame of 4 give 5 and go before 12 words with a blame of 1.
        const double key = state_.count[s] / static_cast<double>(blame_[s]);
        if (best < 0 || key < bestKey || (key == bestKey && tieKey_[s] < tieKey_[static_cast<std::size_t>(best)])) {
            best = static_cast<int>(s);
            bestKey = key;
        }
    }
    return best;
}

// The slot's words, those that leave the open crossing slots the most words
// (the product of their counts) first.
std::vector<int> FillSearch::orderWords(int slot)
{
    const Slot& sl = slots_[static_cast<std::size_t>(slot)];
    std::vector<std::array<double, 26>> room(static_cast<std::size_t>(sl.length));
    for (int k = 0; k < sl.length; ++k) {
        auto& logs = room[static_cast<std::size_t>(k)];
        // A position without a crossing, or crossed by a placed word, adds 0 and so does not
        // influence the order.
        logs.fill(0);
        const auto [t, q] = sl.cross[static_cast<std::size_t>(k)];
        if (t < 0 || state_.placed[static_cast<std::size_t>(t)] > 0)
            continue;
        const Slot& st = slots_[static_cast<std::size_t>(t)];
        const std::uint64_t* bits = state_.bits.data() + st.offset;
        for (std::uint32_t rest = state_.masks[static_cast<std::size_t>(st.maskOffset + q)]; rest; rest &= rest - 1) {
            const int l = std::countr_zero(rest);
            const std::uint64_t* with = letterBits(st.length, q, l);
            int n = 0;
            for (int b = 0; b < st.blocks; ++b)
                n += std::popcount(bits[b] & with[b]);
            // Adding logarithms stands for multiplying the counts, without the product growing
            // huge; max() keeps log() away from 0.
            logs[static_cast<std::size_t>(l)] = std::log(static_cast<double>(std::max(n, 1)));
        }
    }
    const double spread = std::log(kNearEqual);
    std::vector<std::pair<double, int>> keyed;
    for (int w : fittingWords(slot)) {
        const std::string& text = words_.word(sl.length, w);
        // With draws from 0 to 1 this adds at most log 2. Room for 60 and for 40 crossing fills
        // may change places, room for 90 and for 40 may not.
        double key = spread * draw_();
        for (int k = 0; k < sl.length; ++k) {
            const int l = letterOf(text[static_cast<std::size_t>(k)]);
            key += l >= 0 ? room[static_cast<std::size_t>(k)][static_cast<std::size_t>(l)] : 0.0;
        }
        // Negated so that the rising sort puts the most room first.
        keyed.emplace_back(-key, w);
    }
    std::sort(keyed.begin(), keyed.end());
    std::vector<int> order;
    order.reserve(keyed.size());
    for (const auto& kw : keyed)
        order.push_back(kw.second);
    return order;
}

FillSearch::Event FillSearch::step()
{
    // A start that already fails cannot be repaired by searching, so each call gives the same
    // answer.
    if (!rootSound_) {
        ++deadEnds_;
        return {Kind::Exhausted};
    }
    // A level whose word is placed is done for now, so the next slot is opened; otherwise the top
    // level goes on with its remaining words.
    if (levels_.empty() || levels_.back().word > 0) {
        // The requested first slot is used for the very first level only; runs after a restart
        // choose freely.
        int slot = firstSlot_ >= 0 && levels_.empty() ? firstSlot_ : chooseSlot();
        firstSlot_ = -1;
        // No open slot is left. The state is kept, so letter() can read the finished fill.
        if (slot < 0)
            return {Kind::Filled};
        Level level;
        level.slot = slot;
        level.order = orderWords(slot);
        levels_.push_back(std::move(level));
    }
    Level& top = levels_.back();
    const int slot = top.slot;
    const Slot& sl = slots_[static_cast<std::size_t>(slot)];
    // The next word the slot still has: earlier refusals may have taken
    // later words away as well.
    int word = -1;
    while (!top.dead && top.next < top.order.size() && word < 0) {
        const int w = top.order[top.next++];
        if (state_.bits[static_cast<std::size_t>(sl.offset + (w - 1) / 64)] & (std::uint64_t{1} << ((w - 1) % 64)))
            word = w;
    }
    if (word < 0)
        return backUp(slot);
    Event e;
    e.slot = slot;
    e.word = word;
    e.options = state_.count[static_cast<std::size_t>(slot)];
    e.again = top.tried > 0;
    ++top.tried;
    // Tried on a copy, because a failed assign() leaves its state half changed.
    State trial = state_;
    if (assign(trial, slot, word)) {
        // The state without the word is kept in the level for backUp() to return to.
        top.before = std::move(state_);
        state_ = std::move(trial);
        top.word = word;
        e.kind = Kind::Placed;
        return e;
    }
    // The word is also removed from the real state, which may rule out later words of this slot or
    // leave some slot empty; then the level is dead and the next step backs up.
    top.dead = !refute(state_, slot, word);
    e.kind = Kind::Refused;
    return e;
}

// A slot with no word left: take back the word placed before it, or start
// again when this run has met its allowance of dead ends.
FillSearch::Event FillSearch::backUp(int exhaustedSlot)
{
    ++deadEnds_;
    ++runDeadEnds_;
    levels_.pop_back();
    // The first slot of the run has no word left, so no choice remains to take back. This is
    // tested before the allowance, and a further step would begin a new run.
    if (levels_.empty()) {
        restartRun();
        return {Kind::Exhausted, exhaustedSlot};
    }
    // The allowance itself may be used up: with 25, the 26th dead end restarts.
    if (runDeadEnds_ > budget_) {
        restartRun();
        budget_ = static_cast<long long>(std::min(static_cast<double>(budget_) * kBudgetGrowth, kLargestBudget));
        return {Kind::Restarted, exhaustedSlot};
    }
    Level& parent = levels_.back();
    // Made before the parent's word is cleared below, as the event reports the word taken back.
    Event e{Kind::DeadEnd, exhaustedSlot, parent.word, parent.slot};
    state_ = std::move(parent.before);
    // Without refuting the word in the restored state, the knowledge that it failed would be lost
    // to the slots around it.
    parent.dead = !refute(state_, parent.slot, parent.word);
    // Marks the level as open again, so the next step() tries its next word instead of opening
    // another slot.
    parent.word = -1;
    return e;
}

} // namespace crossword
