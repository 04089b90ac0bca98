/*
 * Stateless geometry for the picture view: the two functions are independent of each other, and
 * both round through picture::roundEven, so 2.5 becomes 2.
 */
#include "apps/kaleidra/engine/viewport.h"

#include "imaging/picture/numeric.h"

namespace kaleidra {

ViewportBars viewportBars(int pictureWidth, int pictureHeight, int viewportWidth, int viewportHeight)
{
    ViewportBars bars;
    if (pictureWidth >= viewportWidth) {
        bars.horizontal.enabled = true;
        // Subtracting in double keeps extreme lengths from overflowing int. A picture 25 wide in a
        // viewport of 20 gives max -5 and largeChange 2.
        bars.horizontal.max = picture::roundEven(static_cast<double>(viewportWidth) - pictureWidth);
        bars.horizontal.largeChange = picture::roundEven(pictureWidth / 10.0);
    }
    if (pictureHeight >= viewportHeight) {
        bars.vertical.enabled = true;
        bars.vertical.max = picture::roundEven(static_cast<double>(viewportHeight) - pictureHeight);
        bars.vertical.largeChange = picture::roundEven(pictureHeight / 10.0);
    }
    return bars;
}

PreviewSize fitPreview(int pictureWidth, int pictureHeight, int imageWidth, int imageHeight)
{
    PreviewSize s{imageWidth, imageHeight, 0, 0};
    // A zero or negative side skips the scaling, and with it a division by zero; both given
    // lengths then stay.
    if (pictureWidth > 0 && pictureHeight > 0) {
        if (pictureWidth > pictureHeight) {
            const float ratio = static_cast<float>(imageWidth) / static_cast<float>(pictureWidth);
            // An 800 by 600 picture in a 200 by 200 preview has ratio 0.25 and height 150, so the
            // frame is 208 by 166.
            s.imageHeight = picture::roundEven(static_cast<float>(pictureHeight) * ratio);
        } else {
            const float ratio = static_cast<float>(imageHeight) / static_cast<float>(pictureHeight);
            s.imageWidth = picture::roundEven(static_cast<float>(pictureWidth) * ratio);
        }
    }
    s.frameWidth = s.imageWidth + 8;
    s.frameHeight = s.imageHeight + 16;
    return s;
}

} // namespace kaleidra
