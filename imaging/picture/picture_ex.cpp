/*
 * Runs picture operations for one bound box and moves the picture between three forms: the box's
 * stored picture, a pending image and a pixel buffer with its header. setPicture gives a new
 * picture to the box and leaves it pending; readPending turns it into the buffer when an operation
 * first needs pixels. Most operations then change the buffer, record the box's old picture for
 * undo and draw the buffer back into the box. Undo pictures and operation names sit in two vectors
 * that grow and shrink together.
 */
#include "imaging/picture/picture_ex.h"

#include <algorithm>
#include <filesystem>

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

#include "imaging/picture/effect_host.h"
#include "platform/files.h"
#include "platform/picture_file.h"
#include "imaging/picture/picture_box.h"
#include "platform/text.h"

namespace picture {

namespace {
// Lives as long as the program, so settings_ is never null and the fallback cannot dangle.
const FilterSettings kDefaultFilterSettings{};
} // namespace

// Host and settings are kept as plain pointers, so what they point to must outlive this object.
cPictureEx::cPictureEx(EffectHost* host, const FilterSettings* settings)
    : filter_(host), imageProcess_(host), host_(host), settings_(settings ? settings : &kDefaultFilterSettings)
{
}

QImage cPictureEx::Picture() const { return box_ ? box_->Picture : QImage(); }

// Records what the box stores at this moment, under the current operationName_. Operations
// therefore call it before they commit their result, while setPicture calls it after the box has
// the new picture.
void cPictureEx::AddUndoStep()
{
    if (NoUndo || !box_)
        return;
    operations_.push_back(operationName_);
    UndoPictures.push_back(box_->Picture);
}

// The old buffer, header and pending image go first, so a null picture leaves nothing behind for a
// later operation to work on.
void cPictureEx::setPicture(const QImage& picture)
{
    buffer_ = {};
    header_ = {};
    pending_ = QImage();
    if (!box_)
        return;
    box_->setPicture(picture);
    if (picture.isNull())
        return;
    // The buffer is made when an operation first reads it: a hand-off that
    // no operation follows (every load, undo and turn) costs no conversion.
    pending_ = box_->Picture;
    // With NoUndo set, the operation name is left alone too, not just the history.
    if (!NoUndo) {
        operationName_ = "Picture change";
        AddUndoStep();
    }
}

// Goes by the last three characters in upper case: "photo.jpeg" ends in PEG and gives 2. Other
// endings, and the empty path of a clipboard picture, keep the previous type, or 1 if that was 0.
std::int32_t cPictureEx::FileTypeOf(const std::string& path) const
{
    const std::string tail = platform::asciiUpper(path.size() >= 3 ? std::string_view(path).substr(path.size() - 3) : path);
    if (tail == "JPG" || tail == "PEG")
        return 2;
    if (tail == "GIF")
        return 3;
    if (tail == "BMP")
        return 1;
    return fileType_ == 0 ? 1 : fileType_;
}

// Each error return comes before setPicture, which is what leaves box, history and file name
// untouched on failure.
std::int32_t cPictureEx::LoadFromFile(const std::string& spath)
{
    if (!box_)
        return kErrInvalidPicture;
    QImage image;
    if (!spath.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(spath, ec))
            return kErrFileNotFound;
        const auto reader = platform::pictureReader(QString::fromStdString(spath));
        // Pixels are taken as stored; an orientation noted in the file is not applied.
        reader->setAutoTransform(false);
        image = reader->read();
        if (image.isNull())
            return kErrInvalidPicture;
    } else {
        image = host_ ? host_->ClipboardPicture() : QImage();
        if (image.isNull())
            return kErrInvalidPicture;
    }
    setPicture(image);
    std::error_code ec;
    fileName_ = !spath.empty() && std::filesystem::exists(spath, ec)
        ? std::filesystem::path(spath).filename().string()
        : std::string();
    fileType_ = FileTypeOf(spath);
    return 0;
}

