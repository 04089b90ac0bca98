/*
 * Works out a surface's full pixel size, cuts that rectangle out of its image and hands the copy
 * to the clipboard.
 */
#include "controls/common/SavePic.h"

#include "platform/surface.h"

#include <QClipboard>
#include <QGuiApplication>

#include <cmath>

int CopyPictureToClipboard(const platform::Surface& pic)
{
    const int w = static_cast<int>(std::lround(pic.toDeviceX(pic.scaleWidth())));
    const int h = static_cast<int>(std::lround(pic.toDeviceY(pic.scaleHeight())));
    // With both sizes zero, QImage::copy would take the whole image.
    if (w <= 0 || h <= 0)
        return 0;
    const QImage bitmap = pic.image().copy(0, 0, w, h);
    if (bitmap.isNull())
        return 0;
    QGuiApplication::clipboard()->setImage(bitmap);
    return 0;
}
