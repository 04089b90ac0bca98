// The topic generator's engine: the five item columns and their ".tpc" file,
// the composing of numbered topic lines from one random item per column, and
// the stick figure's random poses. No widgets here.
//
// A ".tpc" file is five blocks, one per column: a caption line, a count line
// (written " 12 ") and that many item lines. Items are kept trimmed; a blank
// item is written as an empty line that counts, and dropped when read back.
#pragma once

#include "platform/files.h"

#include "platform/random.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace topic {

struct Column {
    std::string caption;
    std::vector<std::string> items;
    bool operator==(const Column&) const = default;
};
using Columns = std::array<Column, 5>;

// The count line as written: a blank for the sign, the digits, a blank.
std::string countLine(int n);

// Parses the lines of an item file; nullopt when it holds fewer lines than its
// counts announce or a count line is no whole number. Lines after the fifth
// block are ignored.
std::optional<Columns> parseItemFile(const std::vector<std::string>& lines);
// Reads `path` (Windows-1252) as above; nullopt also when it cannot be read.
std::optional<Columns> loadItemFile(const std::filesystem::path& path);
// The lines of the file for `columns`.
std::vector<std::string> itemFileLines(const Columns& columns);
// Writes the file through a temporary file and a rename: on failure the old
// file is left whole and false is returned.
platform::WriteResult saveItemFile(const std::filesystem::path& path, const Columns& columns);

// The ".tpc" files of `folder`, the name that sorts last first.
std::vector<std::string> itemFileNames(const std::filesystem::path& folder);

// One item of `items`, each with equal chance, trimmed; empty for no items.
std::string randomItem(const std::vector<std::string>& items, platform::Random& rng, bool reseed);
// The sentence from one draw per column: " WHO IS " before column 2's item,
// a blank before every other; an empty draw adds nothing.
std::string composeSentence(const std::array<std::string, 5>& draws);
// Topic number n right-aligned in four, ".  ", then the sentence.
std::string topicLine(int n, const std::string& sentence);
// A printed line: i right-aligned in four, ".  ", the entry as it stands.
std::string printLine(int i, const std::string& entry);

// The stick figure's pose: one of three lines per limb, one eye.
struct Pose {
    int leftArm = 0, rightArm = 0, rightLeg = 0, leftLeg = 0; // 0 level, 1 raised/bent, 2 lowered/straight
    int eye = 0;                                             // 0 or 1
};
// Limbs take 0, 1, 2 with the chances 1/4, 1/2, 1/4; each eye 1/2.
Pose nextPose(platform::Random& rng, bool reseed);

} // namespace topic
