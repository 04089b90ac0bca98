// The resize window's state and rules, without widgets: the preview's size
// and place on its canvas, the width, height and percentage boxes, the
// width bar (0 to 1280) and the height bar (1024 at its top end down to 0),
// "Maintain Aspect", the percentage labels, the fixed sizes, halving and
// doubling, and the mouse drags on the preview. Sizes in pixels.
//
// A bar set by the window's own code does not run its handler, except where
// typing in a box moves a bar: then the bar's handler runs as for the user.
// A value a bar cannot take leaves the bar, and the preview, as they were.
#pragma once

#include <string>

#include "apps/kaleidra/tools/engines/picture/scroll_range.h"

namespace kaleidra {

inline constexpr int kLargestSize = 32767;   // pixels, either direction

class ResizeModel {
public:
    ResizeModel();

    // Activation and Reset on a picture of that size. Reset does not bring
    // the fields in line with the preview first.
    void activate(int width, int height);
    void reset(int width, int height);

    // The bars as the user moves them (the value is set, then the handler runs).
    void userWidthBar(int value);
    void userHeightBar(int value);
    // Typing: the box's whole new text.
    void typeWidth(const std::string& text);
    void typeHeight(const std::string& text);
    void typePercent(const std::string& text);
    void setAspect(bool keep) { aspect_ = keep; }

    void half();
    void twice();
    void fixedSize(int width, int height);

    // The mouse on the preview, in the preview's own pixels.
    void mouseDown(int x, int y);
    void mouseMove(int x, int y, bool leftButtonAlone);
    void mouseUp() { dragging_ = false; }

    // The size Apply hands back: the numbers at the start of the two boxes.
    // False with the message when either is below 1 or above 32767.
    bool applySize(int& width, int& height, std::string& message) const;

    int previewWidth() const { return w_; }
    int previewHeight() const { return h_; }
    int previewLeft() const { return left_; }
    int previewTop() const { return top_; }
    const std::string& widthText() const { return widthText_; }
    const std::string& heightText() const { return heightText_; }
    const std::string& percentText() const { return percentText_; }
    const std::string& widthPercentLabel() const { return percentLabels_[0]; }
    const std::string& heightPercentLabel() const { return percentLabels_[1]; }
    const std::string& originalSizeLabel() const { return originalSizeLabel_; }
    bool aspect() const { return aspect_; }
    const ScrollRange& widthBar() const { return hbar_; }
    const ScrollRange& heightBar() const { return vbar_; }

private:
    void updateSizeFields();
    void widthBarChanged();
    void heightBarChanged();
    void setPreviewSize(double width, double height);
    void place(int width, int height);

    int origW_ = 0, origH_ = 0;
    int w_ = 0, h_ = 0, left_ = 0, top_ = 0;
    std::string widthText_ = "Text1";   // Text1
    std::string heightText_ = "Text2";  // Text2
    std::string percentText_ = "100";   // Text3
    std::string percentLabels_[2] = {"x%", "y%"}; // Label3
    std::string originalSizeLabel_ = "Label6";   // Label6
    int widthPercent_ = 0, heightPercent_ = 0;
    bool aspect_ = false;
    bool dragging_ = false;
    int dragX_ = 0, dragY_ = 0;
    ScrollRange hbar_{0, 1280};
    ScrollRange vbar_{1024, 0};
};

} // namespace kaleidra
