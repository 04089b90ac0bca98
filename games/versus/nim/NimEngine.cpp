/*
 * Works out the computer's move, the hint and the end tests for misere nim. ComputeNimMove and
 * HintDecision share chooseMove, which edits pos.sizes, and readMove, which finds the move by
 * comparing sizes with pos.saved, so saved has to equal sizes beforehand. The hint does this on a
 * copy.
 */
#include "games/versus/nim/NimEngine.h"

#include "platform/text.h"

#include <algorithm>

namespace nim {

int NimPosition::disksLeft() const
{
    int total = 0;
    for (int i = 1; i <= pileCount; ++i)
        total += sizes[i];
    return total;
}

namespace {

int countWithBit(const NimPosition& pos, int b)
{
    int count = 0;
    for (int i = 1; i <= pos.pileCount; ++i)
        count += pos.bits[i][b];
    return count;
}

// Steps of the computer's choice, applied to pos.sizes; the result is read by
// comparing with pos.saved.
void chooseMove(NimPosition& pos, platform::Random& random)
{
    for (int i = 1; i <= pos.pileCount; ++i)
        for (int b = 0, v = pos.sizes[i]; b < kBits; ++b, v /= 2)
            pos.bits[i][b] = v % 2;

    // The highest bit set in an odd number of piles tells which pile can bring the exclusive or to
    // zero. Piles 3, 4 and 5 give 2, so bit 1 picks the pile of 3; the other two make 4 xor 5 = 1,
    // and it shrinks to 1.
    int k = 0;
    for (int b = kBits - 1; b >= 0 && k == 0; --b) {
        if (countWithBit(pos, b) % 2 == 0)
            continue;
        for (int i = 1; i <= pos.pileCount; ++i)
            if (pos.bits[i][b] == 1 && (k == 0 || pos.sizes[i] > pos.sizes[k]))
                k = i;
    }

    if (k != 0) {
        // The exclusive or of the other piles, bit by bit.
        pos.sizes[k] = 0;
        for (int b = 0; b < kBits; ++b) {
            pos.bits[k][b] = 0;
            if (countWithBit(pos, b) % 2 == 1)
                pos.sizes[k] += 1 << b;
        }
        // Misere: with only single disks left, leave an odd number of them.
        bool bigPile = false;
        int singles = 0;
        for (int i = 1; i <= pos.pileCount && !bigPile; ++i) {
            bigPile = pos.sizes[i] > 1;
            singles += pos.sizes[i] == 1 ? 1 : 0;
        }
        // Piles 5 and 1 come here as 1 and 1; two singles is even, so the 5 goes to 0 instead.
        // With three single disks the flip restores the old size, which readMove reports as count
        // 0.
        if (!bigPile && singles % 2 == 0)
            pos.sizes[k] = 1 - pos.sizes[k];
        return;
    }

    // No winning move: take 1 to all disks of a random non-empty pile.
    int pile;
    // Needs a non-empty pile, or the loop would not end.
    do
        pile = static_cast<int>(pos.pileCount * random.next()) + 1;
    while (pos.sizes[pile] == 0);
    pos.sizes[pile] -= static_cast<int>(1 + random.next() * pos.sizes[pile]);
}

// The pile and count of the move just chosen (count 0: no pile changed).
void readMove(NimPosition& pos)
{
    pos.lastCount = 0;
    for (int i = 1; i <= pos.pileCount; ++i) {
        if (pos.sizes[i] != pos.saved[i]) {
            pos.lastPile = i;
            pos.lastCount = pos.saved[i] - pos.sizes[i];
            return;
        }
    }
}

} // namespace

NimEnd ComputeNimMove(NimPosition& pos, platform::Random& random)
{
    chooseMove(pos, random);
    readMove(pos);
    // Count 0 means an odd number of single disks, at least three here: taking turns leaves the
    // last one to the computer.
    if (pos.lastCount == 0)
        return {Outcome::Won, kComputerRefuses, kSoundWon};
    pos.saved = pos.sizes;
    if (pos.disksLeft() == 1)
        return {Outcome::Lost, kPlayerWillTakeLast, kSoundLost};
    return {};
}

NimEnd EndAfterPlayerMove(const NimPosition& pos)
{
    const int left = pos.disksLeft();
    if (left == 0)
        return {Outcome::Lost, kPlayerTookLast, kSoundLost};
    if (left == 1)
        return {Outcome::Won, kComputerWillTakeLast, kSoundWon};
    return {};
}

NimHint HintDecision(const NimPosition& pos, platform::Random& random)
{
    NimHint hint;
    bool allSingles = true;
    for (int i = 1; i <= pos.pileCount; ++i)
        allSingles = allSingles && pos.sizes[i] <= 1;
    if (allSingles) {
        hint.decided = true;
        const bool even = pos.disksLeft() % 2 == 0;
        hint.outcome = even ? Outcome::Won : Outcome::Lost;
        hint.message = even ? kHintAnyWins : kHintAnyLoses;
        return hint;
    }
    NimPosition trial = pos;
    trial.saved = trial.sizes;
    chooseMove(trial, random);
    readMove(trial);
    hint.pile = trial.lastPile;
    hint.count = trial.lastCount;
    if (trial.disksLeft() == 1)
        hint.message = kHintThisWins;
    return hint;
}

int DrawPileSize(platform::Random& random)
{
    random.seedFromClock();
    // A uniform draw from 0 up to 1 gives 3 to 16; the two end sizes cover half an interval, so
    // they come up half as often as the others.
    const auto size = platform::roundHalfEven(random.next() * 13 + 3);
    return static_cast<int>(std::min<std::int64_t>(size, kMaxPileSize));
}

} // namespace nim
