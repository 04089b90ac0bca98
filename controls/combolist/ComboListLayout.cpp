/*
 * Turns the control's width, the drop-down height and the border into twip places for the list,
 * edit box, drop button and scroll bar, which place() then applies in pixels. A changed size goes
 * through fitToSize and layOut into resizeLayout; applyMode arranges a presentation, and opening
 * or closing the drop-down changes the control's height. The list's place and the mode live in the
 * view state shared with the list area, where topItem falls back to -1 on each new layout.
 */
#include "controls/combolist/ComboListLayout.h"

#include "controls/combolist/ComboEditBox.h"
#include "controls/combolist/ComboItems.h"
#include "controls/combolist/ComboListError.h"
#include "controls/combolist/ComboListLook.h"
#include "platform/units.h"

#include <QScrollBar>
#include <QWidget>
#include <algorithm>

namespace controls {

namespace {

using platform::kTwipsPerPixel;
using platform::px;

} // namespace

// Copies the widget pointers, so all four must be set by now: place() uses them without a check.
// What is held by reference must outlive this object.
ComboListLayout::ComboListLayout(QWidget& control, const ComboConstituents& parts, const ComboItems& items,
                                 ComboViewState& view, ComboRowStyle& style, const ComboListLook& look,
                                 std::function<void()> relaidOut)
    : control_(control), parts_(parts), items_(items), view_(view), style_(style), look_(look),
      relaidOut_(std::move(relaidOut))
{
}

void ComboListLayout::place()
{
    const int o = look_.BorderStyle() == 1 ? 2 : 0;
    auto apply = [o](QWidget* w, const ComboPlace& p) {
        w->setGeometry(o + px(p.left), o + px(p.top), std::max(0, px(p.width)), std::max(0, px(p.height)));
    };
    apply(parts_.listArea, view_.listPlace);
    apply(parts_.editBox, editPlace_);
    apply(parts_.dropButton, dropPlace_);
    apply(parts_.scrollBar, scrollPlace_);
    parts_.listArea->fitImage(QSize(px(view_.listPlace.width), px(view_.listPlace.height)));
}

void ComboListLayout::setControlHeight(int twips)
{
    control_.resize(control_.width(), std::max(0, px(twips)));
    fitToSize(); // hidden widgets get their resize event later
}

void ComboListLayout::fitToSize()
{
    if (control_.size() != laidOutSize_)
        layOut();
}

void ComboListLayout::layOut()
{
    // Recorded before laying out, because resizeLayout can resize the control again through
    // setControlHeight. The nested layout then finds its own size already recorded, and the
    // recursion ends.
    laidOutSize_ = control_.size();
    resizeLayout();
}

void ComboListLayout::resizeLayout()
{
    // Each step that cannot be applied is skipped and the next one runs.
    view_.controlWidth = control_.width() * kTwipsPerPixel;
    view_.topItem = -1;
    // Multiplies before dividing: at 15 twips per pixel this is 3000 / 12 = 250, while an integer
    // 200 / 12 taken first would give 240.
    const int dropWidth = kTwipsPerPixel * 200 / 12;
    dropPlace_.width = dropWidth;
    int b = kTwipsPerPixel * 48 / 12;
    if (look_.BorderStyle() == 0) {
        parts_.editBox->setFrame(false);
        b = 0;
    }
    const int listWidth = view_.controlWidth - scrollPlace_.width - b;
    if (listWidth >= 0)
        view_.listPlace.width = listWidth;
    style_.lineWidth = view_.listPlace.width;
    scrollPlace_.width = dropWidth - 4;
    const int editWidth = view_.controlWidth - dropWidth - b;
    if (editWidth >= 0)
        editPlace_.width = editWidth;
    dropPlace_.left = editPlace_.width - 20;
    scrollPlace_.left = editPlace_.width;
    place();
    // An empty combo shrinks to its edit box. If that changes the size, a whole nested layout runs
    // here, so relaidOut_ is called for it and again at the end of this one.
    if (view_.activeMode == 1 && items_.count() == 0)
        setControlHeight(editPlace_.height);
    dropPlace_.height = editPlace_.height;
    place();
    relaidOut_();
}

void ComboListLayout::applyMode(int m)
{
    view_.activeMode = m;
    view_.controlWidth = control_.width() * kTwipsPerPixel;
    view_.topItem = -1;
    dropPlace_.width = kTwipsPerPixel * 200 / 12;
    scrollPlace_.width = dropPlace_.width;
    const int b = look_.BorderStyle() == 0 ? 0 : kTwipsPerPixel * 48 / 12;
    if (m == 0) {
        parts_.dropButton->hide();
        parts_.editBox->hide();
        view_.listPlace.top = 0;
        scrollPlace_.top = 0;
        const int listWidth = view_.controlWidth - scrollPlace_.width - b;
        if (listWidth < 0)
            throw ComboListError(380, "Invalid property value");
        view_.listPlace.width = listWidth;
        style_.lineWidth = listWidth;
        place();
        parts_.listArea->setVisible(true);
        parts_.scrollBar->show();
        setControlHeight(look_.BorderStyle() * 48 + view_.dropHeight);
        view_.listPlace.height = view_.dropHeight;
        scrollPlace_.height = view_.dropHeight;
        // Read back after setControlHeight, which may have run resizeLayout and changed both the
        // list's width and this left edge.
        scrollPlace_.left = view_.listPlace.width;
        place();
        parts_.scrollBar->setMaximum(0);
    } else if (m == 1) {
        dropPlace_.top = 0;
        editPlace_.top = 0;
        view_.listPlace.top = editPlace_.height;
        dropPlace_.width = scrollPlace_.width;
        const int editWidth = view_.controlWidth - dropPlace_.width - b;
        if (editWidth < 0)
            throw ComboListError(380, "Invalid property value");
        editPlace_.width = editWidth;
        view_.listPlace.width = editWidth;
        style_.lineWidth = editWidth;
        dropPlace_.left = editWidth - 20;
        scrollPlace_.left = editWidth;
        // The button starts 20 twips inside the edit box, and the extra width keeps its right edge
        // level with the scroll bar's. At 15 twips per pixel, a borderless control 3000 wide has
        // editWidth 2750, so the button runs from 2730 for 270 twips to 3000.
        dropPlace_.width = scrollPlace_.width + 20;
        dropPlace_.height = editPlace_.height;
        scrollPlace_.top = view_.listPlace.top;
        place();
        parts_.editBox->show();
        parts_.dropButton->show(); // a combo without its button could never open
    } else {
        place();
    }
}

void ComboListLayout::fitRowsToDropHeight()
{
    view_.listPlace.height = view_.dropHeight;
    scrollPlace_.height = view_.dropHeight;
    place();
}

// isHidden tells whether the area itself was hidden, so the answer holds while the control's
// window is not on screen; isVisible would be false then.
bool ComboListLayout::rowsShown() const { return !parts_.listArea->isHidden(); }

void ComboListLayout::hideRows()
{
    parts_.listArea->setVisible(false);
    parts_.scrollBar->hide();
}

void ComboListLayout::dropRowsDown()
{
    setControlHeight(view_.dropHeight + editPlace_.height + look_.BorderStyle() * 48);
    view_.listPlace.height = view_.dropHeight;
    scrollPlace_.height = view_.listPlace.height;
    place();
    parts_.listArea->setVisible(true);
    parts_.scrollBar->show();
}

void ComboListLayout::openDropDown()
{
    dropRowsDown();
    parts_.listArea->raise();
    parts_.scrollBar->raise();
    parts_.listArea->setFocus();
    // Any mode but 0 paints from item 1 at every opening, whatever page was there before; mode 0
    // does so only when no page is painted. The area must already be shown, since paintRange
    // paints nothing while it is hidden.
    if (view_.activeMode != 0 || view_.topItem == -1) {
        view_.listPlace.top = editPlace_.height;
        place();
        parts_.scrollBar->show();
        parts_.listArea->paintRange(1, view_.visibleRows);
        parts_.listArea->raise();
        parts_.listArea->setFocus();
    }
}

void ComboListLayout::closeDropDown()
{
    hideRows();
    setControlHeight(editPlace_.height);
}

} // namespace controls
