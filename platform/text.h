// The original runtime's text and number conversions, in one place for every
// program. Texts in memory are UTF-8 std::string; files hold Windows-1252,
// converted by toCp1252/fromCp1252 at the file boundary (see files.h).
// Std-only: engines use this without Qt.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

// The months' short names, January first, as every date text writes them.
inline constexpr std::array<const char*, 12> kMonthShortNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Numbers in files and in typed boxes are written and read with "." whatever
// the C library's locale: nothing here looks at LC_NUMERIC.

// Number to text as Str() gives it: a leading blank for zero and positive
// values, "-" for negative; up to 15 significant digits, no trailing zeros,
// exponent form ("1E+20", "1.5E-07") beyond the plain range.
std::string numberText(double value);
// Same digits without the leading blank (CStr / implicit conversion), which
// also writes the 0 before the point that Str leaves out ("0.5", Str " .5").
std::string plainNumberText(double value);

// Val(): the leading number of a text. Blanks, tabs and line feeds are skipped
// anywhere inside the number; "&H" and "&O" prefixes read hexadecimal and
// octal; parsing stops at the first character that cannot continue the
// number; no number gives 0. "&H"/"&O" values up to FFFF read as 16-bit
// signed (&HFFFF is -1), larger ones up to FFFFFFFF as 32-bit signed; a
// trailing "&" reads them as 32-bit (&HFFFF& is 65535). A hexadecimal or octal
// value beyond 32 bits, or a decimal one beyond the double range, gives 0.
double leadingNumber(std::string_view text);

// The texts printf's "%.*f" and "%.*g" give, with "." whatever the C
// library's locale: `decimals` places after the point, `digits` significant
// digits ("%g" drops trailing zeros and takes the exponent form outside its
// range).
std::string fixedText(double value, int decimals);
std::string significantText(double value, int digits = 6);

// The value rounded to the seven significant digits a single-precision
// number is written with (103.7500001 gives 103.75).
double sevenDigits(double value);

// Real to integer as the runtime stores it: halves go to the even neighbour.
std::int64_t roundHalfEven(double value);
// Rounding used by format patterns: halves away from zero, to `digits` places.
double roundHalfAway(double value, int digits = 0);
// The "\" operator: both operands rounded half-even, quotient truncated toward
// zero. Division by zero returns 0 and sets *failed when given.
std::int64_t intDiv(double a, double b, bool* failed = nullptr);
// Mod with the same operand rounding; the sign follows the dividend.
std::int64_t intMod(double a, double b, bool* failed = nullptr);
// Int(): floor. Fix(): toward zero.
double vbInt(double value);
double vbFix(double value);

// Hex$(): upper-case hexadecimal; negative values as 32-bit two's complement.
std::string hexText(std::int64_t value);

// Format(value, pattern) for the numeric patterns the programs use: "0", "00",
// "000", "00000", "0.00", "#0.0", "#,##0", "###,###,###", "0%", and the named
// "Fixed", "Standard", "Percent", "General Number". Rounds halves away from zero.
std::string formatNumber(double value, std::string_view pattern);
// The decimal point and thousands separator of the locale the user's
// environment names (LC_ALL, else LC_NUMERIC, else LANG), read without
// touching the C library's own locale. A locale that names none (C, POSIX,
// one not installed) gives "." and ","; a separator Windows-1252 cannot hold
// (a narrow no-break space) gives the no-break space.
struct NumberSeparators {
    std::string point = ".";
    std::string thousands = ",";
};
NumberSeparators userNumberSeparators();
// formatNumber's text with the user's separators, for the few shown texts
// that follow the user's locale (size texts, thousands groups). For patterns
// without literal text.
std::string formatNumberForUser(double value, std::string_view pattern);

// Format(text, "@@@"): right-aligned in as many characters as there are "@";
// "!@@@" left-aligns. Longer texts are kept whole.
std::string formatText(std::string_view text, std::string_view pattern);

// Like: "?" one character, "*" any run, "#" one digit, "[a-z]" a set,
// "[!a-z]" not in the set. Binary compare by default; `ignoreCase` for the
// text-compare mode.
bool like(std::string_view text, std::string_view pattern, bool ignoreCase = false);

