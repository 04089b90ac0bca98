/*
 * Keeps a growing list of private folders, the last one current: choose() appends once both the
 * chosen folder and the private one exist, path() reads the back, and removeAll(), which the
 * destructor also runs, deletes them from disk.
 */
#include "apps/viewer/mainlib/engine/temp_folders.h"

#include "files/paths.h"
#include "platform/qt_text.h"

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>

namespace viewer {

TempFolders::TempFolders() = default;
TempFolders::~TempFolders() { removeAll(); }

bool TempFolders::choose(const std::string& chosen)
{
    std::string c = chosen;
    // Slashes are unified first; "C:\Temp" becomes "C:/Temp", is cleared for its colon and ends as
    // the system's temporary folder.
    std::replace(c.begin(), c.end(), '\\', '/');
    // A drive-letter path of another system names no folder here.
    if (c.size() >= 2 && c[1] == ':')
        c.clear();
    if (c.empty())
        c = platform::ss(QDir::tempPath());
    if (!files::EnsureFolderExists(c))
        return false;
    auto dir = std::make_unique<QTemporaryDir>(platform::qs(c) + "QavView-XXXXXX");
    if (!dir->isValid())
        return false;
    dirs_.push_back(std::move(dir));
    chosen_ = c;
    return true;
}

std::string TempFolders::path() const
{
    if (dirs_.empty())
        return {};
    return platform::ss(dirs_.back()->path()) + "/";
}

void TempFolders::removeAll()
{
    for (auto& d : dirs_)
        d->remove();
    dirs_.clear();
}

} // namespace viewer
