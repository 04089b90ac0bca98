// The Image menu's commands on the main picture: flips and mirrors of the
// whole picture, quarter turns, a new size through the resize window, and
// colour depth reductions. The menu dispatcher has already recorded the
// action (and the undo picture) before any of these run.
#pragma once

#include <memory>

#include "apps/kaleidra/commands/menu_rows.h"

namespace picture {
class EuroDepth;
}

namespace kaleidra {

class MainHost;

class ImageCommands {
public:
    explicit ImageCommands(MainHost& host);
    ~ImageCommands();
    ImageCommands(const ImageCommands&) = delete;
    ImageCommands& operator=(const ImageCommands&) = delete;

    // An Image row's command: FlipX ... MirrorYRev (whole picture), Rotate
    // (index 0 left, 1 right), Resize (the resize window), Skew (the skew
    // window), ColourDepth
    // (index 0..6). Other commands and out-of-range indexes do nothing.
    void Run(Op command, int index);

    // A quarter turn: 270 degrees for left, 90 for right. Pic1 takes the
    // turned picture, the picture object follows, the host learns the size.
    void Rotate(bool right);
    // Stretches Pic1 smoothly to the size; a side below 1 or above
    // kLargestSize (32767) is refused and changes nothing (false).
    bool ResizeTo(int width, int height);
    // Opens the resize window; after Apply, ResizeTo the size it shows.
    void ResizeWithWindow();
    // Hands Pic1's picture to the skew window; after Apply Pic1 takes the
    // skewed picture, its new size and work region as after a rotation.
    // Cancelled: the preview frame shows Pic1 again.
    void SkewWithWindow();
    // Colour depth 0..6: 1 bit, 4 bit, 8 bit, 15 bit, 16 bit, 24 bit 32k
    // colours, 24 bit 64k colours; Pic1 is source and destination.
    void ColourDepth(int index);

    // The one depth engine, made on first use (null before).
    const picture::EuroDepth* depthEngine() const { return depth_.get(); }

private:
    MainHost& host_;
    std::unique_ptr<picture::EuroDepth> depth_;
};

} // namespace kaleidra
