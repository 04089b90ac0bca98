#include "imaging/picture/filter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "imaging/picture/effect_host.h"
#include "platform/files.h"
#include "imaging/picture/hls.h"
#include "imaging/picture/numeric.h"

namespace picture {

bool LumaFiltering = false;

namespace {

// Compass masks e0..e8 by direction; element (i, j) = e[(i + 1) * 3 + (j + 1)].
constexpr int kCompass[8][9] = {
    {1, 1, 1, 0, 0, 0, -1, -1, -1},   // west
    {0, 1, 1, -1, 0, 1, -1, -1, 0},   // north-west
    {-1, 0, 1, -1, 0, 1, -1, 0, 1},   // north
    {-1, -1, 0, -1, 0, 1, 0, 1, 1},   // north-east
    {-1, -1, -1, 0, 0, 0, 1, 1, 1},   // east
    {0, -1, -1, 1, 0, -1, 1, 1, 0},   // south-east
    {1, 0, -1, 1, 0, -1, 1, 0, -1},   // south
    {1, 1, 0, 1, 0, -1, 0, -1, -1},   // south-west
};

} // namespace

cFilter::cFilter(EffectHost* host)
    : host_(host)
{
    setKernelSize(3);
    setFilterPower(1);
    setGaussian_SD(0.7f);
    setBPP(4);
    LumaFiltering = HasColorAdjustLuma();
}

void cFilter::setKernelSize(std::int32_t v)
{
    // Sizes come from the settings file: below 1 would make the passes write
    // outside the picture, and a huge one asks for a kernel beyond memory.
    v = std::clamp(v, 0, kMaxKernelSize);
    if (v % 2 == 0)
        ++v;
    size_ = v;
    half_ = v / 2;
}

bool cFilter::PrepareKernel(int fType, bool bReverse, std::vector<double>& flt, int)
{
    if (fType < 1 || fType > 12)
        return false;
    const double fp = power_;
    const double sd = sd_;

    auto scaleOf = [&](int R) -> double {
        switch (fType) {
        case kGaussian: return std::exp(R * R / (2 * sd * sd));
        case kNarrowGaussian: return std::exp(static_cast<double>(R) * R);
        case kExponential: return 2 * std::exp(R * sd) / sd;
        default: return 0;
        }
    };
    double S = 0;
    if (fType == kGaussian || fType == kNarrowGaussian || fType == kExponential) {
        S = scaleOf(half_);
        while (S > 65535 && size_ > 1) {
            setKernelSize(size_ - 2);
            S = scaleOf(half_);
        }
        if (!(S <= 65535) || !std::isfinite(S))
            return false;
    }
    const int R = half_;
    const int KS = size_;
    if (R == 0 && (fType == kCone || fType == kPyramid || fType == kAiry || fType == kSinc || fType == kSinc2))
        return false;

    const double airyScale = 2.6389378290156 / std::fabs(2 * BesselJ1(2.6389377));
    std::vector<std::int32_t> k(static_cast<std::size_t>(KS) * KS, 0);
    double weight = 0;
    double previous = 0;
    for (int i = -R; i <= R; ++i) {
        for (int j = -R; j <= R; ++j) {
            const double r = std::sqrt(static_cast<double>(i * i + j * j));
            const std::size_t index = static_cast<std::size_t>((i + R) * KS + (j + R));
            double v = 0;
            switch (fType) {
            case kBox: v = fp; break;
            case kDisc: v = r < R ? 2 * fp : (r == R ? fp : 0); break;
            case kGaussian: v = S * std::exp(-(i * i + j * j) / (2 * sd * sd)); break;
            case kCone: v = r < R ? static_cast<float>((1 - static_cast<float>(r) / R) * fp * KS) : 0.0f; break;
            case kPyramid:
                v = static_cast<float>(static_cast<float>((R - std::abs(i)) * (R - std::abs(j))) * fp * KS / (R * R));
                break;
            case kAiry: {
                const double t = r == 0 ? 0.00001 : r * kPi / R;
                double a = 2 * fp * BesselJ1(t) / t;
                if (a < 0)
                    a = 0;
                v = a * airyScale;
                break;
            }
            case kSinc:
            case kSinc2: {
                const double t = r == 0 ? 0.00001 : r * kPi / R;
                double a = 2 * fp * std::sin(t) / t;
                if (a < 0)
                    a = 0;
                v = a * 2 * KS;
                break;
            }
            case kInverseSquare: {
                const float d = (i == 0 && j == 0) ? 0.001f : static_cast<float>(i * i + j * j);
                v = static_cast<float>(2 * fp * KS / d);
                break;
            }
            case kNarrowGaussian: v = S * std::exp(-static_cast<double>(R) * (i * i + j * j)); break;
            case kExponential: v = S * sd * std::exp(-sd * r) / 2; break;
            case kUserKernel: {
                if (index < flt.size() && std::isfinite(flt[index]))
                    previous = flt[index];
                v = static_cast<double>(roundEven(std::clamp(previous, -2147483648.0, 2147483647.0)));
                break;
            }
            default: break;
            }
            if (!std::isfinite(v) || std::fabs(v) > 2147483647.0)
                return false;
            const std::int32_t e = roundEven(v);
            k[index] = bReverse ? -e : e;
            weight = std::nearbyint(weight + v);   // half to even, kept as a real until checked
        }
    }
    // Sums and weights must stay 32-bit numbers, whatever power the settings give.
    if (std::fabs(weight) > 2147483647.0)
        return false;
    if (bReverse) {
        std::int32_t& centre = k[static_cast<std::size_t>(R * KS + R)];
        const double sharpened = centre + 2 * weight;
        if (std::fabs(sharpened) > 2147483647.0)
            return false;
        centre = static_cast<std::int32_t>(sharpened);
    }
    kernel_ = std::move(k);
    kernelSize_ = KS;
    weight_ = static_cast<std::int32_t>(weight);
    if (weight_ == 0)
        weight_ = 1;
    if (fType != kUserKernel)
        flt.assign(kernel_.begin(), kernel_.end());
    return true;
}

void cFilter::Convolve(PixelBuffer& picture, int psf, std::vector<double>& flt)
{
    convolveKind(picture, psf, flt, false);
}

void cFilter::DeConvolve(PixelBuffer& picture, int psf, std::vector<double>& flt)
{
    convolveKind(picture, psf, flt, true);
}

void cFilter::convolveKind(PixelBuffer& picture, int psf, std::vector<double>& flt, bool reverse)
{
    if (psf < 1 || psf > 16)
        return;
    if (psf <= 12) {
        std::vector<double> copy = flt;
        if (!PrepareKernel(psf, reverse, copy))
            return;
    }
    if (picture.empty())
        return;
    if (bpp_ < 4)
        byteConvolution(picture);
    else if (LumaFiltering && size_ > 3)
        lumaConvolution(picture);
    else
        colourConvolution(picture, "Standard Filter");
}

void cFilter::colourConvolution(PixelBuffer& picture, const char* caption)
{
    const int R = kernelSize_ / 2;
    const int KS = kernelSize_;
    const double max = picture.ubound1() - 3 * R - 3;
    Progress progress(host_, max, caption);
    PixelBuffer out = picture;
    const int W = picture.width, H = picture.height;
    const std::int32_t weight = weight_, bias = bias_;
    // Kernel laid out by row offset l, then horizontal offset k.
    std::vector<std::int32_t> kl(static_cast<std::size_t>(KS) * KS);
    for (int k = -R; k <= R; ++k)
        for (int l = -R; l <= R; ++l)
            kl[static_cast<std::size_t>((l + R) * KS + (k + R))] = kernel_[static_cast<std::size_t>((k + R) * KS + (l + R))];
    for (int y = R; y < H - R; ++y) {
        progress.part(y, H);
        std::uint8_t* dst = out.row(y);
        for (int x = R; x < W - R; ++x) {
            std::int64_t s0 = 0, s1 = 0, s2 = 0;
            const std::int32_t* kp = kl.data();
            for (int l = -R; l <= R; ++l) {
                const std::uint8_t* src = picture.row(y + l) + 3 * (x - R);
                for (int k = 0; k < KS; ++k, src += 3) {
                    const std::int64_t kv = *kp++;
                    s0 += kv * src[0];
                    s1 += kv * src[1];
                    s2 += kv * src[2];
                }
            }
            dst[3 * x] = static_cast<std::uint8_t>(clampByte(static_cast<int>(std::clamp<std::int64_t>(s0 / weight + bias, -1, 256))));
            dst[3 * x + 1] = static_cast<std::uint8_t>(clampByte(static_cast<int>(std::clamp<std::int64_t>(s1 / weight + bias, -1, 256))));
            dst[3 * x + 2] = static_cast<std::uint8_t>(clampByte(static_cast<int>(std::clamp<std::int64_t>(s2 / weight + bias, -1, 256))));
        }
    }
    progress.value(max);
    picture.bytes.swap(out.bytes);
}

namespace {

struct HlsPlanes {
    std::vector<std::int16_t> h, l, s;
};

HlsPlanes toHls(const PixelBuffer& p)
{
    HlsPlanes planes;
    const std::size_t n = static_cast<std::size_t>(p.width) * p.height;
    planes.h.resize(n);
    planes.l.resize(n);
    planes.s.resize(n);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const std::int32_t c = p.value(x, y);
            const std::size_t i = static_cast<std::size_t>(y) * p.width + x;
            planes.h[i] = GetHue(c);
            planes.l[i] = GetLuminance(c);
            planes.s[i] = GetSaturation(c);
        }
    return planes;
}

} // namespace

