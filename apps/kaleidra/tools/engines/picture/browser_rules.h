// The picture browser's rules, without a window: the type patterns, listing
// a folder, the parent and root folders of the folder text, the thumbnail
// pages (32 cells of 53 x 53 pixels, 4 rows of 8) and their hit test and
// tooltip. Folders end in "/" once listed; the drive root is "/".
#pragma once

#include "platform/files.h"

#include <string>
#include <vector>

namespace kaleidra {

inline constexpr int kCellSize = 53, kCellColumns = 8, kCellRows = 4, kPerPage = 32;

inline constexpr const char* kAllPattern =
    "*.bbm;*.bmp;*.cur;*.dib;*.emf;*.gif;*.ico;*.iff;*.ilbm;*.jpg;*.lbm;*.pcx;*.png;*.tga;*.tif;*.wmf";

struct TypeFilter {
    const char* button;
    const char* pattern;
    const char* caption;
};
// "BMP", "JPG", "GIF", "ALL", in the buttons' order.
inline constexpr TypeFilter kTypeFilters[] = {
    {"BMP", "*.bmp", "BMP Files"},
    {"JPG", "*.jpg", "JPG Files"},
    {"GIF", "*.gif", "GIF Files"},
    {"ALL", kAllPattern, "ALL Picture Files"},
};

// The folder with a trailing "/" (an empty text stays empty).
using platform::withSlash;

// The names (no folder) of the regular files in `folder` that match one of
// the ";"-separated patterns without regard to case, sorted as a file list
// sorts them (case-insensitive). False when the folder cannot be listed.
bool listPictureFiles(const std::string& folder, const std::string& pattern, std::vector<std::string>& names);

// The parent of the folder text: its last character dropped, then cut after
// the last "/"; empty (nothing to do) when the text is 3 characters or
// shorter or has no "/". "/a/b/" and "/a/b" both give "/a/".
std::string parentFolderOf(const std::string& text);
// The root "/" for a text longer than 3 characters, else empty (nothing to do).
std::string driveRootOf(const std::string& text);

inline int pageCountFor(int files) { return (files + kPerPage - 1) / kPerPage; }

// The list entry (from 0) under a point of the thumbnail canvas on `page`
// (from 1), or -1: outside the 8 x 4 cells, or past the last of `files`.
int thumbnailIndexAt(int page, int x, int y, int files);

// "File 5 of 120=" and the folder and name.
std::string thumbnailTip(int index, int files, const std::string& folder, const std::string& name);

} // namespace kaleidra
