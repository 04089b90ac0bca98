// The small texts every table routine shares: size texts, the extension sort
// key, the day-month-year dates of the time columns and their sort keys, and
// the size and age bands of the tree views. Std-only; sizes are 64-bit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace catalyx {

// The program's line break in messages.
inline constexpr const char* kLineBreak = "\n";

// 123 bytes, 1 Kb, 1.5 Mb, 2.25 Gb: the unit that suits the count, three
// decimals at most with trailing zeros dropped.
std::string FormatSizeText(double bytes);
// The SIZE cell of a byte count text in unit 0 (bytes, unchanged) to 3 (Gb):
// whole units when 1 or more (cut after the three-decimal rounding), else the
// three-decimal text; "?" for a unit outside 0..3.
std::string FormatSizeInUnit(std::string_view byteText, int sizeUnit);
// "", " Kb", " Mb", " Gb" for units 0..3 ("" outside).
std::string SizeUnitSuffix(int sizeUnit);
// The hidden column's key: the text after the last "." and two blanks, or
// three blanks for a name without ".".
std::string ExtensionKey(std::string_view name);
// Appends "/" when the last character is not one ("" becomes "/").
void AddTrailingSlash(std::string& path);

// The column's name holds `tag` ("SIZE", "TIME"...): how the kinds of a
// column are told apart.
inline bool ColumnNameHas(const std::string& name, const char* tag) { return name.find(tag) != std::string::npos; }

// A calendar day.
struct Day {
    int year = 0, month = 0, day = 0;
};
// "5 Mar 2004": the day, the month's short name and the year.
std::string DayText(const Day& d);
// Reads "5 Mar 2004" (the table's form), "5/3/2004" and "2004-03-05"; a text
// that names no real day gives nothing.
std::optional<Day> ParseDay(std::string_view text);
// Days from `from` to `to` (positive when `to` is later).
long DaysBetween(const Day& from, const Day& to);
// "yyyymmdd" of a readable date text; "" for any other text, so unreadable
// cells sort before every date when ascending.
std::string DateSortKey(std::string_view text);

// "Kb 0001 and below", "Kb 0100 to 0200", "Mb 0010 to 0020", "Gb 0012.000".
std::string SizeBandText(std::int64_t bytes);
// "today", "days   03", "months 02", "years  01" from `today`; an unreadable
// date gets the band kNoDateBand.
inline constexpr const char* kNoDateBand = "no date";
std::string AgeBandText(std::string_view dateText, const Day& today);
// The local date now.
Day Today();

} // namespace catalyx
