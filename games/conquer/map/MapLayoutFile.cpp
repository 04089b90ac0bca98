/*
 * Turns a MapModel into the text lines of a map layout file and reads such lines back, refusing a
 * damaged file with a reason. writeMapLayout writes head, player colours, region blocks, bridges,
 * blitz, breaks and marker positions; readHead and readBody take the same sections in the same
 * order, so a change on one side needs its match on the other. A read runs on one Reader whose
 * cursor only moves forward, and a Fault thrown below the public read functions becomes their
 * error text. Positions are read as written; scalePositions is a separate step.
 */
#include "games/conquer/map/MapLayoutFile.h"

#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace conquer {

namespace {

using platform::Item;

std::string intText(long v)
{
    return std::to_string(v);
}

// Single-precision positions: at most seven significant digits, plain
// decimal form, no exponent.
std::string realText(double v)
{
    const double rounded = platform::sevenDigits(v);
    // Zero, infinity and NaN all become "0", since real() refuses a non-finite number when the
    // file is read back.
    if (rounded == 0 || !std::isfinite(rounded))
        return "0";
    // Ten decimals are made and the spare zeros cut again: 12.5 goes from "12.5000000000" to
    // "12.5". The loop stops at the decimal point, so 100 becomes "100." and keeps its own zeros;
    // the point goes last.
    std::string s = platform::fixedText(rounded, 10);
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}

// The false sets number items apart from the Item::string fields that carry names, letters and
// link texts.
Item numberItem(long v)
{
    return {intText(v), false};
}

Item realItem(double v)
{
    return {realText(v), false};
}

// The reader refuses an area without a card letter, so an area with no card gets one drawn here.
// The draw happens only for such areas and can give G, H or S, not X. The map is const and does
// not learn the letter, so writing it again may give another one.
std::string cardLetterForFile(CardKind card, const std::function<int()>& draw)
{
    if (card == CardKind::None) {
        switch (draw()) {
        case 2: return "H";
        case 3: return "S";
        default: return "G";
        }
    }
    switch (card) {
    case CardKind::Horse: return "H";
    case CardKind::Soldier: return "S";
    case CardKind::Wild: return "X";
    default: return "G";
    }
}

} // namespace

std::string dateLineText(int year, int month, int day, int hour, int minute, int second)
{
    // Month comes first and the parts are padded with zeros: month 3 and day 9 start the line with
    // "03-09-".
    char buf[40];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d %02d:%02d:%02d", month, day, year, hour, minute, second);
    return buf;
}

std::string dateLineNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0, hence the two corrections.
    return dateLineText(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        local.tm_sec);
}

int drawCardCode(platform::Random& random)
{
    random.seedFromClock();
    // With next() from 0 up to 1 the product lies between 1 and 4, and rounding can give 4, which
    // is folded into 3: 0.9 gives 3.7, then 4, then 3. The codes are therefore not equally likely:
    // 1 has about a sixth of the range, 2 a third and 3 a half.
    const auto k = platform::roundHalfEven(random.next() * 3 + 1);
    return k == 4 ? 3 : static_cast<int>(k);
}

