// What a menu command hands to its engine, one typed record per kind of
// hand-off: what to run, on which region, with which values. The menu
// dispatcher builds them from the rows; CommandEngines runs them (the
// program's own on the host, a recording one in tests).
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "apps/kaleidra/host/requests.h"
#include "imaging/effects/effect_procedures.h"

namespace kaleidra {

enum class Op : std::uint8_t;

// The outside effect `number` with its slider range and start; the host's
// colour option is set (or not) before it is handed over.
struct OutsideRequest {
    std::string title;
    int number = 0;
    int minimum = 0, maximum = 0, start = 0;
};

// An effect procedure on a region; `mode` is the mode or component, -1 for none.
struct ProcedureRequest {
    Op procedure;
    Region region;
    int mode = -1;
};

// A main window colour filter. AnyColour: `first` the chosen colour;
// FindReplace: `first` the colour replaced, `second` the new one; the others
// take neither.
struct MainFilterRequest {
    Op filter;
    std::int32_t first = 0, second = 0;
};

// A 3x3 kernel filter under its progress title, `count` steps.
struct KernelRequest {
    int code = 0;
    std::string title;
    double count = 0;
};

// The picture object's ApplyFilter.
struct PictureFilterRequest {
    int type = 0, size = 0, power = 0, deviation = 0;
};

// The effect frame reads Pic1's colours afresh.
struct ReadColoursRequest {};

// A colour-kill edge; KillColEdge reads the region's x2 and y2 as the
// width and height.
struct KillEdgeRequest {
    effects::KillEdge edge;
    Region region;
};

// A tool window's opener; `index` is the item's (mnuMix 8 and 9), else -1.
struct ToolRequest {
    Op tool;
    int index = -1;
};

// An Image command after its BeginAction; `index` the item's, else -1.
struct ImageRequest {
    Op command;
    int index = -1;
};

// The quick fix's "Soften": the picture object's filter 1 with the saved
// custom filter settings.
struct SoftenRequest {};

using CommandRequest =
    std::variant<ActionOptionsRequest, FilterActionRequest, PictureOperationRequest, OutsideRequest, ProcedureRequest,
                 MainFilterRequest, KernelRequest, PictureFilterRequest, ReadColoursRequest, KillEdgeRequest, ToolRequest,
                 ImageRequest, SoftenRequest>;

} // namespace kaleidra
