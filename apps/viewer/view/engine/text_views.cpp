/*
 * Prepares text for the view window and answers its searches, copies and status lines, with no
 * widget involved. File text is cleaned character by character through one set of rules, which
 * shownAsIs also exposes, so a caller can ask what shownText would leave unchanged. Grid searches
 * and copies read the grid model and leave it as it is; the remaining functions turn numbers or
 * system text into display strings. The functions keep no state between calls, so a search
 * position lives with the caller.
 */
#include "apps/viewer/view/engine/text_views.h"

#include "files/paths.h"
#include "platform/qt_text.h"
#include "platform/text.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace viewer {

std::string documentText(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        // A line feed is under 32 and is dropped, so CR LF yields one line end rather than two.
        if (c == 13)
            out += '\n';
        else if (c >= 32 && c <= 126)
            out += ch;
    }
    return out;
}

namespace {

constexpr bool keptAsIs(char16_t c)
{
    if (c < 0x20)
        return c == u'\t';
    if (c >= 0x7F && c <= 0x9F)
        return false;
    return c != 0xFDD0 && c != 0xFDD1 && c != 0x2029;
}

// How the box shows a character: as it is, as a line end, or as the mark.
enum Shown : unsigned char { kAsIs, kLineEnd, kMark };

// Under U+0100 by a look-up, so the common characters cost one test.
constexpr std::array<unsigned char, 0x100> kLatinShown = [] {
    std::array<unsigned char, 0x100> t{};
    // Line ends are tested first because keptAsIs refuses them too, and they would otherwise turn
    // into marks.
    for (char16_t c = 0; c < 0x100; ++c)
        t[c] = c == u'\n' || c == u'\r' ? kLineEnd : keptAsIs(c) ? kAsIs : kMark;
    return t;
}();

unsigned char shownAs(char16_t c)
{
    if (c < 0x100)
        return kLatinShown[c];
    // From here up the answers must agree with keptAsIs, which refuses the same three characters.
    if (c == 0x2029)
        return kLineEnd;
    return c == 0xFDD0 || c == 0xFDD1 ? kMark : kAsIs;
}

// Not zero when one of the four UTF-16 units at p is not printable ASCII
// (0x20..0x7E): four units a word, tested once for the text most files hold.
std::uint64_t notPlain(const QChar* p)
{
    // The top bit of each unit is the flag. 0x09 - 0x20 wraps to 0xFFE9 and sets it; 0x7F + 0x7F81
    // gives 0x8000 and sets it, while 0x7E gives 0x7FFF and does not. A borrow or carry into the
    // next unit can only start at a unit that is flagged itself, so a zero result is exact.
    constexpr std::uint64_t ones = 0x0001000100010001, high = 0x8000800080008000;
    std::uint64_t x;
    std::memcpy(&x, p, sizeof x);
    return ((x - ones * 0x20) & ~x & high)                // a unit under 0x20
        | (((x + ones * (0x7FFF - 0x7E)) | x) & high);   // one over 0x7E
}

} // namespace

bool shownAsIs(char16_t c)
{
    return keptAsIs(c);
}

ShownText shownText(QStringView text)
{
    ShownText out;
    const qsizetype n = text.size();
    // Room for the worst case, since the loop writes through a raw pointer: a break needs
    // kLongLine characters before it, so 25,000 characters add at most 2. The text is cut to the
    // written length at the end.
    out.text.resize(n + n / kLongLine + 1);
    QChar* to = out.text.data();
    const QChar* from = text.data();
    qsizetype line = 0; // characters since the last line end
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = from[i].unicode();
        const unsigned char kind = shownAs(c);
        if (kind == kLineEnd) {
            if (c == u'\r' && i + 1 < n && from[i + 1] == u'\n')
                ++i;
            *to++ = u'\n';
            line = 0;
            continue;
        }
        // The break waits for a further character, so a line of exactly kLongLine followed by a
        // line end stays whole. A low surrogate goes out first, which lets such a line reach
        // kLongLine + 1 units.
        if (line >= kLongLine && !QChar::isLowSurrogate(c)) {
            *to++ = u'\n';
            out.broken = true;
            line = 0;
        }
        *to++ = kind == kAsIs ? QChar(c) : QChar(kControlMark);
        ++line;
        // After printable ASCII, more that cannot reach the break is copied
        // as it is, sixteen characters a test.
        if (c < 0x7F && kind == kAsIs) {
            // Units i + 1 to i + 16 must exist, hence the 17. The line may fill up to kLongLine
            // here but not pass it, which leaves the break itself to the code above. The tests are
            // joined with a plain |, so four words cost one branch.
            while (i + 17 <= n && line + 16 <= kLongLine
                   && (notPlain(from + i + 1) | notPlain(from + i + 5) | notPlain(from + i + 9)
                       | notPlain(from + i + 13)) == 0) {
                std::memcpy(to, from + i + 1, 16 * sizeof(QChar));
                to += 16;
                i += 16;
                line += 16;
            }
        }
    }
    out.text.truncate(to - out.text.constData());
    return out;
}

