// The state every pixel effect shares, held by the main window and handed to
// each effect: three colour arrays with a copy of the picture's pixels, the
// work region, the amount slot and the colour read last. The effects draw on
// the host's picture boxes (Pic1, TempMem, Tempmem2) and report progress to it.
//
// The colour arrays are flat blocks of (W + 1) x (H + 1) 32-bit elements,
// column fastest: element (x, y) is at y * (W + 1) + x. Column W and row H are
// spare elements off the picture, so column -1 of row y is the spare of row
// y - 1. A read that falls before the first or after the last element gives 0
// and a write there is dropped; nothing ever leaves the arrays.
//
// Names as the main window knows them: ResizePixelArrays sizes the arrays
// (also called PreparePixelArrays), RegionX1..RegionY2 is the work region
// (WorkX1..WorkY2), the loop position (PixelX/PixelY, ScanX/ScanY) is kept in
// each effect's own loop counters. Sizes and the region are 32-bit, so any
// picture the picture engine loads is processed whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

#include <QImage>

#include "imaging/picture/effect_host.h"

namespace effects {

// Storage for the colour arrays that reads as zero without being written:
// a large block is mapped from the system, whose fresh pages are zero until
// first touched, a small one comes from calloc; new elements are left as the
// block holds them. Sizing the arrays to a photograph then costs nothing
// until an effect touches them.
void* zeroedBlock(std::size_t bytes);
void freeZeroedBlock(void* block, std::size_t bytes) noexcept;

template <class T>
struct ZeroedAllocator {
    using value_type = T;
    ZeroedAllocator() = default;
    template <class U>
    ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}
    T* allocate(std::size_t n)
    {
        if (n > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(zeroedBlock(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { freeZeroedBlock(p, n * sizeof(T)); }
    // Elements made without a value keep the block's zeros.
    template <class U>
    void construct(U* p) noexcept { ::new (static_cast<void*>(p)) U; }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) { ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...); }
    template <class U>
    bool operator==(const ZeroedAllocator<U>&) const noexcept { return true; }
};

using ColourArray = std::vector<std::int32_t, ZeroedAllocator<std::int32_t>>;

// Fast pixel access on a picture box's persistent image (RGB32). Colours are
// 0x00BBGGRR; a point off the image reads as -1 and a write there is ignored.
class PixelPlane {
public:
    explicit PixelPlane(QImage& image);
    int width() const { return w_; }
    int height() const { return h_; }
    bool contains(std::int64_t x, std::int64_t y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    std::int32_t get(std::int64_t x, std::int64_t y) const
    {
        if (!contains(x, y))
            return -1;
        const std::uint32_t p = line(static_cast<int>(y))[x];
        return static_cast<std::int32_t>(((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16));
    }
    void set(std::int64_t x, std::int64_t y, std::uint32_t colour)
    {
        if (contains(x, y))
            line(static_cast<int>(y))[x] = 0xFF000000u | ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
    }
    // Row y (0 <= y < height) as the image holds it, 0xAARRGGBB, for loops
    // over a run of pixels.
    std::uint32_t* row(int y) const { return line(y); }

private:
    std::uint32_t* line(int y) const { return reinterpret_cast<std::uint32_t*>(bits_ + static_cast<std::ptrdiff_t>(y) * bpl_); }
    uchar* bits_ = nullptr;
    qsizetype bpl_ = 0;
    int w_ = 0, h_ = 0;
};

class EffectFrame {
public:
    explicit EffectFrame(picture::EffectHost& host) : host_(&host) {}

    picture::EffectHost& host() const { return *host_; }

    // Sizes the arrays to Pic1 (zero-filled), stores the size and ends the
    // main window's selection.
    void ResizePixelArrays();
    // The work region becomes the whole picture: (0, 0, W - 1, H - 1).
    void SetWorkRegionWhole();
    // Reads Pic1's pixels x1..x2 by y1..y2 (inclusive) into the arrays, with
    // the progress caption "Initialize"; leaves the bar at 0 with no caption.
    void InitializePixelArrays(int x1, int y1, int x2, int y2);
    // Busy pointer, then the whole picture into the arrays.
    void BeginEffect();
    // Progress reset and preview refreshed, Pic1 refreshed, pointer back.
    void EndEffect();

    // Array geometry: W + 1 elements a row, H + 1 rows.
    int stride() const { return stride_; }
    int rows() const { return rows_; }

    // Clamps a region to what can reach an array element or a pixel of the
    // picture boxes (one column and row either side), so a wild region costs
    // no more than the whole picture.
    void clampRegion(int& x1, int& y1, int& x2, int& y2) const;

    // The flat position of element (x, y); false when it lies off the arrays.
    bool index(std::int64_t x, std::int64_t y, std::size_t& i) const
    {
        const std::int64_t k = y * stride_ + x;
        if (k < 0 || k >= static_cast<std::int64_t>(RedArray.size()))
            return false;
        i = static_cast<std::size_t>(k);
        return true;
    }
    // An element by flat position, 0 off the arrays.
    static std::int32_t read(const ColourArray& a, std::int64_t flat)
    {
        return flat >= 0 && flat < static_cast<std::int64_t>(a.size()) ? a[static_cast<std::size_t>(flat)] : 0;
    }

    ColourArray RedArray, GreenArray, BlueArray;
    int RegionX1 = 0, RegionY1 = 0, RegionX2 = -1, RegionY2 = -1;
    int PictureWidth = 0, PictureHeight = 0;
    // Amount slot some effects keep their amount in while they run.
    std::int32_t EffectAmount = 0;
    // The colour of the pixel read last by the routines that read single pixels.
    std::int32_t LastColor = 0;
    // One row or column of Pic1 as colours, for the wave effects; they size it.
    std::vector<std::int32_t> LineBuffer;

private:
    picture::EffectHost* host_;
    int stride_ = 0, rows_ = 0;
};

// The wave effects' readers: row y (column x) of Pic1 into LineBuffer from
// element 0, one colour a pixel (-1 off the picture). They stop at the end of
// LineBuffer, leaving what they did not reach as it was.
void ReadPictureRow(EffectFrame& f, int y);
void ReadPictureColumn(EffectFrame& f, int x);

// Start and end of the progress bar by the host, named as the effects call them.
inline void StartProgress(EffectFrame& f, double count, std::string_view caption) { f.host().StartProgress(count, caption); }
inline void EndProgress(EffectFrame& f) { f.host().EndProgress(); }

// forColumns for effects that take a row's run of a strip at once:
// fn(y, first, last) for each row of each strip of columns, then the host's
// progress value for each of the strip's columns.
template <class Fn>
void forColumnRuns(EffectFrame& f, std::int64_t xa, std::int64_t xb, std::int64_t ya, std::int64_t yb, Fn&& fn)
{
    constexpr std::int64_t kStrip = 64;
    for (std::int64_t s = xa; s <= xb; s += kStrip) {
        const std::int64_t e = std::min(xb, s + kStrip - 1);
        for (std::int64_t y = ya; y <= yb; ++y)
            fn(y, s, e);
        for (std::int64_t x = s; x <= e; ++x)
            f.host().SetProgressValue(static_cast<double>(x));
    }
}

// Visits columns xa..xb (outer, as progress sees it) and rows ya..yb, calling
// fn(x, y) for each pixel and the host's progress value x after each column,
// in column order. The pixels go in strips of columns, row by row inside a
// strip, which touches memory in order. This gives the column loop's result
// for every effect whose pixel reads only its own elements, elements of
// earlier columns in its own row, or elements of later columns and rows.
template <class Fn>
void forColumns(EffectFrame& f, std::int64_t xa, std::int64_t xb, std::int64_t ya, std::int64_t yb, Fn&& fn)
{
    forColumnRuns(f, xa, xb, ya, yb, [&fn](std::int64_t y, std::int64_t s, std::int64_t e) {
        for (std::int64_t x = s; x <= e; ++x)
            fn(x, y);
    });
}

} // namespace effects
