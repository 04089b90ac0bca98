#include "apps/catalyx/engine/profile.h"

#include "apps/catalyx/engine/table_texts.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace catalyx {

namespace {

// Free-format numbers of a zone or comma line.
std::optional<std::vector<double>> numbers(const std::string& line)
{
    std::vector<double> out;
    std::string cur;
    // An empty field adds nothing, so "1,,2" gives two numbers, not three. One field that is no
    // number rejects the whole line.
    auto flush = [&]() -> bool {
        if (cur.empty())
            return true;
        const auto v = platform::realNumber(cur);
        if (!v)
            return false;
        out.push_back(*v);
        cur.clear();
        return true;
    };
    for (char c : line) {
        if (c == ',' || c == ' ' || c == '\t') {
            if (!flush())
                return std::nullopt;
        } else {
            cur += c;
        }
    }
    if (!flush())
        return std::nullopt;
    return out;
}

std::string shortest(double v) { return platform::plainNumberText(v); }

} // namespace

void DeriveAttributeMasks(ListerOptions& o)
{
    // Entries 1 to 3 add 1, 2 and 4 when they are exactly 1; entry 0 has no part. With {1,1,0,1}
    // the file mask is 1 + 4 = 5 and the folder mask 21.
    int m = 0;
    if (o.AttributeFilter[1] == 1)
        m += 1;
    if (o.AttributeFilter[2] == 1)
        m += 2;
    if (o.AttributeFilter[3] == 1)
        m += 4;
    o.FileAttributeMask = m;
    o.FolderAttributeMask = 16 + m;
}

std::vector<std::string> DefaultProfileLines(const std::string& defaultFolder)
{
    return {"1             0             0",
            defaultFolder,
            "BMP;DIB;GIF;JPG;WMF;EMF;ICO;CUR",
            "MP3;WMA;MID;WAV",
            "ACE;CAB;RAR;ZIP",
            "TXT;DAT;CSV;RTF;BAT;LOG",
            "HTM;MHT;CSS;HTML",
            "1,0,0,1,300,0,2896,0,-1",
            "Arial",
            " 7.8",
            "7",
            "FONTS",
            "8",
            "8",
            "1,1,1,1,1,1,1,1,1",
            " 3             0             1",
            "NAME,-1 , 1 , 1404",
            "SIZE, 11, 2, 996",
            "DIRECTORY , -2, 3, 3912",
            " 2352          2232          7500          8998",
            " 10            90            6313          2350",
            " 2437          90            4204          6385"};
}

double NodeHeightFactor(const std::string& text)
{
    // -1 stands for "no factor": anything below 0.1 gives it, the default profile's "-1" included.
    const double v = platform::leadingNumber(text);
    return v < 0.1 ? -1 : v;
}

std::optional<int> NodeHeightOf(const std::string& text, int base)
{
    const double factor = NodeHeightFactor(text);
    if (factor < 0)
        return std::nullopt;
    // A factor of 1.5 on a base of 225 is 337.5 and gives 338. A result outside 1 to 32767 gives
    // nothing, just as a missing factor does.
    return platform::numberInRange<int>(platform::roundHalfAway(factor * base), 1, 32767).value;
}

namespace {

// A profile's lines in their order, as texts or as rows of numbers.
class ProfileReader {
public:
    // Keeps a reference, so the lines must outlive the reader.
    explicit ProfileReader(const std::vector<std::string>& lines) : lines_(lines) {}
    bool line(std::string& out)
    {
        if (at_ >= lines_.size())
            return false;
        out = lines_[at_++];
        return true;
    }
    // False when the line is missing or holds fewer than `need` numbers.
    bool nums(std::size_t need, std::vector<double>& out)
    {
        std::string l;
        if (!line(l))
            return false;
        auto n = numbers(l);
        if (!n || n->size() < need)
            return false;
        out = *n;
        return true;
    }

    // A whole number of the line read last, halves to even; one out of an
    // int's range gives 0 and makes the profile damaged (problem() says
    // where).
    int whole(double v)
    {
        const auto n = platform::numberInRange<int>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                                    platform::Rounding::HalfEven);
        // Only the first problem is kept. at_ has already moved past the line read last, which
        // makes it that line's number counted from 1.
        if (!n && problem_.empty())
            problem_ = "line " + std::to_string(at_) + ": " + n.reason;
        return n.value.value_or(0);
    }
    const std::string& problem() const { return problem_; }

private:
    const std::vector<std::string>& lines_;
    std::size_t at_ = 0;
    std::string problem_;
};

// Each step reads its lines into `p` and returns "" or why it cannot.

