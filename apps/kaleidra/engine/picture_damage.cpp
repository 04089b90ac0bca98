#include "apps/kaleidra/engine/picture_damage.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <gif_lib.h>

#include "platform/text.h"

namespace kaleidra {
namespace {

constexpr const char* kEndsBeforeData = "the file ends before the picture's data";
constexpr const char* kDamaged = "the picture's data is damaged";
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

bool isPng(std::string_view b) { return b.substr(0, 8) == kPngSignature; }
bool isTiff(std::string_view b)
{
    return b.substr(0, 4) == std::string_view("II*\0", 4) || b.substr(0, 4) == std::string_view("MM\0*", 4);
}
bool isGif(std::string_view b) { return b.substr(0, 6) == "GIF87a" || b.substr(0, 6) == "GIF89a"; }
bool isBitmap(std::string_view b) { return b.substr(0, 2) == "BM"; }
bool isJpeg(std::string_view b) { return b.substr(0, 3) == "\xFF\xD8\xFF"; }

std::uint32_t byteAt(std::string_view b, std::size_t at) { return static_cast<unsigned char>(b[at]); }

std::string pngReason(std::string_view b)
{
    std::size_t at = 8;
    bool header = false, data = false;
    while (at + 8 <= b.size()) {
        const std::uint32_t length = byteAt(b, at) << 24 | byteAt(b, at + 1) << 16 | byteAt(b, at + 2) << 8 |
                                     byteAt(b, at + 3);
        const std::string_view type = b.substr(at + 4, 4);
        if (length > 0x7FFFFFFFu)
            return kDamaged;
        if (!header && type != "IHDR")
            return kDamaged;
        if (b.size() - at - 8 < std::uint64_t{length} + 4)
            return kEndsBeforeData; // the chunk or its check value is cut
        header = true;
        if (type == "IDAT")
            data = true;
        if (type == "IEND")
            return data ? kDamaged : kEndsBeforeData;
        at += 12 + std::size_t{length};
    }
    return kEndsBeforeData;
}

std::string tiffReason(std::string_view b)
{
    const bool little = b[0] == 'I';
    auto u16 = [&](std::size_t at) -> std::uint32_t {
        return little ? byteAt(b, at) | byteAt(b, at + 1) << 8 : byteAt(b, at) << 8 | byteAt(b, at + 1);
    };
    auto u32 = [&](std::size_t at) -> std::uint32_t {
        return little ? u16(at) | u16(at + 2) << 16 : u16(at) << 16 | u16(at + 2);
    };
    if (b.size() < 8)
        return kEndsBeforeData;
    const std::uint64_t ifd = u32(4);
    if (ifd < 8 || ifd + 2 > b.size())
        return kEndsBeforeData;
    const std::uint32_t entries = u16(ifd);
    if (ifd + 2 + std::uint64_t{entries} * 12 > b.size())
        return kEndsBeforeData;
    // The picture's pieces (strips or tiles): where each starts and how long
    // it is, as SHORT or LONG values held in the entry or at its offset.
    std::vector<std::uint64_t> starts, lengths;
    auto values = [&](std::size_t entry, std::vector<std::uint64_t>& out) {
        const std::uint32_t type = u16(entry + 2), count = u32(entry + 4);
        const std::uint64_t size = type == 3 ? 2 : type == 4 ? 4 : 0;
        if (size == 0 || count > b.size())
            return false;
        const std::uint64_t at = size * count <= 4 ? entry + 8 : u32(entry + 8);
        if (at + size * count > b.size())
            return false;
        for (std::uint64_t i = 0; i < count; ++i)
            out.push_back(size == 2 ? u16(at + i * 2) : u32(at + i * 4));
        return true;
    };
    for (std::uint32_t i = 0; i < entries; ++i) {
        const std::size_t entry = ifd + 2 + std::size_t{i} * 12;
        const std::uint32_t tag = u16(entry);
        if ((tag == 273 || tag == 324) && !values(entry, starts))
            return kEndsBeforeData;
        if ((tag == 279 || tag == 325) && !values(entry, lengths))
            return kEndsBeforeData;
    }
    if (starts.empty() || starts.size() != lengths.size())
        return kDamaged;
    for (std::size_t i = 0; i < starts.size(); ++i)
        if (starts[i] + lengths[i] > b.size())
            return kEndsBeforeData;
    return kDamaged;
}

struct GifBytes {
    std::string_view bytes;
    std::size_t at = 0;
    bool ranOut = false; // a read asked for more than was left
};

int readGif(GifFileType* gif, GifByteType* into, int length)
{
    auto* in = static_cast<GifBytes*>(gif->UserData);
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(length, 0)), in->bytes.size() - in->at);
    std::copy_n(in->bytes.data() + in->at, n, into);
    in->at += n;
    if (n < static_cast<std::size_t>(std::max(length, 0)))
        in->ranOut = true;
    return static_cast<int>(n);
}

