// The map layout file (".cma"), the one format the map editor writes and both
// programs read: title, date, counts, map picture, player colours, region
// blocks with their areas, the derived BRIDGES, BLITZ and BREAKS sections,
// and the marker positions with the twips per pixel they were made at.
// Text lines are Windows-1252 with CR LF; records are comma-and-quote items
// (platform/files.h), so a quote inside a name is written doubled and read
// back whole. Std-only.
#pragma once

#include "games/conquer/map/MapLinks.h"
#include "games/conquer/map/MapModel.h"

#include "platform/random.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace conquer {

inline constexpr const char* kDefaultTitle = "MAP Layout File";

// The date line: "MM-DD-YYYY HH:MM:SS".
std::string dateLineText(int year, int month, int day, int hour, int minute, int second);
std::string dateLineNow();

// A card code 1, 2 or 3 drawn as a new area or an unmarked card gets one:
// the generator reseeded from the clock, the nearest whole number to 3u + 1
// (halves to even), 4 taken as 3.
int drawCardCode(platform::Random& random);

struct WriteOptions {
    std::string dateLine;                 // empty: now
    double twipsX = 15;                   // twips per pixel of the writing screen
    double twipsY = 15;
    std::function<int()> drawCard;        // empty: drawCardCode(platform::rng())
};

// The whole file as lines (UTF-8), or a failure when an area's neighbour
// count is 0 ("Area <name> has no neighbours"); nothing is produced then, so a
// caller writes either a whole file or none.
struct LayoutText {
    bool ok = false;
    std::string error;
    std::vector<std::string> lines;
};
LayoutText writeMapLayout(const MapModel& map, const WriteOptions& options = {});
// The lines as file bytes: Windows-1252, CR LF.
std::string layoutBytes(const std::vector<std::string>& lines);

// Lines 1 to 4: all the game's summary and the picture check need.
struct LayoutHead {
    std::string title;
    std::string dateLine;
    int regionCount = 0;
    int areaCount = 0;
    std::string picture;                  // line 4 whole, commas included
};

// Everything the file holds. The map's areas and regions are stored under the
// numbers their records carry; positions are as written (see scalePositions).
struct LayoutFile {
    LayoutHead head;
    MapModel map;                         // title, picture, counts, colours, areas, regions, positions
    std::array<int, kTableSize> regionSizes{};      // the area count each region record gives
    std::array<std::string, kTableSize> bridges{};  // empty where the file lists none
    std::array<std::string, kTableSize> blitz{};
    std::array<std::string, kTableSize> breaks{};
    double twipsX = 15;                   // as whole numbers
    double twipsY = 15;
};

// A read either gives the file's content or says what was wrong with it:
// a missing line, a record of the wrong length, a field of the wrong kind,
// a number outside its range (counts 0..99 with at most 97 areas, area and
// region numbers 1..count, colours 0..256, fill corners 0..3), or a card
// letter other than G, H, S and X.
template <typename T>
struct ReadResult {
    std::optional<T> value;
    std::string error;
    explicit operator bool() const { return value.has_value(); }
};
ReadResult<LayoutHead> readLayoutHead(std::string_view bytes);

// The numbers of a BLITZ chain or of BREAKS pairs ("NN,aa,bb,..."): each
// item after the count read as its leading number, truncated to a whole
// number; none for a blank text (empty or starting with a blank). A number
// beyond an int gives no numbers and the reason in `error`.
struct CommaEntries {
    std::optional<std::vector<int>> numbers;
    std::string error;
};
CommaEntries commaEntries(std::string_view text);
ReadResult<LayoutFile> readMapLayout(std::string_view bytes);
// The same read on the file's lines as splitLines or TextLines give them
// (or on the part of a file that holds a map).
ReadResult<LayoutFile> readMapLayoutLines(std::span<const std::string_view> lines);
ReadResult<LayoutFile> readMapLayoutLines(std::span<const std::string> lines);
// The same read into `file`, which must be as LayoutFile{} makes it, so a
// caller that keeps the map inside a larger record fills it in place: the
// reason the lines were refused, empty when they read whole (`file` then
// holds what was read so far and is to be dropped).
std::string readMapLayoutInto(std::span<const std::string_view> lines, LayoutFile& file);

// Multiplies the positions of area markers 0..N and region markers 1..R: a
// file made at tx twips per pixel and read at c places a marker at tx / c
// times its written position.
void scalePositions(MapModel& map, double factorX, double factorY);

} // namespace conquer
