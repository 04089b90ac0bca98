/*
 * Draws the built-in map from a fixed plan and checks the result. Pixels are first given to
 * realms, each realm is split into territories around seeds, and borders and sea lanes then become
 * neighbour links; picture, map records and markers are derived from these. The steps of
 * MapDrawing pass their results on through shared per-pixel and per-area vectors, so their order
 * matters. Nothing random is used, so an unchanged plan gives the same map again.
 * checkDefaultMap() takes the finished drawing and collects problems as text, with an empty list
 * meaning that none was found.
 */
#include "games/conquer/tools/DefaultMap.h"

#include "games/conquer/map/MapLinks.h"
#include "platform/surface.h"
#include "platform/text.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <array>
#include <cstdint>
#include <map>
#include <set>

namespace conquer {

namespace {

constexpr int kWidth = 546;
constexpr int kHeight = 308;
constexpr int kMargin = 3; // free pixels around a marker inside its territory

// An ellipse with a wavy coast: its radius at each angle swells and shrinks
// by two sine waves, so no two realms look alike.
struct Shape {
    // Centre and half-axes in picture pixels. The wave values are fractions of the radius, so 0.07
    // moves the coast by up to 7 percent.
    double cx, cy, rx, ry;
    double wave1 = 0, phase1 = 0, wave2 = 0, phase2 = 0;
    // Below 1 inside; the smaller, the deeper.
    double reach(int x, int y) const
    {
        const double dx = (x - cx) / rx;
        const double dy = (y - cy) / ry;
        const double angle = std::atan2(dy, dx);
        // The angle is multiplied by whole numbers, so both waves meet themselves where atan2
        // jumps from pi to -pi and the coast closes without a notch.
        const double scale = 1 + wave1 * std::sin(3 * angle + phase1) + wave2 * std::sin(5 * angle + phase2);
        // The top is a squared distance, so the scale is squared too. Without waves, a point
        // halfway to the coast gives 0.25 and one on the coast gives 1.
        return (dx * dx + dy * dy) / (scale * scale);
    }
};

// The position in plans() is the realm index: realm r becomes region r + 1, and joinBySea() names
// realms by index. The length of `areas` decides how many territories the realm is cut into.
struct RealmPlan {
    const char* name;
    int armies;
    Rgb colour;          // marker text colour
    QRgb land;           // land tint on the picture
    std::vector<Shape> shape;
    std::vector<const char*> areas;
};

// Six realms of unequal size and bonus. The west realms share a land
// border; the rest meet by sea lanes.
const std::vector<RealmPlan>& plans()
{
    // The sizes 9, 8, 7, 5, 4 and 3 add up to 36 areas, and neither sizes nor bonuses repeat, as
    // checkCounts() demands. The first two realms have no shape of their own because findRealms()
    // cuts both out of kWest.
    static const std::vector<RealmPlan> kPlans = {
        {"Northmarch", 7, {150, 256, 150}, qRgb(198, 222, 160), {},
         {"Frostgate", "Pinecrest", "Wolfden", "Ashford", "Coldwater", "Highmoor", "Ravenholt", "Stonebridge",
          "Elkmere"}},
        {"Sunfields", 6, {256, 224, 110}, qRgb(232, 214, 150), {},
         {"Goldmeadow", "Harvest Vale", "Millbrook", "Sunhollow", "Barleyford", "Oakshade", "Hayward",
          "Amberfield"}},
        {"Greywold", 5, {200, 200, 256}, qRgb(202, 202, 214), {{294, 78, 82, 64, 0.07, 0.4, 0.05, 2.0}},
         {"Misthill", "Slatecross", "Duskwood", "Greyfen", "Owlcliff", "Ironpine", "Cinderhold"}},
        {"Ironcoast", 3, {256, 170, 130}, qRgb(216, 184, 162), {{284, 232, 76, 64, 0.06, 1.3, 0.06, 0.3}},
         {"Anvil Bay", "Rustharbor", "Forgepoint", "Saltmine", "Copperkey"}},
        {"Mistvale", 2, {140, 240, 240}, qRgb(188, 216, 216), {{462, 90, 74, 72, 0.08, 2.2, 0.04, 1.1}},
         {"Fogmere", "Silverrun", "Moonglade", "Whisperdown"}},
        {"Emberisles", 1, {256, 150, 200}, qRgb(236, 192, 192), {{426, 242, 46, 46, 0.06, 0.9, 0.03, 0.2}, {514, 250, 27, 38, 0.05, 2.5, 0.0, 0.0}},
         {"Cinder Isle", "Ember Rock", "Lone Ash"}},
    };
    return kPlans;
}

constexpr Shape kWest{104, 154, 98, 146, 0.05, 0.7, 0.04, 1.9};
// placeRegionMarkers() recognises open water by comparing pixels with exactly this colour, so no
// land tint or lane may share it.
constexpr QRgb kSea = qRgb(168, 204, 234);
constexpr QRgb kLane = qRgb(52, 84, 150);

// Serves both as a seed and as a plain pixel position.
struct Seed {
    int x, y;
};

long squared(int dx, int dy)
{
    // Squared distances order the same way as real ones, so comparisons stay in whole numbers and
    // need no root.
    return static_cast<long>(dx) * dx + static_cast<long>(dy) * dy;
}

// Spread `count` seeds over `pixels`: the one nearest the middle first, then
// each time the pixel farthest from all seeds so far, then Lloyd steps.
std::vector<Seed> placeSeeds(const std::vector<Seed>& pixels, int count)
{
    // `pixels` must not be empty, as the sums are divided by its size.
    long sx = 0, sy = 0;
    for (const Seed& p : pixels) {
        sx += p.x;
        sy += p.y;
    }
    const Seed middle{static_cast<int>(sx / static_cast<long>(pixels.size())),
                      static_cast<int>(sy / static_cast<long>(pixels.size()))};
    std::vector<Seed> seeds;
    // Squared distance from each pixel to its closest seed so far. A new seed can only lower it,
    // so each round compares with that one seed instead of with all of them.
    std::vector<long> nearest(pixels.size(), 0);
    // The middle may fall outside the realm's pixels, so the closest real pixel is taken. On a tie
    // the earlier pixel stays, which keeps the result repeatable.
    std::size_t first = 0;
    for (std::size_t k = 0; k < pixels.size(); ++k)
        if (squared(pixels[k].x - middle.x, pixels[k].y - middle.y)
            < squared(pixels[first].x - middle.x, pixels[first].y - middle.y))
            first = k;
    seeds.push_back(pixels[first]);
    for (std::size_t k = 0; k < pixels.size(); ++k)
        nearest[k] = squared(pixels[k].x - seeds[0].x, pixels[k].y - seeds[0].y);
    // Needs at least `count` different pixels; after that the greatest distance is 0 and a
    // position would be chosen twice.
    while (static_cast<int>(seeds.size()) < count) {
        std::size_t far = 0;
        for (std::size_t k = 0; k < pixels.size(); ++k)
            if (nearest[k] > nearest[far])
                far = k;
        seeds.push_back(pixels[far]);
        for (std::size_t k = 0; k < pixels.size(); ++k)
            nearest[k] = std::min(nearest[k], squared(pixels[k].x - pixels[far].x, pixels[k].y - pixels[far].y));
    }
    // Each step gives the pixels to their nearest seed and moves that seed to their mean, which
    // evens out the territories. The number of steps is fixed, with no test for having settled.
    for (int step = 0; step < 25; ++step) {
        std::vector<long> gx(seeds.size(), 0), gy(seeds.size(), 0), n(seeds.size(), 0);
        for (const Seed& p : pixels) {
            std::size_t best = 0;
            for (std::size_t s = 1; s < seeds.size(); ++s)
                if (squared(p.x - seeds[s].x, p.y - seeds[s].y) < squared(p.x - seeds[best].x, p.y - seeds[best].y))
                    best = s;
            gx[best] += p.x;
            gy[best] += p.y;
            ++n[best];
        }
        // Adding half the divisor rounds to the nearest pixel: a sum of 18 over 5 pixels gives (18
        // + 2) / 5 = 4, where plain division gives 3. A seed that won no pixels stays where it is,
        // which also avoids dividing by zero.
        for (std::size_t s = 0; s < seeds.size(); ++s)
            if (n[s] > 0)
                seeds[s] = {static_cast<int>((gx[s] + n[s] / 2) / n[s]), static_cast<int>((gy[s] + n[s] / 2) / n[s])};
    }
    // Number the territories from north-west to south-east in rows.
    std::sort(seeds.begin(), seeds.end(), [](const Seed& a, const Seed& b) {
        // Rows are bands 40 pixels high: y 39 is in band 0 and y 41 in band 1, so a seed at (300,
        // 39) precedes one at (10, 41). Fixed bands keep the ordering consistent, which a "close
        // enough in y" test would not.
        if (a.y / 40 != b.y / 40)
            return a.y / 40 < b.y / 40;
        return a.x < b.x;
    });
    return seeds;
}

// findMiddles() first uses x and y as running sums and then divides them by n, so they are means
// only once it has finished.
struct Centre {
    double x = 0, y = 0;
    long n = 0;
};

std::string listText(const std::set<int>& neighbours)
{
    // The set is sorted and free of duplicates, so {4, 6, 12} becomes "03040612". Two-character
    // fields limit both the count and the area numbers to 99.
    std::string text = twoDigitText(static_cast<int>(neighbours.size()));
    for (int n : neighbours)
        text += twoDigitText(n);
    return text;
}

} // namespace

// The marker's position grows with the board but its size does not, so only left and top are
// scaled. Bit 0 of the corner selects the right side and bit 1 the bottom: with corner 3, left 40
// and sx 2, x is 80 + kMarkerWidth. That point is just past the marker's last column, and the
// margin kept by placeAreaMarkers() leaves room for it.
QPoint fillSeed(const MapModel& map, int a, double sx, double sy)
{
    const Area& area = map.areas[static_cast<std::size_t>(a)];
    const double x = area.left * sx + ((area.fillCorner & 1) ? kMarkerWidth : 0);
    const double y = area.top * sy + ((area.fillCorner & 2) ? kMarkerHeight : 0);
    return {static_cast<int>(platform::roundHalfEven(x)), static_cast<int>(platform::roundHalfEven(y))};
}

namespace {

// The steps of drawing the default map, in order, over the state they share.
class MapDrawing {
public:
    // `map` is another name for out.map, so writes through either are seen by both. Only
    // references are kept, and the DrawnMap must outlive this object.
    explicit MapDrawing(DrawnMap& out) : out(out), map(out.map) {}

