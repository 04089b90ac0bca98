/*
 * Chooses a decoder from the end of the file name and turns its outcome into a LoadedPicture.
 * Metafiles are turned away first, IFF files are read and decoded here, and the rest go to
 * loadPictureFile. The overload for a work box empties the box, runs the plain loader and shows
 * the picture only on success.
 */
#include "apps/kaleidra/tools/engines/picture/picture_loader.h"

#include "apps/kaleidra/engine/iff_reader.h"
#include "apps/kaleidra/engine/picture_damage.h"
#include "apps/kaleidra/engine/picture_files.h"
#include "platform/files.h"
#include "platform/text.h"

namespace kaleidra {

namespace {

std::string lastFourUpper(const std::string& path)
{
    // A name under four characters is used whole. "x.jpeg" gives "JPEG", which has no dot and so
    // matches none of the extensions compared here.
    return platform::asciiUpper(path.size() >= 4 ? std::string_view(path).substr(path.size() - 4) : path);
}

} // namespace

PictureDecoder decoderFor(const std::string& path)
{
    const std::string ext = lastFourUpper(path);
    if (ext == ".PCX")
        return PictureDecoder::Pcx;
    if (ext == ".TGA")
        return PictureDecoder::Tga;
    if (ext == ".TIF" || ext == ".GIF" || ext == ".PNG")
        return PictureDecoder::Reader;
    // This test needs the whole path, because ".ilbm" is five characters long and its last four
    // carry no dot.
    if (isIffName(path))
        return PictureDecoder::Iff;
    return PictureDecoder::Platform;
}

LoadedPicture LoadAnyPicture(const std::string& path)
{
    LoadedPicture out;
    const std::string ext = lastFourUpper(path);
    if (ext == ".WMF" || ext == ".EMF") {
        out.reason = "no decoder for this kind of picture";
        return out;
    }
    if (decoderFor(path) == PictureDecoder::Iff) {
        const auto bytes = platform::readBytes(path);
        if (!bytes) {
            out.reason = "cannot read the file";
            return out;
        }
        const IlbmPicture ilbm = ReadIlbmPicture(*bytes);
        // Filled in before the status is looked at, so a file refused after its header still
        // reports its size line.
        if (ilbm.haveHeader)
            out.infoLine = ilbmSummary(ilbm, path);
        if (ilbm.status != IlbmPicture::Status::Ok) {
            out.readerMessage = ilbmMessage(ilbm, path);
            out.reason = reasonText(ilbm.reason);
            return out;
        }
        out.picture = ilbm.image.convertToFormat(QImage::Format_RGB32);
        return out;
    }
    // The other rows are those of the program's own loader by extension; a
    // name it does not know goes to Qt's readers by content.
    out.picture = loadPictureFile(path, &out.reason);
    // A null picture without a reason gets a general one, so a failure on this path has a text to
    // show.
    if (out.picture.isNull() && out.reason.empty())
        out.reason = "not a picture this program reads";
    return out;
}

bool LoadAnyPicture(const std::string& path, picture::PictureBox& picture4, LoadedPicture* details)
{
    // No surface first: clearing would paint a whole picture's background.
    picture4.Image = QImage();
    picture4.clearPicture();
    LoadedPicture loaded = LoadAnyPicture(path);
    // Taken before the move below, which may leave the local picture null.
    const bool ok = loaded.ok();
    if (ok)
        picture4.setPicture(loaded.picture);
    if (details)
        *details = std::move(loaded);
    return ok;
}

} // namespace kaleidra