// Case-insensitive comparison (ASCII and Windows-1252 letters): <0, 0, >0.
int compareNoCase(std::string_view a, std::string_view b);
bool equalsNoCase(std::string_view a, std::string_view b);
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);
// ASCII letter case, the same in every locale (the C library's toupper
// leaves 'i' as it is under a Turkish locale): for extensions, format keys
// and the programs' own codes. Only A-Z and a-z change; every other byte,
// and so every byte of a multi-byte character, stays. Users' words fold
// through toUpper/toLower instead.
constexpr bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
constexpr char asciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
constexpr char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
std::string asciiUpper(std::string_view text);
std::string asciiLower(std::string_view text);
bool equalsAsciiNoCase(std::string_view a, std::string_view b);
// ".GIF" ends "pic.gif": `text` ends in `suffix` with ASCII case ignored.
bool endsWithAsciiNoCase(std::string_view text, std::string_view suffix);
std::string trim(std::string_view text);   // blanks only, as Trim$
std::string ltrim(std::string_view text);
std::string rtrim(std::string_view text);

// A number from a file checked against the range its use allows, before it
// becomes an integer: `value` is empty and `reason` says why ("100000000000 is
// out of range (0 to 255)", "not a number") when it does not fit, so a damaged
// file can never give an out-of-range integer. The reader shows the reason
// with the file's name.
template <std::integral T>
struct CheckedNumber {
    std::optional<T> value;
    std::string reason;
    explicit operator bool() const { return value.has_value(); }
    T operator*() const { return *value; }
};
// How a real becomes a whole number: truncated toward zero (the integer
// conversion of an assignment) or halves to the even neighbour (CInt).
enum class Rounding { TowardZero, HalfEven };
std::optional<long long> checkedWholeNumber(double value, long long lo, long long hi, Rounding rounding,
                                            std::string* reason);
template <std::integral T = int>
CheckedNumber<T> numberInRange(double value, T lo = std::numeric_limits<T>::min(),
                               T hi = std::numeric_limits<T>::max(), Rounding rounding = Rounding::TowardZero)
{
    static_assert(sizeof(T) <= sizeof(long long) && (std::is_signed_v<T> || sizeof(T) < sizeof(long long)));
    CheckedNumber<T> out;
    if (auto n = checkedWholeNumber(value, lo, hi, rounding, &out.reason))
        out.value = static_cast<T>(*n);
    return out;
}
// The same held to the range instead: a value past either end gives that
// end (NaN, which no reading of a text gives, the upper one). For typed
// values and counts that may only be too large, never for a file's field,
// whose out-of-range value is damage to report.
template <std::integral T = int>
T numberHeldInRange(double value, T lo = std::numeric_limits<T>::min(), T hi = std::numeric_limits<T>::max(),
                    Rounding rounding = Rounding::TowardZero)
{
    if (const auto n = numberInRange<T>(value, lo, hi, rounding))
        return *n;
    return value < static_cast<double>(lo) ? lo : hi;
}
// The same for Val()'s reading of a field (leadingNumber).
template <std::integral T = int>
CheckedNumber<T> leadingNumberInRange(std::string_view text, T lo = std::numeric_limits<T>::min(),
                                      T hi = std::numeric_limits<T>::max(),
                                      Rounding rounding = Rounding::TowardZero)
{
    return numberInRange<T>(leadingNumber(text), lo, hi, rounding);
}

// A whole number standing alone in a field of a data file: blanks around it
// and a sign before it allowed, nothing else. nullopt for anything else and
// for more than `maxDigits` digits (at most 18), so a damaged file can never
// give a number out of range.
std::optional<long long> wholeNumber(std::string_view text, int maxDigits = 9);
// A real number standing alone in a text: blanks and tabs around it, a sign,
// "." as the decimal point and an exponent allowed, nothing else. nullopt for
// anything else and for a value beyond the double range.
std::optional<double> realNumber(std::string_view text);

// Appends one code point as UTF-8; a surrogate or a value past U+10FFFF
// becomes U+FFFD.
void appendUtf8(std::string& out, char32_t cp);