struct GifRead {
    bool opened = false;
    bool picture = false; // the first picture's description was read
    int rows = 0, height = 0;
    bool whole = false;
    bool ranOut = false;
};

// Reads the first picture's rows, as far as the bytes go.
GifRead readFirstPicture(std::string_view bytes)
{
    GifRead out;
    GifBytes in{bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(&in, readGif, &error);
    if (!gif) {
        out.ranOut = in.ranOut;
        return out;
    }
    out.opened = true;
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    while (!out.picture && DGifGetRecordType(gif, &record) == GIF_OK && record != TERMINATE_RECORD_TYPE) {
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif, &code, &block) != GIF_OK)
                break;
            while (block && DGifGetExtensionNext(gif, &block) == GIF_OK) {
            }
            if (block)
                break;
        } else if (record == IMAGE_DESC_RECORD_TYPE) {
            if (DGifGetImageDesc(gif) != GIF_OK)
                break;
            out.picture = true;
            const int width = gif->Image.Width;
            out.height = gif->Image.Height;
            if (width <= 0 || out.height <= 0 || width > 65535) {
                out.whole = false;
                break;
            }
            std::vector<GifPixelType> line(static_cast<std::size_t>(width));
            while (out.rows < out.height && DGifGetLine(gif, line.data(), width) == GIF_OK)
                ++out.rows;
            out.whole = out.rows == out.height;
        } else {
            break;
        }
    }
    out.ranOut = in.ranOut;
    DGifCloseFile(gif, &error);
    return out;
}

std::string gifReason(const GifRead& read)
{
    if (!read.opened || !read.picture)
        return kEndsBeforeData;
    if (read.whole)
        return kDamaged;
    if (!read.ranOut)
        return std::string(kDamaged) + ": " + std::to_string(read.rows) + " of its " + std::to_string(read.height) +
               " rows could be read";
    if (read.rows == 0)
        return kEndsBeforeData;
    return "the file was cut short: " + std::to_string(read.rows) + " of the picture's " + std::to_string(read.height) +
           " rows could be read";
}

std::string extensionInCapitals(const std::string& path)
{
    const std::size_t dot = path.find_last_of("./\\");
    return dot == std::string::npos || path[dot] != '.' ? std::string() : platform::asciiUpper(path.substr(dot));
}

} // namespace

std::string gifShortReason(std::string_view bytes)
{
    if (!isGif(bytes))
        return {};
    // Only a file that ends too soon is refused here; anything else giflib
    // stumbles on is left to Qt's reader, which says so when it fails too.
    const GifRead read = readFirstPicture(bytes);
    if ((read.picture && read.whole) || !read.ranOut)
        return {};
    return gifReason(read);
}

std::string refusedPictureReason(std::string_view bytes, const std::string& path)
{
    if (isPng(bytes))
        return pngReason(bytes);
    if (isTiff(bytes))
        return tiffReason(bytes);
    if (isGif(bytes))
        return gifReason(readFirstPicture(bytes));
    struct Kind {
        const char* extension;
        const char* name;
        bool (*is)(std::string_view);
    };
    static constexpr Kind kKinds[] = {
        {".PNG", "PNG", isPng},   {".TIF", "TIFF", isTiff},  {".TIFF", "TIFF", isTiff}, {".GIF", "GIF", isGif},
        {".JPG", "JPEG", isJpeg}, {".JPEG", "JPEG", isJpeg}, {".BMP", "bitmap", isBitmap},
    };
    const std::string ext = extensionInCapitals(path);
    for (const Kind& kind : kKinds)
        if (ext == kind.extension && !kind.is(bytes))
            return std::string("the file is not a ") + kind.name + " picture";
    return {};
}

std::string reasonText(std::string reason)
{
    while (!reason.empty() && (reason.back() == '.' || reason.back() == ' '))
        reason.pop_back();
    if (reason.size() >= 2 && reason[0] != platform::asciiLower(reason[0]) && reason[1] == platform::asciiLower(reason[1]))
        reason[0] = platform::asciiLower(reason[0]);
    return reason;
}

} // namespace kaleidra