    // Which realm holds each pixel: the one whose shape reaches it deepest.
    void findRealms()
    {
        realmOf.assign(size, -1);
        realmPixels.assign(realms.size(), {});
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                int best = -1;
                // Reach 1.0 is the coast, so a pixel that no shape covers keeps -1 and counts as
                // sea. The west land is tried last and must beat the deepest shape found so far;
                // its dividing line swings between y 138 and 162.
                double bestReach = 1.0;
                for (std::size_t r = 0; r < realms.size(); ++r)
                    for (const Shape& e : realms[r].shape)
                        if (e.reach(x, y) < bestReach) {
                            bestReach = e.reach(x, y);
                            best = static_cast<int>(r);
                        }
                // The west land holds two realms, parted by a wavy line.
                if (kWest.reach(x, y) < bestReach)
                    best = y < 150 + 12 * std::sin(x / 23.0) ? 0 : 1;
                realmOf[static_cast<std::size_t>(y * kWidth + x)] = best;
                if (best >= 0)
                    realmPixels[static_cast<std::size_t>(best)].push_back({x, y});
            }
        }
    }

    // Territories: the nearest seed of the pixel's realm; areas numbered realm by realm.
    void placeTerritories()
    {
        // Has to come before the fields below are filled, since it resets the title, the counts
        // and the names.
        map.clear();
        map.title = "DEFAULT MAP";
        map.picture = "DEFAULT.png";
        map.regionCount = static_cast<int>(realms.size());
        std::vector<std::vector<Seed>> seeds(realms.size());
        firstArea.assign(realms.size(), 0);
        // Numbers start at 1 because slot 0 is the template. The realms begin at 1, 10, 18, 25, 30
        // and 34, and `next` ends at 37, giving 36 areas.
        int next = 1;
        for (std::size_t r = 0; r < realms.size(); ++r) {
            seeds[r] = placeSeeds(realmPixels[r], static_cast<int>(realms[r].areas.size()));
            firstArea[r] = next;
            next += static_cast<int>(realms[r].areas.size());
        }
        map.areaCount = next - 1;
        out.territory.assign(size, -1);
        for (std::size_t r = 0; r < realms.size(); ++r) {
            for (const Seed& p : realmPixels[r]) {
                // Only the realm's own seeds compete, so a territory cannot cross a realm border
                // even where a foreign seed is nearer.
                std::size_t best = 0;
                for (std::size_t s = 1; s < seeds[r].size(); ++s)
                    if (squared(p.x - seeds[r][s].x, p.y - seeds[r][s].y)
                        < squared(p.x - seeds[r][best].x, p.y - seeds[r][best].y))
                        best = s;
                out.territory[static_cast<std::size_t>(p.y * kWidth + p.x)] = firstArea[r] + static_cast<int>(best);
            }
        }
    }

