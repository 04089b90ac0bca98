#include "files/paths.h"

#include "platform/files.h"

#include "files/talk.h"
#include "platform/qt_text.h"
#include "platform/text.h"

#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QString>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace fs = std::filesystem;

std::string GetExtension(std::string_view name)
{
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return " ";
    return platform::toUpper(name.substr(dot));
}

std::string FileNameOf(std::string_view path)
{
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::int64_t SafeFileLen(const std::string& path)
{
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    return static_cast<std::int64_t>(st.st_size);
}

std::string CurrentFolderPath(bool openingFolder, std::string_view pathLabel, std::string_view listedFolderRoot)
{
    std::string r;
    if (openingFolder) {
        r = std::string(pathLabel);
        if (r.empty())
            return {};
        if (r.rfind("\r\n", 0) == 0)
            r.erase(0, 2);
        if (r.empty() || r.back() != '/')
            r += '/';
        return r;
    }
    r = std::string(listedFolderRoot);
    if (r.empty())
        return {};
    // "/" is a folder like any other here: the files listed at the root are
    // read there, not beside the program.
    if (r.back() != '/')
        r += '/';
    return r;
}

std::string CutNote(std::uint64_t shownBytes, std::uint64_t fileBytes)
{
    return "only the first " + FormatSize(static_cast<double>(shownBytes)) + " of this " +
           FormatSize(static_cast<double>(fileBytes)) + " file are shown";
}

std::string FormatSize(double bytes)
{
    const char* unit = "bytes";
    double v = bytes;
    if (bytes >= 1073741824.0) {
        unit = "Gb";
        v = bytes / 1024 / 1024 / 1024;
    } else if (bytes >= 1048576.0) {
        unit = "Mb";
        v = bytes / 1024 / 1024;
    } else if (bytes >= 1024.0) {
        unit = "Kb";
        v = bytes / 1024;
    } else {
        return platform::plainNumberText(platform::vbFix(bytes)) + " bytes";
    }
    std::string t = platform::formatNumberForUser(v, "#0.000");
    if (t.find('.') != std::string::npos) {
        auto ends = [&](const char* s) { return t.size() >= std::strlen(s) && t.compare(t.size() - std::strlen(s), std::string::npos, s) == 0; };
        if (ends("000"))
            t.erase(t.size() - 4);
        else if (ends("00"))
            t.erase(t.size() - 2);
        else if (ends("0"))
            t.erase(t.size() - 1);
    }
    return t + " " + unit;
}

std::string FormatDuration(int seconds)
{
    const int hours = seconds / 3600;
    const int rest = seconds % 3600;
    return platform::formatNumber(hours, "00") + ":" + platform::formatNumber(rest / 60, "00") + ":" +
           platform::formatNumber(rest % 60, "00");
}

int FileExists(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        return 1;
    return (errno == ENOENT || errno == ENOTDIR) ? 0 : 1;
}

void ForceDeleteFile(const std::string& path)
{
    if (FileExists(path) != 1)
        return;
    std::error_code ec;
    const auto st = fs::symlink_status(path, ec);
    if (ec || fs::is_directory(st))
        return;
    fs::remove(path, ec);
}

int EnsureFolderExists(std::string& path)
{
    if (path.empty() || path.back() != '/')
        path += '/';
    std::error_code ec;
    fs::create_directories(path, ec);
    return fs::is_directory(path, ec) ? 1 : 0;
}

namespace {

// Marks a folder this program made, so a later run may adopt and delete it.
constexpr const char* kMarkerName = ".lookwise-temp";

std::string canonicalText(const std::string& p)
{
    std::error_code ec;
    auto c = fs::weakly_canonical(fs::path(p), ec);
    if (ec)
        return {};
    std::string s = c.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

std::function<std::string(const std::string&)>& defaultAppQuery()
{
    static std::function<std::string(const std::string&)> q;
    return q;
}

std::string xdgDefaultApplication(const std::string& mime)
{
    QProcess p;
    p.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), platform::qs(mime)});
    if (!p.waitForStarted(3000) || !p.waitForFinished(5000) || p.exitCode() != 0)
        return {};
    return platform::ss(QString::fromUtf8(p.readAllStandardOutput()).trimmed());
}

