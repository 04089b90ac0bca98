#include "imaging/effects/effect_frame.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include <sys/mman.h>

#include "imaging/effects/effect_math.h"

namespace effects {

namespace {

// From this size on a block is mapped: calloc would clear a block it takes
// from memory given back before, touching every page of it.
constexpr std::size_t kMappedBlock = std::size_t{1} << 20;

} // namespace

void* zeroedBlock(std::size_t bytes)
{
    if (bytes >= kMappedBlock) {
        void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            throw std::bad_alloc();
        return p;
    }
    if (void* p = std::calloc(bytes, 1))
        return p;
    throw std::bad_alloc();
}

void freeZeroedBlock(void* block, std::size_t bytes) noexcept
{
    if (!block)
        return;
    if (bytes >= kMappedBlock)
        munmap(block, bytes);
    else
        std::free(block);
}

PixelPlane::PixelPlane(QImage& image)
{
    if (image.isNull())
        return;
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    bits_ = image.bits();
    bpl_ = image.bytesPerLine();
    w_ = image.width();
    h_ = image.height();
}

void EffectFrame::ResizePixelArrays()
{
    const picture::PictureBox& pic = host_->Pic1();
    const int w = std::max(0, pic.width()), h = std::max(0, pic.height());
    stride_ = w + 1;
    rows_ = h + 1;
    const std::size_t n = static_cast<std::size_t>(stride_) * static_cast<std::size_t>(rows_);
    // A new zeroed block each time rather than clearing the old one: the old
    // one is given back first, and the new one is written only where used.
    for (auto* a : {&red_, &green_, &blue_}) {
        *a = ColourArray();
        *a = ColourArray(n);
    }
    pictureWidth_ = w;
    pictureHeight_ = h;
    host_->EndSelection();
}

void EffectFrame::clampRegion(int& x1, int& y1, int& x2, int& y2) const
{
    int w = stride_, h = rows_;
    for (const picture::PictureBox* b : {&host_->Pic1(), &host_->TempMem(), &host_->Tempmem2()}) {
        w = std::max(w, b->width());
        h = std::max(h, b->height());
    }
    auto clamp = [](int& v, int hi) { v = std::clamp(v, -1, hi + 1); };
    clamp(x1, w);
    clamp(x2, w);
    clamp(y1, h);
    clamp(y2, h);
}

void EffectFrame::SetWorkRegionWhole()
{
    const picture::PictureBox& pic = host_->Pic1();
    region_ = {0, 0, pic.width() - 1, pic.height() - 1};
}

void EffectFrame::InitializePixelArrays(int x1, int y1, int x2, int y2)
{
    host_->StartProgress(static_cast<double>(x2) - x1, "Initialize");
    PixelPlane pic(host_->Pic1().Image);
    auto one = [&](std::int64_t x, std::int64_t y) {
        std::size_t i = 0;
        if (!index(x, y, i))
            return;
        const Components p = splitColour(pic.get(x, y));
        red_[i] = p.r;
        green_[i] = p.g;
        blue_[i] = p.b;
    };
    // Where the arrays have the picture's own shape, a row's run on the
    // picture goes element by element in one pass the compiler vectorises;
    // the pixels either side of it (off the picture) one at a time, in order.
    const bool shaped = pic.width() + 1 == stride_ && pic.height() + 1 == rows_;
    forColumnRuns(*this, x1, x2, y1, y2, [&](std::int64_t y, std::int64_t s, std::int64_t e) {
        std::int64_t a = e + 1, b = e;
        if (shaped && y >= 0 && y < pic.height()) {
            a = std::max<std::int64_t>(s, 0);
            b = std::min<std::int64_t>(e, pic.width() - 1);
        }
        for (std::int64_t x = s; x <= std::min(e, a - 1); ++x)
            one(x, y);
        if (a <= b) {
            const std::uint32_t* __restrict from = pic.row(static_cast<int>(y)) + a;
            const std::size_t at = static_cast<std::size_t>(y * stride_ + a);
            std::int32_t* __restrict r = red_.data() + at;
            std::int32_t* __restrict g = green_.data() + at;
            std::int32_t* __restrict bl = blue_.data() + at;
            const auto n = static_cast<std::size_t>(b - a + 1);
            for (std::size_t k = 0; k < n; ++k) {
                const std::uint32_t p = from[k];
                r[k] = static_cast<std::int32_t>((p >> 16) & 0xFF);
                g[k] = static_cast<std::int32_t>((p >> 8) & 0xFF);
                bl[k] = static_cast<std::int32_t>(p & 0xFF);
            }
        }
        for (std::int64_t x = std::max(s, b + 1); x <= e; ++x)
            one(x, y);
    });
    // The colour read last: the region's last pixel's.
    if (x1 <= x2 && y1 <= y2)
        lastColour_ = pic.get(x2, y2);
    host_->SetProgressValue(0);
    host_->SetProgressCaption("");
}

void EffectFrame::BeginEffect()
{
    host_->SetBusyPointer(true);
    const picture::PictureBox& pic = host_->Pic1();
    InitializePixelArrays(0, 0, pic.width() - 1, pic.height() - 1);
}

void ReadPictureRow(EffectFrame& f, int y)
{
    PixelPlane pic(f.host().Pic1().Image);
    const auto line = f.line();
    const std::size_t n = std::min<std::size_t>(line.size(), static_cast<std::size_t>(std::max(0, pic.width())));
    for (std::size_t i = 0; i < n; ++i)
        line[i] = pic.get(static_cast<std::int64_t>(i), y);
}

void ReadPictureColumn(EffectFrame& f, int x)
{
    PixelPlane pic(f.host().Pic1().Image);
    const auto line = f.line();
    const std::size_t n = std::min<std::size_t>(line.size(), static_cast<std::size_t>(std::max(0, pic.height())));
    for (std::size_t i = 0; i < n; ++i)
        line[i] = pic.get(x, static_cast<std::int64_t>(i));
}

void EffectFrame::EndEffect()
{
    host_->EndProgress();
    host_->RefreshPic1();
    host_->SetBusyPointer(false);
}

} // namespace effects