    // Land neighbours: territories that touch along a real stretch of border.
    void findLandLinks()
    {
        // Counts touching pixel pairs per pair of areas. The smaller number goes first in the key,
        // so contacts found from either side add to one entry.
        std::map<std::pair<int, int>, int> touching;
        for (int y = 0; y + 1 < kHeight; ++y)
            for (int x = 0; x + 1 < kWidth; ++x)
                for (const auto& [nx, ny] : {std::pair{x + 1, y}, std::pair{x, y + 1}}) {
                    // Looking only right and down meets a pair of pixels once, and the loop bounds
                    // keep both positions inside the picture.
                    const int a = at(x, y), b = at(nx, ny);
                    if (a > 0 && b > 0 && a != b)
                        ++touching[{std::min(a, b), std::max(a, b)}];
                }
        links.assign(static_cast<std::size_t>(map.areaCount + 1), {});
        // Seven touching pairs or fewer make no link, so areas that meet only around a corner are
        // not neighbours. Links go in both ways to keep the lists symmetrical.
        for (const auto& [pair, length] : touching)
            if (length >= 8) {
                links[static_cast<std::size_t>(pair.first)].insert(pair.second);
                links[static_cast<std::size_t>(pair.second)].insert(pair.first);
            }
    }

    // Middles of the territories, for the sea lanes and the markers.
    void findMiddles()
    {
        centre.assign(static_cast<std::size_t>(map.areaCount + 1), {});
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (const int a = at(x, y); a > 0) {
                    Centre& c = centre[static_cast<std::size_t>(a)];
                    c.x += x;
                    c.y += y;
                    ++c.n;
                }
        // Slot 0 owns no pixels, and the test keeps it from being divided by zero.
        for (Centre& c : centre)
            if (c.n > 0) {
                c.x /= static_cast<double>(c.n);
                c.y /= static_cast<double>(c.n);
            }
    }

