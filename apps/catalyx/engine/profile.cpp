#include "apps/catalyx/engine/profile.h"

#include "apps/catalyx/engine/table_texts.h"
#include "platform/files.h"
#include "platform/text.h"

#include <cmath>
#include <cstdlib>

namespace catalyx {

namespace {

// Free-format numbers of a zone or comma line.
std::optional<std::vector<double>> numbers(const std::string& line)
{
    std::vector<double> out;
    std::string cur;
    auto flush = [&]() -> bool {
        if (cur.empty())
            return true;
        char* end = nullptr;
        const double v = std::strtod(cur.c_str(), &end);
        if (end == cur.c_str() || *end != '\0')
            return false;
        out.push_back(v);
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

int whole(double v) { return static_cast<int>(platform::roundHalfEven(v)); }

std::string shortest(double v) { return platform::plainNumberText(v); }

} // namespace

void DeriveAttributeMasks(ListerOptions& o)
{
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
    const double v = platform::leadingNumber(text);
    return v < 0.1 ? -1 : v;
}

std::optional<Profile> ReadProfile(const std::vector<std::string>& lines, std::string* why)
{
    auto fail = [&](const std::string& reason) -> std::optional<Profile> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    std::size_t at = 0;
    auto line = [&](std::string& out) {
        if (at >= lines.size())
            return false;
        out = lines[at++];
        return true;
    };
    auto nums = [&](std::size_t need, std::vector<double>& out) {
        std::string l;
        if (!line(l))
            return false;
        auto n = numbers(l);
        if (!n || n->size() < need)
            return false;
        out = *n;
        return true;
    };

    Profile p;
    ListerOptions& o = p.options;
    std::vector<double> n;
    std::string text;
    if (!nums(3, n))
        return fail("line 1");
    o.LayoutMode = whole(n[0]) == 0 ? 1 : whole(n[0]);
    o.AddNodeOnDoubleClick = whole(n[1]);
    o.Reserved1 = whole(n[2]);
    if (!line(text))
        return fail("line 2");
    o.DefaultPath = text;
    for (auto& list : o.FileTypeLists)
        if (!line(list))
            return fail("type lists");
    if (!nums(9, n))
        return fail("line 8");
    o.GridLines = whole(n[0]);
    o.ColumnsMerged = whole(n[1]);
    o.ShowSizeOnHover = whole(n[2]);
    o.Reserved2 = whole(n[3]);
    o.TreeIndentation = whole(n[4]) < 125 ? 150 : whole(n[4]);
    o.CaseSensitiveSort = whole(n[5]);
    p.treeWidthItem = n[6];
    o.ClearTableOnAdd = whole(n[7]);
    o.TreeNodeHeight = shortest(n[8]);
    if (!line(o.FontName))
        return fail("line 9");
    if (!nums(1, n))
        return fail("line 10");
    p.treeFontSize = n[0];
    if (!nums(1, n))
        return fail("line 11");
    o.TreeNodeStyle = 7;
    if (!line(text))
        return fail("line 12");
    if (!nums(1, n))
        return fail("line 13");
    o.TreeFontSize = std::max(8, whole(n[0]));
    if (!nums(1, n))
        return fail("line 14");
    o.TableFontSize = std::max(8, whole(n[0]));
    if (!nums(4, n))
        return fail("line 15");
    for (int i = 0; i < 4; ++i)
        o.AttributeFilter[static_cast<std::size_t>(i)] = whole(n[static_cast<std::size_t>(i)]);
    DeriveAttributeMasks(o);
    if (!nums(3, n))
        return fail("line 16");
    const int count = whole(n[0]);
    o.SizeUnit = whole(n[1]);
    if (o.SizeUnit < 0 || o.SizeUnit > 3)
        o.SizeUnit = 0;
    o.OverwriteMode = whole(n[2]);
    if (count < 1)
        return fail("no columns");
    if (count > kMaxColumns)
        return fail("too many columns");
    for (int i = 0; i < count; ++i) {
        if (!line(text))
            return fail("column line");
        const auto parts = platform::split(text, ",");
        if (parts.size() < 4)
            return fail("column line");
        TableColumn c;
        c.name = platform::toUpper(parts[0]);
        if (c.name.rfind("SIZE", 0) == 0)
            c.name = "SIZE" + SizeUnitSuffix(o.SizeUnit);
        auto number = [](const std::string& s) {
            std::string t;
            for (char ch : s)
                if (ch != ' ')
                    t += ch;
            return whole(platform::leadingNumber(t));
        };
        c.code = number(parts[1]);
        const int position = number(parts[2]);
        c.width = number(parts[3]);
        if (c.code < -3 || c.code > 22 || position < 0 || position > kMaxColumns)
            return fail("column out of bounds");
        p.columns.push_back(c);
    }
    Placement* places[3] = {&p.window, &p.tree, &p.table};
    for (Placement* pl : places) {
        if (!nums(4, n))
            return fail("geometry");
        *pl = {n[0], n[1], n[2], n[3]};
    }
    return p;
}

std::optional<Profile> LoadProfile(const std::filesystem::path& path, std::string* why)
{
    const auto lines = platform::readLines(path);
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
    out.push_back("FONT SIZES");
    out.push_back(platform::zoneLine(o.TreeFontSize));
    out.push_back(platform::zoneLine(o.TableFontSize));
    out.push_back(platform::zoneLine(std::vector<double>{
        static_cast<double>(o.AttributeFilter[0]), static_cast<double>(o.AttributeFilter[1]),
        static_cast<double>(o.AttributeFilter[2]), static_cast<double>(o.AttributeFilter[3]), 1, 1, 1, 1, 1}));
    out.push_back(platform::zoneLine(static_cast<int>(p.columns.size()), o.SizeUnit, o.OverwriteMode));
    for (std::size_t i = 0; i < p.columns.size(); ++i) {
        const TableColumn& c = p.columns[i];
        const std::string name = c.name.rfind("SIZE", 0) == 0 ? "SIZE" + SizeUnitSuffix(o.SizeUnit) : c.name;
        out.push_back(name + "," + platform::numberText(c.code) + " ," +
                      platform::numberText(static_cast<double>(i + 1)) + " ," + std::to_string(c.width));
    }
    for (const Placement* pl : {&p.window, &p.tree, &p.table})
        out.push_back(platform::zoneLine(pl->left, pl->top, pl->height, pl->width));
    return out;
}

bool WriteProfile(const std::filesystem::path& path, const Profile& p)
{
    return platform::writeLines(path, ProfileLines(p));
}

std::optional<std::string> ReadPointerFile(const std::filesystem::path& path)
{
    const auto lines = platform::readLines(path);
    if (!lines || lines->empty())
        return std::nullopt;
    std::string t = platform::trim((*lines)[0]);
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"')
        t = t.substr(1, t.size() - 2);
    if (t.empty())
        return std::nullopt;
    return t;
}

bool WritePointerFile(const std::filesystem::path& path, const std::string& profilePath)
{
    return platform::writeLines(path, {profilePath});
}

} // namespace catalyx
