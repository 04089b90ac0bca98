// Files named by their bytes for Qt's readers. A QString file name goes
// through Qt's UTF-8 codec on its way to the system, which cannot spell a
// name whose bytes are not UTF-8 (a Latin-1 name from an old disk): such a
// file is opened here by its own bytes and handed to Qt as an open device.
#pragma once

#include <QFile>

#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace platform {

// The file at `path` open for reading; null when it cannot be opened.
inline std::unique_ptr<QFile> openForReading(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return nullptr;
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    return file;
}

} // namespace platform