std::int32_t cPictureEx::SaveToFile(std::string spath, bool, std::int32_t)
{
    if (spath.empty())
        spath = fileName_;
    if (spath.empty())
        return -1;
    if (!box_ || box_->Picture.isNull())
        return kErrInvalidPicture;
    // The bitmap is encoded in memory first, so a failed encoding never reaches the file on disk.
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, "bmp");
    if (!writer.write(box_->Picture.convertToFormat(QImage::Format_RGB888)))
        return kErrFileAccess;
    if (!platform::writeAtomic(spath, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
        return kErrFileAccess;
    // Just the name is kept, without its folder; type 1 is what FileTypeOf gives for BMP.
    fileName_ = std::filesystem::path(spath).filename().string();
    fileType_ = 1;
    return 0;
}

// Edges are stored as given, neither ordered nor clipped; ProcessImage does both. A left of 50
// with a width of -20 is stored as 50 and 30 and used as 30 to 50. A width of 0 ends the
// selection.
void cPictureEx::SetSelectedArea(std::int32_t lft, std::int32_t tp, std::int32_t wdt, std::int32_t Hgt)
{
    HasSelection = wdt != 0;
    selLeft_ = lft;
    selTop_ = tp;
    selRight_ = lft + wdt;
    selBottom_ = tp + Hgt;
}

// Call this before touching buffer_ or header_: otherwise the old pixels are used, and a later
// call overwrites the change with the pending picture. It is const for the getters' sake, hence
// the mutable members.
void cPictureEx::readPending() const
{
    if (pending_.isNull())
        return;
    PictureBox held;
    held.Picture = pending_;
    // Cleared so that the conversion happens once for each picture handed over.
    pending_ = QImage();
    PictureToPixelArray(held, buffer_, header_);
}

void cPictureEx::drawBuffer()
{
    readPending();
    if (box_)
        PixelArrayToPicture(*box_, buffer_, header_);
}

// clearPicture drops the stored picture, so an undo step has to be recorded before this runs. The
// commit then makes the drawn buffer the stored picture.
void cPictureEx::redraw()
{
    if (!box_)
        return;
    box_->clearPicture();
    drawBuffer();
    box_->commitImage();
}

void cPictureEx::Balance(std::int32_t BalanceType, std::int32_t lAmount, std::int16_t clrIdx)
{
    readPending();
    if (!box_ || buffer_.empty())
        return;
    // Working on a copy lets each preview start from the unadjusted pixels: brightness 10 followed
    // by 20 shows 20, not 30.
    PixelBuffer copy = buffer_;
    switch (BalanceType) {
    case 0: imageProcess_.ChangeBrightness(copy, lAmount, clrIdx); break;
    case 1: imageProcess_.ChangeContrast(copy, lAmount, clrIdx); break;
    case 2: imageProcess_.ChangeGamma(copy, lAmount, clrIdx); break;
    default: break;
    }
    PixelArrayToPicture(*box_, copy, header_);
}

// Ends a Balance preview. With bUpdate the drawn surface becomes the stored picture; without it
// cls first puts the stored picture back on the surface, so the commit changes nothing visible.
void cPictureEx::UpdateChanges(bool bUpdate)
{
    if (!box_)
        return;
    if (bUpdate)
        operationName_ = "Balance";
    else
        box_->cls();
    AddUndoStep();
    box_->commitImage();
}

// A zero for size, power or deviation keeps the value filter_ already has, so these settings carry
// over from one call to the next.
void cPictureEx::ApplyFilter(std::int32_t fltType, std::int32_t KernelSize, std::int32_t fPower, std::int32_t GaussSD)
{
    if (fPower != 0)
        filter_.setFilterPower(fPower);
    if (KernelSize != 0)
        filter_.setKernelSize(KernelSize);
    if (GaussSD != 0)
        filter_.setGaussian_SD(static_cast<float>(GaussSD));
    operationName_ = "Filtering";
    readPending();
    std::vector<double> kernel;
    switch (fltType) {
    case 0: filter_.Convolve(buffer_, kBox, kernel); break;
    case 1: filter_.Convolve(buffer_, kDisc, kernel); break;
    case 2: filter_.DeConvolve(buffer_, kGaussian, kernel); break;
    case 3:
        // Settings set in the program reach here unread: a kind outside the
        // four does nothing, its sum never computed.
        if (const auto kind = platform::numberInRange<std::int32_t>(settings_->FilterKinds[3], 0, kEdgeKinds - 1))
            filter_.EdgeDetection(buffer_, 13 + *kind, settings_->KernelSteps[3], true);
        break;
    case 4:
    case 5:
    // Types 4, 5 and 6 become rank filter kinds 1, 2 and 3.
    case 6: filter_.RankFilter(buffer_, fltType - 3); break;
    case 7:
    case 8:
    case 9: filter_.DeConvolve(buffer_, kExponential, kernel); break;
    default: break;
    }
    // Recorded before the commit, so the step holds the unfiltered picture. A type without a case
    // above still adds a step.
    AddUndoStep();
    drawBuffer();
    if (box_)
        box_->commitImage();
}

// The result has the size of the box's surface, not dx by dy: the cut lands at the top left and
// the rest shows the background. For a picture of exactly dx by dy the box must have that size
// beforehand.
void cPictureEx::Crop(std::int32_t X, std::int32_t Y, std::int32_t dx, std::int32_t dy)
{
    if (!box_)
        return;
    const QImage kept = box_->Picture;
    // Keeps setPicture from recording a "Picture change", so a crop adds nothing to the history.
    NoUndo = true;
    box_->clearPicture();
    if (!kept.isNull() && !box_->Image.isNull()) {
        QPainter p(&box_->Image);
        p.drawImage(QRect(0, 0, dx, dy), kept, QRect(X, Y, dx, dy));
    }
    setPicture(box_->Image);
    NoUndo = false;
}

void cPictureEx::ResizeImage(std::int32_t wdt, std::int32_t Hgt)
{
    // A size beyond any picture (a slip in the size dialog) changes nothing:
    // the box could not hold it and the picture would be lost.
    constexpr std::int64_t kMaxPixels = std::int64_t{1} << 26;
    // The product is taken in 64 bits, since two large sizes would overflow 32. 8192 x 8192 is
    // exactly the limit and still passes.
    if (!box_ || wdt < 1 || Hgt < 1 || static_cast<std::int64_t>(wdt) * Hgt > kMaxPixels)
        return;
    // Changes the surface alone; the stored picture keeps its old size, so both ways below can
    // still read it.
    box_->resize(wdt, Hgt);
    if (UseResampling_) {
        readPending();
        imageProcess_.Resample(wdt, Hgt, buffer_);
        // The header must follow the buffer's new size, because redraw hands both to the drawing.
        // The undo step comes before redraw, while the box still stores the unscaled picture.
        header_.biWidth = wdt;
        header_.biHeight = Hgt;
        header_.biSizeImage = ScanLineBytes(wdt) * Hgt;
        AddUndoStep();
        redraw();
        return;
    }
    // Without resampling Qt scales the stored picture with smoothing off. This image keeps the
    // pixels alive once clearPicture drops them, and NoUndo again means that no step is recorded.
    const QImage held = box_->Picture;
    NoUndo = true;
    box_->clearPicture();
    if (!held.isNull()) {
        QPainter p(&box_->Image);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(QRect(0, 0, wdt, Hgt), held);
    }
    setPicture(box_->Image);
    NoUndo = false;
}

// Works on whichever buffer it is given, the whole picture or a cut-out area. Type 4 and numbers
// outside 0 to 17 leave the pixels as they are.
void cPictureEx::runOperation(std::int32_t type, std::int32_t& lAmount, std::int32_t flip, std::int32_t rotate,
                              PixelBuffer& b)
{
    std::int32_t background = 0;
    switch (type) {
    case 0: imageProcess_.AddNoise(b, lAmount); break;
    case 1: histogram_.EqualizeHisto(b, 3); break;
    case 2: imageProcess_.BathRoom(b); break;
    case 3: imageProcess_.Caricature(b, 0, background); break;
    case 5: imageProcess_.Fade(b, lAmount); break;
    case 6: imageProcess_.FishEye(b, 0, background); break;
    case 7: imageProcess_.Swirle(b, static_cast<float>(lAmount), 0, 0); break;
    case 8: imageProcess_.Melt(b); break;
    case 9: imageProcess_.Negative(b); break;
    case 10: imageProcess_.Pixelize(b, lAmount); break;
    case 11: imageProcess_.Relief(b); break;
    case 12: imageProcess_.Flip(b, flip); break;
    case 13: imageProcess_.Rotate(b, rotate); break;
    case 14: imageProcess_.BlackWhite(b); break;
    case 15: imageProcess_.GrayScale(b); break;
    case 16:
        PreparePalette();
        imageProcess_.ReduceColors(b, lAmount != 0);
        break;
    case 17: imageProcess_.Colourise(b, static_cast<float>(lAmount), static_cast<float>(lAmount)); break;
    default: break;
    }
}

void cPictureEx::ProcessImage(std::int32_t ProcessType, std::int32_t& lAmount, std::int32_t FlipDirection,
                              std::int32_t RotateDirection)
{
    // Indexed by ProcessType, in step with the cases of runOperation. The empty place at 4 keeps
    // the previous name.
    static const char* const kNames[] = {"Adding noise", "Auto balance", "BathRoom", "Caricature", nullptr,
                                         "Fade", "FishEye", "Swirle", "Melt", "Negative", "Pixelize",
                                         "Relief map", "Flipping", "Rotation", "Black_White", "Gray_Scale",
                                         "Dithering", "Colourize"};
    if (ProcessType >= 0 && ProcessType <= 17 && kNames[ProcessType])
        operationName_ = kNames[ProcessType];

    // A selected area is cut out unpadded, processed and put back; a quarter
    // turn changes the picture's shape, so it always turns the whole picture.
    readPending();
    int left = std::min(selLeft_, selRight_), right = std::max(selLeft_, selRight_);
    int top = std::min(selTop_, selBottom_), bottom = std::max(selTop_, selBottom_);
    left = std::clamp(left, 0, buffer_.width);
    right = std::clamp(right, 0, buffer_.width);
    top = std::clamp(top, 0, buffer_.height);
    bottom = std::clamp(bottom, 0, buffer_.height);
    // A selection wholly outside the picture clamps to nothing: 120 to 150 on a width of 100
    // becomes 100 to 100. It then counts as no selection and the whole picture is processed.
    const bool area = HasSelection && ProcessType != 13 && right > left && bottom > top;
    if (area) {
        PixelBuffer part = PixelBuffer::unpadded(right - left, bottom - top);
        // Buffer rows run from the bottom up. With height 100 and an area from 10 to 30, lowest is
        // 70, and buffer rows 70 to 89 are picture rows 29 up to 10. Columns are 3 bytes each.
        const int lowest = buffer_.height - bottom;
        for (int r = 0; r < part.height; ++r)
            std::copy_n(buffer_.row(lowest + r) + 3 * left, part.rowBytes, part.row(r));
        runOperation(ProcessType, lAmount, FlipDirection, RotateDirection, part);
        // Copying back to the same place relies on the operation having kept the part's size.
        for (int r = 0; r < part.height; ++r)
            std::copy_n(part.row(r), part.rowBytes, buffer_.row(lowest + r) + 3 * left);
    } else if (!buffer_.empty()) {
        runOperation(ProcessType, lAmount, FlipDirection, RotateDirection, buffer_);
        // A turn may swap width and height, so header and box take the new shape before redraw.
        // Resizing leaves the box's stored picture alone, so the undo step below still gets the
        // unturned one.
        if (ProcessType == 13) {
            header_.biWidth = buffer_.width;
            header_.biHeight = buffer_.height;
            header_.biSizeImage = ScanLineBytes(buffer_.width) * buffer_.height;
            if (box_)
                box_->resize(buffer_.width, buffer_.height);
        }
    }
    AddUndoStep();
    redraw();
}

void cPictureEx::Undo()
{
    if (UndoPictures.empty())
        return;
    // NoUndo does more than skip a step here: setPicture is given a reference into UndoPictures,
    // and a push could move that element. For the same reason the pop comes afterwards.
    NoUndo = true;
    setPicture(UndoPictures.back());
    // After loading A and filtering it the history is A, A. One undo shows A and leaves one entry,
    // at which EnableUndo turns false.
    UndoPictures.pop_back();
    operations_.pop_back();
    NoUndo = false;
}

} // namespace picture