// How many bytes from the start of `bytes` are valid UTF-8, whole characters
// only (overlong forms, surrogates and values past U+10FFFF are not).
std::size_t validUtf8Length(std::string_view bytes);
// The bytes as valid UTF-8, for a page or a file that must be UTF-8: valid
// UTF-8 stays as it is, and each byte that is not part of it (a Latin-1
// name's) becomes U+FFFD, the shown form of a name.
std::string validUtf8(std::string_view bytes);

// Windows-1252 bytes to UTF-8 and back. Characters with no Windows-1252 code
// become '?'.
std::string fromCp1252(std::string_view bytes);
std::string toCp1252(std::string_view utf8);
// toCp1252's bytes appended to `out`, without a string of their own.
void appendCp1252(std::string& out, std::string_view utf8);
// True when toCp1252 loses nothing: every character has a Windows-1252 code.
// Bytes that are not valid UTF-8 (a file name in another encoding) do not fit.
bool fitsCp1252(std::string_view utf8);

// The byte-order mark of UTF-8. Files this suite writes hold Windows-1252
// where every character fits, else UTF-8 after this mark (joinTextLines).
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The text of a user's file as UTF-8: a UTF-8 or UTF-16 (either byte order)
// byte-order mark decides the encoding and is dropped; without one, valid
// UTF-8 stays as it is and anything else reads as Windows-1252. `cut` says
// the bytes are only the start of the file, so a character split at their
// end is dropped instead of making the UTF-8 invalid. Unpaired UTF-16
// surrogates become U+FFFD.
std::string decodeUserText(std::string_view bytes, bool cut = false);

// The blanks a bare comma-and-quote item is trimmed of.
inline constexpr bool isItemBlank(char c) { return c == ' ' || c == '\t'; }

// The items of comma-and-quote records (readItems and readCsvRecords in
// files.h read by these rules) as views, without a string of their own: each
// item views the text read or, where doubled quotes stand for one, a buffer
// kept from read to read, so a reader taking record after record allocates
// only when a record needs more room than any before it.
// Blanks and tabs before an item are skipped; a quoted item runs to its
// closing quote (a doubled quote stands for one) and anything after that
// quote up to the separator is dropped; an unclosed one takes the rest of
// the text; a bare item is trimmed of blanks and tabs; n commas give n + 1
// items.
class ItemReader {
public:
    ItemReader() = default;
    // The items may view this reader's own buffer.
    ItemReader(const ItemReader&) = delete;
    ItemReader& operator=(const ItemReader&) = delete;

    // The items of one line, where only commas separate them. `line` must
    // outlive the items; they stay until the next read.
    void readLine(std::string_view line);
    // The record of CSV text from `at`, where CR, LF or CR LF outside quotes
    // ends it: gives where the next record starts, past that line end.
    std::size_t readRecord(std::string_view text, std::size_t at);

    std::size_t size() const { return items_.size(); }
    std::string_view operator[](std::size_t k) const;
    // Item k, or "" past the last.
    std::string_view itemOr(std::size_t k) const;
    // Where the quote opened that the last read left unclosed; npos when none.
    std::size_t openQuote() const { return openQuote_; }

private:
    struct Span {
        std::size_t at = 0;
        std::size_t size = 0;
        bool unquoted = false; // in unquoted_, not in text_
    };
    std::size_t scanItem(std::size_t at, bool lineEnds);
    void start(std::string_view text);

    std::string_view text_;
    std::vector<Span> items_;
    std::string unquoted_; // the items that held doubled quotes, one after another
    std::size_t openQuote_ = std::string_view::npos;
};

// Split on a separator, keeping empty fields (Split()). An empty text gives no
// fields; an empty separator gives the whole text as one field.
std::vector<std::string> split(std::string_view text, std::string_view separator);

// A path's bytes as they stand in a file address or a wastebasket record:
// every byte but unreserved ASCII (letters, digits, "-._~") and the slash
// percent-encoded, whatever the bytes are.
std::string percentEncodedPath(std::string_view bytes);

// The time now on this machine's clock, in `format` (strftime's).
std::string localTimeNow(const char* format);

} // namespace platform
