// What the file system knows about one file: its times as texts (local
// time), its type name (the MIME type's comment), its attribute flags and
// the property table the properties window shows. Hidden is a leading dot,
// read-only the lack of write permission; archive, compressed, normal,
// system and temporary have no counterpart here and read "False". Version
// strings have no source and stay empty. The creation time is the birth
// time where the file system keeps one, else the last write.
#pragma once

#include "files/ViewerState.h"

#include <array>
#include <cstdint>
#include <string>

namespace files {

// Calendar fields of a time in local time.
struct CalendarTime {
    int year = 1601, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

struct FindData {
    bool found = false;
    bool hidden = false;
    bool readOnly = false;
    bool directory = false;
    CalendarTime creation, lastAccess, lastWrite; // zero times when not found
    std::int64_t size = 0;
    std::string name;
};

// A missing path gives found = false and the zero time (1 January 1601).
FindData GetFindData(const std::string& path);

// "5/3/2004 9:7:3", "5/3/2004", "5 Mar 2004 - 9:7:3", "05Mar2004^09_07_03".
std::string FullTimeText(const CalendarTime& t);
std::string DateText(const CalendarTime& t);
std::string ShortTimeText(const CalendarTime& t);
std::string StampText(const CalendarTime& t);

// What the properties window shows of one file, as read from the file system.
struct FileProperties {
    CalendarTime creation, lastAccess, lastWrite;   // the zero time when not found
    std::int64_t length = 0;                        // SafeFileLen
    std::string typeName;                           // FileTypeName; "" when not found
    int iconIndex = 0;                              // the extension's image number
    bool hidden = false;
    bool readOnly = false;
};

// The attribute flags that have a counterpart here; archive, compressed,
// directory, normal, system and temporary never hold.
struct FileAttributes {
    bool hidden = false;
    bool readOnly = false;
};

// How the length reads: grouped in thousands in the user's form ("" for
// 0 bytes), or the plain number with its leading blank.
enum class LengthText { Grouped, Plain };

// The properties of `path`; the icon index by state's tabs and options.
FileProperties ReadFileProperties(const ViewerState& state, const std::string& path);
FileAttributes ReadFileAttributes(const std::string& path);

// The 23 texts of the properties window's table: 1 creation, 5 last access
// date, 6 last write, 8 length, 12 type name, 13 icon index, 14 to 21
// attribute flags ("True"/"False"; 16, the directory flag, empty), the
// version texts 0, 2-4, 7, 9-11 and 22 empty.
using PropertyTexts = std::array<std::string, 23>;
PropertyTexts PropertyTextsOf(const FileProperties& p, LengthText length);

// The properties window's eight attribute boxes in their order: archive,
// compressed, directory, hidden, normal, read-only, system, temporary. Only
// hidden and read-only can hold.
using AttributeBoxes = std::array<bool, 8>;
AttributeBoxes AttributeBoxesOf(const FileProperties& p);

// selector 0 creation, 1 last write; other selectors give "".
std::string FileTimeText(const std::string& path, int selector);
std::string FileTypeName(const std::string& path);
std::string CreationStamp(const std::string& path);

} // namespace files