bool findInGrid(const platform::GridModel& grid, const std::string& text, int& row, int& col)
{
    const QString wanted = platform::qs(text).toUpper();
    const int lastCol = grid.cols() - 1, lastRow = grid.rows() - 1;
    while (true) {
        // Stepping before testing keeps a repeated search from finding the same cell again. With
        // last column 3, a search from (2, 3) goes on at (3, 1).
        ++col;
        if (col > lastCol) {
            col = 1;
            ++row;
        }
        // A grid with nothing but column 0 ends here too, before a cell outside it is read. Row 1,
        // column 0 makes the next search begin at the first cell.
        if (row > lastRow || lastCol < 1) {
            row = 1;
            col = 0;
            return false;
        }
        if (grid.text(row, col).toUpper().contains(wanted))
            return true;
    }
}

namespace {

bool wordChar(char16_t c)
{
    return QChar(c).isLetterOrNumber() || c == u'_';
}

} // namespace

long findInText(const std::u16string& haystack, const std::u16string& needle, long start, TextFind how)
{
    if (needle.empty() || start < 0 || static_cast<std::size_t>(start) > haystack.size())
        return -1;
    const QString h = QString::fromStdU16String(haystack), n = QString::fromStdU16String(needle);
    const auto cs = how.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // A hit inside a word moves the search on by one character, not by the needle's length, so
    // overlapping places are tried too. For the whole word "cat" in "concat cat", the hit at 3
    // fails because of the "n" before it, and 7 is returned.
    for (qsizetype at = h.indexOf(n, start, cs); at >= 0; at = h.indexOf(n, at + 1, cs)) {
        if (!how.wholeWords)
            return static_cast<long>(at);
        const bool before = at > 0 && wordChar(haystack[static_cast<std::size_t>(at - 1)]);
        const auto end = static_cast<std::size_t>(at + n.size());
        const bool after = end < haystack.size() && wordChar(haystack[end]);
        if (!before && !after)
            return static_cast<long>(at);
    }
    return -1;
}

std::string gridBlockText(const platform::GridModel& grid, int row, int col, int rowSel, int colSel)
{
    // The selection may have been drawn in any direction; both corners belong to the block.
    const int r0 = std::min(row, rowSel), r1 = std::max(row, rowSel);
    const int c0 = std::min(col, colSel), c1 = std::max(col, colSel);
    std::string out;
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            if (c > c0)
                out += '\t';
            out += platform::ss(grid.text(r, c));
        }
        out += "\r\n";
    }
    return out;
}

std::string wholeGridText(const platform::GridModel& grid)
{
    // Without a row below the headings or a column 2, the corners would be swapped into a block
    // that was not meant.
    if (grid.rows() < 2 || grid.cols() < 3)
        return {};
    return gridBlockText(grid, 1, 2, grid.rows() - 1, grid.cols() - 1);
}

CopyRule copyRuleFor(const CopyState& s)
{
    // The order is the rule, as several conditions can hold at once: picture thumbnails win over
    // the picture mode, and a visible grid over the basket and the text.
    if (s.viewMode == files::ViewKind::Thumbnails)
        return CopyRule::ThumbHint;
    if (s.pictureThumbnails)
        return CopyRule::ThumbPicture;
    if (s.viewMode == files::ViewKind::Picture)
        return CopyRule::Picture;
    if (s.viewMode == files::ViewKind::SystemInfo)
        return CopyRule::InfoTree;
    if (s.gridVisible)
        return CopyRule::Grid;
    if (s.basketVisible)
        return CopyRule::Basket;
    if (s.textVisible)
        return CopyRule::Text;
    return CopyRule::Nothing;
}