    // The sea lanes between the realms.
    void joinBySea()
    {
        // Takes the third area of realm 5, number 36, as the lone isle. This rests on the row
        // order in placeSeeds(), so changing the Emberisles shapes or the row height can put
        // another territory here.
        const int loneIsle = firstArea[5] + 2;
        // Must follow findLandLinks(), which empties `links`, and findMiddles(), whose centres
        // decide which territories are closest.
        lane(realmAreas(0), realmAreas(2));                                    // Northmarch - Greywold
        lane(realmAreas(1), realmAreas(3));                                    // Sunfields - Ironcoast
        lane(realmAreas(2), realmAreas(3));                                    // Greywold - Ironcoast
        lane(realmAreas(3), {firstArea[5], firstArea[5] + 1});                 // Ironcoast - the main isle
        lane(realmAreas(3), {loneIsle});                                       // Ironcoast - the lone isle
        lane(realmAreas(4), {loneIsle});                                       // Mistvale, only by the lone isle
    }

    // The picture: land tints, sea, lanes over the sea, black borders.
    void paintPicture()
    {
        QImage& picture = out.picture;
        picture = QImage(kWidth, kHeight, QImage::Format_RGB32);
        picture.fill(kSea);
        {
            // The lanes run from middle to middle and are drawn before the land, which then covers
            // their ends and leaves only the part over the sea. The inner block ends the painter
            // before setPixel() touches the image.
            QPainter p(&picture);
            QPen pen(QColor(kLane), 2, Qt::DashLine);
            p.setPen(pen);
            for (const auto& [a, b] : lanes) {
                const Centre& ca = centre[static_cast<std::size_t>(a)];
                const Centre& cb = centre[static_cast<std::size_t>(b)];
                p.drawLine(QPointF(ca.x, ca.y), QPointF(cb.x, cb.y));
            }
        }
        out.border.assign(size, 0);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const int a = at(x, y);
                if (a > 0)
                    picture.setPixel(
                        x, y, realms[static_cast<std::size_t>(realmOf[static_cast<std::size_t>(y * kWidth + x)])].land);
                // A pixel is border if any of its eight neighbours has another owner, with the
                // sea's -1 as an owner too. Both sides are marked, so where area 4 ends at x 10
                // and area 5 starts at x 11, both columns turn black. Positions outside the
                // picture are skipped, so its rim alone makes no border.
                bool edge = false;
                for (int dy = -1; dy <= 1 && !edge; ++dy)
                    for (int dx = -1; dx <= 1 && !edge; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx >= 0 && ny >= 0 && nx < kWidth && ny < kHeight && at(nx, ny) != a)
                            edge = true;
                    }
                if (edge) {
                    // The flag and the black pixel are set together; checkBorders() expects them
                    // to agree.
                    out.border[static_cast<std::size_t>(y * kWidth + x)] = 1;
                    picture.setPixel(x, y, qRgb(0, 0, 0));
                }
            }
        }
    }

    // Areas of the map.
    void fillAreas()
    {
        for (std::size_t r = 0; r < realms.size(); ++r) {
            Region& region = map.regions[r + 1];
            region.name = realms[r].name;
            region.armies = realms[r].armies;
            region.colour = realms[r].colour;
            for (std::size_t k = 0; k < realms[r].areas.size(); ++k) {
                const int a = firstArea[r] + static_cast<int>(k);
                Area& area = map.areas[static_cast<std::size_t>(a)];
                area.name = realms[r].areas[k];
                area.region = static_cast<int>(r) + 1;
                // Complete only after joinBySea() has added the lanes to the land links.
                area.neighbours = listText(links[static_cast<std::size_t>(a)]);
                static constexpr CardKind kCards[] = {CardKind::Gun, CardKind::Horse, CardKind::Soldier};
                // Cards repeat in threes, so area 4 is a gun again. Area 20 would be a horse by
                // that rule and becomes the single wild card instead.
                area.card = a == 20 ? CardKind::Wild : kCards[(a - 1) % 3];
                // Corners cycle through 0 to 3: area 6 gets 5 % 4 = 1, the upper right.
                area.fillCorner = (a - 1) % 4;
            }
        }
    }

    // Markers: each area's marker with a free margin inside its territory,
    // as near its middle as there is room.
    void placeAreaMarkers()
    {
        for (int a = 1; a <= map.areaCount; ++a) {
            // Summed-area table of the pixels that are inside a and not border.
            std::vector<int> sum(static_cast<std::size_t>((kWidth + 1) * (kHeight + 1)), 0);
            auto s = [&](int x, int y) -> int& { return sum[static_cast<std::size_t>(y * (kWidth + 1) + x)]; };
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    const std::size_t i = static_cast<std::size_t>(y * kWidth + x);
                    const int inside = out.territory[i] == a && !out.border[i] ? 1 : 0;
                    // The rectangles above and to the left overlap in s(x, y), which is therefore
                    // taken off once.
                    s(x + 1, y + 1) = s(x, y + 1) + s(x + 1, y) - s(x, y) + inside;
                }
            // The window searched is the marker plus the margin on both sides.
            const int w = kMarkerWidth + 2 * kMargin, h = kMarkerHeight + 2 * kMargin;
            const Centre& c = centre[static_cast<std::size_t>(a)];
            // Stays at (-1, -1), and is stored that way, if no window fits.
            QPoint best(-1, -1);
            double bestDistance = 1e18;
            for (int y = 0; y + h <= kHeight; ++y)
                for (int x = 0; x + w <= kWidth; ++x) {
                    // Four lookups give the usable pixels in the window, whatever its size. Only a
                    // full count of w * h means that no border or foreign pixel lies in it.
                    if (s(x + w, y + h) - s(x, y + h) - s(x + w, y) + s(x, y) != w * h)
                        continue;
                    const double dx = x + w / 2.0 - c.x, dy = y + h / 2.0 - c.y;
                    if (dx * dx + dy * dy < bestDistance) {
                        bestDistance = dx * dx + dy * dy;
                        // The window starts one margin before the marker, so the margin is added
                        // back.
                        best = {x + kMargin, y + kMargin};
                    }
                }
            Area& area = map.areas[static_cast<std::size_t>(a)];
            area.left = best.x();
            area.top = best.y();
            // Recorded so that placeRegionMarkers() can keep clear of it.
            taken.push_back(QRect(best.x(), best.y(), kMarkerWidth, kMarkerHeight));
        }
        map.areas[0].left = 4;
        map.areas[0].top = 4;
    }

    // Region markers on open sea near their realm, clear of every marker.
    void placeRegionMarkers()
    {
        const QImage& picture = out.picture;
        for (std::size_t r = 0; r < realms.size(); ++r) {
            // The width is reckoned from the name: "Mistvale" has 8 letters and gets 7 * 8 + 12 =
            // 68 pixels.
            const int w = 7 * static_cast<int>(std::string(realms[r].name).size()) + 12;
            double cx = 0, cy = 0;
            // Averages the middles of the territories, so a small one pulls as strongly as a large
            // one.
            for (int a : realmAreas(r)) {
                cx += centre[static_cast<std::size_t>(a)].x / static_cast<double>(realms[r].areas.size());
                cy += centre[static_cast<std::size_t>(a)].y / static_cast<double>(realms[r].areas.size());
            }
            QRect best;
            double bestDistance = 1e18;
            for (int y = 1; y + kMarkerHeight < kHeight; y += 2)
                for (int x = 1; x + w < kWidth; x += 2) {
                    const QRect rect(x, y, w, kMarkerHeight);
                    // Asks for two more pixels on each side, so markers do not end up edge to
                    // edge.
                    const QRect room = rect.adjusted(-2, -2, 2, 2);
                    if (std::any_of(taken.begin(), taken.end(), [&](const QRect& t) { return t.intersects(room); }))
                        continue;
                    bool open = true;
                    // The owner test rules out land; the colour test also rules out lanes, which
                    // lie on pixels that count as sea. Columns are sampled every third pixel.
                    for (int py = y; py < y + kMarkerHeight && open; ++py)
                        for (int px = x; px < x + w && open; px += 3)
                            open = at(px, py) < 0 && picture.pixel(px, py) == kSea;
                    if (!open)
                        continue;
                    const double dx = x + w / 2.0 - cx, dy = y + kMarkerHeight / 2.0 - cy;
                    if (dx * dx + dy * dy < bestDistance) {
                        bestDistance = dx * dx + dy * dy;
                        best = rect;
                    }
                }
            map.regions[r + 1].left = best.x();
            map.regions[r + 1].top = best.y();
            // Later realms must avoid this marker as well, so the order of the plans influences
            // the places.
            taken.push_back(best);
        }
    }

