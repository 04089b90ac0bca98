// The shipped map of the conquest game, drawn by our own code: six realms of
// 36 territories on a 546 x 308 sea, every territory outlined in pure black
// two pixels wide, neighbours found from the shared borders plus a few sea
// lanes, and one area marker placed inside each territory with room to
// spare, so its fill corner seeds a flood fill of exactly that territory even
// on a scaled-up board. The same input always gives the same picture and map.
#pragma once

#include "games/conquer/map/MapModel.h"

#include <QImage>
#include <QStringList>

#include <vector>

namespace conquer {

struct DrawnMap {
    QImage picture;            // RGB32
    MapModel map;              // picture named "DEFAULT.png" by base name
    // Territory of every pixel before the borders were drawn: area number,
    // or -1 for sea; and whether the pixel is a black border.
    std::vector<int> territory;
    std::vector<char> border;
};

DrawnMap drawDefaultMap();

// What the shipped map promises, checked on a drawn map: empty when all hold.
QStringList checkDefaultMap(const DrawnMap& drawn);

// The seed point of area a's fill on a board that shows the picture scaled by
// (sx, sy) while the markers keep their size, as the game paints areas.
QPoint fillSeed(const MapModel& map, int a, double sx = 1, double sy = 1);

} // namespace conquer
