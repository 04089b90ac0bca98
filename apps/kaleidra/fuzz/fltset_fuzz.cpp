// Fuzz entry point of the filter settings "FltSet.dat", read from memory by
// the reader the program's load hands the file's bytes: any bytes load to
// settings within what the filters take (an edge kind of the four, a user
// kernel of its side), which drive the edge detection the settings choose.
// Written back with the settings' own writer they must load again the same.
#include "imaging/picture/filter.h"
#include "imaging/picture/fuzz/fuzz_check.h"
#include "imaging/picture/pixel_buffer.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const picture::FilterSettings settings = picture::FilterSettingsFromBytes(bytes);
    FUZZ_CHECK(settings.FilterKinds[3] >= 0 && settings.FilterKinds[3] < picture::kEdgeKinds);
    FUZZ_CHECK(settings.UserKernelStep >= 0);
    const auto side = static_cast<std::size_t>(picture::kernelSizeOfStep(settings.UserKernelStep));
    FUZZ_CHECK(settings.UserKernel.size() == side * side);
    for (const std::int32_t step : settings.KernelSteps) {
        const int kernel = picture::kernelSizeOfStep(step);
        FUZZ_CHECK(kernel >= 3 && kernel <= picture::cFilter::kMaxKernelSize);
    }

    // The edge detection as the picture object runs it with these settings.
    picture::PixelBuffer small = picture::PixelBuffer::padded(4, 3);
    for (std::size_t i = 0; i < small.bytes.size(); ++i)
        small.bytes[i] = static_cast<std::uint8_t>(i * 37);
    picture::cFilter filter;
    filter.EdgeDetection(small, 13 + settings.FilterKinds[3], settings.KernelSteps[3], true);

    // Saved as the settings' writer saves them (their bytes), and read again.
    const std::string written = settings.bytes();
    FUZZ_CHECK(picture::FilterSettingsFromBytes(written).bytes() == written);
    return 0;
}
