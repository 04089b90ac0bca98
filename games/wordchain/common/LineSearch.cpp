/*
 * Fills a layout's lines with crossing words, one small step per call, so that a caller can draw,
 * report progress or halt in between. From a start word it repeatedly takes the slot with the
 * fewest candidates, tries each candidate there and keeps the one that leaves the most room at the
 * tightest remaining slot. It does not backtrack: a dead end discards the board and begins another
 * try. Letters, used words, placements and placed-line flags describe the same board and must
 * change together. A line may have several slots, each a different reading of it.
 */
#include "games/wordchain/common/LineSearch.h"

#include "platform/text.h"

#include <algorithm>

namespace wordchain {

LineSearch::LineSearch(const LineLayout& layout, const WordIndex& index, Picker& picker, LineSearchTexts texts)
    : layout_(layout), index_(index), picker_(picker), texts_(std::move(texts)),
      letters_(static_cast<std::size_t>(layout.cellCount), 0), usedBits_(index.count())
{
    // Groups the slots by line. Each entry's line must be within 0..lineCount - 1, and lineFilled
    // expects at least one slot per line.
    lineSlots_.resize(static_cast<std::size_t>(layout.lineCount));
    for (std::size_t s = 0; s < layout.entries.size(); ++s)
        lineSlots_[static_cast<std::size_t>(layout.entries[s].line)].push_back(static_cast<int>(s));
    linePlaced_.assign(static_cast<std::size_t>(layout.lineCount), false);
}

void LineSearch::start(bool randomWord)
{
    // Nothing is cleared yet; the old board stays until startTry empties it.
    randomWord_ = randomWord;
    phase_ = Phase::Begin;
}

std::string LineSearch::mask(int slot) const
{
    std::string m;
    for (int c : layout_.entries[static_cast<std::size_t>(slot)].cells) {
        // A zero letter is an empty cell, which the index understands as '?'.
        char ch = letters_[static_cast<std::size_t>(c)];
        m += ch ? ch : '?';
    }
    return m;
}

bool LineSearch::lineFilled(int line) const
{
    // Checking the first slot is enough only as long as a line's slots cover the same cells.
    for (int c : layout_.entries[static_cast<std::size_t>(lineSlots_[static_cast<std::size_t>(line)][0])].cells)
        if (!letters_[static_cast<std::size_t>(c)])
            return false;
    return true;
}

std::int32_t LineSearch::countCandidates(const std::string& m)
{
    // A full mask leaves no choice: the result is 0 for a text that is no dictionary word or is
    // already used, otherwise the number of its copies in the list.
    if (m.find('?') == std::string::npos) {
        WordBits b = index_.copiesOf(m);
        b.andNot(usedBits_);
        return b.popcount();
    }
    if (m.find_first_not_of('?') == std::string::npos)
        return 9999;
    // The key is the mask alone, while the count also depends on the used words. Entries can be
    // shared between candidates of one round because no word becomes used during the trials.
    auto it = cache_.find(m);
    if (it != cache_.end())
        return it->second;
    WordBits b = index_.matching(m);
    b.andNot(usedBits_);
    std::int32_t n = b.popcount();
    cache_.emplace(m, n);
    return n;
}

std::vector<std::int32_t> LineSearch::findCandidates(const std::string& m) const
{
    WordBits b = index_.matching(m);
    b.andNot(usedBits_);
    // Word numbers come out in ascending order, so candidates are tried in the order of the word
    // list.
    std::vector<std::int32_t> out;
    b.forEach([&](std::int32_t w) { out.push_back(w); });
    // A used text that is no dictionary word (a typed start) blocks nothing
    // in the bits; drop it by text as well.
    std::erase_if(out, [&](std::int32_t w) {
        return used_.count(index_.dictionary().words[static_cast<std::size_t>(w)]) > 0;
    });
    return out;
}

std::vector<LineSearch::Rank> LineSearch::rankSlots()
{
    std::vector<Rank> ranks;
    std::vector<bool> filledDone(static_cast<std::size_t>(layout_.lineCount), false);
    for (std::size_t s = 0; s < layout_.entries.size(); ++s) {
        int line = layout_.entries[s].line;
        if (linePlaced_[static_cast<std::size_t>(line)])
            continue;
        std::string m = mask(static_cast<int>(s));
        // A slot without any letter gets no rank, so the search spreads from the start word
        // through crossings.
        bool hasGap = m.find('?') != std::string::npos;
        bool hasLetter = m.find_first_not_of('?') != std::string::npos;
        if (hasGap && hasLetter) {
            ranks.push_back({countCandidates(m), static_cast<int>(s)});
        } else if (!hasGap && !filledDone[static_cast<std::size_t>(line)]) {
            // Filled by crossings: one item for the line, its better reading.
            filledDone[static_cast<std::size_t>(line)] = true;
            // A line filled by its crossings still needs a placement, as complete() asks for one
            // per line. If it reads LEVER one way and REVEL the other and LEVER is used, the
            // counts are 0 and 1 and REVEL's slot is taken. When no reading is a free word, the 0
            // goes to the head of the ranking and exposes the dead end.
            Rank best{-1, 0};
            for (int other : lineSlots_[static_cast<std::size_t>(line)]) {
                std::int32_t n = countCandidates(mask(other));
                if (n > best.count)
                    best = {n, other};
            }
            ranks.push_back(best);
        }
    }
    // Fewest candidates first, then the lower slot, which keeps the order fixed: counts 12, 3, 3
    // for slots 0, 4, 2 rank as slots 2, 4, 0.
    std::stable_sort(ranks.begin(), ranks.end(), [](const Rank& a, const Rank& b) {
        return a.count != b.count ? a.count < b.count : a.slot < b.slot;
    });
    return ranks;
}

void LineSearch::placeWord(int slot, const std::string& word)
{
    // Overwrites whatever the cells held; a word shorter than the slot empties the remaining
    // cells.
    const auto& cells = layout_.entries[static_cast<std::size_t>(slot)].cells;
    for (std::size_t k = 0; k < cells.size(); ++k)
        letters_[static_cast<std::size_t>(cells[k])] = k < word.size() ? word[k] : 0;
}

void LineSearch::addUsed(const std::string& word)
{
    // The text is kept beside the bits because a typed start word may be missing from the
    // dictionary, and copiesOf then gives an empty set.
    used_.insert(word);
    usedBits_.orWith(index_.copiesOf(word));
}

std::vector<std::string> LineSearch::usedWordsSorted() const
{
    std::vector<std::string> out(used_.begin(), used_.end());
    std::stable_sort(out.begin(), out.end(), lessNoCase);
    return out;
}

bool LineSearch::complete() const
{
    if (static_cast<int>(placements_.size()) != layout_.lineCount)
        return false;
    std::vector<bool> seen(static_cast<std::size_t>(layout_.lineCount), false);
    for (const Placement& p : placements_) {
        int line = layout_.entries[static_cast<std::size_t>(p.slot)].line;
        // Reading the letters back catches a placement whose cells were later overwritten by a
        // crossing word; two placements on the same line fail as well.
        if (seen[static_cast<std::size_t>(line)] || mask(p.slot) != p.word)
            return false;
        seen[static_cast<std::size_t>(line)] = true;
    }
    return true;
}

// Rebuilds the board from stored placements without touching the phase, so loading does not start
// a run. Crossing words are not compared: the later one overwrites the shared cell, and complete()
// then returns false. Slots must be valid for this layout.
void LineSearch::loadPlacements(const std::vector<Placement>& placements)
{
    used_.clear();
    usedBits_ = WordBits(index_.count());
    placements_.clear();
    std::fill(letters_.begin(), letters_.end(), 0);
    std::fill(linePlaced_.begin(), linePlaced_.end(), false);
    for (const Placement& p : placements) {
        placeWord(p.slot, p.word);
        addUsed(p.word);
        placements_.push_back(p);
        linePlaced_[static_cast<std::size_t>(layout_.entries[static_cast<std::size_t>(p.slot)].line)] = true;
    }
}

Status LineSearch::endRun(Status s)
{
    // Once idle, step() answers Declined until start() is called again.
    phase_ = Phase::Idle;
    return s;
}

Status LineSearch::run(SearchView& view)
{
    // Without a preceding start() the first step returns Declined and the loop ends at once.
    Status s = Status::Running;
    while (s == Status::Running)
        s = step(view);
    return s;
}

Status LineSearch::step(SearchView& view)
{
    switch (phase_) {
    case Phase::Idle:
        return Status::Declined;
    case Phase::Begin:
        return beginRun(view);
    case Phase::TryStart:
        return startTry(view);
    case Phase::Next:
        return nextSlot(view);
    case Phase::Trial:
        return tryCandidate(view);
    case Phase::Place:
        return placeBest(view);
    }
    return Status::Declined;
}

// A run starts on an empty frame; a random run needs words to draw from.
Status LineSearch::beginRun(SearchView& view)
{
    const int total = layout_.lineCount;
    view.draw({Mark::Frame, 0, {}, 0});
    view.progress(0, total, 0, 0, 0);
    // Forgetting the given word makes a new run ask again, while later tries of the same run reuse
    // it.
    givenWord_.clear();
    tries_ = 0;
    lastStart_ = -1;
    // With no words, a pick from 0 yields 0 or 1: the empty entry words[0] or a place past the end
    // of the list.
    if (randomWord_ && index_.count() < 1) {
        view.message("The dictionary holds no " + std::to_string(layout_.wordLength) + "-letter words");
        return endRun(Status::Refused);
    }
    phase_ = Phase::TryStart;
    return Status::Running;
}

// A new try: the board emptied, after the tries question when it is due, and
// the start word placed in a slot other than the last try's.
Status LineSearch::startTry(SearchView& view)
{
    const int total = layout_.lineCount;
    ++tries_;
    ++triesTotal_;
    // The question comes before the board is emptied, so declining leaves the last try's letters
    // and placements as they were. Accepting counts the present try as the first of the next
    // batch: with triesQuestionAt at 50, the questions fall on tries 50 and 99.
    if (tries_ >= texts_.triesQuestionAt) {
        if (!view.continueAfter(tries_))
            return endRun(Status::Declined);
        tries_ = 1;
    }
    used_.clear();
    usedBits_ = WordBits(index_.count());
    placements_.clear();
    std::fill(letters_.begin(), letters_.end(), 0);
    std::fill(linePlaced_.begin(), linePlaced_.end(), false);
    view.draw({Mark::NewTry, 0, {}, 0});
    view.progress(0, total, 0, 0, 0);
    const int slots = static_cast<int>(layout_.entries.size());
    int startSlot;
    // pick gives 1..slots, hence the minus one. With a single slot the draw could never differ
    // from the last, so the repeat is skipped there.
    do {
        startSlot = picker_.pick(slots) - 1;
    } while (startSlot == lastStart_ && slots > 1);
    lastStart_ = startSlot;
    const std::optional<std::string> word = startWord(view);
    if (!word)
        return endRun(Status::Refused);
    placeWord(startSlot, *word);
    view.draw({Mark::Start, startSlot, *word, 0});
    // Marking the word as used, recording its placement and flagging its line belong together;
    // without the flag the full start line would be ranked as one still to be placed.
    addUsed(*word);
    placements_.push_back({startSlot, *word});
    linePlaced_[static_cast<std::size_t>(layout_.entries[static_cast<std::size_t>(startSlot)].line)] = true;
    view.progress(1, total, 0, 0, 0);
    phase_ = Phase::Next;
    return Status::Running;
}

// The start word: drawn at random, the one given before, or asked for (none
// when the answer is cancelled or not a word of the layout's length).
std::optional<std::string> LineSearch::startWord(SearchView& view)
{
    std::string word;
    if (randomWord_) {
        word = index_.dictionary().words[static_cast<std::size_t>(picker_.pick(index_.count()))];
    } else if (!givenWord_.empty()) {
        word = givenWord_;
    } else {
        std::optional<std::string> answer = view.startWord(texts_.prompt, texts_.title);
        std::string w = platform::toUpper(platform::trim(answer.value_or(std::string())));
        // A cancelled answer and a blank one both end here without a message; the window has
        // nothing to explain.
        if (w.empty())
            return std::nullopt;
        if (static_cast<int>(w.size()) != layout_.wordLength) {
            view.message(texts_.lengthError);
            return std::nullopt;
        }
        if (std::any_of(w.begin(), w.end(), [](char c) { return c < 'A' || c > 'Z'; })) {
            view.message(texts_.letterError);
            return std::nullopt;
        }
        // Stored only after the checks have passed, so later tries can reuse it unchecked. Whether
        // the dictionary holds the word is not tested.
        givenWord_ = word = w;
    }
    return word;
}

// The slot at the ranking's head gets its candidates; none left anywhere
// ends the run or, short of a whole board, starts another try.
Status LineSearch::nextSlot(SearchView& view)
{
    const int total = layout_.lineCount;
    std::vector<Rank> ranks = rankSlots();
    if (ranks.empty()) {
        if (complete()) {
            view.draw({Mark::Listing, 0, {}, 0});
            view.progress(total, total, 0, 0, 0);
            return endRun(Status::Completed);
        }
        phase_ = Phase::TryStart;
        return Status::Running;
    }
    // The ranking is sorted, so a 0 anywhere is at the head. That line can no longer be filled,
    // and the whole try is given up even if other slots still have candidates.
    if (ranks.front().count == 0) {
        phase_ = Phase::TryStart;
        return Status::Running;
    }
    stepSlot_ = ranks.front().slot;
    candidates_ = findCandidates(mask(stepSlot_));
    // The list is built separately from the ranked count, and an empty one must not reach the
    // trial phase, which reads a candidate before it checks for the end.
    if (candidates_.empty()) {
        phase_ = Phase::TryStart;
        return Status::Running;
    }
    // Counts from before this round may rest on another set of used words, so the trials start
    // with an empty cache.
    cache_.clear();
    // Starting below 0 lets the first candidate win even when its score is 0, so bestAt_ always
    // stands for a tried candidate.
    best_ = -1;
    bestAt_ = 0;
    trial_ = 0;
    view.progress(static_cast<int>(placements_.size()), total, 0, static_cast<int>(candidates_.size()), 0);
    phase_ = Phase::Trial;
    return Status::Running;
}

// One candidate placed for a moment, scored by what it leaves at the
// ranking's head, then taken back; the first best score is kept.
Status LineSearch::tryCandidate(SearchView& view)
{
    const int total = layout_.lineCount;
    const std::string& word = index_.dictionary().words[static_cast<std::size_t>(candidates_[trial_])];
    // The whole board is saved because the candidate also writes over letters of crossing words;
    // blanking its cells afterwards would destroy those.
    std::vector<char> saved = letters_;
    placeWord(stepSlot_, word);
    view.draw({Mark::Trial, stepSlot_, word, 0});
    // Asked once per candidate, so a halt takes effect within one trial. The trial letters are
    // taken back first, leaving only placed words on the board.
    if (view.haltRequested()) {
        letters_ = saved;
        view.draw({Mark::Frame, 0, {}, 0});
        return endRun(Status::Halted);
    }
    // The candidate's own line counts as placed while its trial is ranked.
    int line = layout_.entries[static_cast<std::size_t>(stepSlot_)].line;
    // Otherwise the line just filled would be ranked by the copies of the candidate itself, often
    // 1, and hide what the candidate does to the other lines.
    linePlaced_[static_cast<std::size_t>(line)] = true;
    std::vector<Rank> ranks = rankSlots();
    linePlaced_[static_cast<std::size_t>(line)] = false;
    // The score is the tightest remaining count: a candidate leaving 7 and 3 scores 3 and loses to
    // one leaving 4 and 9, which scores 4. An empty ranking, as after the last line, scores 0 for
    // each candidate, so the first in list order is taken.
    std::int32_t score = ranks.empty() ? 0 : ranks.front().count;
    if (score > best_) {
        best_ = score;
        bestAt_ = trial_;
    }
    letters_ = saved;
    ++trial_;
    view.progress(static_cast<int>(placements_.size()), total, static_cast<int>(trial_),
                  static_cast<int>(candidates_.size()), 0);
    if (trial_ == candidates_.size())
        phase_ = Phase::Place;
    return Status::Running;
}

// The best-scoring candidate placed for good.
Status LineSearch::placeBest(SearchView& view)
{
    const int total = layout_.lineCount;
    const std::string word = index_.dictionary().words[static_cast<std::size_t>(candidates_[bestAt_])];
    placeWord(stepSlot_, word);
    view.draw({Mark::Chosen, stepSlot_, word, 0});
    // Trials leave the used words alone; from here on the word and its copies are blocked for the
    // rest of this try.
    addUsed(word);
    placements_.push_back({stepSlot_, word});
    // Takes all slots of this line out of the next ranking, so another reading of it cannot be
    // placed too.
    linePlaced_[static_cast<std::size_t>(layout_.entries[static_cast<std::size_t>(stepSlot_)].line)] = true;
    view.progress(static_cast<int>(placements_.size()), total, 0, 0, 0);
    phase_ = Phase::Next;
    return Status::Running;
}

} // namespace wordchain