// Lines 1 to 16: the options, and the number of column lines that follow.
std::string readOptionLines(ProfileReader& in, Profile& p, int& columnCount)
{
    ListerOptions& o = p.options;
    std::vector<double> n;
    std::string text;
    if (!in.nums(3, n))
        return "line 1";
    // A stored 0 is read as mode 1.
    o.LayoutMode = in.whole(n[0]) == 0 ? 1 : in.whole(n[0]);
    o.AddNodeOnDoubleClick = in.whole(n[1]);
    o.Reserved1 = in.whole(n[2]);
    if (!in.line(text))
        return "line 2";
    o.DefaultPath = text;
    for (auto& list : o.FileTypeLists)
        if (!in.line(list))
            return "type lists";
    if (!in.nums(9, n))
        return "line 8";
    o.GridLines = in.whole(n[0]);
    o.ColumnsMerged = in.whole(n[1]);
    o.ShowSizeOnHover = in.whole(n[2]);
    o.Reserved2 = in.whole(n[3]);
    // Below 125 the indentation becomes 150, not 125: 124 gives 150, while 125 stays.
    o.TreeIndentation = in.whole(n[4]) < 125 ? 150 : in.whole(n[4]);
    o.CaseSensitiveSort = in.whole(n[5]);
    p.treeWidthItem = n[6];
    o.ClearTableOnAdd = in.whole(n[7]);
    o.TreeNodeHeight = shortest(n[8]);
    if (!in.line(o.FontName))
        return "line 9";
    if (!in.nums(1, n))
        return "line 10";
    p.treeFontSize = n[0];
    if (!in.nums(1, n))
        return "line 11";
    o.TreeNodeStyle = 7;
    if (!in.line(text))
        return "line 12";
    if (!in.nums(1, n))
        return "line 13";
    // Sizes below 8 are raised to 8, for the table font below as well.
    o.TreeFontSize = std::max(8, in.whole(n[0]));
    if (!in.nums(1, n))
        return "line 14";
    o.TableFontSize = std::max(8, in.whole(n[0]));
    if (!in.nums(4, n))
        return "line 15";
    for (int i = 0; i < 4; ++i)
        o.AttributeFilter[static_cast<std::size_t>(i)] = in.whole(n[static_cast<std::size_t>(i)]);
    // The masks are not stored in the file, so they are worked out as soon as the filter is filled
    // in.
    DeriveAttributeMasks(o);
    if (!in.nums(3, n))
        return "line 16";
    columnCount = in.whole(n[0]);
    o.SizeUnit = in.whole(n[1]);
    if (o.SizeUnit < 0 || o.SizeUnit > 3)
        o.SizeUnit = 0;
    o.OverwriteMode = in.whole(n[2]);
    if (columnCount < 1)
        return "no columns";
    if (columnCount > kMaxColumns)
        return "too many columns";
    return {};
}

// One "name,code,position,width" line a column.
std::string readColumnLines(ProfileReader& in, int count, Profile& p)
{
    // Blanks are taken out first, so "-1 " and " 11" read as -1 and 11.
    auto number = [&in](const std::string& s) {
        std::string t;
        for (char ch : s)
            if (ch != ' ')
                t += ch;
        return in.whole(platform::leadingNumber(t));
    };
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (!in.line(text))
            return "column line";
        const auto parts = platform::split(text, ",");
        if (parts.size() < 4)
            return "column line";
        TableColumn c;
        c.name = platform::toUpper(parts[0]);
        if (c.name.rfind("SIZE", 0) == 0)
            c.name = "SIZE" + SizeUnitSuffix(p.options.SizeUnit);
        c.code = number(parts[1]);
        // Checked for range but not kept: the columns stand in the order of their lines, and
        // ProfileLines numbers them afresh.
        const int position = number(parts[2]);
        c.width = number(parts[3]);
        if (c.code < kLowestStoredCode || c.code > kHighestStoredCode || position < 0 || position > kMaxColumns)
            return "column out of bounds";
        p.columns.push_back(c);
    }
    return {};
}

// The window's, the tree's and the table's places.
std::string readPlacementLines(ProfileReader& in, Profile& p)
{
    std::vector<double> n;
    Placement* places[3] = {&p.window, &p.tree, &p.table};
    for (Placement* pl : places) {
        if (!in.nums(4, n))
            return "geometry";
        // Twips the window turns into whole pixels: each within an int.
        for (std::size_t k = 0; k < 4; ++k)
            in.whole(n[k]);
        *pl = {n[0], n[1], n[2], n[3]};
    }
    return {};
}

} // namespace

std::optional<Profile> ReadProfile(const std::vector<std::string>& lines, std::string* why)
{
    ProfileReader in(lines);
    Profile p;
    int count = 0;
    // Each step runs only when the one before gave no failure text, as the lines it would read are
    // otherwise not where it expects them.
    std::string failure = readOptionLines(in, p, count);
    if (failure.empty())
        failure = readColumnLines(in, count, p);
    if (failure.empty())
        failure = readPlacementLines(in, p);
    // A number out of range comes before whatever it led to.
    if (!in.problem().empty())
        failure = in.problem();
    if (failure.empty())
        return p;
    if (why)
        *why = failure;
    return std::nullopt;
}

std::optional<Profile> LoadProfile(const std::filesystem::path& path, std::string* why)
{
    const auto lines = platform::readTextLines(path);
    if (!lines) {
        if (why)
            *why = "unreadable";
        return std::nullopt;
    }
    return ReadProfile(*lines, why);
}