void cFilter::lumaConvolution(PixelBuffer& picture)
{
    const int R = kernelSize_ / 2;
    const double max = picture.ubound1() / 3;
    Progress progress(host_, max, "Standard True Color");
    const HlsPlanes planes = toHls(picture);
    PixelBuffer out = picture;
    const int W = picture.width, H = picture.height;
    for (int y = R; y < H - R; ++y) {
        progress.part(y, H);
        for (int x = R; x < W - R; ++x) {
            double sum = 0;
            for (int k = -R; k <= R; ++k)
                for (int l = -R; l <= R; ++l)
                    sum += static_cast<double>(Kernel(k, l)) * planes.l[static_cast<std::size_t>(y + l) * W + (x + k)];
            const std::int64_t lum = std::clamp<std::int64_t>(roundEven(std::clamp(sum, -2e9, 2e9)) / weight_ + bias_, 0, 240);
            const std::size_t i = static_cast<std::size_t>(y) * W + x;
            out.setValue(x, y, HlsToColor(planes.h[i], planes.s[i], static_cast<std::int16_t>(lum)));
        }
    }
    progress.value(max);
    picture.bytes.swap(out.bytes);
}

void cFilter::byteConvolution(PixelBuffer& picture)
{
    const int R = kernelSize_ / 2;
    const double max = picture.ubound1() - R;
    Progress progress(host_, max, "Standard Palette");
    PixelBuffer out = picture;
    const int X = picture.rowBytes, H = picture.height;
    for (int y = R; y < H - R; ++y) {
        progress.part(y, H);
        for (int x = R; x < X - R; ++x) {
            std::int64_t sum = 0;
            for (int k = -R; k <= R; ++k)
                for (int l = -R; l <= R; ++l)
                    sum += static_cast<std::int64_t>(Kernel(k, l)) * picture.at(x + k, y + l);
            out.at(x, y) = static_cast<std::uint8_t>(std::clamp<std::int64_t>(sum, 0, 255));
        }
    }
    progress.value(max);
    picture.bytes.swap(out.bytes);
}

