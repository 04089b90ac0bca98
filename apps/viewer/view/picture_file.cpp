/*
 * Turns a file into a QImage by one of two routes, the PCX decoder for names ending in .PCX and
 * Qt's reader for others, and sends failures on both through one helper that fills the caller's
 * reason.
 */
#include "apps/viewer/view/picture_file.h"

#include "files/paths.h"
#include "imaging/picture/pcx_reader.h"
#include "imaging/picture/picture_size.h"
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
    // Reading 0 bytes only tests that the file opens, so a missing or locked file gets this reason
    // and not the decoder's.
    if (!platform::readStart(path, 0, &reason))
        return fail(reason);
    // The limit is in megabytes: 256 << 20 is 268435456 bytes. It is widened first because 2048 <<
    // 20 would overflow an int.
    const auto reader = platform::pictureReader(platform::qs(path), platform::PictureKind::Content);
    // Qt's reader refuses a picture beyond its allocation limit with words
    // that blame the data: the size in the header says why first.
    if (const int limit = reader->allocationLimit(); limit > 0)
        if (std::string large = picture::tooLargeForReader(*reader, std::int64_t{limit} << 20); !large.empty())
            return fail(std::move(large));
    const QImage img = reader->read();
    return img.isNull() ? fail(platform::ss(reader->errorString())) : img;
}

} // namespace viewer
