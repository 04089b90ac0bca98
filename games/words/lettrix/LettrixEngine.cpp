/*
 * Lays out the honeycomb and builds chains of six-letter words in which each word shares two
 * neighbouring letters with the one before. setWords indexes the list by letter pair, and
 * startPass puts a word in hexagon 1. placeNext then reads the two shared letters from the last
 * hexagon, picks a random unused word containing them and turns it to fit. build repeats whole
 * passes until one fills the board, since a dead end is not backtracked. Word numbers, positions
 * and slots count from 1.
 */
#include "games/words/lettrix/LettrixEngine.h"

#include "platform/text.h"

#include <algorithm>

namespace lettrix {

// Each position is computed from an already rounded one, so the order of the assignments matters
// and a changed step shifts the positions derived from it. Positions 1 to 3 run leftwards along
// the top, 4 steps down on the left, 5 to 7 run rightwards, 8 steps down on the right and 9 to 11
// run leftwards. Positions 12 to 15 fill the gaps in the rows of 4 and 8.
HexGeometry::HexGeometry()
{
    const double tpp = kTwipsPerPixel;
    auto r = [](double v) { return static_cast<int>(platform::roundHalfEven(v)); };
    x[1] = r(3000 / tpp);
    y[1] = r(960 / tpp);
    x[2] = r(x[1] - 3 * S), y[2] = y[1];
    x[3] = r(x[1] - 6 * S), y[3] = y[1];
    x[4] = r(x[3] - 1.5 * S), y[4] = r(y[3] + 3 * H);
    x[5] = r(x[4] + 1.5 * S), y[5] = r(y[4] + 3 * H);
    x[6] = r(x[5] + 3 * S), y[6] = y[5];
    x[7] = r(x[6] + 3 * S), y[7] = y[6];
    x[8] = r(x[7] + 1.5 * S), y[8] = r(y[7] + 3 * H);
    x[9] = r(x[8] - 1.5 * S), y[9] = r(y[8] + 3 * H);
    x[10] = r(x[9] - 3 * S), y[10] = y[9];
    x[11] = r(x[10] - 3 * S), y[11] = y[10];
    x[12] = r(x[4] + 6 * S), y[12] = y[4];
    x[13] = r(x[12] - 3 * S), y[13] = y[12];
    x[14] = x[12], y[14] = r(y[12] + 6 * H);
    x[15] = r(x[14] - 3 * S), y[15] = y[14];
}

// Slots run clockwise from the upper left, with y growing downwards; slot 0 is the centre.
// Hexagons 3*S apart share two cells: slots 1 and 6 of position 1 are slots 3 and 4 of position 2.
// This is why linked words have two letters in common.
std::pair<double, double> HexGeometry::slotOffset(int slot)
{
    switch (slot) {
    case 1: return {-1.5 * S, -H};
    case 2: return {0, -2 * H};
    case 3: return {1.5 * S, -H};
    case 4: return {1.5 * S, H};
    case 5: return {0, 2 * H};
    case 6: return {-1.5 * S, H};
    default: return {0, 0};
    }
}

std::pair<int, int> HexGeometry::cellOrigin(int pos, int slot) const
{
    const auto [dx, dy] = slotOffset(slot);
    return {static_cast<int>(platform::roundHalfEven(x[static_cast<std::size_t>(pos)] + dx)),
            static_cast<int>(platform::roundHalfEven(y[static_cast<std::size_t>(pos)] + dy))};
}

// The first corner equals cellOrigin, and the rest follow clockwise.
std::array<std::pair<int, int>, 6> HexGeometry::cellCorners(int pos, int slot) const
{
    // The outline relative to the left corner, each point rounded.
    const std::array<std::pair<double, double>, 6> outline{
        {{0, 0}, {0.5 * S, -H}, {1.5 * S, -H}, {2 * S, 0}, {1.5 * S, H}, {0.5 * S, H}}};
    const auto [dx, dy] = slotOffset(slot);
    const double ox = x[static_cast<std::size_t>(pos)] + dx;
    const double oy = y[static_cast<std::size_t>(pos)] + dy;
    std::array<std::pair<int, int>, 6> out{};
    for (std::size_t i = 0; i < 6; ++i)
        out[i] = {static_cast<int>(platform::roundHalfEven(ox + platform::roundHalfEven(outline[i].first))),
                  static_cast<int>(platform::roundHalfEven(oy + platform::roundHalfEven(outline[i].second)))};
    return out;
}

// Turns a word into the letters of slots 1 to 6. PLANET from slot 3 gives ETPLAN: slot 3 takes
// letter 1, and slot 1 takes ((1 - 3 + 6) % 6) + 1 = 5, the E. startSlot must be 1 to 6 to keep
// the remainder from going negative. A short word leaves spaces.
std::string slotText(int startSlot, std::string_view word)
{
    std::string out(6, ' ');
    for (int j = 1; j <= 6; ++j) {
        const int letter = ((j - startSlot + 6) % 6) + 1;
        if (letter <= static_cast<int>(word.size()))
            out[static_cast<std::size_t>(j - 1)] = word[static_cast<std::size_t>(letter - 1)];
    }
    return out;
}

std::string HexEntry::text() const
{
    return word.empty() ? std::string() : std::to_string(startSlot) + word;
}

StartCheck checkStartWord(std::string_view answer, std::string* word)
{
    const std::string w = platform::toUpper(platform::trim(answer));
    // Filled in before the checks, so the caller gets the tidied word even when it is refused.
    if (word)
        *word = w;
    if (w.empty())
        return StartCheck::Empty;
    if (w.size() != 6)
        return StartCheck::WrongLength;
    for (char c : w)
        if (c < 'A' || c > 'Z')
            return StartCheck::NotLetters;
    return StartCheck::Ok;
}

namespace {
int pairKey(unsigned char a, unsigned char b) { return a * 256 + b; }
} // namespace

std::uint64_t ChainSearch::foldedKey(std::string_view word)
{
    // Same test as the list's exact search: A..Z against a..z, other bytes
    // as they are; the length goes into the top byte.
    std::uint64_t key = static_cast<std::uint64_t>(word.size() & 0xFF) << 56;
    // Seven bytes fill the 56 bits below the length, so a six-letter word fits whole and two such
    // words share a key exactly when they differ in case at most.
    for (std::size_t i = 0; i < word.size() && i < 7; ++i) {
        unsigned char c = static_cast<unsigned char>(word[i]);
        if (c >= 'a' && c <= 'z')
            c = static_cast<unsigned char>(c - 'a' + 'A');
        key |= static_cast<std::uint64_t>(c) << (8 * i);
    }
    return key;
}

void ChainSearch::setWords(std::vector<std::string> words)
{
    words_.clear();
    words_.reserve(std::min(words.size(), static_cast<std::size_t>(kMaxWords)));
    for (auto& w : words) {
        if (w.size() != 6)
            continue;
        if (static_cast<int>(words_.size()) >= kMaxWords)
            break;
        words_.push_back(std::move(w));
    }
    keys_.resize(words_.size());
    for (std::size_t i = 0; i < words_.size(); ++i)
        keys_[i] = foldedKey(words_[i]);
    // The pairs of each word at their first occurrence: counted, then filled
    // into one flat table for all 65536 byte pairs.
    std::vector<std::array<int, 5>> firsts(words_.size());
    pairStart_.assign(256 * 256 + 1, 0);
    for (std::size_t i = 0; i < words_.size(); ++i) {
        const auto* w = reinterpret_cast<const unsigned char*>(words_[i].data());
        for (int p = 1; p <= 5; ++p) {
            const int key = pairKey(w[p - 1], w[p]);
            bool earlier = false;
            for (int q = 1; q < p && !earlier; ++q)
                earlier = firsts[i][static_cast<std::size_t>(q - 1)] == key;
            firsts[i][static_cast<std::size_t>(p - 1)] = earlier ? -1 : key;
            if (!earlier)
                ++pairStart_[static_cast<std::size_t>(key) + 1];
        }
    }
    // Counts were stored one place up, so after summing, the entries of a key run from
    // pairStart_[key] to just before pairStart_[key + 1]. The extra element serves the last key.
    for (std::size_t i = 1; i < pairStart_.size(); ++i)
        pairStart_[i] += pairStart_[i - 1];
    pairWords_.assign(static_cast<std::size_t>(pairStart_.back()), Link{});
    // A moving copy of the starts, as pairStart_ itself must stay intact for lookups.
    std::vector<int> fill(pairStart_.begin(), pairStart_.end() - 1);
    for (std::size_t i = 0; i < words_.size(); ++i)
        for (int p = 1; p <= 5; ++p)
            if (const int key = firsts[i][static_cast<std::size_t>(p - 1)]; key >= 0)
                pairWords_[static_cast<std::size_t>(fill[static_cast<std::size_t>(key)]++)] =
                    Link{static_cast<int>(i) + 1, p};
    clearBoard();
}

// Gives 1 to n, or 0 when there is nothing to choose from. With n = 4 a draw of 0.6 gives 2.4, cut
// to 2, plus 1 = 3.
int ChainSearch::randomIndex(int n)
{
    if (n <= 0)
        return 0;
    if (reseed_)
        rng_.seedFromClock();
    const int k = static_cast<int>(n * rng_.next()) + 1;
    return std::min(k, n);
}

// Compares keys instead of word numbers, so duplicates in the list and a typed start word count as
// used too.
bool ChainSearch::used(int wordNumber) const
{
    const std::uint64_t key = keys_[static_cast<std::size_t>(wordNumber - 1)];
    for (std::uint64_t u : usedKeys_)
        if (u == key)
            return true;
    return false;
}

int ChainSearch::candidateCount(std::string_view pair) const
{
    if (pair.size() != 2 || pairStart_.empty())
        return 0;
    const int key = pairKey(static_cast<unsigned char>(pair[0]), static_cast<unsigned char>(pair[1]));
    int n = 0;
    for (int e = pairStart_[static_cast<std::size_t>(key)]; e < pairStart_[static_cast<std::size_t>(key) + 1]; ++e)
        if (!used(pairWords_[static_cast<std::size_t>(e)].wordNumber))
            ++n;
    return n;
}

std::optional<ChainSearch::Link> ChainSearch::findLinkWord(std::string_view pair)
{
    if (pair.size() != 2 || pairStart_.empty())
        return std::nullopt;
    const int key = pairKey(static_cast<unsigned char>(pair[0]), static_cast<unsigned char>(pair[1]));
    const int n = candidateCount(pair);
    if (n == 0)
        return std::nullopt;
    // The pick-th candidate in word order, skipping used words.
    int pick = randomIndex(n);
    // The loop needs no end test: n was counted over the same entries with the same used() check,
    // and pick is at most n.
    for (int e = pairStart_[static_cast<std::size_t>(key)];; ++e) {
        const Link& link = pairWords_[static_cast<std::size_t>(e)];
        if (!used(link.wordNumber) && --pick == 0)
            return link;
    }
}

void ChainSearch::clearBoard()
{
    for (auto& h : hexes_)
        h = HexEntry{};
    solution_.clear();
    usedKeys_.clear();
    current_.clear();
    placed_ = 0;
}

void ChainSearch::place(int k, int startSlot, const std::string& word)
{
    hexes_[static_cast<std::size_t>(k)] = HexEntry{startSlot, word};
    current_ = slotText(startSlot, word);
    placed_ = k;
}

// A typed word is taken unchecked, so it should have passed checkStartWord first. Its key is
// recorded, which keeps the list from placing it again.
bool ChainSearch::startPass(const std::optional<std::string>& typed)
{
    clearBoard();
    std::string start;
    if (typed) {
        start = *typed;
    } else {
        if (words_.empty())
            return false;
        start = word(randomIndex(wordCount()));
    }
    solution_.push_back(start);
    usedKeys_.push_back(foldedKey(start));
    place(1, 1, start);
    return true;
}

bool ChainSearch::placeNext()
{
    const int k = placed_ + 1;
    if (k < 2 || k > kHexagons)
        return false;
    const LinkRow& row = kLinkTable[static_cast<std::size_t>(k)];
    const std::string pair{current_[static_cast<std::size_t>(row.from1 - 1)],
                           current_[static_cast<std::size_t>(row.from2 - 1)]};
    const auto link = findLinkWord(pair);
    if (!link)
        return false;
    // The pair's second letter is letter position + 1 and must land on slot to2, so the word
    // starts at to2 - position. With to2 = 3 and position = 5 that is -2, which becomes 4: letter
    // 5 falls on slot 2 and letter 6 on slot 3.
    int f = row.to2 - link->position;
    if (f <= 0)
        f += 6;
    const std::string& w = word(link->wordNumber);
    solution_.push_back(w);
    usedKeys_.push_back(keys_[static_cast<std::size_t>(link->wordNumber - 1)]);
    place(k, f, w);
    return true;
}

// The board stays filled only on Complete; the other outcomes clear it. keepGoing may be empty,
// and otherwise is asked after each placed word. A passLimit of 0 gives PassLimit without a pass,
// unless NoWords comes first.
ChainSearch::Result ChainSearch::build(const std::optional<std::string>& typed, int passLimit,
                                       const std::function<bool()>& keepGoing)
{
    Result result;
    if (!typed && words_.empty()) {
        clearBoard();
        result.outcome = Outcome::NoWords;
        return result;
    }
    while (result.passes < passLimit) {
        ++result.passes;
        startPass(typed);
        if (keepGoing && !keepGoing()) {
            clearBoard();
            result.outcome = Outcome::Stopped;
            return result;
        }
        while (!complete()) {
            if (!placeNext())
                break;
            if (keepGoing && !keepGoing()) {
                clearBoard();
                result.outcome = Outcome::Stopped;
                return result;
            }
        }
        if (complete()) {
            result.outcome = Outcome::Complete;
            return result;
        }
        // A typed start word stands in hexagon 1 the same way every pass, so
        // when no word links to it now, none ever will.
        if (typed && placed_ == 1) {
            clearBoard();
            result.outcome = Outcome::StartUnlinked;
            return result;
        }
    }
    clearBoard();
    result.outcome = Outcome::PassLimit;
    return result;
}

std::vector<std::string> clueWords(const std::vector<std::string>& solution)
{
    std::vector<std::string> out = solution;
    // Sorts a copy, so the solution keeps its hexagon order. Words equal but for case stay in that
    // order.
    std::stable_sort(out.begin(), out.end(),
                     [](const std::string& a, const std::string& b) { return platform::compareNoCase(a, b) < 0; });
    return out;
}

std::string solutionLine(int i, const std::string& word)
{
    return platform::formatText(std::to_string(i), "@@") + " " + word;
}

std::string nextPuzzleNumber(const std::string& text)
{
    return platform::numberText(platform::leadingNumber(text) + 1);
}

} // namespace lettrix