void cFilter::RankFilter(PixelBuffer& picture, int fType)
{
    if (fType == 1) {
        std::vector<double> none;
        Convolve(picture, kBox, none);
        return;
    }
    if (picture.empty())
        return;
    if (bpp_ < 4)
        byteRank(picture, fType);
    else if (LumaFiltering && size_ > 3)
        lumaRank(picture, fType);
    else
        colourRank(picture, fType);
}

void cFilter::colourRank(PixelBuffer& picture, int fType)
{
    const int R = half_;
    const double max = picture.ubound1() - 3 * R;
    Progress progress(host_, max, "Rank Filter");
    PixelBuffer out = picture;
    const int W = picture.width, H = picture.height;
    const bool isMax = fType == 3, isMin = fType == 2;
    for (int y = R; y < H - R; ++y) {
        progress.part(y, H);
        std::uint8_t* dst = out.row(y);
        for (int x = R; x < W - R; ++x) {
            int v[3];
            for (int c = 0; c < 3; ++c)
                v[c] = isMax ? 0 : 255;
            if (isMax || isMin) {
                for (int l = -R; l <= R; ++l) {
                    const std::uint8_t* src = picture.row(y + l) + 3 * (x - R);
                    for (int k = -R; k <= R; ++k, src += 3)
                        for (int c = 0; c < 3; ++c)
                            v[c] = isMax ? std::max<int>(v[c], src[c]) : std::min<int>(v[c], src[c]);
                }
            }
            for (int c = 0; c < 3; ++c)
                dst[3 * x + c] = static_cast<std::uint8_t>(v[c]);
        }
    }
    progress.value(max);
    picture.bytes.swap(out.bytes);
}

