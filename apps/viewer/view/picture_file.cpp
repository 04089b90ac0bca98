#include "apps/viewer/view/picture_file.h"

#include "files/paths.h"
#include "imaging/picture/pcx_reader.h"
#include "platform/files.h"
#include "platform/picture_file.h"
#include "platform/qt_text.h"


#include <limits>

namespace viewer {

QImage loadPicture(const std::string& path, std::string* why)
{
    auto fail = [why](std::string reason) {
        if (why)
            *why = std::move(reason);
        return QImage();
    };
    if (files::GetExtension(path) == ".PCX") {
        std::string reason;
        const auto bytes = platform::readStart(path, std::numeric_limits<std::size_t>::max(), &reason);
        if (!bytes)
            return fail(reason);
        auto pcx = picture::decodePcx(bytes->bytes);
        return pcx.image.isNull() ? fail(pcx.error) : pcx.image;
    }
    std::string reason;
    if (!platform::readStart(path, 0, &reason))
        return fail(reason);
    const auto reader = platform::pictureReader(platform::qs(path), platform::PictureKind::Content);
    const QImage img = reader->read();
    return img.isNull() ? fail(reader->errorString().toStdString()) : img;
}

} // namespace viewer
