// The picture the picture and effects benchmarks work on: the file named by
// PICTURE_BENCH_IMAGE when set and readable (so outside tools can be timed on
// the same picture), else a made 4000 x 3000 picture with gradients and grain.
#pragma once

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace benchsupport {

inline const QImage& benchPicture()
{
    static const QImage image = [] {
        if (const char* path = std::getenv("PICTURE_BENCH_IMAGE")) {
            QImage loaded(QString::fromLocal8Bit(path));
            if (!loaded.isNull())
                return loaded.convertToFormat(QImage::Format_RGB32);
        }
        QImage made(4000, 3000, QImage::Format_RGB32);
        std::uint32_t noise = 12345;
        for (int y = 0; y < made.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(made.scanLine(y));
            for (int x = 0; x < made.width(); ++x) {
                noise = noise * 1103515245u + 12345u;
                const int n = static_cast<int>((noise >> 16) & 31) - 16;
                line[x] = qRgb(std::clamp(x * 255 / 4000 + n, 0, 255), std::clamp(y * 255 / 3000 + n, 0, 255),
                               std::clamp(((x + y) / 16) % 256 + n, 0, 255));
            }
        }
        return made;
    }();
    return image;
}

} // namespace benchsupport
