// The picture thumbnails page: the template with its placeholders, one
// fragment per picture, written into a folder the caller owns. Paths are
// written as HTML character references in ids and texts, and as encoded
// file URLs in picture sources, so ', &, #, ? and % in a path stay whole.
#pragma once

#include <string>
#include <vector>

namespace catalyx {

struct ThumbSizes {
    int picture = 100; // the picture's square
    int frame = 110;   // its frame
    int gap = 20;
    int outer() const { return frame + gap; }
    int outerHeight() const { return frame + gap + 20; }
};

// The page file's name inside its folder.
inline constexpr const char* kThumbPageName = "thumbnails.html";

// & ' " < > # and all past ASCII as character references.
std::string HtmlAttr(const std::string& text);
// An absolute path as a "file://" URL, every byte but letters, digits,
// "-._~/" percent-encoded.
std::string FileUrl(const std::string& path);

// The 53-line template, lines ended by CR LF.
const std::string& ThumbTemplate();
// One picture's fragment, ended by CR LF.
std::string ThumbFragment(const std::string& path, const ThumbSizes& s);
// The template with every placeholder replaced (the whole page, without the
// final CR LF that the writer adds).
std::string ThumbnailPage(const std::vector<std::string>& paths, const ThumbSizes& s);
// Writes the page and one CR LF to `folder`/thumbnails.html through an
// atomic rewrite; the file's path, or "" when it could not be written.
std::string WriteThumbnailPage(const std::string& folder, const std::vector<std::string>& paths,
                               const ThumbSizes& s);

} // namespace catalyx
