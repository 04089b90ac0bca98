// Our own tangram shapes: the seven pieces joined edge to edge at random,
// compact or long, each shape checked by the same tests as the Append command
// and written by the same code. Used by the build's generator and its tests.
#pragma once

#include "games/puzzles/tangrams/TangramBoard.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tangram {

// One arrangement drawn from `seed`: pieces laid on the board with their box
// corner at (35, 35) in drawing coordinates, or nullopt when the draw did not
// give a shape that passes the append checks.
std::optional<TangramBoard> makeShape(const Geometry& g, unsigned seed);

// Whether no two pieces share an inside pixel.
bool piecesOverlap(const TangramBoard& t);

// A new shapes file at `path` with `count` shapes; false with a reason.
bool writeShapesFile(const std::filesystem::path& path, int count, std::string* error = nullptr);

} // namespace tangram
