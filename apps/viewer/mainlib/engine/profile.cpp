/*
 * Reads the profile's text lines into the viewer state and ProfileData, and writes them back in
 * the same fixed order. The format has no field names: a value is known only by its line and its
 * place on that line, so LoadProfileBytes and ProfileBytes must change together. Loading pulls
 * lines through one LineReader, and the helpers that check a value throw ReadFailure, which ends
 * the load at that point with a reason. Values are stored as they are read, so a failed load
 * leaves a mix of new and old ones until applyProfileDefaults is called.
 */
#include "apps/viewer/mainlib/engine/profile.h"

#include "platform/files.h"
#include "platform/text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>

namespace viewer {

namespace {

// Thrown inside the reader only; every failure ends in the one handler.
struct ReadFailure {
    std::string reason;
};

// Hands out the lines strictly in order and owns its copy of them. Asking for a line past the end
// throws, so a truncated profile fails with the name of the first line it lacks.
class LineReader {
public:
    explicit LineReader(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    // The reference points into lines_, which is never changed after construction, so it stays
    // valid as long as the reader does. The argument is only a label for the error text; the
    // line's content is not compared with it.
    const std::string& next(const char* what)
    {
        if (at_ >= lines_.size())
            throw ReadFailure{std::string("missing line: ") + what};
        return lines_[at_++];
    }
    std::size_t lineNumber() const { return at_; }

private:
    std::vector<std::string> lines_;
    std::size_t at_ = 0;
};

// The numbers of a line, separated by blanks or commas; every field must be
// a whole number text.
std::vector<double> numbersOf(const std::string& line, std::size_t wanted, const char* what)
{
    std::vector<double> out;
    std::string field;
    // Does nothing on an empty field, so runs of blanks and commas count as one separator: " 1 ,
    // 2" gives two numbers.
    auto flush = [&] {
        if (field.empty())
            return;
        const auto v = platform::realNumber(field);
        if (!v)
            throw ReadFailure{std::string("not a number on line ") + what + ": " + platform::printableText(field, 20)};
        out.push_back(*v);
        field.clear();
    };
    for (char c : line) {
        if (c == ' ' || c == ',' || c == '\t')
            flush();
        else
            field += c;
    }
    flush();
    // Only a shortage is an error. Numbers beyond the wanted count are returned too, and the
    // callers here ignore them.
    if (out.size() < wanted)
        throw ReadFailure{std::string("too few numbers on line ") + what};
    return out;
}

template <class T>
T wholeIn(double v, T lo, T hi, const char* what)
{
    // Rounds before use, with halves going to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    // A value outside lo..hi throws instead of being clamped.
    const auto n = platform::numberInRange<T>(v, lo, hi, platform::Rounding::HalfEven);
    if (!n)
        throw ReadFailure{std::string("on line ") + what + ", " + n.reason};
    return *n;
}

int int16(double v, const char* what) { return wholeIn<int>(v, -32768, 32767, what); }
// Window sizes in twips: wider than 16 bits, so a large screen never makes
// the profile unreadable.
int twips(double v, const char* what) { return wholeIn<int>(v, -2147483647 - 1, 2147483647, what); }

// A colour as signed or unsigned 32 bits.
std::uint32_t colour(double v, const char* what)
{
    // Both spellings of a system colour give the same bits: -2147483643 and 2147483653 each become
    // 0x80000005.
    const long long n = wholeIn<long long>(v, -2147483648LL, 4294967295LL, what);
    return static_cast<std::uint32_t>(n & 0xFFFFFFFFLL);
}

float single(double v, const char* what)
{
    // Written as a negated "<=" so that NaN, for which every such comparison is false, is refused
    // together with values too large for a float.
    if (!(std::fabs(v) <= std::numeric_limits<float>::max()))
        throw ReadFailure{std::string("on line ") + what + ", " + platform::plainNumberText(v) +
                          " is out of range (a single)"};
    return static_cast<float>(v);
}

// Anything but 0 or 1 counts as off, so a stored -1 or 2 reads as 0 and does not fail the load.
int flag(int v) { return v == 1 || v == 0 ? v : 0; }

// A history entry: a quoted text up to the next quote, else the text up to
// the first comma without leading blanks.
std::string entryOf(const std::string& line)
{
    const std::string t = platform::ltrim(line);
    if (!t.empty() && t.front() == '"') {
        // The quotes let a path contain commas: "a,b" in quotes gives a,b whereas the same text
        // without them gives a. If the closing quote is missing, the rest of the line is taken.
        const auto close = t.find('"', 1);
        return t.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    }
    return t.substr(0, t.find(','));
}

// A single as the profile writes it: at most 7 significant digits.
double asSingle(double v)
{
    // The step through float drops the digits a single cannot hold, so a double from a window
    // measurement is written like a value that was a float from the start.
    return platform::sevenDigits(static_cast<double>(static_cast<float>(v)));
}

// The writer's counterpart of colour(): 0x80000005 is written as -2147483643, which colour() maps
// back to the same bits.
std::int32_t signedColour(std::uint32_t c) { return static_cast<std::int32_t>(c); }

bool writableEntry(const std::string& e)
{
    // A quote or a line break inside a path would cut the entry short when read.
    return !e.empty() && e.find_first_of("\"\r\n") == std::string::npos;
}

// A window's width, height, left and top in twips, on one line.
void readWindowRect(LineReader& in, const char* what, int& width, int& height, int& left, int& top)
{
    // The count is checked before the first assignment, so a line with too few numbers changes
    // none of the four values.
    const auto n = numbersOf(in.next(what), 4, what);
    width = twips(n[0], what);
    height = twips(n[1], what);
    left = twips(n[2], what);
    top = twips(n[3], what);
}

// History entries up to their end line, at most length + 1 lines; blank
// entries are skipped.
void readHistory(LineReader& in, int length, const char* endLine, const char* what,
                 const std::function<void(const std::string&)>& take)
{
    // The extra turn is for the end line: with a length of 3, a full history is three entries and
    // then the marker, which must be consumed here or the next section would start one line too
    // early. Blank lines use up a turn as well.
    for (int k = 0; k < length + 1; ++k) {
        const std::string e = entryOf(in.next(what));
        if (e == endLine)
            break;
        if (platform::trim(e).empty())
            continue;
        take(e);
    }
}

} // namespace

std::string profileNumberLine(const std::vector<double>& numbers)
{
    return platform::zoneLine(numbers);
}

ProfileLoad LoadProfile(const std::string& path, files::ViewerState& state, ProfileData& data)
{
    const std::optional<std::string> bytes = platform::readBytes(path);
    // An unreadable file returns before state or data is touched, unlike a failure inside
    // LoadProfileBytes.
    if (!bytes)
        return {-1, "cannot read " + path};
    return LoadProfileBytes(*bytes, state, data);
}

ProfileLoad LoadProfileBytes(std::string_view bytes, files::ViewerState& state, ProfileData& data)
{
    ProfileLoad result;
    try {
        const std::vector<std::string> lines = platform::splitTextLines(bytes);
        LineReader in(lines);
        files::ViewerOptions& o = state.Options;
        files::ViewerLayout& l = state.Layout;

        data.DirTreeFont.Name = in.next("1");
        data.DirTreeFont.Size = single(platform::leadingNumber(platform::ltrim(in.next("2"))), "2");
        data.FileTreeFont.Name = in.next("3");
        data.FileTreeFont.Size = single(platform::leadingNumber(platform::ltrim(in.next("4"))), "4");
        o.ViewFontName = in.next("5");

        // This vector is reused for the later number lines; each assignment replaces it, so an
        // index refers to the line read last.
        auto n = numbersOf(in.next("6"), 8, "6");
        o.DirTreeBackColor = colour(n[0], "6");
        o.DirTreeForeColor = colour(n[1], "6");
        o.FileTreeBackColor = colour(n[2], "6");
        o.FileTreeForeColor = colour(n[3], "6");
        o.ViewBackColor = colour(n[4], "6");
        o.ViewForeColor = colour(n[5], "6");
        o.NextVersionOnOverwrite = int16(n[6], "6");
        o.ExtensionNames = int16(n[7], "6");

        n = numbersOf(in.next("7"), 6, "7");
        o.ViewFontSize = single(n[0], "7");
        o.HistoryLength = int16(n[1], "7");
        o.UnknownAsText = int16(n[2], "7");
        o.SingleClickView = int16(n[3], "7");
        o.ColouredTabs = int16(n[4], "7");
        o.VerticalTabs = int16(n[5], "7");
        // These six are first read as 16-bit numbers, so a value outside that range still fails
        // the load, and only then reduced to 0 or 1.
        for (int* f : {&o.NextVersionOnOverwrite, &o.ExtensionNames, &o.UnknownAsText, &o.SingleClickView,
                       &o.ColouredTabs, &o.VerticalTabs})
            *f = flag(*f);

        readWindowRect(in, "8", l.MainWidth, l.MainHeight, l.MainLeft, l.MainTop);

        n = numbersOf(in.next("9"), 2, "9");
        o.HorizontalTiling = int16(n[0], "9");
        o.ShowSystemHidden = flag(int16(n[1], "9"));

        n = numbersOf(in.next("10"), 4, "10");
        l.DirTreeWidth = twips(n[0], "10");
        l.DirTreeHeight = single(n[1], "10");
        l.FileTreeWidth = twips(n[2], "10");
        l.FileTreeHeight = single(n[3], "10");

        readWindowRect(in, "11", l.ViewWidth, l.ViewHeight, l.ViewLeft, l.ViewTop);

        n = numbersOf(in.next("12"), 2, "12");
        o.MultiSelect = flag(int16(n[0], "12"));
        o.FilteredOnTabHover = int16(n[1], "12");

        n = numbersOf(in.next("13"), 1, "13");
        const int last = int16(n[0], "13");
        // A negative count would leave the strip without tabs: a damaged file.
        if (last < 0)
            throw ReadFailure{"no filter tabs"};
        // The stored number is the last index, not a count: 7 means eight tabs, or sixteen lines,
        // since each tab takes a caption line and an extensions line.
        for (int i = 0; i <= last; ++i) {
            // Checked on each turn before the slot is used, so a number that is too large fills
            // the existing slots and then fails without writing past them.
            if (i >= files::kFilterTabSlots)
                throw ReadFailure{"more than 11 filter tabs"};
            state.FilterTab[static_cast<std::size_t>(i)].Caption = in.next("tab caption");
            state.FilterTab[static_cast<std::size_t>(i)].Extensions = in.next("tab extensions");
        }
        // Set only after all the tabs were read, so a failure among them leaves the previous last
        // index.
        state.LastFilterTab = last;

        o.TempFolder = in.next("temporary folder");
        data.TempFolder = o.TempFolder;

        in.next("FILEHISTORY");
        data.FileHistory.clear();
        readHistory(in, o.HistoryLength, "ENDOFFILEHISTORY", "file history",
                    [&](const std::string& e) { data.FileHistory.insert(data.FileHistory.begin(), e); });

        in.next("FOLDERHISTORY");
        data.FolderHistory.clear();
        // ItemData 0 marks each entry as a visited folder; drive entries are not stored in the
        // profile.
        readHistory(in, o.HistoryLength, "ENDOFFOLDERHISTORY", "folder history",
                    [&](const std::string& e) { data.FolderHistory.push_back({e, 0}); });
    } catch (const ReadFailure& f) {
        result.failed = -1;
        result.reason = f.reason;
    }
    return result;
}

// The rectangles come from data, not from state.Layout where loading puts them, so the caller must
// fill Main, DirTree, FileTree and View first or zeros are written.
std::string ProfileBytes(const files::ViewerState& state, const ProfileData& data)
{
    const files::ViewerOptions& o = state.Options;
    std::vector<std::string> lines;
    // Four decimals are kept before the cut to seven digits, so 8.25 stays 8.25 and float noise
    // further right is dropped.
    auto fontSize = [](float s) { return asSingle(std::round(static_cast<double>(s) * 10000.0) / 10000.0); };
    lines.push_back(data.DirTreeFont.Name);
    lines.push_back(platform::zoneLine(fontSize(data.DirTreeFont.Size)));
    lines.push_back(data.FileTreeFont.Name);
    lines.push_back(platform::zoneLine(fontSize(data.FileTreeFont.Size)));
    lines.push_back(o.ViewFontName);
    lines.push_back(platform::zoneLine(signedColour(o.DirTreeBackColor), signedColour(o.DirTreeForeColor),
                                       signedColour(o.FileTreeBackColor), signedColour(o.FileTreeForeColor),
                                       signedColour(o.ViewBackColor), signedColour(o.ViewForeColor),
                                       o.NextVersionOnOverwrite, o.ExtensionNames));
    lines.push_back(platform::zoneLine(asSingle(o.ViewFontSize), o.HistoryLength, o.UnknownAsText,
                                       o.SingleClickView, o.ColouredTabs, o.VerticalTabs));
    auto rect = [](const TwipsRect& r) {
        return platform::zoneLine(asSingle(r.Width), asSingle(r.Height), asSingle(r.Left), asSingle(r.Top));
    };
    lines.push_back(rect(data.Main));
    lines.push_back(platform::zoneLine(o.HorizontalTiling, o.ShowSystemHidden));
    lines.push_back(platform::zoneLine(asSingle(data.DirTree.Width), asSingle(data.DirTree.Height),
                                       asSingle(data.FileTree.Width), asSingle(data.FileTree.Height)));
    lines.push_back(rect(data.View));
    lines.push_back(platform::zoneLine(o.MultiSelect, o.FilteredOnTabHover));
    lines.push_back(platform::zoneLine(state.LastFilterTab));
    // The second condition keeps the loop inside the array even if LastFilterTab is too large.
    for (int i = 0; i <= state.LastFilterTab && i < files::kFilterTabSlots; ++i) {
        lines.push_back(state.FilterTab[static_cast<std::size_t>(i)].Caption);
        lines.push_back(state.FilterTab[static_cast<std::size_t>(i)].Extensions);
    }
    lines.push_back(data.TempFolder.empty() ? o.TempFolder : data.TempFolder);
    lines.push_back("FILEHISTORY");
    // The limit applies to the position in the list, so an entry that is skipped as not writable
    // still uses up one of the HistoryLength places.
    for (std::size_t k = 0; k < data.FileHistory.size() && static_cast<int>(k) < o.HistoryLength; ++k)
        if (writableEntry(data.FileHistory[k]))
            lines.push_back("\"" + data.FileHistory[k] + "\"");
    lines.push_back("ENDOFFILEHISTORY");
    lines.push_back("FOLDERHISTORY");
    for (std::size_t k = 0; k < data.FolderHistory.size() && static_cast<int>(k) < o.HistoryLength; ++k) {
        // Ends at the first drive entry, so visited folders must stand before the drives in the
        // list to be saved.
        if (data.FolderHistory[k].ItemData != 0)
            break;
        if (writableEntry(data.FolderHistory[k].Path))
            lines.push_back("\"" + data.FolderHistory[k].Path + "\"");
    }
    lines.push_back("ENDOFFOLDERHISTORY");
    return platform::joinTextLines(lines);
}

platform::WriteResult SaveProfile(const std::string& path, const files::ViewerState& state, const ProfileData& data)
{
    return platform::writeFileAtomic(path, ProfileBytes(state, data));
}

void applyProfileDefaults(files::ViewerState& state, ProfileData& data)
{
    // Starts from a default object and copies back the three options that must survive, so an
    // option added to ViewerOptions is reset here unless it is copied too.
    files::ViewerOptions fresh;
    fresh.ShowSystemHidden = state.Options.ShowSystemHidden;
    fresh.HistoryLength = state.Options.HistoryLength;
    fresh.OptionsChanged = state.Options.OptionsChanged;
    state.Options = fresh;
    files::setDefaultFilterTabs(state);
    data.DirTreeFont = TreeFont{};
    data.FileTreeFont = TreeFont{};
}

} // namespace viewer
