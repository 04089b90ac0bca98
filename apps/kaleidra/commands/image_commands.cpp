/*
 * Carries out one Image command on the picture in Pic1 and keeps the rest of the host in step with
 * it. Run sends flips and mirrors straight to the effect frame and hands the other commands to the
 * methods below it. Work that can change the picture's size first builds a finished image, then
 * passes it through takeNewPicture, which swaps it into Pic1 and tells the host. ColourDepth
 * instead uses Pic1 as both source and destination, so it ends with a plain refresh.
 */
#include "apps/kaleidra/commands/image_commands.h"

#include "apps/kaleidra/host/main_host.h"
#include "apps/kaleidra/tools/engines/picture/resize_model.h"
#include "apps/kaleidra/tools/engines/picture/stretch.h"
#include "apps/kaleidra/tools/windows/picture/resize_window.h"
#include "imaging/effects/effects.h"
#include "imaging/effects/rotation.h"
#include "imaging/picture/euro_depth.h"

namespace kaleidra {

namespace {

// Pic1 takes a picture of a new size; the picture object and the host's
// viewport and work region follow.
void takeNewPicture(MainHost& host, const QImage& image)
{
    // The image passed in must not be Pic1's own Image: that member is emptied before the
    // parameter is read, so a reference to it would arrive null.
    picture::PictureBox& pic = host.Pic1();
    // No surface: the box takes the new picture's size and shares its
    // pixels, with nothing of the old picture drawn first.
    pic.Image = QImage();
    pic.setPicture(image);
    // These three calls are given no picture and can only go by what the host holds, so Pic1 must
    // already be filled.
    host.RefreshPic1();
    SyncPictureObject(host);
    host.PictureResized();
}

} // namespace

ImageCommands::ImageCommands(MainHost& host) : host_(host) {}

// Defined here, where EuroDepth is a complete type; the header only declares it, and unique_ptr
// cannot delete an incomplete type.
ImageCommands::~ImageCommands() = default;

void ImageCommands::Run(Op command, int index)
{
    effects::EffectFrame& frame = host_.Frame();
    switch (command) {
    case Op::FlipX: effects::FlipX(frame); break;
    case Op::FlipY: effects::FlipY(frame); break;
    case Op::MirrorX: effects::MirrorX(frame); break;
    case Op::MirrorXRev: effects::MirrorXRev(frame); break;
    case Op::MirrorY: effects::MirrorY(frame); break;
    case Op::MirrorYRev: effects::MirrorYRev(frame); break;
    case Op::Rotate:
        if (index == 0 || index == 1)
            Rotate(index == 1);
        break;
    case Op::Resize: ResizeWithWindow(); break;
    case Op::Skew: SkewWithWindow(); break;
    case Op::ColourDepth: ColourDepth(index); break;
    default: break;
    }
}

void ImageCommands::Rotate(bool right)
{
    picture::PictureBox& pic = host_.Pic1();
    if (pic.Image.isNull())
        return;
    host_.SetBusyPointer(true);
    picture::PictureBox& turned = host_.Picture4();
    // The sides change places for a quarter turn: a 640 by 480 picture needs a 480 by 640 target.
    turned.resize(pic.height(), pic.width());
    effects::RotatePicture(turned, pic, right ? 90 : 270);
    turned.commitImage();
    takeNewPicture(host_, turned.Image);
    host_.SetBusyPointer(false);
}

bool ImageCommands::ResizeTo(int width, int height)
{
    // Both limits are themselves allowed: 1 and 32767 pass, 0 and 32768 do not.
    if (width < 1 || height < 1 || width > kLargestSize || height > kLargestSize)
        return false;
    const QImage stretched = stretchPicture(host_.Pic1().Image, width, height, true);
    if (stretched.isNull())
        return false;
    takeNewPicture(host_, stretched);
    return true;
}

void ImageCommands::ResizeWithWindow()
{
    Resize* window = host_.Tools().resize;
    if (!window)
        return;
    window->ShowModal();
    // Fetched before the result is looked at, so the preview is taken from the window after a
    // cancelled showing too.
    const QImage shown = window->takePreviewPicture();
    if (window->Result() != ToolResult::Applied)
        return;
    int width = 0, height = 0;
    std::string message;
    // When the model refuses the size, its message is dropped and Pic1 stays as it was.
    if (!window->model().applySize(width, height, message))
        return;
    // The preview already holds the picture stretched to this size, made as
    // ResizeTo would make it: taken as it is, not stretched a second time.
    if (shown.size() == QSize(width, height) && shown.format() == QImage::Format_RGB32)
        takeNewPicture(host_, shown);
    else
        ResizeTo(width, height);
}

void ImageCommands::SkewWithWindow()
{
    SkewWindow* window = host_.Tools().skew;
    picture::PictureBox& pic = host_.Pic1();
    if (!window || pic.Image.isNull())
        return;
    window->SetPicture(pic.Image);
    // Cleared before showing, so that an answer left from an earlier showing is not read as this
    // one's.
    window->ClearResult();
    window->ShowModal();
    if (window->Result() == ToolResult::Cancelled) {
        if (host_.PreviewVisible())
            host_.SetPreviewPicture(pic.Image);
        return;
    }
    const QImage skewed = window->Picture();
    if (!skewed.isNull())
        takeNewPicture(host_, skewed);
}

void ImageCommands::ColourDepth(int index)
{
    if (index < 0 || index > 6)
        return;
    host_.SetBusyPointer(true);
    // Made only once the index has passed the range check, then kept for later calls.
    if (!depth_)
        depth_ = std::make_unique<picture::EuroDepth>();
    picture::PictureBox& pic = host_.Pic1();
    switch (index) {
    case 0: depth_->SetDepth_01Bit(pic, &pic); break;
    case 1: depth_->SetDepth_04Bit(pic, &pic); break;
    case 2: depth_->SetDepth_08Bit(pic, &pic); break;
    case 3: depth_->SetDepth_15Bit(pic, &pic); break;
    case 4: depth_->SetDepth_16Bit(pic, &pic); break;
    case 5: depth_->SetDepth_24Bit_32K(pic, &pic); break;
    // Only 6 can arrive here, since the check at the top turned away everything outside 0 to 6.
    default: depth_->SetDepth_24Bit_64k(pic, &pic); break;
    }
    host_.RefreshPic1();
    host_.SetBusyPointer(false);
}

} // namespace kaleidra