LayoutText writeMapLayout(const MapModel& map, const WriteOptions& options)
{
    LayoutText out;
    // Checked before a line is made: a map that cannot be written whole is
    // not written at all.
    const DerivedRecords derived = deriveRecords(map);
    if (!derived.ok) {
        out.error = derived.error;
        return out;
    }
    // A caller can supply its own draw to fix the letters; otherwise each draw reseeds the shared
    // generator from the clock.
    const std::function<int()> draw =
        options.drawCard ? options.drawCard : std::function<int()>([] { return drawCardCode(platform::rng()); });
    auto& lines = out.lines;
    lines.push_back(map.title.empty() ? std::string(kDefaultTitle) : map.title);
    lines.push_back(options.dateLine.empty() ? dateLineNow() : options.dateLine);
    lines.push_back(platform::writeItems({numberItem(map.regionCount), numberItem(map.areaCount)}));
    lines.push_back(map.picture);
    std::vector<Item> colours;
    // Flattened player by player into one line, the order in which readBody splits its 12 fields
    // again.
    for (const Rgb& c : map.playerColours)
        for (int v : c)
            colours.push_back(numberItem(v));
    lines.push_back(platform::writeItems(colours));

    for (int r = 1; r <= map.regionCount; ++r) {
        const Region& region = map.regions[static_cast<std::size_t>(r)];
        // The member count has to stand in the region's record, ahead of its areas, because the
        // reader uses it to know how many area records follow. Hence one pass to count and a
        // second to write.
        int members = 0;
        for (int a = 1; a <= map.areaCount; ++a)
            members += map.areas[static_cast<std::size_t>(a)].region == r ? 1 : 0;
        lines.push_back(platform::writeItems({numberItem(r), numberItem(members), numberItem(region.colour[0]),
                                              numberItem(region.colour[1]), numberItem(region.colour[2]),
                                              Item::string(region.name), numberItem(region.armies)}));
        for (int a = 1; a <= map.areaCount; ++a) {
            const Area& area = map.areas[static_cast<std::size_t>(a)];
            // An area's region is not written as a field; the block it stands in tells the reader
            // which region it belongs to.
            if (area.region != r)
                continue;
            lines.push_back(platform::writeItems({numberItem(a), Item::string(cardLetterForFile(area.card, draw)),
                                                  Item::string(area.name), Item::string(area.neighbours),
                                                  numberItem(area.fillCorner)}));
        }
    }
    lines.push_back("BRIDGES BETWEEN REGIONS");
    for (const NumberedText& b : derived.bridges)
        lines.push_back(platform::writeItems({numberItem(b.number), Item::string(b.text)}));
    // Area number 0 ends the bridge list, whose length is not written anywhere else.
    lines.push_back(platform::writeItems({numberItem(0), Item::string("  ")}));
    lines.push_back("BLITZ");
    // No end mark follows here or after the breaks: the reader takes exactly areaCount blitz lines
    // and regionCount break lines, so the derived lists must have those lengths.
    for (const NumberedText& b : derived.blitz)
        lines.push_back(platform::writeItems({numberItem(b.number), Item::string(b.text)}));
    lines.push_back("BREAKS");
    for (const NumberedText& b : derived.breaks)
        lines.push_back(platform::writeItems({numberItem(b.number), Item::string(b.text)}));
    lines.push_back("X,Y Coordinates for Areas");
    lines.push_back(platform::writeItems({realItem(options.twipsX), realItem(options.twipsY)}));
    // Starts at 0, unlike the region loop below: slot 0 of the areas has a position of its own,
    // and the reader expects areaCount + 1 lines.
    for (int a = 0; a <= map.areaCount; ++a) {
        const Area& area = map.areas[static_cast<std::size_t>(a)];
        lines.push_back(platform::writeItems({numberItem(a), realItem(area.left), realItem(area.top)}));
    }
    lines.push_back("X,Y Coordinates for Regions");
    for (int r = 1; r <= map.regionCount; ++r) {
        const Region& region = map.regions[static_cast<std::size_t>(r)];
        lines.push_back(platform::writeItems({numberItem(r), realItem(region.left), realItem(region.top)}));
    }
    lines.push_back("END OF MAP DEFINITION");
    // Set only once the last line is in place, so ok means a complete layout.
    out.ok = true;
    return out;
}

std::string layoutBytes(const std::vector<std::string>& lines)
{
    return platform::joinLines(lines);
}

namespace {

// Gives each item after the first comma of a non-blank text, read in place,
// to `take`; false, with the reason, at the first that no int holds.
template <typename Take>
bool eachCommaEntry(std::string_view text, std::string& error, Take take)
{
    // Whatever stands before the first comma is skipped: "5,3,12" gives 3 and 12. Entries ahead of
    // a bad one have already gone to `take` when false is returned, so a caller that collects them
    // must drop them itself.
    for (std::size_t comma = text.find(','); comma != std::string_view::npos;) {
        const std::size_t start = comma + 1;
        comma = text.find(',', start);
        const auto n = platform::leadingNumberInRange<int>(
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (!n) {
            error = n.reason;
            return false;
        }
        take(*n);
    }
    return true;
}

// A leading space marks a list as empty whatever follows it, as does a text of no length.
bool isBlankList(std::string_view text) { return text.empty() || text[0] == ' '; }

} // namespace

CommaEntries commaEntries(std::string_view text)
{
    CommaEntries out;
    if (isBlankList(text))
        return out;
    std::vector<int> numbers;
    // One number after each comma.
    numbers.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')));
    // Collected apart and moved over only on success, so a failed text yields its error and no
    // partial numbers.
    if (eachCommaEntry(text, out.error, [&](int n) { numbers.push_back(n); }))
        out.numbers = std::move(numbers);
    return out;
}

namespace {

constexpr const char* kEndOfMapLine = "END OF MAP DEFINITION";

// A fault found while reading; carries the reason to the caller.
struct Fault {
    std::string reason;
};

class Reader {
public:
    explicit Reader(std::span<const std::string_view> lines) : lines_(lines) {}

