// Colour depth reduction of a picture box's picture: the picture is captured
// at a bit count (1, 4, 8, 16 as 5-5-5, 24 or 32) and painted back. 1 bit
// keeps black and white, 4 bits the sixteen standard colours, 8 bits a fixed
// 256-colour palette (the 6x6x6 cube and greys), each pixel taking its
// nearest colour; 24 and 32 bits keep every colour.
#pragma once

#include <cstdint>

#include <QImage>

namespace picture {

struct PictureBox;

class EuroDepth {
public:
    void SetDepth_01Bit(PictureBox& source, PictureBox* destination = nullptr) { setDepth(1, source, destination); }
    void SetDepth_04Bit(PictureBox& source, PictureBox* destination = nullptr) { setDepth(4, source, destination); }
    void SetDepth_08Bit(PictureBox& source, PictureBox* destination = nullptr) { setDepth(8, source, destination); }
    void SetDepth_15Bit(PictureBox& source, PictureBox* destination = nullptr) { setDepth(16, source, destination); }
    void SetDepth_16Bit(PictureBox& source, PictureBox* destination = nullptr) { setDepth(16, source, destination); }
    void SetDepth_24Bit_32K(PictureBox& source, PictureBox* destination = nullptr) { setDepth(24, source, destination); }
    void SetDepth_24Bit_64k(PictureBox& source, PictureBox* destination = nullptr) { setDepth(32, source, destination); }

    // The image as a capture at that bit count shows it.
    static QImage reduce(const QImage& image, int bitCount);

private:
    // Captures the source's picture and paints it on the destination (the
    // source when none); a box without a picture is left as it is.
    void setDepth(int bitCount, PictureBox& source, PictureBox* destination);
    QImage captured_;
};

} // namespace picture
