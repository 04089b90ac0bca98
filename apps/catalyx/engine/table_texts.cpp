/*
 * Turns byte counts, file names and date texts into the short strings that table cells, sort keys
 * and tree groups are made of. The size texts divide by powers of 1024 and differ in how they cut
 * decimals. Date work goes through ParseDay, which brings three written forms to one checked Day;
 * DateSortKey and AgeBandText build on it, so a text it refuses becomes an empty key or the
 * no-date band. Numbers in keys and bands are zero-padded so that comparing them as text follows
 * their value. Apart from Today, which reads the clock, results depend on the arguments and the
 * platform helpers.
 */
#include "apps/catalyx/engine/table_texts.h"

#include "platform/text.h"

#include <array>
#include <cctype>
#include <cmath>
#include <ctime>

namespace catalyx {

namespace {

// Expects a text with three decimals. The longest run of zeros is tried first, since testing a
// single zero first would leave "2.000" as "2.00": here "2.000" gives "2", "1.500" gives "1.5" and
// "2.250" gives "2.25".
std::string dropZeroDecimals(std::string t)
{
    // Without this a whole number such as "100" would lose its own zeros.
    if (t.find('.') == std::string::npos)
        return t;
    if (t.size() >= 4 && t.compare(t.size() - 3, 3, "000") == 0)
        t.resize(t.size() - 4);
    else if (t.size() >= 2 && t.compare(t.size() - 2, 2, "00") == 0)
        t.resize(t.size() - 2);
    else if (!t.empty() && t.back() == '0')
        t.resize(t.size() - 1);
    return t;
}

// Month is checked before it indexes kDays, so any integers may be passed. 29 February passes in
// 2004 and 2000 but not in 1900.
bool validDay(int y, int m, int d)
{
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1)
        return false;
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return d <= kDays[m - 1] + ((m == 2 && leap) ? 1 : 0);
}

// Years are counted from 1 March, so January and February belong to the year before and a leap day
// falls last. 1 March 2000 gives era 5 and day 0 within it, hence 5 * 146097 = 730485. Only
// differences between two results matter to DaysBetween.
long dayNumber(const Day& d)
{
    // Days since a fixed epoch (civil calendar).
    const int y = d.year - (d.month <= 2 ? 1 : 0);
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}

// Each character of seps separates on its own, and a run of them yields no empty word, so doubled
// blanks in a date do no harm.
std::vector<std::string> words(std::string_view text, std::string_view seps)
{
    std::vector<std::string> out;
    std::string cur;
    for (char c : text) {
        if (seps.find(c) != std::string_view::npos) {
            if (!cur.empty())
                out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty())
        out.push_back(cur);
    return out;
}

// Accepts one to four digits and no sign or blank; the length limit also keeps the sum well inside
// an int.
std::optional<int> digits(const std::string& s)
{
    if (s.empty() || s.size() > 4)
        return std::nullopt;
    int v = 0;
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

// The width counts digits without the sign, so -3 at width 2 gives "-03". A longer number is kept
// whole.
std::string zeroPad(long v, int width)
{
    std::string s = std::to_string(v < 0 ? -v : v);
    while (static_cast<int>(s.size()) < width)
        s.insert(s.begin(), '0');
    return v < 0 ? "-" + s : s;
}

} // namespace

std::string FormatSizeText(double x)
{
    if (x >= 1073741824.0)
        return dropZeroDecimals(platform::formatNumberForUser(x / 1024 / 1024 / 1024, "#0.000")) + " Gb";
    if (x >= 1048576.0)
        return dropZeroDecimals(platform::formatNumberForUser(x / 1024 / 1024, "#0.000")) + " Mb";
    if (x >= 1024.0)
        return dropZeroDecimals(platform::formatNumberForUser(x / 1024, "#0.000")) + " Kb";
    return std::to_string(static_cast<long long>(std::floor(x))) + " bytes";
}

std::string FormatSizeInUnit(std::string_view byteText, int sizeUnit)
{
    if (sizeUnit == 0)
        return std::string(byteText);
    if (sizeUnit < 0 || sizeUnit > 3)
        return "?";
    // The rounded text, not v, decides whether to cut: 1048200 bytes in unit 2 is 0.99964, which
    // becomes "1.000" and so "1" rather than a fraction.
    const double v = platform::leadingNumber(byteText) / std::pow(1024.0, sizeUnit);
    // A cell of the table: written with "." and read back the same way.
    const std::string t = platform::formatNumber(v, "#0.000");
    if (platform::leadingNumber(t) >= 1.0)
        return t.substr(0, t.find('.'));
    return t;
}

std::string SizeUnitSuffix(int sizeUnit)
{
    static constexpr const char* kSuffixes[4] = {"", " Kb", " Mb", " Gb"};
    return (sizeUnit >= 0 && sizeUnit <= 3) ? kSuffixes[sizeUnit] : "";
}

// Only the last dot counts: "a.tar.gz" gives "gz" and two blanks, and a name ending in a dot gives
// the two blanks alone.
std::string ExtensionKey(std::string_view name)
{
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return "   ";
    return std::string(name.substr(dot + 1)) + "  ";
}

void AddTrailingSlash(std::string& path)
{
    if (path.empty() || path.back() != '/')
        path += '/';
}

std::string DayText(const Day& d)
{
    // Guards the index into the month names; the day and year are printed unchecked.
    if (d.month < 1 || d.month > 12)
        return {};
    return std::to_string(d.day) + " " + platform::kMonthShortNames[static_cast<std::size_t>(d.month - 1)] + " " +
           std::to_string(d.year);
}

std::optional<Day> ParseDay(std::string_view text)
{
    const std::string t = platform::trim(text);
    // The dash is looked for first and settles the form: a text holding one is never tried as
    // another form, even when it fails.
    if (t.find('-') != std::string::npos) {
        const auto w = words(t, "-");
        if (w.size() == 3) {
            const auto y = digits(w[0]), m = digits(w[1]), d = digits(w[2]);
            if (y && m && d && validDay(*y, *m, *d))
                return Day{*y, *m, *d};
        }
        return std::nullopt;
    }
    if (t.find('/') != std::string::npos) {
        // Only this form drops what follows the first blank, so "5/3/2004 12:30" still reads as 5
        // March.
        const auto w = words(t.substr(0, t.find(' ')), "/");
        if (w.size() == 3) {
            const auto d = digits(w[0]), m = digits(w[1]), y = digits(w[2]);
            if (y && m && d && validDay(*y, *m, *d))
                return Day{*y, *m, *d};
        }
        return std::nullopt;
    }
    const auto w = words(t, " ");
    if (w.size() != 3)
        return std::nullopt;
    // Stays 0 when no month name matches, and validDay then refuses it.
    int month = 0;
    for (std::size_t i = 0; i < platform::kMonthShortNames.size(); ++i)
        if (platform::equalsNoCase(w[1], platform::kMonthShortNames[i]))
            month = static_cast<int>(i) + 1;
    const auto d = digits(w[0]), y = digits(w[2]);
    if (!d || !y || !validDay(*y, month, *d))
        return std::nullopt;
    return Day{*y, month, *d};
}

long DaysBetween(const Day& from, const Day& to) { return dayNumber(to) - dayNumber(from); }

std::string DateSortKey(std::string_view text)
{
    const auto d = ParseDay(text);
    if (!d)
        return {};
    return zeroPad(d->year, 4) + zeroPad(d->month, 2) + zeroPad(d->day, 2);
}

std::string SizeBandText(std::int64_t n)
{
    // Zero and negative counts land here too.
    if (n <= 1024)
        return "Kb 0001 and below";
    const double x = static_cast<double>(n);
    if (n >= 10737141824LL) {
        const std::string t = platform::formatNumber(x / 1073741824.0, "#0.000");
        const std::string whole = t.substr(0, t.find('.'));
        return "Gb " + zeroPad(std::stol(whole), 4) + t.substr(t.find('.'));
    }
    if (n >= 1048576) {
        long v = static_cast<long>(platform::roundHalfEven(x / 1048576.0));
        v = static_cast<long>(std::floor((v + 1) / 10.0)) * 10;
        return "Mb " + zeroPad(v == 0 ? 1 : v, 4) + " to " + zeroPad(v + 10, 4);
    }
    // Rounds to whole Kb, then down to a hundred: 256000 bytes is 250 Kb and gives "Kb 0200 to
    // 0300". The lowest band starts at 1 instead of 0.
    long v = static_cast<long>(platform::roundHalfEven(x / 1024.0));
    v = static_cast<long>(std::floor(v / 100.0)) * 100;
    return "Kb " + zeroPad(v == 0 ? 1 : v, 4) + " to " + zeroPad(v + 100, 4);
}

std::string AgeBandText(std::string_view dateText, const Day& today)
{
    const auto d = ParseDay(dateText);
    if (!d)
        return kNoDateBand;
    // Counts calendar months, not spans of days: 31 January to 1 February is already "months 01".
    const long m = (today.year - d->year) * 12L + (today.month - d->month);
    const long days = DaysBetween(*d, today);
    if (m == 0 && days == 0)
        return "today";
    if (m == 0)
        return "days   " + zeroPad(days, 2);
    if (m <= 11)
        return "months " + zeroPad(m, 2);
    // Reached from 12 months on, so the years differ by at least 1.
    return "years  " + zeroPad(today.year - d->year, 2);
}

Day Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // The C library counts years from 1900 and months from 0, while Day holds both as written.
    return Day{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

} // namespace catalyx