namespace {

std::string two(std::int64_t v)
{
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}

} // namespace

std::string formatMilliseconds(std::int64_t ms)
{
    // Rounding comes before the split, so 3,599,600 ms becomes 3600 s and reads 1:00:00, not
    // 59:60.
    std::int64_t s = platform::roundHalfEven(static_cast<double>(ms) / 1000.0);
    const std::int64_t h = s / 3600;
    s %= 3600;
    return (h > 0 ? std::to_string(h) + ":" : std::string()) + two(s / 60) + ":" + two(s % 60);
}

std::string mp3Position(std::int64_t seconds)
{
    if (seconds < 60)
        return "0:" + two(seconds);
    // Minutes run on past the hour: 3725 seconds read 62:05.
    return two(seconds / 60) + ":" + two(seconds % 60);
}

std::string remainingText(std::int64_t durationMs, std::int64_t positionMs)
{
    const std::int64_t duration = platform::roundHalfEven(static_cast<double>(durationMs) / 1000.0);
    const std::int64_t position = platform::roundHalfEven(static_cast<double>(positionMs) / 1000.0);
    // Both times are rounded on their own: a length of 10,400 ms at 9,600 ms gives 10 - 10, so the
    // text is already empty. An unknown length of 0 ends the same way.
    const std::int64_t remaining = duration - position;
    if (remaining <= 0)
        return {};
    // The cap keeps the cast within an int.
    return files::FormatDuration(static_cast<int>(std::min<std::int64_t>(remaining, 1'000'000'000)));
}

std::string memoryLine(const char* label, std::uint64_t kb, const char* unit)
{
    return std::string(label) + std::to_string(kb) + unit;
}

std::string keyboardTypeText(int type)
{
    static const char* const kTexts[] = {"IBM\u00AE PC/XT\u00AE ( ) or compatible (83-keys)",
                                         "Olivetti\u00AE ICO (102-keys)",
                                         "IBM PC/AT\u00AE (84-keys) or similar",
                                         "IBM enhanced (101/102-keys)",
                                         "Nokia\u00AE 1050 and similar",
                                         "Nokia 9140 and similar",
                                         "Japanese"};
    return (type >= 1 && type <= 7) ? kTexts[type - 1] : "";
}

std::string driveTypeText(int type)
{
    switch (type) {
    case 1: return "Removable drive";
    case 2: return "Fixed drive";
    case 3: return "Network drive";
    case 4: return "CD-ROM drive";
    case 5: return "RAM-disk";
    default: return {};
    }
}

int drivePicture(const std::string& typeText, int previous)
{
    // The type is known by its first three letters, so rewording the texts of driveTypeText must
    // keep them. "RAM-disk" matches none and keeps the previous picture, as an empty text does.
    const std::string head = platform::toUpper(typeText.substr(0, 3));
    if (head == "REM") return 4;
    if (head == "FIX") return 5;
    if (head == "CD-") return 6;
    if (head == "NET") return 7;
    return previous;
}

// Each figure is written as its line is met, so one may have changed even when the answer is
// false.
bool parseMemInfo(std::string_view text, std::uint64_t& totalKb, std::uint64_t& freeKb)
{
    bool total = false, avail = false;
    for (const auto& line : platform::split(text, "\n")) {
        auto value = [&](std::string_view key, std::uint64_t& out) {
            if (line.rfind(key, 0) != 0)
                return false;
            // A figure past what a count can hold is no figure: the line is taken as absent.
            const auto kb = platform::numberInRange<long long>(
                std::max(0.0, platform::leadingNumber(line.substr(key.size()))), 0,
                std::numeric_limits<long long>::max());
            if (!kb)
                return false;
            out = static_cast<std::uint64_t>(*kb);
            return true;
        };
        // The call stands left of || so that it runs for each line; the flag on the right keeps an
        // earlier find.
        total = value("MemTotal:", totalKb) || total;
        avail = value("MemAvailable:", freeKb) || avail;
    }
    return total && avail;
}

} // namespace viewer
