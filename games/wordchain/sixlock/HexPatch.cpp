/*
 * Fills a patch of nineteen hexagons with six-letter words, one letter to a side, so that touching
 * sides carry the same letter. start() arms a state machine which run(), or repeated calls of
 * step(), moves from a start word to the hexagon with the fewest fitting words, through a trial of
 * each candidate, to the placing of one, and round again. A word placed for good is not taken
 * back: a dead end empties the board and begins another try. Board letters turn into masks, and
 * masks into cached lists of fitting words that last until the next start(). The drawing geometry
 * is worked out separately and plays no part in the search.
 */
#include "games/wordchain/sixlock/HexPatch.h"

#include "platform/text.h"

#include <algorithm>

namespace sixlock {

// Indexed by hexagon number, so entry 0 is a filler. A row holds six groups "hh,ss," for sides 1
// to 6: the hexagon across that side and which of its sides touches, with 00,00 at the patch's
// edge. Side k meets side k + 3 or k - 3, and the pairs must agree from both ends: hexagon 5 has
// "02,04" at side 1, and hexagon 2 has "05,01" at side 4.
const std::array<const char*, 20> kHexSides{
    "",
    "00,00,00,00,00,00,03,01,05,02,02,03", "00,00,00,00,01,06,05,01,07,02,04,03",
    "01,04,00,00,00,00,06,01,08,02,05,03", "00,00,00,00,02,06,07,01,09,02,00,00",
    "02,04,01,05,03,06,08,01,10,02,07,03", "03,04,00,00,00,00,00,00,11,02,08,03",
    "04,04,02,05,05,06,10,01,12,02,09,03", "05,04,03,05,06,06,11,01,13,02,10,03",
    "00,00,04,05,07,06,12,01,14,02,00,00", "07,04,05,05,08,06,13,01,15,02,12,03",
    "08,04,06,05,00,00,00,00,16,02,13,03", "09,04,07,05,10,06,15,01,17,02,14,03",
    "10,04,08,05,11,06,16,01,18,02,15,03", "00,00,09,05,12,06,17,01,00,00,00,00",
    "12,04,10,05,13,06,18,01,19,02,17,03", "13,04,11,05,00,00,00,00,00,00,18,03",
    "14,04,12,05,15,06,19,01,00,00,00,00", "15,04,13,05,16,06,00,00,00,00,19,03",
    "17,04,15,05,18,06,00,00,00,00,00,00",
};

namespace {

// kHexSides read once into numbers.
std::array<std::array<Across, 7>, 20> sideTable()
{
    // Row 0 and column 0 stay zero, so hexagons and sides can be used as indexes without shifting.
    std::array<std::array<Across, 7>, 20> t{};
    auto two = [](const char* p) { return (p[0] - '0') * 10 + (p[1] - '0'); };
    for (std::size_t h = 1; h <= kHexagons; ++h)
        for (std::size_t k = 1; k <= 6; ++k) {
            // A group is six characters wide. For hexagon 5, side 4 the offset is 18, where
            // "08,01" gives hexagon 8, side 1.
            const char* at = kHexSides[h] + (k - 1) * 6;
            t[h][k] = {two(at), two(at + 3)};
        }
    return t;
}

} // namespace

Across across(int hexagon, int side)
{
    // Built at the first call and shared by later ones. Numbers out of range get a default Across
    // instead of reading past the table.
    static const std::array<std::array<Across, 7>, 20> table = sideTable();
    if (hexagon < 1 || hexagon > kHexagons || side < 1 || side > 6)
        return {};
    return table[static_cast<std::size_t>(hexagon)][static_cast<std::size_t>(side)];
}

namespace {
int nearest(double v)
{
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Another rounding rule could
    // move corners and letters by a unit.
    return static_cast<int>(platform::roundHalfEven(v));
}
} // namespace

std::array<std::array<int, 2>, 6> Geometry::corners(int h) const
{
    std::array<std::array<int, 2>, 6> out{};
    // The shape is measured from its leftmost corner, while hexX and hexY hold the corner at shape
    // index 4, which is 1.5 * b further right and a further down; hence the two subtractions. The
    // seventh shape point only closes the outline and is left out.
    for (std::size_t j = 0; j < 6; ++j)
        out[j] = {nearest(hexX[static_cast<std::size_t>(h)] + shape[j][0] - 1.5 * b),
                  nearest(hexY[static_cast<std::size_t>(h)] + shape[j][1] - a)};
    return out;
}

Geometry geometry(int tx, int ty)
{
    Geometry g;
    // tx and ty are divisors and must not be zero. With both at 15, a is 32 and b is 40, so a
    // hexagon is 80 wide and 64 high.
    const float a = 480.0f / static_cast<float>(tx), b = 600.0f / static_cast<float>(ty);
    g.a = a;
    g.b = b;
    const double pts[7][2] = {{0, 0}, {b / 2, -a}, {1.5 * b, -a}, {2 * b, 0}, {1.5 * b, a}, {b / 2, a}, {0, 0}};
    for (std::size_t j = 0; j < 7; ++j)
        g.shape[j] = {nearest(pts[j][0]), nearest(pts[j][1])};
    auto& X = g.hexX;
    auto& Y = g.hexY;
    // Positions are chained: most start from an earlier one that is already rounded, so the order
    // of these lines and the place of each rounding affect the result. With tx and ty at 15,
    // hexagon 1 is at (200, 80), 2 at (140, 112), 3 at (260, 112) and 4 at (80, 144): a column
    // step of 1.5 * b and a row step of a.
    X[1] = nearest(3000.0 / tx), Y[1] = nearest(1200.0 / ty);
    X[2] = nearest(X[1] - 1.5 * b), Y[2] = nearest(Y[1] + a);
    X[3] = nearest(X[1] + 1.5 * b), Y[3] = Y[2];
    X[4] = nearest(X[3] - 4.5 * b), Y[4] = nearest(Y[3] + a);
    X[5] = nearest(X[4] + 3 * b), Y[5] = Y[4];
    X[6] = nearest(X[5] + 3 * b), Y[6] = Y[5];
    X[7] = X[2], Y[7] = nearest(Y[6] + a);
    X[8] = X[3], Y[8] = Y[7];
    X[9] = X[4], Y[9] = nearest(Y[8] + a);
    X[10] = X[5], Y[10] = Y[9];
    X[11] = X[6], Y[11] = Y[9];
    X[12] = X[2], Y[12] = nearest(Y[6] + 3 * a);
    X[13] = X[3], Y[13] = Y[12];
    X[14] = nearest(X[3] - 4.5 * b), Y[14] = nearest(Y[3] + 5 * a);
    X[15] = nearest(X[4] + 3 * b), Y[15] = Y[14];
    X[16] = nearest(X[5] + 3 * b), Y[16] = Y[15];
    X[17] = nearest(X[1] - 1.5 * b), Y[17] = nearest(Y[1] + 7 * a);
    X[18] = nearest(X[1] + 1.5 * b), Y[18] = Y[17];
    X[19] = X[1], Y[19] = nearest(Y[1] + 8 * a);
    // Letter places for sides 1 to 6, measured from the leftmost corner; entry 0 is not read.
    const double off[7][2] = {{0, 0}, {b / 2, -a / 1.5}, {b, -a}, {1.5 * b, -a / 1.5}, {1.5 * b, 0}, {b, a / 4}, {b / 2, 0}};
    for (std::size_t h = 1; h <= 19; ++h) {
        double cx = X[h] - 1.5 * b, cy = Y[h] - a;
        for (std::size_t k = 1; k <= 6; ++k) {
            // Multiplying by tx and ty takes the letters back to the undivided units, unlike hexX
            // and hexY. For hexagon 1 at a scale of 15, side 1 gives (140 + 20) * 15 - 100 = 2300
            // across and 400 down, and the label then lands at 2600 and 400 + 6 * 26 = 556.
            g.letterX[h][k] = nearest((cx + off[k][0]) * tx) - 100;
            g.letterY[h][k] = nearest((cy + off[k][1]) * ty);
        }
        g.labelLeft[h] = g.letterX[h][1] + 300;
        g.labelTop[h] = g.letterY[h][1] + 6 * (nearest(a) - 6);
    }
    return g;
}

void Patch::clear()
{
    // '?' stands for an unknown side, and a ringStart of 0 for a hexagon without a word, which
    // complete() rejects.
    for (auto& s : side)
        s.fill('?');
    ringStart.fill(0);
}

std::string Patch::ring(int h) const
{
    // Index 0 of the side array is skipped, so character k - 1 of the result is side k.
    return std::string(side[static_cast<std::size_t>(h)].begin() + 1, side[static_cast<std::size_t>(h)].end());
}

Mask maskOf(const std::string& ring)
{
    int known = static_cast<int>(std::count_if(ring.begin(), ring.end(), [](char c) { return c != '?'; }));
    // The two early returns give the mask's length its meaning: empty when no side is known, 6
    // only for a full ring. With one to five known sides the text below has at most five
    // characters, and the callers choose their path by that.
    if (known == 0)
        return {};
    if (known == 6)
        return {ring, 1};
    // The longest cyclic run of unknown sides; the mask starts after it.
    int bestLen = -1, bestStart = 0;
    for (int s = 0; s < 6; ++s) {
        if (ring[static_cast<std::size_t>(s)] == '?')
            continue;
        int len = 0;
        while (len < 6 && ring[static_cast<std::size_t>((s + 5 - len) % 6)] == '?')
            ++len;
        if (len > bestLen) {
            bestLen = len;
            bestStart = s;
        }
    }
    Mask m;
    m.side = bestStart + 1;
    for (int k = 0; k < 6 - bestLen; ++k)
        m.text += ring[static_cast<std::size_t>((bestStart + k) % 6)];
    return m;
}

HexSearch::HexSearch(const wordchain::WordIndex& index, wordchain::Picker& picker) : index_(index), picker_(picker) {}

void HexSearch::start(bool randomWord)
{
    randomWord_ = randomWord;
    tries_ = 0;
    // These caches depend on the dictionary's words and scores, so they are dropped here and
    // filled again on demand. Without a call of start() the phase stays Idle and step() declines.
    fits_.clear();
    scoreTexts_.clear();
    byText_.clear();
    seen_ = {};
    phase_ = Phase::TryStart;
}

bool HexSearch::isUsed(const std::string& w) const
{
    // Compares spelling, not word number, so a second copy of a placed word in the list counts as
    // used too.
    return std::find(used_.begin(), used_.end(), w) != used_.end();
}

namespace {

// Words with the mask at some place (first place, 0-based) inside them.
template <typename F> void eachContaining(const wordchain::WordIndex& index, const std::string& mask, F f)
{
    const int len = static_cast<int>(mask.size());
    std::vector<wordchain::WordBits> at;
    wordchain::WordBits any(index.count());
    // One bit set for each offset at which the mask still fits inside a word, with their union in
    // `any`. A word holding the mask twice is reported once, at its lowest offset: "AB" in
    // "ABCABD" gives 0.
    for (int off = 0; off + len <= kWordLength; ++off) {
        at.push_back(index.matching(mask, off));
        any.orWith(at.back());
    }
    any.forEach([&](std::int32_t w) {
        for (std::size_t off = 0; off < at.size(); ++off)
            if (at[off].test(w)) {
                f(w, static_cast<int>(off));
                return;
            }
    });
}

// The RingStart that shows `word` as `ring`, or 0.
int rotationOf(const std::string& word, const std::string& ring)
{
    // With RingStart s, side 1 shows the word's letter number s: "STREAM" with start 3 reads
    // "REAMST" round the ring.
    for (int s = 1; s <= 6; ++s) {
        bool ok = true;
        for (int k = 1; k <= 6 && ok; ++k)
            ok = ring[static_cast<std::size_t>(k - 1)] == word[static_cast<std::size_t>((k + s - 2) % 6)];
        if (ok)
            return s;
    }
    return 0;
}

// Ties in the ranking go by the hexagon's number as text ("10" before "2"):
// each number's place in that order.
const std::array<int, 20>& textOrder()
{
    // The order runs 1, 10, 11 to 19, 2, 3 to 9, so hexagon 10 has place 1 and hexagon 2 has place
    // 11.
    static const std::array<int, 20> order = [] {
        std::vector<int> hexes;
        for (int h = 1; h <= kHexagons; ++h)
            hexes.push_back(h);
        std::sort(hexes.begin(), hexes.end(), [](int a, int b) { return std::to_string(a) < std::to_string(b); });
        std::array<int, 20> o{};
        for (std::size_t i = 0; i < hexes.size(); ++i)
            o[static_cast<std::size_t>(hexes[i])] = static_cast<int>(i);
        return o;
    }();
    return order;
}

// A mask or ring as one number: a whole-ring bit, the length, then five bits
// a side ('?' 0, A..Z 1..26). False for any other character.
bool packed(const std::string& text, bool wholeRing, std::uint64_t& key)
{
    if (text.size() > static_cast<std::size_t>(kWordLength))
        return false;
    // The length takes the low three bits and the ring flag the fourth; six letters add 30 bits,
    // so different inputs cannot share a key. "AB" as a mask gives 2, then 65, then 2082. On a
    // false return the key may be half built and must not be used.
    key = (wholeRing ? 8u : 0u) | text.size();
    for (char c : text) {
        int v = c == '?' ? 0 : (c >= 'A' && c <= 'Z' ? c - 'A' + 1 : -1);
        if (v < 0)
            return false;
        key = key << 5 | static_cast<std::uint64_t>(v);
    }
    return true;
}


} // namespace

const std::vector<HexSearch::Fit>& HexSearch::fitsOf(const std::string& text, bool wholeRing) const
{
    // A Fit's place has two meanings: the RingStart for a full ring, but the 1-based position of
    // the mask inside the word for a partial one. Used words stay in these lists, which is what
    // lets an entry serve for many tries; callers filter them out where it matters.
    std::uint64_t key = 0;
    const bool keyed = packed(text, wholeRing, key);
    if (keyed) {
        auto found = fits_.find(key);
        if (found != fits_.end())
            return found->second;
    }
    std::vector<Fit> list;
    const auto& words = index_.dictionary().words;
    if (wholeRing && keyed && text.size() == static_cast<std::size_t>(kWordLength)) {
        // The lookup from spelling to word numbers is built at the first full ring. Copies of a
        // word share one entry.
        if (byText_.empty())
            for (std::int32_t w = 1; w <= index_.count(); ++w) {
                std::uint64_t k = 0;
                if (packed(words[static_cast<std::size_t>(w)], false, k))
                    byText_[k].push_back(w);
            }
        // The word read from side 1 of a ring put on with RingStart s; a
        // word shown by several rotations keeps the first.
        for (int s = 1; s <= 6; ++s) {
            // Undoes placeWord's rotation: letter j of the word sits at ring index (j + 7 - s) %
            // 6. For ring "REAMST" and s = 3, indexes 4, 5, 0, 1, 2, 3 give back "STREAM".
            std::string word(6, '?');
            for (int j = 0; j < 6; ++j)
                word[static_cast<std::size_t>(j)] = text[static_cast<std::size_t>((j + 7 - s) % 6)];
            std::uint64_t k = 0;
            packed(word, false, k);
            auto found = byText_.find(k);
            if (found == byText_.end())
                continue;
            // A word that repeats itself turns up under several starts, as "ABABAB" does under 1,
            // 3 and 5; the check keeps it listed once, with start 1.
            for (std::int32_t w : found->second)
                if (std::none_of(list.begin(), list.end(), [w](const Fit& f) { return f.word == w; }))
                    list.push_back({w, s});
        }
        // Restores rising word numbers, the order the plain scan below produces.
        std::sort(list.begin(), list.end(), [](const Fit& a, const Fit& b) { return a.word < b.word; });
    } else if (wholeRing) {
        for (std::int32_t w = 1; w <= index_.count(); ++w)
            if (int s = rotationOf(words[static_cast<std::size_t>(w)], text))
                list.push_back({w, s});
    } else {
        eachContaining(index_, text, [&](std::int32_t w, int off) { list.push_back({w, off + 1}); });
    }
    if (!keyed)
        key = ~std::uint64_t(0); // never a packed key: a scratch entry rewritten on each such call
    auto& slot = fits_[key];
    slot = std::move(list);
    return slot;
}

std::int32_t HexSearch::countOf(const std::string& ring, const Mask& m) const
{
    // A full ring counts unused words, while a partial mask counts all words that fit, used ones
    // included. The count of a partial mask can therefore exceed the number of candidates
    // findCandidates returns.
    if (m.text.size() == 6) {
        std::int32_t n = 0;
        for (const Fit& f : fitsOf(ring, true))
            n += !isUsed(index_.dictionary().words[static_cast<std::size_t>(f.word)]);
        return n;
    }
    return static_cast<std::int32_t>(fitsOf(m.text, false).size());
}

std::vector<HexSearch::Rank> HexSearch::rankHexagons() const
{
    std::vector<Rank> ranks;
    for (int h = 1; h <= kHexagons; ++h) {
        if (filled_[static_cast<std::size_t>(h)])
            continue;
        std::string ring = patch_.ring(h);
        Mask m = maskOf(ring);
        // An open hexagon with no known side does not constrain anything yet and is left out.
        if (m.text.empty())
            continue;
        ranks.push_back({countOf(ring, m), h, m.text});
    }
    const auto& order = textOrder();
    std::stable_sort(ranks.begin(), ranks.end(), [&](const Rank& a, const Rank& b) {
        if (a.count != b.count)
            return a.count < b.count;
        return order[static_cast<std::size_t>(a.hexagon)] < order[static_cast<std::size_t>(b.hexagon)];
    });
    return ranks;
}

const HexSearch::Seen& HexSearch::seenAt(int h) const
{
    Seen& s = seen_[static_cast<std::size_t>(h)];
    const auto& side = patch_.side[static_cast<std::size_t>(h)];
    // The stored mask and count hold as long as the six sides are the same, so a trial or its
    // undoing needs no explicit reset here. A full ring gets 0 as a filler, since its true count
    // also depends on the used words; headRank asks countOf for it.
    if (s.side != side) {
        s.side = side;
        s.mask = maskOf(patch_.ring(h));
        s.count = s.mask.text.empty() || s.mask.text.size() == 6
                      ? 0
                      : static_cast<std::int32_t>(fitsOf(s.mask.text, false).size());
    }
    return s;
}

const std::string& HexSearch::numberText(std::size_t n) const
{
    // The list's size is the next number to add, so reaching n also fills the numbers below it.
    while (numberTexts_.size() <= n)
        numberTexts_.push_back(platform::numberText(static_cast<double>(numberTexts_.size())));
    return numberTexts_[n];
}

bool HexSearch::headRank(Rank& head) const
{
    // Finds the entry that rankHexagons would put first, without building or sorting the list; the
    // two must keep the same order. With equal counts hexagon 10 wins over hexagon 2. When nothing
    // qualifies, `head` is left untouched, so callers pass in a cleared one.
    const auto& order = textOrder();
    bool found = false;
    for (int h = 1; h <= kHexagons; ++h) {
        if (filled_[static_cast<std::size_t>(h)])
            continue;
        const Seen& seen = seenAt(h);
        const Mask& m = seen.mask;
        if (m.text.empty())
            continue;
        std::int32_t n = m.text.size() == 6 ? countOf(patch_.ring(h), m) : seen.count;
        if (!found || n < head.count ||
            (n == head.count && order[static_cast<std::size_t>(h)] < order[static_cast<std::size_t>(head.hexagon)])) {
            head.count = n;
            head.hexagon = h;
            head.mask = m.text;
            found = true;
        }
    }
    return found;
}

std::vector<HexSearch::Candidate> HexSearch::findCandidates(int h) const
{
    std::vector<Candidate> out;
    std::string ring = patch_.ring(h);
    Mask m = maskOf(ring);
    const auto& words = index_.dictionary().words;
    const auto& score = index_.dictionary().score;
    // Filled once after start() has emptied it; entryOf and entryLess index it by word number, so
    // it must be ready before the sort below. Words without a score get "0".
    if (scoreTexts_.size() != words.size()) {
        scoreTexts_.assign(words.size(), std::string());
        for (std::size_t w = 1; w < words.size(); ++w)
            scoreTexts_[w] = std::to_string(w < score.size() ? score[w] : 0);
    }
    auto add = [&](std::int32_t w, int position, int start) {
        if (!isUsed(words[static_cast<std::size_t>(w)]))
            out.push_back({w, position, start});
    };
    if (m.text.size() == 6) {
        for (const Fit& f : fitsOf(ring, true))
            add(f.word, 1, f.place);
    } else if (!m.text.empty()) {
        for (const Fit& f : fitsOf(m.text, false)) {
            // Turns the word so that its letter number f.place falls on side m.side. For place 2
            // and side 5 the sum is -2, which wraps to 4; side 5 then shows index (5 + 4 - 2) % 6
            // = 1, the second letter.
            int start = f.place - m.side + 1;
            if (start < 1)
                start += 6;
            if (start > 6)
                start -= 6;
            add(f.word, f.place, start);
        }
    }
    std::stable_sort(out.begin(), out.end(), [this](const Candidate& a, const Candidate& b) { return entryLess(a, b); });
    return out;
}

std::string HexSearch::entryOf(const Candidate& c) const
{
    const auto w = static_cast<std::size_t>(c.number);
    return scoreTexts_[w] + " " + index_.dictionary().words[w] + numberText(w) +
           numberText(static_cast<std::size_t>(c.position));
}

// Entries hold digits, blanks and capitals only, whose case-blind order is
// their byte order. The score's digits end at a blank, below any digit, so
// score texts compare as the entries do; then the words, all six letters;
// only copies of one word at one score need the whole texts.
bool HexSearch::entryLess(const Candidate& a, const Candidate& b) const
{
    const auto wa = static_cast<std::size_t>(a.number), wb = static_cast<std::size_t>(b.number);
    // Scores compare as text, not by value: "10" comes before "9".
    if (int c = scoreTexts_[wa].compare(scoreTexts_[wb]))
        return c < 0;
    const auto& words = index_.dictionary().words;
    if (int c = words[wa].compare(words[wb]))
        return c < 0;
    return entryOf(a) < entryOf(b);
}

void HexSearch::placeWord(int h, const std::string& word, int start)
{
    // Writes this hexagon alone; propagate must follow before neighbours are ranked. Start 3 puts
    // "STREAM" on sides 1 to 6 as R, E, A, M, S, T.
    patch_.ringStart[static_cast<std::size_t>(h)] = start;
    for (int k = 1; k <= 6; ++k)
        patch_.side[static_cast<std::size_t>(h)][static_cast<std::size_t>(k)] =
            word[static_cast<std::size_t>((k + start - 2) % 6)];
}

void HexSearch::propagate(int h)
{
    for (int k = 1; k <= 6; ++k) {
        Across n = across(h, k);
        // Edge sides have hexagon 0 and are skipped. A filled neighbour is written too, but with
        // the letter it already has, because candidates are matched against all known sides.
        if (n.hexagon)
            patch_.side[static_cast<std::size_t>(n.hexagon)][static_cast<std::size_t>(n.side)] =
                patch_.side[static_cast<std::size_t>(h)][static_cast<std::size_t>(k)];
    }
}

std::vector<std::string> HexSearch::placedLines() const
{
    std::vector<std::string> lines;
    for (const HexLine& l : placed_) {
        std::string n = std::to_string(l.hexagon);
        // The leading zero makes text order equal number order: "02" sorts before "10".
        lines.push_back((n.size() < 2 ? "0" + n : n) + " " + l.word);
    }
    std::stable_sort(lines.begin(), lines.end(), wordchain::lessNoCase);
    return lines;
}

bool HexSearch::complete() const
{
    if (placed_.size() != static_cast<std::size_t>(kHexagons))
        return false;
    // Reads the board again instead of relying on the count: no hexagon may appear twice, and each
    // placed word must still be found round its ring from its recorded start.
    std::array<bool, 20> seen{};
    for (const HexLine& l : placed_) {
        if (seen[static_cast<std::size_t>(l.hexagon)])
            return false;
        seen[static_cast<std::size_t>(l.hexagon)] = true;
        int s = patch_.ringStart[static_cast<std::size_t>(l.hexagon)];
        if (s < 1 || l.word.size() != 6)
            return false;
        for (int k = 1; k <= 6; ++k)
            if (patch_.side[static_cast<std::size_t>(l.hexagon)][static_cast<std::size_t>(k)] !=
                l.word[static_cast<std::size_t>((k + s - 2) % 6)])
                return false;
    }
    return true;
}

wordchain::Status HexSearch::reset(wordchain::SearchView& view, wordchain::Status s)
{
    view.draw({wordchain::Mark::Frame, 0, {}, 0});
    // The board and the placed words are kept, so placedLines still reports what was reached.
    // Another run needs start().
    phase_ = Phase::Idle;
    return s;
}

wordchain::Status HexSearch::run(wordchain::SearchView& view)
{
    wordchain::Status s = wordchain::Status::Running;
    while (s == wordchain::Status::Running)
        s = step(view);
    return s;
}

wordchain::Status HexSearch::step(wordchain::SearchView& view)
{
    switch (phase_) {
    case Phase::Idle:
        // Reached when a step is asked for before start() or after the run has ended.
        return wordchain::Status::Declined;
    case Phase::TryStart:
        return startTry(view);
    case Phase::Step:
        return nextHexagon(view);
    case Phase::Trial:
        return tryCandidate(view);
    case Phase::Place:
        return placeChosen(view);
    }
    return wordchain::Status::Declined;
}

// A new try: the board emptied and the start word, drawn or asked for, placed
// on the middle hexagon.
wordchain::Status HexSearch::startTry(wordchain::SearchView& view)
{
    using wordchain::Mark;
    using wordchain::Status;
    ++tries_;
    // Passing 50 tries does not end the run by itself; it takes a halt request as well. Before
    // that, a halt is noticed at the later checks, which end without this message.
    if (tries_ >= 50 && view.haltRequested()) {
        view.message("No solution in" + platform::numberText(50) + " iterations, solution aborted");
        return reset(view, Status::Halted);
    }
    used_.clear();
    placed_.clear();
    patch_.clear();
    filled_.fill(false);
    view.draw({Mark::NewTry, 0, {}, 0});
    view.progress(0, kHexagons, 0, 0, 0);
    std::string word;
    if (randomWord_) {
        // Must come before the draw, which needs at least one word to choose from.
        if (index_.count() < 1) {
            view.message("The dictionary holds no 6-letter words");
            return reset(view, Status::Refused);
        }
        word = index_.dictionary().words[static_cast<std::size_t>(picker_.pick(index_.count()))];
    } else {
        // Asked again at each new try, not just the first. No answer becomes an empty word and is
        // refused without a message. The word is checked for length and letters but not looked up
        // in the dictionary.
        std::optional<std::string> answer = view.startWord("Enter 6-letter word", "Sixlock");
        word = platform::toUpper(platform::trim(answer.value_or(std::string())));
        if (word.size() != 6)
            return reset(view, Status::Refused);
        if (std::any_of(word.begin(), word.end(), [](char c) { return c < 'A' || c > 'Z'; })) {
            view.message("Enter letters A to Z only");
            return reset(view, Status::Refused);
        }
    }
    // The used list, the placed list, the letters and the filled flag must change together, here
    // and in placeChosen. Hexagon 10 has neighbours on all six sides, so six hexagons have one
    // known letter afterwards.
    used_.push_back(word);
    placed_.push_back({10, word});
    placeWord(10, word, 1);
    propagate(10);
    filled_[10] = true;
    view.draw({Mark::Start, 10, patch_.ring(10), 0});
    if (view.haltRequested())
        return reset(view, Status::Halted);
    view.progress(1, kHexagons, 0, 0, 0);
    phase_ = Phase::Step;
    return Status::Running;
}

// The hexagon at the ranking's head gets its candidates; none left anywhere
// ends the run or, short of a whole patch, starts another try.
wordchain::Status HexSearch::nextHexagon(wordchain::SearchView& view)
{
    using wordchain::Mark;
    using wordchain::Status;
    Rank head{};
    // No head means that no open hexagon has a known side; complete() tells a finished patch from
    // anything else.
    if (!headRank(head)) {
        if (complete()) {
            view.draw({Mark::Listing, 0, {}, 0});
            phase_ = Phase::Idle;
            return Status::Completed;
        }
        phase_ = Phase::TryStart;
        return Status::Running;
    }
    if (view.haltRequested())
        return reset(view, Status::Halted);
    stepHex_ = head.hexagon;
    candidates_ = findCandidates(stepHex_);
    // Records refer to candidates by position, so those of the previous hexagon must go before the
    // new trials.
    records_.clear();
    // A dead end: every fitting word is used, or none fits.
    if (candidates_.empty()) {
        phase_ = Phase::TryStart;
        return Status::Running;
    }
    trial_ = 0;
    phase_ = Phase::Trial;
    return Status::Running;
}

// One candidate placed for a moment, to record what it leaves at the
// ranking's head, then taken back.
wordchain::Status HexSearch::tryCandidate(wordchain::SearchView& view)
{
    using wordchain::Mark;
    using wordchain::Status;
    const Candidate& c = candidates_[trial_];
    const std::string& word = index_.dictionary().words[static_cast<std::size_t>(c.number)];
    view.progress(placedCount(), kHexagons, static_cast<int>(trial_) + 1, static_cast<int>(candidates_.size()),
                  stepHex_);
    // The whole patch is saved because propagate also changes the neighbours.
    Patch saved = patch_;
    placeWord(stepHex_, word, c.start);
    propagate(stepHex_);
    // Marks the hexagon as filled so that headRank looks past it to what the trial leaves open.
    filled_[static_cast<std::size_t>(stepHex_)] = true;
    view.draw({Mark::Trial, stepHex_, patch_.ring(stepHex_), 0});
    Rank head{};
    const bool hasHead = headRank(head);
    // Undone before the halt check, so a halted run does not keep a trial word on its board.
    filled_[static_cast<std::size_t>(stepHex_)] = false;
    patch_ = saved;
    if (view.haltRequested())
        return reset(view, Status::Halted);
    // Without a head the trial leaves no open hexagon with a known side, which is the case at the
    // last hexagon.
    records_.push_back({hasHead, hasHead ? head.count : 0, head.hexagon, std::move(head.mask), trial_});
    if (++trial_ == candidates_.size())
        phase_ = Phase::Place;
    return Status::Running;
}

// The last record in the order (head, count, text): the trial that leaves the
// most words at the ranking's head, ties going to the greatest text; with no
// head anywhere, the first candidate.
std::size_t HexSearch::chosenCandidate() const
{
    const Record* top = nullptr;
    // A head is the hexagon with the fewest words, so the largest count picks the trial whose
    // tightest spot is loosest: of counts 0, 4 and 4, one of the fours. The strict comparison
    // leaves `top` at the first of them, so the pass below need only look at later records.
    for (const Record& r : records_)
        if (r.hasHead && (!top || r.count > top->count))
            top = &r;
    std::size_t chosen = 0;
    if (top) {
        const auto& words = index_.dictionary().words;
        // The record's text up to its candidate's number; the whole text
        // is only needed when one such head starts the other.
        auto head = [&](const Record& r) {
            const auto w = static_cast<std::size_t>(candidates_[r.position].number);
            return numberText(static_cast<std::size_t>(r.hexagon)) + " " + r.mask + numberText(r.position) + " " +
                   scoreTexts_[w] + " " + words[w];
        };
        auto text = [&](const Record& r) {
            return numberText(static_cast<std::size_t>(r.hexagon)) + " " + r.mask + numberText(r.position) + " " +
                   entryOf(candidates_[r.position]);
        };
        // Texts of digits, blanks, capitals and '?': case-blind order is byte order.
        std::string topHead = head(*top);
        for (const Record& r : records_) {
            if (&r <= top || !r.hasHead || r.count != top->count)
                continue;
            std::string h = head(r);
            // The shared length decides in nearly all cases; the longer texts are built only if
            // one head starts the other. Numbers count as text here too, so a head at hexagon 9
            // beats one at hexagon 12.
            const std::size_t n = std::min(h.size(), topHead.size());
            const int c = topHead.compare(0, n, h, 0, n);
            if (c < 0 || (c == 0 && wordchain::lessNoCase(text(*top), text(r)))) {
                top = &r;
                topHead = std::move(h);
            }
        }
        chosen = top->position;
    }
    return chosen;
}

// The chosen candidate placed for good.
wordchain::Status HexSearch::placeChosen(wordchain::SearchView& view)
{
    using wordchain::Mark;
    using wordchain::Status;
    const std::size_t chosen = chosenCandidate();
    const Candidate& c = candidates_[chosen];
    const std::string word = index_.dictionary().words[static_cast<std::size_t>(c.number)];
    // Repeats the trial's placing, this time without a saved patch. If even the best trial left a
    // count of 0, the word is still placed, and the next step finds no candidates and starts a new
    // try.
    placeWord(stepHex_, word, c.start);
    propagate(stepHex_);
    filled_[static_cast<std::size_t>(stepHex_)] = true;
    used_.push_back(word);
    placed_.push_back({stepHex_, word});
    view.draw({Mark::Chosen, stepHex_, patch_.ring(stepHex_), 0});
    view.progress(placedCount(), kHexagons, 0, 0, 0);
    // A halt here comes after the word is recorded, so board and placed list still agree.
    if (view.haltRequested())
        return reset(view, Status::Halted);
    phase_ = Phase::Step;
    return Status::Running;
}

} // namespace sixlock
