/*
 * Supplies tool windows for the slots the caller left empty, and builds each one only when its
 * slot first calls the maker. Installing therefore creates no window, which lets FMain do it early
 * in its constructor, before its command engines exist. The makers store what they build in this
 * object's members, so later requests get the same window with the state it still holds.
 */
#include "apps/kaleidra/main/default_tools.h"

#include "apps/kaleidra/outside/outside_effects.h"
#include "apps/kaleidra/tools/windows/action/action_options_window.h"
#include "apps/kaleidra/tools/windows/bw/bw_window.h"
#include "apps/kaleidra/tools/windows/bw/colour_effects_window.h"
#include "apps/kaleidra/tools/windows/effect/bevel_window.h"
#include "apps/kaleidra/tools/windows/effect/echo_window.h"
#include "apps/kaleidra/tools/windows/effect/outside_window.h"
#include "apps/kaleidra/tools/windows/effect/photo_fix.h"
#include "apps/kaleidra/tools/windows/effect/text_window.h"
#include "apps/kaleidra/tools/windows/pattern/mix_picture_window.h"
#include "apps/kaleidra/tools/windows/pattern/pattern_window.h"
#include "apps/kaleidra/tools/windows/picture/colour_picker_window.h"
#include "apps/kaleidra/tools/windows/picture/jpeg_save_window.h"
#include "apps/kaleidra/tools/windows/picture/picture_browser_window.h"
#include "apps/kaleidra/tools/windows/picture/ray_window.h"
#include "apps/kaleidra/tools/windows/picture/resize_window.h"
#include "apps/kaleidra/tools/windows/picture/skew_window.h"

#include <memory>
#include <utility>

namespace kaleidra {

DefaultTools::DefaultTools(MainHost& host, QWidget* parent) : host_(host), parent_(parent) {}

// Defined here because the members' unique_ptrs need the complete window types, which the headers
// above provide, to delete them.
DefaultTools::~DefaultTools() = default;

namespace {
// Fills an empty slot with a maker that builds its window once, on first use.
template <class Slot, class Make>
void fill(Slot& slot, Make make)
{
    // A slot the caller has already filled keeps its window, so a caller may install some tools
    // and leave the rest to these makers.
    if (!slot.filled())
        slot.setMaker(make);
}

// The arguments count only on the first call; later calls ignore them and return the existing
// object. The unique_ptr keeps ownership, so callers must not delete the result.
template <class Window, class... Args>
Window* once(std::unique_ptr<Window>& window, Args&&... args)
{
    if (!window)
        window = std::make_unique<Window>(std::forward<Args>(args)...);
    return window.get();
}
} // namespace

// The makers capture this object, so it must live as long as the slots may still call them.
void DefaultTools::install(ToolWindows& tools)
{
    fill(tools.browser, [this] { return once(browser_, host_, parent_); });
    fill(tools.jpegSave, [this] { return once(jpegSave_, host_, parent_); });
    fill(tools.colourPicker, [this] { return once(colourPicker_, parent_); });
    fill(tools.actionOptions, [this] { return once(actionOptions_, host_, parent_); });
    fill(tools.pattern, [this] { return once(pattern_, host_, parent_); });
    // The window takes the effect library by reference, so the library is made first and kept in
    // its own member.
    fill(tools.outside, [this] { return once(outside_, host_, *once(outsideLibrary_), parent_); });
    fill(tools.blackWhite, [this] { return once(blackWhite_, host_, parent_); });
    fill(tools.colourEffects, [this] { return once(colourEffects_, host_, parent_); });
    fill(tools.ray, [this] { return once(ray_, host_, parent_); });
    fill(tools.mix, [this] { return once(mix_, host_, parent_); });
    fill(tools.bevel, [this] { return once(bevel_, host_, parent_); });
    fill(tools.echo, [this] { return once(echo_, host_, parent_); });
    fill(tools.text, [this] { return once(text_, host_, parent_); });
    fill(tools.resize, [this] { return once(resize_, host_, parent_); });
    fill(tools.quickFix, [this] { return once(quickFix_, host_, parent_); });
    fill(tools.skew, [this] { return once(skew_, host_, parent_); });
}

} // namespace kaleidra
