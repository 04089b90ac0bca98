// Rules of the mix picture window that need no widgets: where the chosen
// picture's thumbnail sits in its 100 x 100 pixel box, the size label and the
// blend level's label.
#pragma once

#include <string>

namespace kaleidra {

// The thumbnail box's top-left corner in the window, in pixels.
inline constexpr int kThumbBoxLeft = 82;
inline constexpr int kThumbBoxTop = 62;
inline constexpr int kThumbBoxSide = 100;

struct ThumbnailFit {
    int width = 0, height = 0;   // the thumbnail's size
    double left = 0, top = 0;    // centred in the box (may be half pixels)
    float divisor = 1;           // the divisor that fitted
};
// The first divisor of 1, 1.1, 1.2, ... (stepped in single precision) that
// brings both floor(w / q) and floor(h / q) to 100 or less; a picture that
// already fits keeps its size. Sizes below 1 give an empty thumbnail in the
// box's middle.
ThumbnailFit FitThumbnail(int width, int height);

// "Picture: " w " X " h, each padded to three digits ("064", "1024").
std::string PictureSizeText(int width, int height);
// The blend level (1 to 10) as its weight: level / 10 as "0.0".
std::string BlendLevelText(int level);

} // namespace kaleidra