    std::string_view line(const char* what)
    {
        if (at_ >= lines_.size())
            throw Fault{std::string("missing line: ") + what};
        // The cursor moves on as the line is handed out, so at_ is then the 1-based number of the
        // line just read, which the error messages rely on.
        return lines_[at_++];
    }

    // A heading's words are free, but a saved game ends its copy of the map
    // at the first "END OF MAP DEFINITION" after the head, so a heading that
    // reads so would cut the map out of every game saved on it.
    void heading(const char* what)
    {
        if (line(what) == kEndOfMapLine)
            throw Fault{"line " + std::to_string(at_) + ": " + what + ": only the map's last line may read \""
                        + kEndOfMapLine + "\""};
    }

    // The items of the next line; they stay until the next record is read.
    const platform::ItemReader& record(const char* what, std::size_t fields)
    {
        // Taken before line() advances, so it names the line about to be read.
        const std::size_t lineNo = at_ + 1;
        // There is a single items_ for the whole read. A reference from an earlier record() call
        // shows the new line's fields after this, so values needed later must be copied first.
        items_.readLine(line(what));
        if (items_.size() != fields)
            throw Fault{"line " + std::to_string(lineNo) + ": " + what + " needs " + std::to_string(fields)
                        + " fields, has " + std::to_string(items_.size())};
        return items_;
    }

    std::size_t lineNumber() const { return at_; }

    // The game turns these into area numbers when it loads the map: one that
    // no int holds makes the file damaged, naming the line just read.
    void entriesFit(std::string_view text, const char* what) const
    {
        std::string error;
        // Runs the parse with a callback that does nothing, purely for its verdict; a blank list
        // passes.
        if (!isBlankList(text) && !eachCommaEntry(text, error, [](int) {}))
            throw Fault{"line " + std::to_string(at_) + ": " + what + ": " + error};
    }

private:
    std::span<const std::string_view> lines_;
    std::size_t at_ = 0;
    platform::ItemReader items_;
};

// The whole text as std::from_chars reads an int: an optional minus, then
// one digit or more, the value within int. Read here digit by digit, as it
// runs for nearly every field of a map.
std::optional<int> wholeInt(std::string_view text)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = p != end && *p == '-';
    if (negative)
        ++p;
    if (p == end)
        return std::nullopt;
    // Checked after every digit, so the magnitude stays far inside long long.
    const long long most = negative ? 2147483648LL : 2147483647LL;
    long long v = 0;
    for (; p != end; ++p) {
        // Unsigned subtraction wraps characters below '0' round to huge values, so the one test
        // against 9 refuses those as well as the ones above '9'.
        const unsigned digit = static_cast<unsigned char>(*p) - static_cast<unsigned>('0');
        if (digit > 9)
            return std::nullopt;
        v = v * 10 + digit;
        if (v > most)
            return std::nullopt;
    }
    return static_cast<int>(negative ? -v : v);
}

int integer(std::string_view text, int lo, int hi, const char* what)
{
    const std::optional<int> read = wholeInt(text);
    if (!read)
        throw Fault{std::string(what) + " is not a whole number: \"" + std::string(text) + "\""};
    const int v = *read;
    // Both bounds are allowed values. Callers use the result as a table index, so this check is
    // what keeps numbers from the file within the map's counts.
    if (v < lo || v > hi)
        throw Fault{std::string(what) + " " + std::string(text) + " is outside " + std::to_string(lo) + ".." +
                    std::to_string(hi)};
    return v;
}

double real(std::string_view text, const char* what)
{
    double v = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(first, last, v);
    // The whole text must be used up, so "12x" fails. std::from_chars also accepts "inf" and
    // "nan", which the isfinite test turns away.
    if (ec != std::errc() || end != last || text.empty() || !std::isfinite(v))
        throw Fault{std::string(what) + " is not a number: \"" + std::string(text) + "\""};
    return v;
}

LayoutHead readHead(Reader& in)
{
    LayoutHead head;
    head.title = in.line("title");
    head.dateLine = in.line("date");
    const auto& counts = in.record("counts", 2);
    // These counts steer the loops of readBody and bound the area and region numbers it accepts.
    head.regionCount = integer(counts[0], 0, kMaxFileRegions, "region count");
    head.areaCount = integer(counts[1], 0, kMaxFileAreas, "area count");
    head.picture = in.line("map picture");
    return head;
}

void readBody(Reader& in, LayoutFile& file);

} // namespace

