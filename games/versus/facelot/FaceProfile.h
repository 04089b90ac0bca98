// Face profiles: a board of faces (or other objects), each described by
// yes/no attributes, stored as a text profile (".CSV", one record a line) or
// a record profile (".QZP", 1024-byte records, each a 2-byte little-endian
// length and that many bytes). Records are split at commas into fields.
//
// Record 1 gives the face count and the cell geometry (twips of the board),
// record 2 the attribute count and faces per row, record 3 a sign per
// attribute (negative: the question reads without " has"), records 4 and 5
// the groups, record 6 the picture, kind word and attribute names, then one
// record per face and a record of keywords.
//
// Readers never trust the file: counts outside 1..51 faces, 1..50
// attributes, 50 groups, groups holding more attributes than there are,
// numbers beyond 16 bits, missing records and record lengths beyond 1022
// bytes are failures with a reason. Std-only.
#pragma once

#include "platform/files.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace facelot {

inline constexpr int kMaxFaces = 51;
inline constexpr int kMaxAttributes = 50;
inline constexpr int kMaxGroups = 50;
inline constexpr std::size_t kRecordSize = 1024;

struct Group {
    std::string name;
    int count = 0;
};

struct Face {
    std::string name;
    std::vector<std::string> values; // attribute 1..n at index 0..n-1, as written
};

struct Profile {
    int cellWidth = 0, leftOffset = 0, cellHeight = 0, topOffset = 0;
    int coverWidth = 0, coverHeight = 0; // twips of the board
    int facesPerRow = 1;
    std::vector<int> signs;              // per attribute
    std::vector<Group> groups;           // those with a count above 0, in order
    std::string picture;                 // base name only: the file lies in the program folder
    std::string kind;
    std::vector<std::string> attributes; // names, attribute 1 at index 0
    std::vector<Face> faces;
    std::vector<std::string> keywords;   // per attribute, may be blank

    int faceCount() const { return static_cast<int>(faces.size()); }
    int attributeCount() const { return static_cast<int>(attributes.size()); }
    bool isShape() const { return kind == "Shape"; }
};

// What a reader made of its input: the value, or why there is none.
template <typename T>
class Parsed {
public:
    explicit Parsed(T value) : value_(std::move(value)) {}
    static Parsed failure(std::string why)
    {
        Parsed parsed;
        parsed.why_ = std::move(why);
        return parsed;
    }

    bool ok() const { return value_.has_value(); }
    // The value; only when ok().
    const T& value() const { return *value_; }
    T take() && { return std::move(*value_); }
    // Why it failed; empty when ok().
    const std::string& why() const { return why_; }

private:
    Parsed() = default;
    std::optional<T> value_;
    std::string why_;
};

// Records of a text profile: its lines (any line end), Windows-1252 as UTF-8.
std::vector<std::string> CsvRecords(std::string_view bytes);
// Records of a record profile; a length beyond 1022 or past the file's end fails.
Parsed<std::vector<std::string>> QzpRecords(std::string_view bytes);
// One record per 1024-byte slot, for writing fixtures and converting profiles.
std::string QzpBytes(const std::vector<std::string>& records);

// The profile that the records hold, checked.
Parsed<Profile> ParseProfile(const std::vector<std::string>& records);

// Which profile to load: the pointer file's kind flag and base name.
struct ProfileName {
    int kind = 0;     // 1: record profile
    std::string base; // without extension; may be a full path
    std::string extension() const { return kind == 1 ? ".QZP" : ".CSV"; }
    std::filesystem::path path() const { return base + extension(); }
};

// The pointer file's bytes: at most two lines, a whole number (the kind, 1 a
// record profile, any other a text profile) and a name without control
// characters; anything else is refused with `why`.
std::optional<ProfileName> ParseProfilePointer(std::string_view bytes, std::string& why);
// "Facelot.dat" in the program folder, found without regard to case.
std::filesystem::path ProfilePointerPath(const std::filesystem::path& programFolder);
// Reads "Facelot.dat" from `programFolder`; a base name whose profile is not
// a data file in `currentFolder` (or a missing or damaged pointer file) gives
// the program folder's "Profile" of the same kind. A damaged pointer file is
// marked so and `problem` says why ("" when it read whole or is missing).
ProfileName ResolveProfileName(const std::filesystem::path& programFolder, const std::filesystem::path& currentFolder,
                               std::string* problem = nullptr);
// Writes the pointer file: the kind flag (" 1" or " 0") and the base name.
platform::WriteResult WriteProfilePointer(const std::filesystem::path& programFolder, const ProfileName& name);
// Reads and parses the profile file of either kind (looked up without regard to case).
Parsed<Profile> LoadProfileFile(const std::filesystem::path& path, int kind);

} // namespace facelot
