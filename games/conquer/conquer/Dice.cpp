/*
 * Throws and shuffles take their numbers from draw() one after another, so a fixed source decides
 * them fully, and the results stay here until the next call.
 */
#include "games/conquer/conquer/Dice.h"

#include <algorithm>
#include <utility>

namespace conquer {

int Dice::draw(int m)
{
    if (m <= 1)
        return 1;
    if (source_)
        return std::clamp(source_(m), 1, m);
    return 1 + random_.below(m);
}

void Dice::roll(int count)
{
    count = std::clamp(count, 1, 3);
    for (int i = 1; i <= count; ++i)
        thrown_[static_cast<std::size_t>(i)] = draw(6);
    if (count == 1) {
        highest_[1] = thrown_[1];
        return;
    }
    // The best die left goes to highest_, and -1 keeps it out of the later passes: 2, 6, 4 gives
    // 6, 4, 2. Of equal dice the first is taken.
    for (int i = 1; i <= count; ++i) {
        int best = 1;
        for (int j = 2; j <= count; ++j)
            if (thrown_[static_cast<std::size_t>(j)] > thrown_[static_cast<std::size_t>(best)])
                best = j;
        highest_[static_cast<std::size_t>(i)] = thrown_[static_cast<std::size_t>(best)];
        thrown_[static_cast<std::size_t>(best)] = -1;
    }
}

void Dice::shuffleAreas(int first, int last)
{
    if (last < first || last - first + 1 > kTable - 1)
        return;
    const int k = last - first + 1;
    for (int i = 1; i <= k; ++i)
        shuffled_[static_cast<std::size_t>(i)] = first + i - 1;
    // Every order equally likely: each place takes a random one of those left.
    for (int i = k; i > 1; --i)
        std::swap(shuffled_[static_cast<std::size_t>(i)], shuffled_[static_cast<std::size_t>(draw(i))]);
}

} // namespace conquer
