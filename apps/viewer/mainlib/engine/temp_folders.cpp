#include "apps/viewer/mainlib/engine/temp_folders.h"

#include "files/paths.h"

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>

namespace viewer {

TempFolders::TempFolders() = default;
TempFolders::~TempFolders() { removeAll(); }

bool TempFolders::choose(const std::string& chosen)
{
    std::string c = chosen;
    std::replace(c.begin(), c.end(), '\\', '/');
    // A drive-letter path of another system names no folder here.
    if (c.size() >= 2 && c[1] == ':')
        c.clear();
    if (c.empty())
        c = QDir::tempPath().toStdString();
    if (!files::EnsureFolderExists(c))
        return false;
    auto dir = std::make_unique<QTemporaryDir>(QString::fromStdString(c) + "QavView-XXXXXX");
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
    return dirs_.back()->path().toStdString() + "/";
}

void TempFolders::removeAll()
{
    for (auto& d : dirs_)
        d->remove();
    dirs_.clear();
}

} // namespace viewer