std::vector<std::string> ProfileLines(const Profile& p)
{
    const ListerOptions& o = p.options;
    std::vector<std::string> out;
    out.push_back(platform::zoneLine(o.LayoutMode, o.AddNodeOnDoubleClick, o.Reserved1));
    out.push_back(o.DefaultPath);
    for (const auto& l : o.FileTypeLists)
        out.push_back(l);
    out.push_back(shortest(o.GridLines) + "," + shortest(o.ColumnsMerged) + "," + shortest(o.ShowSizeOnHover) +
                  "," + shortest(o.Reserved2) + "," + shortest(o.TreeIndentation) + "," +
                  shortest(o.CaseSensitiveSort) + "," + shortest(p.tree.width) + "," +
                  shortest(o.ClearTableOnAdd) + "," + shortest(platform::leadingNumber(o.TreeNodeHeight)));
    out.push_back(o.FontName);
    out.push_back(platform::zoneLine(p.treeFontSize));
    out.push_back(platform::zoneLine(o.TreeNodeStyle));
    // Fills the caption line the reader skips.
    out.push_back("FONT SIZES");
    out.push_back(platform::zoneLine(o.TreeFontSize));
    out.push_back(platform::zoneLine(o.TableFontSize));
    // Only the first four are read back; the five ones fill the line up to nine numbers, as in the
    // default profile.
    out.push_back(platform::zoneLine(std::vector<double>{
        static_cast<double>(o.AttributeFilter[0]), static_cast<double>(o.AttributeFilter[1]),
        static_cast<double>(o.AttributeFilter[2]), static_cast<double>(o.AttributeFilter[3]), 1, 1, 1, 1, 1}));
    // The count is taken from the columns themselves, so it agrees with the number of lines the
    // loop below writes.
    out.push_back(platform::zoneLine(static_cast<int>(p.columns.size()), o.SizeUnit, o.OverwriteMode));
    for (std::size_t i = 0; i < p.columns.size(); ++i) {
        const TableColumn& c = p.columns[i];
        const std::string name = c.name.rfind("SIZE", 0) == 0 ? "SIZE" + SizeUnitSuffix(o.SizeUnit) : c.name;
        // The blank before a comma does no harm on reading, where blanks are dropped from the
        // number fields.
        out.push_back(name + "," + platform::numberText(c.code) + " ," +
                      platform::numberText(static_cast<double>(i + 1)) + " ," + std::to_string(c.width));
    }
    for (const Placement* pl : {&p.window, &p.tree, &p.table})
        out.push_back(platform::zoneLine(pl->left, pl->top, pl->height, pl->width));
    return out;
}

platform::WriteResult WriteProfile(const std::filesystem::path& path, const Profile& p)
{
    return platform::writeFileAtomic(path, platform::joinTextLines(ProfileLines(p)));
}

std::optional<std::string> PointerFromBytes(std::string_view bytes, std::string* why)
{
    auto refuse = [&](const char* reason) -> std::optional<std::string> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    const std::vector<std::string> lines = platform::splitTextLines(bytes);
    if (lines.empty())
        return refuse("it is empty");
    std::string t = platform::trim(lines[0]);
    // One pair of quotes goes, and the text inside is not trimmed again, which is how a name with
    // blanks at its ends survives. A lone quote mark is too short to be a pair and stays.
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"')
        t = t.substr(1, t.size() - 2);
    if (t.empty())
        return refuse("it names no profile");
    // Without the cast, bytes of 0x80 and up could be negative where char is signed, and names
    // with UTF-8 letters would be refused as control characters.
    if (std::any_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
        return refuse("its first line is not a file name");
    // Blank lines after the name are accepted; text on any of them is not.
    if (std::any_of(lines.begin() + 1, lines.end(), [](const std::string& l) { return !platform::trim(l).empty(); }))
        return refuse("it holds more than one line");
    return t;
}

std::optional<std::string> ReadPointerFile(const std::filesystem::path& path)
{
    const std::optional<std::string> bytes = platform::readBytes(path);
    if (!bytes)
        return std::nullopt;
    // The reason is not passed on: an unreadable file and a refused one look the same to the
    // caller.
    return PointerFromBytes(*bytes);
}

std::string PointerFileBytes(const std::string& profilePath)
{
    // The reader drops blanks around the line and one pair of enclosing
    // quotes: a name it would change so goes in quotes; any other as it is.
    const bool changed = !profilePath.empty()
        && (profilePath.front() == ' ' || profilePath.back() == ' '
            || (profilePath.size() >= 2 && profilePath.front() == '"' && profilePath.back() == '"'));
    // A path written as "x" with its own quotes gets a second pair; the reader takes off the outer
    // one and returns the path unchanged. An empty path gives an empty line, which the reader
    // refuses.
    return platform::joinTextLines({changed ? "\"" + profilePath + "\"" : profilePath});
}

platform::WriteResult WritePointerFile(const std::filesystem::path& path, const std::string& profilePath)
{
    return platform::writeFileAtomic(path, PointerFileBytes(profilePath));
}

} // namespace catalyx
