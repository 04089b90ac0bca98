// What the links of a map give: the longest same-region chain of an area
// (its BLITZ text), the bridges between regions, the break-in pairs of each
// region, and the checks a map must pass before it is saved. Std-only; none
// of these changes the map.
#pragma once

#include "games/conquer/map/MapModel.h"

#include <string>
#include <vector>

namespace conquer {

// The next area of a chain: the first entry of `last`'s list that is not
// `start`, lies in `region` and is not yet in `chain` (whole "nn," entries);
// 0 when there is none.
int nextChainArea(const MapModel& map, const std::string& chain, int start, int last, int region);

// The BLITZ text of area a: " " when no neighbour lies in its own region,
// else the chain length as two digits, ",", and the chain's areas as two
// digits separated by commas. Of equally long chains the earlier entry wins.
std::string longestRegionChain(const MapModel& map, int a);

struct NumberedText {
    int number = 0;
    std::string text;
    bool operator==(const NumberedText&) const = default;
};

// The derived sections of the map layout file. Each fails (ok false, and the
// message names the area) when an area's neighbour count is 0.
struct DerivedRecords {
    bool ok = true;
    std::string error;               // "Area <name> has no neighbours"
    std::vector<NumberedText> bridges; // areas with neighbours in other regions, ascending
    std::vector<NumberedText> blitz;   // every area 1..N
    std::vector<NumberedText> breaks;  // regions with at least one break pair, ascending
};
DerivedRecords deriveRecords(const MapModel& map);

// ValidateMap: the first failing check's code and message; code 0 and
// "This map has no errors" when all pass.
struct Validation {
    int code = 0;
    std::string message;
};
Validation validateMap(const MapModel& map);

} // namespace conquer
