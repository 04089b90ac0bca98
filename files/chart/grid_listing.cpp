/*
 * Fills the session's table grid with a folder's regular files and shows it once the listing is
 * complete. The grid is hidden first and rebuilt from its header, and the tag, view mode and
 * status panels change only after at least one file was found.
 */
#include "files/chart/grid_listing.h"

#include "files/ViewerState.h"
#include "files/session.h"
#include "files/talk.h"
#include "platform/qt_text.h"
#include "platform/text.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace files {

void ListFolderInGrid(Session& s, ViewWindowPort& v, const std::string& folder, FolderNodeKind opening)
{
    talk().busyPointer(true);
    StartLongWork();
    platform::GridModel& g = s.tableGrid;
    v.setVisible(ViewPart::Vgrid, false);
    // The fresh grid would lose the tag; carrying it over keeps the former text when the listing
    // is cancelled or finds nothing.
    const QString keepTag = g.tag();
    g = platform::GridModel(2, 3, 1, 0);
    g.setTag(keepTag);
    // Leaves the header alone, so rows() is also the next file's number, starting at 1.
    g.setRows(1);
    constexpr int kAlign[3] = {6, 1, 6};
    constexpr int kWidths[3] = {400, 1600, 600};
    constexpr const char* kHeaders[3] = {"#", "Name", "Size"};
    for (int c = 0; c < 3; ++c) {
        g.setAlignment(c, kAlign[c]);
        g.setColWidth(c, kWidths[c]);
        g.setText(0, c, kHeaders[c]);
    }

    std::error_code ec;
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    if (!ec) {
        for (; it != fs::directory_iterator(); it.increment(ec)) {
            if (ec)
                break;
            std::error_code e2;
            // Links are followed: a link to a file is listed, one to a folder is not. An entry
            // whose type cannot be read is passed over.
            if (!it->is_regular_file(e2) || e2)
                continue;
            if (PollCancel())
                return; // the rows so far stay; the grid stays hidden
            // On failure file_size returns a huge number, so such a file is listed with size 0.
            const auto size = it->file_size(e2);
            g.addItem(platform::qs(std::to_string(g.rows()) + "\t" + it->path().filename().string() + "\t" +
                                             platform::numberText(static_cast<double>(e2 ? 0 : size))));
        }
    }
    if (g.rows() < 2) {
        talk().busyPointer(false);
        tell("no files found");
        return;
    }
    s.state.ViewMode.clear();
    std::string shown = folder;
    // "/etc/" is shown as "/etc", while the root "/" keeps its only character.
    if (shown.size() > 1 && shown.back() == '/' && opening == FolderNodeKind::SpecialFolder)
        shown.pop_back();
    g.setTag(platform::qs(shown));
    s.tableGridContent = TableGridContent::Other;
    v.setVisible(ViewPart::Vgrid, true);
    v.bringToFront(ViewPart::Vgrid);
    LayoutViewWindow(s.state, v);
    SetViewStatus1(v, shown);
    SetViewStatus2(v, "");
    talk().busyPointer(false);
}

} // namespace files
