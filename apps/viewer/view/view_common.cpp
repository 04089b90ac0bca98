/*
 * Message and picture helpers: questions and notices pass to the file services' talk, and pictures
 * are read by the PCX decoder or by Qt.
 */
#include "apps/viewer/view/view_common.h"

#include "files/paths.h"
#include "imaging/picture/pcx_reader.h"
#include "platform/files.h"
#include "platform/qt_text.h"

#include <QImageReader>

namespace viewer {

void tell(const std::string& text, const std::string& title)
{
    files::tell(text, title);
}

bool yesNo(const std::string& text, const std::string& title, int defaultButton, files::Icon icon)
{
    files::Question q;
    q.text = text;
    q.title = title;
    q.buttons = files::Buttons::YesNo;
    q.defaultButton = defaultButton;
    q.icon = icon;
    return files::talk().ask(q) == files::Answer::Yes;
}

// The blank is put before any sign: 12 gives " 12" and -5 gives " -5".
std::string numberWithBlank(long long v)
{
    return " " + std::to_string(v);
}

QImage loadPicture(const std::string& path)
{
    // PCX is chosen by name alone. Every other file is judged by its content, so a JPEG named .png
    // still loads; a failed read gives a null image.
    if (files::GetExtension(path) == ".PCX") {
        const auto bytes = platform::readBytes(path);
        if (!bytes)
            return {};
        return picture::decodePcx(*bytes).image;
    }
    QImageReader reader(platform::qs(path));
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

} // namespace viewer
