/*
 * Holds the view window's decisions as plain functions over kinds and paths, plus the list behind
 * the history. viewForKind chooses the view, viewModeOf gives the mode that view leaves, and
 * shownFile says whether the path belongs in the history. FileHistory keeps its entries unique as
 * they are recorded.
 */
#include "apps/viewer/view/engine/dispatch.h"

#include "files/paths.h"
#include "files/view_kinds.h"

#include <algorithm>

namespace viewer {

ViewKind viewForKind(ViewKind kind, bool fromHistory)
{
    switch (kind) {
    case ViewKind::BasketFile:
    case ViewKind::Ole:
    case ViewKind::Sheets:
    case ViewKind::Font:
    case ViewKind::Document:
    case ViewKind::Text:
    case ViewKind::Picture:
    case ViewKind::Web:
    case ViewKind::Sound:
    case ViewKind::Database: return kind;
    case ViewKind::Video: return fromHistory ? ViewKind::None : ViewKind::Video;
    default: return ViewKind::None;   // archives, TIF pictures, unknown kinds
    }
}

files::ShownView viewModeOf(ViewKind view, const std::string& path, const std::string& workingCopy)
{
    using files::ViewKind;
    switch (view) {
    case ViewKind::Text: return ViewKind::Text;
    case ViewKind::Document: return ViewKind::Document;
    case ViewKind::Web: return ViewKind::Web;
    case ViewKind::Ole: return ViewKind::Ole;
    case ViewKind::Font: return ViewKind::Font;
    case ViewKind::Picture: return ViewKind::Picture;
    case ViewKind::Sheets: return {ViewKind::Sheets, path};
    case ViewKind::Database: return {ViewKind::Database, workingCopy};
    default: return {};
    }
}

ShownFile shownFile(const std::string& folder, const std::string& name, const std::string& tempFolder)
{
    ShownFile s;
    // An empty tempFolder matches no folder, so files then always go to the history.
    if (!tempFolder.empty() && folder == tempFolder) {
        s.status1 = name;
    } else {
        s.toHistory = true;
        s.status1 = folder + name;
    }
    return s;
}

void FileHistory::record(const std::string& path)
{
    entries_.insert(entries_.begin(), path);
    // The search starts after the new entry, which would otherwise find itself. Recording c on a,
    // b, c gives c, a, b, c and then c, a, b; one erase is enough because entries were unique
    // before.
    auto older = std::find(entries_.begin() + 1, entries_.end(), path);
    if (older != entries_.end())
        entries_.erase(older);
}

std::vector<std::string> FileHistory::saved(int keep) const
{
    // A keep below 1 counts as 1, and a list shorter than keep is returned whole.
    const auto n = std::min<std::size_t>(entries_.size(), static_cast<std::size_t>(std::max(keep, 1)));
    return {entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(n)};
}

std::string historyProblem(const std::string& path)
{
    if (files::SafeFileLen(path) == 0)
        return "file not found:\r\n" + path;
    return {};
}

} // namespace viewer
