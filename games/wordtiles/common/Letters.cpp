/*
 * Turns letter counts into a dealt board. computeShares reduces a word list to 26 shares,
 * bagFromShares lays them out as 100 slots in alphabetical runs, and one of the two mixers has to
 * break up those runs before fillBoard, which deals the slots in order. drawPoolLetter then takes
 * letters from the front of the pool. Apart from the platform generator that clockDraw reseeds,
 * the state lives in the caller's board, bag and PresetEntry.
 */
#include "games/wordtiles/common/Letters.h"

#include "platform/random.h"

#include <algorithm>

namespace wordtiles {

namespace {

// A..Z: points and built-in shares per 100.
constexpr std::array<int, 27> kValues{0, 1, 3, 3, 2, 1, 4, 2, 4, 1, 8, 5, 1, 3, 1, 1, 3, 10, 1, 1, 1, 1, 4, 4, 8, 4, 10};
constexpr std::array<int, 27> kShares{0, 9, 2, 2, 4, 12, 2, 3, 2, 9, 1, 1, 4, 2, 6, 8, 2, 1, 6, 4, 6, 6, 2, 2, 1, 2, 1};

constexpr int kPresetLetters = 100;

// A draw kept within 1..n. By value, unlike std::clamp: the bag is mixed
// with hundreds of draws at every game's start.
int drawWithin(const Draw& draw, int n)
{
    // A result outside the range moves to the nearer end, so callers can index with it directly:
    // for n = 100, 0 gives 1 and 130 gives 100.
    const int d = draw(n);
    return d < 1 ? 1 : d > n ? n : d;
}

} // namespace

int clockDraw(int n)
{
    platform::Random& random = platform::rng();
    random.seedFromClock();
    // Adding 1 shifts the truncated product from 0..n-1 to 1..n; the min holds the result at n
    // should the product reach n itself.
    return std::min(n, static_cast<int>(random.next() * n) + 1);
}

int letterValue(int letter)
{
    return (letter >= 1 && letter <= 26) ? kValues[static_cast<std::size_t>(letter)] : 0;
}

int letterValue(char letter)
{
    // The arithmetic yields an int, so this calls the int overload and not itself: 'C' becomes 3.
    return (letter >= 'A' && letter <= 'Z') ? letterValue(letter - 'A' + 1) : 0;
}

const std::array<int, 27>& defaultLetterShares()
{
    return kShares;
}

int LetterSum(std::string_view word)
{
    int sum = 0;
    for (const char ch : word)
        sum += letterValue(ch);
    return sum;
}

std::optional<Shares> computeShares(const std::vector<std::string>& lines, const Draw& draw)
{
    std::array<long long, 27> counters{};
    long long total = 0;
    for (const auto& line : lines) {
        for (const char ch : line) {
            if (ch >= 'A' && ch <= 'Z')
                ++counters[static_cast<std::size_t>(ch - 'A' + 1)];
            ++total;
        }
    }
    if (total == 0)
        return std::nullopt;
    Shares shares{};
    int sum = 0;
    int highest = 1;
    for (int i = 1; i <= 26; ++i) {
        const auto counter = counters[static_cast<std::size_t>(i)];
        // The cast drops the fraction, so shares can fall short: eight letters occurring once each
        // in 8 characters get 12 apiece, 96 in all, and four draws supply the rest.
        int share = static_cast<int>(static_cast<double>(counter) * 100.0 / static_cast<double>(total));
        // Raising rare letters to 1 can push the sum past 100. With 990 A's and ten other letters
        // once each in 1000 characters, A gets 99 and the others 1, making 109; the last step
        // takes 9 off A and leaves 90.
        if (counter > 0 && share == 0)
            share = 1;
        shares[static_cast<std::size_t>(i)] = share;
        sum += share;
        if (share > shares[static_cast<std::size_t>(highest)])
            highest = i;
    }
    for (; sum < 100; ++sum)
        ++shares[static_cast<std::size_t>(drawWithin(draw, 26))];
    if (sum > 100)
        shares[static_cast<std::size_t>(highest)] -= sum - 100;
    return shares;
}

LetterBag bagFromShares(const Shares& shares)
{
    LetterBag bag{};
    // The next free slot, carried from letter to letter: shares of 9 for A and 2 for B fill slots
    // 1 to 9, then 10 and 11.
    int slot = 1;
    for (int i = 1; i <= 26; ++i)
        for (int k = 0; k < shares[static_cast<std::size_t>(i)] && slot <= 100; ++k)
            bag[static_cast<std::size_t>(slot++)] = static_cast<char>('A' + i - 1);
    // Shares always sum to 100; should they not, the rest of the bag stays A.
    for (; slot <= 100; ++slot)
        bag[static_cast<std::size_t>(slot)] = 'A';
    return bag;
}

void shuffleLetterBag(LetterBag& bag, const Draw& draw)
{
    for (int i = 1; i <= 100; ++i)
        std::swap(bag[static_cast<std::size_t>(i)], bag[static_cast<std::size_t>(drawWithin(draw, 100))]);
}

void mixLetterBagInPairs(LetterBag& bag, const Draw& draw)
{
    for (int n = 0; n < 200; ++n) {
        // Two separate statements fix the order of the draws, so a given sequence always mixes a
        // bag the same way.
        const int j = drawWithin(draw, 100);
        const int k = drawWithin(draw, 100);
        if (bag[static_cast<std::size_t>(j)] != bag[static_cast<std::size_t>(k)])
            std::swap(bag[static_cast<std::size_t>(j)], bag[static_cast<std::size_t>(k)]);
    }
}

void fillBoard(Board& board, const LetterBag& bag, std::string_view presetLetters)
{
    auto& pool = board.pool();
    pool.clear();
    for (int slot = kTileCount + 1; slot <= 100; ++slot)
        pool.push_back(bag[static_cast<std::size_t>(slot)]);
    for (int i = 1; i <= kTileCount; ++i) {
        Tile& t = board.tile(i);
        t.letter = bag[static_cast<std::size_t>(i)];
        t.kind = kPlain;
        t.look = Look::Normal;
        t.arrow = Arrow::None;
        t.marked = false;
    }
    if (board.arrangement() == Arrangement::Staggered)
        for (const int t : {8, 24, 40, 56})
            pool.push_back(board.tile(t).letter);
    // A shorter preset is ignored. Assigning the pool also drops the hidden tiles' letters added
    // above, so it holds 36 letters, or 28 once the drop row is filled.
    if (presetLetters.size() >= 100) {
        for (int i = 1; i <= kTileCount; ++i)
            board.tile(i).letter = presetLetters[static_cast<std::size_t>(i - 1)];
        pool.assign(presetLetters.begin() + kTileCount, presetLetters.begin() + 100);
    }
    for (int k = 1; k <= 8; ++k) {
        board.drop(k).letter = pool.empty() ? 'X' : pool.front();
        if (!pool.empty())
            pool.pop_front();
    }
}

char drawPoolLetter(Board& board)
{
    auto& pool = board.pool();
    if (pool.empty())
        return 0;
    const char letter = pool.front();
    pool.pop_front();
    return letter;
}

std::string presetPrompt()
{
    return "Enter " + std::to_string(kPresetLetters) + " letters A to Z in any sequence";
}

PresetReply takePresetReply(PresetEntry& entry, std::string_view reply)
{
    PresetReply r;
    if (reply.empty()) {
        r.step = PresetStep::Cancelled;
        return r;
    }
    // The entry stays untouched, so letters gathered earlier survive.
    if (reply.find(' ') != std::string_view::npos)
        return r;
    std::string set(reply);
    for (char& ch : set)
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    if (entry.append)
        set = entry.gathered + set;
    const auto size = static_cast<int>(set.size());
    // Only the length counts here; a wrong character shows up once 100 are gathered. A reply of 60
    // asks for 40 more, and a following 50 loses its last 10.
    if (size < kPresetLetters) {
        r.messages.push_back("enter " + std::to_string(kPresetLetters - size) + " more letters");
        entry.gathered = set;
        entry.append = true;
        return r;
    }
    if (size > kPresetLetters) {
        r.messages.push_back("last " + std::to_string(size - kPresetLetters) + " too many, will be discarded");
        set.resize(kPresetLetters);
    }
    if (std::all_of(set.begin(), set.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; })) {
        r.messages.push_back("Tiles preset, press Start to commence game");
        r.step = PresetStep::Done;
        r.letters = set;
        return r;
    }
    r.messages.push_back("Only A-Z allowed, please re-enter");
    // Clearing the flag is enough: the gathered text is read only while it is set, and the next
    // short reply overwrites it.
    entry.append = false;
    return r;
}

} // namespace wordtiles
