// Files named by their bytes for Qt's readers. A QString file name goes
// through Qt's UTF-8 codec on its way to the system, which cannot spell a
// name whose bytes are not UTF-8 (a Latin-1 name from an old disk): such a
// file is opened here by its own bytes and handed to Qt as an open device.
#pragma once

#include "platform/text.h"

#include <QByteArray>
#include <QFile>
#include <QUrl>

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

// The address of the local file at `absolutePath` (a name's bytes), spelt
// from those bytes: Qt's own spelling goes through UTF-8, which cannot carry
// a byte of an older code page, so such a byte is percent-encoded as itself.
inline QUrl localFileUrl(const std::string& absolutePath)
{
    if (validUtf8Length(absolutePath) == absolutePath.size())
        return QUrl::fromLocalFile(QString::fromStdString(absolutePath));
    return QUrl::fromEncoded(QByteArray::fromStdString("file://" + percentEncodedPath(absolutePath)), QUrl::StrictMode);
}

} // namespace platform
