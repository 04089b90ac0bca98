/*
 * Gives a run its own folder of picture files, with a map of pictures held in memory in front of
 * it. The constructor clears the folders of dead runs, then makes a new one whose name carries the
 * process id that a later run's cleanup reads back. keep() fills the map, load() looks there
 * before reading the disk, and save() and writeKept() take a name out of the map as its file is
 * written. Map keys and file names both come from path(), so the two agree on which picture a name
 * means.
 */
#include "apps/kaleidra/engine/work_files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <system_error>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include "apps/kaleidra/engine/picture_files.h"
#include "platform/files.h"
#include "platform/text.h"

namespace kaleidra {

namespace {

constexpr std::string_view kFolderPrefix = "kaleidra-work-";

std::filesystem::path parentFolder(const std::filesystem::path& base)
{
    return base.empty() ? std::filesystem::path(QDir::tempPath().toStdString()) : base;
}

// The run that made `name` ("kaleidra-work-<pid>-XXXXXX"), or 0 for a name
// of another shape.
pid_t runOf(const std::string& name)
{
    if (name.rfind(kFolderPrefix, 0) != 0)
        return 0;
    const std::string rest = name.substr(kFolderPrefix.size());
    const std::size_t dash = rest.find('-');
    // At most nine digits are accepted, so the value cannot overflow a 32-bit pid_t.
    // "kaleidra-work-1234-abcdef" has its dash at index 4 and gives 1234.
    if (dash == 0 || dash == std::string::npos || dash > 9)
        return 0;
    pid_t pid = 0;
    for (std::size_t i = 0; i < dash; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(rest[i])))
            return 0;
        pid = pid * 10 + (rest[i] - '0');
    }
    return pid;
}

} // namespace

void removeStaleWorkFolders(const std::filesystem::path& parent)
{
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(parent, ec)) {
        const pid_t pid = runOf(entry.path().filename().string());
        // Zero must not reach kill(), where it would mean the caller's whole process group.
        // Skipping our own id spares the folder of another WorkFiles in this run.
        if (pid <= 0 || pid == ::getpid())
            continue;
        struct stat info {};
        // lstat does not follow links, so a symbolic link with a fitting name is passed over
        // instead of its target being judged.
        if (::lstat(entry.path().c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
            continue;
        // Only a run that no longer exists; a process of another user also
        // answers (EPERM), so its folder stays.
        if (::kill(pid, 0) == 0 || errno != ESRCH)
            continue;
        std::error_code ignored;
        std::filesystem::remove_all(entry.path(), ignored);
    }
}

WorkFiles::WorkFiles(const std::filesystem::path& base)
{
    const std::filesystem::path parent = parentFolder(base);
    removeStaleWorkFolders(parent);
    const std::string name = std::string(kFolderPrefix) + std::to_string(::getpid()) + "-XXXXXX";
    dir_ = std::make_unique<QTemporaryDir>(QString::fromStdString((parent / name).string()));
}

// Defined here because unique_ptr needs the complete QTemporaryDir to delete it, and the header
// only declares that class.
WorkFiles::~WorkFiles() = default;

bool WorkFiles::valid() const { return dir_->isValid(); }

std::filesystem::path WorkFiles::folder() const { return dir_->path().toStdString(); }

std::filesystem::path WorkFiles::path(std::string_view name) const
{
    return folder() / platform::asciiLower(name);
}

bool WorkFiles::save(std::string_view name, const QImage& image, std::string* error) const
{
    if (!valid()) {
        if (error)
            *error = "no work folder";
        return false;
    }
    // load() prefers the map, so an entry left here would hide the newly written file.
    kept_.erase(path(name));
    return writePictureFile(image, path(name).string(), SaveFormat::Bmp, error);
}

QImage WorkFiles::load(std::string_view name) const
{
    if (const auto it = kept_.find(path(name)); it != kept_.end())
        return it->second;
    // A work file cut short (a full disk, a killed run) is unreadable, never
    // a picture with rows of leftover memory.
    const auto bytes = platform::readBytes(path(name).string());
    if (!bytes || !bitmapShortReason(*bytes).empty())
        return {};
    QImage image = QImage::fromData(QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())), "BMP");
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

bool WorkFiles::exists(std::string_view name) const
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path(name), ec);
}

void WorkFiles::removeAll() const
{
    for (auto name : {kTempPicture, kOriginalPicture, kUndoPicture, kCroppedPicture, kTemporaryPicture, kTempJpeg}) {
        std::error_code ec;
        std::filesystem::remove(path(name), ec);
    }
}

void WorkFiles::keep(std::string_view name, const QImage& image)
{
    // The same format that load() converts files to, so callers get RGB32 from either source.
    kept_[path(name)] = image.convertToFormat(QImage::Format_RGB32);
}

bool WorkFiles::writeKept(std::string_view name, std::string* error) const
{
    const auto it = kept_.find(path(name));
    // Nothing kept counts as success, so true does not prove that the file exists.
    if (it == kept_.end())
        return true;
    // This copy is needed because save() erases the map entry; the failure branch puts the picture
    // back from it.
    const QImage image = it->second;
    if (!save(name, image, error)) {
        kept_[path(name)] = image;
        return false;
    }
    return true;
}

} // namespace kaleidra
