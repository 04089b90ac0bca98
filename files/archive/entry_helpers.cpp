/*
 * Supplies the small conversions that the archive readers and the viewer share: dates, names,
 * compression method texts, checksums and the error box. Dates are doubles counting days from 30
 * December 1899, with the time of day as the fraction. DOS and Windows file times are turned into
 * this form, and dateToParts takes it apart again for display. The functions keep no state between
 * calls, apart from a CRC table built on first use.
 */
#include "files/archive/entry_helpers.h"

#include "files/ViewerState.h"
#include "files/talk.h"
#include "platform/text.h"

#include <array>
#include <cmath>
#include <ctime>

namespace files {

namespace {

bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1 to 12, as it indexes the table; partsToDate tests the month before calling
// this.
int daysInMonth(int y, int m)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leapYear(y) ? 29 : kDays[m - 1];
}

// Days from 1970-01-01 to the civil date (proleptic Gregorian).
long long daysFromCivil(long long y, unsigned m, unsigned d)
{
    // January and February count as the end of the previous year, which puts the leap day last and
    // keeps the month formula regular.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days, and 719468 moves the zero to 1970. For 1970-01-01 the era is
    // 4 and doe is 135080, so 584388 + 135080 - 719468 gives 0.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

constexpr long long kDays1899To1970 = 25569;

std::array<std::uint32_t, 256> makeCrcTable()
{
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
    return t;
}

} // namespace

// On an invalid field it returns false and leaves out unchanged. Noon on 1970-01-01 gives 25569.5.
bool partsToDate(const DateParts& p, double& out)
{
    if (p.month < 1 || p.month > 12 || p.day < 1 || p.day > daysInMonth(p.year, p.month) || p.hour < 0 ||
        p.hour > 23 || p.minute < 0 || p.minute > 59 || p.second < 0 || p.second > 59)
        return false;
    const long long days = daysFromCivil(p.year, static_cast<unsigned>(p.month), static_cast<unsigned>(p.day)) + kDays1899To1970;
    out = static_cast<double>(days) + (p.hour * 3600 + p.minute * 60 + p.second) / 86400.0;
    return true;
}

DateParts dateToParts(double date)
{
    // Whole seconds, rounded, so 0.99999 of a second does not show one short.
    const long long secs = std::llround(date * 86400.0);
    long long days = secs / 86400;
    long long rest = secs % 86400;
    // Division truncates towards zero, so dates before day zero leave a negative rest. For -0.25
    // the rest is -21600, which becomes 64800 (18:00) on the day before.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // The reverse of daysFromCivil, with the same years starting in March; mp counts months from
    // March as 0.
    long long z = days - kDays1899To1970 + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    DateParts p;
    p.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    p.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Gives January and February back to the following calendar year.
    p.year = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (p.month <= 2));
    p.hour = static_cast<int>(rest / 3600);
    p.minute = static_cast<int>(rest % 3600 / 60);
    p.second = static_cast<int>(rest % 60);
    return p;
}

// Unpacks the bit fields: 0x5821 is year 44 after 1980, month 1, day 1, so 2024-01-01. Seconds are
// stored halved. Impossible values, such as month 0, give the fallback date.
double DosTimeToDate(std::uint16_t dosDate, std::uint16_t dosTime)
{
    DateParts p;
    p.year = 1980 + (dosDate >> 9);
    p.month = (dosDate >> 5) & 15;
    p.day = dosDate & 31;
    p.hour = dosTime >> 11;
    p.minute = (dosTime >> 5) & 63;
    p.second = (dosTime & 31) * 2;
    double d = 0;
    return partsToDate(p, d) ? d : kFallbackDate;
}

double FileTimeToDate(std::uint64_t fileTime, bool toLocal)
{
    // A zero time is replaced by a fixed one, so it does not show as the year 1601.
    if (fileTime == 0)
        fileTime = 119600172000000000ULL;
    // The input counts 100-nanosecond steps from 1601; 109205 is the number of days from there to
    // 30 December 1899.
    double date = static_cast<double>(fileTime) / 10000.0 / 86400000.0 - 109205.0;
    if (toLocal) {
        const std::time_t t = static_cast<std::time_t>(fileTime / 10000000ULL) - 11644473600LL;
        std::tm local{};
        // Takes the zone offset in force at that moment, summer time included. If the conversion
        // fails, the date stays in UTC.
        if (localtime_r(&t, &local))
            date += static_cast<double>(local.tm_gmtoff) / 86400.0;
    }
    return date;
}

