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

// The 23 texts of one file (see GetFileProperties).
extern std::array<std::string, 23> FilePropertyTexts;

// Fills FilePropertyTexts: 1 creation, 5 last access date, 6 last write,
// 8 length (mode 0 grouped in thousands, "" for 0 bytes; else with its
// leading blank), 12 type name, 13 the extension's image number (by state's
// tabs and options), 14 to 21 attribute flags ("True"/"False", 16 empty),
// version texts 0, 2-4, 7, 9-11 empty.
void GetFileProperties(const ViewerState& state, const std::string& path, int mode);
// selector 0 creation, 1 last write; other selectors give "".
std::string FileTimeText(const std::string& path, int selector);
std::string FileTypeName(const std::string& path);
// Writes indexes 17 (hidden), 18 (normal), 19 (read-only), 20 (system).
void ReadAttributeFlags(const std::string& path);
std::string CreationStamp(const std::string& path);

} // namespace files
