// Saving a picture box's picture as a JPEG file. The caller sets JpgWidth and
// JpgHeight (pixels) to the box's inner size first; that top-left part of the
// box's surface is written with the quality handed to the encoder unchanged.
#pragma once

#include <cstdint>
#include <string>

#include <QImage>

namespace picture {

struct PictureBox;

extern std::int32_t JpgWidth;
extern std::int32_t JpgHeight;
extern std::int32_t JpgQuality;    // the quality window's slider, 50 at first
extern std::int32_t JpgQuality2;   // its second slider, 100 at first

// Writes the image as a JPEG file (through a temporary file and a rename).
// False, with the reason in *error when given, when it cannot be written.
bool SaveDIB(const QImage& image, const std::string& fileName, std::int32_t quality, std::string* error = nullptr);
// Copies JpgWidth x JpgHeight of the box's surface and saves it.
bool SavePictureAsJpeg(const std::string& fileName, std::int32_t quality, const PictureBox& box,
                       std::string* error = nullptr);

// Where the two scroll bars of a picture shown in a smaller viewport go, all
// in the container's units. The horizontal bar sits right under the viewport,
// the vertical one just right of it; each shows while the picture is at least
// as large as the viewport that way, and scrolls up to 12 units past its edge.
struct ScrollBarPlace {
    std::int16_t Max = 0;
    std::int32_t LargeChange = 0;   // a tenth of the viewport
    std::int32_t SmallChange = 1;
    double Left = 0, Top = 0;
    double Length = 0;              // the horizontal bar's width, the vertical bar's height
    bool Visible = false;
};
struct ScrollBarsFit {
    ScrollBarPlace horizontal, vertical;
};
struct ViewRect {
    double left = 0, top = 0, width = 0, height = 0;
};
ScrollBarsFit FitScrollBars(const ViewRect& viewport, double pictureWidth, double pictureHeight);

} // namespace picture
