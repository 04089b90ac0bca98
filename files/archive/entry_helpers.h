// Small helpers the archive readers and their callers share: DOS and file
// times to date-times, entry name splitting, method names, the retry/cancel
// error box. Date-times are days since 1899-12-30 with the time of day as
// the fraction, as the program's date values count them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace files {

struct DateParts {
    int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;
};

// 1980-01-01 03:00:00: what a zero or invalid file time becomes.
constexpr double kFallbackDate = 29221.0 + 3.0 / 24.0;

// The date-time of valid calendar parts; nullopt-like: returns false when not valid.
bool partsToDate(const DateParts& p, double& out);
DateParts dateToParts(double date);
// A DOS date and time; an invalid pair (month 0, day 31 of April...) gives kFallbackDate.
double DosTimeToDate(std::uint16_t dosDate, std::uint16_t dosTime);
// 100-ns units since 1601-01-01; 0 becomes 1980-01-01 03:00:00. `toLocal`
// shifts it by the local zone's offset at that time.
double FileTimeToDate(std::uint64_t fileTime, bool toLocal);
// "DD-MMM-YY HH:MM", month names in English.
std::string FormatEntryDate(double date);

// Splits at the last "/", or, only when there is none, at the last "\"; the
// folder keeps its separator.
void SplitPath(std::string_view name, std::string& folder, std::string& file);
// The text before the first NUL; with no NUL, the text trimmed of blanks.
std::string StripNull(std::string_view text);
// Lower-case extension without the dot; empty for none or a dot at the end.
std::string GetExt(std::string_view name);
// The kind of an archive no reader here lists, by its first bytes ("7z"),
// so a view can say so instead of passing it over; empty for any other file.
std::string UnlistedArchiveKind(std::string_view start);
// Copies a NUL-terminated text; nullptr gives an empty text.
std::string AnsiPtrToString(const char* text);

std::string ZipMethodName(int method, int flags);
std::string RarMethodName(int method, int flags);
std::string AceMethodName(int method, int flags);
// "None", "MsZip", "Quantum", "Lzx" by the low 4 bits of a cabinet folder's
// type (the higher bits hold the window size); others empty.
std::string CabMethodName(int method);

// "Error: <number>. <description>" with Retry and Cancel and a critical icon;
// true for Retry.
bool ShowErrorBox(const std::string& title, int number, const std::string& description);

// CRC-32 as ZIP and RAR use it.
std::uint32_t crc32(const void* data, std::size_t size, std::uint32_t crc = 0);

} // namespace files