// The program a .desktop file runs: the first word of its Exec line.
std::string programOfDesktopFile(const std::string& desktopName)
{
    if (desktopName.empty() || desktopName.find('/') != std::string::npos)
        return {};
    const QString file = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, platform::qs(desktopName));
    if (file.isEmpty())
        return {};
    std::ifstream in(platform::ss(file));
    std::string line;
    bool inEntry = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line[0] == '[') {
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        if (!inEntry || line.rfind("Exec=", 0) != 0)
            continue;
        std::string cmd = line.substr(5);
        std::string word;
        if (!cmd.empty() && cmd[0] == '"') {
            const auto end = cmd.find('"', 1);
            word = cmd.substr(1, end == std::string::npos ? std::string::npos : end - 1);
        } else {
            word = cmd.substr(0, cmd.find(' '));
        }
        if (word.empty())
            return {};
        if (word[0] == '/')
            return word;
        return platform::ss(QStandardPaths::findExecutable(platform::qs(word)));
    }
    return {};
}

} // namespace

bool OwnedFolders::markAndOwn(const fs::path& folder)
{
    std::ofstream(folder / kMarkerName) << "made by Lookwise; deleted at exit\n";
    const auto key = canonicalText(folder.string());
    if (key.empty() || key == "/")
        return false;
    folders_.insert(key);
    return true;
}

std::string OwnedFolders::privateFolderIn(const fs::path& parent)
{
    std::string pattern = (parent / "Lookwise-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        return {};
    if (!markAndOwn(pattern))
        return {};
    return platform::withSlash(pattern);
}

std::string OwnedFolders::create(const std::string& wanted)
{
    std::error_code ec;
    if (wanted.empty()) {
        return privateFolderIn(fs::temp_directory_path(ec));
    }
    const fs::path w(wanted);
    if (!fs::exists(w, ec)) {
        if (!fs::create_directories(w, ec) || !markAndOwn(w))
            return {};
        return platform::withSlash(canonicalText(wanted));
    }
    if (!fs::is_directory(w, ec))
        return {};
    if (fs::is_regular_file(w / kMarkerName, ec) && markAndOwn(w))
        return platform::withSlash(canonicalText(wanted));
    return privateFolderIn(w);
}

bool OwnedFolders::remove(const std::string& folder)
{
    const auto key = canonicalText(folder);
    if (key.empty() || folders_.count(key) == 0)
        return false;
    std::error_code ec;
    fs::remove_all(key, ec);
    folders_.erase(key);
    return !ec;
}

void setDefaultApplicationQuery(std::function<std::string(const std::string&)> query)
{
    defaultAppQuery() = std::move(query);
}

std::string FindAssociatedProgram(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return {};
    const std::string folder = path.substr(0, slash + 1);
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        tell("incorrect path");
        return {};
    }
    if (!fs::exists(path, ec)) {
        tell("file missing");
        return {};
    }
    const QMimeDatabase db;
    const std::string mime = platform::ss(db.mimeTypeForFile(platform::qs(path)).name());
    const auto& q = defaultAppQuery();
    const std::string desktop = q ? q(mime) : xdgDefaultApplication(mime);
    return programOfDesktopFile(desktop);
}

namespace {
BrowseOptions browse;
}

BrowseOptions& browseOptions() { return browse; }
void SetBrowseDefaults() { browse = BrowseOptions{}; }

std::uint32_t BrowseOptionFlags()
{
    std::uint32_t f = 0;
    if (browse.BrowseForComputers) f += 0x1000;
    if (browse.BrowseForPrinters) f += 0x2000;
    if (browse.IncludeFiles) f += 0x4000;
    if (browse.DontGoBelowDomain) f += 2;
    if (browse.EditBox) f += 0x10;
    if (browse.ReturnFsAncestors) f += 8;
    if (browse.ReturnOnlyFsDirs) f += 1;
    return f;
}

std::optional<std::string> BrowseForFolderPath(const std::string& title)
{
    std::string chosen = talk().chooseFolder(title);
    if (chosen.empty())
        return std::nullopt;
    return chosen;
}

void DriveSpaceTexts(const std::string& root, std::string& used, std::string& total)
{
    double t = 0, freeBytes = 0;
    const QStorageInfo info(platform::qs(root));
    if (info.isValid() && info.isReady()) {
        t = static_cast<double>(info.bytesTotal());
        freeBytes = static_cast<double>(info.bytesFree());
        if (t < 0 || freeBytes < 0)
            t = freeBytes = 0;
    }
    used = FormatSize(t - freeBytes);
    total = FormatSize(t);
}

} // namespace files
