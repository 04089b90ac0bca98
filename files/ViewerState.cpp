#include "files/ViewerState.h"

namespace files {

const std::array<const char*, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

namespace {

struct DefaultTab {
    const char* caption;
    const char* extensions;
};
constexpr DefaultTab kDefaultTabs[] = {
    {"Text", "txt;rtf;prn;dat;bat;log;csv"},
    {"Picture", "bmp;dib;gif;jpg;emf;ico;cur;wmf"},
    {"Html", "htm;html;mht"},
    {"Zip", "cab;rar;zip"},
    {"Sound", "mp3;wma;mid;wav"},
    {"Db", "mdb"},
    {"Other", "*"},
    {"ALL", "*"},
};

ViewerState makeDefault()
{
    ViewerState s;
    setDefaultFilterTabs(s);
    return s;
}

ViewerState& instance()
{
    static ViewerState state = makeDefault();
    return state;
}

} // namespace

void setDefaultFilterTabs(ViewerState& state)
{
    state.FilterTab = {};
    int i = 0;
    for (const auto& t : kDefaultTabs) {
        state.FilterTab[i].Caption = t.caption;
        state.FilterTab[i].Extensions = t.extensions;
        ++i;
    }
    state.LastFilterTab = i - 1;
}

ViewerState& viewerState() { return instance(); }

void resetViewerState() { instance() = makeDefault(); }

} // namespace files
