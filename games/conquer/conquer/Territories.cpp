#include "games/conquer/conquer/Territories.h"

#include <algorithm>

namespace conquer {

const std::vector<int>& Territories::neighbours(int area) const
{
    static const std::vector<int> none;
    if (area < 1 || area > s_.areaCount)
        return none;
    return s_.areaNeighbours[static_cast<std::size_t>(area)];
}

bool Territories::adjacent(int x, int y) const
{
    const auto& list = neighbours(x);
    return std::find(list.begin(), list.end(), y) != list.end();
}

std::vector<int> Territories::connectedAreas(int player, int area) const
{
    std::vector<int> out{area};
    for (std::size_t i = 0; i < out.size(); ++i)
        for (int n : neighbours(out[i]))
            if (s_.areaOwner[static_cast<std::size_t>(n)] == player && std::find(out.begin(), out.end(), n) == out.end())
                out.push_back(n);
    return out;
}

std::vector<int> Territories::foreignNeighbours(int area, int player) const
{
    std::vector<int> out;
    for (int n : neighbours(area))
        if (s_.areaOwner[static_cast<std::size_t>(n)] != player)
            out.push_back(n);
    return out;
}

int Territories::foreignNeighbourCount(int area, int player) const
{
    int n = 0;
    for (int a : neighbours(area))
        n += s_.areaOwner[static_cast<std::size_t>(a)] != player;
    return n;
}

bool Territories::hasForeignNeighbour(int area, int player) const
{
    const auto& list = neighbours(area);
    return std::any_of(list.begin(), list.end(),
                       [&](int a) { return s_.areaOwner[static_cast<std::size_t>(a)] != player; });
}

int Territories::totalArmies(int player) const
{
    int sum = 0;
    for (int a = 1; a <= s_.areaCount; ++a)
        if (s_.areaOwner[static_cast<std::size_t>(a)] == player)
            sum += s_.areaArmies[static_cast<std::size_t>(a)];
    return sum;
}

int Territories::areasOf(int player) const
{
    int n = 0;
    for (int a = 1; a <= s_.areaCount; ++a)
        n += s_.areaOwner[static_cast<std::size_t>(a)] == player;
    return n;
}

Territories::Holdings Territories::holdings() const
{
    Holdings h;
    for (int a = 1; a <= s_.areaCount; ++a) {
        const auto i = static_cast<std::size_t>(a);
        const int owner = s_.areaOwner[i];
        if (owner < 0 || owner >= kPlayers)
            continue;
        const auto o = static_cast<std::size_t>(owner);
        h.armies[o] += s_.areaArmies[i];
        ++h.areas[o];
        const int r = s_.areaRegion[i];
        if (r >= 0 && r < kTable)
            ++h.regionAreas[o][static_cast<std::size_t>(r)];
    }
    return h;
}

} // namespace conquer
