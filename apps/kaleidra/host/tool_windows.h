// How the main window reaches the tool windows it opens in this part of the
// program: each is shown modally and read afterwards through its Result and the
// few fields named here. The tool windows implement these; tests use
// scripted ones. A window the program has not installed is an empty slot
// in ToolWindows, and the command that needs it is not offered.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <QImage>

#include "apps/kaleidra/host/filter_actions.h"

namespace kaleidra {

// How the user left a tool window: None until a window has been left (or
// after its opener made it ready again), then Applied after Apply and
// Cancelled after Cancel or closing, as each window says.
enum class ToolResult { None, Applied, Cancelled };

class ModalWindow {
public:
    virtual ~ModalWindow() = default;
    // Returns when the window has been hidden again.
    virtual void ShowModal() = 0;
};

class ToolWindow : public ModalWindow {
public:
    virtual ToolResult Result() const = 0;
};

// The picture file browser. ShowModal: the user picks a file, which the
// browser loads by its extension and hands over with the host's
// SetClipboardPicture; its Tag is then the full path, or empty when the user
// cancelled. It starts in, and updates, the host's PictureFolder.
class PictureBrowser : public ToolWindow {
public:
    virtual std::string Tag() const = 0;
    ToolResult Result() const override { return Tag().empty() ? ToolResult::Cancelled : ToolResult::Applied; }
    // Loads `path` the same way without showing the window; the Tag becomes
    // the path. A file that cannot be read hands over a null picture.
    virtual void LoadChosenPicture(const std::string& path) = 0;
    // Why the last chosen file handed over no picture, in words for the
    // user; empty when it loaded or nothing was chosen.
    virtual std::string LoadFailure() const { return {}; }
};

// The Action Options window. The opener fills it through Prepare before
// ShowModal; its Result is None on opening, then Applied or Cancelled.
struct SliderSetting {
    int min = 0, max = 0, value = 0;
};
struct ActionOptionsSetup {
    std::string tag;           // the number, with a leading blank when 0 or more
    int frame = 0;             // the frame shown: the number, 51 for 51 and up
    std::string frameCaption;  // the title and " Scale"
    std::optional<SliderSetting> strength; // HScroll8(10), numbers 51 and up
    std::optional<SliderSetting> scope;    // HScroll13(0), number 48
    std::optional<int> intensity;          // HScroll13(1), number 48
    FilterAction fade = FilterAction::None; // frame 48: the fade or spotlight Show runs
    int pictureOperation = 0;  // 72 and 88: the picture operation Show runs
};
class ActionOptionsWindow : public ToolWindow {
public:
    virtual void Prepare(const ActionOptionsSetup& setup) = 0;
    // The strength slider HScroll8(10) as it stands.
    virtual int StrengthValue() const = 0;
};

// The pattern maker: reads the host's work file TempPicture.bmp and writes
// its result into Pic1 itself.
class PatternWindow : public ToolWindow {};

// The "Save as JPEG" window, prepared by the JPEG road of the save command:
// it previews the quality, writes the target itself and turns PictureChanged
// off when it does.
struct JpegSaveSetup {
    std::int64_t originalLength = 0;  // LabInfo(0).Tag, with a leading blank as text
    std::string infoCaption;          // "Original size=" length (leading blank) " bytes"
    QImage preview;                   // PIC(0): the picture as TemporaryPicture.bmp holds it
    bool secondPreviewShown = false;  // PIC(1), cleared and hidden
    bool saveEnabled = false;         // Command2 "Save", until a preview was shown
    std::string caption;              // "Save to: " and the target
    std::string target;               // the window's Tag
};
class JpegSaveWindow : public ModalWindow {
public:
    virtual std::string Tag() const = 0; // the target
    virtual void Prepare(const JpegSaveSetup& setup) = 0;
};

// The colour picker several windows share, one window for the program so its
// settings carry over. The caller may set the Tag (its current colour as
// decimal text) and the caption, then shows it; it is then Cancelled, or
// Applied with the chosen colour as plain RGB (0x00BBGGRR) in decimal text
// in its Tag. Setting the Tag makes the window ready again (None).
class ColourPickerWindow : public ToolWindow {
public:
    virtual std::string Tag() const = 0;
    virtual void SetTag(const std::string& tag) = 0;
    virtual void SetCaption(const std::string& caption) = 0;
};

// The skew window of the Image menu: handed the picture (SetPicture), made
// ready (ClearResult), then shown. It is Cancelled after Cancel or closing;
// after Apply the skewed picture is its Picture().
class SkewWindow : public ToolWindow {
public:
    virtual void SetPicture(const QImage& picture) = 0;
    virtual void ClearResult() = 0; // None

    virtual QImage Picture() const = 0;
};

// The windows of the menu commands, opened through their openers in tools/.
class OutsideEffectsWindow;
class FPicture;
class BevelWindow;
class EchoWindow;
class TextWindow;
class Resize;
class QuickFixWindow;

// One tool window of the set, read like a plain pointer: a window installed
// as it is (tests), or a maker that builds the window the first time anything
// reaches for it, so the main window shows without building a dozen windows
// the user may never open. Asking whether the slot is filled (== nullptr,
// filled()) builds nothing. The maker must return the same window each time
// it is called, so copies of a slot share one window.
template <class Window>
class ToolSlot {
public:
    ToolSlot() = default;
    ToolSlot(Window* window) : window_(window) {}
    ToolSlot& operator=(Window* window)
    {
        window_ = window;
        make_ = nullptr;
        return *this;
    }
    void setMaker(std::function<Window*()> make)
    {
        window_ = nullptr;
        make_ = std::move(make);
    }

    bool filled() const { return window_ != nullptr || make_ != nullptr; }
    // The window, built now if it has a maker and was not built yet; null
    // for an empty slot.
    Window* get() const
    {
        if (!window_ && make_)
            window_ = make_();
        return window_;
    }
    operator Window*() const { return get(); }
    Window* operator->() const { return get(); }
    Window& operator*() const { return *get(); }
    explicit operator bool() const { return filled(); }
    friend bool operator==(const ToolSlot& slot, std::nullptr_t) { return !slot.filled(); }

private:
    mutable Window* window_ = nullptr;
    std::function<Window*()> make_;
};

struct ToolWindows {
    ToolSlot<PictureBrowser> browser {};
    ToolSlot<ActionOptionsWindow> actionOptions {};
    ToolSlot<PatternWindow> pattern {};
    ToolSlot<JpegSaveWindow> jpegSave {};
    ToolSlot<ColourPickerWindow> colourPicker {};
    ToolSlot<OutsideEffectsWindow> outside {};
    ToolSlot<ToolWindow> blackWhite {};    // frmBW
    ToolSlot<ToolWindow> colourEffects {}; // frmart
    ToolSlot<ToolWindow> ray {};           // frmRay
    ToolSlot<FPicture> mix {};
    ToolSlot<BevelWindow> bevel {};
    ToolSlot<EchoWindow> echo {};
    ToolSlot<TextWindow> text {};
    ToolSlot<Resize> resize {};
    ToolSlot<QuickFixWindow> quickFix {};
    ToolSlot<SkewWindow> skew {};
};

} // namespace kaleidra
