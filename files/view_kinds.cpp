/*
 * Sorts files by extension through a chain of tests in which the first match decides.
 * ViewTypeOfExtension and IconIndexOfExtension share one search through the tab lists, so the view
 * and the icon follow the user's own lists. The kinds QImageReader supports are read once and
 * serve both as the fallback test for pictures and as the tail of the default picture list.
 */
#include "files/view_kinds.h"

#include "files/ViewerState.h"
#include "platform/text.h"

#include <QImageReader>
#include <algorithm>
#include <vector>

namespace files {

namespace {

struct FixedKind {
    const char* extension;
    ViewKind kind;
};
constexpr FixedKind kFixedKinds[] = {
    {".DOC", ViewKind::Document}, {".TTF", ViewKind::Font},       {".XLS", ViewKind::Sheets},
    {".AVI", ViewKind::Video},    {".TIF", ViewKind::TifPicture}, {".BSK", ViewKind::BasketFile},
};
// The view the filter tab of each of the first six positions asks for.
constexpr ViewKind kTabKinds[] = {ViewKind::Text,    ViewKind::Picture, ViewKind::Web,
                                  ViewKind::Archive, ViewKind::Sound,   ViewKind::Database};
constexpr std::string_view kOleExtensions = ".PPT.MPP.VSD.PCX";

std::string_view lastThree(std::string_view ext)
{
    // ".HTML" becomes "TML", which is then found inside "HTML" in a tab's list; a shorter
    // extension is returned whole, with its dot.
    return ext.size() > 3 ? ext.substr(ext.size() - 3) : ext;
}

// The first tab of positions 0..lastPosition whose upper-cased list holds the tail.
int firstTabHolding(const ViewerState& state, std::string_view tail, int lastPosition)
{
    // The table must hold at least lastPosition + 1 tabs, as the loop does not check its size.
    // When two tabs list the same extension, the lower position wins.
    const auto& tabs = state.FilterTab;
    for (int i = 0; i <= lastPosition; ++i)
        if (platform::toUpper(tabs[i].Extensions).find(tail) != std::string::npos)
            return i;
    return -1;
}

} // namespace

ViewKind ViewTypeOfExtension(const ViewerState& state, std::string_view extension)
{
    // The fixed kinds come before the tab lists, so listing one of them in a tab does not change
    // its view.
    for (const auto& f : kFixedKinds)
        if (extension == f.extension)
            return f.kind;
    if (kOleExtensions.find(extension) != std::string_view::npos)
        return ViewKind::Ole;
    // The limit 5 keeps the result inside the six entries of kTabKinds.
    const int tab = firstTabHolding(state, lastThree(extension), 5);
    if (tab >= 0)
        return kTabKinds[tab];
    if (ReadsAsPicture(extension))
        return ViewKind::Picture;
    return state.Options.UnknownAsText == 1 ? ViewKind::Text : ViewKind::Unknown;
}

int IconIndexOfExtension(const ViewerState& state, std::string_view extension)
{
    if (state.Options.ColouredTabs != 1)
        return 3;
    if (extension == ".BSK")
        return 27;
    // The seventh tab counts here too: positions 0 to 6 give icons 14 to 20, and 21 means no tab
    // lists the extension.
    const int tab = firstTabHolding(state, lastThree(extension), 6);
    return tab >= 0 ? 14 + tab : 21;
}

namespace {

// Lower-case names of the kinds QImageReader reads, read once.
const std::vector<std::string>& readerKinds()
{
    static const std::vector<std::string> kinds = [] {
        std::vector<std::string> out;
        for (const QByteArray& f : QImageReader::supportedImageFormats())
            out.push_back(f.toLower().toStdString());
        return out;
    }();
    return kinds;
}

} // namespace

std::string PictureExtensions()
{
    std::vector<std::string> list = platform::split("bmp;dib;gif;jpg;emf;ico;cur;wmf;png;svg;xpm", ";");
    // The fixed names keep their places at the front; a reader kind already listed, such as "png",
    // is not added twice.
    for (const auto& kind : readerKinds())
        if (std::find(list.begin(), list.end(), kind) == list.end())
            list.push_back(kind);
    std::string out;
    for (const auto& kind : list)
        out += (out.empty() ? "" : ";") + kind;
    return out;
}

bool ReadsAsPicture(std::string_view extension)
{
    // Turns away the " " of a file without extension and a lone dot, so the substr below leaves at
    // least one character.
    if (extension.size() < 2 || extension.front() != '.')
        return false;
    const std::string kind = platform::toLower(extension.substr(1));
    const auto& kinds = readerKinds();
    // The whole name must match here, unlike the tab search, which looks for a tail anywhere in
    // the list.
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

std::string ExtListToPattern(std::string_view extensionList, int tabPosition)
{
    // The list at this position gets no "*." prefix, so its entries have to be complete patterns
    // already.
    if (tabPosition == 6)
        return (extensionList == "*" || extensionList.empty()) ? "*.*" : std::string(extensionList);
    if (extensionList.empty())
        return "*.*";
    std::string out;
    for (const auto& part : platform::split(extensionList, ";")) {
        if (!out.empty())
            out += ';';
        out += "*." + part;
    }
    return out;
}

} // namespace files
