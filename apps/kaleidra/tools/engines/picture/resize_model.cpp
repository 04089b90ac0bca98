/*
 * Keeps the preview size, the text boxes, the percentage labels and the two bars of the resize
 * window in step. A bar move by the user or by typing goes through userWidthBar or userHeightBar,
 * whose handler changes the preview; updateSizeFields then rewrites the boxes, labels and bars
 * from it. Buttons and resizing drags change the preview directly and end in the same update. Bars
 * set through setBar run no handler, which keeps the update from calling itself. applySize reads
 * the boxes, not the preview.
 */
#include "apps/kaleidra/tools/engines/picture/resize_model.h"

#include <optional>

#include "platform/text.h"

namespace kaleidra {

namespace {

std::string plain(long long v) { return std::to_string(v); }

// Rounded half to even; false when it does not fit a bar at all.
bool barValue(double v, int& out)
{
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. On failure out is left
    // untouched.
    const auto n = platform::numberInRange<int>(v, -32768, 32767, platform::Rounding::HalfEven);
    if (n)
        out = *n;
    return bool(n);
}

// Val() of a box's text as a size: a whole number from 1 to kLargestSize,
// halves to even, or nothing.
std::optional<int> sizeOf(const std::string& text)
{
    const double v = platform::leadingNumber(text);
    // Tested before rounding, so 0.6 is refused and not rounded up to 1. The negated form also
    // refuses a NaN.
    if (!(v >= 1 && v <= kLargestSize))
        return std::nullopt;
    return platform::numberInRange<int>(v, 1, kLargestSize, platform::Rounding::HalfEven).value;
}

// A percentage label's number, truncated; nothing when it overflows.
std::optional<int> percentOf(const std::string& text, int original)
{
    return platform::numberInRange<int>(platform::leadingNumber(text) * 100 / original).value;
}

void setBar(ScrollRange& bar, double v)
{
    int value = 0;
    // A value beyond the bar's ends is refused and the bar stays put: a preview 2000 wide leaves
    // the width bar, which ends at 1280, where it was.
    if (barValue(v, value))
        bar.setValue(value);
}

} // namespace

ResizeModel::ResizeModel()
{
    // Loading runs the field update once on the empty preview.
    updateSizeFields();
}

void ResizeModel::place(int width, int height)
{
    w_ = width;
    h_ = height;
    left_ = top_ = 0;
    origW_ = width;
    origH_ = height;
    originalSizeLabel_ = platform::numberText(width) + " x" + platform::numberText(height);
}

void ResizeModel::activate(int width, int height)
{
    place(width, height);
    // Set before the update, which keeps the old percentages when the original size is 0.
    percentText_ = "100";
    widthPercent_ = heightPercent_ = 100;
    updateSizeFields();
}

void ResizeModel::reset(int width, int height)
{
    place(width, height);
    widthText_ = plain(origW_);
    heightText_ = plain(origH_);
    percentText_ = "100";
    setBar(hbar_, platform::leadingNumber(widthText_));
    setBar(vbar_, platform::leadingNumber(heightText_));
    percentLabels_[0] = percentLabels_[1] = "100%";
    widthPercent_ = heightPercent_ = 100;
}

// A size the preview box cannot take leaves that direction as it was.
void ResizeModel::setPreviewSize(double width, double height)
{
    int v = 0;
    // barValue lets negative numbers through, so zero is checked here. Width and height are judged
    // separately, and one may change while the other stays.
    if (barValue(width, v) && v >= 0 && v <= kLargestSize)
        w_ = v;
    if (barValue(height, v) && v >= 0 && v <= kLargestSize)
        h_ = v;
}

void ResizeModel::updateSizeFields()
{
    widthText_ = plain(w_);
    heightText_ = plain(h_);
    // A preview of 300 on an original of 400 gives 75. An original of 0 would divide by zero, so
    // the last percentage stays.
    if (origW_ != 0)
        widthPercent_ = percentOf(widthText_, origW_).value_or(widthPercent_);
    if (origH_ != 0)
        heightPercent_ = percentOf(heightText_, origH_).value_or(heightPercent_);
    percentLabels_[0] = plain(widthPercent_) + "%";
    percentLabels_[1] = plain(heightPercent_) + "%";
    setBar(hbar_, platform::leadingNumber(widthText_));
    setBar(vbar_, platform::leadingNumber(heightText_));
}

void ResizeModel::widthBarChanged()
{
    left_ = top_ = 0;
    // The old width has to be saved before the preview changes, as the ratio is measured against
    // it.
    const int kept = w_;
    setPreviewSize(hbar_.Value(), h_);
    if (aspect_ && kept != 0) {
        // The height grows by the same share as the width: from 200 x 100, moving the bar to 300
        // gives a ratio of 0.5 and a height of 150. A width of 0 has no ratio and leaves the
        // height alone.
        const double ratio = static_cast<double>(w_ - kept) / kept;
        setPreviewSize(w_, h_ * ratio + h_);
        setBar(vbar_, h_);
    }
    percentText_.clear();
    updateSizeFields();
}

void ResizeModel::heightBarChanged()
{
    left_ = top_ = 0;
    const int kept = h_;
    setPreviewSize(w_, vbar_.Value());
    if (aspect_ && kept != 0) {
        const double ratio = static_cast<double>(h_ - kept) / kept;
        setPreviewSize(w_ * ratio + w_, h_);
        setBar(hbar_, w_);
    }
    percentText_.clear();
    updateSizeFields();
}

void ResizeModel::userWidthBar(int value)
{
    // A refused or unchanged value does not reach the handler, so the preview and the percentage
    // box stay as they are.
    if (hbar_.setValue(value) == ScrollRange::Result::Changed)
        widthBarChanged();
}

void ResizeModel::userHeightBar(int value)
{
    if (vbar_.setValue(value) == ScrollRange::Result::Changed)
        heightBarChanged();
}

void ResizeModel::typeWidth(const std::string& text)
{
    // Switched off before the bar moves, or the handler would scale the height as well.
    aspect_ = false;
    int v = 0;
    if (barValue(platform::leadingNumber(text), v))
        userWidthBar(v);
    // Stored last, because the handler rewrites the box from the preview. Typing "2000" moves no
    // bar and leaves the preview alone, but the text remains and applySize returns 2000.
    widthText_ = text;
}

void ResizeModel::typeHeight(const std::string& text)
{
    aspect_ = false;
    int v = 0;
    if (barValue(platform::leadingNumber(text), v))
        userHeightBar(v);
    heightText_ = text;
}

void ResizeModel::typePercent(const std::string& text)
{
    aspect_ = false;
    const double p = platform::leadingNumber(text);
    int v = 0;
    if (barValue(p * origW_ / 100, v))
        userWidthBar(v);
    if (barValue(p * origH_ / 100, v))
        userHeightBar(v);
    // Both handlers clear this box, so the typed text is put back after them.
    percentText_ = text;
}

void ResizeModel::half()
{
    // An odd size rounds to even: 5 becomes 2 and 7 becomes 4.
    setPreviewSize(w_ / 2.0, h_);
    setPreviewSize(w_, h_ / 2.0);
    left_ = top_ = 0;
    percentText_ = "50";
    updateSizeFields();
}

void ResizeModel::twice()
{
    // Each direction has its own limit: 20000 x 10000 becomes 20000 x 20000, since 40000 is
    // refused.
    setPreviewSize(w_ * 2.0, h_);
    setPreviewSize(w_, h_ * 2.0);
    left_ = top_ = 0;
    percentText_ = "100";
    updateSizeFields();
}

void ResizeModel::fixedSize(int width, int height)
{
    left_ = top_ = 0;
    setPreviewSize(width, height);
    percentText_.clear();
    updateSizeFields();
}

void ResizeModel::mouseDown(int x, int y)
{
    dragging_ = true;
    dragX_ = x;
    dragY_ = y;
}

void ResizeModel::mouseMove(int x, int y, bool leftButtonAlone)
{
    if (!dragging_)
        return;
    const int mx = x - dragX_, my = y - dragY_;
    // Coordinates are relative to the preview, which moves along with the mouse, so the drag point
    // is kept.
    if (leftButtonAlone) {
        left_ += mx;
        top_ += my;
        return;
    }
    // From the upper left quarter the corner moves and the size shrinks by the same amount, which
    // holds the lower right corner still if the new size is accepted.
    if (x < w_ / 2.0 && y < h_ / 2.0) {
        left_ += mx;
        top_ += my;
        setPreviewSize(w_ - mx, h_ - my);
    }
    if (x > w_ / 2.0 && y > h_ / 2.0) {
        setPreviewSize(w_ + mx, h_ + my);
        // The preview's origin stays put here, so the drag point must follow the mouse; otherwise
        // each move would add the whole distance again.
        dragX_ = x;
        dragY_ = y;
    }
    updateSizeFields();
}

bool ResizeModel::applySize(int& width, int& height, std::string& message) const
{
    const auto w = sizeOf(widthText_), h = sizeOf(heightText_);
    if (!w || !h) {
        message = "The width and the height must each be from 1 to 32767 pixels";
        return false;
    }
    width = *w;
    height = *h;
    return true;
}

} // namespace kaleidra