private:
    // Does no range check, so callers keep x and y inside the picture. Sea gives -1.
    int at(int x, int y) const { return out.territory[static_cast<std::size_t>(y * kWidth + x)]; }
    // A realm's areas are numbered without gaps, so realm 3, which starts at 25 and has 5 areas,
    // gives 25 to 29.
    std::vector<int> realmAreas(std::size_t r) const
    {
        std::vector<int> v;
        for (int k = 0; k < static_cast<int>(realms[r].areas.size()); ++k)
            v.push_back(firstArea[r] + k);
        return v;
    }
    // A sea lane joins the two closest territories of two realms (or one given territory).
    void lane(const std::vector<int>& from, const std::vector<int>& to)
    {
        // Both lists must hold an area, or the pair would stay at slot 0.
        std::pair<int, int> best{0, 0};
        double bestDistance = 1e18;
        for (int a : from)
            for (int b : to) {
                const Centre& ca = centre[static_cast<std::size_t>(a)];
                const Centre& cb = centre[static_cast<std::size_t>(b)];
                const double d = (ca.x - cb.x) * (ca.x - cb.x) + (ca.y - cb.y) * (ca.y - cb.y);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = {a, b};
                }
            }
        // `lanes` is for drawing, `links` for the neighbour lists. If the two areas are linked
        // already, the sets ignore the second insert.
        lanes.push_back(best);
        links[static_cast<std::size_t>(best.first)].insert(best.second);
        links[static_cast<std::size_t>(best.second)].insert(best.first);
    }

    DrawnMap& out;
    MapModel& map;
    const std::vector<RealmPlan>& realms = plans();
    const std::size_t size = static_cast<std::size_t>(kWidth) * kHeight;
    std::vector<int> realmOf;                   // by pixel
    std::vector<std::vector<Seed>> realmPixels; // by realm
    std::vector<int> firstArea;                 // by realm
    std::vector<std::set<int>> links;           // by area
    std::vector<Centre> centre;                 // by area
    std::vector<std::pair<int, int>> lanes;
    std::vector<QRect> taken;                   // marker rectangles so far
};

} // namespace

