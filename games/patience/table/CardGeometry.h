// The card table's numbers, shared by every patience: card identity, the tag
// text a face picture carries, the card size in twips and its limits, the
// table backgrounds and the glide time from the speed bar. Std-only.
#pragma once

#include "platform/units.h"

#include <array>
#include <string>
#include <string_view>

namespace patience {

// Card n = 1..52: suit (n - 1) div 13 (clubs, diamonds, hearts, spades),
// rank (n - 1) mod 13 + 1 (ace 1 .. king 13).
inline constexpr int suitOf(int card) { return (card - 1) / 13; }
inline constexpr int rankOf(int card) { return (card - 1) % 13 + 1; }
inline constexpr std::array<char, 4> kSuitLetters{'C', 'D', 'H', 'S'};
inline char suitLetter(int card) { return kSuitLetters[static_cast<std::size_t>(suitOf(card))]; }

// The face tag: the suit digit, then the rank index (0..12) right-aligned in
// two characters ("0 0" is the ace of clubs, "312" the king of spades).
std::string cardTag(int card);

// What painting reads from a tag: the strip (first character) and the cell
// (the digits after it, spaces skipped, up to the first other character).
// Invalid when the tag is empty or names no strip 0..4 or cell 0..12.
struct TagCell {
    int strip = -1;
    int cell = -1;
    bool valid() const { return strip >= 0; }
};
TagCell readCardTag(std::string_view tag);

// Card size. The strips measure 13836 x 1464 twips at factor 1; a card is a
// thirteenth of the strip's width, both rounded to whole twips (halves even).
inline constexpr int kStripTwipsWide = 13836;
inline constexpr int kStripTwipsHigh = 1464;
inline constexpr double kMinCardFactor = 0.4;
inline constexpr double kMaxCardFactor = 2.0;
using platform::kTwipsPerPixel;

struct CardSize {
    double factor = 0.72;
    int stripWidth = 0;  // twips
    int stripHeight = 0; // twips
    int cardWidth = 0;   // twips
    int cardHeight = 0;  // twips
    double cardPixelWidth() const { return static_cast<double>(cardWidth) / kTwipsPerPixel; }
};
CardSize cardSizeFor(double factor);
// The start factor: 10.8 / twips per pixel (0.72 at 15).
inline constexpr double kStartCardFactor = 10.8 / kTwipsPerPixel;
// A size command: factor x percent / 100, kept within 0.4 .. 2.
double scaledCardFactor(double factor, int percent);
double clampCardFactor(double factor);

// Table backgrounds: 0 is plain light grey, 1..17 a picture named below + ".bmp".
inline constexpr int kBackgroundCount = 17;
inline constexpr std::array<std::string_view, kBackgroundCount> kBackgroundNames{
    "coral", "cryst", "dunes", "foam", "green", "green2", "green4", "green6", "grey2",
    "hewn", "lines2", "red2", "sand", "sky", "snails", "snow", "violet"};
// The next background of a right-click: 0 after 17.
inline constexpr int nextBackground(int background) { return background + 1 > kBackgroundCount ? 0 : background + 1; }
// The file of background 1..17; empty for 0 or out of range.
std::string backgroundFile(int background);
// The side of the square that is tiled over the table, in pixels.
inline constexpr int kBackgroundTile = 128;

// Back designs: the backs strip has 13 cells, of which designs 1..8 are drawn.
inline constexpr int kBackDesigns = 8;
// The next face-down design of a right-click on the stock: 2..8, 8 back to 2.
inline constexpr int nextBackDesign(int design) { return design + 1 > kBackDesigns ? 2 : design + 1; }

// The speed bar of the two building patiences: value 1 (fast) .. 75 (slow).
inline constexpr int kSpeedFast = 1;
inline constexpr int kSpeedSlow = 75;
inline constexpr int kSpeedDesign = 5;
// How long one glide takes at a bar value, in milliseconds of the clock, so a
// card takes as long on every machine: the fast end jumps, the steps up to
// the design value add 75 ms each (0.3 s there, which the eye can follow),
// and every step beyond it 30 ms more, up to 2.4 s at the slow end.
inline constexpr int glideMsFor(int speed)
{
    const int v = speed < kSpeedFast ? kSpeedFast : (speed > kSpeedSlow ? kSpeedSlow : speed);
    return v <= kSpeedDesign ? 75 * (v - kSpeedFast) : 300 + 30 * (v - kSpeedDesign);
}

// A program's speed bar: its range from the slow end to the fast end, its
// steps, where it starts and how its value becomes a glide's duration in
// milliseconds of the clock.
struct SpeedBarShape {
    bool vertical = true; // slow end at the top; else at the left
    int slow = kSpeedSlow;
    int fast = kSpeedFast;
    int smallStep = 5;
    int largeStep = 25;
    int design = kSpeedDesign;
    int (*glideMs)(int value) = nullptr;
};
// The speed bar of the two building patiences (1..75, squared steps).
inline constexpr SpeedBarShape kBuildingSpeedBar{true, kSpeedSlow, kSpeedFast, 5, 25, kSpeedDesign, &glideMsFor};

} // namespace patience
