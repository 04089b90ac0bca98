// Small maps for the map library's tests, built from a line per area.
#pragma once

#include "games/conquer/map/MapModel.h"

#include <string>
#include <vector>

namespace conquer::testmaps {

struct AreaLine {
    int region;
    std::string neighbours;
    std::string name = {};
};

// Areas 1..N from `areas` (default names "A<n>"), regions named `regions`
// with bonus 5, a picture, every area a gun card.
inline MapModel makeMap(const std::vector<AreaLine>& areas, const std::vector<std::string>& regions,
                        std::string picture = "map.png")
{
    MapModel map;
    map.clear();
    map.picture = std::move(picture);
    map.areaCount = static_cast<int>(areas.size());
    map.regionCount = static_cast<int>(regions.size());
    for (std::size_t k = 0; k < areas.size(); ++k) {
        Area& a = map.areas[k + 1];
        a.region = areas[k].region;
        a.neighbours = areas[k].neighbours;
        a.name = areas[k].name.empty() ? "A" + std::to_string(k + 1) : areas[k].name;
        a.card = CardKind::Gun;
    }
    for (std::size_t k = 0; k < regions.size(); ++k)
        map.regions[k + 1].name = regions[k];
    return map;
}

// The six areas of two regions where only areas 3 and 4 meet across the border.
inline MapModel sixAreas()
{
    MapModel map = makeMap({{1, "020203"}, {1, "020103"}, {1, "03010204"}, {2, "03030506"}, {2, "020406"},
                            {2, "020405"}},
                           {"West", "East"}, "six.png");
    map.title = "Six";
    const char* cards[] = {"1", "2", "3", "9", "1", "2"};
    const int corners[] = {0, 1, 2, 3, 0, 2};
    const double lefts[] = {10, 103.75, 50, 300, 320, 340};
    const double tops[] = {20, 20, 60, 10, 40, 70.5};
    for (int a = 1; a <= 6; ++a) {
        Area& ar = map.areas[static_cast<std::size_t>(a)];
        ar.card = cardKindOfCode(cards[a - 1]);
        ar.fillCorner = corners[a - 1];
        ar.left = lefts[a - 1];
        ar.top = tops[a - 1];
    }
    map.areas[0].left = 4;
    map.areas[0].top = 4;
    map.regions[1].colour = {200, 100, 50};
    map.regions[1].armies = 3;
    map.regions[1].left = 5;
    map.regions[1].top = 100;
    map.regions[2].armies = 2;
    map.regions[2].left = 200;
    map.regions[2].top = 5.5;
    return map;
}

} // namespace conquer::testmaps