DrawnMap drawDefaultMap()
{
    DrawnMap out;
    MapDrawing d(out);
    // findRealms() supplies the pixels for the territories, and the middles are needed by the
    // lanes and both kinds of marker. The region markers come last because they read the painted
    // picture and the area markers' rectangles.
    d.findRealms();
    d.placeTerritories();
    d.findLandLinks();
    d.findMiddles();
    d.joinBySea();
    d.paintPicture();
    d.fillAreas();
    d.placeAreaMarkers();
    d.placeRegionMarkers();
    return out;
}

namespace {

// Counts of areas and regions, regions of sizes and bonuses of their own,
// every card kind and fill corner used.
void checkCounts(const MapModel& map, QStringList& problems)
{
    auto fail = [&](const QString& what) { problems << what; };
    if (map.areaCount < 24 || map.areaCount > 48 || map.areaCount % 6 != 0)
        fail(QStringLiteral("%1 areas").arg(map.areaCount));
    if (map.regionCount < 5)
        fail(QStringLiteral("%1 regions").arg(map.regionCount));
    std::set<int> sizes, bonuses;
    for (int r = 1; r <= map.regionCount; ++r) {
        int members = 0;
        for (int a = 1; a <= map.areaCount; ++a)
            members += map.areas[static_cast<std::size_t>(a)].region == r ? 1 : 0;
        // A set drops repeats, so it has as many members as there are regions only if all the
        // values differ.
        sizes.insert(members);
        bonuses.insert(map.regions[static_cast<std::size_t>(r)].armies);
    }
    if (static_cast<int>(sizes.size()) != map.regionCount || static_cast<int>(bonuses.size()) != map.regionCount)
        fail(QStringLiteral("region sizes or bonuses repeat"));

    std::map<CardKind, int> cards;
    std::set<int> corners;
    for (int a = 1; a <= map.areaCount; ++a) {
        ++cards[map.areas[static_cast<std::size_t>(a)].card];
        corners.insert(map.areas[static_cast<std::size_t>(a)].fillCorner);
    }
    // Reading a kind that never occurred adds it with a count of 0, so a missing kind fails here
    // too.
    if (cards[CardKind::Gun] == 0 || cards[CardKind::Horse] == 0 || cards[CardKind::Soldier] == 0 ||
        cards[CardKind::Wild] != 1)
        fail(QStringLiteral("cards are not G, H, S and one X"));
    if (corners.size() != 4)
        fail(QStringLiteral("not all four fill corners"));

}

// The derived records hold a region with one break pair and one with
// several, a long chain and an area with no chain.
void checkRecords(const MapModel& map, QStringList& problems)
{
    auto fail = [&](const QString& what) { problems << what; };
    const DerivedRecords d = deriveRecords(map);
    if (!d.ok)
        fail(QString::fromStdString(d.error));
    bool onePair = false, severalPairs = false;
    for (const NumberedText& b : d.breaks) {
        // A region with exactly two pairs satisfies neither condition: "one" means 1 and "several"
        // means at least 3.
        const int pairs = entryCount(b.text);
        onePair = onePair || pairs == 1;
        severalPairs = severalPairs || pairs > 2;
    }
    if (!onePair || !severalPairs)
        fail(QStringLiteral("no region with one break pair and one with several"));
    bool longChain = false, noChain = false;
    for (const NumberedText& b : d.blitz) {
        // An area without a chain has the text " ", which differs from a counted list of length
        // zero.
        longChain = longChain || entryCount(b.text) >= 3;
        noChain = noChain || b.text == " ";
    }
    if (!longChain || !noChain)
        fail(QStringLiteral("no chain of 3 or no area without a same-region neighbour"));

}

void checkBorders(const DrawnMap& drawn, QStringList& problems)
{
    auto fail = [&](const QString& what) { problems << what; };
    // Borders are pure black and at least two pixels across: no territory
    // pixel touches a pixel of another territory or the sea.
    const int w = drawn.picture.width(), h = drawn.picture.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * w + x);
            if (drawn.border[i]) {
                // The mask removes the alpha byte, which is set in the pixels of an RGB32 image
                // even when they are black.
                if ((drawn.picture.pixel(x, y) & 0xFFFFFF) != 0)
                    fail(QStringLiteral("border pixel %1,%2 is not black").arg(x).arg(y));
                continue;
            }
            if ((drawn.picture.pixel(x, y) & 0xFFFFFF) == 0)
                fail(QStringLiteral("stray black at %1,%2").arg(x).arg(y));
            // Right and down are enough, because the other two sides are checked when the scan
            // stands on those neighbours.
            for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx >= w || ny >= h)
                    continue;
                const std::size_t j = static_cast<std::size_t>(ny * w + nx);
                if (!drawn.border[j] && drawn.territory[j] != drawn.territory[i])
                    fail(QStringLiteral("territories meet without a border at %1,%2").arg(x).arg(y));
            }
        }

}