ReadResult<LayoutHead> readLayoutHead(std::string_view bytes)
{
    ReadResult<LayoutHead> result;
    try {
        const platform::TextLines lines(bytes);
        Reader in(lines.lines());
        result.value = readHead(in);
    } catch (const Fault& f) {
        result.error = f.reason;
    }
    return result;
}

ReadResult<LayoutFile> readMapLayout(std::string_view bytes)
{
    const platform::TextLines lines(bytes);
    return readMapLayoutLines(lines.lines());
}

ReadResult<LayoutFile> readMapLayoutLines(std::span<const std::string> lines)
{
    const std::vector<std::string_view> views = platform::lineViews(lines);
    // The explicit span type picks the string_view overload; the views point into the caller's
    // strings, which outlive the call.
    return readMapLayoutLines(std::span<const std::string_view>(views));
}

ReadResult<LayoutFile> readMapLayoutLines(std::span<const std::string_view> lines)
{
    ReadResult<LayoutFile> result;
    try {
        Reader in(lines);
        LayoutHead head = readHead(in);
        // Made only for a file whose head reads, where it is returned.
        LayoutFile& file = result.value.emplace();
        file.head = std::move(head);
        readBody(in, file);
    } catch (const Fault& f) {
        // The file is filled in place, so a fault midway leaves it half read; the reset makes sure
        // a caller gets either a whole file or none.
        result.value.reset();
        result.error = f.reason;
    }
    return result;
}

// Returns an empty text on success. On a fault `file` keeps whatever was read up to then, so its
// content counts only when the returned reason is empty.
std::string readMapLayoutInto(std::span<const std::string_view> lines, LayoutFile& file)
{
    try {
        Reader in(lines);
        file.head = readHead(in);
        readBody(in, file);
    } catch (const Fault& f) {
        return f.reason;
    }
    return {};
}

