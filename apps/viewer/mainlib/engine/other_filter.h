// The Other filter's "Set" and reset on files::OtherFilterCriteria: name
// patterns split at ";" (a first entry "^" keeps letter case, at most 16
// patterns), name length, size and attributes, and their description
// OtherFilterText ("[*]" when nothing is set). PassesOtherFilter (files/)
// applies them.
#pragma once

#include "files/tree/file_listing.h"
#include "files/ViewerState.h"

#include <array>
#include <string>

namespace viewer {

struct OtherFilterBoxes {
    std::string names = "*";   // Text1
    std::string length;        // Text2
    std::string size;          // Text3
    files::Compare nameCompare = files::Compare::Equal;
    files::Compare sizeCompare = files::Compare::Equal;
    std::array<bool, 4> attributes{}; // Hidden, Normal, ReadOnly, System
};

constexpr int kMaxNamePatterns = 16;

struct OtherSetResult {
    bool ok = true;            // false: "too many search criteria" & CR LF & message
    std::string message;       // the whole message text when !ok
};

// "Set": writes `c` and slot 6's extension list in `state`. A 17th pattern
// stops at once: patterns and case are already set (the last index -1),
// length, size, attributes and text keep their values.
OtherSetResult setOtherFilter(files::OtherFilterCriteria& c, files::ViewerState& state,
                              const OtherFilterBoxes& boxes);

// The reset of the strip's "Set default" on the Other tab: no criterion.
void resetOtherFilter(files::OtherFilterCriteria& c);

} // namespace viewer
