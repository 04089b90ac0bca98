// The shapes file: 63 geometry lines, a free line 64, the section line 65,
// then one record per tangram of 24 comma-separated whole numbers (number,
// box left, box top, then orientation, x, y of each piece in board drawing
// coordinates). Records whose number is 0 or less are hidden. Std-only.
#pragma once

#include "games/puzzles/tangrams/TangramGeometry.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace tangram {

inline constexpr int kMaxTangrams = 500;
inline constexpr const char* kTooMany = "Cannot handle more than 500 Tangrams";

// One tangram, relative to the top-left corner of its outline box.
struct Target {
    std::array<int, kPieces> orient{};
    std::array<int, kPieces> x{};
    std::array<int, kPieces> y{};
};

using Record = std::array<long long, 24>;

struct ShapesRead {
    bool ok = false;
    std::string error;            // why the file was refused
    std::vector<Target> targets;  // the shown records, in order
    std::vector<std::string> lines; // the file's lines as read
};

// The file's length, 0 when it is missing, empty or unreadable.
long long fileLength(const std::filesystem::path& path);

// Reads and checks the records. A file shorter than 65 lines, a record
// without 24 numbers, a value outside 16 bits, an orientation code the piece
// does not have, or more than 500 shown records refuses the whole file.
ShapesRead readShapes(const std::filesystem::path& path);
ShapesRead parseShapes(const std::vector<std::string>& lines);

// The record line as the file holds it.
std::string recordLine(const Record& r);

// Rewrites the file without the `shown`-th shown record (1-based): shown
// records are renumbered from 1, hidden ones stay as they are. Written beside
// the file and renamed into place; false (file unchanged) on failure.
bool removeShown(const std::filesystem::path& path, int shown, std::string* error = nullptr);
// The lines removeShown writes, from a file that was read whole (read.ok).
std::vector<std::string> linesWithoutShown(const ShapesRead& read, int shown);

// Adds one record at the end, by a whole rewrite beside the file; false (file
// unchanged) on failure, and for a record readShapes would refuse.
bool appendRecord(const std::filesystem::path& path, const Record& record, std::string* error = nullptr);
// What appendRecord does to the file's lines; false (lines unchanged) for a
// record readShapes would refuse.
bool appendRecordTo(std::vector<std::string>& lines, const Record& record, std::string* error = nullptr);

// Copies `from` to `to` (replacing it) through a file beside `to`.
bool copyShapes(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error = nullptr);

// A new shapes file: our header, a free line, the section line, no records.
std::vector<std::string> emptyShapesFile();

} // namespace tangram
