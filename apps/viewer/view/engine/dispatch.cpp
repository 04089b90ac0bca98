#include "apps/viewer/view/engine/dispatch.h"

#include "files/paths.h"
#include "files/view_kinds.h"

#include <algorithm>

namespace viewer {

View viewForKind(int kind, bool fromHistory)
{
    switch (kind) {
    case files::kBasketFile: return View::BasketFile;
    case files::kOleDocument: return View::Ole;
    case files::kVideo: return fromHistory ? View::None : View::Video;
    case files::kSpreadsheet: return View::Sheets;
    case files::kFontSample: return View::Font;
    case files::kDocumentText: return View::Document;
    case 0: return View::Text;
    case 1: return View::Picture;
    case 2: return View::Web;
    case 4: return View::Sound;
    case 5: return View::Database;
    default: return View::None;   // 3 archives, -5 TIF, -9 unknown
    }
}

files::ShownView viewModeOf(View view, const std::string& path, const std::string& workingCopy)
{
    using files::ViewMode;
    switch (view) {
    case View::Text: return ViewMode::Text;
    case View::Document: return ViewMode::Document;
    case View::Web: return ViewMode::Web;
    case View::Ole: return ViewMode::Ole;
    case View::Font: return ViewMode::Font;
    case View::Picture: return ViewMode::Picture;
    case View::Sheets: return {ViewMode::Sheets, path};
    case View::Database: return {ViewMode::Database, workingCopy};
    default: return {};
    }
}

ShownFile shownFile(const std::string& folder, const std::string& name, const std::string& tempFolder)
{
    ShownFile s;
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
    auto older = std::find(entries_.begin() + 1, entries_.end(), path);
    if (older != entries_.end())
        entries_.erase(older);
}

std::vector<std::string> FileHistory::saved(int keep) const
{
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
