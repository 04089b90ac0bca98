// Copies the whole inner area of a picture box (its current image: picture
// and drawing) to the clipboard as a bitmap, replacing what the clipboard
// held. The size in pixels is the box's scale size converted to pixels,
// whatever scale it uses. Always returns 0; a box with no area copies nothing.
#pragma once

namespace platform {
class Surface;
}

int CopyPictureToClipboard(const platform::Surface& pic);