void cFilter::lumaRank(PixelBuffer& picture, int fType)
{
    const int R = half_;
    const double max = picture.ubound1() / 3;
    Progress progress(host_, max, "Standard True Color");
    const HlsPlanes planes = toHls(picture);
    PixelBuffer out = picture;
    const int W = picture.width, H = picture.height;
    for (int y = R; y < H - R; ++y) {
        progress.part(y, H);
        for (int x = R; x < W - R; ++x) {
            int lum = fType == 3 ? 0 : 255;
            for (int k = -R; k <= R; ++k)
                for (int l = -R; l <= R; ++l) {
                    const int v = planes.l[static_cast<std::size_t>(y + l) * W + (x + k)];
                    lum = fType == 3 ? std::max(lum, v) : std::min(lum, v);
                }
            const std::size_t i = static_cast<std::size_t>(y) * W + x;
            out.setValue(x, y, HlsToColor(planes.h[i], planes.s[i], static_cast<std::int16_t>(std::min(lum, 240))));
        }
    }
    progress.value(max);
    picture.bytes.swap(out.bytes);
}

void cFilter::byteRank(PixelBuffer& picture, int fType)
{
    const int R = half_;
    const double max = picture.ubound1() - R;
    Progress progress(host_, max, "Rank Palette");
    PixelBuffer out = picture;
    const int X = picture.rowBytes, H = picture.height;
    for (int y = R; y < H - R; ++y) {
        progress.part(y, H);
        for (int x = R; x < X - R; ++x) {
            int v = fType == 3 ? 0 : 255;
            for (int k = -R; k <= R; ++k)
                for (int l = -R; l <= R; ++l)
                    v = fType == 3 ? std::max<int>(v, picture.at(x + k, y + l)) : std::min<int>(v, picture.at(x + k, y + l));
            out.at(x, y) = static_cast<std::uint8_t>(v);
        }
    }
    progress.value(max);
    picture.bytes.swap(out.bytes);
}