void checkSeeds(const DrawnMap& drawn, QStringList& problems)
{
    auto fail = [&](const QString& what) { problems << what; };
    const MapModel& map = drawn.map;
    const int w = drawn.picture.width(), h = drawn.picture.height();
    // Each marker's seed fills exactly its own territory, here and on a big board.
    for (const auto& [sx, sy] : {std::pair{1.0, 1.0}, std::pair{1900.0 / w, 1070.0 / h}}) {
        // Fast scaling copies the nearest pixel and does not blend, so borders stay pure black and
        // no in-between colours appear on the big board.
        const QImage board = sx == 1.0 ? drawn.picture : drawn.picture.scaled(1900, 1070, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        for (int a = 1; a <= map.areaCount; ++a) {
            // A fresh copy for each area keeps the fill of one from being counted against the
            // next.
            QImage copy = board;
            const QPoint seed = fillSeed(map, a, sx, sy);
            const auto filled = platform::borderFill(copy, seed.x(), seed.y(), platform::rgb(255, 0, 255));
            // The filled pixels, read back at the picture's own scale.
            long inside = 0, wrong = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // Samples the middle of the enlarged pixel. At a scale of about 3.48, x 10
                    // maps to 34.8 + 1.74, so column 36 is read; at scale 1 it stays 10.
                    const QPoint big(static_cast<int>(x * sx + sx / 2), static_cast<int>(y * sy + sy / 2));
                    const bool lit = copy.pixel(big) == qRgb(255, 0, 255);
                    const std::size_t i = static_cast<std::size_t>(y * w + x);
                    const bool mine = drawn.territory[i] == a && !drawn.border[i];
                    inside += mine ? 1 : 0;
                    // Counts both kinds of mismatch: own pixels the fill missed and other pixels
                    // it reached, borders included.
                    wrong += lit != mine ? 1 : 0;
                }
            // An area without any pixels would show no mismatch, so a fill of nothing is reported
            // separately.
            if (filled == 0 || wrong != 0)
                fail(QStringLiteral("area %1 seed at %2,%3 (scale %4) fills %5 pixels, %6 of %7 wrong")
                         .arg(a).arg(seed.x()).arg(seed.y()).arg(sx).arg(filled).arg(wrong).arg(inside));
        }
    }
}

} // namespace

// The checks append to one list and none stops the others, so a single run reports all it finds.
// The drawing itself is left unchanged.
QStringList checkDefaultMap(const DrawnMap& drawn)
{
    QStringList problems;
    const Validation v = validateMap(drawn.map);
    if (v.code != 0)
        problems << QStringLiteral("validation: %1").arg(QString::fromStdString(v.message));
    checkCounts(drawn.map, problems);
    checkRecords(drawn.map, problems);
    checkBorders(drawn, problems);
    checkSeeds(drawn, problems);
    return problems;
}

} // namespace conquer
