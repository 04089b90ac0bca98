#include "apps/catalyx/viewers/engine/view_rules.h"

#include "platform/text.h"

#include <algorithm>
#include <cmath>

namespace catalyx {

namespace {

enum List { Graphic = 0, Sound = 1, Zipped = 2, Text = 3, Explorer = 4 };

std::string extAfterLastDot(const std::string& path, bool& hasDot)
{
    const auto dot = path.rfind('.');
    hasDot = dot != std::string::npos;
    return hasDot ? platform::toUpper(path.substr(dot + 1)) : std::string();
}

} // namespace

bool ListHasEntry(const std::string& list, const std::string& ext)
{
    if (ext.empty())
        return false;
    const std::string want = platform::toUpper(ext);
    std::size_t start = 0;
    while (start <= list.size()) {
        const auto end = std::min(list.find(';', start), list.size());
        if (platform::toUpper(platform::trim(list.substr(start, end - start))) == want)
            return true;
        start = end + 1;
    }
    return false;
}

ViewKind ViewRule(const std::string& extKey, const ListerOptions& o)
{
    const std::string ext = platform::toUpper(platform::trim(extKey));
    if (ext.empty())
        return ViewKind::Nothing;
    const auto& l = o.FileTypeLists;
    if (ListHasEntry(l[Zipped], ext))
        return ViewKind::Archive;
    if (ext == "HLP")
        return ViewKind::Help;
    if (ListHasEntry(l[Sound], ext))
        return ViewKind::Sound;
    if (ListHasEntry(l[Text], ext))
        return ViewKind::Text;
    if (ListHasEntry(l[Graphic], ext))
        return ViewKind::Picture;
    if (ListHasEntry(l[Explorer], ext))
        return ViewKind::Page;
    return ViewKind::Nothing;
}

QuickKind QuickViewKind(const std::string& path, const ListerOptions& o)
{
    QuickKind q;
    q.ext = extAfterLastDot(path, q.hasDot);
    if (!q.hasDot)
        return q;
    const auto& l = o.FileTypeLists;
    // A plain search in the list's text: "R" is found in "RTF" and "CUR".
    auto in = [&](int list) { return l[static_cast<std::size_t>(list)].find(q.ext) != std::string::npos; };
    if (in(Text))
        q.kind = QuickKind::Text;
    if (in(Graphic))
        q.kind = QuickKind::Picture;
    if (in(Explorer))
        q.kind = QuickKind::Page;
    return q;
}

std::vector<std::string> PictureThumbPaths(const FileTable& table, const ListerOptions& o)
{
    std::vector<std::string> out;
    for (int r = 1; r <= table.rowCount(); ++r) {
        const std::string path = table.pathOf(r);
        bool hasDot = false;
        const std::string ext = extAfterLastDot(path, hasDot);
        if (hasDot && ListHasEntry(o.FileTypeLists[Graphic], ext))
            out.push_back(path);
    }
    return out;
}

Size2 FitThumb(Size2 p, int max)
{
    if (p.w <= 0 || p.h <= 0)
        return {0, 0};
    auto scaled = [](int side, int from, int to) {
        return std::max(1, static_cast<int>(std::lround(static_cast<double>(side) * to / from)));
    };
    if (p.w <= max && p.h <= max)
        return p;
    if (p.h >= p.w)
        return {scaled(p.w, p.h, max), max};
    return {max, scaled(p.h, p.w, max)};
}

int ScrollMaximum(int pictureSide, int viewportSide) { return pictureSide - viewportSide; }

FullPicLayout LayoutFullPic(int clientW, int clientH, int vBarW, int hBarH)
{
    FullPicLayout l;
    l.viewW = std::max(0, clientW - vBarW);
    l.viewH = std::max(0, clientH - hBarH);
    l.vBarX = l.viewW;
    l.vBarH = std::max(0, l.viewH - hBarH);
    l.hBarY = std::max(0, clientH - hBarH);
    l.hBarW = l.viewW;
    return l;
}

} // namespace catalyx