void cFilter::EdgeDetection(PixelBuffer& picture, int fltType, int direction, bool bGray)
{
    if (fltType < 13 || fltType > 16 || direction < 0 || direction > 7)
        return;
    setKernelSize(3);
    weight_ = 1;
    if ((fltType == 15 || fltType == 16) && direction == 1)
        direction = 6;
    std::array<int, 9> e{};
    std::copy(std::begin(kCompass[direction]), std::end(kCompass[direction]), e.begin());
    std::vector<std::int32_t> k(9);
    auto el = [&](int i, int j) -> std::int32_t& { return k[static_cast<std::size_t>((i + 1) * 3 + (j + 1))]; };
    for (int n = 0; n < 9; ++n)
        k[static_cast<std::size_t>(n)] = e[static_cast<std::size_t>(n)];
    if (fltType == 13) {
        for (auto& v : k)
            if (v == 0)
                v = 1;
        el(0, 0) = -2;
    } else if (fltType == 15) {
        if (direction == 0) {
            el(0, -1) = -2;
            el(0, 1) = 2;
        } else {
            el(-1, 0) = -2;
            el(1, 0) = 2;
        }
    }
    kernel_ = std::move(k);
    kernelSize_ = 3;
    if (bGray)
        bias_ = 128;
    if (!picture.empty())
        colourConvolution(picture, "Edge Detection");
    bias_ = 0;
}

// ---- "FltSet.dat" ----

FilterSettings& FltSettings()
{
    static FilterSettings settings;
    return settings;
}

void DefaultFilterSettings() { FltSettings() = FilterSettings{}; }

std::string FilterSettings::bytes() const
{
    std::string out;
    auto put = [&](std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int b = 0; b < 4; ++b)
            out.push_back(static_cast<char>((u >> (8 * b)) & 0xFF));
    };
    for (auto v : FilterKinds) put(v);
    for (auto v : KernelSteps) put(v);
    for (auto v : FilterPowers) put(v);
    for (auto v : RankSteps) put(v);
    for (auto v : EnhanceSizes) put(v);
    put(UserKernelStep);
    for (auto v : UserKernel) put(v);
    return out;
}

std::string AddBackslash(const std::string& path)
{
    if (!path.empty() && path.back() == '\\')
        return path;
    return path + "\\";
}

bool SaveFilterSettings(const std::filesystem::path& programFolder)
{
    return platform::writeAtomic(platform::findFile(programFolder, "FltSet.dat"), FltSettings().bytes());
}

bool LoadFilterSettings(const std::filesystem::path& programFolder)
{
    const auto path = platform::findFile(programFolder, "FltSet.dat");
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        DefaultFilterSettings();
        return SaveFilterSettings(programFolder);
    }
    constexpr int kMaxStep = 49;   // a 101 by 101 user kernel
    const auto data = platform::readBytes(path);
    if (!data)
        return false;
    FilterSettings s;
    std::size_t pos = 0;
    auto get = [&](std::int32_t& v) {
        if (pos + 4 > data->size())
            return false;
        std::uint32_t u = 0;
        for (int b = 0; b < 4; ++b)
            u |= static_cast<std::uint32_t>(static_cast<unsigned char>((*data)[pos + b])) << (8 * b);
        v = static_cast<std::int32_t>(u);
        pos += 4;
        return true;
    };
    bool ok = true;
    for (auto& v : s.FilterKinds) ok = ok && get(v);
    for (auto& v : s.KernelSteps) ok = ok && get(v);
    for (auto& v : s.FilterPowers) ok = ok && get(v);
    for (auto& v : s.RankSteps) ok = ok && get(v);
    for (auto& v : s.EnhanceSizes) ok = ok && get(v);
    std::int32_t step = 0;
    if (ok && get(step) && step >= 0 && step <= kMaxStep) {
        const std::size_t n = static_cast<std::size_t>(2 * step + 3) * (2 * step + 3);
        if (pos + 4 * n <= data->size()) {
            s.UserKernelStep = step;
            s.UserKernel.assign(n, 0);
            for (auto& v : s.UserKernel)
                get(v);
        }
    }
    FltSettings() = s;
    return true;
}

} // namespace picture
