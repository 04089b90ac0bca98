/*
 * Takes a ZIP entry from its name to the window: the extension picks the kind, the kind sets how
 * many bytes to extract, and the temporary file is then handed to the view.
 */
#include "apps/viewer/view/entry_view.h"

#include "apps/viewer/view/ViewWindow.h"
#include "apps/viewer/view/engine/text_views.h"
#include "apps/viewer/view/view_messages.h"
#include "files/ViewerState.h"
#include "files/archive/unzip.h"
#include "files/paths.h"
#include "files/view_kinds.h"

namespace viewer {

std::uint64_t entryBytesForView(files::ViewKind kind, bool iconPages)
{
    // Icon pages override the kind, so even a text entry is then extracted whole.
    if (iconPages)
        return 0;
    return kind == files::ViewKind::Text || kind == files::ViewKind::Document ? kTextViewBytes : 0;
}

bool viewZipEntry(ViewWindow& v, const std::string& zipFile, const std::string& entryName, int occurrence,
                  bool iconPages)
{
    auto& st = v.session().state;
    const std::string ext = files::GetExtension(files::FileNameOf(entryName));
    const files::ViewKind kind = files::ViewTypeOfExtension(st, ext);
    const std::uint64_t keep = entryBytesForView(kind, iconPages);
    const files::Unzipped got = files::UnzipEntry(zipFile, st.Options.TempFolder, entryName, occurrence, keep);
    if (got.path.empty()) {
        v.showNothing();
        tell(got.failure(entryName), kViewTitle);
        return false;
    }
    const std::string name = files::FileNameOf(got.path);
    // The folder is the path less the name's length, so it keeps its trailing separator:
    // /tmp/a.txt less a.txt leaves /tmp/.
    v.triggerView({got.path.substr(0, got.path.size() - name.size()), name, ext, kind, iconPages},
                  got.cut ? std::optional<std::string>(cutNote(keep, got.entryBytes)) : std::nullopt);
    return true;
}

} // namespace viewer
