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
// (also called PreparePixelArrays), region() is the work region
// (WorkX1..WorkY2), the loop position (PixelX/PixelY, ScanX/ScanY) is kept in
// each effect's own loop counters. Sizes and the region are 32-bit, so any
// picture the picture engine loads is processed whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <array>
#include <new>
#include <span>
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

// A work region, corners inclusive; x2 < x1 or y2 < y1 is empty.
struct Region {
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
};

class EffectFrame {
public:
    using Channel = std::span<std::int32_t>;
    using ConstChannel = std::span<const std::int32_t>;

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
        if (k < 0 || k >= static_cast<std::int64_t>(red_.size()))
            return false;
        i = static_cast<std::size_t>(k);
        return true;
    }
    // An element by flat position, 0 off the arrays.
    static std::int32_t read(ConstChannel a, std::int64_t flat)
    {
        return flat >= 0 && flat < static_cast<std::int64_t>(a.size()) ? a[static_cast<std::size_t>(flat)] : 0;
    }

    // The colour arrays, taken once before a loop over their elements; a
    // span holds until ResizePixelArrays sizes the arrays again.
    Channel reds() { return {red_.data(), red_.size()}; }
    Channel greens() { return {green_.data(), green_.size()}; }
    Channel blues() { return {blue_.data(), blue_.size()}; }
    ConstChannel reds() const { return {red_.data(), red_.size()}; }
    ConstChannel greens() const { return {green_.data(), green_.size()}; }
    ConstChannel blues() const { return {blue_.data(), blue_.size()}; }
    // Red, green and blue, for loops that treat the three alike.
    std::array<Channel, 3> channels() { return {reds(), greens(), blues()}; }
    std::array<ConstChannel, 3> channels() const { return {reds(), greens(), blues()}; }

    // The work region as the main window last set it.
    const Region& region() const { return region_; }
    void setRegion(const Region& r) { region_ = r; }
    // Pic1's size when the arrays were last sized.
    int pictureWidth() const { return pictureWidth_; }
    int pictureHeight() const { return pictureHeight_; }

    // Amount slot some effects keep their amount in while they run.
    std::int32_t amount() const { return amount_; }
    void setAmount(std::int32_t a) { amount_ = a; }
    // The colour of the pixel read last by the routines that read single pixels.
    std::int32_t lastColour() const { return lastColour_; }
    void setLastColour(std::int32_t c) { lastColour_ = c; }

    // One row or column of Pic1 as colours, for the wave effects; they size
    // it with resetLine (n elements of fill), which ends the spans given before.
    Channel line() { return {line_.data(), line_.size()}; }
    ConstChannel line() const { return {line_.data(), line_.size()}; }
    void resetLine(std::size_t n, std::int32_t fill = 0) { line_.assign(n, fill); }

private:
    picture::EffectHost* host_;
    int stride_ = 0, rows_ = 0;
    ColourArray red_, green_, blue_;
    Region region_;
    int pictureWidth_ = 0, pictureHeight_ = 0;
    std::int32_t amount_ = 0;
    std::int32_t lastColour_ = 0;
    std::vector<std::int32_t> line_;
};

// The wave effects' readers: row y (column x) of Pic1 into line() from
// element 0, one colour a pixel (-1 off the picture). They stop at the end of
// line(), leaving what they did not reach as it was.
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
