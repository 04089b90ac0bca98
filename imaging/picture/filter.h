// Neighbourhood filters over a PixelBuffer: convolution with generated or
// user kernels, its reversed (sharpening) form, minimum/maximum rank filters
// and eight-direction compass edges. Each pass reads the source, writes a copy
// and puts the copy back; R = KernelSize / 2 pixels at each edge keep their
// values. Also the filter settings file "FltSet.dat".
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <optional>
#include <vector>

#include "imaging/picture/pixel_buffer.h"
#include "platform/files.h"

namespace picture {

class EffectHost;

// Kernel kinds of PrepareKernel and Convolve.
enum KernelKind : int {
    kBox = 1, kDisc = 2, kGaussian = 3, kCone = 4, kPyramid = 5, kAiry = 6, kSinc = 7,
    kInverseSquare = 8, kNarrowGaussian = 9, kSinc2 = 10, kExponential = 11, kUserKernel = 12,
};

// Whether colour convolution and rank filtering with kernels above 3 work on
// the luminance channel only; set each time a cFilter is created.
extern bool LumaFiltering;

class cFilter {
public:
    static constexpr std::int32_t kMaxKernelSize = 101;   // as large as a user kernel may be

    explicit cFilter(EffectHost* host = nullptr);

    void setBPP(std::int32_t v) { bpp_ = v; }
    std::int32_t BPP() const { return bpp_; }
    void setFilterPower(std::int32_t v) { power_ = v == 0 ? 1 : v; }
    std::int32_t FilterPower() const { return power_; }
    // Even sizes go up by one; sizes are kept within 1..kMaxKernelSize.
    void setKernelSize(std::int32_t v);
    std::int32_t KernelSize() const { return size_; }
    void setGaussian_SD(float v) { sd_ = v == 0 ? 0.7f : v; }
    float Gaussian_SD() const { return sd_; }

    // Builds the kernel of kinds 1..12. For kinds other than 12, flt is
    // replaced by the kernel as built (KernelSize^2 values, entry
    // (i + R) * KernelSize + (j + R)); for kind 12 it is the user kernel
    // read the same way. False, with the previous kernel kept, when the kind
    // is unknown or its formula cannot be evaluated (a size of 1).
    bool PrepareKernel(int fType, bool bReverse, std::vector<double>& flt, int eDir = 0);
    void Convolve(PixelBuffer& picture, int psf, std::vector<double>& flt);
    void DeConvolve(PixelBuffer& picture, int psf, std::vector<double>& flt);
    // 1 the mean, 2 the minimum, 3 the maximum over the window.
    void RankFilter(PixelBuffer& picture, int fType);
    // Kinds 13..16, directions 0..7; bGray puts the result on mid gray.
    void EdgeDetection(PixelBuffer& picture, int fltType, int direction, bool bGray);

    // The kernel as built: element (i, j), i the horizontal offset and j the
    // row offset (up on the screen), both -R..R.
    std::int32_t Kernel(int i, int j) const { return kernel_[static_cast<std::size_t>((i + half_) * size_ + (j + half_))]; }
    std::int32_t KernelWeight() const { return weight_; }
    std::int32_t KernelHalf() const { return half_; }

private:
    std::optional<double> fitBellScale(int fType);
    void convolveKind(PixelBuffer& picture, int psf, std::vector<double>& flt, bool reverse);
    void colourConvolution(PixelBuffer& picture, const char* caption);
    void lumaConvolution(PixelBuffer& picture);
    void byteConvolution(PixelBuffer& picture);
    void colourRank(PixelBuffer& picture, int fType);
    void lumaRank(PixelBuffer& picture, int fType);
    void byteRank(PixelBuffer& picture, int fType);

    EffectHost* host_;
    std::int32_t size_ = 3;
    float sd_ = 0.7f;
    std::int32_t power_ = 1;
    std::int32_t bpp_ = 4;
    std::int32_t half_ = 1;
    std::vector<std::int32_t> kernel_ = std::vector<std::int32_t>(9, 0);
    std::int32_t kernelSize_ = 3;   // the size the kernel was built for
    std::int32_t weight_ = 1;
    std::int32_t bias_ = 0;
};

// The numbers of "FltSet.dat", in the file's order. Binary, little-endian
// 32-bit integers, no header; the default file is 112 bytes.
// The edge detection kinds FilterKinds[3] may name (kind 13 + 0 to 3).
inline constexpr std::int32_t kEdgeKinds = 4;
struct FilterSettings {
    std::array<std::int32_t, 4> FilterKinds{1, 2, 2, 0};   // entry 3: edge kind = 13 + value
    std::array<std::int32_t, 4> KernelSteps{0, 0, 0, 0};   // kernel size = 2 * step + 3; entry 3 also the edge direction
    std::array<std::int32_t, 4> FilterPowers{1, 1, 1, 1};
    std::array<std::int32_t, 3> RankSteps{0, 0, 0};
    std::array<std::int32_t, 3> EnhanceSizes{0, 0, 0};
    std::int32_t UserKernelStep = 0;                        // side of the user kernel = 2 * step + 3
    std::vector<std::int32_t> UserKernel{0, 0, 0, 0, 1, 0, 0, 0, 0};

    std::string bytes() const;
};

// Reads "FltSet.dat" from the folder into `settings`; a missing file gives
// the defaults, which are written at once. Fields a short file lacks keep
// their defaults; a user kernel side beyond 101 and an edge kind other than
// 0 to 3 count as damage and keep their defaults. False when the file exists but cannot be read (the
// settings stay as they were), or the defaults cannot be written.
// The kernel size a saved step gives, 2 x step + 3, held to the filter's
// sizes (3 to kMaxKernelSize), so a damaged file asks for no kernel outside them.
int kernelSizeOfStep(std::int32_t step);

bool LoadFilterSettings(const std::filesystem::path& programFolder, FilterSettings& settings);
// The settings a file's bytes give, by the same rules.
FilterSettings FilterSettingsFromBytes(std::string_view bytes);
platform::WriteResult SaveFilterSettings(const std::filesystem::path& programFolder, const FilterSettings& settings);
std::string AddBackslash(const std::string& path);

} // namespace picture
