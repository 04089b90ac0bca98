#include "platform/picture_file.h"

#include <QFileInfo>

namespace platform {

std::unique_ptr<QImageReader> pictureReader(const QString& path)
{
    const QByteArray kind = QFileInfo(path).suffix().toLower().toLatin1();
    if (!kind.isEmpty()) {
        auto named = std::make_unique<QImageReader>(path, kind);
        named->setAutoDetectImageFormat(false);
        if (named->canRead())
            return named;
    }
    return std::make_unique<QImageReader>(path);
}

QImage readPictureFile(const QString& path)
{
    return pictureReader(path)->read();
}

} // namespace platform
