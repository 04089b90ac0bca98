// The one map model of the map editor and the conquest game: numbered areas
// grouped into numbered regions, their neighbour lists, card symbols, fill
// corners and marker positions, the region colours and bonus armies, the
// player colours, the title and the map picture. Std-only.
//
// Tables hold the numbers 0 to 99; number 0 is "none" and never a real area
// or region. Marker positions are the top-left corners of the markers, in
// map-picture pixels. Colour components run from 0 to 256; 256 acts as 255.
#pragma once

#include "platform/colour.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace conquer {

using platform::Colour;

inline constexpr int kTableSize = 100;    // entries 0..99
inline constexpr int kMaxAdded = 96;      // adding stops here
inline constexpr int kMaxFileAreas = 97;  // leaves room for the game's two wild cards
inline constexpr int kMaxFileRegions = 99;
inline constexpr const char* kUnknownName = "*UNKNOWN*";
inline constexpr int kMarkerWidth = 32;   // area markers, pixels
inline constexpr int kMarkerHeight = 16;  // area and region markers

using Rgb = std::array<int, 3>; // red, green, blue, each 0..256

// A card's kind. The values are the kinds' codes, which saved games write and
// the profile's armies per kind (1..3) are indexed by.
enum class CardKind { None = 0, Gun = 1, Horse = 2, Soldier = 3, Wild = 9 };

struct Area {
    std::string name;
    int region = 0;          // 0: no region
    std::string neighbours;  // two-digit count, then two digits per neighbour
    CardKind card = CardKind::None; // None: none given yet (a saved file draws one)
    int fillCorner = 0;      // 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right
    double left = 0;
    double top = 0;
    bool operator==(const Area&) const = default;
};

struct Region {
    std::string name;
    int armies = 0;          // bonus armies for holding the whole region
    Rgb colour{0, 0, 0};
    double left = 0;
    double top = 0;
    bool operator==(const Region&) const = default;
};

struct MapModel {
    MapModel();

    std::string title;
    std::string picture;     // the map picture path as the user chose it or the file names it
    int areaCount = 0;       // N
    int regionCount = 0;     // R
    // areas[0] is the hidden template marker: only its position means anything.
    std::array<Area, kTableSize> areas;
    // regions[0] is the template of the region markers; its name shows for an
    // area without a region.
    std::array<Region, kTableSize> regions;
    // Player1, Player2, Player3, Neutral.
    std::array<Rgb, 4> playerColours{{{0, 256, 0}, {256, 0, 0}, {256, 256, 0}, {125, 125, 125}}};

    // Empties the map as "Clear whole Map" does: every slot 1..99 gets the
    // cleared name, region, neighbours, card and bonus, every region colour
    // 256; fill corners, positions, picture and player colours stay.
    void clear();

    // Region of area n, 0 for any number outside 1..99 (so entry 0 reads region 0).
    int regionOf(int n) const;
    const std::string& regionNameOf(int area) const;
};

// Whether two maps hold the same saved content: title, picture, counts, the
// areas 0..N and regions 1..R, and the player colours.
bool sameContent(const MapModel& a, const MapModel& b);

// Two-character number text of area numbers and counts: 7 gives "07", 42
// "42", 123 "23"; a negative number gives "0" and its last digit.
std::string twoDigitText(int n);

// A neighbour list's entry count: the value of its first two characters
// (no leading number gives 0). An entry k (from 1) is characters 2k+1, 2k+2;
// missing characters give 0.
int entryCount(std::string_view list);
int entryAt(std::string_view list, int k);
// The first `entryCount` entries, in list order.
std::vector<int> entries(std::string_view list);
// Empty, or its first character a space: the editor's "no neighbour" lists.
bool listIsBlank(std::string_view list);

// Whether y is an entry of x's neighbour list (x outside 0..99: false).
bool isNeighbour(const MapModel& map, int x, int y);

// Area marker caption: the number with its fill corner's sign, "^" for a top
// corner and "+" for a bottom one, before the digits for a left corner and
// after them for a right one; a corner outside 0..3 gives the plain number text.
std::string areaCaption(int area, int fillCorner);

// Card kinds, their codes, letters and words: 1 G GUN, 2 H HORSE, 3 S
// SOLDIER; the letter X is the wild card, code 9.
std::string cardLetterOf(CardKind kind);            // "" for the wild card and None
std::string cardWordOf(CardKind kind);              // "" for the wild card and None
CardKind cardKindOfLetter(std::string_view letter); // upper or lower case; None for others
CardKind cardKindOfCapital(char letter);            // 'G', 'H', 'S' or 'X'; None for others
// The kind of a card code, from its first character; None for any other.
CardKind cardKindOfCode(std::string_view card);
// The code digit of a kind ('1', '2', '3', '9'); '0' for None.
char cardCodeOf(CardKind kind);

// The colour value of components 0..256 (a component above 255 counts as 255,
// below 0 as 0).
Colour colourOf(const Rgb& components);

// A marker position (pixels, as a map file gives it and scaled for the
// screen) as whole pixels: truncated, or halves to even. A damaged map's
// position far off the board is held at +-16777215, the largest a widget may
// be, so no rectangle built from it can overflow.
// (The header stays free of platform/text.h: moc reads the window headers
// that include this one and cannot parse its concepts.)
enum class PixelRounding { TowardZero, HalfEven };
int markerPixel(double position, PixelRounding rounding = PixelRounding::TowardZero);

} // namespace conquer
