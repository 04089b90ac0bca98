#include "apps/kaleidra/tools/engines/picture/stretch.h"

#include <cstdint>
#include <vector>

#include <sys/mman.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kaleidra {

namespace {

// Colour-on-colour stretching: each target pixel takes the source pixel its
// left-top corner falls on, so rows and columns are repeated or dropped.
QImage nearestStretch(const QImage& source, int width, int height)
{
    QImage out(width, height, QImage::Format_RGB32);
    const qint64 sw = source.width(), sh = source.height();
    std::vector<int> column(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x)
        column[static_cast<std::size_t>(x)] = static_cast<int>(x * sw / width);
    for (int y = 0; y < height; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(static_cast<int>(y * sh / height)));
        auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x)
            to[x] = from[column[static_cast<std::size_t>(x)]];
    }
    return out;
}

// A new RGB32 picture whose memory the system may back with large pages: a
// photograph-sized result is then made present in a few steps instead of
// thousands of page faults, which cost more than the halving itself. Small
// pictures, and systems that refuse the mapping, get Qt's own memory.
QImage largePagePicture(int width, int height)
{
    constexpr std::size_t kLargePage = std::size_t{2} << 20;
    const qsizetype bytesPerLine = static_cast<qsizetype>(width) * 4;
    const std::size_t bytes = static_cast<std::size_t>(bytesPerLine) * static_cast<std::size_t>(height);
    if (bytes < 2 * kLargePage)
        return QImage(width, height, QImage::Format_RGB32);
    struct Mapping {
        void* base;
        std::size_t size;
    };
    const std::size_t size = bytes + kLargePage;   // room to start on a large page
    void* base = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED)
        return QImage(width, height, QImage::Format_RGB32);
    const auto at = (reinterpret_cast<std::uintptr_t>(base) + kLargePage - 1) & ~(kLargePage - 1);
    madvise(reinterpret_cast<void*>(at), bytes, MADV_HUGEPAGE);
    auto* mapping = new Mapping{base, size};
    return QImage(reinterpret_cast<uchar*>(at), width, height, bytesPerLine, QImage::Format_RGB32,
                  [](void* info) {
                      auto* m = static_cast<Mapping*>(info);
                      munmap(m->base, m->size);
                      delete m;
                  },
                  mapping);
}

// Smooth halving of a picture with even sides: each target pixel is the mean
// of its 2 x 2 source pixels, rounded down, as Qt's smooth scaling gives it
// at exactly half size (its weights are then all one quarter), on one thread
// and without Qt's general weight tables.
QImage halveEvenPicture(const QImage& source)
{
    const int width = source.width() / 2, height = source.height() / 2;
    QImage out = largePagePicture(width, height);
    for (int y = 0; y < height; ++y) {
        const auto* top = reinterpret_cast<const std::uint32_t*>(source.constScanLine(2 * y));
        const auto* bottom = reinterpret_cast<const std::uint32_t*>(source.constScanLine(2 * y + 1));
        auto* to = reinterpret_cast<std::uint32_t*>(out.scanLine(y));
        int x = 0;
#if defined(__SSE2__)
        // Four target pixels a step: channels widened to 16 bits, the two
        // rows added, then each pixel's pair of columns.
        const __m128i zero = _mm_setzero_si128();
        const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        auto pairSums = [&](const std::uint32_t* a, const std::uint32_t* b) {
            const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
            const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
            const __m128i lo = _mm_add_epi16(_mm_unpacklo_epi8(va, zero), _mm_unpacklo_epi8(vb, zero));
            const __m128i hi = _mm_add_epi16(_mm_unpackhi_epi8(va, zero), _mm_unpackhi_epi8(vb, zero));
            // lo holds pixels 0 and 1 of the four, hi pixels 2 and 3.
            const __m128i first = _mm_add_epi16(lo, _mm_srli_si128(lo, 8));
            const __m128i second = _mm_add_epi16(hi, _mm_srli_si128(hi, 8));
            return _mm_srli_epi16(_mm_unpacklo_epi64(first, second), 2);
        };
        for (; x + 4 <= width; x += 4) {
            const __m128i left = pairSums(top + 2 * x, bottom + 2 * x);
            const __m128i right = pairSums(top + 2 * x + 4, bottom + 2 * x + 4);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), _mm_or_si128(_mm_packus_epi16(left, right), opaque));
        }
#endif
        for (; x < width; ++x) {
            const std::uint32_t p[4] = {top[2 * x], top[2 * x + 1], bottom[2 * x], bottom[2 * x + 1]};
            std::uint32_t rb = 0, g = 0;
            for (std::uint32_t v : p) {
                rb += v & 0x00FF00FFu;
                g += v & 0x0000FF00u;
            }
            to[x] = 0xFF000000u | ((rb >> 2) & 0x00FF00FFu) | ((g >> 2) & 0x0000FF00u);
        }
    }
    return out;
}

} // namespace

QImage stretchPicture(const QImage& picture, int width, int height, bool highQuality)
{
    if (picture.isNull() || width <= 0 || height <= 0)
        return {};
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    if (source.width() == width && source.height() == height)
        return source;
    if (!highQuality)
        return nearestStretch(source, width, height);
    if (source.width() == 2 * width && source.height() == 2 * height)
        return halveEvenPicture(source);
    return source.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool SizePictureBox(picture::PictureBox& box, bool highQuality)
{
    if (box.Picture.isNull())
        return false;
    const int w = box.width(), h = box.height();
    if (w <= 0 || h <= 0)
        return true;   // nothing to draw on: an empty stretch
    box.Image = stretchPicture(box.Picture, w, h, highQuality);
    return true;
}

} // namespace kaleidra
