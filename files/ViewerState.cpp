#include "files/ViewerState.h"

#include "files/view_kinds.h"

namespace files {

namespace {

struct DefaultTab {
    const char* caption;
    const char* extensions;
};
constexpr DefaultTab kDefaultTabs[] = {
    {"Text", "txt;rtf;prn;dat;bat;log;csv"},
    {"Picture", nullptr}, // PictureExtensions()
    {"Html", "htm;html;mht"},
    {"Zip", "cab;rar;zip"},
    {"Sound", "mp3;wma;mid;wav"},
    {"Db", "mdb"},
    {"Other", "*"},
    {"ALL", "*"},
};

} // namespace

ViewerState defaultViewerState()
{
    ViewerState s;
    setDefaultFilterTabs(s);
    return s;
}

void setDefaultFilterTabs(ViewerState& state)
{
    state.FilterTab = {};
    int i = 0;
    for (const auto& t : kDefaultTabs) {
        state.FilterTab[i].Caption = t.caption;
        state.FilterTab[i].Extensions = defaultTabExtensions(i);
        ++i;
    }
    state.LastFilterTab = i - 1;
}

std::string defaultTabExtensions(int slot)
{
    if (slot < 0 || slot >= static_cast<int>(std::size(kDefaultTabs)))
        return {};
    const char* list = kDefaultTabs[slot].extensions;
    return list ? std::string(list) : PictureExtensions();
}

} // namespace files
