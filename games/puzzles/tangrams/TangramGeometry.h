// The seven pieces: their outlines in the eight orientation codes, turn
// shifts, extents and start layout, as the first 63 lines of a shapes file
// give them. Pixels throughout. Pieces 0/1 and 2/4 are congruent pairs, 3 is
// the square (codes 0 and 1 only). Std-only.
#pragma once

#include "games/puzzles/tangrams/TangramRaster.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tangram {

inline constexpr int kPieces = 7;
inline constexpr int kOrients = 8;
inline constexpr int kUnitLength = 24;
inline constexpr int kDiagonalUnit = 34;
inline constexpr int kHeaderLines = 63;
inline constexpr int kStartOrigin = 100; // board origin while the header is read

// Orientation codes a piece takes: 8, or 2 for the square.
inline int orientCount(int piece) { return piece == 3 ? 2 : kOrients; }

struct Outline {
    std::array<Pt, 5> points{}; // the first four are drawn; all five make the box
    int extentW = 0;
    int extentH = 0;
    int turnX = 0; // position shift when a piece turns into this code
    int turnY = 0;
};

struct Geometry {
    std::array<std::array<Outline, kOrients>, kPieces> outline{};
    std::array<int, kPieces> homeX{}; // start position (100 + 24 a)
    std::array<int, kPieces> homeY{};
    std::array<int, kPieces> homeOrient{};

    const Outline& at(int piece, int orient) const { return outline[piece][orient]; }
};

struct GeometryRead {
    std::optional<Geometry> geometry;
    std::string error; // why the header was refused
};

// Reads header lines 1..63 (a stream of comma-separated numbers: 7 start
// positions, then 56 lines of 18 values). Refuses, with a reason, a header
// with too few lines or values, a value that is not a number, or a scaled
// coordinate outside 16 bits; never returns a half-read table.
GeometryRead readGeometry(const std::vector<std::string>& lines);

// One number in the file's plain form ("" on a bad value); `text` must hold
// nothing else but blanks.
std::optional<double> numberField(std::string_view text);

// Our own header: the seven pieces described once, in their orientation
// codes, turn shifts chosen so a piece turns about its middle. 63 lines.
std::vector<std::string> makeHeader();

} // namespace tangram
