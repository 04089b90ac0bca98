// Fuzz entry point of the viewer's profile "Viewer.pro", read from memory as
// the main window reads it (the own-file layer hands over the bytes): any
// bytes load without harm, or fail with a reason and take the defaults. A
// profile that loads is written back with the profile's own writer, the
// sizes as the window would give them, and must load again to the same
// state: the second writing is the first byte for byte.
#include "apps/viewer/mainlib/engine/profile.h"
#include "imaging/picture/fuzz/fuzz_check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// What the main window does after a load: a history length under 1 is 10,
// and the sizes it saves are those of its windows, placed as loaded.
void asTheWindowKeepsIt(files::ViewerState& s, viewer::ProfileData& d)
{
    if (s.Options.HistoryLength < 1)
        s.Options.HistoryLength = 10;
    const files::ViewerLayout& l = s.Layout;
    d.Main = {double(l.MainWidth), double(l.MainHeight), double(l.MainLeft), double(l.MainTop)};
    d.View = {double(l.ViewWidth), double(l.ViewHeight), double(l.ViewLeft), double(l.ViewTop)};
    d.DirTree = {double(l.DirTreeWidth), double(l.DirTreeHeight), 0, 0};
    d.FileTree = {double(l.FileTreeWidth), double(l.FileTreeHeight), 0, 0};
    // The history list shows the file history in the order it was saved.
    std::reverse(d.FileHistory.begin(), d.FileHistory.end());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    files::ViewerState state;
    files::setDefaultFilterTabs(state);
    viewer::ProfileData profile;
    const viewer::ProfileLoad load = viewer::LoadProfileBytes(bytes, state, profile);
    FUZZ_CHECK(load.failed == 0 || load.failed == -1);
    if (load.failed != 0) {
        FUZZ_CHECK(!load.reason.empty());
        viewer::applyProfileDefaults(state, profile);
        return 0;
    }
    FUZZ_CHECK(state.LastFilterTab >= 0 && state.LastFilterTab < files::kFilterTabSlots);
    for (const int f : {state.Options.UnknownAsText, state.Options.SingleClickView, state.Options.ColouredTabs,
                        state.Options.VerticalTabs, state.Options.ShowSystemHidden, state.Options.MultiSelect})
        FUZZ_CHECK(f == 0 || f == 1);
    FUZZ_CHECK(profile.TempFolder == state.Options.TempFolder);

    asTheWindowKeepsIt(state, profile);
    const std::string written = viewer::ProfileBytes(state, profile);
    files::ViewerState again;
    files::setDefaultFilterTabs(again);
    viewer::ProfileData againProfile;
    const viewer::ProfileLoad back = viewer::LoadProfileBytes(written, again, againProfile);
    FUZZ_CHECK(back.failed == 0);
    asTheWindowKeepsIt(again, againProfile);
    FUZZ_CHECK(again.LastFilterTab == state.LastFilterTab);
    for (int i = 0; i <= state.LastFilterTab; ++i) {
        const auto k = static_cast<std::size_t>(i);
        FUZZ_CHECK(again.FilterTab[k].Caption == state.FilterTab[k].Caption);
        FUZZ_CHECK(again.FilterTab[k].Extensions == state.FilterTab[k].Extensions);
    }
    FUZZ_CHECK(againProfile.DirTreeFont.Name == profile.DirTreeFont.Name);
    FUZZ_CHECK(again.Options.ViewFontName == state.Options.ViewFontName);
    FUZZ_CHECK(viewer::ProfileBytes(again, againProfile) == written);
    return 0;
}
