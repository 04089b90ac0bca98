#include "files/view_kinds.h"

#include "files/ViewerState.h"
#include "platform/text.h"

namespace files {

namespace {

struct FixedKind {
    const char* extension;
    int kind;
};
constexpr FixedKind kFixedKinds[] = {
    {".DOC", kDocumentText}, {".TTF", kFontSample}, {".XLS", kSpreadsheet},
    {".AVI", kVideo},        {".TIF", kTifPicture}, {".BSK", kBasketFile},
};
constexpr std::string_view kOleExtensions = ".PPT.MPP.VSD.PCX";

std::string_view lastThree(std::string_view ext)
{
    return ext.size() > 3 ? ext.substr(ext.size() - 3) : ext;
}

// The first tab of positions 0..lastPosition whose upper-cased list holds the tail.
int firstTabHolding(std::string_view tail, int lastPosition)
{
    const auto& tabs = viewerState().FilterTab;
    for (int i = 0; i <= lastPosition; ++i)
        if (platform::toUpper(tabs[i].Extensions).find(tail) != std::string::npos)
            return i;
    return -1;
}

} // namespace

int ViewTypeOfExtension(std::string_view extension)
{
    for (const auto& f : kFixedKinds)
        if (extension == f.extension)
            return f.kind;
    if (kOleExtensions.find(extension) != std::string_view::npos)
        return kOleDocument;
    const int tab = firstTabHolding(lastThree(extension), 5);
    if (tab >= 0)
        return tab;
    return viewerState().Options.UnknownAsText == 1 ? 0 : kUnknownKind;
}

int IconIndexOfExtension(std::string_view extension)
{
    if (viewerState().Options.ColouredTabs != 1)
        return 3;
    if (extension == ".BSK")
        return 27;
    const int tab = firstTabHolding(lastThree(extension), 6);
    return tab >= 0 ? 14 + tab : 21;
}

std::string ExtListToPattern(std::string_view extensionList, int tabPosition)
{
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
