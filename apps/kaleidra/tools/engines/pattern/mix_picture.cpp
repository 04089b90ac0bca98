#include "apps/kaleidra/tools/engines/pattern/mix_picture.h"

#include <cmath>

#include "platform/text.h"

namespace kaleidra {

ThumbnailFit FitThumbnail(int width, int height)
{
    ThumbnailFit fit;
    if (width < 1 || height < 1) {
        fit.left = kThumbBoxSide / 2.0 + kThumbBoxLeft;
        fit.top = kThumbBoxSide / 2.0 + kThumbBoxTop;
        return fit;
    }
    int tw = width, th = height;
    float q = 1.0f;
    float used = 1.0f;
    // q only grows, so the loop ends once w / q and h / q are both 100 or
    // less (at the latest near q = max(w, h) / 100 + 0.1).
    while (tw > kThumbBoxSide || th > kThumbBoxSide) {
        tw = static_cast<int>(std::floor(static_cast<float>(width) / q));
        th = static_cast<int>(std::floor(static_cast<float>(height) / q));
        used = q;
        q = q + 0.1f;
    }
    fit.width = tw;
    fit.height = th;
    fit.divisor = used;
    fit.left = (kThumbBoxSide - tw) / 2.0 + kThumbBoxLeft;
    fit.top = (kThumbBoxSide - th) / 2.0 + kThumbBoxTop;
    return fit;
}

std::string PictureSizeText(int width, int height)
{
    return "Picture: " + platform::formatNumber(width, "000") + " X " + platform::formatNumber(height, "000");
}

std::string BlendLevelText(int level)
{
    return platform::formatNumber(level / 10.0, "0.0");
}

} // namespace kaleidra