namespace {

// Everything after the head, which `file` holds already.
void readBody(Reader& in, LayoutFile& file)
{
    MapModel& map = file.map;
    // Comes before the title, picture and counts are set, so that clearing cannot undo them.
    map.clear();
    map.title = file.head.title;
    map.picture = file.head.picture;
    const int n = file.head.areaCount;
    const int rc = file.head.regionCount;
    map.areaCount = n;
    map.regionCount = rc;

    const auto& colours = in.record("player colours", 12);
    // Three components for each of four players: field 7 is player 2, component 1, both counted
    // from 0.
    for (std::size_t k = 0; k < 12; ++k)
        map.playerColours[k / 3][k % 3] = integer(colours[k], 0, 256, "colour component");

    for (int block = 0; block < rc; ++block) {
        const auto& rec = in.record("region record", 7);
        // The number in the record picks the slot, not the block's place, so regions may come in
        // any order.
        const int r = integer(rec[0], 1, rc, "region number");
        // Copied into an int because the area records read below replace the fields behind `rec`.
        const int members = integer(rec[1], 0, n, "region area count");
        Region& region = map.regions[static_cast<std::size_t>(r)];
        for (std::size_t c = 0; c < 3; ++c)
            region.colour[c] = integer(rec[2 + c], 0, 256, "colour component");
        region.name = rec[5];
        region.armies = integer(rec[6], -32768, 32767, "bonus armies");
        file.regionSizes[static_cast<std::size_t>(r)] = members;
        for (int k = 0; k < members; ++k) {
            const auto& ar = in.record("area record", 5);
            const int a = integer(ar[0], 1, n, "area number");
            // One capital G, H, S or X: a letter the case of which
            // changes, or any other text, is refused.
            const std::string_view letter = ar[1];
            // The length test comes first, so an empty letter field is never indexed; it ends as
            // None and is refused.
            const CardKind kind = letter.size() == 1 ? cardKindOfCapital(letter[0]) : CardKind::None;
            if (kind == CardKind::None)
                throw Fault{"card letter \"" + std::string(letter) + "\" is not G, H, S or X"};
            Area& area = map.areas[static_cast<std::size_t>(a)];
            area.card = kind;
            area.name = ar[2];
            area.neighbours = ar[3];
            area.fillCorner = integer(ar[4], 0, 3, "fill corner");
            area.region = r;
        }
    }

    in.heading("bridges heading");
    for (int k = 0; k < 99; ++k) {
        const auto& rec = in.record("bridge record", 2);
        // The one list where 0 is a valid number, as it ends the bridges. At most 99 records are
        // taken, the closing one included.
        const int a = integer(rec[0], 0, n, "bridge area number");
        if (a == 0)
            break;
        file.bridges[static_cast<std::size_t>(a)] = rec[1];
    }
    in.heading("BLITZ heading");
    for (int k = 0; k < n; ++k) {
        const auto& rec = in.record("blitz record", 2);
        // Blitz and break texts are checked here but stored as text; the numbers in them are not
        // kept.
        in.entriesFit(rec[1], "blitz chain");
        file.blitz[static_cast<std::size_t>(integer(rec[0], 1, n, "blitz area number"))] = rec[1];
    }
    in.heading("BREAKS heading");
    for (int k = 0; k < rc; ++k) {
        const auto& rec = in.record("break record", 2);
        in.entriesFit(rec[1], "break pairs");
        file.breaks[static_cast<std::size_t>(integer(rec[0], 1, rc, "break region number"))] = rec[1];
    }

    in.heading("area positions heading");
    const auto& tw = in.record("twips per pixel", 2);
    file.twipsX = static_cast<double>(platform::roundHalfEven(real(tw[0], "twips per pixel")));
    file.twipsY = static_cast<double>(platform::roundHalfEven(real(tw[1], "twips per pixel")));
    // Tested after rounding, so 0.4 has become 0 and is refused, while 1440.4 has become 1440 and
    // passes.
    if (file.twipsX < 1 || file.twipsY < 1 || file.twipsX > 1440 || file.twipsY > 1440)
        throw Fault{"twips per pixel out of range"};
    // One record more than there are areas, because area 0 has a position too.
    for (int k = 0; k <= n; ++k) {
        const auto& rec = in.record("area position", 3);
        Area& area = map.areas[static_cast<std::size_t>(integer(rec[0], 0, n, "area marker number"))];
        area.left = real(rec[1], "area marker left");
        area.top = real(rec[2], "area marker top");
    }
    in.heading("region positions heading");
    for (int k = 0; k < rc; ++k) {
        const auto& rec = in.record("region position", 3);
        Region& region = map.regions[static_cast<std::size_t>(integer(rec[0], 1, rc, "region marker number"))];
        region.left = real(rec[1], "region marker left");
        region.top = real(rec[2], "region marker top");
    }
}

} // namespace

// Multiplies in place, so a second call scales again: a left of 300 with factorX 1.25 becomes 375,
// then 468.75. Area 0 is scaled along with the others, and the kTableSize test keeps a count
// beyond the tables from running past their end.
void scalePositions(MapModel& map, double factorX, double factorY)
{
    for (int a = 0; a <= map.areaCount && a < kTableSize; ++a) {
        map.areas[static_cast<std::size_t>(a)].left *= factorX;
        map.areas[static_cast<std::size_t>(a)].top *= factorY;
    }
    for (int r = 1; r <= map.regionCount && r < kTableSize; ++r) {
        map.regions[static_cast<std::size_t>(r)].left *= factorX;
        map.regions[static_cast<std::size_t>(r)].top *= factorY;
    }
}

} // namespace conquer