std::string FormatEntryDate(double date)
{
    const DateParts p = dateToParts(date);
    return platform::formatNumber(p.day, "00") + "-" + platform::kMonthShortNames[static_cast<std::size_t>(p.month - 1)] + "-" +
           platform::formatNumber(p.year % 100, "00") + " " + platform::formatNumber(p.hour, "00") + ":" +
           platform::formatNumber(p.minute, "00");
}

// A backslash separates only when the name has no slash: "a/b\c" splits into "a/" and "b\c". The
// folder keeps its separator, and a name ending in one gives an empty file.
void SplitPath(std::string_view name, std::string& folder, std::string& file)
{
    auto cut = name.rfind('/');
    if (cut == std::string_view::npos)
        cut = name.rfind('\\');
    if (cut == std::string_view::npos) {
        folder.clear();
        file = std::string(name);
        return;
    }
    folder = std::string(name.substr(0, cut + 1));
    file = std::string(name.substr(cut + 1));
}

// Text cut at a NUL keeps its blanks; only text without a NUL is trimmed.
std::string StripNull(std::string_view text)
{
    const auto nul = text.find('\0');
    if (nul != std::string_view::npos)
        return std::string(text.substr(0, nul));
    return platform::trim(text);
}

// Takes what follows the last dot, in lower case: "a.tar.GZ" gives "gz". No dot, or a dot at the
// end, gives an empty text.
std::string GetExt(std::string_view name)
{
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || dot + 1 == name.size())
        return {};
    return platform::toLower(name.substr(dot + 1));
}

std::string UnlistedArchiveKind(std::string_view start)
{
    constexpr std::string_view kSevenZip("7z\xBC\xAF\x27\x1C", 6);
    return start.starts_with(kSevenZip) ? "7z" : std::string();
}

std::string AnsiPtrToString(const char* text) { return text ? std::string(text) : std::string(); }

std::string ZipMethodName(int method, int flags)
{
    // Bits 1 and 2 of the flags select the variant, always 0 to 3, so it fits both tables. Method
    // 8 with flags 2 gives "Deflated:X".
    const int option = (flags >> 1) & 3;
    static constexpr const char* kImplode[] = {"4KDict:2Tree", "8KDict:2Tree", "4KDict:3Tree", "8KDict:3Tree"};
    static constexpr const char* kDeflate[] = {"N", "X", "F", "S"};
    switch (method) {
    case 0: return "Stored";
    case 1: return "Shrunk";
    case 2:
    case 3:
    case 4:
    case 5: return "Reduced:" + std::to_string(method - 1);
    case 6: return std::string("Imploded:") + kImplode[option];
    case 7: return "Tokenized";
    case 8: return std::string("Deflated:") + kDeflate[option];
    case 9: return "EnhDef";
    case 10: return "ImplDCL";
    default: return "Unknown";
    }
}

std::string RarMethodName(int method, int flags)
{
    if (method == 0x30)
        return "Stored";
    // Bits 5 to 7 of the flags give the dictionary size as a power of two: flags 0x80 give 4, and
    // 1 << 10 shows as 1024Kb.
    if (method == 0x33)
        return "Deflated:" + std::to_string(1 << (((flags >> 5) & 7) + 6)) + "Kb";
    return "Unknown";
}

std::string AceMethodName(int method, int)
{
    if (method == 0)
        return "Stored";
    if (method == 1)
        return "Deflated:1024Kb";
    return "Unknown";
}

std::string CabMethodName(int method)
{
    // The high bits hold the window size; LZX is 3, not 2 (that is Quantum).
    switch (method & 15) {
    case 0: return "None";
    case 1: return "MsZip";
    case 2: return "Quantum";
    case 3: return "Lzx";
    default: return {};
    }
}

// Returns true only when the user chooses Retry, so a caller can loop on it.
bool ShowErrorBox(const std::string& title, int number, const std::string& description)
{
    return talk().ask({"Error: " + std::to_string(number) + ". " + description, title, Buttons::RetryCancel,
                       Icon::Critical, 1}) == Answer::Retry;
}

std::uint32_t crc32(const void* data, std::size_t size, std::uint32_t crc)
{
    static const auto table = makeCrcTable();
    const auto* p = static_cast<const unsigned char*>(data);
    // Inverting on entry and on return lets a result be passed back in to continue over the next
    // block; a start value of 0 begins a new checksum.
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

} // namespace files
