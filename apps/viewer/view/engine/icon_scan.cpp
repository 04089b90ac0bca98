/*
 * Finds bitmap images inside the bytes of any file and turns a chosen one into a standalone icon
 * file. IconFile::load reads the file and scans it once; iconFile then cuts an image out by its
 * recorded offset and size and puts a new icon header in front. SaveIconImage adds the user's
 * questions and the writing. The offsets refer to the loaded bytes, so bytes and images are
 * replaced and cleared together.
 */
#include "apps/viewer/view/engine/icon_scan.h"

#include "files/paths.h"
#include "files/talk.h"
#include "platform/files.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace viewer {

namespace {

// The step through unsigned char keeps bytes above 127 from becoming negative where char is
// signed.
unsigned byteAt(std::string_view b, std::size_t i)
{
    return static_cast<unsigned char>(b[i]);
}

std::uint32_t u32(std::string_view b, std::size_t i)
{
    return byteAt(b, i) | (byteAt(b, i + 1) << 8) | (byteAt(b, i + 2) << 16) | (std::uint32_t(byteAt(b, i + 3)) << 24);
}

void put16(std::string& s, unsigned v)
{
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}

void put32(std::string& s, std::uint32_t v)
{
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

bool iconBitCount(unsigned bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32;
}

} // namespace

std::vector<IconImage> scanIconImages(std::string_view b)
{
    std::vector<IconImage> found;
    const std::size_t size = b.size();
    // A header at i needs bytes i .. i + 40 (41 bytes).
    for (std::size_t i = 0; i + 41 <= size; ++i) {
        // 40 is the size field of a Windows BITMAPINFOHEADER, little-endian, so its low byte comes
        // first.
        if (byteAt(b, i) != 40)
            continue;
        const unsigned w = byteAt(b, i + 4);
        const unsigned h = byteAt(b, i + 8);
        // In an icon the header's height covers the colour rows and the mask rows, so it must be
        // twice the width. One plane and a known bit count rule out most chance matches.
        if (w < 16 || h == 0 || h != 2 * w || byteAt(b, i + 12) != 1 || !iconBitCount(byteAt(b, i + 14)))
            continue;
        IconImage img;
        img.offset = i;
        img.width = static_cast<int>(w);
        img.halfHeight = static_cast<int>(h / 2);
        img.bitCount = static_cast<int>(byteAt(b, i + 14));
        std::size_t colours = 0;
        if (img.bitCount <= 8) {
            const std::uint32_t used = u32(b, i + 32);
            // Up to 8 bits a palette follows the header. A used count of 0, or one not below the
            // maximum, means the full palette, such as 16 colours for 4 bits.
            colours = (used > 0 && used < (1u << img.bitCount)) ? used : (std::size_t(1) << img.bitCount);
        }
        // Bitmap rows are padded to whole 32-bit units. For 32 by 32 at 4 bits, xorRow is 16,
        // andRow is 4, and the total is 40 + 16 * 4 + 20 * 32 = 744 bytes.
        const std::size_t xorRow = ((static_cast<std::size_t>(w) * img.bitCount + 31) / 32) * 4;
        const std::size_t andRow = ((static_cast<std::size_t>(w) + 31) / 32) * 4;
        img.bytes = 40 + colours * 4 + (xorRow + andRow) * static_cast<std::size_t>(img.halfHeight);
        // An image running past the end is still listed, so numbering counts it, but iconFileOf
        // refuses it.
        img.complete = img.bytes <= size - i;
        found.push_back(img);
    }
    return found;
}

std::string iconFileHeader(const IconImage& image, std::uint32_t imageBytes)
{
    std::string s;
    put16(s, 0);
    put16(s, 1);
    put16(s, 1);
    s += static_cast<char>(image.width & 0xFF);
    s += static_cast<char>(image.halfHeight & 0xFF);
    // The entry's colour count is a single byte; 256 does not fit, so 0 is written for 8 bits and
    // above.
    s += static_cast<char>(image.bitCount == 1 ? 2 : image.bitCount == 4 ? 16 : 0);
    s += '\0';
    put16(s, 1);
    put16(s, static_cast<unsigned>(image.bitCount));
    put32(s, imageBytes);
    // The image data starts right after the 6-byte directory and its one 16-byte entry.
    put32(s, 22);
    return s;
}

std::optional<std::string> iconFileOf(std::string_view bytes, const IconImage& image)
{
    // The offset is tested before the subtraction, which would wrap around for an offset beyond
    // the end.
    if (!image.complete || image.offset > bytes.size() || image.bytes > bytes.size() - image.offset)
        return std::nullopt;
    return iconFileHeader(image, static_cast<std::uint32_t>(image.bytes)) +
           std::string(bytes.substr(image.offset, image.bytes));
}

IconFile::Load IconFile::load(const std::string& path)
{
    // Cleared first, so that after any failed load no images of the previous file remain.
    clear();
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || std::filesystem::is_directory(path, ec))
        return Load::Unreadable;
    if (size > static_cast<std::uintmax_t>(kMaxIconFileSize))
        return Load::TooBig;
    if (size == 0)
        return Load::Empty;
    auto bytes = platform::readBytes(path);
    // The size is checked again on the bytes really read, since the file can grow after file_size.
    if (!bytes || bytes->size() > static_cast<std::size_t>(kMaxIconFileSize))
        return Load::Unreadable;
    bytes_ = std::move(*bytes);
    images_ = scanIconImages(bytes_);
    return Load::Ok;
}

std::optional<std::string> IconFile::iconFile(int n) const
{
    // Images are numbered from 1 for callers, so n = 1 is images_[0].
    if (n < 1 || static_cast<std::size_t>(n) > images_.size())
        return std::nullopt;
    return iconFileOf(bytes_, images_[static_cast<std::size_t>(n - 1)]);
}

void IconFile::clear()
{
    bytes_.clear();
    images_.clear();
}

// Ok and Unreadable produce no message here.
void tellIconLoad(IconFile::Load result)
{
    if (result == IconFile::Load::TooBig)
        files::tell("file size > 5 MB - too big!");
    else if (result == IconFile::Load::Empty)
        files::tell("there are no icons associated with this file");
}

bool SaveIconImage(const IconFile& file, int n, const std::string& target)
{
    if (file.images().empty()) {
        files::tell("there are no icons associated with this file");
        return false;
    }
    const auto bytes = file.iconFile(n);
    if (!bytes)
        return false; // no such image, or one cut off by the file's end
    if (files::FileExists(target) && std::filesystem::exists(target)) {
        files::Question q;
        q.text = target + " exists\rReplace ?";
        q.title = "Icon saving";
        q.buttons = files::Buttons::YesNo;
        q.icon = files::Icon::Question;
        if (files::talk().ask(q) != files::Answer::Yes)
            return false;
    }
    // The bytes were prepared before the replace question, so an image that cannot be cut out
    // never reaches the target.
    if (const platform::WriteResult written = platform::writeAtomic(target, *bytes); !written) {
        files::tell("unable to save icon: " + written.reason());
        return false;
    }
    return true;
}

} // namespace viewer
