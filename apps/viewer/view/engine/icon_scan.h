// Icon images inside any file: the scan finds device-independent bitmap
// headers with an icon's proportions (header size 40, width w >= 16, height
// 2w covering the image and its mask, 1 plane, 1/4/8/24/32 bits) and gives
// each image's own bytes as its header sizes them: header, colour table,
// colour image and mask rows padded to 32 bits. Such an image, behind a
// one-image icon header, is an icon file. The icon pages draw and number
// exactly these images, so the number a user picks is the image saved.
// Input is never trusted: files over 5,000,000 bytes are refused, and an
// image whose bytes run past the file's end is not saved.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace viewer {

constexpr std::int64_t kMaxIconFileSize = 5'000'000;

struct IconImage {
    std::size_t offset = 0;  // 0-based position of the header
    int width = 0;
    int halfHeight = 0;      // the image height (the header's height / 2)
    int bitCount = 0;
    std::size_t bytes = 0;   // the image's own length (header to mask end)
    bool complete = false;   // all its bytes lie inside the file
};

// Headers found in file order (also one inside another image's bytes). A
// header needs 41 bytes of the file from its first byte on.
std::vector<IconImage> scanIconImages(std::string_view bytes);

// The 22-byte icon file header for one image of `imageBytes` bytes.
std::string iconFileHeader(const IconImage& image, std::uint32_t imageBytes);
// The whole icon file of image `image`, or nullopt when its bytes run past
// the end of `bytes`.
std::optional<std::string> iconFileOf(std::string_view bytes, const IconImage& image);

// The file's icon images, read on first use (the icon pages and saving).
class IconFile {
public:
    enum class Load { Ok, Empty, TooBig, Unreadable };
    Load load(const std::string& path);
    const std::vector<IconImage>& images() const { return images_; }
    const std::string& bytes() const { return bytes_; }
    // Icon file bytes of image n (from 1); nullopt past the found images or
    // for an image cut off by the file's end.
    std::optional<std::string> iconFile(int n) const;
    void clear();

private:
    std::string bytes_;
    std::vector<IconImage> images_;
};

// Saving icon n of the file (the right click on an icon page): the messages
// of loading, the "Icon saving" replace question for an existing target, an
// atomic write, "unable to save icon" on failure. False when nothing was
// written.
bool SaveIconImage(const IconFile& file, int n, const std::string& target);
// The load messages: "file size > 5 MB - too big!" and "there are no icons
// associated with this file"; none for an unreadable file.
void tellIconLoad(IconFile::Load result);

} // namespace viewer
