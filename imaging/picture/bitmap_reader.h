// What the PCX and TGA readers share: each reader keeps the bitmap of its
// last load; a successful decode makes it, a failed one clears it (so a bad
// file never shows the previous picture), and painting paints it into a
// picture box.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include <QImage>

namespace picture {

struct PictureBox;

// (width * 15, height * 15): twips at the fixed 15 twips per pixel.
std::pair<std::int32_t, std::int32_t> TwipsSize(std::int32_t width, std::int32_t height);

// Clears the box; then, when there is a bitmap, sizes the box to width by
// height with autoscale True (-1) and stretches the width by height of the
// bitmap over the whole box.
void PaintBitmap(const QImage& bitmap, std::int32_t width, std::int32_t height, PictureBox& box,
                 std::int16_t autoscale);

// Readers refuse pictures beyond this many pixels.
inline constexpr std::int64_t kMaxReaderPixels = std::int64_t{1} << 26;

// What the PCX and TGA readers share: the scale mode and autoscale flags, the
// picture's size in pixels and twips, the reason of the last failure, and the
// loading steps around each reader's decoder.
class BitmapReader {
public:
    std::int16_t ScaleMode() const { return scaleMode_; }
    // A value above 0 is kept as 1 (twips); 0 and below as written.
    void setScaleMode(std::int16_t v) { scaleMode_ = v > 0 ? 1 : v; }
    std::int16_t Autoscale() const { return autoscale_; }
    void setAutoscale(std::int16_t v) { autoscale_ = v; }
    const std::string& errorText() const { return error_; }
    // The picture of the last load; null when it failed or before one.
    const QImage& Bitmap() const { return bitmap_; }

protected:
    // The picture's size in pixels (scale mode 0) or twips (1); 0 otherwise.
    std::int32_t scaledWidth() const { return scaleMode_ == 0 ? width_ : (scaleMode_ == 1 ? twipsWidth_ : 0); }
    std::int32_t scaledHeight() const { return scaleMode_ == 0 ? height_ : (scaleMode_ == 1 ? twipsHeight_ : 0); }
    void paint(PictureBox& box) const { PaintBitmap(bitmap_, width_, height_, box, autoscale_); }

    // Reads and decodes the file. A header the decoder read is kept and its
    // size (headerSize) gives the twips size, and the pixel size too when
    // pixelsFromHeader; otherwise the pixel size is the decoded picture's. The
    // picture becomes the Bitmap; without one the reason is kept and the
    // Bitmap stays cleared.
    template <typename Decode, typename Header, typename HeaderSize>
    bool load(const std::string& fileName, Decode decode, Header& header, HeaderSize headerSize, bool pixelsFromHeader)
    {
        header = {};
        const auto file = startLoad(fileName);
        if (!file)
            return false;
        auto d = decode(*file);
        if (d.headerRead) {
            header = d.header;
            const auto [w, h] = headerSize(header);
            keepHeaderSize(w, h, pixelsFromHeader);
        }
        return finishLoad(std::move(d.image), std::move(d.error));
    }

private:
    // Forgets the last picture and reads the file; nothing, with the reason
    // kept, when it cannot be read.
    std::optional<std::string> startLoad(const std::string& fileName);
    void keepHeaderSize(std::int32_t width, std::int32_t height, bool pixels);
    bool finishLoad(QImage image, std::string error);

    std::int32_t width_ = 0, height_ = 0;
    std::int32_t twipsWidth_ = 0, twipsHeight_ = 0;
    std::int16_t scaleMode_ = 1;
    std::int16_t autoscale_ = -1;
    std::string error_;
    QImage bitmap_;
};

} // namespace picture
